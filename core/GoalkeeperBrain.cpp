/*
 * Takes a goalkeeper through three cases: hold a caught ball and then kick it, catch a loose one,
 * or shift along the goal line. One brain serves both goalkeepers, so holder_ records whose hold
 * it is and is compared with the current player.
 */
#include "core/GoalkeeperBrain.h"

#include "core/AudioSink.h"
#include "core/BallCollisions.h"
#include "core/GameCore.h"
#include "core/GameMath.h"
#include "core/GoalFrame.h"
#include "core/KickOffState.h"
#include "core/MatchAI.h"
#include "core/MatchTeam.h"
#include "core/Player.h"
#include "core/RestartStates.h"
#include "core/RestartTaker.h"
#include "core/Tactics.h"

namespace tv {

void GoalkeeperBrain::onLocomotion() {
    Player& p = player();
    MatchAI& ai = core_.ai();
    // goalEnd() is the end the team attacks, so its own goal is at the opposite one.
    const GoalFrame& own = core_.collisions().goalFrame(opposite(p.team().goalEnd()));
    const float towardsPitch = own.lineY() < 52.5f ? 1.f : -1.f;
    if (holder_ == &p && ai.owner() != &p) holder_ = nullptr;  // lost it
    if (holder_ == &p) {
        // Holding the ball: it stays claimed every step, then goes long upfield.
        ai.claimBall(p);
        p.getVelocity().setZero();
        if (core_.realTime() - ai.possessionStart() > kHoldTime) {
            const Vec3 v(0.f, 22.f * towardsPitch, 10.f);
            core_.playBall(v, false);
            ai.recordKick(core_.ballPosition());
            p.lock(1.f, PlayerLock::NO_BALL_RECEIVING);
            core_.audio().play(SoundId::SHOOT, 1.f);
            holder_ = nullptr;
        } else {
            // Until the kick the ball is put back each step at height 1, half a metre in front of
            // the goalkeeper, so that it follows him.
            core_.launchBall(Vec3(p.getPosition().x, p.getPosition().y + 0.5f * towardsPitch, 1.f), Vec3());
        }
        return;
    }
    const Vec3& ball = core_.ballPosition();
    // The last owner must be an opponent, so a ball from a team-mate is not caught even within 1
    // m.
    if (ai.owner() == nullptr && p.isFree() && p.toBallDist2 < 1.f && ball.z < p.reachHeight() &&
        ai.lastOwnerIsOpponentOf(p) && BallCollisions::isInPenaltyArea(ball, opposite(p.team().goalEnd()))) {
        ai.claimBall(p);
        holder_ = &p;
        core_.audio().play(SoundId::GOALIE_CATCH, 1.f);
        return;
    }
    // On the own goal line, in line with the ball between the posts.
    const Vec3 spot(GameMath::clamp(ball.x, 31.f, 37.f), own.lineY() + towardsPitch, 0.f);
    // A ball at x 40 is clamped to 37; at the far end y is 105 - 1 = 104, one metre in front of
    // the line.
    runTo(spot, p.baseLimits().runSpeed);
}

void GoalkeeperBrain::onKickOff(KickOffState&) {
    Player& p = player();
    runTo(p.team().tactics().kickOffSpot(p, false), p.baseLimits().runSpeed);
}

void GoalkeeperBrain::onGoalKick(GoalKickState& state) {
    if (RestartTaker::onGoalKick(*this, state)) return;
    Player& p = player();
    runTo(p.team().tactics().centreSpot(p), p.baseLimits().runSpeed);
}

}  // namespace tv
