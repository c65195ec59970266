#pragma once
// Both sides of the match, created once with the GameCore: team 0 (home) starts UP_FIELD,
// team 1 DOWN_FIELD.

#include <array>
#include <cstddef>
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
    // Asked several times per player and step: inline, with the throw kept out of line.
    MatchTeam& team(int index) {
        if (index < 0 || index > 1) throwBadIndex();
        return *teams_[static_cast<std::size_t>(index)];
    }
    const MatchTeam& team(int index) const {
        if (index < 0 || index > 1) throwBadIndex();
        return *teams_[static_cast<std::size_t>(index)];
    }
    bool noHumans() const { return noHumans_; }

private:
    [[noreturn]] static void throwBadIndex();

    GameCore& core_;
    std::array<std::unique_ptr<MatchTeam>, 2> teams_;
    bool noHumans_ = true;
};

}  // namespace tv
