#pragma once
// The plane that decides a goal: it lies one ball radius and the line's width (0.21 m)
// behind the goal line, so the whole ball is over the line when its centre reaches it. Its
// normal points back onto the pitch.

#include "core/maths/Plane.h"
#include "core/maths/Vec3.h"

namespace tv {

class GoalLinePlane {
public:
    static constexpr float kBehindLine = 0.21f;  // metres

    // point lies on the goal line; the plane is moved kBehindLine along -normal from it.
    GoalLinePlane(const Vec3& point, const Vec3& normal, const Vec3& lower, const Vec3& upper);

    // True when previous -> current crosses the plane inside the bounds and ends behind
    // it; contactOut gets the crossing point.
    bool crossed(const Vec3& previous, const Vec3& current, Vec3& contactOut) const;

    const Plane& plane() const { return plane_; }

private:
    Plane plane_;
    Vec3 lower_;
    Vec3 upper_;
};

}  // namespace tv
