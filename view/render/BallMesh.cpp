/*
 * Generates the sphere's interleaved vertices on the CPU, loads them into the mesh once in the
 * constructor, and afterwards only draws them. The mesh's capacity and the reserved array size
 * come from the same checked count, which has to match what the loops in vertices() emit.
 */
#include "view/render/BallMesh.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tv {

namespace {

int checkedVertexCount(float radius, int slices, int stacks) {
    // Written as a negation so that a NaN radius is rejected too; radius <= 0.f would let it
    // through.
    if (!(radius > 0.f) || slices < 3 || stacks < 2)
        throw std::invalid_argument("BallMesh: needs a positive radius, at least 3 slices and 2 stacks.");
    // 8 slices and 4 stacks give 2 * 9 * 4 = 72.
    return 2 * (slices + 1) * stacks;
}

}  // namespace

BallMesh::BallMesh(float radius, int slices, int stacks)
    : mesh_(true, checkedVertexCount(radius, slices, stacks), 0,
            {VertexAttribute::position(3), VertexAttribute::colorUnpacked(), VertexAttribute::texCoords(0),
             VertexAttribute::normal()}) {
    const std::vector<float> data = vertices(radius, slices, stacks);
    mesh_.setVertices(data);
}

std::vector<float> BallMesh::vertices(float radius, int slices, int stacks) {
    const int count = checkedVertexCount(radius, slices, stacks);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(count) * kFloatsPerVertex);
    const float pi = std::numbers::pi_v<float>;
    const float polarStep = pi / static_cast<float>(stacks);
    const float azimuthStep = 2.f * pi / static_cast<float>(slices);
    // A band ends on the point where the next begins, so the joining triangles have no area and
    // one strip suffices.
    for (int i = 0; i < stacks; ++i) {
        for (int j = 0; j <= slices; ++j) {
            // The last slice repeats azimuth 0 exactly, so the seam closes without a crack.
            const float azimuth = j == slices ? 0.f : static_cast<float>(j) * azimuthStep;
            for (int row = i; row <= i + 1; ++row) {
                const float polar = static_cast<float>(row) * polarStep;
                const float nx = std::sin(polar) * std::cos(azimuth);
                const float ny = std::sin(polar) * std::sin(azimuth);
                const float nz = std::cos(polar);
                // Same order as the attributes passed to mesh_.
                out.insert(out.end(), {radius * nx, radius * ny, radius * nz, 1.f, 1.f, 1.f, 1.f,
                                       static_cast<float>(j) / static_cast<float>(slices),
                                       1.f - static_cast<float>(row) / static_cast<float>(stacks), nx, ny, nz});
            }
        }
    }
    return out;
}

void BallMesh::render(const ShaderProgram& shader) const { mesh_.render(shader, Primitive::TriangleStrip); }

}  // namespace tv
