#pragma once
// A pulsing line of text while a job runs on a thread of its own (a league being built or
// loaded). The player cannot leave it: the job's end moves the menus on. The job never
// touches the menus: it answers what the render thread does next, and that is posted to
// the application's queue of render-thread tasks. The worker is joined before the next
// job starts and before the menus go.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv {

class WaitScreen : public MenuScreen {
public:
    // The render-thread part of a job's end.
    using Continuation = std::function<void()>;
    // Runs on the worker; must not touch the menus. Should not throw: whatever escapes is
    // logged and answered with the main menu.
    using Task = std::function<Continuation()>;

    static constexpr const char* kDefaultText = "Please wait...";

    // The continuation that hands what the job made (a league) to `then` on the render
    // thread. A continuation must be copyable, so it holds the value through a shared
    // pointer until then.
    template <class T, class Then>
    static Continuation handOver(std::unique_ptr<T> made, Then then) {
        auto held = std::make_shared<std::unique_ptr<T>>(std::move(made));
        return [held, then = std::move(then)] { then(std::move(*held)); };
    }

    explicit WaitScreen(MenuManager& manager);
    ~WaitScreen() override;

    // The job starts when the screen is shown.
    void prepare(std::string text, Task task);
    void prepareDefault(Task task) { prepare(kDefaultText, std::move(task)); }
    void show(MenuStage& stage, const std::any& argument) override;
    void update(float dt) override;

    // Waits for a running job (its continuation, if already posted, is dropped unrun once
    // this is disposed).
    void join();
    void dispose();

    const ui::Label& label() const { return label_; }
    // From the show that starts the job until the job returns (its continuation may still
    // be on its way to the render thread's queue).
    bool running() const { return running_.load(); }

private:
    ui::Table table_;
    ui::Label label_;
    Task task_;
    std::thread worker_;
    std::atomic<bool> running_ = false;
    // Posted continuations check it: none runs after dispose.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tv
