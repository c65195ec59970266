#pragma once
// Delayed actions on the unscaled match time, run in ascending order of due time.

#include <functional>
#include <vector>

namespace tv {

class ActionQueue {
public:
    using Action = std::function<void()>;

    // Inserts after every action due at the same time or earlier (first in, first run).
    void schedule(float dueTime, Action action);
    // Runs and removes every action due at now, in order; stops at the first that is not.
    // An action may schedule further actions.
    void run(float now);
    void clear() { nodes_.clear(); }
    bool empty() const { return nodes_.empty(); }
    std::size_t size() const { return nodes_.size(); }

private:
    struct QueuedAction {
        float dueTime = 0.f;
        Action action;
    };
    std::vector<QueuedAction> nodes_;
};

}  // namespace tv
