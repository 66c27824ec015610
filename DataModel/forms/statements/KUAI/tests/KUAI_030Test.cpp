// Page 3 of the blue general statement (business income and its other-income
// copy): the printed depreciation table by the entry method, the page totals,
// the locks, the e-filing flags, the lists' identification texts and totals,
// and the number text of the page head. Made through the factory head with
// the depreciation rows and the separate sheet; the scenarios are worked out
// by hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <memory>
#include <string>

using namespace kittest;

namespace {

class Kuai030 : public CRvKitTest {};

// The printed tables of both pages, made whole as an opened record has them.
const std::vector<std::string> kPages = {"RvKUAI_030_Genka", "RvKUAI_S_030_Genka"};

const char* Name(int row) { return Stored("資産" + std::to_string(row)); }
const char* Amount(long value) { return Stored(std::to_string(value)); }

// n depreciation rows of the family whose first item is s: the name "資産r",
// the method 定額法 (position 1; with no acquisition date the old method,
// "旧定額"), the life 10 and the ordinary depreciation 10 x (r + 1) entered
// (10, 20, ... 100 for ten rows, 550 in all).
std::vector<RvCell> DeprRows(int s, int n)
{
    std::vector<RvCell> rows;
    for (int r = 0; r < n; ++r) {
        rows.push_back({s, r, Name(r)});
        rows.push_back({s + 11, r, "1"});
        rows.push_back({s + 14, r, "10"});
        rows.push_back({s + 23, r, Amount(10L * (r + 1)), IDC_IC_INPUT});
    }
    return rows;
}

// Printed line r (items of the business page moved by shift) shows detail row
// r: name, life, method text, ordinary depreciation, total, source row.
std::vector<RvCell> Line(int shift, int r)
{
    const long o = 10L * (r + 1);
    return {{4108 + shift, r, Name(r)},   {4119 + shift, r, "10"},      {4118 + shift, r, "旧定額"},
            {4126 + shift, r, Amount(o)}, {4128 + shift, r, Amount(o)}, {4135 + shift, r, Amount(r)}};
}

// Printed line r with nothing shown: the method text an empty text (the
// detail row has no method), the source row r.
std::vector<RvCell> EmptyLine(int r)
{
    return {{4108, r, RV_NULL}, {4119, r, RV_NULL}, {4126, r, RV_NULL}, {4118, r, ""}, {4135, r, Amount(r)}};
}

// Printed line r cleared by the page itself (code 2, or the other columns of
// the total line under code 1).
std::vector<RvCell> ClearedLine(int r)
{
    return {{4109, r, RV_NULL}, {4111, r, RV_NULL}, {4115, r, RV_NULL}, {4119, r, RV_NULL}, {4122, r, RV_NULL},
            {4123, r, RV_NULL}, {4129, r, RV_NULL}, {4133, r, RV_NULL}, {4118, r, RV_NULL}, {4135, r, "-1"}};
}

// A depreciation row with a figure of its own in every column that the
// printed line shows, at detail row r of the family whose first item is s: a
// row under the method "その他" (position 6), whose input-or-calculated members
// take typed figures, with the depreciation before adjustment (100) below the
// guarantee amount (200), so that both columns of two lines show their upper
// line, their lower line and their frame.
std::vector<RvCell> FullRow(int s, int r)
{
    return {{s, r, "機械装置"},
            {s + 1, r, "12.5"},
            {s + 2, r, "台"},
            {s + 3, r, "5"},
            {s + 4, r, "3"},
            {s + 5, r, "7"},
            {s + 7, r, "800000"},
            {s + 8, r, "200", IDC_IC_INPUT},
            {s + 10, r, "640000", IDC_IC_INPUT},
            {s + 11, r, "6"},
            {s + 12, r, "特別法", IDC_IC_INPUT},
            {s + 14, r, "8"},
            {s + 15, r, "0.250", IDC_IC_INPUT},
            {s + 18, r, "0.334", IDC_IC_INPUT},
            {s + 21, r, "9", IDC_IC_INPUT},
            {s + 22, r, "100", IDC_IC_INPUT},
            {s + 23, r, "93333", IDC_IC_INPUT},
            {s + 27, r, "5000"},
            {s + 29, r, "60"},
            {s + 30, r, "1234", IDC_IC_INPUT},
            {s + 31, r, "4321", IDC_IC_INPUT},
            {s + 32, r, "上段"},
            {s + 33, r, "下段"}};
}

// Printed line r (items of the business page moved by shift) showing that row:
// the upper rate line is the revised rate, the upper ordinary line the
// ordinary depreciation, the lower one the depreciation before adjustment; the
// total 93333 + 5000.
std::vector<RvCell> FullLine(int shift, int r)
{
    return {{4108 + shift, r, "機械装置"},
            {4109 + shift, r, "12.5"},
            {4110 + shift, r, "12.5"},
            {4111 + shift, r, "台"},
            {4112 + shift, r, "5"},
            {4113 + shift, r, "3"},
            {4114 + shift, r, "7"},
            {4115 + shift, r, "800000"},
            {4116 + shift, r, "200"},
            {4117 + shift, r, "640000"},
            {4118 + shift, r, "特別法"},
            {4119 + shift, r, "8"},
            {4120 + shift, r, "0.334"},
            {4121 + shift, r, "(     )"},
            {4122 + shift, r, "0.250"},
            {4123 + shift, r, "9"},
            {4124 + shift, r, "93333"},
            {4125 + shift, r, "(             )"},
            {4126 + shift, r, "100"},
            {4127 + shift, r, "5000"},
            {4128 + shift, r, "98333"},
            {4129 + shift, r, "60"},
            {4130 + shift, r, "60"},
            {4131 + shift, r, "1234"},
            {4132 + shift, r, "4321"},
            {4133 + shift, r, "上段"},
            {4134 + shift, r, "下段"},
            {4135 + shift, r, Amount(r)}};
}

// The total line r under code 1 when the separate sheet holds only that row:
// the ordinary depreciation 93333 (not the lower line), the special 5000, the
// total 98333, the expense 1234 and the balance 4321, each in its own column;
// every other column empty.
std::vector<RvCell> TotalLine(int shift, int r)
{
    std::vector<RvCell> line = {{4108 + shift, r, "別紙合計"}, {4126 + shift, r, "93333"},
                                {4127 + shift, r, "5000"},     {4128 + shift, r, "98333"},
                                {4131 + shift, r, "1234"},     {4132 + shift, r, "4321"},
                                {4135 + shift, r, "-1"}};
    for (int id : {4109, 4110, 4111, 4112, 4113, 4114, 4115, 4116, 4117, 4118, 4119, 4120, 4121, 4122, 4123, 4124,
                   4125, 4129, 4130, 4133, 4134})
        line.push_back({id + shift, r, RV_NULL});
    return line;
}

// Line r emptied under code 2 (but for the name column and its e-filing
// text, which line 0 keeps for "別紙参照"): every column, its print copies,
// the remarks' e-filing text, the method text; the source row -1.
std::vector<RvCell> EmptiedLine(int shift, int r)
{
    std::vector<RvCell> line = {{4135 + shift, r, "-1"}};
    for (int id = 4109; id <= 4134; ++id)
        line.push_back({id + shift, r, RV_NULL});
    line.push_back({4138 + shift, r, RV_NULL});
    return line;
}

// Rows 0 and 1 of the family whose first item is s with the ordinary
// depreciation, the special depreciation, the expense and the year-end
// balance each a power of two of its own (the total of the year is the first
// two added), and row 2 only named.
std::vector<RvCell> TotalledRows(int s)
{
    return {{s, 0, "甲"},
            {s + 11, 0, "1"},
            {s + 23, 0, "1", IDC_IC_INPUT},
            {s + 27, 0, "2"},
            {s + 30, 0, "4", IDC_IC_INPUT},
            {s + 31, 0, "8", IDC_IC_INPUT},
            {s, 1, "乙"},
            {s + 11, 1, "1"},
            {s + 23, 1, "16", IDC_IC_INPUT},
            {s + 27, 1, "32"},
            {s + 30, 1, "64", IDC_IC_INPUT},
            {s + 31, 1, "128", IDC_IC_INPUT},
            {s, 2, "丙"}};
}

TEST_F(Kuai030, ThePrintedTableFollowsTheEntryMethod)
{
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "code 0 with three rows: lines 0 to 2, the others empty",
         Join({{{4091, 0, "0"}}, DeprRows(3590, 3)}),
         Join({Line(0, 0), Line(0, 2), EmptyLine(3), EmptyLine(6),
               {{4141, 0, "FALSE"}, {4142, 0, "FALSE"}, {4082, 0, "60"}, {4084, 0, "60"}, {4085, 0, "60"},
                {4108, 7, "<no item>"}}})},
        {__LINE__, "code 1 with ten rows: lines 0 to 5, the separate sheet's totals on line 6",
         Join({{{4091, 0, "1"}}, DeprRows(3590, 10)}),
         Join({Line(0, 0), Line(0, 5), ClearedLine(6),
               {{4108, 6, "別紙合計"}, {4126, 6, "340"}, {4127, 6, RV_NULL}, {4128, 6, "340"}, {4131, 6, "340"},
                {4132, 6, "-340"}, {5853, 0, "340"}, {4141, 0, "FALSE"}, {4142, 0, "TRUE"}, {4082, 0, "550"},
                {4085, 0, "550"}, {4086, 0, "-550"}}})},
        {__LINE__, "code 2 with ten rows: every line cleared, 別紙参照 on line 0",
         Join({{{4091, 0, "2"}}, DeprRows(3590, 10)}),
         Join({ClearedLine(0), ClearedLine(6),
               {{4108, 0, "別紙参照"}, {4108, 1, RV_NULL}, {4126, 0, RV_NULL}, {4128, 6, RV_NULL},
                {4141, 0, "TRUE"}, {4142, 0, "TRUE"}, {4082, 0, "550"}}}),
         {{{{4091, 0, "0"}},  // back to code 0: every line refilled
           Join({Line(0, 0), Line(0, 6), {{4141, 0, "FALSE"}, {4142, 0, "FALSE"}}})}}},
        {__LINE__, "a choice never set holds its initial 0: every line shows its detail row",
         Join({DeprRows(3590, 2), DeprRows(3626, 1)}),
         Join({Line(0, 0), Line(0, 1), Line(2348, 0),
               {{4091, 0, "0"}, {6439, 0, "0"}, {4141, 0, "FALSE"}, {4142, 0, "FALSE"}, {6489, 0, "FALSE"},
                {6490, 0, "FALSE"}}})},
        {__LINE__, "an empty or unlisted choice leaves the lines as they are",
         Join({{{4091, 0, "0"}}, DeprRows(3590, 10)}), Line(0, 6),
         {{{{4091, 0, RV_NULL}, {3590, 0, "改名"}, {3613, 6, "1", IDC_IC_INPUT}},
           Join({Line(0, 0), Line(0, 6), {{4141, 0, "FALSE"}, {4142, 0, "FALSE"}, {4082, 0, "481"}}})},
          {{{4091, 0, "5"}, {3590, 1, "改名"}}, Join({Line(0, 1), {{4141, 0, "FALSE"}, {4142, 0, "FALSE"}}})}}},
    });
    // clang-format on
}

TEST_F(Kuai030, LumpSumAndEqualSpreadingRows)
{
    // Row 0 lump sum bought in Reiwa 6, April; row 1 an old straight-line
    // asset of 1,000,000 bought in April 1998 with 50,000 left at the start
    // of a 2024 return: in the equal spreading of its last 5 %.
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "the lump-sum month and the equal-spreading clears",
         {{4091, 0, "0"}, {10, 0, "20241231"},
          {3590, 0, "一括"}, {3601, 0, "3"}, {3593, 0, "5"}, {3594, 0, "6"}, {3595, 0, "4"}, {3597, 0, "300000"},
          {3590, 1, "旧資産"}, {3601, 1, "1"}, {3593, 1, "4"}, {3594, 1, "10"}, {3595, 1, "4"},
          {3597, 1, "1000000"}, {3599, 1, "50000"}, {3604, 1, "10"}},
         {{4118, 0, "一括"}, {4114, 0, RV_NULL}, {4113, 0, "6"}, {4112, 0, "5"}, {4122, 0, "1／3"},
          {4126, 0, "100000"},
          {4118, 1, RV_NULL}, {4119, 1, RV_NULL}, {4121, 1, RV_NULL}, {4122, 1, RV_NULL}, {4114, 1, "4"},
          {4117, 1, "50000"}, {4115, 1, "1000000"}},
         {{{{3599, 1, "50001"}}, {{4118, 1, "旧定額"}, {4119, 1, "10"}, {4122, 1, "0.100"}}}}},
    });
    // clang-format on
}

TEST_F(Kuai030, ETaxFlagsListsAndTheNumberText)
{
    std::string wide16;
    for (int i = 0; i < 16; ++i)
        wide16 += "あ";
    const char* name17 = Stored(wide16 + "い");
    const std::string wide8 = "あいうえおかきく";
    const std::string wide7 = "さしすせそたち";
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "a name of 17 characters on line 3 flags line 3 only",
         Join({{{4091, 0, "0"}}, DeprRows(3590, 4), {{3590, 3, name17}, {3590, 2, Stored(" " + wide16)},
                                                      {3622, 1, "上段"}, {3623, 1, "下段"}}}),
         {{4137, 3, "TRUE"}, {4137, 2, "FALSE"}, {4136, 2, Stored(wide16)}, {4137, 0, "FALSE"},
          {4138, 1, "上段下段"}, {4139, 1, "FALSE"}, {4137, 6, "FALSE"}, {4136, 6, RV_NULL}}},
        // The columns of a list share its rows, as a stored list's do.
        {__LINE__, "the registered number, the name, or nothing",
         {{4095, 0, "0"}, {4096, 0, "1234567890123"}, {4097, 0, "売上先"},
          {4095, 1, RV_NULL}, {4096, 1, "1234567890123"}, {4097, 1, "名前の行"},
          {4095, 2, "0"}, {4096, 2, RV_NULL}, {4097, 2, "番号なし"},
          {4095, 3, "1"}, {4096, 3, "2222222222222"}, {4097, 3, "番号なしの先"}},
         {{4094, 0, "T1234567890123"}, {4094, 1, "名前の行"}, {4094, 2, RV_NULL}, {4094, 3, "番号なしの先"}},
         {{{{4096, 2, ""}}, {{4094, 2, RV_NULL}}},
          {{{4095, 0, "2"}}, {{4094, 0, "売上先"}}}}},
        {__LINE__, "the purchase list reads its own items",
         {{4103, 0, "0"}, {4104, 0, "9876543210987"}, {4105, 0, "仕入先"}, {4096, 0, "1111111111111"}},
         {{4102, 0, "T9876543210987"}}},
        {__LINE__, "the lists' totals: all rows and the amount beside them",
         {{4098, 0, "100"}, {4098, 1, "200"}, {4087, 0, "50"}, {4106, 0, "7"}},
         {{4088, 0, "350"}, {4090, 0, "7"}},
         {{{{4087, 0, RV_NULL}, {4098, 0, RV_NULL}, {4098, 1, RV_NULL}, {4106, 0, RV_NULL}},
           {{4088, 0, RV_NULL}, {4090, 0, RV_NULL}}}}},
        {__LINE__, "the remarks: 16 characters are too long, 15 pass; one line alone; neither line",
         Join({{{4091, 0, "0"}}, DeprRows(3590, 4),
               {{3622, 0, Stored(wide8)}, {3623, 0, Stored(wide8)}, {3622, 1, Stored(wide8)},
                {3623, 1, Stored(wide7)}, {3623, 2, "下段"}}}),
         {{4138, 0, Stored(wide8 + wide8)}, {4139, 0, "TRUE"}, {4138, 1, Stored(wide8 + wide7)},
          {4139, 1, "FALSE"}, {4138, 2, "下段"}, {4139, 2, "FALSE"}, {4138, 3, RV_NULL}, {4139, 3, "FALSE"}}},
        {__LINE__, "the purchase list's name when its choice is not 0",
         {{4103, 0, "1"}, {4104, 0, "9876543210987"}, {4105, 0, "仕入先"}, {4097, 0, "売上先"}},
         {{4102, 0, "仕入先"}}},
        {__LINE__, "the purchase list's total: its rows and its own amount beside them",
         {{4106, 0, "1"}, {4106, 1, "2"}, {4089, 0, "4"}, {4087, 0, "8"}, {4098, 0, "16"}},
         {{4090, 0, "7"}, {4088, 0, "24"}}},
        {__LINE__, "the number text of the page head under each copy's option",
         {{20, 0, "12345"}, {405, 0, "TRUE"}, {408, 0, "FALSE"}, {441, 0, "FALSE"}, {444, 0, "FALSE"}},
         {{4081, 0, "12345"}, {4158, 0, RV_NULL}, {6429, 0, RV_NULL}},
         {{{{405, 0, "FALSE"}, {408, 0, "TRUE"}, {441, 0, "TRUE"}},
           {{4081, 0, RV_NULL}, {4158, 0, "12345"}, {6429, 0, "12345"}, {6506, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(Kuai030, TheOtherIncomePageReadsItsOwnRowsAndSheet)
{
    constexpr int kS = 2348;  // the other-income page's items
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "code 1 with ten other-income rows; the business page keeps its own",
         Join({{{6439, 0, "1"}, {4091, 0, "0"}}, DeprRows(3626, 10), DeprRows(3590, 2)}),
         Join({Line(kS, 0), Line(kS, 5), Line(0, 1),
               {{6456, 6, "別紙合計"}, {6474, 6, "340"}, {6854, 0, "340"}, {6483, 6, "-1"}, {6430, 0, "550"},
                {6433, 0, "550"}, {6489, 0, "FALSE"}, {6490, 0, "TRUE"}, {4082, 0, "30"}, {4108, 2, RV_NULL},
                {4142, 0, "FALSE"}}})},
        {__LINE__, "a lump-sum other-income row",
         {{6439, 0, "0"}, {3626, 0, "一括"}, {3637, 0, "3"}, {3631, 0, "4"}},
         {{6466, 0, "一括"}, {6462, 0, RV_NULL}}},
        {__LINE__, "its e-filing checks: a name of 17 characters, remarks of 16",
         {{6439, 0, "0"}, {3626, 0, Stored("あいうえおかきくけこさしすせそたち")},
          {3658, 0, Stored("あいうえおかきく")}, {3659, 0, Stored("さしすせそたちつ")}, {3590, 0, "短い名"}},
         {{6485, 0, "TRUE"}, {6486, 0, Stored("あいうえおかきくさしすせそたちつ")}, {6487, 0, "TRUE"},
          {6485, 1, "FALSE"}, {6487, 1, "FALSE"}, {4137, 0, "FALSE"}, {4139, 0, "FALSE"}}},
        {__LINE__, "its lists",
         {{6443, 0, "0"}, {6444, 0, "1234567890123"}, {6446, 0, "40"}, {6435, 0, "2"}},
         {{6442, 0, "T1234567890123"}, {6436, 0, "42"}}},
    });
    // clang-format on
}

TEST_F(Kuai030, EveryColumnOfALineFromItsOwnDetailColumn)
{
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "code 0: lines 0 and 6 show detail rows 0 and 6 column by column",
         Join({{{4091, 0, "0"}}, FullRow(3590, 0), FullRow(3590, 6)}),
         Join({FullLine(0, 0), FullLine(0, 6), {{4118, 1, RV_NULL}, {4136, 6, "機械装置"}, {4138, 6, "上段下段"}}}),
         {{{{4091, 0, "1"}},  // code 1: line 6 takes the separate sheet's totals
           Join({FullLine(0, 0), TotalLine(0, 6), {{5853, 0, "93333"}}})},
          {{{4091, 0, "2"}},  // code 2: every column of the filled lines emptied
           Join({EmptiedLine(0, 0), EmptiedLine(0, 6), {{4108, 0, "別紙参照"}, {4136, 0, "別紙参照"}, {4108, 6, RV_NULL},
                                                      {4136, 6, RV_NULL}}})}}},
        {__LINE__, "the other-income page: its own columns from its own rows",
         Join({{{6439, 0, "1"}}, FullRow(3626, 0), FullRow(3626, 6)}),
         Join({FullLine(2348, 0), TotalLine(2348, 6), {{6854, 0, "93333"}, {4108, 0, RV_NULL}}})},
    });
    // clang-format on
}

TEST_F(Kuai030, TheMethodTextByTheMethodCode)
{
    // Six rows bought in Reiwa 3, July (the methods of 2007 on), methods by
    // position 0, 1, 2, 4, 5 and 6; the last with its own method name typed.
    std::vector<RvCell> rows;
    const char* positions[] = {"0", "1", "2", "4", "5", "6"};
    for (int r = 0; r < 6; ++r) {
        for (const RvCell& c : std::vector<RvCell>{{3590, r, Name(r)}, {3593, r, "5"}, {3594, r, "3"},
                                                   {3595, r, "7"}, {3604, r, "10"}, {3601, r, positions[r]}})
            rows.push_back(c);
    }
    rows.push_back({3602, 5, "特別法", IDC_IC_INPUT});
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "no method null, the method names of 定額法, 定率法 and その他, the short texts of 均等 and 一時",
         Join({{{4091, 0, "0"}}, rows}),
         {{4118, 0, RV_NULL}, {4118, 1, "定額"}, {4118, 2, "定率"}, {4118, 3, "均等"}, {4118, 4, "一時"},
          {4118, 5, "特別法"}, {4114, 0, "7"}, {4114, 3, "7"}, {4114, 4, "7"}, {4114, 5, "7"}, {4119, 3, "10"},
          {4119, 5, "10"}, {4135, 5, "5"}}},
    });
    // clang-format on
}

TEST_F(Kuai030, EachPageTotalSumsItsOwnColumnOverEveryRow)
{
    // Row 0: 1, 2, 4, 8 (total of the year 3); row 1: 16, 32, 64, 128 (48).
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "the business page",
         Join({{{4091, 0, "0"}}, TotalledRows(3590)}),
         {{4082, 0, "17"}, {4083, 0, "34"}, {4084, 0, "51"}, {4085, 0, "68"}, {4086, 0, "136"},
          {6430, 0, RV_NULL}, {6434, 0, RV_NULL}},
         {{{{4091, 0, "2"}},  // whatever the entry method
           {{4082, 0, "17"}, {4083, 0, "34"}, {4084, 0, "51"}, {4085, 0, "68"}, {4086, 0, "136"}}}}},
        {__LINE__, "the other-income page",
         Join({{{6439, 0, "0"}}, TotalledRows(3626)}),
         {{6430, 0, "17"}, {6431, 0, "34"}, {6432, 0, "51"}, {6433, 0, "68"}, {6434, 0, "136"},
          {4082, 0, RV_NULL}, {4086, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Kuai030, TheOtherIncomeRowsInEqualSpreading)
{
    // The business page's old straight-line asset on the other-income rows: 1,000,000 bought in April
    // 1998, 50,000 left at the start of a 2024 return, so the equal spreading of its last 5 %.
    // clang-format off
    Run({"KUAI", "KUTE_GEN"}, kPages, {
        {__LINE__, "the method text, the life and the lower rate lines cleared, the upper rate line kept",
         {{6439, 0, "0"}, {10, 0, "20241231"},
          {3626, 0, "旧資産"}, {3637, 0, "1"}, {3629, 0, "4"}, {3630, 0, "10"}, {3631, 0, "4"},
          {3633, 0, "1000000"}, {3635, 0, "50000"}, {3640, 0, "10"}},
         {{6466, 0, RV_NULL}, {6467, 0, RV_NULL}, {6469, 0, RV_NULL}, {6470, 0, RV_NULL}, {6462, 0, "4"},
          {6456, 0, "旧資産"}},
         {{{{3635, 0, "50001"}}, {{6466, 0, "旧定額"}, {6467, 0, "10"}, {6470, 0, "0.100"}}}}},
    });
    // clang-format on
}

}  // namespace
