#pragma once
// What one fixed step of GameCore does: the play mode advances the match world in a fixed
// order of components, the replay mode plays back the replay under pad control, the pause
// mode runs the menus over a frozen match.

namespace tv {

class GameCore;
class Replay;

class StepMode {
public:
    explicit StepMode(GameCore& core) : core_(core) {}
    virtual ~StepMode() = default;
    StepMode(const StepMode&) = delete;
    StepMode& operator=(const StepMode&) = delete;

    virtual void render() = 0;
    virtual void step(float dt) = 0;
    virtual void enter() = 0;

protected:
    GameCore& core_;
};

class MatchStepMode : public StepMode {
public:
    using StepMode::StepMode;
    void render() override;
    void step(float dt) override { playStep(dt, true); }
    void enter() override;
    // The play step. Without the pause check (under the pause menu) START does nothing.
    void playStep(float dt, bool pauseCheck);
};

class ReplayStepMode : public StepMode {
public:
    ReplayStepMode(GameCore& core, Replay& replay) : StepMode(core), replay_(replay) {}
    void render() override;
    void step(float dt) override;
    void enter() override;

private:
    Replay& replay_;
};

// The pause mode.
class ScaledStepMode : public StepMode {
public:
    ScaledStepMode(GameCore& core, MatchStepMode& matchMode) : StepMode(core), matchMode_(matchMode) {}
    void render() override;
    void step(float dt) override;
    void enter() override {}

private:
    MatchStepMode& matchMode_;
};

class StepModes {
public:
    StepModes(GameCore& core, Replay& replay)
        : matchMode_(core), replayMode_(core, replay), pauseMode_(core, matchMode_) {}

    MatchStepMode& matchMode() { return matchMode_; }
    ReplayStepMode& replayMode() { return replayMode_; }
    ScaledStepMode& pauseMode() { return pauseMode_; }

private:
    MatchStepMode matchMode_;
    ReplayStepMode replayMode_;
    ScaledStepMode pauseMode_;
};

}  // namespace tv
