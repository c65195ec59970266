#pragma once
// Hands a side's human player logics from player to player. Each logic, when it is ready to
// switch, takes the nearest able outfield player to the ball that no other human holds
// (stick centred) or the able player that best fits the stick direction and is near the
// ball (stick pushed). The goalkeeper always keeps the goalkeeper logic.

namespace tv {

class GameCore;
class HumanBrain;
class MatchTeam;
class Player;
struct Vec3;

class TeamControl {
public:
    TeamControl(GameCore& core, MatchTeam& team) : core_(core), team_(team) {}

    // The automatic choice; once per match step, before the players are stepped.
    void update();
    // The next human logic in round-robin order moves to the player (a computer pass to a
    // team-mate of a human side). Nothing for a goalkeeper or a side without human logics.
    void giveHumanBrainTo(Player& player);
    // Off: every outfield player gets the shared computer brain at once.
    void setAutoSwitch(bool on);
    bool autoSwitch() const { return autoSwitch_; }
    // Round robin over the team's human logics; std::logic_error when it has none.
    HumanBrain& nextHumanBrain();
    // A new match: the round robin starts again with the first logic.
    void reset() { nextBrain_ = 0; }
    // The stick-pushed score of a player for a pitch direction (lower is better); a player
    // at the ball counts as lying exactly in the direction.
    static float switchScore(const Player& player, const Vec3& direction);

private:
    // Gives brain to chosen (may be null: nobody qualifies, nothing changes); the goalkeeper
    // gets the goalkeeper logic and every other holder of brain the computer one.
    void assign(HumanBrain& brain, Player* chosen);
    bool available(const Player& p, const HumanBrain& brain) const;

    GameCore& core_;
    MatchTeam& team_;
    int nextBrain_ = 0;
    bool autoSwitch_ = true;
};

}  // namespace tv
