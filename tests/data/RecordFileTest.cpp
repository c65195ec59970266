/*
 * Pins down the binary layout of the teams and players files and the rules for reading and writing
 * them. The helpers build sample records, and writeDatabase combines them into a valid pair of
 * files, players first, because squads refer to players by index. Tests either compare written
 * files with bytes assembled by hand, or change bytes in a valid file and expect a particular
 * error. Most writers sit in their own block, so that the file is closed before it is read as
 * bytes or opened again. Several tests also check that a refused operation leaves the file as it
 * was.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DataTestFiles.h"
#include "support/ScratchFiles.h"
#include "core/records/SquadTeam.h"
#include "data/database/PlayerFile.h"
#include "data/database/TeamDatabase.h"
#include "data/database/TeamFile.h"
#include "data/text/T.h"

namespace tv {
namespace {

using test::bytesOf;
using test::freshDir;
using test::putText;
using test::putU16;
using test::putU32;
using test::writeBytes;

PlayerRecord samplePlayer() {
    PlayerRecord p;
    p.country = Country::GER;
    p.firstName = "Jan";
    p.lastName = "Weiß";
    p.shortName = "J. Weiß";
    p.position = Position::ST;
    p.skinColour = 0xFFE8B996u;
    p.hairColour = 0xFF3B2618u;
    // The ratings run 1, 11, 21 up to 71: all different, so two skills stored in swapped order
    // would show, and all within the limit of 100.
    for (int i = 0; i < PlayerSkills::kCount; ++i) p.skills.setRating(i, 10 * i + 1);
    return p;
}

TeamKit kit(std::uint32_t base) {
    TeamKit k;
    // Each colour differs from its neighbours, so the golden bytes also prove the order: base
    // 0xFF102030 gives 0xFF102031 to 0xFF102035.
    for (int i = 1; i <= 5; ++i) k.setColour(i, base + static_cast<std::uint32_t>(i));
    return k;
}

// A team with an eleven of players 0..10 (or another list of indices).
void fillSquad(PlainSquadTeam& team, const std::vector<int>& indices) {
    // Clearing first lets a test replace the squad that sampleTeam has already filled in.
    team.squad.clear();
    for (int index : indices) {
        auto p = team.createPlayer();
        // The index is enough here, because a squad slot in the file holds just the player's
        // index.
        p->index = index;
        team.squad.push_back(std::move(p));
    }
}

std::vector<int> range(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
}

void sampleTeam(PlainSquadTeam& team, int index) {
    team.index = index;
    team.name = "Ab";
    team.country = Country::ENG;
    team.homeKit = kit(0xFF102030u);
    team.awayKit = kit(0xFFA0B0C0u);
    team.teamFlag = 0;
    team.division = 1;
    team.rating = 70;
    team.note = "n/a";
    // Eleven is the smallest squad the file accepts, so a test can step below the limit by
    // removing one player.
    fillSquad(team, range(11));
}

// Writes a database of n teams (squads 0..10) and eleven players.
void writeDatabase(const std::filesystem::path& teamsPath, const std::filesystem::path& playersPath, int teamCount) {
    // The eleven players get the indices 0..10, which the squads of all the teams share. A slot
    // naming a player beyond them would make the database refuse to open.
    PlayerFile players(playersPath);
    for (int i = 0; i < 11; ++i) {
        PlayerRecord p = samplePlayer();
        players.add(p);
    }
    TeamFile teams(teamsPath);
    for (int i = 0; i < teamCount; ++i) {
        PlainSquadTeam team;
        sampleTeam(team, i);
        team.name = "Team " + std::to_string(i);
        // writeTeam has to come first: index i equals the current count, so it appends the record
        // whose squad writeSquad then stores.
        teams.writeTeam(team);
        teams.writeSquad(team);
    }
}

TEST(RecordFile, NewFilesGetTheNewestHeader) {
    const auto dir = freshDir();
    {
        TeamFile teams(dir / "teams");
        PlayerFile players(dir / "players");
        EXPECT_EQ(teams.count(), 0);
        EXPECT_EQ(players.count(), 0);
    }
    // The first byte is the version and the third tells the kind of file, 0 for teams and 1 for
    // players. The damaged-file cases below change exactly these two bytes.
    EXPECT_EQ(bytesOf(dir / "teams"), (std::vector<std::uint8_t>{2, 0, 0}));
    EXPECT_EQ(bytesOf(dir / "players"), (std::vector<std::uint8_t>{2, 0, 1}));
}

TEST(RecordFile, OpenedReadOnlyAMissingOrEmptyFileIsRefusedAndLeftAsItWas) {
    const auto dir = freshDir();
    try {
        // With the default access a missing file is created with a fresh header, as in the test
        // above; read-only access must not do that.
        TeamFile teams(dir / "teams", RecordFileAccess::ReadOnly);
        ADD_FAILURE() << "a missing file opened";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.kind(), RecordFileError::Kind::Io);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "teams"));
    writeBytes(dir / "players", {});
    try {
        PlayerFile players(dir / "players", RecordFileAccess::ReadOnly);
        ADD_FAILURE() << "an empty file opened";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "players").string() + ": the players file is empty");
    }
    // No header may have been added to the empty file either.
    EXPECT_EQ(bytesOf(dir / "players"), std::vector<std::uint8_t>{});
}

TEST(RecordFile, TeamRecordGoldenBytes) {
    const auto dir = freshDir();
    {
        TeamFile teams(dir / "teams");
        PlainSquadTeam team;
        sampleTeam(team, 0);
        teams.writeTeam(team);
        teams.writeSquad(team);
    }
    // The expected bytes are put together by hand, so an error shared by the writer and the reader
    // cannot hide.
    std::vector<std::uint8_t> expected{2, 0, 0};
    putText(expected, "Ab", 64);
    putU16(expected, 69);  // ENG
    for (int i = 1; i <= 5; ++i) putU32(expected, 0xFF102030u + static_cast<std::uint32_t>(i));
    for (int i = 1; i <= 5; ++i) putU32(expected, 0xFFA0B0C0u + static_cast<std::uint32_t>(i));
    expected.push_back(0);   // teamFlag
    expected.push_back(1);   // division
    expected.push_back(70);  // rating
    putText(expected, "n/a", 32);
    expected.push_back(11);
    // Unused slots are filled with 0xFFFF, because 0 is a valid player index. All 32 slots are
    // stored whatever the squad size, which keeps the record length fixed.
    for (int slot = 0; slot < 32; ++slot) putU16(expected, slot < 11 ? static_cast<unsigned>(slot) : 0xFFFF);
    // Guards the hand-made layout itself: 128 name + 2 country + 40 kits + 3 single bytes + 64
    // note + 1 squad size + 64 slots = 302.
    ASSERT_EQ(expected.size(), 3u + 302u);
    EXPECT_EQ(bytesOf(dir / "teams"), expected);
}

TEST(RecordFile, PlayerRecordGoldenBytesAndAddPlacesRecordAfterHeader) {
    const auto dir = freshDir();
    {
        PlayerFile players(dir / "players");
        PlayerRecord p = samplePlayer();
        players.add(p);
        // add() writes the new index back into the caller's record.
        EXPECT_EQ(p.index, 0);
        EXPECT_EQ(players.count(), 1);
    }
    std::vector<std::uint8_t> expected{2, 0, 1};
    putText(expected, "Jan", 32);
    // "Weiß": ß is U+00DF, one unit.
    putU16(expected, 'W');
    putU16(expected, 'e');
    putU16(expected, 'i');
    // putText would turn the two UTF-8 bytes of ß into two units, so names with ß are written unit
    // by unit.
    putU16(expected, 0xDF);
    for (int i = 4; i < 32; ++i) putU16(expected, 0);
    for (unsigned unit : {'J', '.', ' ', 'W', 'e', 'i'}) putU16(expected, unit);
    putU16(expected, 0xDF);
    // "J. Weiß" takes seven units, which leaves 25 zero units in the field.
    for (int i = 7; i < 32; ++i) putU16(expected, 0);
    putU16(expected, 83);  // GER
    expected.push_back(14);  // ST
    putU32(expected, 0xFFE8B996u);
    putU32(expected, 0xFF3B2618u);
    for (int i = 0; i < 8; ++i) expected.push_back(static_cast<std::uint8_t>(10 * i + 1));
    // Three names of 64 bytes, 2 for the country, 1 for the position, 8 for the colours and 8
    // ratings make 211.
    ASSERT_EQ(expected.size(), 3u + 211u);
    EXPECT_EQ(bytesOf(dir / "players"), expected);

    // The writer is closed by now, so these values come from the file and not from the memory of
    // the object that wrote them.
    PlayerFile reopened(dir / "players");
    PlayerRecord back;
    reopened.read(back, 0);
    PlayerRecord want = samplePlayer();
    want.index = 0;
    EXPECT_EQ(back.fullName(), "Jan Weiß");
    EXPECT_EQ(back.shortName, want.shortName);
    EXPECT_EQ(back.country, want.country);
    EXPECT_EQ(back.position, want.position);
    EXPECT_EQ(back.skinColour, want.skinColour);
    EXPECT_EQ(back.hairColour, want.hairColour);
    EXPECT_EQ(back.skills, want.skills);
}

// Text fields through a players file: the first-name field is 32 units wide.
class TextFieldTest : public ::testing::Test {
protected:
    std::string roundTrip(const std::string& text) {
        // Each call starts with an empty folder, so the player added below is record 0 every time.
        const auto dir = freshDir();
        {
            PlayerFile players(dir / "players");
            PlayerRecord p = samplePlayer();
            p.firstName = text;
            players.add(p);
        }
        // A second PlayerFile does the reading, so the text has really passed through the file.
        PlayerFile players(dir / "players");
        PlayerRecord back;
        players.read(back, 0);
        // The last name follows directly after the first, so a text of the wrong width would shift
        // or overwrite it.
        EXPECT_EQ(back.lastName, "Weiß") << "the next field moved";
        return back.firstName;
    }
};

TEST_F(TextFieldTest, RoundTrips) {
    EXPECT_EQ(roundTrip(""), "");
    // Exactly 32 units leave no room for a terminating NUL, and the reader must still stop at the
    // field's end.
    const std::string full(32, 'x');
    EXPECT_EQ(roundTrip(full), full);
    // Ł (U+0141) and Ć (U+0106) have a non-zero high byte, so dropping that byte would be noticed.
    EXPECT_EQ(roundTrip("Łukasz Ćwik"), "Łukasz Ćwik");
    // U+1D11E needs a surrogate pair: two of the 32 units.
    const std::string clef = "\xF0\x9D\x84\x9E";
    // 2 + 30 units fill the field exactly, though the text is 34 bytes in UTF-8: the limit counts
    // UTF-16 units, not bytes.
    EXPECT_EQ(roundTrip(clef + std::string(30, 'y')), clef + std::string(30, 'y'));
}

TEST_F(TextFieldTest, OneUnitTooLongIsRefusedBeforeWriting) {
    const auto dir = freshDir();
    PlayerFile players(dir / "players");
    PlayerRecord p = samplePlayer();
    p.firstName = std::string(33, 'x');
    try {
        players.add(p);
        FAIL() << "a 33-unit text was written";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "String '" + std::string(33, 'x') + "' too long (33). Max allowed: 32");
    }
    EXPECT_EQ(players.count(), 0);
    // A refused add leaves both the caller's record and the file alone: no index is assigned and
    // just the three header bytes remain.
    EXPECT_EQ(p.index, -1);
    EXPECT_EQ(bytesOf(dir / "players").size(), 3u);
    // A surrogate pair counts as two units.
    p.firstName = "\xF0\x9D\x84\x9E" + std::string(31, 'y');
    // 2 + 31 = 33 units, one too many, although the text has 32 characters.
    EXPECT_THROW(players.add(p), std::invalid_argument);
}

TEST(RecordFile, ReadsTextWithNoNulAndStopsAtTheFirstNul) {
    const auto dir = freshDir();
    std::vector<std::uint8_t> bytes{2, 0, 1};
    putText(bytes, "ab", 32);
    // This is the low byte of unit 5, at 3 + 10 + 1 = 14. Units 0 and 1 hold "ab" and unit 2 is
    // the first NUL, so the 'z' must not appear in the result.
    bytes[3 + 2 * 5 + 1] = 'z';  // after the NUL padding: ignored
    putText(bytes, std::string(32, 'L'), 32);
    putText(bytes, "S", 32);
    // The remaining fields are zero, which the reader accepts, so nothing but the text is being
    // tested here.
    putU16(bytes, 0);
    bytes.push_back(0);
    putU32(bytes, 0);
    putU32(bytes, 0);
    for (int i = 0; i < 8; ++i) bytes.push_back(0);
    writeBytes(dir / "players", bytes);
    PlayerFile players(dir / "players");
    PlayerRecord p;
    players.read(p, 0);
    EXPECT_EQ(p.firstName, "ab");
    EXPECT_EQ(p.lastName, std::string(32, 'L'));
    EXPECT_EQ(p.shortName, "S");
}

// One way to spoil a valid file, with the error it must cause. The damage function gets the whole
// file content, so it can change the length as well as single bytes.
struct DamagedCase {
    const char* label;
    bool teamsFile;  // otherwise the players file is damaged
    std::function<void(std::vector<std::uint8_t>&)> damage;
    RecordFileError::Kind kind;
    const char* problem;  // part of the message
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, IsRefusedWithAnErrorNamingTheFile) {
    const DamagedCase& c = GetParam();
    const auto dir = freshDir();
    // Two teams are needed because the record damage goes into the second one, which shows that
    // checking does not stop after the first.
    writeDatabase(dir / "teams", dir / "players", 2);
    const auto damaged = dir / (c.teamsFile ? "teams" : "players");
    std::vector<std::uint8_t> bytes = bytesOf(damaged);
    c.damage(bytes);
    writeBytes(damaged, bytes);
    try {
        // Opening the database is enough to trigger each error; no record has to be asked for.
        TeamDatabase db(dir / "teams", dir / "players");
        FAIL() << c.label << " was accepted";
    } catch (const RecordFileError& e) {
        EXPECT_EQ(e.kind(), c.kind) << e.what();
        const std::string message = e.what();
        EXPECT_NE(message.find(damaged.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
    // A refusal closes what it opened: a long run of them must not use up the descriptors.
    const int before = test::openDescriptorCount();
    // The count was taken after the first refusal, so one-time costs are already in it. A single
    // descriptor kept per refusal would raise it by 100.
    for (int i = 0; i < 100; ++i) {
        EXPECT_THROW(TeamDatabase(dir / "teams", dir / "players"), RecordFileError);
    }
    EXPECT_EQ(test::openDescriptorCount(), before) << c.label;
}

constexpr std::size_t kTeam1 = 3 + 302;  // start of the second team record
// The 237 bytes before the squad size are 128 name, 2 country, 40 kits, 3 single bytes and 64
// note, so the size byte of the second team is at 305 + 237 = 542.
constexpr std::size_t kSquadSizeAt = kTeam1 + 237;

// The undamaged teams file has 3 + 2 * 302 = 607 bytes. Taking five away leaves record 1
// incomplete, while five extra bytes count as the start of a record 2. Dropping one byte from the
// players file cuts record 10, the last of its eleven. The squad sizes 33 and 10 lie one step
// outside the accepted range of 11 to 32.
INSTANTIATE_TEST_SUITE_P(
    Refused, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"older teams version", true, [](auto& b) { b[0] = 1; }, RecordFileError::Kind::BadVersion,
                    "version 1"},
        DamagedCase{"unknown players version", false, [](auto& b) { b[0] = 7; }, RecordFileError::Kind::BadVersion,
                    "version 7"},
        DamagedCase{"players file named teams", true, [](auto& b) { b[2] = 1; }, RecordFileError::Kind::BadKind,
                    "file-kind code 1"},
        DamagedCase{"teams file named players", false, [](auto& b) { b[2] = 0; }, RecordFileError::Kind::BadKind,
                    "file-kind code 0"},
        DamagedCase{"squad of 33", true, [](auto& b) { b[kSquadSizeAt] = 33; }, RecordFileError::Kind::BadRecord,
                    "squad size 33 is above 32"},
        DamagedCase{"squad of 10", true, [](auto& b) { b[kSquadSizeAt] = 10; }, RecordFileError::Kind::BadRecord,
                    "squad size 10 is below 11"},
        DamagedCase{"player index out of range", true,
                    [](auto& b) {
                        // Skip the size byte, then two bytes for each of the slots 0..3: slot 4 is
                        // at 542 + 1 + 8 = 551, high byte first. Player 11 is one past the last.
                        b[kSquadSizeAt + 1 + 2 * 4] = 0;
                        b[kSquadSizeAt + 1 + 2 * 4 + 1] = 11;  // the file has players 0..10
                    },
                    RecordFileError::Kind::BadRecord, "slot 4 names player 11"},
        DamagedCase{"unknown country", true,
                    [](auto& b) {
                        // The country follows the 64-unit name, so it starts 128 bytes into the
                        // record.
                        b[kTeam1 + 128] = 0;
                        b[kTeam1 + 129] = 237;
                    },
                    RecordFileError::Kind::BadRecord, "country 237"},
        DamagedCase{"teams file cut inside a record", true, [](auto& b) { b.erase(b.end() - 5, b.end()); },
                    RecordFileError::Kind::BadLength, "ends inside record 1"},
        DamagedCase{"teams file with trailing bytes", true, [](auto& b) { b.insert(b.end(), 5, 0); },
                    RecordFileError::Kind::BadLength, "ends inside record 2"},
        DamagedCase{"players file cut inside a record", false, [](auto& b) { b.pop_back(); },
                    RecordFileError::Kind::BadLength, "ends inside record 10"},
        DamagedCase{"header cut off", false, [](auto& b) { b.erase(b.begin() + 2, b.end()); }, RecordFileError::Kind::BadLength,
                    "header is cut off"}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in a test name, so "squad of 33"
        // becomes "squad_of_33". Labels must stay different after this replacement, because test
        // names have to be unique.
        std::string name = info.param.label;
        for (char& ch : name) {
            // The cast matters for bytes above 127: passing a negative char to isalnum is
            // undefined.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(RecordFile, BadPlayerFieldsAreRefusedOnRead) {
    const auto dir = freshDir();
    writeDatabase(dir / "teams", dir / "players", 1);
    std::vector<std::uint8_t> bytes = bytesOf(dir / "players");
    // Offset 194 follows three names of 64 bytes and the two country bytes. ST is stored as 14, so
    // 15 is the first value out of range.
    bytes[3 + 211 * 2 + 194] = 15;        // player 2: position beyond ST
    // The ratings start at 203, after the position byte and two four-byte colours.
    bytes[3 + 211 * 3 + 203 + 7] = 101;   // player 3: rating 7 above 100
    writeBytes(dir / "players", bytes);
    // Opening still succeeds: unlike the squads, the players' own fields are checked when a player
    // is read.
    TeamDatabase db(dir / "teams", dir / "players");
    PlayerRecord p;
    // A bad record does not spoil its neighbours.
    EXPECT_NO_THROW(db.playerFile().read(p, 1));
    EXPECT_THROW(db.playerFile().read(p, 2), RecordFileError);
    EXPECT_THROW(db.playerFile().read(p, 3), RecordFileError);
    // The file holds players 0..10, so 11 and -1 are the nearest indices outside it.
    EXPECT_THROW(db.playerFile().read(p, 11), RecordFileError);
    EXPECT_THROW(db.playerFile().read(p, -1), RecordFileError);
    PlainSquadTeam team;
    // The squad includes players 2 and 3, and one unreadable player makes the whole read fail.
    EXPECT_THROW(db.readTeamWithSquad(team, 0), RecordFileError);
}

TEST(TeamFile, GroupsTeamsByCountryAndDivisionInFileOrder) {
    // The division names checked below are language dependent, so the language is set before any
    // file is opened.
    T::setLanguage(T::Lng::EN);
    const auto dir = freshDir();
    {
        PlayerFile players(dir / "players");
        for (int i = 0; i < 11; ++i) {
            PlayerRecord p = samplePlayer();
            players.add(p);
        }
        TeamFile teams(dir / "teams");
        // The order is mixed on purpose: the first team belongs to neither the first country nor
        // the first division expected in the result.
        const std::pair<Country, int> placement[] = {
            {Country::ITA, 1}, {Country::ENG, 0}, {Country::ITA, 0}, {Country::ITA, 1}, {Country::ENG, 0}};
        for (int i = 0; i < 5; ++i) {
            PlainSquadTeam team;
            sampleTeam(team, i);
            team.name = "T" + std::to_string(i);
            team.country = placement[i].first;
            team.division = static_cast<std::int8_t>(placement[i].second);
            teams.writeTeam(team);
            teams.writeSquad(team);
        }
    }
    // Opening the file afresh makes the groups come from the stored records and not from the
    // writes above.
    TeamFile teams(dir / "teams");
    ASSERT_EQ(teams.count(), 5);
    // ENG comes first although team 0 is Italian, so countries are not listed in file order.
    EXPECT_EQ(teams.countries(), (std::vector<Country>{Country::ENG, Country::ITA}));
    const auto italy = teams.divisionsOf(Country::ITA);
    ASSERT_EQ(italy.size(), 2u);
    // Divisions are numbered from 0 but named from "1st", and they are sorted: division 0 leads
    // even though team 0 is in division 1.
    EXPECT_EQ(italy[0]->name, "1st");
    EXPECT_EQ(italy[1]->name, "2nd");
    ASSERT_EQ(italy[1]->teams.size(), 2u);
    // Within a division the file order counts: teams 0 and 3 were both placed in Italy's division
    // 1.
    EXPECT_EQ(italy[1]->teams[0]->name, "T0");
    EXPECT_EQ(italy[1]->teams[1]->name, "T3");
    EXPECT_EQ(teams.division(Country::ENG, 0)->teams.size(), 2u);
    // A division without teams gives a null pointer, and a country without teams an empty list, so
    // callers must check before dereferencing.
    EXPECT_EQ(teams.division(Country::ENG, 1), nullptr);
    EXPECT_EQ(teams.division(Country::FRA, 0), nullptr);
    EXPECT_TRUE(teams.divisionsOf(Country::FRA).empty());
}

TEST(TeamFile, ReadsATeamWithItsSquadThroughCreatePlayer) {
    const auto dir = freshDir();
    {
        PlayerFile players(dir / "players");
        // Each player has a short name of its own, so a slot filled with the wrong player can be
        // told apart.
        for (int i = 0; i < 14; ++i) {
            PlayerRecord p = samplePlayer();
            p.shortName = "P" + std::to_string(i);
            players.add(p);
        }
        TeamFile teams(dir / "teams");
        PlainSquadTeam team;
        sampleTeam(team, 0);
        // Slot number and player index differ on purpose at both ends: slot 0 names player 13 and
        // slot 11 names player 12. Reading players in file order would fail.
        fillSquad(team, {13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12});
        teams.writeTeam(team);
        teams.writeSquad(team);
    }
    // A squad kind of its own, as a league's teams have.
    struct CountingTeam : SquadTeam {
        int made = 0;
        // The reader has to obtain its players from this override, so a team type can supply its
        // own kind of player. The counter proves that it is called once per squad member.
        std::unique_ptr<PlayerRecord> createPlayer() override {
            ++made;
            return std::make_unique<PlayerRecord>();
        }
    };
    TeamDatabase db(dir / "teams", dir / "players");
    EXPECT_EQ(db.id(), "c2a5eff0-32b0-4b36-9235-fed2753abe15");
    CountingTeam team;
    team.squad.push_back(std::make_unique<PlayerRecord>());  // cleared by the read
    db.readTeamWithSquad(team, 0);
    EXPECT_EQ(team.made, 12);
    ASSERT_EQ(team.squadSize(), 12);
    EXPECT_EQ(team.player(0).shortName, "P13");
    EXPECT_EQ(team.player(0).index, 13);
    EXPECT_EQ(team.player(11).index, 12);
    EXPECT_EQ(team.name, "Ab");
    EXPECT_EQ(team.index, 0);
    EXPECT_EQ(team.homeKit, kit(0xFF102030u));
    EXPECT_EQ(team.awayKit, kit(0xFFA0B0C0u));
    EXPECT_EQ(team.note, "n/a");
    EXPECT_EQ(team.rating, 70);
    EXPECT_EQ(team.division, 1);
}

TEST(TeamFile, RewritingATeamKeepsTheOthersAndMovesItsDivision) {
    const auto dir = freshDir();
    // All three teams start in England's division 1.
    writeDatabase(dir / "teams", dir / "players", 3);
    {
        TeamFile teams(dir / "teams");
        PlainSquadTeam team;
        teams.readTeam(team, 1);
        team.division = 0;
        team.name = "Renamed";
        teams.writeTeam(team);
        EXPECT_EQ(teams.count(), 3);
        // The groups are updated by the write itself, without reopening: team 1 is now alone in
        // division 0, and teams 0 and 2 remain in division 1.
        EXPECT_EQ(teams.division(Country::ENG, 0)->teams.size(), 1u);
        EXPECT_EQ(teams.division(Country::ENG, 1)->teams.size(), 2u);
        // A write that would leave a hole is a programming error.
        team.index = 5;
        // With three teams, index 3 would append the next record, but 5 would leave 3 and 4
        // undefined.
        EXPECT_THROW(teams.writeTeam(team), std::invalid_argument);
    }
    TeamDatabase db(dir / "teams", dir / "players");
    EXPECT_EQ(db.teamFile().team(1)->name, "Renamed");
    EXPECT_EQ(db.teamFile().team(2)->name, "Team 2");
    PlainSquadTeam team;
    db.readTeamWithSquad(team, 1);
    // The stored squad survived, although writeTeam was not followed by writeSquad.
    EXPECT_EQ(team.squadSize(), 11);
}

// Whatever the writes, the file opens again: a new team is written whole with its squad, and
// a squad the reader would refuse is never written.
TEST(TeamFile, WrittenFilesAlwaysOpenAgain) {
    const auto dir = freshDir();
    writeDatabase(dir / "teams", dir / "players", 2);
    {
        TeamFile teams(dir / "teams");
        PlainSquadTeam added;
        // Index 2 equals the count, so this write appends a team instead of replacing one.
        sampleTeam(added, 2);
        added.name = "Added";
        teams.writeTeam(added);  // no writeSquad: the squad comes with the new record
        EXPECT_EQ(teams.count(), 3);

        TeamRecord bare;
        // 3 is the next free index, so the missing squad is the one reason left for refusing this
        // record.
        bare.index = 3;
        bare.name = "No squad";
        bare.country = Country::ENG;
        EXPECT_THROW(teams.writeTeam(bare), std::invalid_argument);
        PlainSquadTeam ten;
        sampleTeam(ten, 3);
        ten.squad.pop_back();
        EXPECT_THROW(teams.writeTeam(ten), std::invalid_argument);
        // Team 0 exists, so writeSquad has a valid target and the refusal must come from the squad
        // of ten.
        ten.index = 0;
        EXPECT_THROW(teams.writeSquad(ten), std::invalid_argument);
        PlainSquadTeam tooMany;
        sampleTeam(tooMany, 1);
        // All 33 entries name player 0, a valid index, so it is the number of entries that is
        // refused.
        fillSquad(tooMany, std::vector<int>(SquadTeam::kMaxSquadSize + 1, 0));
        EXPECT_THROW(teams.writeSquad(tooMany), std::invalid_argument);
        EXPECT_EQ(teams.count(), 3);
    }
    TeamDatabase db(dir / "teams", dir / "players");
    // The refused index 3 must not have left a partial record behind, or opening would already
    // have failed.
    ASSERT_EQ(db.teamFile().count(), 3);
    EXPECT_EQ(db.teamFile().team(2)->name, "Added");
    for (int index = 0; index < 3; ++index) {
        PlainSquadTeam team;
        // Teams 0 and 1 were the targets of the refused writeSquad calls; their old squads of
        // eleven must still be intact.
        db.readTeamWithSquad(team, index);
        EXPECT_EQ(team.squadSize(), 11) << index;
    }
}

}  // namespace
}  // namespace tv
