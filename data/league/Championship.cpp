/*
 * Runs a league stored in a folder: creating or opening it, recording results, keeping the table
 * and moving from one match day to the next. The current match day is not stored but worked out
 * from the results, as the first day with a fixture still open. Results of that day are held in
 * held_ until finishMatchDay computes the missing ones and stores them all together. Fixtures,
 * table rows and the user's team list refer to the team objects that the team file owns, so that
 * file has to live as long as the league.
 */
#include "data/league/Championship.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "core/support/FileIO.h"
#include "core/support/Log.h"

namespace tv {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxGoals = 32767;  // what a 16-bit result record holds

// The league's rules over its teams; refuses a league that cannot be played.
LeagueFormat makeFormat(const ChampionshipTeamFile& teams, const fs::path& folder) {
    LeagueFormat format;
    format.teams = teams.teams();
    const std::string where = folder.string() + ": ";
    if (format.teams.empty()) throw ChampionshipError(where + "the league has no teams");
    if (format.teamCount() % 2 != 0) {
        throw ChampionshipError(where + "the league has an odd number of teams (" +
                                std::to_string(format.teamCount()) + ")");
    }
    int users = 0;
    for (const LeagueTeam* team : format.teams) users += team->isUserTeam ? 1 : 0;
    if (users != 1) {
        throw ChampionshipError(where + "the league has " + std::to_string(users) +
                                " user teams instead of exactly one");
    }
    return format;
}

ResultSimulator makeSimulator(std::optional<std::uint64_t> seed) {
    return seed ? ResultSimulator(*seed) : ResultSimulator();
}

// Missing and empty files are refused here, with messages that speak of the league, before
// PlayerFile gets to open them.
std::unique_ptr<PlayerFile> openPlayers(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        throw RecordFileError(RecordFileError::Kind::Io, file, "the league's players file is missing");
    }
    // On an error file_size returns the largest possible value rather than 0, so the error code
    // has to be tested as well.
    if (fs::file_size(file, ec) == 0 || ec) {
        throw RecordFileError(RecordFileError::Kind::BadLength, file, "the league's players file is empty");
    }
    return std::make_unique<PlayerFile>(file, RecordFileAccess::ReadOnly);
}

}  // namespace

// Works in a fixed order: check the choice of teams, refuse a folder with a save game, build the
// files in a staging folder, move it into place and open the result. A refusal before the move
// leaves no new league in the target folder.
std::unique_ptr<Championship> Championship::create(const fs::path& folder, const std::vector<const SquadTeam*>& teams,
                                                   int userTeamIndex, const ChampionshipSettings& settings,
                                                   std::optional<std::uint64_t> simulatorSeed) {
    const std::string where = folder.string() + ": ";
    if (teams.empty()) throw ChampionshipError(where + "a league needs teams");
    if (teams.size() % 2 != 0) {
        throw ChampionshipError(where + "a league needs an even number of teams (" + std::to_string(teams.size()) +
                                " chosen)");
    }
    int users = 0;
    std::set<const SquadTeam*> distinct;
    for (const SquadTeam* team : teams) {
        if (!team) throw std::invalid_argument("A chosen team is missing.");
        // Twice means the same object here, compared by address. The count of user teams below
        // goes by index instead, so two separate objects that both carry the user's index are
        // refused there.
        if (!distinct.insert(team).second) throw ChampionshipError(where + "team '" + team->name + "' is chosen twice");
        users += team->index == userTeamIndex ? 1 : 0;
    }
    if (users != 1) {
        throw ChampionshipError(where + "the user's team must be one of the chosen teams, exactly once");
    }
    std::error_code ec;
    for (const char* file : {ChampionshipFiles::kInfo, ChampionshipFiles::kSettings, ChampionshipFiles::kResults,
                             ChampionshipFiles::kPlayers, ChampionshipFiles::kTeams}) {
        // One of the five files is enough to refuse, so the remains of an incomplete save are not
        // overwritten either.
        if (fs::exists(folder / file, ec)) {
            throw ChampionshipError(where + "the folder still holds a save game ('" + file + "')");
        }
    }
    if (fs::is_directory(folder, ec)) removeLeftoverTemporaries(folder);

    // The league is built beside its folder and moved into place in one rename, so a crash
    // or a failure at any moment leaves the folder as it was or holding the whole league.
    std::optional<TemporaryFolder> staging;
    try {
        staging.emplace(folder);
    } catch (const std::runtime_error& e) {
        throw ChampionshipError(where + e.what());
    }
    const fs::path built = staging->path();
    {
        // The inner block closes the players file before the folder is moved, since Windows can
        // refuse to rename a folder with an open file in it.
        PlayerFile players(built / ChampionshipFiles::kPlayers);
        ChampionshipTeamFile::create(built / ChampionshipFiles::kTeams, players, teams, userTeamIndex);
    }
    std::string why;
    if (!ChampionshipFiles(built).writeSettings(settings, &why)) throw ChampionshipError(where + why);
    if (!staging->moveTo(folder, &why)) {
        throw ChampionshipError(where + "cannot move the new league into its folder: " + why);
    }
    // Uses openFolder rather than open(), so no "info" file is written for a league that has just
    // been created.
    auto league = openFolder(folder, simulatorSeed);
    league->settings_ = settings;
    return league;
}

// The players are opened first because the team file is opened against them. Moving the unique_ptr
// later does not move the PlayerFile, so a reference to it still holds.
std::unique_ptr<Championship> Championship::openFolder(const fs::path& folder,
                                                       std::optional<std::uint64_t> simulatorSeed) {
    auto players = openPlayers(folder / ChampionshipFiles::kPlayers);
    auto teamsFile = ChampionshipTeamFile::open(folder / ChampionshipFiles::kTeams, *players);
    const ChampionshipSettings settings = ChampionshipFiles(folder).readSettings();
    return std::unique_ptr<Championship>(
        new Championship(folder, std::move(players), std::move(teamsFile), settings, simulatorSeed, true));
}

std::unique_ptr<Championship> Championship::open(const fs::path& folder, std::optional<std::uint64_t> simulatorSeed) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) removeLeftoverTemporaries(folder);
    auto league = openFolder(folder, simulatorSeed);
    // The return value is not looked at: a league whose "info" cannot be written still opens, as
    // its state comes from the results.
    league->bringInfoUpToDate();
    return league;
}

// The index of the first open match day is also the number of complete days before it: index 3
// means that days 0, 1 and 2 are done.
int Championship::completedMatchDays() const { return isFinished() ? format_.totalMatchDays() : currentMatchDayIndex_; }

// The results decide and "info" only follows them. An unreadable file is treated like one with the
// wrong count: it is logged and written again.
bool Championship::bringInfoUpToDate(std::string* error) const {
    std::string why;
    const auto info = ChampionshipFiles::readInfo(files_.path(ChampionshipFiles::kInfo), &why);
    if (info && info->matchDaysPlayed == completedMatchDays()) return true;
    Log::get().warn(files_.folder().string() + ": " +
                    (info ? "\"info\" names " + std::to_string(info->matchDaysPlayed) + " match days, the results " +
                                std::to_string(completedMatchDays())
                          : why) +
                    "; \"info\" is written again from the league's files");
    return files_.writeInfo(completedMatchDays(), error, files_.lastSaved());
}

// Each member is built from earlier ones: format_ from teamsFile_, schedule_ and table_ from
// format_. They must be declared in that order in the class, because members are initialised in
// declaration order. The folder is read back from files_, as the parameter has been moved from.
Championship::Championship(fs::path folder, std::unique_ptr<PlayerFile> players,
                           std::unique_ptr<ChampionshipTeamFile> teams, const ChampionshipSettings& settings,
                           std::optional<std::uint64_t> simulatorSeed, bool loadStoredResults)
    : files_(std::move(folder)),
      playersFile_(std::move(players)),
      teamsFile_(std::move(teams)),
      format_(makeFormat(*teamsFile_, files_.folder())),
      schedule_(RoundRobinSchedule::build(format_)),
      table_(format_.teams),
      simulator_(makeSimulator(simulatorSeed)),
      settings_(settings) {
    for (LeagueTeam* team : format_.teams) {
        if (team->isUserTeam) userTeams_.push_back(team);
    }
    if (loadStoredResults) {
        const auto results = files_.loadResults(static_cast<int>(schedule_.fixtures().size()));
        for (const auto& [number, result] : results) {
            // Not persisted, since these results come from the file and would otherwise be
            // appended to it again.
            recordResult(*schedule_.fixture(number), result, false);
        }
    }
    // Worked out only after all stored results are in, and the table is sorted once at the end
    // rather than for each result.
    currentMatchDayIndex_ = firstIncompleteMatchDay();
    table_.sort();
}

Championship::~Championship() { close(); }

void Championship::close() {
    if (!held_.empty()) {
        // Stored alone they would be a half-stored match day; finishMatchDay stores them.
        Log::get().warn(files_.folder().string() + ": " + std::to_string(held_.size()) +
                        " result(s) of an unfinished match day are not saved");
        // Emptied so that the destructor, which calls close() again, does not repeat the warning.
        held_.clear();
    }
    if (teamsFile_) teamsFile_->close();
    if (playersFile_) playersFile_->close();
}

const MatchDay& Championship::currentMatchDay() const {
    if (isFinished()) throw std::logic_error("The league is finished: there is no current match day.");
    return schedule_.matchDays()[static_cast<std::size_t>(currentMatchDayIndex_)];
}

// In a finished league the index is one past the last match day, so this returns the last one.
const MatchDay* Championship::previousMatchDay() const {
    if (currentMatchDayIndex_ <= 0) return nullptr;
    return &schedule_.matchDays()[static_cast<std::size_t>(currentMatchDayIndex_ - 1)];
}

Fixture* Championship::userFixture() const {
    // Has to come first, because currentMatchDay() throws once the league is finished.
    if (isFinished()) return nullptr;
    for (Fixture* fixture : currentMatchDay().fixtures) {
        if (fixture->home().isUserTeam || fixture->away().isUserTeam) return fixture;
    }
    return nullptr;
}

LeagueTeam* Championship::opponentOf(const LeagueTeam& team) const {
    if (isFinished()) return nullptr;
    for (Fixture* fixture : currentMatchDay().fixtures) {
        if (&fixture->home() == &team) return &fixture->away();
        if (&fixture->away() == &team) return &fixture->home();
    }
    return nullptr;
}

// Looks the fixture up by number and then compares addresses, so a fixture of another league with
// the same number is refused. It also gives the caller's const pairing back as the league's own
// changeable fixture.
Fixture& Championship::ownFixture(const TeamPairing& pairing) {
    const auto* fixture = dynamic_cast<const Fixture*>(&pairing);
    Fixture* own = fixture ? schedule_.fixture(fixture->number()) : nullptr;
    if (!own || own != fixture) throw std::invalid_argument("The pairing is not a fixture of this league.");
    return *own;
}

// A sign of +1 adds a result and -1 takes the same result out again. Correcting 2:1 to 1:1 first
// removes a home win with its points and two home goals, then adds a draw and one home goal; the
// matches played end up unchanged.
void Championship::applyToTable(const Fixture& fixture, const MatchResult& result, int sign) {
    TableRow& home = fixture.home().tableRow;
    TableRow& away = fixture.away().tableRow;
    home.played += sign;
    away.played += sign;
    home.goalsFor += sign * result.homeGoals;
    home.goalsAgainst += sign * result.awayGoals;
    away.goalsFor += sign * result.awayGoals;
    away.goalsAgainst += sign * result.homeGoals;
    if (result.homeGoals > result.awayGoals) {
        home.won += sign;
        home.points += sign * format_.pointsForWin;
        away.lost += sign;
    } else if (result.awayGoals > result.homeGoals) {
        away.won += sign;
        away.points += sign * format_.pointsForWin;
        home.lost += sign;
    } else {
        home.drawn += sign;
        away.drawn += sign;
        home.points += sign * format_.pointsForDraw;
        away.points += sign * format_.pointsForDraw;
    }
}

bool Championship::recordResult(const TeamPairing& pairing, const MatchResult& result, bool persist,
                                std::string* error) {
    Fixture& fixture = ownFixture(pairing);
    // Checked before anything changes, so a refused result leaves the table and the fixture as
    // they were.
    if (result.homeGoals < 0 || result.awayGoals < 0 || result.homeGoals > kMaxGoals || result.awayGoals > kMaxGoals) {
        throw std::invalid_argument("Goals must be 0.." + std::to_string(kMaxGoals) + ".");
    }
    // A result that replaces another must first leave the table, or the match would count twice.
    if (const auto& old = fixture.result()) applyToTable(fixture, *old, -1);
    applyToTable(fixture, result, +1);
    fixture.setResult(result);
    if (!persist) return true;
    // Fixture numbers run through the match days in order: with 5 fixtures a day, number 12
    // belongs to day 12 / 5 = 2. held_ keeps the fixture and not the result, so a correction made
    // before the day ends is the one that gets stored.
    if (!isFinished() && fixture.number() / format_.fixturesPerMatchDay() == currentMatchDayIndex_) {
        // Kept until finishMatchDay stores the whole match day in one write.
        if (std::find(held_.begin(), held_.end(), &fixture) == held_.end()) held_.push_back(&fixture);
        return true;
    }
    // Results of other match days, such as a later correction, are appended at once.
    return files_.appendResult(fixture, error);
}

bool Championship::finishMatchDay(std::string* error) {
    const MatchDay& day = currentMatchDay();
    const int matchMinutes = 2 * value(settings_.matchSettings.duration);
    // The match day's results (the ones recordResult kept and the computed ones) are stored
    // in one append, so a save game never holds part of a match day (a crash leaves it as it
    // was before or as it is after).
    std::vector<const Fixture*> computed(held_.begin(), held_.end());
    held_.clear();
    for (Fixture* fixture : day.fixtures) {
        if (fixture->hasResult()) continue;
        // Must not persist: recordResult would put the fixture into held_, which was emptied
        // above, and it would stay there after the day is stored.
        recordResult(*fixture, simulator_.simulate(matchMinutes, *fixture), false);
        computed.push_back(fixture);
    }
    // A failed append is reported only through the return value and error; in memory the match day
    // still counts as played.
    const bool saved = files_.appendResults(computed, error);
    table_.sort();
    // Searched again instead of adding one, so days that already have all their results are
    // skipped.
    currentMatchDayIndex_ = firstIncompleteMatchDay();
    return saved;
}

int Championship::firstIncompleteMatchDay() const {
    const auto& days = schedule_.matchDays();
    for (std::size_t m = 0; m < days.size(); ++m) {
        for (const Fixture* fixture : days[m].fixtures) {
            if (!fixture->hasResult()) return static_cast<int>(m);
        }
    }
    // With no open fixture left this is one past the last index, for example 38 in a league of 38
    // match days.
    return static_cast<int>(days.size());
}

// Counts whole match days only: while the day with index 3 is half played, the number written is
// 3.
bool Championship::writeInfo(std::string* error) const { return files_.writeInfo(completedMatchDays(), error); }

bool Championship::writeSettings(std::string* error) const { return files_.writeSettings(settings_, error); }

}  // namespace tv
