#pragma once
// A computer-only match from fixed seeds with the built-in 4-3-3 tactics file, and small
// helpers to stage positions for the team AI.

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/BallPlayerContact.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/MatchAI.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/Player.h"
#include "core/Tactics.h"
#include "core/TacticsFile.h"
#include "match/MatchTestSupport.h"

namespace tv::test {

inline const char* const kTacticsPath = TORVANTA_ASSETS_DIR "/tactics/433.tac";

inline TacticsFile loadTactics() {
    std::ifstream in(kTacticsPath, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot open ") + kTacticsPath);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return TacticsFile::read(bytes, TacticsFile::kResourceName);
}

struct TeamAiFixture {
    explicit TeamAiFixture(GameCore::Seeds seeds = {4242u, 2424u}, bool withTable = true) {
        GameConfig::get().reset();
        core = std::make_unique<GameCore>(seeds);
        core->attachListeners(&display, &audio, &menu);
        if (withTable) {
            table = loadTactics();
            core->setTactics(table);
        }
        core->teams().team(0).setRecord(home.get());
        core->teams().team(1).setRecord(away.get());
        core->startMatch(assignment, {});
    }
    ~TeamAiFixture() { GameConfig::get().reset(); }

    void run(int steps) {
        for (int i = 0; i < steps; ++i) core->update(kStep);
    }
    MatchTeam& team(int i) { return core->teams().team(i); }
    Player& player(int teamIndex, int slot) { return team(teamIndex).player(slot); }
    MatchAI& ai() { return core->ai(); }

    // Every player far from the middle of the pitch, standing still, spread along the
    // touch line x = 66 (team 0 at y 5..25, team 1 at y 80..100).
    void parkEveryone() {
        for (int t = 0; t < 2; ++t) {
            for (int i = 0; i < MatchTeam::kPlayers; ++i) {
                Player& p = player(t, i);
                p.getPosition().set(66.f, (t == 0 ? 5.f : 80.f) + 2.f * static_cast<float>(i), 0.f);
                p.getVelocity().setZero();
            }
        }
    }
    void ballAt(const Vec3& at) { core->launchBall(at, Vec3()); }

    RecordingDisplay display;
    RecordingAudio audio;
    RecordingMenu menu;
    std::unique_ptr<PlainSquadTeam> home = makeSquad("Home", 0xffcc0000u);
    std::unique_ptr<PlainSquadTeam> away = makeSquad("Away", 0xff0000ccu);
    ControllerAssignment assignment;
    TacticsFile table;
    std::unique_ptr<GameCore> core;
};

}  // namespace tv::test
