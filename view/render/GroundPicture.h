#pragma once
// The ground as one picture and the screen cells it is drawn in. A software GL renderer
// fills a full-screen layer several times faster when it reads a single texture through
// screen-aligned rectangles with w = 1 whose texture coordinates follow the screen's axes
// (u from x alone, v from y alone), so the grass tile and the pitch-wide shading are composed
// once per surface and pitch view, and the ground's perspective is projected here, cell by
// cell. GL-free, so both can be checked headless.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/gfx/Texture.h"

namespace tv {

struct GroundPicture {
    // The picture covers ground x from -20 m over widthMetres(), y from -20 m over
    // heightMetres(), one grass tile per 10 m as before. A transposed picture runs along
    // the pitch (texel columns follow y), for a pitch seen across the screen.
    int width = 0;   // texels
    int height = 0;
    float texelsPerMetre = 0.f;
    bool transposed = false;
    std::vector<std::uint8_t> bgra;  // rows from the top

    float widthMetres() const;   // of ground x
    float heightMetres() const;  // of ground y
    // 0xRRGGBBAA of the texel over ground texel (x, y), counted from (-20, -20), for tests.
    std::uint32_t groundTexel(int x, int y) const;
    // Ground metres (z = 0) to normalised device coordinates of a viewport over the whole
    // picture drawn into, so that what is drawn at a ground point lands on the texel that
    // the screen cells read there.
    glm::mat4 groundProjection() const;

    // The tile (repeating every 10 m, one tile texel per picture texel) under the shading
    // stretched over the ground quad (-20, -20) to (88, 125) with its v running to 68 / 105,
    // blended by the shading's alpha. Every `step`-th tile texel is taken when the picture
    // would not fit in maxSize texels a side. Contract: non-empty images.
    static GroundPicture compose(const Pixmap& tile, const Pixmap& shading, int maxSize, bool transposed);
};

struct GroundVertex {
    float x = 0.f;  // normalised device coordinates
    float y = 0.f;
    float u = 0.f;  // picture coordinates
    float v = 0.f;
};

// Cells enough that no point of the ground is drawn more than a quarter pixel from where the
// camera sees it; beyond that many the bound is given up.
constexpr int kMaxGroundCells = 1024;
constexpr float kGroundCellError = 0.25f;  // pixels

// The screen, seen through `combined` looking down at the ground z = 0, as a grid of
// screen-aligned cells (two triangles each, not sharing vertices). In each cell u follows x
// and v follows y as the camera has them at the cell's centre; the perspective's shear that
// this leaves out bounds the cell size, so the grid is one cell without a tilt and a stack
// of rows with one. Returns the worst error left, in pixels. `out` is cleared first and holds at most
// kMaxGroundCells * 6 vertices; reserve that, and no frame allocates.
float groundCells(const glm::mat4& combined, float viewportWidth, float viewportHeight, const GroundPicture& picture,
                  std::vector<GroundVertex>& out);

}  // namespace tv
