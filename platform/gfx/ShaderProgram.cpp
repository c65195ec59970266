/*
 * Compiles a vertex and a fragment shader, links them into a GL program and owns that program
 * until it is destroyed or moved away. After a successful link the active uniforms and attributes
 * are copied into name-to-location lists, and the later lookups and uniform setters search those
 * lists instead of asking GL. Failures to compile or link are thrown with the driver's log, after
 * the GL objects made so far are deleted. The built-in shader sources share the attribute and
 * matrix names that the batches feed. A program has to be bound before its uniforms are set.
 */
#include "platform/gfx/ShaderProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <utility>

namespace tv {

namespace {

std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating NUL, so 1 already means an empty log.
    if (length <= 1) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    // Cuts at the first NUL, which drops the terminator that GL wrote into the string.
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return text;
}

// Same steps as shaderLog, but through the program queries, which report linking rather than
// compiling.
std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    glGetProgramInfoLog(program, length, nullptr, text.data());
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    return text;
}

// Returns a shader that the caller must delete. On failure the log is read before the shader is
// deleted, since the log goes with it.
GLuint compile(GLenum type, std::string_view source) {
    GLuint shader = glCreateShader(type);
    if (shader == 0) throw std::runtime_error("couldn't compile shader: glCreateShader failed");
    const char* text = source.data();
    GLint length = static_cast<GLint>(source.size());
    // The length is passed explicitly because a string_view need not end in a NUL.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("couldn't compile shader: " +
                                 std::string(type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log);
    }
    return shader;
}

// a_position is a vec4, but a mesh may supply fewer components; GL fills in z = 0 and w = 1, which
// the matrix product relies on.
const char* kSpriteVertex = R"(#version 120
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
varying vec4 v_color;
varying vec2 v_texCoords;
void main() {
    v_color = a_color;
    v_texCoords = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";

const char* kSpriteFragment = R"(#version 120
varying vec4 v_color;
varying vec2 v_texCoords;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoords);
}
)";

const char* kTextureOnlyVertex = R"(#version 120
attribute vec4 a_position;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
varying vec2 v_texCoords;
void main() {
    v_texCoords = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";

const char* kTextureOnlyFragment = R"(#version 120
varying vec2 v_texCoords;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoords);
}
)";

const char* kFlatVertex = R"(#version 120
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projTrans;
varying vec4 v_color;
void main() {
    v_color = a_color;
    gl_Position = u_projTrans * a_position;
}
)";

const char* kFlatFragment = R"(#version 120
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // If the fragment shader fails to compile, the vertex shader already exists and no destructor
    // would free it, so it is deleted here before the error goes on.
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    // Attribute locations are fixed at link time, so the binding below has to come before
    // glLinkProgram.
    glAttachShader(program, fragment);
    // Position at location 0 keeps attribute 0 enabled, which some GL 2 drivers insist on.
    glBindAttribLocation(program, 0, POSITION_ATTRIBUTE);
    glLinkProgram(program);
    // The linked program keeps its own executable, so the shader objects can go whether or not
    // linking worked. A shader still attached would merely be marked for deletion and live as long
    // as the program.
    glDetachShader(program, vertex);
    glDetachShader(program, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    std::string log = programLog(program);
    if (ok != GL_TRUE) {
        // program_ is not set yet and the destructor will not run after a throw, so the handle is
        // deleted by hand.
        glDeleteProgram(program);
        throw std::runtime_error("couldn't link shader program: " + log);
    }
    program_ = program;
    log_ = std::move(log);
    fetchActive();
}

ShaderProgram::~ShaderProgram() { release(); }

// Takes the handle and leaves 0 behind, so the source's destructor deletes nothing and binding the
// source throws.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0u)),
      uniforms_(std::move(other.uniforms_)),
      attributes_(std::move(other.attributes_)),
      log_(std::move(other.log_)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        // The program held so far is deleted before its handle is overwritten. The self-assignment
        // test above matters here, as otherwise the object would delete the very program it is
        // meant to keep.
        release();
        program_ = std::exchange(other.program_, 0u);
        uniforms_ = std::move(other.uniforms_);
        attributes_ = std::move(other.attributes_);
        log_ = std::move(other.log_);
    }
    return *this;
}

void ShaderProgram::release() {
    if (program_ != 0) {
        glDeleteProgram(program_);
        program_ = 0;
    }
}

// Fills both lookup lists from the linked program. Inputs the GLSL compiler dropped are not
// active, so they are missing from the lists and later lookups give -1.
void ShaderProgram::fetchActive() {
    GLint count = 0;
    GLint maxLength = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    // Holds at least one character even when the program has no active uniforms and the longest
    // name is reported as 0.
    std::string buffer(static_cast<std::size_t>(maxLength > 0 ? maxLength : 1), '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), maxLength, &length, &size, &type, buffer.data());
        std::string name(buffer.data(), static_cast<std::size_t>(length));
        // Arrays report "name[0]"; the game addresses them by their bare name.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, "[0]") == 0) name.resize(name.size() - 3);
        // Only the stored name was shortened. The location query still uses the full reported name
        // in buffer: "u_lights[0]" is looked up, "u_lights" is stored.
        uniforms_.push_back({name, glGetUniformLocation(program_, buffer.data())});
    }
    count = 0;
    maxLength = 0;
    glGetProgramiv(program_, GL_ACTIVE_ATTRIBUTES, &count);
    glGetProgramiv(program_, GL_ACTIVE_ATTRIBUTE_MAX_LENGTH, &maxLength);
    // Sized again, because the longest attribute name may exceed the longest uniform name.
    buffer.assign(static_cast<std::size_t>(maxLength > 0 ? maxLength : 1), '\0');
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveAttrib(program_, static_cast<GLuint>(i), maxLength, &length, &size, &type, buffer.data());
        std::string name(buffer.data(), static_cast<std::size_t>(length));
        attributes_.push_back({name, glGetAttribLocation(program_, buffer.data())});
    }
}

ShaderProgram ShaderProgram::createDefaultSpriteShader() { return ShaderProgram(kSpriteVertex, kSpriteFragment); }
ShaderProgram ShaderProgram::createFlatShader() { return ShaderProgram(kFlatVertex, kFlatFragment); }
ShaderProgram ShaderProgram::createTextureOnlyShader() {
    return ShaderProgram(kTextureOnlyVertex, kTextureOnlyFragment);
}
const char* ShaderProgram::defaultSpriteVertexSource() { return kSpriteVertex; }
const char* ShaderProgram::defaultSpriteFragmentSource() { return kSpriteFragment; }

void ShaderProgram::bind() const {
    // Without this check glUseProgram(0) would quietly unbind the current program instead of
    // reporting the mistake.
    if (program_ == 0) throw std::logic_error("ShaderProgram::bind: the program was moved from.");
    glUseProgram(program_);
}

void ShaderProgram::unbind() { glUseProgram(0); }

// Linear search by exact, case-sensitive name. -1 stands for a missing entry, and the setters test
// for it before calling GL.
int ShaderProgram::find(const std::vector<Entry>& entries, std::string_view name) {
    for (const Entry& entry : entries) {
        if (entry.name == name) return entry.location;
    }
    return -1;
}

int ShaderProgram::uniformLocation(std::string_view name) const { return find(uniforms_, name); }
int ShaderProgram::attributeLocation(std::string_view name) const { return find(attributes_, name); }

// Also the way to set a sampler such as u_texture, whose value is a texture unit number: 0 for
// GL_TEXTURE0.
void ShaderProgram::setUniformi(std::string_view name, int value) const {
    int location = uniformLocation(name);
    if (location >= 0) glUniform1i(location, value);
}

void ShaderProgram::setUniformf(std::string_view name, float value) const {
    int location = uniformLocation(name);
    if (location >= 0) glUniform1f(location, value);
}

void ShaderProgram::setUniformf(std::string_view name, float x, float y) const {
    int location = uniformLocation(name);
    if (location >= 0) glUniform2f(location, x, y);
}

void ShaderProgram::setUniformf(std::string_view name, float x, float y, float z) const {
    int location = uniformLocation(name);
    if (location >= 0) glUniform3f(location, x, y, z);
}

void ShaderProgram::setUniformf(std::string_view name, float x, float y, float z, float w) const {
    int location = uniformLocation(name);
    if (location >= 0) glUniform4f(location, x, y, z, w);
}

void ShaderProgram::setUniformf(std::string_view name, const Color& colour) const {
    setUniformf(name, colour.r, colour.g, colour.b, colour.a);
}

void ShaderProgram::setUniformMatrix(std::string_view name, const glm::mat4& matrix) const {
    int location = uniformLocation(name);
    // GL_FALSE means no transposing: glm stores matrices column by column, the order GL expects.
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

}  // namespace tv
