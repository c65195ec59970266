/*
 * Looks up the key frame in force at a given time by binary search over times that are checked
 * once, when the set is built. Tracks only point to their set, so the order established there is
 * what each lookup relies on.
 */
#include "core/maths/KeyTrack.h"

#include <stdexcept>
#include <string>

namespace tv {

KeyframeSet::KeyframeSet(std::initializer_list<Keyframe> keys) : keys_(keys) { validate(); }

KeyframeSet::KeyframeSet(std::vector<Keyframe> keys) : keys_(std::move(keys)) { validate(); }

void KeyframeSet::validate() const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // The binary search needs a total order: no NaN, never descending.
        if (!(keys_[i].time == keys_[i].time) || (i > 0 && !(keys_[i - 1].time <= keys_[i].time))) {
            throw std::invalid_argument("key frame times must ascend (key " + std::to_string(i) + ")");
        }
    }
}

const Keyframe& KeyTrack::find(float t) const {
    const auto& keys = keys_->keys();
    int lo = 0;
    int hi = static_cast<int>(keys.size()) - 1;
    while (lo <= hi) {
        const int mid = static_cast<int>(static_cast<unsigned>(lo + hi) >> 1);
        const float time = keys[static_cast<std::size_t>(mid)].time;
        if (time < t) {
            lo = mid + 1;
        } else if (time > t) {
            hi = mid - 1;
        } else {
            // Equal times are allowed, and which of the equal keys is returned depends on where
            // the search lands.
            return keys[static_cast<std::size_t>(mid)];
        }
    }
    // lo is now the first key later than t. With keys at 0, 0.2 and 0.5, t = 0.3 ends with lo = 2
    // and picks the key at 0.2.
    if (lo == 0) throw std::out_of_range("no key frame at or before time " + std::to_string(t));
    return keys[static_cast<std::size_t>(lo - 1)];
}

}  // namespace tv
