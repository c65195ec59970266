/*
 * Checks how the settings enumerations turn into menu texts, names and numbers, and how a
 * GameSettings object is written into a GameConfig, the returned MatchEngineSettings and a
 * VolumeSettings. GameSettings::defaults() and GameConfig::get() are state shared by the whole
 * program, so the fixture resets both before and after each test. Most tests fill a local
 * GameSettings, apply it to a local target and compare the fields with literal values. The random
 * pitch test also depends on the shared GameMath generator, which it seeds itself.
 */
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/maths/GameMath.h"
#include "data/settings/GameSettings.h"

namespace tv {
namespace {

// Each test starts from the built-in defaults with the program entry's two adjustments.
class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assigning a fresh object first drops whatever an earlier test left in the shared
        // defaults; the two adjustments must come after it or they would be overwritten.
        GameSettings::defaults() = GameSettings{};
        GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
        GameSettings::defaults().radarSize = RadarSize::_20;
        GameConfig::get().reset();
    }
    void TearDown() override {
        // Leaves the bare defaults behind, without the two adjustments, so tests of other fixtures
        // in the same program don't inherit them.
        GameSettings::defaults() = GameSettings{};
        GameConfig::get().reset();
    }
};

// Builds the expected text of a level bar: `filled` cells of U+2264, then U+2265 up to `cells`.
// For example, bar(3, 10) gives three of the first and seven of the second.
std::string bar(int filled, int cells) {
    std::string out;
    for (int i = 0; i < cells; ++i) out += i < filled ? "\u2264" : "\u2265";
    return out;
}

TEST_F(GameSettingsTest, DisplayTexts) {
    EXPECT_EQ(displayText(GameSpeed::_100), "NORMAL");
    EXPECT_EQ(displayText(GameSpeed::_75), "75%");
    EXPECT_EQ(displayText(MatchDuration::_2X10), "2\u00d710'");
    EXPECT_EQ(displayText(MatchDuration::_2X45), "2\u00d745'");
    EXPECT_EQ(displayText(EffectsVolume::_30), bar(3, 10));
    EXPECT_EQ(displayText(MusicVolume::_100), bar(10, 10));
    EXPECT_EQ(displayText(EffectsVolume::OFF), "OFF");
    // The lowest of the seven camera heights already fills one cell, so this bar has no empty
    // state.
    EXPECT_EQ(displayText(CameraHeight::_50), bar(1, 7));
    EXPECT_EQ(displayText(CameraHeight::_80), bar(7, 7));
    EXPECT_EQ(displayText(OnScreenControlsSize::TINY), bar(1, 6));
    EXPECT_EQ(displayText(OnScreenControlsSize::VERY_LARGE), bar(6, 6));
    EXPECT_EQ(displayText(OverscanCompensation::OFF), "OFF");
    // OFF is shown as a word and takes no cell, so the five constants need a bar of only four: _25
    // fills one and FULL all four. RadarSize works alike, with six constants and five cells.
    EXPECT_EQ(displayText(OverscanCompensation::_25), bar(1, 4));
    EXPECT_EQ(displayText(OverscanCompensation::FULL), bar(4, 4));
    EXPECT_EQ(displayText(CameraTilt::_10), bar(2, 3));
    EXPECT_EQ(displayText(RadarSize::OFF), "OFF");
    EXPECT_EQ(displayText(RadarSize::_40), bar(2, 5));
    EXPECT_EQ(displayText(CpuLevel::VERY_EASY), "VERY EASY");
    EXPECT_EQ(displayText(GoalieLevel::VERY_HARD), "VERY HARD");
    EXPECT_EQ(displayText(HumanVsHumanLevel::WORLD_CLASS), "WORLD CLASS");
    EXPECT_EQ(displayText(PitchProfile::RANDOM), "RANDOM");
    EXPECT_EQ(displayText(PitchView::HORIZONTAL), "HORIZONTAL");
    EXPECT_EQ(word(PitchView::HORIZONTAL), "horizontal");
    EXPECT_EQ(displayText(SoundSwitch::OFF), "OFF");
    EXPECT_EQ(displayText(SoundSwitch::ON), "ON");
    EXPECT_EQ(displayText(AutoReplay::OFF), "OFF");
    EXPECT_EQ(displayText(VirtualJoystickMode::DYNAMIC), "DYNAMIC");
}

// Every constant of every enumeration is found again by its name, in ordinal order.
template <class E>
void expectNamesRoundTrip(std::size_t expectedCount) {
    const auto values = enumValues<E>();
    // A fatal failure leaves only this helper, so the calling test goes on with its next
    // enumeration; the type name tells which one failed.
    ASSERT_EQ(values.size(), expectedCount) << SettingsEnumTraits<E>::typeName;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(ordinal(values[i]), static_cast<int>(i));
        EXPECT_EQ(enumByName<E>(name(values[i])), values[i]) << name(values[i]);
        EXPECT_FALSE(displayText(values[i]).empty());
        // The set holds views, so the text behind name() must outlive the loop. Two constants
        // sharing a name would collapse into one entry and make the set smaller than the expected
        // count.
        seen.insert(name(values[i]));
    }
    EXPECT_EQ(seen.size(), expectedCount);
    // Lower case must find nothing even in CpuLevel, which has a NORMAL constant: the lookup is
    // case-sensitive and reports a miss as an empty optional.
    EXPECT_FALSE(enumByName<E>("normal").has_value());
    EXPECT_FALSE(enumByName<E>("").has_value());
    // Ordinals run from 0 to count - 1, so the count itself is the first invalid value, such as 2
    // for AutoReplay.
    EXPECT_THROW((void)name(static_cast<E>(static_cast<int>(expectedCount))), std::invalid_argument);
}

// The counts are written out by hand, so adding or removing a constant means changing its number
// here too.
TEST_F(GameSettingsTest, EveryEnumerationKnowsItsConstantsByName) {
    expectNamesRoundTrip<AutoReplay>(2);
    expectNamesRoundTrip<GameSpeed>(3);
    expectNamesRoundTrip<OnScreenControlsSize>(6);
    expectNamesRoundTrip<VirtualJoystickMode>(2);
    expectNamesRoundTrip<OverscanCompensation>(5);
    expectNamesRoundTrip<PitchView>(2);
    expectNamesRoundTrip<CameraHeight>(7);
    expectNamesRoundTrip<CameraTilt>(4);
    expectNamesRoundTrip<RadarSize>(6);
    expectNamesRoundTrip<MatchDuration>(5);
    expectNamesRoundTrip<CpuLevel>(5);
    expectNamesRoundTrip<GoalieLevel>(5);
    expectNamesRoundTrip<PitchProfile>(5);
    expectNamesRoundTrip<HumanVsHumanLevel>(4);
    expectNamesRoundTrip<SoundSwitch>(2);
    expectNamesRoundTrip<EffectsVolume>(11);
    expectNamesRoundTrip<MusicVolume>(11);
}

TEST_F(GameSettingsTest, CopyOfDefaultsCarriesTheProgramEntryAdjustments) {
    const GameSettings s = GameSettings::copyOfDefaults();
    EXPECT_EQ(s.cpuLevel, CpuLevel::NORMAL);
    EXPECT_EQ(s.radarSize, RadarSize::_20);
    // This value and the two volumes are not touched by SetUp; they come from GameSettings{}
    // itself.
    EXPECT_EQ(s.duration, MatchDuration::_2X5);
    EXPECT_EQ(s.musicVolume, MusicVolume::_30);
    EXPECT_EQ(s.effectsVolume, EffectsVolume::_100);

    GameSettings changed = s;
    changed.cpuLevel = CpuLevel::VERY_HARD;
    changed.pitchProfile = PitchProfile::MUDDY;
    // Resetting must bring back the adjusted defaults that `s` was copied from, not just the two
    // fields changed above.
    changed.resetToDefaults();
    EXPECT_EQ(changed, s);
    // The copy is a copy: changing it leaves the defaults alone.
    EXPECT_EQ(GameSettings::defaults().cpuLevel, CpuLevel::NORMAL);
}

TEST_F(GameSettingsTest, ApplyToConfigWritesEveryMatchValue) {
    GameSettings s;
    s.autoReplay = AutoReplay::OFF;
    s.cpuLevel = CpuLevel::HARD;
    s.humanVsHumanLevel = HumanVsHumanLevel::WORLD_CLASS;
    s.duration = MatchDuration::_2X45;
    s.overscanCompensation = OverscanCompensation::_75;
    s.radarSize = RadarSize::OFF;
    s.pitchProfile = PitchProfile::MUDDY;
    s.goalieLevel = GoalieLevel::VERY_HARD;
    s.gameSpeed = GameSpeed::_75;
    s.cameraHeight = CameraHeight::_80;
    s.cameraTilt = CameraTilt::_15;
    s.pitchView = PitchView::HORIZONTAL;

    GameConfig config;
    // Starts as the opposite of the setting, so the false below can only come from applyToConfig.
    config.autoReplay = true;
    // One call delivers two results: match values go into the config passed in, while speed,
    // camera and view angle come back in the returned object.
    const MatchEngineSettings engine = s.applyToConfig(config);
    EXPECT_FALSE(config.autoReplay);
    EXPECT_FLOAT_EQ(config.cpuStrength, 1.1f);
    ASSERT_TRUE(config.humanSkillLevel.has_value());
    EXPECT_EQ(*config.humanSkillLevel, PlayerSkills::uniform(99));
    // The length is per half and in seconds: 45 * 60 = 2700.
    EXPECT_EQ(config.halfLengthSeconds, 2700);
    EXPECT_FLOAT_EQ(config.overscan, 0.75f);
    // A hidden radar is stored as -1, not as a size of 0.
    EXPECT_FLOAT_EQ(config.radarSize, -1.f);
    EXPECT_EQ(config.pitchSurface, PitchSurface::MUDDY);
    // Both goalie values fall as the level rises: 0.03 and 1.3 here against 0.2 and 2.0 for the
    // defaults below.
    EXPECT_FLOAT_EQ(config.goalieReaction, 0.03f);
    EXPECT_FLOAT_EQ(config.goalieDiveFactor, 1.3f);
    EXPECT_FLOAT_EQ(engine.timeScale, 0.75f);
    EXPECT_FLOAT_EQ(engine.cameraHeight, 80.f);
    EXPECT_FLOAT_EQ(engine.cameraTilt, 15.f);
    EXPECT_FLOAT_EQ(engine.viewAngle, 90.f);

    // The first-start defaults: individual skills, radar 0.2, five-minute halves.
    GameConfig fresh;
    // Filled beforehand to prove that individual skills clear an existing level instead of leaving
    // it in place.
    fresh.humanSkillLevel = PlayerSkills{};
    const MatchEngineSettings normal = GameSettings::copyOfDefaults().applyToConfig(fresh);
    EXPECT_TRUE(fresh.autoReplay);
    EXPECT_FALSE(fresh.humanSkillLevel.has_value());
    EXPECT_FLOAT_EQ(fresh.radarSize, 0.2f);
    EXPECT_EQ(fresh.halfLengthSeconds, 300);
    EXPECT_FLOAT_EQ(fresh.cpuStrength, 1.0f);
    EXPECT_FLOAT_EQ(fresh.goalieReaction, 0.2f);
    EXPECT_FLOAT_EQ(fresh.goalieDiveFactor, 2.0f);
    EXPECT_EQ(fresh.pitchSurface, PitchSurface::NORMAL);
    EXPECT_FLOAT_EQ(normal.timeScale, 1.f);
    EXPECT_FLOAT_EQ(normal.cameraHeight, 60.f);
    EXPECT_FLOAT_EQ(normal.viewAngle, 0.f);
}

TEST_F(GameSettingsTest, MatchDurationsInSeconds) {
    const std::array<std::pair<MatchDuration, int>, 5> cases{{{MatchDuration::_2X3, 180},
                                                              {MatchDuration::_2X5, 300},
                                                              {MatchDuration::_2X10, 600},
                                                              {MatchDuration::_2X20, 1200},
                                                              {MatchDuration::_2X45, 2700}}};
    for (const auto& [duration, secs] : cases) {
        GameSettings s;
        s.duration = duration;
        GameConfig config;
        s.applyToConfig(config);
        EXPECT_EQ(config.halfLengthSeconds, secs) << name(duration);
    }
}

TEST_F(GameSettingsTest, RandomPitchIsDrawnAnewFromTheSharedGenerator) {
    GameSettings s;
    s.pitchProfile = PitchProfile::RANDOM;
    // With a fixed seed the draws are the same on each run, so whether 64 of them reach all the
    // surfaces is not left to chance.
    GameMath::seed(1234, 5678);
    std::set<PitchSurface> seen;
    std::vector<PitchSurface> first;
    for (int i = 0; i < 64; ++i) {
        GameConfig config;
        s.applyToConfig(config);
        seen.insert(config.pitchSurface);
        first.push_back(config.pitchSurface);
    }
    EXPECT_EQ(seen.size(), kPitchSurfaceCount);

    // The same seed gives the same surfaces.
    GameMath::seed(1234, 5678);
    // Repeats the loop exactly; an extra draw from the shared generator in either loop would shift
    // the sequence and break the comparison.
    for (int i = 0; i < 64; ++i) {
        GameConfig config;
        s.applyToConfig(config);
        EXPECT_EQ(config.pitchSurface, first[static_cast<std::size_t>(i)]);
    }

    s.pitchProfile = PitchProfile::NORMAL;
    for (int i = 0; i < 16; ++i) {
        GameConfig config;
        // Set to another surface first, so NORMAL must have been written by the call.
        config.pitchSurface = PitchSurface::WET;
        s.applyToConfig(config);
        EXPECT_EQ(config.pitchSurface, PitchSurface::NORMAL);
    }
    // RANDOM has no surface of its own and gives an empty optional; a fixed profile gives its
    // surface.
    EXPECT_FALSE(heldSurface(PitchProfile::RANDOM).has_value());
    EXPECT_EQ(heldSurface(PitchProfile::PLASTIC), PitchSurface::PLASTIC);
}

TEST_F(GameSettingsTest, ApplyVolumesSetsMasterEffectsAndMusic) {
    GameSettings s;
    s.sound = SoundSwitch::OFF;
    s.effectsVolume = EffectsVolume::_30;
    s.musicVolume = MusicVolume::_100;
    VolumeSettings volumes;
    s.applyVolumes(volumes);
    EXPECT_FLOAT_EQ(volumes.master(), 0.f);
    EXPECT_FLOAT_EQ(volumes.effects(), 0.3f);
    EXPECT_FLOAT_EQ(volumes.music(), 1.f);
    // Switching the sound off zeroes the master and with it the effective level, while effects()
    // keeps the chosen 0.3.
    EXPECT_FLOAT_EQ(volumes.effectsLevel(), 0.f);

    // Reuses the same object, so each value must be overwritten: master 0 to 1, effects 0.3 to 1,
    // music 1 to 0.3.
    GameSettings::copyOfDefaults().applyVolumes(volumes);
    EXPECT_FLOAT_EQ(volumes.master(), 1.f);
    EXPECT_FLOAT_EQ(volumes.effects(), 1.f);
    EXPECT_FLOAT_EQ(volumes.music(), 0.3f);
}

TEST_F(GameSettingsTest, HumanSkillLevels) {
    EXPECT_FALSE(skills(HumanVsHumanLevel::INDIVIDUAL).has_value());
    const std::array<std::pair<HumanVsHumanLevel, int>, 3> cases{
        {{HumanVsHumanLevel::AMATEUR, 50}, {HumanVsHumanLevel::PRO, 75}, {HumanVsHumanLevel::WORLD_CLASS, 99}}};
    for (const auto& [level, rating] : cases) {
        const auto ratings = skills(level);
        // Must be fatal, because the loop below dereferences the optional.
        ASSERT_TRUE(ratings.has_value());
        for (int i = 0; i < PlayerSkills::kCount; ++i) EXPECT_EQ(ratings->rating(i), rating);
    }
}

}  // namespace
}  // namespace tv
