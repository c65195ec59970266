#pragma once
// Receives ChangeEvents (a button clicked, a value selected).

#include <functional>

#include "ui/scene/EventListener.h"

namespace tv::ui {

class Actor;
class ChangeEvent;

class ChangeListener : public EventListener {
public:
    ChangeListener() = default;
    explicit ChangeListener(std::function<void(ChangeEvent&, Actor&)> onChange) : onChange_(std::move(onChange)) {}

    // Calls changed() for a ChangeEvent; never marks it handled.
    bool handle(Event& event) override;
    // actor: the event's target.
    virtual void changed(ChangeEvent& event, Actor& actor);

private:
    std::function<void(ChangeEvent&, Actor&)> onChange_;
};

}  // namespace tv::ui
