/*
 * Keeps two links in step: the brain pointer on each player and the player each human brain points
 * at. The step update and a direct handover draw from the same round-robin index, so a handover
 * also changes which brain is served first in the next update. Outfield players without a human
 * brain fall back to the shared computer brain.
 */
#include "core/players/TeamControl.h"

#include <cmath>
#include <stdexcept>

#include "core/players/ComputerBrain.h"
#include "core/match/GameCore.h"
#include "core/players/GoalkeeperBrain.h"
#include "core/players/HumanBrain.h"
#include "core/players/MatchTeam.h"
#include "core/players/Player.h"
#include "core/maths/Vec3.h"

namespace tv {

HumanBrain& TeamControl::nextHumanBrain() {
    const auto& brains = team_.humanBrains();
    if (brains.empty()) throw std::logic_error("team has no human player logic.");
    // The list may be shorter than at the last call, so the stored index is checked before use as
    // well as after the increment.
    if (nextBrain_ >= static_cast<int>(brains.size())) nextBrain_ = 0;
    HumanBrain& brain = *brains[static_cast<std::size_t>(nextBrain_)];
    nextBrain_ += 1;
    if (nextBrain_ >= static_cast<int>(brains.size())) nextBrain_ = 0;
    return brain;
}

void TeamControl::giveHumanBrainTo(Player& player) {
    if (!team_.hasHumanBrains() || player.isGoalkeeper()) return;
    HumanBrain& brain = nextHumanBrain();
    // The old holder must let go first, or one human brain would steer two players.
    for (Player* p : team_.outfield()) {
        if (p->brain == &brain) p->brain = &core_.computerBrain();
    }
    player.brain = &brain;
    brain.pointAt(player);
}

void TeamControl::setAutoSwitch(bool on) {
    autoSwitch_ = on;
    if (!on) {
        for (Player* p : team_.outfield()) p->brain = &core_.computerBrain();
    }
}

bool TeamControl::available(const Player& p, const HumanBrain& brain) const {
    if (p.isGoalkeeper() || !p.canAct()) return false;
    // The brain's present holder also qualifies, so a switch may end with the same player.
    return p.brain == &core_.computerBrain() || p.brain == &brain;
}

float TeamControl::switchScore(const Player& player, const Vec3& direction) {
    float c = 1.f;
    if (!player.toBall.isZeroXY()) {
        c = player.toBall.dotXY(direction) / (player.toBall.lenXY() * direction.lenXY());
        if (std::isnan(c)) c = 1.f;
    }
    // Turns the angle into a penalty: 0 straight ahead, 12.5 at a right angle, 25 behind. With
    // squared distance 9 at a right angle the score is (156.25 + 45) / 6 = 33.5, and it loses to
    // squared distance 25 straight ahead, 125 / 6 = 20.8.
    const float a = 12.5f * (1.f - c);
    return (a * a + 5.f * player.toBallDist2) / 6.f;
}

void TeamControl::assign(HumanBrain& brain, Player* chosen) {
    if (chosen == nullptr) return;
    for (Player* p : team_.byDistance()) {
        if (p->isGoalkeeper()) {
            p->brain = &core_.goalkeeperBrain();
        } else if (p == chosen) {
            p->brain = &brain;
            brain.pointAt(*p);
        } else if (p->brain == &brain) {
            p->brain = &core_.computerBrain();
        }
    }
}

void TeamControl::update() {
    if (!autoSwitch_ || !team_.hasHumanBrains()) return;
    for (Player* p : team_.outfield()) {
        // Runs before the choice, so a human brain does not stay on a player who cannot act, even
        // if it is not ready to switch.
        if (!p->canAct()) p->brain = &core_.computerBrain();
    }
    const std::size_t n = team_.humanBrains().size();
    // Taking n brains serves each one once and brings the index back to where it started.
    for (std::size_t k = 0; k < n; ++k) {
        HumanBrain& brain = nextHumanBrain();
        if (!brain.readyToSwitch()) continue;
        Vec3 d;
        Player* chosen = nullptr;
        if (!brain.stickDirection(d)) {
            // The nearest able player to the ball that no other human controls.
            for (Player* p : team_.byDistance()) {
                if (available(*p, brain)) {
                    chosen = p;
                    break;
                }
            }
        } else {
            float best = 0.f;
            for (Player* p : team_.byDistance()) {
                if (!available(*p, brain)) continue;
                const float score = switchScore(*p, d);
                if (chosen == nullptr || score < best) {
                    chosen = p;
                    best = score;
                }
            }
        }
        // Assigned inside the loop so that the next brain already sees this player as taken.
        assign(brain, chosen);
    }
}

}  // namespace tv
