#pragma once
// Judges fouls (whether to stop play, where to restart, whether to show a card), ends the
// periods, switches ends between them, says who kicks off, and books and sends off players.
// Every random draw comes from GameMath::random(), so a match's fouls follow from its seeds.

#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class MatchTeam;
class Player;

class Referee {
public:
    explicit Referee(GameCore& core) : core_(core) {}

    float strictness() const { return 0.5f; }
    // The first kick-off team in periods with an even ordinal, its opponent otherwise.
    MatchTeam& kickOffTeam() const;
    // Team 0 UP_FIELD, team 1 DOWN_FIELD, a random first kick-off team, a fresh limit.
    void reset();
    bool isPlayOn() const;
    void sendOff(Player& player);
    bool isBooked(const Player& player) const;
    // Reported by the tackle that fouled. A penalty (in the area the fouled side attacks) or
    // a free kick for the fouled side, perhaps with a card; or play goes on (advantage).
    // True when play was stopped.
    bool foul(Player& fouler, Player& fouled);
    // Where a foul of fouler on fouled is restarted: 0.5 m from the fouled player towards
    // the fouler, 0.1 m inside the lines at least.
    static Vec3 foulSpot(const Player& fouler, const Player& fouled);
    // How severe a foul is, before any draw: 0 (running away, ball at the spot) to
    // strictness (running straight in, ball 3 m or more away), doubled on a goalkeeper.
    float severity(const Player& fouler, const Player& fouled, const Vec3& spot);
    // The period may run at most 10 % over its real length.
    float resetLimit();
    // The end-of-period check, once per play step.
    void update();
    bool isMatchOver() const;
    void book(Player& player);
    bool penaltyJustTaken() const;
    void extendLimit(float seconds);
    float endLimit() const { return endLimit_; }

private:
    void endPeriod();

    GameCore& core_;
    MatchTeam* firstKickOffTeam_ = nullptr;
    float endLimit_ = 0.f;
};

}  // namespace tv
