#pragma once
// A flow's holder of the team chosen for one side: a copy of the team's record, so it stays
// valid whatever happens to the database it came from. Empty until a team is chosen.

#include <optional>

#include "core/records/TeamRecord.h"

namespace tv {

using TeamChoice = std::optional<TeamRecord>;

}  // namespace tv
