#pragma once
// Ends the periods, switches ends between them, says who kicks off, and books and sends
// off players. Fouls are whistled simply (no cards are judged yet).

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
    // A free kick (a penalty in the area) for the fouled side; true when play stopped.
    bool foul(Player& fouler, Player& fouled);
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
