/*
 * Draws top-down player figures into 512 x 512 sheets and saves them with matching region tables.
 * A frame number picks a pose (Body), buildParts turns the pose into a stack of ellipses and
 * capsules, and rasterFrame finds the topmost part at each pixel and stores its role and light in
 * a Sheet. makePlayers runs this once for the outfield and once for the goalkeeper. Outfield roles
 * become palette indices and shade bytes, so a kit can be coloured later, while the goalkeeper is
 * saved in fixed colours. Cell positions follow from the frame number alone, so drawing and region
 * tables must use the same grid rule.
 */
#include "Players.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace tv::art {

namespace {

constexpr int kSheet = 512;          // pixels, both sheets
// Eight cells fill a row of the sheet; the literal 8 in the grid arithmetic below depends on this
// ratio.
constexpr int kCell = 64;            // pixels per frame cell
// With the figure scale, one metre of pose covers 22 x 1.7 = 37.4 pixels, unless the pose has its
// own scale or is shrunk to fit.
constexpr float kPixelsPerMetre = 22.f;
// Figures are drawn larger than life: at the default camera height a real shoulder width
// would be ten pixels on a 720-line screen.
constexpr float kFigureScale = 1.7f;

// What a texel shows; outfield sheets map it to a palette entry, the goalkeeper to a colour.
enum Role : std::uint8_t { NONE = 0, SHIRT, SLEEVE, SHORTS, SOCK, TRIM, SKIN, HAIR, BOOT, HAND, BALL, SHIRT_BAND };

// A point or direction in metres, with the frame's middle as origin and y pointing up, opposite to
// the pixel rows.
struct V2 {
    float x = 0.f;
    float y = 0.f;  // forward (the top of the frame)
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(V2 a, float s) { return {a.x * s, a.y * s}; }
float dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }

// One shape of a figure, either an ellipse or a capsule with a rounded, possibly tapering body.
// The two kinds share the fields, so the meaning of a, r0 and r1 depends on the capsule flag.
struct Part {
    bool capsule = false;
    V2 a;           // ellipse centre / capsule start
    V2 b;           // capsule end
    float r0 = 0.f;  // ellipse x radius / capsule start radius
    float r1 = 0.f;  // ellipse y radius / capsule end radius
    float angle = 0.f;  // ellipse rotation, radians
    Role role = NONE;
    float flatness = 1.f;  // < 1 flattens the shading of broad shapes
    bool clipped = false;  // only inside the clip circle (a face inside its head)
    V2 clipCentre;
    float clipRadius = 0.f;
};

// What one pixel of a cell shows. The part number is the place in the drawing stack, which lets
// the rim pass tell which of two neighbours lies on top.
struct Sample {
    Role role = NONE;
    int part = -1;
    float light = 0.f;
};

// The length is almost exactly 1, so the dot product with a unit normal stays within about 1 and
// the light needs no further scaling.
const float kLight[3] = {-0.42f, 0.34f, 0.84f};  // from the upper left, in frame space

// Tests whether the point lies in the part and, if so, lights it as a rounded solid. On a miss the
// light argument is left untouched. Ellipse radii must not be zero, since the point is divided by
// them.
bool samplePart(const Part& part, V2 p, float& light) {
    float nx = 0.f, ny = 0.f, nz = 0.f;
    if (part.clipped) {
        V2 d = p - part.clipCentre;
        if (dot(d, d) > part.clipRadius * part.clipRadius) return false;
    }
    if (!part.capsule) {
        // Turning the point back by the ellipse's angle and dividing by the radii reduces the test
        // to a unit circle, whose height at that point gives the normal's z.
        float c = std::cos(-part.angle), s = std::sin(-part.angle);
        V2 d = p - part.a;
        float u = (d.x * c - d.y * s) / part.r0;
        float v = (d.x * s + d.y * c) / part.r1;
        float d2 = u * u + v * v;
        if (d2 >= 1.f) return false;
        nz = std::sqrt(1.f - d2);
        // back to frame space for the light
        float cu = std::cos(part.angle), su = std::sin(part.angle);
        // Only the sideways parts of the normal are scaled, so after normalising a flatter part
        // faces the viewer more and its light varies less across it.
        nx = (u * cu - v * su) * part.flatness;
        ny = (u * su + v * cu) * part.flatness;
    } else {
        V2 ab = part.b - part.a;
        float len2 = dot(ab, ab);
        // The position along the axis is clamped to its ends, which makes the round caps. A
        // capsule whose ends coincide would divide by zero, so it takes t = 0 and becomes a circle
        // of radius r0.
        float t = len2 > 0.f ? std::clamp(dot(p - part.a, ab) / len2, 0.f, 1.f) : 0.f;
        V2 closest = part.a + ab * t;
        // The radius is interpolated along the axis. A zero radius is rejected by the >= test
        // below, before anything is divided by it.
        float r = part.r0 + (part.r1 - part.r0) * t;
        V2 d = p - closest;
        float dist2 = dot(d, d);
        if (dist2 >= r * r) return false;
        nx = d.x / r * part.flatness;
        ny = d.y / r * part.flatness;
        nz = std::sqrt(std::max(0.f, 1.f - dist2 / (r * r)));
    }
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len > 0.f) {
        nx /= len;
        ny /= len;
        nz /= len;
    }
    float diffuse = std::max(0.f, nx * kLight[0] + ny * kLight[1] + nz * kLight[2]);
    // Light runs from 0.5 facing away to about 1.1 facing the light. The shade bytes and the 1.1
    // divisor in makePlayers rely on this range.
    light = 0.5f + 0.6f * diffuse;
    return true;
}

// Joint positions in the same frame space as the rest of the body, not relative to the root.
// Moving a torso therefore does not move its limbs; each pose has to place them itself.
struct Limb {
    V2 root;  // hip or shoulder
    V2 mid;   // knee or elbow
    V2 end;   // ankle or hand
    V2 toe;   // legs only
};

// A pose in metres before enlargement. The defaults describe an upright body, so a pose function
// sets just what differs, but the limbs have no useful default and must be filled in. Index 0 is
// the -x side, index 1 the +x side.
struct Body {
    // Running players lean forward: the head ahead of the shoulders leaves the back of the
    // shirt in view, which is what tells the sides apart from above.
    V2 head{0.f, 0.1f};
    float headRadius = 0.104f;
    float faceAngle = 1.5707964f;  // direction of the face, radians (pi/2 = forward)
    float face = 0.3f;             // how much face is seen: 0 none (face down)
    V2 torso{0.f, -0.02f};
    float torsoRx = 0.26f;
    float torsoRy = 0.155f;
    float torsoAngle = 0.f;
    V2 shorts{0.f, -0.085f};
    float shortsRx = 0.185f;
    float shortsRy = 0.12f;
    float shortsAngle = 0.f;
    Limb legs[2];
    Limb arms[2];
    bool ball = false;
    V2 ballAt;
    float scale = 1.f;
    bool collar = true;
};

Part ellipse(V2 c, float rx, float ry, float angle, Role role, float flatness = 1.f) {
    Part p;
    p.a = c;
    p.r0 = rx;
    p.r1 = ry;
    p.angle = angle;
    p.role = role;
    p.flatness = flatness;
    return p;
}

Part capsule(V2 a, V2 b, float r0, float r1, Role role) {
    Part p;
    p.capsule = true;
    p.a = a;
    p.b = b;
    p.r0 = r0;
    p.r1 = r1;
    p.role = role;
    return p;
}

// Turns a pose into parts in painting order: a later part covers an earlier one. The order of the
// push_back calls is therefore the layering of the figure, and it also decides which edges
// rasterFrame darkens.
std::vector<Part> buildParts(const Body& body, bool goalie) {
    std::vector<Part> parts;
    const Role hand = goalie ? HAND : SKIN;
    // Legs below everything.
    for (const Limb& leg : body.legs) {
        // Each leg is skin from hip to knee, then sock, sock trim, boot and the shorts' leg over
        // the thigh. The sock starts 12% down the shin, so some skin stays visible at the knee.
        parts.push_back(capsule(leg.root, leg.mid, 0.078f, 0.066f, SKIN));
        V2 shin = leg.end - leg.mid;
        parts.push_back(capsule(leg.mid + shin * 0.12f, leg.end, 0.066f, 0.056f, SOCK));
        parts.push_back(capsule(leg.mid + shin * 0.1f, leg.mid + shin * 0.28f, 0.069f, 0.066f, TRIM));
        parts.push_back(capsule(leg.end, leg.toe, 0.056f, 0.05f, BOOT));
        // the shorts' legs
        parts.push_back(capsule(leg.root, leg.root + (leg.mid - leg.root) * 0.42f, 0.095f, 0.088f, SHORTS));
    }
    parts.push_back(ellipse(body.shorts, body.shortsRx, body.shortsRy, body.shortsAngle, SHORTS, 0.8f));
    // Upper arms under the shoulder caps, forearms and hands above the torso.
    for (const Limb& arm : body.arms) parts.push_back(capsule(arm.root, arm.mid, 0.062f, 0.056f, SLEEVE));
    parts.push_back(ellipse(body.torso, body.torsoRx, body.torsoRy, body.torsoAngle, SHIRT, 0.55f));
    if (goalie) {
        // A bright band across the chest tells the keeper apart from any outfield kit.
        Part band = ellipse(body.torso, body.torsoRx * 0.98f, body.torsoRy * 0.42f, body.torsoAngle, SHIRT_BAND, 0.55f);
        parts.push_back(band);
    }
    for (const Limb& arm : body.arms) {
        parts.push_back(ellipse(arm.root, 0.075f, 0.085f, body.torsoAngle, SLEEVE, 0.8f));
    }
    for (const Limb& arm : body.arms) {
        parts.push_back(capsule(arm.mid, arm.end, 0.05f, 0.045f, SKIN));
        parts.push_back(ellipse(arm.end, goalie ? 0.07f : 0.054f, goalie ? 0.066f : 0.05f, 0.f, hand));
    }
    if (body.ball) parts.push_back(ellipse(body.ballAt, 0.12f, 0.12f, 0.f, BALL));
    // The hands are added a second time so that they lie over the ball, which itself covers the
    // first pair.
    if (body.ball) {
        for (const Limb& arm : body.arms) parts.push_back(ellipse(arm.end, 0.07f, 0.066f, 0.f, hand));
    }
    if (body.collar) {
        // The collar sits between head and torso, nearer the head, and is added before the hair so
        // that the head covers part of it.
        V2 neck = body.head * 0.6f + body.torso * 0.4f;
        parts.push_back(ellipse(neck, 0.09f, 0.075f, body.torsoAngle, TRIM, 0.7f));
    }
    parts.push_back(ellipse(body.head, body.headRadius, body.headRadius, 0.f, HAIR));
    if (body.face > 0.f) {
        V2 dir{std::cos(body.faceAngle), std::sin(body.faceAngle)};
        float r = body.headRadius;
        // The face slides out from the head's centre: with face = 0.3 it sits 0.75 radii forward
        // and reaches 0.75 + 0.62 = 1.37 radii, hence the clipping to the head. A larger value
        // brings it nearer the centre and shows more skin. Subtracting a quarter turn lays the
        // short radius along the view direction.
        Part face = ellipse(body.head + dir * (r * (1.05f - body.face)), r * 0.78f, r * 0.62f,
                            body.faceAngle - 1.5707964f, SKIN);
        face.clipped = true;
        face.clipCentre = body.head;
        face.clipRadius = r;
        parts.push_back(face);
    }
    // Positions, radii and the clip circle must all be scaled together, or the face would drift
    // out of its head.
    const float scale = body.scale * kFigureScale;
    for (Part& p : parts) {
        p.a = p.a * scale;
        p.b = p.b * scale;
        p.r0 *= scale;
        p.r1 *= scale;
        p.clipCentre = p.clipCentre * scale;
        p.clipRadius *= scale;
    }
    // A long pose must keep clear of the cell's edge, or filtering bleeds it into the next.
    const float limit = (kCell / 2.f - 2.f) / kPixelsPerMetre;
    // The farthest reach from the centre on either axis, counting a capsule's larger radius at
    // both ends, so it may be slightly overestimated but not under.
    float extent = 0.f;
    for (const Part& p : parts) {
        float r = std::max(p.r0, p.r1);
        for (V2 q : {p.a, p.capsule ? p.b : p.a}) extent = std::max({extent, std::fabs(q.x) + r, std::fabs(q.y) + r});
    }
    if (extent > limit) {
        // The limit is 30 / 22 = 1.364 m. The landing dive has its toes at 0.95 with radius 0.056,
        // so it reaches 1.006 x 1.7 = 1.710 and shrinks by 0.797. One factor for the whole figure
        // keeps its proportions.
        const float fit = limit / extent;
        for (Part& p : parts) {
            p.a = p.a * fit;
            p.b = p.b * fit;
            p.r0 *= fit;
            p.r1 *= fit;
            p.clipCentre = p.clipCentre * fit;
            p.clipRadius *= fit;
        }
    }
    return parts;
}

// A leg whose foot is `forward` metres ahead of (negative: behind) the hip.
Limb leg(float side, float forward) {
    Limb l;
    l.root = {side * 0.1f, -0.03f};
    float back = forward < 0.f ? 1.f : 0.f;
    // The knee goes about half as far as the foot, plus a small forward offset that is smaller for
    // a trailing leg. For forward = 0.32 the knee is at y = 0.186 and the ankle at 0.29.
    l.mid = {side * 0.115f, -0.03f + forward * 0.52f + 0.05f - back * 0.02f};
    l.end = {side * 0.12f, -0.03f + forward};
    // A foot far behind the hip shows a shorter boot, as its heel is lifted.
    l.toe = l.end + V2{0.f, forward < -0.15f ? 0.03f : 0.08f};
    return l;
}

// An arm swung `swing` (-1 back .. 1 forward).
Limb arm(float side, float swing) {
    Limb l;
    l.root = {side * 0.225f, 0.0f};
    l.mid = {side * 0.285f, -0.06f + swing * 0.17f};
    // The hand travels about twice as far as the elbow: y runs from -0.42 at full back swing to
    // 0.3 at full forward swing.
    l.end = {side * 0.3f, -0.06f + swing * 0.36f};
    return l;
}

// Stride 1 puts the -x foot 0.32 ahead of the hip and the +x foot 0.29 behind, with each arm
// swinging against the leg on its side. Stride 0 sets both feet level, so it also serves as the
// standing pose that other poses start from.
Body running(float stride) {
    Body b;
    b.legs[0] = leg(-1.f, 0.05f + stride * 0.27f);
    b.legs[1] = leg(1.f, 0.05f - stride * 0.34f);
    b.arms[0] = arm(-1.f, -stride);
    b.arms[1] = arm(1.f, stride);
    b.torsoAngle = -stride * 0.12f;
    b.shortsAngle = stride * 0.08f;
    return b;
}

// Keeps the legs of the run but replaces both arms with outstretched ones. The wave is multiplied
// by the side, so one hand goes forward while the other goes back: wave 1 gives 0.2 and 0.04.
Body celebrating(float stride, float wave) {
    Body b = running(stride);
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        b.arms[i].root = {side * 0.225f, 0.f};
        b.arms[i].mid = {side * 0.45f, 0.05f + wave * 0.04f * side};
        b.arms[i].end = {side * 0.68f, 0.12f + wave * 0.08f * side};
    }
    b.torsoAngle = 0.f;
    return b;
}

// The crouch swings the arms back and the flight spreads them forward with the legs trailing. Seen
// from above height cannot be drawn, so the airborne figure is enlarged instead.
Body jumping(bool airborne) {
    Body b = running(0.f);
    b.legs[0] = leg(-1.f, airborne ? -0.12f : 0.05f);
    b.legs[1] = leg(1.f, airborne ? -0.18f : 0.05f);
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        if (airborne) {
            b.arms[i].mid = {side * 0.4f, 0.08f};
            b.arms[i].end = {side * 0.5f, 0.3f};
        } else {
            b.arms[i].mid = {side * 0.31f, -0.15f};
            b.arms[i].end = {side * 0.33f, -0.32f};
        }
    }
    b.scale = airborne ? 1.14f : 1.03f;
    return b;
}

// Flying head first (the header hop), from the first lean to the landing.
Body diving(int phase) {
    Body b;
    // The first lean is still a run with head and torso moved ahead, and returns early. The other
    // phases share one stretched body built from the defaults.
    if (phase == 0) {
        b = running(0.3f);
        b.head = {0.f, 0.17f};
        b.torso = {0.f, 0.07f};
        b.torsoRy = 0.17f;
        for (int i = 0; i < 2; ++i) {
            float side = i == 0 ? -1.f : 1.f;
            b.arms[i].mid = {side * 0.3f, -0.12f};
            b.arms[i].end = {side * 0.32f, -0.3f};
        }
        return b;
    }
    b.head = {0.f, 0.6f};
    b.face = phase == 3 ? 0.f : 0.25f;
    b.torso = {0.f, 0.26f};
    b.torsoRx = 0.23f;
    b.torsoRy = 0.28f;
    b.shorts = {0.f, -0.06f};
    b.shortsRy = 0.14f;
    // Phase 2 parts the legs, moving the knees by 0.05 and the feet by 0.1 to each side.
    float spread = phase == 2 ? 0.05f : 0.f;
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        b.legs[i].root = {side * 0.1f, -0.08f};
        b.legs[i].mid = {side * (0.12f + spread), -0.48f};
        b.legs[i].end = {side * (0.13f + spread * 2.f), -0.88f};
        b.legs[i].toe = b.legs[i].end + V2{0.f, -0.07f};
        b.arms[i].root = {side * 0.23f, 0.4f};
        // For the landing the arms reach past the head; during the flight they trail beside the
        // body.
        if (phase == 3) {
            b.arms[i].mid = {side * 0.32f, 0.62f};
            b.arms[i].end = {side * 0.3f, 0.84f};
        } else {
            b.arms[i].mid = {side * 0.36f, 0.22f};
            b.arms[i].end = {side * 0.38f, 0.02f};
        }
    }
    b.scale = phase == 1 ? 1.1f : (phase == 2 ? 1.05f : 1.f);
    return b;
}

// Feet first: the head is behind the hips, one leg is stretched forward and the other bent. At
// 0.84 m the leading toe is far enough out for buildParts to shrink the pose.
Body sliding() {
    Body b;
    b.head = {0.f, -0.47f};
    b.torso = {0.f, -0.3f};
    b.torsoRy = 0.16f;
    b.shorts = {0.f, -0.08f};
    b.legs[0].root = {-0.1f, -0.06f};
    b.legs[0].mid = {-0.11f, 0.33f};
    b.legs[0].end = {-0.1f, 0.72f};
    b.legs[0].toe = {-0.1f, 0.84f};
    b.legs[1].root = {0.1f, -0.06f};
    b.legs[1].mid = {0.27f, 0.22f};
    b.legs[1].end = {0.17f, 0.45f};
    b.legs[1].toe = {0.18f, 0.56f};
    b.arms[0].root = {-0.225f, -0.3f};
    b.arms[0].mid = {-0.38f, -0.42f};
    b.arms[0].end = {-0.52f, -0.5f};
    b.arms[1].root = {0.225f, -0.3f};
    b.arms[1].mid = {0.4f, -0.22f};
    b.arms[1].end = {0.5f, -0.05f};
    return b;
}

// Reuses the landing body and moves just the elbows and hands outwards, so a change to phase 3 of
// the dive changes this frame too.
Body lying() {
    Body b = diving(3);
    b.face = 0.f;
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        b.arms[i].mid = {side * 0.38f, 0.5f};
        b.arms[i].end = {side * 0.45f, 0.68f};
    }
    return b;
}

// Sitting up: legs out in front, torso near the middle and hands propped behind.
Body gettingUp() {
    Body b;
    b.head = {0.f, -0.06f};
    b.torso = {0.f, -0.1f};
    b.shorts = {0.f, -0.1f};
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        b.legs[i].root = {side * 0.1f, -0.08f};
        b.legs[i].mid = {side * 0.16f, 0.28f};
        b.legs[i].end = {side * 0.13f, 0.58f};
        b.legs[i].toe = b.legs[i].end + V2{0.f, 0.1f};
        b.arms[i].root = {side * 0.225f, -0.1f};
        b.arms[i].mid = {side * 0.3f, -0.3f};
        b.arms[i].end = {side * 0.32f, -0.48f};
    }
    return b;
}

// The keeper thrown sideways towards +x: the start of the dive and full stretch.
Body keeperDive(bool full) {
    Body b;
    if (!full) {
        b = running(0.f);
        b.torso = {0.12f, 0.f};
        b.torsoAngle = -0.45f;
        b.head = {0.27f, 0.05f};
        b.shorts = {-0.02f, -0.03f};
        // Limb values are listed as root, mid, end, toe. Arms leave the toe empty because
        // buildParts reads it for legs alone.
        b.legs[0] = {{-0.1f, -0.03f}, {-0.3f, 0.f}, {-0.48f, 0.04f}, {-0.5f, 0.15f}};
        b.legs[1] = {{0.08f, -0.06f}, {0.02f, -0.3f}, {-0.05f, -0.52f}, {-0.04f, -0.42f}};
        b.arms[0] = {{0.02f, 0.16f}, {0.3f, 0.3f}, {0.55f, 0.34f}, {}};
        b.arms[1] = {{0.26f, -0.12f}, {0.46f, -0.06f}, {0.66f, 0.02f}, {}};
        b.scale = 1.04f;
        return b;
    }
    // At full stretch the body lies along x with the head and both hands on the +x side. The far
    // boot reaches 0.906 x 1.7 x 1.02 = 1.571 m, so this frame is shrunk to the limit, while the
    // start of the dive, at 1.29 m, is not.
    b.head = {0.44f, 0.02f};
    b.faceAngle = 1.5707964f;
    b.torso = {0.14f, 0.f};
    b.torsoRx = 0.28f;
    b.torsoRy = 0.21f;
    b.torsoAngle = 0.f;
    b.shorts = {-0.16f, 0.f};
    b.shortsRx = 0.14f;
    b.shortsRy = 0.18f;
    b.legs[0] = {{-0.2f, 0.08f}, {-0.52f, 0.1f}, {-0.82f, 0.12f}, {-0.85f, 0.21f}};
    b.legs[1] = {{-0.2f, -0.08f}, {-0.51f, -0.12f}, {-0.8f, -0.14f}, {-0.82f, -0.05f}};
    b.arms[0] = {{0.32f, 0.2f}, {0.58f, 0.2f}, {0.8f, 0.15f}, {}};
    b.arms[1] = {{0.32f, -0.2f}, {0.58f, -0.18f}, {0.78f, -0.1f}, {}};
    b.scale = 1.02f;
    return b;
}

Body holdingBall() {
    Body b = running(0.f);
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.f : 1.f;
        b.arms[i].mid = {side * 0.24f, 0.14f};
        b.arms[i].end = {side * 0.11f, 0.3f};
    }
    // The flag makes buildParts add the ball and redraw the hands over it; the hands end 0.11 to
    // each side of the ball's centre, inside its 0.12 radius.
    b.ball = true;
    b.ballAt = {0.f, 0.3f};
    return b;
}

// Frames 0..18 as the match view numbers them, 60 the keeper holding the ball.
bool frameBody(int id, Body& body) {
    // Strides fall from 1 to 0.33 over frames 1 to 3, and the celebration repeats them in 14 to
    // 16. An unknown number returns false and leaves the body unchanged, so its cell stays empty.
    switch (id) {
        case 0: body = running(0.f); return true;
        case 1: body = running(1.f); return true;
        case 2: body = running(0.66f); return true;
        case 3: body = running(0.33f); return true;
        case 4: body = keeperDive(false); return true;
        case 5: body = keeperDive(true); return true;
        case 6: body = jumping(false); return true;
        case 7: body = jumping(true); return true;
        case 8: body = diving(0); return true;
        case 9: body = diving(1); return true;
        case 10: body = diving(2); return true;
        case 11: body = diving(3); return true;
        case 12: body = sliding(); return true;
        case 13: body = celebrating(0.f, 0.f); return true;
        case 14: body = celebrating(1.f, 1.f); return true;
        case 15: body = celebrating(0.66f, 0.5f); return true;
        case 16: body = celebrating(0.33f, -0.5f); return true;
        case 17: body = lying(); return true;
        case 18: body = gettingUp(); return true;
        case 60: body = holdingBall(); return true;
        default: return false;
    }
}

// Role and light for each pixel, row by row from the top. Texels no figure covers keep NONE, which
// the writers use to skip them.
struct Sheet {
    std::vector<Role> role = std::vector<Role>(kSheet * kSheet, NONE);
    std::vector<float> light = std::vector<float>(kSheet * kSheet, 0.f);
};

// Draws one frame in two passes: the first finds the visible part at each pixel, the second
// darkens edges and copies the result to the sheet. The id must stay below 64 to land inside the 8
// x 8 grid.
void rasterFrame(Sheet& sheet, int id, bool goalie) {
    Body body;
    if (!frameBody(id, body)) return;
    std::vector<Part> parts = buildParts(body, goalie);
    // Column is the remainder and row the quotient: frame 60 goes to column 4, row 7, with its
    // corner at (256, 448).
    const int ox = (id % 8) * kCell;
    const int oy = (id / 8) * kCell;
    std::vector<Sample> cell(kCell * kCell);
    for (int py = 0; py < kCell; ++py) {
        for (int px = 0; px < kCell; ++px) {
            // Samples at pixel centres and flips y, so column 0 is x = -31.5 / 22 = -1.432 m and
            // row 0 is y = +1.432 m.
            V2 p{(static_cast<float>(px) + 0.5f - kCell / 2.f) / kPixelsPerMetre,
                 (kCell / 2.f - (static_cast<float>(py) + 0.5f)) / kPixelsPerMetre};
            Sample& s = cell[static_cast<std::size_t>(py * kCell + px)];
            // Walks the stack from the top down and stops at the first hit, which is the visible
            // part. The signed index lets the loop end below zero.
            for (int i = static_cast<int>(parts.size()) - 1; i >= 0; --i) {
                float light = 0.f;
                if (samplePart(parts[static_cast<std::size_t>(i)], p, light)) {
                    s = {parts[static_cast<std::size_t>(i)].role, i, light};
                    break;
                }
            }
        }
    }
    // Dark rims at the silhouette and where one part lies over another give the small
    // figures their outline.
    for (int py = 0; py < kCell; ++py) {
        for (int px = 0; px < kCell; ++px) {
            const Sample& s = cell[static_cast<std::size_t>(py * kCell + px)];
            if (s.role == NONE) continue;
            float light = s.light;
            bool rim = false;
            bool under = false;
            const int dx[4] = {1, -1, 0, 0};
            const int dy[4] = {0, 0, 1, -1};
            for (int k = 0; k < 4; ++k) {
                int nx = px + dx[k], ny = py + dy[k];
                // The cell's border counts as background, and the neighbouring frame is not looked
                // at.
                if (nx < 0 || ny < 0 || nx >= kCell || ny >= kCell) {
                    rim = true;
                    continue;
                }
                const Sample& n = cell[static_cast<std::size_t>(ny * kCell + nx)];
                if (n.role == NONE) rim = true;
                else if (n.part > s.part && n.role != s.role) under = true;
            }
            // A silhouette edge takes precedence, so the two factors are not multiplied together.
            if (rim) light *= 0.7f;
            else if (under) light *= 0.82f;
            std::size_t i = static_cast<std::size_t>((oy + py) * kSheet + ox + px);
            sheet.role[i] = s.role;
            sheet.light[i] = light;
        }
    }
}

// Shade byte of the kit painter: 128 keeps the colour, 0 black, 255 white.
std::uint8_t shadeByte(float light) {
    // Full light 1 maps to the neutral 128. The brightest parts, near 1.1, reach about 153, and a
    // rim of 0.5 x 0.7 = 0.35 gives 45.
    float b = light <= 1.f ? 128.f * light : 128.f + (light - 1.f) * 254.f;
    return static_cast<std::uint8_t>(std::clamp(std::lround(b), 0L, 255L));
}

// Both values must be within 0..255. Up to 128 the channel is scaled towards black: 200 at shade
// 64 becomes 100. Above it the distance to white shrinks: 200 at shade 153 gives f = 205 and 255 -
// 44 = 211.
std::uint32_t shadeChannel(std::uint32_t c, std::uint32_t shade) {
    if (shade <= 128) return (c * 2 * shade) / 256;
    std::uint32_t f = 511 - 2 * shade;
    return 255 - ((255 - c) * f) / 255;
}

// The alpha of the packed colour is ignored and the result is opaque.
Rgba shaded(std::uint32_t argbColour, std::uint8_t shade) {
    std::uint32_t r = shadeChannel((argbColour >> 16) & 0xff, shade);
    std::uint32_t g = shadeChannel((argbColour >> 8) & 0xff, shade);
    std::uint32_t b = shadeChannel(argbColour & 0xff, shade);
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f};
}

// Index 0 means nothing drawn, and the highest index is 8, so a palette needs nine entries.
// Several roles share an index, such as hair and boots.
std::uint8_t outfieldPalette(Role role) {
    switch (role) {
        case SHIRT: return 1;
        case SLEEVE: return 2;
        case SHORTS: return 3;
        case SOCK: return 4;
        case TRIM: return 5;
        case SKIN: case HAND: return 6;
        case HAIR: case BOOT: return 7;
        case BALL: case SHIRT_BAND: return 8;
        case NONE: break;
    }
    return 0;
}

std::uint32_t goalieColour(Role role) {
    switch (role) {
        case SHIRT: return 0xff262a33u;      // charcoal
        case SHIRT_BAND: return 0xffc6f21au; // signal lime
        case SLEEVE: return 0xffc6f21au;
        case SHORTS: return 0xff1b1d22u;
        case SOCK: return 0xff262a33u;
        case TRIM: return 0xffc6f21au;
        case SKIN: return 0xffd9a47eu;
        case HAIR: return 0xff3b2a1eu;
        case BOOT: return 0xff111111u;
        case HAND: return 0xfff2f2f2u;  // white gloves
        case BALL: return 0xfff4f4f4u;
        case NONE: break;
    }
    return 0;
}

// Writes one cell rectangle per frame with the same column and row rule as rasterFrame; if one
// changes, the other must too. The hotspot is the cell's middle, where the pose's origin is drawn.
std::string regionsJson(const std::vector<int>& ids) {
    std::string out = "{\n  \"regions\": [\n";
    for (std::size_t k = 0; k < ids.size(); ++k) {
        int id = ids[k];
        out += "    {\"id\": \"" + std::to_string(id) + "\", \"x\": " + std::to_string((id % 8) * kCell) +
               ", \"y\": " + std::to_string((id / 8) * kCell) + ", \"w\": " + std::to_string(kCell) +
               ", \"h\": " + std::to_string(kCell) + ", \"hotspot\": {\"x\": " + std::to_string(kCell / 2) +
               ", \"y\": " + std::to_string(kCell / 2) + "}}";
        out += k + 1 < ids.size() ? ",\n" : "\n";
    }
    out += "  ]\n}\n";
    return out;
}

// A sample kit painted the way the game paints it, for looking at the sheet.
void previewKit(const Sheet& sheet, const std::filesystem::path& path, const std::array<std::uint32_t, 9>& palette) {
    Canvas canvas(kSheet, kSheet, {0.25f, 0.45f, 0.2f, 1.f});
    for (int i = 0; i < kSheet * kSheet; ++i) {
        std::uint8_t index = outfieldPalette(sheet.role[static_cast<std::size_t>(i)]);
        // Empty texels keep the canvas's green background, so the silhouettes can be seen as on
        // grass.
        if (index == 0) continue;
        canvas.pixels[static_cast<std::size_t>(i)] = shaded(palette[index], shadeByte(sheet.light[static_cast<std::size_t>(i)]));
    }
    savePng(path, canvas);
    // Frames 0..18 at six times the size, four to a row, to judge them.
    const int zoom = 6;
    Canvas zoomed(4 * kCell * zoom, 5 * kCell * zoom);
    for (int y = 0; y < zoomed.height; ++y) {
        for (int x = 0; x < zoomed.width; ++x) {
            int cellX = x / (kCell * zoom), cellY = y / (kCell * zoom);
            // The zoomed page has four cells to a row while the sheet has eight, so the number is
            // worked out from one grid and looked up in the other: page row 2, column 1 is frame
            // 9, found in the sheet at row 1, column 1.
            int id = cellY * 4 + cellX;
            // Four by five gives twenty places for nineteen frames, so the last stays blank.
            if (id > 18) continue;
            int sx = (id % 8) * kCell + (x % (kCell * zoom)) / zoom;
            int sy = (id / 8) * kCell + (y % (kCell * zoom)) / zoom;
            zoomed.at(x, y) = canvas.at(sx, sy);
        }
    }
    std::filesystem::path zoomPath = path;
    // Gives a second name beside the first: players_red.png becomes players_red.zoom.png.
    zoomPath.replace_extension(".zoom.png");
    savePng(zoomPath, zoomed);
}

}  // namespace

void makePlayers(const std::filesystem::path& assets, const std::filesystem::path& preview) {
    std::vector<int> outfieldIds;
    for (int id = 0; id <= 18; ++id) outfieldIds.push_back(id);
    // The goalkeeper has the same frames plus 60, and both sheets place shared frames in the same
    // cells. The keeper's dives, 4 and 5, are thus drawn for outfield players as well.
    std::vector<int> goalieIds = outfieldIds;
    goalieIds.push_back(60);

    Sheet outfield;
    for (int id : outfieldIds) rasterFrame(outfield, id, false);
    Sheet goalie;
    for (int id : goalieIds) rasterFrame(goalie, id, true);

    std::vector<std::uint8_t> colors(kSheet * kSheet, 0);
    // 128 is the neutral shade, so texels without a figure carry index 0 and no darkening.
    std::vector<std::uint8_t> blends(kSheet * kSheet, 128);
    Canvas detail(kSheet, kSheet);
    Canvas hair(kSheet, kSheet);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        Role role = outfield.role[i];
        colors[i] = outfieldPalette(role);
        if (role == NONE) continue;
        blends[i] = shadeByte(outfield.light[i]);
        // Dividing by the brightest possible light, 1.1, brings the shade into 0..1 without
        // cutting off highlights.
        float shade = clamp01(outfield.light[i] / 1.1f);
        if (role == HAIR) {
            // Hair shading goes into red and skin shading into green, so one image keeps the two
            // apart. The hair image repeats the shade in grey, and all other texels keep the
            // canvas's initial value.
            detail.pixels[i] = {shade, 0.f, 0.f, 1.f};
            hair.pixels[i] = {shade, shade, shade, 1.f};
        } else if (role == SKIN || role == HAND) {
            detail.pixels[i] = {0.f, shade, 0.f, 1.f};
        }
    }
    saveBytes(assets / "gfx/players.colors", colors);
    saveBytes(assets / "gfx/players.blends", blends);
    savePng(assets / "gfx/player_individualization.png", detail);
    savePng(assets / "gfx/player_hair.png", hair);
    saveText(assets / "data/players.json", regionsJson(outfieldIds));

    Canvas keeper(kSheet, kSheet);
    for (std::size_t i = 0; i < keeper.pixels.size(); ++i) {
        Role role = goalie.role[i];
        if (role == NONE) continue;
        // The colour is baked in here using the same shading formula as the kit previews, so the
        // keeper needs no palette.
        keeper.pixels[i] = shaded(goalieColour(role), shadeByte(goalie.light[i]));
    }
    savePng(assets / "gfx/goalie.png", keeper);
    saveText(assets / "data/goalie.json", regionsJson(goalieIds));

    // An empty preview path skips the sample kits; the asset files above are written either way.
    if (!preview.empty()) {
        previewKit(outfield, preview / "players_red.png",
                   {0, 0xffd42a2a, 0xffffffff, 0xffffffff, 0xffd42a2a, 0xffffffff, 0xfff4d2c4, 0xff000000, 0xffcccccc});
        previewKit(outfield, preview / "players_blue.png",
                   {0, 0xff2450c8, 0xff2450c8, 0xffffffff, 0xff2450c8, 0xffffd000, 0xff8d5a3c, 0xff000000, 0xffcccccc});
    }
}

}  // namespace tv::art
