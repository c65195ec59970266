/*
 * Keeps a camera's position and axes and turns them into projection, view and combined matrices.
 * lookAt and rotate change only the axes, and project and unproject read only combined, so
 * update() must run after a change before it shows in either. setToOrtho and the constructors that
 * take a size call update() themselves.
 */
#include "platform/gfx/Camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace tv {

void Camera::lookAt(float x, float y, float z) {
    glm::vec3 toTarget = glm::vec3(x, y, z) - position;
    // A target at the camera's own position gives no direction to normalise, so the old one is
    // kept.
    if (glm::dot(toTarget, toTarget) == 0.f) return;
    direction = glm::normalize(toTarget);
    normalizeUp();
}

void Camera::normalizeUp() {
    glm::vec3 right = glm::cross(direction, up);
    if (glm::dot(right, right) == 0.f) return;  // up along the direction: keep what we have
    // Two cross products make up perpendicular to direction while keeping it on the side it was.
    up = glm::normalize(glm::cross(glm::normalize(right), direction));
}

void Camera::rotate(const glm::vec3& axis, float degrees) {
    glm::mat4 turn = glm::rotate(glm::mat4(1.f), glm::radians(degrees), axis);
    // With w at 0 the vector is turned as a direction; position is untouched.
    direction = glm::vec3(turn * glm::vec4(direction, 0.f));
    up = glm::vec3(turn * glm::vec4(up, 0.f));
}

glm::vec3 Camera::project(const glm::vec3& world, float viewportX, float viewportY, float width, float height) const {
    glm::vec4 clip = combined * glm::vec4(world, 1.f);
    // Dividing by w gives -1 to 1 on each axis. In a viewport 800 wide at 0, ndc.x 0.5 becomes
    // 600; depth maps to 0 to 1.
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {width * (ndc.x + 1.f) / 2.f + viewportX, height * (ndc.y + 1.f) / 2.f + viewportY, (ndc.z + 1.f) / 2.f};
}

// Reverses project step by step, so screen.z must be a depth from 0 to 1 and combined must be
// invertible.
glm::vec3 Camera::unproject(const glm::vec3& screen, float viewportX, float viewportY, float width, float height) const {
    glm::vec4 ndc((screen.x - viewportX) / width * 2.f - 1.f, (screen.y - viewportY) / height * 2.f - 1.f,
                  screen.z * 2.f - 1.f, 1.f);
    glm::vec4 world = glm::inverse(combined) * ndc;
    return glm::vec3(world) / world.w;
}

OrthographicCamera::OrthographicCamera() { near = 0.f; }

OrthographicCamera::OrthographicCamera(float width, float height) {
    near = 0.f;
    viewportWidth = width;
    viewportHeight = height;
    update();
}

void OrthographicCamera::setToOrtho(bool yDown, float width, float height) {
    if (yDown) {
        // Flipping up and direction together keeps x growing to the right.
        up = {0.f, -1.f, 0.f};
        direction = {0.f, 0.f, 1.f};
    } else {
        up = {0.f, 1.f, 0.f};
        direction = {0.f, 0.f, -1.f};
    }
    // Puts the view's corner at the world origin for any positive zoom: width 800 with zoom 2
    // centres at 800 and shows 0 to 1600.
    position = {zoom * width / 2.f, zoom * height / 2.f, 0.f};
    viewportWidth = width;
    viewportHeight = height;
    update();
}

void OrthographicCamera::update() {
    float halfW = zoom * viewportWidth / 2.f;
    float halfH = zoom * viewportHeight / 2.f;
    projection = glm::ortho(-halfW, halfW, -halfH, halfH, near, far);
    view = glm::lookAt(position, position + direction, up);
    combined = projection * view;
}

PerspectiveCamera::PerspectiveCamera(float fieldOfViewY, float width, float height) : fieldOfView(fieldOfViewY) {
    viewportWidth = width;
    viewportHeight = height;
    update();
}

void PerspectiveCamera::update() {
    // The height must not be 0 here.
    float aspect = viewportWidth / viewportHeight;
    projection = glm::perspective(glm::radians(fieldOfView), aspect, std::fabs(near), std::fabs(far));
    view = glm::lookAt(position, position + direction, up);
    combined = projection * view;
}

}  // namespace tv
