// The real program in this process, in a window on the test display: the desktop
// application, GameApp with its real factory, SDL joysticks with a virtual pad, and the
// keyboard through SDL's event queue. It starts, walks the main menu to the credits and
// back, asks to quit and ends cleanly; the how-to-play picture fits its frame. Screenshots of each screen go to the test output.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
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
#include "menus/screens/MatchMenuScreens.h"
#include "menus/screens/PauseScreen.h"
#include "menus/screens/MessageScreen.h"
#include "menus/screens/TeamSelectScreen.h"
#include "menus/widgets/PatchedScrollPane.h"
#include "platform/gfx/Texture.h"
#include "platform/window/Screenshot.h"
#include "ui/widgets/Image.h"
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

TEST_F(ProgramEndToEndTest, HowToPlayShowsTheWholePictureInsideTheContentArea) {
    test::ProgramRun p(kProgram, 1);
    test::VirtualPad& pad = p.pad();
    ASSERT_TRUE(pad.ok());
    ui::Rect picture{};
    ui::Rect area{};
    int brightInBottomLine = 0;
    int bottomLineSamples = 0;

    test::Script s;
    s.then("main menu", [&] { return p.settled(&p.screens().mainMenu()); });
    for (int i = 0; i < 3; ++i) s.push("right to HOW TO PLAY", pad, 1.f, 0.f);
    s.press("HOW TO PLAY", pad, 0);
    s.then("the picture", [&] { return p.settled(&p.screens().howToPlay()); }, [&] {
        const ui::Image& image = p.screens().howToPlay().image();
        ASSERT_NE(image.getDrawable(), nullptr);
        const ui::Vec2f corner = image.localToStageCoordinates({image.getImageX(), image.getImageY()});
        picture = {corner.x, corner.y, image.getImageWidth(), image.getImageHeight()};
        PatchedScrollPane& pane = p.stage().getContent();
        const ui::Vec2f paneCorner = pane.localToStageCoordinates({0.f, 0.f});
        area = {paneCorner.x, paneCorner.y, pane.getWidth(), pane.getHeight()};
        // The picture's bottom line of text ("BALL IN THE AIR ...") lies between rows 640
        // and 662 of 720: where its letters are, the frame shows them too.
        const std::optional<Pixmap> source = loadImageAsset(HowToPlayScreen::kPicture);
        ASSERT_TRUE(source.has_value());
        const Pixmap frame = readFramebuffer(0, 0, 1280, 720);
        const auto bright = [](std::uint32_t rgba) {
            return std::min({(rgba >> 24) & 0xffu, (rgba >> 16) & 0xffu, (rgba >> 8) & 0xffu}) > 170u;
        };
        for (int v = 640; v <= 662; v += 2) {
            for (int u = 145; u <= 1135; u += 3) {
                if (!bright(source->pixel(u, v))) continue;
                const float fx = picture.x + picture.width * (static_cast<float>(u) + 0.5f) / 1280.f;
                const float fy = picture.y + picture.height * (1.f - (static_cast<float>(v) + 0.5f) / 720.f);
                const int x = static_cast<int>(fx);
                const int y = static_cast<int>(fy);
                ++bottomLineSamples;
                if (x < 0 || x >= 1280 || y < 0 || y >= 720) continue;
                // The frame's rows run from the top, the stage's y from the bottom.
                const std::uint8_t* px = &frame.rgba[static_cast<std::size_t>(((719 - y) * 1280 + x) * 4)];
                if (std::min({px[0], px[1], px[2]}) > 120) ++brightInBottomLine;
            }
        }
        screenshot("5-how-to-play");
    });
    s.press("OK on B goes back", pad, 1);
    s.then("main menu again", [&] { return p.settled(&p.screens().mainMenu()); });
    p.quitAfterLastStep(s);
    test::LogRecorder log;
    p.run(s);
    EXPECT_EQ(log.count("error"), 0);

    // Scaled to fit the content area less the padding of 16, with the picture's aspect.
    constexpr float kPad = 16.f;
    EXPECT_GE(picture.x, area.x + kPad - 0.5f);
    EXPECT_LE(picture.x + picture.width, area.x + area.width - kPad + 0.5f);
    EXPECT_GE(picture.y, area.y + kPad - 0.5f);
    EXPECT_LE(picture.y + picture.height, area.y + area.height - kPad + 0.5f);
    EXPECT_NEAR(picture.width / picture.height, 1280.f / 720.f, 0.01f);
    EXPECT_TRUE(std::abs(picture.width - (area.width - 2.f * kPad)) < 1.f ||
                std::abs(picture.height - (area.height - 2.f * kPad)) < 1.f)
        << "as large as the area lets it be: " << picture.width << " x " << picture.height;
    // Its bottom line is drawn, not cut by the footer (letters blur a little when scaled).
    ASSERT_GT(bottomLineSamples, 100);
    EXPECT_GT(brightInBottomLine, bottomLineSamples * 6 / 10) << "of " << bottomLineSamples;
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
// the unplugged pad (its player stands at rest), and the pad plugged in again plays for its
// side again: its stick runs the player and its START pauses the match.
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
        EXPECT_EQ(p.controllers().getDevices()[0], held) << "the device the match holds";
        EXPECT_TRUE(p.inMatch() && p.core().isRunning());
        p.pad(1).axis(0, 32767);
    });
    s.wait("running again", 10, [&] {
        EXPECT_FALSE(held->isCentred()) << "its player runs again";
        p.pad(1).axis(0, 0);
    });
    s.hold("START", [&] { p.pad(1).button(3, true); }, [&] { p.pad(1).button(3, false); });  // a pad made mid-run
    s.then("paused", [&] { return p.settled(&p.screens().matchMenus().pause()); },
           [&] { screenshot("5-pad-plugged-in-again-paused"); });
    p.quitAfterLastStep(s);
    test::LogRecorder log;
    p.run(s);
    EXPECT_EQ(log.count("error"), 0);
}

}  // namespace
}  // namespace tv
