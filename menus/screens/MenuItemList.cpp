/*
 * Creates menu items that run a given action on click, and lists them for layout and focus.
 */
#include "menus/screens/MenuItemList.h"

#include "ui/scene/ClickListener.h"
#include "ui/skin/Skin.h"

namespace tv {

MenuItem& MenuItemList::add(std::string_view text, std::function<void()> onClick) {
    auto item = std::make_unique<MenuItem>(text, skin_);
    item->addListener(std::make_unique<ui::ClickHandler>(std::move(onClick)));
    column_.add(*item);
    // The plain pointer stays valid after the move below, which transfers ownership but leaves the
    // item in place.
    focusables_.push_back(item.get());
    items_.push_back(std::move(item));
    return *items_.back();
}

}  // namespace tv
