#pragma once
// The root of the match engine. Created once at program start, it owns every object of the
// simulated match (ball and its flight, both teams and their 22 players, the match states,
// referee, clock, statistics, replay buffer, camera, delayed actions, fader, slow motion,
// crowd) and sets them up afresh for each match. It draws and plays nothing itself: it
// reaches the presentation and the shell only through MatchDisplay, AudioSink and
// MenuListener. The shell steps it with update(dt) while isRunning().
//
// Both random generators are seeded from the seeds given at construction, so a match is
// reproducible from its seeds and its input.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/match/ActionQueue.h"
#include "core/match/Fader.h"
#include "core/records/MatchRecord.h"
#include "core/match/MatchStateId.h"
#include "core/match/SlowMotion.h"
#include "core/maths/Vec3.h"

namespace tv {

class AudioSink;
class Ball;
class BallCollisions;
class BallPlayerContact;
class BallTrajectory;
class ComputerBrain;
class ControllerAssignment;
class CrowdAtmosphere;
class GoalkeeperBrain;
class InputDevice;
class KickRequest;
class MatchAI;
class MatchCamera;
class MatchClock;
class MatchDisplay;
class MatchState;
class MatchStates;
class MatchStats;
class MatchTeam;
class MatchTeams;
class MenuListener;
class Player;
class Referee;
class Replay;
class StepMode;
class StepModes;
class TacticsFile;
enum class PlayerLock : int;

// The components of one play step, in the order the step runs them. A trace installed with
// GameCore::setPlayStepTrace hears each one that actually runs (diagnostics and tests).
enum class PlayStep : int {
    PAUSE_CHECK,
    TIMES,
    SLOW_MOTION,
    ACTIONS,
    PREVIOUS_BALL,
    TRAJECTORY,
    SPIN,
    BALL_FROM_TRAJECTORY,
    KICK_REQUEST,
    MATCH_AI,
    TEAMS,
    CONTACT,
    STATS,
    CLOCK,
    CAMERA,
    GOAL_FRAMES,
    COLLISIONS,
    REFEREE,
    STATE,
    CROWD,
};

class PlayStepTrace {
public:
    virtual ~PlayStepTrace() = default;
    virtual void passed(PlayStep step) = 0;
};

class GameCore {
public:
    struct Seeds {
        std::uint64_t shared = 0;           // GameMath::random()
        std::uint64_t platformDefault = 0;  // GameMath::platformDefault()
        static Seeds fromClock();
    };

    explicit GameCore(Seeds seeds = Seeds::fromClock());
    virtual ~GameCore();
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // --- operations ------------------------------------------------------------------------
    // The ball's live position vector.
    Vec3& ballPosition();
    StepMode& currentMode() { return *mode_; }
    void render();
    bool isPlayOn() const;
    // One fixed step (dt at most 1/60 s): devices, fader, then the current step mode.
    void update(float dt);
    void lockPlayers(float duration, PlayerLock lock, bool includeGoalkeepers);
    // Sets up and starts a match with the team records already put into the teams. The
    // devices are not owned and must stay valid for the match.
    void startMatch(const ControllerAssignment& assignment, const std::vector<InputDevice*>& allDevices);
    // The formation table both teams play from (copied). startMatch throws std::logic_error
    // until one was given.
    void setTactics(const TacticsFile& table);
    // Once at start-up; any of the three may be null (a silent, invisible, menu-less match).
    // None is owned. The sink reads this core's unscaled time, so it must outlive the core
    // or be replaced (attachListeners with another sink, or null) before it goes.
    void attachListeners(MatchDisplay* display, AudioSink* audio, MenuListener* menuListener);
    void kickBall(const Vec3& velocity);
    // Puts the ball into free flight. Both vectors must be valid (no NaN): a contract,
    // std::invalid_argument otherwise.
    void launchBall(const Vec3& position, const Vec3& velocity);
    // As launchBall, but the flight is already flightTime seconds old.
    void launchBallAt(const Vec3& position, const Vec3& velocity, float flightTime);
    void playBall(const Vec3& velocity, bool keeperMayHandle);
    void setMode(StepMode& mode);
    // scorer may be null (nobody outfield touched the ball): no scorer is credited.
    void goalScored(Player* scorer, MatchTeam& scoringTeam, const Vec3& position, float value);
    void setState(MatchState& newState);
    void whistleThen(MatchState& nextState, bool whistle);
    void setTeamControl(bool on);
    void runKickRequest();
    bool isStopped() const { return !isPlayOn(); }
    void logShot(const Vec3& position, const Vec3& velocity);
    void setRunning(bool running);
    void resumePlay();
    bool isRunning() const { return running_; }
    void lockPlayersAtBall();
    void resetInputs();

    // --- the match world ---------------------------------------------------------------------
    Ball& ball() { return *ball_; }
    BallTrajectory& trajectory() { return *trajectory_; }
    MatchCamera& camera() { return *camera_; }
    BallCollisions& collisions() { return *collisions_; }
    MatchTeams& teams() { return *teams_; }
    BallPlayerContact& contact() { return *contact_; }
    MatchAI& ai() { return *ai_; }
    const MatchAI& ai() const { return *ai_; }
    MatchStates& states() { return *states_; }
    MatchState& state() { return *state_; }
    const MatchState& state() const { return *state_; }
    MatchState& previousState() { return *previousState_; }
    bool isState(MatchStateId id) const;
    ComputerBrain& computerBrain() { return *computerBrain_; }
    GoalkeeperBrain& goalkeeperBrain() { return *goalkeeperBrain_; }
    KickRequest& kickRequest() { return *kickRequest_; }
    SlowMotion& slowMotion() { return slowMotion_; }
    const std::vector<InputDevice*>& devices() const { return devices_; }
    Replay& replay() { return *replay_; }
    StepModes& stepModes() { return *stepModes_; }
    MatchStats& stats() { return *stats_; }
    MatchClock& clock() { return *clock_; }
    Referee& referee() { return *referee_; }
    ActionQueue& actions() { return actions_; }
    Fader& fader() { return fader_; }
    CrowdAtmosphere& crowd() { return *crowd_; }
    AudioSink& audio() { return *audio_; }
    MatchDisplay& display() { return *display_; }
    MenuListener& menuListener() { return *menuListener_; }
    const Vec3& previousBallPosition() const { return previousBallPosition_; }
    void setPreviousBallPosition(const Vec3& p) { previousBallPosition_ = p; }

    // --- times (seconds) -----------------------------------------------------------------
    float timeInState() const { return timeInState_; }
    float timeScale() const { return timeScale_; }
    // For slow motion, which changes the scale in place.
    float& timeScaleRef() { return timeScale_; }
    // The game speed (0.75, 0.9 or 1.0), written by the settings before a match.
    // While slow motion runs it is also the scale slow motion gives back.
    void setTimeScale(float scale) {
        timeScale_ = scale;
        if (slowMotion_.isActive()) slowMotion_.setScaleAfter(scale);
    }
    float matchTime() const { return matchTime_; }  // scaled
    float realTime() const { return realTime_; }    // unscaled
    float scaledStep() const { return scaledStep_; }
    float step() const { return step_; }
    // Advances the play-step clocks (the play step's second component).
    void advanceTimes(float dt);

    // Set by the shell when a match starts, read when it ends; empty after a quit. GameCore
    // never reads or writes its content.
    std::optional<MatchRecord>& matchRecord() { return matchRecord_; }

    void setPlayStepTrace(PlayStepTrace* trace) { trace_ = trace; }
    void trace(PlayStep step) {
        if (trace_) trace_->passed(step);
    }

private:
    class NullDisplay;
    class NullMenu;

    std::unique_ptr<Ball> ball_;
    std::unique_ptr<AudioSink> nullAudio_;
    AudioSink* audio_ = nullptr;
    std::unique_ptr<NullDisplay> nullDisplay_;
    MatchDisplay* display_ = nullptr;
    std::unique_ptr<NullMenu> nullMenu_;
    MenuListener* menuListener_ = nullptr;
    std::unique_ptr<BallTrajectory> trajectory_;
    std::unique_ptr<MatchCamera> camera_;
    Vec3 previousBallPosition_;
    std::unique_ptr<BallCollisions> collisions_;
    std::unique_ptr<MatchTeams> teams_;
    std::unique_ptr<BallPlayerContact> contact_;
    std::unique_ptr<MatchAI> ai_;
    std::unique_ptr<MatchStates> states_;
    MatchState* previousState_ = nullptr;
    MatchState* state_ = nullptr;
    float timeInState_ = 0.f;
    float timeScale_ = 1.f;
    float matchTime_ = 0.f;
    float realTime_ = 0.f;
    float scaledStep_ = 0.f;
    float step_ = 0.f;
    std::unique_ptr<ComputerBrain> computerBrain_;
    std::unique_ptr<GoalkeeperBrain> goalkeeperBrain_;
    std::unique_ptr<KickRequest> kickRequest_;
    SlowMotion slowMotion_;
    std::vector<InputDevice*> devices_;
    std::unique_ptr<Replay> replay_;
    std::unique_ptr<StepModes> stepModes_;
    StepMode* mode_ = nullptr;
    std::unique_ptr<MatchStats> stats_;
    std::unique_ptr<MatchClock> clock_;
    std::unique_ptr<Referee> referee_;
    ActionQueue actions_;
    Fader fader_;
    std::unique_ptr<CrowdAtmosphere> crowd_;
    std::optional<MatchRecord> matchRecord_;
    bool running_ = false;
    PlayStepTrace* trace_ = nullptr;
};

}  // namespace tv
