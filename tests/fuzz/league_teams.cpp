// The league's "teams" file.
#include "data/league/ChampionshipFiles.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LeagueFileTarget.h"

// Passes the raw input to the shared league-file routine, under the teams file's name.
TV_FUZZ_TARGET {
    tv::fuzz::fuzzLeagueFile(tv::ChampionshipFiles::kTeams, data, size);
    return 0;
}
