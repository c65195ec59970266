#pragma once
// The projection the match world is drawn through. The match engine moves its MatchCamera;
// this camera only turns that camera's field of view and view angle into matrices, with
// pitch y = 0 at the top of a vertical view and the long axis across the screen in the
// horizontal one.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/gfx/Camera.h"

namespace tv {

class MatchCamera;

class GameCamera : public Camera {
public:
    static constexpr float kNear = 1.f;   // metres
    static constexpr float kFar = 100.f;  // metres

    GameCamera(const MatchCamera& matchCamera, float viewportWidth, float viewportHeight);

    // Puts the eye at the match camera's point plus its tilt offset, at the camera height,
    // looking at the point on the ground below it; then update().
    void place();

    void update() override;
    // The frustum is not kept; the flag only mirrors the framework's camera.
    void update(bool updateFrustum);

    const MatchCamera& matchCamera() const { return matchCamera_; }

private:
    const MatchCamera& matchCamera_;
    glm::mat4 lookAtMatrix_{1.f};
    glm::vec3 lookTarget_{0.f, 0.f, 0.f};
};

}  // namespace tv
