// The world renderers in a real GL 2.1 window: a frame filled by hand goes through the
// player and pitch renderers and the game camera; pixels are checked where the camera
// projects known points, and the frame is saved for a look.
#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/replay/FrameSnapshot.h"
#include "core/support/GameConfig.h"
#include "core/match/MatchCamera.h"
#include "core/records/TeamKit.h"
#include "platform/files/Files.h"
#include "platform/window/Screenshot.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"
#include "view/render/GameCamera.h"
#include "view/render/KitPainter.h"
#include "view/render/PitchRenderer.h"
#include "view/render/SpritePlayerRenderer.h"
#include "view/render/SpriteRegion.h"
#include "support/AllocationCounter.h"
#include "support/GlWindow.h"
#include "support/OffscreenTarget.h"
#include "support/TestKits.h"

namespace tv {
namespace {

const std::filesystem::path kOutput = std::filesystem::path(TORVANTA_TEST_OUTPUT_DIR) / "window_render";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using test::GlWindow;

struct Rgb {
    int r = 0, g = 0, b = 0;
    int sum() const { return r + g + b; }
};

Rgb readPixel(const glm::vec3& window) {
    Pixmap one = readFramebuffer(static_cast<int>(window.x), static_cast<int>(window.y), 1, 1);
    return {one.rgba[0], one.rgba[1], one.rgba[2]};
}

using test::kBlue;
using test::kRed;

std::vector<std::uint8_t> asset(const char* name) {
    auto bytes = files::readAsset(name);
    if (!bytes) ADD_FAILURE() << "missing " << name;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// A texel of frame 0 deep inside a patch of shirt (palette entry 1) with an even shade, so
// that filtering cannot blur it; and its colour as painted.
struct ShirtTexel {
    int x = -1, y = -1;
    std::uint32_t painted = 0;  // 0xAABBGGRR
};

ShirtTexel findShirtTexel(const TeamKit& kit) {
    const std::vector<std::uint8_t> colors = asset("gfx/players.colors");
    const std::vector<std::uint8_t> blends = asset("gfx/players.blends");
    std::vector<std::uint32_t> pixels(512 * 512, 0);
    KitPainter().paint(colors, blends, 512, 512, kit, pixels, true);
    for (int y = 1; y < 63; ++y) {
        for (int x = 1; x < 63; ++x) {
            bool even = true;
            const int centre = blends[static_cast<std::size_t>(y * 512 + x)];
            for (int dy = -1; dy <= 1 && even; ++dy)
                for (int dx = -1; dx <= 1 && even; ++dx) {
                    const auto i = static_cast<std::size_t>((y + dy) * 512 + x + dx);
                    even = colors[i] == 1 && std::abs(blends[i] - centre) <= 8;
                }
            if (even) return {x, y, pixels[static_cast<std::size_t>(y * 512 + x)]};
        }
    }
    return {};
}

// Where a texel of the region lands on the pitch for a body drawn at `at` facing `angle`.
Vec3 texelOnPitch(const SpriteRegion& region, int texelX, int texelY, const Vec3& at, float angle) {
    const auto q = SpritePlayerRenderer::spriteQuad(region, at, angle, false, GameConfig::lightDirection);
    const float tu = (static_cast<float>(texelX) + 0.5f) / 512.f;
    const float tv = (static_cast<float>(texelY) + 0.5f) / 512.f;
    const float fx = (tu - region.u) / (region.u2 - region.u);
    const float fy = (region.v2 - tv) / (region.v2 - region.v);
    return {q[0].x + fx * (q[3].x - q[0].x) + fy * (q[1].x - q[0].x),
            q[0].y + fx * (q[3].y - q[0].y) + fy * (q[1].y - q[0].y), 0.f};
}

class WorldRender : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (DISPLAY is not set)";
        files::setAssetsRoot(TORVANTA_ASSETS_DIR);
        std::filesystem::create_directories(kOutput);
        GameConfig::get().reset();
        window_ = std::make_unique<GlWindow>(kWidth, kHeight);
        ASSERT_TRUE(window_->ok()) << window_->error();

        match_.setAspect(static_cast<float>(kWidth) / kHeight);
        match_.configure(45.f, 5.f, 0.f);
        match_.getPosition().set(34.f, 11.f, 45.f);
        camera_ = std::make_unique<GameCamera>(match_, static_cast<float>(kWidth), static_cast<float>(kHeight));
        sprite_ = std::make_unique<ShaderProgram>(ShaderProgram::createDefaultSpriteShader());
        flat_ = std::make_unique<ShaderProgram>(ShaderProgram::createFlatShader());
        batch_ = std::make_unique<SpriteBatch>(100, sprite_.get());
        batch_->enableBlending();
        batch_->setBlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        markerSheet_ = std::make_unique<Texture>(Texture::fromAsset("gfx/spritesA.png"));
        markerSheet_->setFilter(TextureFilter::Linear, TextureFilter::Linear);
        PlayerRenderer::Context context{camera_.get(), batch_.get(), sprite_.get(), flat_.get(), markerSheet_.get()};
        renderer_ = std::make_unique<SpritePlayerRenderer>(context);

        looks_[0].kit = kRed;
        looks_[1].kit = kBlue;
        for (int side = 0; side < 2; ++side)
            for (int i = 1; i < 11; ++i) {
                looks_[side].hair[i] = ColorUtil::toColor(i % 2 ? 0xff2a1a0eu : 0xffe8c050u);
                looks_[side].skin[i] = ColorUtil::toColor(i % 3 ? 0xfff0c8a8u : 0xff6a4028u);
            }
        renderer_->prepare(looks_);

        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 11; ++i) {
                frame_.playerFrames[side][i] = FrameSnapshot::NOT_DRAWN;
                frame_.setPlayerPosition(side, i, {34.f, 52.5f, 0.f});
            }
        frame_.setBallPosition({34.f, 52.5f, 0.16f});
        frame_.ballLoose = false;
        // Mesa's software renderer fills the ground of the first frame by its general path,
        // a level or two off the later frames.
        draw();
    }

    void TearDown() override {
        if (renderer_) renderer_->dispose();
        GameConfig::get().reset();
    }

    void place(int side, int index, const Vec3& at, float facing, int frame) {
        frame_.setPlayerPosition(side, index, at);
        frame_.playerFacing[side][index] = facing;
        frame_.playerFrames[side][index] = frame;
    }

    void draw() {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer_->render(frame_, match_);
        glDisable(GL_CULL_FACE);
        glFinish();
    }

    // Window pixel of a pitch point, with the camera placed as the renderer places it.
    glm::vec3 project(const Vec3& p) const {
        camera_->place();
        return camera_->project({p.x, p.y, p.z});
    }

    void save(const char* name) {
        std::string error;
        EXPECT_TRUE(saveScreenshot(kOutput / name, &error)) << error;
    }

    std::unique_ptr<GlWindow> window_;
    MatchCamera match_;
    std::unique_ptr<GameCamera> camera_;
    std::unique_ptr<ShaderProgram> sprite_;
    std::unique_ptr<ShaderProgram> flat_;
    std::unique_ptr<SpriteBatch> batch_;
    std::unique_ptr<Texture> markerSheet_;
    std::unique_ptr<SpritePlayerRenderer> renderer_;
    std::array<SpritePlayerRenderer::SideLook, 2> looks_;
    FrameSnapshot frame_;
};

TEST_F(WorldRender, PitchPlayersAndBallWhereTheCameraPutsThem) {
    draw();
    save("empty_pitch.png");
    // An empty pitch first: chalk is lighter than the grass beside it, the crossbar white.
    const Rgb chalk = readPixel(project({14.f, 8.f, 0.f}));
    const Rgb grass = readPixel(project({15.f, 8.f, 0.f}));
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(chalk.sum(), grass.sum() + 120) << "penalty area line";
    const Rgb spot = readPixel(project({34.f, 11.f, 0.f}));
    EXPECT_GT(spot.sum(), grass.sum() + 120) << "penalty spot";
    const Rgb crossbar = readPixel(project({34.f, 0.f, 2.54f}));
    EXPECT_GT(crossbar.r, 220);
    EXPECT_GT(crossbar.g, 220);
    EXPECT_GT(crossbar.b, 220);
    const Rgb emptyAtBall = readPixel(project({40.f, 12.f, 0.16f}));
    const Rgb emptyAtSentOff = readPixel(project({20.f, 20.f, 0.f}));
    const Rgb emptyAtShadow = readPixel(project({28.f + 0.75f, 14.f + 0.375f, 0.f}));
    const Rgb emptyAtOtherSide = readPixel(project({28.f - 1.1f, 14.f - 0.55f, 0.f}));

    // A home player, an away player, a goalkeeper, a sent-off player, the ball with a
    // human player's marker.
    const Vec3 home{28.f, 14.f, 0.f}, away{38.f, 18.f, 0.f};
    place(0, 4, home, 0.f, 0);
    place(1, 7, away, 2.4f, 0);
    place(1, 0, {34.f, 1.f, 0.f}, 3.14159265f, 0);
    place(0, 9, {20.f, 20.f, 0.f}, 0.f, FrameSnapshot::NOT_DRAWN);
    place(0, 5, {24.f, 10.f, 0.f}, 1.2f, 76);  // sliding tackle, mirrored
    place(1, 3, {44.f, 9.f, 0.f}, -0.8f, 66);
    frame_.setBallPosition({40.f, 12.f, 0.16f});
    frame_.setBallOrientation({0.3f, 0.2f, 0.1f, 0.92f});
    frame_.ballLoose = true;
    frame_.addMarker({38.f, 18.f, 0.f}, 1);
    draw();
    save("world.png");

    // Each side wears its own painted kit.
    const std::vector<std::uint8_t> json = asset("data/players.json");
    const std::vector<RegionSpec> specs = parseRegionFile(std::string(json.begin(), json.end()), "p");
    SpriteRegionTable table;
    table.build(specs, nullptr, 512, 512);
    for (const auto& [kit, at, facing] : {std::tuple{kRed, home, 0.f}, std::tuple{kBlue, away, 2.4f}}) {
        const ShirtTexel texel = findShirtTexel(kit);
        ASSERT_GE(texel.x, 0);
        const Rgb seen = readPixel(project(texelOnPitch(*table.find(0), texel.x, texel.y, at, facing)));
        EXPECT_NEAR(seen.r, static_cast<int>(texel.painted & 0xff), 14);
        EXPECT_NEAR(seen.g, static_cast<int>((texel.painted >> 8) & 0xff), 14);
        EXPECT_NEAR(seen.b, static_cast<int>((texel.painted >> 16) & 0xff), 14);
    }
    // The ball is drawn, lit, and not green.
    const Rgb ball = readPixel(project({40.f, 12.f, 0.16f}));
    EXPECT_NE(ball.sum(), emptyAtBall.sum());
    EXPECT_GT(ball.sum(), 200) << "the ball is dark";
    EXPECT_LT(ball.g, ball.r + 40);
    // Nothing where the sent-off player stands.
    // Within a few levels: the renderer may fill ground near a figure by another path.
    const Rgb sentOff = readPixel(project({20.f, 20.f, 0.f}));
    EXPECT_NEAR(sentOff.sum(), emptyAtSentOff.sum(), 6);
    // Shadows fall along the light (towards +x, +y), not the other way.
    const glm::vec3 shadowSide = project({home.x + 0.75f, home.y + 0.375f, 0.f});
    const glm::vec3 otherSide = project({home.x - 1.1f, home.y - 0.55f, 0.f});
    EXPECT_LT(readPixel(shadowSide).sum(), emptyAtShadow.sum() - 30);
    EXPECT_NEAR(readPixel(otherSide).sum(), emptyAtOtherSide.sum(), 6);
}

TEST_F(WorldRender, BallHeightDecidesWhetherPlayersCoverIt) {
    const Vec3 at{34.f, 14.f, 0.f};
    const glm::vec3 head = project(at);
    const glm::vec3 above = project({at.x, at.y, 2.f});
    place(0, 6, at, 0.f, 0);
    draw();
    const Rgb playerAtHead = readPixel(head);
    const Rgb playerAbove = readPixel(above);

    // Low: the ball is drawn first and the player's head covers it.
    frame_.ballLoose = true;
    frame_.setBallPosition({at.x, at.y, 0.2f});
    draw();
    save("ball_under_player.png");
    EXPECT_NEAR(readPixel(head).sum(), playerAtHead.sum(), 6);

    // Above the players' heads it covers them.
    frame_.setBallPosition({at.x, at.y, 2.f});
    draw();
    save("ball_over_player.png");
    EXPECT_GT(std::abs(readPixel(above).sum() - playerAbove.sum()), 40);

    // A goalkeeper holds it: neither ball nor shadow.
    frame_.ballLoose = false;
    draw();
    EXPECT_EQ(readPixel(above).sum(), playerAbove.sum());
}

TEST_F(WorldRender, CloseUpOfPlayersBallAndGoal) {
    // Low over the goal mouth, for a look at sprites, ball and net.
    match_.configure(16.f, 5.f, 0.f);
    match_.getPosition().set(34.f, 4.f, 16.f);
    place(0, 0, {34.f, 0.8f, 0.f}, 3.14159265f, 0);
    place(0, 3, {31.f, 4.5f, 0.f}, 0.6f, 1);
    place(1, 8, {36.5f, 5.f, 0.f}, -2.5f, 66);
    place(1, 9, {33.f, 6.5f, 0.f}, 3.f, 9);
    frame_.ballLoose = true;
    frame_.setBallPosition({35.f, 3.5f, 0.16f});
    frame_.setBallOrientation({0.3f, 0.2f, 0.1f, 0.92f});
    frame_.addMarker({31.f, 4.5f, 0.f}, 2);
    draw();
    save("close_up.png");
    const Rgb post = readPixel(project({30.24f, 0.f, 1.f}));
    EXPECT_GT(post.sum(), 3 * 220);
    const Rgb ball = readPixel(project({35.f, 3.5f, 0.16f}));
    EXPECT_GT(ball.sum(), 200) << "the ball is dark";
}

TEST_F(WorldRender, UnwrittenBallOrientationDrawsAsUnrotated) {
    frame_.ballLoose = true;
    frame_.setBallPosition({36.f, 12.f, 0.16f});
    frame_.setBallOrientation({0.f, 0.f, 0.f, 1.f});
    draw();
    const Pixmap identity = readFramebuffer(0, 0, kWidth, kHeight);
    frame_.setBallOrientation({0.f, 0.f, 0.f, 0.f});
    draw();
    const Pixmap zero = readFramebuffer(0, 0, kWidth, kHeight);
    EXPECT_TRUE(identity.rgba == zero.rgba);
}

TEST_F(WorldRender, SurfaceTexturesReloadOnlyWhenTheSurfaceChanges) {
    PitchRenderer pitch(*camera_, *flat_, *sprite_);
    EXPECT_TRUE(pitch.loadSurface(PitchSurface::NORMAL));
    EXPECT_FALSE(pitch.loadSurface(PitchSurface::NORMAL));
    EXPECT_TRUE(pitch.loadSurface(PitchSurface::WET));
    EXPECT_EQ(pitch.loadedSurface(), PitchSurface::WET);

    // The renderer follows GameConfig at prepare; dirt shows on grass, none on plastic.
    auto dirtAgainstGrass = [&](PitchSurface surface) {
        GameConfig::get().pitchSurface = surface;
        renderer_->prepare(looks_);
        draw();
        const std::string name = "pitch_" + std::string(tv::name(surface)) + ".png";
        save(name.c_str());
        const Rgb dirt = readPixel(project({34.f, 2.5f, 0.f}));
        const Rgb grass = readPixel(project({20.f, 2.5f, 0.f}));
        return std::abs(dirt.r - grass.r) + std::abs(dirt.g - grass.g) + std::abs(dirt.b - grass.b);
    };
    EXPECT_GT(dirtAgainstGrass(PitchSurface::NORMAL), 30);
    EXPECT_GT(dirtAgainstGrass(PitchSurface::MUDDY), 30);
    EXPECT_GT(dirtAgainstGrass(PitchSurface::WET), 30);
    EXPECT_LT(dirtAgainstGrass(PitchSurface::PLASTIC), 30);
}

// Each surface reads as its own by its pixels over the near penalty area: the grass colour,
// the goal mouth (brown on mud, none on plastic), bare mud spread over the muddy pitch and
// standing water only on the wet one.
TEST_F(WorldRender, EachSurfaceIsToldApartByItsPixels) {
    struct Look {
        PitchSurface surface;
        Rgb grass;      // mean of the grass pixels
        Rgb mouth;      // mean round the goal mouth's centre
        int mud = 0;    // brown pixels away from the goal mouth
        int water = 0;  // grey-blue pixels
    };
    std::vector<Look> looks;
    for (PitchSurface surface : kPitchSurfaces) {
        GameConfig::get().pitchSurface = surface;
        renderer_->prepare(looks_);
        draw();
        Look look{surface, {}, {}};
        const Pixmap all = readFramebuffer(0, 0, kWidth, kHeight);
        const glm::vec3 mouth = project({34.f, 3.5f, 0.f});
        const glm::vec3 areaEdge = project({34.f, 16.5f, 0.f});  // away from the goal mouth beyond this
        long grass[3] = {0, 0, 0}, mouthSum[3] = {0, 0, 0};
        int grassCount = 0, mouthCount = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::uint8_t* p = &all.rgba[static_cast<std::size_t>((y * kWidth + x) * 4)];
                const int r = p[0], g = p[1], b = p[2];
                const int windowY = kHeight - 1 - y;  // the pixmap's rows run from the top
                if (std::abs(x - static_cast<int>(mouth.x)) <= 12 &&
                    std::abs(windowY - static_cast<int>(mouth.y)) <= 12) {
                    mouthSum[0] += r;
                    mouthSum[1] += g;
                    mouthSum[2] += b;
                    ++mouthCount;
                }
                if (g > r + 10 && g > b + 10) {
                    grass[0] += r;
                    grass[1] += g;
                    grass[2] += b;
                    ++grassCount;
                }
                if (windowY < static_cast<int>(areaEdge.y) && r > g + 4 && g > b) ++look.mud;
                if (b > g - 12 && b > r + 5 && r + g + b < 540) ++look.water;
            }
        }
        ASSERT_GT(grassCount, kWidth * kHeight / 2) << name(surface);
        look.grass = {static_cast<int>(grass[0] / grassCount), static_cast<int>(grass[1] / grassCount),
                      static_cast<int>(grass[2] / grassCount)};
        look.mouth = {static_cast<int>(mouthSum[0] / mouthCount), static_cast<int>(mouthSum[1] / mouthCount),
                      static_cast<int>(mouthSum[2] / mouthCount)};
        looks.push_back(look);
    }
    const auto& normal = looks[static_cast<std::size_t>(ordinal(PitchSurface::NORMAL))];
    const auto& wet = looks[static_cast<std::size_t>(ordinal(PitchSurface::WET))];
    const auto& muddy = looks[static_cast<std::size_t>(ordinal(PitchSurface::MUDDY))];
    const auto& plastic = looks[static_cast<std::size_t>(ordinal(PitchSurface::PLASTIC))];
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            const Rgb& a = looks[i].grass;
            const Rgb& b = looks[j].grass;
            EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 8)
                << name(looks[i].surface) << " and " << name(looks[j].surface) << " grass";
        }
    }
    // A muddy goal mouth is brown earth, not grey.
    EXPECT_GT(muddy.mouth.r, muddy.mouth.g + 8);
    EXPECT_GT(muddy.mouth.g, muddy.mouth.b + 8);
    // Plastic wears nowhere: its goal mouth is grass.
    EXPECT_GT(plastic.mouth.g, plastic.mouth.r + 30);
    EXPECT_EQ(plastic.mud, 0);
    // Bare patches beyond the penalty area on mud only; standing water on the wet pitch only.
    EXPECT_GT(muddy.mud, 600);
    EXPECT_LT(normal.mud, muddy.mud / 20);
    EXPECT_GT(wet.water, 2000);
    for (const Look* dry : {&normal, &muddy, &plastic}) EXPECT_LT(dry->water, wet.water / 20) << name(dry->surface);
    // Wet grass is darker than dry.
    EXPECT_LT(wet.grass.sum(), normal.grass.sum());
}

TEST_F(WorldRender, AFrameAllocatesNothingAfterWarmUp) {
    for (int i = 0; i < 11; ++i) {
        place(0, i, {10.f + 4.f * static_cast<float>(i), 20.f, 0.f}, 0.3f * static_cast<float>(i), i % 4);
        place(1, i, {12.f + 4.f * static_cast<float>(i), 8.f, 0.f}, -0.3f * static_cast<float>(i), 64 + i % 4);
    }
    frame_.ballLoose = true;
    frame_.setBallPosition({30.f, 15.f, 3.f});
    frame_.addMarker({10.f, 20.f, 0.f}, 0);
    draw();
    draw();
    const long before = test::allocations.load();
    test::countingAllocations = true;
    for (int i = 0; i < 3; ++i) {
        renderer_->render(frame_, match_);
        glDisable(GL_CULL_FACE);
    }
    test::countingAllocations = false;
    EXPECT_EQ(test::allocations.load() - before, 0);
}

TEST_F(WorldRender, FarGoalIsTheMirrorOfTheNearWithItsShadowAlongTheLight) {
    match_.configure(30.f, 5.f, 0.f);
    match_.getPosition().set(34.f, 99.f, 30.f);
    place(1, 0, {34.f, 104.f, 0.f}, 0.f, 0);
    draw();
    save("far_goal.png");
    const Rgb grass = readPixel(project({20.f, 97.f, 0.f}));
    for (const Vec3& chalk : {Vec3{34.f, 94.f, 0.f}, Vec3{24.79f, 102.f, 0.f}, Vec3{43.21f, 101.f, 0.f},
                              Vec3{30.f, 99.5f, 0.f}, Vec3{20.f, 105.f, 0.f}})
        EXPECT_GT(readPixel(project(chalk)).sum(), grass.sum() + 120) << chalk.x << ", " << chalk.y;
    EXPECT_GT(readPixel(project({34.f, 105.f, 2.54f})).sum(), 3 * 220) << "crossbar";
    // The crossbar's shadow lies beyond the goal line, shifted along +x and +y like the near one's.
    const Rgb shadow = readPixel(project({39.f, 105.05f + 2.54f * 0.4f, 0.f}));
    const Rgb beside = readPixel(project({39.f, 106.8f, 0.f}));
    EXPECT_LT(shadow.sum(), beside.sum() - 15);
}

using test::OffscreenTarget;

// The chalk, the worn goal mouths and the frame shadows are drawn once into the ground
// picture; the frame must show them where drawing them over the ground every frame puts
// them, in the pitch's own view and turned across the screen (a picture composed anew in
// the middle of a frame), both near a goal and at the halfway line.
TEST_F(WorldRender, GroundMarksInThePictureLieWhereTheyAreDrawnEveryFrame) {
    OffscreenTarget target(kWidth, kHeight);
    ASSERT_TRUE(target.complete());
    glViewport(0, 0, kWidth, kHeight);
    match_.configure(45.f, 5.f, 0.f);
    match_.getPosition().set(34.f, 8.f, 45.f);
    camera_->place();
    PitchRenderer inPicture(*camera_, *flat_, *sprite_, GroundMarks::InPicture);
    PitchRenderer everyFrame(*camera_, *flat_, *sprite_, GroundMarks::EveryFrame);
    ASSERT_TRUE(inPicture.loadSurface(PitchSurface::NORMAL));
    ASSERT_TRUE(everyFrame.loadSurface(PitchSurface::NORMAL));
    EXPECT_TRUE(inPicture.marksInPicture()) << "this driver draws into textures";
    EXPECT_FALSE(everyFrame.marksInPicture());

    const auto frameOf = [&](PitchRenderer& pitch) {
        glClearColor(0.f, 0.f, 0.f, 0.f);
        glClear(GL_COLOR_BUFFER_BIT);
        camera_->place();
        pitch.draw();
        pitch.drawNets();
        glFinish();
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(static_cast<GLuint>(bound), target.framebuffer()) << "drawing comes back to the test's framebuffer";
        return readFramebuffer(0, 0, kWidth, kHeight);
    };
    // The pixel over a ground point, or the mean of the 3 x 3 round it.
    const auto at = [&](const Pixmap& frame, const Vec3& p, int radius) {
        const glm::vec3 w = project(p);
        const int x = static_cast<int>(w.x);
        const int y = kHeight - 1 - static_cast<int>(w.y);  // the pixmap's rows run from the top
        EXPECT_TRUE(x >= 1 && x < kWidth - 1 && y >= 1 && y < kHeight - 1) << p.x << ", " << p.y << " is off screen";
        std::array<int, 4> mean{};
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int px = std::clamp(x + dx, 0, kWidth - 1), py = std::clamp(y + dy, 0, kHeight - 1);
                const std::uint8_t* c = &frame.rgba[static_cast<std::size_t>((py * kWidth + px) * 4)];
                for (std::size_t i = 0; i < 4; ++i) mean[i] += c[i];
            }
        const int n = (2 * radius + 1) * (2 * radius + 1);
        for (int& c : mean) c = (c + n / 2) / n;
        return mean;
    };
    const auto sum = [](const std::array<int, 4>& c) { return c[0] + c[1] + c[2]; };

    enum class Kind { Chalk, Plain };
    struct Mark {
        Vec3 at;
        const char* what;
        Kind kind;
    };
    // The crossbar's shadow lies 2.5 m up, moved by 2.5 x the light (0.8, 0.4).
    const Vec3 shadow{39.2f, 1.02f, 0.f}, besideShadow{39.2f, 1.8f, 0.f};
    const Vec3 mouth{34.f, 3.f, 0.f}, besideMouth{26.5f, 3.f, 0.f};
    const Vec3 middleGrass{30.f, 50.f, 0.f};
    const std::vector<Mark> nearGoal{{{30.f, 16.5f, 0.f}, "penalty area", Kind::Chalk},
                                     {{24.79f, 3.f, 0.f}, "goal area", Kind::Chalk},
                                     {{34.f, 11.f, 0.f}, "penalty spot", Kind::Chalk},
                                     {shadow, "frame shadow", Kind::Plain},
                                     {besideShadow, "beside the shadow", Kind::Plain},
                                     {mouth, "goal mouth", Kind::Plain},
                                     {besideMouth, "beside the goal mouth", Kind::Plain}};
    const std::vector<Mark> halfway{{{30.f, 52.5f, 0.f}, "halfway line", Kind::Chalk},
                                    {{34.f, 52.5f + 9.15f, 0.f}, "centre circle", Kind::Chalk},
                                    {middleGrass, "grass", Kind::Plain}};

    for (const float viewAngle : {0.f, 90.f}) {
        for (const bool atGoal : {true, false}) {
            const std::string shot = std::string(viewAngle == 0.f ? "up" : "across") + (atGoal ? "_goal" : "_halfway");
            SCOPED_TRACE(shot);
            match_.configure(45.f, 5.f, viewAngle);
            match_.getPosition().set(34.f, atGoal ? 8.f : 52.5f, 45.f);
            const Pixmap baked = frameOf(inPicture);
            EXPECT_TRUE(inPicture.marksInPicture());
            save(("ground_marks_" + shot + ".png").c_str());
            const Pixmap drawn = frameOf(everyFrame);

            const int grass = sum(at(baked, atGoal ? besideShadow : middleGrass, 0));
            for (const Mark& m : atGoal ? nearGoal : halfway) {
                // The chalk's grain is filtered twice in the picture and a 0.1 m line takes two
                // or three of its texels; a line a pixel or two off moves the mean by more.
                const int tolerance = m.kind == Kind::Chalk ? 36 : 6;
                const auto mine = at(baked, m.at, 1);
                const auto old = at(drawn, m.at, 1);
                for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(mine[c], old[c], tolerance) << m.what << ", channel " << c;
                EXPECT_EQ(at(baked, m.at, 0)[3], 255) << m.what << ": the picture stays opaque";
                if (m.kind == Kind::Chalk) EXPECT_GT(sum(at(baked, m.at, 0)), grass + 120) << m.what << " is chalk";
            }
            if (atGoal) {
                EXPECT_LT(sum(at(baked, shadow, 0)), sum(at(baked, besideShadow, 0)) - 15) << "frame shadow";
                const auto dirt = at(baked, mouth, 1);
                const auto beside = at(baked, besideMouth, 1);
                EXPECT_GT(std::abs(dirt[0] - beside[0]) + std::abs(dirt[1] - beside[1]) + std::abs(dirt[2] - beside[2]), 30)
                    << "goal mouth";
            }
        }
    }
}

TEST_F(WorldRender, BrokenContractsThrow) {
    MatchCamera other;
    EXPECT_THROW(renderer_->render(frame_, other), std::invalid_argument);
    frame_.playerFrames[0][3] = 40;  // no such region
    EXPECT_THROW(draw(), std::out_of_range);
    frame_.playerFrames[0][3] = 0;
    EXPECT_NO_THROW(draw()) << "the next frame draws again";
    renderer_->dispose();
    EXPECT_THROW(renderer_->render(frame_, match_), std::logic_error);
}

}  // namespace
}  // namespace tv
