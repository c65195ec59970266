// Builds the built-in tactics file from the readable formation description in
// assets/tactics (see its notes for the frame and the rules). Usage:
//   tactics_tool <description.json> <output.tac>
// Single-precision arithmetic only, so the output is the same on every build.

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/support/FileIO.h"
#include "core/tactics/TacticsFile.h"

namespace {

constexpr float kPitchWidth = 68.f;    // metres
constexpr float kPitchLength = 105.f;  // metres
// 68 / 5 = 13.6 m, and a row below is 105 / 7 = 15 m. The grid of ball zones is thus 5 columns by
// 7 rows, 35 cells.
constexpr float kColumnWidth = kPitchWidth / 5.f;
constexpr float kRowLength = kPitchLength / 7.f;
constexpr int kRows = 7;

struct Line {
    // With 0.5 and the ball 27.2 m from the centre line, the whole line shifts 13.6 m the same
    // way.
    float slide = 0.f;   // share of the ball's offset from the centre line
    float spread = 1.f;  // share of the base width kept
    std::array<float, kRows> depth{};  // y of the line for each ball row
};

struct Role {
    std::string line;
    float x = 34.f;                       // base x, metres
    float dy = 0.f;                       // offset from the line's depth, metres
    // Replaces the computed x only while the ball is in the outermost column on the player's own
    // side. Left empty, the player follows the line in every column.
    std::optional<float> touchline;       // distance kept from the own touchline, metres
};

struct Formation {
    float margin = 1.f;
    std::map<std::string, Line> lines;
    // Indexed by squad number minus 1, whatever the order of the players in the description.
    std::array<Role, tv::TacticsFile::kPlayerCount> roles{};
};

// Being noreturn, it lets callers use an iterator or optional straight after the check that called
// it. The exception ends up in main, which prints it and returns 1.
[[noreturn]] void bad(const std::string& file, const std::string& what) {
    throw std::runtime_error(file + ": " + what);
}

float number(const std::string& file, const nlohmann::json& object, const std::string& key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) bad(file, where + "." + key + " is missing or not a number");
    const float value = it->get<float>();
    // JSON has no literal for infinity, so this catches numbers that fit a double but overflow a
    // float, such as 1e39.
    if (!std::isfinite(value)) bad(file, where + "." + key + " is not finite");
    return value;
}

// Checks the description while reading it, so that generate can index and look up without checks
// of its own. Lines are read before players, because each player's line name is looked up among
// those already stored.
Formation readFormation(const std::string& file) {
    const std::optional<std::string> text = tv::readFileText(file);
    if (!text) bad(file, "cannot be read");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        bad(file, e.what());
    }
    if (!json.is_object()) bad(file, "is not a JSON object");

    Formation formation;
    formation.margin = number(file, json, "margin", "formation");
    // The upper limit also keeps the clamping ranges in generate the right way round: at 10 they
    // are 10 to 58 m across and 10 to 95 m along the pitch.
    if (formation.margin < 0.f || formation.margin > 10.f) bad(file, "margin is outside [0, 10]");

    const auto lines = json.find("lines");
    if (lines == json.end() || !lines->is_object()) bad(file, "lines is missing");
    for (const auto& [name, entry] : lines->items()) {
        const std::string where = "lines." + name;
        Line line;
        line.slide = number(file, entry, "slide", where);
        line.spread = number(file, entry, "spread", where);
        const auto depth = entry.find("depth");
        if (depth == entry.end() || !depth->is_array() || depth->size() != kRows) {
            bad(file, where + ".depth must hold " + std::to_string(kRows) + " numbers");
        }
        for (int row = 0; row < kRows; ++row) {
            if (!(*depth)[row].is_number()) bad(file, where + ".depth[" + std::to_string(row) + "] is not a number");
            line.depth[row] = (*depth)[row].get<float>();
        }
        formation.lines[name] = line;
    }

    const auto players = json.find("players");
    if (players == json.end() || !players->is_array() || players->size() != tv::TacticsFile::kPlayerCount) {
        bad(file, "players must list the ten outfield players");
    }
    // The list has exactly kPlayerCount entries, each number must be in range, and none may
    // repeat. Together these rules mean that every slot of roles gets filled, so generate never
    // meets a default Role with an empty line name.
    std::array<bool, tv::TacticsFile::kPlayerCount> seen{};
    for (std::size_t i = 0; i < players->size(); ++i) {
        const nlohmann::json& entry = (*players)[i];
        const std::string where = "players[" + std::to_string(i) + "]";
        const auto squad = entry.find("squad");
        if (squad == entry.end() || !squad->is_number_integer()) bad(file, where + ".squad is missing");
        const int index = squad->get<int>();
        if (index < 1 || index > tv::TacticsFile::kPlayerCount) bad(file, where + ".squad is outside 1..10");
        if (seen[index - 1]) bad(file, where + ".squad " + std::to_string(index) + " is listed twice");
        seen[index - 1] = true;

        Role role;
        const auto line = entry.find("line");
        // The order of the tests matters: get<std::string>() throws on a value that isn't a
        // string, so the type is checked before the lookup.
        if (line == entry.end() || !line->is_string() || !formation.lines.contains(line->get<std::string>())) {
            bad(file, where + ".line names no line of lines");
        }
        role.line = line->get<std::string>();
        role.x = number(file, entry, "x", where);
        role.dy = number(file, entry, "dy", where);
        // The key may be absent, but if present it must be a finite number like the others.
        if (entry.contains("touchline")) role.touchline = number(file, entry, "touchline", where);
        formation.roles[index - 1] = role;
    }
    return formation;
}

float clampTo(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }

// Works out a place for every pair of ball zone and player. The sideways position comes from the
// line's spread and slide, the depth from the line's table for the ball's row plus the player's
// own offset.
tv::TacticsFile generate(const Formation& formation) {
    tv::TacticsFile table;
    // Zones count down from the far corner: zone 0 is column 4, row 6, zone 17 is column 2, row 3
    // in the middle, and zone 34 is column 0, row 0.
    for (int zone = 0; zone < tv::TacticsFile::kZoneCount; ++zone) {
        // zone = 34 - column - 5 * row, for a ball at the centre of its cell
        const int column = 4 - zone % 5;
        const int row = 6 - zone / 5;
        // The half puts the ball in the middle of its column: 6.8 m for column 0, 34 m for column
        // 2 and 61.2 m for column 4.
        const float ballX = (static_cast<float>(column) + 0.5f) * kColumnWidth;
        for (int player = 0; player < tv::TacticsFile::kPlayerCount; ++player) {
            const Role& role = formation.roles[player];
            const Line& line = formation.lines.at(role.line);
            // Spread pulls the base position towards the centre line at 34 m, then slide moves it
            // with the ball. For a base x of 10, spread 0.8, slide 0.5 and the ball at 61.2 this
            // gives 34 - 19.2 + 13.6 = 28.4.
            float x = 34.f + line.spread * (role.x - 34.f) + line.slide * (ballX - 34.f);
            if (role.touchline) {
                // The side is taken from the base x, not from the shifted one, so it stays the
                // same for all zones. A base x of exactly 34 counts as the other flank.
                const bool rightFlank = role.x < 34.f;
                if (rightFlank && column == 0) x = *role.touchline;
                if (!rightFlank && column == 4) x = kPitchWidth - *role.touchline;
            }
            float y = line.depth[row] + role.dy;
            // Clamping comes after the touchline rule, so a touchline distance smaller than the
            // margin is raised to the margin.
            x = clampTo(x, formation.margin, kPitchWidth - formation.margin);
            y = clampTo(y, formation.margin, kPitchLength - formation.margin);
            // Stored as shares of the pitch size, not metres: x = 34 becomes 0.5.
            table.setFraction(zone, player, tv::TacticsFraction{x / kPitchWidth, y / kPitchLength});
        }
    }
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tactics_tool <description.json> <output.tac>\n");
        return 2;
    }
    try {
        const std::string output = argv[2];
        const std::vector<std::uint8_t> bytes = generate(readFormation(argv[1])).write();
        // The result is dropped, as only an exception matters here. It has to run before the
        // write, so that a rejected table leaves an existing output file as it was.
        tv::TacticsFile::read(bytes, output);  // the game must accept what we write
        std::string error;
        if (!tv::writeFileAtomic(output, bytes, &error)) throw std::runtime_error(output + ": " + error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tactics_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}
