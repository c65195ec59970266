/*
 * Collects six corners and tests points against them with a ray running towards larger x.
 */
#include "menus/widgets/HexagonShape.h"

#include <algorithm>
#include <stdexcept>

namespace tv {

void HexagonShape::setPoint(int index, float x, float y) {
    if (index < 0 || index >= kVertexCount) throw std::out_of_range("HexagonShape: vertex index out of range.");
    xs_[index] = x;
    ys_[index] = y;
    // The box only grows, so moving a corner inwards needs a fresh shape.
    minX_ = std::min(minX_, x);
    minY_ = std::min(minY_, y);
    maxX_ = std::max(maxX_, x);
    maxY_ = std::max(maxY_, y);
}

bool HexagonShape::contains(double x, double y) const {
    if (x < minX_ || x > maxX_ || y < minY_ || y > maxY_) return false;
    bool inside = false;
    for (int i = 0, j = kVertexCount - 1; i < kVertexCount; j = i++) {
        const double xi = xs_[i], yi = ys_[i], xj = xs_[j], yj = ys_[j];
        if (yi == yj) continue;  // horizontal edges cross nothing
        // Half-open in y, so a vertex shared by two edges counts once.
        const bool spans = (yi <= y && y < yj) || (yj <= y && y < yi);
        if (!spans) continue;
        // In a tile 100 wide and 86.6 high, the row y = 20 crosses slanted edges at x = 13.5 and
        // 86.5: x = 50 flips once and is inside, x = 5 flips twice and is outside.
        const double crossX = xi + (y - yi) * (xj - xi) / (yj - yi);
        if (x < crossX) inside = !inside;
    }
    return inside;
}

}  // namespace tv
