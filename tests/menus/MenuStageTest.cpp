// The menu stage's frame headless: whatever a screen puts in the info line, the header and
// the footer stay inside the window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/text/T.h"
#include "menus/MenuTestSupport.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuScreen.h"
#include "menus/framework/MenuStage.h"
#include "menus/widgets/AnimatedLabel.h"
#include "support/ScratchFiles.h"

namespace tv {
namespace {

// One sixtieth of a second, the time handed to every act call here, so 60 steps make one second of
// menu time.
constexpr float kStep = 1.f / 60.f;

// A screen with a title, a help text of its choosing and an action on every pad button.
class FullFooterScreen : public MenuScreen {
public:
    FullFooterScreen(MenuManager& manager, std::string help) : MenuScreen(manager) { setHelpText(std::move(help)); }
    // Gives all four pad buttons an action, so the footer is at its fullest and the info line gets
    // the least room. The help text passed to the stage is null, yet the test expects the info
    // line to show the text set in the constructor.
    void show(MenuStage& stage, const std::any&) override {
        setTitle("CONTROLLER ASSIGNMENT");
        stage.setTitle(title());
        stage.setHelpText(nullptr);
        stage.setPadAction(PadButton::A, &okAction());
        stage.setPadAction(PadButton::B, &cancelAction());
        stage.setPadAction(PadButton::X, &selectAction());
        stage.setPadAction(PadButton::Y, &backAction());
    }
};

struct Box {
    float left, bottom, right, top;
};

// Turns the actor's own origin into stage coordinates, so actors nested at different depths can be
// compared, then adds the unscaled size. A corner at (10, 5) with size 100 x 20 gives 10, 5, 110,
// 25.
Box stageBox(const ui::Actor& actor) {
    const ui::Vec2f corner = actor.localToStageCoordinates({0.f, 0.f});
    return {corner.x, corner.y, corner.x + actor.getWidth(), corner.y + actor.getHeight()};
}

constexpr float kSlack = 0.5f;  // pixels of rounding

// Uses EXPECT, so one call reports every edge that is out. The width check is there because an
// actor that was never laid out, with zero width, would pass the four edge checks.
void expectInside(const Box& b, float width, float height, const std::string& what) {
    EXPECT_GE(b.left, -kSlack) << what;
    EXPECT_LE(b.right, width + kSlack) << what;
    EXPECT_GE(b.bottom, -kSlack) << what;
    EXPECT_LE(b.top, height + kSlack) << what;
    EXPECT_GT(b.right - b.left, 0.f) << what << " has no width";
}

TEST(MenuStageFrame, AHelpTextWiderThanTheWindowTicksInsideTheFooter) {
    T::setLanguage(T::Lng::EN);
    auto app = std::make_unique<test::FakeMenuApp>(test::scratchDir("menustage"));
    auto manager = std::make_unique<MenuManager>(*app, test::headlessMenuResources());
    std::string help = "Please move joystick(s) left or right to choose between HOME and AWAY teams.";
    while (help.size() < 600) help += " And once more, to be sure it is wider than any window.";
    FullFooterScreen screen(*manager, help);
    manager->show(&screen);
    // Waits for the screen change to finish, but for at most 100 steps, about 1.7 seconds, so a
    // transition that never ends cannot hang the test.
    for (int i = 0; i < 100 && manager->transition() != 0.f; ++i) manager->act(kStep);

    struct Size {
        int width, height;
    };
    for (const Size s : {Size{1280, 720}, Size{800, 600}, Size{1600, 1000}}) {
        const std::string size = std::to_string(s.width) + " x " + std::to_string(s.height);
        // The window's fields change before the resize, so code that asks the application for its
        // size gets the same numbers as the resize call.
        app->window.windowWidth = s.width;
        app->window.windowHeight = s.height;
        manager->resize(s.width, s.height);
        MenuStage& stage = manager->getStage();
        stage.getRoot().validate();
        const float w = static_cast<float>(s.width);
        const float h = static_cast<float>(s.height);

        ASSERT_EQ(stage.title(), "CONTROLLER ASSIGNMENT");
        ui::Actor* title = stage.getHeader().getCells().at(0).getActor();
        ASSERT_NE(title, nullptr);
        expectInside(stageBox(*title), w, h, "title at " + size);
        expectInside(stageBox(stage.getFooter()), w, h, "footer at " + size);

        // Starts at the window's right edge and sinks to the left edge of the leftmost button, the
        // limit for the info line below.
        float buttonsLeft = w;
        for (PadButton b : kPadButtons) {
            FooterButton& button = stage.footerButton(b);
            ASSERT_TRUE(button.isVisible());
            const Box box = stageBox(button);
            expectInside(box, w, h, "footer button " + std::to_string(ordinal(b)) + " at " + size);
            // A button can lie inside the window and still be pressed narrower than its content
            // wants.
            EXPECT_GE(button.getWidth(), button.getPrefWidth() - kSlack) << "a squeezed button at " << size;
            buttonsLeft = std::min(buttonsLeft, box.left);
        }

        auto* info = dynamic_cast<AnimatedLabel*>(stage.getFooter().getCells().at(0).getActor());
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->getText(), help);
        const Box line = stageBox(*info);
        expectInside(line, w, h, "info line at " + size);
        EXPECT_LE(line.right, buttonsLeft + kSlack) << "the info line runs under the buttons at " << size;
        // Guards the scroll check: the text must really be too wide for its line at this size.
        EXPECT_FALSE(info->fits());
        // 240 steps are four seconds of menu time for the text to start moving.
        for (int i = 0; i < 240; ++i) manager->act(kStep);
        EXPECT_GT(info->getScroll(), 0.f) << "the text ticks inside its line at " << size;
    }
    // The manager was given a pointer to a local screen, so the menus are left while that screen
    // still exists.
    manager->leaveMenus();
}

}  // namespace
}  // namespace tv
