#pragma once
// Shared pieces of the replay tests: frames whose every field is a known function of their
// match time (so a shown frame can be checked against the time it claims), a bare GameCore
// that records such frames at 60 per second, and a real match recorded the way the match
// view records it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ball/Ball.h"
#include "core/replay/FrameSnapshot.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStateId.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/players/Player.h"
#include "core/replay/Replay.h"
#include "core/match/StepModes.h"
#include "match/MatchTestSupport.h"

namespace tv::test {

// --- frames as functions of time ---------------------------------------------------------

inline Vec3 ballAt(float t) { return Vec3(5.f + 10.f * t, 7.f + 20.f * t, 0.5f + t); }
inline Vec3 cameraAt(float t) { return Vec3(30.f + t, 40.f - t, 0.f); }
inline Vec3 playerAt(int k, float t) { return Vec3(static_cast<float>(k) + t, 50.f - t, 0.f); }
inline float facingOf(int k) { return 0.1f * static_cast<float>(k); }
inline Quaternion orientationAt(float t) {
    Quaternion q;
    q.setFromAxisDegrees(Vec3(0.f, 0.f, 1.f), 30.f * t);
    return q;
}

inline void fillFrame(FrameSnapshot& s, float t, MatchStateId state) {
    s.setBallPosition(ballAt(t));
    s.setBallOrientation(orientationAt(t));
    s.setCameraTarget(cameraAt(t));
    for (int k = 0; k < FrameSnapshot::PLAYERS; ++k) {
        s.setPlayerPosition(k / 11, k % 11, playerAt(k, t));
        s.playerFacing[k / 11][k % 11] = facingOf(k);
        s.playerFrames[k / 11][k % 11] = k;
    }
    s.stateId = ordinal(state);
    s.ballLoose = true;
}

// --- a GameCore without a match, its clock driven by the test ------------------------------

struct BareCore {
    BareCore() {
        GameConfig::get().reset();
        core = std::make_unique<GameCore>(GameCore::Seeds{1u, 2u});
    }
    ~BareCore() { GameConfig::get().reset(); }

    // Advances the match clock by one 1/60 s step and records a frame for that time.
    void recordFrames(int n, MatchStateId state = MatchStateId::PLAY_ON) {
        for (int i = 0; i < n; ++i) {
            core->advanceTimes(kStep);
            recordNow(state);
        }
    }
    void recordNow(MatchStateId state = MatchStateId::PLAY_ON) {
        fillFrame(frame, core->matchTime(), state);
        replay().record(frame);
        times.push_back(frame.time);
    }
    // The slot of the i-th frame ever recorded.
    static int offsetOf(std::size_t i) {
        return static_cast<int>(i % Replay::FRAMES) * Replay::FRAME_SIZE;
    }
    // Index of the last recorded frame with a time at or before t.
    std::size_t lastAtOrBefore(float t) const {
        std::size_t found = 0;
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (times[i] <= t) found = i;
        }
        return found;
    }

    Replay& replay() { return core->replay(); }

    std::unique_ptr<GameCore> core;
    FrameSnapshot frame;
    std::vector<float> times;  // of every frame recorded, in order
};

// --- a real match, recorded as the match view records it -----------------------------------

inline void bindToMatch(FrameSnapshot& live, GameCore& core) {
    std::array<const Vec3*, FrameSnapshot::PLAYERS> players{};
    for (int k = 0; k < FrameSnapshot::PLAYERS; ++k) {
        players[static_cast<std::size_t>(k)] = &core.teams().team(k / 11).player(k % 11).getPosition();
    }
    live.bindLive(core.ball().getPosition(), core.ball().orientation(), core.camera().target(), players);
}

struct RecordedMatch : MatchFixture {
    RecordedMatch() : MatchFixture(GameCore::Seeds{424242u, 171717u}) {
        GameConfig::get().halfLengthSeconds = 120;  // no break in the recording
        startMatch({}, {&pad});  // computer-only: the pad drives the replay
        bindToMatch(live, *core);
    }

    // Steps of live play, each followed by the frame the view would record.
    void play(int steps) {
        for (int i = 0; i < steps; ++i) {
            core->update(kStep);
            live.stateId = ordinal(core->state().id());
            core->replay().record(live);
            ballLog.push_back(core->ball().getPosition());
            timeLog.push_back(live.time);
            stateLog.push_back(live.stateId);
        }
    }
    // MatchFixture::run steps without recording anything (a replay or a pause).
    void enterReplay() { core->setMode(core->stepModes().replayMode()); }

    ScriptedDevice pad{0};
    FrameSnapshot live;
    std::vector<Vec3> ballLog;   // live ball of each recorded frame
    std::vector<float> timeLog;  // time of each recorded frame
    std::vector<int> stateLog;   // state id of each recorded frame
};

}  // namespace tv::test
