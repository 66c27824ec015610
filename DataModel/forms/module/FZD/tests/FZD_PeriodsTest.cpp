// The period and duration dialogs of the foreign module: the flagged
// residence periods and their days, the basic data's periods as texts, the
// further period reduced by two counts, the period within the tax year, the
// copied number, and the period of residence of the resident-type sheet with
// its parts and length. Scenarios worked out by hand from the dialogs' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

class FzdPeriods : public CRvKitTest {};

// A date of the dialogs in parts: the first part ID and the parts in ID order.
std::vector<RvCell> Parts(int first, const char* a, const char* b, const char* c)
{
    return {{first, 0, a}, {first + 1, 0, b}, {first + 2, 0, c}};
}

// A month and day in parts.
std::vector<RvCell> MonthDay(int first, const char* month, const char* day)
{
    return {{first, 0, month}, {first + 1, 0, day}};
}

std::string Shown(int id) { return std::string(CIDObject::zGetStringValue(id, 0).GetString()); }

TEST_F(FzdPeriods, TheDaysOfTheThreeResidencePeriods)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "flag clear with both dates: no days",
         Join(Parts(25624, "2024", "1", "1"), Parts(25628, "2024", "3", "31")),
         {{25623, 0, "20240101"}, {25627, 0, "20240331"}, {25631, 0, RV_NULL}, {25622, 0, "FALSE"}},
         {{{{25622, 0, "TRUE"}}, {{25631, 0, "91"}}}}},
        {__LINE__, "999 days counted both ends are kept",
         Join({Parts(25634, "2020", "1", "1"), Parts(25638, "2022", "9", "25"), {{25632, 0, "TRUE"}}}),
         {{25641, 0, "999"}}, {{{{25640, 0, "26"}}, {{25637, 0, "20220926"}, {25641, 0, RV_NULL}}}}},
        {__LINE__, "one day",
         Join({Parts(25644, "2024", "2", "29"), Parts(25648, "2024", "2", "29"), {{25642, 0, "TRUE"}}}),
         {{25651, 0, "1"}}},
        {__LINE__, "a first day after the last: no days",
         Join({Parts(25644, "2024", "3", "1"), Parts(25648, "2024", "2", "29"), {{25642, 0, "TRUE"}}}),
         {{25651, 0, RV_NULL}}},
        {__LINE__, "flag set, the last day missing", Join(Parts(25624, "2024", "1", "1"), {{25622, 0, "TRUE"}}),
         {{25627, 0, RV_NULL}, {25631, 0, RV_NULL}}},
        {__LINE__, "an invalid day gives no date", Join(Parts(25624, "2023", "2", "29"), {{25622, 0, "TRUE"}}),
         {{25623, 0, RV_NULL}, {25631, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzdPeriods, TheBasicDataPeriodsAndTheFurtherPeriod)
{
    // The further period is entered month, day, year: 25686, 25687, 25688 and
    // 25690, 25691, 25692; the basic data's NP start month, day, year 25338 to 25340.
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "1 to 30 April less 3 and 2 days",
         Join({Parts(25686, "4", "1", "2024"), Parts(25690, "4", "30", "2024"), {{25694, 0, "3"}, {25695, 0, "2"}}}),
         {{25685, 0, "20240401"}, {25689, 0, "20240430"}, {25693, 0, "24"}}},
        {__LINE__, "the same with the dates swapped",
         Join({Parts(25686, "4", "30", "2024"), Parts(25690, "4", "1", "2024"), {{25694, 0, "3"}, {25695, 0, "2"}}}),
         {{25693, 0, "24"}}},
        {__LINE__, "no first day: the counts alone, below 0", {{25694, 0, "3"}}, {{25693, 0, "-3"}}},
        {__LINE__, "nothing entered: 0", {}, {{25693, 0, "0"}, {25696, 0, "0"}}},
        {__LINE__, "a count's fraction is cut",
         Join({Parts(25686, "1", "1", "2024"), Parts(25690, "1", "11", "2024"), {{25694, 0, "2.9"}}}),
         {{25693, 0, "8"}}},
        {__LINE__, "the NP period's start as text, its flag copied",
         Join({{25336, 0, "TRUE"}}, Parts(25338, "4", "1", "2024")),
         {{25677, 0, "04/01/2024"}, {25678, 0, RV_NULL}, {25676, 0, "TRUE"}, {25679, 0, "FALSE"}}},
        {__LINE__, "the P and NR periods as text",
         Join({Parts(25348, "12", "31", "2023"), Parts(25352, "1", "5", "2024"), Parts(25358, "2", "29", "2024"),
               Parts(25362, "3", "1", "2024"), {{25356, 0, "TRUE"}}}),
         {{25680, 0, "12/31/2023"}, {25681, 0, "01/05/2024"}, {25683, 0, "02/29/2024"}, {25684, 0, "03/01/2024"},
          {25682, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(FzdPeriods, APeriodWithinTheTaxYear)
{
    // The years start as inputs; switched to calculation they take the tax year.
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "as created the years are empty inputs", {{10, 0, "20241231"}},
         {{25700, 0, RV_NULL}, {25704, 0, RV_NULL}, {25699, 0, RV_NULL}}},
        {__LINE__, "1 January to 31 March of the tax year",
         Join({{{10, 0, "20241231"}, {25700, 0, RV_NULL, IDC_IC_CALC}, {25704, 0, RV_NULL, IDC_IC_CALC}},
               MonthDay(25701, "1", "1"), MonthDay(25705, "3", "31")}),
         {{25700, 0, "2024"}, {25704, 0, "2024"}, {25699, 0, "20240101"}, {25703, 0, "20240331"},
          {25707, 0, "0"}, {25708, 0, "3"}, {25709, 0, "0"}}},
        {__LINE__, "a first day after the last: 0, 0, 0",
         Join({{{10, 0, "20241231"}, {25700, 0, RV_NULL, IDC_IC_CALC}, {25704, 0, RV_NULL, IDC_IC_CALC}},
               MonthDay(25701, "3", "1"), MonthDay(25705, "1", "1")}),
         {{25707, 0, "0"}, {25708, 0, "0"}, {25709, 0, "0"}}},
        {__LINE__, "years typed: a period of more than 99 years loses its years",
         Join({{{25700, 0, "1900"}, {25704, 0, "2000"}}, MonthDay(25701, "1", "1"),
               MonthDay(25705, "12", "31")}),
         {{25707, 0, RV_NULL}, {25708, 0, "0"}, {25709, 0, "0"}}},
        {__LINE__, "the number and its copy", {{25787, 0, "12"}}, {{25788, 0, "12"}, {25789, 0, "FALSE"}},
         {{{{25788, 0, "7", IDC_IC_INPUT}, {25787, 0, "13"}}, {{25788, 0, "7"}}}}},
    });
    // clang-format on
    MakeFamilies({"FZD"});
    std::string why;
    ASSERT_TRUE(SetValue({10, 0, "20241231"}, why)) << why;
    ASSERT_TRUE(SetValue({25700, 0, RV_NULL, IDC_IC_CALC}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(Shown(25700), "2024");
    EXPECT_EQ(Mode(25704), 1);
}

TEST_F(FzdPeriods, ThePeriodOfResidenceOfTheResidentTypeSheet)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "16 March to 31 December 2023",
         {{25858, 0, "20230316"}, {25859, 0, "20231231"}},
         {{25791, 0, "2023"}, {25792, 0, "3"}, {25793, 0, "16"}, {25796, 0, "2023"}, {25797, 0, "12"},
          {25798, 0, "31"}, {25790, 0, "20230316"}, {25795, 0, "20231231"}, {25799, 0, "0"}, {25800, 0, "9"},
          {25801, 0, "16"}, {25794, 0, "FALSE"}}},
        {__LINE__, "no period", {},
         {{25791, 0, RV_NULL}, {25792, 0, RV_NULL}, {25793, 0, RV_NULL}, {25796, 0, RV_NULL}, {25797, 0, RV_NULL},
          {25798, 0, RV_NULL}, {25790, 0, RV_NULL}, {25795, 0, RV_NULL}, {25799, 0, RV_NULL}, {25800, 0, RV_NULL},
          {25801, 0, RV_NULL}}},
        {__LINE__, "a first day after the last", {{25858, 0, "20231001"}, {25859, 0, "20230930"}},
         {{25799, 0, "0"}, {25800, 0, "0"}, {25801, 0, "0"}}},
        {__LINE__, "a month typed over moves the first day",
         {{25858, 0, "20230316"}, {25859, 0, "20231231"}, {25792, 0, "4", IDC_IC_INPUT}},
         {{25790, 0, "20230416"}, {25800, 0, "8"}, {25801, 0, "16"}}},
    });
    // clang-format on
    MakeFamilies({"FZD"});
    std::string why;
    ASSERT_TRUE(SetValue({25858, 0, "20230305"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(Shown(25791), "2023");
    EXPECT_EQ(Shown(25792), "03");
    EXPECT_EQ(Shown(25793), "05");
    EXPECT_EQ(Shown(25796), "");
}

}  // namespace
