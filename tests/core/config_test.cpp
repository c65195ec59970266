/*
 * Pins the enum tables and the default settings the game starts from. Names are looked up in both
 * directions, and an unknown or differently cased name gives an empty optional instead of an
 * exception. The configuration is a single object reached through get(), so its test resets it
 * before reading defaults and again after changing them.
 */
#include <gtest/gtest.h>

#include "core/support/GameConfig.h"
#include "core/ball/GoalEnd.h"
#include "core/ball/PitchSurface.h"
#include "core/support/SettingKey.h"

namespace tv {
namespace {

TEST(PitchSurface, Table) {
    struct Row {
        PitchSurface surface;
        const char* name;
        Vec3 bounce;
        Vec3 rolling;
        std::uint32_t tint;
    };
    // The rows stand in ordinal order: the loop index is compared with both the value list and
    // ordinal(), so a reordered enum fails here.
    const Row rows[] = {
        {PitchSurface::NORMAL, "NORMAL", {0.96f, 0.96f, -0.6f}, {0.993f, 0.993f, 0}, 0xb3b3b3b3u},
        {PitchSurface::WET, "WET", {0.98f, 0.98f, -0.4f}, {0.991f, 0.991f, 0}, 0xa3a3a3a3u},
        {PitchSurface::MUDDY, "MUDDY", {0.93f, 0.93f, -0.3f}, {0.984f, 0.984f, 0}, 0xc3636363u},
        {PitchSurface::PLASTIC, "PLASTIC", {0.99f, 0.99f, -0.7f}, {0.996f, 0.996f, 0}, 0u},
    };
    ASSERT_EQ(pitchSurfaceValues().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(pitchSurfaceValues()[static_cast<std::size_t>(i)], r.surface);
        EXPECT_EQ(ordinal(r.surface), i);
        EXPECT_EQ(name(r.surface), r.name);
        EXPECT_EQ(bounceFactor(r.surface), r.bounce);
        EXPECT_EQ(rollingFactor(r.surface), r.rolling);
        EXPECT_EQ(tint(r.surface), r.tint);
        EXPECT_EQ(pitchSurfaceByName(r.name), r.surface);
    }
    EXPECT_FALSE(pitchSurfaceByName("RANDOM").has_value());
    EXPECT_FALSE(pitchSurfaceByName("normal").has_value());
    // 4 is one past the last ordinal. A value outside the enum throws, unlike an unknown name.
    EXPECT_THROW(params(static_cast<PitchSurface>(4)), std::invalid_argument);
}

TEST(GoalEnd, DirectionsAndOpposites) {
    EXPECT_EQ(ordinal(GoalEnd::UP_FIELD), 0);
    EXPECT_EQ(ordinal(GoalEnd::DOWN_FIELD), 1);
    // The two ends have opposite signs, -1 and 1, matching opposite() below.
    EXPECT_EQ(direction(GoalEnd::UP_FIELD), -1);
    EXPECT_EQ(direction(GoalEnd::DOWN_FIELD), 1);
    EXPECT_EQ(opposite(GoalEnd::UP_FIELD), GoalEnd::DOWN_FIELD);
    EXPECT_EQ(opposite(GoalEnd::DOWN_FIELD), GoalEnd::UP_FIELD);
    for (GoalEnd end : goalEndValues()) EXPECT_EQ(goalEndByName(name(end)), end);
    EXPECT_FALSE(goalEndByName("SIDEWAYS").has_value());
    EXPECT_EQ(settingKeyByName("RADAR_SIZE"), SettingKey::RADAR_SIZE);
    EXPECT_EQ(settingKeyValues().size(), 1u);
}

TEST(GameConfig, InitialValuesThatMatterAndReset) {
    GameConfig& config = GameConfig::get();
    // The object outlives each test, so values set earlier in the process would otherwise be taken
    // for defaults.
    config.reset();
    // Without applied settings a half lasts 10 s of open play.
    EXPECT_EQ(config.halfLengthSeconds, 10);
    EXPECT_EQ(config.pitchSurface, PitchSurface::NORMAL);
    EXPECT_FALSE(config.humanSkillLevel.has_value());
    EXPECT_GT(config.cpuStrength, 0.f);  // divided by in the computer players' delays
    EXPECT_EQ(GameConfig::productName, "Torvanta");
    EXPECT_EQ(GameConfig::pitchCentre, Vec3(34, 52.5f, 0));
    // One colour for each possible device: raising maxDevices means extending the list too.
    EXPECT_EQ(GameConfig::deviceColors.size(), static_cast<std::size_t>(GameConfig::maxDevices));

    // Each value set here differs from its default, so a field that reset() leaves out shows up
    // below.
    config.halfLengthSeconds = 2700;
    config.pitchSurface = PitchSurface::MUDDY;
    config.radarSize = -1.f;
    config.showHumanMarker = true;
    config.humanSkillLevel = PlayerSkills::uniform(99);
    config.reset();
    EXPECT_EQ(config.halfLengthSeconds, 10);
    EXPECT_EQ(config.pitchSurface, PitchSurface::NORMAL);
    EXPECT_EQ(config.radarSize, 0.f);
    EXPECT_FALSE(config.showHumanMarker);
    EXPECT_FALSE(config.humanSkillLevel.has_value());
    // reset() works in place, so references taken earlier stay valid.
    EXPECT_EQ(&GameConfig::get(), &config);
}

}  // namespace
}  // namespace tv
