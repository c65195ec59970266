#pragma once
// A real GameCore in open play from fixed seeds, with a sink that records every sound and
// rumble, and a ball-only step that runs the ball's part of the play step (flight, goal
// frames, out of play) without the players, so that nobody else touches the ball.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioSink.h"
#include "core/Ball.h"
#include "core/BallCollisions.h"
#include "core/BallTrajectory.h"
#include "core/ControllerAssignment.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/GoalFrame.h"
#include "core/MatchAI.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/SquadTeam.h"

namespace tv::test {

inline constexpr float kStep = 1.f / 60.f;

class RecordingAudio : public AudioSink {
public:
    struct Played {
        SoundId sound;
        float volume;
    };
    VolumeSettings& getVolumes() override { return volumes_; }
    void updateCrowd(float) override {}
    void vibrate(int milliseconds) override { rumbles.push_back(milliseconds); }
    void playMusic(MusicTrack) override {}
    void setMusicVolume(MusicTrack, float, bool) override {}
    void setEnabled(bool) override {}
    void stopMusic(MusicTrack) override {}

    int count(SoundId id) const {
        int n = 0;
        for (const Played& p : played) n += p.sound == id ? 1 : 0;
        return n;
    }
    // The volume of the last play of that sound, NaN when it was not played.
    float lastVolume(SoundId id) const {
        float v = std::nanf("");
        for (const Played& p : played) {
            if (p.sound == id) v = p.volume;
        }
        return v;
    }
    void clear() {
        played.clear();
        rumbles.clear();
        resetTimes();
    }

    std::vector<Played> played;
    std::vector<int> rumbles;

protected:
    void playNow(SoundId sound, float volume) override { played.push_back({sound, volume}); }

private:
    VolumeSettings volumes_;
};

inline std::unique_ptr<PlainSquadTeam> makeSquad(const std::string& name) {
    auto team = std::make_unique<PlainSquadTeam>();
    team->name = name;
    for (int i = 0; i < 11; ++i) {
        auto p = std::make_unique<PlayerRecord>();
        p->shortName = name + " " + std::to_string(i + 1);
        p->firstName = p->shortName;
        p->skills.setAll(60);
        team->squad.push_back(std::move(p));
    }
    return team;
}

inline bool isFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Team 0 attacks y = 0 (the UP_FIELD frame), team 1 attacks y = 105 (the DOWN_FIELD frame).
struct GoalFrameFixture {
    GoalFrameFixture() {
        GameConfig::get().reset();
        core = std::make_unique<GameCore>(GameCore::Seeds{2024u, 77u});
        core->attachListeners(nullptr, &audio, nullptr);
        core->teams().team(0).setRecord(home.get());
        core->teams().team(1).setRecord(away.get());
        core->startMatch(assignment, {});
        core->resumePlay();
        audio.clear();
    }
    ~GoalFrameFixture() {
        core.reset();
        GameConfig::get().reset();
    }

    GoalFrame& frame(GoalEnd end) { return core->collisions().goalFrame(end); }
    GoalFrame& far() { return frame(GoalEnd::DOWN_FIELD); }  // the goal at y = 105
    MatchTeam& team(int index) { return core->teams().team(index); }
    // The last touch, as the contact step would record it.
    void touchedBy(int teamIndex, int slot = 9) { core->ai().setOwner(&team(teamIndex).player(slot), 0.f); }

    // The ball's part of one play step: flight, goal frames, then out of play.
    void ballStep() {
        GameCore& c = *core;
        c.setPreviousBallPosition(c.ballPosition());
        c.advanceTimes(kStep);
        c.trajectory().update(kStep);
        c.trajectory().positionAt(c.ball().getPosition());
        c.trajectory().velocityAt(c.ball().getVelocity());
        for (GoalFrame* f : c.collisions().goalFrames()) f->check(c.previousBallPosition(), c.ballPosition());
        if (c.isPlayOn()) c.collisions().checkOutOfPlay();
    }
    void ballSteps(int n) {
        for (int i = 0; i < n; ++i) ballStep();
    }

    // One frame check of the path previous -> at with the ball in flight at `at` with
    // velocity v (as the step sees it after the flight moved the ball there).
    bool checkPath(GoalFrame& f, const Vec3& previous, const Vec3& at, const Vec3& v) {
        core->launchBall(at, v);
        return f.check(previous, core->ballPosition());
    }

    RecordingAudio audio;
    std::unique_ptr<PlainSquadTeam> home = makeSquad("Home");
    std::unique_ptr<PlainSquadTeam> away = makeSquad("Away");
    ControllerAssignment assignment;
    std::unique_ptr<GameCore> core;
};

}  // namespace tv::test
