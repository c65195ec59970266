#pragma once
// A team's shape: a fixed 4-3-3 whose places shift with the ball, and the places for the
// kick-off and the restarts.

#include "core/Vec3.h"

namespace tv {

class MatchTeam;
class Player;

class Tactics {
public:
    explicit Tactics(MatchTeam& team) : team_(team) {}

    void update(const Vec3& ball) { ball_ = ball; }
    // The place in open play for the ball last given to update.
    Vec3 spotInPlay(const Player& player) const;
    // The base place of the formation (goal kicks).
    Vec3 centreSpot(const Player& player) const;
    // In the own half; the side that kicks off has two players at the centre spot, the
    // other keeps out of the centre circle.
    Vec3 kickOffSpot(const Player& player, bool kicksOff) const;
    Vec3 freeKickSpot(const Player& player) const { return spotInPlay(player); }
    Vec3 penaltySpot(const Player& player) const { return spotInPlay(player); }
    // The nearest active outfield player to the spot; null when there is none.
    Player* restartTaker(const Vec3& spot) const;

private:
    // The base place for a side attacking y = 0 (mirrored for the other end).
    Vec3 basePlace(int slot) const;

    MatchTeam& team_;
    Vec3 ball_{34.f, 52.5f, 0.f};
};

}  // namespace tv
