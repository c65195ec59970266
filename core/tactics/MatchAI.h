#pragma once
// The team-level analysis behind the computer players and the ball-possession bookkeeping
// of the match. It keeps who owns the ball and since when, who a pass is meant for, who last
// touched it and the last kick; it rates how open every player is for a pass (one player
// per tick, 110 ticks per second of match time), picks each team's pass candidate, finds
// the defending team's danger point and the player who covers it, tests whether players
// block a line, and predicts where a lofted ball comes down. While a goalkeeper owns the
// ball it holds back the goal-frame checks of the play step.
//
// Before anybody touched the ball there is no owner, last owner or team in possession
// (all null): no possession counts, nobody is credited and there is no danger point.

#include <array>
#include <cstdint>
#include <span>

#include "core/maths/FixedRateTicker.h"
#include "core/maths/Vec3.h"

namespace tv {

class GameCore;
class MatchTeam;
class Player;

class MatchAI {
public:
    static constexpr float kTickRate = 110.f;       // openness evaluations per second
    static constexpr float kCoverRate = 2.f;        // cover-list rebuilds per second
    static constexpr float kHighBall = 1.85f;       // metres: an apex above this lands somewhere
    static constexpr float kDangerRange = 33.f;     // metres from the defended goal
    static constexpr float kCandidateOpenness = 0.7f;
    static constexpr int kCoverListSize = 5;

    explicit MatchAI(GameCore& core);

    // Scaled seconds since the last kick.
    float timeSinceKick() const;
    Player* passTarget() const { return passTarget_; }
    // Nothing to size: the cover lists have room for a whole team.
    void setUpTeams() {}
    bool ownerIsGoalkeeper() const;
    // Once per play step, with the scaled step.
    void step(float dt);
    // 1 when the point's projection falls outside the segment from -> from + direction or
    // the point is 2 m or more from it; 0 within 1 m; distance - 1 in between (x-y). A zero
    // direction has no line to block: 1.
    static float lineClearance(const Vec3& point, const Vec3& from, const Vec3& direction);
    // The second player nearest the team's danger point (the next when that one is the
    // team's nearest outfield player or its goalkeeper); null without a danger point.
    Player* coverPlayer(int teamIndex) const;
    // Whether a player of the list other than except (null: none) stands within 0.5 m of the
    // segment. Sent-off players block nothing.
    static bool lineBlocked(const Vec3& from, const Vec3& to, std::span<Player* const> players, const Player* except);
    static bool lineBlockedWithin(const Vec3& from, const Vec3& to, std::span<Player* const> players,
                                  const Player* except, float margin);
    void claimBall(Player& player) { setOwner(&player, 0.f); }
    bool lastOwnerIsOpponentOf(const Player& player) const;
    // Records the change of owner; a player also becomes the last owner (and, unless a
    // goalkeeper, the last outfield owner). The old outfield owner is kept from receiving the
    // ball for lockSeconds. A pass that arrives is taken on in the receiver's running
    // direction, the faster the more the ball comes along it. Null: the ball is loose.
    void setOwner(Player* player, float lockSeconds);
    // The contact pass offers the ball to a player within reach (null: nobody).
    void touch(Player* player, float lockSeconds) { setOwner(player, lockSeconds); }
    // Whether the loose ball flies at either goal so that its goalkeeper must act.
    bool ballFlyingAtGoal() const;
    Player* passCandidate(const MatchTeam& team) const;
    Player* passCandidate(int teamIndex) const { return passCandidates_[index(teamIndex)]; }
    float timeSinceDribble() const;
    Player* lastOwner() const { return lastOwner_; }
    // The point test of the ball against the pitch, lines included.
    bool ballOnPitch() const;
    void setPassTarget(Player* player) { passTarget_ = player; }
    Player* lastOutfieldOwner() const { return lastOutfieldOwner_; }
    void setLastOwner(Player* player);

    // The time (scaled) and place of a kick; the time of a dribble touch.
    void recordKick(const Vec3& position);
    void recordDribble();
    // Rates one player's openness now (the ticks do this round robin).
    void evaluateOpenness(Player& player);
    void choosePassCandidates();

    Player* owner() const { return owner_; }
    MatchTeam* teamInPossession() const { return teamInPossession_; }
    float possessionStart() const { return possessionStart_; }
    float lastKickTime() const { return lastKickTime_; }
    const Vec3& lastKickPosition() const { return lastKickPosition_; }
    float lastDribbleTime() const { return lastDribbleTime_; }
    // The current flight's landing position for a high ball, else the ball itself (a live
    // reference, it moves with the ball until the next launch).
    const Vec3& landingPoint() const { return *landingPoint_; }
    // For a high ball, where team i's outfield chaser goes: both sides meet the ball from
    // opposite sides of the landing point.
    const Vec3& landingSpreadPoint(int teamIndex) const { return landingSpreadPoints_[index(teamIndex)]; }
    // x is NaN when the team has no danger point.
    const Vec3& dangerPoint(int teamIndex) const { return dangerPoints_[index(teamIndex)]; }
    bool hasDangerPoint(int teamIndex) const;
    // Players nearest the team's danger point, as of the last rebuild.
    std::span<Player* const> coverList(int teamIndex) const;
    // The player whose openness the last tick rated: -1 before the first tick.
    int nextPlayer() const { return nextPlayer_; }
    bool ownerChanged() const { return ownerChanged_; }
    void clearOwnerChanged() { ownerChanged_ = false; }
    bool keeperMayHandle() const { return keeperMayHandle_; }
    void setKeeperMayHandle(bool may) { keeperMayHandle_ = may; }
    // A new match: nobody owns or has touched the ball, every stored time is cleared.
    void reset();

private:
    static constexpr int kTeamSize = 11;
    struct CoverList {
        std::array<Player*, kTeamSize> players{};
        int size = 0;
    };

    static std::size_t index(int teamIndex) {
        if (teamIndex < 0 || teamIndex > 1) throwBadTeam(teamIndex);
        return static_cast<std::size_t>(teamIndex);
    }
    [[noreturn]] static void throwBadTeam(int teamIndex);
    void newFlight();
    void updateDangerPoints();
    void rebuildCoverList(MatchTeam& team);
    void takeOnPass(Player& receiver);

    GameCore& core_;
    int nextPlayer_ = -1;
    MatchTeam* teamInPossession_ = nullptr;
    Player* owner_ = nullptr;
    Player* passTarget_ = nullptr;
    std::array<Player*, 2> passCandidates_{};
    const Vec3* landingPoint_;
    FixedRateTicker ticker_{kTickRate};
    Player* lastOwner_ = nullptr;
    Player* lastOutfieldOwner_ = nullptr;
    float possessionStart_ = 0.f;
    float lastKickTime_ = 0.f;
    Vec3 lastKickPosition_;
    float lastDribbleTime_ = 0.f;
    std::array<Vec3, 2> landingSpreadPoints_{};
    FixedRateTicker coverTicker_{kCoverRate};
    std::array<Vec3, 2> dangerPoints_{};
    std::array<CoverList, 2> coverLists_{};
    std::int32_t lastKickCount_ = 0;
    bool ownerChanged_ = false;
    bool keeperMayHandle_ = false;
};

}  // namespace tv
