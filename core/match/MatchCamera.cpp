/*
 * Moves a view point over the pitch and keeps it within limits derived from the visible area.
 * Height, aspect, margin and view angle feed updateBounds(), and the angle also feeds the cached
 * sine and cosine that toPitch() uses. Setters only recompute these values; the position itself is
 * clamped at the next update() or jumpTo().
 */
#include "core/match/MatchCamera.h"

#include <cmath>

#include "core/support/GameConfig.h"

namespace tv {

namespace {
constexpr float kDegToRad = 3.14159265f / 180.f;
}

void CameraBounds::clamp(Vec3& p) const {
    if (p.x < minX) p.x = minX;
    else if (p.x > maxX) p.x = maxX;
    if (p.y < minY) p.y = minY;
    else if (p.y > maxY) p.y = maxY;
}

std::string CameraBounds::toString() const {
    return floatToString(minX) + ", " + floatToString(minY) + " / " + floatToString(maxX) + ", " +
           floatToString(maxY);
}

MatchCamera::MatchCamera() {
    home_ = GameConfig::pitchCentre;
    position_.setXY(GameConfig::pitchCentre);
    setHeight(60.f);
    updateDirection();
}

// Insets the 68 by 105 m pitch by half the visible extent, less the margin. At height 60, angle 0
// and aspect 1.5, T * H is about 16.1, so halfX is 24.1 and x may run from 22.1 to 45.9. At 90
// degrees the two extents swap roles.
void MatchCamera::updateBounds() {
    const float a = viewAngle_ * kDegToRad;
    const float S = std::sin(a);
    const float C = std::cos(a);
    const float T = std::tan(fieldOfView_ * kDegToRad / 2.f);
    const float H = position_.z;
    const float A = aspect_;
    const float M = margin_;
    const float halfX = (C * A + S) * T * H;
    const float halfY = (C + S * A) * T * H;
    bounds_.minX = halfX - M;
    bounds_.maxX = 68.f - halfX + M;
    bounds_.minY = halfY - 2.f * M;
    bounds_.maxY = 105.f - halfY + 2.f * M;
    // When the view is wider than the pitch the limits cross, so both collapse to the centre line
    // and clamp() still gets min <= max.
    if (bounds_.maxX < bounds_.minX) bounds_.minX = bounds_.maxX = 34.f;
    if (bounds_.maxY < bounds_.minY) bounds_.minY = bounds_.maxY = 52.5f;
}

void MatchCamera::setHeight(float h) {
    position_.z = h;
    updateBounds();
}

void MatchCamera::configure(float height, float tilt, float viewAngle) {
    position_.z = height;
    tilt_ = tilt;
    viewAngle_ = viewAngle;
    updateDirection();
}

void MatchCamera::follow(const MatchEntity& entity) {
    target_ = &entity.getPosition();
    // Cancels a speed left over from moveTo().
    speed_ = 1.f;
}

void MatchCamera::toPitch(Vec3& v) const {
    if (viewAngle_ == 0.f) return;
    // Both results need the old v.x and v.y, hence the temporaries. At 90 degrees (0, 1) becomes
    // (-1, 0).
    const float x = v.x * cosAngle_ - v.y * sinAngle_;
    const float y = v.x * sinAngle_ + v.y * cosAngle_;
    v.x = x;
    v.y = y;
}

void MatchCamera::moveTo(const Vec3& point, float speed) {
    target_ = &point;
    speed_ = speed;
}

void MatchCamera::setViewAngle(float degrees) {
    viewAngle_ = degrees;
    updateDirection();
}

void MatchCamera::jumpTo(const Vec3& p) {
    position_.setXY(p.x, p.y);
    bounds_.clamp(position_);
}

void MatchCamera::setTilt(float t) {
    tilt_ = t;
    updateDirection();
}

void MatchCamera::update(float) {
    // This points from target to camera, hence the negative factor below. From 10 m away at speed
    // 1 the first call moves 0.75 m, the next 0.69 m. The zero z keeps the height.
    scratch_.set(position_.x - target_->x, position_.y - target_->y, 0.f);
    position_.addScaled(scratch_, -0.075f * speed_);
    bounds_.clamp(position_);
}

void MatchCamera::setAspect(float a) {
    aspect_ = a;
    updateBounds();
}

void MatchCamera::setMargin(float m) {
    margin_ = m;
    updateBounds();
}

void MatchCamera::updateDirection() {
    updateBounds();
    const float a = viewAngle_ * kDegToRad;
    sinAngle_ = std::sin(a);
    cosAngle_ = std::cos(a);
    direction_.set(-sinAngle_ * tilt_, cosAngle_ * tilt_, 0.f);
}

}  // namespace tv
