#pragma once
// Something that happened in a match (a goal: kind 0). It keeps the team and player records
// by pointer; records outlive the match that refers to them.

#include "core/match/MatchPeriod.h"
#include "core/maths/Vec3.h"

namespace tv {

class PlayerRecord;
class TeamRecord;

struct MatchEvent {
    static constexpr int kGoal = 0;

    MatchTime time;
    const TeamRecord* team = nullptr;      // the team the event counts for
    const PlayerRecord* player = nullptr;  // who caused it; null when nobody is credited
    int kind = kGoal;
    Vec3 position;
    float value = 0.f;  // for a goal: the shot distance in metres
    bool ownGoal = false;

    float getValue() const { return value; }
    const PlayerRecord* getPlayer() const { return player; }
    const TeamRecord* getTeam() const { return team; }
    bool isOwnGoal() const { return ownGoal; }
};

}  // namespace tv
