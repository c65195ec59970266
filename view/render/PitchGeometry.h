#pragma once
// Vertex data of the pitch meshes in pitch coordinates (metres; x across 0..68, y along
// 0..105, z up), as plain triangles. GL-free, so the geometry can be checked headless; the
// pitch renderer uploads it once. Only the goal at y = 0 has net and frame meshes: the far
// goal is the same mesh drawn mirrored (y' = 105 - y).

#include <cstdint>
#include <vector>

#include "core/maths/Vec3.h"

namespace tv {

// Textured vertex: colour bytes r, g, b, a in memory (packColor).
struct PitchVertex {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    std::uint32_t colour = 0xffffffffu;
    float u = 0.f;
    float v = 0.f;
};

// Untextured vertex for the flat-colour shader.
struct FlatVertex {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    std::uint32_t colour = 0xffffffffu;
};

namespace pitch {

constexpr float kWidth = 68.f;          // metres
constexpr float kLength = 105.f;        // metres
constexpr float kLineWidth = 0.1f;      // every marking, centred on its true line
constexpr float kCircleRadius = 9.15f;  // centre circle and penalty arcs
constexpr float kCornerRadius = 0.9144f;
constexpr float kPenaltyArcHalfAngle = 0.925928414f;  // radians; where the arc meets the area
constexpr float kPostLeft = 30.24f;     // post centres
constexpr float kPostRight = 37.76f;
constexpr float kFrameThickness = 0.1f;
constexpr float kCrossbarTop = 2.59f;
constexpr float kNetHeight = 2.49f;     // under the crossbar
constexpr float kNetDepth = 2.f;        // back panel behind the goal line
constexpr float kNetTile = 1.f;         // metres of net per texture tile

// Every chalk marking: lines, spots, centre circle (64 segments), penalty arcs (16), corner
// arcs; texture coordinates position / 1.5, colour (1, 1, 1, 0.6).
std::vector<PitchVertex> markingVertices();
// The worn goal mouths in the given colour (packColor bytes); the far one mirrored.
std::vector<PitchVertex> dirtVertices(std::uint32_t colour);
// Back panel, side panels and roof of the goal at y = 0.
std::vector<PitchVertex> netVertices();
// Posts and crossbar of the goal at y = 0, white.
std::vector<FlatVertex> goalFrameVertices();
// The shadows of both goal frames, each point at height z moved by z x light, alpha 0.2.
// Both goals are built here, since a mirrored shadow would fall against the light.
std::vector<FlatVertex> goalFrameShadowVertices(const Vec3& light);

}  // namespace pitch
}  // namespace tv
