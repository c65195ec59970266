#pragma once
// Runs background jobs (the database bootstrap) one at a time, in submission order, on a
// single worker thread. The worker starts when a job arrives and ends after it has waited
// keepAlive with nothing to do, so an idle program holds no thread. The queue has no bound:
// a job is never refused while the executor runs.
//
// Threads cannot be interrupted, so shutdownNow drops the queued jobs (their futures report
// std::future_error broken_promise) and waits for the running one to finish.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace tv {

class BackgroundExecutor {
public:
    explicit BackgroundExecutor(std::chrono::milliseconds keepAlive = std::chrono::seconds(10));
    ~BackgroundExecutor();  // shutdownNow
    BackgroundExecutor(const BackgroundExecutor&) = delete;
    BackgroundExecutor& operator=(const BackgroundExecutor&) = delete;

    // Queues job; its result or exception arrives through the future. Throws
    // std::logic_error after shutdownNow.
    template <class F>
    auto submit(F job) -> std::future<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
        std::future<R> result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

    // Drops what is queued, waits for the running job, and refuses new ones.
    void shutdownNow();

    bool isShutdown() const;
    // Whether a worker thread exists right now (tests).
    bool hasWorker() const;

private:
    void enqueue(std::function<void()> job);
    void work();

    const std::chrono::milliseconds keepAlive_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::thread worker_;
    bool workerRunning_ = false;
    bool shutdown_ = false;
};

}  // namespace tv
