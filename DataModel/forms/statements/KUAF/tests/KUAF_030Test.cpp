// Page 3 of the blue real-estate statement: the printed depreciation table of
// 12 lines by the entry method, the page totals and locks, the rent rows'
// marks and e-filing text, and the number text of the page head. Made through
// the factory head with the real-estate depreciation rows and their separate
// sheet; the scenarios are worked out by hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <memory>
#include <string>

using namespace kittest;

namespace {

class Kuaf030 : public CRvKitTest {};

const std::vector<std::string> kPage = {"RvKUAF_030_Genka"};

const char* Name(int row) { return Stored("物件" + std::to_string(row)); }
const char* Amount(long value) { return Stored(std::to_string(value)); }

// n real-estate depreciation rows: the name "物件r", the method 定額法 (with
// no acquisition date the old method, "旧定額") and the ordinary depreciation
// 100 x (r + 1) entered.
std::vector<RvCell> DeprRows(int n)
{
    std::vector<RvCell> rows;
    for (int r = 0; r < n; ++r) {
        rows.push_back({3662, r, Name(r)});
        rows.push_back({3673, r, "1"});
        rows.push_back({3685, r, Amount(100L * (r + 1)), IDC_IC_INPUT});
    }
    return rows;
}

// Printed line r shows detail row r.
std::vector<RvCell> Line(int r)
{
    return {{4420, r, Name(r)}, {4430, r, "旧定額"}, {4438, r, Amount(100L * (r + 1))}, {4447, r, Amount(r)}};
}

// A real-estate depreciation row with a figure of its own in every column
// that the printed line shows, at detail row r: a row under the method
// "その他" (position 6), whose input-or-calculated members take typed
// figures, with the depreciation before adjustment (100) below the guarantee
// amount (200), so that both two-line columns show their upper line, their
// lower line and their frame.
std::vector<RvCell> FullRow(int r)
{
    return {{3662, r, "貸家"},
            {3663, r, "85.25"},
            {3664, r, "棟"},
            {3665, r, "5"},
            {3666, r, "3"},
            {3667, r, "7"},
            {3669, r, "800000"},
            {3670, r, "200", IDC_IC_INPUT},
            {3672, r, "640000", IDC_IC_INPUT},
            {3673, r, "6"},
            {3674, r, "特別法", IDC_IC_INPUT},
            {3676, r, "8"},
            {3677, r, "0.250", IDC_IC_INPUT},
            {3680, r, "0.334", IDC_IC_INPUT},
            {3683, r, "9", IDC_IC_INPUT},
            {3684, r, "100", IDC_IC_INPUT},
            {3685, r, "93333", IDC_IC_INPUT},
            {3689, r, "5000"},
            {3691, r, "60"},
            {3692, r, "1234", IDC_IC_INPUT},
            {3693, r, "4321", IDC_IC_INPUT},
            {3694, r, "上段"},
            {3695, r, "下段"}};
}

// Printed line r showing that row: the upper rate line is the revised rate,
// the upper ordinary line the ordinary depreciation, the lower one the
// depreciation before adjustment; the total 93333 + 5000.
std::vector<RvCell> FullLine(int r)
{
    return {{4420, r, "貸家"},     {4421, r, "85.25"},           {4422, r, "85.25"},  {4423, r, "棟"},
            {4424, r, "5"},        {4425, r, "3"},               {4426, r, "7"},      {4427, r, "800000"},
            {4428, r, "200"},      {4429, r, "640000"},          {4430, r, "特別法"}, {4431, r, "8"},
            {4432, r, "0.334"},    {4433, r, "(     )"},         {4434, r, "0.250"},  {4435, r, "9"},
            {4436, r, "93333"},    {4437, r, "(             )"}, {4438, r, "100"},    {4439, r, "5000"},
            {4440, r, "98333"},    {4441, r, "60"},              {4442, r, "60"},     {4443, r, "1234"},
            {4444, r, "4321"},     {4445, r, "上段"},            {4446, r, "下段"},   {4447, r, Amount(r)},
            {4448, r, "貸家"},     {4450, r, "上段下段"}};
}

// The total line 11 under code 1 when the separate sheet holds only that row:
// the ordinary depreciation 93333 (not the lower line), the special 5000, the
// total 98333, the expense 1234 and the balance 4321, each in its own column;
// every other column empty.
std::vector<RvCell> TotalLine()
{
    std::vector<RvCell> line = {{4420, 11, "別紙合計"}, {4438, 11, "93333"}, {4439, 11, "5000"}, {4440, 11, "98333"},
                                {4443, 11, "1234"},     {4444, 11, "4321"},  {4447, 11, "-1"}};
    for (int id : {4421, 4422, 4423, 4424, 4425, 4426, 4427, 4428, 4429, 4430, 4431, 4432, 4433, 4434, 4435, 4436,
                   4437, 4441, 4442, 4445, 4446})
        line.push_back({id, 11, RV_NULL});
    return line;
}

// Line r emptied under code 2 (but for the name column and its e-filing
// text, which line 0 keeps for "別紙参照"): every column, its print copies,
// the remarks' e-filing text, the method text; the source row -1.
std::vector<RvCell> EmptiedLine(int r)
{
    std::vector<RvCell> line = {{4447, r, "-1"}, {4450, r, RV_NULL}};
    for (int id = 4421; id <= 4446; ++id)
        line.push_back({id, r, RV_NULL});
    return line;
}

TEST_F(Kuaf030, TwelveLinesByTheEntryMethod)
{
    // clang-format off
    Run({"KUAF", "KUTE_GEN"}, kPage, {
        {__LINE__, "code 0 with three rows: lines 0 to 2, lines 3 to 11 empty",
         Join({{{4419, 0, "0"}}, DeprRows(3)}),
         Join({Line(0), Line(2),
               {{4420, 3, RV_NULL}, {4430, 3, ""}, {4447, 3, "3"}, {4420, 11, RV_NULL}, {4447, 11, "11"},
                {4420, 12, "<no item>"}, {4414, 0, "600"}, {4453, 0, "FALSE"}, {4454, 0, "FALSE"}}})},
        {__LINE__, "code 1 with thirteen rows: lines 0 to 10, the sheet's totals on line 11",
         Join({{{4419, 0, "1"}}, DeprRows(13)}),
         Join({Line(0), Line(10),
               {{4420, 11, "別紙合計"}, {4438, 11, "2500"}, {6901, 0, "2500"}, {4440, 11, "2500"},
                {4443, 11, "2500"}, {4430, 11, RV_NULL}, {4447, 11, "-1"}, {4431, 11, RV_NULL},
                {4414, 0, "9100"}, {4417, 0, "9100"}, {4453, 0, "FALSE"}, {4454, 0, "TRUE"}}})},
        {__LINE__, "code 2: 別紙参照 on line 0, every line cleared, both locks",
         Join({{{4419, 0, "2"}}, DeprRows(2)}),
         {{4420, 0, "別紙参照"}, {4438, 0, RV_NULL}, {4447, 0, "-1"}, {4447, 11, "-1"}, {4453, 0, "TRUE"},
          {4454, 0, "TRUE"}, {4414, 0, "300"}}},
        {__LINE__, "a choice never set holds its initial 0: every line shows its detail row",
         DeprRows(2), Join({Line(0), Line(1), {{4419, 0, "0"}, {4453, 0, "FALSE"}, {4454, 0, "FALSE"}}})},
        {__LINE__, "a lump-sum row loses its month",
         {{4419, 0, "0"}, {3662, 0, "一括"}, {3673, 0, "3"}, {3667, 0, "4"}, {3666, 0, "6"}},
         {{4430, 0, "一括"}, {4426, 0, RV_NULL}, {4425, 0, "6"}}},
    });
    // clang-format on
}

TEST_F(Kuaf030, RentRowsETaxAndTheNumberText)
{
    std::string wide15;
    for (int i = 0; i < 15; ++i)
        wide15 += "あ";
    std::string wide16;
    for (int i = 0; i < 16; ++i)
        wide16 += "い";
    // clang-format off
    Run({"KUAF", "KUTE_GEN"}, kPage, {
        {__LINE__, "the marks of the rent rows follow their amounts",
         {{4465, 0, RV_NULL}, {4465, 1, "500"}, {4466, 0, "0"}, {4466, 1, RV_NULL}},
         {{4463, 0, "FALSE"}, {4463, 1, "TRUE"}, {4464, 0, "TRUE"}, {4464, 1, "FALSE"}},
         {{{{4465, 1, RV_NULL}}, {{4463, 1, "FALSE"}}}}},
        {__LINE__, "the four property lines joined; more than 14 characters is too long",
         {{4459, 0, "東京都"}, {4460, 0, RV_NULL}, {4461, 0, "港区"}, {4462, 0, RV_NULL},
          {4459, 1, RV_NULL}, {4460, 1, RV_NULL}, {4461, 1, RV_NULL}, {4462, 1, RV_NULL}},
         {{4469, 0, "東京都港区"}, {4470, 0, "FALSE"}, {4469, 1, RV_NULL}, {4470, 1, "FALSE"}},
         {{{{4460, 1, Stored(wide15)}}, {{4470, 1, "TRUE"}, {4469, 1, Stored(wide15)}}}}},
        {__LINE__, "the printed name: 16 characters pass, 17 do not",
         {{4419, 0, "0"}, {3662, 0, Stored(wide16)}, {3662, 1, Stored(wide16 + "う")}},
         {{4449, 0, "FALSE"}, {4449, 1, "TRUE"}, {4449, 11, "FALSE"}}},
        {__LINE__, "the number text under each copy's option",
         {{20, 0, "98765"}, {477, 0, "TRUE"}, {480, 0, "FALSE"}},
         {{4413, 0, "98765"}, {4485, 0, RV_NULL}},
         {{{{480, 0, "TRUE"}, {477, 0, "FALSE"}}, {{4413, 0, RV_NULL}, {4485, 0, "98765"}}}}},
    });
    // clang-format on
}

TEST_F(Kuaf030, EveryColumnOfALineFromItsOwnDetailColumn)
{
    // clang-format off
    Run({"KUAF", "KUTE_GEN"}, kPage, {
        {__LINE__, "code 0: lines 0 and 11 show detail rows 0 and 11 column by column",
         Join({{{4419, 0, "0"}}, FullRow(0), FullRow(11)}),
         Join({FullLine(0), FullLine(11), {{4430, 1, RV_NULL}}}),
         {{{{4419, 0, "1"}},  // code 1: line 11 takes the separate sheet's totals
           Join({FullLine(0), TotalLine(), {{6901, 0, "93333"}}})},
          {{{4419, 0, "2"}},  // code 2: every column of the filled lines emptied
           Join({EmptiedLine(0), EmptiedLine(11), {{4420, 0, "別紙参照"}, {4448, 0, "別紙参照"}, {4420, 11, RV_NULL},
                                                  {4448, 11, RV_NULL}}})}}},
    });
    // clang-format on
}

TEST_F(Kuaf030, EachPageTotalSumsItsOwnColumnOverEveryRow)
{
    // Row 0: ordinary 1, special 2, expense 4, balance 8 (total of the year
    // 3); row 1: 16, 32, 64, 128 (48); row 2 only named.
    // clang-format off
    Run({"KUAF", "KUTE_GEN"}, kPage, {
        {__LINE__, "every row of each column",
         {{4419, 0, "1"},
          {3662, 0, "甲"}, {3673, 0, "1"}, {3685, 0, "1", IDC_IC_INPUT}, {3689, 0, "2"},
          {3692, 0, "4", IDC_IC_INPUT}, {3693, 0, "8", IDC_IC_INPUT},
          {3662, 1, "乙"}, {3673, 1, "1"}, {3685, 1, "16", IDC_IC_INPUT}, {3689, 1, "32"},
          {3692, 1, "64", IDC_IC_INPUT}, {3693, 1, "128", IDC_IC_INPUT},
          {3662, 2, "丙"}},
         {{4414, 0, "17"}, {4415, 0, "34"}, {4416, 0, "51"}, {4417, 0, "68"}, {4418, 0, "136"}}},
    });
    // clang-format on
}

TEST_F(Kuaf030, EqualSpreadingAndTheRemarks)
{
    std::string wide8 = "あいうえおかきく";
    // Row 0 an old straight-line building of 1,000,000 bought in April 1998
    // with 50,000 left at the start of a 2024 return: in the equal spreading
    // of its last 5 %.
    // clang-format off
    Run({"KUAF", "KUTE_GEN"}, kPage, {
        {__LINE__, "the method text, the life and the lower rate lines cleared, the upper rate line kept",
         {{4419, 0, "0"}, {10, 0, "20241231"},
          {3662, 0, "旧貸家"}, {3673, 0, "1"}, {3665, 0, "4"}, {3666, 0, "10"}, {3667, 0, "4"},
          {3669, 0, "1000000"}, {3671, 0, "50000"}, {3676, 0, "10"}},
         {{4430, 0, RV_NULL}, {4431, 0, RV_NULL}, {4433, 0, RV_NULL}, {4434, 0, RV_NULL}, {4426, 0, "4"},
          {4420, 0, "旧貸家"}},
         {{{{3671, 0, "50001"}}, {{4430, 0, "旧定額"}, {4431, 0, "10"}, {4434, 0, "0.100"}}}}},
        {__LINE__, "the remarks: 16 characters are too long, 15 pass",
         {{4419, 0, "0"}, {3694, 0, Stored(wide8)}, {3695, 0, Stored(wide8)}, {3694, 1, Stored(wide8)},
          {3695, 1, "さしすせそたち"}},
         {{4450, 0, Stored(wide8 + wide8)}, {4451, 0, "TRUE"}, {4451, 1, "FALSE"}, {4450, 2, RV_NULL},
          {4451, 11, "FALSE"}}},
    });
    // clang-format on
}

}  // namespace
