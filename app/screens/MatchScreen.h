#pragma once
// Current while a match runs: steps the match engine by the smoothed frame time (what is
// left below 1/120 s is dropped) and has it draw. The first frame in which the engine no
// longer runs draws nothing and goes back to the menus.

#include "app/screens/FixedStepScreen.h"

namespace tv {

class GameApp;
class GameCore;

class MatchScreen : public FixedStepScreen {
public:
    explicit MatchScreen(GameApp& app);

    // Stops the menu music.
    void show() override;
    void render(float delta) override;

protected:
    void step(float dt) override;
    void draw() override;

private:
    GameApp& app_;
    GameCore& core_;
};

}  // namespace tv
