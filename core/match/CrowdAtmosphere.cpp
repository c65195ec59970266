/*
 * Feeds the audio sink an excitement level on each update and starts drum chants when a countdown
 * runs out. Both use the core's step, and the last chant decides how the next wait is drawn.
 */
#include "core/match/CrowdAtmosphere.h"

#include <algorithm>
#include <cmath>

#include "core/ball/BallCollisions.h"
#include "core/match/GameCore.h"
#include "core/maths/GameMath.h"
#include "core/ball/GoalFrame.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"

namespace tv {

CrowdAtmosphere::CrowdAtmosphere(GameCore& core) : core_(core) { reset(); }

void CrowdAtmosphere::reset() {
    // Cleared before nextWait, which reads it: the first wait is then always a long one.
    lastChant_.reset();
    timer_ = nextWait();
}

float CrowdAtmosphere::nextWait() const {
    Random& random = GameMath::random();
    // After a chant, 70% of the waits are 4 s, which makes the runs; the others lie between 5 and
    // 125 s.
    if (lastChant_ == SoundId::AUDIENCE_DRUMS && random.nextFloat() < 0.7f) return 4.f;
    return 5.f + 120.f * random.nextFloat();
}

void CrowdAtmosphere::update() {
    float excitement = 0.f;
    const MatchTeam* team = core_.ai().teamInPossession();
    if (team != nullptr && core_.isPlayOn()) {
        const Vec3& goal = core_.collisions().goalFrame(team->goalEnd()).goalCentre();
        const float d = core_.ballPosition().dist(goal);
        // At 35 m or more the level is 0, at 7 m it is 0.8.
        excitement = 1.f - GameMath::clamp(d / 35.f, 0.f, 1.f);
    }
    core_.audio().updateCrowd(excitement);

    timer_ -= core_.step();
    if (timer_ < 0.f) {
        lastChant_ = SoundId::AUDIENCE_DRUMS;
        core_.audio().play(SoundId::AUDIENCE_DRUMS, 0.1f + 0.1f * GameMath::random().nextFloat());
        timer_ = nextWait();
    }
}

}  // namespace tv
