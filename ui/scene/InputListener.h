#pragma once
// Splits input events into one call per kind, with the position in the listener actor's
// coordinates. A touchDown that returns true makes this listener the touch focus of that
// pointer: the pointer's drags and its touchUp then come here even off the actor.

#include <functional>

#include "ui/scene/EventListener.h"

namespace tv::ui {

class Actor;
class InputEvent;

class InputListener : public EventListener {
public:
    bool handle(Event& event) override;

    virtual bool touchDown(InputEvent& event, float x, float y, int pointer, int button);
    virtual void touchUp(InputEvent& event, float x, float y, int pointer, int button);
    virtual void touchDragged(InputEvent& event, float x, float y, int pointer);
    virtual bool mouseMoved(InputEvent& event, float x, float y);
    // fromActor / toActor: where the pointer came from or went to (may be nullptr).
    virtual void enter(InputEvent& event, float x, float y, int pointer, Actor* fromActor);
    virtual void exit(InputEvent& event, float x, float y, int pointer, Actor* toActor);
    virtual bool scrolled(InputEvent& event, float x, float y, float amountX, float amountY);
    virtual bool keyDown(InputEvent& event, int keycode);
    virtual bool keyUp(InputEvent& event, int keycode);
};

// A key-down handler from a function (returns whether the key was handled).
class KeyDownListener : public InputListener {
public:
    explicit KeyDownListener(std::function<bool(InputEvent&, int keycode)> onKey) : onKey_(std::move(onKey)) {}
    bool keyDown(InputEvent& event, int keycode) override { return onKey_ ? onKey_(event, keycode) : false; }

private:
    std::function<bool(InputEvent&, int)> onKey_;
};

}  // namespace tv::ui
