// The externally fed virtual pad: its direction is limited, has no dead zone, and counts as
// full deflection above length 0.7.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input/devices/VirtualPadDevice.h"

namespace tv {
namespace {

// The input, then the direction and magnitude expected from it.
struct SetDirectionCase {
    float inX, inY;
    float x, y, magnitude;
};

TEST(VirtualPadDevice, SetDirection) {
    const float d = 0.70710677f;
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Length 0.5 passes unchanged, but (0.5, 0.5) has length 0.707, just above 0.7, and is raised
    // to full length. A component that is not finite counts as 0 and the other one is kept, as in
    // (nan, 0.4).
    const std::vector<SetDirectionCase> cases{
        {0.f, 0.f, 0.f, 0.f, 0.f},
        {0.1f, 0.f, 0.1f, 0.f, 0.1f},  // no dead zone
        {0.3f, -0.4f, 0.3f, -0.4f, 0.5f},
        {0.5f, 0.5f, d, d, 1.f},
        {3.f, 4.f, 0.6f, 0.8f, 1.f},  // limited to length 1
        {0.f, -1.f, 0.f, -1.f, 1.f},
        {nan, 0.4f, 0.f, 0.4f, 0.4f},
        {inf, -inf, 0.f, 0.f, 0.f},
    };
    // One pad serves all the cases, so each call must fully replace the direction before it.
    VirtualPadDevice pad(3);
    for (const SetDirectionCase& c : cases) {
        pad.setDirection(c.inX, c.inY);
        // Filled with 7s to show that getDirection writes all three components, z included.
        Vec3 out(7.f, 7.f, 7.f);
        pad.getDirection(out);
        EXPECT_NEAR(out.x, c.x, 1e-6f) << c.inX << "," << c.inY;
        EXPECT_NEAR(out.y, c.y, 1e-6f) << c.inX << "," << c.inY;
        EXPECT_EQ(out.z, 0.f);
        EXPECT_NEAR(pad.getMagnitude(), c.magnitude, 1e-6f) << c.inX << "," << c.inY;
        EXPECT_EQ(pad.isCentred(), c.magnitude == 0.f) << c.inX << "," << c.inY;
    }
    EXPECT_EQ(pad.index(), 3);
    EXPECT_TRUE(pad.getName().empty());
}

// setHeld alone changes no state: START still reads UP until update() runs.
TEST(VirtualPadDevice, HeldFlagsTakeEffectAtTheNextPoll) {
    VirtualPadDevice pad(0);
    pad.setHeld(PadAction::START, true);
    pad.setHeld(PadAction::CHIP, true);
    EXPECT_EQ(pad.state(PadAction::START), ButtonState::UP);
    pad.update(0.1f);
    auto states = pad.getStates();
    EXPECT_EQ(states[static_cast<std::size_t>(ordinal(PadAction::START))], ButtonState::PRESSED);
    EXPECT_EQ(states[static_cast<std::size_t>(ordinal(PadAction::CHIP))], ButtonState::PRESSED);
    EXPECT_EQ(states[static_cast<std::size_t>(ordinal(PadAction::PASS))], ButtonState::UP);
    // The time of the step that found the press is already counted.
    EXPECT_EQ(pad.pressTime(PadAction::START), 0.1f);
}

}  // namespace
}  // namespace tv
