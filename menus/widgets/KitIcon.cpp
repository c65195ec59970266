/*
 * Stacks four glyph labels in the order they are added and tints the lower three from the kit.
 */
#include "menus/widgets/KitIcon.h"

#include "core/maths/ColorUtil.h"
#include "ui/skin/Skin.h"

namespace tv {

KitIcon::KitIcon(const ui::Skin& skin)
    : layers_{ui::Label("\uE10F", skin), ui::Label("\uE10E", skin), ui::Label("\uE10D", skin),
              ui::Label("\uE10C", skin)} {
    for (ui::Label& l : layers_) add(l);
}

// The labels are members and die before the Stack base, so the stack must let go of them first.
KitIcon::~KitIcon() { clearChildren(); }

void KitIcon::setKit(const TeamKit& kit) {
    layers_[2].setColor(ColorUtil::toColor(kit.colour(1)));
    layers_[1].setColor(ColorUtil::toColor(kit.colour(2)));
    layers_[0].setColor(ColorUtil::toColor(kit.colour(3)));
}

}  // namespace tv
