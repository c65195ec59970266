/*
 * Gathers textured or flat-coloured quads in a CPU array and sends them to GL as indexed
 * triangles. Drawing calls work out four corners and hand them to putQuad, which queues them and
 * calls flush when the buffer is full or the quad needs another state; flush uploads the vertices,
 * picks a program and draws. Textured quads pass through switchTexture first, so one buffer load
 * uses one texture. The batch holds a bare pointer to that texture, which must stay alive until
 * the flush. Drawing must happen between begin and end, with the GL context current.
 */
#include "platform/gfx/SpriteBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TextureRegion.h"

namespace tv {

namespace {
std::uint32_t toByte(float c) {
    // Written as a negated test because NaN fails every comparison and would otherwise reach the
    // cast, which is undefined for it.
    if (!(c > 0.f)) return 0;  // also NaN
    if (c >= 1.f) return 255;
    // Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, where plain truncation would
    // give 127.
    return static_cast<std::uint32_t>(c * 255.f + 0.5f);
}

// Mesa's software renderer takes a draw in pieces of 1024 indices; a piece ending inside a
// quad leaves the quads after it as loose triangles, which miss its fast path for
// screen-aligned rectangles (a full table of text then costs half as much again). A draw of
// whole quads that fits one piece keeps them all on it.
constexpr int kQuadsPerDraw = 1024 / 6;

glm::mat4 viewportPixels() {
    GLint viewport[4] = {0, 0, 1, 1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // A viewport of zero width or height would make glm::ortho divide by zero, hence the minimum
    // of one pixel.
    float w = static_cast<float>(std::max(viewport[2], 1));
    float h = static_cast<float>(std::max(viewport[3], 1));
    return glm::ortho(0.f, w, 0.f, h, -1.f, 1.f);
}
}  // namespace

// Red lands in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
// a, the order flush declares to GL. Opaque red packs to 0xff0000ff and opaque white to
// 0xffffffff, the value putQuad tests for.
std::uint32_t packColor(float r, float g, float b, float a) {
    return toByte(r) | (toByte(g) << 8) | (toByte(b) << 16) | (toByte(a) << 24);
}

std::uint32_t packColor(const Color& colour) { return packColor(colour.r, colour.g, colour.b, colour.a); }

SpriteBatch::SpriteBatch(int maxSprites, ShaderProgram* shader) {
    // Each sprite takes four vertices, so 8191 sprites use indices up to 32763, which fit the
    // 16-bit index type.
    if (maxSprites <= 0 || maxSprites > kMaxSprites) {
        throw std::invalid_argument("SpriteBatch: can draw 1 to 8191 sprites in one batch.");
    }
    // A shader passed in must outlive its use here. ownShader_ then stays null, so
    // setShader(nullptr) throws, fill falls back to a textured draw and putQuad does not choose
    // the plain program.
    if (shader) {
        shader_ = shader;
    } else {
        ownShader_ = std::make_unique<ShaderProgram>(ShaderProgram::createDefaultSpriteShader());
        shader_ = ownShader_.get();
    }
    maxVertices_ = maxSprites * 4;
    vertices_.resize(static_cast<std::size_t>(maxVertices_));
    std::vector<std::uint16_t> indices(static_cast<std::size_t>(maxSprites) * 6);
    // Two triangles per quad sharing the diagonal from corner 0 to corner 2: the first quad gets
    // 0, 1, 2, 2, 3, 0 and the second 4, 5, 6, 6, 7, 4. The pattern is the same for every batch,
    // so it is uploaded once and not touched again.
    for (int i = 0, v = 0; i < maxSprites * 6; i += 6, v += 4) {
        indices[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(v);
        indices[static_cast<std::size_t>(i + 1)] = static_cast<std::uint16_t>(v + 1);
        indices[static_cast<std::size_t>(i + 2)] = static_cast<std::uint16_t>(v + 2);
        indices[static_cast<std::size_t>(i + 3)] = static_cast<std::uint16_t>(v + 2);
        indices[static_cast<std::size_t>(i + 4)] = static_cast<std::uint16_t>(v + 3);
        indices[static_cast<std::size_t>(i + 5)] = static_cast<std::uint16_t>(v);
    }
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Reserves room for a full batch without filling it; flush overwrites the front part with
    // glBufferSubData, which cannot grow the buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(SpriteVertex)), nullptr,
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    blendSrc_ = GL_SRC_ALPHA;
    blendDst_ = GL_ONE_MINUS_SRC_ALPHA;
    projection_ = viewportPixels();
}

SpriteBatch::~SpriteBatch() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

// The shader is bound before setupMatrices because plain GL uniform calls write to the program in
// use. drawing_ is set last, so an exception on the way leaves the batch not drawing.
void SpriteBatch::begin() {
    if (drawing_) throw std::logic_error("SpriteBatch.end must be called before begin.");
    renderCalls_ = 0;
    glDepthMask(GL_FALSE);
    shader_->bind();
    setupMatrices();
    drawing_ = true;
}

void SpriteBatch::end() {
    if (!drawing_) throw std::logic_error("SpriteBatch.begin must be called before end.");
    // Must come before lastTexture_ is cleared: without a texture, flush returns early for
    // textured quads and they would be lost.
    if (vertexCount_ > 0) flush();
    lastTexture_ = nullptr;
    drawing_ = false;
    glDepthMask(GL_TRUE);
    // Both flags are needed. If blending was switched off after the last flush had turned GL_BLEND
    // on, blending_ is false but blendingApplied_ still tells that GL has it enabled.
    if (blending_ || blendingApplied_) glDisable(GL_BLEND);
    blendingApplied_ = false;
}

// The transform is applied to a vertex first, then the projection. This reaches shader_ alone; the
// plain and flat programs get their matrices in programOf.
void SpriteBatch::setupMatrices() {
    shader_->setUniformMatrix("u_projTrans", projection_ * transform_);
    shader_->setUniformi("u_texture", 0);
}

// Returns the program for a kind of quad, ready to draw. The tinted one needs no work, as begin,
// setShader and the matrix setters keep it bound and up to date. The other two get their uniforms
// again at each flush, since the matrices may have changed since they last ran.
ShaderProgram& SpriteBatch::programOf(Kind kind) {
    std::unique_ptr<ShaderProgram>* own = nullptr;
    switch (kind) {
    case Kind::tinted:
        return *shader_;
    case Kind::plain:
        own = &plainShader_;
        if (!*own) *own = std::make_unique<ShaderProgram>(ShaderProgram::createTextureOnlyShader());
        break;
    case Kind::flat:
        own = &flatShader_;
        if (!*own) *own = std::make_unique<ShaderProgram>(ShaderProgram::createFlatShader());
        break;
    }
    ShaderProgram& program = **own;
    program.bind();
    program.setUniformMatrix("u_projTrans", projection_ * transform_);
    if (kind != Kind::flat) program.setUniformi("u_texture", 0);
    return program;
}

void SpriteBatch::flush() {
    // Flat quads read no texture, so they may be drawn before any texture has been set.
    if (vertexCount_ == 0 || (!lastTexture_ && queuedKind_ != Kind::flat)) return;
    // Rounds up to the number of glDrawElements calls made below: 400 quads at 170 a piece give
    // (400 + 169) / 170 = 3, drawn as 170, 170 and 60.
    renderCalls_ += (vertexCount_ / 4 + kQuadsPerDraw - 1) / kQuadsPerDraw;
    ShaderProgram* program = &programOf(queuedKind_);
    // The largest load so far over the batch's lifetime; begin does not reset it, unlike
    // renderCalls_.
    maxSpritesInBatch_ = std::max(maxSpritesInBatch_, vertexCount_ / 4);
    if (queuedKind_ != Kind::flat) lastTexture_->bind(0);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(static_cast<std::size_t>(vertexCount_) * sizeof(SpriteVertex)),
                    vertices_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // A negative location means the program lacks that attribute. Skipping it lets one vertex
    // layout serve programs that read no colour or no texture coordinates.
    int position = program->attributeLocation(ShaderProgram::POSITION_ATTRIBUTE);
    int colour = program->attributeLocation(ShaderProgram::COLOR_ATTRIBUTE);
    int texCoord = program->attributeLocation(ShaderProgram::TEXCOORD_ATTRIBUTE);
    const GLsizei stride = sizeof(SpriteVertex);
    if (position >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(position));
        glVertexAttribPointer(static_cast<GLuint>(position), 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(SpriteVertex, x)));
    }
    if (colour >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(colour));
        // GL_TRUE scales the bytes from 0..255 to 0..1 for the shader. The last argument is an
        // offset into the bound vbo_, not an address.
        glVertexAttribPointer(static_cast<GLuint>(colour), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
    }
    if (texCoord >= 0) {
        glEnableVertexAttribArray(static_cast<GLuint>(texCoord));
        glVertexAttribPointer(static_cast<GLuint>(texCoord), 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(SpriteVertex, u)));
    }
    // Uses the state stored with the queued quads, not blending_, which may already have been
    // changed for the next quad.
    if (queuedBlending_) {
        glEnable(GL_BLEND);
        if (blendSrc_ != 0) glBlendFunc(blendSrc_, blendDst_);
    } else {
        glDisable(GL_BLEND);
    }
    blendingApplied_ = queuedBlending_;
    const int quads = vertexCount_ / 4;
    for (int first = 0; first < quads; first += kQuadsPerDraw) {
        const int count = std::min(kQuadsPerDraw, quads - first);
        // The offset is in bytes into the index buffer: the second piece starts at 170 * 6 * 2 =
        // 2040.
        const std::size_t offset = static_cast<std::size_t>(first) * 6 * sizeof(std::uint16_t);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(offset));
    }
    if (position >= 0) glDisableVertexAttribArray(static_cast<GLuint>(position));
    if (colour >= 0) glDisableVertexAttribArray(static_cast<GLuint>(colour));
    if (texCoord >= 0) glDisableVertexAttribArray(static_cast<GLuint>(texCoord));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    vertexCount_ = 0;
    // The rest of the class takes shader_ to be the bound program: a later tinted flush does not
    // bind it, and setupMatrices would write its uniforms elsewhere.
    if (program != shader_) shader_->bind();
}

// The colour is copied into each vertex as it is queued, so a change needs no flush and leaves
// queued quads as they were.
void SpriteBatch::setColor(const Color& colour) {
    colour_ = colour;
    packedColour_ = packColor(colour);
}

void SpriteBatch::setColor(float r, float g, float b, float a) { setColor(Color{r, g, b, a}); }

void SpriteBatch::switchTexture(const Texture& texture) {
    if (!drawing_) throw std::logic_error("SpriteBatch.begin must be called before draw.");
    // Textures are compared by address. The flush must precede the assignment, or the queued quads
    // would be drawn with the new texture.
    if (lastTexture_ != &texture) {
        flush();
        lastTexture_ = &texture;
    }
}

// Queues one quad, its corners in the order the index pattern expects. The kind is settled before
// it is compared with the queued one, so a run of opaque white quads stays in one load.
void SpriteBatch::putQuad(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, const SpriteVertex& d,
                          Kind kind) {
    // Opaque white quads of the batch's own program need no colour: a program that only reads
    // the texture puts them on a software renderer's copying path.
    if (kind == Kind::tinted && !blending_ && shader_ == ownShader_.get() &&
        (a.color & b.color & c.color & d.color) == 0xffffffffu) {
        kind = Kind::plain;
    }
    // With 1000 sprites the buffer holds 4000 vertices, so the 1001st quad flushes first. After a
    // flush the count is zero and the new quad's state becomes that of the buffer.
    if (vertexCount_ + 4 > maxVertices_ ||
        (vertexCount_ > 0 && (queuedBlending_ != blending_ || queuedKind_ != kind))) {
        flush();
    }
    if (vertexCount_ == 0) {
        queuedBlending_ = blending_;
        queuedKind_ = kind;
    }
    SpriteVertex* out = vertices_.data() + vertexCount_;
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
    vertexCount_ += 4;
}

void SpriteBatch::draw(const Texture& texture, float x, float y, float width, float height) {
    draw(texture, x, y, width, height, 0.f, 0.f, 1.f, 1.f);
}

void SpriteBatch::draw(const Texture& texture, float x, float y, float width, float height, float u, float v, float u2,
                       float v2) {
    switchTexture(texture);
    float x2 = x + width;
    float y2 = y + height;
    std::uint32_t c = packedColour_;
    // The bottom corners take v2 and the top ones v, because y grows upwards while v grows down
    // the image.
    putQuad({x, y, c, u, v2}, {x, y2, c, u, v}, {x2, y2, c, u2, v}, {x2, y, c, u2, v2});
}

void SpriteBatch::draw(const TextureRegion& region, float x, float y) {
    draw(region, x, y, static_cast<float>(region.regionWidth()), static_cast<float>(region.regionHeight()));
}

void SpriteBatch::draw(const TextureRegion& region, float x, float y, float width, float height) {
    if (!region.texture()) throw std::invalid_argument("SpriteBatch.draw: region has no texture.");
    draw(*region.texture(), x, y, width, height, region.u(), region.v(), region.u2(), region.v2());
}

void SpriteBatch::draw(const TextureRegion& region, float x, float y, float originX, float originY, float width,
                       float height, float scaleX, float scaleY, float rotation) {
    if (!region.texture()) throw std::invalid_argument("SpriteBatch.draw: region has no texture.");
    switchTexture(*region.texture());
    // Corners relative to the origin, scaled, then rotated and moved to the world origin.
    float worldOriginX = x + originX;
    float worldOriginY = y + originY;
    // For a 32 by 32 region with its origin at 16, 16 and a scale of 2, the corners run from -32
    // to 32 around the origin. A negative scale mirrors the picture.
    float fx = -originX * scaleX;
    float fy = -originY * scaleY;
    float fx2 = (width - originX) * scaleX;
    float fy2 = (height - originY) * scaleY;
    float x1, y1, x2, y2, x3, y3, x4, y4;
    // Without rotation the sine and cosine are skipped and the edges stay exactly parallel to the
    // axes.
    if (rotation != 0.f) {
        float radians = rotation * 0.017453292f;
        float cs = std::cos(radians);
        float sn = std::sin(radians);
        x1 = cs * fx - sn * fy;
        y1 = sn * fx + cs * fy;
        x2 = cs * fx - sn * fy2;
        y2 = sn * fx + cs * fy2;
        x3 = cs * fx2 - sn * fy2;
        y3 = sn * fx2 + cs * fy2;
        // The fourth corner follows from the other three, as the opposite sides of a rotated
        // rectangle are equal; this saves four multiplications.
        x4 = x1 + (x3 - x2);
        y4 = y3 - (y2 - y1);
    } else {
        x1 = fx;
        y1 = fy;
        x2 = fx;
        y2 = fy2;
        x3 = fx2;
        y3 = fy2;
        x4 = fx2;
        y4 = fy;
    }
    std::uint32_t c = packedColour_;
    putQuad({x1 + worldOriginX, y1 + worldOriginY, c, region.u(), region.v2()},
            {x2 + worldOriginX, y2 + worldOriginY, c, region.u(), region.v()},
            {x3 + worldOriginX, y3 + worldOriginY, c, region.u2(), region.v()},
            {x4 + worldOriginX, y4 + worldOriginY, c, region.u2(), region.v2()});
}

// Another shader may do something of its own with the texture, so the quad then goes through the
// ordinary draw. In the flat path the region is not read and lastTexture_ stays as it is.
void SpriteBatch::fill(const TextureRegion& region, const Color& texel, float x, float y, float width, float height) {
    if (shader_ != ownShader_.get()) {
        draw(region, x, y, width, height);
        return;
    }
    if (!drawing_) throw std::logic_error("SpriteBatch.begin must be called before draw.");
    // Multiplied as floats and rounded once: 0.5 times 0.5 gives 0.25, stored as 64.
    const std::uint32_t c =
        packColor(colour_.r * texel.r, colour_.g * texel.g, colour_.b * texel.b, colour_.a * texel.a);
    const float x2 = x + width;
    const float y2 = y + height;
    putQuad({x, y, c, 0.f, 0.f}, {x, y2, c, 0.f, 0.f}, {x2, y2, c, 0.f, 0.f}, {x2, y, c, 0.f, 0.f}, Kind::flat);
}

// The vertices carry their own colours, so the batch colour is not applied. A span larger than the
// buffer is split by putQuad; an empty one draws nothing but still switches the texture.
void SpriteBatch::draw(const Texture& texture, std::span<const SpriteVertex> vertices) {
    if (vertices.size() % 4 != 0) throw std::invalid_argument("SpriteBatch.draw: vertices must come in fours.");
    switchTexture(texture);
    for (std::size_t i = 0; i < vertices.size(); i += 4) {
        putQuad(vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]);
    }
}

void SpriteBatch::setProjectionMatrix(const glm::mat4& projection) {
    // Matrices are applied when the buffer is drawn, so quads already queued must go out under the
    // old one. Outside begin and end, storing it is enough, as begin sets the uniforms.
    if (drawing_) flush();
    projection_ = projection;
    if (drawing_) setupMatrices();
}

void SpriteBatch::setTransformMatrix(const glm::mat4& transform) {
    if (drawing_) flush();
    transform_ = transform;
    if (drawing_) setupMatrices();
}

// The quads already queued keep the state they were drawn with; the batch flushes when the
// next quad's differs, so that switching to and fro between runs of the same state costs
// nothing.
void SpriteBatch::enableBlending() { blending_ = true; }

void SpriteBatch::disableBlending() { blending_ = false; }

// Errs towards blending: an alpha of 0.999 packs to 255 yet counts as not opaque.
bool SpriteBatch::drawsOpaque(bool opaque) const { return opaque && colour_.a >= 1.f; }

void SpriteBatch::setBlendFunction(unsigned source, unsigned destination) {
    if (blendSrc_ == source && blendDst_ == destination) return;
    // The factors are not stored with the queued quads as the blending switch is, so those quads
    // must be drawn before they change.
    flush();
    blendSrc_ = source;
    blendDst_ = destination;
}

void SpriteBatch::setShader(ShaderProgram* shader) {
    ShaderProgram* next = shader ? shader : ownShader_.get();
    // Checked before the flush, so a failed call leaves the batch unchanged.
    if (!next) throw std::logic_error("SpriteBatch.setShader: the batch has no default shader.");
    if (drawing_) flush();
    shader_ = next;
    if (drawing_) {
        shader_->bind();
        setupMatrices();
    }
}

}  // namespace tv
