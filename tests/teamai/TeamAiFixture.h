#pragma once
// A computer-only match from fixed seeds with the built-in 4-3-3 tactics file, and small
// helpers to stage positions for the team AI.

#include <memory>
#include <string>
#include <vector>

#include "core/players/BallPlayerContact.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/tactics/MatchAI.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/tactics/Tactics.h"
#include "core/tactics/TacticsFile.h"
#include "match/MatchTestSupport.h"
#include "support/BuiltInTactics.h"

namespace tv::test {

struct TeamAiFixture : MatchFixture {
    explicit TeamAiFixture(GameCore::Seeds seeds = {4242u, 2424u}) : MatchFixture(seeds) {
        core->startMatch(assignment, {});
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

    const TacticsFile& table = builtInTactics();
};

}  // namespace tv::test
