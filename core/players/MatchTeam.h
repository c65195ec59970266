#pragma once
// One side of a match: its eleven players in squad order, outfield only and by distance to
// the ball; its tactics, record and kit for the current match, the human player logics of
// the controllers assigned to it, and the TeamControl that hands them from player to player.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ball/GoalEnd.h"
#include "core/records/TeamKit.h"
#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class HumanBrain;
class Player;
class SquadTeam;
class Tactics;
class TeamControl;

class MatchTeam {
public:
    static constexpr int kPlayers = 11;

    MatchTeam(GameCore& core, GoalEnd goalEnd, int index);
    ~MatchTeam();
    MatchTeam(const MatchTeam&) = delete;
    MatchTeam& operator=(const MatchTeam&) = delete;

    std::uint32_t mainColour() const { return kit_.colour(1); }
    Player* nearestToBall() const { return byDistance_[0]; }
    // The team's record for the match; not owned, must outlive the match.
    const SquadTeam* record() const { return record_; }
    void setRecord(const SquadTeam* record) { record_ = record; }
    // Active list, marks and the players' records for a new match. A missing record or a
    // squad below eleven throws std::invalid_argument naming the team.
    void setUp();
    bool hasHumanBrains() const { return !humanBrains_.empty(); }
    // Nearest outfield player that is not sent off (earlier squad slot on a tie); null when
    // there is none.
    Player* nearestPlayer(const Vec3& point) const;
    // The goalkeeper must be added first; at most eleven.
    void addPlayer(Player& player);
    // Replaces the team's human logics; players holding an old one get the computer brain
    // back first, so no player is left with a destroyed brain.
    void setHumanBrains(std::vector<std::unique_ptr<HumanBrain>> brains);
    Player* nearestOutfieldToBall() const { return nearestOutfield; }
    bool needsHumanPlayer() const { return hasHumanBrains(); }
    // Takes the player off the active list; team-mates behind it move up one place.
    void removePlayer(Player& player);
    Player& goalkeeper() const { return *players_[0]; }

    void mark(Player& player);
    void unmark(Player& player);
    void chooseKit(const MatchTeam* opponentInFirstKit);

    GameCore& core() { return core_; }
    Tactics& tactics() { return *tactics_; }
    TeamControl& control() { return *control_; }
    std::array<Player*, kPlayers>& byDistance() { return byDistance_; }
    Player& player(int slot) const;
    const std::vector<Player*>& outfield() const { return outfield_; }
    const std::vector<Player*>& active() const { return active_; }
    const std::vector<Player*>& marked() const { return marked_; }
    int count() const { return count_; }
    const std::vector<std::unique_ptr<HumanBrain>>& humanBrains() const { return humanBrains_; }
    GoalEnd goalEnd() const { return goalEnd_; }
    void setGoalEnd(GoalEnd end) { goalEnd_ = end; }
    MatchTeam& opponent() const { return *opponent_; }
    void setOpponent(MatchTeam& other) { opponent_ = &other; }
    int index() const { return index_; }
    const TeamKit& kit() const { return kit_; }

    // Written every step by the ball-player contact pass.
    Player* nearestOutfield = nullptr;
    Player* chaser = nullptr;

private:
    GameCore& core_;
    std::unique_ptr<Tactics> tactics_;
    std::array<Player*, kPlayers> byDistance_{};
    std::array<Player*, kPlayers> players_{};
    std::vector<Player*> outfield_;
    std::vector<Player*> active_;
    std::vector<Player*> marked_;
    int count_ = 0;
    std::vector<std::unique_ptr<HumanBrain>> humanBrains_;
    GoalEnd goalEnd_;
    MatchTeam* opponent_ = nullptr;
    std::unique_ptr<TeamControl> control_;
    int index_;
    const SquadTeam* record_ = nullptr;
    TeamKit kit_;
};

}  // namespace tv
