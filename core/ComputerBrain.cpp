/*
 * Decides what a computer-controlled outfield player does each time a handler is called.
 * onLocomotion tries its choices in a fixed order and stops at the first that applies: with the
 * ball, hand over to a human, shoot, pass, dribble, then chase; without it, keep the spot, slide
 * or chase. A slide started by tryTackle is finished in onSlidingTackle, which knocks the ball on
 * once it is in reach. The shot threshold is kept between calls and belongs to the brain, not to a
 * single player.
 */
#include "core/ComputerBrain.h"

#include <cmath>
#include <numbers>

#include "core/Ball.h"
#include "core/BallFlight.h"
#include "core/BallTrajectory.h"
#include "core/BallCollisions.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/GameMath.h"
#include "core/GoalFrame.h"
#include "core/Log.h"
#include "core/MatchAI.h"
#include "core/MatchTeam.h"
#include "core/Player.h"
#include "core/PlayerState.h"
#include "core/TeamControl.h"

namespace tv {

namespace {

// Whether any player but the shooter stands within margin of the line from a to b.
bool lineBlocked(const Player& shooter, const Vec3& a, const Vec3& b, float margin) {
    // Compared squared, to match the squared distance below: a margin of 0.5 m blocks under 0.25.
    const float margin2 = margin * margin;
    const MatchTeam& own = shooter.team();
    for (const MatchTeam* team : {&own, static_cast<const MatchTeam*>(&own.opponent())}) {
        for (const Player* p : team->active()) {
            if (p == &shooter) continue;
            if (p->getPosition().dist2ToSegmentXY(a, b) < margin2) return true;
        }
    }
    return false;
}

}  // namespace

ComputerBrain::ComputerBrain(GameCore& core) : FieldPlayerBrain(core), shotThreshold_(GameMath::random().nextFloat()) {}

Player* ComputerBrain::passCandidate() const {
    const Player& p = player();
    return bestPassTarget(Vec3(0.f, static_cast<float>(direction(p.team().goalEnd())), 0.f));
}

bool ComputerBrain::tryShot() {
    Player& p = player();
    const Vec3 ball = core_.ballPosition();
    const GoalFrame& goal = attackedGoal();
    const Vec3& centre = goal.goalCentre();
    // Five target points across the goal, starting on the side away from the goalkeeper.
    const float s = p.team().opponent().goalkeeper().getPosition().x < 34.f ? 1.f : -1.f;
    // A goalkeeper at x 33 gives s = 1 and the order 36.44, 31.56, 35.22, 32.78, 34: wide points
    // first, the centre last.
    const float xs[5] = {34.f + 2.44f * s, 34.f - 2.44f * s, 34.f + 1.22f * s, 34.f - 1.22f * s, 34.f};
    const float behind = static_cast<float>(direction(p.team().goalEnd()));
    // From the side, a line to a point behind the goal drifts sideways after the goal line, so a
    // ball outside x 26.68 to 41.32 aims at a shallower point.
    const float depth = (ball.x > 34.f - 7.32f && ball.x < 34.f + 7.32f) ? 2.21f : 0.53f;
    for (float x : xs) {
        const Vec3 target(x, centre.y + behind * depth, 0.f);
        if (lineBlocked(p, ball, target, 0.5f)) continue;
        Vec3 v(target.x - ball.x, target.y - ball.y, 0.f);
        aimShot(v);
        kickBall(v, ball.z > p.reachHeight(), 0.5f, PlayerLock::FULL, 0.1f);
        return true;
    }
    // Nothing was kicked, so onLocomotion goes on to a pass or a dribble.
    return false;
}

void ComputerBrain::dribble() {
    Player& p = player();
    const Vec3& ball = core_.ballPosition();
    const Vec3& goal = attackedGoal().goalCentre();
    const float forward = static_cast<float>(direction(p.team().goalEnd()));
    Vec3 dir(goal.x - ball.x, goal.y - ball.y, 0.f);
    const Player* opponent = p.team().opponent().nearestOutfieldToBall();
    // The opponent matters when the ball lies within 8 m of the line from it to the goal.
    if (opponent != nullptr && ball.dist2ToSegmentXY(opponent->getPosition(), goal) < 64.f) {
        // Go round the opponent on its open side.
        const Vec3& o = opponent->getPosition();
        const float t = o.x <= ball.x ? 1.f : -1.f;
        const float aimX = o.x + 4.f * t + GameMath::truncatedGaussian(1.f);
        dir.set(aimX - ball.x, 2.f * forward, 0.f);
        // An aim still on the opponent's side is turned round and cut to a fifth: ball x 30,
        // opponent 36 and no noise give aim 32, dir.x 2, then -0.4.
        if ((o.x - ball.x) * dir.x > 0.f) dir.x *= -0.2f;
        if (ball.x > 60.f || ball.x < 8.f) {
            // Near a touchline the sideways part points infield at 0.3 of its size, whichever side
            // the opponent is on.
            dir.x = (ball.x > 60.f ? -0.3f : 0.3f) * std::fabs(dir.x);
            if (GameMath::random().nextFloat() > 0.8f) dir.y = -dir.y;
        }
    }
    dribbleKick(dir, p.baseLimits().dribbleKickSpeed);
}

bool ComputerBrain::tryTackle() {
    Player& p = player();
    if (p.team().needsHumanPlayer() || !(core_.ai().timeSinceKick() > 0.2f)) return false;
    const Vec3& ball = core_.ballPosition();
    const Vec3& velocity = core_.ball().getVelocity();
    if (velocity.isZeroXY()) return false;
    Vec3 point;
    // point is where the ball's line passes closest to the player; tb, tr and ts are the times the
    // ball, a run and a slide need to reach it.
    if (!Vec3::projectOnLineXY(point, ball, velocity, p.getPosition())) return false;
    const float tb = GameMath::timeAlongDominantAxis(ball, point, velocity);
    if (!std::isfinite(tb)) return false;
    Vec3 predicted;
    const BallTrajectory& trajectory = core_.trajectory();
    trajectory.flight().positionAt(trajectory.elapsed() + tb, predicted);
    if (!(predicted.z < SlidingTackleState::kBallHeight)) return false;
    const float run = p.baseLimits().runSpeed;
    const float tr = GameMath::timeAtSpeed(p.getPosition(), point, run);
    const float ts = GameMath::timeAtSpeed(p.getPosition(), point, SlidingTackleState::kSpeedFactor * run);
    // Slides only when a run comes too late and a slide in time: tb 0.10, tr 0.11 and ts 0.08
    // pass, while tr 0.09 does not.
    if (!(tr > tb && ts < tb && ts < 0.12f)) return false;
    // The square of 2 * tackleTunable: an opponent closer than that to the path stops the slide.
    const float margin2 = 4.f * GameConfig::tackleTunable * GameConfig::tackleTunable;
    for (const Player* o : p.team().opponent().active()) {
        if (o->getPosition().dist2ToSegmentXY(p.getPosition(), point) < margin2) return false;
    }
    p.getVelocity().set(point.x - p.getPosition().x, point.y - p.getPosition().y, 0.f);
    p.setState(p.states().slidingTackle.start(0.3f));
    return true;
}

void ComputerBrain::onLocomotion() {
    Player& p = player();
    MatchTeam& team = p.team();
    if (!p.canAct()) {
        brake();
        return;
    }
    MatchAI& ai = core_.ai();
    if (canPlayBall(true)) {
        if (team.needsHumanPlayer()) {
            team.control().giveHumanBrainTo(p);
            return;
        }
        const Vec3& ball = core_.ballPosition();
        const bool passable = core_.ball().getVelocity().len2XY() < 400.f;
        if (!passable) Log::get().log("CANNOT PASS");
        const float d = std::fabs(attackedGoal().goalCentre().y - ball.y);
        if (d >= 25.f) {
            // -1 makes the next chance inside 25 m draw a new threshold, which is then kept while
            // the ball stays inside.
            shotThreshold_ = -1.f;
        } else {
            if (shotThreshold_ < 0.f) {
                const float r = GameMath::random().nextFloat();
                // Squaring favours low values: r = 0.5 gives 0.325, so a shot is tried within
                // 0.325 * 25 = 8.1 m of the goal line, or from farther out when an opponent is
                // within 3 m.
                shotThreshold_ = 0.1f + 0.9f * r * r;
            }
            const Player* near = team.opponent().nearestToBall();
            const bool pressed = near != nullptr && near->toBallDist2 < 9.f;
            if ((d / 25.f < shotThreshold_ || pressed) && tryShot()) return;
        }
        const Player* near = team.opponent().nearestOutfieldToBall();
        // The distances are squared: an opponent within 4 m forces the pass, and the receiver must
        // be more than 5 m from the ball.
        if (passable && near != nullptr && near->toBallDist2 < 16.f) {
            Player* candidate = passCandidate();
            if (candidate != nullptr && candidate->toBallDist2 > 25.f &&
                pass(&p, candidate, false, GameConfig::cpuTunable)) {
                return;
            }
        }
        if (p.toBallDist2 < 0.36f) {
            dribble();
            return;
        }
        chaseBall(!p.isFree());
        return;
    }
    if (ai.ownerIsGoalkeeper() || team.chaser != &p) {
        goToSpot();
        return;
    }
    if (tryTackle()) return;
    const float reaction = 0.1f / GameConfig::get().cpuStrength;
    // A strength of 0.5 gives 0.2 s in which the chaser holds off after a dribble touch, unless it
    // was the last owner itself.
    if (ai.lastOwner() != &p && core_.matchTime() - ai.lastDribbleTime() < reaction) return;
    chaseBall(!p.isFree());
}

void ComputerBrain::onSlidingTackle() {
    Player& p = player();
    if (!canPlayBall(false) || !(p.toBallDist2 < SlidingTackleState::kBallReach2) ||
        !(core_.ballPosition().z < SlidingTackleState::kBallHeight)) {
        return;
    }
    const Vec3& ball = core_.ballPosition();
    const float forward = static_cast<float>(direction(p.team().goalEnd()));
    Vec3 dir;
    Player* candidate = passCandidate();
    if (ballDistanceToTargetLine() < 13.125f) {
        const Vec3& goal = attackedGoal().goalCentre();
        dir.set(goal.x - ball.x, goal.y - ball.y, 0.f);
    } else if (candidate != nullptr && candidate != &p && candidate->toBallDist2 < 225.f) {
        dir.set(candidate->getPosition().x - ball.x, candidate->getPosition().y - ball.y, 0.f);
    } else {
        // With neither goal nor receiver near, the ball goes on along the slide, its y part turned
        // upfield.
        dir.set(p.getVelocity().x, std::fabs(p.getVelocity().y) * forward, 0.f);
    }
    if (dir.isZeroXY()) dir.set(0.f, forward, 0.f);
    Vec3 run = p.getVelocity();
    if (run.isZeroXY()) run = p.facing;
    constexpr float pi = std::numbers::pi_v<float>;
    // The ball loses pace with the turn: a slide at 6 m/s gives 6.6 straight on, 3.3 at a quarter
    // turn and 0 straight back.
    dir.setLengthXY(1.1f * p.getVelocity().lenXY() * (1.f - std::fabs(run.angleXY(dir)) / pi));
    dir.z = 2.f;
    perturbKick(dir, 2.f, 2.f, 2.f);
    kickBall(dir, false, 0.5f, PlayerLock::FULL, 0.1f);
    p.states().slidingTackle.markBallWon();
}

}  // namespace tv
