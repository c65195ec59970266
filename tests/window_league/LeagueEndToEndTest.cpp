// A league played in the real program, in a window on the test display, with an SDL virtual
// pad as the one controller and the keyboard: PLAY LEAGUE, an empty slot, a team, the
// shortest match duration, the hub, a match day played to its end, table, fixtures and
// settings, QUIT. A fresh program on the same data folder continues the slot where it was
// left; the league, brought by the data layer to its last match day, is played to LEAGUE
// OVER. Screenshots of every screen go to the test output.
//
// A real half of 2x3' lasts three minutes; once the match has started with the league's
// settings, the script shortens the running clock so the test ends in seconds.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/AppScreens.h"
#include "app/screens/MatchScreen.h"
#include "app/screens/MenuHostScreen.h"
#include "app/shell/GameApp.h"
#include "app/shell/GameAppFactory.h"
#include "core/match/DesktopGameCore.h"
#include "core/match/MatchClock.h"
#include "core/support/GameConfig.h"
#include "data/league/Championship.h"
#include "data/settings/GameSettings.h"
#include "input/devices/ControllerManager.h"
#include "input/devices/SdlJoystickBackend.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/FixturesScreen.h"
#include "menus/league/LeagueHubScreen.h"
#include "menus/league/LeagueOverScreen.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/LeagueSettingsScreen.h"
#include "menus/league/LeagueTableScreen.h"
#include "menus/league/SaveSlotScreen.h"
#include "menus/league/WaitScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/TeamSelectScreen.h"
#include "menus/widgets/CelebrationEffect.h"
#include "menus/widgets/ValueSelector.h"
#include "platform/files/Files.h"
#include "platform/gfx/Texture.h"
#include "platform/window/DesktopApplication.h"
#include "platform/window/Screenshot.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxFrames = 60 * 120;  // a stuck script gives up after 120 s of frames
constexpr float kShortHalf = 3.f;     // seconds: the running clock's half once the match is on

// The desktop application with its frame time fixed: every frame is one 1/60 s step, so the
// script's frame counts mean the same whatever the load on the test machine.
class FixedClockApplication : public Application {
public:
    explicit FixedClockApplication(DesktopApplication& desktop) : desktop_(desktop) {}
    float deltaTime() const override { return 1.f / 60.f; }
    int width() const override { return desktop_.width(); }
    int height() const override { return desktop_.height(); }
    float ppcX() const override { return desktop_.ppcX(); }
    float ppcY() const override { return desktop_.ppcY(); }
    void setCursorCatched(bool c) override { desktop_.setCursorCatched(c); }
    bool isCursorCatched() const override { return desktop_.isCursorCatched(); }
    void requestQuit() override { desktop_.requestQuit(); }
    void setInputProcessor(InputProcessor* p) override { desktop_.setInputProcessor(p); }
    InputProcessor* inputProcessor() const override { return desktop_.inputProcessor(); }
    void postRunnable(std::function<void()> task) override { desktop_.postRunnable(std::move(task)); }

private:
    DesktopApplication& desktop_;
};

class ScriptedListener : public ApplicationListener {
public:
    using Script = std::function<void(int frame)>;
    ScriptedListener(GameApp& app, Script script) : app_(app), script_(std::move(script)) {}
    void create() override { app_.create(); }
    void render() override {
        app_.render();
        script_(frame_++);
    }
    void resize(int w, int h) override { app_.resize(w, h); }
    void pause() override { app_.pause(); }
    void resume() override { app_.resume(); }
    void dispose() override { app_.dispose(); }

private:
    GameApp& app_;
    Script script_;
    int frame_ = 0;
};

void pushKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

std::vector<int> pixelAt(int x, int y, int height) {
    const Pixmap p = readFramebuffer(x, height - 1 - y, 1, 1);
    return {p.rgba[0], p.rgba[1], p.rgba[2]};
}

DesktopConfig windowedConfig() {
    DesktopConfig config;
    config.title = "Torvanta league end-to-end test";
    config.windowed = true;
    config.width = 1280;
    config.height = 720;
    return config;
}

struct Step {
    std::string name;
    std::function<bool()> ready;
    std::function<void()> action;
};

// One run of the program: its own core, controllers, window and GameApp, the virtual pad
// attached for it.
class Program {
public:
    Program() {
        // Other program windows may hold the focus while the window tests run side by side.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        EXPECT_NE(pad, nullptr) << SDL_GetError();
        controllers = std::make_unique<ControllerManager>(std::make_unique<SdlJoystickBackend>());
        desktop = std::make_unique<DesktopApplication>(windowedConfig());
        clock = std::make_unique<FixedClockApplication>(*desktop);
        app = std::make_unique<GameApp>(core, *clock, factory, *controllers);
    }
    ~Program() {
        app.reset();
        clock.reset();
        desktop.reset();
        controllers.reset();
        if (pad) SDL_JoystickClose(pad);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // Runs the steps in order, each once its condition holds; the program ends after the
    // last step's action asks it to.
    std::vector<std::string> run(std::vector<Step>& steps) {
        std::vector<std::string> reached;
        std::size_t next = 0;
        ScriptedListener listener(*app, [&](int frame) {
            if (frame >= kMaxFrames) {
                ADD_FAILURE() << "stuck before \"" << (next < steps.size() ? steps[next].name : "the end") << "\"";
                desktop->requestQuit();
                return;
            }
            if (next < steps.size() && steps[next].ready()) {
                reached.push_back(steps[next].name);
                steps[next].action();
                ++next;
            }
        });
        EXPECT_EQ(desktop->run(listener), 0);
        return reached;
    }

    MenuManager& menus() { return app->menuManager(); }
    LeagueScreens& league() { return menus().screens().league(); }
    bool settled(MenuScreen* screen) { return menus().currentScreen() == screen && menus().transition() == 0.f; }
    bool inMatch() {
        return app->currentScreen() == static_cast<FixedStepScreen*>(&app->screens().matchScreen());
    }
    bool focused(const ui::Actor* actor) { return menus().getStage().getKeyboardFocus() == actor; }

    DesktopGameCore core;
    GameAppFactory factory;
    SDL_Joystick* pad = nullptr;
    std::unique_ptr<ControllerManager> controllers;
    std::unique_ptr<DesktopApplication> desktop;
    std::unique_ptr<FixedClockApplication> clock;
    std::unique_ptr<GameApp> app;
};

class LeagueEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs a display (DISPLAY)";
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
        GameSettings::defaults().cpuLevel = CpuLevel::NORMAL;
        GameSettings::defaults().radarSize = RadarSize::_20;
        home_ = test::scratchDir("window_league");
        files::setDataDir(home_ / ".Torvanta");
        shots_ = fs::path(TORVANTA_TEST_OUTPUT_DIR) / "window_league";
        fs::create_directories(shots_);
    }
    void TearDown() override {
        GameConfig::get().reset();
        GameSettings::defaults() = GameSettings{};
    }

    void screenshot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(saveScreenshot(shots_ / (name + ".png"), &error)) << error;
    }
    fs::path slotFolder(int slot) { return home_ / ".Torvanta" / "savegames" / "championships" / std::to_string(slot); }

    // From the main menu to the slot list: PLAY LEAGUE is the second item.
    static std::vector<Step> toSlots(Program& p, const std::string& shot, LeagueEndToEndTest& t) {
        return {
            {"main menu", [&p] { return p.settled(&p.menus().screens().mainMenu()); }, [] { pushKey(SDLK_RIGHT); }},
            {"on PLAY LEAGUE",
             [&p] { return p.focused(p.menus().screens().mainMenu().items().items()[1]); },
             [] { pushKey(SDLK_RETURN); }},
            {"slots", [&p] { return p.settled(&p.league().saveSlots()); },
             [&t, shot] { t.screenshot(shot); }},
        };
    }
    // PLAY MATCH DAY from the hub to the end of the match.
    static std::vector<Step> playMatchDay(Program& p, const std::string& shot, LeagueEndToEndTest& t) {
        return {
            {"on PLAY MATCH DAY",
             [&p] { return p.settled(&p.league().hub()) && p.focused(p.league().hub().items().items()[0]); },
             [] { pushKey(SDLK_RETURN); }},
            {"match started", [&p] { return p.inMatch(); },
             [&p] {
                 // The league's own settings reached the match: the shortest duration.
                 EXPECT_EQ(GameConfig::get().halfLengthSeconds, 180);
                 p.core.clock().setHalfLength(kShortHalf);
             }},
            {"match running", [&p, frames = 0]() mutable { return p.inMatch() && ++frames > 90; },
             [&t, shot] { t.screenshot(shot); }},
            // The player takes the kick-offs and passes: PASS pressed and released in turn.
            {"match over",
             [&p, frames = 0]() mutable {
                 ++frames;
                 SDL_JoystickSetVirtualButton(p.pad, 0, (frames / 10) % 2 ? SDL_PRESSED : SDL_RELEASED);
                 return !p.inMatch();
             },
             [&p] { SDL_JoystickSetVirtualButton(p.pad, 0, SDL_RELEASED); }},
        };
    }

    // Walks the hub's focus right until item k has it.
    static std::function<bool()> hubItemFocused(Program& p, std::size_t k) {
        return [&p, k, frames = 0]() mutable {
            if (p.focused(p.league().hub().items().items()[k])) return true;
            if (p.settled(&p.league().hub()) && ++frames % 10 == 0) pushKey(SDLK_RIGHT);
            return false;
        };
    }

    fs::path home_;
    fs::path shots_;
};

TEST_F(LeagueEndToEndTest, StartPlayQuitContinueAndFinishALeague) {
    int playedBefore = -1;
    std::string userTeam;
    {
        Program p;
        std::vector<Step> steps = toSlots(p, "1-slots", *this);
        const std::vector<Step> more{
            {"empty slot 1 chosen",
             [&p] {
                 return p.league().saveSlots().slotButton(0).getText() == "- START NEW GAME -" &&
                        p.focused(&p.league().saveSlots().slotButton(0));
             },
             [] { pushKey(SDLK_RETURN); }},
            {"team choice", [&p] { return p.settled(&p.menus().screens().teamSelect()); },
             [this, &p] {
                 EXPECT_EQ(p.menus().getStage().title(), "SELECT YOUR TEAM");
                 screenshot("2-team");
                 pushKey(SDLK_RETURN);  // OK
             }},
            {"league settings", [&p] { return p.settled(&p.league().settings()); },
             [&p] {
                 EXPECT_TRUE(p.focused(&p.league().settings().cpuLevelRow()));
                 pushKey(SDLK_DOWN);
             }},
            {"on goalie level", [&p] { return p.focused(&p.league().settings().goalieLevelRow()); },
             [] { pushKey(SDLK_DOWN); }},
            {"on match duration", [&p] { return p.focused(&p.league().settings().durationRow()); },
             [] { pushKey(SDLK_LEFT); }},
            {"shortest duration",
             [&p] {
                 return std::any_cast<MatchDuration>(p.league().settings().durationRow().getSelectedValue()) ==
                        MatchDuration::_2X3;
             },
             [this] {
                 screenshot("3-league-settings");
                 pushKey(SDLK_RETURN);  // OK: the league is built
             }},
            {"hub of the new league", [&p] { return p.settled(&p.league().hub()) && p.menus().championship(); },
             [this, &p, &userTeam] {
                 const Championship& l = *p.menus().championship();
                 EXPECT_EQ(l.currentMatchDayIndex(), 0);
                 EXPECT_EQ(l.settings().matchSettings.duration, MatchDuration::_2X3);
                 userTeam = l.userTeams().front()->name;
                 EXPECT_EQ(p.menus().getStage().title(), "LEAGUE \u00bb 1st MATCH DAY");
                 EXPECT_EQ(p.menus().getStage().helpText().rfind("Welcome to the league!", 0), 0u);
                 screenshot("4-hub-first-day");
             }},
        };
        steps.insert(steps.end(), more.begin(), more.end());
        const std::vector<Step> match = playMatchDay(p, "5-match", *this);
        steps.insert(steps.end(), match.begin(), match.end());
        std::vector<int> tablePixel;
        const std::vector<Step> after{
            {"hub on the next match day",
             [&p] {
                 return p.settled(&p.league().hub()) && p.menus().championship() &&
                        p.menus().championship()->currentMatchDayIndex() == 1;
             },
             [this, &p] {
                 const Championship& l = *p.menus().championship();
                 EXPECT_EQ(l.userTeams().front()->tableRow.played, 1);
                 EXPECT_EQ(p.menus().getStage().title(), "LEAGUE \u00bb 2nd MATCH DAY");
                 EXPECT_EQ(p.menus().getStage().helpText().rfind("Your current league position: ", 0), 0u);
                 screenshot("6-hub-second-day");
             }},
            {"on TABLE", hubItemFocused(p, 1), [] { pushKey(SDLK_RETURN); }},
            {"table", [&p] { return p.settled(&p.league().table()); },
             [this, &tablePixel] {
                 tablePixel = pixelAt(640, 400, 720);
                 screenshot("7-table");
                 pushKey(SDLK_ESCAPE);
             }},
            {"on FIXTURES", hubItemFocused(p, 2), [] { pushKey(SDLK_RETURN); }},
            {"fixtures", [&p] { return p.settled(&p.league().fixtures()); },
             [this, &p] {
                 EXPECT_GT(p.menus().getStage().getContent().getScrollY(), 0.f);
                 EXPECT_NE(p.league().fixtures().homeScore(p.menus().championship()->previousMatchDay()->fixtures[0]->number()).getText(), "-");
                 screenshot("8-fixtures");
                 pushKey(SDLK_ESCAPE);
             }},
            {"on OPTIONS", hubItemFocused(p, 3), [] { pushKey(SDLK_RETURN); }},
            {"settings of the open league", [&p] { return p.settled(&p.league().settings()); },
             [this, &p] {
                 EXPECT_TRUE(p.league().settings().editsOpenLeague());
                 screenshot("9-open-league-settings");
                 pushKey(SDLK_ESCAPE);  // OK on B
             }},
            {"hub again", [&p] { return p.settled(&p.league().hub()); }, [] { pushKey(SDLK_ESCAPE); }},  // QUIT
            {"main menu after QUIT",
             [&p] { return p.settled(&p.menus().screens().mainMenu()) && !p.menus().championship(); },
             [&p] { p.desktop->requestQuit(); }},
        };
        steps.insert(steps.end(), after.begin(), after.end());
        test::LogRecorder log;
        const auto reached = p.run(steps);
        EXPECT_EQ(reached.size(), steps.size()) << "ended early";
        EXPECT_EQ(log.count("rror"), 0);
        // The table's dark-grey background shows between its rows.
        ASSERT_EQ(tablePixel.size(), 3u);
        EXPECT_LT(tablePixel[0], 200);
    }
    if (HasFailure()) return;

    // A fresh program on the same data folder continues the slot at its second match day.
    {
        Program p;
        std::vector<Step> steps = toSlots(p, "10-slots-used", *this);
        const std::vector<Step> more{
            {"used slot 1",
             [&p] {
                 const std::string text = p.league().saveSlots().slotButton(0).getText();
                 return text.find(" \u2022 2nd Match Day") != std::string::npos &&
                        p.focused(&p.league().saveSlots().slotButton(0));
             },
             [] { pushKey(SDLK_RETURN); }},
            {"hub continued", [&p] { return p.settled(&p.league().hub()) && p.menus().championship(); },
             [this, &p, &userTeam, &playedBefore] {
                 const Championship& l = *p.menus().championship();
                 EXPECT_EQ(l.currentMatchDayIndex(), 1);
                 EXPECT_EQ(l.userTeams().front()->name, userTeam);
                 playedBefore = l.userTeams().front()->tableRow.played;
                 EXPECT_EQ(p.menus().getStage().title(), "LEAGUE \u00bb 2nd MATCH DAY");
                 screenshot("11-hub-continued");
                 pushKey(SDLK_ESCAPE);  // QUIT
             }},
            {"main menu", [&p] { return p.settled(&p.menus().screens().mainMenu()); },
             [&p] { p.desktop->requestQuit(); }},
        };
        steps.insert(steps.end(), more.begin(), more.end());
        const auto reached = p.run(steps);
        EXPECT_EQ(reached.size(), steps.size()) << "ended early";
        EXPECT_EQ(playedBefore, 1);
    }
    if (HasFailure()) return;

    // Through the data layer: every match day but the last, the user winning each.
    {
        auto l = Championship::open(slotFolder(0));
        const int last = static_cast<int>(l->schedule().matchDays().size()) - 1;
        while (l->currentMatchDayIndex() < last) {
            Fixture& f = *l->userFixture();
            ASSERT_TRUE(l->recordResult(f, f.home().isUserTeam ? MatchResult{5, 0} : MatchResult{0, 5}, true));
            ASSERT_TRUE(l->finishMatchDay());
        }
        ASSERT_TRUE(l->writeInfo());
        l->close();
    }

    // The last match day played to the league-over screen with its trophy and fireworks.
    {
        Program p;
        std::vector<Step> steps = toSlots(p, "12-slots-last-day", *this);
        std::vector<int> trophyPixel;
        const std::vector<Step> more{
            {"slot on its last day", [&p] { return p.focused(&p.league().saveSlots().slotButton(0)); },
             [] { pushKey(SDLK_RETURN); }},
            {"hub of the last day", [&p] { return p.settled(&p.league().hub()) && p.menus().championship(); },
             [this] { screenshot("13-hub-last-day"); }},
        };
        steps.insert(steps.end(), more.begin(), more.end());
        const std::vector<Step> match = playMatchDay(p, "14-last-match", *this);
        steps.insert(steps.end(), match.begin(), match.end());
        const std::vector<Step> end{
            {"league over", [&p] { return p.settled(&p.league().over()); },
             [&p] {
                 EXPECT_TRUE(p.menus().championship()->isFinished());
                 EXPECT_EQ(p.league().over().position(), 1);
                 pushKey(SDLK_ESCAPE);  // too early: ignored
             }},
            {"trophy and fireworks",
             [&p, frames = 0]() mutable { return ++frames > 60 * 3 && p.league().over().celebrating(); },
             [this, &p, &trophyPixel] {
                 EXPECT_EQ(p.menus().currentScreen(), &p.league().over());
                 trophyPixel = pixelAt(640, 360, 720);
                 screenshot("15-league-over");
                 pushKey(SDLK_ESCAPE);  // OK
             }},
            {"finished hub", [&p] { return p.settled(&p.league().hub()); },
             [this, &p] {
                 EXPECT_EQ(p.menus().getStage().title(), "LEAGUE \u00bb FINISHED");
                 EXPECT_EQ(p.menus().getStage().helpText(), "CONGRATULATIONS! YOU WON THE CHAMPIONSHIP!");
                 screenshot("16-hub-finished");
                 pushKey(SDLK_ESCAPE);  // QUIT
             }},
            {"main menu", [&p] { return p.settled(&p.menus().screens().mainMenu()); },
             [&p] { p.desktop->requestQuit(); }},
        };
        steps.insert(steps.end(), end.begin(), end.end());
        const auto reached = p.run(steps);
        EXPECT_EQ(reached.size(), steps.size()) << "ended early";
        // The gold trophy in the middle: much more red and green than blue.
        ASSERT_EQ(trophyPixel.size(), 3u);
        EXPECT_GT(trophyPixel[0], trophyPixel[2] + 40) << trophyPixel[0] << " " << trophyPixel[1] << " " << trophyPixel[2];
    }
}

}  // namespace
}  // namespace tv
