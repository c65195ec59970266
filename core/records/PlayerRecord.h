#pragma once
// One player as stored in a players file. A league keeps its own kind of player record
// (derived from this one), which is why the class is polymorphic.

#include <cstdint>
#include <string>

#include "core/records/Country.h"
#include "core/records/PlayerSkills.h"
#include "core/records/Position.h"

namespace tv {

class PlayerRecord {
public:
    static constexpr int kNameChars = 32;  // UTF-16 units per name field

    PlayerRecord() = default;
    PlayerRecord(const PlayerRecord&) = default;
    PlayerRecord& operator=(const PlayerRecord&) = default;
    virtual ~PlayerRecord() = default;

    int index = -1;  // record number in its players file; not part of the record
    Country country = Country::AFG;
    std::string firstName;  // UTF-8
    std::string lastName;   // may be empty
    std::string shortName;  // shown in menus and in the match
    Position position = Position::GK;
    std::uint32_t skinColour = 0xFF000000u;  // ARGB
    std::uint32_t hairColour = 0xFF000000u;  // ARGB
    PlayerSkills skills;

    const std::string& text() const { return shortName; }
    // First name, then a space and the last name when there is one.
    std::string fullName() const { return lastName.empty() ? firstName : firstName + " " + lastName; }

    // Copies every stored field and the index (not the dynamic kind of record).
    void copyFrom(const PlayerRecord& other) {
        index = other.index;
        country = other.country;
        firstName = other.firstName;
        lastName = other.lastName;
        shortName = other.shortName;
        position = other.position;
        skinColour = other.skinColour;
        hairColour = other.hairColour;
        skills.copyFrom(other.skills);
    }

    template <class Limits>
    void applySkills(Limits& target) const {
        skills.apply(target);
    }
};

}  // namespace tv
