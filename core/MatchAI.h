#pragma once
// Ball-possession bookkeeping of the match: who owns the ball and since when, who last
// touched it (outfield and any), who a pass is meant for, the last kick. While a goalkeeper
// owns the ball it holds back the goal-frame checks. The team analysis (openness, pass
// candidates, danger points) is not part of this yet.

#include <cstdint>

#include "core/FixedRateTicker.h"
#include "core/Vec3.h"

namespace tv {

class GameCore;
class MatchTeam;
class Player;

class MatchAI {
public:
    explicit MatchAI(GameCore& core);

    float timeSinceKick() const;
    Player* passTarget() const { return passTarget_; }
    void setUpTeams() {}
    bool ownerIsGoalkeeper() const;
    void step(float dt);
    void claimBall(Player& player) { setOwner(&player, 0.f); }
    bool lastOwnerIsOpponentOf(const Player& player) const;
    // Records the change of owner; a player also becomes the last owner (and, unless a
    // goalkeeper, the last outfield owner). The old outfield owner is kept from receiving
    // the ball for lockSeconds. Null: the ball is loose.
    void setOwner(Player* player, float lockSeconds);
    // The contact pass offers the ball to a player within reach (null: nobody).
    void touch(Player* player, float lockSeconds) { setOwner(player, lockSeconds); }
    // Whether a ball is flying at the goal nearest it; not judged yet (false).
    bool ballFlyingAtGoal() const { return false; }
    Player* lastOwner() const { return lastOwner_; }
    void setPassTarget(Player* player) { passTarget_ = player; }
    Player* lastOutfieldOwner() const { return lastOutfieldOwner_; }
    void setLastOwner(Player* player);
    // The time (scaled) and place of a kick.
    void recordKick(const Vec3& position);
    void recordDribble();

    Player* owner() const { return owner_; }
    MatchTeam* teamInPossession() const { return teamInPossession_; }
    float possessionStart() const { return possessionStart_; }
    float lastKickTime() const { return lastKickTime_; }
    const Vec3& lastKickPosition() const { return lastKickPosition_; }
    float lastDribbleTime() const { return lastDribbleTime_; }
    // The current flight's landing position for a high ball, else the ball itself (a live
    // reference, it moves with the ball).
    const Vec3& landingPoint() const { return *landingPoint_; }
    bool ownerChanged() const { return ownerChanged_; }
    void clearOwnerChanged() { ownerChanged_ = false; }
    bool keeperMayHandle() const { return keeperMayHandle_; }
    void setKeeperMayHandle(bool may) { keeperMayHandle_ = may; }
    // A new match: nobody owns or has touched the ball, every stored time is cleared.
    void reset();

private:
    GameCore& core_;
    MatchTeam* teamInPossession_ = nullptr;
    Player* owner_ = nullptr;
    Player* passTarget_ = nullptr;
    const Vec3* landingPoint_;
    FixedRateTicker ticker_{110.f};
    Player* lastOwner_ = nullptr;
    Player* lastOutfieldOwner_ = nullptr;
    float possessionStart_ = 0.f;
    float lastKickTime_ = 0.f;
    Vec3 lastKickPosition_;
    float lastDribbleTime_ = 0.f;
    std::int32_t lastKickCount_ = 0;
    bool ownerChanged_ = false;
    bool keeperMayHandle_ = false;
};

}  // namespace tv
