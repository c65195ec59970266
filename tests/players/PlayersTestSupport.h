#pragma once
// Shared pieces of the player tests: a scripted pad, a silent sink that records sounds, two
// plain squads and a GameCore fixture that starts a match from fixed seeds, plus helpers to
// stage a scene (everybody else far away, the ball where the test wants it).

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AudioSink.h"
#include "core/BallPlayerContact.h"
#include "core/ControllerAssignment.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/InputDevice.h"
#include "core/MatchStates.h"
#include "core/MatchTeam.h"
#include "core/MatchTeams.h"
#include "core/Player.h"
#include "core/PlayOnState.h"
#include "core/PlayerRecord.h"
#include "core/PlayerState.h"
#include "core/ComputerBrain.h"
#include "core/GoalkeeperBrain.h"
#include "core/HumanBrain.h"
#include "core/SquadTeam.h"

namespace tv::players_test {

inline constexpr float kStep = 1.f / 60.f;

// A pad whose buttons and stick the test sets; each update advances the button states as a
// real controller does.
class ScriptedDevice : public InputDevice {
public:
    explicit ScriptedDevice(int index = 0) : InputDevice(index) {}

    void hold(PadAction a, bool down) { held_[static_cast<std::size_t>(ordinal(a))] = down; }
    void releaseAll() { held_.fill(false); }
    void setStick(float x, float y) { stick_.set(x, y, 0.f); }

    bool isCentred() const override { return stick_.isZeroXY(); }
    void poll(float) override {
        for (PadAction a : kPadActions) advanceButton(a, held_[static_cast<std::size_t>(ordinal(a))]);
    }
    void getDirection(Vec3& out) const override { out.setXY(stick_.x, stick_.y); }

private:
    std::array<bool, kPadActionCount> held_{};
    Vec3 stick_;
};

class RecordingAudio : public AudioSink {
public:
    VolumeSettings& getVolumes() override { return volumes_; }
    void updateCrowd(float) override {}
    void vibrate(int) override {}
    void playMusic(MusicTrack) override {}
    void setMusicVolume(MusicTrack, float, bool) override {}
    void setEnabled(bool) override {}
    void stopMusic(MusicTrack) override {}
    int count(SoundId id) const {
        int n = 0;
        for (SoundId s : played) n += s == id ? 1 : 0;
        return n;
    }
    std::vector<SoundId> played;

protected:
    void playNow(SoundId sound, float) override { played.push_back(sound); }

private:
    VolumeSettings volumes_;
};

// Eleven players; every rating set to `rating`.
inline std::unique_ptr<PlainSquadTeam> makeSquad(const std::string& name, std::uint32_t colour, int rating = 60) {
    auto team = std::make_unique<PlainSquadTeam>();
    team->name = name;
    for (int k = 1; k <= 5; ++k) {
        team->homeKit.setColour(k, colour);
        team->awayKit.setColour(k, ~colour | 0xff000000u);
    }
    for (int i = 0; i < 11; ++i) {
        auto p = std::make_unique<PlayerRecord>();
        p->shortName = name + " " + std::to_string(i + 1);
        p->firstName = p->shortName;
        p->skills.setAll(rating);
        team->squad.push_back(std::move(p));
    }
    return team;
}

struct Fixture {
    explicit Fixture(GameCore::Seeds seeds = {4242u, 2424u}) {
        GameConfig::get().reset();
        GameConfig::get().halfLengthSeconds = 600;
        core = std::make_unique<GameCore>(seeds);
        core->attachListeners(nullptr, &audio, nullptr);
        core->teams().team(0).setRecord(home.get());
        core->teams().team(1).setRecord(away.get());
    }
    ~Fixture() {
        core.reset();
        GameConfig::get().reset();
    }

    // Home plays with the given pads (none: a computer match).
    void start(const std::vector<InputDevice*>& homePads = {}) {
        std::vector<ControllerAssignment::Entry> entries;
        for (InputDevice* d : homePads) entries.emplace_back(d, TeamSide::HOME);
        assignment.setAssignments(entries);
        core->startMatch(assignment, homePads);
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) core->update(kStep);
    }
    Player& player(int team, int slot) { return core->teams().team(team).player(slot); }
    // Open play, every player unlocked and parked far from the middle of the pitch, each on
    // its own spot along the touch lines, standing still.
    void openPlay() {
        core->setState(core->states().playOn());
        core->setTeamControl(true);
        for (int i = 0; i < core->contact().playerCount(); ++i) {
            Player& p = core->contact().playerAt(i);
            p.clearLock();
            p.getPosition().set(i < 11 ? 1.f : 67.f, 5.f + 4.5f * static_cast<float>(i % 11), 0.f);
            p.getVelocity().setZero();
        }
    }
    void placeBall(const Vec3& at, const Vec3& velocity = Vec3()) {
        core->launchBall(at, velocity);
        core->setPreviousBallPosition(at);
    }

    RecordingAudio audio;
    std::unique_ptr<PlainSquadTeam> home = makeSquad("Home", 0xffcc0000u);
    std::unique_ptr<PlainSquadTeam> away = makeSquad("Away", 0xff0000ccu);
    ControllerAssignment assignment;
    std::unique_ptr<GameCore> core;
};

// Advances an action state by hand: the core's clocks, the player's time in state, the
// state's update, then the movement, as the contact pass does.
inline void stepState(GameCore& core, Player& p, float dt = kStep) {
    core.advanceTimes(dt);
    p.timeInState += core.scaledStep();
    p.state().update();
    p.getPosition().addScaled(p.getVelocity(), dt);
}

}  // namespace tv::players_test
