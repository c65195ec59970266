#pragma once
// Draws the on-screen controls over the match: the stick's ring and knob, and one button
// picture per pad action, from the sheet "gfx/on_screen_controller.png". A button the pad
// holds is drawn at full strength, the rest half transparent. MatchView makes it only when
// the virtual pad is the only input device and draws it last in its heads-up batch.

#include <array>
#include <memory>

#include "platform/gfx/Texture.h"
#include "platform/gfx/TextureRegion.h"

namespace tv {

class OnScreenControls;
class SpriteBatch;

class OnScreenControlsRenderer {
public:
    static constexpr const char* kSheet = "gfx/on_screen_controller.png";
    static constexpr float kIdleAlpha = 0.5f;
    static constexpr float kKnobShare = 0.5f;  // knob diameter, of the ring's

    // Needs a current GL context; a missing sheet throws std::runtime_error naming it.
    OnScreenControlsRenderer();
    ~OnScreenControlsRenderer();
    OnScreenControlsRenderer(const OnScreenControlsRenderer&) = delete;
    OnScreenControlsRenderer& operator=(const OnScreenControlsRenderer&) = delete;

    // Into a batch in pixels with the origin at the bottom left, between its begin and end.
    // Lays the controls out first when the screen changed. Leaves the batch colour white.
    void draw(SpriteBatch& batch, OnScreenControls& controls);
    // Releases the sheet early; the renderer must not be drawn afterwards.
    void dispose();

private:
    std::unique_ptr<Texture> sheet_;
    TextureRegion ring_;
    TextureRegion knob_;
    std::array<TextureRegion, 4> buttons_;  // in the order of OnScreenControls::kButtons
};

}  // namespace tv
