/*
 * Keeps two vectors: post() appends to pending_ under the mutex, and drain() swaps that into
 * running_ and runs the tasks with the mutex released, so a task may itself call post().
 */
#include "platform/window/RenderTaskQueue.h"

#include <utility>

namespace tv {

void RenderTaskQueue::post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(task));
}

int RenderTaskQueue::drain() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_.empty()) return 0;
        running_.swap(pending_);
    }
    int ran = 0;
    std::size_t next = 0;
    try {
        for (; next < running_.size(); ++next) {
            // Moved out first: the task may post, and must not run twice if it throws.
            std::function<void()> task = std::move(running_[next]);
            task();
            ++ran;
        }
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        // With tasks A, B, C and B throwing, next is 1: C goes back ahead of whatever was posted
        // meanwhile, which keeps the order, and B is dropped.
        pending_.insert(pending_.begin(), std::make_move_iterator(running_.begin() + static_cast<std::ptrdiff_t>(next) + 1),
                        std::make_move_iterator(running_.end()));
        running_.clear();
        throw;
    }
    running_.clear();
    return ran;
}

bool RenderTaskQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.empty();
}

}  // namespace tv
