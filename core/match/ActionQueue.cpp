#include "core/match/ActionQueue.h"

#include <stdexcept>
#include <utility>

namespace tv {

void ActionQueue::schedule(float dueTime, Action action) {
    if (!action) throw std::invalid_argument("action cannot be empty.");
    auto it = nodes_.begin();
    // "not (due > t)" keeps a NaN due time at the end, where it never runs.
    while (it != nodes_.end() && !(dueTime < it->dueTime)) ++it;
    nodes_.insert(it, QueuedAction{dueTime, std::move(action)});
}

void ActionQueue::run(float now) {
    while (!nodes_.empty() && now >= nodes_.front().dueTime) {
        Action action = std::move(nodes_.front().action);
        nodes_.erase(nodes_.begin());
        action();
    }
}

}  // namespace tv
