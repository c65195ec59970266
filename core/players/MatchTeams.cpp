/*
 * Creates the two teams, links them as opponents and passes the match set-up and the tactics step
 * on to them.
 */
#include "core/players/MatchTeams.h"

#include <stdexcept>

#include "core/match/GameCore.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/tactics/Tactics.h"

namespace tv {

MatchTeams::MatchTeams(GameCore& core) : core_(core) {
    teams_[0] = std::make_unique<MatchTeam>(core, GoalEnd::UP_FIELD, 0);
    teams_[1] = std::make_unique<MatchTeam>(core, GoalEnd::DOWN_FIELD, 1);
    teams_[0]->setOpponent(*teams_[1]);
    teams_[1]->setOpponent(*teams_[0]);
}

MatchTeams::~MatchTeams() = default;

void MatchTeams::throwBadIndex() { throw std::invalid_argument("team index must be 0 or 1."); }

void MatchTeams::step() {
    for (auto& t : teams_) t->tactics().update(core_.ballPosition());
}

// Needs the two teams to have different goal ends; with both at the end asked for, it throws.
MatchTeam& MatchTeams::teamNotAttacking(GoalEnd end) {
    for (auto& t : teams_) {
        if (t->goalEnd() != end) return *t;
    }
    throw std::logic_error("both teams attack the same end.");
}

void MatchTeams::setUp() {
    for (auto& t : teams_) {
        // Must precede the players' own setUp, which reads the record handed out here for its
        // ratings.
        t->setUp();
        for (int i = 0; i < MatchTeam::kPlayers; ++i) t->player(i).setUp();
    }
    teams_[0]->chooseKit(nullptr);
    // Team 1 compares against the kit team 0 has just chosen, so the order of these two calls
    // matters.
    teams_[1]->chooseKit(teams_[0].get());
    noHumans_ = !teams_[0]->hasHumanBrains() && !teams_[1]->hasHumanBrains();
}

}  // namespace tv
