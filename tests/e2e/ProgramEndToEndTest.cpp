// The real program in this process, in a window on the test display: the desktop
// application, GameApp with its real factory, SDL joysticks with a virtual pad, and the
// keyboard through SDL's event queue. It starts, walks the main menu to the credits and
// back, asks to quit and ends cleanly. Screenshots of each screen go to the test output.

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "core/control/InputDevice.h"
#include "core/match/DesktopGameCore.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreens.h"
#include "menus/framework/MenuStage.h"
#include "menus/screens/ConfirmScreen.h"
#include "menus/screens/HowToPlayScreen.h"
#include "menus/screens/MainMenuScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/TeamSelectScreen.h"
#include "support/ProgramHarness.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

using test::pushKey;

// A stuck script gives up after 40 s of frames.
const test::ProgramShape kProgram{.title = "Torvanta end-to-end test", .maxFrames = 60 * 40};

class ProgramEndToEndTest : public test::ProgramHarness {
protected:
    ProgramEndToEndTest() : ProgramHarness("e2e", /*showHumanMarker=*/true) {}
};

TEST_F(ProgramEndToEndTest, MainMenuCreditsAndExitWithAPadAndTheKeyboard) {
    test::ProgramRun p(kProgram, 1);
    test::VirtualPad& pad = p.pad();
    ASSERT_TRUE(pad.ok());

    const auto focusedItem = [&]() {
        const auto& items = p.screens().mainMenu().items().items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (p.focused(items[i])) return static_cast<int>(i);
        }
        return -1;
    };
    int pushFrames = 0;
    std::vector<int> creditsPixel;
    std::vector<int> confirmPixel;
    std::vector<int> footerPixel;

    test::Script s;
    s.then("main menu", [&] { return p.settled(&p.screens().mainMenu()); }, [&] {
        EXPECT_EQ(p.controllers().getDevices().size(), 1u) << "the virtual pad is the one controller";
        EXPECT_EQ(focusedItem(), 0);
        footerPixel = p.pixelAt(4, 716);
        screenshot("1-main-menu");
        pad.axis(0, 32767);  // stick right
    });
    s.then("stick moved the focus", [&] { return focusedItem() != 0 || ++pushFrames >= 60; }, [&] {
        pad.axis(0, 0);
        EXPECT_EQ(focusedItem(), 1) << "one push, one move";
        screenshot("2-focus-moved");
        pushKey(SDLK_LEFT);
    });
    s.then("keyboard moved it back", [&] { return focusedItem() == 0; }, [&] { pushKey(SDLK_y); });
    s.then("credits", [&] { return p.settled(&p.screens().message()); }, [&] {
        EXPECT_EQ(p.stage().title(), "TORVANTA 1.0.0");
        creditsPixel = p.pixelAt(200, 600);
        screenshot("3-credits");
        pad.button(0, true);  // A held ...
        pushFrames = 0;
    });
    s.then("A released", [&] { return ++pushFrames >= 10; }, [&] { pad.button(0, false); });  // ... acts on release: OK
    s.then("back on the main menu", [&] { return p.settled(&p.screens().mainMenu()); }, [&] { pushKey(SDLK_x); });
    s.then("exit question", [&] { return p.settled(&p.screens().confirm()); }, [&] {
        EXPECT_EQ(p.screens().confirm().question(), "Really quit game?");
        confirmPixel = p.pixelAt(200, 600);
        screenshot("4-exit-question");
        pushKey(SDLK_RETURN);  // YES
    });
    test::LogRecorder log;
    p.run(s);
    EXPECT_EQ(log.count("error"), 0);
    // The frame: black footer; the background tinted green for the credits and orange for
    // the question.
    ASSERT_EQ(footerPixel.size(), 3u);
    EXPECT_LT(footerPixel[0] + footerPixel[1] + footerPixel[2], 30);
    ASSERT_EQ(creditsPixel.size(), 3u);
    EXPECT_GT(creditsPixel[1], creditsPixel[0] + 10);
    EXPECT_GT(creditsPixel[1], creditsPixel[2] + 10);
    ASSERT_EQ(confirmPixel.size(), 3u);
    EXPECT_GT(confirmPixel[0], confirmPixel[1]);
    EXPECT_GT(confirmPixel[1], confirmPixel[2]);
}

TEST_F(ProgramEndToEndTest, WithoutAControllerTheRedNoticeLeadsToTheMainMenu) {
    test::ProgramRun p(kProgram);
    std::vector<int> noticePixel;
    test::Script s;
    s.then("notice", [&] { return p.settled(&p.screens().message()); }, [&] {
        EXPECT_TRUE(p.controllers().getDevices().empty());
        EXPECT_EQ(p.screens().message().text().rfind("NO GAME CONTROLLER DETECTED!", 0), 0u);
        noticePixel = p.pixelAt(200, 600);
        screenshot("0-no-controller");
        pushKey(SDLK_RETURN);
    });
    s.then("main menu", [&] { return p.settled(&p.screens().mainMenu()); }, [&] { p.desktop().requestQuit(); });
    p.run(s);
    ASSERT_EQ(noticePixel.size(), 3u);
    EXPECT_GT(noticePixel[0], noticePixel[1] + 10);
    EXPECT_GT(noticePixel[0], noticePixel[2] + 10);
}

// SDL's own removal and arrival of a pad reach the program during a match: it goes on, drops
// the unplugged pad (its player stands at rest) and takes the pad plugged in again.
TEST_F(ProgramEndToEndTest, APadUnpluggedAndPluggedInAgainDuringAMatch) {
    test::ProgramRun p(kProgram, 1);
    ASSERT_TRUE(p.pad().ok());
    InputDevice* held = nullptr;
    test::Script s;
    s.then("main menu", [&] { return p.settled(&p.screens().mainMenu()); });
    s.press("PLAY FRIENDLY", p.pad(), 0);
    s.then("first team", [&] { return p.settled(&p.screens().teamSelect()); });
    s.press("first team chosen", p.pad(), 0);
    s.then("second team", [&] { return p.settled(&p.screens().teamSelect()); });
    s.press("second team chosen", p.pad(), 0);
    s.then("how to play", [&] { return p.settled(&p.screens().howToPlay()); });
    s.press("how to play seen", p.pad(), 0);
    s.then("kick-off", [&] { return p.inMatch() && p.core().isRunning(); }, [&] {
        ASSERT_EQ(p.controllers().getDevices().size(), 1u);
        held = p.controllers().getDevices()[0];
        p.pad().axis(0, 32767);  // running right when the cable comes out
    });
    s.wait("running", 30, [&] {
        EXPECT_FALSE(held->isCentred());
        p.pad().unplug();
    });
    s.then("unplugged", [&] { return p.controllers().getDevices().empty(); }, [&] {
        EXPECT_TRUE(p.inMatch() && p.core().isRunning()) << "the match goes on";
        EXPECT_TRUE(held->isCentred()) << "its player stands at rest";
        screenshot("5-pad-unplugged");
        EXPECT_TRUE(p.plugIn().ok());
    });
    s.then("plugged in again", [&] { return p.controllers().getDevices().size() == 1u; }, [&] {
        EXPECT_EQ(p.controllers().getDevices()[0]->index(), 0) << "the index it had";
        EXPECT_TRUE(p.inMatch() && p.core().isRunning());
    });
    p.quitAfterLastStep(s);
    test::LogRecorder log;
    p.run(s);
    EXPECT_EQ(log.count("error"), 0);
}

}  // namespace
}  // namespace tv
