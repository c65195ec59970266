/*
 * Holds what the brains and the contact pass act on: a lock stored as an end time on the match
 * clock, an action state that points into the player's own PlayerStates, and motion limits worked
 * out for each match. Being sent off is itself a state, which setState refuses to leave; only
 * setUp brings the player back.
 */
#include "core/players/Player.h"

#include <cmath>
#include <limits>

#include "core/players/ComputerBrain.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/players/GoalkeeperBrain.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"
#include "core/records/PlayerRecord.h"
#include "core/records/PlayerSkills.h"
#include "core/players/PlayerState.h"

namespace tv {

const Vec3 Player::kParkingSpot{-1000.f, GameConfig::pitchCentre.y, 0.f};

Player::Player(GameCore& core, MatchTeam& team, bool isGoalkeeper)
    : core_(core), team_(team), isGoalkeeper_(isGoalkeeper) {
    randomFactor_ = GameMath::random().nextFloat();
    team.addPlayer(*this);
    if (isGoalkeeper) brain = &core.goalkeeperBrain();
    else brain = &core.computerBrain();
    states_ = std::make_unique<PlayerStates>(*this, core);
    state_ = &states_->locomotion;
}

Player::~Player() = default;

std::string Player::toString() const { return "PLY " + std::to_string(index_) + " of " + std::to_string(team_.index()); }

bool Player::isLocked() const { return lockUntil_ >= core_.matchTime(); }

void Player::lock(float duration, PlayerLock kind) {
    // The negated test also turns away NaN, and a rejected duration leaves a running lock
    // untouched.
    if (!(duration > 0.f)) return;
    lockUntil_ = core_.matchTime() + duration;
    lockKind_ = kind;
}

void Player::setState(PlayerState& state) {
    if (isSentOff()) return;
    state_ = &state;
    timeInState = 0.f;
}

// Comparisons with NaN are false, so a test such as possessionTime() > 3 fails for a player
// without the ball.
float Player::possessionTime() const {
    if (!isBallOwner()) return std::numeric_limits<float>::quiet_NaN();
    return core_.realTime() - core_.ai().possessionStart();
}

void Player::stop() {
    velocity_.setZero();
    position_.z = 0.f;
    setState(states_->locomotion);
}

// Unlike isFree, this lets a player under a NO_BALL_RECEIVING lock go on moving and acting.
bool Player::canAct() const {
    if (isSentOff()) return false;
    return !(isLocked() && lockKind_ == PlayerLock::FULL);
}

void Player::setUp() {
    const GameConfig& config = GameConfig::get();
    // A side with controllers plays at full strength. At a cpuStrength of 0.8 an outfield player
    // runs 11 * 0.8 = 8.8 m/s, while a goalkeeper loses only half as much: 6.6 * 1.8 / 2 = 5.94
    // m/s.
    const float s = team_.hasHumanBrains() ? 1.f : config.cpuStrength;
    // The working copy gets the team-strength speeds only; the ratings go into the base
    // limits, which all movement code reads.
    MotionLimits speeds;
    if (isGoalkeeper_) {
        speeds.runSpeed = 6.6f * (s + 1.f) / 2.f;
        speeds.secondSpeed = 6.6f * (s + 1.f) / 2.f;
    } else {
        speeds.runSpeed = 11.f * s;
        speeds.secondSpeed = 9.9f * s;
    }
    speeds.dribbleKickSpeed = 10.494f * s;
    limits_ = speeds;
    MotionLimits base = speeds;
    base.passPower = 1.f;
    if (!isGoalkeeper_) {
        // A configured skill level replaces the individual ratings for outfield players of both
        // teams; goalkeepers get neither.
        if (config.humanSkillLevel) {
            config.humanSkillLevel->apply(base);
        } else if (record_ != nullptr) {
            record_->skills.apply(base);
        }
    }
    baseLimits_ = base;
    clearLock();
    yellowCards = 0;
    timeInState = 0.f;
    velocity_.setZero();
    position_.z = 0.f;
    openness = 1.f;
    facing.set(0.f, static_cast<float>(direction(team_.goalEnd())), 0.f);
    // Assigned directly because setState ignores a sent-off player, who would then miss the next
    // match as well.
    state_ = &states_->locomotion;
}

bool Player::isFree() const { return !isSentOff() && !isLocked(); }

void Player::markInTeam() { team_.mark(*this); }

bool Player::isFullyLocked() const { return isLocked() && lockKind_ == PlayerLock::FULL; }

// The player leaves the marks and the active list but keeps its squad slot and its place in the
// outfield list, so code walking those must test isSentOff.
void Player::sendOff() {
    setState(states_->sentOff);
    team_.unmark(*this);
    team_.removePlayer(*this);
}

bool Player::isBallOwner() const { return core_.ai().owner() == this; }

bool Player::isSentOff() const { return state_ == &states_->sentOff; }

bool Player::isHumanControlled() const {
    // The goalkeeper is ruled out first, since its own brain also differs from the computer brain.
    return !isGoalkeeper_ && brain != static_cast<const PlayerBrain*>(&core_.computerBrain());
}

}  // namespace tv
