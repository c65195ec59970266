#pragma once
// Shared by every computer-controlled outfield player. With the ball a player hands itself
// to a controller of its side, shoots when near enough to goal (a threshold drawn per
// attack), passes under pressure, or dribbles on; without it the team's chaser goes for
// the ball (sliding in when only a slide gets there first) and the others keep their spots.
//
// The team AI's pass candidate and danger cover are not available yet: a pass goes to the
// best free team-mate ahead, and players who do not chase keep their formation spots.

#include "core/PlayerBrain.h"

namespace tv {

class ComputerBrain : public FieldPlayerBrain {
public:
    explicit ComputerBrain(GameCore& core);

    void onLocomotion() override;
    void onHop() override {}
    void onSlidingTackle() override;
    float shotThreshold() const { return shotThreshold_; }

private:
    bool tryShot();
    void dribble();
    bool tryTackle();
    // A team-mate to pass to, ahead of the ball; null when there is none.
    Player* passCandidate() const;

    float shotThreshold_;  // -1: draw a new one at the next chance
};

}  // namespace tv
