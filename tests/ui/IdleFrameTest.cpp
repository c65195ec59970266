/*
 * Checks that a screen with nothing new to show runs its act and layout passes without one counted
 * allocation. The table of labels and buttons is built and warmed up with counting off, then a
 * shared counter is cleared and switched on for 120 frames.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "support/AllocationCounter.h"
#include "ui/actions/Actions.h"
#include "ui/layout/Table.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextButton.h"

namespace tv::ui {
namespace {

TEST(IdleFrame, ActAndLayoutOfAStillScreenAllocateNothing) {
    auto skin = test::fixtureSkin();
    Stage stage(800.f, 600.f);
    Table root;
    root.setFillParent(true);
    stage.addActor(root);
    std::vector<std::unique_ptr<Label>> labels;
    std::vector<std::unique_ptr<TextButton>> buttons;
    for (int i = 0; i < 20; ++i) {
        labels.push_back(std::make_unique<Label>("ROW " + std::to_string(i), *skin));
        buttons.push_back(std::make_unique<TextButton>("GO", *skin));
        root.add(*labels.back()).expandX().left();
        root.add(*buttons.back()).pad(4).row();
    }
    // The endless fade keeps an action at work while counting, so stepping and restarting it must
    // not allocate either. The counted 120 frames of 1/60 s last 2 s, as long as one full cycle of
    // 1 s down and 1 s up.
    buttons[3]->addAction(actions::forever(actions::sequence(actions::alpha(0.5f, 1.f), actions::alpha(1.f, 1.f))));
    stage.setKeyboardFocus(buttons[2].get());
    stage.mouseMoved(780, 20);  // a resting mouse over a button
    // Warm up: the first frames lay out and grow the buffers.
    for (int i = 0; i < 3; ++i) {
        stage.act(1.f / 60.f);
        stage.getRoot().validate();
    }

    test::allocations = 0;
    test::countingAllocations = true;
    for (int i = 0; i < 120; ++i) {
        stage.act(1.f / 60.f);
        stage.getRoot().validate();
    }
    test::countingAllocations = false;
    EXPECT_EQ(test::allocations.load(), 0);
    EXPECT_GT(labels[0]->getWidth(), 0.f);  // the screen really was laid out
}

}  // namespace
}  // namespace tv::ui
