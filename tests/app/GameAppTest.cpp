// The application listener headless: the order of its start, and the road into a match and
// back with two teams from the built-in database.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "app/screens/MenuHostScreen.h"
#include "app/shell/GameApp.h"
#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/records/MatchRecord.h"
#include "core/records/SquadTeam.h"
#include "core/support/GameConfig.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "input/onscreen/OnScreenControls.h"
#include "menus/framework/MatchListener.h"
#include "core/support/MenuListener.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuStage.h"
#include "menus/framework/MenuScreens.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"
#include "platform/files/Files.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

struct RecordingListener : MatchListener {
    void onMatchStart() override { ++starts; }
    void onMatchEnd(const TeamPairing& p, const MatchRecord* record) override {
        ++ends;
        pairing = &p;
        hadRecord = record != nullptr;
        if (record) score = record->score();
    }
    int starts = 0;
    int ends = 0;
    const TeamPairing* pairing = nullptr;
    bool hadRecord = false;
    ScorePair score;
};

class GameAppTest : public ::testing::Test {
protected:
    // Leaves the application unmade, so that a test can still plug pads or write files that
    // create() will meet. The defaults set here must be in place before that: the start test finds
    // NORMAL and _20 again in the application's own settings.
    void SetUp() override {
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
        GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
        GameSettings::defaults().radarSize = RadarSize::_20;
        home_ = test::scratchDir("app");
        // Points the data directory into the scratch folder, so that settings and mappings are
        // read from there and not from a player's own files.
        files::setDataDir(home_ / ".Torvanta");
        auto backend = std::make_unique<test::FakeJoystickBackend>();
        // The raw pointer must be taken before the move. Afterwards controllers_ owns the backend,
        // and joysticks_ is valid only as long as controllers_ lives.
        joysticks_ = backend.get();
        controllers_ = std::make_unique<ControllerManager>(std::move(backend));
    }
    void TearDown() override {
        // The application goes first, while everything it was given still exists. This matters
        // most for the match fixture: its teams, pairing and listener are members of the derived
        // class and are destroyed before the base's app_ would be.
        app_.reset();
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
    }

    void createApp() {
        app_ = std::make_unique<GameApp>(core_, application_, factory_, *controllers_);
        // The trace has to be set before create(), or the steps of the start would be lost.
        app_->setTrace([this](std::string_view step) { trace_.emplace_back(step); });
        app_->create();
        app_->resize(1280, 720);
    }

    fs::path home_;
    // Stands before factory_, which is built from it. The application's steps and the factory's
    // "factory:" entries land in this one list, and so their order relative to each other can be
    // checked.
    std::vector<std::string> trace_;
    test::ScriptedApplication application_;
    test::StandInFactory factory_{trace_};
    test::FakeJoystickBackend* joysticks_ = nullptr;
    std::unique_ptr<ControllerManager> controllers_;
    GameCore core_{GameCore::Seeds{1, 2}};
    // Declared last and therefore destroyed first, since it is built from core_, application_,
    // factory_ and *controllers_.
    std::unique_ptr<GameApp> app_;
};

TEST_F(GameAppTest, CreatesItsPartsInOrder) {
    // With a pad present the start goes straight to the main menu; without one the notice about
    // the missing controller would stand before it.
    joysticks_->plug("Test Pad");
    createApp();
    // The order is compared as a whole, so a step that is added, dropped or moved in create()
    // fails here. A "factory:" entry follows the step that asked the factory for the part, as
    // "factory:matchView" follows "matchView".
    const std::vector<std::string> expected{
        "tactics",        "translations",          "controllers",      "dataDirectory",
        "settings",       "mappings",              "gameCamera",       "flatShader",
        "factory:flatShader", "appScreens",        "factory:menuResources", "onScreenControls", "matchView",
        "factory:matchView", "audioService",       "factory:audioService", "menuBridge",
        "setScreen",
    };
    EXPECT_EQ(trace_, expected);

    // A first start: the defaults of the program entry, nothing written yet.
    EXPECT_TRUE(GameConfig::get().firstStart);
    EXPECT_EQ(app_->settings().cpuLevel, CpuLevel::NORMAL);
    EXPECT_EQ(app_->settings().radarSize, RadarSize::_20);
    EXPECT_EQ(app_->getDataDirectory(), home_ / ".Torvanta");
    // Follows from the resize(1280, 720) in createApp. Both sides must come from the same float
    // division, because the comparison is exact.
    EXPECT_EQ(core_.camera().aspect(), 1280.f / 720.f);

    // The menus are current, with their music, on the main menu.
    EXPECT_EQ(app_->currentScreen(), &app_->screens().menuHostScreen());
    ASSERT_NE(factory_.audio, nullptr);
    bool musicPlaying = false;
    for (const auto& [handle, music] : factory_.audio->music) musicPlaying |= music.playing;
    EXPECT_TRUE(musicPlaying);
    EXPECT_EQ(app_->menuManager().currentScreen(), &app_->menuManager().screens().mainMenu());
}

TEST_F(GameAppTest, WithoutAControllerTheRedNoticeComesFirst) {
    createApp();
    MenuManager& menus = app_->menuManager();
    // Fatal on purpose: the checks below read the message screen, which has meaning only if it is
    // the one shown.
    ASSERT_EQ(menus.currentScreen(), &menus.screens().message());
    const MessageScreen& notice = menus.screens().message();
    // rfind with start position 0 can match only at the very beginning, so this tests for a prefix
    // and leaves the rest of the text free.
    EXPECT_EQ(notice.text().rfind("NO GAME CONTROLLER DETECTED!", 0), 0u);
    // The notice delays the main menu but does not replace it: leaving the message leads there.
    EXPECT_EQ(notice.nextScreen(), &menus.screens().mainMenu());
    const Color red = notice.getBackgroundColor();
    EXPECT_EQ(red.r, 1.f);
    EXPECT_EQ(red.g, 0.f);
    EXPECT_EQ(red.b, 0.f);
    EXPECT_LT(menus.transition(), 0.f) << "it fades in";
}

TEST_F(GameAppTest, DamagedMappingsAreNotAppliedAndStayOnDisk) {
    fs::create_directories(home_ / ".Torvanta");
    // Three braces open and only one closes, so the text breaks off in the middle of the
    // structure.
    const std::string damaged = "{mappings:{Pad:{A:1}";
    {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before createApp reads it.
        std::ofstream(home_ / ".Torvanta" / "physicalControllerMappings") << damaged;
    }
    joysticks_->plug("Pad");
    // Must exist before createApp, because the complaint about the file is logged during the
    // start.
    test::LogRecorder log;
    createApp();
    EXPECT_TRUE(app_->controllerMappings().empty());
    EXPECT_TRUE(log.contains("damaged"));
    std::ifstream in(home_ / ".Torvanta" / "physicalControllerMappings");
    // The file must keep its text byte for byte: a start that wrote its empty mappings back would
    // destroy what a user might still repair by hand.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged);
}

class MatchRoadTest : public GameAppTest {
protected:
    void SetUp() override {
        GameAppTest::SetUp();
        // The base SetUp resets the configuration, so virtualPad can be set only after it; and it
        // must be set before createApp. No joystick is plugged in this case, which leaves the
        // virtual pad as the only device.
        if (onlyVirtualPad_) {
            GameConfig::get().virtualPad = true;
        } else {
            joysticks_->plug("Test Pad");
        }
        createApp();
        TeamDatabase* database = app_->menuManager().getDatabase();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null pairing_.
        ASSERT_NE(database, nullptr) << app_->menuManager().databaseError();
        database->readTeamWithSquad(home_team_, 0);
        database->readTeamWithSquad(away_team_, 1);
        pairing_ = std::make_unique<PlainTeamPairing>(home_team_, away_team_);
    }

    void renderFrame() { app_->render(); }

    PlainSquadTeam home_team_;
    PlainSquadTeam away_team_;
    // Built from the two teams above and declared after them, so it is destroyed before they are.
    std::unique_ptr<PlainTeamPairing> pairing_;
    RecordingListener listener_;
    // SetUp reads this flag, so a derived fixture has to set it in its constructor, which
    // GoogleTest runs earlier.
    bool onlyVirtualPad_ = false;
};

class VirtualPadRoadTest : public MatchRoadTest {
protected:
    VirtualPadRoadTest() { onlyVirtualPad_ = true; }
};

TEST_F(MatchRoadTest, StartMatchHandsTheTeamsToTheEngineAndShowsTheMatch) {
    // Two teams with one name would hint that both indices gave the same team, and the home and
    // away checks would prove little.
    ASSERT_NE(home_team_.name, away_team_.name);
    app_->startMatch(*pairing_, &listener_);

    EXPECT_EQ(listener_.starts, 1);
    // Addresses are compared, not contents: the engine works on the caller's own team objects,
    // which must therefore outlive the match.
    EXPECT_EQ(core_.teams().team(0).record(), &home_team_);
    EXPECT_EQ(core_.teams().team(1).record(), &away_team_);
    ASSERT_TRUE(core_.matchRecord());
    EXPECT_EQ(&core_.matchRecord()->pairing(), pairing_.get());
    EXPECT_TRUE(core_.isRunning());
    EXPECT_EQ(app_->currentScreen(), &app_->screens().matchScreen());
    EXPECT_TRUE(application_.catched);
    // The on-screen controls take the input, on the desktop too (where they drive no pad).
    ASSERT_NE(app_->onScreenControls(), nullptr);
    EXPECT_EQ(application_.processor, app_->onScreenControls());
    EXPECT_FLOAT_EQ(core_.camera().margin(), 2.f) << "no overscan by default";
    // A computer opponent: every player keeps his own skills.
    EXPECT_FALSE(GameConfig::get().humanSkillLevel.has_value());

    // Only the difference counts, so frames drawn earlier do not matter: two renders must give
    // exactly two more.
    const int before = factory_.lastDisplay->frames;
    renderFrame();
    renderFrame();
    EXPECT_EQ(factory_.lastDisplay->frames, before + 2);
    EXPECT_GT(core_.realTime(), 0.f);
}

// The overscan setting widens the camera's margin for a television's hidden edge; a touch
// screen shows every pixel but keeps the widest margin, clear of the thumbs on the controls.
TEST_F(MatchRoadTest, TheCameraMarginGrowsWithTheOverscanSetting) {
    struct Case {
        OverscanCompensation overscan;
        float margin;
    };
    // The margin is 2 plus twice the chosen share: 25 % gives 2 + 0.5 = 2.5 and 75 % gives 2 + 1.5
    // = 3.5. OFF comes after FULL to show that the margin also shrinks again and does not carry
    // over from the last match.
    const Case cases[] = {{OverscanCompensation::_25, 2.5f}, {OverscanCompensation::_75, 3.5f},
                          {OverscanCompensation::FULL, 4.f}, {OverscanCompensation::OFF, 2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "overscan " << static_cast<int>(c.overscan));
        app_->settings().overscanCompensation = c.overscan;
        app_->startMatch(*pairing_, &listener_);
        EXPECT_FLOAT_EQ(core_.camera().margin(), c.margin);
        // Ends this match and lets one frame return to the menus, so that the next case starts
        // from there as a player would.
        core_.setRunning(false);
        renderFrame();
    }
}

TEST_F(VirtualPadRoadTest, WithOnlyTheVirtualPadTheCameraKeepsTheWidestMargin) {
    ASSERT_TRUE(controllers_->hasOnlyVirtualDevice());
    // With a pad this setting would give 2.5, so the 4 below can come only from the virtual pad.
    app_->settings().overscanCompensation = OverscanCompensation::_25;
    app_->startMatch(*pairing_, &listener_);
    EXPECT_FLOAT_EQ(core_.camera().margin(), 4.f);
}

TEST_F(MatchRoadTest, TheFinalGoalsGoIntoTheRecordAndTheListenerHearsThePairing) {
    app_->startMatch(*pairing_, &listener_);
    renderFrame();
    // The goals are put into the statistics and not into the record. The listener's 3 and 1 below
    // show that the end of the match carries them over.
    core_.stats().get(0).add(StatKind::GOALS, 3);
    core_.stats().get(1).add(StatKind::GOALS, 1);
    core_.setRunning(false);

    const int framesBefore = factory_.lastDisplay->frames;
    renderFrame();  // the first frame after the end draws nothing of the match
    EXPECT_EQ(factory_.lastDisplay->frames, framesBefore);
    EXPECT_EQ(app_->currentScreen(), &app_->screens().menuHostScreen());
    EXPECT_FALSE(application_.catched);
    ASSERT_EQ(listener_.ends, 1);
    EXPECT_EQ(listener_.pairing, pairing_.get());
    ASSERT_TRUE(listener_.hadRecord);
    EXPECT_EQ(listener_.score.home(), 3);
    EXPECT_EQ(listener_.score.away(), 1);
}

TEST_F(MatchRoadTest, AQuitMatchGivesTheListenerNoRecord) {
    app_->startMatch(*pairing_, &listener_);
    renderFrame();
    // Must happen before the frame that ends the match, since the listener is called in that frame
    // and gets a null record when there is none. The pairing still reaches it.
    core_.matchRecord().reset();  // what quitting from the pause menu does
    core_.setRunning(false);
    renderFrame();
    ASSERT_EQ(listener_.ends, 1);
    EXPECT_FALSE(listener_.hadRecord);
    EXPECT_EQ(listener_.pairing, pairing_.get());
}

TEST_F(MatchRoadTest, HumansOnBothSidesPlayAtTheChosenLevel) {
    joysticks_->plug("Second Pad");
    // The device list is refreshed by update, so the second pad shows up only after this call.
    controllers_->update(1.f / 60.f);
    ASSERT_EQ(controllers_->getDevices().size(), 2u);
    const auto& devices = controllers_->getDevices();
    app_->settings().humanVsHumanLevel = HumanVsHumanLevel::PRO;

    // One human on each side makes the chosen level count, and a skill level is set for the
    // players.
    app_->controllerAssignment().setAssignments({{devices[0], TeamSide::HOME}, {devices[1], TeamSide::AWAY}});
    app_->startMatch(*pairing_, &listener_);
    EXPECT_TRUE(GameConfig::get().humanSkillLevel.has_value());
    core_.setRunning(false);
    renderFrame();

    // Both humans now share a side and face the computer. The value left by the first match has to
    // be cleared, or it would change the players' skills in this one.
    app_->controllerAssignment().setAssignments({{devices[0], TeamSide::HOME}, {devices[1], TeamSide::HOME}});
    app_->startMatch(*pairing_, &listener_);
    EXPECT_FALSE(GameConfig::get().humanSkillLevel.has_value());
}

TEST_F(GameAppTest, AMissingTacticsFileEndsTheStartNamingIt) {
    const fs::path empty = home_ / "no-assets";
    fs::create_directories(empty);
    const fs::path real = files::assetsRoot();
    files::setAssetsRoot(empty);
    // createApp is not used here, because create() has to run inside the try block.
    app_ = std::make_unique<GameApp>(core_, application_, factory_, *controllers_);
    try {
        app_->create();
        ADD_FAILURE() << "started without tactics";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("tactics/433.tac"), std::string::npos) << e.what();
    }
    // Stands after the try block so that the real root returns whether create() threw the expected
    // error or came through; later tests in this process load from it.
    files::setAssetsRoot(real);
}

TEST_F(MatchRoadTest, StartPausesIntoTheMenusWithTheCursorFree) {
    app_->startMatch(*pairing_, &listener_);
    ASSERT_TRUE(application_.catched);
    // No frame is rendered after this call, so the checks below show that the switch to the menus
    // happens at once.
    core_.menuListener().openPauseMenu();
    MenuManager& menus = app_->menuManager();
    EXPECT_EQ(application_.processor, static_cast<InputProcessor*>(&menus.getStage())) << "the stage takes keyboard and mouse";
    EXPECT_FALSE(application_.catched);
    EXPECT_FALSE(menus.getStage().mainBackground()) << "the in-match background over the frozen match";
    EXPECT_EQ(menus.flow(), nullptr);
}

TEST_F(GameAppTest, AMissingSkinEndsTheStartNamingIt) {
    // Built-in resources with the tactics but without the skin.
    const fs::path partial = home_ / "partial-assets";
    fs::create_directories(partial / "tactics");
    const fs::path real = files::assetsRoot();
    // This one file is what the start asks for first. With it in place create() gets past the
    // tactics and fails at the skin, when some parts are already made.
    fs::copy_file(real / "tactics" / "433.tac", partial / "tactics" / "433.tac");
    files::setAssetsRoot(partial);
    app_ = std::make_unique<GameApp>(core_, application_, factory_, *controllers_);
    try {
        app_->create();
        ADD_FAILURE() << "started without a skin";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("data/uiskin.json"), std::string::npos) << e.what();
    }
    files::setAssetsRoot(real);
    app_.reset();  // what was made before the failure is gone already; nothing is left to free twice
}

}  // namespace
}  // namespace tv
