#pragma once
// What every option screen shares: one panel of value selectors (also the screen's focusable
// widgets, in row order), the OK action on B, and saving. A screen adds its rows in its
// constructor, selects the settings' values in fill() at every show and writes them back in
// confirmOptions(); nothing reaches the settings before OK.
//
// A failed write leaves the values in memory and shows the reason, whose OK goes where the
// screen's own OK would have gone.

#include <memory>
#include <string>
#include <vector>

#include "menus/options/OptionHelp.h"
#include "ui/layout/Table.h"

namespace tv {

class OptionsPanel;
class MenuStageServices;
class ValueSelector;
struct GameSettings;

class OptionScreen : public OptionHelp {
public:
    static constexpr const char* kSaveFailedText = "The settings could not be saved:\n";

    OptionScreen(MenuManager& manager, std::string title);
    ~OptionScreen() override;

    void show(MenuStage& stage, const std::any& argument) override;

    FooterAction& optionsOkAction() { return ok_; }
    const std::vector<ui::Actor*>& rows() const { return focusables_; }
    // The row of an entry, or nullptr when the screen does not show it.
    ValueSelector* rowOf(const OptionEntry& entry) const;

protected:
    ValueSelector& addRow(OptionEntry& entry);
    // Calls onChange with the row's new value on every change the user makes (not while the
    // screen fills its rows).
    template <typename T, typename F>
    void onRowChange(ValueSelector& row, F onChange);
    // Selects the settings' current values.
    virtual void fill(GameSettings& settings) = 0;
    // OK: writes the selected values, saves and leaves.
    virtual void confirmOptions() = 0;

    template <typename T>
    static T selected(const ValueSelector& row);
    GameSettings& settings();
    // Saves the whole settings record; on failure shows the reason, whose OK leads to next,
    // and answers false.
    bool saveOrReport(MenuScreen* next);
    // saveOrReport, then the options hub.
    void saveAndShowHub();

private:
    class OkAction : public FooterAction {
    public:
        explicit OkAction(OptionScreen& screen) : screen_(screen) {}
        std::string label() const override { return "OK"; }
        void perform() override { screen_.confirmOptions(); }

    private:
        OptionScreen& screen_;
    };
    void addChangeListener(ValueSelector& row, std::function<void()> onChange);

    std::string screenTitle_;
    std::unique_ptr<MenuStageServices> services_;
    std::unique_ptr<OptionsPanel> panel_;
    ui::Table table_;
    std::vector<ui::Actor*> focusables_;
    OkAction ok_{*this};
    bool filling_ = false;
};

}  // namespace tv

#include "menus/widgets/ValueSelector.h"

namespace tv {

template <typename T>
T OptionScreen::selected(const ValueSelector& row) {
    return std::any_cast<T>(row.getSelectedValue());
}

template <typename T, typename F>
void OptionScreen::onRowChange(ValueSelector& row, F onChange) {
    addChangeListener(row, [&row, onChange] { onChange(selected<T>(row)); });
}

}  // namespace tv
