/*
 * Builds the rows of a settings table and owns their selectors, while the table cells only refer
 * to them. The constructor sets the button padding and cell defaults before a row can be added.
 */
#include "menus/widgets/OptionsPanel.h"

#include "ui/skin/Skin.h"

namespace tv {

OptionsPanel::OptionsPanel(MenuStageServices& menuStage) : menuStage_(menuStage) {
    ui::Drawable& button = menuStage.getSkin().getDrawable("optionsButton");
    // At 40 pixels per centimetre u is 6, giving 12 at the sides and 6 above and below.
    const float u = kUnitCentimetres * menuStage.getPixelsPerCentimetreX();
    button.setLeftWidth(2.f * u);
    button.setRightWidth(2.f * u);
    button.setTopHeight(u);
    button.setBottomHeight(u);
    align(ui::Align::topLeft);
    defaults().pad(kCellPadTop, kCellPadLeft, kCellPadBottom, kCellPadRight);
}

OptionsPanel::~OptionsPanel() {
    // The rows point into the selectors; empty the table before they go.
    clear();
}

ValueSelector& OptionsPanel::addSelector(OptionEntry& entry) {
    return addSelector(std::make_unique<ValueSelector>(menuStage_, entry));
}

ValueSelector& OptionsPanel::addSelector(std::unique_ptr<ValueSelector> selector) {
    // Taken before the move empties the pointer; the selector itself stays put when the vector
    // grows.
    ValueSelector& added = *selector;
    added.addTo(*this);
    selectors_.push_back(std::move(selector));
    return added;
}

}  // namespace tv
