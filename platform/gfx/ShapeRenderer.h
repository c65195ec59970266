#pragma once
// Untextured lines and filled shapes in one colour each, batched into a buffer made once.
// The renderer sets the GL blending its shapes are drawn with, as the sprite batch does.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "core/maths/ColorUtil.h"

namespace tv {

class ShaderProgram;

enum class ShapeType { Line, Filled };

class ShapeRenderer {
public:
    // With no shader it owns a flat-colour one (a_position, a_color, u_projTrans); a shader
    // given is shared, not owned. The projection starts as pixels of the current viewport,
    // origin bottom left. Blending starts on, source alpha over one minus source alpha.
    explicit ShapeRenderer(int maxVertices = 5000, const ShaderProgram* shader = nullptr);
    ~ShapeRenderer();
    ShapeRenderer(const ShapeRenderer&) = delete;
    ShapeRenderer& operator=(const ShapeRenderer&) = delete;

    // Contract: not already drawing.
    void begin(ShapeType type);
    // Flushes; turns off the blending the renderer turned on.
    void end();
    void flush();
    bool isDrawing() const { return drawing_; }
    ShapeType shapeType() const { return type_; }

    void setColor(const Color& colour);
    void setColor(float r, float g, float b, float a);
    Color color() const { return colour_; }

    // An outline in Line mode, a filled shape in Filled mode.
    void rect(float x, float y, float width, float height);
    void triangle(float x1, float y1, float x2, float y2, float x3, float y3);
    void circle(float x, float y, float radius, int segments);
    // Always a line, also in Filled mode (one pixel wide).
    void line(float x1, float y1, float x2, float y2);
    void line(float x1, float y1, float z1, float x2, float y2, float z2);

    void setProjectionMatrix(const glm::mat4& projection);
    void setTransformMatrix(const glm::mat4& transform);
    const glm::mat4& projectionMatrix() const { return projection_; }
    const glm::mat4& transformMatrix() const { return transform_; }

    // Apply to the shapes drawn from now on.
    void enableBlending();
    void disableBlending();
    bool isBlendingEnabled() const { return blending_; }
    // GL blend factors (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, ...).
    void setBlendFunction(unsigned source, unsigned destination);

    const ShaderProgram& shader() const { return *shader_; }

private:
    struct Vertex {
        float x = 0.f;
        float y = 0.f;
        float z = 0.f;
        std::uint32_t color = 0xffffffffu;
    };
    void reserve(int vertices, bool lines);
    void put(float x, float y, float z);

    std::unique_ptr<ShaderProgram> ownShader_;
    const ShaderProgram* shader_ = nullptr;
    std::vector<Vertex> vertices_;
    int count_ = 0;
    bool pendingLines_ = false;  // the buffer holds lines (else triangles)
    bool pendingOpaque_ = true;  // every vertex in the buffer has full alpha
    unsigned vbo_ = 0;
    glm::mat4 projection_{1.f};
    glm::mat4 transform_{1.f};
    Color colour_{1.f, 1.f, 1.f, 1.f};
    std::uint32_t packed_ = 0xffffffffu;
    ShapeType type_ = ShapeType::Line;
    bool drawing_ = false;
    bool blending_ = true;
    unsigned blendSrc_ = 0;
    unsigned blendDst_ = 0;
};

}  // namespace tv
