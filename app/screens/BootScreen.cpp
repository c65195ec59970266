/*
 * Adds up the stepped seconds and clears the window; time below the minimum step is carried into
 * the next frame.
 */
#include "app/screens/BootScreen.h"

#include <epoxy/gl.h>

namespace tv {

BootScreen::BootScreen(FrameTimeSource frameTimeSource)
    : FixedStepScreen(StepRemainder::CARRY, std::move(frameTimeSource)) {}

void BootScreen::step(float dt) { steppedTime_ += dt; }

void BootScreen::draw() {
    glClearColor(0.09f, 0.27f, 0.13f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace tv
