/*
 * Simulates joysticks through two copies of their state: the setters change the live copy,
 * refresh() copies it to the latched one, and button, axis and hat reads look at the latched copy.
 * Names, input counts and axis rests come from the live copy and need no refresh. All these reads
 * also require the joystick to be open, which open() and close() track with a count per id. plug()
 * and unplug() queue events that takeEvents() hands over. A test therefore plugs, opens, sets
 * inputs and refreshes before it expects to read them.
 */
#pragma once
// A scripted joystick platform: tests plug and unplug joysticks and set their live state;
// reads give the state latched by the last refresh, as SDL's do.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "input/devices/JoystickBackend.h"

namespace tv::test {

// Reads with an unknown id, an unopened joystick or an index out of range give zero, false or an
// empty name, whereas the test-side setters throw.
class FakeJoystickBackend : public JoystickBackend {
public:
    struct Joystick {
        std::string name;
        std::vector<bool> buttons;
        std::vector<float> axes;
        std::vector<int> hats;
        std::vector<float> rests;  // axis rest values, 0 when not given
    };

    // Adds a joystick at the end of the device list and announces it; returns its id.
    JoystickId plug(const std::string& name, int buttons = 12, int axes = 4, int hats = 1) {
        const JoystickId id = nextId_++;
        live_[id] = Joystick{name, std::vector<bool>(buttons), std::vector<float>(axes), std::vector<int>(hats), {}};
        plugged_.push_back(id);
        // An ADDED event carries the position in the device list and -1 for the id; REMOVED does
        // the reverse. The first joystick plugged into an empty list is announced with position 0.
        events_.push_back(JoystickEvent{JoystickEvent::Kind::ADDED, static_cast<int>(plugged_.size()) - 1, -1});
        return id;
    }
    // Removes it from the device list and announces that; it still has to be closed.
    void unplug(JoystickId id) {
        // Erasing moves later joysticks down. With ids 100 and 101 plugged, unplugging 100 puts
        // 101 at position 0, so positions must not be kept across an unplug.
        plugged_.erase(std::remove(plugged_.begin(), plugged_.end(), id), plugged_.end());
        live_.erase(id);
        // Dropping the latched copy too makes reads go to rest at once, without a refresh. The
        // open count stays until close().
        latched_.erase(id);
        events_.push_back(JoystickEvent{JoystickEvent::Kind::REMOVED, -1, id});
    }
    void clearEvents() { events_.clear(); }

    // at() throws std::out_of_range for an unknown id or index, so a mistake in a test script does
    // not pass unnoticed.
    void setButton(JoystickId id, int index, bool down) { live_.at(id).buttons.at(index) = down; }
    void setAxis(JoystickId id, int index, float value) { live_.at(id).axes.at(index) = value; }
    void setHat(JoystickId id, int index, int bits) { live_.at(id).hats.at(index) = bits; }
    void setAxisRest(JoystickId id, int index, float value) {
        auto& rests = live_.at(id).rests;
        // Sized to the axes first, so at() accepts any real axis; new entries are 0.
        rests.resize(live_.at(id).axes.size());
        rests.at(index) = value;
    }

    int opens(JoystickId id) const {
        auto it = opens_.find(id);
        return it == opens_.end() ? 0 : it->second;
    }
    int refreshes() const { return refreshes_; }

    int count() override { return static_cast<int>(plugged_.size()); }
    std::optional<JoystickId> open(int deviceIndex) override {
        // The position must be in the current list; otherwise nothing is counted as opened.
        if (deviceIndex < 0 || deviceIndex >= count()) return std::nullopt;
        const JoystickId id = plugged_[static_cast<std::size_t>(deviceIndex)];
        ++opens_[id];
        return id;
    }
    void close(JoystickId id) override {
        auto it = opens_.find(id);
        // Two opens need two closes before the entry disappears. Closing an id that is not open
        // does nothing.
        if (it != opens_.end() && --it->second <= 0) opens_.erase(it);
    }
    std::string name(JoystickId id) override {
        const Joystick* j = openLive(id);
        return j ? j->name : std::string{};
    }
    int buttonCount(JoystickId id) override {
        const Joystick* j = openLive(id);
        return j ? static_cast<int>(j->buttons.size()) : 0;
    }
    int axisCount(JoystickId id) override {
        const Joystick* j = openLive(id);
        return j ? static_cast<int>(j->axes.size()) : 0;
    }
    int hatCount(JoystickId id) override {
        const Joystick* j = openLive(id);
        return j ? static_cast<int>(j->hats.size()) : 0;
    }
    bool button(JoystickId id, int index) override {
        const Joystick* j = openLatched(id);
        // A joystick plugged after the last refresh is not in the latched copy yet and reads as
        // released.
        return j && index >= 0 && index < static_cast<int>(j->buttons.size()) && j->buttons[index];
    }
    float axis(JoystickId id, int index) override {
        const Joystick* j = openLatched(id);
        return j && index >= 0 && index < static_cast<int>(j->axes.size()) ? j->axes[index] : 0.f;
    }
    float axisRest(JoystickId id, int index) override {
        const Joystick* j = openLive(id);
        return j && index >= 0 && index < static_cast<int>(j->rests.size()) ? j->rests[index] : 0.f;
    }
    int hat(JoystickId id, int index) override {
        const Joystick* j = openLatched(id);
        return j && index >= 0 && index < static_cast<int>(j->hats.size()) ? j->hats[index] : Hat::CENTRED;
    }
    void refresh() override {
        ++refreshes_;
        // Copies everything at once. A button pressed and released between two refreshes leaves no
        // trace.
        latched_ = live_;
    }
    std::vector<JoystickEvent> takeEvents() override {
        std::vector<JoystickEvent> out;
        // Swapping empties the queue, so each event is delivered once.
        out.swap(events_);
        return out;
    }

private:
    const Joystick* find(const std::map<JoystickId, Joystick>& from, JoystickId id) const {
        // Checked before the lookup: being plugged in is not enough to be readable.
        if (opens(id) == 0) return nullptr;
        auto it = from.find(id);
        return it == from.end() ? nullptr : &it->second;
    }
    const Joystick* openLive(JoystickId id) const { return find(live_, id); }
    const Joystick* openLatched(JoystickId id) const { return find(latched_, id); }

    // Starts well above the small list positions, so an id and a position mixed up in a test do
    // not happen to match.
    JoystickId nextId_ = 100;
    std::vector<JoystickId> plugged_;
    std::map<JoystickId, Joystick> live_;
    std::map<JoystickId, Joystick> latched_;
    std::map<JoystickId, int> opens_;
    std::vector<JoystickEvent> events_;
    int refreshes_ = 0;
};

}  // namespace tv::test
