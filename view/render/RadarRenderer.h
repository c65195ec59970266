#pragma once
// The radar: a small top view of the whole pitch hanging from the top-left corner of the
// screen, with a dot for each player in his side's colour (larger for the players people
// control) and one for the ball. Its size follows GameConfig's radarSize (negative: off).
//
// MatchView owns it: reset before every match, resize when the radar size setting changes,
// update and draw in every live frame that is not paused. The screen size is read from the
// heads-up layout its owner refreshes every frame; when it changes, the radar lays itself
// out again. One dynamic mesh and its own flat shader, made once; a frame allocates nothing.

#include <memory>

#include "view/render/RadarPicture.h"

namespace tv {

class GameCore;
class Mesh;
class ShaderProgram;
struct HudLayout;

class RadarRenderer {
public:
    // Needs a current GL context. Core and screen are lent and must outlive the radar.
    // flatShader: the game's flat-colour program (a_position, a_color, u_projTrans), shared.
    RadarRenderer(GameCore& core, const HudLayout& screen, const ShaderProgram& flatShader);
    ~RadarRenderer();
    RadarRenderer(const RadarRenderer&) = delete;
    RadarRenderer& operator=(const RadarRenderer&) = delete;

    // GameConfig's radarSize is not negative.
    static bool isEnabled();

    // size: GameConfig's radarSize; rotated: the pitch is seen horizontally (the match
    // camera's view angle is not 0).
    void resize(float size, bool rotated);
    // Before a match: the sides' colours, and the layout for the current screen, overscan,
    // radar size and view angle (both may have changed in the menus since the last match).
    void reset();
    // Every dot from the match, uploaded.
    void update();
    // Blends the mesh over what is drawn; leaves GL_BLEND on.
    void draw();
    // Releases the mesh early; the radar must not be drawn afterwards.
    void dispose();

    const RadarPicture& picture() const { return picture_; }

private:
    void layOut(float size, bool rotated);

    GameCore& core_;
    const HudLayout& screen_;
    RadarPicture picture_;
    float size_ = 0.f;
    bool rotated_ = false;
    float overscan_ = 0.f;
    const ShaderProgram* shader_;
    std::unique_ptr<Mesh> mesh_;
    glm::mat4 projTrans_{1.f};
};

}  // namespace tv
