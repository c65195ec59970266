/*
 * Tracks possession and turns the positions of ball and players into passing and defending hints,
 * kept as state for the getters to hand out. Each step first reacts to a new kick, then rates
 * openness for the players whose turn has come, places the danger point, rebuilds the cover list
 * from it at a slower rate, and last scores pass candidates from the stored openness. Possession
 * runs on events instead: setOwner records who has the ball and sets the owner and team that the
 * step reads. Player pointers are only borrowed, and reset drops them all.
 */
#include "core/tactics/MatchAI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/players/BallPlayerContact.h"
#include "core/ball/BallTrajectory.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/support/Log.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"

namespace tv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Just behind the middle of each goal line: a pass through a goal is no pass.
constexpr Vec3 kBehindGoalUp{34.f, -1.f, 0.f};
constexpr Vec3 kBehindGoalDown{34.f, 106.f, 0.f};

// The inner faces of the posts, across the pitch (metres).
constexpr float kInnerPostLeft = 30.34f;
constexpr float kInnerPostRight = 37.66f;
constexpr float kKeeperRange = 35.f;     // metres along the pitch
constexpr float kKeeperHorizon = 3.f;    // seconds until the ball reaches the keeper's line

// The y of the goal line a team defends (UP_FIELD defends y = 105).
float ownGoalLineY(const MatchTeam& team) { return team.goalEnd() == GoalEnd::UP_FIELD ? 105.f : 0.f; }

}  // namespace

// The reset reads the core's ball position and its trajectory's kick count, so both must be usable
// before this object is built.
MatchAI::MatchAI(GameCore& core) : core_(core), landingPoint_(&core.ballPosition()) { reset(); }

void MatchAI::throwBadTeam(int teamIndex) {
    throw std::logic_error("team index out of range: " + std::to_string(teamIndex));
}

void MatchAI::reset() {
    // One before the first player, so that the first tick rates player 0.
    nextPlayer_ = -1;
    teamInPossession_ = nullptr;
    owner_ = passTarget_ = lastOwner_ = lastOutfieldOwner_ = nullptr;
    passCandidates_ = {};
    landingPoint_ = &core_.ballPosition();
    ticker_.reset();
    coverTicker_.reset();
    possessionStart_ = lastKickTime_ = lastDribbleTime_ = 0.f;
    lastKickPosition_ = GameConfig::pitchCentre;
    landingSpreadPoints_.fill(GameConfig::pitchCentre);
    dangerPoints_.fill(Vec3(kNaN, kNaN, 0.f));
    coverLists_ = {};
    // Taking over the present count keeps a kick made before the reset from being treated as a new
    // flight in the next step.
    lastKickCount_ = core_.trajectory().kickCount();
    ownerChanged_ = false;
    keeperMayHandle_ = false;
}

float MatchAI::timeSinceKick() const { return core_.matchTime() - lastKickTime_; }

float MatchAI::timeSinceDribble() const { return core_.matchTime() - lastDribbleTime_; }

bool MatchAI::ownerIsGoalkeeper() const { return owner_ != nullptr && owner_->isGoalkeeper(); }

Player* MatchAI::passCandidate(const MatchTeam& team) const { return passCandidates_[index(team.index())]; }

bool MatchAI::hasDangerPoint(int teamIndex) const { return !std::isnan(dangerPoints_[index(teamIndex)].x); }

std::span<Player* const> MatchAI::coverList(int teamIndex) const {
    const CoverList& list = coverLists_[index(teamIndex)];
    return std::span<Player* const>(list.players.data(), static_cast<std::size_t>(list.size));
}

bool MatchAI::ballOnPitch() const { return BallCollisions::isOnPitch(core_.ballPosition()); }

// --- the step ----------------------------------------------------------------------------------

void MatchAI::step(float dt) {
    // Comes first so that the landing point already belongs to the current kick when the rest of
    // the step runs.
    if (core_.trajectory().kickCountDiffers(lastKickCount_)) newFlight();

    BallPlayerContact& contact = core_.contact();
    for (int ticks = ticker_.tick(dt); ticks > 0; --ticks) {
        // Wraps to 0 after the last player. With 22 players and 110 ticks per second, each is
        // rated five times a second, so a stored openness can be about 0.2 s old.
        nextPlayer_ = nextPlayer_ + 1 >= contact.playerCount() ? 0 : nextPlayer_ + 1;
        evaluateOpenness(contact.playerAt(nextPlayer_));
    }

    updateDangerPoints();
    // The ticker stands first in the condition so that it advances even while no team has had the
    // ball; behind the null test it would miss that time.
    if (coverTicker_.tick(dt) > 0 && teamInPossession_ != nullptr) {
        MatchTeam& defending = teamInPossession_->opponent();
        if (hasDangerPoint(defending.index())) rebuildCoverList(defending);
    }
    // Runs every step, even when no player was rated, because distances to the ball and the
    // nearest outfield player can change between ticks.
    choosePassCandidates();
}

void MatchAI::newFlight() {
    const BallTrajectory& trajectory = core_.trajectory();
    lastKickCount_ = trajectory.kickCount();
    Log::get().logf("AI - checking for shot: %d", static_cast<int>(lastKickCount_));
    // The negated test also sends a NaN apex down the low-ball path. There the landing point
    // follows the ball itself, and the spread points keep their earlier values, so they mean
    // something only for a high ball.
    if (!(trajectory.flight().getApexHeight() > kHighBall)) {
        landingPoint_ = &core_.ballPosition();
        return;
    }
    // Keeps the address, not a copy: the landing point follows whatever the flight object holds
    // until the next kick or reset.
    landingPoint_ = &trajectory.flight().getLandingPosition();
    Random& random = GameMath::random();
    // The radius runs from 0.3 to 0.6 m, and the square root favours the outer part. A draw of
    // 0.25 gives 0.45 m, which puts the two points 0.9 m apart, as they are offset in opposite
    // directions.
    const float radius = 0.3f + 0.3f * std::sqrt(random.nextFloat());
    const float angle = 2.f * kPi * random.nextFloat();
    const float dx = radius * std::sin(angle);
    const float dy = radius * std::cos(angle);
    Vec3& first = landingSpreadPoints_[0];
    Vec3& second = landingSpreadPoints_[1];
    first = *landingPoint_;
    second = *landingPoint_;
    first.addXY(dx, dy);
    second.addXY(-dx, -dy);
    // Clamping after the offset can pull one point in at a touchline, so the pair is not always
    // symmetrical about the landing point.
    BallCollisions::clampToPitch(0.f, first);
    BallCollisions::clampToPitch(0.f, second);
}

void MatchAI::updateDangerPoints() {
    // Cleared in every step, so a point from an earlier attack does not outlive the conditions
    // that made it. At most the defending team gets one below.
    dangerPoints_.fill(Vec3(kNaN, kNaN, 0.f));
    // The team in possession outlives a loose ball, so the danger point stays while a pass or shot
    // is under way.
    if (teamInPossession_ == nullptr) return;
    MatchTeam& defending = teamInPossession_->opponent();
    const Vec3 goal(34.f, ownGoalLineY(defending), 0.f);
    const Vec3& ball = core_.ballPosition();
    if (!(ball.dist2XY(goal) < kDangerRange * kDangerRange)) return;
    Vec3& point = dangerPoints_[index(defending.index())];
    // Lies 70 percent of the way from the goal to the ball. With the goal at (34, 105) and the
    // ball at (20, 85), the point is (24.2, 91).
    point.set(goal.x + 0.7f * (ball.x - goal.x), goal.y + 0.7f * (ball.y - goal.y), 0.f);
    BallCollisions::clampToPitch(0.5f, point);
}

void MatchAI::rebuildCoverList(MatchTeam& team) {
    // The team's players nearest the danger point, the goalkeeper among them: near its goal
    // it is usually the first, which coverPlayer passes over. Insertion keeps the earlier
    // squad slot on a tie.
    CoverList& list = coverLists_[index(team.index())];
    const Vec3& point = dangerPoints_[index(team.index())];
    list.size = 0;
    for (Player* p : team.active()) {
        if (p->isSentOff()) continue;
        const float d2 = p->getPosition().dist2XY(point);
        int at = list.size;
        while (at > 0 && d2 < list.players[static_cast<std::size_t>(at - 1)]->getPosition().dist2XY(point)) --at;
        if (at >= kCoverListSize) continue;
        // In a full list the fifth entry falls out. Inserting at 2 moves entries 3 and 2 to 4 and
        // 3, overwriting the old entry 4, and the size stays 5.
        const int last = std::min(list.size, kCoverListSize - 1);
        for (int i = last; i > at; --i) list.players[static_cast<std::size_t>(i)] = list.players[static_cast<std::size_t>(i - 1)];
        list.players[static_cast<std::size_t>(at)] = p;
        if (list.size < kCoverListSize) ++list.size;
    }
}

// The danger point is that of the current step, but the order of the list is that of its last
// rebuild.
Player* MatchAI::coverPlayer(int teamIndex) const {
    if (!hasDangerPoint(teamIndex)) return nullptr;
    const CoverList& list = coverLists_[index(teamIndex)];
    // From the second entry on, passing over the team's nearest outfield player and the
    // goalkeeper: a keeper named here would leave the point uncovered, as it never leaves
    // its goal for it.
    for (int i = 1; i < list.size; ++i) {
        Player* p = list.players[static_cast<std::size_t>(i)];
        if (p != p->team().nearestOutfield && !p->isGoalkeeper()) return p;
    }
    return nullptr;
}

// --- openness and pass candidates ----------------------------------------------------------

float MatchAI::lineClearance(const Vec3& point, const Vec3& from, const Vec3& direction) {
    const float len2 = direction.len2XY();
    // Returning here also keeps the division by len2 from producing NaN when the player stands on
    // the ball.
    if (!(len2 > 0.f)) return 1.f;
    const float px = point.x - from.x;
    const float py = point.y - from.y;
    // The share of the way along the line at which the point is nearest. From (0, 0) along (10,
    // 0), the point (5, 1.5) has t = 0.5 and lies 1.5 m off the line, so the clearance is 0.5.
    const float t = (px * direction.x + py * direction.y) / len2;
    if (!(t >= 0.f && t <= 1.f)) return 1.f;
    const float ex = px - t * direction.x;
    const float ey = py - t * direction.y;
    const float distance = std::sqrt(ex * ex + ey * ey);
    if (distance >= 2.f) return 1.f;
    if (distance <= 1.f) return 0.f;
    return distance - 1.f;
}

// The rating is the lowest clearance of all obstacles on the line from the ball to the player, so
// one well-placed player is enough to close it. Teammates count as obstacles just like opponents.
void MatchAI::evaluateOpenness(Player& player) {
    const Vec3& ball = core_.ballPosition();
    const Vec3& at = player.getPosition();
    const Vec3 from(ball.x, ball.y, 0.f);
    const Vec3 line(at.x - ball.x, at.y - ball.y, 0.f);
    float openness = std::min(lineClearance(kBehindGoalUp, from, line), lineClearance(kBehindGoalDown, from, line));
    // A player this far outside the box round the line is more than 2 m from every point of
    // it; anywhere near the pitch rounding costs far less than the spare metre, so its
    // clearance is exactly 1 and leaves the minimum (at most 1) as it is. Most players are
    // passed over so, without the division and the square root.
    constexpr float kBoxMargin = 3.f;  // metres; clearance ends at 2
    const float minX = std::min(ball.x, at.x) - kBoxMargin;
    const float maxX = std::max(ball.x, at.x) + kBoxMargin;
    const float minY = std::min(ball.y, at.y) - kBoxMargin;
    const float maxY = std::max(ball.y, at.y) + kBoxMargin;
    const BallPlayerContact& contact = core_.contact();
    // Once openness is 0 no further player can lower it, so the loop stops.
    for (int i = 0; i < BallPlayerContact::kPlayerCount && openness > 0.f; ++i) {
        const Player& other = contact.playerAt(i);
        const Vec3& p = other.getPosition();
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
        // The player stands at the far end of the line and the owner usually at its start; counted
        // as obstacles, they would bring the rating to 0.
        if (&other == &player || &other == owner_ || other.isSentOff()) continue;
        openness = std::min(openness, lineClearance(p, from, line));
    }
    // Halving leaves a goalkeeper at most 0.5, below kCandidateOpenness, so this rating never
    // makes one a pass candidate.
    if (player.isGoalkeeper()) openness *= 0.5f;
    player.openness = openness;
}

// Takes the highest openness per squared distance for each team, whether or not it has the ball. A
// team with nobody open enough gets null.
void MatchAI::choosePassCandidates() {
    const Vec3& ball = core_.ballPosition();
    for (int t = 0; t < 2; ++t) {
        MatchTeam& team = core_.teams().team(t);
        const float attack = static_cast<float>(direction(team.goalEnd()));
        Player* best = nullptr;
        float bestScore = 0.f;
        for (Player* p : team.byDistance()) {
            if (p == nullptr || p == owner_ || p == team.nearestOutfield) continue;
            if (!(p->openness > kCandidateOpenness) || !p->isFree()) continue;  // openness rules out most
            float score = p->openness / p->toBallDist2;
            // A player ahead of the ball counts double: fully open at 20 m it scores 2/400 =
            // 0.005, as much as one level with the ball or behind it at about 14.1 m.
            if ((p->getPosition().y - ball.y) * attack > 0.f) score *= 2.f;
            // The strict comparison lets the earlier player in the team's distance order win a
            // tie.
            if (best == nullptr || score > bestScore) {
                best = p;
                bestScore = score;
            }
        }
        passCandidates_[static_cast<std::size_t>(t)] = best;
    }
}

// --- lines -----------------------------------------------------------------------------------

bool MatchAI::lineBlocked(const Vec3& from, const Vec3& to, std::span<Player* const> players, const Player* except) {
    return lineBlockedWithin(from, to, players, except, 0.5f);
}

// The box test cheaply discards players far from the segment before the exact distance is
// computed. A player exactly margin metres away still blocks.
bool MatchAI::lineBlockedWithin(const Vec3& from, const Vec3& to, std::span<Player* const> players,
                                const Player* except, float margin) {
    const float minX = std::min(from.x, to.x) - margin;
    const float maxX = std::max(from.x, to.x) + margin;
    const float minY = std::min(from.y, to.y) - margin;
    const float maxY = std::max(from.y, to.y) + margin;
    const float margin2 = margin * margin;
    for (const Player* p : players) {
        if (p == nullptr || p == except || p->isSentOff()) continue;
        const Vec3& pos = p->getPosition();
        if (pos.x < minX || pos.x > maxX || pos.y < minY || pos.y > maxY) continue;
        if (pos.dist2ToSegmentXY(from, to) <= margin2) return true;
    }
    return false;
}

// --- possession --------------------------------------------------------------------------------

bool MatchAI::lastOwnerIsOpponentOf(const Player& player) const {
    return lastOwner_ != nullptr && &lastOwner_->team() != &player.team();
}

void MatchAI::setOwner(Player* player, float lockSeconds) {
    // Set even when the same player claims the ball again, so the flag reports a claim and not
    // necessarily a different owner.
    ownerChanged_ = true;
    // A repeated claim must not restart the possession time or kick the ball on again.
    if (player == owner_) return;
    // Possession is stamped in real time, while kicks and dribbles use match time, so the two
    // kinds of stamp cannot be subtracted from each other.
    possessionStart_ = core_.realTime();
    // The lock applies only when the ball goes straight from one player to another; releasing it
    // to nobody locks no one.
    if (owner_ != nullptr && player != nullptr && !owner_->isGoalkeeper()) {
        owner_->lock(lockSeconds, PlayerLock::NO_BALL_RECEIVING);
    }
    owner_ = player;
    // A loose ball keeps the team in possession, the last owner and the pass target, so an
    // arriving pass can still be recognised.
    if (player == nullptr) return;
    teamInPossession_ = &player->team();
    setLastOwner(player);
    if (player == passTarget_) {
        passTarget_ = nullptr;
        takeOnPass(*player);
    }
}

void MatchAI::takeOnPass(Player& receiver) {
    if (receiver.brain == nullptr) return;
    // The running direction; a receiver standing still runs the way it faces.
    Vec3 run(receiver.getVelocity().x, receiver.getVelocity().y, 0.f);
    if (run.isZeroXY()) run.setXY(receiver.facing.x, receiver.facing.y);
    const Vec3& ballVelocity = core_.ball().getVelocity();
    const Vec3 along(ballVelocity.x, ballVelocity.y, 0.f);
    float theta = along.isZeroXY() || run.isZeroXY() ? 0.f : run.angleXY(along);
    // A NaN angle would spread into the kick speed, so it counts as a ball running straight along.
    if (std::isnan(theta)) theta = 0.f;
    // Falls linearly with the angle between run and ball: full dribble speed at 0 degrees, half at
    // 90 and none at 180.
    const float speed = (1.f - std::fabs(theta) / kPi) * receiver.baseLimits().dribbleKickSpeed;
    PlayerBrain& brain = *receiver.brain;
    brain.pointAt(receiver);
    brain.dribbleKick(run, speed);
}

void MatchAI::setLastOwner(Player* player) {
    lastOwner_ = player;
    // A goalkeeper or null leaves the last outfield owner as it was, so the two fields can name
    // different players.
    if (player != nullptr && !player->isGoalkeeper()) lastOutfieldOwner_ = player;
}

void MatchAI::recordKick(const Vec3& position) {
    lastKickTime_ = core_.matchTime();
    lastKickPosition_ = position;
}

void MatchAI::recordDribble() { lastDribbleTime_ = core_.matchTime(); }

// --- the goalkeeper's danger -------------------------------------------------------------------

bool MatchAI::ballFlyingAtGoal() const {
    const Vec3& ball = core_.ballPosition();
    const Vec3& v = core_.ball().getVelocity();
    for (int t = 0; t < 2; ++t) {
        const MatchTeam& team = core_.teams().team(t);
        const Player& keeper = team.goalkeeper();
        if (keeper.isSentOff()) continue;
        // Towards the keeper's own goal, near enough and soon enough.
        if (!(v.y * static_cast<float>(direction(team.goalEnd())) < 0.f)) continue;
        // Measured to the keeper's own y, not the goal line, and without sign, so a ball that has
        // just passed the keeper still counts. The test above has ruled out v.y = 0, so the
        // divisions are defined.
        const float dy = keeper.getPosition().y - ball.y;
        if (!(std::fabs(dy) < kKeeperRange) || !(std::fabs(dy / v.y) < kKeeperHorizon)) continue;
        const float lineY = ownGoalLineY(team);
        // From (30, 85) with velocity (2, 20), the ball reaches y = 105 after 1 s at x = 32,
        // between the limits of 27.84 and 40.16.
        const float x = ball.x + v.x * (lineY - ball.y) / v.y;
        if (GameMath::inRange(x, kInnerPostLeft - 2.5f, kInnerPostRight + 2.5f)) {
            Log::get().log("Ball is flying at goal dangerously");
            return true;
        }
    }
    return false;
}

}  // namespace tv
