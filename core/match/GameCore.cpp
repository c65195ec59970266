/*
 * Builds and owns the parts of a match and ties them together: clocks, ball launches, state
 * changes and the start of a match. Each update polls the devices, steps the fader and then lets
 * the current step mode do the rest. Match states follow one another through setState, often by
 * way of a stoppage from whistleThen. Display, audio and menu always point at something, either
 * the attached listener or a built-in null one, so the calls here need no null check.
 */
#include "core/match/GameCore.h"

#include <chrono>
#include <stdexcept>

#include "core/support/AudioSink.h"
#include "core/ball/Ball.h"
#include "core/ball/BallCollisions.h"
#include "core/players/BallPlayerContact.h"
#include "core/ball/BallTrajectory.h"
#include "core/players/ComputerBrain.h"
#include "core/control/ControllerAssignment.h"
#include "core/match/CrowdAtmosphere.h"
#include "core/support/GameConfig.h"
#include "core/maths/GameMath.h"
#include "core/match/GoalState.h"
#include "core/players/GoalkeeperBrain.h"
#include "core/players/HumanBrain.h"
#include "core/control/InputDevice.h"
#include "core/match/KickOffState.h"
#include "core/ball/KickRequest.h"
#include "core/support/Log.h"
#include "core/tactics/MatchAI.h"
#include "core/match/MatchCamera.h"
#include "core/match/MatchClock.h"
#include "core/support/MatchDisplay.h"
#include "core/match/MatchEvent.h"
#include "core/match/MatchState.h"
#include "core/match/MatchStates.h"
#include "core/match/MatchStats.h"
#include "core/match/PlayOnState.h"
#include "core/players/MatchTeam.h"
#include "core/players/MatchTeams.h"
#include "core/support/MenuListener.h"
#include "core/players/Player.h"
#include "core/records/PlayerRecord.h"
#include "core/match/Referee.h"
#include "core/replay/Replay.h"
#include "core/records/SquadTeam.h"
#include "core/match/StepModes.h"
#include "core/match/StoppageState.h"
#include "core/tactics/Tactics.h"
#include "core/players/TeamControl.h"

namespace tv {

// Does nothing on every call, so that the core can run and be built without a display.
class GameCore::NullDisplay : public MatchDisplay {
public:
    void render() override {}
    void setFade(float) override {}
    void settingChanged(SettingKey) override {}
    void renderReplay() override {}
    void attach() override {}
    void resetForMatch() override {}
    void dispose() override {}
};

class GameCore::NullMenu : public MenuListener {
public:
    void draw() override {}
    void act(float) override {}
    void openPauseMenu() override {}
};

GameCore::Seeds GameCore::Seeds::fromClock() {
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The product wraps as unsigned arithmetic. As the multiplier is odd, the second seed can
    // never equal the first; a clock value of 0, for example, gives 0 and 1.
    return Seeds{now, now * 0x9E3779B97F4A7C15ull + 1};
}

// The order matters: many parts take the half-built core or references to parts made before them.
// The trajectory needs the ball and the audio sink, the step modes need the replay, and the random
// generators are seeded before anything can draw from them, as the crowd does for its first wait.
GameCore::GameCore(Seeds seeds) {
    GameMath::seed(seeds.shared, seeds.platformDefault);
    ball_ = std::make_unique<Ball>(*this);
    nullAudio_ = std::make_unique<NullAudio>();
    audio_ = nullAudio_.get();
    audio_->attachClock(&realTime_);
    nullDisplay_ = std::make_unique<NullDisplay>();
    display_ = nullDisplay_.get();
    nullMenu_ = std::make_unique<NullMenu>();
    menuListener_ = nullMenu_.get();
    trajectory_ = std::make_unique<BallTrajectory>(*ball_, *audio_);
    trajectory_->reset();
    trajectory_->positionAt(ball_->getPosition());
    camera_ = std::make_unique<MatchCamera>();
    collisions_ = std::make_unique<BallCollisions>(*this);
    teams_ = std::make_unique<MatchTeams>(*this);
    contact_ = std::make_unique<BallPlayerContact>(*this);
    ai_ = std::make_unique<MatchAI>(*this);
    states_ = std::make_unique<MatchStates>(*this);
    // Set directly, not through setState, which reads the current state and clears a kick request
    // that does not exist yet. The state's enter is therefore not run here.
    state_ = previousState_ = &states_->kickOff();
    computerBrain_ = std::make_unique<ComputerBrain>(*this);
    goalkeeperBrain_ = std::make_unique<GoalkeeperBrain>(*this);
    kickRequest_ = std::make_unique<KickRequest>(*this);
    replay_ = std::make_unique<Replay>(*this);
    stepModes_ = std::make_unique<StepModes>(*this, *replay_);
    mode_ = &stepModes_->matchMode();
    stats_ = std::make_unique<MatchStats>(*this);
    clock_ = std::make_unique<MatchClock>(*this);
    referee_ = std::make_unique<Referee>(*this);
    crowd_ = std::make_unique<CrowdAtmosphere>(*this);
    camera_->follow(*ball_);
    // The players exist from construction on, so that a GameCore is always complete.
    contact_->createPlayers();
}

GameCore::~GameCore() {
    // The sink may belong to the shell and die before us; nothing reads the clock after this.
    if (audio_ != nullptr) audio_->attachClock(nullptr);
}

Vec3& GameCore::ballPosition() { return ball_->getPosition(); }

void GameCore::render() { mode_->render(); }

bool GameCore::isPlayOn() const { return state_->id() == MatchStateId::PLAY_ON; }

bool GameCore::isState(MatchStateId id) const { return state_->id() == id; }

void GameCore::update(float dt) {
    // The devices run on the scaled step, so hold and charge times stretch in slow motion. The
    // value is the one stored by the last advanceTimes, while the fader takes the unscaled step
    // and is not slowed.
    for (InputDevice* d : devices_) d->update(scaledStep_);
    fader_.step(step_, *display_);
    mode_->step(dt);
}

// Keeps two kinds of time: timeInState_, realTime_ and step_ follow dt, while matchTime_ and
// scaledStep_ follow the time scale. With dt 0.02 and a scale of 0.5, real time grows by 0.02 and
// match time by 0.01.
void GameCore::advanceTimes(float dt) {
    timeInState_ += dt;
    realTime_ += dt;
    scaledStep_ = dt * timeScale_;
    step_ = dt;
    matchTime_ += scaledStep_;
}

void GameCore::lockPlayers(float duration, PlayerLock lock, bool includeGoalkeepers) {
    for (int i = 0; i < contact_->playerCount(); ++i) {
        Player& p = contact_->playerAt(i);
        if (p.isGoalkeeper() && !includeGoalkeepers) continue;
        p.lock(duration, lock);
    }
}

// A null argument selects the built-in listener for that role. The listeners are not owned and
// must stay alive while attached.
void GameCore::attachListeners(MatchDisplay* display, AudioSink* audio, MenuListener* menuListener) {
    display_ = display != nullptr ? display : nullDisplay_.get();
    menuListener_ = menuListener != nullptr ? menuListener : nullMenu_.get();
    // The old sink lets go of the clock before the new one gets it, so a sink that is no longer
    // used keeps no pointer into this core.
    if (audio_ != nullptr) audio_->attachClock(nullptr);
    audio_ = audio != nullptr ? audio : nullAudio_.get();
    audio_->attachClock(&realTime_);
    // The trajectory was given the earlier sink and has to be told of the change.
    trajectory_->setAudio(*audio_);
    camera_->follow(*ball_);
    display_->attach();
    ai_->setUpTeams();
}

// Resets every part, then builds the teams and enters the kick-off. The tactics check comes before
// any change, so a failed start leaves the core as it was. The devices are held as plain pointers
// and must outlive the match.
void GameCore::startMatch(const ControllerAssignment& assignment, const std::vector<InputDevice*>& allDevices) {
    // There is no formation in code: without the table the teams would have no places.
    for (int i = 0; i < 2; ++i) {
        if (!teams_->team(i).tactics().hasTable()) {
            throw std::logic_error("startMatch: no tactics table; call setTactics with the built-in tactics file first");
        }
    }
    // Nothing of the last match survives: every time base and stored time starts again.
    matchTime_ = realTime_ = timeInState_ = 0.f;
    scaledStep_ = step_ = 0.f;
    // Normally ended with the last match already; the game speed the settings wrote since
    // is what it gives back.
    slowMotion_.stop(timeScale_);
    actions_.clear();
    fader_.stop();
    audio_->resetTimes();
    kickRequest_->clear();
    trajectory_->reset();
    // Reads the ball back from the reset trajectory, so that the two agree before
    // previousBallPosition_ is copied below.
    trajectory_->positionAt(ball_->getPosition());
    trajectory_->velocityAt(ball_->getVelocity());
    ball_->setAngularVelocity(0.f, 0.f, 0.f);
    ball_->orientation().setIdentity();
    previousBallPosition_ = ball_->getPosition();
    ai_->reset();
    goalkeeperBrain_->reset();
    crowd_->reset();

    int halfLength = GameConfig::get().halfLengthSeconds;
    if (halfLength <= 0) {
        Log::get().warnf("GameConfig halfLengthSeconds %d is not positive; playing halves of 10 s", halfLength);
        halfLength = 10;
    }
    clock_->setHalfLength(static_cast<float>(halfLength));
    referee_->reset();
    for (int i = 0; i < 2; ++i) {
        std::vector<std::unique_ptr<HumanBrain>> brains;
        for (InputDevice* d : assignment.getSideDevices(i)) brains.push_back(std::make_unique<HumanBrain>(*this, *d));
        // Ownership of the brains moves to the team. Index 0 is the home side, as in
        // getSideDevices.
        teams_->team(i).setHumanBrains(std::move(brains));
    }
    teams_->setUp();
    for (int i = 0; i < 2; ++i) teams_->team(i).tactics().reset();
    // Asked only after the human brains are set. With nobody assigned to a side, all devices are
    // polled; otherwise only the assigned ones are, including those with side NONE.
    devices_ = teams_->noHumans() ? allDevices : assignment.getAssignedDevices();
    // Needs the referee reset above and must precede setState, which enters the kick-off.
    states_->kickOff().setKickingTeam(referee_->kickOffTeam());
    previousState_ = &states_->kickOff();
    setState(states_->kickOff());
    stats_->reset();
    setMode(stepModes_->matchMode());
    replay_->clear();
    display_->resetForMatch();
    setRunning(true);
}

void GameCore::setTactics(const TacticsFile& table) {
    for (int i = 0; i < 2; ++i) teams_->team(i).tactics().setTable(table);
}

void GameCore::kickBall(const Vec3& velocity) { launchBall(ballPosition(), velocity); }

// Starts a new flight and puts the ball at its beginning. The trajectory and the ball's own
// vectors are written together so that they do not drift apart.
void GameCore::launchBall(const Vec3& position, const Vec3& velocity) {
    const Vec3 p = position;  // position may be the ball's own vector
    const Vec3 v = velocity;
    trajectory_->launch(p, v, 0.f);
    ball_->getPosition() = p;
    ball_->getVelocity() = v;
    if (Log::get().isDebugEnabled()) logShot(p, v);
}

// Starts a flight with a given flight time. The ball's position and velocity are read back from
// the trajectory, not taken from the arguments.
void GameCore::launchBallAt(const Vec3& position, const Vec3& velocity, float flightTime) {
    const Vec3 p = position;
    const Vec3 v = velocity;
    trajectory_->launch(p, v, flightTime);
    trajectory_->positionAt(ball_->getPosition());
    trajectory_->velocityAt(ball_->getVelocity());
    if (Log::get().isDebugEnabled()) logShot(p, v);
}

void GameCore::playBall(const Vec3& velocity, bool keeperMayHandle) {
    kickBall(velocity);
    ai_->setKeeperMayHandle(keeperMayHandle);
}

void GameCore::setMode(StepMode& mode) {
    // Setting the current mode again does not run its enter a second time.
    if (&mode == mode_) return;
    mode_ = &mode;
    mode.enter();
}

// Books the goal, fills the event and enters the goal state. The goal state is prepared before
// setState, because setState calls enter at once.
void GameCore::goalScored(Player* scorer, MatchTeam& scoringTeam, const Vec3& position, float value) {
    stats_->addGoal(scoringTeam);
    MatchEvent event;
    event.time = clock_->matchTime();
    event.team = scoringTeam.record();
    event.player = scorer != nullptr ? scorer->record() : nullptr;
    event.kind = MatchEvent::kGoal;
    // The scorer plays for the side that did not get the goal. Without a known scorer this stays
    // false.
    event.ownGoal = scorer != nullptr && &scorer->team() != &scoringTeam;
    event.position = position;
    event.value = value;
    // The side that conceded kicks off next.
    states_->kickOff().setKickingTeam(scoringTeam.opponent());
    states_->goal().prepare(scorer, event);
    setState(states_->goal());
    setTeamControl(false);
}

void GameCore::setState(MatchState& newState) {
    // A stoppage is never remembered as the previous state. Going from play through a stoppage to
    // a card leaves PLAY_ON as the previous state.
    if (state_->id() != MatchStateId::STOPPAGE) previousState_ = state_;
    state_ = &newState;
    // Zeroed before enter, so the new state already sees a time of 0 there.
    timeInState_ = 0.f;
    newState.enter();
    // Runs after enter, so a kick requested inside enter is dropped as well.
    kickRequest_->clear();
}

void GameCore::whistleThen(MatchState& nextState, bool whistle) {
    if (whistle) audio_->play(SoundId::WHISTLE, 0.75f);
    // Must run before setState: state_ still names the state being left, and the stoppage is given
    // both that and the one to follow.
    states_->stoppage().prepare(StoppageState::kDuration, *state_, nextState);
    setState(states_->stoppage());
}

void GameCore::setTeamControl(bool on) {
    for (int i = 0; i < 2; ++i) teams_->team(i).control().setAutoSwitch(on);
}

void GameCore::runKickRequest() { kickRequest_->run(); }

void GameCore::logShot(const Vec3& position, const Vec3& velocity) {
    Log::get().debugf("Shot from %s with %s", position.toString().c_str(), velocity.toString().c_str());
}

void GameCore::setRunning(bool running) {
    // Stopping also ends slow motion, and the audio is switched on or off with the match.
    running_ = running;
    if (!running) slowMotion_.stop(timeScale_);  // slow motion ends with the match
    audio_->setEnabled(running);
}

// Goes straight to play, with no whistle and no stoppage between.
void GameCore::resumePlay() { setState(states_->playOn()); }

void GameCore::lockPlayersAtBall() {
    for (Player* p : contact_->byBallDistance()) {
        // toBallDist2 is a squared distance, so the 0.396 limit is squared too. Stopping at the
        // first player beyond it relies on byBallDistance listing the nearest first.
        if (p->toBallDist2 > 0.396f * 0.396f) break;
        // A goalkeeper in reach is passed over without ending the loop, so outfield players behind
        // him are still locked.
        if (!p->isGoalkeeper()) p->lock(0.5f, PlayerLock::NO_BALL_RECEIVING);
    }
}

void GameCore::resetInputs() {
    for (InputDevice* d : devices_) d->resetAllButtons();
}

}  // namespace tv
