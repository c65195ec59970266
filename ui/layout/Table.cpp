/*
 * Turns a flat list of cells into a grid. Adding cells only records their row; computeSizes() then
 * derives columns, minimum and preferred sizes and expansion flags, and layout() fits these to the
 * actual size and sets the bounds of the actors. The size getters and layout() share the cached
 * result through sizesInvalid_, which invalidate() sets again. Rows are stored from the top down
 * while y grows upwards, so the vertical arithmetic subtracts.
 */
#include "ui/layout/Table.h"

#include <algorithm>
#include <numeric>

#include "platform/gfx/SpriteBatch.h"
#include "ui/skin/Drawable.h"

namespace tv::ui {

namespace {

// Stops at the end of the vector, so a range that reaches too far adds only what exists.
float sum(const std::vector<float>& values, int from, int count) {
    float total = 0.f;
    for (int i = from; i < from + count && i < static_cast<int>(values.size()); ++i) total += values[i];
    return total;
}

// Widens the columns from..from+count so that together they reach `required`: the extra
// goes to the expanding ones among them, or evenly when none expands.
void spread(std::vector<float>& sizes, const std::vector<float>& expand, int from, int count, float required) {
    // With sizes 30 and 30 and 100 required, the extra is 40: both become 50 when neither expands,
    // or they become 30 and 70 when only the second does. Columns that are already wide enough are
    // left alone.
    const float have = sum(sizes, from, count);
    if (have >= required) return;
    int expanding = 0;
    for (int i = from; i < from + count; ++i) expanding += expand[i] > 0.f ? 1 : 0;
    const float extra = required - have;
    for (int i = from; i < from + count; ++i) {
        if (expanding == 0) {
            sizes[i] += extra / static_cast<float>(count);
        } else if (expand[i] > 0.f) {
            sizes[i] += extra / static_cast<float>(expanding);
        }
    }
}

// Sizes between minimum and preferred that fill `available` (or the preferred when there is
// room), then the room left over shared among the expanding entries.
void distribute(std::vector<float>& out, const std::vector<float>& min, const std::vector<float>& pref,
                const std::vector<float>& expand, float available) {
    // Too little room: minimums 20 and 40, preferred 60 and 80 and 100 available give a ratio of
    // (100 - 60) / (140 - 60) = 0.5, so the sizes are 40 and 60. Room to spare: with 200 available
    // the extra 60 goes to the expanding entries.
    const std::size_t n = pref.size();
    out.assign(pref.begin(), pref.end());
    const float totalPref = std::accumulate(pref.begin(), pref.end(), 0.f);
    const float totalMin = std::accumulate(min.begin(), min.end(), 0.f);
    if (totalPref > available) {
        // Below the total minimum the ratio stays at 0, so entries keep their minimum and together
        // exceed the available room. The first test also avoids a division by zero when minimum
        // and preferred totals are equal.
        const float ratio = totalPref > totalMin ? std::max(0.f, (available - totalMin) / (totalPref - totalMin)) : 0.f;
        for (std::size_t i = 0; i < n; ++i) out[i] = min[i] + (pref[i] - min[i]) * ratio;
        return;
    }
    const float totalExpand = std::accumulate(expand.begin(), expand.end(), 0.f);
    // With nothing expanding the spare room stays unused, and layout() places the content in it by
    // the table's alignment.
    if (totalExpand <= 0.f) return;
    const float extra = available - totalPref;
    for (std::size_t i = 0; i < n; ++i) out[i] += extra * expand[i] / totalExpand;
}

}  // namespace

Table::~Table() = default;

Cell& Table::add(Actor& actor) {
    Cell& cell = add();
    cell.actor_ = &actor;
    addActor(actor);
    return cell;
}

Cell& Table::add() {
    // The row number moves on only when a cell arrives, so calling row() twice leaves no empty
    // row. From the initial -1 the first cell lands in row 0.
    if (rowEnded_) {
        ++currentRow_;
        rowEnded_ = false;
    }
    // The defaults are copied now, so changing them later does not affect this cell. The copy has
    // no table or row of its own yet, which the next lines supply.
    cells_.push_back(defaults_);
    Cell& cell = cells_.back();
    cell.table_ = this;
    cell.actor_ = nullptr;
    cell.row_ = currentRow_;
    invalidateHierarchy();
    return cell;
}

Table& Table::row() {
    if (!cells_.empty()) rowEnded_ = true;
    return *this;
}

void Table::clear() {
    cells_.clear();
    // Back to the initial row state, so that the next add lands in row 0 again.
    rowEnded_ = true;
    currentRow_ = -1;
    clearChildren();
    invalidateHierarchy();
}

Cell* Table::getCell(const Actor& actor) {
    for (Cell& cell : cells_) {
        if (cell.actor_ == &actor) return &cell;
    }
    return nullptr;
}

int Table::getRows() const { return currentRow_ + 1; }

// Counted from the cells themselves, so the answer is right even while the computed sizes are out
// of date. A row counts its spans: one cell over 2 columns and a single one make 3.
int Table::getColumns() const {
    int best = 0;
    int columns = 0;
    int row = -1;
    for (const Cell& cell : cells_) {
        if (cell.row_ != row) {
            row = cell.row_;
            columns = 0;
        }
        columns += cell.getColspan();
        best = std::max(best, columns);
    }
    return best;
}

Table& Table::pad(float top, float left, float bottom, float right) {
    padTop_ = top;
    padLeft_ = left;
    padBottom_ = bottom;
    padRight_ = right;
    invalidateHierarchy();
    return *this;
}
Table& Table::padTop(float v) {
    padTop_ = v;
    invalidateHierarchy();
    return *this;
}
Table& Table::padLeft(float v) {
    padLeft_ = v;
    invalidateHierarchy();
    return *this;
}
Table& Table::padBottom(float v) {
    padBottom_ = v;
    invalidateHierarchy();
    return *this;
}
Table& Table::padRight(float v) {
    padRight_ = v;
    invalidateHierarchy();
    return *this;
}

// A side set explicitly wins, even when it is 0; only an unset side falls back to the background's
// inset, and to 0 without a background.
float Table::getPadTop() const { return padTop_ ? *padTop_ : background_ ? background_->getTopHeight() : 0.f; }
float Table::getPadLeft() const { return padLeft_ ? *padLeft_ : background_ ? background_->getLeftWidth() : 0.f; }
float Table::getPadBottom() const {
    return padBottom_ ? *padBottom_ : background_ ? background_->getBottomHeight() : 0.f;
}
float Table::getPadRight() const {
    return padRight_ ? *padRight_ : background_ ? background_->getRightWidth() : 0.f;
}

Table& Table::align(int align) {
    align_ = align;
    // Alignment moves the content but does not enter the computed sizes, so the ancestors need no
    // new layout, unlike with padding.
    invalidate();
    return *this;
}

void Table::setBackground(Drawable* background) {
    if (background_ == background) return;
    background_ = background;
    invalidateHierarchy();
}

void Table::invalidate() {
    // The cached sizes must be dropped together with the layout, or the getters would go on
    // returning the old ones.
    sizesInvalid_ = true;
    WidgetGroup::invalidate();
}

void Table::childrenChanged() {
    // A child taken away leaves its cell empty.
    for (Cell& cell : cells_) {
        // The cell itself stays, so the others keep their columns and its padding and fixed sizes
        // still count.
        if (cell.actor_ && indexOf(*cell.actor_) < 0) cell.actor_ = nullptr;
    }
    WidgetGroup::childrenChanged();
}

void Table::computeSizes() {
    sizesInvalid_ = false;
    // Columns of each cell, from the order of the cells within their rows.
    columns_ = 0;
    rows_ = currentRow_ + 1;
    {
        int row = -1;
        int column = 0;
        for (Cell& cell : cells_) {
            if (cell.row_ != row) {
                row = cell.row_;
                column = 0;
            }
            // The column is the sum of the spans before it in the row: after a cell that spans 2
            // columns from column 0, the next one starts at column 2.
            cell.column_ = column;
            column += cell.getColspan();
            columns_ = std::max(columns_, column);
        }
    }
    columnMin_.assign(columns_, 0.f);
    columnPref_.assign(columns_, 0.f);
    expandColumn_.assign(columns_, 0.f);
    rowMin_.assign(rows_, 0.f);
    rowPref_.assign(rows_, 0.f);
    expandRow_.assign(rows_, 0.f);

    // Each value comes from the cell if set there, else from the actor, else it is 0. A maximum of
    // 0 means no limit, and the minimum wins over a smaller maximum: minimum 50, preferred 80 and
    // maximum 40 give a preferred size of 50.
    auto sizesOf = [](Cell& cell, float& minW, float& prefW, float& minH, float& prefH) {
        Actor* a = cell.actor_;
        minW = cell.minWidth_ ? *cell.minWidth_ : a ? a->getMinWidth() : 0.f;
        prefW = cell.prefWidth_ ? *cell.prefWidth_ : a ? a->getPrefWidth() : 0.f;
        minH = cell.minHeight_ ? *cell.minHeight_ : a ? a->getMinHeight() : 0.f;
        prefH = cell.prefHeight_ ? *cell.prefHeight_ : a ? a->getPrefHeight() : 0.f;
        float maxW = cell.maxWidth_ ? *cell.maxWidth_ : a ? a->getMaxWidth() : 0.f;
        float maxH = cell.maxHeight_ ? *cell.maxHeight_ : a ? a->getMaxHeight() : 0.f;
        prefW = std::max(prefW, minW);
        prefH = std::max(prefH, minH);
        if (maxW > 0.f) prefW = std::min(prefW, std::max(maxW, minW));
        if (maxH > 0.f) prefH = std::min(prefH, std::max(maxH, minH));
    };

    // Single-column cells first, then spanning cells widen what they span.
    for (Cell& cell : cells_) {
        float minW, prefW, minH, prefH;
        sizesOf(cell, minW, prefW, minH, prefH);
        const float padX = cell.getPadLeft() + cell.getPadRight();
        const float padY = cell.getPadTop() + cell.getPadBottom();
        // Cells span columns but not rows, so every cell, spanning or not, settles its row's
        // height in this pass.
        rowMin_[cell.row_] = std::max(rowMin_[cell.row_], minH + padY);
        rowPref_[cell.row_] = std::max(rowPref_[cell.row_], prefH + padY);
        if (cell.getExpandY()) expandRow_[cell.row_] = 1.f;
        if (cell.getColspan() == 1) {
            columnMin_[cell.column_] = std::max(columnMin_[cell.column_], minW + padX);
            columnPref_[cell.column_] = std::max(columnPref_[cell.column_], prefW + padX);
            if (cell.getExpandX()) expandColumn_[cell.column_] = 1.f;
        }
    }
    for (Cell& cell : cells_) {
        const int span = cell.getColspan();
        if (span == 1) continue;
        // Expansion flags must be complete before any width is spread, since spread() reads them.
        // A spanning cell marks its columns only if none of them expands yet; otherwise the column
        // already expanding takes the room alone.
        if (cell.getExpandX()) {
            bool any = false;
            for (int c = cell.column_; c < cell.column_ + span; ++c) any = any || expandColumn_[c] > 0.f;
            if (!any) {
                for (int c = cell.column_; c < cell.column_ + span; ++c) expandColumn_[c] = 1.f;
            }
        }
    }
    for (Cell& cell : cells_) {
        const int span = cell.getColspan();
        if (span == 1) continue;
        float minW, prefW, minH, prefH;
        sizesOf(cell, minW, prefW, minH, prefH);
        const float padX = cell.getPadLeft() + cell.getPadRight();
        // Later spanning cells see the columns as widened by earlier ones, so overlapping spans
        // add only what is still lacking. Minimum and preferred widths are spread separately.
        spread(columnMin_, expandColumn_, cell.column_, span, minW + padX);
        spread(columnPref_, expandColumn_, cell.column_, span, prefW + padX);
    }

    const float padX = getPadLeft() + getPadRight();
    const float padY = getPadTop() + getPadBottom();
    tableMinWidth_ = sum(columnMin_, 0, columns_) + padX;
    tablePrefWidth_ = sum(columnPref_, 0, columns_) + padX;
    tableMinHeight_ = sum(rowMin_, 0, rows_) + padY;
    tablePrefHeight_ = sum(rowPref_, 0, rows_) + padY;
    // The background's minimum is a floor for the whole table, padding included, so it is compared
    // after the padding was added.
    if (background_) {
        tableMinWidth_ = std::max(tableMinWidth_, background_->getMinWidth());
        tablePrefWidth_ = std::max(tablePrefWidth_, background_->getMinWidth());
        tableMinHeight_ = std::max(tableMinHeight_, background_->getMinHeight());
        tablePrefHeight_ = std::max(tablePrefHeight_, background_->getMinHeight());
    }
}

float Table::getMinWidth() {
    if (sizesInvalid_) computeSizes();
    return tableMinWidth_;
}
float Table::getMinHeight() {
    if (sizesInvalid_) computeSizes();
    return tableMinHeight_;
}
float Table::getPrefWidth() {
    if (sizesInvalid_) computeSizes();
    return tablePrefWidth_;
}
float Table::getPrefHeight() {
    if (sizesInvalid_) computeSizes();
    return tablePrefHeight_;
}

void Table::layout() {
    // The vectors read below are filled by computeSizes(), so it has to run before distribute().
    if (sizesInvalid_) computeSizes();
    const float padL = getPadLeft();
    const float padT = getPadTop();
    const float availableW = getWidth() - padL - getPadRight();
    const float availableH = getHeight() - padT - getPadBottom();
    distribute(columnWidth_, columnMin_, columnPref_, expandColumn_, availableW);
    distribute(rowHeight_, rowMin_, rowPref_, expandRow_, availableH);
    const float usedW = sum(columnWidth_, 0, columns_);
    const float usedH = sum(rowHeight_, 0, rows_);

    // When neither side is set the content is centred. If it is wider than the room the offset
    // turns negative and it overhangs both sides equally: 140 used of 100 available starts 20 left
    // of the padding.
    float left = padL;
    if (align_ & Align::right) {
        left = getWidth() - getPadRight() - usedW;
    } else if (!(align_ & Align::left)) {
        left = padL + (availableW - usedW) / 2.f;
    }
    float top = getHeight() - padT;  // y of the first row's top edge
    // In a table 200 high with padding 10 at both ends and rows of 100 in total, the first row's
    // top edge is at 110 for bottom, 190 for top and 150 when centred.
    if (align_ & Align::bottom) {
        top = getPadBottom() + usedH;
    } else if (!(align_ & Align::top)) {
        top = getHeight() - padT - (availableH - usedH) / 2.f;
    }

    for (Cell& cell : cells_) {
        const int span = cell.getColspan();
        const float cellX = left + sum(columnWidth_, 0, cell.column_);
        const float cellW = sum(columnWidth_, cell.column_, span);
        const float cellTop = top - sum(rowHeight_, 0, cell.row_);
        const float cellH = rowHeight_[cell.row_];
        // Padding larger than the cell would give a negative size, so the inner area stops at 0.
        const float innerW = std::max(0.f, cellW - cell.getPadLeft() - cell.getPadRight());
        const float innerH = std::max(0.f, cellH - cell.getPadTop() - cell.getPadBottom());

        Actor* a = cell.actor_;
        float prefW = cell.prefWidth_ ? *cell.prefWidth_ : a ? a->getPrefWidth() : 0.f;
        float prefH = cell.prefHeight_ ? *cell.prefHeight_ : a ? a->getPrefHeight() : 0.f;
        const float minW = cell.minWidth_ ? *cell.minWidth_ : a ? a->getMinWidth() : 0.f;
        const float minH = cell.minHeight_ ? *cell.minHeight_ : a ? a->getMinHeight() : 0.f;
        const float maxW = cell.maxWidth_ ? *cell.maxWidth_ : a ? a->getMaxWidth() : 0.f;
        const float maxH = cell.maxHeight_ ? *cell.maxHeight_ : a ? a->getMaxHeight() : 0.f;
        // A filling actor takes its share of the inner area. Otherwise it gets its preferred size,
        // raised to the minimum but cut to the inner area last: preferred 80, minimum 50 and inner
        // width 40 give 40.
        float w = cell.fillX_.value_or(0.f) > 0.f ? innerW * *cell.fillX_ : std::min(std::max(prefW, minW), innerW);
        float h = cell.fillY_.value_or(0.f) > 0.f ? innerH * *cell.fillY_ : std::min(std::max(prefH, minH), innerH);
        // The maximum limits filling actors too, which then are aligned in the cell like smaller
        // ones.
        if (maxW > 0.f) w = std::min(w, maxW);
        if (maxH > 0.f) h = std::min(h, maxH);

        const int al = cell.getAlign();
        // Each axis starts centred and a side bit replaces that, so a cell aligned only to the
        // left stays centred vertically.
        float x = cellX + cell.getPadLeft() + (innerW - w) / 2.f;
        if (al & Align::left) x = cellX + cell.getPadLeft();
        if (al & Align::right) x = cellX + cellW - cell.getPadRight() - w;
        const float cellBottom = cellTop - cellH;
        float y = cellBottom + cell.getPadBottom() + (innerH - h) / 2.f;
        if (al & Align::top) y = cellTop - cell.getPadTop() - h;
        if (al & Align::bottom) y = cellBottom + cell.getPadBottom();
        // Stored for cells without an actor as well, so an empty cell can serve as a placeholder
        // whose area is read later.
        cell.actorX_ = x;
        cell.actorY_ = y;
        cell.actorWidth_ = w;
        cell.actorHeight_ = h;
        if (a) a->setBounds(x, y, w, h);
    }
}

void Table::drawBackground(SpriteBatch& batch, float parentAlpha) {
    if (!background_) return;
    const Color c = getColor();
    const Color kept = batch.color();
    // The batch colour is shared by whatever draws next, so the tint is applied for the background
    // only and the former colour is put back.
    batch.setColor(c.r, c.g, c.b, c.a * parentAlpha);
    background_->draw(batch, getX(), getY(), getWidth(), getHeight());
    batch.setColor(kept);
}

void Table::draw(SpriteBatch& batch, float parentAlpha) {
    // Layout comes first, because both the background and the children are drawn from the bounds
    // it may change.
    validate();
    drawBackground(batch, parentAlpha);
    drawChildren(batch, parentAlpha);
}

}  // namespace tv::ui
