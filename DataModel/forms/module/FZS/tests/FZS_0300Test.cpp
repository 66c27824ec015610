// The compensation input sheet: the period dates, texts and day counts of the
// company rows, the status and heading company, the texts of the
// compensation rows in use, the ratio, method and group texts, and the
// control that keeps employees off method 2. Scenarios worked out by hand
// from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Fzs0300 : public CRvKitTest {};

// A company row with periods of its own (so that the basic data's periods are
// not copied into it).
std::vector<RvCell> OwnPeriods(int row) { return {{25940, row, "TRUE"}}; }

struct PeriodItems {
    int flag, year0, month0, day0, start, year1, month1, day1, end, days, text;
};
constexpr PeriodItems kNp{25944, 25947, 25948, 25949, 25946, 25951, 25952, 25953, 25950, 25954, 25945};
constexpr PeriodItems kP{25955, 25958, 25959, 25960, 25957, 25962, 25963, 25964, 25961, 25965, 25956};
constexpr PeriodItems kNr{25966, 25969, 25970, 25971, 25968, 25973, 25974, 25975, 25972, 25976, 25967};

// The period's parts and flag at row 0; the expected dates, count and text.
RvScenario Period(int line, const char* name, const PeriodItems& p, const char* y0, const char* m0, const char* d0,
                  const char* y1, const char* m1, const char* d1, bool flag, const char* start, const char* end,
                  const char* days, const char* text)
{
    const std::vector<RvCell> flagOn = {{p.flag, 0, "TRUE"}};
    const std::vector<RvCell> inputs = Join(
        {OwnPeriods(0),
         {{p.year0, 0, y0}, {p.month0, 0, m0}, {p.day0, 0, d0}, {p.year1, 0, y1}, {p.month1, 0, m1}, {p.day1, 0, d1}},
         flag ? flagOn : std::vector<RvCell>{}});
    return {line, name, inputs, {{p.start, 0, start}, {p.end, 0, end}, {p.days, 0, days}, {p.text, 0, text}}};
}

TEST_F(Fzs0300, PeriodDatesCountsAndTexts)
{
    // clang-format off
    Run({"FZS"}, {
        Period(__LINE__, "a leap year", kNp, "2024", "1", "1", "2024", "12", "31", true,
               "20240101", "20241231", "366", "01/01/2024 ～ 12/31/2024"),
        Period(__LINE__, "1097 days are above 999", kNp, "2020", "1", "1", "2023", "1", "1", true,
               "20200101", "20230101", RV_NULL, "01/01/2020 ～ 01/01/2023"),
        Period(__LINE__, "exactly 999 days", kP, "2022", "1", "1", "2024", "9", "25", true,
               "20220101", "20240925", "999", "01/01/2022 ～ 09/25/2024"),
        Period(__LINE__, "a reversed period counts alike", kNr, "2024", "12", "31", "2024", "1", "1", true,
               "20241231", "20240101", "366", "12/31/2024 ～ 01/01/2024"),
        Period(__LINE__, "30 February is no date", kP, "2024", "2", "30", "2024", "6", "30", true,
               RV_NULL, "20240630", RV_NULL, RV_NULL),
        Period(__LINE__, "the flag off: no count, the text still filled", kNr, "2024", "1", "1", "2024", "12", "31",
               false, "20240101", "20241231", RV_NULL, "01/01/2024 ～ 12/31/2024"),
        Period(__LINE__, "month 13 is no date", kNp, "2024", "13", "1", "2024", "2", "1", true,
               RV_NULL, "20240201", RV_NULL, RV_NULL),
        {__LINE__, "each row its own period",
         Join({OwnPeriods(0), OwnPeriods(1),
               {{25947, 1, "2024"}, {25948, 1, "3"}, {25949, 1, "1"}, {25951, 1, "2024"}, {25952, 1, "3"},
                {25953, 1, "10"}, {25944, 1, "TRUE"}}}),
         {{25954, 0, RV_NULL}, {25945, 0, RV_NULL}, {25954, 1, "10"}, {25945, 1, "03/01/2024 ～ 03/10/2024"}}},
    });
    // clang-format on
}

TEST_F(Fzs0300, HeadingPeriodsOfTheBasicData)
{
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "NPR and PR periods set, NR without its end",
         {{25340, 0, "2024"}, {25338, 0, "1"}, {25339, 0, "1"}, {25344, 0, "2024"}, {25342, 0, "6"}, {25343, 0, "30"},
          {25350, 0, "2024"}, {25348, 0, "7"}, {25349, 0, "1"}, {25354, 0, "2024"}, {25352, 0, "12"}, {25353, 0, "31"},
          {25360, 0, "2025"}, {25358, 0, "1"}, {25359, 0, "1"}},
         {{25934, 0, "01/01/2024 ～ 06/30/2024"}, {25935, 0, "07/01/2024 ～ 12/31/2024"}, {25936, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Fzs0300, StatusAndTheHeadingCompany)
{
    // Row 0 carries the basic data's company name.
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "code 20 names Beta",
         {{25283, 0, "Alpha"}, {25939, 0, "10"}, {25939, 1, "20"}, {25941, 1, "Beta"}, {25943, 1, "1"},
          {25938, 0, "20"}},
         {{25941, 0, "Alpha"}, {26056, 0, "Beta"}, {25942, 0, "Employee"}, {25942, 1, "Director"}},
         {{{{25938, 0, "10"}}, {{26056, 0, "Alpha"}}},
          {{{25938, 0, "30"}}, {{26056, 0, RV_NULL}}},
          {{{25943, 1, "2"}}, {{25942, 1, "Director"}}}}},
    });
    // clang-format on
}

TEST_F(Fzs0300, TextsOfTheCompensationRows)
{
    const std::vector<RvCell> notInUse = {{25983, 0, RV_NULL}, {25985, 0, RV_NULL}, {25993, 0, RV_NULL},
                                          {25994, 0, RV_NULL}, {26004, 0, RV_NULL}, {26005, 0, RV_NULL}};
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "not in use: only the ratio and method texts",
         {{25995, 0, "TRUE"}, {25997, 0, "73"}, {25998, 0, "365"}},
         Join({notInUse, {{25980, 0, "FALSE"}, {25996, 0, " 73 / 365"}, {25999, 0, "DIDO (CY)"}}})},
        {__LINE__, "in use, paid in Japan, in yen, taxable in P only",
         {{25394, 0, "2"}, {25396, 0, "USD"}, {25981, 0, "Salary"}, {25988, 0, "2"}, {25987, 0, "0"}, {26006, 0, "TRUE"}, {26008, 0, "1"},
          {26009, 0, "2"}, {26011, 0, "0"}},
         {{25980, 0, "TRUE"}, {25983, 0, "Yes"}, {25985, 0, "JPY"}, {25993, 0, "BreakDown as NP"},
          {25994, 0, "Non-Tax"}, {26004, 0, "BreakDown as P"}, {26005, 0, "Taxable"}, {25996, 0, RV_NULL},
          {25999, 0, RV_NULL}, {26007, 0, "  1 /   2"}, {26010, 0, "100%"}, {26015, 0, "Salary"}},
         {{{{25984, 0, "1"}, {25987, 0, "1"}}, {{25983, 0, "No"}, {25985, 0, "USD"}, {26017, 0, "No"}}},
          {{{25981, 0, RV_NULL}}, Join({notInUse, {{25980, 0, "FALSE"}}})}}},
        {__LINE__, "methods 0 to 4 in rows 0 to 5",
         {{25995, 0, "TRUE"}, {26000, 0, "0"}, {25995, 1, "TRUE"}, {26000, 1, "1"}, {25995, 2, "TRUE"},
          {26000, 2, "2"}, {25995, 3, "TRUE"}, {25995, 4, "TRUE"}, {26000, 4, "4"}, {25422, 0, "5"}, {25423, 0, "3"}, {25991, 4, "5"},
          {25995, 5, "TRUE"}, {26000, 5, "4"}},
         {{25999, 0, "100%"}, {25999, 1, "0%"}, {25999, 2, "0%(100%FTC)"}, {25999, 3, "DIDO (CY)"},
          {26001, 4, "DIDO (3)"}, {25999, 4, "DIDO (3)"}, {25992, 4, "3"}, {26001, 5, RV_NULL}, {25999, 5, RV_NULL},
          {25996, 0, RV_NULL}}},
        {__LINE__, "the P group text follows its number without the flag",
         {{26011, 0, "4"}, {25422, 0, "6"}, {25423, 0, "12"}, {26002, 0, "6"}},
         {{26012, 0, "DIDO (12)"}, {26010, 0, RV_NULL}},
         {{{{26006, 0, "TRUE"}}, {{26010, 0, "DIDO (12)"}}}}},
    });
    // clang-format on
}

TEST_F(Fzs0300, EmployeesKeepOffMethod2)
{
    // Company rows (10, employee) and (20, director); compensation rows with
    // their methods (NP, P).
    // clang-format off
    Run({"FZS"}, {
        {__LINE__, "an employee's method 2 becomes 1, a director's stays",
         {{25939, 0, "10"}, {25939, 1, "20"},
          {25979, 0, "10"}, {26000, 0, "2"}, {26011, 0, "2"},
          {25979, 1, "20"}, {26000, 1, "2"}, {26011, 1, "2"},
          {25979, 2, "10"}, {26011, 2, "2"},
          {25943, 1, "1"}},
         {{26000, 0, "1"}, {26011, 0, "1"}, {26000, 1, "2"}, {26011, 1, "2"}, {26000, 2, "3"}, {26011, 2, "1"}},
         {{{{25943, 1, "0"}}, {{26000, 1, "1"}, {26011, 1, "1"}}}}},
        {__LINE__, "two empty codes match",
         {{25943, 0, "1"}, {26000, 0, "2"}},
         {{26000, 0, "2"}},
         {{{{25943, 0, "0"}}, {{26000, 0, "1"}}}}},
    });
    // clang-format on
}

}  // namespace
