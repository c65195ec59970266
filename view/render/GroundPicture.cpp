#include "view/render/GroundPicture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat2x2.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace tv {

namespace {

constexpr float kTileMetres = 10.f;
constexpr float kGroundMin = -20.f;
constexpr float kGroundWidth = 108.f;          // the ground quad, -20 to 88
constexpr float kGroundLength = 145.f;         // -20 to 125
constexpr float kShadingAlong = 0.647619069f;  // 68 / 105 of the shading's height

// Bilinear filtering as GL does it on a clamped texture: texel centres at +0.5.
struct Taps {
    int i0 = 0;
    int i1 = 0;
    float w = 0.f;
};

Taps taps(float coord, int size) {
    const float t = coord * static_cast<float>(size) - 0.5f;
    const float f = std::floor(t);
    Taps out;
    out.w = t - f;
    const int i = static_cast<int>(f);
    out.i0 = std::clamp(i, 0, size - 1);
    out.i1 = std::clamp(i + 1, 0, size - 1);
    return out;
}

const std::uint8_t* at(const Pixmap& image, int x, int y) {
    return &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4u];
}

}  // namespace

float GroundPicture::widthMetres() const { return static_cast<float>(transposed ? height : width) / texelsPerMetre; }

float GroundPicture::heightMetres() const { return static_cast<float>(transposed ? width : height) / texelsPerMetre; }

std::uint32_t GroundPicture::groundTexel(int x, int y) const {
    const int column = transposed ? y : x;
    const int row = transposed ? x : y;
    const std::uint8_t* p =
        &bgra[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 4u];
    return (std::uint32_t{p[2]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[0]} << 8) | p[3];
}

glm::mat4 GroundPicture::groundProjection() const {
    // Texture rows from the top are framebuffer rows from the bottom, so v grows with y in both.
    const glm::mat4 ortho = glm::ortho(kGroundMin, kGroundMin + widthMetres(), kGroundMin, kGroundMin + heightMetres(),
                                       -1.f, 1.f);
    if (!transposed) return ortho;
    glm::mat4 swapAxes(0.f);
    swapAxes[0][1] = 1.f;
    swapAxes[1][0] = 1.f;
    swapAxes[2][2] = 1.f;
    swapAxes[3][3] = 1.f;
    return swapAxes * ortho;
}

GroundPicture GroundPicture::compose(const Pixmap& tile, const Pixmap& shading, int maxSize, bool transposed) {
    if (tile.width <= 0 || tile.height <= 0 || shading.width <= 0 || shading.height <= 0)
        throw std::invalid_argument("GroundPicture: empty image.");
    // One picture texel per tile texel keeps the grass as sharp as the tile drawn directly.
    const float fullDensity = static_cast<float>(tile.width) / kTileMetres;
    int step = 1;
    while (std::ceil(kGroundLength * fullDensity / static_cast<float>(step)) > static_cast<float>(maxSize)) ++step;
    GroundPicture out;
    out.texelsPerMetre = fullDensity / static_cast<float>(step);
    out.transposed = transposed;
    const int across = static_cast<int>(std::ceil(kGroundWidth * out.texelsPerMetre));  // ground x texels
    const int along = static_cast<int>(std::ceil(kGroundLength * out.texelsPerMetre));  // ground y texels
    out.width = transposed ? along : across;
    out.height = transposed ? across : along;
    out.bgra.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4u);

    std::vector<Taps> columns(static_cast<std::size_t>(across));
    for (int x = 0; x < across; ++x) {
        const float metres = (static_cast<float>(x) + 0.5f) / out.texelsPerMetre;
        columns[static_cast<std::size_t>(x)] = taps(metres / kGroundWidth, shading.width);
    }
    const std::size_t rowStride = static_cast<std::size_t>(out.width) * 4u;
    std::vector<float> shadingRow(static_cast<std::size_t>(shading.width) * 4u);
    for (int y = 0; y < along; ++y) {
        const float metres = (static_cast<float>(y) + 0.5f) / out.texelsPerMetre;
        const Taps row = taps(metres / kGroundLength * kShadingAlong, shading.height);
        // Filtering is separable: the shading's two rows first, then along the row.
        for (int x = 0; x < shading.width; ++x) {
            const std::uint8_t* top = at(shading, x, row.i0);
            const std::uint8_t* bottom = at(shading, x, row.i1);
            for (int c = 0; c < 4; ++c) {
                const float t = static_cast<float>(top[c]);
                shadingRow[static_cast<std::size_t>(x) * 4u + static_cast<std::size_t>(c)] =
                    t + (static_cast<float>(bottom[c]) - t) * row.w;
            }
        }
        const int tileRow = (y * step) % tile.height;
        // Ground row y is a picture row, or a picture column when transposed.
        std::uint8_t* dst = transposed ? &out.bgra[static_cast<std::size_t>(y) * 4u]
                                       : &out.bgra[static_cast<std::size_t>(y) * rowStride];
        const std::size_t next = transposed ? rowStride : 4u;
        for (int x = 0; x < across; ++x, dst += next) {
            const std::uint8_t* g = at(tile, (x * step) % tile.width, tileRow);
            const Taps& col = columns[static_cast<std::size_t>(x)];
            const float* s0 = &shadingRow[static_cast<std::size_t>(col.i0) * 4u];
            const float* s1 = &shadingRow[static_cast<std::size_t>(col.i1) * 4u];
            const float a = (s0[3] + (s1[3] - s0[3]) * col.w) / 255.f;
            for (int c = 0; c < 3; ++c) {
                const float shade = s0[c] + (s1[c] - s0[c]) * col.w;
                const float ground = static_cast<float>(g[c]);
                // Both ends lie in 0..255, so the mix does too.
                dst[2 - c] = static_cast<std::uint8_t>(ground + (shade - ground) * a + 0.5f);
            }
            dst[3] = 255;
        }
    }
    return out;
}

float groundCells(const glm::mat4& combined, float viewportWidth, float viewportHeight, const GroundPicture& picture,
                  std::vector<GroundVertex>& out) {
    out.clear();
    // Ground (x, y, 1) to clip (x, y, w): the columns and rows of combined that z = 0 keeps.
    glm::mat3 toClip;
    for (int c = 0; c < 2; ++c) toClip[c] = glm::vec3(combined[c][0], combined[c][1], combined[c][3]);
    toClip[2] = glm::vec3(combined[3][0], combined[3][1], combined[3][3]);
    // Screen (x, y, 1) to picture (u, v, 1), up to the factor 1 / w.
    const float pw = picture.widthMetres();
    const float ph = picture.heightMetres();
    glm::mat3 groundToPicture(glm::vec3(1.f / pw, 0.f, 0.f), glm::vec3(0.f, 1.f / ph, 0.f),
                              glm::vec3(-kGroundMin / pw, -kGroundMin / ph, 1.f));
    if (picture.transposed)
        groundToPicture = glm::mat3(glm::vec3(0.f, 1.f / pw, 0.f), glm::vec3(1.f / ph, 0.f, 0.f),
                                    glm::vec3(-kGroundMin / ph, -kGroundMin / pw, 1.f));
    const glm::mat3 toPicture = groundToPicture * glm::inverse(toClip);

    struct Local {
        glm::vec2 uv;
        glm::mat2 jacobian;  // d(u, v) / d(x, y), NDC
    };
    const auto local = [&](glm::vec2 s) {
        const glm::vec3 h = toPicture * glm::vec3(s, 1.f);
        // Guarded, though the camera always looks down at the ground.
        const float w = std::fabs(h.z) > 1e-12f ? h.z : 1e-12f;
        Local l;
        l.uv = glm::vec2(h.x, h.y) / w;
        for (int c = 0; c < 2; ++c)
            l.jacobian[c] = (glm::vec2(toPicture[c][0], toPicture[c][1]) - l.uv * toPicture[c][2]) / w;
        return l;
    };

    // Within a cell, leaving out u's change along y moves a point by that change over the
    // cell's half height, and likewise for v along x; the change is largest at a corner of
    // the screen (farthest from its centre, or nearest the eye). Pixels per NDC unit.
    const float pxX = viewportWidth / 2.f;
    const float pxY = viewportHeight / 2.f;
    float shearU = 0.f, shearV = 0.f;
    for (const float sx : {-1.f, 1.f}) {
        for (const float sy : {-1.f, 1.f}) {
            const glm::mat2 j = local({sx, sy}).jacobian;
            shearU = std::max(shearU, std::fabs(j[1][0]) / std::max(std::fabs(j[0][0]), 1e-12f) * pxX);
            shearV = std::max(shearV, std::fabs(j[0][1]) / std::max(std::fabs(j[1][1]), 1e-12f) * pxY);
        }
    }
    const auto error = [&](int nx, int ny) {
        return shearU / static_cast<float>(ny) + shearV / static_cast<float>(nx);
    };
    int nx = 1, ny = 1;
    while (error(nx, ny) > kGroundCellError) {
        const bool wider = (nx + 1) * ny <= kMaxGroundCells;
        const bool taller = nx * (ny + 1) <= kMaxGroundCells;
        if (!wider && !taller) break;
        if (wider && (!taller || error(nx + 1, ny) < error(nx, ny + 1))) ++nx;
        else ++ny;
    }

    for (int j = 0; j < ny; ++j) {
        const float y0 = -1.f + 2.f * static_cast<float>(j) / static_cast<float>(ny);
        const float y1 = -1.f + 2.f * static_cast<float>(j + 1) / static_cast<float>(ny);
        for (int i = 0; i < nx; ++i) {
            const float x0 = -1.f + 2.f * static_cast<float>(i) / static_cast<float>(nx);
            const float x1 = -1.f + 2.f * static_cast<float>(i + 1) / static_cast<float>(nx);
            const glm::vec2 centre((x0 + x1) / 2.f, (y0 + y1) / 2.f);
            const Local l = local(centre);
            const float u0 = l.uv.x + l.jacobian[0][0] * (x0 - centre.x);
            const float u1 = l.uv.x + l.jacobian[0][0] * (x1 - centre.x);
            const float v0 = l.uv.y + l.jacobian[1][1] * (y0 - centre.y);
            const float v1 = l.uv.y + l.jacobian[1][1] * (y1 - centre.y);
            out.insert(out.end(), {GroundVertex{x0, y0, u0, v0}, GroundVertex{x1, y0, u1, v0}, GroundVertex{x1, y1, u1, v1},
                                   GroundVertex{x0, y0, u0, v0}, GroundVertex{x1, y1, u1, v1}, GroundVertex{x0, y1, u0, v1}});
        }
    }
    return error(nx, ny);
}

}  // namespace tv
