#include "core/ball/GoalPost.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/support/Log.h"

namespace tv {

namespace {

constexpr int kMaxRumbleMs = 300;
constexpr int kMinRumbleMs = 100;  // shorter knocks are not felt

}  // namespace

GoalPost::GoalPost(GameCore& core, const Vec3& centre, float radius)
    : core_(core), centre_(centre), radius_(radius) {}

bool GoalPost::isWithinExtent(const Vec3& position) const { return position.z <= kTopOfPost; }

bool GoalPost::collide(const Vec3& previous, const Vec3& current, Vec3& contactOut, Vec3& velocity) {
    const float r = radius_ + Ball::kRadius;  // the ball's centre stays this far from the axis
    const float r2 = r * r;
    if (!(centre_.dist2ToSegmentXY(previous, current) < r2)) return false;

    // The path's line against the circle of radius r round the post, relative to its centre.
    // With p1, p2 the relative points, d = p2 - p1, D = p1.x p2.y - p2.x p1.y:
    //   x = (D d.y +- sgn(d.y) d.x sqrt(disc)) / |d|^2,  y = (-D d.x +- |d.y| sqrt(disc)) / |d|^2,
    //   disc = r^2 |d|^2 - D^2.
    const float x1 = previous.x - centre_.x;
    const float y1 = previous.y - centre_.y;
    const float x2 = current.x - centre_.x;
    const float y2 = current.y - centre_.y;
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float d2 = dx * dx + dy * dy;
    if (d2 == 0.f) return false;  // no motion across the post
    const float D = x1 * y2 - x2 * y1;
    const float disc = r2 * d2 - D * D;
    if (!(disc >= 0.f)) return false;
    const float root = std::sqrt(disc);
    const float sign = dy <= 0.f ? -1.f : 1.f;
    const float ady = std::fabs(dy);
    first_.set(centre_.x + (D * dy + sign * dx * root) / d2, centre_.y + (-D * dx + ady * root) / d2, current.z);
    second_.set(centre_.x + (D * dy - sign * dx * root) / d2, centre_.y + (-D * dx - ady * root) / d2, current.z);
    contactOut = first_.dist2XY(previous) < second_.dist2XY(previous) ? first_ : second_;
    if (!isWithinExtent(contactOut)) return false;

    Vec3 n(contactOut.x - centre_.x, contactOut.y - centre_.y, 0.f);
    n.normalize();
    const float vn = velocity.dot(n);
    // Only a ball moving into the post is reflected; one on its way out passes (this also
    // keeps a NaN velocity from going further).
    if (!(vn < 0.f)) return false;
    const float k = velocity.cosAngle(n);
    if (!std::isnan(k)) {
        velocity.addScaled(n, -(1.f + kRestitution) * vn);
        // A head-on hit keeps 70 % of the speed, a grazing one 85 %. k is clamped because
        // rounding can take it just past -1, where acos has no value.
        const float angle = static_cast<float>(std::acos(-GameMath::clamp(k, -1.f, 1.f)));
        velocity.scale(0.7f + 0.3f * angle / std::numbers::pi_v<float>);
    }

    const float impact = std::fabs(vn) / kImpactForFullVolume;
    core_.audio().play(SoundId::HIT_POST, impact);
    const int rumble = static_cast<int>(std::min(impact, 1.f) * static_cast<float>(kMaxRumbleMs));
    if (rumble > kMinRumbleMs) core_.audio().vibrate(rumble);
    if (core_.isPlayOn()) core_.audio().play(SoundId::AUDIENCE_NEAR_MISS, 1.f);

    contactOut.x += velocity.x * kLeaveStep;
    contactOut.y += velocity.y * kLeaveStep;
    contactOut.z = current.z;
    return true;
}

CrossbarContact::CrossbarContact(GameCore& core, const Vec3& centre, float radius) : GoalPost(core, centre, radius) {}

bool CrossbarContact::isWithinExtent(const Vec3& position) const {
    return position.z >= kMinX && position.z <= kMaxX;  // swapped z is x along the bar
}

bool CrossbarContact::collide(const Vec3& previous, const Vec3& current, Vec3& contactOut, Vec3& velocity) {
    const Vec3 a = toSwapped(previous);
    const Vec3 b = toSwapped(current);
    Vec3 v = toSwapped(velocity);
    Vec3 contact;
    if (!GoalPost::collide(a, b, contact, v)) return false;
    contactOut = fromSwapped(contact);
    velocity = fromSwapped(v);
    if (std::fabs(velocity.y) < kRestingSpeed) {
        // Without speed across the bar the ball would bounce on top of it for ever.
        const float g = velocity.y == 0.f ? static_cast<float>(GameMath::platformDefault().nextDouble())
                                          : (velocity.y > 0.f ? 1.f : -1.f);
        velocity.y = g * 0.1f - 0.05f;
        Log::get().log("Resoliving 'ball on crossbar' issue.");
    }
    return true;
}

}  // namespace tv
