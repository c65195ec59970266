#include "menus/screens/MenuItemList.h"

#include "ui/scene/ClickListener.h"
#include "ui/skin/Skin.h"

namespace tv {

ui::Actor& MenuItemList::add(std::string_view text, std::function<void()> onClick) {
    auto button = std::make_unique<ui::TextButton>(text, skin_, "default");
    button->addListener(std::make_unique<ui::ClickHandler>(std::move(onClick)));
    button->getLabel().setAlignment(ui::Align::center);
    table_.add(*button).pad(16.f);
    focusables_.push_back(button.get());
    buttons_.push_back(std::move(button));
    return *buttons_.back();
}

}  // namespace tv
