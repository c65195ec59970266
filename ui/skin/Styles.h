#pragma once
// The widgets' style records: plain data pointing into the skin (fonts and drawables are
// the skin's; a style is copied freely). ScrollPaneStyle and OptionsBoxStyle belong to
// widgets of menus/widgets; they are defined here so that the skin can read its file in one
// pass without readers registered from outside.

#include <optional>

#include "core/maths/ColorUtil.h"

namespace tv {
class BitmapFont;
}

namespace tv::ui {

class Drawable;

struct LabelStyle {
    BitmapFont* font = nullptr;  // required by every label
    std::optional<Color> fontColor;
    Drawable* background = nullptr;
};

struct ButtonStyle {
    Drawable* up = nullptr;
    Drawable* down = nullptr;
    Drawable* over = nullptr;
    Drawable* disabled = nullptr;
};

struct TextButtonStyle : ButtonStyle {
    BitmapFont* font = nullptr;
    std::optional<Color> fontColor;
    std::optional<Color> downFontColor;
    std::optional<Color> overFontColor;
    std::optional<Color> disabledFontColor;
};

struct ScrollPaneStyle {
    Drawable* background = nullptr;
    Drawable* hScroll = nullptr;
    Drawable* hScrollKnob = nullptr;
    Drawable* vScroll = nullptr;
    Drawable* vScrollKnob = nullptr;
};

struct OptionsBoxStyle {
    BitmapFont* font = nullptr;
    std::optional<Color> fontColor;
    Drawable* background = nullptr;
};

}  // namespace tv::ui
