/*
 * Checks how a ball position picks one of 35 zones, how a table of ten player spots per zone is
 * read from and written to bytes, and whether the built-in table gives sensible team shapes. The
 * zone and byte tests build their input in memory and need no asset on disk. The built-in tests
 * load the real table once into a static member and then follow the whole path: ball to zone, zone
 * to ten spots, and a half turn for the team playing the other way. Positions are in metres on a
 * pitch of 68 by 105, while the table holds fractions of those sizes.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/support/FileIO.h"
#include "core/ball/GoalEnd.h"
#include "core/tactics/TacticsFile.h"
#include "core/maths/Vec3.h"

namespace tv {
namespace {

// Nothing is opened under this name: the tests pass the bytes themselves, and the name turns up as
// the prefix of the expected error messages.
constexpr const char* kName = "tactics/433.tac";
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---------------------------------------------------------------------------------------
// Ball zones

struct ZoneCase {
    Vec3 ball;
    GoalEnd end;
    int zone;
};

// The grid has five columns of 13.6 m and seven rows of 15 m. A DOWN_FIELD zone is column + 5 *
// row and an UP_FIELD zone is 34 minus that. For (13.7, 15.1), column 1 and row 1 give 6 and 28.
// The centre of the pitch is zone 17 for both.
TEST(BallZone, CornersEdgesAndClamping) {
    const ZoneCase cases[] = {
        {{0.f, 0.f}, GoalEnd::UP_FIELD, 34},
        {{68.f, 105.f}, GoalEnd::UP_FIELD, 0},
        {{0.f, 0.f}, GoalEnd::DOWN_FIELD, 0},
        {{68.f, 105.f}, GoalEnd::DOWN_FIELD, 34},
        {{34.f, 52.5f}, GoalEnd::UP_FIELD, 17},
        {{34.f, 52.5f}, GoalEnd::DOWN_FIELD, 17},
        // x = 68 exactly is column int(5.0) = 5, clamped to 4
        {{68.f, 52.5f}, GoalEnd::UP_FIELD, 15},
        {{68.f, 52.5f}, GoalEnd::DOWN_FIELD, 19},
        // slightly negative truncates to column and row 0
        {{-0.1f, -0.1f}, GoalEnd::UP_FIELD, 34},
        {{-0.1f, -0.1f}, GoalEnd::DOWN_FIELD, 0},
        // beyond the lines (a throw-in or corner spot) clamps to the last cell
        {{69.f, 106.f}, GoalEnd::UP_FIELD, 0},
        {{-1.f, 104.7f}, GoalEnd::DOWN_FIELD, 30},
        // just either side of the first cell boundaries (13.6 m, 15 m)
        {{13.5f, 14.9f}, GoalEnd::UP_FIELD, 34},
        {{13.7f, 15.1f}, GoalEnd::UP_FIELD, 28},
        {{13.7f, 15.1f}, GoalEnd::DOWN_FIELD, 6},
        // no NaN reaches an int: it counts as column and row 0
        {{kNaN, kNaN}, GoalEnd::UP_FIELD, 34},
        {{kNaN, 52.5f}, GoalEnd::DOWN_FIELD, 15},
    };
    for (const ZoneCase& c : cases) {
        EXPECT_EQ(ballZone(c.ball, c.end), c.zone) << c.ball << " " << name(c.end);
    }
}

// Both sides must see the same picture: a DOWN_FIELD team's zone for a ball is the
// UP_FIELD zone of that ball mirrored through the centre.
TEST(BallZone, DownFieldZoneIsUpFieldZoneOfMirroredBall) {
    for (int column = 0; column < 5; ++column) {
        for (int row = 0; row < 7; ++row) {
            // Cell centres keep clear of the boundaries, where truncation breaks the symmetry: y =
            // 30 falls in row 2, but its mirror image 75 falls in row 5 instead of row 4.
            const Vec3 ball((column + 0.5f) * 13.6f, (row + 0.5f) * 15.f);
            EXPECT_EQ(ballZone(ball, GoalEnd::DOWN_FIELD), ballZone(mirroredSpot(ball), GoalEnd::UP_FIELD))
                << ball;
            // The check above compares two results with each other and would pass if both were
            // wrong in the same way, so this one pins the absolute number.
            EXPECT_EQ(ballZone(ball, GoalEnd::UP_FIELD), 34 - column - 5 * row) << ball;
        }
    }
}

// The turn maps x to 68 - x and y to 105 - y and leaves the height alone. The centre maps to
// itself.
TEST(BallZone, MirroredSpotTurnsThroughThePitchCentre) {
    EXPECT_EQ(mirroredSpot(Vec3(10.f, 20.f, 1.f)), Vec3(58.f, 85.f, 1.f));
    EXPECT_EQ(mirroredSpot(Vec3(34.f, 52.5f, 0.f)), Vec3(34.f, 52.5f, 0.f));
}

// ---------------------------------------------------------------------------------------
// Reading and writing

// A table whose every value differs, so a swapped zone, player or axis shows.
TacticsFile patternTable() {
    TacticsFile table;
    for (int zone = 0; zone < TacticsFile::kZoneCount; ++zone) {
        for (int player = 0; player < TacticsFile::kPlayerCount; ++player) {
            // x depends on the zone alone and y on the player alone, so the pair identifies its
            // entry. y runs from 0.1 to 0.82 and x from 0 to 1, which keeps the table writable.
            table.setFraction(zone, player,
                              {static_cast<float>(zone) / 34.f, 0.1f + 0.08f * static_cast<float>(player)});
        }
    }
    // Both values are exact in binary, so the layout test can spell out their bytes.
    table.setFraction(0, 0, {0.5f, 1.f});
    return table;
}

void putU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    // Most significant byte first, as in the file. at() throws if an offset runs past the end, so
    // a wrong offset fails the test instead of writing outside the vector.
    bytes.at(at) = static_cast<std::uint8_t>(value >> 24);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 16);
    bytes.at(at + 2) = static_cast<std::uint8_t>(value >> 8);
    bytes.at(at + 3) = static_cast<std::uint8_t>(value);
}

std::size_t offsetOf(int zone, int player, bool y) {
    // Four version bytes come first, then eight bytes per player, x before y. Zone 3 player 7 y
    // starts at 4 + 37 * 8 + 4 = 304; the last value, zone 34 player 9 y, starts at 2800 and ends
    // at 2804.
    return 4 + static_cast<std::size_t>(zone * 10 + player) * 8 + (y ? 4 : 0);
}

std::string refusal(const std::vector<std::uint8_t>& bytes) {
    try {
        // The table itself is dropped, as the callers want the message. An exception of another
        // type is not caught here and fails the calling test.
        TacticsFile::read(bytes, kName);
    } catch (const TacticsFileError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(TacticsFileRead, RefusesWrongSizeNamingTheFile) {
    const std::vector<std::uint8_t> good = patternTable().write();
    std::vector<std::uint8_t> shortFile(good.begin(), good.begin() + 1200);
    std::vector<std::uint8_t> longFile = good;
    longFile.push_back(0);
    EXPECT_EQ(refusal(shortFile), "tactics/433.tac: 1200 bytes, expected 2804");
    EXPECT_EQ(refusal(longFile), "tactics/433.tac: 2805 bytes, expected 2804");
    EXPECT_EQ(refusal({}), "tactics/433.tac: 0 bytes, expected 2804");
    // the last value cut off
    EXPECT_EQ(refusal(std::vector<std::uint8_t>(good.begin(), good.end() - 4)),
              "tactics/433.tac: 2800 bytes, expected 2804");
}

TEST(TacticsFileRead, RefusesBadValuesNamingFileZonePlayerAndAxis) {
    struct Case {
        int zone;
        int player;
        bool y;
        float value;
        const char* message;
    };
    const Case cases[] = {
        {3, 7, false, 1.5f, "tactics/433.tac: zone 3 player 7 x is 1.5, outside [0, 1]"},
        {3, 7, true, kNaN, "tactics/433.tac: zone 3 player 7 y is NaN, outside [0, 1]"},
        {0, 0, true, -0.25f, "tactics/433.tac: zone 0 player 0 y is -0.25, outside [0, 1]"},
        {34, 9, false, kInf, "tactics/433.tac: zone 34 player 9 x is Infinity, outside [0, 1]"},
        {12, 4, false, -0.f, nullptr},  // -0 is a fraction like 0
        {12, 4, true, 1.f, nullptr},
    };
    for (const Case& c : cases) {
        // Fresh bytes per case, so a bad value from an earlier case cannot be the one reported.
        std::vector<std::uint8_t> bytes = patternTable().write();
        // Copying the bit pattern carries NaN, infinity and the sign of -0 into the file
        // unchanged.
        putU32(bytes, offsetOf(c.zone, c.player, c.y), std::bit_cast<std::uint32_t>(c.value));
        EXPECT_EQ(refusal(bytes), c.message ? c.message : "(accepted)") << c.zone << " " << c.player;
    }
}

TEST(TacticsFileRead, OtherVersionIsStillRead) {
    const TacticsFile original = patternTable();
    std::vector<std::uint8_t> bytes = original.write();
    putU32(bytes, 0, 2);
    const TacticsFile read = TacticsFile::read(bytes, kName);
    EXPECT_EQ(read.version(), 2);
    EXPECT_EQ(read.spot(3, 7), original.spot(3, 7));
    EXPECT_EQ(read.spot(34, 9), original.spot(34, 9));
}

TEST(TacticsFileWrite, RoundTripKeepsLayoutAndEveryBit) {
    const TacticsFile original = patternTable();
    const std::vector<std::uint8_t> bytes = original.write();
    // Fatal, because the iterator ranges below rely on at least 12 bytes being there.
    ASSERT_EQ(bytes.size(), 2804u);
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4)), (std::vector<std::uint8_t>{0, 0, 0, 1}));
    // zone 0 player 0 comes first, big-endian: 0.5f = 0x3F000000, 1.0f = 0x3F800000
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 12)),
              (std::vector<std::uint8_t>{0x3F, 0x00, 0x00, 0x00, 0x3F, 0x80, 0x00, 0x00}));

    const TacticsFile read = TacticsFile::read(bytes, kName);
    EXPECT_EQ(read.version(), 1);
    for (int zone = 0; zone < TacticsFile::kZoneCount; ++zone) {
        for (int player = 0; player < TacticsFile::kPlayerCount; ++player) {
            const TacticsFraction& a = original.fraction(zone, player);
            const TacticsFraction& b = read.fraction(zone, player);
            // Comparing bits is stricter than comparing floats, which would take -0 and 0 as
            // equal.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(b.x)) << zone << " " << player;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(b.y)) << zone << " " << player;
        }
    }
    EXPECT_EQ(read.spot(0, 0), Vec3(34.f, 105.f, 0.f));
    // Zone 17 has x = 17 / 34 = 0.5, hence 34 m across.
    EXPECT_EQ(read.spot(17, 2), Vec3(34.f, original.fraction(17, 2).y * 105.f, 0.f));
    EXPECT_EQ(read.write(), bytes);
}

TEST(TacticsFileWrite, RefusesValuesTheReaderWouldRefuse) {
    TacticsFile table = patternTable();
    table.setFraction(5, 5, {kNaN, 0.5f});
    EXPECT_THROW(table.write(), std::invalid_argument);
    // Replaces the NaN entry, so the second throw can come only from 1.01. setFraction takes both
    // values without complaint; the range check happens in write().
    table.setFraction(5, 5, {0.5f, 1.01f});
    EXPECT_THROW(table.write(), std::invalid_argument);
}

TEST(TacticsFileWrite, OutOfRangeSpotIsAContractError) {
    const TacticsFile table;
    EXPECT_THROW(table.spot(35, 0), std::logic_error);
    EXPECT_THROW(table.spot(0, 10), std::logic_error);
    EXPECT_THROW(table.spot(-1, 0), std::logic_error);
}

// ---------------------------------------------------------------------------------------
// The built-in 4-3-3

class BuiltInTactics : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string path = std::string(TORVANTA_ASSETS_DIR) + "/" + std::string(TacticsFile::kResourceName);
        std::string error;
        const std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(path, &error);
        // Returns from the set-up on failure, before the empty optional would be dereferenced.
        ASSERT_TRUE(bytes) << path << ": " << error;
        table_ = TacticsFile::read(*bytes, TacticsFile::kResourceName);
    }

    // Where the team's ten outfield players stand for this ball, in pitch coordinates.
    static std::array<Vec3, 10> team(GoalEnd end, const Vec3& ball) {
        std::array<Vec3, 10> spots{};
        const int zone = ballZone(ball, end);
        for (int i = 0; i < 10; ++i) {
            const Vec3 spot = table_.spot(zone, i);
            // The table is laid out for a team playing UP_FIELD. The zone was already looked up
            // for this end, so the spots must be turned for the same end: a DOWN_FIELD ball at
            // (6.8, 22.5) is zone 5, the UP_FIELD zone of its mirror image (61.2, 82.5).
            spots[i] = end == GoalEnd::UP_FIELD ? spot : mirroredSpot(spot);
        }
        return spots;
    }

    static float meanX(const std::array<Vec3, 10>& spots) {
        float sum = 0.f;
        for (const Vec3& s : spots) sum += s.x;
        return sum / 10.f;
    }

    // Filled before the first test of the suite and shared by them all, so tests must leave it
    // unchanged.
    static TacticsFile table_;
};

TacticsFile BuiltInTactics::table_;

TEST_F(BuiltInTactics, IsVersionOneAndEverySpotIsOnThePitch) {
    EXPECT_EQ(table_.version(), 1);
    for (int zone = 0; zone < TacticsFile::kZoneCount; ++zone) {
        for (int player = 0; player < TacticsFile::kPlayerCount; ++player) {
            const Vec3 spot = table_.spot(zone, player);
            EXPECT_TRUE(spot.x >= 0.f && spot.x <= 68.f) << zone << " " << player << " " << spot;
            // strictly inside the goal lines: nobody stands in a goal mouth
            EXPECT_TRUE(spot.y > 0.f && spot.y < 105.f) << zone << " " << player << " " << spot;
        }
    }
}

TEST_F(BuiltInTactics, BothTeamsLeanTowardsTheBallsFlank) {
    for (GoalEnd end : goalEndValues()) {
        for (float y : {5.f, 30.f, 52.5f, 75.f, 100.f}) {
            const float right = meanX(team(end, Vec3(5.f, y)));
            const float left = meanX(team(end, Vec3(63.f, y)));
            // The ten players must average more than 3 m off the centre line at x = 34, below 31
            // here and above 37 for the other flank. The limits hold for both ends because team()
            // returns pitch coordinates.
            EXPECT_LT(right, 34.f - 3.f) << name(end) << " ball y " << y;
            EXPECT_GT(left, 34.f + 3.f) << name(end) << " ball y " << y;
        }
    }
}

TEST_F(BuiltInTactics, EveryPlayerStepsUpWithTheBallInTheOpponentHalf) {
    for (GoalEnd end : goalEndValues()) {
        const float dir = static_cast<float>(direction(end));  // sign of y towards the attacked goal
        for (float x : {5.f, 34.f, 63.f}) {
            // With dir of 1 or -1 the two balls lie at y = 82.5 and 22.5, the middles of rows 5
            // and 1.
            const auto attacking = team(end, Vec3(x, 52.5f + dir * 30.f));
            const auto defending = team(end, Vec3(x, 52.5f - dir * 30.f));
            for (int i = 0; i < 10; ++i) {
                // at least 10 m further up the pitch
                EXPECT_GT(attacking[i].y * dir, defending[i].y * dir + 10.f)
                    << name(end) << " squad " << i + 1 << " ball x " << x;
            }
        }
    }
}

TEST_F(BuiltInTactics, WideZonesHaveAPlayerNearTheBallsTouchline) {
    for (GoalEnd end : goalEndValues()) {
        for (int row = 0; row < 7; ++row) {
            const float y = (static_cast<float>(row) + 0.5f) * 15.f;
            // The middles of the two outer columns.
            for (const float ballX : {6.8f, 61.2f}) {
                // Starts at the full pitch width, which any spot on the pitch can only lower or
                // equal.
                float nearest = 68.f;
                for (const Vec3& spot : team(end, Vec3(ballX, y))) {
                    // Distance to the touchline on the ball's own side: x for the low side, 68 - x
                    // for the high side.
                    nearest = std::fmin(nearest, ballX < 34.f ? spot.x : 68.f - spot.x);
                }
                EXPECT_LE(nearest, 8.f) << name(end) << " ball " << Vec3(ballX, y);
            }
        }
    }
}

}  // namespace
}  // namespace tv
