/*
 * Answers where each player of one team should stand, from a table of spots per ball zone. Every
 * table spot has a displaced twin, the target, and the outfield answers start from targets, turned
 * round for the team's end by spotFor. Play, penalties, free kicks and kick-offs then each adjust
 * that spot to their own distance rules. A table must be set before the answers mean anything, and
 * update must run before spotInPlay, which relies on the zone it stores.
 */
#include "core/tactics/Tactics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "core/ball/BallCollisions.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/players/GoalkeeperBrain.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/match/RestartStates.h"
#include "core/tactics/TacticsFile.h"

namespace tv {

namespace {

constexpr float kPitchLength = 105.f;  // metres
constexpr float kCentreX = 34.f;
constexpr float kCentreY = 52.5f;

// Outfield players stand clear of the penalty-area lines at a penalty; the area counts its
// lines as inside.
constexpr float kPenaltyAreaDepth = 16.5f;  // metres from the goal line
constexpr float kClearOfLine = 0.01f;       // metres

// While a goalkeeper holds the ball nobody comes closer than this to it (metres).
constexpr float kHoldingClearance = 5.f;
// Larger than the clearance, so even a spot that starts right at the ball ends outside it.
constexpr float kHoldingPush = 6.f;

constexpr float kKickOffCircle = 9.65f;  // centre circle plus half a metre

}  // namespace

Tactics::Tactics(MatchTeam& team) : team_(team), core_(team.core()) {}

void Tactics::throwBadSlot(int zone, int column) {
    throw std::logic_error("tactics target out of range: zone " + std::to_string(zone) + " column " +
                           std::to_string(column));
}

void Tactics::throwBadZone(int zone) {
    throw std::logic_error("tactics zone out of range: " + std::to_string(zone));
}

void Tactics::setTable(const TacticsFile& file) {
    for (int zone = 0; zone < kZoneCount; ++zone) {
        for (int j = 0; j < kPlayerCount; ++j) {
            spots_[slot(zone, j)] = file.spot(zone, j);
            redisplace(zone, j);
        }
    }
    // Set last, so if reading a spot throws, a team without a table still counts as having none.
    hasTable_ = true;
}

void Tactics::reset() {
    ticker_.reset();
    // Starts from the present match time, so the first update does not receive the time before the
    // reset as elapsed. The targets themselves stay as they are.
    tickedUntil_ = core_.matchTime();
    nextZone_ = 0;
    nextPlayer_ = 0;
    currentZone_ = ballZone(GameConfig::pitchCentre, team_.goalEnd());
}

const Vec3& Tactics::spot(int zone, int column) const { return spots_[slot(zone, column)]; }

const Vec3& Tactics::target(int zone, int column) const { return targets_[slot(zone, column)]; }

// Starts from the table spot, not from the old target, so displacements never add up and a target
// stays within 2.5 m of its spot. A first draw of 0.5 gives 1.5 m.
void Tactics::redisplace(int zone, int column) {
    Random& random = GameMath::random();
    const float length = 0.5f + 2.f * random.nextFloat();
    const float angle = 2.f * std::numbers::pi_v<float> * random.nextFloat();
    Vec3& target = targets_[slot(zone, column)];
    target = spots_[slot(zone, column)];
    target.addXY(length * std::cos(angle), length * std::sin(angle));
}

void Tactics::update(const Vec3& ballPosition) {
    currentZone_ = ballZone(ballPosition, team_.goalEnd());
    // The ticker hears match time, not calls: a restart that places the players updates
    // the shape again within the same step without re-displacing twice.
    const float now = core_.matchTime();
    float elapsed = now - tickedUntil_;
    if (!(elapsed >= 0.f)) elapsed = 0.f;  // a clock that went back (new match) restarts here
    tickedUntil_ = now;
    for (int ticks = ticker_.tick(elapsed); ticks > 0; --ticks) {
        redisplace(nextZone_, nextPlayer_);
        // Goes through all zones for one column before moving to the next, so a full round of 35
        // times 10 targets takes 350 s of match time.
        if (++nextZone_ == kZoneCount) {
            nextZone_ = 0;
            if (++nextPlayer_ == kPlayerCount) nextPlayer_ = 0;
        }
    }
}

Vec3 Tactics::seenFromOwnEnd(const Vec3& tableSpot) const {
    return team_.goalEnd() == GoalEnd::DOWN_FIELD ? mirroredSpot(tableSpot) : tableSpot;
}

Vec3 Tactics::spotFor(const Player& player, int zone) const {
    if (zone < 0 || zone >= kZoneCount) throwBadZone(zone);
    if (player.isGoalkeeper()) return goalkeeperSpot(core_, player);
    // A sent-off player has no column; it keeps its last one's spot (it is parked anyway).
    const int column = std::clamp(player.activeIndex - 1, 0, kPlayerCount - 1);
    return seenFromOwnEnd(targets_[slot(zone, column)]);
}

Vec3 Tactics::goalkeeperSpot(GameCore& core, const Player& goalkeeper) {
    Vec3 spot;
    GoalkeeperBrain::goalkeeperSpot(core, goalkeeper, spot);
    return spot;
}

Vec3 Tactics::spotInPlay(const Player& player) const {
    // Either side's goalkeeper holding the ball sends the outfield players to their centre spots.
    if (!core_.ai().ownerIsGoalkeeper() || player.isGoalkeeper()) return spotFor(player, currentZone_);
    Vec3 spot = spotFor(player, kCentreZone);
    // The ball to even metres, so the pushed spots do not jitter with every small move.
    const Vec3& ball = core_.ballPosition();
    // A ball at (35.3, 101.9) counts as (34, 100). The clearance below is measured from this
    // rounded point.
    const Vec3 rounded(2.f * std::floor(ball.x / 2.f), 2.f * std::floor(ball.y / 2.f), 0.f);
    Vec3 away(spot.x - rounded.x, spot.y - rounded.y, 0.f);
    if (away.len2XY() < kHoldingClearance * kHoldingClearance) {
        // A spot exactly on the rounded ball has no direction to normalise, so it is pushed up the
        // pitch, away from the team's own goal.
        if (away.isZeroXY()) away.setXY(0.f, static_cast<float>(direction(team_.goalEnd())));
        away.normalizeXY();
        // The push is added to the distance already there: a spot 3 m from the rounded ball ends 9
        // m from it.
        spot.addScaledXY(away, kHoldingPush);
    }
    return spot;
}

void Tactics::keepAway(Vec3& spot, const Player& player, const Vec3& kickSpot) const {
    constexpr float kRadius2 = kKeepAwayRadius * kKeepAwayRadius;  // 83.722496
    Vec3 away(spot.x - kickSpot.x, spot.y - kickSpot.y, 0.f);
    if (!(away.len2XY() < kRadius2)) return;
    // Standing on the kick spot itself gives no direction: step back towards the own goal.
    if (away.isZeroXY()) away.setXY(0.f, -static_cast<float>(direction(team_.goalEnd())));
    away.normalizeXY();
    const float radius = kKeepAwayRadius + player.randomFactor();
    Vec3 moved(kickSpot.x + away.x * radius, kickSpot.y + away.y * radius, 0.f);
    if (!BallCollisions::isOnPitch(moved)) {
        // Mirrors the move through the kick spot. With a random factor of 0 and a kick spot at x =
        // 3, a push towards x = -6.15 leaves the pitch and becomes x = 12.15.
        moved.setXY(kickSpot.x - away.x * radius, kickSpot.y - away.y * radius);
        // Both sides off the pitch only happens right at a corner; stay on the pitch then.
        if (!BallCollisions::isOnPitch(moved)) BallCollisions::clampToPitch(0.f, moved);
    }
    spot = moved;
}

Vec3 Tactics::penaltySpot(const Player& player, const Vec3& kickSpot) const {
    Vec3 spot = spotFor(player, ballZone(kickSpot, team_.goalEnd()));
    if (player.isGoalkeeper()) return spot;
    // Limits y to 16.51..88.49 before the push. From a kick spot inside the area, the push then
    // leads further out: with the kick at (34, 11), a spot at (34, 5) first becomes y = 16.51 and
    // then 20.15 plus the random factor.
    spot.y = GameMath::clamp(spot.y, kPenaltyAreaDepth + kClearOfLine, kPitchLength - kPenaltyAreaDepth - kClearOfLine);
    keepAway(spot, player, kickSpot);
    return spot;
}

Vec3 Tactics::penaltySpot(const Player& player, const PenaltyKickState& restart) const {
    return penaltySpot(player, restart.spot());
}

Vec3 Tactics::penaltySpot(const Player& player) const { return penaltySpot(player, core_.states().penaltyKick()); }

// The two points have separate roles: zonePoint picks the formation zone, kickSpot is what players
// keep clear of. A goalkeeper keeps its own positioning.
Vec3 Tactics::freeKickSpot(const Player& player, const Vec3& kickSpot, const Vec3& zonePoint) const {
    Vec3 spot = spotFor(player, ballZone(zonePoint, team_.goalEnd()));
    if (!player.isGoalkeeper()) keepAway(spot, player, kickSpot);
    return spot;
}

Vec3 Tactics::freeKickSpot(const Player& player, const FreeKickState& restart) const {
    return freeKickSpot(player, restart.spot(), restart.zonePoint());
}

Vec3 Tactics::freeKickSpot(const Player& player) const { return freeKickSpot(player, core_.states().freeKick()); }

Vec3 Tactics::centreSpot(const Player& player) const { return spotFor(player, kCentreZone); }

Vec3 Tactics::kickOffSpot(const Player& player, bool kicking) const {
    if (player.isGoalkeeper()) return goalkeeperSpot(core_, player);
    const std::vector<Player*>& active = team_.active();
    const std::size_t n = active.size();
    // The size test comes first because n - 2 is unsigned and would wrap round for a shorter list.
    if (kicking && n >= 2 && active[n - 2] == &player) return Vec3(kCentreX - 1.f, kCentreY, 0.f);
    if (kicking && n >= 1 && active[n - 1] == &player) return Vec3(kCentreX + 1.f, kCentreY, 0.f);
    Vec3 spot = centreSpot(player);
    const GoalEnd end = team_.goalEnd();
    if (end == GoalEnd::UP_FIELD) spot.y = std::max(spot.y, kCentreY + 1.5f);
    else spot.y = std::min(spot.y, kCentreY - 1.5f);
    const float r = kKickOffCircle + player.randomFactor();
    const float dx = spot.x - kCentreX;
    const float dy = spot.y - kCentreY;
    // Moves the spot back along y to the edge of the circle and keeps its x. For an UP_FIELD team
    // with r = 9.65, a spot at (37, 54) goes to y = 61.67. The test guarantees that the root is
    // taken of a positive number.
    if (dx * dx + dy * dy < r * r) spot.y = kCentreY - std::sqrt(r * r - dx * dx) * static_cast<float>(direction(end));
    return spot;
}

// Compares formation targets, not where the players are at the moment, so the choice follows the
// table even when the team is out of shape.
Player* Tactics::restartTaker(const Vec3& point) const {
    const int zone = ballZone(point, team_.goalEnd());
    Player* best = nullptr;
    float bestD2 = 0.f;
    int bestColumn = kPlayerCount;
    for (Player* p : team_.active()) {
        if (p->isGoalkeeper() || p->isSentOff()) continue;
        const int column = p->activeIndex - 1;
        // Skips players without a table column, for whom slot would throw.
        if (column < 0 || column >= kPlayerCount) continue;
        const float d2 = seenFromOwnEnd(targets_[slot(zone, column)]).dist2XY(point);
        if (best == nullptr || d2 < bestD2 || (d2 == bestD2 && column < bestColumn)) {
            best = p;
            bestD2 = d2;
            bestColumn = column;
        }
    }
    return best;
}

}  // namespace tv
