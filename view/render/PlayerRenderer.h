#pragma once
// What the match view sees of the world renderer: it places the game camera and draws one
// frame of the match world (pitch, markers, shadows, players, goalkeepers, ball and nets)
// from a snapshot, the live one or a replay frame alike. Kits are painted once per match
// in prepare, never per frame.

#include <memory>

namespace tv {

class FrameSnapshot;
class GameCamera;
class MatchCamera;
class MatchTeams;
class ShaderProgram;
class SpriteBatch;
class Texture;

class PlayerRenderer {
public:
    // What the renderer draws with; everything is lent and must outlive the renderer.
    struct Context {
        GameCamera* camera = nullptr;          // placed by render every frame
        SpriteBatch* batch = nullptr;          // the world batch (blending on)
        ShaderProgram* spriteShader = nullptr; // the batch's default sprite shader
        ShaderProgram* flatShader = nullptr;   // untextured meshes (goal frames, shadows)
        const Texture* markerSheet = nullptr;  // "gfx/spritesA.png": ball shadow, ground marker
    };

    virtual ~PlayerRenderer() = default;

    // Builds the GL renderer: loads sprite regions, sheets, byte maps, the ball and the
    // pitch. Needs a current GL context. Throws std::invalid_argument for a missing context
    // entry and std::runtime_error naming a missing or damaged resource.
    static std::unique_ptr<PlayerRenderer> create(const Context& context);

    // Releases every GL object early; the renderer must not be used afterwards.
    virtual void dispose() = 0;
    // Before each match: loads the textures of GameConfig's pitch surface (only when it
    // changed) and paints both sides' kits and per-player hair and skin colours from the
    // teams as they were set up for the match (kit chosen, records given).
    virtual void prepare(const MatchTeams& teams) = 0;
    // One world frame. Leaves GL_CULL_FACE and GL_BLEND on; the caller sets both for what it
    // draws next.
    virtual void render(const FrameSnapshot& snapshot, const MatchCamera& matchCamera) = 0;
};

}  // namespace tv
