/*
 * Turns a body's orientation by its spin, and reports spin changes through onSpinChanged().
 */
#include "core/ball/MatchEntity.h"

namespace tv {

void SpinningEntity::spin(float dt) {
    const float l2 = angularVelocity_.len2();
    // Written as a negation so that a NaN spin also stops here, before it can spoil orientation_.
    if (!(l2 > 0.f)) return;
    axis_.setFrom(angularVelocity_).cross(Vec3::UNIT_Z).normalize();
    rotation_.setFromAxisDegrees(axis_, angularVelocity_.len() * dt);
    orientation_.preMultiply(rotation_);
}

void SpinningEntity::setAngularVelocity(float x, float y, float z) {
    angularVelocity_.set(x, y, z);
    onSpinChanged();
}

void SpinningEntity::scaleAngularVelocity(float factor) {
    angularVelocity_.scale(factor);
    onSpinChanged();
}

}  // namespace tv
