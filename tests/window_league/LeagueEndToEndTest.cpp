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

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/match/MatchClock.h"
#include "core/support/GameConfig.h"
#include "data/league/Championship.h"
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
#include "support/ProgramHarness.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

using test::pushKey;

constexpr float kShortHalf = 3.f;  // seconds: the running clock's half once the match is on

// On a frame clock of exactly 1/60 s, so the script's frame counts mean the same whatever the
// load on the test machine; a stuck script gives up after 120 s of frames.
const test::ProgramShape kProgram{.title = "Torvanta league end-to-end test", .fixedClock = true, .maxFrames = 60 * 120};

LeagueScreens& league(test::ProgramRun& p) { return p.screens().league(); }

class LeagueEndToEndTest : public test::ProgramHarness {
protected:
    LeagueEndToEndTest() : ProgramHarness("window_league") {}

    fs::path slotFolder(int slot) { return dataDir() / "savegames" / "championships" / std::to_string(slot); }

    // From the main menu to the slot list: PLAY LEAGUE is the second item.
    void toSlots(test::ProgramRun& p, test::Script& s, const std::string& shot) {
        s.then("main menu", [&p] { return p.settled(&p.screens().mainMenu()); }, [] { pushKey(SDLK_RIGHT); });
        s.then("on PLAY LEAGUE", [&p] { return p.focused(p.screens().mainMenu().items().items()[1]); },
               [] { pushKey(SDLK_RETURN); });
        s.then("slots", [&p] { return p.settled(&league(p).saveSlots()); }, [this, shot] { screenshot(shot); });
    }
    // PLAY MATCH DAY from the hub to the end of the match.
    void playMatchDay(test::ProgramRun& p, test::Script& s, const std::string& shot) {
        s.then("on PLAY MATCH DAY",
               [&p] { return p.settled(&league(p).hub()) && p.focused(league(p).hub().items().items()[0]); },
               [] { pushKey(SDLK_RETURN); });
        s.then("match started", [&p] { return p.inMatch(); }, [&p] {
            // The league's own settings reached the match: the shortest duration.
            EXPECT_EQ(GameConfig::get().halfLengthSeconds, 180);
            p.core().clock().setHalfLength(kShortHalf);
        });
        s.then("match running", [&p, frames = 0]() mutable { return p.inMatch() && ++frames > 90; },
               [this, shot] { screenshot(shot); });
        // The player takes the kick-offs and passes: PASS pressed and released in turn.
        s.then("match over",
               [&p, frames = 0]() mutable {
                   ++frames;
                   p.pad().button(0, (frames / 10) % 2 != 0);
                   return !p.inMatch();
               },
               [&p] { p.pad().button(0, false); });
    }

    // Walks the hub's focus right until item k has it.
    static std::function<bool()> hubItemFocused(test::ProgramRun& p, std::size_t k) {
        return [&p, k, frames = 0]() mutable {
            if (p.focused(league(p).hub().items().items()[k])) return true;
            if (p.settled(&league(p).hub()) && ++frames % 10 == 0) pushKey(SDLK_RIGHT);
            return false;
        };
    }
};

TEST_F(LeagueEndToEndTest, StartPlayQuitContinueAndFinishALeague) {
    int playedBefore = -1;
    std::string userTeam;
    {
        test::ProgramRun p(kProgram, 1);
        test::Script s;
        toSlots(p, s, "1-slots");
        s.then("empty slot 1 chosen",
               [&p] {
                   return league(p).saveSlots().slotButton(0).getText() == "- START NEW GAME -" &&
                          p.focused(&league(p).saveSlots().slotButton(0));
               },
               [] { pushKey(SDLK_RETURN); });
        s.then("team choice", [&p] { return p.settled(&p.screens().teamSelect()); }, [this, &p] {
            EXPECT_EQ(p.stage().title(), "SELECT YOUR TEAM");
            screenshot("2-team");
            pushKey(SDLK_RETURN);  // OK
        });
        s.then("league settings", [&p] { return p.settled(&league(p).settings()); }, [&p] {
            EXPECT_TRUE(p.focused(&league(p).settings().cpuLevelRow()));
            pushKey(SDLK_DOWN);
        });
        s.then("on goalie level", [&p] { return p.focused(&league(p).settings().goalieLevelRow()); },
               [] { pushKey(SDLK_DOWN); });
        s.then("on match duration", [&p] { return p.focused(&league(p).settings().durationRow()); },
               [] { pushKey(SDLK_LEFT); });
        s.then("shortest duration",
               [&p] {
                   return std::any_cast<MatchDuration>(league(p).settings().durationRow().getSelectedValue()) ==
                          MatchDuration::_2X3;
               },
               [this] {
                   screenshot("3-league-settings");
                   pushKey(SDLK_RETURN);  // OK: the league is built
               });
        s.then("hub of the new league", [&p] { return p.settled(&league(p).hub()) && p.menus().championship(); },
               [this, &p, &userTeam] {
                   const Championship& l = *p.menus().championship();
                   EXPECT_EQ(l.currentMatchDayIndex(), 0);
                   EXPECT_EQ(l.settings().matchSettings.duration, MatchDuration::_2X3);
                   userTeam = l.userTeams().front()->name;
                   EXPECT_EQ(p.stage().title(), "LEAGUE \u00bb 1st MATCH DAY");
                   EXPECT_EQ(p.stage().helpText().rfind("Welcome to the league!", 0), 0u);
                   screenshot("4-hub-first-day");
               });
        playMatchDay(p, s, "5-match");
        std::vector<int> tablePixel;
        s.then("hub on the next match day",
               [&p] {
                   return p.settled(&league(p).hub()) && p.menus().championship() &&
                          p.menus().championship()->currentMatchDayIndex() == 1;
               },
               [this, &p] {
                   const Championship& l = *p.menus().championship();
                   EXPECT_EQ(l.userTeams().front()->tableRow.played, 1);
                   EXPECT_EQ(p.stage().title(), "LEAGUE \u00bb 2nd MATCH DAY");
                   EXPECT_EQ(p.stage().helpText().rfind("Your current league position: ", 0), 0u);
                   screenshot("6-hub-second-day");
               });
        s.then("on TABLE", hubItemFocused(p, 1), [] { pushKey(SDLK_RETURN); });
        s.then("table", [&p] { return p.settled(&league(p).table()); }, [this, &p, &tablePixel] {
            tablePixel = p.pixelAt(640, 400);
            screenshot("7-table");
            pushKey(SDLK_ESCAPE);
        });
        s.then("on FIXTURES", hubItemFocused(p, 2), [] { pushKey(SDLK_RETURN); });
        s.then("fixtures", [&p] { return p.settled(&league(p).fixtures()); }, [this, &p] {
            EXPECT_GT(p.stage().getContent().getScrollY(), 0.f);
            EXPECT_NE(league(p).fixtures().homeScore(p.menus().championship()->previousMatchDay()->fixtures[0]->number()).getText(), "-");
            screenshot("8-fixtures");
            pushKey(SDLK_ESCAPE);
        });
        s.then("on OPTIONS", hubItemFocused(p, 3), [] { pushKey(SDLK_RETURN); });
        s.then("settings of the open league", [&p] { return p.settled(&league(p).settings()); }, [this, &p] {
            EXPECT_TRUE(league(p).settings().editsOpenLeague());
            screenshot("9-open-league-settings");
            pushKey(SDLK_ESCAPE);  // OK on B
        });
        s.then("hub again", [&p] { return p.settled(&league(p).hub()); }, [] { pushKey(SDLK_ESCAPE); });  // QUIT
        s.then("main menu after QUIT",
               [&p] { return p.settled(&p.screens().mainMenu()) && !p.menus().championship(); },
               [&p] { p.desktop().requestQuit(); });
        test::LogRecorder log;
        p.run(s);
        EXPECT_EQ(log.count("rror"), 0);
        // The table's dark-grey background shows between its rows.
        ASSERT_EQ(tablePixel.size(), 3u);
        EXPECT_LT(tablePixel[0], 200);
    }
    if (HasFailure()) return;

    // A fresh program on the same data folder continues the slot at its second match day.
    {
        test::ProgramRun p(kProgram, 1);
        test::Script s;
        toSlots(p, s, "10-slots-used");
        s.then("used slot 1",
               [&p] {
                   const std::string text = league(p).saveSlots().slotButton(0).getText();
                   return text.find(" \u2022 2nd Match Day") != std::string::npos &&
                          p.focused(&league(p).saveSlots().slotButton(0));
               },
               [] { pushKey(SDLK_RETURN); });
        s.then("hub continued", [&p] { return p.settled(&league(p).hub()) && p.menus().championship(); },
               [this, &p, &userTeam, &playedBefore] {
                   const Championship& l = *p.menus().championship();
                   EXPECT_EQ(l.currentMatchDayIndex(), 1);
                   EXPECT_EQ(l.userTeams().front()->name, userTeam);
                   playedBefore = l.userTeams().front()->tableRow.played;
                   EXPECT_EQ(p.stage().title(), "LEAGUE \u00bb 2nd MATCH DAY");
                   screenshot("11-hub-continued");
                   pushKey(SDLK_ESCAPE);  // QUIT
               });
        s.then("main menu", [&p] { return p.settled(&p.screens().mainMenu()); }, [&p] { p.desktop().requestQuit(); });
        p.run(s);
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
        test::ProgramRun p(kProgram, 1);
        test::Script s;
        toSlots(p, s, "12-slots-last-day");
        std::vector<int> trophyPixel;
        s.then("slot on its last day", [&p] { return p.focused(&league(p).saveSlots().slotButton(0)); },
               [] { pushKey(SDLK_RETURN); });
        s.then("hub of the last day", [&p] { return p.settled(&league(p).hub()) && p.menus().championship(); },
               [this] { screenshot("13-hub-last-day"); });
        playMatchDay(p, s, "14-last-match");
        s.then("league over", [&p] { return p.settled(&league(p).over()); }, [&p] {
            EXPECT_TRUE(p.menus().championship()->isFinished());
            EXPECT_EQ(league(p).over().position(), 1);
            pushKey(SDLK_ESCAPE);  // too early: ignored
        });
        s.then("trophy and fireworks",
               [&p, frames = 0]() mutable { return ++frames > 60 * 3 && league(p).over().celebrating(); },
               [this, &p, &trophyPixel] {
                   EXPECT_EQ(p.menus().currentScreen(), &league(p).over());
                   trophyPixel = p.pixelAt(640, 360);
                   screenshot("15-league-over");
                   pushKey(SDLK_ESCAPE);  // OK
               });
        s.then("finished hub", [&p] { return p.settled(&league(p).hub()); }, [this, &p] {
            EXPECT_EQ(p.stage().title(), "LEAGUE \u00bb FINISHED");
            EXPECT_EQ(p.stage().helpText(), "CONGRATULATIONS! YOU WON THE CHAMPIONSHIP!");
            screenshot("16-hub-finished");
            pushKey(SDLK_ESCAPE);  // QUIT
        });
        s.then("main menu", [&p] { return p.settled(&p.screens().mainMenu()); }, [&p] { p.desktop().requestQuit(); });
        p.run(s);
        // The gold trophy in the middle: much more red and green than blue.
        ASSERT_EQ(trophyPixel.size(), 3u);
        EXPECT_GT(trophyPixel[0], trophyPixel[2] + 40) << trophyPixel[0] << " " << trophyPixel[1] << " " << trophyPixel[2];
    }
}

}  // namespace
}  // namespace tv
