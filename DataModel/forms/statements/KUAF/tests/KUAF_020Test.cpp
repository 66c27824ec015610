// Page 2 of the blue statement for real-estate income, made through the kit's
// fixture with the rental rows and the blue rental separate sheet: scenarios
// worked out by hand from the page's rules. The grid's items are made as an
// opened record makes its model's items, and the grid's view control gives
// them their 15 lines; the record is loaded with the salary rows, which the
// page's table brings. The basic information is real. The print options
// start off.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <deque>
#include <string>

using namespace kittest;

namespace {

class Kuaf020 : public CRvKitTest {
protected:
    Kuaf020() { m_PrintOptionsOff = true; }
};

constexpr const char* kNoRow = "<no item>";

// A text kept alive for the cells that point at it (a deque never moves its
// elements).
const char* Text(const std::string& s)
{
    static std::deque<std::string> texts;
    texts.push_back(s);
    return texts.back().c_str();
}

// n rental rows in 2023 without lease dates, monthly rent 100 × (row + 1), so
// annual rents of 1,200 × (row + 1); the property name "物件<row>".
std::vector<RvCell> RentalRows(int n)
{
    std::vector<RvCell> cells = {{10, 0, "20231231"}};
    for (int r = 0; r < n; ++r) {
        cells.push_back({3803, r, Text("物件" + std::to_string(r))});
        cells.push_back({3818, r, Text(std::to_string(100 * (r + 1)))});
    }
    return cells;
}

TEST_F(Kuaf020, TheGridByTheEntryMethod)
{
    // Twenty rows; key money on rows 0, 14 and 19, the name-change fee and the
    // deposit on row 19.
    const std::vector<RvCell> rows =
        Join({RentalRows(20),
              {{3822, 0, "500"}, {3822, 14, "1000"}, {3822, 19, "2000"}, {3831, 19, "30"}, {3834, 19, "40"}}});
    // clang-format off
    Run({"KUAF"}, {"RvKUAF_020_Fudou"}, {
        {__LINE__, "method 0: the first 15 rows, the rest on the separate sheet", Join({rows, {{4386, 0, "0"}}}),
         {{4332, 0, "物件0"}, {4332, 14, "物件14"}, {4347, 0, "100"}, {4348, 0, "1200"}, {4348, 14, "18000"},
          {4350, 0, "500"}, {4350, 14, "1000"}, {4357, 0, "0"}, {4357, 14, "14"}, {4349, 0, "TRUE"},
          {4349, 1, "FALSE"}, {4349, 14, "TRUE"}, {4359, 0, "FALSE"}, {4360, 0, "FALSE"},
          {4369, 0, "252000"}, {4370, 0, "3500"}, {4371, 0, "30"}, {4372, 0, "40"}, {5895, 0, "15"},
          {5895, 4, "19"}}},
        {__LINE__, "method 1: 14 rows and the separate sheet's totals in the last line", Join({rows, {{4386, 0, "1"}}}),
         {{4332, 13, "物件13"}, {4357, 13, "13"}, {4332, 14, "別紙合計"}, {4348, 14, "126000"}, {4350, 14, "3000"},
          {4352, 14, RV_NULL}, {4355, 14, "30"}, {4356, 14, "40"}, {4347, 14, RV_NULL}, {4330, 14, RV_NULL},
          {4336, 14, RV_NULL}, {4357, 14, "-1"}, {4349, 14, "FALSE"}, {4349, 0, "TRUE"}, {4359, 0, "FALSE"},
          {4360, 0, "TRUE"}, {4369, 0, "252000"}, {5895, 0, "14"}}},
        {__LINE__, "method 2: every line empty but the pointer", Join({rows, {{4386, 0, "2"}}}),
         {{4332, 0, "別紙参照"}, {4332, 1, RV_NULL}, {4348, 0, RV_NULL}, {4350, 0, RV_NULL}, {4357, 0, "-1"},
          {4357, 14, "-1"}, {4349, 0, "FALSE"}, {4359, 0, "TRUE"}, {4360, 0, "TRUE"}, {4369, 0, "252000"},
          {5895, 19, "19"}},
         {{{{4386, 0, "0"}}, {{4332, 0, "物件0"}, {4357, 0, "0"}, {4349, 0, "TRUE"}, {4359, 0, "FALSE"}}}}},
        {__LINE__, "no listed method: the lines keep what they show, the locks are off",
         Join({rows, {{4386, 0, "0"}}}), {{4332, 3, "物件3"}},
         {{{{4386, 0, "9"}, {3803, 3, "改名"}}, {{4332, 3, "物件3"}, {4359, 0, "FALSE"}, {4360, 0, "FALSE"}}}}},
        {__LINE__, "three rows: the other lines empty with their row index",
         Join({RentalRows(3), {{4386, 0, "0"}, {3807, 1, "20230401"}}}),
         {{4348, 2, "3600"}, {4348, 3, RV_NULL}, {4332, 3, RV_NULL}, {4357, 3, "3"}, {4357, 14, "14"},
          {4336, 1, "20230401"}, {4336, 0, RV_NULL}, {4348, 1, "1800"}, {4349, 3, "FALSE"},
          {5865, 0, kNoRow}, {5897, 0, RV_NULL}}},
        {__LINE__, "each line's lease dates in the parts of that line, which the form prints",
         Join({RentalRows(3), {{4386, 0, "0"}, {3807, 1, "20230401"}, {3812, 2, "20230930"}}}),
         {{4337, 1, "5"}, {4338, 1, "5"}, {4339, 1, "4"}, {4340, 1, "1"}, {4337, 0, RV_NULL}, {4339, 0, RV_NULL},
          {4339, 2, RV_NULL}, {4342, 2, "5"}, {4343, 2, "5"}, {4344, 2, "9"}, {4345, 2, "30"}, {4344, 1, RV_NULL},
          {4344, 0, RV_NULL}, {4339, 14, RV_NULL}, {4336, 0, RV_NULL}, {4336, 1, "20230401"}},
         {{{{3807, 1, RV_NULL}, {3807, 0, "20230201"}},
           {{4339, 0, "2"}, {4339, 1, RV_NULL}, {4336, 1, RV_NULL}, {4341, 2, "20230930"}}}}},
    });
    // clang-format on
}

TEST_F(Kuaf020, EveryColumnOfTheGridFromItsOwnColumn)
{
    // Three rows; row 1 gets a value in every column the other tests leave
    // empty, each figure its own, and row 0 key money only.
    const std::vector<RvCell> rows =
        Join({RentalRows(3),
              {{3801, 1, "貸家"}, {3802, 1, "住宅"}, {3804, 1, "東京"}, {3805, 1, "甲"}, {3806, 1, "乙"},
               {3817, 1, "30"}, {3825, 1, "200"}, {3828, 1, "40"}, {3831, 1, "5"}, {3834, 1, "6"},
               {3822, 0, "1000"}}});
    // clang-format off
    Run({"KUAF"}, {"RvKUAF_020_Fudou"}, {
        {__LINE__, "method 0: each grid column and mark from its own detail column", Join({rows, {{4386, 0, "0"}}}),
         {{4330, 1, "貸家"}, {4331, 1, "住宅"}, {4332, 1, "物件1"}, {4333, 1, "東京"}, {4334, 1, "甲"},
          {4335, 1, "乙"}, {4346, 1, "30"}, {4347, 1, "200"}, {4348, 1, "2400"}, {4350, 1, RV_NULL},
          {4352, 1, "200"}, {4354, 1, "40"}, {4355, 1, "5"}, {4356, 1, "6"}, {4350, 0, "1000"},
          {4349, 0, "TRUE"}, {4349, 1, "FALSE"}, {4351, 0, "FALSE"}, {4351, 1, "TRUE"}, {4353, 0, "FALSE"},
          {4353, 1, "TRUE"},
          {4369, 0, "7200"}, {4370, 0, "1240"}, {4371, 0, "5"}, {4372, 0, "6"}},
         // Method 2 clears the fees and their marks; the totals stay.
         {{{{4386, 0, "2"}}, {{4352, 1, RV_NULL}, {4351, 1, "FALSE"}, {4354, 1, RV_NULL}, {4353, 1, "FALSE"},
                              {4370, 0, "1240"}}}}},
    });
    // clang-format on
}

TEST_F(Kuaf020, TheLastLineSumsTheSheetsOrdinaryRows)
{
    // Twenty rows under method 1, so rows 14 to 19 are on the separate sheet
    // (its rows 0 to 5). Row 17 (sheet row 3) is a subtotal row whose key
    // money is typed in: the last line's key money leaves it out, as the
    // attribute of the detail row behind each sheet row decides. The rights
    // and renewal fees each on one sheet row; grid row 13's fees stay off
    // the last line.
    const std::vector<RvCell> rows =
        Join({RentalRows(20),
              {{3822, 14, "1000"}, {3822, 19, "2000"}, {3800, 17, "1"}, {3822, 17, "4000"}, {3825, 15, "300"},
               {3828, 16, "60"}, {3825, 13, "7"}, {3828, 13, "8"}, {4386, 0, "1"}}});
    // clang-format off
    Run({"KUAF", "KUTE_SYU"}, {"RvKUAF_020_Fudou"}, {
        {__LINE__, "the key money, rights and renewal fees of the sheet's ordinary rows", rows,
         {{5895, 3, "17"}, {4350, 14, "3000"}, {4352, 14, "300"}, {4354, 14, "60"}, {4352, 13, "7"},
          {4354, 13, "8"}, {4351, 14, "FALSE"}, {4353, 14, "FALSE"}, {4351, 13, "TRUE"},
          {4370, 0, "3375"}}},
    });
    // clang-format on
}

TEST_F(Kuaf020, ASubtotalRowIsShownButCountsInNoTotal)
{
    // Row 3 a subtotal row over rows 0 to 3 (its own rent included), the
    // other rows detail rows; under method 1 rows 14 to 19 are on the sheet.
    const std::vector<RvCell> rows =
        Join({RentalRows(20), {{3800, 3, "1"}, {3822, 2, "7"}, {3822, 3, RV_NULL, IDC_IC_CALC}}});
    // clang-format off
    Run({"KUAF", "KUTE_SYU"}, {"RvKUAF_020_Fudou"}, {
        {__LINE__, "the subtotal in the grid, out of the totals", Join({rows, {{4386, 0, "1"}}}),
         {{4348, 3, "12000"}, {4350, 3, "7"}, {4350, 2, "7"}, {4369, 0, "247200"}, {4370, 0, "7"},
          {4348, 14, "126000"}}},
        {__LINE__, "the subtotal on the sheet, out of the sheet's totals",
         Join({rows, {{4386, 0, "2"}}}),
         {{4332, 0, "別紙参照"}, {5883, 3, "12000"}, {5897, 0, "247200"}, {5898, 0, "7"}}},
    });
    // clang-format on
}

TEST_F(Kuaf020, FamilyEmployeesAndTheSummaryLine)
{
    // The spouse and two dependants employed: first amounts 100, 200, 300,
    // the spouse's second amount 50. The spouse of a male taxpayer (sex 60 at
    // position 0) is "妻"; the first dependant, born 15 June 2004, is 20 at
    // the end of 2024.
    const std::vector<RvCell> three = {{10, 0, "20241231"}, {79, 0, "配偶者"},    {60, 0, "0"},   {98, 0, "1"},
                                       {115, 0, "TRUE"},    {117, 0, "100"},      {118, 0, "50"}, {261, 0, "子一"},
                                       {262, 0, "長男"},    {263, 0, "20040615"}, {286, 0, "1"},  {305, 0, "TRUE"},
                                       {307, 0, "200"},     {261, 1, "子二"},     {286, 1, "1"},  {305, 1, "TRUE"},
                                       {307, 1, "300"}};
    // clang-format off
    Run({"KUAF"}, {
        {__LINE__, "three persons: a count and the sums", three,
         {{4397, 0, "配偶者"}, {4397, 1, "子一"}, {4397, 2, "子二"}, {4397, 3, kNoRow}, {4403, 0, "150"},
          {4403, 2, "300"}, {4378, 0, "計3名"}, {4379, 0, RV_NULL}, {4380, 0, RV_NULL}, {4382, 0, "600"},
          {4383, 0, "50"}, {4384, 0, "650"}, {4313, 0, "650"}},
         // The spouse not employed for this statement: two persons.
         {{{{115, 0, "FALSE"}}, {{4397, 0, "子一"}, {4378, 0, "計2名"}, {4382, 0, "500"}, {4383, 0, RV_NULL},
                                 {4384, 0, "500"}}},
          // One person left: the summary line repeats the row.
          {{{305, 1, "FALSE"}}, {{4378, 0, "子一"}, {4379, 0, "長男"}, {4380, 0, "20"}, {4382, 0, "200"},
                                 {4384, 0, "200"}}},
          {{{286, 0, "0"}}, {{4397, 0, kNoRow}, {4378, 0, RV_NULL}, {4382, 0, RV_NULL}, {4384, 0, RV_NULL},
                             {4313, 0, RV_NULL}}}}},
        {__LINE__, "every member copied and the number columns summed",
         Join({three, {{116, 0, "1"}, {120, 0, "1000"}, {306, 0, "2"}, {310, 0, "2000"}, {306, 1, "4"},
                       {310, 1, "4000"}}}),
         {{4398, 0, "妻"}, {4398, 1, "長男"}, {4399, 1, "20"}, {4400, 0, "1"}, {4400, 2, "4"}, {4401, 1, "200"},
          {4402, 0, "50"}, {4404, 0, "1000"}, {4404, 1, "2000"}, {4403, 1, "200"}, {4381, 0, "7"},
          {4385, 0, "7000"}},
         {{{{115, 0, "FALSE"}, {305, 1, "FALSE"}},
           {{4397, 0, "子一"}, {4378, 0, "子一"}, {4381, 0, "2"}, {4385, 0, "2000"}, {4383, 0, RV_NULL}}}}},
        // Neither a spouse without a name nor one of another relative kind
        // is listed, whatever 115 holds; a dependant without a name neither.
        {__LINE__, "no name or another relative kind: not listed",
         {{98, 0, "1"}, {115, 0, "TRUE"}, {117, 0, "100"}, {286, 0, "1"}, {305, 0, "TRUE"}, {307, 0, "200"}},
         {{4397, 0, kNoRow}, {4378, 0, RV_NULL}, {4384, 0, RV_NULL}},
         {{{{79, 0, "配偶者"}, {98, 0, "0"}}, {{4397, 0, kNoRow}, {4382, 0, RV_NULL}}},
          {{{98, 0, "1"}}, {{4397, 0, "配偶者"}, {4397, 1, kNoRow}, {4378, 0, "配偶者"}, {4382, 0, "100"}}}}},
        {__LINE__, "a dependant employed but not marked for this statement is left out",
         {{261, 2, "子三"}, {286, 2, "1"}, {305, 2, "FALSE"}}, {{4397, 0, kNoRow}, {4378, 0, RV_NULL}}},
        {__LINE__, "the lock: TRUE for 0 or nothing", {}, {{4388, 0, "TRUE"}},
         {{{{4387, 0, "1"}}, {{4388, 0, "FALSE"}}}, {{{4387, 0, RV_NULL}}, {{4388, 0, "TRUE"}}}}},
    });
    // clang-format on
}

TEST_F(Kuaf020, SalariesAndHeader)
{
    // clang-format off
    RunLoaded({"KUAF"}, {{4389, 2}, {4390, 2}, {4391, 2}, {4392, 2}, {4393, 2}, {4394, 2}, {4395, 2}, {4396, 2}}, {
        {__LINE__, "two salary rows",
         {{4391, 0, "12"}, {4391, 1, "6"}, {4392, 0, "100000"}, {4393, 0, "20000"}, {4392, 1, "50000"},
          {4395, 1, "3000"}},
         {{4394, 0, "120000"}, {4394, 1, "50000"}, {4373, 0, "18"}, {4374, 0, "150000"}, {4375, 0, "20000"},
          {4376, 0, "170000"}, {4377, 0, "3000"}, {4299, 0, "170000"}, {4396, 1, "2"}}},
        {__LINE__, "the header under its options",
         {{12, 0, "6"}, {3, 0, "ヤマダ"}, {4, 0, "山田"}, {20, 0, "123"}, {465, 0, "TRUE"}, {467, 0, "TRUE"},
          {472, 0, "TRUE"}, {474, 0, "TRUE"}},
         {{4361, 0, "6"}, {4362, 0, "06"}, {4363, 0, "ヤマダ"}, {4364, 0, RV_NULL}, {4365, 0, "山田"},
          {4366, 0, "山田"}, {4367, 0, RV_NULL}, {4408, 0, RV_NULL}, {4409, 0, RV_NULL}, {4410, 0, "ヤマダ"},
          {4411, 0, RV_NULL}, {4412, 0, "123"}},
         // The mirror follows what the user typed over page 1's copy.
         {{{{4276, 0, "ヤマダタロウ", IDC_IC_INPUT}, {471, 0, "TRUE"}},
           {{4363, 0, "ヤマダタロウ"}, {4410, 0, "ヤマダタロウ"}, {4408, 0, "6"}, {4409, 0, "06"}}}}},
    });
    // clang-format on
}

}  // namespace
