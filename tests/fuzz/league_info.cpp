// The league's "info" file.
#include "data/league/ChampionshipFiles.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/LeagueFileTarget.h"

// Passes the raw input to the shared league-file routine, under the info file's name.
TV_FUZZ_TARGET {
    tv::fuzz::fuzzLeagueFile(tv::ChampionshipFiles::kInfo, data, size);
    return 0;
}
