#pragma once
// The menu stage as the option widgets see it, through the menu manager.

#include <string>

#include "menus/widgets/MenuStageServices.h"

namespace tv {

class MenuManager;

class ManagerServices : public MenuStageServices {
public:
    explicit ManagerServices(MenuManager& manager) : manager_(manager) {}
    ui::Stage& getUiStage() override;
    ui::Skin& getSkin() override;
    void setHelpText(const std::string* text) override;
    float getPixelsPerCentimetreX() const override;

private:
    MenuManager& manager_;
};

}  // namespace tv
