#pragma once
// A GameCore with two plain squads for the heads-up and match-view tests; the pad they drive
// is the match tests' ScriptedDevice. Header-only so that the window tests can share it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/control/InputDevice.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/records/PlayerRecord.h"
#include "core/records/SquadTeam.h"
// Relative, because code outside tests/ includes this header without tests/ on its path.
#include "../match/MatchTestSupport.h"

namespace tv::test {

// Two kits of one colour each, so that a side is easy to pick out on screen.
inline std::unique_ptr<PlainSquadTeam> makeHudSquad(const std::string& name, std::uint32_t colour,
                                                    std::uint32_t second) {
    auto team = makePlainSquad(name);
    paintKits(*team, colour, second);
    return team;
}

// The match frame benchmark steps its core with this name.
inline constexpr float kHudStep = kStep;

// Owns the core. Without attachNow the test attaches its own display once it has made it
// (the display needs the core first); the display must outlive the core.
struct HudMatch {
    explicit HudMatch(bool attachNow = true, GameCore::Seeds seeds = {4242u, 2424u}) {
        GameConfig::get().reset();
        core = std::make_unique<GameCore>(seeds);
        core->setTactics(builtInTactics());
        core->teams().team(0).setRecord(home.get());
        core->teams().team(1).setRecord(away.get());
        if (attachNow) attach(nullptr);
    }
    void attach(MatchDisplay* display) { core->attachListeners(display, nullptr, nullptr); }
    ~HudMatch() { GameConfig::get().reset(); }
    HudMatch(const HudMatch&) = delete;
    HudMatch& operator=(const HudMatch&) = delete;

    void start(const std::vector<ControllerAssignment::Entry>& entries = {}) {
        assignment.setAssignments(entries);
        core->startMatch(assignment, {});
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) core->update(kStep);
    }

    // Red home side, white away side: easy to tell apart on screen.
    std::unique_ptr<PlainSquadTeam> home = makeHudSquad("Home", 0xffdd1111u, 0xff1111ddu);
    std::unique_ptr<PlainSquadTeam> away = makeHudSquad("Away", 0xffeeeeeeu, 0xff111111u);
    ControllerAssignment assignment;
    std::unique_ptr<GameCore> core;
};

}  // namespace tv::test
