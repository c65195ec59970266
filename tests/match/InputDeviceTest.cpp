// The button state machine every device follows, its timing queries, and the controller
// assignment.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MatchTestSupport.h"
#include "core/control/ControllerAssignment.h"
#include "core/control/InputDevice.h"

namespace tv::test {

TEST(InputDevice, PressHoldReleaseFrameTable) {
    // One step of the table: the raw input during the step and the state expected after it.
    struct Frame {
        bool pressed;
        ButtonState expected;
    };
    // PRESSED for one step, then DOWN; RELEASED for one step, then UP. A press straight after
    // a release continues as DOWN (only a press from UP is new).
    const std::vector<Frame> frames{{true, ButtonState::PRESSED},   {true, ButtonState::DOWN},
                                    {true, ButtonState::DOWN},      {false, ButtonState::RELEASED},
                                    {false, ButtonState::UP},       {true, ButtonState::PRESSED},
                                    {false, ButtonState::UP},       {true, ButtonState::PRESSED},
                                    {true, ButtonState::DOWN},      {false, ButtonState::RELEASED},
                                    {true, ButtonState::DOWN}};
    ScriptedDevice pad;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // hold() sets the raw input, and the state follows in the next update. In frame 6 the
        // button is let go after a single step, so it goes from PRESSED straight to UP: RELEASED
        // follows DOWN alone.
        pad.hold(PadAction::SHOOT, frames[i].pressed);
        pad.update(0.1f);
        EXPECT_EQ(pad.state(PadAction::SHOOT), frames[i].expected) << "frame " << i;
        // wasPressed is true for the one PRESSED step, while isDown must agree with held() in
        // every state of the table.
        EXPECT_EQ(pad.wasPressed(PadAction::SHOOT), frames[i].expected == ButtonState::PRESSED);
        EXPECT_EQ(pad.isDown(PadAction::SHOOT), held(frames[i].expected));
    }
    EXPECT_EQ(pad.state(PadAction::PASS), ButtonState::UP);  // other actions untouched
}

TEST(InputDevice, ConsumedPressIsIgnoredUntilReleased) {
    ScriptedDevice pad;
    pad.hold(PadAction::PASS, true);
    pad.update(0.1f);
    // The second update moves the button from PRESSED to DOWN, so the press is consumed in the
    // middle of a hold.
    pad.update(0.1f);
    pad.consume(PadAction::PASS);
    pad.update(0.1f);
    // RESET lasts through further updates while the button stays held, so one press cannot trigger
    // a second action.
    EXPECT_EQ(pad.state(PadAction::PASS), ButtonState::RESET);
    EXPECT_FALSE(pad.isDown(PadAction::PASS));
    pad.hold(PadAction::PASS, false);
    pad.update(0.1f);
    EXPECT_EQ(pad.state(PadAction::PASS), ButtonState::UP);  // no RELEASED step
    // After the step in UP, a new press counts as usual.
    pad.hold(PadAction::PASS, true);
    pad.update(0.1f);
    EXPECT_EQ(pad.state(PadAction::PASS), ButtonState::PRESSED);
}

TEST(InputDevice, ChargeAndHoldTimes) {
    ScriptedDevice pad;
    pad.hold(PadAction::SHOOT, true);
    pad.update(0.1f);  // pressed at device time 0.1
    // NaN means there is no charge to act on yet, so callers must test with isnan; a comparison
    // with NaN is false.
    EXPECT_TRUE(std::isnan(pad.getChargeTime(PadAction::SHOOT, 0.5f)));  // PRESSED
    pad.update(0.2f);  // held 0.2
    pad.update(0.1f);  // held 0.3
    // Held for 0.3 s, still below the maximum of 0.5 s, so the shot keeps charging.
    EXPECT_TRUE(std::isnan(pad.getChargeTime(PadAction::SHOOT, 0.5f)));
    pad.update(0.3f);  // held 0.6
    // At 0.6 s the maximum is passed: the charge is reported without waiting for the release, and
    // capped at 0.5.
    EXPECT_EQ(pad.getChargeTime(PadAction::SHOOT, 0.5f), 0.5f);
    // The button is still down, so there is no released hold to measure.
    EXPECT_TRUE(std::isnan(pad.getReleasedHoldTime(PadAction::SHOOT)));

    ScriptedDevice quick;
    quick.hold(PadAction::SHOOT, true);
    quick.update(0.1f);
    quick.update(0.3f);
    quick.hold(PadAction::SHOOT, false);
    // A step of zero length lets the state change to RELEASED without adding time. The press was
    // seen at 0.1 and the device time is now 0.4, which gives 0.3 s.
    quick.update(0.f);  // released after 0.3 s
    EXPECT_NEAR(quick.getChargeTime(PadAction::SHOOT, 0.5f), 0.3f, 1e-6f);
    EXPECT_NEAR(quick.getReleasedHoldTime(PadAction::SHOOT), 0.3f, 1e-6f);
    quick.resetAllButtons();
    EXPECT_EQ(quick.state(PadAction::SHOOT), ButtonState::UP);
    // Resetting the buttons does not turn back the device time.
    EXPECT_NEAR(quick.time(), 0.4f, 1e-6f);
}

TEST(InputDevice, MagnitudeAndDirectionThroughATarget) {
    // A target that mirrors y, so the test can see whether the stick direction really passes
    // through it.
    struct Flip : DirectionTarget {
        void takeDirection(Vec3& v) const override { v.y = -v.y; }
    };
    ScriptedDevice pad;
    pad.setStick(0.6f, 0.8f);
    // The length of (0.6, 0.8): the root of 0.36 + 0.64 is 1.
    EXPECT_NEAR(pad.getMagnitude(), 1.f, 1e-6f);
    Vec3 v(0.f, 0.f, 7.f);
    // The stick's x and y are written into v first and the target changes them afterwards; the
    // other way round, y would end as 0.8.
    pad.feedDirection(Flip{}, v);
    EXPECT_EQ(v, Vec3(0.6f, -0.8f, 7.f));  // z is left alone
    EXPECT_TRUE(pad.getName().empty());
}

TEST(ControllerAssignment, SidesFollowTheLastAssignment) {
    ScriptedDevice a{0}, b{1}, c{2};
    ControllerAssignment assignment;
    EXPECT_TRUE(assignment.getAssignedDevices().empty());
    // A device on NONE plays for neither side but still counts as assigned.
    assignment.setAssignments({{&a, TeamSide::HOME}, {&b, TeamSide::NONE}, {&c, TeamSide::AWAY}});
    EXPECT_EQ(assignment.getSideDevices(0), std::vector<InputDevice*>{&a});
    EXPECT_EQ(assignment.getSideDevices(1), std::vector<InputDevice*>{&c});
    EXPECT_EQ(assignment.getAssignedDevices().size(), 3u);  // NONE included
    // The call replaces the whole assignment, so the first and third pads are gone. The device
    // listed twice is counted once, on its last side.
    assignment.setAssignments({{&b, TeamSide::HOME}, {&b, TeamSide::AWAY}});
    EXPECT_TRUE(assignment.getSideDevices(0).empty());  // the last side of a device holds
    EXPECT_EQ(assignment.getSideDevices(1), std::vector<InputDevice*>{&b});
    EXPECT_EQ(assignment.getAssignedDevices().size(), 1u);
    // Sides are 0 and 1; any other index here is an error rather than an empty list.
    EXPECT_THROW(assignment.getSideDevices(2), std::invalid_argument);
    EXPECT_THROW(assignment.setAssignments({{nullptr, TeamSide::HOME}}), std::invalid_argument);
}

}  // namespace tv::test
