#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/calendar/Clock.h"
#include "values/CmxIsValueFmDate.h"

namespace {

using Date = CCmxIsValueFmDate;

// "null" or the YYYYMMDD number, for readable failures.
std::string Show(const Date& d)
{
    long n = 0;
    return d.GetSeireki(n) ? std::to_string(n) : "null";
}

std::string Bytes(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

struct Wareki {
    CmxGENGO era;
    int eraYear, month, day;
};

Wareki WarekiOf(const Date& d)
{
    Wareki w{CMX_GENGO_LATEST, -1, -1, -1};
    d.GetWareki(w.era, w.eraYear, w.month, w.day);
    return w;
}

TEST(DateValue, SettersRefuseInvalidDatesAndNullTheValue)
{
    struct Case {
        long number;
        const char* expected;
    } cases[] = {
        {20240229, "20240229"}, {20230229, "null"},  {20240230, "null"},  {20241301, "null"}, {20240001, "null"},
        {20240100, "null"},     {0, "null"},         {-20240101, "null"}, {18671231, "null"}, {18680101, "18680101"},
        {99991231, "99991231"}, {100000101, "null"},
    };
    for (const auto& c : cases) {
        Date d(2000, 1, 1);  // set before, so a refusal must null it
        const int ok = d.SetSeireki(c.number);
        EXPECT_EQ(Show(d), c.expected) << c.number;
        EXPECT_EQ(ok, std::string(c.expected) == "null" ? 0 : 1) << c.number;
        EXPECT_EQ(Show(Date(c.number)), c.expected);
    }

    // Parts out of their fields are refused, not read into the next field
    // (January 201st would otherwise read as 1 March).
    struct Parts {
        int y, m, d;
        const char* expected;
    } parts[] = {
        {2024, 2, 29, "20240229"}, {2023, 2, 29, "null"}, {2024, 13, 1, "null"}, {2023, 1, 201, "null"},
        {2024, 4, -70, "null"},    {2024, 0, 31, "null"}, {2024, 4, 31, "null"}, {2024, 12, 31, "20241231"},
    };
    for (const auto& p : parts) {
        Date d(2000, 1, 1);
        d.SetSeireki(p.y, p.m, p.d);
        EXPECT_EQ(Show(d), p.expected) << p.y << "/" << p.m << "/" << p.d;
    }
}

TEST(DateValue, EraDatesAtTheBoundaries)
{
    struct Case {
        CmxGENGO era;
        int eraYear, month, day;
        const char* expected;
    } cases[] = {
        {CMX_GENGO_HEISEI, 31, 4, 30, "20190430"},   {CMX_GENGO_HEISEI, 31, 5, 1, "null"},
        {CMX_GENGO_REIWA, 1, 5, 1, "20190501"},      {CMX_GENGO_REIWA, 1, 4, 30, "null"},
        {CMX_GENGO_REIWA, 4, 1, 1, "20220101"},      {CMX_GENGO_HEISEI, 19, 4, 1, "20070401"},
        {CMX_GENGO_HEISEI, 20, 1, 1, "20080101"},    {CMX_GENGO_HEISEI, 21, 12, 31, "20091231"},
        {CMX_GENGO_HEISEI, 24, 2, 29, "20120229"},   {CMX_GENGO_HEISEI, 31, 2, 30, "null"},
        {CMX_GENGO_SHOWA, 64, 1, 7, "19890107"},     {CMX_GENGO_HEISEI, 1, 1, 7, "null"},
        {CMX_GENGO_LATEST, 2, 1, 1, "20200101"},     {CMX_GENGO_NONE, 1, 1, 1, "null"},
        {static_cast<CmxGENGO>(6), 1, 1, 1, "null"}, {static_cast<CmxGENGO>(-2), 1, 1, 1, "null"},
    };
    for (const auto& c : cases) {
        Date d(2000, 1, 1);
        const int ok = d.SetWareki(c.era, c.eraYear, c.month, c.day, FMDATE_FLAG_NONE);
        EXPECT_EQ(Show(d), c.expected) << c.era << "/" << c.eraYear << "/" << c.month << "/" << c.day;
        EXPECT_EQ(ok, std::string(c.expected) == "null" ? 0 : 1);
    }
    Date d(CMX_GENGO_REIWA, 6, 4, 1, static_cast<FmDateFlags>(1));
    EXPECT_TRUE(d.IsNull()) << "unknown flags are refused";

    const Wareki last = WarekiOf(Date(2019, 4, 30));
    EXPECT_EQ(last.era, CMX_GENGO_HEISEI);
    EXPECT_EQ(last.eraYear, 31);
    const Wareki first = WarekiOf(Date(2019, 5, 1));
    EXPECT_EQ(first.era, CMX_GENGO_REIWA);
    EXPECT_EQ(first.eraYear, 1);
    EXPECT_EQ(first.month, 5);
    EXPECT_EQ(first.day, 1);
    EXPECT_EQ(Date(2022, 6, 1).GetEraYear(), 4);
}

TEST(DateValue, YearOnlyAndYearMonthDatesKeepTheirEra)
{
    // Reiwa 1 as a year: the year 2019, shown as Reiwa 1 although 1 January
    // 2019 is Heisei 31.
    const Date reiwa1(CMX_GENGO_REIWA, 1, FMDATE_FLAG_NONE);
    ASSERT_FALSE(reiwa1.IsNull());
    EXPECT_EQ(Show(reiwa1), "20190101");
    const Wareki w = WarekiOf(reiwa1);
    EXPECT_EQ(w.era, CMX_GENGO_REIWA);
    EXPECT_EQ(w.eraYear, 1);
    EXPECT_EQ(Bytes(reiwa1.GetFormat("ＷＷYY", 1, 1, 0)), "令和01");
    EXPECT_EQ(reiwa1.GetFmDate().GetPrecision(), FMDATE_PRECISION_YEAR);

    // Copies keep it, also through the calendar date.
    const Date copy = reiwa1;
    EXPECT_EQ(WarekiOf(copy).era, CMX_GENGO_REIWA);
    const Date viaFmDate(reiwa1.GetFmDate());
    EXPECT_EQ(WarekiOf(viaFmDate).era, CMX_GENGO_REIWA);

    // The same day as a truncated date carries the era of 1 January.
    Date truncated(2019, 6, 15);
    truncated.Truncate(2);
    EXPECT_EQ(Show(truncated), "20190101");
    EXPECT_EQ(WarekiOf(truncated).era, CMX_GENGO_HEISEI);
    EXPECT_EQ(WarekiOf(truncated).eraYear, 31);
    EXPECT_EQ(truncated == reiwa1, 1) << "both stand for the year 2019";

    struct Case {
        CmxGENGO era;
        int eraYear, month;  // month 0: year-only
        const char* expected;
    } cases[] = {
        {CMX_GENGO_HEISEI, 31, 0, "20190101"}, {CMX_GENGO_HEISEI, 32, 0, "null"},
        {CMX_GENGO_SHOWA, 1, 12, "19261201"},  {CMX_GENGO_SHOWA, 1, 11, "null"},
        {CMX_GENGO_HEISEI, 31, 4, "20190401"}, {CMX_GENGO_HEISEI, 31, 5, "null"},
        {CMX_GENGO_REIWA, 1, 4, "null"},       {CMX_GENGO_REIWA, 6, 13, "null"},
        {CMX_GENGO_NONE, 1, 0, "null"},        {CMX_GENGO_LATEST, 1, 0, "20190101"},
    };
    for (const auto& c : cases) {
        Date d(2000, 1, 1);
        const int ok = c.month == 0 ? d.SetWareki(c.era, c.eraYear, FMDATE_FLAG_NONE)
                                    : d.SetWareki(c.era, c.eraYear, c.month, FMDATE_FLAG_NONE);
        EXPECT_EQ(Show(d), c.expected) << c.era << "/" << c.eraYear << "/" << c.month;
        EXPECT_EQ(ok, std::string(c.expected) == "null" ? 0 : 1);
    }
    const Wareki showa1 = WarekiOf(Date(CMX_GENGO_SHOWA, 1, 12, FMDATE_FLAG_NONE));
    EXPECT_EQ(showa1.era, CMX_GENGO_SHOWA);
    EXPECT_EQ(showa1.month, 12);
    EXPECT_EQ(showa1.day, 1);
}

TEST(DateValue, NullTravelsThroughEveryOperation)
{
    Date n;
    EXPECT_TRUE(n.IsNull());
    EXPECT_EQ(n.GetIsValueType(), CMX_VALUE_DATE);
    n.AddDay(5);
    n.AddMonth(-1);
    n.AddYear(2);
    n += 3;
    n -= 3;
    ++n;
    n--;
    n.Truncate(2);
    EXPECT_TRUE((n + 1).IsNull());
    EXPECT_TRUE((n - 1).IsNull());
    EXPECT_TRUE(n.IsNull());
    EXPECT_EQ(n.Date().GetDateData().GetYear(), 0) << "a null date holds the empty date part";

    long number = 99;
    EXPECT_EQ(n.GetSeireki(number), 0);
    EXPECT_EQ(number, 0);
    int y = 9, m = 9, d = 9;
    EXPECT_EQ(n.GetSeireki(y, m, d), 0);
    EXPECT_EQ(y + m + d, 0);
    const Wareki w = WarekiOf(n);
    EXPECT_EQ(w.era, CMX_GENGO_NONE);
    EXPECT_EQ(w.eraYear + w.month + w.day, 0);
    EXPECT_EQ(n.GetEraYear(), 0);
    EXPECT_EQ(Bytes(n.GetFormat("YYYYMMDD", 0, 1, 1)), "");
    CFmDate fm(2024, 1, 1);
    EXPECT_EQ(n.GetFmDate(fm), 0);
    EXPECT_EQ(fm.IsEmpty(), 1);

    // Clear empties a set date the same way.
    Date s(2024, 4, 1);
    s.Clear();
    EXPECT_TRUE(s.IsNull());
    EXPECT_EQ(s.Date().GetDateData().GetYear(), 0);
}

TEST(DateValue, ArithmeticAndItsLimits)
{
    struct Case {
        long from;
        char unit;
        int n;
        const char* expected;
    } cases[] = {
        {20240131, 'm', 1, "20240229"},   {20230131, 'm', 1, "20230228"},   {20240229, 'y', 1, "20250228"},
        {20240229, 'y', -1, "20230228"},  {20231231, 'd', 1, "20240101"},   {20240301, 'd', -1, "20240229"},
        {20240301, 'd', 0, "20240301"},   {20190430, 'd', 1, "20190501"},   {99991231, 'd', 1, "null"},
        {18680101, 'd', -1, "null"},      {20240101, 'd', INT_MIN, "null"}, {20240101, 'y', INT_MAX, "null"},
        {20240101, 'm', INT_MIN, "null"},
    };
    for (const auto& c : cases) {
        Date d(c.from);
        if (c.unit == 'd')
            d.AddDay(c.n);
        else if (c.unit == 'm')
            d.AddMonth(c.n);
        else
            d.AddYear(c.n);
        EXPECT_EQ(Show(d), c.expected) << c.from << " " << c.unit << " " << c.n;
    }

    Date d(2024, 2, 28);
    EXPECT_EQ(Show(d + 1), "20240229");
    EXPECT_EQ(Show(d - 28), "20240131");
    EXPECT_EQ(Show(++d), "20240229");
    const Date old = d++;
    EXPECT_EQ(Show(old), "20240229");
    EXPECT_EQ(Show(d), "20240301");
    EXPECT_EQ(Show(d--), "20240301");
    EXPECT_EQ(Show(--d), "20240228");
    d -= INT_MIN;
    EXPECT_EQ(Show(d), "null");
}

TEST(DateValue, ComparisonsWithNull)
{
    const Date n, a(2024, 4, 1), b(2024, 4, 2);
    struct Case {
        const Date *l, *r;
        int eq, ne, lt, gt, le, ge;
    } cases[] = {
        {&n, &n, 1, 0, 0, 0, 1, 1}, {&n, &a, 0, 1, 1, 0, 1, 0}, {&a, &n, 0, 1, 0, 1, 0, 1},
        {&a, &a, 1, 0, 0, 0, 1, 1}, {&a, &b, 0, 1, 1, 0, 1, 0}, {&b, &a, 0, 1, 0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(*c.l) + " vs " + Show(*c.r));
        EXPECT_EQ(*c.l == *c.r, c.eq);
        EXPECT_EQ(*c.l != *c.r, c.ne);
        EXPECT_EQ(*c.l < *c.r, c.lt);
        EXPECT_EQ(*c.l > *c.r, c.gt);
        EXPECT_EQ(*c.l <= *c.r, c.le);
        EXPECT_EQ(*c.l >= *c.r, c.ge);
    }
}

TEST(DateValue, OleDateTimeInAndOut)
{
    // In: by the status of the value.
    Date d(2000, 1, 1);
    EXPECT_EQ(d.SetOleDateTime(COleDateTime(2024, 4, 1, 13, 45, 10)), 1);
    EXPECT_EQ(Show(d), "20240401");
    COleDateTime nullValue(2024, 4, 1, 0, 0, 0);
    nullValue.SetStatus(COleDateTime::null);
    EXPECT_EQ(d.SetOleDateTime(nullValue), 1) << "a null date-time is a null date, not a failure";
    EXPECT_TRUE(d.IsNull());
    d.SetSeireki(20000101);
    EXPECT_EQ(d.SetOleDateTime(COleDateTime(2023, 2, 29, 0, 0, 0)), 0);
    EXPECT_TRUE(d.IsNull());
    d.SetSeireki(20000101);
    EXPECT_EQ(d.SetOleDateTime(COleDateTime(1800, 1, 1, 0, 0, 0)), 0) << "before the first era";
    EXPECT_TRUE(d.IsNull());
    COleDateTime odd(2024, 4, 1, 0, 0, 0);
    odd.SetStatus(static_cast<COleDateTime::DateTimeStatus>(3));
    d.SetSeireki(20000101);
    EXPECT_EQ(d.SetOleDateTime(odd), 0);
    EXPECT_TRUE(d.IsNull());
    EXPECT_EQ(Show(Date(COleDateTime(2019, 4, 30, 23, 59, 59))), "20190430");

    // Out: midnight, so whole days between two dates are their distance.
    COleDateTime out(1.5);
    EXPECT_EQ(Date(2024, 3, 1).GetOleDateTime(out), 1);
    EXPECT_EQ(out.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(out.GetHour(), 0);
    EXPECT_EQ((Date(2024, 3, 1).GetOleDateTime() - Date(2023, 3, 1).GetOleDateTime()).GetDays(), 366);

    EXPECT_EQ(Date().GetOleDateTime(out), 0);
    EXPECT_EQ(out.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(out.GetValue(), 0.0);
    const COleDateTime byValue = Date().GetOleDateTime();
    EXPECT_EQ(byValue.GetStatus(), COleDateTime::null);
    EXPECT_DOUBLE_EQ(byValue.GetValue(), 0.0);
}

TEST(DateValue, FormatPassesThroughAndNullIsEmpty)
{
    struct Case {
        const Date date;
        const char* format;
        int a, b, c;
        const char* expected;
    } cases[] = {
        {Date(2024, 1, 1), "ＷＷYY", 1, 1, 0, "令和06"},
        {Date(2024, 1, 1), "ＷＷYY", 1, 0, 0, "令和6"},
        {Date(2024, 4, 1), "ＷＷYY年分", 1, 2, 0, "令和 6年分"},
        {Date(2024, 4, 1), "ＷＷYY年度", 1, 1, 0, "令和06年度"},
        {Date(2024, 4, 1), "WYY･MM･DD", 1, 1, 0, "R06･04･01"},
        {Date(2024, 4, 1), "ＷYY年MM月DD日", 1, 1, 0, "令和06年04月01日"},
        {Date(2024, 4, 1), "ＷＷYY年MM月DD日", 1, 0, 0, "令和6年4月1日"},
        {Date(2024, 4, 1), "YYYYMM", 0, 1, 1, "202404"},
        {Date(2024, 4, 1), "YY", 1, 1, 0, "06"},
        {Date(2024, 4, 1), "MM/DD/YYYY", 0, 1, 1, "04/01/2024"},
        {Date(CMX_GENGO_REIWA, 1, FMDATE_FLAG_NONE), "ＷＷＹ", 1, 0, 1, "令和元"},
        {Date(), "ＷＷYY", 1, 1, 0, ""},
        {Date(), "YYYYMMDD", 0, 1, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bytes(c.date.GetFormat(c.format, c.a, c.b, c.c)), c.expected) << c.format;

    // The year text of the tax-year lists reads back through the era name.
    const CString text = Date(2024, 1, 1).GetFormat("ＷＷYY年分", 1, 2, 0);
    EXPECT_EQ(CmxGetGengo(text.Left(4)), CMX_GENGO_REIWA);
    EXPECT_EQ(std::atoi(text.Mid(4)), 6);
}

TEST(DateValue, AgeCounting)
{
    struct Case {
        long birth, reference;
        int age;
    } cases[] = {
        {20000315, 20240314, 23}, {20000315, 20240315, 24}, {20000315, 20240316, 24}, {20000229, 20230228, 22},
        {20000229, 20230301, 23}, {20000229, 20240228, 23}, {20000229, 20240229, 24}, {20001231, 20011230, 0},
        {20001231, 20011231, 1},  {20000315, 0, 0},         {0, 20240315, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmxCalcAge(Date(c.birth), Date(c.reference)), c.age) << c.birth << " on " << c.reference;

    CFixedClock clock(2024, 3, 15);
    EXPECT_EQ(Show(CmxGetMachineDate()), "20240315");
    EXPECT_EQ(CmxCalcAge(Date(20000316)), 23);
    EXPECT_EQ(CmxCalcAge(Date(20000315)), 24);
}

TEST(EraFunctions, ConversionsAndLookups)
{
    struct Index {
        int index;
        CmxGENGO era;
    } indexes[] = {{0, CMX_GENGO_MEIJI}, {1, CMX_GENGO_TAISHO}, {2, CMX_GENGO_SHOWA}, {3, CMX_GENGO_HEISEI},
                   {4, CMX_GENGO_REIWA}, {5, CMX_GENGO_NONE},   {-1, CMX_GENGO_NONE}};
    for (const auto& c : indexes)
        EXPECT_EQ(CmxConvertGengo(c.index), c.era) << c.index;
    EXPECT_EQ(CmxConvertGengo(CMX_GENGO_MEIJI), 0);
    EXPECT_EQ(CmxConvertGengo(CMX_GENGO_REIWA), 4);
    EXPECT_EQ(CmxConvertGengo(CMX_GENGO_LATEST), 4);
    EXPECT_EQ(CmxConvertGengo(CMX_GENGO_NONE), -1);
    EXPECT_EQ(CmxConvertGengo(static_cast<CmxGENGO>(6)), -1);

    EXPECT_EQ(CmxIsEraAvailable(CMX_GENGO_REIWA), 1);
    EXPECT_EQ(CmxIsEraAvailable(CMX_GENGO_LATEST), 1);
    EXPECT_EQ(CmxIsEraAvailable(CMX_GENGO_NONE), 0);
    EXPECT_EQ(CmxIsEraAvailable(static_cast<CmxGENGO>(6)), 0);

    struct Era {
        CmxGENGO era;
        long start;
        const char *kanji, *shortName, *letter;
    } eras[] = {
        {CMX_GENGO_MEIJI, 18680101, "明治", "明", "M"}, {CMX_GENGO_TAISHO, 19120730, "大正", "大", "T"},
        {CMX_GENGO_SHOWA, 19261225, "昭和", "昭", "S"}, {CMX_GENGO_HEISEI, 19890108, "平成", "平", "H"},
        {CMX_GENGO_REIWA, 20190501, "令和", "令", "R"},
    };
    for (const auto& e : eras) {
        EXPECT_EQ(CmxGetGengoStartDate(e.era), e.start);
        EXPECT_EQ(Bytes(CmxGetGengoString(CMX_GENGO_HENKAN_KANJI, e.era)), e.kanji);
        EXPECT_EQ(Bytes(CmxGetGengoString(CMX_GENGO_HENKAN_SHORT, e.era)), e.shortName);
        EXPECT_EQ(Bytes(CmxGetGengoString(2, e.era)), e.letter);
        for (const char* name : {e.kanji, e.shortName, e.letter})
            EXPECT_EQ(CmxGetGengo(CString(name)), e.era) << name;
        EXPECT_EQ(CmxGetGengo(CMX_GENGO_HENKAN_SHORT, CString(e.shortName)), e.era);
        EXPECT_EQ(CmxGetGengo(CMX_GENGO_HENKAN_KANJI, CString(e.shortName)), CMX_GENGO_NONE);
        // The first "start date" is the first valid date of its era.
        const Date first(e.start);
        EXPECT_EQ(WarekiOf(first).era, e.era);
        EXPECT_EQ(WarekiOf(first - 1).era, e.era == CMX_GENGO_MEIJI ? CMX_GENGO_NONE : e.era - 1);
    }
    EXPECT_EQ(CmxGetGengoStartDate(CMX_GENGO_LATEST), 20190501);
    EXPECT_EQ(CmxGetGengoStartDate(CMX_GENGO_NONE), 0);
    EXPECT_EQ(Bytes(CmxGetGengoString(0, 6)), "");
    EXPECT_EQ(Bytes(CmxGetGengoString(3, 5)), "");
    EXPECT_EQ(Bytes(CmxGetGengoString(-1, 5)), "");
    EXPECT_EQ(CmxGetGengo(CString("X")), CMX_GENGO_NONE);
    EXPECT_EQ(CmxGetGengo(CString("r")), CMX_GENGO_NONE) << "the comparison is case-sensitive";
    EXPECT_EQ(CmxGetGengo(CString("")), CMX_GENGO_NONE);
    EXPECT_EQ(CmxGetGengo(7, CString("")), CMX_GENGO_NONE) << "an unknown form matches nothing";
    EXPECT_EQ(CmxGetGengo(0, CString("令和")), CMX_GENGO_REIWA);
}

TEST(EraFunctions, WesternAndEraNumbers)
{
    CmxGENGO era = CMX_GENGO_NONE;
    int y = 0, m = 0, d = 0;
    EXPECT_EQ(CmxSeirekiToWareki(20190430, era, y, m, d), 1);
    EXPECT_EQ(era, CMX_GENGO_HEISEI);
    EXPECT_EQ(y, 31);
    EXPECT_EQ(CmxSeirekiToWareki(20190501, era, y, m, d), 1);
    EXPECT_EQ(era, CMX_GENGO_REIWA);
    EXPECT_EQ(y, 1);
    era = CMX_GENGO_SHOWA;
    y = m = d = 7;
    EXPECT_EQ(CmxSeirekiToWareki(20190230, era, y, m, d), 0);
    EXPECT_EQ(era, CMX_GENGO_SHOWA) << "outputs untouched on failure";
    EXPECT_EQ(y, 7);

    struct Case {
        CmxGENGO era;
        int y, m, d;
        long expected;  // 0: refused
    } cases[] = {
        {CMX_GENGO_REIWA, 4, 1, 1, 20220101},   {CMX_GENGO_HEISEI, 19, 1, 1, 20070101},
        {CMX_GENGO_HEISEI, 20, 1, 1, 20080101}, {CMX_GENGO_HEISEI, 21, 1, 1, 20090101},
        {CMX_GENGO_HEISEI, 24, 1, 1, 20120101}, {CMX_GENGO_HEISEI, 31, 5, 1, 0},
        {CMX_GENGO_NONE, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        long number = -5;
        EXPECT_EQ(CmxWarekiToSeireki(c.era, c.y, c.m, c.d, number), c.expected ? 1 : 0);
        EXPECT_EQ(number, c.expected ? c.expected : -5) << c.era << "/" << c.y;
    }
}

}  // namespace
