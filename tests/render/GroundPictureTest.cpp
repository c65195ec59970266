// The composed ground picture and the screen cells it is drawn through: what the picture
// holds where, and that the cells put every point of the ground where the camera sees it
// while staying the screen-aligned rectangles a software renderer fills fastest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/match/MatchCamera.h"
#include "platform/gfx/Texture.h"
#include "view/render/GameCamera.h"
#include "view/render/GroundPicture.h"

namespace tv {
namespace {

// Texel (x, y) of a w x h image, 0xRRGGBBAA.
Pixmap image(int w, int h, std::uint32_t (*texel)(int x, int y)) {
    Pixmap p;
    p.width = w;
    p.height = h;
    p.rgba.resize(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = texel(x, y);
            std::uint8_t* d = &p.rgba[static_cast<std::size_t>((y * w + x) * 4)];
            d[0] = static_cast<std::uint8_t>(c >> 24);
            d[1] = static_cast<std::uint8_t>(c >> 16);
            d[2] = static_cast<std::uint8_t>(c >> 8);
            d[3] = static_cast<std::uint8_t>(c);
        }
    }
    return p;
}

// An 8 x 8 tile (0.8 texels a metre, so pictures stay small) with a different colour in
// every texel.
const Pixmap kTile = image(8, 8, [](int x, int y) { return 0x10000000u * static_cast<std::uint32_t>(x) + 0x100000u * static_cast<std::uint32_t>(y) + 0x4000ffu; });
const Pixmap kClear = image(16, 16, [](int, int) { return 0xff00ff00u; });
const Pixmap kRed = image(16, 16, [](int, int) { return 0xff0000ffu; });
// Opaque red over the left half, clear over the right; the rows the ground never reaches
// (below 68 / 105 of the height) opaque blue.
const Pixmap kHalves = image(16, 16, [](int x, int y) {
    if (y >= 11) return 0x0000ffffu;
    return x < 8 ? 0xff0000ffu : 0x00000000u;
});

std::uint32_t opaque(std::uint32_t rgba) { return rgba | 0xffu; }

TEST(GroundPicture, HoldsTheTileEveryTenMetresUnderTheShadingStretchedOverTheGround) {
    const GroundPicture plain = GroundPicture::compose(kTile, kClear, 4096, false);
    EXPECT_FLOAT_EQ(plain.texelsPerMetre, 0.8f);
    EXPECT_GE(plain.widthMetres(), 108.f);
    EXPECT_GE(plain.heightMetres(), 145.f);
    EXPECT_LT(plain.widthMetres(), 108.f + 1.f / plain.texelsPerMetre);
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x)
            ASSERT_EQ(plain.groundTexel(x, y), opaque(kTile.pixel(x % 8, y % 8))) << x << ", " << y;

    const GroundPicture red = GroundPicture::compose(kTile, kRed, 4096, false);
    EXPECT_EQ(red.groundTexel(0, 0), 0xff0000ffu);
    EXPECT_EQ(red.groundTexel(red.width - 1, red.height - 1), 0xff0000ffu);

    // The halves meet at ground x = 34 (the middle of -20..88); the blue rows never show.
    const GroundPicture halves = GroundPicture::compose(kTile, kHalves, 4096, false);
    const auto texelAt = [&](float metres) { return static_cast<int>(std::floor((metres + 20.f) * 0.8f)); };
    for (const int y : {0, halves.height / 2, halves.height - 1}) {
        EXPECT_EQ(halves.groundTexel(texelAt(20.f), y), 0xff0000ffu) << y;
        const int right = texelAt(50.f);
        EXPECT_EQ(halves.groundTexel(right, y), opaque(kTile.pixel(right % 8, y % 8))) << y;
    }
}

TEST(GroundPicture, TransposedHoldsTheSameGroundAlongItsRows) {
    const GroundPicture normal = GroundPicture::compose(kTile, kHalves, 4096, false);
    const GroundPicture across = GroundPicture::compose(kTile, kHalves, 4096, true);
    EXPECT_EQ(across.width, normal.height);
    EXPECT_EQ(across.height, normal.width);
    EXPECT_FLOAT_EQ(across.widthMetres(), normal.widthMetres());
    EXPECT_FLOAT_EQ(across.heightMetres(), normal.heightMetres());
    for (int y = 0; y < normal.height; ++y)
        for (int x = 0; x < normal.width; ++x) ASSERT_EQ(across.groundTexel(x, y), normal.groundTexel(x, y));
}

TEST(GroundPicture, TooLargeForTheTextureSizeTakesEveryStepthTileTexel) {
    // 0.8 texels a metre need 116 texels along the ground; 50 allow every third.
    const GroundPicture small = GroundPicture::compose(kTile, kClear, 50, false);
    EXPECT_FLOAT_EQ(small.texelsPerMetre, 0.8f / 3.f);
    EXPECT_LE(small.height, 50);
    EXPECT_GE(small.heightMetres(), 145.f);
    for (int x = 0; x < small.width; ++x) EXPECT_EQ(small.groundTexel(x, 1), opaque(kTile.pixel((3 * x) % 8, 3)));
    EXPECT_THROW(GroundPicture::compose(Pixmap{}, kClear, 50, false), std::invalid_argument);
}

// What is drawn through the projection over a viewport of the whole picture lands on the
// texel that groundTexel names for the point: framebuffer rows count from the bottom, which
// is the first row of the texture, the picture's top row.
TEST(GroundPicture, ProjectionPutsAGroundPointOnItsOwnTexel) {
    for (const bool transposed : {false, true}) {
        for (const int maxSize : {4096, 50}) {
            SCOPED_TRACE(std::string(transposed ? "transposed" : "plain") + ", at most " + std::to_string(maxSize));
            const GroundPicture picture = GroundPicture::compose(kTile, kClear, maxSize, transposed);
            const glm::mat4 projection = picture.groundProjection();
            const int across = transposed ? picture.height : picture.width;  // ground x texels
            const int along = transposed ? picture.width : picture.height;
            for (const auto& [x, y] : {std::pair{0, 0}, std::pair{across - 1, along - 1}, std::pair{across / 3, along / 2},
                                       std::pair{across - 1, 0}}) {
                const float gx = -20.f + (static_cast<float>(x) + 0.5f) / picture.texelsPerMetre;
                const float gy = -20.f + (static_cast<float>(y) + 0.5f) / picture.texelsPerMetre;
                const glm::vec4 ndc = projection * glm::vec4(gx, gy, 0.f, 1.f);
                EXPECT_FLOAT_EQ(ndc.w, 1.f);
                EXPECT_LE(std::fabs(ndc.z), 1.f);
                const int column = static_cast<int>(std::floor((ndc.x + 1.f) / 2.f * static_cast<float>(picture.width)));
                const int row = static_cast<int>(std::floor((ndc.y + 1.f) / 2.f * static_cast<float>(picture.height)));
                EXPECT_EQ(column, transposed ? y : x) << x << ", " << y;
                EXPECT_EQ(row, transposed ? x : y) << x << ", " << y;
            }
        }
    }
}

struct CameraCase {
    float height;
    float tilt;
    float viewAngle;
    float width;
    float heightPx;
    float x;  // where the camera looks
    float y;
};

std::string describe(const CameraCase& c) {
    return std::to_string(c.width) + " x " + std::to_string(c.heightPx) + ", height " + std::to_string(c.height) +
           ", tilt " + std::to_string(c.tilt) + ", view " + std::to_string(c.viewAngle) + " at " + std::to_string(c.x) +
           ", " + std::to_string(c.y);
}

// Every camera the options offer, at both screen sizes, looking at the centre and a corner.
TEST(GroundCells, PutEveryGroundPointWithinAQuarterPixelOfWhereTheCameraSeesIt) {
    const GroundPicture picture = GroundPicture::compose(kTile, kClear, 4096, false);
    std::vector<CameraCase> cases;
    for (const float h : {50.f, 80.f})
        for (const float tilt : {0.f, 5.f, 15.f})
            for (const float angle : {0.f, 90.f})
                for (const auto& [w, hp] : {std::pair{1280.f, 720.f}, std::pair{1920.f, 1080.f}})
                    for (const auto& [x, y] : {std::pair{34.f, 52.5f}, std::pair{3.f, 100.f}})
                        cases.push_back({h, tilt, angle, w, hp, x, y});
    std::vector<GroundVertex> cells;
    cells.reserve(kMaxGroundCells * 6);
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(describe(c));
        MatchCamera match;
        match.setAspect(c.width / c.heightPx);
        match.configure(c.height, c.tilt, c.viewAngle);
        match.jumpTo(Vec3(c.x, c.y, c.height));
        GameCamera camera(match, c.width, c.heightPx);
        camera.place();
        GroundPicture turned = picture;
        turned.transposed = c.viewAngle != 0.f;
        const std::size_t capacity = cells.capacity();
        const float bound = groundCells(camera.combined, c.width, c.heightPx, turned, cells);
        EXPECT_EQ(cells.capacity(), capacity) << "a frame must not allocate";
        ASSERT_EQ(cells.size() % 6, 0u);
        const std::size_t count = cells.size() / 6;
        ASSERT_GE(count, 1u);
        EXPECT_LE(count, static_cast<std::size_t>(kMaxGroundCells));
        EXPECT_LE(bound, kGroundCellError);
        if (c.tilt == 0.f) {
            EXPECT_EQ(count, 1u) << "no tilt, no perspective to follow";
        }

        float area = 0.f;
        float worst = 0.f;
        for (std::size_t i = 0; i < count; ++i) {
            const GroundVertex* q = &cells[i * 6];
            const GroundVertex lo = q[0], hi = q[2];  // the first triangle runs corner to corner
            // A screen-aligned rectangle whose u follows x alone and v follows y alone.
            for (int k = 0; k < 6; ++k) {
                ASSERT_TRUE(q[k].x == lo.x || q[k].x == hi.x);
                ASSERT_TRUE(q[k].y == lo.y || q[k].y == hi.y);
                ASSERT_EQ(q[k].u, q[k].x == lo.x ? lo.u : hi.u);
                ASSERT_EQ(q[k].v, q[k].y == lo.y ? lo.v : hi.v);
                ASSERT_GE(q[k].x, -1.f);
                ASSERT_LE(q[k].x, 1.f);
                ASSERT_GE(q[k].y, -1.f);
                ASSERT_LE(q[k].y, 1.f);
            }
            area += (hi.x - lo.x) * (hi.y - lo.y);
            // Where the camera puts the ground point that the cell draws at each sample.
            for (const float fx : {0.f, 0.25f, 0.5f, 1.f}) {
                for (const float fy : {0.f, 0.5f, 0.75f, 1.f}) {
                    const float sx = lo.x + (hi.x - lo.x) * fx, sy = lo.y + (hi.y - lo.y) * fy;
                    const float u = lo.u + (hi.u - lo.u) * fx, v = lo.v + (hi.v - lo.v) * fy;
                    const float gx = (turned.transposed ? v : u) * turned.widthMetres() - 20.f;
                    const float gy = (turned.transposed ? u : v) * turned.heightMetres() - 20.f;
                    const glm::vec4 clip = camera.combined * glm::vec4(gx, gy, 0.f, 1.f);
                    const float dx = (clip.x / clip.w - sx) * c.width / 2.f;
                    const float dy = (clip.y / clip.w - sy) * c.heightPx / 2.f;
                    worst = std::max(worst, std::sqrt(dx * dx + dy * dy));
                }
            }
        }
        EXPECT_NEAR(area, 4.f, 1e-3f) << "the cells cover the screen once";
        EXPECT_LE(worst, kGroundCellError + 0.01f) << count << " cells";
    }
}

}  // namespace
}  // namespace tv
