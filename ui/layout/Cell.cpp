/*
 * Records the settings of a cell for the table to read when it computes sizes and places actors.
 * Nothing here invalidates the table.
 */
#include "ui/layout/Cell.h"

#include <algorithm>
#include <stdexcept>

#include "ui/layout/Table.h"
#include "ui/scene/Geometry.h"

namespace tv::ui {

Cell& Cell::setActor(Actor* actor) {
    actor_ = actor;
    return *this;
}

Cell& Cell::pad(float top, float left, float bottom, float right) {
    padTop_ = top;
    padLeft_ = left;
    padBottom_ = bottom;
    padRight_ = right;
    return *this;
}

Cell& Cell::colspan(int columns) {
    // At least 1, so that every cell moves the column count on.
    colspan_ = std::max(1, columns);
    return *this;
}

Cell& Cell::center() {
    align_ = Align::center;
    return *this;
}

Cell& Cell::top() {
    // Only the opposite side and the centre bit are cleared, so top().left() ends up as both top
    // and left.
    align_ = (getAlign() | Align::top) & ~Align::bottom & ~Align::center;
    return *this;
}

Cell& Cell::bottom() {
    align_ = (getAlign() | Align::bottom) & ~Align::top & ~Align::center;
    return *this;
}

Cell& Cell::left() {
    align_ = (getAlign() | Align::left) & ~Align::right & ~Align::center;
    return *this;
}

Cell& Cell::right() {
    align_ = (getAlign() | Align::right) & ~Align::left & ~Align::center;
    return *this;
}

Table& Cell::row() {
    // A standalone cell, such as the table's defaults, has no table.
    if (!table_) throw std::logic_error("Cell::row: the cell belongs to no table.");
    return table_->row();
}

}  // namespace tv::ui
