// A league played in the real program, in a window on the test display, with an SDL virtual
// pad as the one controller and the keyboard: PLAY LEAGUE, an empty slot, a team, the
// shortest match duration, the hub, a match day played to its end, table, fixtures and
// settings, QUIT. A fresh program on the same data folder continues the slot where it was
// left. The data layer brings that league to its last match day with the user on top, and
// two copies of the new league to theirs so that the user ends 2nd and 20th whatever the
// last match gives; a third program plays the three to LEAGUE OVER, where the message must
// read on its backing. Screenshots of every screen go to the test output.
//
// A real half of 2x3' lasts three minutes; once the match has started with the league's
// settings, the script shortens the running clock so the test ends in seconds.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/match/MatchClock.h"
#include "core/match/StepModes.h"
#include "core/support/GameConfig.h"
#include "data/league/Championship.h"
#include "data/text/T.h"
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
#include "support/TextContrast.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

using test::pushKey;

constexpr float kShortHalf = 3.f;  // seconds: the running clock's half once the match is on

// On a frame clock of exactly 1/60 s, so the script's frame counts mean the same whatever the
// load on the test machine, and with fixed seeds; a stuck script gives up after 120 s of frames.
const test::ProgramShape kProgram{.title = "Torvanta league end-to-end test",
                                  .fixedClock = true,
                                  .seeds = GameCore::Seeds{2027, 104},
                                  .maxFrames = 60 * 120};
// Three leagues played to their end in one run.
const test::ProgramShape kThreeLeagues{.title = "Torvanta league end-to-end test",
                                       .fixedClock = true,
                                       .seeds = GameCore::Seeds{2027, 105},
                                       .maxFrames = 60 * 300};

// Copies of the new league, finished in these places.
constexpr int kSecondSlot = 1;
constexpr int kLowSlot = 2;
constexpr int kLowPlace = 20;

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
        // The player takes the kick-offs and passes: PASS pressed and released in turn. A
        // goal's replay waits at its end for SHOOT, which PASS would only pause and resume.
        s.then("match over",
               [&p, frames = 0]() mutable {
                   ++frames;
                   const bool replay = &p.core().currentMode() == &p.core().stepModes().replayMode();
                   p.pad().button(replay ? 1 : 0, (frames / 10) % 2 != 0);
                   p.pad().button(replay ? 0 : 1, false);
                   return !p.inMatch();
               },
               [&p] {
                   p.pad().button(0, false);
                   p.pad().button(1, false);
               });
    }

    // Every match day but the last through the data layer, so that the user's team ends at
    // `place` whatever the last match gives: the place - 1 teams above it win every match
    // against the others, the teams below lose theirs, and each group draws within itself.
    // Every gap is then more than the three points of one match; the user's last opponent
    // is kept below, so that no gap depends on that match.
    void prepareToFinishAt(int slot, int place) {
        auto l = Championship::open(slotFolder(slot));
        const LeagueTeam* user = l->userTeams().front();
        const LeagueTeam* lastOpponent = nullptr;
        for (const Fixture* f : l->schedule().matchDays().back().fixtures) {
            if (&f->home() == user) lastOpponent = &f->away();
            if (&f->away() == user) lastOpponent = &f->home();
        }
        ASSERT_NE(lastOpponent, nullptr);
        std::vector<const LeagueTeam*> others;
        for (const LeagueTeam* t : l->table().teams()) {
            if (t != user && t != lastOpponent) others.push_back(t);
        }
        others.push_back(lastOpponent);
        ASSERT_LE(place, static_cast<int>(others.size())) << "the last opponent must end below";
        const auto group = [&](const LeagueTeam& t) {  // 0 above the user, 1 the user, 2 below
            if (&t == user) return 1;
            return std::find(others.begin(), others.end(), &t) - others.begin() < place - 1 ? 0 : 2;
        };
        const int last = static_cast<int>(l->schedule().matchDays().size()) - 1;
        while (l->currentMatchDayIndex() < last) {
            for (Fixture* f : l->currentMatchDay().fixtures) {
                const int home = group(f->home());
                const int away = group(f->away());
                const MatchResult r = home < away ? MatchResult{1, 0} : home > away ? MatchResult{0, 1} : MatchResult{1, 1};
                ASSERT_TRUE(l->recordResult(*f, r, true));
            }
            ASSERT_TRUE(l->finishMatchDay());
        }
        ASSERT_TRUE(l->writeInfo());
        l->close();
    }

    // From the main menu: slot `slot` on its last match day, the match played, LEAGUE OVER
    // for `place` with its message legible (and whatever onOver checks), OK, the finished
    // hub with its line `info`, QUIT.
    void finishLeague(test::ProgramRun& p, test::Script& s, int slot, int place, const std::string& info,
                      const std::function<void()>& onOver = {}) {
        const std::string name = "slot" + std::to_string(slot + 1);
        toSlots(p, s, name + "-slots-last-day");
        s.then("on slot " + std::to_string(slot + 1),
               [&p, slot, frames = 0]() mutable {
                   if (p.focused(&league(p).saveSlots().slotButton(slot))) return true;
                   if (p.settled(&league(p).saveSlots()) && ++frames % 10 == 0) pushKey(SDLK_DOWN);
                   return false;
               },
               [] { pushKey(SDLK_RETURN); });
        s.then("hub of the last day", [&p] { return p.settled(&league(p).hub()) && p.menus().championship(); },
               [this, name] { screenshot(name + "-hub-last-day"); });
        playMatchDay(p, s, name + "-last-match");
        s.then("league over", [&p] { return p.settled(&league(p).over()); }, [&p, place] {
            EXPECT_TRUE(p.menus().championship()->isFinished());
            EXPECT_EQ(league(p).over().position(), place);
            EXPECT_EQ(league(p).over().message().getText(), LeagueOverScreen::messageFor(place));
            pushKey(SDLK_ESCAPE);  // too early: ignored
        });
        s.then("trophy in",
               [&p, frames = 0]() mutable { return ++frames > 60 * 3; },
               [this, &p, name, onOver] {
                   EXPECT_EQ(p.menus().currentScreen(), &league(p).over());
                   const test::TextContrast c = test::darkTextContrast(league(p).over().message());
                   EXPECT_GE(c.backing - c.text, 100) << "the message against its backing: " << c.backing << " and "
                                                      << c.text;
                   EXPECT_GT(c.letters, 200);
                   if (onOver) onOver();
                   screenshot(name + "-league-over");
                   pushKey(SDLK_ESCAPE);  // OK
               });
        s.then("finished hub", [&p] { return p.settled(&league(p).hub()); }, [this, &p, name, info] {
            EXPECT_EQ(p.stage().title(), "LEAGUE \u00bb FINISHED");
            EXPECT_EQ(p.stage().helpText(), info);
            screenshot(name + "-hub-finished");
            pushKey(SDLK_ESCAPE);  // QUIT
        });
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
                   // The new league, before its first match, to be finished elsewhere in the table.
                   for (int slot : {kSecondSlot, kLowSlot}) {
                       fs::copy(slotFolder(0), slotFolder(slot), fs::copy_options::recursive);
                   }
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

    // The copies of the new league, to end in 2nd and in 20th place.
    prepareToFinishAt(kSecondSlot, 2);
    prepareToFinishAt(kLowSlot, kLowPlace);
    if (HasFailure()) return;

    // The last match day of each played to the league-over screen, in one run: the first
    // place with its trophy and fireworks, then the second and the twentieth.
    {
        test::ProgramRun p(kThreeLeagues, 1);
        test::Script s;
        std::vector<int> trophyPixel;
        finishLeague(p, s, 0, 1, "CONGRATULATIONS! YOU WON THE CHAMPIONSHIP!", [&p, &trophyPixel] {
            EXPECT_TRUE(league(p).over().celebrating());
            // Halfway between the message's panel and the top of the trophy's square.
            const ui::Image& trophy = league(p).over().trophy();
            const ui::Vec2f corner = trophy.localToStageCoordinates({0.f, 0.f});
            const ui::Table& panel = league(p).over().messagePanel();
            const float panelTop = panel.localToStageCoordinates({0.f, panel.getHeight()}).y;
            const float y = (panelTop + corner.y + trophy.getHeight()) / 2.f;
            trophyPixel = p.pixelAt(static_cast<int>(corner.x + trophy.getWidth() / 2.f),
                                    kProgram.height - static_cast<int>(y));
        });
        finishLeague(p, s, kSecondSlot, 2, "Well done, you finished 2nd! Now go for gold!");
        finishLeague(p, s, kLowSlot, kLowPlace, "You finished " + T::ordinal(kLowPlace));
        s.then("main menu", [&p] { return p.settled(&p.screens().mainMenu()); }, [&p] { p.desktop().requestQuit(); });
        p.run(s);
        // The gold trophy: much more red and green than blue.
        ASSERT_EQ(trophyPixel.size(), 3u);
        EXPECT_GT(trophyPixel[0], trophyPixel[2] + 40) << trophyPixel[0] << " " << trophyPixel[1] << " " << trophyPixel[2];
    }
}

}  // namespace
}  // namespace tv
