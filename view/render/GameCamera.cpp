/*
 * Builds the projection, view and combined matrices from a match camera held by reference, which
 * must therefore outlive this object. place() copies the eye position, while update() reads the
 * field of view and view angle afresh.
 */
#include "view/render/GameCamera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "core/match/MatchCamera.h"

namespace tv {

GameCamera::GameCamera(const MatchCamera& matchCamera, float width, float height) : matchCamera_(matchCamera) {
    viewportWidth = width;
    viewportHeight = height;
    near = kNear;
    far = kFar;
    update();
}

void GameCamera::place() {
    const Vec3& p = matchCamera_.getPosition();
    const Vec3& d = matchCamera_.direction();
    position = {p.x + d.x, p.y + d.y, p.z};
    lookAt(p.x, p.y, 0.f);
    // Set before update(), which passes it to glm::lookAt.
    up = {0.f, 1.f, 0.f};
    update();
}

void GameCamera::update() { update(true); }

void GameCamera::update(bool /*updateFrustum*/) {
    const float aspect = viewportWidth / viewportHeight;
    projection = glm::perspective(glm::radians(matchCamera_.fieldOfView()), aspect, std::fabs(near), std::fabs(far));
    // Mirroring y puts pitch y = 0 at the top of the screen.
    view = glm::scale(glm::mat4(1.f), glm::vec3(1.f, -1.f, 1.f));
    if (matchCamera_.viewAngle() != 0.f) {
        view = glm::rotate(view, glm::radians(-matchCamera_.viewAngle()), glm::vec3(0.f, 0.f, 1.f));
    }
    lookTarget_ = position + direction;
    lookAtMatrix_ = glm::lookAt(position, lookTarget_, up);
    // The rightmost matrix acts first: points go into eye space, then turn by the view angle, then
    // are mirrored.
    view = view * lookAtMatrix_;
    combined = projection * view;
}

}  // namespace tv
