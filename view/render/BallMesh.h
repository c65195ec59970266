#pragma once
// The ball as a textured, lit sphere: one triangle strip of stacks bands, each band going
// round from azimuth 0 back to azimuth 0 (the seam vertex repeats with u = 1).

#include <vector>

#include "platform/gfx/Mesh.h"

namespace tv {

class BallMesh {
public:
    static constexpr int kFloatsPerVertex = 12;  // position 3, colour 4, uv 2, normal 3

    // Contract: radius > 0, slices >= 3, stacks >= 2. Needs a current GL context.
    BallMesh(float radius, int slices, int stacks);

    // The strip's vertices: for stack i and slice j = 0..slices, the vertex on row i then the
    // one on row i + 1; normal = unit point on the sphere, position = radius x normal,
    // colour white, u = j / slices, v = 1 - row / stacks. GL-free.
    static std::vector<float> vertices(float radius, int slices, int stacks);

    void render(const ShaderProgram& shader) const;
    const Mesh& mesh() const { return mesh_; }

private:
    Mesh mesh_;
};

}  // namespace tv
