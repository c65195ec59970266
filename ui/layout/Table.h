#pragma once
// Rows of cells. Each column is as wide as its widest cell (a cell spanning columns shares
// its width among them), each row as high as its highest; spare width and height go to
// expanding columns and rows; a background drawable's insets are the default padding of the
// table. Cells keep their settings; defaults() gives every later cell its unset values.

#include <deque>

#include "ui/layout/Cell.h"
#include "ui/layout/Widget.h"

namespace tv::ui {

class Drawable;

class Table : public WidgetGroup {
public:
    Table() = default;
    ~Table() override;

    // Adds the actor as a child in a new cell of the current row.
    Cell& add(Actor& actor);
    // An empty cell.
    Cell& add();
    // Ends the current row; returns the table.
    Table& row();
    // Defaults of every cell added from now on (unset fields stay the cell's own).
    Cell& defaults() { return defaults_; }
    // Removes every child and cell; padding, background and defaults stay.
    void clear();
    // nullptr when the actor is in no cell.
    Cell* getCell(const Actor& actor);
    const std::deque<Cell>& getCells() const { return cells_; }
    int getRows() const;
    int getColumns() const;

    // Padding of the table's content; unset sides take the background's insets.
    Table& pad(float all) { return pad(all, all, all, all); }
    Table& pad(float top, float left, float bottom, float right);
    Table& padTop(float v);
    Table& padLeft(float v);
    Table& padBottom(float v);
    Table& padRight(float v);
    float getPadTop() const;
    float getPadLeft() const;
    float getPadBottom() const;
    float getPadRight() const;
    // Where the content sits when the table is larger than it (Align bits).
    Table& align(int align);
    int getAlign() const { return align_; }

    // Drawn over the whole table in the table's colour, before the children.
    void setBackground(Drawable* background);
    Drawable* getBackground() const { return background_; }

    void layout() override;
    void invalidate() override;
    float getMinWidth() override;
    float getMinHeight() override;
    float getPrefWidth() override;
    float getPrefHeight() override;
    void draw(SpriteBatch& batch, float parentAlpha) override;

protected:
    void drawBackground(SpriteBatch& batch, float parentAlpha);
    void childrenChanged() override;

private:
    void computeSizes();
    void removeCellOf(Actor& actor);

    std::deque<Cell> cells_;  // stable addresses
    Cell defaults_;
    bool rowEnded_ = true;    // the next add starts a new row
    int currentRow_ = -1;
    int currentColumn_ = 0;
    std::optional<float> padTop_, padLeft_, padBottom_, padRight_;
    int align_ = Align::center;
    Drawable* background_ = nullptr;
    bool sizesInvalid_ = true;
    // Computed sizes, reused between layouts.
    std::vector<float> columnMin_, columnPref_, rowMin_, rowPref_, columnWidth_, rowHeight_;
    std::vector<float> expandColumn_, expandRow_;
    float tableMinWidth_ = 0.f, tableMinHeight_ = 0.f, tablePrefWidth_ = 0.f, tablePrefHeight_ = 0.f;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace tv::ui
