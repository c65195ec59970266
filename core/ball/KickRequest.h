#pragma once
// Aftertouch: for 0.7 s of scaled time after a human kick the pad keeps some control of the
// ball. The stick bends a shot sideways and lifts it (its speed stays the same), a held
// CHIP_OR_SLIDING_TACKLE speeds up a chip, a held PASS bends, lifts and speeds up a pass.
// Entering any match state, a goal-frame hit and the end of its time clear it.

#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class InputDevice;

enum class KickKind : int { SHOOT = 0, CHIP, PASS };

class KickRequest {
public:
    static constexpr float kDuration = 0.7f;  // seconds of scaled time

    explicit KickRequest(GameCore& core) : core_(core) {}

    void clear() { device_ = nullptr; }
    // The device is not owned and must outlive the request (or be cleared first).
    void start(InputDevice& device, KickKind kind, float charge);
    // One step of aftertouch; relaunches the ball from where it is.
    void run();
    bool isPending() const { return device_ != nullptr; }

    KickKind kind() const { return kind_; }
    float remaining() const { return remaining_; }
    float heading() const { return heading_; }
    float charge() const { return charge_; }
    const Vec3& stickDirection() const { return stickDirection_; }
    const InputDevice* device() const { return device_; }

private:
    InputDevice* device_ = nullptr;
    Vec3 stickDirection_;
    float heading_ = 0.f;  // radians
    float remaining_ = 0.f;
    GameCore& core_;
    KickKind kind_ = KickKind::SHOOT;
    Vec3 lastDirection_;
    float charge_ = 0.f;
};

}  // namespace tv
