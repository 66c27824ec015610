// The basic data of the foreign module: the copies of the basic information,
// the sex in English and the birth date in parts, the dates of month, day and
// year, the days of the residence periods, and the control that copies the
// company name and the periods into the company rows. Scenarios worked out
// by hand from the basic data's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <string>
#include <vector>

using namespace kittest;

namespace {

class FzsKihon : public CRvKitTest {};

// The company rows of the compensation input sheet, given member by member.
class FzsCompanyRows : public CRvKitTest {
protected:
    FzsCompanyRows()
    {
        std::vector<int> members = {25940, 25941};
        for (int id = 25944; id <= 25975; ++id)
            members.push_back(id);
        m_StandInFirst = {{25977, members}};
    }
};

// The month, day and year parts of a date whose month item is `month`.
std::vector<RvCell> Mdy(int month, const char* m, const char* d, const char* y)
{
    return {{month, 0, m}, {month + 1, 0, d}, {month + 2, 0, y}};
}

TEST_F(FzsKihon, CopiesOfTheBasicInformation)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "every copy takes its source",
         {{2, 0, "A01"}, {4, 0, "Smith"}, {29, 0, "Minato 1"}, {30, 0, "Tower 5"}, {25, 0, "105"},
          {26, 0, "0011"}, {38, 0, "03"}, {39, 0, "1234"}, {40, 0, "5678"}, {16, 0, "Shiba"}},
         {{25269, 0, "A01"}, {25270, 0, "Smith"}, {25295, 0, "Minato 1"}, {25296, 0, "Tower 5"},
          {25297, 0, "105"}, {25298, 0, "0011"}, {25299, 0, "03"}, {25300, 0, "1234"}, {25301, 0, "5678"},
          {25367, 0, "Shiba"}}},
        {__LINE__, "a null source gives a null copy", {{4, 0, "Smith"}},
         {{25270, 0, "Smith"}, {25269, 0, RV_NULL}, {25295, 0, RV_NULL}, {25367, 0, RV_NULL}},
         {{{{4, 0, RV_NULL}}, {{25270, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(FzsKihon, SexTextAndBirthDateParts)
{
    // Item 60 holds the position: 0 the male code 1, 1 the female code 2.
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "male, and the text stays when the choice is cleared", {{60, 0, "0"}}, {{25274, 0, "Male"}},
         {{{{60, 0, RV_NULL}}, {{25274, 0, "Male"}}}, {{{60, 0, "1"}}, {{25274, 0, "FeMale"}}}}},
        {__LINE__, "never chosen: no text", {}, {{25274, 0, RV_NULL}}},
        {__LINE__, "the birth date in month, day, year", {{61, 0, "19800709"}},
         {{25276, 0, "7"}, {25277, 0, "9"}, {25278, 0, "1980"}},
         {{{{61, 0, RV_NULL}}, {{25276, 0, RV_NULL}, {25277, 0, RV_NULL}, {25278, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(FzsKihon, DatesFromMonthDayAndYear)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "arrival 2/29/2024", Mdy(25307, "2", "29", "2024"), {{25306, 0, "20240229"}}},
        {__LINE__, "arrival 2/30/2020 is no date", Mdy(25307, "2", "30", "2020"), {{25306, 0, RV_NULL}}},
        {__LINE__, "an empty day gives no date", {{25307, 0, "4"}, {25309, 0, "2024"}}, {{25306, 0, RV_NULL}}},
        {__LINE__, "the other nine dates read their own parts",
         Join({Mdy(25314, "1", "2", "2021"), Mdy(25318, "3", "4", "2022"), Mdy(25323, "5", "6", "2023"),
               Mdy(25338, "7", "8", "2024"), Mdy(25342, "9", "10", "2025"), Mdy(25348, "11", "12", "2026"),
               Mdy(25352, "12", "13", "2027"), Mdy(25358, "1", "14", "2028"), Mdy(25362, "2", "15", "2029")}),
         {{25313, 0, "20210102"}, {25317, 0, "20220304"}, {25322, 0, "20230506"}, {25337, 0, "20240708"},
          {25341, 0, "20250910"}, {25347, 0, "20261112"}, {25351, 0, "20271213"}, {25357, 0, "20280114"},
          {25361, 0, "20290215"}}},
    });
    // clang-format on
}

// A period from start to end (month item of the start, of the end) and its days.
struct PeriodCase {
    int line;
    const char* name;
    std::vector<const char*> start;  // month, day, year
    std::vector<const char*> end;
    const char* days;
};

const std::vector<PeriodCase> kPeriods = {
    {__LINE__, "1 April to 31 December", {"4", "1", "2024"}, {"12", "31", "2024"}, "275"},
    {__LINE__, "a leap year whole", {"1", "1", "2024"}, {"12", "31", "2024"}, "366"},
    {__LINE__, "one day", {"4", "1", "2024"}, {"4", "1", "2024"}, "1"},
    {__LINE__, "the start after the end", {"4", "2", "2024"}, {"4", "1", "2024"}, RV_NULL},
    {__LINE__, "999 days", {"1", "1", "2021"}, {"9", "26", "2023"}, "999"},
    {__LINE__, "1,000 days", {"1", "1", "2021"}, {"9", "27", "2023"}, RV_NULL},
    {__LINE__, "no end", {"4", "1", "2024"}, {RV_NULL, RV_NULL, RV_NULL}, RV_NULL},
};

// Each case for the three periods at once: start month items 25338, 25348,
// 25358, end month items four above, days 25345, 25355, 25365.
std::vector<RvScenario> PeriodScenarios(int offset)
{
    std::vector<RvScenario> out;
    for (const PeriodCase& c : kPeriods) {
        std::vector<RvCell> in, expect;
        for (int block = 0; block < 3; ++block) {
            const int start = 25338 + 10 * block + offset;
            for (int k = 0; k < 3; ++k) {
                in.push_back({start + k, 0, c.start[k]});
                if (c.end[k])
                    in.push_back({start + 4 + k, 0, c.end[k]});
            }
            expect.push_back({25345 + 10 * block + offset, 0, c.days});
        }
        out.push_back({c.line, c.name, in, expect});
    }
    return out;
}

}  // namespace

TEST_F(FzsKihon, DaysOfTheResidencePeriods) { Run({"FZS"}, PeriodScenarios(0)); }

// The dialog's twins, 163 above: 25508, 25518, 25528.
TEST_F(FzsKihon, DaysOfTheDialogsPeriods) { Run({"FZD"}, PeriodScenarios(163)); }

namespace {

// The NP period 4/1/2024 to 12/31/2024 of the basic data.
const std::vector<RvCell> kNpPeriod = {{25336, 0, "TRUE"}, {25338, 0, "4"},  {25339, 0, "1"},   {25340, 0, "2024"},
                                       {25342, 0, "12"},   {25343, 0, "31"}, {25344, 0, "2024"}};

}  // namespace

TEST_F(FzsCompanyRows, NameAndPeriodsIntoTheCompanyRows)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "row 0 takes the name and the periods, row 1 keeps its own",
         Join({{{25940, 0, "FALSE"}, {25940, 1, "TRUE"}, {25948, 1, "7"}},
               kNpPeriod, {{25346, 0, "TRUE"}, {25350, 0, "2025"}, {25362, 0, "3"}, {25283, 0, "Acme"}}}),
         {{25941, 0, "Acme"}, {25944, 0, "TRUE"}, {25948, 0, "4"}, {25949, 0, "1"}, {25947, 0, "2024"},
          {25952, 0, "12"}, {25953, 0, "31"}, {25951, 0, "2024"}, {25955, 0, "TRUE"}, {25958, 0, "2025"},
          {25959, 0, RV_NULL}, {25966, 0, "FALSE"}, {25974, 0, "3"},
          {25941, 1, RV_NULL}, {25948, 1, "7"}, {25944, 1, "FALSE"}, {25947, 1, RV_NULL}},
         {{{{25338, 0, "5"}}, {{25948, 0, "5"}, {25948, 1, "7"}}}}},
    });
    // clang-format on
}

TEST_F(FzsCompanyRows, NoCompanyRowsNothingChanges)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "no rows: the control changes nothing", Join(kNpPeriod, {{25283, 0, "Acme"}}),
         {{25337, 0, "20240401"}}},
    });
    // clang-format on
    EXPECT_EQ(CIDObject::zGetArraySize(25977), 0);
}
