#pragma once
// Tasks that other threads hand to the render thread. The render thread drains the queue
// once before each frame; a task posted while the queue drains waits for the next frame, so
// a task that posts again cannot keep a frame from ever starting.

#include <functional>
#include <mutex>
#include <vector>

namespace tv {

class RenderTaskQueue {
public:
    // Any thread.
    void post(std::function<void()> task);
    // Render thread: runs every task posted before the call, oldest first. Returns how many
    // ran. A task that throws stops the drain; the tasks after it run at the next drain.
    int drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // reused, so a drain allocates nothing once warm
};

}  // namespace tv
