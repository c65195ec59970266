#pragma once
// The moving bodies of a match: MatchEntity has a position and a velocity that callers read
// and change in place (the camera and the live frame keep references to them);
// SpinningEntity adds a spin and an orientation for drawing.

#include "core/maths/Quaternion.h"
#include "core/maths/Vec3.h"

namespace tv {

class MatchEntity {
public:
    MatchEntity() = default;
    virtual ~MatchEntity() = default;
    MatchEntity(const MatchEntity&) = delete;
    MatchEntity& operator=(const MatchEntity&) = delete;

    Vec3& getPosition() { return position_; }
    const Vec3& getPosition() const { return position_; }
    Vec3& getVelocity() { return velocity_; }
    const Vec3& getVelocity() const { return velocity_; }

protected:
    Vec3 position_;  // metres, pitch coordinates
    Vec3 velocity_;  // m/s
};

class SpinningEntity : public MatchEntity {
public:
    // Called after the spin changes; nothing here.
    virtual void onSpinChanged() {}
    // Turns the orientation about the axis angularVelocity x up by |angularVelocity| x dt
    // degrees; nothing for a zero spin.
    void spin(float dt);
    void setAngularVelocity(float x, float y, float z);
    void scaleAngularVelocity(float factor);
    // Sets the spin without calling onSpinChanged (the ball flight's rolling pull).
    void setAngularVelocityQuietly(float x, float y, float z) { angularVelocity_.set(x, y, z); }

    // Ground-plane vector in the direction of roll, length in degrees per second.
    const Vec3& angularVelocity() const { return angularVelocity_; }
    Quaternion& orientation() { return orientation_; }
    const Quaternion& orientation() const { return orientation_; }

private:
    Vec3 angularVelocity_;
    Quaternion orientation_;
    Vec3 axis_;
    Quaternion rotation_;
};

}  // namespace tv
