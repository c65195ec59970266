#pragma once
// Joysticks through SDL's raw joystick API. Owns the SDL joystick subsystem for its
// lifetime; when the subsystem cannot start (the reason is logged) it reports no joysticks.
//
// It watches SDL's event stream for joystick connections and disconnections as they are
// posted, so it needs nothing from the program's event loop and takes nothing out of SDL's
// queue. SDL finds new joysticks while it pumps events or in refresh().

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "input/devices/JoystickBackend.h"

union SDL_Event;
struct _SDL_Joystick;

namespace tv {

class SdlJoystickBackend : public JoystickBackend {
public:
    SdlJoystickBackend();
    ~SdlJoystickBackend() override;
    SdlJoystickBackend(const SdlJoystickBackend&) = delete;
    SdlJoystickBackend& operator=(const SdlJoystickBackend&) = delete;

    bool isAvailable() const { return initialised_; }

    int count() override;
    std::optional<JoystickId> open(int deviceIndex) override;
    void close(JoystickId id) override;
    std::string name(JoystickId id) override;
    int buttonCount(JoystickId id) override;
    int axisCount(JoystickId id) override;
    int hatCount(JoystickId id) override;
    bool button(JoystickId id, int index) override;
    float axis(JoystickId id, int index) override;
    float axisRest(JoystickId id, int index) override;
    int hat(JoystickId id, int index) override;
    void refresh() override;
    std::vector<JoystickEvent> takeEvents() override;

private:
    struct JoystickCloser {
        void operator()(_SDL_Joystick* joystick) const;
    };
    struct Entry {
        std::unique_ptr<_SDL_Joystick, JoystickCloser> joystick;
        int opens = 0;
    };

    _SDL_Joystick* find(JoystickId id) const;
    static int watchEvent(void* self, SDL_Event* event);

    bool initialised_ = false;
    std::map<JoystickId, Entry> open_;
    std::mutex pendingMutex_;  // SDL may post events from other threads
    std::vector<JoystickEvent> pending_;
};

}  // namespace tv
