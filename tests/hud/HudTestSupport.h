#pragma once
// A GameCore with two plain squads for the heads-up and match-view tests, and a pad the
// test drives. Header-only so that the window tests can share it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ControllerAssignment.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/InputDevice.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/PlayerRecord.h"
#include "core/SquadTeam.h"

namespace tv::test {

class TestPad : public InputDevice {
public:
    explicit TestPad(int index) : InputDevice(index) {}
    void hold(PadAction a, bool down) { held_[static_cast<std::size_t>(ordinal(a))] = down; }
    bool isCentred() const override { return true; }
    void poll(float) override {
        for (PadAction a : kPadActions) advanceButton(a, held_[static_cast<std::size_t>(ordinal(a))]);
    }
    void getDirection(Vec3& out) const override { out.setXY(0.f, 0.f); }

private:
    std::array<bool, kPadActionCount> held_{};
};

inline std::unique_ptr<PlainSquadTeam> makeHudSquad(const std::string& name, std::uint32_t colour,
                                                    std::uint32_t second) {
    auto team = std::make_unique<PlainSquadTeam>();
    team->name = name;
    for (int k = 1; k <= 5; ++k) {
        team->homeKit.setColour(k, colour);
        team->awayKit.setColour(k, second);
    }
    for (int i = 0; i < 11; ++i) {
        auto p = std::make_unique<PlayerRecord>();
        p->shortName = name + " " + std::to_string(i + 1);
        p->firstName = p->shortName;
        p->skills.setAll(60);
        team->squad.push_back(std::move(p));
    }
    return team;
}

inline constexpr float kHudStep = 1.f / 60.f;

// Owns the core. Without attachNow the test attaches its own display once it has made it
// (the display needs the core first); the display must outlive the core.
struct HudMatch {
    explicit HudMatch(bool attachNow = true, GameCore::Seeds seeds = {4242u, 2424u}) {
        GameConfig::get().reset();
        core = std::make_unique<GameCore>(seeds);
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
        for (int i = 0; i < steps; ++i) core->update(kHudStep);
    }

    // Red home side, white away side: easy to tell apart on screen.
    std::unique_ptr<PlainSquadTeam> home = makeHudSquad("Home", 0xffdd1111u, 0xff1111ddu);
    std::unique_ptr<PlainSquadTeam> away = makeHudSquad("Away", 0xffeeeeeeu, 0xff111111u);
    ControllerAssignment assignment;
    std::unique_ptr<GameCore> core;
};

}  // namespace tv::test
