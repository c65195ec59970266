// Whole friendlies in the real program, in this process, in a window on the test display:
// GameApp with its real factory over SDL virtual joysticks, on a frame clock of exactly
// 1/60 s per frame, so a match runs the same whatever the display's speed. One pad plays a
// short match to its end through the pause menu, the replay and the statistics, with a home
// team of the first division and with one below it; ESC and ENTER during the fade to black
// change nothing; two pads pick sides and teams and quit at kick-off. Screenshots of each screen go to the test
// output.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/screens/AppScreens.h"
#include "app/screens/MenuHostScreen.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchStats.h"
#include "core/match/StepModes.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/support/GameConfig.h"
#include "core/support/MatchDisplay.h"
#include "data/settings/GameSettingsStore.h"
#include "data/settings/SettingsEnums.h"
#include "input/devices/ControllerManager.h"
#include "menus/flows/FriendlyFlow.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/ControllerAssignmentScreen.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/MatchStatisticsScreen.h"
#include "menus/screens/PauseScreen.h"
#include "menus/screens/TeamSelectScreen.h"
#include "menus/widgets/KitIcon.h"
#include "platform/window/Screenshot.h"
#include "support/ProgramHarness.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kHalfLength = 6.f;  // seconds of match time per half
// The desktop map: buttons 0 PASS (A), 1 SHOOT (B), 3 START; axes 0 and 1 the stick.
constexpr int kPass = 0;
constexpr int kShoot = 1;
constexpr int kStart = 3;
// A press holds its button down for four frames.
constexpr int kHeldFrames = 4;

// On a frame clock of exactly 1/60 s; a stuck script gives up.
const test::ProgramShape kProgram{
    .title = "Torvanta friendly test", .width = kWidth, .height = kHeight, .fixedClock = true, .maxFrames = 60 * 300};

struct Rgb {
    int r = 0, g = 0, b = 0;
    int difference(const Rgb& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// The frame just drawn, read once; x, y in GL's way (from the bottom left).
class Frame {
public:
    Frame() : pixels_(readFramebuffer(0, 0, kWidth, kHeight)) {}
    Rgb at(float fx, float fy) const {
        const int x = std::clamp(static_cast<int>(fx), 0, kWidth - 1);
        const int y = std::clamp(static_cast<int>(fy), 0, kHeight - 1);
        const std::uint8_t* p = &pixels_.rgba[static_cast<std::size_t>(((kHeight - 1 - y) * kWidth + x) * 4)];
        return {p[0], p[1], p[2]};
    }

private:
    Pixmap pixels_;
};

class FriendlyEndToEnd : public test::ProgramHarness {
protected:
    FriendlyEndToEnd() : ProgramHarness("window_friendly", /*showHumanMarker=*/true) {}
    void TearDown() override {
        program_.reset();
        ProgramHarness::TearDown();
    }

    // The one run of the test, with its pads.
    test::ProgramRun& start(int pads) {
        program_ = std::make_unique<test::ProgramRun>(kProgram, pads);
        for (int i = 0; i < pads; ++i) EXPECT_TRUE(program_->pad(static_cast<std::size_t>(i)).ok());
        return *program_;
    }

    GameApp& app() { return program_->app(); }
    GameCore& core() { return program_->core(); }
    MenuManager& menus() { return program_->menus(); }
    MenuScreens& screens() { return menus().screens(); }
    FriendlyFlow& flow() { return menus().friendlyLauncher().flow(); }
    bool settledOn(MenuScreen& screen) {
        return app().currentScreen() == &app().screens().menuHostScreen() && menus().currentScreen() == &screen &&
               menus().transition() == 0.f && menus().overlay() < 0.f;
    }
    bool inMatch() { return program_->inMatch(); }
    bool pausedOn(MenuScreen& screen) {
        return inMatch() && &core().currentMode() == &core().stepModes().pauseMode() &&
               menus().currentScreen() == &screen && menus().transition() == 0.f;
    }
    // The stage point at the centre of an actor, in GL's window pixels.
    static ui::Vec2f centreOf(ui::Actor& actor) {
        return actor.localToStageCoordinates({actor.getWidth() / 2.f, actor.getHeight() / 2.f});
    }

    std::unique_ptr<test::ProgramRun> program_;
};

// The home team's division: the first, or one below it (whose first team the opponent
// screen must pass over).
class FriendlyEndToEndWithHome : public FriendlyEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(FriendlyEndToEndWithHome, OnePadPlaysAMatchToItsEndThroughPauseReplayAndStatistics) {
    const int homeDivision = GetParam();
    test::ProgramRun& p = start(1);
    test::VirtualPad& pad = p.pad();
    test::Script s(kHeldFrames);
    Color homeKit{};
    Rgb kitPixel;
    int radarChanged = 0;
    int radarPoints = 0;
    int offHidden = 0;
    Rgb focusedPixel;
    Rgb statisticsPixel;
    bool attacking = false;
    int attackFrame = 0;
    int goalsAtEnd = -1;
    int awayGoalsAtEnd = -1;
    int shotsAtEnd = -1;
    std::optional<ScorePair> result;

    s.then("main menu", [&] { return settledOn(screens().mainMenu()); }, [&] { screenshot("1-1-main-menu"); });
    s.press("PLAY FRIENDLY", pad, kPass);
    s.then("first team", [&] { return settledOn(screens().teamSelect()); },
           [&] {
               EXPECT_EQ(menus().getStage().title(), "SELECT YOUR TEAM");
               const TeamRecord* team = screens().teamSelect().shownTeam();
               ASSERT_NE(team, nullptr);
               homeKit = ColorUtil::toColor(team->homeKit.colour(1));
               const ui::Vec2f at = centreOf(screens().teamSelect().homeKit());
               kitPixel = Frame().at(at.x, at.y + 2.f);
               screenshot("1-2-select-your-team");
           });
    if (homeDivision > 0) {
        s.push("down to the division row", pad, 0.f, 1.f);
        for (int i = 0; i < homeDivision; ++i) s.push("a lower division", pad, 1.f, 0.f);
        s.then("a home team below the first division", [] { return true; },
               [&] { EXPECT_EQ(screens().teamSelect().shownTeam()->division, homeDivision); });
    }
    s.press("first team chosen", pad, kPass);
    s.then("second team", [&] { return settledOn(screens().teamSelect()); },
           [&] {
               EXPECT_EQ(menus().getStage().title(), "SELECT OPPONENT TEAM");
               ASSERT_TRUE(flow().choiceA());
               const TeamRecord* opponent = screens().teamSelect().shownTeam();
               ASSERT_NE(opponent, nullptr);
               EXPECT_NE(opponent->index, flow().choiceA()->index);
               // From the home team's own division.
               EXPECT_EQ(opponent->country, flow().choiceA()->country);
               EXPECT_EQ(opponent->division, flow().choiceA()->division);
               screenshot("1-3-select-opponent-team-" + std::to_string(homeDivision));
           });
    s.press("second team chosen", pad, kPass);
    // A fresh data directory is a first start: the picture comes once.
    s.then("how to play", [&] { return settledOn(screens().howToPlay()); }, [&] { screenshot("1-4-how-to-play"); });
    s.press("how to play seen", pad, kPass);
    s.then("kick-off", [&] { return inMatch() && core().isRunning(); },
           [&] {
               core().clock().setHalfLength(kHalfLength);
               EXPECT_FLOAT_EQ(GameConfig::get().radarSize, value(RadarSize::_20));
               attacking = true;  // the home side kicks off
           });
    s.wait("play", 240);
    s.then("radar", [] { return true; },
           [&] {
               // The same match state drawn with the radar and without it, as the in-match
               // options would switch it.
               core().render();
               const Frame with;
               screenshot("1-5-match-radar-20");
               GameConfig::get().radarSize = value(RadarSize::OFF);
               app().matchView().settingChanged(SettingKey::RADAR_SIZE);
               core().render();
               const Frame without;
               GameConfig::get().radarSize = value(RadarSize::_20);
               app().matchView().settingChanged(SettingKey::RADAR_SIZE);
               // At 20 % the mini pitch hangs 7 px from the top-left corner, 74 x 114 px.
               for (int y = kHeight - 115; y < kHeight - 12; y += 4) {
                   for (int x = 12; x < 76; x += 4) {
                       ++radarPoints;
                       if (with.at(x, y).difference(without.at(x, y)) > 12) ++radarChanged;
                   }
               }
               // Away from the corner the two pictures agree.
               for (int x = 400; x < 900; x += 50) {
                   if (with.at(x, 300).difference(without.at(x, 300)) <= 6) ++offHidden;
               }
           });
    s.then("pause", [] { return true; },
           [&] {
               attacking = false;
               pad.stick(0.f, 0.f);
               pad.button(kPass, false);
               pad.button(kShoot, false);
           });
    s.wait("buttons let go", 10);
    s.press("START", pad, kStart);
    s.then("pause menu", [&] { return pausedOn(screens().matchMenus().pause()); },
           [&] {
               EXPECT_EQ(menus().getStage().title(), "PAUSE");
               const ui::Vec2f at = centreOf(*screens().matchMenus().pause().items().items().front());
               focusedPixel = Frame().at(at.x, at.y);
               screenshot("1-6-pause");
           });
    s.press("ACTION REPLAY", pad, kPass);
    s.then("replay", [&] { return &core().currentMode() == &core().stepModes().replayMode(); });
    s.wait("replay runs", 90);
    s.then("replay shot", [] { return true; }, [&] { screenshot("1-7-replay"); });
    s.press("replay ended", pad, kShoot);
    s.then("back in play", [&] { return &core().currentMode() == &core().stepModes().matchMode(); });
    s.press("START again", pad, kStart);
    s.then("pause menu again", [&] { return pausedOn(screens().matchMenus().pause()); });
    s.push("to MATCH STATISTICS", pad, 1.f, 0.f);
    s.press("MATCH STATISTICS", pad, kPass);
    s.then("statistics", [&] { return pausedOn(screens().matchMenus().statistics()); },
           [&] {
               MatchStatisticsScreen& stats = screens().matchMenus().statistics();
               EXPECT_EQ(stats.homeName().getText(), core().teams().team(0).record()->name);
               const int possession = std::stoi(stats.homeValue(StatKind::POSSESSION).getText()) +
                                      std::stoi(stats.awayValue(StatKind::POSSESSION).getText());
               EXPECT_EQ(possession, 100);
               // The table's dark grey, just inside its top-left corner.
               const ui::Vec2f corner = stats.table().localToStageCoordinates({3.f, stats.table().getHeight() - 3.f});
               statisticsPixel = Frame().at(corner.x, corner.y);
               screenshot("1-8-statistics");
           });
    s.press("back to the pause", pad, kShoot);
    s.then("pause menu once more", [&] { return pausedOn(screens().matchMenus().pause()); });
    s.press("BACK TO MATCH", pad, kShoot);
    s.then("playing on", [&] { return &core().currentMode() == &core().stepModes().matchMode(); },
           [&] { attacking = true; });
    s.then("the end", [&] { return settledOn(screens().mainMenu()); },
           [&] {
               attacking = false;
               pad.stick(0.f, 0.f);
               pad.button(kShoot, false);
               pad.button(kPass, false);
               goalsAtEnd = core().stats().get(0).get(StatKind::GOALS);
               awayGoalsAtEnd = core().stats().get(1).get(StatKind::GOALS);
               shotsAtEnd = core().stats().get(0).get(StatKind::SHOTS_ON_GOAL);
               result = flow().lastResult();
               screenshot("1-9-main-menu-after");
           });
    // A second friendly starts with the same teams.
    s.press("PLAY FRIENDLY again", pad, kPass);
    s.then("first team again", [&] { return settledOn(screens().teamSelect()); },
           [&] { EXPECT_EQ(screens().teamSelect().shownTeam()->index, flow().choiceA()->index); });

    // While attacking: the stick towards the goal the home side attacks (up the screen),
    // PASS (which takes the kick-offs and restarts) and SHOOT tapped in turn.
    const auto everyFrame = [&] {
        if (!attacking) return;
        ++attackFrame;
        pad.stick(0.f, -1.f);
        pad.button(kPass, attackFrame % 60 < 4);
        pad.button(kShoot, attackFrame % 60 >= 30 && attackFrame % 60 < 34);
    };
    test::LogRecorder log;
    p.quitAfterLastStep(s);
    p.run(s, everyFrame);
    EXPECT_EQ(log.count("error"), 0);

    // The kit icon shows the team's home colour.
    EXPECT_LT(std::abs(kitPixel.r - static_cast<int>(homeKit.r * 255.f)) +
                  std::abs(kitPixel.g - static_cast<int>(homeKit.g * 255.f)) +
                  std::abs(kitPixel.b - static_cast<int>(homeKit.b * 255.f)),
              40)
        << "kit icon pixel " << kitPixel.r << "," << kitPixel.g << "," << kitPixel.b;
    // Radar at 20 %: the mini pitch is drawn; OFF draws none of it and changes nothing else.
    EXPECT_GT(radarChanged, radarPoints * 9 / 10) << radarChanged << " of " << radarPoints;
    EXPECT_EQ(offHidden, 10);
    // The focused item is a black hexagon.
    EXPECT_LT(focusedPixel.r + focusedPixel.g + focusedPixel.b, 90);
    EXPECT_NEAR(statisticsPixel.r, 64, 12);
    EXPECT_NEAR(statisticsPixel.g, 64, 12);
    EXPECT_NEAR(statisticsPixel.b, 64, 12);
    // The listener's score is the GOALS statistic.
    ASSERT_TRUE(result.has_value()) << "a match played to its end has a result";
    EXPECT_EQ(result->home(), goalsAtEnd);
    EXPECT_EQ(result->away(), awayGoalsAtEnd);
    std::printf("[ friendly ] final score %d:%d, home shots on goal %d\n", goalsAtEnd, awayGoalsAtEnd, shotsAtEnd);
}

INSTANTIATE_TEST_SUITE_P(HomeDivisions, FriendlyEndToEndWithHome, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("FirstDivision") : std::string("SecondDivision");
                         });

TEST_F(FriendlyEndToEnd, EscAndEnterDuringTheFadeToBlackChangeNothing) {
    // A returning player: with a settings file there is no how-to-play picture in between,
    // so the fade starts on the opponent screen, whose CANCEL and OK these keys are.
    std::filesystem::create_directories(dataDir());
    GameSettings saved = GameSettings::defaults();
    ControllerMappings mappings;
    ASSERT_TRUE(GameSettingsStore(dataDir(), home_, saved, mappings).save(saved));
    test::ProgramRun& p = start(1);
    test::VirtualPad& pad = p.pad();
    test::Script s(kHeldFrames);
    int home = -1;
    int away = -1;
    int fadeFrames = 0;
    float lastOverlay = 1.f;
    bool startedOver = false;
    bool screenChanged = false;
    s.then("main menu", [&] { return settledOn(screens().mainMenu()); });
    s.press("PLAY FRIENDLY", pad, kPass);
    s.then("first team", [&] { return settledOn(screens().teamSelect()); });
    s.press("first team chosen", pad, kPass);
    s.then("second team", [&] { return settledOn(screens().teamSelect()); },
           [&] {
               ASSERT_EQ(menus().getStage().title(), "SELECT OPPONENT TEAM");
               home = flow().choiceA()->index;
               away = screens().teamSelect().shownTeam()->index;
               pad.button(kPass, true);
           });
    s.wait("OK released", kHeldFrames, [&] { pad.button(kPass, false); });
    s.then("fading to black", [&] { return menus().overlay() >= 0.f; },
           [&] {
               screenshot("3-1-fading");
               test::pushKey(SDLK_ESCAPE);
           });
    s.wait("ENTER", 2, [] { test::pushKey(SDLK_RETURN); });
    s.then("kick-off", [&] { return inMatch() && core().isRunning(); },
           [&] {
               EXPECT_EQ(core().teams().team(0).record()->index, home);
               EXPECT_EQ(core().teams().team(1).record()->index, away);
               screenshot("3-2-kick-off");
           });
    const auto everyFrame = [&] {
        if (menus().overlay() < 0.f) return;
        ++fadeFrames;
        startedOver = startedOver || menus().overlay() > lastOverlay;
        lastOverlay = menus().overlay();
        screenChanged = screenChanged || menus().transition() != 0.f || menus().currentScreen() != &screens().teamSelect();
    };
    test::LogRecorder log;
    p.quitAfterLastStep(s);
    p.run(s, everyFrame);
    EXPECT_EQ(log.count("error"), 0);
    EXPECT_GT(fadeFrames, 0);
    EXPECT_LE(fadeFrames, 31) << "one fade of half a second";
    EXPECT_FALSE(startedOver) << "ENTER read the teams again and started the fade over";
    EXPECT_FALSE(screenChanged) << "ESC went back to the team choice";
}

TEST_F(FriendlyEndToEnd, TwoPadsPickSidesAndTeamsThenQuitAtKickOff) {
    test::ProgramRun& p = start(2);
    test::VirtualPad& home = p.pad(0);
    test::VirtualPad& away = p.pad(1);
    test::Script s(kHeldFrames);
    Rgb homeRow;
    Rgb awayRow;
    bool hadResult = true;
    s.then("main menu", [&] { return settledOn(screens().mainMenu()); });
    s.press("PLAY FRIENDLY", home, kPass);
    s.then("assignment", [&] { return settledOn(screens().controllerAssignment()); },
           [&] { screenshot("2-1-assignment"); });
    s.push("home pad left", home, -1.f, 0.f);
    s.push("away pad right", away, 1.f, 0.f);
    s.wait("rows faded", 40);
    s.then("sides shown", [] { return true; },
           [&] {
               ControllerAssignmentScreen& screen = screens().controllerAssignment();
               const auto& devices = app().controllers().getDevices();
               ASSERT_EQ(devices.size(), 2u);
               EXPECT_EQ(screen.sideOf(*devices[0]), TeamSide::HOME);
               EXPECT_EQ(screen.sideOf(*devices[1]), TeamSide::AWAY);
               const Frame frame;
               const ui::Vec2f h = centreOf(screen.row(*devices[0])->cell(0));
               const ui::Vec2f a = centreOf(screen.row(*devices[1])->cell(2));
               homeRow = frame.at(h.x, h.y);
               awayRow = frame.at(a.x, a.y);
               screenshot("2-2-assignment-home-away");
           });
    s.press("assignment confirmed", away, kPass);
    s.then("home team", [&] { return settledOn(screens().teamSelect()); },
           [&] {
               EXPECT_EQ(menus().getStage().title(), "SELECT HOME TEAM");
               screenshot("2-3-select-home-team");
           });
    s.press("the away pad cannot choose it", away, kPass);
    s.then("still the home team", [&] { return settledOn(screens().teamSelect()); },
           [&] { EXPECT_EQ(menus().getStage().title(), "SELECT HOME TEAM"); });
    s.push("home pad down to the team row", home, 0.f, 1.f);
    s.push("home pad down", home, 0.f, 1.f);
    s.push("home pad picks the next team", home, 1.f, 0.f);
    s.press("home team chosen", home, kPass);
    s.then("away team", [&] { return settledOn(screens().teamSelect()); },
           [&] {
               EXPECT_EQ(menus().getStage().title(), "SELECT AWAY TEAM");
               screenshot("2-4-select-away-team");
           });
    s.press("away team chosen", away, kPass);
    s.then("how to play", [&] { return settledOn(screens().howToPlay()); });
    s.press("how to play seen", away, kPass);
    s.then("kick-off", [&] { return inMatch() && core().isRunning(); },
           [&] {
               EXPECT_EQ(app().controllerAssignment().getSideDevices(0).size(), 1u);
               EXPECT_EQ(app().controllerAssignment().getSideDevices(1).size(), 1u);
               EXPECT_NE(core().teams().team(0).record()->index, core().teams().team(1).record()->index);
               EXPECT_EQ(core().teams().team(0).record()->index, flow().choiceA()->index);
           });
    s.wait("kick-off shown", 60);
    s.then("kick-off shot", [] { return true; }, [&] { screenshot("2-5-kick-off"); });
    s.press("START", away, kStart);
    s.then("pause menu", [&] { return pausedOn(screens().matchMenus().pause()); });
    for (int i = 0; i < 3; ++i) s.push("to QUIT MATCH", home, 1.f, 0.f);
    s.press("QUIT MATCH", home, kPass);
    s.then("question", [&] { return pausedOn(screens().confirm()); },
           [&] {
               EXPECT_EQ(screens().confirm().question(), "Really quit match?");
               screenshot("2-6-really-quit");
           });
    s.press("YES", home, kPass);
    s.then("main menu again", [&] { return settledOn(screens().mainMenu()); },
           [&] {
               hadResult = flow().lastResult().has_value();
               EXPECT_FALSE(core().matchRecord().has_value());
               screenshot("2-7-main-menu-after-quit");
           });
    test::LogRecorder log;
    p.quitAfterLastStep(s);
    p.run(s);
    EXPECT_EQ(log.count("error"), 0);
    EXPECT_FALSE(hadResult) << "a quit match leaves no record";
    // Each row in its device's colour (GameConfig's first and second: white, light blue).
    EXPECT_GT(std::min({homeRow.r, homeRow.g, homeRow.b}), 170) << homeRow.r << "," << homeRow.g << "," << homeRow.b;
    EXPECT_GT(awayRow.b, awayRow.r + 100) << awayRow.r << "," << awayRow.g << "," << awayRow.b;
}

}  // namespace
}  // namespace tv
