/*
 * Table-driven checks of how a period and the minute within it become shown minutes and stoppage,
 * and how those two numbers are written as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/match/MatchPeriod.h"
#include "view/hud/MatchClockDisplay.h"

namespace tv {
namespace {

TEST(MatchClockText, Texts) {
    struct Case {
        int minutes;
        int stoppage;
        const char* text;
    };
    // Zero stoppage leaves out the plus part. Minutes are clamped to 0..999 and stoppage to 99 at
    // most, so 250 reads as 99.
    const Case cases[] = {
        {0, 0, "0'"},       {9, 0, "9'"},         {10, 0, "10'"},       {45, 2, "45+2'"},
        {90, 10, "90+10'"}, {90, 12, "90+12'"},   {100, 0, "100'"},     {120, 9, "120+9'"},
        {205, 0, "205'"},   {-3, 0, "0'"},        {90, 250, "90+99'"},  {5000, 0, "999'"},
    };
    // One object serves every case, so a shorter text must fully replace a longer one, as 999'
    // does after 90+99'.
    MatchClockText text;
    for (const Case& c : cases) {
        text.set(c.minutes, c.stoppage);
        EXPECT_EQ(std::string(text.view()), c.text) << c.minutes << " + " << c.stoppage;
        EXPECT_EQ(text.length(), std::string(c.text).size());
    }
}

TEST(MatchClockText, ShownTimeFromTheClock) {
    struct Case {
        MatchPeriod period;
        int minuteInPeriod;
        int minutes;
        int stoppage;
    };
    // Minutes past the period's end become stoppage: 57 in the second half is 45 + 57 = 102, shown
    // as 90 and 12.
    const Case cases[] = {
        {MatchPeriod::FIRST_HALF, 0, 0, 0},
        {MatchPeriod::FIRST_HALF, 45, 45, 0},
        {MatchPeriod::FIRST_HALF, 47, 45, 2},
        {MatchPeriod::SECOND_HALF, 0, 45, 0},
        {MatchPeriod::SECOND_HALF, 30, 75, 0},
        {MatchPeriod::SECOND_HALF, 57, 90, 12},
        {MatchPeriod::EXTRA_TIME_FIRST_HALF, 16, 105, 1},
    };
    for (const Case& c : cases) {
        int minutes = -1;
        int stoppage = -1;
        MatchClockDisplay::shownTime(c.period, c.minuteInPeriod, minutes, stoppage);
        EXPECT_EQ(minutes, c.minutes) << name(c.period) << " " << c.minuteInPeriod;
        EXPECT_EQ(stoppage, c.stoppage) << name(c.period) << " " << c.minuteInPeriod;
    }
}

}  // namespace
}  // namespace tv
