#pragma once
// Where the viewer looks: a point above the pitch (position x, y; height z) that eases
// towards a target and stays inside bounds so the visible area does not leave the pitch.
// It also maps stick directions onto the pitch for the current view angle.
//
// The target is a reference: following an entity means following its live position
// vector, so the camera moves with it. Whatever moveTo is given must outlive its use as
// the target (states pass their own fields, entities their positions, or constants).

#include <string>

#include "core/control/InputDevice.h"
#include "core/ball/MatchEntity.h"
#include "core/maths/Vec3.h"

namespace tv {

struct CameraBounds {
    float minX = 0.f;
    float minY = 0.f;
    float maxX = 0.f;
    float maxY = 0.f;

    void clamp(Vec3& p) const;
    // "minX, minY / maxX, maxY"
    std::string toString() const;
};

class MatchCamera : public MatchEntity, public DirectionTarget {
public:
    MatchCamera();

    float viewAngle() const { return viewAngle_; }
    const Vec3& target() const { return *target_; }
    void updateBounds();
    void setHeight(float h);
    // Called with the camera settings before every match. viewAngle in degrees.
    void configure(float height, float tilt, float viewAngle);
    void follow(const MatchEntity& entity);
    void follow(const MatchEntity&& entity) = delete;
    // Rotates v in x-y by the view angle (nothing for the vertical view).
    void toPitch(Vec3& v) const;
    void moveTo(const Vec3& point, float speed);
    // The target is kept by reference: a temporary would dangle.
    void moveTo(const Vec3&& point, float speed) = delete;
    float fieldOfView() const { return fieldOfView_; }
    void setViewAngle(float degrees);
    void jumpTo(const Vec3& p);
    void setTilt(float t);
    // Closes 7.5 % (times speed) of the horizontal distance to the target, whatever dt.
    void update(float dt);
    void setAspect(float a);
    void setMargin(float m);
    void updateDirection();

    // DirectionTarget: a stick direction becomes a pitch direction.
    void takeDirection(Vec3& v) const override { toPitch(v); }

    const CameraBounds& bounds() const { return bounds_; }
    const Vec3& direction() const { return direction_; }
    float tilt() const { return tilt_; }
    float aspect() const { return aspect_; }
    float speed() const { return speed_; }
    float margin() const { return margin_; }

private:
    Vec3 home_;  // the target until something is followed
    const Vec3* target_ = &home_;
    Vec3 scratch_;
    CameraBounds bounds_;
    float fieldOfView_ = 30.f;  // degrees
    float tilt_ = 0.f;
    float viewAngle_ = 0.f;     // degrees: 0 vertical pitch, 90 horizontal
    Vec3 direction_;
    float aspect_ = 0.f;  // width / height, set by the shell on resize
    float speed_ = 1.f;
    float margin_ = 2.f;  // metres
    float sinAngle_ = 0.f;
    float cosAngle_ = 1.f;
};

}  // namespace tv
