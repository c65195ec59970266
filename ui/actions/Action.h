#pragma once
// Something an actor does over time. act() advances it and says whether it is finished
// (the actor then drops it). Composite actions own their parts. Actions are made once and
// reused by restart(); acting allocates nothing.

#include <functional>
#include <memory>
#include <vector>

#include "core/maths/ColorUtil.h"
#include "ui/actions/Interpolation.h"

namespace tv::ui {

class Actor;

class Action {
public:
    virtual ~Action() = default;
    // Returns true when done.
    virtual bool act(float delta) = 0;
    // Back to the start, to run again.
    virtual void restart() {}
    virtual void setActor(Actor* actor) { actor_ = actor; }
    Actor* getActor() const { return actor_; }

protected:
    Actor* actor_ = nullptr;
};

// Runs over a duration; update() gets the eased progress 0..1. begin() and end() bracket it.
class TemporalAction : public Action {
public:
    TemporalAction(float duration, Interpolation interpolation) : duration_(duration), interpolation_(interpolation) {}
    bool act(float delta) override;
    void restart() override;
    float getDuration() const { return duration_; }
    float getTime() const { return time_; }
    void finish() { time_ = duration_; }

protected:
    virtual void begin() {}
    virtual void update(float percent) = 0;
    virtual void end() {}

private:
    float duration_ = 0.f;
    float time_ = 0.f;
    Interpolation interpolation_ = interpolation::linear;
    bool began_ = false;
    bool complete_ = false;
};

class AlphaAction : public TemporalAction {
public:
    AlphaAction(float alpha, float duration, Interpolation interpolation);

protected:
    void begin() override;
    void update(float percent) override;

private:
    float start_ = 0.f;
    float end_ = 0.f;
};

class ColorAction : public TemporalAction {
public:
    ColorAction(const Color& colour, float duration, Interpolation interpolation);

protected:
    void begin() override;
    void update(float percent) override;

private:
    Color start_;
    Color end_;
};

class RotateByAction : public TemporalAction {
public:
    RotateByAction(float degrees, float duration, Interpolation interpolation);
    void restart() override;

protected:
    void update(float percent) override;

private:
    float amount_ = 0.f;
    float done_ = 0.f;  // degrees applied so far
};

class ScaleToAction : public TemporalAction {
public:
    ScaleToAction(float x, float y, float duration, Interpolation interpolation);

protected:
    void begin() override;
    void update(float percent) override;

private:
    float startX_ = 1.f, startY_ = 1.f, endX_ = 1.f, endY_ = 1.f;
};

// Calls a function once. The function may change the actor's actions (also clear them).
class RunnableAction : public Action {
public:
    explicit RunnableAction(std::function<void()> run) : run_(std::move(run)) {}
    bool act(float delta) override;
    void restart() override { ran_ = false; }

private:
    std::function<void()> run_;
    bool ran_ = false;
};

// Waits, then runs its action (if any) to its end.
class DelayAction : public Action {
public:
    DelayAction(float duration, std::unique_ptr<Action> action);
    bool act(float delta) override;
    void restart() override;
    void setActor(Actor* actor) override;

private:
    float duration_ = 0.f;
    float time_ = 0.f;
    std::unique_ptr<Action> action_;
};

// Several actions, one after another (sequence) or together (parallel).
class SequenceAction : public Action {
public:
    explicit SequenceAction(std::vector<std::unique_ptr<Action>> actions) : actions_(std::move(actions)) {}
    bool act(float delta) override;
    void restart() override;
    void setActor(Actor* actor) override;

private:
    std::vector<std::unique_ptr<Action>> actions_;
    std::size_t index_ = 0;
};

class ParallelAction : public Action {
public:
    explicit ParallelAction(std::vector<std::unique_ptr<Action>> actions);
    bool act(float delta) override;
    void restart() override;
    void setActor(Actor* actor) override;

private:
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<bool> done_;
};

// Runs its action again each time it ends, for ever.
class ForeverAction : public Action {
public:
    explicit ForeverAction(std::unique_ptr<Action> action) : action_(std::move(action)) {}
    bool act(float delta) override;
    void restart() override;
    void setActor(Actor* actor) override;

private:
    std::unique_ptr<Action> action_;
};

}  // namespace tv::ui
