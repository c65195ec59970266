#pragma once
// The owner of every input device: one ControllerDevice per connected controller (at most
// GameConfig::maxDevices devices in all) and, when GameConfig's virtualPad is on, the
// virtual pad. Controllers come and go while the game runs: a connection is opened by its
// device index and a disconnection closed by its instance id, both handled at the start of
// the next update (or handleConnections); button and stick state is read by polling, never
// from events.
//
// The manager owns every device it ever made; the rest of the program holds plain pointers.
// A device whose controller was unplugged leaves the list but stays alive, reading as a
// controller at rest, so a running match or the controller assignment can keep it; when a
// controller of the same name is plugged in again, the most recently unplugged such device
// takes it back (when its index is free), so the side it plays for gets its pad back.

#include <memory>
#include <optional>
#include <vector>

#include "core/control/InputDevice.h"
#include "core/records/ControllerMappings.h"
#include "input/devices/JoystickBackend.h"

namespace tv {

class ControllerDevice;
class VirtualPadDevice;

class ControllerManager {
public:
    explicit ControllerManager(std::unique_ptr<JoystickBackend> backend);
    ~ControllerManager();
    ControllerManager(const ControllerManager&) = delete;
    ControllerManager& operator=(const ControllerManager&) = delete;

    // The program's manager over SDL joysticks, created on first use. It may outlive
    // SDL_Quit; shutdown() lets the program close the joysticks at a time of its choosing.
    static ControllerManager& get();

    // Opens every controller present (up to the device limit) and adds the virtual pad when
    // it is configured. Throws std::logic_error when called twice.
    void initialize();
    // Empties the device list and closes the joysticks; the devices live on, reading neutral.
    void shutdown();

    // Opens the controller at a device index; ignored when the device limit is reached or
    // it is already known. It goes to the most recently unplugged device of its name whose
    // index is free, else to a new device with the lowest free index; either way it takes
    // the stored mapping of its name when mappings have been applied, else the default
    // button map of its kind.
    void connected(int deviceIndex);
    // Drops the device of the controller with this instance id; unknown ids are ignored.
    void disconnected(JoystickId id);
    // Handles the connections and disconnections the backend has collected.
    void handleConnections();

    // Connections first, then one fresh read of the joysticks, then update(dt) of every
    // device in list order.
    void update(float dt);

    // Ordered by device index.
    const std::vector<InputDevice*>& getDevices() const { return devices_; }
    bool hasSingleDevice() const { return devices_.size() == 1; }
    bool hasOnlyVirtualDevice() const { return devices_.size() == 1 && virtualPad_ != nullptr; }
    VirtualPadDevice* virtualPad() const { return virtualPad_.get(); }

    // Applies mappings.get(name) to every device and keeps the mappings for controllers
    // connected later.
    void applyMappings(const ControllerMappings& mappings);

    // Raw access for the controller set-up: the joysticks of the connected controllers, in
    // device order, and the backend to read them through.
    std::vector<JoystickId> controllerIds() const;
    JoystickBackend& joysticks() { return *backend_; }
    // The device of a connected controller, or nullptr.
    ControllerDevice* deviceFor(JoystickId id) const;

private:
    struct Entry {
        std::unique_ptr<ControllerDevice> device;
        JoystickId id = -1;
    };

    int deviceCount() const;
    int lowestFreeIndex() const;
    bool indexUsed(int index) const;
    void addController(JoystickId id);
    void rebuildDevices();

    std::unique_ptr<JoystickBackend> backend_;
    std::vector<Entry> controllers_;
    std::unique_ptr<VirtualPadDevice> virtualPad_;
    std::vector<std::unique_ptr<InputDevice>> retired_;  // unplugged, maybe still held
    std::vector<InputDevice*> devices_;
    std::optional<ControllerMappings> mappings_;
    bool initialised_ = false;
};

}  // namespace tv
