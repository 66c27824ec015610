// The payment notices of dividend income, made through the kit's fixture:
// the kind, treatment and category texts of the four tables' rows, the six
// totals by treatment and the disable flag.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Dais100 : public CRvKitTest {};

// One row in each of three tables: listed shares of kind 1 (dividends), an
// open-type fund and unlisted shares, with their amounts A.
const std::vector<RvCell> kThreeRows = {
    {18279, 0, "1"}, {18276, 0, "10000"}, {18302, 0, "5000"}, {18362, 0, "2000"}};

const std::vector<RvCell> kNoTotals = {{18269, 0, RV_NULL}, {18270, 0, RV_NULL}, {18271, 0, RV_NULL},
                                       {18272, 0, RV_NULL}, {18273, 0, RV_NULL}, {18274, 0, RV_NULL}};

TEST_F(Dais100, TotalsByTreatment)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "aggregate taxation: the three rows in the aggregate total", kThreeRows,
         {{18281, 0, "総合課税"}, {18305, 0, "総合課税"}, {18349, 0, "総合課税"}, {18269, 0, "17000"},
          {18272, 0, RV_NULL}}},
        {__LINE__, "separate taxation: the unlisted row stays aggregate", Join(kThreeRows, {{18166, 0, "1"}}),
         {{18281, 0, "分離課税"}, {18305, 0, "分離課税"}, {18349, 0, "総合課税"}, {18269, 0, "2000"},
          {18272, 0, "15000"}},
         {{{{18166, 0, "0"}}, {{18269, 0, "17000"}, {18272, 0, RV_NULL}}}}},
        {__LINE__, "an interest row is taxed separately whatever the choice",
         {{18279, 0, "2"}, {18276, 0, "3000"}},
         {{18280, 0, "利子等"}, {18281, 0, "分離課税"}, {18272, 0, "3000"}, {18269, 0, RV_NULL}},
         {{{{18166, 0, "1"}}, {{18281, 0, "分離課税"}, {18272, 0, "3000"}}}}},
        {__LINE__, "a listed row without kind has no treatment and counts nowhere", {{18276, 0, "3000"}},
         Join({{18280, 0, RV_NULL}, {18281, 0, RV_NULL}}, kNoTotals)},
        {__LINE__, "amounts D and B of every table",
         {{18279, 0, "1"}, {18289, 0, "100"}, {18277, 0, "7"}, {18313, 0, "200"}, {18339, 0, "300"},
          {18327, 0, "1"}, {18363, 0, "400"}, {18364, 0, "9"}},
         {{18270, 0, "1000"}, {18271, 0, "17"}, {18269, 0, RV_NULL}, {18273, 0, RV_NULL}, {18274, 0, RV_NULL}},
         {{{{18166, 0, "1"}}, {{18270, 0, "400"}, {18271, 0, "9"}, {18273, 0, "600"}, {18274, 0, "8"}}}}},
        {__LINE__, "two dividends rows add up", {{18326, 0, "10"}, {18326, 1, "20"}}, {{18269, 0, "30"}}},
        {__LINE__, "no rows: every total empty", {}, kNoTotals},
        {__LINE__, "rows without amounts: every total empty", {{18301, 0, "A"}, {18356, 0, "B"}}, kNoTotals},
    });
    // clang-format on
}

TEST_F(Dais100, TreatmentAndCategoryTextsOfTheRows)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "rows without entries have no treatment",
         {{18324, 0, RV_ROWS}, {18348, 0, RV_ROWS}, {18374, 0, RV_ROWS}, {18300, 0, RV_ROWS}},
         {{18305, 0, RV_NULL}, {18321, 0, RV_NULL}, {18329, 0, RV_NULL}, {18331, 0, RV_NULL}, {18349, 0, RV_NULL},
          {18371, 0, RV_NULL}, {18280, 0, RV_NULL}, {18297, 0, RV_NULL}}},
        {__LINE__, "an open row whose only entry is its category code",
         {{18320, 0, "1"}}, {{18305, 0, "総合課税"}, {18321, 0, "特定投信外建以外"}}},
        {__LINE__, "a dividends row of the second category", {{18330, 0, "1"}},
         {{18329, 0, "総合課税"}, {18331, 0, "配当控除対象外"}}},
        {__LINE__, "a dividends row with a text: the first category", {{18328, 0, "X"}},
         {{18329, 0, "総合課税"}, {18331, 0, "剰余金の配当等"}},
         {{{{18330, 0, "2"}}, {{18331, 0, RV_NULL}}}}},
        {__LINE__, "an unlisted row with a text", {{18357, 0, "C1"}},
         {{18349, 0, "総合課税"}, {18371, 0, "剰余金の配当等"}},
         {{{{18370, 0, "3"}}, {{18371, 0, "配当控除対象外"}}}, {{{18357, 0, RV_NULL}, {18370, 0, "0"}}, {{18349, 0, RV_NULL}, {18371, 0, RV_NULL}}}}},
        {__LINE__, "an open row with a text under separate taxation", {{18166, 0, "1"}, {18304, 0, "B"}},
         {{18305, 0, "分離課税"}, {18321, 0, "剰余金の配当等"}},
         {{{{18320, 0, "2"}}, {{18321, 0, "特定投信外建"}}}}},
        {__LINE__, "a listed dividend row's category", {{18279, 0, "1"}, {18296, 0, "3"}},
         {{18280, 0, "配当等"}, {18297, 0, "配当控除対象外"}},
         {{{{18279, 0, "2"}}, {{18297, 0, RV_NULL}}}}},
        {__LINE__, "the shared text 2 leaves the treatment empty", {{18166, 0, "2"}, {18302, 0, "5"}},
         {{18305, 0, RV_NULL}, {18321, 0, RV_NULL}, {18269, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Dais100, TheDisableFlag)
{
    // clang-format off
    Run({"DAIS"}, {
        {__LINE__, "no code", {}, {{18376, 0, "TRUE"}}},
        {__LINE__, "code 1", {{18375, 0, "1"}}, {{18376, 0, "FALSE"}}},
        {__LINE__, "code 2", {{18375, 0, "2"}}, {{18376, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
