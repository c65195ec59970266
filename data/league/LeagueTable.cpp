#include "data/league/LeagueTable.h"

#include <algorithm>
#include <stdexcept>

#include "data/database/Utf16.h"

namespace tv {

namespace {

// UTF-16 order differs from UTF-8 byte order only beyond U+FFFF; a name that is not valid
// UTF-8 falls back to its bytes.
bool nameBefore(const std::string& a, const std::string& b) {
    try {
        return utf8ToUtf16(a) < utf8ToUtf16(b);
    } catch (const std::invalid_argument&) {
        return a < b;
    }
}

}  // namespace

bool TableOrder::operator()(const LeagueTeam& a, const LeagueTeam& b) const {
    const TableRow& ra = a.tableRow;
    const TableRow& rb = b.tableRow;
    if (ra.points != rb.points) return ra.points > rb.points;
    if (ra.goalDifference() != rb.goalDifference()) return ra.goalDifference() > rb.goalDifference();
    if (ra.goalsFor != rb.goalsFor) return ra.goalsFor > rb.goalsFor;
    return nameBefore(a.name, b.name);
}

void LeagueTable::sort() { std::stable_sort(teams_.begin(), teams_.end(), TableOrder{}); }

int LeagueTable::position(const LeagueTeam& team) const {
    for (std::size_t i = 0; i < teams_.size(); ++i) {
        if (teams_[i] == &team) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace tv
