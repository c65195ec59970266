#include "view/render/PitchRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "core/maths/ColorUtil.h"
#include "core/support/GameConfig.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/SpriteBatch.h"
#include "view/render/GameCamera.h"
#include "view/render/PitchGeometry.h"

namespace tv {

namespace {

std::vector<VertexAttribute> texturedLayout() {
    return {VertexAttribute::position(3), VertexAttribute::colorPacked(), VertexAttribute::texCoords(0)};
}

std::vector<VertexAttribute> flatLayout() { return {VertexAttribute::position(3), VertexAttribute::colorPacked()}; }

template <typename Vertex>
std::unique_ptr<Mesh> staticMesh(const std::vector<Vertex>& vertices, std::vector<VertexAttribute> layout) {
    auto mesh = std::make_unique<Mesh>(true, static_cast<int>(vertices.size()), 0, std::move(layout));
    if (mesh->vertexSize() != static_cast<int>(sizeof(Vertex)))
        throw std::logic_error("PitchRenderer: vertex layout does not match the vertex type.");
    mesh->setVertices(vertices.data(), vertices.size() * sizeof(Vertex));
    return mesh;
}

Texture loadTexture(const std::string& name, TextureWrap wrap) {
    Texture texture = Texture::fromAsset(name);
    texture.setFilter(TextureFilter::Linear, TextureFilter::Linear);
    texture.setWrap(wrap, wrap);
    return texture;
}

// The ground and its shading in one pass: a full-screen layer blended over another costs a
// software renderer as much as the rest of the frame together. The result is the shading
// blended (source alpha) over the opaque ground, as two passes would give.
constexpr const char* kGroundVertex = R"(#version 120
attribute vec4 a_position;
attribute vec2 a_texCoord0;
uniform mat4 u_projTrans;
varying vec2 v_ground;
void main() {
    v_ground = a_texCoord0;
    gl_Position = u_projTrans * a_position;
}
)";

// The ground's vertex colour is white and the frame's alpha is never read: neither is
// carried, since every varying costs a software renderer at every pixel.
constexpr const char* kGroundFragment = R"(#version 120
varying vec2 v_ground;
uniform sampler2D u_texture;
uniform sampler2D u_shading;
uniform vec2 u_shadingScale;
void main() {
    vec3 ground = texture2D(u_texture, v_ground).rgb;
    vec4 shade = texture2D(u_shading, v_ground * u_shadingScale);
    gl_FragColor = vec4(mix(ground, shade.rgb, shade.a), 1.0);
}
)";

// Unit 1 holds the players' detail texture for the whole match.
constexpr int kShadingUnit = 2;

// Shading coordinates per ground coordinate: the ground's tiles span what the stretched
// shading covers once.
glm::vec2 shadingScale() {
    const std::vector<PitchVertex> ground = pitch::groundVertices();
    const std::vector<PitchVertex> shading = pitch::shadingVertices();
    float gu = 0.f, gv = 0.f, su = 0.f, sv = 0.f;
    for (const PitchVertex& v : ground) {
        gu = std::max(gu, v.u);
        gv = std::max(gv, v.v);
    }
    for (const PitchVertex& v : shading) {
        su = std::max(su, v.u);
        sv = std::max(sv, v.v);
    }
    return {su / gu, sv / gv};
}

// y' = 105 - y: the far goal drawn with the near goal's meshes.
const glm::mat4 kFarGoal = glm::scale(glm::translate(glm::mat4(1.f), glm::vec3(0.f, pitch::kLength, 0.f)),
                                      glm::vec3(1.f, -1.f, 1.f));

}  // namespace

PitchRenderer::PitchRenderer(const GameCamera& camera, const ShaderProgram& flatShader,
                             const ShaderProgram& spriteShader)
    : camera_(camera), flatShader_(flatShader), spriteShader_(spriteShader) {
    ground_ = staticMesh(pitch::groundVertices(), texturedLayout());
    groundShader_ = std::make_unique<ShaderProgram>(kGroundVertex, kGroundFragment);
    shadingScale_ = shadingScale();
    markings_ = staticMesh(pitch::markingVertices(), texturedLayout());
    net_ = staticMesh(pitch::netVertices(), texturedLayout());
    frame_ = staticMesh(pitch::goalFrameVertices(), flatLayout());
    frameShadow_ = staticMesh(pitch::goalFrameShadowVertices(GameConfig::lightDirection), flatLayout());
    netTexture_ = std::make_unique<Texture>(loadTexture("gfx/net.png", TextureWrap::Repeat));
}

PitchRenderer::~PitchRenderer() = default;

std::uint32_t PitchRenderer::dirtColour(PitchSurface surface) {
    const std::uint32_t argb = tint(surface);
    return argb == 0 ? 0u : packColor(ColorUtil::toColor(argb));
}

bool PitchRenderer::loadSurface() { return loadSurface(GameConfig::get().pitchSurface); }

bool PitchRenderer::loadSurface(PitchSurface surface) {
    if (surface_ == surface) return false;
    std::string folder = "gfx/pitches/";
    for (char c : name(surface)) folder += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Load all four before letting go of the old ones, so a missing file changes nothing.
    auto textures = std::make_unique<SurfaceTextures>(SurfaceTextures{
        loadTexture(folder + "/pitch.png", TextureWrap::Repeat),
        loadTexture(folder + "/pitchShading.png", TextureWrap::ClampToEdge),
        loadTexture(folder + "/dirt.png", TextureWrap::ClampToEdge),
        loadTexture(folder + "/lines.png", TextureWrap::Repeat)});
    textures_ = std::move(textures);
    dirtColour_ = dirtColour(surface);
    dirt_.reset();
    if (dirtColour_ != 0) dirt_ = staticMesh(pitch::dirtVertices(dirtColour_), texturedLayout());
    surface_ = surface;
    return true;
}

void PitchRenderer::draw() {
    if (!textures_) throw std::logic_error("PitchRenderer.draw: no pitch surface is loaded.");
    groundShader_->bind();
    groundShader_->setUniformMatrix("u_projTrans", camera_.combined);
    groundShader_->setUniformi("u_texture", 0);
    groundShader_->setUniformi("u_shading", kShadingUnit);
    groundShader_->setUniformf("u_shadingScale", shadingScale_.x, shadingScale_.y);
    glDisable(GL_BLEND);
    textures_->shading.bind(kShadingUnit);
    textures_->pitch.bind(0);
    ground_->render(*groundShader_, Primitive::Triangles);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    spriteShader_.bind();
    spriteShader_.setUniformMatrix("u_projTrans", camera_.combined);
    spriteShader_.setUniformi("u_texture", 0);
    textures_->lines.bind(0);
    markings_->render(spriteShader_, Primitive::Triangles);
    if (dirt_) {
        textures_->dirt.bind(0);
        dirt_->render(spriteShader_, Primitive::Triangles);
    }
    flatShader_.bind();
    flatShader_.setUniformMatrix("u_projTrans", camera_.combined);
    frameShadow_->render(flatShader_, Primitive::Triangles);
}

void PitchRenderer::drawNets() {
    if (!net_) throw std::logic_error("PitchRenderer.drawNets: the renderer is disposed.");
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const glm::mat4& projection : {camera_.combined, camera_.combined * kFarGoal}) {
        spriteShader_.bind();
        spriteShader_.setUniformMatrix("u_projTrans", projection);
        spriteShader_.setUniformi("u_texture", 0);
        netTexture_->bind(0);
        net_->render(spriteShader_, Primitive::Triangles);
        flatShader_.bind();
        flatShader_.setUniformMatrix("u_projTrans", projection);
        frame_->render(flatShader_, Primitive::Triangles);
    }
}

void PitchRenderer::dispose() {
    ground_.reset();
    groundShader_.reset();
    markings_.reset();
    dirt_.reset();
    net_.reset();
    frame_.reset();
    frameShadow_.reset();
    netTexture_.reset();
    textures_.reset();
    surface_.reset();
}

}  // namespace tv
