/*
 * Collects coloured lines and triangles in a CPU array and draws them in batches through one
 * streaming vertex buffer. Between begin and end, each shape call reserves room, then writes its
 * vertices with the current packed colour. The batch is flushed when it is full, when the shapes
 * switch between lines and triangles, when a matrix or blend setting changes, and at end. State
 * changes flush first, so that vertices already collected are drawn with the settings they were
 * added under.
 */
#include "platform/gfx/ShapeRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/SpriteBatch.h"

namespace tv {

// A shader passed in is borrowed and must outlive the renderer; without one a flat shader is
// created and owned. Six vertices are enough for a filled rectangle or an outlined triangle.
ShapeRenderer::ShapeRenderer(int maxVertices, const ShaderProgram* shader) {
    if (maxVertices < 6) throw std::invalid_argument("ShapeRenderer: needs room for at least 6 vertices.");
    if (shader) {
        shader_ = shader;
    } else {
        ownShader_ = std::make_unique<ShaderProgram>(ShaderProgram::createFlatShader());
        shader_ = ownShader_.get();
    }
    vertices_.resize(static_cast<std::size_t>(maxVertices));
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    blendSrc_ = GL_SRC_ALPHA;
    blendDst_ = GL_ONE_MINUS_SRC_ALPHA;
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The default projection maps units to pixels of the current viewport, origin at the bottom
    // left: 800 x 600 covers x 0..800 and y 0..600. Raising a zero side to 1 avoids a division by
    // zero in glm::ortho.
    projection_ = glm::ortho(0.f, static_cast<float>(std::max(viewport[2], 1)), 0.f,
                             static_cast<float>(std::max(viewport[3], 1)), -1.f, 1.f);
}

ShapeRenderer::~ShapeRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

void ShapeRenderer::begin(ShapeType type) {
    if (drawing_) throw std::logic_error("ShapeRenderer.end must be called before begin.");
    type_ = type;
    drawing_ = true;
}

void ShapeRenderer::end() {
    if (!drawing_) throw std::logic_error("ShapeRenderer.begin must be called before end.");
    // Draws what is still collected while the blend settings it was added under are in force.
    flush();
    drawing_ = false;
    if (blending_) glDisable(GL_BLEND);
}

// Sends the collected vertices to GL in one draw call and empties the batch. An empty batch
// returns at once, without touching GL, which lets the setters call it outside begin and end.
void ShapeRenderer::flush() {
    if (count_ == 0) return;
    shader_->bind();
    // The transform applies to a vertex first, then the projection.
    shader_->setUniformMatrix("u_projTrans", projection_ * transform_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(static_cast<std::size_t>(count_) * sizeof(Vertex)),
                    vertices_.data());
    int position = shader_->attributeLocation(ShaderProgram::POSITION_ATTRIBUTE);
    int colour = shader_->attributeLocation(ShaderProgram::COLOR_ATTRIBUTE);
    if (position >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(position));
        glVertexAttribPointer(static_cast<GLuint>(position), 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, x)));
    }
    if (colour >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(colour));
        // The four bytes of the packed colour are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(static_cast<GLuint>(colour), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
    }
    // Opaque shapes over alpha blending come out the same unblended, and a software renderer
    // fills them faster so.
    const bool overOpaque = pendingOpaque_ && blendSrc_ == GL_SRC_ALPHA && blendDst_ == GL_ONE_MINUS_SRC_ALPHA;
    if (blending_ && !overOpaque) {
        glEnable(GL_BLEND);
        glBlendFunc(blendSrc_, blendDst_);
    } else {
        glDisable(GL_BLEND);
    }
    glDrawArrays(pendingLines_ ? GL_LINES : GL_TRIANGLES, 0, count_);
    if (position >= 0) glDisableVertexAttribArray(static_cast<GLuint>(position));
    if (colour >= 0) glDisableVertexAttribArray(static_cast<GLuint>(colour));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    count_ = 0;
    // Starts the next batch as opaque, until put meets a colour that is not.
    pendingOpaque_ = true;
}

// Makes room for a whole primitive before its vertices are written, so that no line or triangle is
// split between two draw calls. Every shape calls it before put, which does no bounds check of its
// own.
void ShapeRenderer::reserve(int vertices, bool lines) {
    if (!drawing_) throw std::logic_error("ShapeRenderer.begin must be called before drawing.");
    if (vertices > static_cast<int>(vertices_.size())) {
        throw std::invalid_argument("ShapeRenderer: shape has more vertices than the renderer holds.");
    }
    // With room for 12 and 10 collected, a filled rectangle needs 16 and so forces a flush. The
    // flush must come before pendingLines_ changes, because it picks the GL primitive by the old
    // value.
    if (count_ > 0 && (pendingLines_ != lines || count_ + vertices > static_cast<int>(vertices_.size()))) flush();
    pendingLines_ = lines;
}

void ShapeRenderer::put(float x, float y, float z) {
    // The top byte of the packed colour is its alpha. One translucent vertex marks the whole
    // batch, which then keeps blending on.
    pendingOpaque_ = pendingOpaque_ && (packed_ >> 24) == 0xffu;
    vertices_[static_cast<std::size_t>(count_)] = Vertex{x, y, z, packed_};
    ++count_;
}

void ShapeRenderer::setColor(const Color& colour) {
    colour_ = colour;
    packed_ = packColor(colour);
}

void ShapeRenderer::setColor(float r, float g, float b, float a) { setColor(Color{r, g, b, a}); }

void ShapeRenderer::rect(float x, float y, float width, float height) {
    float x2 = x + width;
    float y2 = y + height;
    if (type_ == ShapeType::Line) {
        reserve(8, true);
        // Four separate edges of two vertices each, since GL_LINES does not connect one pair to
        // the next.
        put(x, y, 0.f), put(x2, y, 0.f);
        put(x2, y, 0.f), put(x2, y2, 0.f);
        put(x2, y2, 0.f), put(x, y2, 0.f);
        put(x, y2, 0.f), put(x, y, 0.f);
    } else {
        reserve(6, false);
        // Two triangles that share the diagonal from (x, y) to (x2, y2).
        put(x, y, 0.f), put(x2, y, 0.f), put(x2, y2, 0.f);
        put(x2, y2, 0.f), put(x, y2, 0.f), put(x, y, 0.f);
    }
}

void ShapeRenderer::triangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    if (type_ == ShapeType::Line) {
        reserve(6, true);
        put(x1, y1, 0.f), put(x2, y2, 0.f);
        put(x2, y2, 0.f), put(x3, y3, 0.f);
        put(x3, y3, 0.f), put(x1, y1, 0.f);
    } else {
        reserve(3, false);
        put(x1, y1, 0.f), put(x2, y2, 0.f), put(x3, y3, 0.f);
    }
}

// Splits the circle into equal slices, drawn as outline edges or as triangles around the centre.
// Room is reserved slice by slice, so a circle may have more vertices than the buffer and spread
// over several flushes.
void ShapeRenderer::circle(float x, float y, float radius, int segments) {
    if (segments < 3) throw std::invalid_argument("ShapeRenderer.circle: needs at least 3 segments.");
    const float step = 6.2831855f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        float a0 = step * static_cast<float>(i);
        // The last slice ends at angle 0 instead of a rounded full turn, so it meets the first
        // point exactly. With 4 segments the end angles are 1, 2, 3 and 0 steps.
        float a1 = step * static_cast<float>(i + 1 == segments ? 0 : i + 1);
        float px0 = x + radius * std::cos(a0);
        float py0 = y + radius * std::sin(a0);
        float px1 = x + radius * std::cos(a1);
        float py1 = y + radius * std::sin(a1);
        if (type_ == ShapeType::Line) {
            reserve(2, true);
            put(px0, py0, 0.f), put(px1, py1, 0.f);
        } else {
            reserve(3, false);
            put(x, y, 0.f), put(px0, py0, 0.f), put(px1, py1, 0.f);
        }
    }
}

void ShapeRenderer::line(float x1, float y1, float x2, float y2) { line(x1, y1, 0.f, x2, y2, 0.f); }

// Draws a line whatever type begin was given; among filled shapes this flushes the triangles
// collected so far.
void ShapeRenderer::line(float x1, float y1, float z1, float x2, float y2, float z2) {
    reserve(2, true);
    put(x1, y1, z1);
    put(x2, y2, z2);
}

void ShapeRenderer::setProjectionMatrix(const glm::mat4& projection) {
    flush();
    projection_ = projection;
}

void ShapeRenderer::setTransformMatrix(const glm::mat4& transform) {
    flush();
    transform_ = transform;
}

void ShapeRenderer::enableBlending() {
    // Leaving early when nothing changes saves a needless flush and keeps the batch together.
    if (blending_) return;
    flush();
    blending_ = true;
}

void ShapeRenderer::disableBlending() {
    if (!blending_) return;
    flush();
    blending_ = false;
}

void ShapeRenderer::setBlendFunction(unsigned source, unsigned destination) {
    // Compares both factors first, so that setting the same function again does not break up the
    // batch.
    if (blendSrc_ == source && blendDst_ == destination) return;
    flush();
    blendSrc_ = source;
    blendDst_ = destination;
}

}  // namespace tv
