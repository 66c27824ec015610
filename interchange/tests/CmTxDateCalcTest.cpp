#include <gtest/gtest.h>

#include <string>

#include "interchange/CmTxDateCalc.h"

namespace {

using Date = CCmxIsValueFmDate;

std::string Show(const Date& d)
{
    long n = 0;
    return d.GetSeireki(n) ? std::to_string(n) : "null";
}

TEST(DateCalc, LeapYearsMonthLengthsAndValidity)
{
    struct Leap {
        int year, leap;
    } leaps[] = {{2024, 1}, {2023, 0}, {1900, 0}, {2000, 1}, {2100, 0}, {-4, 1}, {-100, 0}, {-400, 1}, {0, 1}};
    for (const auto& c : leaps)
        EXPECT_EQ(CmTxIsLeapYear(c.year), c.leap) << c.year;

    struct Length {
        int year, month, days;
    } lengths[] = {{1900, 2, 28}, {2000, 2, 29}, {2024, 2, 29},  {2023, 2, 28},  {2024, 0, 31},
                   {2023, 0, 31}, {2024, 4, 30}, {2024, 12, 31}, {2024, 13, -1}, {2024, -1, -1}};
    for (const auto& c : lengths)
        EXPECT_EQ(CmTxGetDayCount(c.year, c.month), c.days) << c.year << "-" << c.month;

    struct Valid {
        int y, m, d, ok;
    } valid[] = {{2023, 2, 29, 0}, {2024, 2, 29, 1},  {2024, 13, 1, 0}, {2024, 1, 0, 0},
                 {2024, 0, 10, 0}, {2024, 12, 31, 1}, {0, 1, 1, 1},     {2024, 4, 31, 0}};
    for (const auto& c : valid)
        EXPECT_EQ(CmTxDateLimit(c.y, c.m, c.d), c.ok) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(CmTxDateLimit(Date(2024, 2, 29)), 1);
    EXPECT_EQ(CmTxDateLimit(Date()), 0);
}

TEST(DateCalc, DayShiftExamplesAndNormalisation)
{
    struct Case {
        int days, y, m, d;
        int ey, em, ed;
    } cases[] = {
        {1, 2024, 2, 28, 2024, 2, 29},
        {1, 2023, 12, 31, 2024, 1, 1},
        {-1, 2024, 3, 1, 2024, 2, 29},
        {-1, 2024, 1, 1, 2023, 12, 31},
        {0, 2024, 3, 0, 2024, 2, 29},
        {1, 2024, 4, 31, 2024, 5, 2},
        {0, 2024, 1, 0, 2023, 12, 31},
        {0, 2024, 4, 15, 2024, 4, 15},
        {1, 2024, 13, 5, 2025, 1, 6},
        {-1, 2024, 0, 5, 2023, 12, 4},
        {366, 2024, 1, 1, 2025, 1, 1},
        {-366, 2025, 1, 1, 2024, 1, 1},
        {146097, 2024, 2, 29, 2424, 2, 29},
        {-146097 - 1, 2024, 3, 1, 1624, 2, 29},
        {2147483647, 2024, 1, 1, 5881634, 7, 11},
    };
    for (const auto& c : cases) {
        int y = -9, m = -9, d = -9;
        CmTxDayCalc(c.days, c.y, c.m, c.d, &y, &m, &d);
        EXPECT_EQ(y, c.ey) << c.days << " from " << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(m, c.em) << c.days << " from " << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(d, c.ed) << c.days << " from " << c.y << "-" << c.m << "-" << c.d;
    }
    // Null outputs are skipped.
    int d = 0;
    CmTxDayCalc(1, 2024, 2, 28, nullptr, nullptr, &d);
    EXPECT_EQ(d, 29);
}

// One day at a time, as the stepping is defined. The function under test
// takes whole runs at once and must give the same result for every input,
// the out-of-range days and months included.
void StepOneByOne(int days, int year, int month, int day, int& y, int& m, int& d)
{
    y = year;
    m = month;
    d = day;
    if (days > 0) {
        int rest = days;
        if (m > 12) {
            ++y;
            m = 1;
        }
        for (;;) {
            const int last = CmTxGetDayCount(y, m);
            while (d <= last) {
                if (rest == 0)
                    return;
                ++d;
                --rest;
            }
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    int rest = days;
    if (m <= 0) {
        --y;
        m = 12;
    }
    for (;;) {
        while (d > 0) {
            if (rest == 0)
                return;
            --d;
            ++rest;
        }
        --m;
        d = CmTxGetDayCount(y, m);
        if (m <= 0) {
            m = 12;
            --y;
        }
    }
}

TEST(DateCalc, DayShiftEqualsSingleDayStepping)
{
    const int years[] = {1900, 2000, 2023, 2024};
    const int days[] = {-40, -3, 0, 1, 15, 28, 29, 30, 31, 32, 60};
    const int counts[] = {-800, -367, -366, -365, -61, -31, -30, -29, -2,  -1, 0,
                          1,    2,    29,   30,   31,  59,  365, 366, 367, 800};
    for (int year : years) {
        for (int month = -3; month <= 15; ++month) {
            for (int day : days) {
                for (int count : counts) {
                    int ey, em, ed, y, m, d;
                    StepOneByOne(count, year, month, day, ey, em, ed);
                    CmTxDayCalc(count, year, month, day, &y, &m, &d);
                    ASSERT_TRUE(y == ey && m == em && d == ed)
                        << count << " from " << year << "-" << month << "-" << day << ": " << y << "-" << m << "-" << d
                        << " instead of " << ey << "-" << em << "-" << ed;
                }
            }
        }
    }
}

TEST(DateCalc, DayShiftOfDateValues)
{
    Date out(2000, 1, 1);
    CmTxDayCalc(1, Date(2019, 4, 30), &out);
    EXPECT_EQ(Show(out), "20190501");
    CmTxDayCalc(-1, Date(2024, 3, 1), &out);
    EXPECT_EQ(Show(out), "20240229");
    // A null date leaves the output untouched.
    CmTxDayCalc(1, Date(), &out);
    EXPECT_EQ(Show(out), "20240229");
    // A result the date value refuses makes the output null.
    CmTxDayCalc(1, Date(9999, 12, 31), &out);
    EXPECT_EQ(Show(out), "null");
    CmTxDayCalc(1, Date(2024, 1, 1), nullptr);
}

TEST(DateCalc, MonthShift)
{
    struct Case {
        int months, y, m;
        int result, ey, em;
    } cases[] = {
        {1, 2024, 12, 31, 2025, 1},  {-12, 2024, 12, 31, 2023, 12}, {0, 2024, 2, 29, 2024, 2},
        {-1, 2024, 1, 31, 2023, 12}, {-13, 2024, 1, 31, 2022, 12},  {11, 2024, 1, 31, 2024, 12},
        {12, 2024, 1, 31, 2025, 1},  {1, 2024, 1, 29, 2024, 2},     {1, 2023, 1, 28, 2023, 2},
        {-24, 2024, 3, 31, 2022, 3}, {-2, 2024, 2, 31, 2023, 12},
    };
    for (const auto& c : cases) {
        int y = -9, m = -9;
        EXPECT_EQ(CmTxMonthCalc(c.months, c.y, c.m, &y, &m), c.result) << c.months << " from " << c.y << "-" << c.m;
        EXPECT_EQ(y, c.ey) << c.months << " from " << c.y << "-" << c.m;
        EXPECT_EQ(m, c.em) << c.months << " from " << c.y << "-" << c.m;
    }
    for (int month : {0, 13, -1}) {
        int y = -9, m = -9;
        EXPECT_EQ(CmTxMonthCalc(1, 2024, month, &y, &m), -1);
        EXPECT_EQ(y, -9) << "nothing is written for month " << month;
        EXPECT_EQ(m, -9);
    }

    struct DateCase {
        long from;
        int months;
        int result;
        const char* expected;
    } dates[] = {
        {20240131, 1, 29, "20240229"}, {20230131, 1, 28, "20230228"}, {20240331, -1, 29, "20240229"},
        {20240815, 6, 28, "20250215"}, {20241231, 2, 28, "20250228"}, {99991215, 1, -1, "null"},
    };
    for (const auto& c : dates) {
        Date out(2000, 1, 1);
        EXPECT_EQ(CmTxMonthCalc(c.months, Date(c.from), &out), c.result) << c.from;
        EXPECT_EQ(Show(out), c.expected) << c.from;
    }
    EXPECT_EQ(CmTxMonthCalc(1, Date(20240131L), nullptr), 29) << "a null output still gives the length";
    Date untouched(2000, 1, 1);
    EXPECT_EQ(CmTxMonthCalc(1, Date(), &untouched), -1);
    EXPECT_EQ(Show(untouched), "20000101");
}

TEST(DateCalc, YearShift)
{
    struct Case {
        int years, y, m, d;
        int ey, em, ed;
    } cases[] = {
        {1, 2024, 2, 29, 2025, 2, 28}, {4, 2024, 2, 29, 2028, 2, 29},   {-1, 2024, 3, 31, 2023, 3, 31},
        {0, 2023, 2, 28, 2023, 2, 28}, {-24, 2024, 2, 29, 2000, 2, 29},
    };
    for (const auto& c : cases) {
        int y = -9, m = -9, d = -9;
        CmTxYearCalc(c.years, c.y, c.m, c.d, &y, &m, &d);
        EXPECT_EQ(y, c.ey);
        EXPECT_EQ(m, c.em);
        EXPECT_EQ(d, c.ed) << c.years << " from " << c.y << "-" << c.m << "-" << c.d;
    }
    int y = 0;
    CmTxYearCalc(1, 2024, 2, 29, &y, nullptr, nullptr);
    EXPECT_EQ(y, 2025);

    Date out(2000, 1, 1);
    CmTxYearCalc(1, Date(2024, 2, 29), &out);
    EXPECT_EQ(Show(out), "20250228");
    CmTxYearCalc(1, Date(), &out);
    EXPECT_EQ(Show(out), "20250228") << "a null date leaves the output untouched";
}

TEST(DateCalc, MonthCount)
{
    struct Case {
        long start, end;
        int months;
    } cases[] = {
        {20240401, 20250331, 12}, {20240115, 20240214, 1},
        {20240115, 20240215, 2},  {20240401, 20240401, 1},
        {20240131, 20240229, 1},  {20240301, 20240228, -1},
        {20240101, 20241231, 12}, {0, 20240101, -1},
        {20240101, 0, -1},        {0, 0, -1},
    };
    for (const auto& c : cases) {
        const Date s(c.start), e(c.end);
        EXPECT_EQ(zCmTxGetCalcMonth(&s, &e), c.months) << c.start << " to " << c.end;
        EXPECT_EQ(zCmTxGetCalcMonth(s, e), c.months) << c.start << " to " << c.end;
    }
    const Date d(2024, 1, 1);
    EXPECT_EQ(zCmTxGetCalcMonth(nullptr, &d), -1);
    EXPECT_EQ(zCmTxGetCalcMonth(&d, nullptr), -1);
}

}  // namespace
