/*
 * Holds the device-to-side assignment in the order given and derives a device list for each side
 * from it. setAssignments rebuilds both together, so the getters only read and the two views
 * agree.
 */
#include "core/control/ControllerAssignment.h"

#include <stdexcept>

namespace tv {

std::vector<InputDevice*> ControllerAssignment::getAssignedDevices() const {
    std::vector<InputDevice*> out;
    out.reserve(sides_.size());
    for (const Entry& e : sides_) out.push_back(e.first);
    return out;
}

const std::vector<InputDevice*>& ControllerAssignment::getSideDevices(int side) const {
    if (side < 0 || side > 1) throw std::invalid_argument("side index must be 0 or 1.");
    return sideDevices_[side];
}

// Builds the new list in a local first, so a null device throws while the old assignment is still
// intact.
void ControllerAssignment::setAssignments(const std::vector<Entry>& entries) {
    std::vector<Entry> next;
    for (const Entry& e : entries) {
        if (e.first == nullptr) throw std::invalid_argument("device cannot be null.");
        bool replaced = false;
        for (Entry& n : next) {
            if (n.first == e.first) {
                n.second = e.second;
                replaced = true;
            }
        }
        if (!replaced) next.push_back(e);
    }
    sides_ = std::move(next);
    sideDevices_[0].clear();
    sideDevices_[1].clear();
    // Devices on neither side get no list entry here but stay in sides_.
    for (const Entry& e : sides_) {
        if (e.second == TeamSide::HOME) sideDevices_[0].push_back(e.first);
        if (e.second == TeamSide::AWAY) sideDevices_[1].push_back(e.first);
    }
}

}  // namespace tv
