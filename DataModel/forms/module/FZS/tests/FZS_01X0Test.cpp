// The resident-type confirmation sheet of the foreign module: the year
// headings, the second proposed answer, the ten-year window, the period of
// residence in the tax year with its parts and durations, the past-period and
// income-period rows and both carried totals. Scenarios worked out by hand
// from the sheet's rules; the tax year is the basic information's return date,
// the arrival and departure the module's basic data (entered month, day,
// year).
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"
#include "values/CmxIsValueFmDate.h"

#include <string>

using namespace kittest;

namespace {

class FzsResident : public CRvKitTest {};

// The return date of tax year 2023.
const RvCell kTaxYear2023 = {10, 0, "20231231"};

// The arrival date of the basic data.
std::vector<RvCell> Arrival(const char* year, const char* month, const char* day)
{
    return {{25309, 0, year}, {25307, 0, month}, {25308, 0, day}};
}

// The departure flag set with the departure date (an empty year leaves the date empty).
std::vector<RvCell> Departure(const char* year, const char* month, const char* day)
{
    std::vector<RvCell> cells = {{25321, 0, "TRUE"}, {25323, 0, month}, {25324, 0, day}};
    if (year)
        cells.push_back({25325, 0, year});
    return cells;
}

// The period of residence and its years, months and days.
std::vector<RvCell> Period(const char* first, const char* last, const char* years, const char* months, const char* days)
{
    return {{25858, 0, first}, {25859, 0, last}, {25868, 0, years}, {25869, 0, months}, {25870, 0, days}};
}

// A past-period row: first and last day in parts (year, month, day).
std::vector<RvCell> Stay(int row, const char* fy, const char* fm, const char* fd, const char* ly, const char* lm,
                         const char* ld)
{
    return {{25880, row, fy}, {25881, row, fm}, {25882, row, fd}, {25884, row, ly}, {25885, row, lm}, {25886, row, ld}};
}

const char* Caption(int year, int month, int day)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(year, month, day);
    return Stored(std::string("（") + static_cast<const char*>(date.GetFormat("ＷＷYY", 1, 2, 0)) + "年分）");
}

TEST_F(FzsResident, HeadingsAndTheSecondAnswer)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "tax year 2023", {kTaxYear2023},
         {{25819, 0, Caption(2023, 12, 31)}, {25878, 0, Caption(2023, 12, 31)}}},
        {__LINE__, "no return date", {}, {{25819, 0, "（年分）"}, {25878, 0, "（年分）"}}},
        {__LINE__, "the summary amount 0 proposes 2", {{26098, 0, "0"}},
         {{25825, 0, "2"}, {25826, 0, "2"}, {25827, 0, "0"}, {25828, 0, "1"}}},
        {__LINE__, "an empty summary amount proposes 0", {},
         {{25825, 0, "0"}, {25826, 0, "0"}, {25827, 0, "0"}, {25828, 0, "0"}}},
        {__LINE__, "a summary amount of 5 proposes 0", {{26098, 0, "5"}}, {{25825, 0, "0"}, {25826, 0, "0"}}},
        {__LINE__, "the answer typed over", {{26098, 0, "0"}, {25826, 0, "1", IDC_IC_INPUT}},
         {{25825, 0, "2"}, {25826, 0, "1"}, {25827, 0, "1"}, {25828, 0, "0"}}},
        {__LINE__, "no journeys: the first answer 2 and its flags", {},
         {{25821, 0, "2"}, {25822, 0, "0"}, {25823, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(FzsResident, TheTenYearWindow)
{
    // Eras: 4 Heisei, 5 Reiwa.
    // clang-format off
    Run({"FZS"}, {"RvFZS_0110"}, {
        {__LINE__, "tax year 2023", {kTaxYear2023},
         {{25838, 0, "20130101"}, {25843, 0, "20221231"}, {25848, 0, "2013"}, {25849, 0, "2022"},
          {25839, 0, "4"}, {25840, 0, "25"}, {25841, 0, "1"}, {25842, 0, "1"},
          {25844, 0, "5"}, {25845, 0, "4"}, {25846, 0, "12"}, {25847, 0, "31"}}},
        {__LINE__, "no return date: no window dates", {}, {{25838, 0, RV_NULL}, {25843, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsResident, ThePeriodOfResidenceInTheTaxYear)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "no arrival date: the whole year", {kTaxYear2023},
         Join(Period("20230101", "20231231", "1", "0", "0"),
              {{25861, 0, "2023"}, {25862, 0, "1"}, {25863, 0, "1"}, {25865, 0, "2023"}, {25866, 0, "12"},
               {25867, 0, "31"}, {25860, 0, "20230101"}, {25864, 0, "20231231"}})},
        {__LINE__, "arrival on 31 December of the year before",
         Join({kTaxYear2023}, Arrival("2022", "12", "31")), Period("20230101", "20231231", "1", "0", "0")},
        {__LINE__, "arrival on 30 December of the year before",
         Join({kTaxYear2023}, Arrival("2022", "12", "30")), Period("20230101", "20231231", "1", "0", "0")},
        {__LINE__, "arrival on 15 March: from the day after",
         Join({kTaxYear2023}, Arrival("2023", "3", "15")), Period("20230316", "20231231", "0", "9", "16")},
        {__LINE__, "arrival on 30 December: one day",
         Join({kTaxYear2023}, Arrival("2023", "12", "30")), Period("20231231", "20231231", "0", "0", "1")},
        {__LINE__, "arrival on 31 December of the tax year: no period",
         Join({kTaxYear2023}, Arrival("2023", "12", "31")),
         Join(Period(RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL),
              {{25861, 0, RV_NULL}, {25862, 0, RV_NULL}, {25863, 0, RV_NULL}, {25865, 0, RV_NULL},
               {25860, 0, RV_NULL}, {25864, 0, RV_NULL}})},
        {__LINE__, "arrival in the following year: no period",
         Join({kTaxYear2023}, Arrival("2024", "2", "1")), Period(RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL)},
        {__LINE__, "departure before the first day: no period",
         Join({{kTaxYear2023}, Arrival("2023", "3", "15"), Departure("2023", "2", "1")}),
         Period(RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL)},
        {__LINE__, "departure flag set without a date: no period",
         Join({{kTaxYear2023}, Arrival("2023", "3", "15"), Departure(nullptr, "2", "10")}),
         Period(RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL)},
        {__LINE__, "departure in the following year ends the period",
         Join({{kTaxYear2023}, Arrival("2023", "3", "15"), Departure("2024", "2", "10")}),
         Period("20230316", "20240210", "0", "10", "26")},
        {__LINE__, "departure within the year, arrival before it",
         Join({{kTaxYear2023}, Departure("2023", "6", "30")}), Period("20230101", "20230630", "0", "6", "0")},
        {__LINE__, "a departure date while the flag is clear is no end",
         Join({{kTaxYear2023}, Departure("2023", "6", "30"), {{25321, 0, "FALSE"}}}),
         Period("20230101", "20231231", "1", "0", "0")},
        {__LINE__, "the period follows a later arrival",
         Join({kTaxYear2023}, Arrival("2023", "3", "15")), Period("20230316", "20231231", "0", "9", "16"),
         {{{{25307, 0, "10"}}, Period("20231016", "20231231", "0", "2", "16")}}},
    });
    // clang-format on
}

TEST_F(FzsResident, ThePartsShowLeadingZerosAndCanBeTypedOver)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "a part typed over moves the rebuilt date and the durations",
         Join({kTaxYear2023}, Arrival("2023", "3", "15")), {{25860, 0, "20230316"}},
         {{{{25862, 0, "4", IDC_IC_INPUT}},
           {{25858, 0, "20230316"}, {25860, 0, "20230416"}, {25868, 0, "0"}, {25869, 0, "8"},
            {25870, 0, "16"}}}}},
    });
    // clang-format on
    MakeFamilies({"FZS"});
    std::string why;
    for (const RvCell& c : Join({kTaxYear2023}, Arrival("2023", "3", "5")))
        ASSERT_TRUE(SetValue(c, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(25861, 0).GetString()), "2023");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(25862, 0).GetString()), "03");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(25863, 0).GetString()), "06");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(25866, 0).GetString()), "12");
    ASSERT_TRUE(SetValue({25309, 0, "2023"}, why)) << why;
    ASSERT_TRUE(SetValue({25307, 0, "12"}, why)) << why;
    ASSERT_TRUE(SetValue({25308, 0, "31"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_TRUE(CIDObject::zGetBCDValue(25865, 0).IsNull());
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(25865, 0).GetString()), "");
}

TEST_F(FzsResident, PastPeriodsAndTheirCarriedTotal)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "6 m 20 d and 7 m 20 d: 0 y, 13 m, 40 d carry to 1 y 2 m 10 d",
         Join(Stay(0, "2015", "1", "1", "2015", "7", "20"), Stay(1, "2016", "1", "1", "2016", "8", "20")),
         {{25879, 0, "20150101"}, {25883, 0, "20150720"}, {25887, 0, "0"}, {25888, 0, "6"}, {25889, 0, "20"},
          {25887, 1, "0"}, {25888, 1, "7"}, {25889, 1, "20"},
          {25851, 0, "1"}, {25852, 0, "2"}, {25853, 0, "10"}, {25854, 0, "1"}, {25855, 0, "2"}, {25856, 0, "10"}}},
        {__LINE__, "a last day before the first: 0, 0, 0", Stay(0, "2015", "5", "1", "2015", "4", "1"),
         {{25887, 0, "0"}, {25888, 0, "0"}, {25889, 0, "0"}, {25851, 0, "0"}, {25852, 0, "0"}, {25853, 0, "0"}}},
        {__LINE__, "99 years are kept", Stay(0, "1901", "1", "1", "1999", "12", "31"),
         {{25887, 0, "99"}, {25888, 0, "0"}, {25889, 0, "0"}}},
        {__LINE__, "101 years are cleared, the months and days kept",
         Stay(0, "1900", "1", "1", "2000", "12", "31"),
         {{25887, 0, RV_NULL}, {25888, 0, "0"}, {25889, 0, "0"}, {25851, 0, RV_NULL}, {25852, 0, "0"}}},
        {__LINE__, "no rows: empty totals", {},
         {{25851, 0, RV_NULL}, {25852, 0, RV_NULL}, {25853, 0, RV_NULL}, {25854, 0, RV_NULL}}},
        {__LINE__, "typed days of 25 and 35: 2 months, 0 days",
         {{25890, 1, RV_ROWS}, {25889, 0, "25", IDC_IC_INPUT}, {25889, 1, "35", IDC_IC_INPUT}},
         {{25851, 0, RV_NULL}, {25852, 0, "2"}, {25853, 0, "0"}}},
        {__LINE__, "typed months of 30: 2 years 6 months, the typed total kept",
         {{25888, 0, "30", IDC_IC_INPUT}, {25854, 0, "9", IDC_IC_INPUT}},
         {{25851, 0, "2"}, {25852, 0, "6"}, {25853, 0, RV_NULL}, {25854, 0, "9"}, {25855, 0, "6"}}},
    });
    // clang-format on
}

TEST_F(FzsResident, IncomePeriodsAndTheTaxYearTotal)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "the whole year alone", {kTaxYear2023},
         {{25872, 0, "1"}, {25873, 0, "0"}, {25874, 0, "0"}, {25875, 0, "1"}, {25876, 0, "0"}, {25877, 0, "0"}}},
        {__LINE__, "9 m 16 d and an income period of 16 days carry into 10 months 2 days",
         Join({{kTaxYear2023}, Arrival("2023", "3", "15"),
               {{25894, 0, "5"}, {25895, 0, "5"}, {25898, 0, "5"}, {25899, 0, "20"}}}),
         {{25893, 0, "2023"}, {25897, 0, "2023"}, {25892, 0, "20230505"}, {25896, 0, "20230520"},
          {25900, 0, "0"}, {25901, 0, "0"}, {25902, 0, "16"},
          {25872, 0, "0"}, {25873, 0, "10"}, {25874, 0, "2"}}},
        {__LINE__, "income periods without a period of residence",
         Join({{kTaxYear2023}, Arrival("2023", "12", "31"),
               {{25894, 0, "1"}, {25895, 0, "1"}, {25898, 0, "4"}, {25899, 0, "30"},
                {25894, 1, "7"}, {25895, 1, "1"}, {25898, 1, "12"}, {25899, 1, "31"}}}),
         {{25900, 0, "0"}, {25901, 0, "4"}, {25902, 0, "0"}, {25901, 1, "6"},
          {25872, 0, "0"}, {25873, 0, "10"}, {25874, 0, "0"}}},
        {__LINE__, "the year of every income row follows the tax year",
         {{25894, 1, "1"}, {10, 0, "20240101"}}, {{25893, 0, "2024"}, {25893, 1, "2024"}, {25897, 1, "2024"}}},
    });
    // clang-format on
}

}  // namespace
