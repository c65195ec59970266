/*
 * Runs the general settings store against real files in a scratch directory: loading, saving, and
 * migrating an older XML store. A test puts a settings file, an old store or neither in place,
 * loads through a newly built store object, then compares the values, the files on disk and
 * sometimes the log. The expectations fix an order of sources: the generalSettings file if it
 * exists, else the old store, else the defaults. Those defaults are shared by the whole process
 * and a load can change them, so the fixture resets them around each test.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/settings/GameSettingsStore.h"
#include "settings/SettingsTestSupport.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using test::LogRecorder;
using test::readText;
using test::writeText;

// Gives each test a data directory without a settings file and a home directory without an old
// store. The settings and mappings members outlive the store objects that are built on them.
class GameSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = test::scratchDir();
        dataDir_ = root_ / "data";
        homeDir_ = root_ / "home";
        fs::create_directories(dataDir_);
        fs::create_directories(homeDir_ / ".prefs");
        // The reset comes first, then the values that tests rely on when they expect a fallback:
        // cpuLevel NORMAL and radarSize _20.
        GameSettings::defaults() = GameSettings{};
        GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
        GameSettings::defaults().radarSize = RadarSize::_20;
    }
    // The defaults are global, so without this the fixture's values and any screen adjustment
    // would reach tests outside this class.
    void TearDown() override { GameSettings::defaults() = GameSettings{}; }

    // Builds a new store on each call, so a save followed by a load has to go through the file
    // rather than through something the store object remembers.
    GameSettingsStore store() { return GameSettingsStore(dataDir_, homeDir_, current_, mappings_); }
    fs::path oldStore() const { return homeDir_ / ".prefs" / "com.kelvarn.soccer.gameSettings"; }

    // Wraps the entries in a Java properties XML document. The entries go in unescaped, so a test
    // can pass comments, entity references or an entry without a key; the second argument replaces
    // the DOCTYPE.
    void writeOldStore(const std::string& entries, const std::string& doctype =
                                                       "<!DOCTYPE properties SYSTEM "
                                                       "\"http://java.sun.com/dtd/properties.dtd\">\n") {
        writeText(oldStore(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n" + doctype +
                                  "<properties>\n" + entries + "</properties>\n");
    }

    fs::path root_;
    fs::path dataDir_;
    fs::path homeDir_;
    GameSettings current_;
    ControllerMappings mappings_;
};

TEST_F(GameSettingsStoreTest, FirstStartGivesTheDefaultsAndWritesNothing) {
    GameConfig config;
    const GameSettings s = store().load(config);
    // Neither a settings file nor an old store exists, which is what makes this a first start.
    EXPECT_TRUE(config.firstStart);
    EXPECT_EQ(s, GameSettings::copyOfDefaults());
    EXPECT_EQ(s.cpuLevel, CpuLevel::NORMAL);
    EXPECT_EQ(s.radarSize, RadarSize::_20);
    EXPECT_EQ(s.overscanCompensation, OverscanCompensation::OFF);
    EXPECT_EQ(s.onScreenControlsSize, OnScreenControlsSize::NORMAL);
    EXPECT_FALSE(fs::exists(dataDir_ / "generalSettings"));
}

TEST_F(GameSettingsStoreTest, FirstStartAdjustsDisplayDefaultsToTheScreen) {
    struct Case {
        float widthCm;
        OnScreenControlsSize expected;
    };
    // The number compared is the width divided by 11: 10 / 11 = 0.909 and 13.2 / 11 = 1.2, while
    // 14 / 11 = 1.27 is already past the tie and gives NORMAL. 40 / 11 = 3.6 gives NORMAL too, so
    // a wide screen does not raise the size above it.
    const Case cases[] = {
        {10.f, OnScreenControlsSize::VERY_SMALL},  // 0.909: nearest 0.9
        {13.2f, OnScreenControlsSize::SMALL},      // 1.2: a tie, the smaller wins
        {5.f, OnScreenControlsSize::TINY},
        {14.f, OnScreenControlsSize::NORMAL},
        {40.f, OnScreenControlsSize::NORMAL},
    };
    for (const Case& c : cases) {
        // The load writes the adjusted size back into the shared defaults, so the previous case
        // has to be undone first.
        GameSettings::defaults().onScreenControlsSize = OnScreenControlsSize::NORMAL;
        GameConfig config;
        const GameSettings s = store().load(config, c.widthCm);
        EXPECT_EQ(s.onScreenControlsSize, c.expected) << c.widthCm;
        EXPECT_EQ(GameSettings::defaults().onScreenControlsSize, c.expected) << c.widthCm;
    }

    // The first console switch makes overscan _50, and a reset keeps both adjustments.
    GameConfig console;
    console.consoleSwitch1 = true;
    // The returned settings are ignored, as only the effect on the shared defaults matters here.
    // The last case left the size at NORMAL, so the VERY_SMALL below must come from this load.
    store().load(console, 10.f);
    GameSettings s;
    s.resetToDefaults();
    EXPECT_EQ(s.overscanCompensation, OverscanCompensation::_50);
    EXPECT_EQ(s.onScreenControlsSize, OnScreenControlsSize::VERY_SMALL);
}

TEST_F(GameSettingsStoreTest, SaveAndLoadRoundTrip) {
    GameSettings s = GameSettings::copyOfDefaults();
    s.autoReplay = AutoReplay::OFF;
    s.gameSpeed = GameSpeed::_75;
    s.onScreenControlsSize = OnScreenControlsSize::VERY_LARGE;
    s.virtualJoystickMode = VirtualJoystickMode::DYNAMIC;
    s.overscanCompensation = OverscanCompensation::FULL;
    s.pitchView = PitchView::HORIZONTAL;
    s.cameraHeight = CameraHeight::_50;
    s.cameraTilt = CameraTilt::_15;
    s.radarSize = RadarSize::OFF;
    s.duration = MatchDuration::_2X45;
    s.cpuLevel = CpuLevel::VERY_HARD;
    s.goalieLevel = GoalieLevel::VERY_EASY;
    s.pitchProfile = PitchProfile::RANDOM;
    s.humanVsHumanLevel = HumanVsHumanLevel::PRO;
    s.sound = SoundSwitch::OFF;
    s.effectsVolume = EffectsVolume::_10;
    s.musicVolume = MusicVolume::OFF;
    current_ = s;  // the application's own settings, as the option screens leave them
    // saveCurrent takes no settings: it writes current_, which the store was given when it was
    // built.
    ASSERT_TRUE(store().saveCurrent());

    // The exact text fixes the member order and the unquoted style. Reordering members fails here
    // even though the loader accepts them in any order.
    EXPECT_EQ(readText(dataDir_ / "generalSettings"),
              "{autoReplay:OFF,gameSpeed:_75,onScreenControlsSize:VERY_LARGE,virtualJoystickMode:DYNAMIC,"
              "overscanCompensation:FULL,pitchView:HORIZONTAL,cameraHeight:_50,cameraTilt:_15,radarSize:OFF,"
              "duration:_2X45,cpuLevel:VERY_HARD,goalieLevel:VERY_EASY,pitchProfile:RANDOM,"
              "humanVsHumanLevel:PRO,sound:OFF,effectsVolume:_10,musicVolume:OFF}");

    GameConfig config;
    EXPECT_EQ(store().load(config), s);
    EXPECT_FALSE(config.firstStart);
}

TEST_F(GameSettingsStoreTest, MissingOrBadMembersReadAsDefaults) {
    // Standard JSON is read too; members may come in any order.
    writeText(dataDir_ / "generalSettings",
              "{\"duration\": \"_2X20\", cpuLevel: SUPER_HARD, radarSize: 3, gameSpeed:_90, colour: RED}");
    // The recorder must exist before the load to catch its warnings.
    LogRecorder log;
    GameConfig config;
    const GameSettings s = store().load(config);
    EXPECT_FALSE(config.firstStart);
    EXPECT_EQ(s.duration, MatchDuration::_2X20);
    EXPECT_EQ(s.gameSpeed, GameSpeed::_90);
    // Each bad member falls back alone: SUPER_HARD is no known level and radarSize is a number
    // instead of a name, yet duration and gameSpeed from the same file are kept.
    EXPECT_EQ(s.cpuLevel, CpuLevel::NORMAL);
    EXPECT_EQ(s.radarSize, RadarSize::_20);
    // musicVolume is not in the file at all, so it takes its default.
    EXPECT_EQ(s.musicVolume, MusicVolume::_30);
    EXPECT_TRUE(log.contains("SUPER_HARD"));
    EXPECT_TRUE(log.contains("radarSize"));
    EXPECT_TRUE(log.contains("colour"));
}

TEST_F(GameSettingsStoreTest, GarbageFileGivesTheDefaultsAndStaysAsItIs) {
    // In turn: an object cut short, JSON of the wrong shape, an empty file, and bytes that are not
    // valid UTF-8.
    for (const std::string garbage : {"{autoReplay:ON,", "[1,2,3]", "", "\xff\xfe garbage"}) {
        writeText(dataDir_ / "generalSettings", garbage);
        LogRecorder log;
        GameConfig config;
        EXPECT_EQ(store().load(config), GameSettings::copyOfDefaults()) << garbage;
        // An unusable file still counts as an earlier start, because it exists.
        EXPECT_FALSE(config.firstStart);
        EXPECT_TRUE(log.contains("generalSettings")) << garbage;
        // A load must not replace the file with defaults, or whatever could still be recovered
        // from it would be lost.
        EXPECT_EQ(readText(dataDir_ / "generalSettings"), garbage);
    }
}

TEST_F(GameSettingsStoreTest, FailedSaveKeepsTheOldFileAndSaysWhy) {
    GameSettings s = GameSettings::copyOfDefaults();
    ASSERT_TRUE(store().save(s));
    const std::string before = readText(dataDir_ / "generalSettings");

    s.cpuLevel = CpuLevel::VERY_HARD;
    std::string error;
    // Starts as true so that the false expected below can only come from the save.
    bool saved = true;
    {
        LogRecorder log;
        // The limit is far smaller than the settings text, so the write cannot complete. The block
        // ends before the expectations, which lifts the limit before the test goes on to use files
        // again.
        test::FileSizeLimit limit(16);  // nothing else written while it holds
        saved = store().save(s, &error);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readText(dataDir_ / "generalSettings"), before);
    int files = 0;
    // Counts whatever is in the data directory, so a leftover is found under any name.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dataDir_)) ++files;
    EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST_F(GameSettingsStoreTest, MigratesAnOldStoreHoldingOnlyTheDuration) {
    writeOldStore("<entry key=\"duration\">_2X10</entry>\n");
    const std::string oldBytes = readText(oldStore());
    const auto oldTime = fs::last_write_time(oldStore());

    GameConfig config;
    const GameSettings s = store().load(config);
    // An old store shows that the game has been run before, so this is no first start although
    // generalSettings was missing.
    EXPECT_FALSE(config.firstStart);
    GameSettings expected = GameSettings::copyOfDefaults();
    expected.duration = MatchDuration::_2X10;
    EXPECT_EQ(s, expected);
    ASSERT_TRUE(fs::exists(dataDir_ / "generalSettings"));
    // Nothing here calls save: the load itself writes the migrated settings.
    EXPECT_NE(readText(dataDir_ / "generalSettings").find("duration:_2X10"), std::string::npos);

    // The old store is only read.
    EXPECT_EQ(readText(oldStore()), oldBytes);
    // Rewriting the store with the same bytes would pass the comparison above; the time stamp
    // catches that too.
    EXPECT_EQ(fs::last_write_time(oldStore()), oldTime);

    // Once the file exists the old store is not consulted again.
    writeOldStore("<entry key=\"duration\">_2X45</entry>\n");
    GameConfig again;
    // The store now says _2X45, so _2X10 can only have come from the migrated file.
    EXPECT_EQ(store().load(again).duration, MatchDuration::_2X10);
}

TEST_F(GameSettingsStoreTest, MigratesEveryOldKey) {
    // The keys share lines and follow a comment element, so the reader must not depend on the
    // layout. musicVolume is put in on purpose, to show that a key outside the migrated set is
    // ignored.
    writeOldStore(
        "<comment>old settings</comment>\n"
        "<entry key=\"duration\">_2X3</entry><entry key=\"cpuLevel\">VERY_EASY</entry>"
        "<entry key=\"goalieLevel\">HARD</entry><entry key=\"pitchProfile\">WET</entry>"
        "<entry key=\"autoReplay\">OFF</entry><entry key=\"gameSpeed\">_90</entry>"
        "<entry key=\"pitchView\">HORIZONTAL</entry><entry key=\"cameraHeight\">_75</entry>"
        "<entry key=\"cameraTilt\">_5</entry><entry key=\"radarSize\">_60</entry>"
        "<entry key=\"onScreenControlsSize\">LARGE</entry><entry key=\"virtualJoystickMode\">DYNAMIC</entry>"
        "<entry key=\"overscanCompensation\">_25</entry><entry key=\"musicVolume\">_90</entry>\n");
    GameConfig config;
    const GameSettings s = store().load(config);
    EXPECT_EQ(s.duration, MatchDuration::_2X3);
    EXPECT_EQ(s.cpuLevel, CpuLevel::VERY_EASY);
    EXPECT_EQ(s.goalieLevel, GoalieLevel::HARD);
    EXPECT_EQ(s.pitchProfile, PitchProfile::WET);
    EXPECT_EQ(s.autoReplay, AutoReplay::OFF);
    EXPECT_EQ(s.gameSpeed, GameSpeed::_90);
    EXPECT_EQ(s.pitchView, PitchView::HORIZONTAL);
    EXPECT_EQ(s.cameraHeight, CameraHeight::_75);
    EXPECT_EQ(s.cameraTilt, CameraTilt::_5);
    EXPECT_EQ(s.radarSize, RadarSize::_60);
    EXPECT_EQ(s.onScreenControlsSize, OnScreenControlsSize::LARGE);
    EXPECT_EQ(s.virtualJoystickMode, VirtualJoystickMode::DYNAMIC);
    EXPECT_EQ(s.overscanCompensation, OverscanCompensation::_25);
    // Not one of the old store's keys.
    EXPECT_EQ(s.musicVolume, MusicVolume::_30);
}

// Migration is all or nothing for a value it cannot interpret: the valid duration _2X10 is dropped
// along with IMPOSSIBLE. This differs from generalSettings, where a bad member falls back alone.
TEST_F(GameSettingsStoreTest, BadOldValueMigratesNothing) {
    writeOldStore("<entry key=\"duration\">_2X10</entry><entry key=\"cpuLevel\">IMPOSSIBLE</entry>\n");
    const std::string oldBytes = readText(oldStore());
    LogRecorder log;
    GameConfig config;
    EXPECT_EQ(store().load(config), GameSettings::copyOfDefaults());
    // The old store was well-formed XML, so it counts as an earlier start even though no value was
    // taken from it.
    EXPECT_FALSE(config.firstStart);
    EXPECT_FALSE(fs::exists(dataDir_ / "generalSettings"));
    EXPECT_TRUE(log.contains("IMPOSSIBLE"));
    EXPECT_EQ(readText(oldStore()), oldBytes);
}

TEST_F(GameSettingsStoreTest, MigrationThatCannotBeSavedStillHoldsForThisRun) {
    writeOldStore("<entry key=\"duration\">_2X45</entry>\n");
    // Declared outside the block so that the result can be checked once the limit is gone.
    GameSettings s;
    {
        LogRecorder log;
        test::FileSizeLimit limit(16);  // nothing else written while it holds
        GameConfig config;
        s = store().load(config);
    }
    EXPECT_EQ(s.duration, MatchDuration::_2X45);
    // The failed write must leave no file, not even a partial one: an existing generalSettings
    // would keep the next start from consulting the old store.
    EXPECT_FALSE(fs::exists(dataDir_ / "generalSettings"));
    // The next start tries again, and succeeds.
    GameConfig config;
    EXPECT_EQ(store().load(config).duration, MatchDuration::_2X45);
    EXPECT_TRUE(fs::exists(dataDir_ / "generalSettings"));
}

TEST_F(GameSettingsStoreTest, ExternalDtdIsNeverFetched) {
    // A DTD on the local disk that would change two values if it were read.
    const fs::path dtd = root_ / "evil.dtd";
    // If this were read, &level; would become VERY_HARD, and the entry without a key would get the
    // key pitchProfile and set it to MUDDY.
    writeText(dtd,
              "<!ENTITY level \"VERY_HARD\">\n"
              "<!ATTLIST entry key CDATA \"pitchProfile\">\n");
    writeOldStore(
        "<entry key=\"duration\">_2X20</entry>\n"
        "<entry key=\"cpuLevel\">&level;</entry>\n"
        "<entry>MUDDY</entry>\n",
        "<!DOCTYPE properties SYSTEM \"file://" + dtd.string() + "\">\n");
    const auto dtdTime = fs::last_write_time(dtd);
    LogRecorder log;
    GameConfig config;
    const GameSettings s = store().load(config);
    // The unread DTD does not spoil the rest of the store: duration still migrates.
    EXPECT_EQ(s.duration, MatchDuration::_2X20);
    // The reference has no known replacement, so cpuLevel keeps its default and is named in the
    // log. The entry without a key is passed over, which leaves pitchProfile at NORMAL.
    EXPECT_EQ(s.cpuLevel, CpuLevel::NORMAL);
    EXPECT_EQ(s.pitchProfile, PitchProfile::NORMAL);
    EXPECT_TRUE(log.contains("cpuLevel"));
    EXPECT_EQ(fs::last_write_time(dtd), dtdTime);
}

TEST_F(GameSettingsStoreTest, EntityDeclarationsAndBrokenXmlAreRefused) {
    const std::string cases[] = {
        // An internal entity (the first step of an entity bomb).
        "<?xml version=\"1.0\"?>\n<!DOCTYPE properties [<!ENTITY a \"_2X10\">]>\n"
        "<properties><entry key=\"duration\">&a;</entry></properties>\n",
        // An external general entity.
        "<?xml version=\"1.0\"?>\n<!DOCTYPE properties [<!ENTITY a SYSTEM \"file:///etc/hostname\">]>\n"
        "<properties><entry key=\"duration\">&a;</entry></properties>\n",
        // Not XML.
        "duration=_2X10\n",
        // Cut short.
        "<?xml version=\"1.0\"?>\n<properties><entry key=\"duration\">_2X10</entry>",
    };
    // Each case overwrites the same old store and expects the whole document to be refused, even
    // where a duration could be picked out of it, as in the last one.
    for (const std::string& text : cases) {
        writeText(oldStore(), text);
        LogRecorder log;
        GameConfig config;
        EXPECT_EQ(store().load(config), GameSettings::copyOfDefaults()) << text;
        // Unlike a store with one bad value, a store that is refused outright counts as a first
        // start.
        EXPECT_TRUE(config.firstStart) << text;
        // This also keeps the cases independent: a written file would be loaded by the next one,
        // which would then never reach its old store.
        EXPECT_FALSE(fs::exists(dataDir_ / "generalSettings")) << text;
        EXPECT_TRUE(log.contains(oldStore().string())) << text;  // the warning names the file
    }
}

}  // namespace
}  // namespace tv
