#pragma once
// Receives the events that reach the actor it is added to. Returns whether it handled it.

namespace tv::ui {

class Event;

class EventListener {
public:
    virtual ~EventListener() = default;
    virtual bool handle(Event& event) = 0;
};

}  // namespace tv::ui
