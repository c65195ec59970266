#pragma once
// Pan and fling of one pointer over an actor. A press that moves beyond the tap square
// starts panning; every further drag reports its delta. A release after a pan reports a
// fling with the pointer's speed over the last 0.1 s of its movement, measured on the
// stage's clock (act time), so the same script of input and acts gives the same speeds.

#include "ui/scene/EventListener.h"

namespace tv::ui {

class InputEvent;

class GestureListener : public EventListener {
public:
    static constexpr float kTapSquareSize = 20.f;  // pixels a press may move before it pans
    static constexpr double kVelocityWindow = 0.1;  // seconds of movement behind a fling

    // Feeds the gesture detector; returns whether it handled the event (a touch down is
    // handled so that this listener keeps the pointer).
    bool handle(Event& event) override;

    virtual void touchDown(InputEvent& event, float x, float y, int pointer, int button);
    virtual void touchUp(InputEvent& event, float x, float y, int pointer, int button);
    // deltaX, deltaY: movement since the last report, pixels (y up).
    virtual void pan(InputEvent& event, float x, float y, float deltaX, float deltaY);
    // velocityX, velocityY: pixels per second (y up).
    virtual void fling(InputEvent& event, float velocityX, float velocityY, int button);

    bool isPanning() const { return panning_; }

private:
    struct Sample {
        double time = 0.0;
        float x = 0.f;
        float y = 0.f;
    };
    static constexpr int kSamples = 16;
    void addSample(double time, float x, float y);

    Sample samples_[kSamples];
    int sampleCount_ = 0;
    int sampleHead_ = 0;
    float downX_ = 0.f;
    float downY_ = 0.f;
    float lastX_ = 0.f;
    float lastY_ = 0.f;
    int pointer_ = -1;
    int button_ = 0;
    bool panning_ = false;
};

}  // namespace tv::ui
