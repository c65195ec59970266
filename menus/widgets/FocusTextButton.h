#pragma once
// A text button of the save-slot list: while it has the stage's keyboard focus its
// background is drawn at 30 % brightness and its text pulses between light grey and white
// with the wall clock (so focused buttons pulse in step); otherwise the text is black. It
// carries one value for the screen.

#include <any>
#include <functional>

#include "ui/widgets/TextButton.h"

namespace tv {

namespace ui {
class Stage;
}

class FocusTextButton : public ui::TextButton {
public:
    // clock: wall-clock seconds (default: the system clock), replaceable for tests.
    FocusTextButton(std::string_view text, const ui::Skin& skin, std::string_view styleName, ui::Stage& stage,
                    std::function<double()> clock = {});

    const std::any& getValue() const { return value_; }
    void setValue(std::any value) { value_ = std::move(value); }
    bool hasFocus() const;

    void act(float delta) override;
    Color getColor() const override;

private:
    ui::Stage& stage_;
    std::function<double()> clock_;
    std::any value_;
};

}  // namespace tv
