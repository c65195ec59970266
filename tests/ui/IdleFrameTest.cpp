#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/actions/Actions.h"
#include "ui/layout/Table.h"
#include "ui/scene/Stage.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextButton.h"

// Counts allocations while a test asks it to.
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
    buttons[3]->addAction(actions::forever(actions::sequence(actions::alpha(0.5f, 1.f), actions::alpha(1.f, 1.f))));
    stage.setKeyboardFocus(buttons[2].get());
    stage.mouseMoved(780, 20);  // a resting mouse over a button
    // Warm up: the first frames lay out and grow the buffers.
    for (int i = 0; i < 3; ++i) {
        stage.act(1.f / 60.f);
        stage.getRoot().validate();
    }

    allocations = 0;
    counting = true;
    for (int i = 0; i < 120; ++i) {
        stage.act(1.f / 60.f);
        stage.getRoot().validate();
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(labels[0]->getWidth(), 0.f);  // the screen really was laid out
}

}  // namespace
}  // namespace tv::ui
