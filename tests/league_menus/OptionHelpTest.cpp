// The seventeen option entries against the settings screens' table, in English and German.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/text/T.h"
#include "menus/options/OptionHelp.h"

namespace tv {
namespace {

// k filled bar cells of n.
std::string bar(int n, int k) {
    // A cell is filled while its index is below k, so bar(3, 1) is one U+2264 followed by two
    // U+2265. The length is n cells for every k, which keeps the bars of one option equally wide.
    std::string out;
    for (int i = 0; i < n; ++i) out += i < k ? "\u2264" : "\u2265";
    return out;
}

// The texts run from one filled cell to n. A bar without a filled cell does not occur, because
// "OFF" takes that place where the option has it: bars(3, true) yields four texts, bars(7, false)
// seven.
std::vector<std::string> bars(int n, bool offFirst) {
    std::vector<std::string> out;
    if (offFirst) out.push_back("OFF");
    for (int k = 1; k <= n; ++k) out.push_back(bar(n, k));
    return out;
}

// The rows of table() fill this by position, so the order of the fields is part of the table's
// format.
struct Expected {
    std::string title;
    std::vector<std::string> texts;
    std::string help;
};

// Walks the entry by index and turns each value into its text, so one vector comparison checks the
// number of values, their order and their wording.
std::vector<std::string> textsOf(OptionEntry& entry) {
    std::vector<std::string> out;
    for (int i = 0; i < entry.size(); ++i) out.push_back(entry.toText(entry.get(i)));
    return out;
}

// The rows stand in the order of OptionHelpEntries::all(), since the test pairs the two by index:
// a new option needs its row at the same position. German changes two titles and the five level
// names; the other titles, values and help texts are expected in English in both runs.
std::vector<Expected> table(bool german) {
    // Shared by the computer and the goalie rows, which must show the same five names.
    const std::vector<std::string> levels = german
        ? std::vector<std::string>{"SEHR SCHWACH", "SCHWACH", "NORMAL", "STARK", "SEHR STARK"}
        : std::vector<std::string>{"VERY EASY", "EASY", "NORMAL", "HARD", "VERY HARD"};
    return {
        {"PITCH VIEW", {"VERTICAL", "HORIZONTAL"},
         "Choose between playing with an up/down (vertical) or left/right (horizontal) view."},
        {"CAMERA HEIGHT", bars(7, false),
         "Choose a camera height from very close to the action to up high for maximum overview."},
        {"CAMERA TILT", bars(3, true),
         "Set the camera tilt."},
        {"OVERSCAN COMPENSATION", bars(4, true),
         "Setup the game to match your TV's \"overscan\". Turn it off, if your screen/TV does not do overscan. "
         "Increase it, if the time or score display is not visible or gets cut off."},
        {german ? "COMPUTER-GEGNER" : "CPU LEVEL", levels,
         "Select the strength of CPU controlled teams."},
        {german ? "TORHÜTER" : "GOALIE LEVEL", levels,
         "Select the strength of goalies from \"incapable\" to \"almost impossible to beat\"."},
        {"GAME SPEED", {"75%", "90%", "NORMAL"},
         "Set the overall game speed. While \"NORMAL\" is highly recommended, you may find slower speeds more "
         "playable."},
        {"ON-SCREEN CONTROLS SIZE", bars(6, false),
         "Select the size of the on-screen controls to best fit your screen size and style of play."},
        {"RADAR SIZE", bars(5, true),
         "Set the radar size or turn it off altogether."},
        {"VIRTUAL JOYSTICK", {"FIXED", "DYNAMIC"},
         "FIXED: The virtual joystick stays at a fixed position. DYNAMIC: The virtual joystick is always "
         "(re-)centered to where you first touch the screen before dragging the knob around."},
        {"PITCH", {"NORMAL", "WET", "MUDDY", "PLASTIC", "RANDOM"},
         "Choose type of pitch to play on: normal, wet (slightly slower ball with medium bounce), muddy (slow ball "
         "with low bounce) or plastic (quick ball with high bounce)."},
        {"MATCH DURATION", {"2×3'", "2×5'", "2×10'", "2×20'", "2×45'"},
         "Choose the match length given in real time."},
        {"AUTO REPLAY", {"ON", "OFF"},
         "Choose if there is an automatic replay of any goal scored or not."},
        {"HUMAN VS. HUMAN LEVEL", {"INDIVIDUAL", "AMATEUR", "PRO", "WORLD CLASS"},
         "Sets the team skills for matches between human players. Options AMATEUR, PRO and WORLD CLASS set the "
         "teams and each player to an EQUAL SKILL LEVEL. This guarantees maximum fairness in human vs. human "
         "matches. Setting this to INDIVIDUAL makes the game use individual team and player skills as defined in "
         "the database."},
        {"SOUND", {"OFF", "ON"},
         "Toggle sound on/off."},
        {"EFFECTS", bars(10, true),
         "Set volume of sound effects."},
        {"MENU MUSIC", bars(10, true),
         "Set volume of menu music."},
    };
}

class OptionHelpTest : public ::testing::TestWithParam<T::Lng> {
protected:
    // Runs before the test body, so the entries built there are created with the language already
    // chosen.
    void SetUp() override { T::setLanguage(GetParam()); }
    // The language is static state that outlasts the test, so it goes back to English for whatever
    // runs next in the same process.
    void TearDown() override { T::setLanguage(T::Lng::EN); }
};

TEST_P(OptionHelpTest, EveryEntryHasItsTitleValuesTextsAndHelp) {
    OptionHelpEntries entries;
    const std::vector<OptionEntry*> all = entries.all();
    const std::vector<Expected> expected = table(GetParam() == T::Lng::DE);
    // Both sizes are asserted before the loop, which indexes expected by the size of all; a
    // shorter table would otherwise be read past its end.
    ASSERT_EQ(all.size(), 17u);
    ASSERT_EQ(expected.size(), 17u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Names the option in a failure message, as the loop index alone would not tell which row
        // differs.
        SCOPED_TRACE(expected[i].title);
        OptionEntry& entry = *all[i];
        EXPECT_EQ(entry.getName(), expected[i].title);
        EXPECT_EQ(textsOf(entry), expected[i].texts);
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(entry.getHelp(), nullptr);
        EXPECT_EQ(*entry.getHelp(), expected[i].help);
        // The initial value is the first constant, and the values follow the ordinal order.
        EXPECT_EQ(entry.indexOf(entry.getInitialValue()), 0);
    }
}

// The suffix generator puts name(T::Lng) into the test names, so a failure shows its language
// instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Languages, OptionHelpTest, ::testing::Values(T::Lng::EN, T::Lng::DE),
                         [](const auto& info) { return std::string(name(info.param)); });

// Complements the text comparison: two constants with swapped positions and swapped texts would
// still read correctly there, so this checks the constants behind the positions.
TEST(OptionHelpValues, EntriesHoldTheEnumerationConstantsInOrdinalOrder) {
    T::setLanguage(T::Lng::EN);
    OptionHelpEntries entries;
    EXPECT_EQ(entries.cpuLevel.valueAt(4), CpuLevel::VERY_HARD);
    EXPECT_EQ(entries.goalieLevel.indexOf(GoalieLevel::HARD), 3);
    EXPECT_EQ(entries.matchDuration.valueAt(0), MatchDuration::_2X3);
    EXPECT_EQ(entries.pitch.indexOf(PitchProfile::RANDOM), 4);
    // "OFF" and ten volume bars make eleven values.
    EXPECT_EQ(entries.menuMusic.size(), 11);
}

}  // namespace
}  // namespace tv
