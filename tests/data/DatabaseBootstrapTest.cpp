/*
 * Checks how a database is opened from built-in files by way of working copies. SetUp writes a
 * valid built-in pair and leaves the working folder missing, so the first run() in a test has to
 * create the copies. Tests then alter one side, call run() again, and compare both pairs byte for
 * byte or look at the file name and reason in the error. The built-in files are the reference
 * throughout: a working copy that differs is overwritten, and damage in the built-in pair ends in
 * a DatabaseError.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "DataTestFiles.h"
#include "core/records/SquadTeam.h"
#include "data/database/DatabaseBootstrap.h"
#include "support/Unprivileged.h"

namespace tv {
namespace {

using test::bytesOf;
using test::freshDir;
using test::writeBytes;

// A small valid database as the built-in files, and working copies beside them.
class DatabaseBootstrapTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = freshDir();
        builtIn_ = {dir_ / "builtin" / "teams", dir_ / "builtin" / "players"};
        working_ = {dir_ / "home" / "teams", dir_ / "home" / "players"};
        std::filesystem::create_directories(dir_ / "builtin");
        writeBuiltIn(11);
    }

    // Below eleven players the file is damaged afterwards: TeamFile never writes such a squad.
    void writeBuiltIn(int squadSize) {
        // Without the removal a second call would open the existing files and add its players
        // after the old ones.
        std::filesystem::remove(builtIn_.teams);
        std::filesystem::remove(builtIn_.players);
        int squadByte = 0;
        {
            PlayerFile players(builtIn_.players);
            TeamFile teams(builtIn_.teams);
            PlainSquadTeam team;
            team.index = 0;
            team.name = "Harrowmere United";
            team.country = Country::ENG;
            // A request for 10 still writes eleven players, and the size byte is patched to 10
            // further down.
            for (int i = 0; i < std::max(squadSize, SquadTeam::kMinSquadSize); ++i) {
                auto p = team.createPlayer();
                p->shortName = std::string(1, static_cast<char>('A' + i));
                // add() gives the player its index, which writeSquad stores in the squad slot, so
                // it must run before the team is written.
                players.add(*p);
                team.squad.push_back(std::move(p));
            }
            teams.writeTeam(team);
            teams.writeSquad(team);
            // The team is record 0, so header size plus the offset inside the record is already
            // the position in the file.
            squadByte = teams.headerSize() + TeamFile::kSquadOffset;
        }
        if (squadSize < SquadTeam::kMinSquadSize) {
            // Both files were closed at the end of the block above, so no later write can undo the
            // patch. Opening with in and out keeps the content; out alone would truncate the file.
            std::fstream file(builtIn_.teams, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(squadByte);
            file.put(static_cast<char>(squadSize));
        }
    }

    std::unique_ptr<TeamDatabase> run() { return DatabaseBootstrap(builtIn_, working_).run(); }

    void expectCopies() {
        EXPECT_EQ(bytesOf(working_.teams), bytesOf(builtIn_.teams));
        EXPECT_EQ(bytesOf(working_.players), bytesOf(builtIn_.players));
    }

    std::filesystem::path dir_;
    DatabaseBootstrap::Files builtIn_;
    DatabaseBootstrap::Files working_;
};

TEST_F(DatabaseBootstrapTest, CopiesMissingWorkingFilesAndOpensThem) {
    auto db = run();
    ASSERT_NE(db, nullptr);
    expectCopies();
    EXPECT_EQ(db->teamFile().count(), 1);
    PlainSquadTeam team;
    db->readTeamWithSquad(team, 0);
    EXPECT_EQ(team.name, "Harrowmere United");
    EXPECT_EQ(team.squadSize(), 11);
}

TEST_F(DatabaseBootstrapTest, KeepsAnIdenticalCopy) {
    // The returned database is dropped at once, which closes the working files before refreshCopy
    // looks at them.
    run();
    EXPECT_FALSE(DatabaseBootstrap::refreshCopy(builtIn_.teams, working_.teams, "stale"));
    EXPECT_FALSE(DatabaseBootstrap::refreshCopy(builtIn_.players, working_.players, "stale"));
}

TEST_F(DatabaseBootstrapTest, ReplacesACopyThatDiffers) {
    run();
    // Same size and version byte, one name character changed.
    std::vector<std::uint8_t> sameSize = bytesOf(working_.teams);
    // Byte 4 is the low byte of the first name character, after the three header bytes and a zero
    // high byte: 'H' (0x48) becomes 'I' (0x49).
    sameSize[4] ^= 0x01;
    writeBytes(working_.teams, sameSize);
    // An older, shorter players file.
    writeBytes(working_.players, {1, 0, 1, 0});
    auto db = run();
    ASSERT_NE(db, nullptr);
    expectCopies();
    EXPECT_EQ(db->teamFile().team(0)->name, "Harrowmere United");

    // A program update ships a bigger database: the old copy is replaced.
    db.reset();
    writeBuiltIn(12);
    // run() finishes before the assignment would release an old database, hence the reset
    // beforehand.
    db = run();
    expectCopies();
    PlainSquadTeam team;
    db->readTeamWithSquad(team, 0);
    EXPECT_EQ(team.squadSize(), 12);
}

TEST_F(DatabaseBootstrapTest, MissingBuiltInFileIsAnError) {
    std::filesystem::remove(builtIn_.players);
    try {
        run();
        FAIL() << "no built-in players file, yet the database opened";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find(builtIn_.players.string()), std::string::npos) << e.what();
    }
}

TEST_F(DatabaseBootstrapTest, ADamagedBuiltInDatabaseIsCopiedOnceMoreThenRefused) {
    writeBuiltIn(10);  // below eleven players
    try {
        run();
        FAIL() << "a squad of ten was accepted";
    } catch (const DatabaseError& e) {
        const std::string message = e.what();
        // The working copy is the file named, although the damage came from the built-in one.
        EXPECT_NE(message.find(working_.teams.string()), std::string::npos) << message;
        EXPECT_NE(message.find("squad size 10"), std::string::npos) << message;
    }
    // The refused copy stays in place, still equal to its source.
    expectCopies();
}

TEST_F(DatabaseBootstrapTest, AFileWithoutRecordsIsRefusedWithItsName) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> teams;  // the built-in teams file
        std::string file;                 // the file the message names
        std::string reason;
    };
    // The empty file is reported under its built-in path, the header-only file under the working
    // path, so both places need a check.
    const Case cases[] = {
        {"empty", {}, builtIn_.teams.string(), "is empty"},
        {"a header and no teams", {2, 0, 0}, working_.teams.string(), "holds no teams"},
    };
    for (const Case& c : cases) {
        writeBytes(builtIn_.teams, c.teams);
        try {
            run();
            // ADD_FAILURE does not return, so the next case still runs.
            ADD_FAILURE() << c.what << ": a database without teams was opened";
        } catch (const DatabaseError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST_F(DatabaseBootstrapTest, AReadOnlyDataFolderStillOpensTheDatabase) {
    // The copies must exist, and be closed, before the folder becomes read-only, since nothing can
    // be copied into it afterwards.
    run().reset();
    const test::ReadOnlyTree readOnly(working_.teams.parent_path());
    // A privileged user can write despite read-only permissions, which would make the checks below
    // meaningless.
    test::asUnprivilegedUser([&] {
        std::unique_ptr<TeamDatabase> db;
        ASSERT_NO_THROW(db = run());
        EXPECT_EQ(db->teamFile().count(), 1);
        EXPECT_TRUE(db->teamFile().isReadOnly());
        // Only reading was asked for: a write is refused and changes nothing.
        TeamRecord team = *db->teamFile().team(0);
        // This changes a local copy; the database's own record is untouched.
        team.name = "Renamed";
        try {
            db->teamFile().writeTeam(team);
            ADD_FAILURE() << "a write to a read-only teams file";
        } catch (const RecordFileError& e) {
            EXPECT_EQ(std::string(e.what()), working_.teams.string() + ": the file is open for reading only");
        }
    });
    expectCopies();
}

TEST_F(DatabaseBootstrapTest, AWorkingCopyThatCannotBeWrittenIsAnError) {
    // A folder where the copy should go cannot be replaced by a file.
    std::filesystem::create_directories(working_.teams / "blocked");
    // The inner folder keeps the path non-empty, so a plain remove cannot clear it either.
    EXPECT_THROW(run(), DatabaseError);
}

}  // namespace
}  // namespace tv
