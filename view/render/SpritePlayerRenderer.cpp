/*
 * Draws a match frame seen from above, back to front, since depth testing is off and only the
 * drawing order decides what covers what. The constructor loads what every match shares; prepare
 * then paints a sheet for each side from its kit, cuts it into regions and stores hair and skin
 * colours, and render refuses to run before that. render reads positions, facings and frame
 * numbers from a snapshot, lays markers and the ball's shadow on the pitch, and then draws
 * players, ball and nets in an order chosen by the ball's height. Player shadows go through the
 * sprite batch, while the figures go through a separate mesh that carries hair and skin in each
 * vertex. After dispose, both prepare and render throw.
 */
#include "view/render/SpritePlayerRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/replay/FrameSnapshot.h"
#include "core/support/GameConfig.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/records/PlayerRecord.h"
#include "platform/files/Files.h"
#include "platform/gfx/ShaderProgram.h"
#include "view/render/GameCamera.h"
#include "view/render/PitchRenderer.h"

namespace tv {

namespace {

constexpr float kShadowAlpha = 0.2f;        // player drop shadows
constexpr float kBallShadowSize = 0.512f;   // metres, on the ground
constexpr float kBallShadowFade = 33.f;     // metres; a higher ball casts the faintest shadow
constexpr float kMarkerSize = 2.f;          // metres square

// Hair travels in the ordinary colour attribute and skin in an extra one, so players with
// different colours can share a draw call.
const char* kDetailVertex = R"(#version 120
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec4 a_skin;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
varying vec4 v_hair;
varying vec4 v_skin;
varying vec2 v_texCoords;
void main() {
    v_hair = a_color;
    v_skin = a_skin;
    v_texCoords = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";

// In the detail texture red weighs the hair colour, green the skin colour, and alpha says how far
// the result replaces the sheet. A texel of (1, 0, 0, 1) with opaque hair gives pure hair colour;
// alpha 0 leaves the sheet as it is. The hair's alpha scales the whole effect, skin included, so a
// hair colour with alpha 0 switches it off.
const char* kDetailFragment = R"(#version 120
varying vec4 v_hair;
varying vec4 v_skin;
varying vec2 v_texCoords;
uniform sampler2D u_texture;
uniform sampler2D u_hairTexture;
void main() {
    vec4 base = texture2D(u_texture, v_texCoords);
    vec4 t = texture2D(u_hairTexture, v_texCoords);
    vec4 c = t.r * v_hair + t.g * v_skin;
    c.a = t.a * v_hair.a;
    gl_FragColor = mix(base, c, c.a);
}
)";

// The light comes from the side opposite the shadows; z = -1 because the mirrored view
// shows the far half of the sphere.
std::string ballVertexSource() {
    // The direction is written into the shader text as numbers, so a later change of
    // lightDirection has no effect until the shader is built again. The square root lifts the dim
    // side: a dot product of 0.25 gives 0.5, and below 0.09 the floor of 0.3 takes over.
    const Vec3& l = GameConfig::lightDirection;
    const glm::vec3 k = glm::normalize(glm::vec3(-l.x, l.y, -1.f));
    return std::string(R"(#version 120
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec3 a_normal;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
uniform mat4 u_modelViewMatrix;
varying vec4 v_color;
varying vec2 v_texCoords;
void main() {
    const vec3 light = vec3()") +
           std::to_string(k.x) + ", " + std::to_string(k.y) + ", " + std::to_string(k.z) + R"();
    vec3 n = (u_modelViewMatrix * vec4(a_normal, 0.0)).xyz;
    // Facing away from the light gives the floor, not the square root of a negative.
    float diffuse = max(sqrt(max(dot(n, light), 0.0)), 0.3);
    v_color = vec4(a_color.rgb * diffuse, 1.0);
    v_texCoords = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";
}

const char* kBallFragment = R"(#version 120
varying vec4 v_color;
varying vec2 v_texCoords;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoords);
}
)";

// Throws when the asset cannot be read, so callers get the complete bytes or nothing. The reason
// is added to the message if there is one.
std::vector<std::uint8_t> readWhole(std::string_view name) {
    std::string error;
    auto bytes = files::readAsset(name, &error);
    if (!bytes) throw std::runtime_error("Missing resource " + std::string(name) + (error.empty() ? "" : ": " + error));
    return std::move(*bytes);
}

std::vector<RegionSpec> readRegions(std::string_view name) {
    const std::vector<std::uint8_t> bytes = readWhole(name);
    return parseRegionFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name);
}

std::vector<std::uint8_t> readByteMap(std::string_view name) {
    std::vector<std::uint8_t> bytes = readWhole(name);
    // The painter is later told that both maps are kSheetSize squared, one byte a texel, so a file
    // of any other length is refused here at load time.
    const std::size_t expected = static_cast<std::size_t>(SpritePlayerRenderer::kSheetSize) *
                                 SpritePlayerRenderer::kSheetSize;
    if (bytes.size() != expected)
        throw std::runtime_error(std::string(name) + ": " + std::to_string(bytes.size()) + " bytes, expected " +
                                 std::to_string(expected));
    return bytes;
}

std::unique_ptr<Texture> linearTexture(const Pixmap& image) {
    auto texture = std::make_unique<Texture>(image);
    texture->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    return texture;
}

// One byte per texel: its alpha.
void alphaOf(std::span<const std::uint8_t> rgba, std::vector<std::uint8_t>& out) {
    // Four bytes a pixel, alpha last: pixel 2 has its alpha at byte 11.
    out.resize(rgba.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = rgba[4 * i + 3];
}

// The record's top byte is replaced, so 0x00123456 becomes 0xff123456. With alpha 0 kept, the
// detail shader would show neither hair nor skin.
Color opaqueRgb(std::uint32_t argb) { return ColorUtil::toColor((argb & 0x00ffffffu) | 0xff000000u); }

// Turns a pointer into a reference inside the initialiser list, so a null one in the context
// throws before the constructor's body loads anything.
template <typename T>
T& required(T* pointer, const char* what) {
    if (!pointer) throw std::invalid_argument(std::string("PlayerRenderer: ") + what + " cannot be null.");
    return *pointer;
}

}  // namespace

// Needs a current GL context. A missing file, a byte map of the wrong length or a null pointer in
// the context ends construction with an exception.
SpritePlayerRenderer::SpritePlayerRenderer(const PlayerRenderer::Context& context)
    : camera_(required(context.camera, "camera")),
      batch_(required(context.batch, "batch")),
      spriteShader_(required(context.spriteShader, "sprite shader")),
      flatShader_(required(context.flatShader, "flat shader")) {
    const Texture& markerSheet = required(context.markerSheet, "marker sheet");
    ballMesh_ = std::make_unique<BallMesh>(kBallRadius, 16, 16);
    ballTexture_ = std::make_unique<Texture>(Texture::fromAsset("gfx/ball_texture.png"));
    shadowRegion_ = TextureRegion(markerSheet, 0, 0, 64, 64);
    markerRegion_ = TextureRegion(markerSheet, 0, 64, 64, 64);
    playerRegionSpecs_ = readRegions("data/players.json");
    colorMap_ = readByteMap("gfx/players.colors");
    blendMap_ = readByteMap("gfx/players.blends");
    const std::vector<RegionSpec> goalieSpecs = readRegions("data/goalie.json");
    const Pixmap goalie = requireImageAsset("gfx/goalie.png");
    goalieTexture_ = linearTexture(goalie);
    // The goalkeeper's picture serves both sides and is never repainted, so its regions are cut
    // once here, with its own alpha as the coverage.
    std::vector<std::uint8_t> goalieCoverage;
    alphaOf(goalie.rgba, goalieCoverage);
    goalieRegions_.build(goalieSpecs, goalieTexture_.get(), goalie.width, goalie.height, goalieCoverage);
    pitchRenderer_ = std::make_unique<PitchRenderer>(camera_, flatShader_, spriteShader_);
    ballShader_ = std::make_unique<ShaderProgram>(ballVertexSource(), kBallFragment);
    // Nothing in this renderer relies on depth; a later layer simply paints over an earlier one.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Detail mode with individual colours: the desktop always has both.
    detailShader_ = std::make_unique<ShaderProgram>(kDetailVertex, kDetailFragment);
    // Made without indices, which is why drawPlayers writes six vertices for each figure instead
    // of four.
    detailMesh_ = std::make_unique<Mesh>(
        false, kDetailVertices, 0,
        std::vector<VertexAttribute>{VertexAttribute::position(2), VertexAttribute::colorPacked(),
                                     VertexAttribute{4, "a_skin", VertexAttribute::Type::UnsignedByte, true},
                                     VertexAttribute::texCoords(0)});
    // drawPlayers uploads DetailVertex objects as raw bytes, so the declared attributes must add
    // up to exactly the size of that struct.
    if (detailMesh_->vertexSize() != static_cast<int>(sizeof(DetailVertex)))
        throw std::logic_error("PlayerRenderer: the detail vertex layout does not match its type.");
    const Pixmap detail = requireImageAsset("gfx/player_individualization.png");
    detailTexture_ = linearTexture(detail);
    // Hair drawn where the sheet is clear must survive the trim; a detail picture of another
    // size does not line up with the sheet, and the sheets are then left whole.
    if (detail.width == kSheetSize && detail.height == kSheetSize) alphaOf(detail.rgba, detailCoverage_);
    // The detail picture belongs on unit 1. Unit 0 is selected again so that code which binds a
    // texture without naming a unit does not replace it.
    detailTexture_->bind(1);
    glActiveTexture(GL_TEXTURE0);
}

SpritePlayerRenderer::~SpritePlayerRenderer() = default;

// Calling it twice does no harm, as resetting an empty pointer does nothing and the pitch renderer
// is tested first. The batch, the camera and the shaders taken from the context are left alone.
void SpritePlayerRenderer::dispose() {
    ballMesh_.reset();
    ballShader_.reset();
    detailMesh_.reset();
    ballTexture_.reset();
    goalieTexture_.reset();
    if (pitchRenderer_) pitchRenderer_->dispose();
    pitchRenderer_.reset();
    for (auto& texture : sideTextures_) texture.reset();
    detailTexture_.reset();
    detailShader_.reset();
    prepared_ = false;
    disposed_ = true;
}

// prepare and render call this before anything else, because the pointers they go on to use are
// empty after dispose.
void SpritePlayerRenderer::requireLive() const {
    if (disposed_) throw std::logic_error("PlayerRenderer: used after dispose.");
}

std::array<SpritePlayerRenderer::SideLook, SpritePlayerRenderer::kSides> SpritePlayerRenderer::looksOf(
    const MatchTeams& teams) {
    std::array<SideLook, kSides> looks;
    for (int side = 0; side < kSides; ++side) {
        const MatchTeam& team = teams.team(side);
        looks[side].kit = team.kit();
        // Starts at 1 because index 0 is the goalkeeper, whose hair and skin prepare does not
        // read. A player without a record keeps the default colours of SideLook.
        for (int index = 1; index < kSidePlayers; ++index) {
            const PlayerRecord* record = team.player(index).record();
            if (!record) continue;
            looks[side].hair[index] = opaqueRgb(record->hairColour);
            looks[side].skin[index] = opaqueRgb(record->skinColour);
        }
    }
    return looks;
}

void SpritePlayerRenderer::prepare(const MatchTeams& teams) { prepare(looksOf(teams)); }

// May be called again for another match: each side's texture, regions and colours are replaced.
// prepared_ is set last, so if the first call throws halfway, render still refuses to draw.
void SpritePlayerRenderer::prepare(const std::array<SideLook, kSides>& looks) {
    requireLive();
    pitchRenderer_->loadSurface();
    // Painted here and dropped once uploaded: between matches nothing reads them.
    std::vector<std::uint32_t> sheetPixels(static_cast<std::size_t>(kSheetSize) * kSheetSize);
    std::vector<std::uint8_t> sheetCoverage;
    for (int side = 0; side < kSides; ++side) {
        // One buffer serves both sides, so it is cleared to keep the first side's kit out of the
        // second side's sheet.
        std::fill(sheetPixels.begin(), sheetPixels.end(), 0u);
        // Skin paints black: the detail pass colours it per player.
        kitPainter_.paint(colorMap_, blendMap_, kSheetSize, kSheetSize, looks[side].kit, sheetPixels, true);
        auto texture = std::make_unique<Texture>(kSheetSize, kSheetSize, sheetPixels.data());
        texture->setFilter(TextureFilter::Linear, TextureFilter::Linear);
        sideTextures_[side] = std::move(texture);
        // Stays empty when the detail picture did not match the sheet's size.
        std::span<const std::uint8_t> coverage;
        if (!detailCoverage_.empty()) {
            sheetCoverage.resize(sheetPixels.size());
            // A texel counts as covered if either picture has something there: kit alpha 0 with
            // hair alpha 200 gives 200, so the trim keeps it.
            for (std::size_t i = 0; i < sheetPixels.size(); ++i)
                sheetCoverage[i] = std::max(static_cast<std::uint8_t>(sheetPixels[i] >> 24), detailCoverage_[i]);
            coverage = sheetCoverage;
        }
        // Regions carry a pointer to their texture, so they must be rebuilt whenever the texture
        // is replaced, as it was just above.
        sideRegions_[side].build(playerRegionSpecs_, sideTextures_[side].get(), kSheetSize, kSheetSize, coverage);
        for (int index = 0; index < kSidePlayers; ++index) {
            // The goalkeeper keeps its own sheet's colours.
            const bool outfield = index > 0;
            // drawPlayers finds the colours with the same formula, side * kSidePlayers + index;
            // change both together.
            hairColours_[side * kSidePlayers + index] = outfield ? looks[side].hair[index] : Color{};
            skinColours_[side * kSidePlayers + index] = outfield ? looks[side].skin[index] : Color{};
        }
    }
    prepared_ = true;
}

// The first layer is drawn first and ends up lowest. A ball on the ground goes under the figures,
// a higher one over them but under the nets, and the highest over everything. A height exactly on
// a threshold takes the lower order.
std::array<WorldLayer, 3> SpritePlayerRenderer::drawOrder(float ballHeight) {
    if (ballHeight > kOverNetsHeight) return {WorldLayer::PLAYERS, WorldLayer::NETS, WorldLayer::BALL};
    if (ballHeight > kOverPlayersHeight) return {WorldLayer::PLAYERS, WorldLayer::BALL, WorldLayer::NETS};
    return {WorldLayer::BALL, WorldLayer::PLAYERS, WorldLayer::NETS};
}

// x and y are the corner of the square, as the batch expects, moved along the light in proportion
// to the height. On the ground the shadow is 0.512 m wide with alpha 1; at 3.3 m it is twice as
// wide, and at 16.5 m its alpha is 0.5 squared, or 0.25. The 0.2 keeps the fade from reaching zero
// or going negative, which squaring would turn into a darker shadow again.
SpritePlayerRenderer::BallShadow SpritePlayerRenderer::ballShadow(const Vec3& ball, const Vec3& light) {
    const float z = ball.z;
    BallShadow shadow;
    shadow.size = (z / 3.3f + 1.f) * kBallShadowSize;
    shadow.x = ball.x - kBallShadowSize / 2.f + z * light.x;
    shadow.y = ball.y - kBallShadowSize / 2.f + z * light.y;
    const float fade = std::max(kBallShadowFade - z, 0.2f) / kBallShadowFade;
    shadow.alpha = fade * fade;
    return shadow;
}

std::array<SpriteVertex, 4> SpritePlayerRenderer::spriteQuad(const SpriteRegion& region, const Vec3& position,
                                                             float angle, bool shadowPass, const Vec3& light) {
    // The height that sets how far the shadow reaches; the minimum keeps a shadow offset even for
    // a very low position.
    const float h = std::max(position.z + kOverPlayersHeight, 0.5f);
    // The sheets draw the figures facing the top of the frame; a facing of 0 looks towards
    // y = 0, so the frame is turned half round.
    const float radians = angle + std::numbers::pi_v<float>;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    float tx = position.x, ty = position.y, sx = 1.f, sy = 1.f;
    std::uint32_t colour = packColor(1.f, 1.f, 1.f, 1.f);
    // The shadow is the figure's own frame in translucent black, shifted and stretched by the
    // light. With h = 2 and light.x = 0.5 it moves 0.25 m along x and is 1.5 times as wide. The
    // shift is added after the turn, so it follows the pitch and not the player's facing.
    if (shadowPass) {
        tx += 0.25f * h * light.x;
        ty += 0.25f * h * light.y;
        sx += 0.5f * h * light.x;
        sy += 0.5f * h * light.y;
        colour = packColor(0.f, 0.f, 0.f, kShadowAlpha);
    }
    // p' = T + R (S p) for each corner of the frame placed with its anchor at the origin.
    auto corner = [&](float lx, float ly, float u, float v) {
        const float px = lx * sx;
        const float py = ly * sy;
        return SpriteVertex{tx + cs * px - sn * py, ty + sn * px + cs * py, colour, u, v};
    };
    // The trims pull each edge in without moving the anchor, so a trimmed figure stays where the
    // whole frame would put it. A frame 4 m wide with its anchor at 2, trimmed by 0.5 on the left
    // and 1 on the right, runs from -1.5 to 1.
    const float x0 = -region.anchorX + region.trimLeft, y0 = -region.anchorY + region.trimBottom;
    const float x1 = -region.anchorX + region.worldWidth - region.trimRight;
    const float y1 = -region.anchorY + region.worldHeight - region.trimTop;
    // Round the frame from its lower left corner; v2 goes with the lower edge. drawPlayers relies
    // on this order when it splits the quad into triangles.
    return {corner(x0, y0, region.u, region.v2), corner(x0, y1, region.u, region.v),
            corner(x1, y1, region.u2, region.v), corner(x1, y0, region.u2, region.v2)};
}

glm::mat4 SpritePlayerRenderer::ballRotation(const Quaternion& q) {
    const float len2 = q.len2();
    // A zero, NaN or infinite quaternion has no usable direction, so the ball is drawn unturned
    // instead of with NaN in its matrix.
    if (!(len2 > 0.f) || !std::isfinite(len2)) return glm::mat4(1.f);
    const float inv = 1.f / std::sqrt(len2);
    return glm::mat4_cast(glm::quat(q.w * inv, q.x * inv, q.y * inv, q.z * inv));
}

// Matrices apply from right to left: the ball turns about its own centre, is enlarged, and only
// then moves to its place. The enlargement stands for height: at 5 m the model is twice its size
// on the ground.
glm::mat4 SpritePlayerRenderer::ballModel(const Vec3& ball, const glm::mat4& rotation) {
    const float scale = 1.f + ball.z / 5.f;
    glm::mat4 model = glm::translate(glm::mat4(1.f), glm::vec3(ball.x, ball.y, ball.z));
    model = glm::scale(model, glm::vec3(scale));
    return model * rotation;
}

std::optional<Color> SpritePlayerRenderer::markerColour(float deviceIndex) {
    // Range-checked as a float first: NaN or a huge value never reaches the int conversion.
    if (!(deviceIndex >= 0.f && deviceIndex < static_cast<float>(GameConfig::deviceColors.size())))
        return std::nullopt;
    // The conversion drops the fraction, so 1.7 picks colour 1.
    return ColorUtil::toColor(GameConfig::deviceColors[static_cast<std::size_t>(deviceIndex)]);
}

void SpritePlayerRenderer::render(const FrameSnapshot& snapshot, const MatchCamera& matchCamera) {
    requireLive();
    // The argument serves only for this check; everything below is drawn through camera_, so a
    // different match camera would otherwise be ignored without a word.
    if (&matchCamera != &camera_.matchCamera())
        throw std::invalid_argument("PlayerRenderer.render: the match camera is not the game camera's.");
    if (!prepared_) throw std::logic_error("PlayerRenderer.render: prepare must be called before a match.");
    camera_.place();

    // drawBall turns culling on and does not turn it off, so it may still be on from the previous
    // frame.
    glDisable(GL_CULL_FACE);
    pitchRenderer_->draw();

    batch_.enableBlending();
    batch_.setBlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The batch's vertices are already in pitch metres, so any transform left from earlier drawing
    // has to go.
    batch_.setTransformMatrix(glm::mat4(1.f));
    batch_.setProjectionMatrix(camera_.combined);
    batch_.begin();
    drawMarkers(snapshot);
    batch_.flush();
    const Vec3& ball = snapshot.ballPosition();
    // When the ball is not loose, neither its shadow nor the ball itself is drawn.
    if (snapshot.ballLoose) {
        const BallShadow shadow = ballShadow(ball, GameConfig::lightDirection);
        batch_.setColor(1.f, 1.f, 1.f, shadow.alpha);
        batch_.draw(shadowRegion_, shadow.x, shadow.y, shadow.size, shadow.size);
    }
    batch_.end();

    for (WorldLayer layer : drawOrder(ball.z)) {
        switch (layer) {
            case WorldLayer::PLAYERS:
                // The batch is open for this layer only. Ball and nets are drawn outside it, so
                // sprites still waiting in the batch would come out on top of them.
                batch_.begin();
                try {
                    drawPlayers(snapshot);
                } catch (...) {
                    // A bad frame number ends this frame, not every frame after it.
                    batch_.setShader(&spriteShader_);
                    batch_.end();
                    throw;
                }
                batch_.end();
                break;
            case WorldLayer::BALL:
                drawBall(snapshot, snapshot.ballLoose);
                break;
            case WorldLayer::NETS:
                pitchRenderer_->drawNets();
                break;
        }
    }
    // The nets may come before the ball, whose drawing leaves blending alone.
    glEnable(GL_BLEND);
    // The tint stays set in the batch, and would otherwise still hold a marker's colour or the
    // ball shadow's alpha for whoever draws next.
    batch_.setColor(1.f, 1.f, 1.f, 1.f);
}

void SpritePlayerRenderer::drawMarkers(const FrameSnapshot& snapshot) {
    // A marker's z is not a height: it carries the device index that chooses the colour. A value
    // outside the table, such as -1, means no marker.
    for (const Vec3& marker : snapshot.markers()) {
        const std::optional<Color> colour = markerColour(marker.z);
        if (!colour) continue;
        batch_.setColor(*colour);
        batch_.draw(markerRegion_, marker.x - kMarkerSize / 2.f, marker.y - kMarkerSize / 2.f, kMarkerSize,
                    kMarkerSize);
    }
}

void SpritePlayerRenderer::drawPlayers(const FrameSnapshot& snapshot) {
    glDisable(GL_CULL_FACE);
    batch_.setProjectionMatrix(camera_.combined);
    // Shadows through the batch, all of them under every figure.
    for (int side = 0; side < kSides; ++side) {
        for (int index = 0; index < kSidePlayers; ++index) {
            const std::int32_t frame = snapshot.playerFrames[side][index];
            // A negative frame number means there is nothing to draw for this player; the figure
            // loop below skips the same ones.
            if (frame < 0) continue;
            const SpriteRegion* region = index == 0 ? goalieRegions_.find(frame) : sideRegions_[side].find(frame);
            drawSprite(*region, snapshot.playerPosition(side, index), snapshot.playerFacing[side][index], true);
        }
    }
    // The figures bypass the batch, so the shadows must go out now. Left waiting, they would be
    // drawn when the batch ends, over the figures.
    batch_.flush();

    // Figures in the same order, one draw call per run of one sheet.
    struct Run {
        const Texture* texture = nullptr;
        // Counted in vertices, six for each figure.
        int first = 0;
        int count = 0;
    };
    // Sized for the worst case of a run for each figure. With a goalkeeper and ten outfield
    // players on each side there are four runs, of 6, 60, 6 and 60 vertices.
    std::array<Run, kSides * kSidePlayers> runs{};
    int runCount = 0;
    int count = 0;
    for (int side = 0; side < kSides; ++side) {
        for (int index = 0; index < kSidePlayers; ++index) {
            const std::int32_t frame = snapshot.playerFrames[side][index];
            if (frame < 0) continue;
            const int n = side * kSidePlayers + index;
            const SpriteRegion* region = index == 0 ? goalieRegions_.find(frame) : sideRegions_[side].find(frame);
            // Only neighbours are merged, so the drawing order stays as it is even though the
            // goalkeepers' shared sheet is bound twice.
            if (runCount == 0 || runs[static_cast<std::size_t>(runCount - 1)].texture != region->texture) {
                runs[static_cast<std::size_t>(runCount++)] = {region->texture, count, 0};
            }
            runs[static_cast<std::size_t>(runCount - 1)].count += 6;
            const std::array<SpriteVertex, 4> q = spriteQuad(*region, snapshot.playerPosition(side, index),
                                                             snapshot.playerFacing[side][index], false,
                                                             GameConfig::lightDirection);
            const std::uint32_t hair = packColor(hairColours_[n]);
            const std::uint32_t skin = packColor(skinColours_[n]);
            // Two triangles over the quad's four corners; corners 0 and 2 are written twice
            // because the mesh has no indices.
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                const SpriteVertex& c = q[static_cast<std::size_t>(corner)];
                detailVertices_[static_cast<std::size_t>(count++)] = {c.x, c.y, hair, skin, c.u, c.v};
            }
        }
    }
    if (count > 0) {
        // Uploads only the part filled this frame, once for all runs; each run then draws its own
        // range of it.
        detailMesh_->setVertices(detailVertices_.data(), static_cast<std::size_t>(count) * sizeof(DetailVertex));
        for (int r = 0; r < runCount; ++r) {
            const Run& run = runs[static_cast<std::size_t>(r)];
            drawDetailRun(*run.texture, run.first, run.count);
        }
    }
    // The detail runs leave their own program bound while the batch is still open, so the sprite
    // shader is put back before render ends the batch.
    spriteShader_.bind();
}

void SpritePlayerRenderer::drawDetailRun(const Texture& texture, int first, int count) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    detailShader_->bind();
    detailShader_->setUniformMatrix("u_projTrans", camera_.combined);
    detailShader_->setUniformi("u_texture", 0);
    detailShader_->setUniformi("u_hairTexture", 1);
    detailTexture_->bind(1);
    // Bound after the detail picture so that unit 0 is the one left selected.
    texture.bind(0);
    detailMesh_->render(*detailShader_, Primitive::Triangles, first, count);
}

void SpritePlayerRenderer::drawSprite(const SpriteRegion& region, const Vec3& position, float angle,
                                      bool shadowPass) {
    // drawPlayers uses this path for shadows only. A batch vertex has room for one colour, and the
    // figures need two.
    const std::array<SpriteVertex, 4> quad = spriteQuad(region, position, angle, shadowPass, GameConfig::lightDirection);
    batch_.draw(*region.texture, quad);
}

void SpritePlayerRenderer::drawBall(const FrameSnapshot& snapshot, bool visible) {
    if (!visible) return;
    const Vec3& ball = snapshot.ballPosition();
    const glm::mat4 rotation = ballRotation(snapshot.ballOrientation());
    const glm::mat4 model = ballModel(ball, rotation);
    ballShader_->bind();
    ballShader_->setUniformi("u_texture", 0);
    ballTexture_->bind(0);
    // Without a depth test the two halves of the sphere would paint over each other in mesh order.
    // Culling leaves just the half that is meant to be seen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    ballShader_->setUniformMatrix("u_projTrans", camera_.combined * model);
    // Used for the normals, so it leaves out the model's scale: the shader does not normalise
    // them, and a ball 5 m up would have its light product doubled.
    ballShader_->setUniformMatrix("u_modelViewMatrix", camera_.view * rotation);
    ballMesh_->render(*ballShader_);
    // No program is bound after this, so the next drawing has to bind its own.
    ShaderProgram::unbind();
}

}  // namespace tv
