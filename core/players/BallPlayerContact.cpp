/*
 * Owns the players and runs their part of a match step. The step first stops a ball that moved far
 * enough to skip past somebody, then stores every player's distance to the ball and to its landing
 * point. Those stored distances order the lists from which each team's nearest outfield player and
 * chaser are picked. Only then do team control, player states and brains run, followed by ball
 * touches and movement. The order matters, as each stage reads what the earlier ones wrote.
 */
#include "core/players/BallPlayerContact.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/ball/Ball.h"
#include "core/ball/BallTrajectory.h"
#include "core/match/GameCore.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/players/PlayerState.h"
#include "core/players/TeamControl.h"

namespace tv {

namespace {

// Stable insertion sort: equal keys keep the previous step's order. The lists hardly change
// from one step to the next, so most entries stay where they are: the key of the entry
// before is kept at hand for that test.
template <class It, class Key>
void insertionSort(It first, It last, Key key) {
    // An empty range has no first element from which to take a key.
    if (first == last) return;
    float before = key(*first);  // the key of the entry at i - 1
    for (It i = first + 1; i != last; ++i) {
        auto value = *i;
        const float k = key(value);
        // Written as a negated test so that equal keys, and a NaN key, leave the entry where it
        // is.
        if (!(before > k)) {
            before = k;
            continue;
        }
        // The entry before moves up to i, so the key before the next one stays.
        It j = i;
        // The test above has already shown that the first move is needed, so the loop checks its
        // condition afterwards.
        do {
            *j = *(j - 1);
            --j;
        } while (j != first && key(*(j - 1)) > k);
        *j = value;
    }
}

}  // namespace

BallPlayerContact::BallPlayerContact(GameCore& core) : core_(core) {}

void BallPlayerContact::sortByDistanceTo(std::span<Player*> list, const Vec3& point, int start, int count) {
    // Negative values are refused before the casts to an unsigned type, where they would turn
    // huge. The limit on count protects the fixed-size array below.
    if (start < 0 || count < 0 || count > kPlayerCount || static_cast<std::size_t>(start) + static_cast<std::size_t>(count) > list.size()) {
        throw std::out_of_range("sort range outside the player list.");
    }
    // Each player's distance is kept beside it, so it is computed once per sort.
    std::array<std::pair<float, Player*>, kPlayerCount> keyed{};
    for (int i = 0; i < count; ++i) {
        Player* p = list[static_cast<std::size_t>(start + i)];
        keyed[static_cast<std::size_t>(i)] = {p->getPosition().dist2XY(point), p};
    }
    insertionSort(keyed.begin(), keyed.begin() + count, [](const std::pair<float, Player*>& e) { return e.first; });
    for (int i = 0; i < count; ++i) list[static_cast<std::size_t>(start + i)] = keyed[static_cast<std::size_t>(i)].second;
}

// Sorts by the distances stored in the last stepPlayers, not by current positions.
void BallPlayerContact::sortByBallDistance(std::span<Player*> list) {
    insertionSort(list.begin(), list.end(), [](const Player* p) { return p->toBallDist2; });
}

// Relies on stored distances as well; when the ball has no high flight they equal the ball
// distances.
void BallPlayerContact::sortByTargetDistance(std::span<Player*> list) {
    insertionSort(list.begin(), list.end(), [](const Player* p) { return p->toTargetDist2; });
}

BallPlayerContact::~BallPlayerContact() = default;

void BallPlayerContact::throwNoPlayer() { throw std::out_of_range("no player at that index."); }

void BallPlayerContact::createPlayers() {
    if (hasPlayers()) throw std::logic_error("players already created.");
    int n = 0;
    for (int t = 0; t < 2; ++t) {
        MatchTeam& team = core_.teams().team(t);
        for (int i = 0; i < MatchTeam::kPlayers; ++i) {
            auto p = std::make_unique<Player>(core_, team, i == 0);
            // Numbers run on across both teams, so a player's number is also its index in
            // players_.
            p->number = n;
            // The lists hold plain pointers while players_ owns the objects, so the pointer is
            // taken before the move empties p.
            byBallDistance_[static_cast<std::size_t>(n)] = p.get();
            byTargetDistance_[static_cast<std::size_t>(n)] = p.get();
            players_[static_cast<std::size_t>(n)] = std::move(p);
            ++n;
        }
    }
}

void BallPlayerContact::catchFastBall() {
    const Vec3& previous = core_.previousBallPosition();
    const Vec3& current = core_.ballPosition();
    // Only a ball that moved at least 0.5 m in the step (0.25 squared) and is low enough for the
    // keeper's reach needs this search.
    if (current.z > Player::kKeeperReach || previous.dist2XY(current) < 0.25f) return;
    // A box around the path, widened by the same 0.5 m as the exact test, rejects most players
    // cheaply. A path from (10,50) to (11,50) gives x 9.5 to 11.5 and y 49.5 to 50.5.
    const float minX = std::min(previous.x, current.x) - 0.5f;
    const float maxX = std::max(previous.x, current.x) + 0.5f;
    const float minY = std::min(previous.y, current.y) - 0.5f;
    const float maxY = std::max(previous.y, current.y) + 0.5f;
    // The ball stops at the first player on its path, the one nearest where it came from.
    Player* first = nullptr;
    float firstDist2 = 0.f;
    for (const auto& owned : players_) {
        Player& p = *owned;
        const Vec3& pos = p.getPosition();
        if (p.isLocked() || p.isSentOff() || !(p.reachHeight() > current.z)) continue;
        if (pos.x < minX || pos.x > maxX || pos.y < minY || pos.y > maxY) continue;
        if (pos.dist2ToSegmentXY(previous, current) > 0.25f) continue;
        const float d2 = pos.dist2XY(previous);
        if (first == nullptr || d2 < firstDist2) {
            first = &p;
            firstDist2 = d2;
        }
    }
    if (first == nullptr) return;
    // Puts the ball on the side of the player it came from, at its current height. With the player
    // at (11,50) and the ball from (10,50), it lands at (10.46,50).
    Vec3 at = previous;
    at.subXY(first->getPosition());
    at.z = 0.f;
    // A ball that started exactly on the player gives no direction, and setLengthXY would leave
    // the zero vector as it is, so a fixed direction stands in.
    if (at.isZeroXY()) at.set(0.f, 1.f, 0.f);
    // 0.54 m lies inside the 0.6 m touch radius (0.36 squared) used in stepPlayers.
    at.setLengthXY(0.54f);
    at.addXY(first->getPosition());
    at.z = current.z;
    const Vec3 velocity = core_.ball().getVelocity();
    core_.launchBall(at, velocity);
    Log::get().logf("FAST MOVING BALL HIT: %s", first->toString().c_str());
}

void BallPlayerContact::stepPlayers(float dt) {
    for (const auto& p : players_) {
        // Done before any distance is taken, so the sorting sees a sent-off player at the parking
        // spot.
        if (p->isSentOff()) p->getPosition() = Player::kParkingSpot;
    }
    // Has to come before the distances below, since it may relaunch the ball from another place.
    catchFastBall();

    const BallTrajectory& trajectory = core_.trajectory();
    // Only a flight rising above 1.85 m sends players to the landing point; for lower balls the
    // target is the ball itself.
    const bool hasTarget = trajectory.flight().getApexHeight() > 1.85f;
    const Vec3& target = trajectory.flight().getLandingPosition();
    const Vec3& ball = core_.ballPosition();
    for (const auto& owned : players_) {
        Player& p = *owned;
        p.toBall.set(ball.x - p.getPosition().x, ball.y - p.getPosition().y, 0.f);
        p.toBallDist2 = p.toBall.len2XY();
        if (hasTarget) {
            p.toTarget.set(target.x - p.getPosition().x, target.y - p.getPosition().y, 0.f);
            p.toTargetDist2 = p.toTarget.len2XY();
        } else {
            p.toTarget = p.toBall;
            p.toTargetDist2 = p.toBallDist2;
        }
    }
    auto ballKey = [](const Player* p) { return p->toBallDist2; };
    auto targetKey = [](const Player* p) { return p->toTargetDist2; };
    insertionSort(byBallDistance_.begin(), byBallDistance_.end(), ballKey);
    for (int t = 0; t < 2; ++t) {
        auto& list = core_.teams().team(t).byDistance();
        if (hasTarget) insertionSort(list.begin(), list.end(), targetKey);
        else insertionSort(list.begin(), list.end(), ballKey);
    }
    if (hasTarget) insertionSort(byTargetDistance_.begin(), byTargetDistance_.end(), targetKey);

    for (int t = 0; t < 2; ++t) {
        MatchTeam& team = core_.teams().team(t);
        auto& list = team.byDistance();
        // Looking one place further is enough with a single goalkeeper in the list.
        team.nearestOutfield = list[0]->isGoalkeeper() ? list[1] : list[0];
        // The nearest unlocked outfield player still on the pitch chases. If all of them are
        // locked, the second pass accepts a locked one; with none left the chaser is null.
        Player* chaser = nullptr;
        for (Player* p : list) {
            if (!p->isLocked() && !p->isGoalkeeper() && !p->isSentOff()) {
                chaser = p;
                break;
            }
        }
        if (chaser == nullptr) {
            for (Player* p : list) {
                if (!p->isGoalkeeper() && !p->isSentOff()) {
                    chaser = p;
                    break;
                }
            }
        }
        team.chaser = chaser;
    }
    // Runs after the loop above, so each team's control finds the chasers of both teams already
    // chosen.
    for (int t = 0; t < 2; ++t) core_.teams().team(t).control().update();
    // Cleared before the players act, so the ownerChanged tests below reflect only what happens
    // from here on.
    core_.ai().clearOwnerChanged();

    // Every state and brain is updated before anybody is moved, so no player decides on positions
    // already half advanced by this step.
    for (const auto& owned : players_) {
        Player& p = *owned;
        p.timeInState += core_.scaledStep();
        p.state().update();
        PlayerBrain::step(p, *p.brain);
    }

    for (const auto& owned : players_) {
        Player& p = *owned;
        // The distance first: it rules out nearly everybody.
        if (p.toBallDist2 < 0.36f && !core_.ai().ownerChanged() && ball.z <= p.reachHeight() && p.isFree() &&
            !p.isGoalkeeper()) {
            core_.ai().touch(&p, 0.3f);
        }
        // Not free, not fully locked and not sent off: a lock on receiving only. Asked lock
        // first, as hardly anybody is locked.
        if (p.isLocked() && p.lockKind() != PlayerLock::FULL && !p.isSentOff() && p.toBallDist2 > 4.5f) p.clearLock();
        p.getPosition().addScaled(p.getVelocity(), dt);
        const Vec3& v = p.getVelocity();
        // A standing player keeps the last facing, and a NaN velocity is kept out of it.
        if (!v.isZeroXY() && v.isValid()) {
            p.facing.set(v.x, v.y, 0.f);
            p.facing.normalizeXY();
        }
    }
    // If no change of owner was recorded in the step, the AI is told that nobody touched the ball.
    if (!core_.ai().ownerChanged()) core_.ai().touch(nullptr, 0.3f);
}

}  // namespace tv
