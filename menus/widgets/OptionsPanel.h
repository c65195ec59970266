#pragma once
// A table of value selectors, one row each, aligned top left. Making a panel sets the
// padding of the skin's shared "optionsButton" drawable from the display's size (1.5 mm
// above and below, 3 mm at the sides), for every widget that uses it.

#include <memory>
#include <vector>

#include "menus/widgets/MenuStageServices.h"
#include "menus/widgets/ValueSelector.h"
#include "ui/layout/Table.h"

namespace tv {

class OptionsPanel : public ui::Table {
public:
    static constexpr float kUnitCentimetres = 0.15f;  // one padding unit
    static constexpr float kCellPadTop = 16.f;        // pixels
    static constexpr float kCellPadLeft = 8.f;
    static constexpr float kCellPadBottom = 16.f;
    static constexpr float kCellPadRight = 8.f;

    explicit OptionsPanel(MenuStageServices& menuStage);
    ~OptionsPanel() override;

    // A new selector for the entry as the next row.
    ValueSelector& addSelector(OptionEntry& entry);
    // A selector made by the screen (one that skips values), as the next row.
    ValueSelector& addSelector(std::unique_ptr<ValueSelector> selector);
    const std::vector<std::unique_ptr<ValueSelector>>& getSelectors() const { return selectors_; }

private:
    MenuStageServices& menuStage_;
    std::vector<std::unique_ptr<ValueSelector>> selectors_;
};

}  // namespace tv
