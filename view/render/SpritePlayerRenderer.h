#pragma once
// The GL world renderer behind PlayerRenderer: the pitch, the controller markers, the ball
// shadow, players and goalkeepers with drop shadows along the light, the ball as a lit
// textured sphere and the nets, in an order that follows the ball's height so that a high
// ball passes over the players and over the nets. The pure steps (order, shadow, sprite
// quads, ball matrices) are static so they can be checked without a GL context.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "core/maths/ColorUtil.h"
#include "core/maths/Quaternion.h"
#include "core/records/TeamKit.h"
#include "core/maths/Vec3.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TextureRegion.h"
#include "view/render/BallMesh.h"
#include "view/render/KitPainter.h"
#include "view/render/PlayerRenderer.h"
#include "view/render/SpriteRegion.h"

namespace tv {

class PitchRenderer;

enum class WorldLayer { PLAYERS, BALL, NETS };

class SpritePlayerRenderer final : public PlayerRenderer {
public:
    static constexpr int kSides = 2;
    static constexpr int kSidePlayers = 11;
    static constexpr int kSheetSize = 512;          // kit sheet, pixels square
    static constexpr float kBallRadius = 0.16f;     // metres
    static constexpr float kOverNetsHeight = 2.44f; // metres; above it the ball is drawn over the nets
    static constexpr float kOverPlayersHeight = 1.85f; // metres; above it over the players

    // What one side looks like in a match: its kit and each player's hair and skin colour
    // (by squad index; alpha 0 keeps the painted sheet, as for the goalkeeper).
    struct SideLook {
        TeamKit kit;
        std::array<Color, kSidePlayers> hair{};
        std::array<Color, kSidePlayers> skin{};
    };

    // See PlayerRenderer::create.
    explicit SpritePlayerRenderer(const PlayerRenderer::Context& context);
    ~SpritePlayerRenderer() override;

    void dispose() override;
    void prepare(const MatchTeams& teams) override;
    // The same from plain looks (no match needed); the pitch surface is GameConfig's.
    void prepare(const std::array<SideLook, kSides>& looks);
    void render(const FrameSnapshot& snapshot, const MatchCamera& matchCamera) override;

    // Side looks from the teams as set up for a match: the kit each side wears, hair and
    // skin from the outfield players' records read as 0xRRGGBB with alpha 1. Goalkeepers
    // and players without a record keep alpha 0.
    static std::array<SideLook, kSides> looksOf(const MatchTeams& teams);

    // Players, ball and nets in drawing order for a ball at this height.
    static std::array<WorldLayer, 3> drawOrder(float ballHeight);

    struct BallShadow {
        float x = 0.f;  // lower-left corner, metres
        float y = 0.f;
        float size = 0.f;  // metres square
        float alpha = 0.f;
    };
    static BallShadow ballShadow(const Vec3& ball, const Vec3& light);

    // The four corners (bottom-left, top-left, top-right, bottom-right) of a player sprite
    // or of its shadow on the ground, in pitch metres. angle: the facing in radians.
    static std::array<SpriteVertex, 4> spriteQuad(const SpriteRegion& region, const Vec3& position, float angle,
                                                  bool shadowPass, const Vec3& light);

    // The rotation of the ball's orientation; a zero or broken quaternion (an unwritten
    // replay frame) gives the identity.
    static glm::mat4 ballRotation(const Quaternion& orientation);
    // translation (ball) x uniform scale (1 + z / 5) x rotation.
    static glm::mat4 ballModel(const Vec3& ball, const glm::mat4& rotation);
    // The device colour of a controller marker; none for an index that names no device.
    static std::optional<Color> markerColour(float deviceIndex);

private:
    // A player's quad in the detail pass: hair and skin colours ride on the vertices, so that
    // all players of one sheet are one draw call.
    struct DetailVertex {
        float x = 0.f;
        float y = 0.f;
        std::uint32_t hair = 0;  // packColor
        std::uint32_t skin = 0;
        float u = 0.f;
        float v = 0.f;
    };
    static constexpr int kDetailVertices = kSides * kSidePlayers * 6;

    void drawPlayers(const FrameSnapshot& snapshot);
    void drawDetailRun(const Texture& texture, int first, int count);
    void drawSprite(const SpriteRegion& region, const Vec3& position, float angle, bool shadowPass);
    void drawMarkers(const FrameSnapshot& snapshot);
    void drawBall(const FrameSnapshot& snapshot, bool visible);
    void requireLive() const;

    GameCamera& camera_;
    SpriteBatch& batch_;
    ShaderProgram& spriteShader_;
    ShaderProgram& flatShader_;

    std::unique_ptr<BallMesh> ballMesh_;
    std::unique_ptr<ShaderProgram> ballShader_;
    std::unique_ptr<ShaderProgram> detailShader_;
    std::unique_ptr<Mesh> detailMesh_;
    std::array<DetailVertex, kDetailVertices> detailVertices_{};
    std::unique_ptr<Texture> ballTexture_;
    std::unique_ptr<Texture> goalieTexture_;
    std::unique_ptr<Texture> detailTexture_;
    std::array<std::unique_ptr<Texture>, kSides> sideTextures_;
    std::array<SpriteRegionTable, kSides> sideRegions_;
    SpriteRegionTable goalieRegions_;
    TextureRegion shadowRegion_;
    TextureRegion markerRegion_;
    std::unique_ptr<PitchRenderer> pitchRenderer_;

    std::vector<RegionSpec> playerRegionSpecs_;
    std::vector<std::uint8_t> colorMap_;
    std::vector<std::uint8_t> blendMap_;
    std::vector<std::uint8_t> detailCoverage_;  // the detail picture's alpha per sheet texel
    KitPainter kitPainter_;
    std::array<Color, kSides * kSidePlayers> hairColours_{};
    std::array<Color, kSides * kSidePlayers> skinColours_{};
    bool prepared_ = false;
    bool disposed_ = false;
};

}  // namespace tv
