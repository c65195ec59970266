#include "menus/framework/MenuStage.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "input/devices/ControllerManager.h"
#include "menus/framework/FooterAction.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuNavigator.h"
#include "menus/framework/MenuScreen.h"
#include "platform/gfx/ShapeRenderer.h"
#include "ui/scene/ChangeListener.h"
#include "ui/scene/ClickListener.h"
#include "menus/widgets/MenuColumn.h"
#include "menus/widgets/MenuStageWidget.h"
#include "menus/widgets/ValueSelector.h"
#include "menus/widgets/SelectorValueLabel.h"
#include "platform/window/Application.h"
#include "menus/framework/MenuApp.h"
#include "ui/skin/Skin.h"

namespace tv {

namespace {

constexpr const char* kColumnWidthText = "WWWWWWWWWWWW";  // the menu column's width in the menu font
constexpr float kFramePadding = 8.f;  // pixels around the header's and footer's contents
constexpr float kDimmedAlpha = 0.3f;

}  // namespace

MenuStage::MenuStage(MenuManager& manager, ui::Skin& skin, int width, int height)
    : ui::Stage(static_cast<float>(width), static_cast<float>(height)),
      manager_(manager),
      skin_(skin),
      title_("OPTIONS", skin, "default"),
      logo_(skin.find<ui::Drawable>("logo"), ui::Scaling::fit, ui::Align::right),
      helpLabel_("", skin, "small", manager.app().application().ppcX()) {
    root_.setFillParent(true);
    root_.setBackground(&skin.getDrawable("menu-background"));
    addActor(root_);
    root_.add(column_).expand().fill();

    header_.setBackground(skin.find<ui::Drawable>("black"));
    header_.pad(kFramePadding);
    header_.add(title_).expandX().left();
    header_.add(logo_).right();
    column_.add(header_).expandX().fillX().row();

    contentPane_ = std::make_unique<PatchedScrollPane>(&contentTable_, skin, "white");
    column_.add(*contentPane_).expand().fill().row();

    // As high as the header, whatever the footer holds.
    footer_ = std::make_unique<MatchingHeightTable>(header_);
    footer_->setBackground(skin.find<ui::Drawable>("black"));
    footer_->pad(kFramePadding);
    // The info line ticks inside whatever width the buttons leave it: a label's minimum width
    // is its whole text, which would widen the footer and push the title and buttons off the
    // window.
    footer_->add(helpLabel_).expandX().fillX().left().minWidth(0.f).prefWidth(0.f);
    for (PadButton b : kPadButtons) {
        auto button = std::make_unique<FooterButton>(skin, b, [this] { return manager_.usesOnlyVirtualPad(); });
        button->setVisible(false);
        footer_->add(*button).padLeft(kFramePadding);
        footerButtons_[ordinal(b)] = std::move(button);
    }
    column_.add(*footer_).expandX().fillX();

    setKeyListener([this](int keycode) {
        if (currentScreen_ && currentScreen_->keyDown(keycode)) return true;
        return manager_.getNavigator().keyDown(keycode);
    });
    setFocusChangedListener([this](ui::Actor* focus) { showHelpFor(focus); });

    setOverscan(0.f);
    resize(width, height, true);
}

MenuStage::~MenuStage() = default;

void MenuStage::invalidateAll(ui::Actor& actor) {
    actor.invalidate();
    if (auto* group = dynamic_cast<ui::Group*>(&actor)) {
        for (ui::Actor* child : group->getChildren()) invalidateAll(*child);
    }
}

void MenuStage::resize(int width, int height, bool /*keepAspect*/) {
    ui::Stage::resize(width, height);
    const float scale = std::min(static_cast<float>(height) / kFontReferenceHeight, 1.f);
    skin_.getFont("default-font").setScale(scale);
    skin_.getFont("small-font").setScale(kSmallFontFactor * scale);
    MenuColumn::setColumnWidth(skin_.getFont("default-font").textWidth(kColumnWidthText));
    setOverscan(overscan_);
    invalidateAll(root_);
    root_.invalidateHierarchy();
}

void MenuStage::draw() {
    if (skin_.hasGraphics()) ui::Stage::draw();
}

void MenuStage::drawOverlay(float alpha) {
    if (!skin_.hasGraphics()) return;
    if (!overlayShapes_) overlayShapes_ = std::make_unique<ShapeRenderer>(16);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    overlayShapes_->begin(ShapeType::Filled);
    overlayShapes_->setColor(0.f, 0.f, 0.f, std::clamp(alpha, 0.f, 1.f));
    overlayShapes_->rect(0.f, 0.f, getWidth(), getHeight());
    overlayShapes_->end();
}

void MenuStage::addFocusable(ui::Actor* actor) {
    if (actor) focusables_.push_back(actor);
}

void MenuStage::setFocusables(const std::vector<ui::Actor*>* actors) {
    focusables_.clear();
    if (actors) addFocusables(*actors);
}

void MenuStage::addFocusables(const std::vector<ui::Actor*>& actors) {
    for (ui::Actor* a : actors) addFocusable(a);
}

void MenuStage::relayoutFooter() {
    footer_->invalidateHierarchy();
    footer_->validate();
}

void MenuStage::setPadAction(PadButton button, FooterAction* action) {
    footerActions_[ordinal(button)] = action;
    FooterButton& b = *footerButtons_[ordinal(button)];
    b.setAction(action);
    b.setVisible(action != nullptr);
    footer_->invalidateHierarchy();
}

void MenuStage::setPadEnabled(PadButton button, bool enabled) {
    footerButtons_[ordinal(button)]->setAlpha(enabled ? 1.f : kDimmedAlpha);
}

void MenuStage::padButtonPressed(PadButton button) {
    if (footerActions_[ordinal(button)]) footerButtons_[ordinal(button)]->click();
}

void MenuStage::setContentAlpha(float alpha) {
    contentAlpha_ = alpha;
    contentPane_->setAlpha(alpha);
}

void MenuStage::setBackgroundColor(Color colour) { root_.setColor(colour.r, colour.g, colour.b, 1.f); }

void MenuStage::setTitle(const std::string& text) { title_.setText(text.empty() ? " " : text); }

void MenuStage::setContentWidget(ui::Actor* actor) {
    contentWidget_ = actor;
    contentTable_.clear();
    if (actor) contentTable_.add(*actor).expand().fill();
}

void MenuStage::scrollContentBy(float pixels) {
    if (scrollable_) contentPane_->setScrollY(contentPane_->getScrollY() + pixels);
}

void MenuStage::scrollIntoView(ui::Actor& actor, float margin) {
    // A value selector is not in the tree itself: its name label stands for its row.
    ui::Actor* shown = &actor;
    if (auto* selector = dynamic_cast<ValueSelector*>(&actor)) shown = &selector->getValueLabel();
    if (!scrollable_ || !shown->isDescendantOf(contentTable_)) return;
    getRoot().validate();
    const ui::Vec2f corner = shown->localToAscendantCoordinates(contentTable_, {0.f, 0.f});
    contentPane_->scrollTo(corner.x, corner.y - margin, shown->getWidth(), shown->getHeight() + 2.f * margin);
}

void MenuStage::setScrollable(bool on) {
    scrollable_ = on;
    contentPane_->setScrollingDisabled(!on, !on);
}

void MenuStage::setContent(MenuScreen* screen) {
    setKeyboardFocus(nullptr);
    contentTable_.clear();
    contentWidget_ = nullptr;
    focusables_.clear();
    widgetHelp_.clear();
    for (PadButton b : kPadButtons) {
        setPadAction(b, nullptr);
        setPadEnabled(b, true);
    }
    currentScreen_ = screen;
    helpLabel_.setText("");
    setScrollable(true);
    contentPane_->setScrollY(0.f);
}

void MenuStage::setHelpText(const std::string* text) {
    if (text) {
        helpLabel_.setText(*text);
    } else {
        helpLabel_.setText(currentScreen_ ? currentScreen_->helpText() : std::string());
    }
}

void MenuStage::setHelpTextOf(ui::Actor& actor, std::string text) { widgetHelp_.emplace_back(&actor, std::move(text)); }

void MenuStage::showHelpFor(ui::Actor* focus) {
    for (ui::Actor* a = focus; a; a = a->getParent()) {
        for (const auto& [actor, text] : widgetHelp_) {
            if (actor == a) {
                helpLabel_.setText(text);
                return;
            }
        }
    }
    const auto* widget = dynamic_cast<const MenuStageWidget*>(focus);
    setHelpText(widget ? widget->getHelpText() : nullptr);
}

void MenuStage::setMainBackground(bool main) {
    mainBackground_ = main;
    root_.setBackground(&skin_.getDrawable(main ? "menu-background" : "ingame-menu-background"));
}

void MenuStage::setOverscan(float value) {
    overscan_ = value;
    const float x = value * 0.1f * getWidth();
    const float y = value * 0.1f * getHeight();
    root_.pad(y, x, y, x);
}

}  // namespace tv
