// The pad's stick up and down on the screens laid out in rows: up is the row above, down the
// row below, on option rows, the team choice and the save slots.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "friendly/FriendlyTestSupport.h"
#include "menus/flows/FriendlyLauncher.h"
#include "menus/framework/MenuScreens.h"
#include "menus/league/LeagueScreens.h"
#include "menus/league/SaveSlotScreen.h"
#include "menus/options/MatchOptionsScreen.h"
#include "menus/options/OptionScreens.h"
#include "menus/screens/TeamSelectScreen.h"
#include "ui/scene/Actor.h"
#include "ui/scene/Group.h"

namespace tv {
namespace {

class StickRowsTest : public test::FriendlyFixture {};

struct RowsCase {
    const char* screen;
    // Shows the screen; returns its first three rows from the top.
    std::function<std::vector<ui::Actor*>(MenuManager&)> show;
};

TEST_F(StickRowsTest, UpIsTheRowAboveAndDownTheRowBelow) {
    start(1);
    const RowsCase cases[] = {
        {"gameplay options",
         [](MenuManager& m) {
             MatchOptionsScreen& s = m.screens().options().gameplay();
             m.show(&s);
             return std::vector<ui::Actor*>(s.rows().begin(), s.rows().begin() + 3);
         }},
        {"team choice",
         [](MenuManager& m) {
             m.friendlyLauncher().launch();
             TeamSelectScreen& s = m.screens().teamSelect();
             return std::vector<ui::Actor*>{&s.countryRow(), &s.divisionRow(), &s.teamRow()};
         }},
        {"save slots",
         [](MenuManager& m) {
             SaveSlotScreen& s = m.screens().league().saveSlots();
             m.show(&s);
             return std::vector<ui::Actor*>{&s.slotButton(0), &s.slotButton(1), &s.slotButton(2)};
         }},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.screen);
        menus().leaveMenus();
        const std::vector<ui::Actor*> rows = c.show(menus());
        settle();
        ASSERT_EQ(rows.size(), 3u);
        // Where the navigator sees a row: a value selector reports its name label's place.
        stage().getRoot().validate();
        const auto stageY = [](const ui::Actor* a) {
            const ui::Group* parent = a->getParent();
            return parent ? parent->localToStageCoordinates({a->getX(), a->getY()}).y : a->getY();
        };
        ASSERT_GT(stageY(rows[0]), stageY(rows[1])) << "the first row on top";
        ASSERT_GT(stageY(rows[1]), stageY(rows[2]));
        stage().setKeyboardFocus(rows[1]);

        push(0, 0.f, -1.f);
        EXPECT_EQ(stage().getKeyboardFocus(), rows[0]) << "up";
        push(0, 0.f, 1.f);
        EXPECT_EQ(stage().getKeyboardFocus(), rows[1]) << "down";
        push(0, 0.f, 1.f);
        EXPECT_EQ(stage().getKeyboardFocus(), rows[2]) << "down again";
    }
}

}  // namespace
}  // namespace tv
