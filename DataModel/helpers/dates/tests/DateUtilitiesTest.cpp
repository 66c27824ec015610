// On or after a date, ranges, valid era dates, the tax year, the change of
// era in 2019, era numbers, years, the latest and earliest date and the
// system date of the first call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"
#include "platform/calendar/Clock.h"

using namespace helpertest;

namespace {

CCmxIsValueFmDate D(int y, int m, int d) { return CCmxIsValueFmDate(y, m, d); }

std::string Str(const CCmxIsValueFmDate& date)
{
    long n = 0;
    return date.GetSeireki(n) ? std::to_string(n) : "<null>";
}

class Dates : public ItemOps {
protected:
    // A single date item holding the date (null when year is 0).
    void DateOf(int id, int y, int m, int d)
    {
        if (!CIDObject::zGetIDObject(id, 0))
            ItemOps::Dates(id);
        CIDObject::zSetDateValue(id, 0, y ? D(y, m, d) : CCmxIsValueFmDate());
    }
};

TEST_F(Dates, OnOrAfterADate)
{
    struct Case {
        const char* what;
        int y, m, d;  // the item's date; 0: null
        int after;    // RvxAfterH190401
    };
    const Case cases[] = {
        {"the day itself", 2007, 4, 1, 1},
        {"the day before", 2007, 3, 31, 0},
        {"later", 2024, 1, 1, 1},
        {"null", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        DateOf(10, c.y, c.m, c.d);
        EXPECT_EQ(RvxAfterH190401(10, 0), c.after) << c.what;
        EXPECT_EQ(RvxAfterDateCheck(10, 0, 2007, 4, 1), c.after) << c.what;
        EXPECT_EQ(RvxAfterDateCheck(10, 0, CMX_GENGO_HEISEI, 19, 4, 1), c.after) << c.what;
        EXPECT_EQ(RvxAfterDateCheck(10, 0, D(2007, 4, 1)), c.after) << c.what;
    }
    EXPECT_EQ(RvxAfterH190401(11, 0), 0);  // no item
    // A comparison date that is no date is null, so every item that exists
    // passes.
    DateOf(10, 0, 0, 0);
    EXPECT_EQ(RvxAfterDateCheck(10, 0, 2007, 2, 30), 1);
    EXPECT_EQ(RvxAfterDateCheck(10, 0, 20071301L), 1);
    EXPECT_EQ(RvxAfterDateCheck(11, 0, 2007, 2, 30), 0);
}

TEST_F(Dates, TheYears2007And2008)
{
    struct Case {
        int y, m, d;
        int h19, h20;
    };
    const Case cases[] = {
        {2006, 12, 31, 0, 0}, {2007, 1, 1, 1, 0},   {2007, 12, 31, 1, 0},
        {2008, 1, 1, 0, 1},   {2008, 12, 31, 0, 1}, {2009, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        DateOf(10, c.y, c.m, c.d);
        EXPECT_EQ(RvxRangeH190101_H191231(10, 0), c.h19) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(RvxRangeH200101_H201231(10, 0), c.h20) << c.y << "-" << c.m << "-" << c.d;
    }
    DateOf(10, 0, 0, 0);
    EXPECT_EQ(RvxRangeH190101_H191231(10, 0), 0);
}

TEST_F(Dates, RangesWithBoundItems)
{
    struct Case {
        const char* what;
        int date, lower, upper;  // yyyymmdd; 0 null
        int want;
    };
    const Case cases[] = {
        {"both bounds null, a null date", 0, 0, 0, 1},
        {"both bounds null", 20240101, 0, 0, 1},
        {"only the lower bound, a null date", 0, 20240101, 0, 0},
        {"only the lower bound, on it", 20240101, 20240101, 0, 1},
        {"only the lower bound, before it", 20231231, 20240101, 0, 0},
        {"only the upper bound, a null date", 0, 0, 20241231, 1},
        {"only the upper bound, after it", 20250101, 0, 20241231, 0},
        {"inside", 20240601, 20240101, 20241231, 1},
        {"on the upper bound", 20241231, 20240101, 20241231, 1},
        {"after", 20250101, 20240101, 20241231, 0},
        {"a null date between set bounds", 0, 20240101, 20241231, 0},
    };
    auto set = [this](int id, int n) { DateOf(id, n / 10000, n / 100 % 100, n % 100); };
    for (const Case& c : cases) {
        set(20, c.date);
        set(21, c.lower);
        set(22, c.upper);
        EXPECT_EQ(RvxRangeDateCheck(20, 0, 21, 0, 22, 0), c.want) << c.what;
    }
    set(20, 20240601);
    EXPECT_EQ(RvxRangeDateCheck(20, 0, 31, 0, 32, 0), 1);  // bounds that do not exist are null
}

TEST_F(Dates, RangesWithEraBounds)
{
    DateOf(20, 2019, 5, 1);
    EXPECT_EQ(RvxRangeDateCheck(20, 0, CMX_GENGO_HEISEI, 31, 1, 1, CMX_GENGO_REIWA, 1, 12, 31), 1);
    EXPECT_EQ(RvxRangeDateCheck(20, 0, CMX_GENGO_REIWA, 1, 5, 2, CMX_GENGO_REIWA, 1, 12, 31), 0);
    EXPECT_EQ(RvxRangeDateCheck(20, 0, CMX_GENGO_REIWA, 1, 5, 1, CMX_GENGO_REIWA, 1, 5, 1), 1);
    // A bound that is no date of its era.
    EXPECT_EQ(RvxRangeDateCheck(20, 0, CMX_GENGO_HEISEI, 31, 5, 1, CMX_GENGO_REIWA, 2, 1, 1), 0);
    EXPECT_EQ(RvxRangeDateCheck(20, 0, CMX_GENGO_HEISEI, 31, 1, 1, CMX_GENGO_REIWA, 1, 2, 30), 0);
    DateOf(20, 0, 0, 0);
    EXPECT_EQ(RvxRangeDateCheck(20, 0, CMX_GENGO_HEISEI, 31, 1, 1, CMX_GENGO_REIWA, 1, 12, 31), 0);
}

TEST_F(Dates, ValidEraDateParts)
{
    for (int id : {40, 41, 42, 43})
        Input(id);
    struct Case {
        const char* era;
        const char* year;
        const char* month;
        const char* day;
        int want;
    };
    const Case cases[] = {
        {"4", "31", "2", "30", 0},  {nullptr, nullptr, nullptr, nullptr, 1},
        {"4", "31", "4", "30", 1},  {"5", "1", "4", "30", 0},  // before the era began
        {"5", "1", "5", "1", 1},    {"4", "31", nullptr, "1", 0},
        {"6", "1", "1", "1", 0},    {"0", "1", "1", "1", 0},
        {"4", "30.5", "1", "1", 0},
    };
    auto amount = [](const char* v) { return v ? CCmxIsValueBCD(v) : CCmxIsValueBCD(); };
    for (const Case& c : cases) {
        CIDObject::zSetBCDValue(40, 0, amount(c.era));
        CIDObject::zSetBCDValue(41, 0, amount(c.year));
        CIDObject::zSetBCDValue(42, 0, amount(c.month));
        CIDObject::zSetBCDValue(43, 0, amount(c.day));
        EXPECT_EQ(RvxValidDate(40, 41, 42, 43, 0), c.want)
            << (c.era ? c.era : "-") << " " << (c.year ? c.year : "-") << " " << (c.month ? c.month : "-");
    }
    EXPECT_EQ(RvxValidDate(50, 51, 52, 53, 0), 1);  // no items: all null
}

TEST_F(Dates, TheTaxYearOfThisEdition)
{
    struct Case {
        int y, m, d;
        int want;
    };
    const Case cases[] = {{2023, 12, 31, 0}, {2024, 1, 1, 1}, {2024, 12, 31, 1}, {2025, 1, 1, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        DateOf(10, c.y, c.m, c.d);
        EXPECT_EQ(RvxIsTouNendo(10, 0), c.want) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(Dates, Heisei31BecomesReiwa1)
{
    struct Case {
        CCmxIsValueFmDate date;
        bool reiwa1;
    };
    const Case cases[] = {
        {D(2019, 1, 1), true},    {D(2019, 4, 30), true},       {D(2019, 5, 1), false},
        {D(2018, 12, 31), false}, {CCmxIsValueFmDate(), false},
    };
    for (const Case& c : cases) {
        const CCmxIsValueFmDate got = RvxGetDate_H31toR01(c.date);
        if (c.reiwa1) {
            CmxGENGO era;
            int year, month, day;
            ASSERT_TRUE(got.GetWareki(era, year, month, day)) << Str(c.date);
            EXPECT_EQ(era, CMX_GENGO_REIWA) << Str(c.date);
            EXPECT_EQ(year, 1) << Str(c.date);
            EXPECT_EQ(got.Date().GetPrecision(), FMDATE_PRECISION_YEAR) << Str(c.date);
        } else {
            EXPECT_EQ(Str(got), Str(c.date));
        }
    }
    DateOf(10, 2019, 3, 1);
    CmxGENGO era;
    int year, month, day;
    ASSERT_TRUE(RvxGetDate_H31toR01(10, 0).GetWareki(era, year, month, day));
    EXPECT_EQ(era, CMX_GENGO_REIWA);
}

TEST_F(Dates, EraNumbersAndYears)
{
    Input(60);
    struct Case {
        const char* value;
        const char* kubun;
    };
    const Case cases[] = {{"1", "1"},      {"5", "5"},       {"6", "<null>"},
                          {"0", "<null>"}, {"-1", "<null>"}, {nullptr, "<null>"}};
    for (const Case& c : cases) {
        CIDObject::zSetBCDValue(60, 0, c.value ? CCmxIsValueBCD(c.value) : CCmxIsValueBCD());
        EXPECT_EQ(fieldtest::Str(RvxGetGengoKubun(60, 0)), c.kubun) << (c.value ? c.value : "null");
        EXPECT_EQ(fieldtest::Str(RvxGetGengoKubunString(60, 0)), c.kubun) << (c.value ? c.value : "null");
    }
    EXPECT_EQ(fieldtest::Str(RvxGetGengoKubun(61, 0)), "<null>");

    EXPECT_EQ(fieldtest::Str(RvxGetYYYYFromDate(D(2024, 1, 5))), "2024");
    EXPECT_EQ(fieldtest::Str(RvxGetYyFromDate(D(2024, 1, 5))), "6");
    EXPECT_EQ(fieldtest::Str(RvxGetYyFromDate(D(2019, 4, 30))), "31");
    EXPECT_EQ(fieldtest::Str(RvxGetYyFromDate(D(2019, 5, 1))), "1");
    EXPECT_EQ(fieldtest::Str(RvxGetYYYYFromDate(CCmxIsValueFmDate())), "<null>");
    EXPECT_EQ(fieldtest::Str(RvxGetYyFromDate(CCmxIsValueFmDate())), "<null>");
    DateOf(10, 1989, 1, 8);
    EXPECT_EQ(fieldtest::Str(RvxGetYYYYFromDate(10, 0)), "1989");
    EXPECT_EQ(fieldtest::Str(RvxGetYyFromDate(10, 0)), "1");
    EXPECT_EQ(fieldtest::Str(RvxGetYYYYFromDate(11, 0)), "<null>");
}

TEST_F(Dates, LatestAndEarliest)
{
    ItemOps::Dates(70);
    ItemOps::Dates(71, true);
    ItemOps::Dates(72);
    CIDObject::zSetArraySize(71, 2);
    CIDObject::zSetDateValue(70, 0, D(2024, 3, 1));
    CIDObject::zSetDateValue(71, 0, D(2024, 1, 1));
    CIDObject::zSetDateValue(71, 1, D(2024, 12, 1));  // only seen over every row
    const int ids[] = {70, 71, 72, 73, -1};           // 72 null, 73 missing
    EXPECT_EQ(Str(RvxGetMaxDate(ids, -1)), "20241201");
    EXPECT_EQ(Str(RvxGetMinDate(ids, -1)), "20240101");
    EXPECT_EQ(Str(RvxGetMaxDate(ids, 0)), "20240301");
    EXPECT_EQ(Str(RvxGetMinDate(ids, 0)), "20240101");
    const int nulls[] = {72, 73, -1};
    EXPECT_EQ(Str(RvxGetMaxDate(nulls, -1)), "<null>");
    EXPECT_EQ(Str(RvxGetMinDate(nulls, 0)), "<null>");

    const std::vector<CCmxIsValueFmDate> dates = {CCmxIsValueFmDate(), D(2020, 2, 2), D(2019, 1, 1),
                                                  CCmxIsValueFmDate(), D(2021, 5, 5)};
    EXPECT_EQ(Str(RvxGetMaxDate(dates)), "20210505");
    EXPECT_EQ(Str(RvxGetMinDate(dates)), "20190101");
    EXPECT_EQ(Str(RvxGetMinDate(std::vector<CCmxIsValueFmDate>{})), "<null>");
    // Among equal dates the first stays: the year-only Reiwa 1 comes before
    // the whole date of the same day.
    const std::vector<CCmxIsValueFmDate> equal = {CCmxIsValueFmDate(CMX_GENGO_REIWA, 1, FMDATE_FLAG_NONE),
                                                  D(2019, 1, 1)};
    EXPECT_EQ(RvxGetMaxDate(equal).Date().GetPrecision(), FMDATE_PRECISION_YEAR);
}

TEST(SystemDate, TheDateOfTheFirstCallStays)
{
    // The scope makes the first call below the first of the process.
    CRvSystemDateScope fresh;
    CCmxIsValueFmDate first;
    {
        CFixedClock clock(2024, 3, 15, 10, 30, 0);
        first = RvxGetSystemDate();
    }
    {
        CFixedClock clock(2024, 3, 16, 9, 0, 0);
        EXPECT_EQ(Str(RvxGetSystemDate()), Str(first));
        int y, m, d;
        ASSERT_EQ(RvxGetSystemDate(y, m, d), 1);
        EXPECT_EQ(Str(D(y, m, d)), Str(first));
    }
    EXPECT_EQ(Str(first), "20240315");
}

TEST(SystemDate, AScopeGivesTheDateTakenBeforeItBack)
{
    CRvSystemDateScope outer;
    CFixedClock clock(2023, 1, 2);
    ASSERT_EQ(Str(RvxGetSystemDate()), "20230102");
    {
        CRvSystemDateScope inner;
        CClock::SetFixed(2024, 3, 15);
        EXPECT_EQ(Str(RvxGetSystemDate()), "20240315");
    }
    CClock::SetFixed(2025, 6, 7);
    EXPECT_EQ(Str(RvxGetSystemDate()), "20230102");
}

}  // namespace
