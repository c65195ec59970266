/*
 * Puts a RadarPicture on the screen: it lays the picture out, uploads its vertices to one mesh and
 * draws that mesh with a shared flat shader. update has to come before draw in a frame, because
 * draw only renders what was last uploaded. layOut is the one place where layout, remembered
 * settings and projection change, so they stay in step.
 */
#include "view/render/RadarRenderer.h"

#include <epoxy/gl.h>

#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/support/GameConfig.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/ShaderProgram.h"
#include "view/hud/HudText.h"

namespace tv {

// The quads' corner order is fixed, so the indices are uploaded just this once. The side colours
// are not set here; they wait for reset.
RadarRenderer::RadarRenderer(GameCore& core, const HudLayout& screen, const ShaderProgram& flatShader)
    : core_(core), screen_(screen), shader_(&flatShader) {
    mesh_ = std::make_unique<Mesh>(false, RadarPicture::kVertices, RadarPicture::kIndices,
                                   std::vector<VertexAttribute>{VertexAttribute::position(2),
                                                                VertexAttribute::colorPacked()});
    // update uploads the vertex array as raw bytes, so padding in RadarVertex would shift every
    // attribute after the first vertex.
    static_assert(sizeof(RadarVertex) == 3 * sizeof(float), "one vertex: x, y and four colour bytes");
    mesh_->setIndices(picture_.indices());
    layOut(GameConfig::get().radarSize, core_.camera().viewAngle() != 0.f);
}

RadarRenderer::~RadarRenderer() = default;

bool RadarRenderer::isEnabled() { return GameConfig::get().radarSize >= 0.f; }

void RadarRenderer::layOut(float size, bool rotated) {
    size_ = size;
    rotated_ = rotated;
    // RadarLayout does not record the overscan, so it is kept here for update to compare.
    overscan_ = screen_.overscan;
    const int width = static_cast<int>(screen_.width);
    const int height = static_cast<int>(screen_.height);
    picture_.setLayout(RadarLayout::compute(width, height, screen_.overscan, size, rotated));
    const glm::mat4 pixels =
        glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height), 0.f, 1.f);
    // Right to left: metres to pixels, then pixels to clip space. It must be rebuilt with every
    // new layout.
    projTrans_ = pixels * picture_.layout().transform;
}

void RadarRenderer::resize(float size, bool rotated) { layOut(size, rotated); }

void RadarRenderer::reset() {
    picture_.setColours(core_.teams().team(0).mainColour(), core_.teams().team(1).mainColour());
    layOut(GameConfig::get().radarSize, core_.camera().viewAngle() != 0.f);
}

void RadarRenderer::update() {
    if (!mesh_) throw std::logic_error("RadarRenderer::update after dispose.");
    const RadarLayout& l = picture_.layout();
    if (l.screenWidth != static_cast<int>(screen_.width) || l.screenHeight != static_cast<int>(screen_.height) ||
        overscan_ != screen_.overscan) {
        layOut(size_, rotated_);  // the window or its margins changed
    }
    picture_.update(core_);
    const auto& vertices = picture_.vertices();
    // vertices is a reference to the std::array itself, so sizeof gives all 96 vertices, 1152
    // bytes, not the size of a pointer.
    mesh_->setVertices(vertices.data(), sizeof(vertices));
}

void RadarRenderer::draw() {
    if (!mesh_) throw std::logic_error("RadarRenderer::draw after dispose.");
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    shader_->bind();
    shader_->setUniformMatrix("u_projTrans", projTrans_);
    mesh_->render(*shader_, Primitive::Triangles);
}

// The empty pointer is also the mark that update and draw test before they throw.
void RadarRenderer::dispose() { mesh_.reset(); }

}  // namespace tv
