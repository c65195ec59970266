#pragma once
// Turns variable steps into whole ticks at a fixed rate; the remainder carries over.

namespace tv {

class FixedRateTicker {
public:
    // rate: ticks per second, must be positive (std::invalid_argument otherwise).
    explicit FixedRateTicker(float rate);

    // Adds dt (s) and returns the number of whole intervals now complete.
    int tick(float dt);
    void reset() { accumulated_ = 0.f; }
    float interval() const { return interval_; }
    float accumulated() const { return accumulated_; }

private:
    float interval_;
    float accumulated_ = 0.f;
};

}  // namespace tv
