#pragma once
// One prompt of the menu footer: the symbol of a pad button and the label of the action
// bound to it; clicking it (or pressing its pad button) performs the action. The symbol is a
// glyph of the menu font, or, when the only input device is the on-screen pad, a hexagon
// in that button's colour drawn where two leading spaces leave room.
//
// The first footer button makes the skin's shared TextButtonStyle "default" bare (no
// drawables, light grey text, white when hovered) for every later user of it, and adds the
// skin drawable "footerbutton-background" that the others reuse.

#include <functional>
#include <string>

#include "menus/widgets/FooterAction.h"
#include "ui/scene/ClickListener.h"
#include "ui/skin/Drawable.h"
#include "ui/widgets/TextButton.h"

namespace tv {

class FooterButton;
class ShapeRenderer;

// Room around the footer text: 16 pixels on every side, nothing drawn. Setters are ignored.
class FooterButtonBackground : public ui::Drawable {
public:
    static constexpr float kInset = 16.f;  // pixels
    explicit FooterButtonBackground(const FooterButton* creator) : creator_(creator) {}

    void draw(SpriteBatch&, float, float, float, float) override {}
    float getLeftWidth() const override { return kInset; }
    float getRightWidth() const override { return kInset; }
    float getTopHeight() const override { return kInset; }
    float getBottomHeight() const override { return kInset; }
    float getMinWidth() const override { return kInset; }
    float getMinHeight() const override { return kInset; }
    void setLeftWidth(float) override {}
    void setRightWidth(float) override {}
    void setTopHeight(float) override {}
    void setBottomHeight(float) override {}
    void setMinWidth(float) override {}
    void setMinHeight(float) override {}
    const FooterButton* creator() const { return creator_; }

private:
    const FooterButton* creator_;
};

class FooterButton : public ui::TextButton {
public:
    // onlyVirtualPad answers whether the on-screen pad is the only input device (the
    // controller manager's hasOnlyVirtualDevice).
    FooterButton(ui::Skin& skin, PadButton padButton, std::function<bool()> onlyVirtualPad);

    // Binds an action (not owned; nullptr unbinds) and writes the text for it.
    void setAction(FooterAction* action);
    FooterAction* getAction() const { return action_; }
    PadButton getPadButton() const { return padButton_; }
    ShapeRenderer* getShapeRenderer() const;

    // U+E101 to U+E104 for A, B, X, Y, as UTF-8.
    static const char* glyph(PadButton button);
    static Color hexagonColor(PadButton button);
    // The hexagon as draw() shows it, in button coordinates; alpha before parentAlpha.
    float hexagonRadius();
    ui::Vec2f hexagonCentre();
    float hexagonAlpha() const { return isOver() || isPressed() ? 0.5f : 0.25f; }

    void draw(SpriteBatch& batch, float parentAlpha) override;

private:
    static const ui::TextButtonStyle& bareDefaultStyle(ui::Skin& skin);

    PadButton padButton_;
    std::function<bool()> onlyVirtualPad_;
    std::string textBuffer_;
    FooterAction* action_ = nullptr;
};

// Performs the footer button's action when it is clicked.
class FooterClickListener : public ui::ClickListener {
public:
    explicit FooterClickListener(FooterButton& button) : button_(button) {}
    void clicked(ui::InputEvent& event, float x, float y) override;

private:
    FooterButton& button_;
};

}  // namespace tv
