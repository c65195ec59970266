#pragma once
// One cell of a Table: the actor it holds (or none), padding per side, expansion, fill,
// column span, fixed or minimum/preferred/maximum sizes and alignment of the actor inside
// the cell. Setters return the cell for chaining: table.add(label).expandX().fillX().left().

#include <optional>

namespace tv::ui {

class Actor;
class Table;

class Cell {
public:
    Cell() = default;

    Actor* getActor() const { return actor_; }
    Cell& setActor(Actor* actor);

    Cell& pad(float all) { return pad(all, all, all, all); }
    Cell& pad(float top, float left, float bottom, float right);
    Cell& padTop(float v) { padTop_ = v; return *this; }
    Cell& padLeft(float v) { padLeft_ = v; return *this; }
    Cell& padBottom(float v) { padBottom_ = v; return *this; }
    Cell& padRight(float v) { padRight_ = v; return *this; }

    // Spare space of the table goes to expanding columns and rows.
    Cell& expand() { return expand(true, true); }
    Cell& expand(bool x, bool y) { expandX_ = x ? 1 : 0; expandY_ = y ? 1 : 0; return *this; }
    Cell& expandX() { expandX_ = 1; return *this; }
    Cell& expandY() { expandY_ = 1; return *this; }
    // The actor takes the whole cell (less padding) instead of its preferred size.
    Cell& fill() { return fill(true, true); }
    Cell& fill(bool x, bool y) { fillX_ = x ? 1.f : 0.f; fillY_ = y ? 1.f : 0.f; return *this; }
    Cell& fillX() { fillX_ = 1.f; return *this; }
    Cell& fillY() { fillY_ = 1.f; return *this; }
    Cell& colspan(int columns);

    // Fixed size: minimum, preferred and maximum at once.
    Cell& width(float w) { minWidth_ = prefWidth_ = maxWidth_ = w; return *this; }
    Cell& height(float h) { minHeight_ = prefHeight_ = maxHeight_ = h; return *this; }
    Cell& size(float w, float h) { width(w); return height(h); }
    Cell& minWidth(float w) { minWidth_ = w; return *this; }
    Cell& minHeight(float h) { minHeight_ = h; return *this; }
    Cell& prefWidth(float w) { prefWidth_ = w; return *this; }
    Cell& prefHeight(float h) { prefHeight_ = h; return *this; }
    Cell& maxWidth(float w) { maxWidth_ = w; return *this; }
    Cell& maxHeight(float h) { maxHeight_ = h; return *this; }

    Cell& align(int align) { align_ = align; return *this; }
    Cell& center();
    Cell& top();
    Cell& bottom();
    Cell& left();
    Cell& right();

    // Starts a new row after this cell (Table::row does the same).
    Table& row();

    float getPadTop() const { return padTop_.value_or(0.f); }
    float getPadLeft() const { return padLeft_.value_or(0.f); }
    float getPadBottom() const { return padBottom_.value_or(0.f); }
    float getPadRight() const { return padRight_.value_or(0.f); }
    int getColspan() const { return colspan_.value_or(1); }
    int getColumn() const { return column_; }
    int getRow() const { return row_; }
    bool getExpandX() const { return expandX_.value_or(0) != 0; }
    bool getExpandY() const { return expandY_.value_or(0) != 0; }
    int getAlign() const { return align_.value_or(1); }
    // Where the table placed the cell's actor, table coordinates.
    float getActorX() const { return actorX_; }
    float getActorY() const { return actorY_; }
    float getActorWidth() const { return actorWidth_; }
    float getActorHeight() const { return actorHeight_; }

private:
    friend class Table;

    Table* table_ = nullptr;
    Actor* actor_ = nullptr;
    std::optional<float> padTop_, padLeft_, padBottom_, padRight_;
    std::optional<int> expandX_, expandY_;
    std::optional<float> fillX_, fillY_;
    std::optional<int> colspan_;
    std::optional<int> align_;
    std::optional<float> minWidth_, minHeight_, prefWidth_, prefHeight_, maxWidth_, maxHeight_;
    int column_ = 0;
    int row_ = 0;
    float actorX_ = 0.f, actorY_ = 0.f, actorWidth_ = 0.f, actorHeight_ = 0.f;
};

}  // namespace tv::ui
