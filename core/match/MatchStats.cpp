/*
 * Keeps the counters of both teams and derives the possession shares and the text summary from
 * them. Events add to a team's counters directly, whereas possession grows by one per counted play
 * step, so it measures time on the ball in steps. Bad team indices and kinds throw in the counter
 * access.
 */
#include "core/match/MatchStats.h"

#include <cstdio>
#include <stdexcept>

#include "core/match/GameCore.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"

namespace tv {

namespace {
// Indexed by the enum value, so the order must match StatKind.
constexpr std::array<std::string_view, kStatKindCount> kNames{
    "GOALS", "SHOTS_ON_GOAL", "POSSESSION", "CORNER_KICKS", "FOULS", "YELLOW_CARDS", "SECOND_YELLOW_CARDS",
    "RED_CARDS"};
}

std::string_view name(StatKind k) {
    // A negative value turns into a huge unsigned number, so the one upper check covers both ends.
    const auto i = static_cast<std::size_t>(k);
    return i < kStatKindCount ? kNames[i] : std::string_view("?");
}

std::size_t TeamStats::index(StatKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    if (i >= kStatKindCount) throw std::invalid_argument("unknown statistics kind.");
    return i;
}

void TeamStats::reset() {
    counters_.fill(0);
    // One step each makes a new match read 1 * 100 / 2 = 50 percent for both teams.
    counters_[index(StatKind::POSSESSION)] = 1;
}

MatchStats::MatchStats(GameCore& core) : core_(core) { reset(); }

void MatchStats::reset() {
    for (TeamStats& t : teams_) t.reset();
}

TeamStats& MatchStats::get(int teamIndex) {
    if (teamIndex < 0 || teamIndex > 1) throw std::invalid_argument("team index must be 0 or 1.");
    return teams_[static_cast<std::size_t>(teamIndex)];
}

const TeamStats& MatchStats::get(int teamIndex) const {
    if (teamIndex < 0 || teamIndex > 1) throw std::invalid_argument("team index must be 0 or 1.");
    return teams_[static_cast<std::size_t>(teamIndex)];
}

TeamStats& MatchStats::get(const MatchTeam& team) { return get(team.index()); }

void MatchStats::update() { countPossession(core_.ai().lastOwner(), core_.isPlayOn()); }

void MatchStats::countPossession(const Player* lastOwner, bool playOn) {
    // A goalkeeper holding the ball adds to neither side.
    if (!playOn || lastOwner == nullptr || lastOwner->isGoalkeeper()) return;
    get(lastOwner->team()).add(StatKind::POSSESSION);
}

int MatchStats::possessionPercent(int teamIndex) const {
    const long long a = teams_[0].get(StatKind::POSSESSION);
    const long long b = teams_[1].get(StatKind::POSSESSION);
    const long long sum = a + b;
    // With 2 and 1 steps the first team gets 200 / 3 = 66 and the second 100 - 66 = 34, so the
    // shares add up to 100. The 64-bit operands keep a * 100 from overflowing.
    const int first = sum > 0 ? static_cast<int>(a * 100 / sum) : 50;
    return teamIndex == 0 ? first : 100 - first;
}

int MatchStats::possessionPercent(const MatchTeam& team) const { return possessionPercent(team.index()); }

// Counts the shot as well, so a scorer's shot must not also go through addShotOnGoal.
void MatchStats::addGoal(const MatchTeam& team) {
    get(team).add(StatKind::GOALS);
    get(team).add(StatKind::SHOTS_ON_GOAL);
}

void MatchStats::addShotOnGoal(const MatchTeam& team) { get(team).add(StatKind::SHOTS_ON_GOAL); }

std::string MatchStats::summary() const {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%2d    GOALS   %2d\n%2d%% POSSESSION %2d%%\n%2d  CORNER KICKS  %2d\n",
                  teams_[0].get(StatKind::GOALS), teams_[1].get(StatKind::GOALS), possessionPercent(0),
                  possessionPercent(1), teams_[0].get(StatKind::CORNER_KICKS), teams_[1].get(StatKind::CORNER_KICKS));
    return buf;
}

}  // namespace tv
