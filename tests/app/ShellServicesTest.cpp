// The application's services beside the listener: the render-thread queue, the background
// executor and the translation of SDL's input events.

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/input/InputProcessor.h"
#include "platform/input/Keys.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/window/BackgroundExecutor.h"
#include "platform/window/RenderTaskQueue.h"

namespace tv {
namespace {

using namespace std::chrono_literals;

// Checks the hand-over of work between threads and the translation of SDL events without opening a
// window. Posted tasks wait in the queue until drain runs them on the calling thread and returns
// how many it ran. Jobs given to the executor run on its single worker and answer through futures.
// The translator turns an SDL event into a call on a processor, and a recorder writes those calls
// down as text to compare.
TEST(RenderTaskQueueTest, TasksFromOtherThreadsRunOnTheDrainingThreadInOrder) {
    RenderTaskQueue queue;
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the loop is long over when the task runs. The
            // two vectors are touched only by the tasks, and so only on the draining thread, and
            // need no lock.
            queue.post([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    poster.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame drains the queue";
    EXPECT_EQ(queue.drain(), 3);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.drain(), 0);
}

TEST(RenderTaskQueueTest, ATaskPostedWhileDrainingWaitsForTheNextFrame) {
    RenderTaskQueue queue;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        queue.post(again);
    };
    queue.post(again);
    // The task posts itself again each time it runs. A drain that went on until the queue was
    // empty would never return here, so it must stop at the tasks that were waiting when it began.
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.empty());
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(runs, 2);
}

TEST(RenderTaskQueueTest, AThrowingTaskKeepsTheRestForTheNextDrain) {
    RenderTaskQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([] { throw std::runtime_error("broken"); });
    queue.post([&] { ran.push_back(3); });
    // The exception leaves drain at the second task. The first has run, the third is still queued,
    // and the broken one is gone, or the next drain would throw again instead of returning 1.
    EXPECT_THROW(queue.drain(), std::runtime_error);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(queue.drain(), 1);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST(BackgroundExecutorTest, RunsJobsOneAtATimeInOrderOnOneWorker) {
    BackgroundExecutor executor;
    EXPECT_FALSE(executor.hasWorker()) << "no thread before the first job";
    std::atomic<int> running{0};
    std::atomic<int> overlap{0};
    std::vector<std::future<std::thread::id>> results;
    std::vector<int> order;
    std::mutex orderMutex;
    for (int i = 0; i < 5; ++i) {
        results.push_back(executor.submit([&, i] {
            // fetch_add returns the value before the addition, so anything but 0 means that
            // another job is inside at this moment. The short sleep below keeps each job inside
            // long enough for an overlap to show.
            if (running.fetch_add(1) != 0) ++overlap;
            std::this_thread::sleep_for(2ms);
            {
                // With one worker the lock is never contended. It is there so that jobs running
                // side by side would show up as a failed check and not as a data race on the
                // vector.
                std::lock_guard<std::mutex> lock(orderMutex);
                order.push_back(i);
            }
            running.fetch_sub(1);
            return std::this_thread::get_id();
        }));
    }
    std::vector<std::thread::id> ids;
    // get() waits for each job, so all five are finished before order is read without the lock.
    for (auto& r : results) ids.push_back(r.get());
    EXPECT_EQ(overlap.load(), 0);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const auto& id : ids) {
        EXPECT_EQ(id, ids.front());
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

TEST(BackgroundExecutorTest, AFailedJobReportsThroughItsFuture) {
    BackgroundExecutor executor;
    auto failing = executor.submit([]() -> int { throw std::runtime_error("cannot copy teams"); });
    auto fine = executor.submit([] { return 7; });
    try {
        // The exception thrown on the worker is stored in the future and thrown again here, on the
        // caller's thread, with its message intact.
        failing.get();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot copy teams");
    }
    EXPECT_EQ(fine.get(), 7) << "the worker goes on after a failure";
}

TEST(BackgroundExecutorTest, TheIdleWorkerEndsAndANewOneStartsOnDemand) {
    // The argument is the idle time after which the worker ends, kept short for the test.
    BackgroundExecutor executor(20ms);
    EXPECT_EQ(executor.submit([] { return 1; }).get(), 1);
    // Polls for up to about a second (500 times 2 ms) and stops as soon as the worker is gone,
    // which is quicker and steadier than one fixed sleep.
    for (int i = 0; i < 500 && executor.hasWorker(); ++i) std::this_thread::sleep_for(2ms);
    EXPECT_FALSE(executor.hasWorker()) << "an idle program keeps no thread";
    // The worker has ended by now, so this result can come only from a new one.
    EXPECT_EQ(executor.submit([] { return 2; }).get(), 2);
}

TEST(BackgroundExecutorTest, ShutdownDropsQueuedJobsWaitsForTheRunningOneAndRefusesMore) {
    BackgroundExecutor executor;
    // Two signals fix the order of events: started tells the test that the first job is running,
    // release lets that job finish.
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> firstFinished{false};
    auto first = executor.submit([&] {
        started.set_value();
        released.wait();
        firstFinished = true;
        return 1;
    });
    auto queued = executor.submit([] { return 2; });
    // Without this wait the shutdown could come before the first job had begun, and that job would
    // be dropped as well. The second job cannot start meanwhile, since the only worker is held by
    // the first.
    started.get_future().wait();
    // The release has to come from another thread, because shutdownNow blocks this one until the
    // running job ends. The delay gives the shutdown time to begin while the job is still held.
    std::thread releaser([&] {
        std::this_thread::sleep_for(10ms);
        release.set_value();
    });
    executor.shutdownNow();
    releaser.join();
    EXPECT_TRUE(firstFinished) << "shutdown waits for the running job";
    EXPECT_EQ(first.get(), 1);
    try {
        queued.get();
        ADD_FAILURE() << "a dropped job ran";
    } catch (const std::future_error& e) {
        // A job dropped unrun destroys its promise without a value, and the future reports that as
        // broken_promise. A caller waiting on a dropped job therefore gets an error and does not
        // hang.
        EXPECT_EQ(e.code(), std::future_errc::broken_promise);
    }
    EXPECT_THROW(executor.submit([] { return 3; }), std::logic_error);
}

// Writes down every call it gets.
class RecordingProcessor : public InputProcessor {
public:
    bool keyDown(int k) override { return note("down " + std::to_string(k)); }
    bool keyUp(int k) override { return note("up " + std::to_string(k)); }
    bool touchDown(int x, int y, int p, int b) override { return note(at("touchDown", x, y, p) + " b" + std::to_string(b)); }
    bool touchUp(int x, int y, int p, int b) override { return note(at("touchUp", x, y, p) + " b" + std::to_string(b)); }
    bool touchDragged(int x, int y, int p) override { return note(at("dragged", x, y, p)); }
    // The call carries no pointer number, so 0 is written to keep the same format as the touches.
    bool mouseMoved(int x, int y) override { return note(at("moved", x, y, 0)); }
    bool scrolled(float x, float y) override {
        // The cast cuts off fractions, so only whole scroll steps can be told apart in the record.
        return note("scrolled " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
    }
    std::vector<std::string> calls;

private:
    bool note(std::string s) {
        calls.push_back(std::move(s));
        return true;
    }
    // Builds texts such as "touchDown 11,21 p1": position first, then the pointer number after
    // "p".
    static std::string at(const char* what, int x, int y, int p) {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y) + " p" + std::to_string(p);
    }
};

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlInputTranslatorTest, TheGameKeysArePassedOnAndRepeatsArePresses) {
    struct Case {
        SDL_Keycode sdl;
        int key;
    };
    const std::vector<Case> cases{
        {SDLK_UP, Keys::UP},         {SDLK_DOWN, Keys::DOWN},       {SDLK_LEFT, Keys::LEFT},
        {SDLK_RIGHT, Keys::RIGHT},   {SDLK_a, Keys::A},             {SDLK_b, Keys::B},
        {SDLK_x, Keys::X},           {SDLK_y, Keys::Y},             {SDLK_SPACE, Keys::SPACE},
        {SDLK_RETURN, Keys::ENTER},  {SDLK_KP_ENTER, Keys::ENTER},  {SDLK_BACKSPACE, Keys::BACKSPACE},
        {SDLK_ESCAPE, Keys::ESCAPE}, {SDLK_F1, Keys::UNKNOWN},      {SDLK_q, Keys::UNKNOWN},
    };
    // Both Return and the keypad's Enter become ENTER, while a key the game does not use becomes
    // UNKNOWN.
    for (const Case& c : cases) EXPECT_EQ(SdlInputTranslator::keyCode(c.sdl), c.key) << c.sdl;

    SdlInputTranslator translator;
    RecordingProcessor p;
    EXPECT_TRUE(translator.translate(key(SDL_KEYDOWN, SDLK_DOWN), &p));
    EXPECT_TRUE(translator.translate(key(SDL_KEYDOWN, SDLK_DOWN, true), &p));
    EXPECT_TRUE(translator.translate(key(SDL_KEYUP, SDLK_DOWN), &p));
    EXPECT_FALSE(translator.translate(key(SDL_KEYDOWN, SDLK_F1), &p)) << "not a key of the game";
    EXPECT_FALSE(translator.translate(key(SDL_KEYDOWN, SDLK_RETURN), nullptr)) << "no processor";
    // Only three calls are recorded for the five events: F1 is stopped before the processor, and
    // the event with a null processor has nowhere to go. The held key's repeat looks just like a
    // first press.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"down 20", "down 20", "up 20"}));
}

TEST(SdlInputTranslatorTest, MouseIsPointerZeroAndDragsWhileAButtonIsHeld) {
    SdlInputTranslator translator;
    RecordingProcessor p;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    translator.translate(e, &p);
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 11;
    down.button.y = 21;
    translator.translate(down, &p);
    // The same motion event is sent again with only x changed, so y stays 20. Because the left
    // button is now down, it arrives as a drag and not as a move.
    e.motion.x = 12;
    translator.translate(e, &p);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    translator.translate(up, &p);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The sign is turned round on the way: 1 from SDL reaches the processor as -1.
    wheel.wheel.y = 1;  // away from the user
    translator.translate(wheel, &p);
    SDL_Event fromTouch = down;
    // SDL can make mouse events out of touches and marks them with this id. The fingers already
    // arrive as events of their own, so passing these on would count one touch twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(translator.translate(fromTouch, &p)) << "a finger's made-up mouse click";
    EXPECT_EQ(p.calls, (std::vector<std::string>{"moved 10,20 p0", "touchDown 11,21 p0 b0", "dragged 12,20 p0",
                                                 "touchUp 11,21 p0 b0", "scrolled 0 -1"}));
}

TEST(SdlInputTranslatorTest, FingersTakeTheLowestFreePointerFromOneInWindowPixels) {
    SdlInputTranslator translator;
    // With 101 by 51 pixels the far edges are 100 and 50: a position of 1.0 gives the last pixel,
    // 0.5 gives 50,25 and 0.9 gives 90.
    translator.setWindowSize(101, 51);
    RecordingProcessor p;
    translator.translate(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), &p);
    translator.translate(finger(SDL_FINGERDOWN, 88, 1.f, 0.f), &p);
    translator.translate(finger(SDL_FINGERUP, 77, 0.5f, 0.5f), &p);
    // Finger 77 had pointer 1 and finger 88 has pointer 2. Lifting 77 freed 1, so the new finger
    // takes 1 and not 3, while 88 keeps its number in the drag that follows. Pointer 0 is never
    // given to a finger, as it belongs to the mouse.
    translator.translate(finger(SDL_FINGERDOWN, 99, 0.f, 1.f), &p);
    translator.translate(finger(SDL_FINGERMOTION, 88, 0.9f, 0.f), &p);
    EXPECT_FALSE(translator.translate(finger(SDL_FINGERMOTION, 12345, 0.f, 0.f), &p)) << "never went down";
    EXPECT_EQ(p.calls, (std::vector<std::string>{"touchDown 50,25 p1 b0", "touchDown 100,0 p2 b0",
                                                 "touchUp 50,25 p1 b0", "touchDown 0,50 p1 b0", "dragged 90,0 p2"}));
}

}  // namespace
}  // namespace tv
