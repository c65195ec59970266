#pragma once
// The teams of one country and division, in file order. Named by the ordinal text of the
// division number ("1st"), in the language current when the teams file was opened.

#include <string>
#include <vector>

#include "core/records/TeamRecord.h"

namespace tv {

struct Division {
    std::string name;
    std::vector<const TeamRecord*> teams;  // owned by the teams file

    const std::string& text() const { return name; }
};

}  // namespace tv
