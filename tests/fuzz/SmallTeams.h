/*
 * Builds teams of eleven players whose names, ratings and skills follow from their position in the
 * loops, so every call with the same count gives equal data.
 */
#pragma once
// Small squads made in memory for the targets that need a valid database or league
// around the file they fuzz.

#include <memory>
#include <string>
#include <vector>

#include "core/records/SquadTeam.h"

namespace tv::fuzz {

inline std::vector<std::unique_ptr<PlainSquadTeam>> smallTeams(int count) {
    std::vector<std::unique_ptr<PlainSquadTeam>> teams;
    for (int i = 0; i < count; ++i) {
        auto team = std::make_unique<PlainSquadTeam>();
        team->index = i;
        team->name = "Team " + std::to_string(i);
        team->country = Country::ENG;
        team->note = "n/a";
        // Fits the signed byte up to i = 15, which gives 125, so count should not exceed 16.
        team->rating = static_cast<std::int8_t>(50 + 5 * i);
        for (int p = 0; p < 11; ++p) {
            auto player = team->createPlayer();
            // Runs on across the teams, so no two players share an index: player 3 of team 2 gets
            // 25.
            player->index = 11 * i + p;
            player->country = Country::ENG;
            player->firstName = "First" + std::to_string(p);
            player->lastName = "Last" + std::to_string(i);
            player->shortName = "F. Last" + std::to_string(i);
            player->position = p == 0 ? Position::GK : Position::CB;
            player->skills.setAll(40 + p);
            team->squad.push_back(std::move(player));
        }
        teams.push_back(std::move(team));
    }
    return teams;
}

}  // namespace tv::fuzz
