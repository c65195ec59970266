#pragma once
// A widget that belongs to a menu stage and has a help text for its info line.

#include <string>

#include "menus/widgets/MenuStageServices.h"
#include "ui/layout/Widget.h"

namespace tv {

class MenuStageWidget : public ui::Widget {
public:
    explicit MenuStageWidget(MenuStageServices& menuStage) : menuStage_(menuStage) {}

    // nullptr: the widget has no help text of its own.
    virtual const std::string* getHelpText() const = 0;
    MenuStageServices& getMenuStage() const { return menuStage_; }

private:
    MenuStageServices& menuStage_;
};

}  // namespace tv
