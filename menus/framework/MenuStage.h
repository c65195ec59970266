#pragma once
// The one stage every menu is drawn on, a fixed frame around the current screen: the menu
// background (tinted with the screen's colour), a header with the title and the logo, the
// scrolling content into which the screen puts its widgets, and a footer with the info line
// and one button per pad button. Key presses that no widget takes go to the navigator, so
// the keyboard drives the menus like a pad.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "menus/framework/PadButton.h"
#include "ui/layout/Table.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextButton.h"
#include "menus/widgets/AnimatedLabel.h"
#include "menus/widgets/FooterButton.h"
#include "menus/widgets/MatchingHeightTable.h"
#include "menus/widgets/PatchedScrollPane.h"

namespace tv {

class FooterAction;
class MenuManager;
class MenuScreen;
class ShapeRenderer;
namespace ui {
class Skin;
}

class MenuStage : public ui::Stage {
public:
    static constexpr float kFontReferenceHeight = 800.f;  // pixels: the font's full size from here up
    static constexpr float kSmallFontFactor = 0.8f;

    // width, height: the window's size in pixels.
    MenuStage(MenuManager& manager, ui::Skin& skin, int width, int height);
    ~MenuStage() override;

    // The viewport, then the fonts: "default-font" at min(height / 800, 1), "small-font" at
    // 0.8 of that; then the whole layout again.
    void resize(int width, int height, bool keepAspect);
    void draw();
    // A black rectangle over the whole window at this opacity (the fade before a match).
    void drawOverlay(float alpha);

    ui::Skin& getSkin() { return skin_; }
    ui::Table& getContentWidget() { return contentTable_; }
    PatchedScrollPane& getContent() { return *contentPane_; }
    ui::Table& getHeader() { return header_; }
    ui::Table& getFooter() { return *footer_; }
    const std::vector<ui::Actor*>& getFocusables() const { return focusables_; }
    void addFocusable(ui::Actor* actor);
    void setFocusables(const std::vector<ui::Actor*>* actors);
    void addFocusables(const std::vector<ui::Actor*>& actors);
    void relayoutFooter();

    // Binds an action (none unbinds) to the footer button of a pad button.
    void setPadAction(PadButton button, FooterAction* action);
    FooterAction* padAction(PadButton button) const { return footerActions_[ordinal(button)]; }
    void setPadEnabled(PadButton button, bool enabled);
    // Clicks the footer button bound to button; nothing when none is bound.
    void padButtonPressed(PadButton button);
    FooterButton& footerButton(PadButton button) { return *footerButtons_[ordinal(button)]; }

    void setContentAlpha(float alpha);
    float contentAlpha() const { return contentAlpha_; }
    void setBackgroundColor(Color colour);
    Color backgroundColor() const { return root_.baseColor(); }
    void setTitle(const std::string& text);
    const std::string& title() const { return title_.getText(); }
    // Puts actor in the content area.
    void setContentWidget(ui::Actor* actor);
    void setScrollable(bool on);
    bool isScrollable() const { return scrollable_; }
    // Moves the content by pixels (> 0 down the page) while scrolling is on.
    void scrollContentBy(float pixels);
    // Scrolls so that actor, with margin pixels above and below, is in view.
    void scrollIntoView(ui::Actor& actor, float margin);
    // Empties the content, the help text and the footer; screen may be null.
    void setContent(MenuScreen* screen);
    MenuScreen* currentScreen() const { return currentScreen_; }
    // The info line's text; none: the current screen's help text.
    void setHelpText(const std::string* text);
    // What the info line says while actor (or a widget inside it) has the focus; until the
    // next screen.
    void setHelpTextOf(ui::Actor& actor, std::string text);
    const std::string& helpText() const { return helpLabel_.getText(); }
    void setMainBackground(bool main);
    bool mainBackground() const { return mainBackground_; }
    // Actors in the content whose opaque parts (Actor::getOpaqueArea) hide the menu
    // background, which is then not drawn under them; until the next screen.
    void setOpaqueContent(std::vector<const ui::Actor*> actors);
    // Pads the frame by value x 10 % of the window at each side.
    void setOverscan(float value);
    // The window's rows [first, end), from the bottom, that the header's and the footer's bars
    // leave to what lies under the stage, as the stage will draw them now: a bar counts only
    // where it is drawn opaque across the whole width. Lays the stage out first.
    std::pair<int, int> rowsBetweenBars();

private:
    class Backdrop;
    static void invalidateAll(ui::Actor& actor);
    void showHelpFor(ui::Actor* focus);

    MenuManager& manager_;
    ui::Skin& skin_;
    std::unique_ptr<Backdrop> backdrop_;
    ui::Table root_;
    ui::Table column_;
    ui::Table header_;
    ui::Label title_;
    ui::Image logo_;
    ui::Table contentTable_;
    std::unique_ptr<PatchedScrollPane> contentPane_;
    ui::Actor* contentWidget_ = nullptr;
    std::unique_ptr<MatchingHeightTable> footer_;
    AnimatedLabel helpLabel_;
    std::array<std::unique_ptr<FooterButton>, 4> footerButtons_;
    std::array<FooterAction*, 4> footerActions_{};
    std::vector<ui::Actor*> focusables_;
    std::vector<std::pair<ui::Actor*, std::string>> widgetHelp_;
    MenuScreen* currentScreen_ = nullptr;
    float contentAlpha_ = 1.f;
    float overscan_ = 0.f;
    bool scrollable_ = true;
    bool mainBackground_ = true;
};

}  // namespace tv
