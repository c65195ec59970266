#pragma once
// The items of a screen of top-level choices (main menu, game type): hexagonal menu items in
// one honeycomb column, each running its action when clicked or selected.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "menus/widgets/MenuColumn.h"
#include "menus/widgets/MenuItem.h"

namespace tv {

namespace ui {
class Skin;
}

class MenuItemList {
public:
    explicit MenuItemList(ui::Skin& skin) : skin_(skin) {}

    MenuItem& add(std::string_view text, std::function<void()> onClick);
    MenuColumn& widget() { return column_; }
    const std::vector<ui::Actor*>& items() const { return focusables_; }
    MenuItem& item(std::size_t i) { return *items_.at(i); }

private:
    ui::Skin& skin_;
    MenuColumn column_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    std::vector<ui::Actor*> focusables_;
};

}  // namespace tv
