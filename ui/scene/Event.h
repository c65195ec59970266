#pragma once
// Events travel from the stage to a target actor: capture listeners from the root down, then
// the target's listeners and its ancestors' (bubbling). A listener marks an event handled,
// stops it (no further actors) or cancels it (stopped and reported to the firer).

#include "ui/scene/Geometry.h"

namespace tv::ui {

class Actor;
class Stage;

class Event {
public:
    virtual ~Event() = default;

    void handle() { handled_ = true; }
    bool isHandled() const { return handled_; }
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    void cancel() {
        cancelled_ = true;
        stopped_ = true;
        handled_ = true;
    }
    bool isCancelled() const { return cancelled_; }

    Stage* getStage() const { return stage_; }
    void setStage(Stage* stage) { stage_ = stage; }
    Actor* getTarget() const { return target_; }
    void setTarget(Actor* target) { target_ = target; }
    // The actor whose listener is being called now.
    Actor* getListenerActor() const { return listenerActor_; }
    void setListenerActor(Actor* actor) { listenerActor_ = actor; }
    bool isCapture() const { return capture_; }
    void setCapture(bool capture) { capture_ = capture; }
    bool getBubbles() const { return bubbles_; }
    void setBubbles(bool bubbles) { bubbles_ = bubbles; }

    // Ready for reuse.
    virtual void reset();

private:
    Stage* stage_ = nullptr;
    Actor* target_ = nullptr;
    Actor* listenerActor_ = nullptr;
    bool capture_ = false;
    bool bubbles_ = true;
    bool handled_ = false;
    bool stopped_ = false;
    bool cancelled_ = false;
};

enum class InputEventType {
    touchDown,
    touchUp,
    touchDragged,
    mouseMoved,
    enter,  // the pointer moved over an actor (or a descendant of it)
    exit,   // the pointer left it
    scrolled,
    keyDown,
    keyUp,
};

// Pointer and key input in stage coordinates (y up).
class InputEvent : public Event {
public:
    InputEventType type = InputEventType::touchDown;
    float stageX = 0.f;
    float stageY = 0.f;
    int pointer = 0;  // 0 is the mouse
    int button = 0;   // Buttons::LEFT, RIGHT, MIDDLE
    int keyCode = 0;  // Keys
    float scrollAmountX = 0.f;
    float scrollAmountY = 0.f;  // > 0 towards the user
    // enter: the actor the pointer came from; exit: the actor it went to (may be nullptr).
    Actor* relatedActor = nullptr;
    // Delivered to a touch-focus listener directly rather than through a hit.
    bool touchFocus = false;
    // The stage's clock when the input came (seconds of act time), for gesture speeds.
    double time = 0.0;

    // The stage position in the actor's coordinates.
    Vec2f toCoordinates(const Actor& actor) const;
    bool isTouchFocusCancel() const { return cancelledTouch_; }
    void reset() override;

private:
    friend class Stage;
    bool cancelledTouch_ = false;  // a touchUp sent because the touch focus was cancelled
};

// A widget's value or state changed (buttons fire it when clicked).
class ChangeEvent : public Event {};

}  // namespace tv::ui
