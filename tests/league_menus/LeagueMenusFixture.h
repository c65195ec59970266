#pragma once
// The league screens headless: the menu manager over the scripted application, leagues made
// in memory from small teams and saved in a slot, and helpers that drive the fades and the
// render-thread queue.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "data/league/Championship.h"
#include "data/text/T.h"
#include "league/LeagueTestSupport.h"
#include "menus/MenuTestSupport.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/WaitScreen.h"
#include "platform/input/Keys.h"

namespace tv::test {

class LeagueMenusFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    void SetUp() override {
        T::setLanguage(T::Lng::EN);
        setenv("TZ", "UTC", 1);
        tzset();
        app_ = std::make_unique<FakeMenuApp>(scratchDir("league_menus"));
        manager_ = std::make_unique<MenuManager>(*app_, headlessMenuResources());
    }
    void TearDown() override {
        if (manager_) manager_->leaveMenus();
        manager_.reset();
    }

    MenuManager& menus() { return *manager_; }
    MenuStage& stage() { return manager_->getStage(); }
    LeagueScreens& league() { return manager_->screens().league(); }
    MenuScreen* current() { return manager_->currentScreen(); }

    void steps(int n) {
        for (int i = 0; i < n; ++i) manager_->act(kStep);
    }
    // Until no screen change and no fade to black runs; the fade's task runs in a draw.
    void settle() {
        for (int i = 0; i < 200 && (manager_->transition() != 0.f || manager_->overlay() >= 0.f); ++i) {
            manager_->act(kStep);
            if (manager_->overlay() == 0.f) manager_->draw();
        }
        ASSERT_EQ(manager_->transition(), 0.f);
    }
    // The league job's end: its worker is joined, then its hand-back runs as before a frame.
    void finishJob() {
        league().wait().join();
        app_->window.runPostedTasks();
        settle();
    }
    bool key(int code) { return stage().keyDown(code); }

    // A league of `teams` made teams (user team `user`) saved in slot, with `played` match
    // days played, closed again.
    void saveLeague(int slot, int teams, int user, int played, std::vector<std::string> names = {}) {
        TeamSet set(teams, names);
        auto l = Championship::create(menus().saveGames().folderOf(slot), set.pointers(), user,
                                      ChampionshipSettings::DEFAULTS, 7);
        for (int i = 0; i < played; ++i) ASSERT_TRUE(l->finishMatchDay());
        ASSERT_TRUE(l->writeInfo());
        ASSERT_TRUE(l->writeSettings());
        l->close();
    }
    // Opens the league in slot as the open league and shows the hub.
    Championship& openSlot(int slot) {
        league().openLeague(Championship::open(menus().saveGames().folderOf(slot), 9));
        settle();
        return *menus().championship();
    }

    std::unique_ptr<FakeMenuApp> app_;
    std::unique_ptr<MenuManager> manager_;
};

}  // namespace tv::test
