#pragma once
// Shared pieces of the match tests: a scripted pad, recording sinks, two plain squads and
// a GameCore fixture that starts a match from fixed seeds. The other match-level test
// programs (players, goal frames, goalkeeper, restarts, ...) build on these too, so that a
// change to InputDevice or AudioSink has one fake to follow.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/support/AudioSink.h"
#include "core/control/ControllerAssignment.h"
#include "core/support/GameConfig.h"
#include "core/match/GameCore.h"
#include "core/control/InputDevice.h"
#include "core/match/MatchCamera.h"
#include "core/support/MatchDisplay.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/support/MenuListener.h"
#include "core/records/SquadTeam.h"
// Relative, as code outside tests/ includes this header without tests/ on its path.
#include "../support/BuiltInTactics.h"

namespace tv::test {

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
    struct Played {
        SoundId sound;
        float volume;
    };
    VolumeSettings& getVolumes() override { return volumes_; }
    void updateCrowd(float level) override { crowd = level; }
    void vibrate(int milliseconds) override { rumbles.push_back(milliseconds); }
    void playMusic(MusicTrack) override {}
    void setMusicVolume(MusicTrack, float, bool) override {}
    void setEnabled(bool on) override { enabled = on; }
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
    // Forgets what was heard so far, including the sink's own repeat timers, so that a test
    // starts listening from a clean slate after setting up.
    void clear() {
        played.clear();
        rumbles.clear();
        resetTimes();
    }

    std::vector<Played> played;
    std::vector<int> rumbles;
    float crowd = 0.f;
    bool enabled = false;

protected:
    void playNow(SoundId sound, float volume) override { played.push_back({sound, volume}); }

private:
    VolumeSettings volumes_;
};

class RecordingDisplay : public MatchDisplay {
public:
    void render() override { ++renders; }
    void setFade(float a) override { fades.push_back(a); }
    void settingChanged(SettingKey) override {}
    void renderReplay() override { ++replayRenders; }
    void attach() override { ++attaches; }
    void resetForMatch() override { ++resets; }
    void dispose() override {}

    int renders = 0;
    int replayRenders = 0;
    int attaches = 0;
    int resets = 0;
    std::vector<float> fades;
};

class RecordingMenu : public MenuListener {
public:
    void draw() override { ++draws; }
    void act(float dt) override { acted += dt; }
    void openPauseMenu() override { ++opened; }

    int draws = 0;
    float acted = 0.f;
    int opened = 0;
};

// Eleven players, every rating set to `rating`, in the default kits.
inline std::unique_ptr<PlainSquadTeam> makePlainSquad(const std::string& name, int rating = 60) {
    auto team = std::make_unique<PlainSquadTeam>();
    team->name = name;
    for (int i = 0; i < 11; ++i) {
        auto p = std::make_unique<PlayerRecord>();
        p->shortName = name + " " + std::to_string(i + 1);
        p->firstName = p->shortName;
        p->skills.setAll(rating);
        team->squad.push_back(std::move(p));
    }
    return team;
}

// Every colour of the home kit set to `home`, every colour of the away kit to `away`.
inline void paintKits(PlainSquadTeam& team, std::uint32_t home, std::uint32_t away) {
    for (int k = 1; k <= 5; ++k) {
        team.homeKit.setColour(k, home);
        team.awayKit.setColour(k, away);
    }
}

// A plain squad in a home kit of `colour` and an away kit of its inverse, so the two sides
// never share a colour.
inline std::unique_ptr<PlainSquadTeam> makeSquad(const std::string& name, std::uint32_t colour, int rating = 60) {
    auto team = makePlainSquad(name, rating);
    paintKits(*team, colour, ~colour | 0xff000000u);
    return team;
}

inline constexpr float kStep = 1.f / 60.f;

// Sets the pad to whichever of the four pushes the camera turns closest to the pitch
// direction (dirX, dirY): tests think in pitch directions, the pad in screen directions.
inline void pushStickToward(GameCore& core, ScriptedDevice& pad, float dirX, float dirY) {
    const float sticks[4][2] = {{1.f, 0.f}, {-1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}};
    int best = 0;
    float bestDot = -2.f;
    for (int k = 0; k < 4; ++k) {
        Vec3 v(sticks[k][0], sticks[k][1], 0.f);
        core.camera().takeDirection(v);
        const float dot = v.x * dirX + v.y * dirY;
        if (dot > bestDot) {
            bestDot = dot;
            best = k;
        }
    }
    pad.setStick(sticks[best][0], sticks[best][1]);
}

// A GameCore with two squads and recording sinks; startMatch() begins a computer-only match
// unless devices are assigned.
struct MatchFixture {
    explicit MatchFixture(GameCore::Seeds seeds = {12345u, 67890u}) {
        GameConfig::get().reset();
        core = std::make_unique<GameCore>(seeds);
        core->attachListeners(&display, &audio, &menu);
        core->setTactics(builtInTactics());
        setRecords();
    }
    ~MatchFixture() { GameConfig::get().reset(); }

    void setRecords() {
        core->teams().team(0).setRecord(home.get());
        core->teams().team(1).setRecord(away.get());
    }
    void startMatch(const std::vector<ControllerAssignment::Entry>& entries = {},
                    const std::vector<InputDevice*>& all = {}) {
        assignment.setAssignments(entries);
        core->startMatch(assignment, all);
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) core->update(kStep);
    }
    // Steps until pred holds, at most maxSteps; the number of steps taken, or -1.
    int stepUntil(const std::function<bool()>& pred, int maxSteps) {
        for (int i = 1; i <= maxSteps; ++i) {
            core->update(kStep);
            if (pred()) return i;
        }
        return -1;
    }

    RecordingDisplay display;
    RecordingAudio audio;
    RecordingMenu menu;
    std::unique_ptr<PlainSquadTeam> home = makeSquad("Home", 0xffcc0000u);
    std::unique_ptr<PlainSquadTeam> away = makeSquad("Away", 0xff0000ccu);
    ControllerAssignment assignment;
    std::unique_ptr<GameCore> core;
};

// Order-sensitive hash of everything a match leaves behind (FNV-1a over float bits).
std::uint64_t stateHash(GameCore& core);
// True when any position or velocity of the ball or a player, or any time, is NaN.
bool anyNaN(GameCore& core);

}  // namespace tv::test
