/*
 * Serves a job queue from one thread that is started on demand. The queue, the thread handle and
 * both flags are guarded by mutex_, while jobs run and threads are joined outside it.
 */
#include "platform/window/BackgroundExecutor.h"

#include <utility>

namespace tv {

BackgroundExecutor::BackgroundExecutor(std::chrono::milliseconds keepAlive) : keepAlive_(keepAlive) {}

BackgroundExecutor::~BackgroundExecutor() { shutdownNow(); }

void BackgroundExecutor::enqueue(std::function<void()> job) {
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (shutdown_) throw std::logic_error("the background executor has been shut down");
        queue_.push_back(std::move(job));
        if (!workerRunning_) {
            // A worker that timed out has left its loop but may not be joined yet.
            finished = std::move(worker_);
            workerRunning_ = true;
            worker_ = std::thread([this] { work(); });
        }
    }
    wake_.notify_one();
    // The old thread must be joined, since destroying a joinable std::thread ends the program.
    if (finished.joinable()) finished.join();
}

void BackgroundExecutor::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // False means keepAlive passed with no job. The flag is cleared under the same lock, so
        // enqueue either reaches a waiting worker or starts a new one.
        if (!wake_.wait_for(lock, keepAlive_, [this] { return shutdown_ || !queue_.empty(); }) || shutdown_) {
            workerRunning_ = false;
            return;
        }
        std::function<void()> job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        job();  // a packaged task keeps its exception for the future
        // Destroys what the job captured while the lock is still open.
        job = nullptr;
        lock.lock();
    }
}

void BackgroundExecutor::shutdownNow() {
    std::deque<std::function<void()>> dropped;
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shutdown_ = true;
        dropped.swap(queue_);
        // Taken out under the lock, so a second call finds nothing to join.
        worker = std::move(worker_);
    }
    wake_.notify_all();
    dropped.clear();  // outside the lock: a dropped task's future becomes ready here
    if (worker.joinable()) worker.join();
}

bool BackgroundExecutor::isShutdown() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return shutdown_;
}

bool BackgroundExecutor::hasWorker() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return workerRunning_;
}

}  // namespace tv
