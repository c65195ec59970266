#pragma once
// Stand-in top screen until the match and menu screens exist: steps nothing but the clock
// and clears the window to the pitch's dark green.

#include "app/screens/FixedStepScreen.h"

namespace tv {

class BootScreen : public FixedStepScreen {
public:
    explicit BootScreen(FrameTimeSource frameTimeSource);

    void show() override {}
    double steppedTime() const { return steppedTime_; }  // seconds

protected:
    void step(float dt) override;
    void draw() override;

private:
    double steppedTime_ = 0.0;
};

}  // namespace tv
