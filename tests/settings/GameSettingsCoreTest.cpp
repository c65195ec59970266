#include <gtest/gtest.h>

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "data/settings/GameSettings.h"

namespace tv {
namespace {

// A match start hands the time scale and the camera settings to the engine.
TEST(GameSettingsCoreTest, ApplyToConfigSetsTimeScaleAndMatchCamera) {
    GameCore core(GameCore::Seeds{1, 2});
    GameSettings s;
    s.gameSpeed = GameSpeed::_90;
    s.cameraHeight = CameraHeight::_70;
    s.cameraTilt = CameraTilt::_10;
    s.pitchView = PitchView::HORIZONTAL;
    s.duration = MatchDuration::_2X20;
    GameConfig config;
    s.applyToConfig(core, config);
    EXPECT_FLOAT_EQ(core.timeScale(), 0.9f);
    EXPECT_FLOAT_EQ(core.camera().tilt(), 10.f);
    EXPECT_FLOAT_EQ(core.camera().viewAngle(), 90.f);
    EXPECT_FLOAT_EQ(core.camera().getPosition().z, 70.f);
    EXPECT_EQ(config.halfLengthSeconds, 1200);
}

}  // namespace
}  // namespace tv
