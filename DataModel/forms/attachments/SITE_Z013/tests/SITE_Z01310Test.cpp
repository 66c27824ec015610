// The first sheet of the residents' foreign tax credit statement and its two
// separate sheets: scenarios worked out by hand from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z013ListsTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

// The six comparison items and the set-off, with the totals 11420 (paid, the
// payment rows' 11491) and 11421 (reduced, the reduction rows' 11529).
TEST_F(Z013ListsTest, ComparisonAndSetOffOldestYearFirst)
{
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "payments above the reductions: net foreign tax",
         {{11491, 0, "800000"}, {11529, 0, "300000"}},
         {{11420, 0, "800000"}, {11421, 0, "300000"}, {11422, 0, "800000"}, {11423, 0, "300000"},
          {11424, 0, "500000"}, {11425, 0, N}, {11426, 0, N}, {11427, 0, N}}},
        {__LINE__, "equal totals take the first branch",
         {{11491, 0, "300000"}, {11529, 0, "300000"}},
         {{11422, 0, "300000"}, {11423, 0, "300000"}, {11424, 0, "0"}, {11427, 0, N}}},
        {__LINE__, "both totals 0: zeros in the first branch",
         {{11491, 0, "0"}, {11529, 0, "0"}},
         {{11422, 0, "0"}, {11423, 0, "0"}, {11424, 0, "0"}, {11425, 0, N}, {11426, 0, N}, {11427, 0, N}}},
        {__LINE__, "reduction excess set against all three years",
         {{11491, 0, "100000"}, {11529, 0, "600000"}, {11433, 0, "200000"}, {11441, 0, "100000"},
          {11449, 0, "400000"}},
         {{11422, 0, N}, {11423, 0, N}, {11424, 0, N}, {11425, 0, "600000"}, {11426, 0, "100000"},
          {11427, 0, "500000"}, {11434, 0, "200000"}, {11435, 0, "0"}, {11442, 0, "100000"}, {11443, 0, "0"},
          {11450, 0, "200000"}, {11451, 0, "200000"}, {11452, 0, "500000"}, {11453, 0, "500000"},
          {11454, 0, "500000"}, {11455, 0, "0"}}},
        {__LINE__, "an empty year takes nothing and passes the remainder on",
         {{11491, 0, "0"}, {11529, 0, "1000000"}, {11433, 0, "200000"}, {11449, 0, "300000"}},
         {{11427, 0, "1000000"}, {11434, 0, "200000"}, {11435, 0, "0"}, {11442, 0, N}, {11443, 0, N},
          {11450, 0, "300000"}, {11451, 0, "0"}, {11452, 0, "500000"}, {11455, 0, "500000"}}},
        {__LINE__, "an excess equal to the oldest year's amount takes it whole",
         {{11491, 0, "100000"}, {11529, 0, "300000"}, {11433, 0, "200000"}, {11441, 0, "50000"}},
         {{11434, 0, "200000"}, {11435, 0, "0"}, {11442, 0, "0"}, {11443, 0, "50000"}, {11455, 0, "0"}}},
        {__LINE__, "no reduction rows: the amounts carried in remain whole",
         {{11491, 0, "50000"}, {11433, 0, "10000"}, {11441, 0, "20000"}, {11449, 0, "30000"}},
         {{11421, 0, N}, {11424, 0, "50000"}, {11427, 0, N}, {11434, 0, N}, {11435, 0, "10000"}, {11442, 0, N},
          {11443, 0, "20000"}, {11450, 0, N}, {11451, 0, "30000"}, {11452, 0, N}, {11455, 0, N}}},
        {__LINE__, "no rows at all: every comparison item null",
         {},
         {{11420, 0, N}, {11421, 0, N}, {11422, 0, N}, {11423, 0, N}, {11424, 0, N}, {11425, 0, N}, {11426, 0, N},
          {11427, 0, N}, {11455, 0, N}}},
        {__LINE__, "a total that changes moves the set-off with it",
         {{11491, 0, "100000"}, {11529, 0, "250000"}, {11433, 0, "100000"}, {11441, 0, "100000"}},
         {{11434, 0, "100000"}, {11442, 0, "50000"}, {11443, 0, "50000"}},
         {{{{11491, 0, "300000"}},
           {{11424, 0, "50000"}, {11427, 0, N}, {11434, 0, N}, {11435, 0, "100000"}, {11442, 0, N},
            {11443, 0, "100000"}}}}},
    });
    // clang-format on
}

// Totals over every row and rest sums from the fourth row on, the
// entry-method flags, texts and calculated rows.
TEST_F(Z013ListsTest, TotalsRestSumsAndEntryMethods)
{
    const std::vector<RvCell> five = {{11491, 0, "10"}, {11491, 1, "20"}, {11491, 2, "30"}, {11491, 3, "40"},
                                      {11491, 4, "50"}};
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "five payment rows", five,
         {{11420, 0, "150"}, {11459, 0, "90"}, {11419, 0, N}, {11458, 0, N}, {11492, 4, "50"}, {11496, 4, "5"}}},
        {__LINE__, "three rows leave no rest",
         {{11491, 0, "10"}, {11491, 1, "20"}, {11491, 2, "30"}, {11487, 2, "7"}},
         {{11420, 0, "60"}, {11459, 0, N}, {11419, 0, "7"}, {11458, 0, N}}},
        {__LINE__, "method 0: no flag set",
         {}, {{11493, 0, "FALSE"}, {11494, 0, "FALSE"}, {11495, 0, "FALSE"}, {11531, 0, "FALSE"},
              {11532, 0, "FALSE"}, {11533, 0, "FALSE"}}},
        {__LINE__, "an empty method acts as 0; the flags are never null",
         {{11456, 0, N}, {11457, 0, N}},
         {{11493, 0, "FALSE"}, {11494, 0, "FALSE"}, {11495, 0, "FALSE"}, {11533, 0, "FALSE"}}},
        {__LINE__, "method 1: the last row shows the separate-sheet total",
         Join(five, {{11456, 0, "1"}, {11461, 4, N, 3}, {11491, 4, N, 3}}),
         {{11495, 0, "TRUE"}, {11493, 0, "FALSE"}, {11494, 0, "FALSE"}, {11531, 0, "FALSE"},
          {11533, 0, "FALSE"}, {11461, 4, "別紙合計"}, {11491, 4, "90"}, {11461, 3, N}, {11491, 3, "40"},
          {11420, 0, "150"}}},
        {__LINE__, "method 2: the separate sheet, no amount",
         Join(five, {{11456, 0, "2"}, {11461, 0, N, 3}, {11491, 0, N, 3}}),
         {{11493, 0, "TRUE"}, {11494, 0, "TRUE"}, {11495, 0, "FALSE"}, {11461, 0, "【別紙参照】"}, {11491, 0, N}}},
        {__LINE__, "method 0 with a calculated row: empty",
         Join(five, {{11461, 4, N, 3}, {11491, 4, N, 3}}),
         {{11461, 4, N}, {11491, 4, N}}},
        {__LINE__, "the reduction rows follow their own method",
         {{11529, 0, "1"}, {11529, 1, "2"}, {11529, 2, "3"}, {11529, 3, "4"}, {11457, 0, "1"},
          {11498, 4, N, 3}, {11529, 4, N, 3}},
         {{11533, 0, "TRUE"}, {11531, 0, "FALSE"}, {11495, 0, "FALSE"}, {11498, 4, "別紙合計"},
          {11529, 4, "4"}, {11460, 0, "4"}, {11421, 0, "10"}, {11534, 4, "5"}}},
        {__LINE__, "the first yen amount calculates from its own rest sum",
         {{11487, 0, "1"}, {11487, 1, "2"}, {11487, 2, "3"}, {11487, 3, "4"}, {11487, 4, "5"}, {11456, 0, "1"},
          {11487, 5, N, 3}},
         {{11458, 0, "9"}, {11487, 5, "9"}, {11419, 0, "15"}}},
    });
    // clang-format on
}

// A calculated row refuses a value and its copy stays as it was, so the
// totals do not count what the row does not show; an entered row writes
// both.
TEST_F(Z013ListsTest, ARefusedRowAmountIsNotCounted)
{
    const std::vector<RvCell> five = {{11491, 0, "10"}, {11491, 1, "20"}, {11491, 2, "30"}, {11491, 3, "40"},
                                      {11491, 4, "50"}, {11456, 0, "1"}, {11491, 4, N, 3}};
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "calculated row: refused, copy and totals unchanged", five,
         {{11491, 4, "90"}, {11492, 4, "50"}, {11420, 0, "150"}},
         {{{Refused(11491, 4, "500")}, {{11491, 4, "90"}, {11492, 4, "50"}, {11420, 0, "150"}, {11459, 0, "90"}}}}},
        {__LINE__, "row entered again: copy and totals follow", five,
         {{11420, 0, "150"}},
         {{{{11491, 4, "500", 2}}, {{11491, 4, "500"}, {11492, 4, "500"}, {11420, 0, "600"}, {11459, 0, "540"}}}}},
        {__LINE__, "calculated reduction row: refused",
         {{11529, 0, "100"}, {11529, 1, "200"}, {11457, 0, "1"}, {11529, 1, N, 4}},
         {{11421, 0, "300"}},
         {{{Refused(11529, 1, "999")}, {{11530, 1, "200"}, {11421, 0, "300"}}}}},
    });
    // clang-format on
}

// The labels of the three years before, the row dates' parts and the list
// text. The year, month and day of a label are plain items of the sheet's
// table, made with it.
TEST_F(Z013ListsTest, YearDatesRowDatesAndListText)
{
    // clang-format off
    Run({"SITE_Z013"}, {"RvSITE_Z01310"}, {
        {__LINE__, "tax year 2022: 2019 is the new era's first year",
         {{10, 0, "20220101"}},
         {{11428, 0, "20190101"}, {11429, 0, "5"}, {11430, 0, "1"}, {11431, 0, "1"}, {11432, 0, "1"},
          {11436, 0, "20200101"}, {11437, 0, "5"}, {11438, 0, "2"}, {11444, 0, "20210101"}, {11446, 0, "3"}}},
        {__LINE__, "a date within the year is kept to its year",
         {{10, 0, "20220615"}},
         {{11444, 0, "20210101"}, {11447, 0, "1"}, {11448, 0, "1"}}},
        {__LINE__, "tax year 2020: the third year before is in the old era",
         {{10, 0, "20200101"}},
         {{11428, 0, "20170101"}, {11429, 0, "4"}, {11430, 0, "29"}, {11444, 0, "20190101"}, {11445, 0, "5"},
          {11446, 0, "1"}}},
        {__LINE__, "no tax year: no labels",
         {{10, 0, N}}, {{11428, 0, N}, {11436, 0, N}, {11444, 0, N}}},
        {__LINE__, "a row date spreads over its parts at its own row",
         {{11464, 1, "20220315"}, {11522, 0, "20230401"}},
         {{11465, 1, "5"}, {11466, 1, "4"}, {11467, 1, "3"}, {11468, 1, "15"}, {11524, 0, "5"}, {11525, 0, "4"},
          {11526, 0, "1"}}},
        {__LINE__, "the list text is position 0's", {}, {{11418, 0, "本年中に納付する外国所得税額"}}},
    });
    // clang-format on
}

// The page numbers of the two separate sheets: a sheet of one page is
// numbered too.
TEST_F(Z013ListsTest, SeparateSheetPageNumbers)
{
    struct Sheet {
        int count;
        int numbers;
    };
    for (const Sheet& s : {Sheet{11708, 11710}, Sheet{11713, 11715}}) {
        // clang-format off
        Run({"SITE_Z013"}, {
            {__LINE__, "three pages, then one, then none", {{s.count, 0, "3"}},
             {{s.numbers, 0, "1/3"}, {s.numbers, 1, "2/3"}, {s.numbers, 2, "3/3"}, {s.numbers, 3, "<no item>"}},
             {{{{s.count, 0, "1"}}, {{s.numbers, 0, "1/1"}, {s.numbers, 1, "<no item>"}}},
              {{{s.count, 0, N}}, {{s.numbers, 0, "<no item>"}}}}},
            {__LINE__, "a count of 0 gives no page", {{s.count, 0, "0"}}, {{s.numbers, 0, "<no item>"}}},
        });
        // clang-format on
    }
}

}  // namespace
