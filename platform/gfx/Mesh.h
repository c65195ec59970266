#pragma once
// Vertex buffers with named attributes and optional 16-bit indices. Static meshes are built
// once; dynamic ones are rewritten in place (same buffer, no reallocation).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tv {

class ShaderProgram;

struct VertexAttribute {
    enum class Type { Float, UnsignedByte };
    int components = 0;              // 1 to 4
    std::string alias;               // shader attribute name ("a_position")
    Type type = Type::Float;
    bool normalized = false;         // unsigned bytes read as 0..1 (packed colours)

    static VertexAttribute position(int components = 3);  // a_position
    static VertexAttribute colorUnpacked();                // a_color, four floats
    static VertexAttribute colorPacked();                  // a_color, four normalised bytes
    static VertexAttribute normal();                       // a_normal
    static VertexAttribute texCoords(int unit = 0);        // a_texCoord<unit>
    int sizeInBytes() const;
};

enum class Primitive { Points, Lines, LineStrip, Triangles, TriangleStrip, TriangleFan };

class Mesh {
public:
    // Contract: at least one attribute; maxVertices > 0; maxIndices >= 0.
    Mesh(bool isStatic, int maxVertices, int maxIndices, std::vector<VertexAttribute> attributes);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Vertex data laid out as the attributes say, each vertex vertexSize() bytes. A packed
    // colour takes the room of one float. Contract: whole vertices, at most maxVertices.
    void setVertices(std::span<const float> vertices);
    void setVertices(const void* data, std::size_t bytes);
    void setIndices(std::span<const std::uint16_t> indices);

    // Draws count vertices (or indices, when the mesh has any) from offset; count < 0 means
    // all. The shader must be bound.
    void render(const ShaderProgram& shader, Primitive primitive, int offset = 0, int count = -1) const;

    int vertexSize() const { return vertexSize_; }  // bytes
    int numVertices() const { return numVertices_; }
    int numIndices() const { return numIndices_; }
    int maxVertices() const { return maxVertices_; }
    int maxIndices() const { return maxIndices_; }
    const std::vector<VertexAttribute>& attributes() const { return attributes_; }

private:
    std::vector<VertexAttribute> attributes_;
    std::vector<int> offsets_;
    int vertexSize_ = 0;
    int maxVertices_ = 0;
    int maxIndices_ = 0;
    int numVertices_ = 0;
    int numIndices_ = 0;
    bool static_ = true;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
};

}  // namespace tv
