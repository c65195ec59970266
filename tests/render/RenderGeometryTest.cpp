// The GL-free parts of the world renderers: sprite region files and tables, frame numbers,
// the draw order by ball height, shadows, sprite quads, the ball's matrices and mesh, and
// the pitch geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "core/support/GameConfig.h"
#include "platform/files/Files.h"
#include "platform/gfx/SpriteBatch.h"
#include "view/render/BallMesh.h"
#include "view/render/PitchGeometry.h"
#include "view/render/PitchRenderer.h"
#include "view/render/SpritePlayerRenderer.h"
#include "view/render/SpriteRegion.h"

namespace tv {
namespace {

using Renderer = SpritePlayerRenderer;
// NaN compares false with every number, so the tests that pass it in pin down which branch is
// taken when no comparison holds.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The shadow expectations below write this direction out as 0.8 m along x and 0.4 m along y for
// each metre of height. If the configured light changes, those literals have to change with it.
const Vec3 kLight = GameConfig::lightDirection;

// Sets the assets root on every call, so no test depends on another having run first. A missing
// asset is reported with EXPECT because ASSERT only compiles in functions returning void; the
// caller then goes on with an empty string.
std::string assetText(const char* name) {
    files::setAssetsRoot(TORVANTA_ASSETS_DIR);
    auto bytes = files::readAsset(name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// --- region files ----------------------------------------------------------------------

TEST(RegionFile, BuiltInFilesCoverEveryFrameTheMatchViewWrites) {
    const std::vector<RegionSpec> players = parseRegionFile(assetText("data/players.json"), "data/players.json");
    const std::vector<RegionSpec> goalie = parseRegionFile(assetText("data/goalie.json"), "data/goalie.json");
    // Frames from 64 up need no entry of their own in the files: 65 is frame 1 mirrored, and 76 is
    // frame 12 mirrored. Region 12 is therefore required although the list below names only 76.
    SpriteRegionTable outfield, keeper;
    outfield.build(players, nullptr, 512, 512);
    keeper.build(goalie, nullptr, 512, 512);
    // Run (with its mirrored half), hop, celebrations (+13), sliding tackle, recovery.
    for (int frame : {0, 1, 2, 3, 65, 66, 67, 8, 9, 10, 11, 13, 14, 15, 16, 76, 17, 18})
        EXPECT_TRUE(outfield.has(frame)) << frame;
    // Standing, dives either way, jumps.
    for (int frame : {0, 4, 5, 68, 69, 6, 7}) EXPECT_TRUE(keeper.has(frame)) << frame;
}

// The id is a string in the file and a number in the spec. The y of -1 shows that an origin may be
// negative: it has to be an integer but is not held to the sheet here, whereas a size must be
// positive.
TEST(RegionFile, ReadsFieldsAndIgnoresOtherKeys) {
    const auto specs = parseRegionFile(
        R"({"regions": [{"id": "12", "x": 256, "y": -1, "w": 60, "h": 62, "hotspot": {"x": 30, "y": 31},
                         "name": "tackle"}], "meta": 1})",
        "test.json");
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_EQ(specs[0].id, 12);
    EXPECT_EQ(specs[0].x, 256);
    EXPECT_EQ(specs[0].y, -1);
    EXPECT_EQ(specs[0].w, 60);
    EXPECT_EQ(specs[0].h, 62);
    EXPECT_EQ(specs[0].hotspotX, 30);
    EXPECT_EQ(specs[0].hotspotY, 31);
}

// Apart from the first two, each case spoils one thing in otherwise valid regions, so the message
// can only come from the check under test. The file name passed to the parser has to appear in
// every message, even when the text is not JSON at all.
TEST(RegionFile, DamagedFilesAreRefusedNamingFileAndField) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const std::string good = R"("x": 0, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32})";
    const std::vector<Case> cases = {
        {"{not json", "regions.json"},
        {R"({"frames": []})", "no \"regions\" array"},
        {R"({"regions": [{"id": "seven", "x": 0, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32}}]})",
         "\"id\" is not a decimal integer"},
        {R"({"regions": [{"id": "64", "x": 0, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32}}]})",
         "outside 0..63"},
        {R"({"regions": [{"id": "-1", "x": 0, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32}}]})",
         "outside 0..63"},
        {R"({"regions": [{"id": "3", "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32}}]})",
         "\"x\" is missing"},
        {R"({"regions": [{"id": "3", "x": 1.5, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32}}]})",
         "\"x\" is not an integer"},
        {R"({"regions": [{"id": "3", "x": 0, "y": 0, "w": 0, "h": 64, "hotspot": {"x": 32, "y": 32}}]})",
         "\"w\" is not positive"},
        {R"({"regions": [{"id": "3", "x": 0, "y": 0, "w": 64, "h": 64}]})", "\"hotspot\" is missing"},
        {R"({"regions": [{"id": "3", "x": 0, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32}}]})",
         "hotspot \"y\" is missing"},
        {R"({"regions": [{"id": "3", "x": 0, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32}},
                         {"id": "3", "x": 64, "y": 0, "w": 64, "h": 64, "hotspot": {"x": 32, "y": 32}}]})",
         "region 1: frame 3 appears twice"},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE neither throws nor returns, so the remaining cases still run when one is
        // accepted. Only std::runtime_error is caught: a JSON library exception of another type
        // let through by the parser would leave the test body and fail it.
        try {
            parseRegionFile(c.json, "regions.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("regions.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

// --- regions and frame numbers -----------------------------------------------------------

TEST(SpriteRegionTable, FramesAboveSixtyThreeAreMirroredCopiesAndMinusOneIsNotDrawn) {
    // Spec fields run id, x, y, w, h, hotspot x, hotspot y. The sheet is 512 x 256 so that mixing
    // up its width and height shows: u is 256 / 512 = 0.5 and u2 is 320 / 512 = 0.625, while v is
    // 64 / 256 = 0.25 and v2 is 128 / 256 = 0.5.
    const std::vector<RegionSpec> specs = {{12, 256, 64, 64, 64, 32, 32}, {0, 0, 0, 64, 64, 32, 32}};
    SpriteRegionTable table;
    table.build(specs, nullptr, 512, 256);

    const SpriteRegion* tackle = table.find(12);
    const SpriteRegion* mirrored = table.find(76);
    ASSERT_NE(tackle, nullptr);
    ASSERT_NE(mirrored, nullptr);
    EXPECT_FLOAT_EQ(tackle->u, 0.5f);
    EXPECT_FLOAT_EQ(tackle->u2, 0.625f);
    EXPECT_FLOAT_EQ(tackle->v, 0.25f);
    EXPECT_FLOAT_EQ(tackle->v2, 0.5f);
    EXPECT_FALSE(tackle->isFlipX());
    EXPECT_TRUE(mirrored->isFlipX());
    // Mirroring only exchanges the two u values, so u is greater than u2 in the copy; the rows and
    // the anchor stay as they are.
    EXPECT_FLOAT_EQ(mirrored->u, tackle->u2);
    EXPECT_FLOAT_EQ(mirrored->u2, tackle->u);
    EXPECT_FLOAT_EQ(mirrored->v, tackle->v);
    EXPECT_EQ(mirrored->id, 76);
    EXPECT_FLOAT_EQ(mirrored->anchorX, tackle->anchorX);

    // A negative frame means "draw nothing" and gives null, while a frame that should exist but
    // does not throws. Callers must test for null, and a gap in the region file cannot pass
    // unnoticed as an invisible player.
    EXPECT_EQ(table.find(-1), nullptr);
    EXPECT_EQ(table.find(std::numeric_limits<std::int32_t>::min()), nullptr);
    EXPECT_THROW(table.find(1), std::out_of_range);    // no region
    EXPECT_THROW(table.find(65), std::out_of_range);   // nor its mirror
    // Frames 0..63 and their mirrors 64..127 fill the table, so 128 is the first number outside
    // it. The query has() answers false there instead of throwing.
    EXPECT_THROW(table.find(128), std::out_of_range);  // beyond the table
    EXPECT_FALSE(table.has(128));

    table.build({}, nullptr, 512, 512);  // a rebuild forgets the old frames
    EXPECT_THROW(table.find(12), std::out_of_range);
}

TEST(SpriteRegion, SizeInMetresAndAnchorFromTheHotspot) {
    // The scale is 22 pixels a metre, so 44 x 66 pixels make 2 x 3 m. The hotspot names a pixel
    // and the anchor uses its centre, hence the added half, measured from the opposite edge: x is
    // 2 * (1 - 10.5 / 44), about 1.523 m.
    const SpriteRegion r = SpriteRegion::fromSpec({5, 0, 0, 44, 66, 10, 20}, nullptr, 512, 512);
    EXPECT_FLOAT_EQ(r.worldWidth, 2.f);
    EXPECT_FLOAT_EQ(r.worldHeight, 3.f);
    EXPECT_FLOAT_EQ(r.anchorX, 2.f * (1.f - 10.5f / 44.f));
    EXPECT_FLOAT_EQ(r.anchorY, 3.f * (1.f - 20.5f / 66.f));
    // The sheet size divides the pixel coordinates, so a zero width has to be refused before any u
    // is computed.
    EXPECT_THROW(SpriteRegion::fromSpec({5, 0, 0, 44, 66, 10, 20}, nullptr, 0, 512), std::invalid_argument);
}

TEST(SpriteRegion, TrimKeepsTheCoveredPixelsAndTheRingThatFilteringReads) {
    // An 8 x 8 frame at (4, 4) of a 16 x 16 sheet; kept: x0, y0, x1, y1 in pixels, exclusive ends.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> covered;
        std::array<int, 4> kept;
    };
    // The kept box is the covered pixels widened by one on each side, then cut to the frame's
    // 4..12. Pixel (7, 7) gives 6..9 both ways. Pixel (3, 7) lies just outside the frame, but its
    // ring spans x 2..5, which leaves 4..5: filtering at the frame's edge would blend it in. Pixel
    // (2, 7) is too far away to count.
    const std::vector<Case> cases = {
        {"one pixel inside", {{7, 7}}, {6, 6, 9, 9}},
        {"two pixels span the box", {{5, 6}, {9, 10}}, {4, 5, 11, 12}},
        {"at the frame's corners nothing is cut", {{4, 4}, {11, 11}}, {4, 4, 12, 12}},
        {"a neighbour's pixel read at the left edge", {{3, 7}}, {4, 6, 5, 9}},
        {"a neighbour's pixel two away is not read", {{2, 7}, {8, 8}}, {7, 7, 10, 10}},
        {"nothing to show keeps the frame whole", {}, {4, 4, 12, 12}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> coverage(16 * 16, 0);
        // Coverage holds one byte per sheet pixel, row by row, and is indexed in sheet
        // coordinates, not relative to the frame.
        for (auto [x, y] : c.covered) coverage[static_cast<std::size_t>(y * 16 + x)] = 1;
        SpriteRegionTable table;
        const std::vector<RegionSpec> specs = {{3, 4, 4, 8, 8, 4, 4}};
        table.build(specs, nullptr, 16, 16, coverage);
        const SpriteRegion& r = *table.find(3);
        const auto [x0, y0, x1, y1] = c.kept;
        EXPECT_FLOAT_EQ(r.u, x0 / 16.f) << c.what;
        EXPECT_FLOAT_EQ(r.v, y0 / 16.f) << c.what;
        EXPECT_FLOAT_EQ(r.u2, x1 / 16.f) << c.what;
        EXPECT_FLOAT_EQ(r.v2, y1 / 16.f) << c.what;
        // Trims are in metres, like the quad they shorten: keeping from x = 6 in a frame that
        // starts at 4 cuts 2 / 22, about 0.091 m, off the left.
        EXPECT_FLOAT_EQ(r.trimLeft, (x0 - 4) / 22.f) << c.what;
        EXPECT_FLOAT_EQ(r.trimRight, (12 - x1) / 22.f) << c.what;
        EXPECT_FLOAT_EQ(r.trimTop, (y0 - 4) / 22.f) << c.what;
        EXPECT_FLOAT_EQ(r.trimBottom, (12 - y1) / 22.f) << c.what;
        // The whole frame's size and anchor stay: the figure stands where it stood.
        EXPECT_FLOAT_EQ(r.worldWidth, 8.f / 22.f) << c.what;
        EXPECT_FLOAT_EQ(r.anchorX, (8.f / 22.f) * (1.f - 4.5f / 8.f)) << c.what;
        // The mirrored copy trims the same pixels, its sides swapped.
        const SpriteRegion& m = *table.find(3 + SpriteRegionTable::kFrames);
        // The mirrored frame shows the sheet's right side on its left, so the trims must change
        // sides along with u. Otherwise the figure would shift sideways whenever the two trims
        // differ.
        EXPECT_FLOAT_EQ(m.u, r.u2) << c.what;
        EXPECT_FLOAT_EQ(m.trimLeft, r.trimRight) << c.what;
        EXPECT_FLOAT_EQ(m.trimRight, r.trimLeft) << c.what;
    }
    // 240 bytes for a sheet of 256 pixels: coverage that does not match the sheet is refused,
    // since indexing it by sheet pixel would read the wrong rows or run past its end.
    const std::vector<std::uint8_t> wrongSize(15 * 16, 1);
    EXPECT_THROW(SpriteRegion::fromSpec({3, 4, 4, 8, 8, 4, 4}, nullptr, 16, 16, wrongSize), std::invalid_argument);
}

// --- draw order, shadows, sprites ---------------------------------------------------------

TEST(WorldDrawOrder, BallHeightDecidesAgainstPlayersAndNets) {
    using L = WorldLayer;
    struct Case {
        float z;
        std::array<L, 3> order;
    };
    // nextafter gives the smallest float above each bound, which proves the comparisons are
    // strict. NaN exceeds neither bound and so ends up with the ball on the ground, drawn first.
    const std::vector<Case> cases = {
        {0.f, {L::BALL, L::PLAYERS, L::NETS}},
        {1.85f, {L::BALL, L::PLAYERS, L::NETS}},  // the bounds themselves belong below
        {std::nextafter(1.85f, 3.f), {L::PLAYERS, L::BALL, L::NETS}},
        {2.44f, {L::PLAYERS, L::BALL, L::NETS}},
        {std::nextafter(2.44f, 3.f), {L::PLAYERS, L::NETS, L::BALL}},
        {30.f, {L::PLAYERS, L::NETS, L::BALL}},
        {-0.2f, {L::BALL, L::PLAYERS, L::NETS}},
        {kNaN, {L::BALL, L::PLAYERS, L::NETS}},
    };
    for (const Case& c : cases) EXPECT_EQ(Renderer::drawOrder(c.z), c.order) << c.z;
}

TEST(BallShadow, GrowsFadesAndFallsAlongTheLight) {
    // x and y name the shadow's low corner, not its centre: on the ground the corner is at 10 -
    // 0.256 = 9.744.
    const auto ground = Renderer::ballShadow({10.f, 20.f, 0.f}, kLight);
    EXPECT_FLOAT_EQ(ground.size, 0.512f);
    EXPECT_FLOAT_EQ(ground.alpha, 1.f);
    EXPECT_FLOAT_EQ(ground.x + ground.size / 2.f, 10.f);  // centred on the ball
    EXPECT_FLOAT_EQ(ground.y + ground.size / 2.f, 20.f);

    const auto high = Renderer::ballShadow({10.f, 20.f, 3.3f}, kLight);
    // At 3.3 m the size has doubled, but the corner is still set back by 0.256, half the size on
    // the ground, before it is moved 3.3 * 0.8 = 2.64 m along x. The alpha is the square of the
    // height left below 33 m: (29.7 / 33)^2 = 0.81.
    EXPECT_FLOAT_EQ(high.size, 1.024f);
    EXPECT_FLOAT_EQ(high.x, 10.f - 0.256f + 3.3f * 0.8f);
    EXPECT_FLOAT_EQ(high.y, 20.f - 0.256f + 3.3f * 0.4f);
    EXPECT_FLOAT_EQ(high.alpha, (29.7f / 33.f) * (29.7f / 33.f));

    // The height left is held at 0.2 m or more. Without that floor the square would grow again
    // above 33 m: at 60 m, (-27 / 33)^2 is about 0.67, a dark shadow under a very high ball.
    const float faintest = (0.2f / 33.f) * (0.2f / 33.f);
    EXPECT_FLOAT_EQ(Renderer::ballShadow({0.f, 0.f, 33.f}, kLight).alpha, faintest);
    EXPECT_FLOAT_EQ(Renderer::ballShadow({0.f, 0.f, 60.f}, kLight).alpha, faintest);
}

// A 64 pixel frame, about 2.91 m wide. Its hotspot pixel 32 has its centre at 32.5, so the anchor
// lies half a pixel, about 0.023 m, off the middle; this lets the quad tests tell anchor and
// centre apart.
SpriteRegion square() { return SpriteRegion::fromSpec({0, 0, 0, 64, 64, 32, 32}, nullptr, 512, 512); }

TEST(SpriteQuad, BodyStandsOnItsAnchorWithTheFrameTopTowardsTheFacing) {
    const SpriteRegion region = square();
    // Facing 0 looks towards y = 0: the frame's top row lies at the low-y side.
    const auto q = Renderer::spriteQuad(region, {30.f, 40.f, 0.f}, 0.f, false, kLight);
    // Corners run (u, v2), (u, v), (u2, v), (u2, v2). Corners 0 and 2 are therefore opposite, and
    // their midpoint is the centre of the quad whatever the facing.
    const float w = 64.f / 22.f;
    // The top-left corner (v = region.v) is further towards y = 0 than the bottom-left.
    EXPECT_LT(q[1].y, q[0].y);
    EXPECT_NEAR(q[0].y - q[1].y, w, 1e-4f);
    EXPECT_FLOAT_EQ(q[1].v, region.v);
    EXPECT_FLOAT_EQ(q[0].v, region.v2);
    // The anchor is drawn at the player's position.
    const float cx = (q[0].x + q[2].x) / 2.f, cy = (q[0].y + q[2].y) / 2.f;
    // With the frame turned half round, the centre sits at the position plus the anchor's offset
    // from the middle: 30 - 0.023, about 29.977.
    EXPECT_NEAR(cx, 30.f + (region.anchorX - w / 2.f), 1e-4f);
    EXPECT_NEAR(cy, 40.f + (region.anchorY - w / 2.f), 1e-4f);
    EXPECT_EQ(q[0].color, packColor(1.f, 1.f, 1.f, 1.f));

    // Facing +x (heading pi/2): the frame's top towards +x.
    const auto east = Renderer::spriteQuad(region, {30.f, 40.f, 0.f}, 1.5707964f, false, kLight);
    // The left edge, from corner 0 to corner 1, points from the frame's bottom to its top, so its
    // direction shows the facing.
    EXPECT_GT(east[1].x, east[0].x);
    EXPECT_NEAR(east[1].y, east[0].y, 1e-4f);
}

TEST(SpriteQuad, ShadowIsOffsetAndStretchedAlongTheLight) {
    const SpriteRegion region = square();
    const Vec3 at{30.f, 40.f, 0.f};
    const auto body = Renderer::spriteQuad(region, at, 0.f, false, kLight);
    const auto shadow = Renderer::spriteQuad(region, at, 0.f, true, kLight);
    // The height that casts the shadow of a player standing on the ground. It moves the centre by
    // 0.25 * 1.85 * 0.8 = 0.37 m along x and stretches the width by 1 + 0.5 * 1.85 * 0.8 = 1.74.
    const float h = 1.85f;
    auto centre = [](const std::array<SpriteVertex, 4>& q) {
        return std::pair{(q[0].x + q[2].x) / 2.f, (q[0].y + q[2].y) / 2.f};
    };
    const auto [bx, by] = centre(body);
    const auto [sx, sy] = centre(shadow);
    // Facing 0 turns the frame half round, so local x runs along -x and the stretch along
    // the frame's axes carries the anchor offset with it.
    const float offX = region.anchorX - region.worldWidth / 2.f;
    const float offY = region.anchorY - region.worldHeight / 2.f;
    // The second term is there because the stretch works about the anchor: a centre that is not on
    // the anchor moves away from it in proportion, here by 0.74 of its offset.
    EXPECT_NEAR(sx - bx, 0.25f * h * 0.8f + offX * 0.5f * h * 0.8f, 1e-4f);
    EXPECT_NEAR(sy - by, 0.25f * h * 0.4f + offY * 0.5f * h * 0.4f, 1e-4f);
    EXPECT_NEAR(shadow[2].x - shadow[0].x, -(region.worldWidth * (1.f + 0.5f * h * 0.8f)), 1e-4f);
    EXPECT_NEAR(shadow[0].y - shadow[1].y, region.worldHeight * (1.f + 0.5f * h * 0.4f), 1e-4f);
    EXPECT_EQ(shadow[0].color, packColor(0.f, 0.f, 0.f, 0.2f));

    // A jumping player's shadow stretches further; one below ground is never shorter than 0.5 m.
    const auto jump = Renderer::spriteQuad(region, {30.f, 40.f, 1.f}, 0.f, true, kLight);
    EXPECT_GT(std::abs(jump[2].x - jump[0].x), std::abs(shadow[2].x - shadow[0].x));
    const auto sunk = Renderer::spriteQuad(region, {30.f, 40.f, -5.f}, 0.f, true, kLight);
    // At z = -5 the casting height would be negative and the shadow would shrink or turn over.
    // Held at 0.5 m, it is stretched by 1 + 0.5 * 0.5 * 0.8 = 1.2.
    EXPECT_NEAR(std::abs(sunk[2].x - sunk[0].x), region.worldWidth * (1.f + 0.25f * 0.8f), 1e-4f);
}

TEST(SpriteQuad, ATrimmedFrameShowsEachTexelWhereTheWholeFrameShowedIt) {
    // A 20 x 30 frame whose picture fills 9 x 11 pixels off its centre.
    std::vector<std::uint8_t> coverage(64 * 64, 0);
    for (int y = 12; y < 23; ++y)
        for (int x = 8; x < 17; ++x) coverage[static_cast<std::size_t>(y * 64 + x)] = 255;
    const std::vector<RegionSpec> specs = {{0, 2, 3, 20, 30, 7, 19}};
    SpriteRegionTable whole;
    SpriteRegionTable trimmed;
    whole.build(specs, nullptr, 64, 64);
    trimmed.build(specs, nullptr, 64, 64, coverage);
    // kFrames is the distance from a frame to its mirrored copy, so both go through the same
    // check; only the mirrored one would show trims left on the wrong side.
    for (int frame : {0, SpriteRegionTable::kFrames}) {
        for (float facing : {0.f, 0.7f, 2.4f, -1.9f}) {
            for (bool shadow : {false, true}) {
                const Vec3 at{20.f, 50.f, shadow ? 0.6f : 0.f};
                const auto q = Renderer::spriteQuad(*whole.find(frame), at, facing, shadow, kLight);
                const auto t = Renderer::spriteQuad(*trimmed.find(frame), at, facing, shadow, kLight);
                // Where each trimmed corner lies within the whole quad, and the texel the whole
                // quad shows there: corner 0 has (u, v2), corner 1 (u, v), corner 3 (u2, v2).
                const glm::vec2 o(q[0].x, q[0].y), ex(q[3].x - q[0].x, q[3].y - q[0].y),
                    ey(q[1].x - q[0].x, q[1].y - q[0].y);
                // The edges ex and ey span the whole quad, and det is its signed area. Solving d =
                // s * ex + r * ey with it gives each trimmed corner as fractions of the whole quad
                // at any facing.
                const float det = ex.x * ey.y - ex.y * ey.x;
                for (const SpriteVertex& c : t) {
                    const glm::vec2 d = glm::vec2(c.x, c.y) - o;
                    const float s = (d.x * ey.y - d.y * ey.x) / det;
                    const float r = (ex.x * d.y - ex.y * d.x) / det;
                    EXPECT_GE(s, -1e-5f);
                    EXPECT_LE(s, 1.f + 1e-5f);
                    EXPECT_GE(r, -1e-5f);
                    EXPECT_LE(r, 1.f + 1e-5f);
                    // Texture coordinates vary linearly across a parallelogram, so when all four
                    // corners agree every point between them does too.
                    EXPECT_NEAR(c.u, q[0].u + s * (q[3].u - q[0].u), 1e-5f) << frame << " " << facing;
                    EXPECT_NEAR(c.v, q[0].v + r * (q[1].v - q[0].v), 1e-5f) << frame << " " << facing;
                }
                EXPECT_EQ(t[0].color, q[0].color);
            }
        }
    }
    // The kept part is the picture and its one-pixel ring, far less than the frame.
    const SpriteRegion& r = *trimmed.find(0);
    // 9 + 2 = 11 pixels across and 11 + 2 = 13 down. This keeps the test from passing with a table
    // that trims nothing.
    EXPECT_FLOAT_EQ((r.u2 - r.u) * 64.f, 11.f);
    EXPECT_FLOAT_EQ((r.v2 - r.v) * 64.f, 13.f);
}

// --- the ball ------------------------------------------------------------------------------

TEST(BallMatrices, UnwrittenOrBrokenOrientationDrawsUnrotated) {
    const glm::mat4 identity(1.f);
    // A zero quaternion has no length to divide by, and one NaN or infinite component would spread
    // through the whole matrix and make the ball vanish. All of these fall back to the identity.
    EXPECT_EQ(Renderer::ballRotation({0.f, 0.f, 0.f, 0.f}), identity);
    EXPECT_EQ(Renderer::ballRotation({kNaN, 0.f, 0.f, 1.f}), identity);
    EXPECT_EQ(Renderer::ballRotation({std::numeric_limits<float>::infinity(), 0.f, 0.f, 1.f}), identity);
    // A quarter turn about z, not normalised: still a pure rotation.
    const glm::mat4 r = Renderer::ballRotation({0.f, 0.f, 2.f, 2.f});
    const glm::vec4 x = r * glm::vec4(1.f, 0.f, 0.f, 0.f);
    EXPECT_NEAR(x.x, 0.f, 1e-6f);
    EXPECT_NEAR(x.y, 1.f, 1e-6f);

    const glm::mat4 model = Renderer::ballModel({10.f, 20.f, 5.f}, r);
    // The rotation turns (0.16, 0, 0) into (0, 0.16, 0), the scale for 5 m doubles it to 0.32, and
    // the translation comes last. Were the ball moved first, its position would be scaled too.
    const glm::vec4 p = model * glm::vec4(0.16f, 0.f, 0.f, 1.f);
    EXPECT_NEAR(p.x, 10.f, 1e-5f);
    EXPECT_NEAR(p.y, 20.f + 0.32f, 1e-5f);  // twice as large at 5 m
    EXPECT_NEAR(p.z, 5.f, 1e-5f);
}

TEST(BallMesh, StripOfSixteenByStacksClosesAtTheSeam) {
    const int slices = 16, stacks = 16;
    const std::vector<float> v = BallMesh::vertices(0.16f, slices, stacks);
    // Each of the 16 bands has two rows of 17 vertices, the seventeenth closing the circle: 2 * 17
    // * 16 = 544 vertices.
    const int n = 2 * (slices + 1) * stacks;
    ASSERT_EQ(v.size(), static_cast<std::size_t>(n * BallMesh::kFloatsPerVertex));
    // Each vertex has twelve floats: position at 0..2, colour at 3..6, u and v at 7 and 8, normal
    // at 9..11.
    auto at = [&](int vertex, int field) { return v[static_cast<std::size_t>(vertex * 12 + field)]; };
    for (int i = 0; i < n; ++i) {
        const float nx = at(i, 9), ny = at(i, 10), nz = at(i, 11);
        EXPECT_NEAR(nx * nx + ny * ny + nz * nz, 1.f, 1e-5f);
        EXPECT_NEAR(at(i, 0), 0.16f * nx, 1e-6f);
        EXPECT_EQ(at(i, 3) + at(i, 4) + at(i, 5) + at(i, 6), 4.f);
    }
    // First vertex: the north pole, v = 1; the strip's last: the south pole, v = 0.
    EXPECT_NEAR(at(0, 11), 1.f, 1e-6f);
    EXPECT_FLOAT_EQ(at(0, 8), 1.f);
    EXPECT_NEAR(at(n - 1, 11), -1.f, 1e-6f);
    EXPECT_FLOAT_EQ(at(n - 1, 8), 0.f);
    // Within a band, rows i and i + 1 alternate; the last slice repeats azimuth 0 with u = 1.
    const int band = 3, first = band * 2 * (slices + 1), last = first + 2 * slices;
    EXPECT_FLOAT_EQ(at(first, 0), at(last, 0));
    EXPECT_FLOAT_EQ(at(first, 1), at(last, 1));
    EXPECT_FLOAT_EQ(at(first, 7), 0.f);
    EXPECT_FLOAT_EQ(at(last, 7), 1.f);
    EXPECT_FLOAT_EQ(at(first, 8), 1.f - 3.f / 16.f);
    EXPECT_FLOAT_EQ(at(first + 1, 8), 1.f - 4.f / 16.f);

    EXPECT_THROW(BallMesh::vertices(0.f, 16, 16), std::invalid_argument);
    EXPECT_THROW(BallMesh::vertices(0.16f, 2, 16), std::invalid_argument);
}

TEST(ControllerMarker, ColourByDeviceIndexOnlyForRealDevices) {
    const auto second = Renderer::markerColour(1.f);
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(second->a, 0xaa / 255.f);
    EXPECT_FLOAT_EQ(second->g, 0xbb / 255.f);
    EXPECT_FLOAT_EQ(second->b, 1.f);
    EXPECT_TRUE(Renderer::markerColour(4.f));
    // The index arrives as a float and must be checked before it is converted: 1e30 does not fit
    // an int, and -0.5 would be cut to 0 and pass for the first device. 4 is the highest index
    // accepted.
    for (float bad : {-1.f, 5.f, kNaN, 1e30f, -0.5f}) EXPECT_FALSE(Renderer::markerColour(bad)) << bad;
}

// --- the pitch -----------------------------------------------------------------------------

struct Extent {
    // Starts inside out, so the first vertex sets both ends of each range; an empty list leaves
    // every minimum above its maximum.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
};

template <typename V>
Extent extentOf(const std::vector<V>& vertices) {
    Extent e;
    for (const V& v : vertices) {
        e.minX = std::min(e.minX, v.x), e.maxX = std::max(e.maxX, v.x);
        e.minY = std::min(e.minY, v.y), e.maxY = std::max(e.maxY, v.y);
        e.minZ = std::min(e.minZ, v.z), e.maxZ = std::max(e.maxZ, v.z);
    }
    return e;
}

// Compares x and y to within 2 mm and ignores z, which absorbs float rounding but still tells
// apart the two edges of a 10 cm line.
bool containsPoint(const std::vector<PitchVertex>& vertices, float x, float y) {
    return std::any_of(vertices.begin(), vertices.end(), [&](const PitchVertex& v) {
        return std::abs(v.x - x) < 2e-3f && std::abs(v.y - y) < 2e-3f;
    });
}

TEST(PitchGeometry, MarkingsAreChalkBandsAndTheFarHalfMirrorsTheNear) {
    const std::vector<PitchVertex> lines = pitch::markingVertices();
    ASSERT_EQ(lines.size() % 6, 0u);
    const std::uint32_t chalk = packColor(1.f, 1.f, 1.f, 0.6f);
    for (const PitchVertex& v : lines) {
        ASSERT_EQ(v.colour, chalk);
        // The chalk texture is laid by position and repeats every 1.5 m, so adjoining bands
        // continue one pattern.
        ASSERT_FLOAT_EQ(v.u, v.x / 1.5f);
        ASSERT_FLOAT_EQ(v.v, v.y / 1.5f);
        ASSERT_EQ(v.z, 0.f);
    }
    const Extent e = extentOf(lines);
    // Lines are 10 cm wide and centred on the pitch's edge, hence 5 cm outside it on every side.
    EXPECT_FLOAT_EQ(e.minX, -0.05f);
    EXPECT_FLOAT_EQ(e.maxX, 68.05f);
    EXPECT_FLOAT_EQ(e.minY, -0.05f);
    EXPECT_FLOAT_EQ(e.maxY, 105.05f);
    // Every point has its mirror image through the half-way line.
    for (const PitchVertex& v : lines) ASSERT_TRUE(containsPoint(lines, v.x, 105.f - v.y)) << v.x << ", " << v.y;
    // Far penalty area at 88.5, goal area at 99.5, spot at 94; the near ones mirrored.
    for (float y : {16.45f, 16.55f, 88.45f, 88.55f}) EXPECT_TRUE(containsPoint(lines, 13.95f, y)) << y;
    for (float y : {5.45f, 5.55f, 99.45f, 99.55f}) EXPECT_TRUE(containsPoint(lines, 24.74f, y)) << y;
    EXPECT_TRUE(containsPoint(lines, 24.74f, 99.45f));
    EXPECT_TRUE(containsPoint(lines, 43.26f, 5.55f));
    EXPECT_TRUE(containsPoint(lines, 34.075f, 94.075f));
    EXPECT_TRUE(containsPoint(lines, 33.925f, 10.925f));
}

TEST(PitchGeometry, CirclesAndArcsLieOnTheirRadii) {
    const std::vector<PitchVertex> lines = pitch::markingVertices();
    // Counts the vertices on either edge of a 10 cm band around radius r. Other markings may
    // happen to touch the same ring, which is why the arcs are checked with a lower bound: 64
    // segments of six vertices for the full circle, at least 16 and 8 for the arcs.
    auto onRing = [&](float cx, float cy, float r) {
        int count = 0;
        for (const PitchVertex& v : lines) {
            const float d = std::hypot(v.x - cx, v.y - cy);
            if (std::abs(d - (r - 0.05f)) < 1e-3f || std::abs(d - (r + 0.05f)) < 1e-3f) ++count;
        }
        return count;
    };
    EXPECT_EQ(onRing(34.f, 52.5f, 9.15f), 64 * 6);
    // The penalty arc ends on the edge of the area: its centre line meets y = 16.5 there.
    EXPECT_GE(onRing(34.f, 11.f, 9.15f), 16 * 6);
    // The arc's half angle has the cosine 5.5 / 9.15, as the area's edge lies 5.5 m beyond the
    // spot at y = 11. That puts the end at about (41.31, 16.5).
    const float endX = 34.f + 9.15f * std::sin(0.925928414f);
    const float endY = 11.f + 9.15f * std::cos(0.925928414f);
    EXPECT_NEAR(endY, 16.5f, 1e-3f);
    // The mesh holds the band's edges, not its centre line, so the end is pulled in to radius 9.1
    // before it is looked up.
    const float inner = 9.1f / 9.15f;
    EXPECT_TRUE(containsPoint(lines, 34.f + (endX - 34.f) * inner, 11.f + (endY - 11.f) * inner));
    EXPECT_TRUE(containsPoint(lines, 34.f - (endX - 34.f) * inner, 94.f - (endY - 11.f) * inner));
    for (auto [cx, cy] : {std::pair{0.f, 0.f}, {68.f, 0.f}, {68.f, 105.f}, {0.f, 105.f}})
        EXPECT_GE(onRing(cx, cy, 0.9144f), 8 * 6) << cx << ", " << cy;
}

TEST(PitchGeometry, DirtPatchesNetAndFrame) {
    const std::uint32_t colour = packColor(0.7f, 0.7f, 0.7f, 0.7f);
    const std::vector<PitchVertex> dirt = pitch::dirtVertices(colour);
    // Two patches of two triangles each, one at either goal, both reaching 1 m behind the goal
    // line.
    ASSERT_EQ(dirt.size(), 12u);
    const Extent d = extentOf(dirt);
    EXPECT_FLOAT_EQ(d.minX, 28.876f);
    EXPECT_FLOAT_EQ(d.maxX, 39.124f);
    EXPECT_FLOAT_EQ(d.minY, -1.f);
    EXPECT_FLOAT_EQ(d.maxY, 106.f);
    for (const PitchVertex& v : dirt) {
        EXPECT_EQ(v.colour, colour);
        // The texture's first row lies at the goal line side of both patches.
        if (v.y == -1.f || v.y == 106.f) EXPECT_EQ(v.v, 0.f);
        else EXPECT_EQ(v.v, 1.f);
    }

    // The net and the frame are built for the goal at y = 0 alone, unlike the markings and the
    // dirt. The frame stands 5 cm wider than the net on each side and 10 cm higher.
    const Extent net = extentOf(pitch::netVertices());
    EXPECT_FLOAT_EQ(net.minX, 30.24f);
    EXPECT_FLOAT_EQ(net.maxX, 37.76f);
    EXPECT_FLOAT_EQ(net.minY, -2.f);
    EXPECT_FLOAT_EQ(net.maxY, 0.f);
    EXPECT_FLOAT_EQ(net.minZ, 0.f);
    EXPECT_FLOAT_EQ(net.maxZ, 2.49f);

    const Extent frame = extentOf(pitch::goalFrameVertices());
    EXPECT_FLOAT_EQ(frame.minX, 30.19f);
    EXPECT_FLOAT_EQ(frame.maxX, 37.81f);
    EXPECT_FLOAT_EQ(frame.minY, -0.05f);
    EXPECT_FLOAT_EQ(frame.maxY, 0.05f);
    EXPECT_FLOAT_EQ(frame.maxZ, 2.59f);
}

TEST(PitchGeometry, FrameShadowsOfBothGoalsFallAlongTheLight) {
    const std::vector<FlatVertex> shadow = pitch::goalFrameShadowVertices(kLight);
    // An empty list would pass the loop below without a single check, so it is ruled out first.
    ASSERT_FALSE(shadow.empty());
    ASSERT_EQ(shadow.size() % 3, 0u);
    std::vector<FlatVertex> near, far;
    for (const FlatVertex& v : shadow) {
        EXPECT_EQ(v.z, 0.f);
        EXPECT_EQ(v.colour, packColor(0.f, 0.f, 0.f, 0.2f));
        (v.y < 52.5f ? near : far).push_back(v);
    }
    const Extent n = extentOf(near);
    const Extent f = extentOf(far);
    // The top of the frame lands 2.59 m along the light from its foot, at either goal.
    EXPECT_NEAR(n.maxX, 37.81f + 2.59f * 0.8f, 1e-4f);
    EXPECT_NEAR(n.maxY, 0.05f + 2.59f * 0.4f, 1e-4f);
    EXPECT_NEAR(n.minY, -0.05f, 1e-4f);
    EXPECT_NEAR(f.maxX, 37.81f + 2.59f * 0.8f, 1e-4f);
    EXPECT_NEAR(f.maxY, 105.05f + 2.59f * 0.4f, 1e-4f);
    EXPECT_NEAR(f.minY, 104.95f, 1e-4f);
}

TEST(PlayerRendererFactory, RefusesAMissingContextEntryBeforeTouchingGl) {
    // The test has no GL context, so the entries must be checked before the first GL call.
    EXPECT_THROW(PlayerRenderer::create({}), std::invalid_argument);
}

TEST(PitchSurfaces, DirtColourIsTheTintAndNoneOnPlastic) {
    // Zero stands for no dirt at all. The normal tint has four equal bytes and cannot reveal
    // swapped channels; the muddy one, darker but with a higher alpha, does show an alpha in the
    // wrong place.
    EXPECT_EQ(PitchRenderer::dirtColour(PitchSurface::PLASTIC), 0u);
    EXPECT_EQ(PitchRenderer::dirtColour(PitchSurface::NORMAL), 0xb3b3b3b3u);
    EXPECT_EQ(PitchRenderer::dirtColour(PitchSurface::MUDDY), packColor(0x63 / 255.f, 0x63 / 255.f, 0x63 / 255.f,
                                                                         0xc3 / 255.f));
}

}  // namespace
}  // namespace tv
