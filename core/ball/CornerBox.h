#pragma once
// One region per pitch corner, centred 15 m in from both of its lines. Its effective radius
// reaches to within a ball radius of those lines; the point lies half that radius from the
// centre towards the corner.

#include "core/ball/Ball.h"
#include "core/maths/Vec3.h"

namespace tv {

struct CornerBox {
    static constexpr float kSize = 15.f;  // metres

    int kind = 0;  // 0 (0, 0), 1 (68, 0), 2 (68, 105), 3 (0, 105): the corner it covers
    float size = kSize;
    Vec3 centre;
    float effectiveRadius = kSize - Ball::kRadius;
    float effectiveRadius2 = effectiveRadius * effectiveRadius;
    Vec3 point;

    static CornerBox make(int kind) {
        CornerBox box;
        box.kind = kind;
        const bool right = kind == 1 || kind == 2;
        const bool farEnd = kind >= 2;
        box.centre.set(right ? 68.f - kSize : kSize, farEnd ? 105.f - kSize : kSize, 0.f);
        const float half = box.effectiveRadius * 0.5f;
        box.point.set(box.centre.x + (right ? half : -half), box.centre.y + (farEnd ? half : -half), 0.f);
        return box;
    }
};

}  // namespace tv
