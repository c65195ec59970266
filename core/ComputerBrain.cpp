#include "core/ComputerBrain.h"

#include "core/GameCore.h"
#include "core/GameMath.h"
#include "core/GoalFrame.h"
#include "core/MatchTeam.h"
#include "core/Player.h"
#include "core/Tactics.h"

namespace tv {

void ComputerBrain::onLocomotion() {
    Player& p = player();
    MatchTeam& team = p.team();
    const MotionLimits& limits = p.baseLimits();
    if (!p.canAct()) {
        brake();
        return;
    }
    if (team.chaser != &p) {
        runTo(team.tactics().spotInPlay(p), 0.6f * limits.runSpeed);
        return;
    }
    const Vec3& ball = core_.ballPosition();
    if (canPlayBall(true)) {
        // Aim somewhere between the posts; dribble towards a point beside the goal.
        const Vec3& goal = attackedGoal().goalCentre();
        const float aim = (2.f * GameMath::random().nextFloat() - 1.f) * 3.3f;
        Vec3 toGoal(goal.x + aim - ball.x, goal.y - ball.y, 0.f);
        if (toGoal.lenXY() < 25.f) {
            toGoal.setLengthXY(25.f * limits.shotPower);
            toGoal.z = 3.f;
            kick(toGoal, true);
        } else {
            toGoal.rotateXY((2.f * GameMath::random().nextFloat() - 1.f) * 0.7f);
            dribbleKick(toGoal, limits.dribbleKickSpeed);
        }
        return;
    }
    runTo(ball, limits.runSpeed);
}

}  // namespace tv
