#pragma once
// Textured quads in batches: vertices gathered in a buffer made once and drawn in one call
// per texture run. A frame allocates nothing once the batch has drawn its first opaque white
// quad; the batch flushes when the texture, shader, matrices or blending change, or when the
// buffer is full.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "core/maths/ColorUtil.h"

namespace tv {

class ShaderProgram;
class Texture;
class TextureRegion;

// Colour bytes in memory order r, g, b, a.
std::uint32_t packColor(const Color& colour);
std::uint32_t packColor(float r, float g, float b, float a);

struct SpriteVertex {
    float x = 0.f;
    float y = 0.f;
    std::uint32_t color = 0xffffffffu;  // packColor
    float u = 0.f;
    float v = 0.f;
};

class SpriteBatch {
public:
    static constexpr int kMaxSprites = 8191;  // 16-bit indices

    // A batch of up to maxSprites quads. With no shader it owns the default sprite shader.
    // The projection starts as pixels of the current viewport, origin bottom left.
    explicit SpriteBatch(int maxSprites = 1000, ShaderProgram* shader = nullptr);
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Binds the shader and sets "u_projTrans" (projection x transform) and "u_texture" 0;
    // turns depth writes off. Contract: not already drawing.
    void begin();
    // Flushes; restores depth writes and turns off the blending the batch turned on.
    void end();
    void flush();
    bool isDrawing() const { return drawing_; }

    void setColor(const Color& colour);
    void setColor(float r, float g, float b, float a);
    Color color() const { return colour_; }

    // The quad's top edge (y + height) shows the region's top row; rotation in degrees
    // counter-clockwise about (x + originX, y + originY).
    void draw(const Texture& texture, float x, float y, float width, float height);
    void draw(const Texture& texture, float x, float y, float width, float height, float u, float v, float u2,
              float v2);
    void draw(const TextureRegion& region, float x, float y);
    void draw(const TextureRegion& region, float x, float y, float width, float height);
    void draw(const TextureRegion& region, float x, float y, float originX, float originY, float width, float height,
              float scaleX, float scaleY, float rotation);
    // The region stretched over the rectangle, where every texel of it is `texel`: with the
    // batch's own shader it is filled in the batch colour times `texel` by a program that
    // reads no texture, which a software renderer fills several times faster.
    void fill(const TextureRegion& region, const Color& texel, float x, float y, float width, float height);
    // Prepared quads, four vertices each (in the order bottom-left, top-left, top-right,
    // bottom-right). Contract: a multiple of four.
    void draw(const Texture& texture, std::span<const SpriteVertex> vertices);

    void setProjectionMatrix(const glm::mat4& projection);
    void setTransformMatrix(const glm::mat4& transform);
    const glm::mat4& projectionMatrix() const { return projection_; }
    const glm::mat4& transformMatrix() const { return transform_; }

    // Applies to the quads drawn from now on.
    void enableBlending();
    void disableBlending();
    bool isBlendingEnabled() const { return blending_; }
    // Whether a picture that covers all it is drawn over (opaque) stays so in the current
    // colour: blending would then change nothing, and a software renderer fills such quads
    // several times faster without it.
    bool drawsOpaque(bool opaque) const;
    // GL blend factors (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, ...).
    void setBlendFunction(unsigned source, unsigned destination);
    unsigned blendSource() const { return blendSrc_; }
    unsigned blendDestination() const { return blendDst_; }

    // nullptr returns to the batch's own default shader.
    void setShader(ShaderProgram* shader);
    ShaderProgram& shader() const { return *shader_; }

    int renderCalls() const { return renderCalls_; }  // draw calls since begin
    int maxSpritesInBatch() const { return maxSpritesInBatch_; }

private:
    void switchTexture(const Texture& texture);
    void setupMatrices();
    // How the quads of one draw call read their colour.
    enum class Kind : std::uint8_t {
        tinted,  // texture times vertex colour: the batch's shader
        plain,   // texture only: opaque white quads
        flat,    // vertex colour only: fill
    };
    void putQuad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, const SpriteVertex& d,
                 Kind kind = Kind::tinted);
    ShaderProgram& programOf(Kind kind);

    std::unique_ptr<ShaderProgram> ownShader_;
    std::unique_ptr<ShaderProgram> plainShader_;  // Kind::plain; made on first use
    std::unique_ptr<ShaderProgram> flatShader_;   // Kind::flat; made on first use
    ShaderProgram* shader_ = nullptr;
    std::vector<SpriteVertex> vertices_;
    int vertexCount_ = 0;
    int maxVertices_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    const Texture* lastTexture_ = nullptr;
    glm::mat4 projection_{1.f};
    glm::mat4 transform_{1.f};
    Color colour_{1.f, 1.f, 1.f, 1.f};
    std::uint32_t packedColour_ = 0xffffffffu;
    bool drawing_ = false;
    bool blending_ = true;         // for the next quad
    bool queuedBlending_ = true;   // of the quads in the buffer
    Kind queuedKind_ = Kind::tinted;  // of the quads in the buffer
    bool blendingApplied_ = false; // GL_BLEND as the last flush left it
    unsigned blendSrc_ = 0;
    unsigned blendDst_ = 0;
    int renderCalls_ = 0;
    int maxSpritesInBatch_ = 0;
};

}  // namespace tv
