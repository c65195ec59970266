/*
 * Owns the joystick backend and the input devices, and keeps devices_, a list of plain pointers
 * sorted by index, in step with what is plugged in. initialize opens the joysticks already
 * present; after that each update first handles plug and unplug events, then refreshes the backend
 * and updates the devices. An unplugged device is not destroyed but moved to retired_, so pointers
 * held elsewhere stay valid, and it is revived when a controller of the same name returns.
 */
#include "input/devices/ControllerManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "core/support/GameConfig.h"
#include "core/support/Log.h"
#include "input/devices/ControllerDevice.h"
#include "input/devices/SdlJoystickBackend.h"
#include "input/devices/VirtualPadDevice.h"

namespace tv {

ControllerManager::ControllerManager(std::unique_ptr<JoystickBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) throw std::invalid_argument("joystick backend cannot be null.");
}

// Out of line so that the device classes are complete here.
ControllerManager::~ControllerManager() { shutdown(); }

ControllerManager& ControllerManager::get() {
    static ControllerManager manager(std::make_unique<SdlJoystickBackend>());
    return manager;
}

void ControllerManager::initialize() {
    if (initialised_) throw std::logic_error("the controller manager is already initialised.");
    initialised_ = true;
    const int count = backend_->count();
    // deviceCount() counts the owned devices, not devices_, so the limit already holds during this
    // loop, before the list is rebuilt. A joystick that fails to open uses up no place.
    for (int i = 0; i < count && deviceCount() < GameConfig::maxDevices; ++i) {
        std::optional<JoystickId> id = backend_->open(i);
        if (!id) continue;
        if (deviceFor(*id) != nullptr) {
            backend_->close(*id);  // listed twice: keep the one reference
            continue;
        }
        addController(*id);
    }
    // The virtual pad comes after the controllers: with two of them on 0 and 1 it gets index 2,
    // and with all places taken it is not created.
    if (GameConfig::get().virtualPad && deviceCount() < GameConfig::maxDevices) {
        virtualPad_ = std::make_unique<VirtualPadDevice>(lowestFreeIndex());
    }
    rebuildDevices();
}

// Each device lets go of the backend before its joystick is closed. A second call finds nothing
// left to do, so the destructor may follow an explicit shutdown.
void ControllerManager::shutdown() {
    for (Entry& entry : controllers_) {
        entry.device->disconnect();
        backend_->close(entry.id);
        retired_.push_back(std::move(entry.device));
    }
    controllers_.clear();
    if (virtualPad_) retired_.push_back(std::move(virtualPad_));
    devices_.clear();
}

int ControllerManager::deviceCount() const {
    return static_cast<int>(controllers_.size()) + (virtualPad_ ? 1 : 0);
}

bool ControllerManager::indexUsed(int index) const {
    bool used = virtualPad_ && virtualPad_->index() == index;
    for (const Entry& entry : controllers_) used = used || entry.device->index() == index;
    return used;
}

// Fills gaps: with 0 and 2 in use it returns 1. Retired devices do not count, so the index of an
// unplugged controller can be given away.
int ControllerManager::lowestFreeIndex() const {
    for (int index = 0;; ++index) {
        if (!indexUsed(index)) return index;
    }
}

// Callers must ensure that there is room and that id is not yet held, and must call rebuildDevices
// afterwards.
void ControllerManager::addController(JoystickId id) {
    std::unique_ptr<ControllerDevice> device;
    const std::string name = backend_->name(id);
    // Searching backwards finds the most recently unplugged match first. A device whose old index
    // has since been taken is passed over, as two active devices must not share an index.
    for (auto it = retired_.rbegin(); it != retired_.rend(); ++it) {
        auto* unplugged = dynamic_cast<ControllerDevice*>(it->get());
        if (unplugged == nullptr || unplugged->getName() != name || indexUsed(unplugged->index())) continue;
        device.reset(unplugged);
        it->release();
        // For a reverse iterator, next(it).base() points at the element it refers to. Erasing
        // invalidates the iterator, so the loop has to end here.
        retired_.erase(std::next(it).base());
        device->reconnect(*backend_, id);
        break;
    }
    if (!device) device = std::make_unique<ControllerDevice>(lowestFreeIndex(), *backend_, id);
    // Has to follow reconnect, which puts the default map back.
    if (mappings_) device->applyMapping(mappings_->get(device->getName()));
    Log::get().logf("Controller %d connected: %s", device->index(), device->getName().c_str());
    controllers_.push_back(Entry{std::move(device), id});
}

// deviceIndex is only the position for opening; from then on the joystick is known by its
// JoystickId, and the player-facing index is the device's own.
void ControllerManager::connected(int deviceIndex) {
    if (deviceCount() >= GameConfig::maxDevices) {
        Log::get().logf("Controller at device index %d ignored: %d devices are in use", deviceIndex,
                        GameConfig::maxDevices);
        return;
    }
    std::optional<JoystickId> id = backend_->open(deviceIndex);
    if (!id) {
        // Usually an announcement overtaken by a later unplug; a real failure was logged
        // by the backend.
        Log::get().logf("Controller at device index %d not opened", deviceIndex);
        return;
    }
    if (deviceFor(*id) != nullptr) {
        backend_->close(*id);  // already ours, e.g. announced again after initialize
        return;
    }
    addController(*id);
    rebuildDevices();
}

// An id that is not held, such as that of a joystick ignored at the limit, is passed over.
void ControllerManager::disconnected(JoystickId id) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == controllers_.end()) return;
    Log::get().logf("Controller %d disconnected: %s", it->device->index(), it->device->getName().c_str());
    it->device->disconnect();
    backend_->close(id);
    retired_.push_back(std::move(it->device));
    controllers_.erase(it);
    rebuildDevices();
}

void ControllerManager::handleConnections() {
    for (const JoystickEvent& event : backend_->takeEvents()) {
        if (event.kind == JoystickEvent::Kind::ADDED) {
            connected(event.deviceIndex);
        } else {
            disconnected(event.id);
        }
    }
}

void ControllerManager::update(float dt) {
    // Connections change devices_, so they are handled before the loop below walks it.
    handleConnections();
    backend_->refresh();
    for (InputDevice* device : devices_) device->update(dt);
}

void ControllerManager::applyMappings(const ControllerMappings& mappings) {
    // Kept so that controllers plugged in later get their mapping too.
    mappings_ = mappings;
    for (InputDevice* device : devices_) device->applyMapping(mappings.get(device->getName()));
}

std::vector<JoystickId> ControllerManager::controllerIds() const {
    std::vector<JoystickId> out;
    for (InputDevice* device : devices_) {
        if (auto* controller = dynamic_cast<ControllerDevice*>(device)) out.push_back(controller->joystickId());
    }
    return out;
}

ControllerDevice* ControllerManager::deviceFor(JoystickId id) const {
    for (const Entry& entry : controllers_) {
        if (entry.id == id) return entry.device.get();
    }
    return nullptr;
}

// Must run after each change to controllers_ or virtualPad_. Sorting matters because controllers_
// is in order of connection: if 0 is unplugged and returns, it stands behind 1 there.
void ControllerManager::rebuildDevices() {
    devices_.clear();
    for (const Entry& entry : controllers_) devices_.push_back(entry.device.get());
    if (virtualPad_) devices_.push_back(virtualPad_.get());
    std::sort(devices_.begin(), devices_.end(),
              [](const InputDevice* a, const InputDevice* b) { return a->index() < b->index(); });
}

}  // namespace tv
