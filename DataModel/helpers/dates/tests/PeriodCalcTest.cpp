// Periods in years, months and days, days between dates, periods raised to
// whole years, travel periods against a year, and the date texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DataModel/helpers/dates/RvPeriodCalc.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"

using namespace helpertest;

namespace {

std::string S(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }
std::string S(const CCmxIsValueString& s) { return s.IsNull() ? "<null>" : S(static_cast<const CString&>(s)); }
CCmxIsValueFmDate D(long yyyymmdd) { return yyyymmdd ? CCmxIsValueFmDate(yyyymmdd) : CCmxIsValueFmDate(); }
CCmxIsValueBCD A(const char* v) { return v ? CCmxIsValueBCD(v) : CCmxIsValueBCD(); }

TEST(Period, YearsMonthsAndDays)
{
    struct Case {
        long start, end;  // 0: null
        int result, years, months, days;
    };
    const Case cases[] = {
        {20200115, 20200320, 1, 0, 2, 6},  {20200115, 20200310, 1, 0, 1, 25},  {20200101, 20200331, 1, 0, 3, 0},
        {20200101, 20200320, 1, 0, 2, 20}, {20200101, 20200101, 1, 0, 0, 1},   {20200115, 20200115, 1, 0, 0, 1},
        {20200331, 20200228, 1, 0, 0, 0},  // start after end
        {20200131, 20200229, 1, 0, 1, 0},  // the start day cut to February's end
        {20200131, 20200228, 1, 0, 0, 29}, {20200115, 20200213, 1, 0, 0, 30},  {20190401, 20240331, 1, 5, 0, 0},
        {20190402, 20240401, 1, 5, 0, 0},  {20190410, 20240405, 1, 4, 11, 27}, {20240301, 20250228, 1, 1, 0, 0},
        {0, 20240101, 0, 0, 0, 0},         {20240101, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int years = -9, months = -9, days = -9;
        EXPECT_EQ(RvxGetKikanCalc(D(c.start), D(c.end), years, months, days), c.result) << c.start << " " << c.end;
        EXPECT_EQ(years, c.years) << c.start << " " << c.end;
        EXPECT_EQ(months, c.months) << c.start << " " << c.end;
        EXPECT_EQ(days, c.days) << c.start << " " << c.end;
    }
}

class PeriodItems : public ItemOps {};

TEST_F(PeriodItems, PartsOfThePeriodOfTwoItems)
{
    Dates(10, true);
    Dates(11);
    CIDObject::zSetArraySize(10, 2);
    CIDObject::zSetDateValue(10, 1, D(20190410));
    CIDObject::zSetDateValue(11, 0, D(20240405));
    EXPECT_EQ(fieldtest::Str(RvxGetKikanCalcYear(10, 1, 11, 0)), "4");
    EXPECT_EQ(fieldtest::Str(RvxGetKikanCalcMonth(10, 1, 11, 0)), "11");
    EXPECT_EQ(fieldtest::Str(RvxGetKikanCalcDay(10, 1, 11, 0)), "27");
    EXPECT_EQ(fieldtest::Str(RvxGetKikanCalcYear(10, 0, 11, 0)), "<null>");
    EXPECT_EQ(fieldtest::Str(RvxGetKikanCalcDay(10, 1, 12, 0)), "<null>");
}

TEST(Period, DaysBetweenDates)
{
    struct Case {
        long a, b;
        int inclusive;
        const char* want;
    };
    const Case cases[] = {
        {20240101, 20240131, 0, "30"}, {20240101, 20240131, 1, "31"}, {20240131, 20240101, 0, "30"},
        {20240301, 20240301, 0, "0"},  {20240301, 20240301, 1, "1"},  {20231231, 20241231, 0, "366"},
        {0, 20240101, 1, "<null>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldtest::Str(RvxGetNissu(D(c.a), D(c.b), c.inclusive)), c.want) << c.a << " " << c.b;
}

TEST(Period, RaisedYears)
{
    struct Case {
        long start, end;
        const char* want;
    };
    const Case one[] = {
        {20200401, 20210331, "1"}, {20200401, 20210401, "2"}, {20200401, 20200401, "1"},
        {20210401, 20200401, "0"}, {0, 20200401, "<null>"},
    };
    for (const Case& c : one)
        EXPECT_EQ(fieldtest::Str(RvxGetRaiseYear_Kikan1(D(c.start), D(c.end))), c.want) << c.start << " " << c.end;

    struct Case2 {
        long s1, e1, s2, e2;
        const char* want;
    };
    const Case2 two[] = {
        // 6 months and 6 months make a year.
        {20200101, 20200630, 20210101, 20210630, "1"},
        // 11 months 15 days and 15 days: the 30 days make a month, and the
        // 12 months a year.
        {20200101, 20201215, 20210101, 20210115, "1"},
        // A year and 15 days raise to 2.
        {20200101, 20201231, 20210101, 20210115, "2"},
        // 11 months 29 days and 1 day: 29 + 1 days are a month, 12 months a year.
        {20200101, 20201229, 20210101, 20210101, "1"},
        {20200101, 20201231, 0, 20210101, "1"},  // the second pair counts as nothing
        {0, 20201231, 20210101, 0, "<null>"},
    };
    for (const Case2& c : two)
        EXPECT_EQ(fieldtest::Str(RvxGetRaiseYear_Kikan2(D(c.s1), D(c.e1), D(c.s2), D(c.e2))), c.want) << c.s1;
}

// The periods of several allowances together: each day once, the gaps not
// counted.
TEST(Period, RaisedYearsOfPeriodsTogether)
{
    struct Case {
        int line;
        std::vector<std::pair<long, long>> periods;  // 0: null
        const char* want;
    };
    const Case cases[] = {
        // 5 years and 9 years apart: 14, not the 24 years of the span.
        {__LINE__, {{20150401, 20240331}, {20000401, 20050331}}, "14"},
        // Overlapping: 1 April 2000 to 31 March 2010, 10 years.
        {__LINE__, {{20000401, 20080331}, {20050401, 20100331}}, "10"},
        // One period within another adds nothing.
        {__LINE__, {{20000401, 20100331}, {20030101, 20041231}}, "10"},
        // Adjoining periods are one: 15 April 2000 to 14 April 2002, 2 years,
        // where 9 months 27 days and 1 year 2 months 4 days apart add up to
        // 2 years and a day.
        {__LINE__, {{20000415, 20010210}, {20010211, 20020414}}, "2"},
        {__LINE__, {{20000401, 20030331}, {20030401, 20060331}}, "6"},
        // Six months twice, a year apart: a year.
        {__LINE__, {{20200101, 20200630}, {20210101, 20210630}}, "1"},
        // A third period joins the first two across the gap.
        {__LINE__, {{20000401, 20020331}, {20040401, 20060331}, {20010401, 20050331}}, "6"},
        // A pair with a null date or backwards counts as none.
        {__LINE__, {{20000401, 0}, {20100401, 20120331}, {20150401, 20140401}}, "2"},
        {__LINE__, {{0, 20120331}}, "<null>"},
        {__LINE__, {}, "<null>"},
    };
    for (const Case& c : cases) {
        std::vector<RvxPeriod> periods;
        for (const auto& [start, end] : c.periods)
            periods.emplace_back(D(start), D(end));
        EXPECT_EQ(fieldtest::Str(RvxGetRaiseYear_Union(periods)), c.want) << "line " << c.line;
    }
}

TEST_F(PeriodItems, TravelPeriodAgainstTheYear)
{
    Input(20);
    Dates(21);
    Dates(22);
    CIDObject::zSetBCDValue(20, 0, CCmxIsValueBCD(2024));
    struct Case {
        long start, end;
        int want;
    };
    const Case cases[] = {
        {20231201, 20231231, 1}, {20231201, 20240201, 2}, {20231201, 20241231, 2}, {20231201, 20250105, 3},
        {20240301, 20240301, 4}, {20240301, 20240201, 4}, {20240301, 20240401, 5}, {20240101, 20241231, 5},
        {20240301, 20250105, 6}, {20241231, 20250105, 6},  // starting on the year's last day
        {20241231, 20241231, 4}, {20250102, 20250105, 7}, {0, 20240105, 0},        {20240101, 0, 0},
    };
    for (const Case& c : cases) {
        CIDObject::zSetDateValue(21, 0, D(c.start));
        CIDObject::zSetDateValue(22, 0, D(c.end));
        EXPECT_EQ(RvxGetTravelScheduleKikanState(20, 21, 22), c.want) << c.start << " " << c.end;
    }
    CIDObject::zSetBCDValue(20, 0, CCmxIsValueBCD());
    EXPECT_EQ(RvxGetTravelScheduleKikanState(20, 21, 22), 0);
}

TEST_F(PeriodItems, EnglishAndJapaneseDateTexts)
{
    Input(30);
    Input(31);
    Input(32);
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        const char* full;
        const char* shortText;
        const char* ja;
    };
    const Case cases[] = {
        {"2024", "1", "5", "January 5, 2024", "Jan 5, 2024", "令和6年1月5日"},
        {"2024", "9", "30", "September 30, 2024", "Sep 30, 2024", "令和6年9月30日"},
        {"2019", "4", "30", "April 30, 2019", "Apr 30, 2019", "平成31年4月30日"},
        {"2019", "5", "1", "May 1, 2019", "May 1, 2019", "令和1年5月1日"},
        {nullptr, nullptr, nullptr, "[Date]", "[Date]", "[Date]"},
        {"2024", "13", "1", "", "", "[Date]"},
        {"2024", "2", "30", "February 30, 2024", "Feb 30, 2024", "[Date]"},
        {"2024", nullptr, "1", "", "", "[Date]"},
        {nullptr, "5", "1", "", "", "[Date]"},
    };
    for (const Case& c : cases) {
        CIDObject::zSetBCDValue(30, 0, A(c.year));
        CIDObject::zSetBCDValue(31, 0, A(c.month));
        CIDObject::zSetBCDValue(32, 0, A(c.day));
        EXPECT_EQ(S(RvxGetDateCoverLetterString(30, 31, 32, 0, 0)), c.full) << c.full;
        EXPECT_EQ(S(RvxGetDateCoverLetterString(30, 31, 32, 0, 1)), c.shortText) << c.full;
        EXPECT_EQ(Hex(S(RvxGetDateJaCoverLetterString(30, 31, 32, 0))), Hex(c.ja)) << c.full;
    }
}

TEST(Period, DateTextsOfAmounts)
{
    EXPECT_EQ(S(RvxGetZASKDateCoverLetterString(A("2024"), A("12"), A("25"), 0)), "December 25, 2024");
    EXPECT_EQ(S(RvxGetZASKDateCoverLetterString(A("2024"), A("5"), A("1"), 1)), "May 1, 2024");
    EXPECT_EQ(S(RvxGetZASKDateCoverLetterString(A("2024"), A("0"), A("1"), 0)), "");
    EXPECT_EQ(S(RvxGetZASKDateCoverLetterString(A("2024"), A("3"), A(nullptr), 0)), "");
    EXPECT_EQ(S(RvxGetDateEditString(A("2024"), A("1"), A("5"))), "5-Jan-24");
    EXPECT_EQ(S(RvxGetDateEditString(A("2009"), A("11"), A("30"))), "30-Nov-09");
    EXPECT_EQ(S(RvxGetDateEditString(A("2024"), A("13"), A("5"))), "<null>");
    EXPECT_EQ(S(RvxGetDateEditString(A("2024"), A(nullptr), A("5"))), "<null>");
}

}  // namespace
