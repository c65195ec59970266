/*
 * Decides on fouls and on the end of a period, and drives the match by changing the state in
 * GameCore. A foul prepares its restart first, then draws for a card, and goes on through the card
 * state, a whistle or an advantage. The period check runs against the clock and endLimit_, which
 * interruptions push back. The order of the random draws is part of the result: adding, dropping
 * or moving one changes all later decisions of a seeded match.
 */
#include "core/match/Referee.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "core/support/AudioSink.h"
#include "core/ball/BallCollisions.h"
#include "core/match/CardState.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchClock.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/maths/Random.h"
#include "core/match/RestartStates.h"
#include "core/match/StoppageState.h"

namespace tv {

MatchTeam& Referee::kickOffTeam() const {
    if (firstKickOffTeam_ == nullptr) throw std::logic_error("referee asked for the kick-off team before reset.");
    return ordinal(core_.clock().period()) % 2 == 0 ? *firstKickOffTeam_ : firstKickOffTeam_->opponent();
}

void Referee::reset() {
    MatchTeams& teams = core_.teams();
    teams.team(0).setGoalEnd(GoalEnd::UP_FIELD);
    teams.team(1).setGoalEnd(GoalEnd::DOWN_FIELD);
    // A pointer into the teams owned by GameCore; kickOffTeam throws until it is set.
    firstKickOffTeam_ = GameMath::random().nextFloat() < 0.5f ? &teams.team(1) : &teams.team(0);
    resetLimit();
}

bool Referee::isPlayOn() const { return core_.isPlayOn(); }

void Referee::sendOff(Player& player) {
    player.sendOff();
    core_.stats().get(player.team()).add(StatKind::RED_CARDS);
}

bool Referee::isBooked(const Player& player) const { return player.yellowCards > 0; }

// With the fouled player at (20, 50) and the fouler at (23, 50) the spot is (20.5, 50).
Vec3 Referee::foulSpot(const Player& fouler, const Player& fouled) {
    Vec3 spot = fouled.getPosition();
    Vec3 towards = fouler.getPosition();
    towards.subXY(spot);
    towards.z = 0.f;
    towards.setLengthXY(0.5f);  // players on the same spot: no shift
    spot.addXY(towards);
    BallCollisions::clampToPitch(0.1f, spot);
    return spot;
}

float Referee::severity(const Player& fouler, const Player& fouled, const Vec3& spot) {
    constexpr float kPi = 3.14159265358979323846f;
    Vec3 towardsFouler = fouler.getPosition();
    towardsFouler.subXY(fouled.getPosition());
    // 1 when the fouler runs straight into the fouled player, 0 when it runs away.
    const float a = std::fabs(towardsFouler.angleXY(fouler.getVelocity())) / kPi;
    // Distance from the ball counts up to 3 m and weighs half as much as the running direction.
    // With a = 0.5 and the ball 1.5 m away, s = (1 + 0.5) / 3 * 0.5 = 0.25.
    const float m = std::min(1.f, spot.dist(core_.ballPosition()) / 3.f);
    float s = (2.f * a + m) / 3.f * strictness();
    if (fouled.isGoalkeeper()) s *= 2.f;
    return s;
}

// The restart is prepared before it is known whether play stops, so an advantage still leaves that
// state prepared. Nothing is entered in that case, and the next prepare overwrites it.
bool Referee::foul(Player& fouler, Player& fouled) {
    const Vec3 spot = foulSpot(fouler, fouled);
    const bool inArea = BallCollisions::isInPenaltyArea(spot, fouled.team().goalEnd());
    // Shortly after a penalty a further foul outside the area does not stop play; one inside still
    // does.
    if (penaltyJustTaken() && !inArea) {
        Log::get().log("Referee plays the advantage");
        return false;
    }

    MatchStates& states = core_.states();
    MatchState* restart;
    if (inArea) {
        states.penaltyKick().prepare(fouled.team());
        restart = &states.penaltyKick();
    } else {
        states.freeKick().prepare(fouled.team(), spot);
        restart = &states.freeKick();
    }

    Random& random = GameMath::random();
    const float s = severity(fouler, fouled, spot);
    std::optional<CardType> card;
    if (random.nextFloat() < s) {
        // Severity is at most 0.5 for an outfield victim, so this branch needs a fouled
        // goalkeeper, whose doubled value can reach 1. At s = 0.95 half of the cards drawn are
        // straight reds. The second draw happens just when s is above 0.9.
        if (s > 0.9f && random.nextFloat() < (s - 0.9f) / 0.1f) {
            card = CardType::RED_CARD;
        } else {
            card = isBooked(fouler) ? CardType::SECOND_YELLOW_CARD : CardType::YELLOW_CARD;
        }
        // A side down to four players loses nobody more.
        if (*card != CardType::YELLOW_CARD && fouler.team().active().size() <= 4) card.reset();
    }

    // The card state receives the restart to follow it. A card dropped by the rule above falls
    // through to the plain whistle or advantage choice.
    if (card) {
        core_.audio().play(SoundId::WHISTLE, 0.75f);
        CardState& cardState = states.card();
        cardState.prepare(*card, fouler, *restart);
        core_.setState(cardState);
    } else if (inArea || fouled.isGoalkeeper() || random.nextFloat() > 0.2f) {
        core_.whistleThen(*restart, true);
    } else {
        return false;  // advantage: play goes on
    }
    core_.camera().follow(fouled);
    // Advantage has returned before this point, so the statistics count just the fouls that
    // stopped play.
    core_.stats().get(fouler.team()).add(StatKind::FOULS);
    return true;
}

// Reads the clock's current period, so the clock must be on the period to be played. A real length
// of 100 s gives a limit of 110 s.
float Referee::resetLimit() {
    endLimit_ = core_.clock().realLength(core_.clock().period()) * 1.1f;
    return endLimit_;
}

void Referee::extendLimit(float seconds) {
    const float clock = core_.clock().periodClock();
    // Can raise the limit but not lower it: with limit 110 and clock 107, asking for 5 s gives
    // 112, while at clock 100 it stays 110.
    if (endLimit_ - clock < seconds) endLimit_ = clock + seconds;
}

bool Referee::isMatchOver() const {
    return core_.clock().isTimeUp() && core_.clock().period() == MatchPeriod::SECOND_HALF;
}

void Referee::book(Player& player) {
    if (isBooked(player)) {
        // Calls the player directly and not Referee::sendOff, so a second yellow does not count as
        // a RED_CARDS entry.
        player.sendOff();
        core_.stats().get(player.team()).add(StatKind::SECOND_YELLOW_CARDS);
    } else {
        player.markInTeam();  // the team's control hears of the booking
        core_.stats().get(player.team()).add(StatKind::YELLOW_CARDS);
    }
    // Must come after the isBooked test, or a first booking would be taken for a second one.
    player.yellowCards += 1;
}

bool Referee::penaltyJustTaken() const {
    return core_.previousState().id() == MatchStateId::PENALTY && core_.timeInState() < 2.f;
}

void Referee::update() {
    // Keeps endPeriod from running again while the break is on.
    if (core_.isState(MatchStateId::PERIOD_END)) return;
    MatchClock& clock = core_.clock();
    if (!clock.isTimeUp()) return;
    if (!core_.isPlayOn()) {
        // Repeated on each step of an interruption, so at least 5 s remain on the limit when play
        // resumes.
        extendLimit(5.f);
        if (core_.isState(MatchStateId::STOPPAGE)) {
            // A pending goal kick, corner or throw-in is dropped and the period ends at once. Free
            // kicks and penalties are still taken.
            const MatchState* next = core_.states().stoppage().next();
            if (next != nullptr && (next->id() == MatchStateId::GOAL_KICK || next->id() == MatchStateId::CORNER ||
                                    next->id() == MatchStateId::THROW_IN)) {
                endPeriod();
            }
        }
        return;
    }
    const Vec3& ball = core_.ballPosition();
    // With time up, the period ends as soon as the ball is between y = 31.5 and 73.5. Nearer to a
    // goal, play may go on to the limit, and past it while a shot is in flight.
    if (std::fabs(ball.y - 52.5f) < 21.f) {
        endPeriod();
    } else if (clock.periodClock() >= endLimit_ && !core_.ai().ballFlyingAtGoal()) {
        endPeriod();
    }
}

void Referee::endPeriod() {
    core_.audio().play(SoundId::WHISTLE, 0.75f);
    core_.setState(core_.states().byId(MatchStateId::PERIOD_END));
    // Tested before nextPeriod, since the answer depends on the current period. After the second
    // half the clock and the ends stay as they are.
    if (!isMatchOver()) {
        for (int i = 0; i < 2; ++i) {
            MatchTeam& team = core_.teams().team(i);
            team.setGoalEnd(opposite(team.goalEnd()));
        }
        core_.clock().nextPeriod();
        // Has to follow nextPeriod to take the new period's length.
        resetLimit();
    }
}

}  // namespace tv
