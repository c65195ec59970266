/*
 * Lays menu items out as one centred row of interlocking hexagons, deriving every measure from one
 * shared tile width.
 */
#include "menus/widgets/MenuColumn.h"

namespace tv {

void MenuColumn::setTileWidth(float s) {
    tileWidth_ = s;
    gap_ = s / kGapDivisor;
    // A tile 330 wide gives a gap of 10 and a step of 257.5, so five tiles span 1360.
    step_ = 3.f * s / 4.f + gap_;
    tileHeight_ = s * kHexHeightRatio;
    lift_ = tileHeight_ / 4.f + gap_;
}

void MenuColumn::layout() {
    // Starting from the column width again lets tiles shrunk by a narrow layout grow back.
    setTileWidth(columnWidth_);
    // Always judged for five tiles, whatever the number of children.
    if (4.f * step_ + tileWidth_ > getWidth()) setTileWidth(getWidth() / kNarrowDivisor);
    const auto& children = getChildren();
    const float n = static_cast<float>(children.size());
    float x = (getWidth() - ((n - 1.f) * step_ + tileWidth_)) / 2.f;
    const float y = (getHeight() - tileHeight_) / 2.f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        ui::Actor* child = children[i];
        child->setBounds(x, i % 2 == 0 ? y + lift_ : y - lift_, tileWidth_, tileHeight_);
        x += step_;
        child->invalidate();
    }
    for (ui::Actor* child : children) child->validate();
}

}  // namespace tv
