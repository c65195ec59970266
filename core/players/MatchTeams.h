#pragma once
// Both sides of the match, created once with the GameCore: team 0 (home) starts UP_FIELD,
// team 1 DOWN_FIELD.

#include <array>
#include <memory>

#include "core/ball/GoalEnd.h"

namespace tv {

class GameCore;
class MatchTeam;

class MatchTeams {
public:
    explicit MatchTeams(GameCore& core);
    ~MatchTeams();

    // Both teams' tactics follow the ball.
    void step();
    // The first team whose goal end differs from end; std::logic_error when there is none.
    MatchTeam& teamNotAttacking(GoalEnd end);
    // Every team and player for a new match, the kits, and whether nobody plays by hand.
    void setUp();
    MatchTeam& team(int index);
    const MatchTeam& team(int index) const;
    bool noHumans() const { return noHumans_; }

private:
    GameCore& core_;
    std::array<std::unique_ptr<MatchTeam>, 2> teams_;
    bool noHumans_ = true;
};

}  // namespace tv
