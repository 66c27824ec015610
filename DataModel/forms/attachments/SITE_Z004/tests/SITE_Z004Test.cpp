// The salaried person's specific expenditure statement, worked out by hand:
// the column totals over the page rows, the capped sum, the half and the
// comparison of the first face; the header rows, the note, the row
// differences and the last page of the third face.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SpecificExpenditure : public CRvKitTest {};

TEST_F(SpecificExpenditure, ColumnTotalsAndTheCap)
{
    // clang-format off
    Run({"SITE_Z004"}, {
        {__LINE__, "three page rows of one column; the cap of the three columns",
         {{20460, 0, "100000"}, {20460, 1, "200000"}, {20460, 2, "300000"}, {20464, 0, "100000"}, {20470, 1, "0"}},
         {{20419, 0, "600000"}, {20420, 0, "100000"}, {20421, 0, "0"}, {20422, 0, "650000"}, {20423, 0, "650000"}}},
        {__LINE__, "the second column of each pair is taken off over all rows",
         {{20431, 0, "5000"}, {20432, 1, "2000"}, {20435, 2, "700"}, {20436, 0, "900"}, {20444, 0, "1"},
          {20447, 0, "2"}, {20451, 0, "3"}, {20457, 0, "4"}, {20458, 2, "10"}},
         {{20413, 0, "3000"}, {20414, 0, "-200"}, {20415, 0, "1"}, {20416, 0, "2"}, {20417, 0, "3"}, {20418, 0, "-6"},
          {20419, 0, RV_NULL}, {20422, 0, RV_NULL}, {20423, 0, "2800"}}},
        {__LINE__, "a negative sum of the three is 0",
         {{20460, 0, "10000"}, {20461, 0, "20000"}, {20465, 1, "-5000"}, {20471, 0, "0"}},
         {{20419, 0, "-10000"}, {20420, 0, "5000"}, {20422, 0, "0"}}},
        {__LINE__, "a sum of 650,000 exactly stays",
         {{20460, 0, "600000"}, {20470, 0, "50000"}}, {{20422, 0, "650000"}}},
        {__LINE__, "one yen above the cap", {{20464, 0, "650001"}}, {{20422, 0, "650000"}}},
    });
    // clang-format on
}

TEST_F(SpecificExpenditure, HalfAndComparison)
{
    // clang-format off
    Run({"SITE_Z004"}, {
        {__LINE__, "nothing entered", {}, {{20427, 0, RV_NULL}, {20428, 0, RV_NULL}, {20429, 0, RV_NULL}, {20430, 0, RV_NULL}}},
        {__LINE__, "an odd difference is halved, the half yen dropped; the total above the half",
         {{20425, 0, "3001"}, {20426, 0, "2000"}, {20431, 0, "800"}},
         {{20427, 0, "1001"}, {20428, 0, "500"}, {20429, 0, "300"}, {20430, 0, "1700"}}},
        {__LINE__, "the total below the half gives 0",
         {{20425, 0, "1000000"}, {20431, 0, "400000"}},
         {{20427, 0, "1000000"}, {20428, 0, "500000"}, {20423, 0, "400000"}, {20429, 0, "0"}, {20430, 0, "0"}}},
        {__LINE__, "an entered half is used",
         {{20423, 0, "400000", IDC_IC_INPUT}, {20428, 0, "100000", IDC_IC_INPUT}},
         {{20429, 0, "300000"}, {20430, 0, "-300000"}}},
    });
    // clang-format on
}

TEST_F(SpecificExpenditure, SheetSwitch)
{
    // clang-format off
    Run({"SITE_Z004"}, {
        {__LINE__, "1 enables the sheet", {{20409, 0, "1"}}, {{20410, 0, "FALSE"}}},
        {__LINE__, "2 disables it", {{20409, 0, "2"}}, {{20410, 0, "TRUE"}}},
        {__LINE__, "empty disables it", {}, {{20410, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(SpecificExpenditure, ThirdFaceHeaderAndNote)
{
    // clang-format off
    Run({"SITE_Z004"}, {"RvSITE_Z00430"}, {
        {__LINE__, "no header row yet: the control gives one, with the note", {},
         {{20491, 0, RV_NULL}, {20492, 0, "三"},
          {20497, 0, "搭乗・乗車・乗船に関する証明書、支出した金額を証する書類（領収書等）の右端をここにはってください。"}}},
        {__LINE__, "three header rows", {{20491, 2, RV_ROWS}},
         {{20491, 0, RV_NULL}, {20491, 1, "（三面のつづき）"}, {20491, 2, "（三面のつづき）"},
          {20492, 0, "三"}, {20492, 1, "四"}, {20492, 2, "四"}}},
    });
    // clang-format on
}

TEST_F(SpecificExpenditure, DetailRowsAndLastPage)
{
    // clang-format off
    Run({"SITE_Z004"}, {
        {__LINE__, "no row with content: page 0", {{20509, 3, RV_ROWS}}, {{20495, 0, "0"}}},
        {__LINE__, "a difference per row, which may be negative",
         {{20506, 0, "1000"}, {20507, 0, "300"}, {20507, 1, "50"}},
         {{20508, 0, "700"}, {20508, 1, "-50"}, {20495, 0, "1"}}},
        {__LINE__, "content only in row 40: the second page of 39 lines",
         {{20498, 40, "x"}}, {{20495, 0, "2"}, {20508, 40, RV_NULL}}},
        {__LINE__, "content in row 38 still fits the first page", {{20506, 38, "1"}}, {{20495, 0, "1"}}},
    });
    // clang-format on
}

}  // namespace
