#pragma once
// Per-team counters of goals, shots on goal, possession, corners, fouls and cards. The
// shell takes the final score from GOALS.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tv {

class GameCore;
class MatchTeam;
class Player;

enum class StatKind : int {
    GOALS = 0,
    SHOTS_ON_GOAL,
    POSSESSION,
    CORNER_KICKS,
    FOULS,
    YELLOW_CARDS,
    SECOND_YELLOW_CARDS,
    RED_CARDS,
};

inline constexpr std::size_t kStatKindCount = 8;
constexpr int ordinal(StatKind k) { return static_cast<int>(k); }
std::string_view name(StatKind k);

class TeamStats {
public:
    // Every counter 0 except POSSESSION, which starts at 1 so that the shares are defined.
    void reset();
    int get(StatKind kind) const { return counters_[index(kind)]; }
    void add(StatKind kind, int n = 1) { counters_[index(kind)] += n; }

private:
    static std::size_t index(StatKind kind);
    std::array<int, kStatKindCount> counters_{0, 0, 1, 0, 0, 0, 0, 0};
};

class MatchStats {
public:
    explicit MatchStats(GameCore& core);

    // Three lines, home value first: goals, possession percentages, corner kicks.
    std::string summary() const;
    // Once per play step: possession goes to the team of the last outfield owner while
    // play is on; nothing before the first touch.
    void update();
    // Possession step counted for the given last owner (null: nobody yet).
    void countPossession(const Player* lastOwner, bool playOn);
    // First team: its share truncated; second team: 100 minus that.
    int possessionPercent(int teamIndex) const;
    int possessionPercent(const MatchTeam& team) const;
    TeamStats& get(int teamIndex);
    const TeamStats& get(int teamIndex) const;
    TeamStats& get(const MatchTeam& team);
    void addGoal(const MatchTeam& team);  // GOALS and SHOTS_ON_GOAL
    void reset();
    void addShotOnGoal(const MatchTeam& team);

private:
    GameCore& core_;
    std::array<TeamStats, 2> teams_;
};

}  // namespace tv
