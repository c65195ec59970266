/*
 * Uploads the pitch meshes in the constructor and turns a surface's tile and shading into one
 * ground texture in loadSurface, which has to run before draw. Both loadSurface and draw go
 * through composeGround, draw only when the camera has turned the pitch the other way. drawMarks
 * serves two paths: with the picture's own projection it paints into the texture, with the
 * camera's it paints over the ground in each frame. SurfaceTextures records which path holds, so
 * the marks are never blended twice.
 */
#include "view/render/PitchRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "core/maths/ColorUtil.h"
#include "core/match/MatchCamera.h"
#include "core/support/GameConfig.h"
#include "core/support/Log.h"
#include "platform/gfx/ShaderProgram.h"
#include "platform/gfx/SpriteBatch.h"
#include "platform/gfx/TextureTarget.h"
#include "view/render/GameCamera.h"
#include "view/render/PitchGeometry.h"

namespace tv {

namespace {

// Follows PitchVertex field by field: three floats, four colour bytes and two floats, 24 bytes in
// all.
std::vector<VertexAttribute> texturedLayout() {
    return {VertexAttribute::position(3), VertexAttribute::colorPacked(), VertexAttribute::texCoords(0)};
}

std::vector<VertexAttribute> flatLayout() { return {VertexAttribute::position(3), VertexAttribute::colorPacked()}; }

template <typename Vertex>
std::unique_ptr<Mesh> staticMesh(const std::vector<Vertex>& vertices, std::vector<VertexAttribute> layout) {
    auto mesh = std::make_unique<Mesh>(true, static_cast<int>(vertices.size()), 0, std::move(layout));
    // Compares sizes only, 24 bytes for PitchVertex and 16 for FlatVertex; the order of the
    // attributes has to be kept in step with the struct by hand.
    if (mesh->vertexSize() != static_cast<int>(sizeof(Vertex)))
        throw std::logic_error("PitchRenderer: vertex layout does not match the vertex type.");
    mesh->setVertices(vertices.data(), vertices.size() * sizeof(Vertex));
    return mesh;
}

// Lines and net need Repeat, since their coordinates run far past 1 (a touch line reaches 105 /
// 1.5 = 70 tiles); the dirt patch spans 0 to 1 once and is clamped.
Texture loadTexture(const std::string& name, TextureWrap wrap) {
    Texture texture = Texture::fromAsset(name);
    texture.setFilter(TextureFilter::Linear, TextureFilter::Linear);
    texture.setWrap(wrap, wrap);
    return texture;
}

std::vector<VertexAttribute> cellLayout() { return {VertexAttribute::position(2), VertexAttribute::texCoords(0)}; }

// y' = 105 - y: the far goal drawn with the near goal's meshes.
const glm::mat4 kFarGoal = glm::scale(glm::translate(glm::mat4(1.f), glm::vec3(0.f, pitch::kLength, 0.f)),
                                      glm::vec3(1.f, -1.f, 1.f));

}  // namespace

PitchRenderer::PitchRenderer(const GameCamera& camera, const ShaderProgram& flatShader,
                             const ShaderProgram& spriteShader, GroundMarks marks)
    : camera_(camera), flatShader_(flatShader), spriteShader_(spriteShader), marks_(marks) {
    static_assert(sizeof(GroundVertex) == 4 * sizeof(float));
    // Six vertices a cell, two triangles without an index buffer; cells_ below reserves the same
    // bound.
    ground_ = std::make_unique<Mesh>(false, kMaxGroundCells * 6, 0, cellLayout());
    // The ground reads one texture with no vertex colour and no blending, and its vertices
    // come in screen coordinates with w = 1 (see GroundPicture.h): what a software renderer
    // draws fastest.
    groundShader_ = std::make_unique<ShaderProgram>(ShaderProgram::createTextureOnlyShader());
    cells_.reserve(static_cast<std::size_t>(kMaxGroundCells) * 6u);
    markings_ = staticMesh(pitch::markingVertices(), texturedLayout());
    net_ = staticMesh(pitch::netVertices(), texturedLayout());
    frame_ = staticMesh(pitch::goalFrameVertices(), flatLayout());
    frameShadow_ = staticMesh(pitch::goalFrameShadowVertices(GameConfig::lightDirection), flatLayout());
    netTexture_ = std::make_unique<Texture>(loadTexture("gfx/net.png", TextureWrap::Repeat));
}

// Defined here because the header only forward-declares ShaderProgram, which unique_ptr must see
// complete to delete.
PitchRenderer::~PitchRenderer() = default;

// 0 is kept as the mark for no dirt, on which loadSurface builds no patches.
std::uint32_t PitchRenderer::dirtColour(PitchSurface surface) {
    const std::uint32_t argb = tint(surface);
    return argb == 0 ? 0u : packColor(ColorUtil::toColor(argb));
}

bool PitchRenderer::loadSurface() { return loadSurface(GameConfig::get().pitchSurface); }

bool PitchRenderer::loadSurface(PitchSurface surface) {
    // An empty surface_ equals no value, so the first call gets past this test.
    if (surface_ == surface) return false;
    std::string folder = "gfx/pitches/";
    for (char c : name(surface)) folder += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Load everything before letting go of the old textures, so a missing file changes nothing.
    auto textures = std::make_unique<SurfaceTextures>(SurfaceTextures{
        requireImageAsset(folder + "/pitch.png"), requireImageAsset(folder + "/pitchShading.png"), nullptr, GroundPicture{},
        loadTexture(folder + "/dirt.png", TextureWrap::ClampToEdge),
        loadTexture(folder + "/lines.png", TextureWrap::Repeat)});
    const std::uint32_t colour = dirtColour(surface);
    std::unique_ptr<Mesh> dirt;
    if (colour != 0) dirt = staticMesh(pitch::dirtVertices(colour), texturedLayout());
    // Takes the new dirt mesh, as dirt_ still belongs to the old surface; the patches must exist
    // by now because they may be drawn into the picture.
    composeGround(*textures, acrossScreen(), dirt.get());
    // The three members change together, after the last step that can throw, so draw finds
    // textures and patches of the same surface.
    textures_ = std::move(textures);
    dirt_ = std::move(dirt);
    surface_ = surface;
    return true;
}

// Compares sizes without regard to sign, so 90 and 270 degrees both count as across, 0 and 180 do
// not; at 60 degrees 0.87 > 0.5 gives true.
bool PitchRenderer::acrossScreen() const {
    const float radians = camera_.matchCamera().viewAngle() * 3.14159265f / 180.f;
    return std::fabs(std::sin(radians)) > std::fabs(std::cos(radians));
}

void PitchRenderer::composeGround(SurfaceTextures& textures, bool transposed, const Mesh* dirt) const {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // maxSize stays 0 if the query fails, hence the floor of 64.
    GroundPicture picture = GroundPicture::compose(textures.tile, textures.shading, std::max(maxSize, 64), transposed);
    auto ground = std::make_unique<Texture>(picture.width, picture.height, picture.bgra.data(), PixelOrder::Bgra);
    ground->setFilter(TextureFilter::Linear, TextureFilter::Linear);
    ground->setWrap(TextureWrap::ClampToEdge, TextureWrap::ClampToEdge);
    // The texture has the pixels; assigning {} would keep the vector's 40 MB block.
    std::vector<std::uint8_t>().swap(picture.bgra);
    // Texture and picture must be in place before the marks are drawn: drawMarksIntoPicture
    // renders to the one and takes its projection from the other.
    textures.ground = std::move(ground);
    textures.picture = std::move(picture);
    // Set anew with each composition, since a fresh texture holds no marks yet; with EveryFrame no
    // render target is even tried.
    textures.marksInPicture = marks_ == GroundMarks::InPicture && drawMarksIntoPicture(textures, dirt);
}

bool PitchRenderer::drawMarksIntoPicture(const SurfaceTextures& textures, const Mesh* dirt) const {
    const TextureTarget target(*textures.ground);
    if (!target.complete()) {
        Log::get().warnf("PitchRenderer: the driver cannot draw into a %d x %d texture; the ground marks are drawn "
                         "every frame",
                         textures.ground->width(), textures.ground->height());
        return false;
    }
    // draw can compose in the middle of a frame, so the state changed below is read first and put
    // back at the end.
    GLboolean colourMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
    GLint blend[4] = {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    glGetIntegerv(GL_BLEND_SRC_RGB, &blend[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &blend[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blend[2]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blend[3]);
    const bool blending = glIsEnabled(GL_BLEND) == GL_TRUE;
    const bool culling = glIsEnabled(GL_CULL_FACE) == GL_TRUE;

    // Blended as over the screen, but the picture keeps its alpha of 1; a transposed picture
    // mirrors the triangles, so no face is culled.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    drawMarks(textures, dirt, textures.picture.groundProjection());

    glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    glBlendFuncSeparate(static_cast<GLenum>(blend[0]), static_cast<GLenum>(blend[1]), static_cast<GLenum>(blend[2]),
                        static_cast<GLenum>(blend[3]));
    // Blending was switched on and culling off above, so each needs undoing in one direction only.
    if (!blending) glDisable(GL_BLEND);
    if (culling) glEnable(GL_CULL_FACE);
    return true;
}

// The layers blend, so their order shows: dirt covers the lines and the shadows darken both. Both
// paths share it and so look alike.
void PitchRenderer::drawMarks(const SurfaceTextures& textures, const Mesh* dirt, const glm::mat4& projection) const {
    spriteShader_.bind();
    spriteShader_.setUniformMatrix("u_projTrans", projection);
    spriteShader_.setUniformi("u_texture", 0);
    textures.lines.bind(0);
    markings_->render(spriteShader_, Primitive::Triangles);
    if (dirt) {
        textures.dirt.bind(0);
        dirt->render(spriteShader_, Primitive::Triangles);
    }
    flatShader_.bind();
    flatShader_.setUniformMatrix("u_projTrans", projection);
    frameShadow_->render(flatShader_, Primitive::Triangles);
}

void PitchRenderer::draw() {
    if (!textures_) throw std::logic_error("PitchRenderer.draw: no pitch surface is loaded.");
    // The pitch view changes in a paused match at most.
    if (acrossScreen() != textures_->picture.transposed) composeGround(*textures_, acrossScreen(), dirt_.get());
    // The camera is already applied to these vertices, which is why the projection below is the
    // identity.
    groundCells(camera_.combined, camera_.viewportWidth, camera_.viewportHeight, textures_->picture, cells_);
    ground_->setVertices(cells_.data(), cells_.size() * sizeof(GroundVertex));
    groundShader_->bind();
    groundShader_->setUniformMatrix("u_projTrans", glm::mat4(1.f));
    groundShader_->setUniformi("u_texture", 0);
    // The ground replaces what is behind it; blending returns for the marks.
    glDisable(GL_BLEND);
    textures_->ground->bind(0);
    ground_->render(*groundShader_, Primitive::Triangles);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (!textures_->marksInPicture) drawMarks(*textures_, dirt_.get(), camera_.combined);
}

void PitchRenderer::drawNets() {
    // The constructor always sets net_, so null means dispose has run.
    if (!net_) throw std::logic_error("PitchRenderer.drawNets: the renderer is disposed.");
    // The panels are seen from both sides, and the mirror reverses the winding of the far goal.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The mirror acts on the vertex before the camera does: the back panel at y = -2 lands at 107,
    // behind the far goal line.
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

// With textures_ and net_ gone, draw and drawNets throw instead of using released meshes.
void PitchRenderer::dispose() {
    ground_.reset();
    groundShader_.reset();
    cells_ = {};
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
