#pragma once
// How the match engine reaches the menus while a match is paused.

namespace tv {

class MenuListener {
public:
    virtual ~MenuListener() = default;

    virtual void draw() = 0;           // draw the menus over the frozen match picture
    virtual void act(float dt) = 0;    // advance the menus by dt seconds
    virtual void openPauseMenu() = 0;
};

}  // namespace tv
