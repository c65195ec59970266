#include "menus/options/OptionScreen.h"

#include "data/settings/GameSettingsStore.h"
#include "menus/framework/ManagerServices.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/options/OptionScreens.h"
#include "menus/options/OptionsScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/widgets/MenuStageServices.h"
#include "menus/widgets/OptionsBox.h"
#include "menus/widgets/OptionsPanel.h"
#include "platform/window/Application.h"
#include "ui/scene/ChangeListener.h"

namespace tv {

OptionScreen::OptionScreen(MenuManager& manager, std::string title)
    : OptionHelp(manager),
      screenTitle_(std::move(title)),
      services_(std::make_unique<ManagerServices>(manager)),
      panel_(std::make_unique<OptionsPanel>(*services_)) {
    table_.add(*panel_).expand().fill();
}

OptionScreen::~OptionScreen() {
    // The rows refer to the services and the entries: they go first.
    table_.clear();
    panel_.reset();
}

ValueSelector& OptionScreen::addRow(OptionEntry& entry) {
    ValueSelector& row = panel_->addSelector(entry);
    focusables_.push_back(&row);
    return row;
}

ValueSelector* OptionScreen::rowOf(const OptionEntry& entry) const {
    for (const auto& selector : panel_->getSelectors()) {
        if (selector->getOptionsBox().getEntry() == &entry) return selector.get();
    }
    return nullptr;
}

void OptionScreen::addChangeListener(ValueSelector& row, std::function<void()> onChange) {
    row.addListener(std::make_unique<ui::ChangeListener>([this, onChange](ui::ChangeEvent&, ui::Actor&) {
        if (!filling_) onChange();
    }));
}

void OptionScreen::show(MenuStage& stage, const std::any&) {
    setTitle(screenTitle_);
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setPadAction(PadButton::B, &ok_);
    stage.setContentWidget(&table_);
    stage.setFocusables(&focusables_);
    filling_ = true;
    fill(settings());
    filling_ = false;
}

GameSettings& OptionScreen::settings() { return manager().app().settings(); }

bool OptionScreen::saveOrReport(MenuScreen* next) {
    std::string error;
    if (manager().app().settingsStore().saveCurrent(&error)) return true;
    MenuManager& menus = manager();
    menus.show(&menus.screens().message().prepare(kSaveFailedText + error, next));
    return false;
}

void OptionScreen::saveAndShowHub() {
    MenuScreen* hub = &manager().screens().options().hub();
    if (saveOrReport(hub)) manager().show(hub);
}

}  // namespace tv
