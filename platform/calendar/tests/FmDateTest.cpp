#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/calendar/FmDate.h"

namespace {

// Era indexes of the table.
constexpr int kMeiji = 0, kTaisho = 1, kShowa = 2, kHeisei = 3, kReiwa = 4;

std::string Bytes(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

CFmDate Day(int y, int m, int d)
{
    CFmDate date;
    EXPECT_EQ(date.Set(y, m, d), 1) << y << "-" << m << "-" << d;
    return date;
}

long Number(const CFmDate& d) { return d.GetDateData().GetNumber(); }

TEST(EraTable, StartDatesAndNameForms)
{
    struct Case {
        int index;
        long start;
        const char* kanji;
        const char* shortName;
        const char* letter;
    } cases[] = {
        {kMeiji, 18680101, "明治", "明", "M"}, {kTaisho, 19120730, "大正", "大", "T"},
        {kShowa, 19261225, "昭和", "昭", "S"}, {kHeisei, 19890108, "平成", "平", "H"},
        {kReiwa, 20190501, "令和", "令", "R"},
    };
    ASSERT_EQ(CFmDate::GetEraCount(), 5);
    EXPECT_EQ(CFmDate::GetLatestEra(), kReiwa);
    for (const auto& c : cases) {
        const FmEraInfo* info = CFmDate::GetEraInfo(c.index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->start.GetNumber(), c.start);
        EXPECT_STREQ(info->names[0], c.kanji);
        EXPECT_STREQ(info->names[1], c.shortName);
        EXPECT_STREQ(info->names[2], c.letter);
        // Form 0 is two CP932 characters, form 1 one, form 2 one byte.
        EXPECT_EQ(std::strlen(info->names[0]), 4u);
        EXPECT_EQ(std::strlen(info->names[1]), 2u);
        EXPECT_EQ(std::strlen(info->names[2]), 1u);
    }
    EXPECT_EQ(std::string(CFmDate::GetEraInfo(kReiwa)->names[0]), "\x97\xDF\x98\x61");
    EXPECT_EQ(CFmDate::GetEraInfo(-1), nullptr);
    EXPECT_EQ(CFmDate::GetEraInfo(5), nullptr);
    EXPECT_EQ(CFmDate::IsEraAvailable(5), 0);
    EXPECT_EQ(CFmDate::IsEraAvailable(0), 1);
}

TEST(EraTable, EraAndEraYearAtTheBoundaries)
{
    struct Case {
        int y, m, d;
        int era, eraYear;
    } cases[] = {
        {1868, 1, 1, kMeiji, 1},   {1912, 7, 29, kMeiji, 45}, {1912, 7, 30, kTaisho, 1},    {1926, 12, 24, kTaisho, 15},
        {1926, 12, 25, kShowa, 1}, {1989, 1, 7, kShowa, 64},  {1989, 1, 8, kHeisei, 1},     {2007, 6, 1, kHeisei, 19},
        {2008, 6, 1, kHeisei, 20}, {2009, 6, 1, kHeisei, 21}, {2012, 6, 1, kHeisei, 24},    {2019, 4, 30, kHeisei, 31},
        {2019, 5, 1, kReiwa, 1},   {2022, 1, 1, kReiwa, 4},   {9999, 12, 31, kReiwa, 7981},
    };
    for (const auto& c : cases) {
        const CFmDate d = Day(c.y, c.m, c.d);
        EXPECT_EQ(d.GetReki(), c.era) << Number(d);
        EXPECT_EQ(d.GetEraYear(), c.eraYear) << Number(d);
    }
    const CFmDate empty;
    EXPECT_EQ(empty.GetReki(), -1);
    EXPECT_EQ(empty.GetEraYear(), 0);
}

TEST(FmDateValidation, WesternDatesAreRefusedNotMoved)
{
    struct Case {
        int y, m, d;
        int ok;
    } cases[] = {
        {2024, 2, 29, 1},  {2023, 2, 29, 0},  {2024, 2, 30, 0}, {1900, 2, 29, 0}, {2000, 2, 29, 1},
        {2024, 13, 1, 0},  {2024, 0, 1, 0},   {2024, 4, 31, 0}, {2024, 4, 0, 0},  {1868, 1, 1, 1},
        {1867, 12, 31, 0}, {9999, 12, 31, 1}, {10000, 1, 1, 0}, {0, 1, 1, 0},     {-5, 1, 1, 0},
    };
    for (const auto& c : cases) {
        CFmDate d = Day(2000, 1, 1);
        EXPECT_EQ(d.Set(c.y, c.m, c.d), c.ok) << c.y << "-" << c.m << "-" << c.d;
        if (c.ok)
            EXPECT_EQ(Number(d), c.y * 10000L + c.m * 100 + c.d);
        else
            EXPECT_EQ(d.IsEmpty(), 1) << "a refused date leaves the date empty";
    }
}

TEST(FmDateValidation, TextForm)
{
    struct Case {
        const char* text;
        int era;
        int ok;
    } cases[] = {
        {"20240229", -1, 1},
        {"20230229", -1, 0},
        {"20241301", -1, 0},
        {"2024022", -1, 0},
        {"202402290", -1, 0},
        {"2024O229", -1, 0},
        {"-2024022", -1, 0},
        {"", -1, 0},
        {"0", -1, 0},
        {"20190430", kHeisei, 1},
        {"20190501", kHeisei, 0},
        {"20190501", kReiwa, 1},
        {"20190430", kReiwa, 0},
        {"20190430", 5, 0},
        {"20190430", -2, 0},
    };
    for (const auto& c : cases) {
        CFmDate d;
        EXPECT_EQ(d.SetCheck(c.text, c.era, FMDATE_FLAG_NONE), c.ok) << c.text << " era " << c.era;
        EXPECT_EQ(d.IsEmpty(), c.ok ? 0 : 1);
    }
    CFmDate d;
    EXPECT_EQ(d.SetCheck(nullptr, -1, FMDATE_FLAG_NONE), 0);
    EXPECT_EQ(d.SetCheck("20240101", -1, static_cast<FmDateFlags>(1)), 0) << "unknown flags are refused";
}

TEST(FmDateValidation, WholeEraDatesMustLieInTheirEra)
{
    struct Case {
        int era, eraYear, m, d;
        long expected;  // 0: refused
    } cases[] = {
        {kHeisei, 31, 4, 30, 20190430},
        {kHeisei, 31, 5, 1, 0},
        {kReiwa, 1, 5, 1, 20190501},
        {kReiwa, 1, 4, 30, 0},
        {kHeisei, 1, 1, 8, 19890108},
        {kHeisei, 1, 1, 7, 0},
        {kShowa, 64, 1, 7, 19890107},
        {kShowa, 64, 1, 8, 0},
        {kShowa, 1, 12, 25, 19261225},
        {kShowa, 1, 12, 24, 0},
        {kReiwa, 6, 2, 29, 20240229},
        {kReiwa, 5, 2, 29, 0},
        {kHeisei, 0, 1, 1, 0},
        {kHeisei, 32, 1, 1, 0},
        {5, 1, 1, 1, 0},
        {-1, 1, 1, 1, 0},
        {kMeiji, 1, 1, 1, 18680101},
    };
    for (const auto& c : cases) {
        CFmDate d;
        EXPECT_EQ(d.SetCheck(c.eraYear, c.m, c.d, c.era, FMDATE_FLAG_NONE), c.expected ? 1 : 0)
            << c.era << "/" << c.eraYear << "/" << c.m << "/" << c.d;
        EXPECT_EQ(Number(d), c.expected);
    }
    CFmDate d;
    EXPECT_EQ(d.SetCheck(6, 4, 1, kReiwa, static_cast<FmDateFlags>(2)), 0);
}

TEST(FmDateCreate, YearOnlyAndYearMonthDatesCarryTheirEra)
{
    struct Case {
        int era, eraYear, month;  // month 0: year-only
        long expected;            // 0: refused
        int expectedEraYear;
    } cases[] = {
        {kReiwa, 1, 0, 20190101, 1},
        {kHeisei, 31, 0, 20190101, 31},
        {kHeisei, 32, 0, 0, 0},
        {kShowa, 64, 0, 19890101, 64},
        {kShowa, 65, 0, 0, 0},
        {kMeiji, 1, 0, 18680101, 1},
        {kTaisho, 1, 0, 19120101, 1},
        {kReiwa, 0, 0, 0, 0},
        {kShowa, 1, 12, 19261201, 1},
        {kShowa, 1, 11, 0, 0},
        {kHeisei, 31, 4, 20190401, 31},
        {kHeisei, 31, 5, 0, 0},
        {kReiwa, 1, 4, 0, 0},
        {kReiwa, 1, 5, 20190501, 1},
        {kHeisei, 1, 1, 19890101, 1},
        {kReiwa, 6, 13, 0, 0},
        {5, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const CFmDate d = c.month == 0 ? CFmDate::Create(c.era, c.eraYear, FMDATE_FLAG_NONE)
                                       : CFmDate::Create(c.era, c.eraYear, c.month, FMDATE_FLAG_NONE);
        SCOPED_TRACE(testing::Message() << c.era << "/" << c.eraYear << "/" << c.month);
        EXPECT_EQ(Number(d), c.expected);
        if (!c.expected)
            continue;
        EXPECT_EQ(d.GetReki(), c.era);
        EXPECT_EQ(d.GetEraYear(), c.expectedEraYear);
        EXPECT_EQ(d.GetPrecision(), c.month == 0 ? FMDATE_PRECISION_YEAR : FMDATE_PRECISION_MONTH);
    }
    EXPECT_EQ(CFmDate::Create(kReiwa, 1, static_cast<FmDateFlags>(1)).IsEmpty(), 1);
}

TEST(FmDateArithmetic, MonthEndsLeapDaysAndYearChanges)
{
    struct Case {
        long from;
        char unit;  // 'd', 'm', 'y'
        int n;
        long expected;
    } cases[] = {
        {20240131, 'm', 1, 20240229},   {20230131, 'm', 1, 20230228},
        {20240331, 'm', -1, 20240229},  {20240531, 'm', 1, 20240630},
        {20241130, 'm', 2, 20250130},   {20240115, 'm', -13, 20221215},
        {20240229, 'y', 1, 20250228},   {20240229, 'y', -4, 20200229},
        {20240229, 'y', 4, 20280229},   {20231231, 'd', 1, 20240101},
        {20240301, 'd', -1, 20240229},  {20240228, 'd', 1, 20240229},
        {20240101, 'd', 366, 20250101}, {20190430, 'd', 1, 20190501},
        {20240401, 'd', 0, 20240401},   {18680101, 'd', -1, 0},
        {99991231, 'd', 1, 0},          {18680131, 'm', -1, 0},
        {99990101, 'y', 1, 0},          {20240101, 'd', -2147483647 - 1, 0},
    };
    for (const auto& c : cases) {
        CFmDate d = Day(c.from / 10000, c.from / 100 % 100, c.from % 100);
        const int ok = c.unit == 'd' ? d.AddDay(c.n) : c.unit == 'm' ? d.AddMonth(c.n) : d.AddYear(c.n);
        EXPECT_EQ(Number(d), c.expected) << c.from << " " << c.unit << " " << c.n;
        EXPECT_EQ(ok, c.expected ? 1 : 0);
    }
    CFmDate empty;
    EXPECT_EQ(empty.AddDay(1), 0);
    EXPECT_EQ(empty.IsEmpty(), 1);

    CFmDate d = Day(2024, 3, 1);
    CFmDate old = d++;
    EXPECT_EQ(Number(old), 20240301);
    EXPECT_EQ(Number(d), 20240302);
    EXPECT_EQ(Number(d - 2), 20240229);
    EXPECT_EQ(Number(--d), 20240301);
}

TEST(FmDateArithmetic, PrecisionAndEraAfterAMove)
{
    // Reiwa 1 as a year (2019-01-01 with Reiwa attached).
    CFmDate y = CFmDate::Create(kReiwa, 1, FMDATE_FLAG_NONE);
    CFmDate nextYear = y;
    nextYear.AddYear(1);
    EXPECT_EQ(Number(nextYear), 20200101);
    EXPECT_EQ(nextYear.GetPrecision(), FMDATE_PRECISION_YEAR);
    EXPECT_EQ(nextYear.GetReki(), kReiwa);
    EXPECT_EQ(nextYear.GetEraYear(), 2);

    CFmDate month = y;
    month.AddMonth(1);
    EXPECT_EQ(Number(month), 20190201);
    EXPECT_EQ(month.GetPrecision(), FMDATE_PRECISION_MONTH);
    EXPECT_EQ(month.GetReki(), kHeisei) << "a moved date carries the era of its day";

    CFmDate day = y;
    day.AddDay(1);
    EXPECT_EQ(day.GetPrecision(), FMDATE_PRECISION_DAY);
    EXPECT_EQ(day.GetReki(), kHeisei);
}

TEST(FmDateTruncate, CutsToMonthOrYearAndTakesTheEraOfThatDay)
{
    CFmDate d = Day(2019, 6, 15);
    d.Truncate(FMDATE_PRECISION_MONTH);
    EXPECT_EQ(Number(d), 20190601);
    EXPECT_EQ(d.GetPrecision(), FMDATE_PRECISION_MONTH);
    d.Truncate(2);
    EXPECT_EQ(Number(d), 20190101);
    EXPECT_EQ(d.GetPrecision(), FMDATE_PRECISION_YEAR);
    EXPECT_EQ(d.GetReki(), kHeisei) << "1 January 2019 is Heisei 31";
    EXPECT_EQ(d.GetEraYear(), 31);

    // A coarser date is not made finer, and unknown precisions do nothing.
    d.Truncate(FMDATE_PRECISION_MONTH);
    EXPECT_EQ(d.GetPrecision(), FMDATE_PRECISION_YEAR);
    CFmDate e = Day(2024, 4, 17);
    e.Truncate(0);
    e.Truncate(7);
    e.Truncate(-1);
    EXPECT_EQ(Number(e), 20240417);
    EXPECT_EQ(e.GetPrecision(), FMDATE_PRECISION_DAY);

    // Reiwa 1 as a year keeps its era while it is not cut further.
    CFmDate r = CFmDate::Create(kReiwa, 1, FMDATE_FLAG_NONE);
    r.Truncate(2);
    EXPECT_EQ(r.GetReki(), kReiwa);

    CFmDate empty;
    empty.Truncate(2);
    EXPECT_EQ(empty.IsEmpty(), 1);
}

TEST(FmDate, DayOfWeekAndComparison)
{
    struct Case {
        int y, m, d, weekday;
    } cases[] = {{2024, 4, 1, 1}, {2000, 1, 1, 6}, {1868, 1, 1, 3}, {2019, 5, 1, 3}, {2024, 4, 7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Day(c.y, c.m, c.d).GetDay(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(CFmDate().GetDay(), -1);

    // Dates compare by their day; precision and era take no part.
    const CFmDate reiwaYear = CFmDate::Create(kReiwa, 1, FMDATE_FLAG_NONE);
    EXPECT_TRUE(reiwaYear == Day(2019, 1, 1));
    EXPECT_TRUE(Day(2019, 4, 30) < Day(2019, 5, 1));
    EXPECT_TRUE(CFmDate() < Day(1868, 1, 1));
}

// The formats of the system, each with the options its callers pass.
TEST(FmDateFormat, GoldenTable)
{
    const CFmDate april = Day(2024, 4, 1);
    const CFmDate reiwa1 = Day(2019, 5, 1);
    const CFmDate lastShowa = Day(1989, 1, 7);
    const CFmDate firstHeisei = Day(1989, 1, 8);
    const CFmDate y2030 = Day(2030, 11, 23);
    const CFmDate y2005 = Day(2005, 12, 9);
    const CFmDate reiwaYear = CFmDate::Create(kReiwa, 1, FMDATE_FLAG_NONE);
    CFmDate heiseiYear = Day(2019, 6, 15);
    heiseiYear.Truncate(2);

    struct Case {
        const CFmDate* date;
        const char* format;
        int calendar, digits, firstYear;
        const char* expected;
    } cases[] = {
        {&april, "YYYYMMDD", 0, 1, 1, "20240401"},
        {&april, "YYYYMM", 0, 1, 1, "202404"},
        {&april, "YYYY/MM/DD", 0, 1, 0, "2024/04/01"},
        {&april, "MM/DD/YYYY", 0, 1, 1, "04/01/2024"},
        {&april, "MM/DD/YYYY", 0, 1, 0, "04/01/2024"},
        {&april, "MM/DD/YY", 0, 1, 1, "04/01/24"},
        {&y2005, "MM/DD/YY", 0, 1, 1, "12/09/05"},
        {&april, "YY", 1, 1, 0, "06"},
        {&april, "ＷＷYY", 1, 1, 0, "令和06"},
        {&april, "ＷＷYY", 1, 0, 0, "令和6"},
        {&april, "ＷＷYY", 1, 2, 0, "令和 6"},
        {&april, "ＷＷYY", 1, 0, 1, "令和6"},
        {&reiwa1, "ＷＷYY", 1, 0, 1, "令和元"},
        {&reiwa1, "ＷＷYY", 1, 1, 0, "令和01"},
        {&april, "ＷＷＹ", 1, 0, 1, "令和6"},
        {&reiwa1, "ＷＷＹ", 1, 0, 1, "令和元"},
        {&y2030, "ＷＷＹ", 1, 0, 1, "令和12"},
        {&april, "ＷＷYY年度", 1, 1, 0, "令和06年度"},
        {&april, "ＷＷYY年分", 1, 2, 0, "令和 6年分"},
        {&y2030, "ＷＷYY年分", 1, 2, 0, "令和12年分"},
        {&april, "ＷＷYY年MM月DD日", 1, 1, 0, "令和06年04月01日"},
        {&april, "ＷＷYY年MM月DD日", 1, 0, 0, "令和6年4月1日"},
        {&y2030, "ＷＷYY年MM月DD日", 1, 2, 0, "令和12年11月23日"},
        {&lastShowa, "ＷＷYY年MM月DD日", 1, 1, 0, "昭和64年01月07日"},
        {&firstHeisei, "ＷＷYY年MM月DD日", 1, 1, 0, "平成01年01月08日"},
        {&april, "ＷYY年MM月DD日", 1, 1, 0, "令和06年04月01日"},
        {&lastShowa, "ＷYY年MM月DD日", 1, 1, 0, "昭和64年01月07日"},
        {&april, "WYY･MM･DD", 1, 1, 0, "R06･04･01"},
        {&lastShowa, "WYY･MM･DD", 1, 1, 0, "S64･01･07"},
        {&reiwaYear, "ＷＷYY年分", 1, 2, 0, "令和 1年分"},
        {&reiwaYear, "ＷＷYY", 1, 0, 1, "令和元"},
        {&heiseiYear, "ＷＷYY", 1, 1, 0, "平成31"},
        {&april, "YYYY年", 0, 0, 0, "2024年"},
        // Trail bytes 'Y', 'M', 'D', 'W' of double-byte characters are text.
        {&april, "産信札集", 1, 1, 0, "産信札集"},
        {&april, "Y-M-D", 0, 1, 0, "Y-M-D"},
        // Options out of range give the empty text.
        {&april, "YYYY", 2, 1, 0, ""},
        {&april, "YYYY", 0, 3, 0, ""},
        {&april, "YYYY", 0, 1, 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bytes(c.date->GetFormat(c.format, c.calendar, c.digits, c.firstYear)), c.expected)
            << c.format << " (" << c.calendar << "," << c.digits << "," << c.firstYear << ")";
    }

    // Byte checks of the CP932 forms the callers count on.
    // The CSV era-date layout: 16 bytes, the two-kanji name in bytes 0 to 3.
    const CString csv = april.GetFormat("ＷYY年MM月DD日", 1, 1, 0);
    EXPECT_EQ(csv.GetLength(), 16);
    EXPECT_EQ(Bytes(csv.Left(4)), CFmDate::GetEraInfo(kReiwa)->names[0]);
    EXPECT_EQ(Bytes(april.GetFormat("WYY･MM･DD", 1, 1, 0)),
              "R06\xA5"
              "04\xA5"
              "01");
    EXPECT_EQ(Bytes(reiwa1.GetFormat("ＷＷＹ", 1, 0, 1)), "\x97\xDF\x98\x61\x8C\xB3");

    EXPECT_EQ(Bytes(CFmDate().GetFormat("YYYYMMDD", 0, 1, 1)), "");
    EXPECT_EQ(Bytes(april.GetFormat(nullptr, 0, 1, 1)), "");
}

}  // namespace
