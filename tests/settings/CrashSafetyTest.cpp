/*
 * Kills a child process in the middle of saving and checks that the settings file left behind is
 * one complete version. Each test makes one good save, then gives killAtRandomMoments two
 * callbacks: the first saves two versions alternately without end, the second reads back what the
 * kill left. Both tests also count how often the second version turned up, so a run in which the
 * child never got that far fails.
 */
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/support/GameConfig.h"
#include "data/settings/ControllerMappingsSerializer.h"
#include "data/settings/GameSettingsStore.h"
#include "settings/SettingsTestSupport.h"
#include "support/KillAtRandomMoments.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child saves two versions in turn and is killed at random moments: the file always
// holds one of them whole, and loads as it.
TEST(SettingsCrashSafety, AKilledSaveLeavesTheOldOrTheNewGeneralSettings) {
    const fs::path root = test::scratchDir();
    GameSettings current;
    ControllerMappings mappings;
    const GameSettingsStore store(root / "data", root / "home", current, mappings);
    GameSettings first;
    GameSettings second;
    second.duration = MatchDuration::_2X45;
    second.sound = SoundSwitch::OFF;
    second.cpuLevel = CpuLevel::VERY_HARD;
    // The check reads the file after a kill, so a whole version must be there even if the child
    // dies during its first save.
    ASSERT_TRUE(store.save(first));
    int seenSecond = 0;
    test::killAtRandomMoments(
        200, 20260102u, 4ms,
        [&] {
            for (;;) {
                // Only a failed save returns; otherwise the loop runs until the kill.
                if (!store.save(second) || !store.save(first)) return 2;
            }
        },
        [&](int) {
            const std::string text = test::readText(store.settingsPath());
            // The raw text is compared as well as the loaded values, because a damaged file loads
            // as the defaults, and those could equal the default-constructed first.
            ASSERT_TRUE(text == GameSettingsStore::toJson(first) || text == GameSettingsStore::toJson(second)) << text;
            GameConfig config;
            const GameSettings loaded = store.load(config);
            EXPECT_TRUE(loaded == first || loaded == second);
            seenSecond += loaded == second ? 1 : 0;
        });
    EXPECT_GT(seenSecond, 0) << "no kill fell between the two saves";
}

TEST(SettingsCrashSafety, AKilledSaveLeavesTheOldOrTheNewControllerMappings) {
    const fs::path root = test::scratchDir();
    ControllerMappings first;
    first.put("Xbox 360 Pad", ControllerMapping{0, 1, 2, 3, 0, 1});
    ControllerMappings second = first;
    second.put("Retro \"Pad\"", ControllerMapping{3, 2, 1, 0, -100, 4});
    GameSettings current;
    ControllerMappings mappings = first;
    GameSettingsStore store(root / "data", root / "home", current, mappings);
    ASSERT_TRUE(store.saveControllerMappings());
    int seenSecond = 0;
    test::killAtRandomMoments(
        200, 20260103u, 4ms,
        [&] {
            for (;;) {
                // saveControllerMappings takes no argument: the store writes what this variable
                // holds, so it is set before each save.
                mappings = second;
                if (!store.saveControllerMappings()) return 2;
                mappings = first;
                if (!store.saveControllerMappings()) return 2;
            }
        },
        [&](int) {
            // Emptied so that the comparison sees only what this load read, not mappings left from
            // before.
            mappings = ControllerMappings{};
            ASSERT_EQ(store.loadControllerMappings(), GameSettingsStore::MappingsLoad::LOADED);
            ASSERT_TRUE(mappings == first || mappings == second);
            seenSecond += mappings == second ? 1 : 0;
        });
    EXPECT_GT(seenSecond, 0) << "no kill fell between the two saves";
}

}  // namespace
}  // namespace tv
