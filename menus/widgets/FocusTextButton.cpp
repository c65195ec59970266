/*
 * Pulses the label's brightness and darkens the button's tint while the button holds the stage's
 * keyboard focus; without it the label is black.
 */
#include "menus/widgets/FocusTextButton.h"

#include <chrono>
#include <cmath>

#include "ui/scene/Stage.h"

namespace tv {

namespace {
double wallClockSeconds() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}
}  // namespace

// An empty clock falls back to the wall clock.
FocusTextButton::FocusTextButton(std::string_view text, const ui::Skin& skin, std::string_view styleName,
                                 ui::Stage& stage, std::function<double()> clock)
    : ui::TextButton(text, skin, styleName), stage_(stage), clock_(clock ? std::move(clock) : wallClockSeconds) {}

bool FocusTextButton::hasFocus() const { return stage_.getKeyboardFocus() == this; }

void FocusTextButton::act(float delta) {
    ui::TextButton::act(delta);
    if (hasFocus()) {
        // Seconds since the epoch lose precision as floats: reduce before the sine.
        const double t = std::fmod(clock_(), 3.14159265358979323846);
        // sin(2t) repeats after pi, so the reduction causes no jump. v moves between 0.8 and 1,
        // and one pulse takes about 1.57 s.
        const float v = 1.f - 0.2f * static_cast<float>(std::abs(std::sin(2.0 * t)));
        getLabel().setColor(v, v, v, 1.f);
    } else {
        getLabel().setColor(0.f, 0.f, 0.f, 1.f);
    }
}

Color FocusTextButton::getColor() const {
    Color tint = ui::TextButton::getColor();
    // The focused tint also forces alpha to 1: white at alpha 0.5 becomes an opaque 0.3 grey.
    if (hasFocus()) tint = Color{tint.r * 0.3f, tint.g * 0.3f, tint.b * 0.3f, 1.f};
    return tint;
}

}  // namespace tv
