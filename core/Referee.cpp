/*
 * Decides when a period ends and carries out fouls, bookings and dismissals. The update compares
 * the clock with a stored limit, and ending a period moves the match to PERIOD_END, swaps the ends
 * and starts the next period unless the match is over. Fouls prepare a restart state first and
 * then hand it to the whistle. The limit belongs to the clock's current period, so it is renewed
 * after each change of period.
 */
#include "core/Referee.h"

#include <cmath>
#include <stdexcept>

#include "core/AudioSink.h"
#include "core/BallCollisions.h"
#include "core/GameCore.h"
#include "core/GameMath.h"
#include "core/MatchAI.h"
#include "core/MatchCamera.h"
#include "core/MatchClock.h"
#include "core/MatchStates.h"
#include "core/MatchStats.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/Player.h"
#include "core/RestartStates.h"
#include "core/StoppageState.h"

namespace tv {

MatchTeam& Referee::kickOffTeam() const {
    // The team is drawn in reset, so asking earlier is a logic error rather than a null
    // dereference.
    if (firstKickOffTeam_ == nullptr) throw std::logic_error("referee asked for the kick-off team before reset.");
    return ordinal(core_.clock().period()) % 2 == 0 ? *firstKickOffTeam_ : firstKickOffTeam_->opponent();
}

void Referee::reset() {
    MatchTeams& teams = core_.teams();
    teams.team(0).setGoalEnd(GoalEnd::UP_FIELD);
    teams.team(1).setGoalEnd(GoalEnd::DOWN_FIELD);
    firstKickOffTeam_ = GameMath::random().nextFloat() < 0.5f ? &teams.team(1) : &teams.team(0);
    resetLimit();
}

bool Referee::isPlayOn() const { return core_.isPlayOn(); }

void Referee::sendOff(Player& player) {
    player.sendOff();
    core_.stats().get(player.team()).add(StatKind::RED_CARDS);
}

bool Referee::isBooked(const Player& player) const { return player.yellowCards > 0; }

bool Referee::foul(Player& fouler, Player& fouled) {
    Vec3 spot = fouled.getPosition();
    Vec3 d = fouler.getPosition();
    d.subXY(spot);
    d.z = 0.f;
    // The spot moves half a metre from the fouled player towards the fouler: players at (20, 30)
    // and (20, 32) give (20, 30.5).
    d.setLengthXY(0.5f);
    spot.addXY(d);
    BallCollisions::clampToPitch(0.1f, spot);
    const GoalEnd defended = fouled.team().opponent().goalEnd();
    MatchStates& states = core_.states();
    MatchState* restart;
    if (BallCollisions::isInPenaltyArea(spot, defended)) {
        states.penaltyKick().preparePenalty(fouled.team());
        restart = &states.penaltyKick();
    } else {
        states.freeKick().prepareFreeKick(fouled.team(), spot);
        restart = &states.freeKick();
    }
    // The restart must be prepared by now, because entering one without a team throws.
    core_.whistleThen(*restart, true);
    core_.camera().follow(fouled);
    core_.stats().get(fouler.team()).add(StatKind::FOULS);
    return true;
}

float Referee::resetLimit() {
    // Reads the clock's current period: a real length of 300 gives a limit of 330.
    endLimit_ = core_.clock().realLength(core_.clock().period()) * 1.1f;
    return endLimit_;
}

void Referee::extendLimit(float seconds) {
    const float clock = core_.clock().periodClock();
    // Only ever lengthens: at clock 298 with limit 300, asking for 5 moves it to 303, while a
    // limit of 310 stays.
    if (endLimit_ - clock < seconds) endLimit_ = clock + seconds;
}

bool Referee::isMatchOver() const {
    return core_.clock().isTimeUp() && core_.clock().period() == MatchPeriod::SECOND_HALF;
}

void Referee::book(Player& player) {
    // Tested before the count goes up, so the first card only books. The second sends the player
    // off and is counted as a second yellow, not as a yellow or a red card.
    if (isBooked(player)) {
        player.sendOff();
        core_.stats().get(player.team()).add(StatKind::SECOND_YELLOW_CARDS);
    } else {
        core_.stats().get(player.team()).add(StatKind::YELLOW_CARDS);
    }
    player.yellowCards += 1;
}

bool Referee::penaltyJustTaken() const {
    return core_.previousState().id() == MatchStateId::PENALTY && core_.timeInState() < 2.f;
}

void Referee::update() {
    // endPeriod enters this state, so without the return the same period could be ended again.
    if (core_.isState(MatchStateId::PERIOD_END)) return;
    MatchClock& clock = core_.clock();
    if (!clock.isTimeUp()) return;
    if (!core_.isPlayOn()) {
        // Repeated on each step out of play, so at least 5 remain on the limit when play resumes.
        extendLimit(5.f);
        if (core_.isState(MatchStateId::STOPPAGE)) {
            const MatchState* next = core_.states().stoppage().next();
            // These restarts are not waited for once time is up; others, such as a free kick or a
            // penalty, may still be taken.
            if (next != nullptr && (next->id() == MatchStateId::GOAL_KICK || next->id() == MatchStateId::CORNER ||
                                    next->id() == MatchStateId::THROW_IN)) {
                endPeriod();
            }
        }
        return;
    }
    const Vec3& ball = core_.ballPosition();
    // Around the halfway line, with y between 31.5 and 73.5, the whistle goes at once; nearer a
    // goal the attack may run on until the limit.
    if (std::fabs(ball.y - 52.5f) < 21.f) {
        endPeriod();
    } else if (clock.periodClock() >= endLimit_ && !core_.ai().ballFlyingAtGoal()) {
        endPeriod();
    }
}

void Referee::endPeriod() {
    core_.audio().play(SoundId::WHISTLE, 0.75f);
    core_.setState(core_.states().byId(MatchStateId::PERIOD_END));
    // Asked before nextPeriod, while the clock still shows the period just ended. After the second
    // half the clock stays put, so isMatchOver keeps returning true.
    if (!isMatchOver()) {
        for (int i = 0; i < 2; ++i) {
            MatchTeam& team = core_.teams().team(i);
            team.setGoalEnd(opposite(team.goalEnd()));
        }
        core_.clock().nextPeriod();
        // Has to follow nextPeriod, or the limit would come from the old period's length.
        resetLimit();
    }
}

}  // namespace tv
