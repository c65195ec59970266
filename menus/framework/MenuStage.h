#pragma once
// The one stage every menu is drawn on: background, header with the title, the scrolling
// content of the current screen and the footer with help text and pad buttons.

#include <string>

#include "core/maths/ColorUtil.h"
#include "platform/input/InputProcessor.h"

namespace tv {

class MenuManager;
class MenuScreen;

class MenuStage : public InputProcessor {
public:
    explicit MenuStage(MenuManager& manager) : manager_(manager) {}

    bool keyDown(int keycode) override;
    bool keyUp(int) override { return false; }
    bool touchDown(int, int, int, int) override { return false; }
    bool touchUp(int, int, int, int) override { return false; }
    bool touchDragged(int, int, int) override { return false; }
    bool mouseMoved(int, int) override { return false; }
    bool scrolled(float, float) override { return false; }

    void resize(int width, int height, bool keepAspect);
    void act(float dt);
    void draw();
    // A black rectangle over the whole window at this opacity (the fade before a match).
    void drawOverlay(float alpha);

    // Empties the content, the help text and the footer; screen may be null.
    void setContent(MenuScreen* screen);
    MenuScreen* currentScreen() const { return currentScreen_; }
    void setContentAlpha(float alpha) { contentAlpha_ = alpha; }
    float contentAlpha() const { return contentAlpha_; }
    void setBackgroundColor(Color colour) { backgroundColor_ = colour; }
    Color backgroundColor() const { return backgroundColor_; }
    void setMainBackground(bool main) { mainBackground_ = main; }
    bool mainBackground() const { return mainBackground_; }
    void setTitle(const std::string& text) { title_ = text.empty() ? " " : text; }
    const std::string& title() const { return title_; }

private:
    MenuManager& manager_;
    MenuScreen* currentScreen_ = nullptr;
    float contentAlpha_ = 1.f;
    Color backgroundColor_{1.f, 1.f, 1.f, 1.f};
    bool mainBackground_ = true;
    std::string title_ = "OPTIONS";
};

}  // namespace tv
