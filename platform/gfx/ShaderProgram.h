#pragma once
// A linked GLSL program (GLSL 1.10/1.20) with its active uniforms and attributes looked up
// once after linking, so that per-frame lookups by name never allocate.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "core/maths/ColorUtil.h"

namespace tv {

class ShaderProgram {
public:
    // Standard attribute names of every mesh and batch of the game.
    static constexpr const char* POSITION_ATTRIBUTE = "a_position";
    static constexpr const char* COLOR_ATTRIBUTE = "a_color";
    static constexpr const char* NORMAL_ATTRIBUTE = "a_normal";
    static constexpr const char* TEXCOORD_ATTRIBUTE = "a_texCoord0";

    // Compiles and links; throws std::runtime_error "couldn't compile shader: <log>" or
    // "couldn't link shader program: <log>". Needs a current GL context.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // The sprite batch's shader: a_position, a_color, a_texCoord0; u_projTrans, u_texture.
    static ShaderProgram createDefaultSpriteShader();
    // Untextured: a_position, a_color; u_projTrans.
    static ShaderProgram createFlatShader();
    // The texture as it is, no colour: a_position, a_texCoord0; u_projTrans, u_texture.
    static ShaderProgram createTextureOnlyShader();
    static const char* defaultSpriteVertexSource();
    static const char* defaultSpriteFragmentSource();

    void bind() const;
    static void unbind();

    // -1 when the program has no such active uniform / attribute.
    int uniformLocation(std::string_view name) const;
    int attributeLocation(std::string_view name) const;
    bool hasUniform(std::string_view name) const { return uniformLocation(name) >= 0; }
    bool hasAttribute(std::string_view name) const { return attributeLocation(name) >= 0; }

    // The program must be bound. A name the program lacks is ignored (GLSL compilers drop
    // unused uniforms, and the game sets the same names on every shader).
    void setUniformi(std::string_view name, int value) const;
    void setUniformf(std::string_view name, float value) const;
    void setUniformf(std::string_view name, float x, float y) const;
    void setUniformf(std::string_view name, float x, float y, float z) const;
    void setUniformf(std::string_view name, float x, float y, float z, float w) const;
    void setUniformf(std::string_view name, const Color& colour) const;
    void setUniformMatrix(std::string_view name, const glm::mat4& matrix) const;

    unsigned handle() const { return program_; }
    // Info log of the last successful link (warnings), empty when there were none.
    const std::string& log() const { return log_; }

private:
    struct Entry {
        std::string name;
        int location = -1;
    };
    void release();
    void fetchActive();
    static int find(const std::vector<Entry>& entries, std::string_view name);

    unsigned program_ = 0;
    std::vector<Entry> uniforms_;
    std::vector<Entry> attributes_;
    std::string log_;
};

}  // namespace tv
