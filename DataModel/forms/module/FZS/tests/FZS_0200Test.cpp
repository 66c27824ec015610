// The travel schedule of the foreign module: the journeys' dates, texts and
// codes, the business-trip days and the shown day columns, the test of a row
// that holds data, the totals page switch, and the travel line and first
// answer of the resident-type sheet that its totals feed. Scenarios worked
// out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzsTravel : public CRvKitTest {};

// A journey at a row: departure and return dates in parts (year, month, day).
std::vector<RvCell> Journey(int row, const char* dy, const char* dm, const char* dd, const char* ry, const char* rm,
                            const char* rd)
{
    return {{25914, row, dy}, {25915, row, dm}, {25916, row, dd}, {25918, row, ry}, {25919, row, rm}, {25920, row, rd}};
}

TEST_F(FzsTravel, BusinessTripDaysOfAJourney)
{
    // A journey counts the days between its dates, the day of departure not
    // counted, less its home-leave and vacation days.
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "10 to 15 January with 1 vacation day",
         Join(Journey(0, "2024", "1", "10", "2024", "1", "15"), {{25929, 0, "1"}}),
         {{25913, 0, "20240110"}, {25917, 0, "20240115"}, {25925, 0, "4"}, {25924, 0, "4"}, {25926, 0, "0"},
          {25928, 0, "1"}, {25912, 0, "01/10/24 ～ 01/15/24"}, {25911, 0, "TRUE"}}},
        {__LINE__, "out and back on the same day", Journey(0, "2024", "3", "1", "2024", "3", "1"),
         {{25925, 0, "0"}, {25924, 0, "0"}, {25912, 0, "03/01/24 ～ 03/01/24"}}},
        {__LINE__, "a return date before the departure: the days between them",
         Journey(0, "2024", "1", "15", "2024", "1", "10"), {{25925, 0, "5"}, {25924, 0, "5"}}},
        {__LINE__, "no dates, 2 home-leave days", {{25927, 0, "2"}},
         {{25925, 0, "-2"}, {25924, 0, "-2"}, {25926, 0, "2"}, {25928, 0, "0"}, {25912, 0, RV_NULL},
          {25911, 0, "TRUE"}}},
        {__LINE__, "across a year end, home leave and vacation",
         Join(Journey(0, "2023", "12", "20", "2024", "1", "10"), {{25927, 0, "5"}, {25929, 0, "3"}}),
         {{25925, 0, "13"}, {25912, 0, "12/20/23 ～ 01/10/24"}}},
        {__LINE__, "a return date only: no text, the negated other days",
         {{25918, 0, "2024"}, {25919, 0, "2"}, {25920, 0, "29"}, {25929, 0, "1"}},
         {{25913, 0, RV_NULL}, {25917, 0, "20240229"}, {25912, 0, RV_NULL}, {25925, 0, "-1"}}},
        {__LINE__, "an invalid day gives no date", Journey(0, "2023", "2", "29", "2023", "3", "5"),
         {{25913, 0, RV_NULL}, {25925, 0, RV_NULL}, {25924, 0, "0"}, {25912, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsTravel, ARowHoldsDataOnceAMemberLeavesItsInitialValue)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "a row at its initial values", {{25923, 0, RV_ROWS}},
         {{25911, 0, "FALSE"}, {25925, 0, RV_NULL}, {25924, 0, RV_NULL}, {25926, 0, RV_NULL},
          {25928, 0, RV_NULL}, {25912, 0, RV_NULL}, {25922, 0, RV_NULL}}},
        {__LINE__, "the text alone", {{25921, 0, "Seminar"}},
         {{25911, 0, "TRUE"}, {25925, 0, RV_NULL}, {25924, 0, "0"}, {25926, 0, "0"}, {25928, 0, "0"}},
         {{{{25921, 0, RV_NULL}}, {{25911, 0, "FALSE"}, {25924, 0, RV_NULL}, {25926, 0, RV_NULL}}}}},
        {__LINE__, "a departure year alone", {{25914, 0, "2024"}}, {{25911, 0, "TRUE"}}},
        {__LINE__, "the return day alone", {{25920, 0, "7"}}, {{25911, 0, "TRUE"}}},
        {__LINE__, "a code other than 0", {{25923, 0, "2"}}, {{25911, 0, "TRUE"}}},
        {__LINE__, "the second row holds data, the first not", {{25929, 1, "3"}},
         {{25911, 0, "FALSE"}, {25911, 1, "TRUE"}, {25928, 0, RV_NULL}, {25928, 1, "3"}, {25924, 1, "-3"}}},
    });
    // clang-format on
}

TEST_F(FzsTravel, TheCodeAsText)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "codes 1, 2, 3, 4 and the initial 0",
         {{25923, 0, "1"}, {25923, 1, "2"}, {25923, 2, "3"}, {25923, 3, "4"}, {25923, 4, RV_ROWS}},
         {{25922, 0, "1"}, {25922, 1, "2"}, {25922, 2, "3"}, {25922, 3, RV_NULL}, {25922, 4, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzsTravel, TheTotalsPageSwitch)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "empty switch: the page is disabled", {}, {{25909, 0, "TRUE"}}},
        {__LINE__, "switch 1 enables it", {{25910, 0, "1"}}, {{25909, 0, "FALSE"}},
         {{{{25910, 0, "2"}}, {{25909, 0, "TRUE"}}}, {{{25910, 0, "0"}}, {{25909, 0, "TRUE"}}}}},
    });
    // clang-format on
}

TEST_F(FzsTravel, TheTotalsOnTheResidentTypeSheet)
{
    // The three day columns summed over every journey; the travel line and
    // the proposed first answer of the resident-type sheet.
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "the first journey alone",
         Join(Journey(0, "2024", "1", "10", "2024", "1", "15"), {{25929, 0, "1"}}),
         {{25906, 0, "4"}, {25907, 0, RV_NULL}, {25908, 0, "1"},
          {25824, 0, "Bus. Trip 4 / HL 0 / Vac. 1 days"}, {25820, 0, "1"}, {25821, 0, "1"}}},
        {__LINE__, "four journeys",
         Join({Journey(0, "2024", "1", "10", "2024", "1", "15"), {{25929, 0, "1"}},
               Journey(1, "2024", "3", "1", "2024", "3", "1"), Journey(2, "2024", "1", "15", "2024", "1", "10"),
               {{25927, 3, "2"}}}),
         {{25906, 0, "7"}, {25907, 0, "2"}, {25908, 0, "1"}, {25824, 0, "Bus. Trip 7 / HL 2 / Vac. 1 days"}}},
        {__LINE__, "no journey rows", {},
         {{25906, 0, RV_NULL}, {25907, 0, RV_NULL}, {25908, 0, RV_NULL},
          {25824, 0, "Bus. Trip 0 / HL 0 / Vac. 0 days"}, {25820, 0, "2"}, {25821, 0, "2"}}},
        {__LINE__, "a row at its initial values proposes 2", {{25923, 0, RV_ROWS}}, {{25820, 0, "2"}}},
        {__LINE__, "a journey of 0 business days proposes 1", Journey(0, "2024", "3", "1", "2024", "3", "1"),
         {{25906, 0, "0"}, {25820, 0, "1"}, {25824, 0, "Bus. Trip 0 / HL 0 / Vac. 0 days"}}},
        {__LINE__, "the travel line typed over keeps its text",
         {{25927, 0, "3"}, {25824, 0, "typed", IDC_IC_INPUT}}, {{25824, 0, "typed"}},
         {{{{25927, 0, "4"}}, {{25907, 0, "4"}, {25824, 0, "typed"}}},
          {{{25824, 0, RV_NULL, IDC_IC_CALC}}, {{25824, 0, "Bus. Trip -4 / HL 4 / Vac. 0 days"}}}}},
    });
    // clang-format on
}

}  // namespace
