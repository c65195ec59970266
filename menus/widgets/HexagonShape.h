#pragma once
// The six-cornered hit area of a menu item, in the item's coordinates. A point is inside by
// the even-odd rule over its edges; the bounding box rejects far points first.

namespace tv {

class MenuItem;

class HexagonShape {
public:
    static constexpr int kVertexCount = 6;

    explicit HexagonShape(const MenuItem* owner = nullptr) : owner_(owner) {}

    // Contract: 0 <= index < kVertexCount. Widens the bounding box.
    void setPoint(int index, float x, float y);
    bool contains(double x, double y) const;

    const MenuItem* owner() const { return owner_; }
    float x(int index) const { return xs_[index]; }
    float y(int index) const { return ys_[index]; }
    float minX() const { return minX_; }
    float minY() const { return minY_; }
    float maxX() const { return maxX_; }
    float maxY() const { return maxY_; }

private:
    const MenuItem* owner_ = nullptr;
    float xs_[kVertexCount] = {};
    float ys_[kVertexCount] = {};
    float minX_ = 3.4e38f;
    float minY_ = 3.4e38f;
    float maxX_ = -3.4e38f;
    float maxY_ = -3.4e38f;
};

}  // namespace tv
