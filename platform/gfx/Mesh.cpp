/*
 * Keeps vertices, and optionally 16-bit indices, in GL buffers whose capacity is fixed at
 * construction, and draws ranges of them with a given shader. The constructor turns the attribute
 * list into byte offsets and a vertex size; setVertices checks and counts incoming data by that
 * size, and render uses both to point shader inputs into the buffer. The setters record how much
 * is filled, and those counts limit what render may draw and choose between indexed and plain
 * drawing. A GL context must be current throughout, destruction included.
 */
#include "platform/gfx/Mesh.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <utility>

#include "platform/gfx/ShaderProgram.h"

namespace tv {

VertexAttribute VertexAttribute::position(int components) {
    return {components, ShaderProgram::POSITION_ATTRIBUTE, Type::Float, false};
}
VertexAttribute VertexAttribute::colorUnpacked() { return {4, ShaderProgram::COLOR_ATTRIBUTE, Type::Float, false}; }
VertexAttribute VertexAttribute::colorPacked() { return {4, ShaderProgram::COLOR_ATTRIBUTE, Type::UnsignedByte, true}; }
VertexAttribute VertexAttribute::normal() { return {3, ShaderProgram::NORMAL_ATTRIBUTE, Type::Float, false}; }
// The unit becomes part of the shader name: texCoords(1) feeds "a_texCoord1".
VertexAttribute VertexAttribute::texCoords(int unit) {
    return {2, "a_texCoord" + std::to_string(unit), Type::Float, false};
}

int VertexAttribute::sizeInBytes() const {
    // Rounds up to a multiple of four: 3 byte components take (3 + 3) / 4 * 4 = 4 bytes, and so do
    // 4.
    if (type == Type::UnsignedByte) return (components + 3) / 4 * 4;  // keeps every field float-aligned
    return components * 4;
}

Mesh::Mesh(bool isStatic, int maxVertices, int maxIndices, std::vector<VertexAttribute> attributes)
    : attributes_(std::move(attributes)), maxVertices_(maxVertices), maxIndices_(maxIndices), static_(isStatic) {
    // The argument checks come before any GL buffer exists. The destructor does not run when a
    // constructor throws, so a buffer made earlier would leak.
    if (attributes_.empty()) throw std::invalid_argument("Mesh: needs at least one vertex attribute.");
    if (maxVertices <= 0 || maxIndices < 0) throw std::invalid_argument("Mesh: bad vertex or index count.");
    for (const VertexAttribute& attribute : attributes_) {
        if (attribute.components < 1 || attribute.components > 4) {
            throw std::invalid_argument("Mesh: attribute " + attribute.alias + " must have 1 to 4 components.");
        }
        // Each attribute starts where the previous one ended. Position (3 floats), packed colour
        // and texture coordinates get offsets 0, 12 and 16, for a vertex size of 24 bytes.
        offsets_.push_back(vertexSize_);
        vertexSize_ += attribute.sizeInBytes();
    }
    GLenum usage = isStatic ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A null pointer reserves storage without filling it; setVertices writes the contents later.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(maxVertices) * vertexSize_, nullptr, usage);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (maxIndices > 0) {
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(maxIndices) * 2, nullptr, usage);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
}

Mesh::~Mesh() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
}

void Mesh::setVertices(std::span<const float> vertices) { setVertices(vertices.data(), vertices.size_bytes()); }

// Replaces the contents from the start of the buffer. With 24-byte vertices, 96 bytes count as 4
// vertices and 100 bytes are refused. Both checks run before the upload, so a refused call leaves
// the old data and count in place.
void Mesh::setVertices(const void* data, std::size_t bytes) {
    if (bytes % static_cast<std::size_t>(vertexSize_) != 0) {
        throw std::invalid_argument("Mesh.setVertices: data is not a whole number of vertices.");
    }
    std::size_t count = bytes / static_cast<std::size_t>(vertexSize_);
    if (count > static_cast<std::size_t>(maxVertices_)) {
        throw std::invalid_argument("Mesh.setVertices: more vertices than the mesh holds.");
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    numVertices_ = static_cast<int>(count);
}

void Mesh::setIndices(std::span<const std::uint16_t> indices) {
    if (indices.size() > static_cast<std::size_t>(maxIndices_)) {
        throw std::invalid_argument("Mesh.setIndices: more indices than the mesh holds.");
    }
    // A mesh built with maxIndices 0 has no index buffer, yet an empty span is still accepted. It
    // sets the count to zero, which switches render back to drawing the vertices directly.
    if (!indices.empty()) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    numIndices_ = static_cast<int>(indices.size());
}

namespace {
GLenum glPrimitive(Primitive primitive) {
    switch (primitive) {
        case Primitive::Points: return GL_POINTS;
        case Primitive::Lines: return GL_LINES;
        case Primitive::LineStrip: return GL_LINE_STRIP;
        case Primitive::Triangles: return GL_TRIANGLES;
        case Primitive::TriangleStrip: return GL_TRIANGLE_STRIP;
        case Primitive::TriangleFan: return GL_TRIANGLE_FAN;
    }
    return GL_TRIANGLES;
}
}  // namespace

void Mesh::render(const ShaderProgram& shader, Primitive primitive, int offset, int count) const {
    const bool indexed = numIndices_ > 0;
    const int available = indexed ? numIndices_ : numVertices_;
    // With 10 available, offset 4 and a negative count give 6. An offset of 12 gives -2, which the
    // next check turns into an exception.
    if (count < 0) count = available - offset;
    if (offset < 0 || count < 0 || offset + count > available) {
        throw std::out_of_range("Mesh.render: range outside the mesh's vertices or indices.");
    }
    if (count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    int locations[16];
    int used = 0;
    for (std::size_t i = 0; i < attributes_.size() && used < 16; ++i) {
        const VertexAttribute& attribute = attributes_[i];
        int location = shader.attributeLocation(attribute.alias);
        // An attribute the shader does not use is skipped, so one mesh can serve different
        // shaders. Its bytes still count in the stride and offsets of the others.
        if (location < 0) continue;
        glEnableVertexAttribArray(static_cast<GLuint>(location));
        // GL ties the pointer to the buffer bound to GL_ARRAY_BUFFER at this moment, so vbo_ has
        // to be bound before the loop. The last argument is a byte offset into that buffer, not an
        // address.
        glVertexAttribPointer(static_cast<GLuint>(location), attribute.components,
                              attribute.type == VertexAttribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.normalized ? GL_TRUE : GL_FALSE, vertexSize_,
                              reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsets_[i])));
        locations[used++] = location;
    }
    if (indexed) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        // GL wants the start as a byte offset, and an index is two bytes wide: offset 6 starts at
        // byte 12.
        glDrawElements(glPrimitive(primitive), count, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset) * 2));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    } else {
        glDrawArrays(glPrimitive(primitive), offset, count);
    }
    // Switches off just the locations enabled above, so that a later draw with another layout does
    // not read through these pointers.
    for (int i = 0; i < used; ++i) glDisableVertexAttribArray(static_cast<GLuint>(locations[i]));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace tv
