/*
 * Runs the pause between a goal and the next kick-off. prepare() stores the event, builds the
 * message text and starts the timer inherited from TimedState. update() drives that timer and,
 * once the screen is black, hands over to the kick-off state. prepare() has to run for each goal,
 * because it alone renews the event, the message and the end time.
 */
#include "core/match/GoalState.h"

#include <charconv>
#include <cmath>

#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/match/KickOffState.h"
#include "core/match/MatchStates.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/players/PlayerBrain.h"
#include "core/records/PlayerRecord.h"
#include "core/records/SquadTeam.h"
#include "core/match/StepModes.h"

namespace tv {

namespace {

void appendNumber(std::string& out, int n) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

}  // namespace

void GoalState::prepare(Player* scorer, const MatchEvent& event) {
    pendingAction_ = nullptr;
    start(kDuration);
    scorer_ = scorer;
    event_ = event;
    message_.assign(event.ownGoal ? "OWN GOAL" : "G O A L !");
    if (event.player != nullptr) {
        message_ += "\nby ";
        message_ += event.player->text();
    }
    // The distance with one decimal, truncated: 17.46 m is written 17.4.
    const float tenths = event.value * 10.f;
    // Leaves the distance out when it is negative, not finite or too large, which also keeps the
    // cast to int defined.
    if (std::isfinite(tenths) && tenths >= 0.f && tenths < 1.0e8f) {
        const int n = static_cast<int>(tenths);
        message_ += " (";
        appendNumber(message_, n / 10);
        message_ += '.';
        appendNumber(message_, n % 10);
        message_ += "m)";
    }
}

bool GoalState::isCelebrating(const Player& player) const {
    const SquadTeam* record = player.team().record();
    // Compares addresses of records, not names. After an own goal event_.team is still the side
    // the goal counts for.
    if (record == nullptr || static_cast<const TeamRecord*>(record) != event_.team) return false;
    return core_.timeInState() > 0.3f + 0.5f * player.randomFactor();
}

void GoalState::accept(PlayerBrain& brain) { brain.onGoal(*this); }

void GoalState::update() {
    TimedState::update();
    if (!isFadedOut()) return;
    // The kick-off becomes current before the replay mode takes over the stepping.
    core_.setState(core_.states().kickOff());
    if (GameConfig::get().autoReplay) core_.setMode(core_.stepModes().replayMode());
}

}  // namespace tv
