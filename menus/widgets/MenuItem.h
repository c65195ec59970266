#pragma once
// A top-level menu choice: a regular hexagon (corners left and right) with its text centred
// on it. Only the hexagon takes the pointer. While hovered, pressed or focused its text
// pulses; focused, the hexagon turns black and the text white. The text follows a label's
// rules (style, alignment, preferred size).
//
// Frame by frame (mouse):
//   idle                -> white hexagon, opaque black text
//   pointer over        -> light grey hexagon, black text pulsing (alpha 1 - 0.2|sin 2t|)
//   pressed             -> light grey hexagon, pulsing black text
//   keyboard focus      -> black hexagon, pulsing white text (over or not)
//   focus and hover go  -> white hexagon, opaque black text; the pulse time is kept

#include <optional>
#include <string_view>

#include "menus/widgets/HexagonShape.h"
#include "ui/layout/Widget.h"
#include "ui/scene/ClickListener.h"
#include "ui/widgets/LabelText.h"

namespace tv {

class ShapeRenderer;

namespace ui {
class Drawable;
class Skin;
}

class MenuItem : public ui::Widget {
public:
    MenuItem(std::string_view text, const ui::LabelStyle& style);
    // The skin's LabelStyle "default"; the hexagon's middle is filled with its "white".
    MenuItem(std::string_view text, const ui::Skin& skin);

    const std::string& getText() const { return text_.getText(); }
    // The item or one of its ancestors has the stage's keyboard focus.
    bool isFocused() const;
    void setAlignment(int labelAlign, int lineAlign);
    void setStyle(const ui::LabelStyle& style);
    void setText(std::string_view text);
    bool textEquals(std::string_view text) const { return text_.textEquals(text); }
    // Pressed (from the item's own pointer listener) or hovered: a pointer of its stage is
    // over it now. The stage's view, not the listener's, so an item that left the stage
    // with the pointer on it is not still hovered when it comes back.
    bool isPointerOver() const;
    // The stage's shared renderer (nullptr off stage or outside draw).
    ShapeRenderer* getShapeRenderer() const;

    // What the next draw shows: the hexagon's colour (before the actor's alpha) and the text's.
    Color fillColor() const;
    const Color& textColor() const { return textColour_; }
    float getPulseTime() const { return pulseTime_; }
    // Built by every layout; none before the first.
    const std::optional<HexagonShape>& hexagon() const { return hexagon_; }

    void act(float delta) override;
    void draw(SpriteBatch& batch, float parentAlpha) override;
    // The hexagon's middle, between its top and bottom edges: its fill is always opaque.
    ui::Rect getOpaqueArea() const override;
    ui::Actor* hit(float x, float y, bool touchable) override;
    float getPrefWidth() override { return text_.getPrefWidth(); }
    float getPrefHeight() override { return text_.getPrefHeight(getWidth()); }
    void invalidate() override;
    void layout() override;

private:
    static constexpr int kSideBands = 8;  // per half of each side triangle
    void drawHexagon(SpriteBatch& batch, ShapeRenderer& shapes, const Color& fill);

    ui::LabelText text_;
    ui::Drawable* solid_ = nullptr;  // white, opaque: the hexagon's middle drawn as a textured rectangle
    std::optional<HexagonShape> hexagon_;
    float pulseTime_ = 0.f;
    Color textColour_{0.f, 0.f, 0.f, 1.f};
    ui::ClickListener* pointer_ = nullptr;
};

}  // namespace tv
