#pragma once
// Cameras as plain maths (no GL), so their projections can be tested headless: a position,
// a viewing direction and an up vector, giving view, projection and their product. World
// to screen follows GL: normalised device coordinates -1..1, screen y up from the bottom.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace tv {

class Camera {
public:
    virtual ~Camera() = default;

    glm::vec3 position{0.f, 0.f, 0.f};
    glm::vec3 direction{0.f, 0.f, -1.f};
    glm::vec3 up{0.f, 1.f, 0.f};
    glm::mat4 projection{1.f};
    glm::mat4 view{1.f};
    glm::mat4 combined{1.f};  // projection x view
    float near = 1.f;
    float far = 100.f;
    float viewportWidth = 0.f;
    float viewportHeight = 0.f;

    // Recomputes view, projection and combined from the fields above.
    virtual void update() = 0;

    // Points the direction at the target and makes up orthogonal to it again. A target at
    // the eye leaves both unchanged.
    void lookAt(float x, float y, float z);
    void lookAt(const glm::vec3& target) { lookAt(target.x, target.y, target.z); }
    void translate(const glm::vec3& offset) { position += offset; }
    // Turns direction and up by `degrees` about `axis`.
    void rotate(const glm::vec3& axis, float degrees);
    void normalizeUp();

    // World point to window pixels (x right, y up, z depth 0..1) in the given viewport.
    glm::vec3 project(const glm::vec3& world, float viewportX, float viewportY, float width, float height) const;
    glm::vec3 project(const glm::vec3& world) const { return project(world, 0.f, 0.f, viewportWidth, viewportHeight); }
    // Window pixels (y up, z depth 0..1) back to the world.
    glm::vec3 unproject(const glm::vec3& screen, float viewportX, float viewportY, float width, float height) const;
    glm::vec3 unproject(const glm::vec3& screen) const {
        return unproject(screen, 0.f, 0.f, viewportWidth, viewportHeight);
    }
};

class OrthographicCamera : public Camera {
public:
    OrthographicCamera();
    OrthographicCamera(float viewportWidth, float viewportHeight);

    float zoom = 1.f;

    // Centres the camera on a width x height area with its origin at the bottom left (or the
    // top left with y pointing down when yDown is set).
    void setToOrtho(bool yDown, float width, float height);
    void update() override;
};

class PerspectiveCamera : public Camera {
public:
    PerspectiveCamera() = default;
    PerspectiveCamera(float fieldOfViewY, float viewportWidth, float viewportHeight);

    float fieldOfView = 67.f;  // vertical, degrees

    void update() override;
};

}  // namespace tv
