#pragma once
// Hands a side's human player logics from player to player: each takes the nearest able
// outfield player to the ball that no other human holds, when it is ready to switch.

namespace tv {

class GameCore;
class HumanBrain;
class MatchTeam;
class Player;

class TeamControl {
public:
    TeamControl(GameCore& core, MatchTeam& team) : core_(core), team_(team) {}

    void update();
    void giveHumanBrainTo(Player& player);
    // Off: every outfield player gets the shared computer brain.
    void setAutoSwitch(bool on);
    bool autoSwitch() const { return autoSwitch_; }
    HumanBrain& nextHumanBrain();
    void reset() { nextBrain_ = 0; }

private:
    void release(HumanBrain& brain);

    GameCore& core_;
    MatchTeam& team_;
    int nextBrain_ = 0;
    bool autoSwitch_ = true;
};

}  // namespace tv
