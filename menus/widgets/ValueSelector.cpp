/*
 * Wires two arrows, a name label and an options box into one row and keeps them in step with the
 * selector. Arrow clicks and the LEFT and RIGHT keys end in selectPrevious() or selectNext() on
 * the box; the box's change events then pass through ForwardChanges to the selector's listeners.
 * The parts ask the selector back for focus, skipped values and the disabled state. The
 * constructor makes the parts, and addTo() must follow to settle the first value and place them.
 */
#include "menus/widgets/ValueSelector.h"

#include "menus/widgets/SelectorArrow.h"
#include "menus/widgets/SelectorOptionsBox.h"
#include "menus/widgets/SelectorValueLabel.h"
#include "platform/input/Keys.h"
#include "ui/layout/Table.h"
#include "ui/scene/ChangeListener.h"
#include "ui/scene/ClickListener.h"
#include "ui/scene/Event.h"
#include "ui/scene/InputListener.h"
#include "ui/scene/Stage.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {

// Hands the box's change events on to the selector's own listeners.
class ForwardChanges : public ui::EventListener {
public:
    explicit ForwardChanges(ValueSelector& selector) : selector_(selector) {}
    bool handle(ui::Event& event) override {
        // Other events of the box are not passed on; only changes are.
        if (!dynamic_cast<ui::ChangeEvent*>(&event)) return false;
        const auto& listeners = selector_.getListeners();
        // By index: a listener may add another while it runs.
        for (std::size_t i = 0; i < listeners.size(); ++i) listeners[i]->handle(event);
        return false;
    }

private:
    ValueSelector& selector_;
};

}  // namespace

ValueSelector::ValueSelector(MenuStageServices& menuStage, OptionEntry& entry) : MenuStageWidget(menuStage) {
    ui::Skin& skin = menuStage.getSkin();
    leftArrow_ = makeArrow(" \u00ab ", true);
    // optionsBox_ does not exist yet here, but the lambda reads it through this only when a change
    // event arrives, after construction.
    leftArrow_->addListener(std::make_unique<ui::ChangeListener>(
        [this](ui::ChangeEvent&, ui::Actor&) { optionsBox_->selectPrevious(); }));

    valueLabel_ = std::make_unique<SelectorValueLabel>(*this, entry.getName() + "   ", skin, "menu");
    valueLabel_->addListener(
        std::make_unique<ui::ClickHandler>([this] { getMenuStage().setHelpText(getHelpText()); }));

    optionsBox_ = std::make_unique<SelectorOptionsBox>(*this, &entry, &skin.get<ui::OptionsBoxStyle>("default"));
    optionsBox_->addListener(std::make_unique<ForwardChanges>(*this));

    rightArrow_ = makeArrow(" \u00bb ", false);
    rightArrow_->addListener(std::make_unique<ui::ChangeListener>(
        [this](ui::ChangeEvent&, ui::Actor&) { optionsBox_->selectNext(); }));

    addListener(std::make_unique<ui::KeyDownListener>([this](ui::InputEvent&, int keycode) {
        // While disabled, LEFT and RIGHT are left unhandled; select() and setSelectedIndex() do
        // not test the flag.
        if (disabled_) return false;
        if (keycode == Keys::LEFT) {
            optionsBox_->selectPrevious();
            return true;
        }
        if (keycode == Keys::RIGHT) {
            optionsBox_->selectNext();
            return true;
        }
        return false;
    }));
}

// Defined here because the unique_ptr members need the complete part types, which the header only
// declares.
ValueSelector::~ValueSelector() = default;

std::unique_ptr<SelectorArrow> ValueSelector::makeArrow(std::string_view text, bool isLeft) {
    ui::Skin& skin = getMenuStage().getSkin();
    // A copy, so that changing the drawable here, and the font colour later in draw(), leaves the
    // skin's shared style alone.
    ui::TextButtonStyle style = skin.get<ui::TextButtonStyle>("default");
    style.up = &skin.getDrawable("optionsButton");
    return std::make_unique<SelectorArrow>(*this, text, isLeft, style);
}

const std::string* ValueSelector::getHelpText() const { return optionsBox_->getEntry()->getHelp(); }

const std::any& ValueSelector::getSelectedValue() const { return optionsBox_->getSelectedValue(); }

bool ValueSelector::hasKeyboardFocus() const {
    return getMenuStage().getUiStage().getKeyboardFocus() == static_cast<const ui::Actor*>(this);
}

void ValueSelector::setSelectedIndex(int index) { optionsBox_->setSelectedIndex(index); }

void ValueSelector::setEntry(OptionEntry& entry) { optionsBox_->setEntry(&entry); }

void ValueSelector::select(const std::any& value) { optionsBox_->select(value); }

void ValueSelector::reserveTextWidth(const std::vector<std::string>& texts) { optionsBox_->reserveTextWidth(texts); }

void ValueSelector::addTo(ui::Table& panel) {
    // By now a subclass that skips values is whole; its rule applies to the first value too.
    optionsBox_->settleFirstSelection();
    panel.add(*leftArrow_).fill();
    row_ = std::make_unique<ui::Table>();
    row_->defaults().expandX().fillX();
    row_->add(*valueLabel_);
    row_->add(*optionsBox_);
    panel.add(*row_).fillX();
    panel.add(*rightArrow_).fill();
    panel.row();
}

// A virtual call made during this class's constructor lands here and not in a subclass, hence the
// settling in addTo().
bool ValueSelector::isSkipped(const std::any&) const { return false; }

void ValueSelector::setDisabled(bool disabled) {
    // The label and the box read this flag through isDisabled() when drawn; the arrows have their
    // own and must be told.
    disabled_ = disabled;
    leftArrow_->setDisabled(disabled);
    rightArrow_->setDisabled(disabled);
}

OptionsBox& ValueSelector::getOptionsBox() const { return *optionsBox_; }

ui::Group* ValueSelector::getParent() const { return valueLabel_->getParent(); }

ui::Stage* ValueSelector::getStage() const { return valueLabel_->getStage(); }

float ValueSelector::getX() const { return valueLabel_->getX(); }

float ValueSelector::getY() const { return valueLabel_->getY(); }

// The selector is not the parent of its parts, so hiding it alone would leave them on screen.
void ValueSelector::setVisible(bool visible) {
    MenuStageWidget::setVisible(visible);
    leftArrow_->setVisible(visible);
    valueLabel_->setVisible(visible);
    optionsBox_->setVisible(visible);
    rightArrow_->setVisible(visible);
}

}  // namespace tv
