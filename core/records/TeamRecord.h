#pragma once
// One club as stored in a teams file, without its players.

#include <cstdint>
#include <string>

#include "core/records/Country.h"
#include "core/records/TeamKit.h"

namespace tv {

class TeamRecord {
public:
    static constexpr int kNameChars = 64;  // UTF-16 units
    static constexpr int kNoteChars = 32;

    TeamRecord() = default;
    TeamRecord(const TeamRecord&) = default;
    TeamRecord& operator=(const TeamRecord&) = default;
    virtual ~TeamRecord() = default;

    int index = -1;  // record number in its teams file; not part of the record
    std::string name;  // UTF-8
    Country country = Country::AFG;
    TeamKit homeKit;  // first kit
    TeamKit awayKit;  // second kit
    std::string note;  // kept and copied unchanged
    std::int8_t teamFlag = 0;  // kept and copied unchanged
    std::int8_t division = 0;  // 0 = first division of the country
    std::int8_t rating = 0;    // team strength

    const std::string& text() const { return name; }

    // Copies every stored field and the index.
    void copyTeamFrom(const TeamRecord& other) { TeamRecord::operator=(other); }
};

}  // namespace tv
