#pragma once
// Which input devices play for the home and which for the away side of the next match.
// The devices are not owned: they belong to the controller manager, which keeps them
// alive after their controller is unplugged (such a device just sends no more input).

#include <utility>
#include <vector>

#include "core/records/TeamSide.h"

namespace tv {

class InputDevice;

class ControllerAssignment {
public:
    using Entry = std::pair<InputDevice*, TeamSide>;

    // Every device of the last assignment, whatever its side (NONE included).
    std::vector<InputDevice*> getAssignedDevices() const;
    // Side index 0 = HOME, 1 = AWAY; any other index throws std::invalid_argument.
    const std::vector<InputDevice*>& getSideDevices(int side) const;
    // Replaces the whole assignment; entries keep their given order, a device listed twice
    // keeps its last side. A null device throws std::invalid_argument.
    void setAssignments(const std::vector<Entry>& entries);

private:
    std::vector<Entry> sides_;
    std::vector<InputDevice*> sideDevices_[2];
};

}  // namespace tv
