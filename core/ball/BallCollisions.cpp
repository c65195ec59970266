/*
 * Builds the goal frames, penalty spots and corner boxes once, answers questions about the pitch
 * geometry, and turns a ball that left the field into a restart. checkOutOfPlay reads the ball
 * position and the last owner, picks the side and the spot, prepares the matching restart state
 * and only then passes it to whistleThen. A team's goalEnd is the end it attacks, and that decides
 * between a goal kick and a corner.
 */
#include "core/ball/BallCollisions.h"

#include <cmath>

#include "core/support/AudioSink.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/ball/GoalFrame.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/match/RestartStates.h"

namespace tv {

namespace {

constexpr float kHalfGoalWidth = 3.66f;  // centre to the inner face of a post, metres
constexpr float kNearMissWidth = 3.f;    // how far wide of a post the crowd still gasps, metres

}  // namespace

BallCollisions::BallCollisions(GameCore& core)
    : core_(core),
      penaltySpots_{Vec3(GameConfig::pitchCentre.x, 11.f, 0.f), Vec3(GameConfig::pitchCentre.x, 94.f, 0.f)},
      cornerBoxes_{CornerBox::make(0), CornerBox::make(1), CornerBox::make(2), CornerBox::make(3)} {
    // The slots must follow ordinal(GoalEnd), because goalFrame and penaltySpot index with it.
    frames_[0] = std::make_unique<GoalFrame>(core, GoalEnd::UP_FIELD);
    frames_[1] = std::make_unique<GoalFrame>(core, GoalEnd::DOWN_FIELD);
}

// Defined here, where GoalFrame is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
BallCollisions::~BallCollisions() = default;

GoalFrame& BallCollisions::goalFrame(GoalEnd end) { return *frames_[static_cast<std::size_t>(ordinal(end))]; }

GoalFrame& BallCollisions::goalFrameNear(const Vec3& p) {
    return goalFrame(p.y >= 52.5f ? GoalEnd::DOWN_FIELD : GoalEnd::UP_FIELD);
}

std::array<GoalFrame*, 2> BallCollisions::goalFrames() { return {frames_[0].get(), frames_[1].get()}; }

bool BallCollisions::isOnPitch(const Vec3& p) { return p.x >= 0.f && p.x <= 68.f && p.y >= 0.f && p.y <= 105.f; }

void BallCollisions::clampToPitch(float margin, Vec3& p) {
    p.x = GameMath::clamp(p.x, margin, 68.f - margin);
    p.y = GameMath::clamp(p.y, margin, 105.f - margin);
}

bool BallCollisions::isInPenaltyArea(const Vec3& p, GoalEnd end) {
    // The negated test makes a NaN x count as outside. The area spans x = 14 to 54.
    if (!(std::fabs(p.x - 34.f) <= 20.f)) return false;
    if (end == GoalEnd::UP_FIELD) return p.y >= 0.f && p.y <= 16.5f;
    return p.y >= 88.5f && p.y <= 105.f;
}

void BallCollisions::checkOutOfPlay() {
    const Vec3& b = core_.ballPosition();
    Player* last = core_.ai().lastOwner();
    MatchStates& states = core_.states();

    // Before anybody touched the ball the restart goes to the side defending that line.
    auto restartSide = [&](GoalEnd lineEnd) -> MatchTeam& {
        if (last != nullptr) return last->team().opponent();
        return core_.teams().teamNotAttacking(lineEnd);
    };

    auto goalLine = [&](GoalEnd lineEnd, float lineY, float cornerY, float kickSign) {
        // s takes the restart; l is the other side, the one that touched the ball last if anybody
        // did.
        MatchTeam& s = restartSide(lineEnd);
        MatchTeam& l = s.opponent();
        const float off = std::fabs(b.x - GameConfig::pitchCentre.x);
        if (off < kHalfGoalWidth + kNearMissWidth) {
            // 1 at the post, 0.5 three metres wide of it; a ball over the bar stays at 1.
            const float volume = 1.f - ((off - kHalfGoalWidth) / kNearMissWidth) / 2.f;
            // A ball 1.5 m wide of the post gives 0.75. Between the posts the formula exceeds 1,
            // hence the clamp.
            core_.audio().play(SoundId::AUDIENCE_NEAR_MISS, GameMath::clamp(volume, 0.f, 1.f));
            // Counts only for a side that touched the ball and attacks this line, not for a
            // defender who just misses his own goal.
            if (last != nullptr && l.goalEnd() == lineEnd) core_.stats().addShotOnGoal(l);
        }
        // When l attacks this line, s defends it and gets a goal kick. Otherwise l sent the ball
        // over the line it defends, which is a corner.
        if (l.goalEnd() == lineEnd) {
            const float u = GameMath::randomRange(-0.5f, 0.5f);
            const float v = GameMath::randomRange(-1.f, 1.f);
            // The spot lies on the side where the ball went out, about 7 m from the middle and 4
            // to 5 m in from the line; at the far end that is y = 100 to 101.
            const Vec3 spot(34.f + v + (b.x >= 34.f ? 7.f : -7.f), lineY + kickSign * (4.5f + u), 0.f);
            states.goalKick().prepare(s, spot);
            core_.whistleThen(states.goalKick(), true);
        } else {
            const Vec3 spot(b.x < 34.f ? 0.3f : 67.7f, cornerY, 0.f);
            core_.stats().get(s).add(StatKind::CORNER_KICKS);
            states.cornerKick().prepare(s, spot);
            core_.whistleThen(states.cornerKick(), true);
        }
    };

    // Goal lines are tested first, so a ball beyond both lines near a corner gives a goal kick or
    // corner, not a throw-in.
    if (b.y < -kOutMargin) {
        goalLine(GoalEnd::UP_FIELD, 0.f, 0.3f, 1.f);
    } else if (b.y > 105.f + kOutMargin) {
        goalLine(GoalEnd::DOWN_FIELD, 105.f, 104.7f, -1.f);
    } else if (b.x < -kOutMargin || b.x > 68.f + kOutMargin) {
        // Nobody touched it yet: the side defending the half it went out in.
        MatchTeam& s = last != nullptr ? last->team().opponent()
                                       : core_.teams().teamNotAttacking(b.y >= 52.5f ? GoalEnd::UP_FIELD
                                                                                     : GoalEnd::DOWN_FIELD)
                                             .opponent();
        // One metre outside the touch line; a ball that left at y = 104 is thrown in from y = 103.
        const Vec3 spot(b.x < 0.f ? -1.f : 69.f, GameMath::clamp(b.y, 2.f, 103.f), 0.f);
        states.throwIn().prepare(s, spot);
        core_.whistleThen(states.throwIn(), true);
    }
}

}  // namespace tv
