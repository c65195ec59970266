#pragma once
// The player-logic side of a restart, shared by the human and the computer outfield brains:
// the taker of a corner, free kick, penalty or throw-in, and every player of the side
// kicking off, prepares the kick or pass as the state's pendingAction; the state runs it
// once the taker stands at the ball.
//
// A side is computer-run when it has no human players (so no human can hold the taker).
// It kicks after a short wait. A human-run side plays the restart by pad (PASS for a short
// pass to the best team-mate in the stick direction, a SHOOT release for a kick charged by
// the hold time) and still gets it taken automatically after a longer wait, so a restart is
// never stuck. Each handler is called from the brain's handler for the state, with the brain
// pointed at the player.

namespace tv {

class CornerKickState;
class FreeKickState;
class GoalKickState;
class KickOffState;
class PenaltyKickState;
class Player;
class PlayerBrain;
class ThrowInState;

class RestartTaker {
public:
    // Waiting times (seconds in the state) before the computer kick is made.
    static constexpr float kComputerWait = 3.f;
    static constexpr float kHumanWait = 5.f;
    static constexpr float kHumanPenaltyWait = 15.f;
    static constexpr float kComputerKickOffWait = 2.f;
    static constexpr float kHumanKickOffWait = 6.f;

    // For the state's taker: walks up once the kick is prepared, otherwise prepares it, and
    // returns true. Any other player is left to the brain (false).
    static bool onCorner(PlayerBrain& brain, CornerKickState& state);
    static bool onFreeKick(PlayerBrain& brain, FreeKickState& state);
    static bool onPenalty(PlayerBrain& brain, PenaltyKickState& state);
    static bool onThrowIn(PlayerBrain& brain, ThrowInState& state);
    // The goalkeeper's goal kick: long up the pitch after the wait, or at once with the
    // charge of a SHOOT release on a human-run side (stick direction, else straight on).
    static bool onGoalKick(PlayerBrain& brain, GoalKickState& state);
    // For every player of the kicking team, after the whistle and while nothing is
    // prepared: a pass to a team-mate; whether this player prepared it. With nobody to
    // receive it the kick-off waits. Walking to the kick-off places is the brain's.
    static bool onKickOff(PlayerBrain& brain, KickOffState& state);

    static bool isComputerRun(const Player& taker);
};

}  // namespace tv
