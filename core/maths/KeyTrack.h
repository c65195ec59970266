#pragma once
// Picks an animation frame from the time spent in an action: the key with the largest time
// not greater than t.

#include <initializer_list>
#include <vector>

namespace tv {

struct Keyframe {
    int frame = 0;    // sprite frame number
    float time = 0.f; // seconds from the start of the action

    constexpr Keyframe() = default;
    constexpr Keyframe(int frame_, float time_) : frame(frame_), time(time_) {}
};

// Keys in ascending time; shared by any number of tracks.
class KeyframeSet {
public:
    KeyframeSet() = default;
    // Throws std::invalid_argument when the times are not ascending (or NaN).
    KeyframeSet(std::initializer_list<Keyframe> keys);
    explicit KeyframeSet(std::vector<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    const Keyframe& operator[](std::size_t i) const { return keys_[i]; }

private:
    void validate() const;
    std::vector<Keyframe> keys_;
};

class KeyTrack {
public:
    // keys must outlive the track.
    explicit KeyTrack(const KeyframeSet& keys) : keys_(&keys) {}

    // Throws std::out_of_range for a time before the first key or an empty set.
    const Keyframe& find(float t) const;
    void update(float t) { current_ = find(t); }

    const Keyframe& current() const { return current_; }
    const KeyframeSet& keys() const { return *keys_; }

private:
    const KeyframeSet* keys_;
    Keyframe current_;
};

}  // namespace tv
