#pragma once
// Shared by every computer-controlled outfield player. With the ball a player of a side with
// a controller hands itself to the controller; otherwise it shoots when near enough to goal
// (a threshold drawn per attack, or when an opponent closes in), passes under pressure,
// crosses from an attacking corner, or dribbles on. Without it the team's chaser goes for
// the ball (sliding in when only a slide gets there first), the cover player guards the
// danger point and everybody else keeps a formation spot. Team-level facts come from the
// MatchAI.

#include "core/players/PlayerBrain.h"

namespace tv {

class ComputerBrain : public FieldPlayerBrain {
public:
    static constexpr float kShotRange = 25.f;  // metres from the attacked goal line

    explicit ComputerBrain(GameCore& core);

    void onLocomotion() override;
    void onHop() override {}
    void onSlidingTackle() override;
    // A lofted ball into the attacked penalty area.
    void cross();

    // -1 means that a new one is drawn at the next chance.
    float shotThreshold() const { return shotThreshold_; }
    void setShotThreshold(float t) { shotThreshold_ = t; }

private:
    // NONE: no shot and no other kick, the carrier goes on as if it had not tried.
    enum class Shot { MADE, PLAYED_ELSEWHERE, NONE };

    void withBall();
    void withoutBall();
    Shot tryShot(Player* candidate, bool passable);
    void dribble();
    bool tryTackle();

    float shotThreshold_;
};

}  // namespace tv
