/*
 * Keeps the record of ball possession that brains and other match code read and write. Changes of
 * owner go through setOwner, which also updates the last-owner fields and the team in possession.
 * The step chooses what landingPoint_ points at, so the pointer follows either the live ball or
 * the current flight.
 */
#include "core/MatchAI.h"

#include "core/Ball.h"
#include "core/BallTrajectory.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/MatchTeam.h"
#include "core/Player.h"

namespace tv {

MatchAI::MatchAI(GameCore& core) : core_(core), landingPoint_(&core.ballPosition()) {}

void MatchAI::reset() {
    teamInPossession_ = nullptr;
    owner_ = passTarget_ = lastOwner_ = lastOutfieldOwner_ = nullptr;
    landingPoint_ = &core_.ballPosition();
    ticker_.reset();
    possessionStart_ = lastKickTime_ = lastDribbleTime_ = 0.f;
    lastKickPosition_ = GameConfig::pitchCentre;
    lastKickCount_ = core_.trajectory().kickCount();
    ownerChanged_ = false;
    keeperMayHandle_ = false;
}

float MatchAI::timeSinceKick() const { return core_.matchTime() - lastKickTime_; }

bool MatchAI::ownerIsGoalkeeper() const { return owner_ != nullptr && owner_->isGoalkeeper(); }

void MatchAI::step(float dt) {
    const BallTrajectory& trajectory = core_.trajectory();
    if (trajectory.kickCountDiffers(lastKickCount_)) lastKickCount_ = trajectory.kickCount();
    // A flight peaking at 2.0 counts as high and exposes its landing position; one peaking at 1.5
    // exposes the ball itself.
    if (trajectory.flight().getApexHeight() > 1.85f) landingPoint_ = &trajectory.flight().getLandingPosition();
    else landingPoint_ = &core_.ballPosition();
    ticker_.tick(dt);
}

bool MatchAI::lastOwnerIsOpponentOf(const Player& player) const {
    return lastOwner_ != nullptr && &lastOwner_->team() != &player.team();
}

void MatchAI::setOwner(Player* player, float lockSeconds) {
    // Set before the early return, so a repeated touch by the same owner raises the flag too but
    // leaves possessionStart_ alone.
    ownerChanged_ = true;
    if (player == owner_) return;
    possessionStart_ = core_.realTime();
    if (owner_ != nullptr && player != nullptr && !owner_->isGoalkeeper()) owner_->lock(lockSeconds, PlayerLock::NO_BALL_RECEIVING);
    owner_ = player;
    // A loose ball (null) clears only owner_: the team in possession, the last owners and the pass
    // target survive it.
    if (player != nullptr) {
        teamInPossession_ = &player->team();
        setLastOwner(player);
        if (player == passTarget_) passTarget_ = nullptr;
    }
}

void MatchAI::setLastOwner(Player* player) {
    lastOwner_ = player;
    if (player != nullptr && !player->isGoalkeeper()) lastOutfieldOwner_ = player;
}

void MatchAI::recordKick(const Vec3& position) {
    lastKickTime_ = core_.matchTime();
    lastKickPosition_ = position;
}

void MatchAI::recordDribble() { lastDribbleTime_ = core_.matchTime(); }

}  // namespace tv
