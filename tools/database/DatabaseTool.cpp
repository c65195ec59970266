// Builds the built-in team and player database from the country files in assets/database:
// invented clubs with their kits and ratings, and invented players drawn from each
// country's pools of given names and surnames. Deterministic: a fixed seed, so every run
// writes the same bytes.
//
// Usage: database_tool <output folder> <colours.json> <country.json>...

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/support/FileIO.h"
#include "core/records/SquadTeam.h"
#include "data/database/PlayerFile.h"
#include "data/database/TeamFile.h"
#include "data/database/Utf16.h"

namespace {

using tv::Position;

// Fixes the generated names, looks and ratings together with the order in which random numbers are
// drawn. Clubs, kits and team ratings come from the country files and do not depend on it.
constexpr std::uint64_t kSeed = 0x70A7A2026ull;
// Slots 0 to 10 are the eleven and 11 to 17 the bench. kSquadPositions has one entry for each
// slot, so the two must change together.
constexpr int kSquadSize = 18;
constexpr float kMinKitDistance = 60.f;  // home against away, well above the match's 50

// SplitMix64: tiny, and the same sequence on every platform (unlike std distributions).
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    // Unsigned overflow wraps by definition, and the algorithm relies on it both when the state
    // steps on and in the multiplications.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0..n-1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Roughly bell-shaped in -spread..spread.
    int noise(int spread) { return below(spread + 1) + below(spread + 1) - spread; }

private:
    // The whole state of the sequence. One extra draw anywhere shifts all draws after it, and with
    // them the players made later.
    std::uint64_t state_;
};

// One entry of a colour pool. Its chance is its weight divided by the sum of the pool's weights,
// so the weights need not add up to 100.
struct Weighted {
    std::uint32_t colour = 0;
    int weight = 0;
};

// One country file after reading. Names and colours are already checked, while the divisions stay
// as JSON and are read club by club in generateDatabase.
struct CountrySource {
    tv::Country country = tv::Country::AFG;
    std::string file;
    // True gives short names such as "A. Surname", false the surname alone.
    bool initialShortName = true;
    // Compared with a draw from 0 to 99, so 0 never gives a single name and 100 always does.
    int singleNamePercent = 0;
    std::vector<Weighted> skinTones;
    std::vector<Weighted> hairColours;
    std::vector<std::string> givenNames;
    std::vector<std::string> surnames;
    nlohmann::json divisions;
};

// Stops the run with a message that begins with the file's name; main prints it. As it never
// returns, callers may use a checked value straight after the test.
[[noreturn]] void bad(const std::string& file, const std::string& what) {
    throw std::runtime_error(file + ": " + what);
}

std::uint32_t parseColour(const std::string& file, const std::string& text) {
    if (text.size() != 7 || text[0] != '#') bad(file, "colour '" + text + "' is not #RRGGBB");
    std::size_t used = 0;
    const unsigned long rgb = std::stoul(text.substr(1), &used, 16);
    // stoul stops at the first character that is not a hex digit and reports how far it got. For
    // "#12G456" that is 2, so the text is refused instead of being read as 0x12.
    if (used != 6) bad(file, "colour '" + text + "' is not #RRGGBB");
    // "#FF8000" becomes 0xFFFF8000.
    return 0xFF000000u | static_cast<std::uint32_t>(rgb);  // always opaque
}

nlohmann::json readJson(const std::string& file) {
    const std::optional<std::string> text = tv::readFileText(file);
    if (!text) bad(file, "cannot be read");
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        // The parser's own message does not say which file it was reading, so it is thrown again
        // with the name in front.
        bad(file, e.what());
    }
}

// Every text shown in the game must be drawable by the bitmap fonts.
void checkCharacters(const std::string& file, const std::string& text) {
    // Characters beyond U+FFFF arrive as two surrogate units, both above 0x17F, so they are
    // refused by the same test.
    for (char16_t unit : tv::utf8ToUtf16(text)) {
        if (unit < 0x20 || unit > 0x17F) bad(file, "'" + text + "' has a character outside U+0020..U+017F");
    }
}

std::vector<Weighted> readWeighted(const std::string& file, const nlohmann::json& list) {
    std::vector<Weighted> out;
    for (const auto& entry : list) out.push_back({parseColour(file, entry.at(0).get<std::string>()), entry.at(1).get<int>()});
    // pick ends with the pool's last entry, so a pool must have at least one.
    if (out.empty()) bad(file, "empty colour pool");
    return out;
}

// Expects weights that are not negative and have a sum above zero. With weights 5, 3 and 2 a roll
// of 6 fails 6 < 5, drops to 1, passes 1 < 3 and gives the second colour.
std::uint32_t pick(Generator& rng, const std::vector<Weighted>& pool) {
    int total = 0;
    for (const Weighted& w : pool) total += w.weight;
    int roll = rng.below(total);
    for (const Weighted& w : pool) {
        if (roll < w.weight) return w.colour;
        roll -= w.weight;
    }
    // The roll is below the total, so the loop has already returned by here; the line gives the
    // function a value on every path.
    return pool.back().colour;
}

CountrySource readCountry(const std::string& file) {
    const nlohmann::json json = readJson(file);
    CountrySource source;
    source.file = file;
    // A missing key makes at() throw, which ends the run through the handler in main.
    const std::string code = json.at("country").get<std::string>();
    const std::optional<tv::Country> country = tv::countryByName(code);
    if (!country) bad(file, "unknown country " + code);
    source.country = *country;
    source.initialShortName = json.at("shortName").get<std::string>() == "initial";
    source.singleNamePercent = json.at("singleNamePercent").get<int>();
    source.skinTones = readWeighted(file, json.at("skinTones"));
    source.hairColours = readWeighted(file, json.at("hairColours"));
    source.givenNames = json.at("givenNames").get<std::vector<std::string>>();
    source.surnames = json.at("surnames").get<std::vector<std::string>>();
    // The whole pool is checked here, so a name that cannot be drawn by the fonts stops the run
    // even if no player would have received it.
    for (const std::string& name : source.givenNames) checkCharacters(file, name);
    for (const std::string& name : source.surnames) checkCharacters(file, name);
    // An empty pool would make below divide by zero when makePlayer draws from it.
    if (source.givenNames.empty() || source.surnames.empty()) bad(file, "empty name pool");
    source.divisions = json.at("divisions");
    return source;
}

tv::TeamKit readKit(const std::string& file, const std::map<std::string, std::uint32_t>& colours,
                    const nlohmann::json& names) {
    if (names.size() != tv::TeamKit::kColourCount) bad(file, "a kit needs five colours");
    tv::TeamKit kit;
    for (int i = 0; i < tv::TeamKit::kColourCount; ++i) {
        const std::string name = names.at(static_cast<std::size_t>(i)).get<std::string>();
        const auto found = colours.find(name);
        if (found == colours.end()) bad(file, "unknown kit colour " + name);
        // Kit colours are numbered from 1, whereas the JSON list starts at 0.
        kit.setColour(i + 1, found->second);
    }
    return kit;
}

// The squad's positions: a 4-3-3 eleven, then the substitutes (slot 11 the second keeper).
constexpr Position kSquadPositions[kSquadSize] = {
    Position::GK, Position::RB, Position::CB, Position::CB, Position::LB,  Position::CM,
    Position::CDM, Position::CM, Position::RW, Position::ST, Position::LW, Position::GK,
    Position::CB, Position::RWB, Position::CM, Position::CAM, Position::ST, Position::LM};

// Groups positions that share one set of rating offsets in profile.
enum class Role { Keeper, CentreBack, FullBack, Midfield, Playmaker, Winger, Striker };

Role roleOf(Position position) {
    switch (position) {
        case Position::GK: return Role::Keeper;
        case Position::CB: return Role::CentreBack;
        case Position::LB:
        case Position::RB:
        case Position::LWB:
        case Position::RWB: return Role::FullBack;
        case Position::CM:
        case Position::CDM:
        case Position::LM:
        // Wide midfielders count as midfield, not as wingers, so the LM on the bench gets the
        // passing offsets of a central player.
        case Position::RM: return Role::Midfield;
        case Position::CAM: return Role::Playmaker;
        case Position::LW:
        case Position::RW: return Role::Winger;
        case Position::CF:
        case Position::ST: return Role::Striker;
    }
    // Reached only by a value that has no case above.
    return Role::Midfield;
}

// Offsets from the player's level for ratings 0 to 7: pace, shot power, shot accuracy,
// passing, tackling, heading, ball control, kicking strength.
std::array<int, tv::PlayerSkills::kCount> profile(Role role) {
    // The place in each list is the rating's index, since makePlayer adds entry i to rating i.
    // Reordering a row would silently move strengths to other skills.
    switch (role) {
        case Role::Keeper: return {-18, -25, -30, -6, -22, -12, -16, 10};
        case Role::CentreBack: return {-6, -4, -16, -6, 14, 12, -6, 6};
        case Role::FullBack: return {6, -8, -12, 0, 8, 0, 0, 0};
        case Role::Midfield: return {0, 0, -2, 12, 2, -4, 8, 2};
        case Role::Playmaker: return {2, 2, 6, 14, -10, -8, 12, 0};
        case Role::Winger: return {14, 4, 6, 4, -18, -8, 10, 0};
        case Role::Striker: return {8, 12, 12, -4, -20, 6, 4, 2};
    }
    return {};
}

// Bytes of the form 10xxxxxx continue a UTF-8 character. "É" is C3 89, so the loop takes both
// bytes and the result is "É."; cutting after one would leave broken text.
std::string initial(const std::string& givenName) {
    // The first character, whole even when it takes two UTF-8 bytes.
    std::size_t length = 1;
    while (length < givenName.size() && (static_cast<unsigned char>(givenName[length]) & 0xC0) == 0x80) ++length;
    return givenName.substr(0, length) + ".";
}

void makePlayer(Generator& rng, const CountrySource& source, int rating, int slot, tv::PlayerRecord& player,
                std::set<std::string>& usedNames) {
    const Position position = kSquadPositions[slot];
    // Draws whole names until the short name is new to this squad. Retries use up random numbers,
    // so a change to a name pool also alters the players that follow.
    for (int attempt = 0;; ++attempt) {
        player.firstName = source.givenNames[static_cast<std::size_t>(rng.below(static_cast<int>(source.givenNames.size())))];
        // Drawn on each attempt, before the surname, which is drawn only for players who have one.
        const bool single = rng.below(100) < source.singleNamePercent;
        player.lastName = single ? std::string()
                                 : source.surnames[static_cast<std::size_t>(rng.below(static_cast<int>(source.surnames.size())))];
        if (single) {
            player.shortName = player.firstName;
        } else if (source.initialShortName) {
            player.shortName = initial(player.firstName) + " " + player.lastName;
        } else {
            player.shortName = player.lastName;
        }
        // insert reports false in second when the name is already taken, which sends the loop
        // round again.
        if (usedNames.insert(player.shortName).second) break;
        // Ends the search for pools that cannot fill a squad; without it the loop could run for
        // ever.
        if (attempt > 1000) bad(source.file, "name pools too small for a squad of distinct names");
    }
    player.country = source.country;
    player.position = position;
    // Skin is drawn before hair; swapping the two lines would change the output for the same seed.
    player.skinColour = pick(rng, source.skinTones);
    player.hairColour = pick(rng, source.hairColours);

    // Team rating 50..78 gives a level of about 36..78; the eleven are better than the bench.
    const int level = 36 + (rating - 50) * 3 / 2 + (slot <= 10 ? 4 : -6) + rng.noise(4);
    const auto offsets = profile(roleOf(position));
    for (int i = 0; i < tv::PlayerSkills::kCount; ++i) {
        // A striker of level 70 gets shot power 70 + 12 = 82, give or take 6. The clamp is needed
        // at both ends: a weak substitute keeper of level 26 would fall below zero in shot
        // accuracy with its offset of -30.
        player.skills.setRating(i, std::clamp(level + offsets[static_cast<std::size_t>(i)] + rng.noise(6), 1, 99));
    }
}

void generateDatabase(const std::filesystem::path& outputDir, const std::string& coloursFile,
              const std::vector<std::string>& countryFiles) {
    std::map<std::string, std::uint32_t> colours;
    const nlohmann::json colourTable = readJson(coloursFile);
    for (const auto& [name, value] : colourTable.items()) {
        colours[name] = parseColour(coloursFile, value.get<std::string>());
    }

    std::filesystem::create_directories(outputDir);
    const std::filesystem::path teamsOut = outputDir / "teams";
    const std::filesystem::path playersOut = outputDir / "players";
    const std::filesystem::path teamsTemp = outputDir / "teams.building";
    const std::filesystem::path playersTemp = outputDir / "players.building";
    // A run that stopped early can leave its working files behind. They are dropped so that the
    // build starts afresh; removing a file that does not exist is no error.
    std::filesystem::remove(teamsTemp);
    std::filesystem::remove(playersTemp);

    // One generator serves all countries in turn, so the order of the files on the command line
    // matters, and a club added in the middle changes the players of the clubs after it.
    Generator rng(kSeed);
    // Covers all countries, so a club name may occur only once in the whole database.
    std::set<std::string> clubNames;
    {
        // Both files live only inside this block, so their destructors have run before the
        // finished bytes are read back below.
        tv::TeamFile teams(teamsTemp);
        tv::PlayerFile players(playersTemp);
        for (const std::string& file : countryFiles) {
            const CountrySource source = readCountry(file);
            // The position in the outer list is the division number, starting at 0.
            for (std::size_t division = 0; division < source.divisions.size(); ++division) {
                for (const auto& entry : source.divisions[division]) {
                    tv::PlainSquadTeam team;
                    team.name = entry.at("name").get<std::string>();
                    checkCharacters(file, team.name);
                    if (!clubNames.insert(team.name).second) bad(file, "club name " + team.name + " is used twice");
                    team.country = source.country;
                    team.division = static_cast<std::int8_t>(division);
                    team.rating = static_cast<std::int8_t>(entry.at("rating").get<int>());
                    team.note = "n/a";
                    team.teamFlag = 0;
                    team.homeKit = readKit(file, colours, entry.at("home"));
                    team.awayKit = readKit(file, colours, entry.at("away"));
                    // A distance of exactly 60 still passes.
                    if (team.homeKit.kitDistance(team.awayKit) < kMinKitDistance) {
                        bad(file, team.name + ": home and away kits are too alike");
                    }
                    // Starts empty for each club: short names are distinct within a squad but may
                    // recur in another.
                    std::set<std::string> usedNames;
                    for (int slot = 0; slot < kSquadSize; ++slot) {
                        auto player = team.createPlayer();
                        makePlayer(rng, source, team.rating, slot, *player, usedNames);
                        // Must come before the move below, after which player no longer holds the
                        // record.
                        players.add(*player);
                        team.squad.push_back(std::move(player));
                    }
                    // Taken before the team is written, so it equals the number of teams already
                    // in the file.
                    team.index = teams.count();
                    teams.writeTeam(team);
                    teams.writeSquad(team);
                }
            }
        }
        std::printf("database: %d teams, %d players\n", teams.count(), players.count());
    }

    // The outputs appear whole or not at all.
    for (const auto& [temp, out] : {std::pair{teamsTemp, teamsOut}, std::pair{playersTemp, playersOut}}) {
        std::string error;
        const std::optional<std::vector<std::uint8_t>> bytes = tv::readFileBytes(temp, &error);
        // Any error during generation has thrown before this loop, so output files from an earlier
        // run are still untouched at that point. If reading fails, the write is skipped and error
        // holds the reason.
        if (!bytes || !tv::writeFileAtomic(out, *bytes, &error)) bad(out.string(), error);
        // Removed only once the output is written; after a failure the working file stays until
        // the next run clears it.
        std::filesystem::remove(temp);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // At least one country file is required. The exit code is 2 for wrong usage, 1 for a failed
    // build and 0 for success.
    if (argc < 4) {
        std::fprintf(stderr, "usage: database_tool <output folder> <colours.json> <country.json>...\n");
        return 2;
    }
    try {
        generateDatabase(argv[1], argv[2], std::vector<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "database_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}
