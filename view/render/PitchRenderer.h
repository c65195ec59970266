#pragma once
// The ground, the chalk markings, the worn goal mouths, the goal frames with their shadows
// and the nets, as static meshes in pitch coordinates seen through the game camera. The
// textures of a surface are loaded only when the surface changes between matches. The
// markings, goal mouths and frame shadows lie flat on the ground and never move, so they
// are drawn once into the composed ground picture: thin triangles over the ground would
// keep a software renderer off its fast path for much of the screen every frame.

#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "core/ball/PitchSurface.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Texture.h"
#include "view/render/GroundPicture.h"

namespace tv {

class GameCamera;
class ShaderProgram;

// Where the flat ground marks are drawn: into the ground picture, or over it every frame (what
// a driver without framebuffer objects gets, and what tests compare the picture with).
enum class GroundMarks { InPicture, EveryFrame };

class PitchRenderer {
public:
    // Builds every mesh but the dirt patches and loads "gfx/net.png" (std::runtime_error
    // naming it when missing). Everything is lent and must outlive the renderer.
    PitchRenderer(const GameCamera& camera, const ShaderProgram& flatShader, const ShaderProgram& spriteShader,
                  GroundMarks marks = GroundMarks::InPicture);
    ~PitchRenderer();
    PitchRenderer(const PitchRenderer&) = delete;
    PitchRenderer& operator=(const PitchRenderer&) = delete;

    // Loads the textures of GameConfig's pitch surface when it differs from the one
    // loaded last, and rebuilds the dirt patches in the surface's tint (none for a tint of
    // 0). Returns whether it loaded. A missing texture throws std::runtime_error naming it
    // and leaves the old surface in place.
    bool loadSurface();
    bool loadSurface(PitchSurface surface);
    std::optional<PitchSurface> loadedSurface() const { return surface_; }
    // Whether the loaded surface's picture holds the marks (false before a surface is loaded).
    bool marksInPicture() const { return textures_ && textures_->marksInPicture; }

    // The composed ground in screen cells; then, unless the picture holds them, markings and
    // dirt with the sprite shader and the frame shadows with the flat shader. Leaves GL_BLEND
    // on and texture unit 0 active. Contract: a surface is loaded.
    void draw();
    // Net and frame of the near goal, then of the far goal through the mirror y' = 105 - y.
    // Turns culling off and blending on.
    void drawNets();

    // Releases meshes and textures early; the renderer must not be used afterwards.
    void dispose();

    // The surface's tint as a vertex colour (packColor bytes); 0 for a tint of 0.
    static std::uint32_t dirtColour(PitchSurface surface);

private:
    struct SurfaceTextures {
        Pixmap tile;
        Pixmap shading;
        std::unique_ptr<Texture> ground;  // the tile under the shading, for the pitch view
        GroundPicture picture;            // without its pixels
        Texture dirt;
        Texture lines;
        bool marksInPicture = false;
    };

    // Whether the camera shows the pitch across the screen (a view angle near 90 degrees).
    bool acrossScreen() const;
    // The picture for the pitch view, with the marks drawn into it when the driver lets us.
    void composeGround(SurfaceTextures& textures, bool transposed, const Mesh* dirt) const;
    bool drawMarksIntoPicture(const SurfaceTextures& textures, const Mesh* dirt) const;
    // Markings, then dirt when given, then frame shadows, through `projection`; blending as set.
    void drawMarks(const SurfaceTextures& textures, const Mesh* dirt, const glm::mat4& projection) const;

    const GameCamera& camera_;
    const ShaderProgram& flatShader_;
    const ShaderProgram& spriteShader_;
    GroundMarks marks_;
    std::unique_ptr<Mesh> ground_;  // screen cells, rewritten every frame
    std::unique_ptr<ShaderProgram> groundShader_;
    std::vector<GroundVertex> cells_;
    std::unique_ptr<Mesh> markings_;
    std::unique_ptr<Mesh> dirt_;
    std::unique_ptr<Mesh> net_;
    std::unique_ptr<Mesh> frame_;
    std::unique_ptr<Mesh> frameShadow_;
    std::unique_ptr<Texture> netTexture_;
    std::unique_ptr<SurfaceTextures> textures_;
    std::optional<PitchSurface> surface_;
};

}  // namespace tv
