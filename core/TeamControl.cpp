/*
 * Moves a side's human player logics between outfield players by rewriting each player's brain
 * pointer, with the shared computer brain as the fallback. One round-robin cursor, nextBrain_,
 * picks the logic both for the automatic hand-out in update and for a direct giveHumanBrainTo.
 * Each hand-over sets the pointer and then calls pointAt on the logic, so the two must stay
 * together.
 */
#include "core/TeamControl.h"

#include <stdexcept>

#include "core/ComputerBrain.h"
#include "core/GameCore.h"
#include "core/GoalkeeperBrain.h"
#include "core/HumanBrain.h"
#include "core/MatchTeam.h"
#include "core/Player.h"

namespace tv {

HumanBrain& TeamControl::nextHumanBrain() {
    const auto& brains = team_.humanBrains();
    if (brains.empty()) throw std::logic_error("team has no human player logic.");
    // The list may be shorter than at the last call, so the cursor is checked before use as well
    // as after the step.
    if (nextBrain_ >= static_cast<int>(brains.size())) nextBrain_ = 0;
    HumanBrain& brain = *brains[static_cast<std::size_t>(nextBrain_)];
    nextBrain_ += 1;
    if (nextBrain_ >= static_cast<int>(brains.size())) nextBrain_ = 0;
    return brain;
}

void TeamControl::release(HumanBrain& brain) {
    for (Player* p : team_.outfield()) {
        if (p->brain == &brain) p->brain = &core_.computerBrain();
    }
}

void TeamControl::giveHumanBrainTo(Player& player) {
    if (!team_.hasHumanBrains() || player.isGoalkeeper()) return;
    HumanBrain& brain = nextHumanBrain();
    // Runs first, so that the former holder falls back to the computer and one logic does not
    // drive two players.
    release(brain);
    player.brain = &brain;
    brain.pointAt(player);
}

void TeamControl::setAutoSwitch(bool on) {
    autoSwitch_ = on;
    if (!on) {
        for (Player* p : team_.outfield()) p->brain = &core_.computerBrain();
    }
}

void TeamControl::update() {
    if (!autoSwitch_ || !team_.hasHumanBrains()) return;
    for (Player* p : team_.outfield()) {
        if (!p->canAct()) p->brain = &core_.computerBrain();
    }
    // n draws from the cursor visit each logic once and leave the cursor where it began.
    const std::size_t n = team_.humanBrains().size();
    for (std::size_t k = 0; k < n; ++k) {
        HumanBrain& brain = nextHumanBrain();
        if (!brain.readyToSwitch()) continue;
        // The nearest able player to the ball that no other human holds.
        bool given = false;
        for (Player* p : team_.byDistance()) {
            if (p->isGoalkeeper()) {
                p->brain = &core_.goalkeeperBrain();
                continue;
            }
            // The present holder counts as available, so it keeps the logic when it is the first
            // able player in the list.
            const bool available = p->brain == &core_.computerBrain() || p->brain == &brain;
            if (!given && p->canAct() && available) {
                p->brain = &brain;
                brain.pointAt(*p);
                given = true;
            } else if (p->brain == &brain) {
                p->brain = &core_.computerBrain();
            }
        }
    }
}

}  // namespace tv
