/*
 * Carries out a restart by launching the ball and putting the match back into play. Both actions
 * work in two stages: prepare stores the velocity or the players, and run plays the ball, locks
 * players, adds random spin, names the new ball owner and resumes play. Calling run before prepare
 * throws std::logic_error.
 */
#include "core/match/SetPieceAction.h"

#include <stdexcept>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/ball/BallSpin.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/ball/KickRequest.h"
#include "core/tactics/MatchAI.h"
#include "core/players/Player.h"

namespace tv {

SetPieceKicker& SetPieceKicker::prepare(const Vec3& velocity, Player& kicker, InputDevice* followUp, bool isThrow) {
    velocity_ = velocity;
    kicker_ = &kicker;
    followUp_ = followUp;
    isThrow_ = isThrow;
    return *this;
}

void SetPieceKicker::run() {
    if (kicker_ == nullptr) throw std::logic_error("set-piece kick run before it was prepared.");
    Player& kicker = *kicker_;
    core_.playBall(velocity_, false);
    core_.lockPlayersAtBall();
    kicker.lock(0.5f, PlayerLock::FULL);
    BallSpin::applyRandomSpin(velocity_, 1.f, core_.ball());
    core_.ai().setOwner(&kicker, 0.f);
    core_.audio().play(isThrow_ ? SoundId::THROW_IN : SoundId::SHOOT, 1.f);
    core_.ai().recordKick(core_.ballPosition());
    core_.resumePlay();
    // With a follow-up pad, a kick request starts at 0.6 of the taker's kick strength once play
    // has resumed; a null pad starts none.
    if (followUp_ != nullptr) core_.kickRequest().start(*followUp_, KickKind::SHOOT, 0.6f * kicker.baseLimits().kickStrength);
}

SetPiecePasser& SetPiecePasser::prepare(Player& passer, Player& receiver, bool isThrow) {
    passer_ = &passer;
    receiver_ = &receiver;
    isThrow_ = isThrow;
    return *this;
}

void SetPiecePasser::run() {
    if (passer_ == nullptr || receiver_ == nullptr) throw std::logic_error("set-piece pass run before it was prepared.");
    const float f = isThrow_ ? 0.6f : 1.f;
    Vec3 v = receiver_->getPosition();
    v.sub(core_.ballPosition()).scale(1.5f);
    // The height is dropped first so that the clamp limits the ground speed alone.
    v.z = 0.f;
    v.clampLength(14.3f, 30.f * f);
    const float r = GameMath::random().nextFloat();
    // v.z is still 0 here, so len() is the ground speed: a 10 m pass runs at 15 m/s and gets a
    // lift of 1.2 when r is 0.
    v.z = (2.f * v.len() / (30.f * f) + 0.2f) * (1.f + r / 5.f);
    core_.playBall(v, false);
    core_.lockPlayersAtBall();
    passer_->lock(isThrow_ ? 1.f : 0.5f, PlayerLock::FULL);
    BallSpin::applyRandomSpin(v, 0.5f, core_.ball());
    core_.ai().setOwner(passer_, 0.f);
    core_.ai().setPassTarget(receiver_);
    core_.audio().play(isThrow_ ? SoundId::THROW_IN : SoundId::PASS, 0.5f);
    core_.resumePlay();
}

}  // namespace tv
