/*
 * Checks vector, plane and vector-pool arithmetic against results worked out by hand. Inputs are
 * mostly small whole numbers, so many results are compared exactly; a tolerance appears where
 * roots or trigonometry round. Many operations change their object or an out argument, so the
 * tests also pin which components stay as they were and what happens when arguments alias. Two
 * pieces of state outlive a test, the static scratch vector and the pool's ring, so the tests
 * using them write their own values first.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_set>

#include <gtest/gtest.h>

#include "core/maths/Plane.h"
#include "core/maths/Vec3.h"
#include "core/maths/Vec3Pool.h"

namespace tv {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(Vec3, EqualityUsesCanonicalBits) {
    EXPECT_TRUE(Vec3(1, 2, kNaN).equals(Vec3(1, 2, kNaN)));
    EXPECT_TRUE(Vec3(1, 2, kNaN).equals(Vec3(1, 2, -std::numeric_limits<float>::signaling_NaN())));
    EXPECT_FALSE(Vec3(0, 0, 0).equals(Vec3(-0.f, 0, 0)));
    // 3.0000002f is the next float above 3, so equality allows no tolerance at all.
    EXPECT_FALSE(Vec3(1, 2, 3).equals(Vec3(1, 2, 3.0000002f)));
    EXPECT_EQ(Vec3(1, 2, kNaN).hashCode(), Vec3(1, 2, -kNaN).hashCode());
    EXPECT_NE(Vec3(0, 0, 0).hashCode(), Vec3(-0.f, 0, 0).hashCode());
    // ((31 + b(x)) * 31 + b(y)) * 31 + b(z) with wrap-around: (0,0,0) gives 31^3.
    EXPECT_EQ(Vec3().hashCode(), 29791);
    // 0x3f800000 is the bit pattern of 1.0f and 961 is 31 squared; y and z add nothing because +0
    // has all bits clear. The product is taken unsigned, where wrap-around is defined.
    EXPECT_EQ(Vec3(1, 0, 0).hashCode(), static_cast<std::int32_t>((31u + 0x3f800000u) * 961u));

    // Finding a NaN key needs hash and equality to agree on it; with plain float comparison the
    // lookup would miss, as NaN never equals itself.
    std::unordered_set<Vec3> set{Vec3(1, 2, kNaN)};
    EXPECT_EQ(set.count(Vec3(1, 2, kNaN)), 1u);
}

TEST(Vec3, TextForm) {
    struct Case {
        Vec3 v;
        const char* text;
    };
    // The rows straddle the switches of notation: 0.001 and 9999999 are plain, 0.0001 and 1e7 take
    // an exponent. A digit always follows the point.
    const Case cases[] = {
        {{1, 2, 3}, "(1.0,2.0,3.0)"},
        {{0.0001f, 0, 0}, "(1.0E-4,0.0,0.0)"},
        {{-0.f, 0.1f, 0.001f}, "(-0.0,0.1,0.001)"},
        {{1e7f, 9999999.f, 123456.7f}, "(1.0E7,9999999.0,123456.7)"},
        {{1.2345e-5f, -3.4028235e38f, 1.4e-45f}, "(1.2345E-5,-3.4028235E38,1.4E-45)"},
        {{kNaN, kInf, -kInf}, "(NaN,Infinity,-Infinity)"},
        {{2.8e-45f, 1e10f, -0.5f}, "(2.8E-45,1.0E10,-0.5)"},
        {{52.5f, 100.f, 0.33333334f}, "(52.5,100.0,0.33333334)"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.v.toString(), c.text);
}

TEST(Vec3, LengthOperations) {
    Vec3 zero;
    // A zero vector has no direction to scale, so it stays zero instead of turning into NaN
    // through a division by zero.
    EXPECT_EQ(zero.normalize(), Vec3(0, 0, 0));
    EXPECT_EQ(zero.setLength(5), Vec3(0, 0, 0));
    EXPECT_EQ(Vec3(0, 0, 3).normalizeXY(), Vec3(0, 0, 3));

    Vec3 v(3, 4, 0);
    v.setLength(5);
    EXPECT_NEAR(v.x, 3, 1e-6);
    EXPECT_NEAR(v.y, 4, 1e-6);
    EXPECT_EQ(v.z, 0);

    Vec3 c(3, 4, 0);
    // Length 5 is cut to 2 with the direction kept (x / y stays 3 / 4); below, 0.5 is raised to 1,
    // and about 1.41 lies in range and is left exactly as it was.
    c.clampLength(1, 2);
    EXPECT_NEAR(c.len(), 2, 1e-6);
    EXPECT_NEAR(c.x / c.y, 0.75, 1e-6);
    Vec3 small(0.3f, 0.4f, 0);
    small.clampLength(1, 2);
    EXPECT_NEAR(small.len(), 1, 1e-6);
    Vec3 inside(1, 1, 0);
    inside.clampLength(1, 2);
    EXPECT_EQ(inside, Vec3(1, 1, 0));

    Vec3 l(0, 10, 0);
    l.limitLength(2);
    EXPECT_EQ(l, Vec3(0, 2, 0));

    Vec3 xy(3, 4, 7);
    xy.setLengthXY(10);
    EXPECT_EQ(xy, Vec3(6, 8, 7));
}

TEST(Vec3, AnglesAndHeadings) {
    // Heading counts from -y, not from +x: +x is a quarter turn, -x minus a quarter and +y half a
    // turn.
    EXPECT_EQ(Vec3(0, -1, 0).heading(), 0.f);
    EXPECT_FLOAT_EQ(Vec3(1, 0, 0).heading(), std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(Vec3(-1, 0, 0).heading(), -std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(Vec3(0, 1, 0).heading(), std::numbers::pi_v<float>);

    const float a = Vec3(1, 0).angleXY(Vec3(-1, -0.001f));
    EXPECT_NEAR(a, -std::numbers::pi, 0.002);
    EXPECT_GE(a, -std::numbers::pi_v<float>);
    // Across the branch cut the shorter signed angle is returned.
    EXPECT_NEAR(Vec3(-1, -0.001f).angleXY(Vec3(-1, 0.001f)), -0.002, 1e-5);
    EXPECT_NEAR(Vec3(1, 0).angleXY(Vec3(0, 1)), std::numbers::pi / 2, 1e-6);

    Vec3 r(1, 0, 5);
    r.rotateXY(std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    EXPECT_EQ(r.z, 5);
    Vec3 same(0.1f, 0.2f, 0.3f);
    EXPECT_EQ(same.rotateXY(0.f), Vec3(0.1f, 0.2f, 0.3f));

    Vec3 out(9, 9, 9);
    Vec3(1, 2, 3).perpendicularXY(out);
    EXPECT_EQ(out, Vec3(2, -1, 0));
}

TEST(Vec3, DistanceToSegment) {
    EXPECT_EQ(Vec3(1, 1, 0).dist2ToSegmentXY(Vec3(0, 0, 0), Vec3(2, 0, 0)), 1.f);
    EXPECT_EQ(Vec3(-3, 4, 0).dist2ToSegmentXY(Vec3(0, 0, 0), Vec3(2, 0, 0)), 25.f);  // before a
    EXPECT_EQ(Vec3(5, 4, 0).dist2ToSegmentXY(Vec3(0, 0, 0), Vec3(2, 0, 0)), 25.f);   // beyond b
    // A degenerate segment gives the squared x-y distance, like any other segment, so that
    // callers comparing with squared thresholds stay right; z is ignored.
    EXPECT_EQ(Vec3(1, 1, 0).dist2ToSegmentXY(Vec3(0, 0, 0), Vec3(0, 0, 0)), 2.f);
    EXPECT_EQ(Vec3(1, 1, 7).dist2ToSegmentXY(Vec3(0, 0, 0), Vec3(0, 0, 0)), 2.f);
}

TEST(Vec3, StaticHelpers) {
    Vec3 a(1, 2, 3);
    Vec3 b(4, 6, 8);
    // diffInto gives second minus third argument, while subInto below gives third minus second, so
    // swapping one for the other flips the sign.
    Vec3::diffInto(a, a, b);
    EXPECT_EQ(a, Vec3(-3, -4, -5));

    Vec3 p(1, 2, 3);
    Vec3 q(4, 6, 8);
    Vec3::subInto(p, p, q);  // out aliases a: still b - a
    EXPECT_EQ(p, Vec3(3, 4, 5));
    Vec3 o(0, 0, 9);
    Vec3::subXYInto(o, Vec3(1, 1, 1), Vec3(2, 3, 4));
    EXPECT_EQ(o, Vec3(1, 2, 9));

    Vec3 m;
    Vec3::lerp(m, Vec3(0, 0, 0), Vec3(10, 20, 30), 0.5f);
    EXPECT_EQ(m, Vec3(5, 10, 15));

    Vec3 foot;
    // The foot lies at 1.5 times the segment, past its second point, and still counts as true; the
    // call below falls before the first point and gives false. The foot's z is 0 although the line
    // starts at z = 5.
    EXPECT_TRUE(Vec3::projectOnLineXY(foot, Vec3(0, 0, 5), Vec3(2, 0, 0), Vec3(3, 4, 1)));
    EXPECT_EQ(foot, Vec3(3, 0, 0));
    EXPECT_FALSE(Vec3::projectOnLineXY(foot, Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(-3, 4, 0)));

    Vec3 cross(0, 0, 42);
    EXPECT_TRUE(Vec3::intersectLinesXY(Vec3(0, 0), Vec3(2, 2), Vec3(0, 2), Vec3(2, 0), cross));
    EXPECT_EQ(cross, Vec3(1, 1, 42));
    Vec3 untouched(7, 8, 9);
    EXPECT_FALSE(Vec3::intersectLinesXY(Vec3(0, 0), Vec3(1, 1), Vec3(0, 1), Vec3(1, 2), untouched));
    EXPECT_EQ(untouched, Vec3(7, 8, 9));

    Vec3 w(1, 0, 0);
    const Vec3 dir(0, 3, 4);
    w.addWithLength(dir, 10);
    EXPECT_EQ(w, Vec3(1, 6, 8));
    EXPECT_EQ(dir, Vec3(0, 3, 4));

    EXPECT_EQ(Vec3(1, 0, 0).copy().cross(Vec3(0, 1, 0)), Vec3(0, 0, 1));
    // A zero vector has no angle, and the NaN result leaves callers to deal with that case.
    EXPECT_TRUE(std::isnan(Vec3().cosAngle(Vec3(1, 0, 0))));
    EXPECT_FALSE(Vec3(0, kNaN, 0).isValid());
    EXPECT_TRUE(Vec3(kInf, 0, 0).isValid());
}

TEST(Vec3, ScratchMayBeAnArgument) {
    // Scratch is shared, so a method that used it for its own working would destroy the operand
    // here: x = 3 must survive while (0, 5, 0) is shortened to (0, 2, 0) and added.
    Vec3::scratch.set(3, 0, 0).addWithLength(Vec3(0, 5, 0), 2);
    EXPECT_EQ(Vec3::scratch, Vec3(3, 2, 0));
    Vec3::scratch.set(1, 1, 0);
    EXPECT_EQ(Vec3::scratch.dist2ToSegmentXY(Vec3(0, 0, 0), Vec3(2, 0, 0)), 1.f);
    Vec3::diffInto(Vec3::scratch, Vec3(5, 5, 5), Vec3::scratch);
    EXPECT_EQ(Vec3::scratch, Vec3(4, 4, 5));
}

TEST(Vec3, ChainedMutators) {
    Vec3 v;
    // Step by step: (2,4,6), (3,5,6), (3,5,0), (5,7,0).
    v.set(1, 2, 3).scale(2).addXY(1, 1).sub(Vec3(0, 0, 6)).addScaledXY(Vec3(1, 1, 1), 2);
    EXPECT_EQ(v, Vec3(5, 7, 0));
}

TEST(Vec3Pool, HandsOutRingOf64) {
    Vec3& first = Vec3Pool::getXYZ(1, 2, 3);
    EXPECT_EQ(first, Vec3(1, 2, 3));
    // The other 63 slots come first and the next request reuses this one, zeroed, so a pooled
    // reference keeps its value only until the ring comes round.
    for (int i = 0; i < 63; ++i) EXPECT_NE(&Vec3Pool::get(), &first);
    Vec3& again = Vec3Pool::get();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again, Vec3(0, 0, 0));
    const Vec3 src(4, 5, 6);
    EXPECT_EQ(Vec3Pool::getCopy(src), src);
}

TEST(Plane, PushAndCrossing) {
    Plane plane;
    EXPECT_EQ(plane.normal, Vec3(0, -1, 0));
    EXPECT_EQ(plane.offset, 0.f);

    Vec3 into(0, 2, 0);
    // With normal (0,-1,0) the component along it is -2; pushBack removes the factor times a
    // negative component, so 1 stops the motion and 2 mirrors it. pushFront does the same for a
    // positive one.
    plane.pushBack(into, 1);
    EXPECT_EQ(into, Vec3(0, 0, 0));
    Vec3 away(0, -2, 0);
    plane.pushBack(away, 1);
    EXPECT_EQ(away, Vec3(0, -2, 0));
    Vec3 reflect(1, 2, 0);
    plane.pushBack(reflect, 2);
    EXPECT_EQ(reflect, Vec3(1, -2, 0));
    Vec3 front(0, -2, 0);
    plane.pushFront(front, 1);
    EXPECT_EQ(front, Vec3(0, 0, 0));

    // The point comes first and the normal second, giving the plane y = 5; y = 7 is therefore 2 in
    // front.
    const Plane wall(Vec3(0, 5, 0), Vec3(0, 3, 0));  // normal normalised
    EXPECT_EQ(wall.normal, Vec3(0, 1, 0));
    EXPECT_EQ(wall.signedDistance(Vec3(1, 7, 1)), 2.f);
    EXPECT_FALSE(wall.crosses(Vec3(0, 6, 0), Vec3(0, 9, 0)));
    EXPECT_FALSE(wall.crosses(Vec3(0, 1, 0), Vec3(0, 2, 0)));
    // A start lying exactly on the plane counts as a crossing.
    EXPECT_TRUE(wall.crosses(Vec3(0, 5, 0), Vec3(0, 9, 0)));
    EXPECT_TRUE(wall.crosses(Vec3(0, 4, 0), Vec3(0, 9, 0)));
    EXPECT_EQ(wall.crossingFraction(Vec3(0, 4, 0), Vec3(0, 8, 0)), 0.25f);

    Vec3 hit;
    wall.intersectSegment(Vec3(2, 4, 0), Vec3(2, 8, 4), hit, false);
    EXPECT_EQ(hit, Vec3(2, 5, 1));
    // The plane is reached at t = (5 - 1) / (3 - 1) = 2, beyond the end; unclamped, the next call
    // returns that point.
    wall.intersectSegment(Vec3(0, 1, 0), Vec3(0, 3, 0), hit, true);  // clamped to b
    EXPECT_EQ(hit, Vec3(0, 3, 0));
    wall.intersectSegment(Vec3(0, 1, 0), Vec3(0, 3, 0), hit, false);
    EXPECT_EQ(hit, Vec3(0, 5, 0));
    // Parallel to the plane (t infinite) and lying in it (0/0): the start, never NaN.
    wall.intersectSegment(Vec3(0, 1, 0), Vec3(3, 1, 0), hit, false);
    EXPECT_EQ(hit, Vec3(0, 1, 0));
    wall.intersectSegment(Vec3(0, 5, 0), Vec3(3, 5, 0), hit, true);
    EXPECT_EQ(hit, Vec3(0, 5, 0));

    Vec3 vel(0, -3, 0);
    // The return value is the component along the normal before the push; vel itself is changed in
    // place.
    EXPECT_EQ(Plane::pushAlongNormal(Vec3(0, 1, 0), vel, 1.5f), -3.f);
    EXPECT_EQ(vel, Vec3(0, 1.5f, 0));
}

}  // namespace
}  // namespace tv
