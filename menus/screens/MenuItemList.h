#pragma once
// The items of a screen of top-level choices (main menu, game type), in one row, each
// running its action when clicked or selected.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/layout/Table.h"
#include "ui/widgets/TextButton.h"

namespace tv {

namespace ui {
class Skin;
}

class MenuItemList {
public:
    explicit MenuItemList(ui::Skin& skin) : skin_(skin) {}

    ui::Actor& add(std::string_view text, std::function<void()> onClick);
    ui::Actor& widget() { return table_; }
    const std::vector<ui::Actor*>& items() const { return focusables_; }

private:
    ui::Skin& skin_;
    ui::Table table_;
    std::vector<std::unique_ptr<ui::TextButton>> buttons_;
    std::vector<ui::Actor*> focusables_;
};

}  // namespace tv
