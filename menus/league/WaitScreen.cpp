/*
 * Runs one job at a time on a worker thread and brings its answer back to the render thread.
 * prepare() stores the task, show() starts it, and the worker posts a continuation that runs
 * unless dispose() has released alive_ by then.
 */
#include "menus/league/WaitScreen.h"

#include <cmath>
#include <exception>

#include "core/support/Log.h"
#include "menus/framework/MenuApp.h"
#include "menus/framework/MenuManager.h"
#include "menus/framework/MenuResources.h"
#include "menus/framework/MenuStage.h"
#include "platform/window/Application.h"

namespace tv {

WaitScreen::WaitScreen(MenuManager& manager) : MenuScreen(manager), label_(" ", manager.getResources().skin()) {
    table_.pad(16.f);
    table_.add(label_);
}

WaitScreen::~WaitScreen() { dispose(); }

void WaitScreen::prepare(std::string text, Task task) {
    // Waits for an earlier worker; until that is joined, show() would not start the new task.
    join();
    label_.setText(text);
    task_ = std::move(task);
}

void WaitScreen::show(MenuStage& stage, const std::any&) {
    setTitle("");
    stage.setTitle(title());
    stage.setHelpText(nullptr);
    stage.setContentWidget(&table_);
    stage.setFocusables(nullptr);
    stage.setScrollable(false);
    if (!task_ || worker_.joinable()) return;
    Task task = std::move(task_);
    // A moved-from std::function has an unspecified value, so it is emptied by hand; showing the
    // screen again then starts nothing.
    task_ = nullptr;
    Application& application = manager().app().application();
    std::weak_ptr<bool> alive = alive_;
    MenuManager& menus = manager();
    running_ = true;
    worker_ = std::thread([task = std::move(task), &application, alive, &menus, &running = running_] {
        Continuation next;
        try {
            next = task();
        } catch (const std::exception& e) {
            Log::get().log("A league job failed", e);
        } catch (...) {
            Log::get().error("A league job failed for an unknown reason");
        }
        // The screen joins the worker before it goes, so the flag is still there.
        running = false;
        application.postRunnable([next = std::move(next), alive, &menus] {
            if (alive.expired()) return;
            // An empty continuation comes from a task that threw or returned none.
            if (next) {
                next();
            } else {
                menus.showMainMenu();
            }
        });
    });
}

void WaitScreen::update(float) {
    const float t = manager().timeOnScreen();
    // The alpha swings between 0.5 and 1: it is 0.5 at t = 0 and 1 at about t = 0.785, where 2t is
    // a quarter turn.
    label_.setColor(1.f, 1.f, 1.f, 0.5f + 0.5f * std::abs(std::sin(2.f * t)));
}

void WaitScreen::join() {
    if (worker_.joinable()) worker_.join();
}

void WaitScreen::dispose() {
    join();
    alive_.reset();
}

}  // namespace tv
