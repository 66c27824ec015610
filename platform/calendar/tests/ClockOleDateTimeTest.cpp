#include <gtest/gtest.h>

#include "platform/calendar/Clock.h"
#include "platform/calendar/OleDateTime.h"

namespace {

TEST(Clock, FixedClockIsReadEverywhereAndRestored)
{
    {
        CFixedClock fixed(2024, 2, 29, 23, 59, 58);
        EXPECT_EQ(CClock::Today().GetNumber(), 20240229);
        const CivilDateTime now = CClock::Now();
        EXPECT_EQ(now.hour, 23);
        EXPECT_EQ(now.minute, 59);
        EXPECT_EQ(now.second, 58);

        const COleDateTime ole = COleDateTime::GetCurrentTime();
        EXPECT_EQ(ole.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(ole.GetYear(), 2024);
        EXPECT_EQ(ole.GetDay(), 29);
        EXPECT_EQ(ole.GetSecond(), 58);
    }
    // Back on the system clock: a real date of this century.
    const CDateData today = CClock::Today();
    EXPECT_TRUE(today.IsCalendarDate());
    EXPECT_GE(today.GetYear(), 2024);

    int calls = 0;
    CClock::SetSource([&calls] {
        ++calls;
        CivilDateTime t;
        t.year = 2030;
        t.month = 1;
        t.day = 2;
        return t;
    });
    EXPECT_EQ(CClock::Today().GetNumber(), 20300102);
    EXPECT_EQ(calls, 1);
    CClock::UseSystemClock();
    EXPECT_NE(CClock::Today().GetNumber(), 20300102);
}

TEST(OleDateTime, ValuesCountDaysFromTheEndOf1899)
{
    struct Case {
        int y, mo, d, h, mi, s;
        double value;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},    {1900, 1, 1, 0, 0, 0, 2.0},         {1970, 1, 1, 0, 0, 0, 25569.0},
        {2024, 4, 1, 12, 0, 0, 45383.5}, {1899, 12, 29, 6, 0, 0, -1.25},     {1899, 12, 30, 18, 0, 0, 0.75},
        {100, 1, 1, 0, 0, 0, -657434.0}, {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const auto& c : cases) {
        const COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ASSERT_EQ(t.GetStatus(), COleDateTime::valid) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_DOUBLE_EQ(t.GetValue(), c.value) << c.y << "-" << c.mo << "-" << c.d;

        // The value reads back as the same moment.
        const COleDateTime back(c.value);
        int y, mo, d, h, mi, s;
        ASSERT_EQ(back.GetParts(y, mo, d, h, mi, s), 1);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(mo, c.mo);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(mi, c.mi);
        EXPECT_EQ(s, c.s);
    }
}

TEST(OleDateTime, InvalidAndNullValuesHaveNoParts)
{
    struct Case {
        int y, mo, d, h, mi, s;
    } bad[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0},
        {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, -1},
    };
    for (const auto& c : bad) {
        const COleDateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.GetStatus(), COleDateTime::invalid) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(t.GetYear(), -1);
        EXPECT_EQ(t.GetHour(), -1);
    }
    EXPECT_EQ(COleDateTime(2958466.0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(-657435.0).GetStatus(), COleDateTime::invalid);

    COleDateTime n(2024, 4, 1, 0, 0, 0);
    n.SetStatus(COleDateTime::null);
    EXPECT_EQ(n.GetMonth(), -1);
    const COleDateTime def;
    EXPECT_EQ(def.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(def.GetValue(), 0.0);
}

TEST(OleDateTime, DifferencesAndOrderFollowTheRealMoments)
{
    const COleDateTime a(2024, 2, 28, 0, 0, 0);
    const COleDateTime b(2024, 3, 1, 0, 0, 0);
    EXPECT_EQ((b - a).GetDays(), 2);
    EXPECT_EQ((a - b).GetDays(), -2);
    EXPECT_TRUE(a < b);

    // Before 30 December 1899 the raw values do not sort as the moments:
    // -1.75 is 29 December 18:00, later than -1.25 (29 December 06:00).
    const COleDateTime morning(-1.25), evening(-1.75);
    EXPECT_TRUE(morning < evening);
    EXPECT_DOUBLE_EQ((evening - morning).GetTotalDays(), 0.5);
    EXPECT_TRUE(COleDateTime(-0.5) == COleDateTime(0.5)) << "both are 30 December 1899, 12:00";
}

}  // namespace
