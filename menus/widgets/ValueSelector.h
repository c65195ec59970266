#pragma once
// One option row: " « ", the option's name, its current value (right-aligned) and " » ".
// The selector itself is never in the tree: its four parts are, and it reports its name
// label's place (parent, stage, x, y) so that focus code finds the row. It is the keyboard
// focus target: LEFT and RIGHT step through the values unless it is disabled. Every change
// of the value reaches the change listeners registered on the selector.

#include <memory>

#include "menus/widgets/MenuStageWidget.h"
#include "menus/widgets/OptionEntry.h"

namespace tv::ui {
class Table;
}

namespace tv {

class OptionsBox;
class SelectorArrow;
class SelectorOptionsBox;
class SelectorValueLabel;

class ValueSelector : public MenuStageWidget {
public:
    static constexpr float kDisabledAlpha = 0.3f;

    ValueSelector(MenuStageServices& menuStage, OptionEntry& entry);
    ~ValueSelector() override;

    const std::string* getHelpText() const override;
    const std::any& getSelectedValue() const;
    bool hasKeyboardFocus() const;
    void setSelectedIndex(int index);
    void setEntry(OptionEntry& entry);
    void select(const std::any& value);
    void reserveTextWidth(const std::vector<std::string>& texts);
    // Lays the four parts into the panel as one row. The subclass is whole by then: a
    // skipped first value gives way as any skipped value does.
    void addTo(ui::Table& panel);
    // A screen hides values by overriding this; the box and the arrows ask it.
    virtual bool isSkipped(const std::any& value) const;
    void setDisabled(bool disabled);
    bool isDisabled() const { return disabled_; }
    OptionsBox& getOptionsBox() const;

    SelectorArrow& getLeftArrow() const { return *leftArrow_; }
    SelectorArrow& getRightArrow() const { return *rightArrow_; }
    SelectorValueLabel& getValueLabel() const { return *valueLabel_; }

    ui::Group* getParent() const override;
    ui::Stage* getStage() const override;
    float getX() const override;
    float getY() const override;
    void setVisible(bool visible) override;

private:
    std::unique_ptr<SelectorArrow> makeArrow(std::string_view text, bool isLeft);

    std::unique_ptr<SelectorArrow> leftArrow_;
    std::unique_ptr<SelectorValueLabel> valueLabel_;
    std::unique_ptr<SelectorOptionsBox> optionsBox_;
    std::unique_ptr<SelectorArrow> rightArrow_;
    std::unique_ptr<ui::Table> row_;  // holds the name and the value
    bool disabled_ = false;
};

}  // namespace tv
