/*
 * Supplies league tests with a scratch folder, whole-file reads and writes, and ready-made squads.
 * TeamSet owns its teams and lends out pointers to them, which is the form in which a new
 * championship takes its teams.
 */
#pragma once
// Helpers of the league tests (small teams made in memory); the shared ones are in
// support/ScratchFiles.h.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/support/FileIO.h"
#include "core/records/SquadTeam.h"
#include "support/ScratchFiles.h"

namespace tv::test {

// Takes no argument, so the call inside picks the shared overload that takes a name.
inline std::filesystem::path scratchDir() { return scratchDir("league"); }

// A read that yields no value comes back as an empty vector, so a caller cannot tell it from an
// empty file.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    return readFileBytes(path).value_or(std::vector<std::uint8_t>{});
}

// ASSERT_TRUE needs a void function and leaves just this helper on failure; the calling test is
// marked failed but carries on.
inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(writeFileAtomic(path, bytes)) << path;
}

// Database-like teams made in memory: team i has database index i, eleven players with
// database indices 11 * i .. 11 * i + 10, and the given rating.
class TeamSet {
public:
    TeamSet(int count, const std::vector<std::string>& names = {}, int rating = 60) {
        for (int i = 0; i < count; ++i) {
            auto team = std::make_unique<PlainSquadTeam>();
            team->index = i;
            team->name = i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                            : "Team " + std::to_string(i);
            team->country = Country::ENG;
            team->note = "n/a";
            // Spreads the ratings so that neighbouring teams differ: from 60, teams 0 to 3 get 60,
            // 67, 74 and 62. The addition is at most 18, which has to fit the eight-bit rating
            // too.
            team->rating = static_cast<std::int8_t>(rating + (i * 7) % 19);
            team->homeKit.colours = {0xffff0000u + static_cast<std::uint32_t>(i), 0xffffffffu, 0xff000000u, 0, 0};
            team->awayKit.colours = {0xff0000ffu, 0xff00ff00u + static_cast<std::uint32_t>(i), 0xffffffffu, 0, 0};
            for (int p = 0; p < 11; ++p) {
                auto player = team->createPlayer();
                // Unique across the whole set: player 3 of team 2 gets 11 * 2 + 3 = 25.
                player->index = 11 * i + p;
                player->firstName = "First" + std::to_string(p);
                player->lastName = "Last" + std::to_string(i);
                player->shortName = "F. Last" + std::to_string(i) + "-" + std::to_string(p);
                player->country = Country::ENG;
                player->position = p == 0 ? Position::GK : Position::CB;
                player->skills.setAll(40 + p);
                team->squad.push_back(std::move(player));
            }
            teams_.push_back(std::move(team));
        }
    }

    // The pointers are borrowed and last as long as this TeamSet does.
    std::vector<const SquadTeam*> pointers() const {
        std::vector<const SquadTeam*> out;
        for (const auto& t : teams_) out.push_back(t.get());
        return out;
    }
    // The index is not checked; i has to be in 0..count - 1.
    PlainSquadTeam& operator[](int i) { return *teams_[static_cast<std::size_t>(i)]; }

private:
    std::vector<std::unique_ptr<PlainSquadTeam>> teams_;
};

}  // namespace tv::test
