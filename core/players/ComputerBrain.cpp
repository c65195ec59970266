/*
 * Turns the match situation into one action for a computer-controlled outfield player: a kick, a
 * run, a slide or a stop. onLocomotion splits on whether the player can play the ball. withBall
 * then tries its options in a fixed order until one takes effect, while withoutBall sends the
 * player to a spot or after the ball. tryTackle may switch the player into the sliding state,
 * where onSlidingTackle decides when the slide touches the ball. The shot threshold belongs to the
 * brain, not to a player, so a pass inside shooting range does not redraw it.
 */
#include "core/players/ComputerBrain.h"

#include <cmath>
#include <numbers>

#include "core/ball/Ball.h"
#include "core/ball/BallTrajectory.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/ball/GoalFrame.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/players/PlayerState.h"
#include "core/players/TeamControl.h"

namespace tv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kPostOffset = 3.66f;  // metres from the goal centre to a post

float gauss() { return GameMath::truncatedGaussian(1.f); }

}  // namespace

ComputerBrain::ComputerBrain(GameCore& core) : FieldPlayerBrain(core), shotThreshold_(GameMath::random().nextFloat()) {}

void ComputerBrain::onLocomotion() {
    Player& p = player();
    if (!p.canAct()) {
        brake();
        return;
    }
    if (canPlayBall(true)) withBall();
    else withoutBall();
}

// Checks the shooting angle first, then looks for a free line to goal. PLAYED_ELSEWHERE means the
// ball was kicked, but not at goal, so withBall must stop there just as it does after a shot.
ComputerBrain::Shot ComputerBrain::tryShot(Player* candidate, bool passable) {
    Player& p = player();
    const Vec3 ball = core_.ballPosition();
    const GoalFrame& goal = attackedGoal();
    const Vec3& centre = goal.goalCentre();
    if (std::fabs(ball.x - centre.x) > kPostOffset) {
        const float postX = ball.x < 34.f ? centre.x - kPostOffset : centre.x + kPostOffset;
        const float dx = postX - ball.x;
        const float dy = centre.y - ball.y;
        const float a = std::atan(std::fabs(dy) / std::fabs(dx));  // against the goal line
        Log::get().logf("Angle to post: %f", static_cast<double>(a * 180.f / kPi));
        // At 45 degrees or less the shot is given up at random, more often the sharper the angle:
        // half the time at 45 degrees, four times in five at 18.
        if (a <= kPi / 4.f && !(GameMath::random().nextFloat() * (kPi / 2.f) < a)) {
            Log::get().log("Angle too sharp");
            if (!passable) return Shot::NONE;
            // The receiver must be 2 to 15 m from the ball. In an attacking corner the pass is
            // tried only about 70% of the time; without a pass the ball is crossed.
            if (candidate != nullptr && candidate->toBallDist2 > 4.f && candidate->toBallDist2 < 225.f &&
                (!ballInAttackingCorner() || GameMath::random().nextFloat() > 0.3f) &&
                pass(&p, candidate, false, GameConfig::cpuTunable)) {
                return Shot::PLAYED_ELSEWHERE;
            }
            cross();
            return Shot::PLAYED_ELSEWHERE;
        }
    }
    // Five target points across the goal, the first on the side away from the goalkeeper.
    const float s = p.team().opponent().goalkeeper().getPosition().x < 34.f ? 1.f : -1.f;
    const float xs[5] = {34.f + 2.44f * s, 34.f - 2.44f * s, 34.f + 1.22f * s, 34.f - 1.22f * s, 34.f};
    const float behind = static_cast<float>(direction(goal.goalEnd()));
    // The target lies behind the goal line. From a wide position the line to a deep point would
    // cross the goal line closer to the near post, so the depth shrinks from 2.21 m to 0.53 m.
    const float depth = (ball.x > 34.f - 7.32f && ball.x < 34.f + 7.32f) ? 2.21f : 0.53f;
    for (float x : xs) {
        const Vec3 target(x, centre.y + behind * depth, 0.f);
        // Team-mates block a shot as well as opponents; the shooter itself is left out of the
        // test. The first free point is taken, so the order of xs is the order of preference.
        if (MatchAI::lineBlocked(ball, target, p.team().active(), &p) ||
            MatchAI::lineBlocked(ball, target, p.team().opponent().active(), &p)) {
            continue;
        }
        Vec3 v(target.x - ball.x, target.y - ball.y, 0.f);
        aimShot(v);
        kickBall(v, ball.z > p.reachHeight(), 0.5f, PlayerLock::FULL, 0.1f);
        return Shot::MADE;
    }
    return Shot::NONE;
}

void ComputerBrain::withBall() {
    Player& p = player();
    MatchTeam& team = p.team();
    if (team.needsHumanPlayer()) {
        team.control().giveHumanBrainTo(p);
        return;
    }
    const float forward = static_cast<float>(direction(team.goalEnd()));
    Player* candidate = core_.ai().passCandidate(team);
    // Drops a receiver more than 35 m behind the player, seen in the direction of attack.
    // Attacking towards larger y from y = 70, a team-mate at y = 30 is 40 m back and is ignored.
    if (candidate != nullptr && (p.getPosition().y - candidate->getPosition().y) * forward > 35.f) candidate = nullptr;
    // Compares squares: the ball counts as passable below 20 m/s.
    const bool passable = core_.ball().getVelocity().len2XY() < 400.f;
    if (!passable) Log::get().log("CANNOT PASS");

    const Vec3& ball = core_.ballPosition();
    const Player* near = team.opponent().nearestToBall();  // may be the goalkeeper
    const float d = std::fabs(attackedGoal().goalCentre().y - ball.y);
    if (d >= kShotRange) {
        // Leaving shooting range discards the threshold, so the next approach draws a new one.
        shotThreshold_ = -1.f;
    } else {
        if (shotThreshold_ < 0.f) {
            const float r = GameMath::random().nextFloat();
            // Squaring the draw favours small values, so the carrier usually comes close before
            // shooting. A draw of 0.5 gives 0.325, a shot from about 8.1 m.
            shotThreshold_ = 0.1f + 0.9f * r * r;
        }
        Log::get().logf("%f | %f", static_cast<double>(d / kShotRange), static_cast<double>(shotThreshold_));
        if (d / kShotRange < shotThreshold_ || near->toBallDist2 < 9.f) {
            if (tryShot(candidate, passable) != Shot::NONE) return;
        }
    }
    // Under pressure means an opponent within 4 m of the ball. The receiver must be more than 5 m
    // from it, and a pass that fails falls through to the options below.
    if (near->toBallDist2 < 16.f && candidate != nullptr && candidate->toBallDist2 > 25.f && passable &&
        pass(&p, candidate, false, GameConfig::cpuTunable)) {
        return;
    }
    if (ballInAttackingCorner() && passable) {
        cross();
        return;
    }
    // A dribble touch needs the ball within 0.6 m; otherwise the player first runs it down.
    if (p.toBallDist2 < 0.36f) {
        dribble();
        return;
    }
    chaseBall(!p.isFree());
}

void ComputerBrain::dribble() {
    Player& p = player();
    const Vec3& ball = core_.ballPosition();
    const Vec3& goal = attackedGoal().goalCentre();
    const float forward = static_cast<float>(direction(p.team().goalEnd()));
    Vec3 dir(goal.x - ball.x, goal.y - ball.y, 0.f);
    const Player* opponent = p.team().opponent().nearestToBall();
    if (opponent != nullptr && ball.dist2ToSegmentXY(opponent->getPosition(), goal) < 64.f) {
        // Round the opponent on its open side.
        const Vec3& o = opponent->getPosition();
        // Aims about 4 m past the opponent on the side where the ball is. With the ball at x = 30
        // and the opponent at 29, the aim is near 33.
        const float t = o.x <= ball.x ? 1.f : -1.f;
        const float aimX = o.x + 4.f * t + gauss();
        dir.set(aimX - ball.x, 2.f * forward, 0.f);
        // An opponent more than about 4 m to the side would leave the aim pointing towards him.
        // With the opponent at 24 and the ball at 30, dir.x is -2 and becomes 0.4, a small step
        // away.
        if ((o.x - ball.x) * dir.x > 0.f) dir.x *= -0.2f;
        if (ball.x > 60.f || ball.x < 8.f) {
            // Near a touchline the sideways part is weakened and turned infield, whatever side was
            // chosen above. About one time in five the ball is also played back the other way
            // along the pitch.
            dir.x = (ball.x > 60.f ? -0.3f : 0.3f) * std::fabs(dir.x);
            if (GameMath::random().nextFloat() > 0.8f) dir.y = -dir.y;
        }
    }
    dribbleKick(dir, p.baseLimits().dribbleKickSpeed);
}

void ComputerBrain::cross() {
    Player& p = player();
    const Vec3& ball = core_.ballPosition();
    const bool upField = p.team().goalEnd() == GoalEnd::UP_FIELD;
    float y0 = upField ? 10.f : 95.f;
    // When the ball is already closer to the goal line than the usual aim, the aim moves halfway
    // to it: from 95 to 99 for a ball at y = 103.
    if (upField ? ball.y < y0 : ball.y > y0) y0 = (y0 + ball.y) / 2.f;
    y0 += 2.f * gauss();
    Vec3 v(34.f - ball.x, y0 - ball.y, 0.f - ball.z);
    // Keeps enough sideways pace when the ball is near the middle. The lift is taken from the
    // scaled v.x afterwards, so it follows the pace: an offset of 30 gives about 19.5 across and
    // 9.75 up.
    if (std::fabs(v.x) < 20.f) v.x = v.x < 0.f ? -20.f : 20.f;
    v.x *= 0.65f + 0.2f * gauss();
    v.z = std::fabs(v.x) * (0.5f + 0.1f * gauss());
    kickBall(v, false, 1.f, PlayerLock::FULL, 0.1f);
}

// Predicts where the ball's line passes closest to the player and slides only if that point can be
// reached in time. Returning false leaves the player's state and velocity unchanged.
bool ComputerBrain::tryTackle() {
    Player& p = player();
    if (p.team().needsHumanPlayer() || !(core_.ai().timeSinceKick() > 0.2f)) return false;
    const Vec3& ball = core_.ballPosition();
    const Vec3& velocity = core_.ball().getVelocity();
    if (velocity.isZeroXY()) return false;
    Vec3 point;
    if (!Vec3::projectOnLineXY(point, ball, velocity, p.getPosition())) return false;
    const float tb = GameMath::timeAlongDominantAxis(ball, point, velocity);
    if (!std::isfinite(tb)) return false;
    Vec3 predicted;
    const BallTrajectory& trajectory = core_.trajectory();
    // Flight positions are counted from the start of the trajectory, so the time already elapsed
    // is added to the ball's remaining time.
    trajectory.flight().positionAt(trajectory.elapsed() + tb, predicted);
    if (!(predicted.z < SlidingTackleState::kBallHeight)) return false;
    const float run = p.baseLimits().runSpeed;
    const float tr = GameMath::timeAtSpeed(p.getPosition(), point, run);
    const float ts = GameMath::timeAtSpeed(p.getPosition(), point, SlidingTackleState::kSpeedFactor * run);
    // Running must be too late, sliding early enough, and the slide shorter than 0.12 s. Times of
    // tr = 0.12, tb = 0.10 and ts = 0.08 pass.
    if (!(tr > tb && ts < tb && ts < 0.12f)) return false;
    if (MatchAI::lineBlockedWithin(p.getPosition(), point, p.team().opponent().active(), nullptr,
                                   2.f * GameConfig::tackleTunable)) {
        return false;
    }
    p.getVelocity().set(point.x - p.getPosition().x, point.y - p.getPosition().y, 0.f);
    p.setState(p.states().slidingTackle.start(0.3f));
    return true;
}

void ComputerBrain::withoutBall() {
    Player& p = player();
    MatchTeam& team = p.team();
    MatchAI& ai = core_.ai();
    if (ai.ownerIsGoalkeeper()) {
        goToSpot();
        return;
    }
    if (team.chaser != &p) {
        if (ai.coverPlayer(team.index()) == &p && ai.hasDangerPoint(team.index())) {
            runTo(ai.dangerPoint(team.index()), p.baseLimits().runSpeed);
        } else {
            goToSpot();
        }
        return;
    }
    // Tried before the reaction delay, so the delay holds back only the chase. At a cpuStrength of
    // 0.5 that delay is 0.2 s.
    if (tryTackle()) return;
    // A reaction delay after each dribble touch of the carrier.
    if (ai.lastOwner() != &p && ai.timeSinceDribble() < 0.1f / GameConfig::get().cpuStrength) return;
    chaseBall(!p.isFree());
}

void ComputerBrain::onSlidingTackle() {
    Player& p = player();
    // One poke per tackle: once it has played the ball the slide only runs out.
    if (!p.states().slidingTackle.canPoke()) return;
    if (!canPlayBall(false) || !(p.toBallDist2 < SlidingTackleState::kBallReach2) ||
        !(core_.ballPosition().z < SlidingTackleState::kBallHeight)) {
        return;
    }
    const Vec3& ball = core_.ballPosition();
    const float forward = static_cast<float>(direction(p.team().goalEnd()));
    const Player* candidate = core_.ai().passCandidate(p.team());
    Vec3 dir;
    if (ballDistanceToTargetLine() < 13.125f) {
        const Vec3& goal = attackedGoal().goalCentre();
        dir.set(goal.x - ball.x, goal.y - ball.y, 0.f);
    } else if (candidate != nullptr && candidate != &p && candidate->toBallDist2 < 225.f) {
        dir.set(candidate->getPosition().x - ball.x, candidate->getPosition().y - ball.y, 0.f);
    } else {
        // Keeps the sideways part of the slide but forces the lengthwise part forward, so the poke
        // does not aim back towards the own goal.
        dir.set(p.getVelocity().x, std::fabs(p.getVelocity().y) * forward, 0.f);
    }
    if (dir.isZeroXY()) dir.set(0.f, forward, 0.f);
    Vec3 run = p.getVelocity();
    if (run.isZeroXY()) run = p.facing;
    // The more the poke turns away from the slide, the weaker it is. A 6 m/s slide gives 6.6 m/s
    // straight on, 3.3 at a right angle and nothing backwards, before the random spread.
    dir.setLengthXY(1.1f * p.getVelocity().lenXY() * (1.f - std::fabs(run.angleXY(dir)) / kPi));
    dir.z = 2.f;
    perturbKick(dir, 2.f, 2.f, 2.f);
    kickBall(dir, false, 0.5f, PlayerLock::FULL, 0.1f);
    p.states().slidingTackle.markBallWon();
}

}  // namespace tv
