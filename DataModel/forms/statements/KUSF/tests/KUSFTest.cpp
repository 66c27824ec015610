// The white real-estate statement, pages 1 and 2, as scenarios worked out by
// hand from the statement's rules. The items are made through the factory
// head with the depreciation rows and their separate sheets (families Genka
// and KUTE_GEN) and what they read: the basic information, the rental rows
// and the white rental separate sheet, which its view control fills from the
// rental rows, and the foreign used-building attachment (family KUTE_KCT),
// whose amount 7518 comes from a row of its list A. A row's annual rent is typed over the one calculated
// from its monthly rent, except where a scenario is about that calculation;
// a family employee's deduction is typed over the one the basic information
// calculates, except in the scenario of that chain.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

using namespace kittest;

namespace {

// Rows 0 to last of each item, as the loading of the item's table gives them.
std::vector<RvCell> Rows(std::initializer_list<int> ids, int last)
{
    std::vector<RvCell> cells;
    for (int id : ids)
        cells.push_back({id, last, RV_ROWS});
    return cells;
}

const char* Number(long value) { return Stored(std::to_string(value)); }

// A row of the foreign used-building attachment's list A whose amount and
// limit are both the amount: the attachment's amount 7518 is that amount.
std::vector<RvCell> ForeignBuilding(const char* amount)
{
    return {{7520, 0, "0"}, {7521, 0, amount}, {7523, 0, amount}};
}

class KusfTest : public CRvKitTest {
protected:
    // The scenarios over the statement's items, with the rental rows (3838)
    // the record brought.
    void Scenarios(const std::vector<RvScenario>& scenarios, int rentalRows = 0)
    {
        RunOn(
            [this, rentalRows] {
                m_Factory->MakeFamilies({"KUSF", "Genka", "KUTE_GEN", "KUTE_KCT"});
                // The plain inputs of the pages too, as opening the statement's
                // tables makes them (the view controls write lines no item reads).
                for (int id = 5193; id <= 5406; ++id)
                    m_Factory->Make(id);
                CRvKitFactory::PrintOptionsOff();
                CIDObject::zSetArraySize(3838, rentalRows);
            },
            scenarios);
    }
};

// --- page 1: header and print items -------------------------------------------------------------------

TEST_F(KusfTest, HeaderAndPrintItemsOfBothCopies)
{
    // The telephone numbers are joined from their parts: the taxpayer's
    // 38 to 40, the tax accountant's 184 to 186.
    const std::vector<RvCell> basic = {{3, 0, "ヤマダ"},  {4, 0, "山田太郎"}, {12, 0, "6"},        {20, 0, "0123"},
                                       {29, 0, "東京都"}, {30, 0, "港区"},    {44, 0, "不動産業"}, {38, 0, "03"},
                                       {39, 0, "2222"},   {40, 0, "3333"},    {184, 0, "03"},      {185, 0, "1111"},
                                       {186, 0, "4444"}};
    // clang-format off
    Scenarios({
        {__LINE__, "the page's options on: year, name reading, name and number text print",
         Join({basic, {{561, 0, "TRUE"}, {562, 0, "TRUE"}, {563, 0, "TRUE"}, {564, 0, "TRUE"}}}),
         {{5193, 0, "6"}, {5194, 0, "06"}, {5195, 0, "東京都"}, {5196, 0, "港区"}, {5197, 0, "不動産業"},
          {5198, 0, "ヤマダ"}, {5199, 0, "ヤマダ"}, {5200, 0, "山田太郎"}, {5201, 0, "山田太郎"},
          {5202, 0, "03-2222-3333"}, {5203, 0, "03-1111-4444"}, {5204, 0, "0123"}, {5205, 0, "1"}, {5206, 0, "1"},
          {5207, 0, "12"}, {5208, 0, "31"},
          // the submitted copy has options of its own, not set here
          {5307, 0, RV_NULL}, {5308, 0, RV_NULL}, {5309, 0, RV_NULL}, {5311, 0, RV_NULL}}},
        {__LINE__, "the submitted copy under its own options; page 2's number texts under theirs",
         Join({basic, {{567, 0, "TRUE"}, {568, 0, "FALSE"}, {569, 0, "TRUE"}, {570, 0, "TRUE"}, {576, 0, "TRUE"}}}),
         {{5307, 0, "6"}, {5308, 0, "06"}, {5309, 0, RV_NULL}, {5310, 0, "山田太郎"}, {5311, 0, "0123"},
          {5193, 0, RV_NULL}, {5199, 0, RV_NULL}, {5406, 0, "0123"}, {5312, 0, RV_NULL}},
         {{{{573, 0, "TRUE"}}, {{5312, 0, "0123"}}}}},
        {__LINE__, "a header copy switched to input keeps its text", basic, {{5195, 0, "東京都"}},
         {{{{5195, 0, "大阪府", IDC_IC_INPUT}, {29, 0, "京都府"}}, {{5195, 0, "大阪府"}}}}},
    });
    // clang-format on
}

// The header copies, the period, the transfers from page 2 and the rental
// rows and the income start calculated and may be switched to input; the
// family-employee deduction and the printed family lines are always
// calculated.
TEST_F(KusfTest, StartingModes)
{
    MakeFamilies({"KUSF", "Genka", "KUTE_GEN", "KUTE_KCT"});
    CIDObject::zSetArraySize(5294, 2);
    CIDObject::zSetArraySize(5297, 2);
    ExpectModes({
        {__LINE__, 5195, 0, IDC_IC_CALC},       {__LINE__, 5196, 0, IDC_IC_CALC},
        {__LINE__, 5197, 0, IDC_IC_CALC},       {__LINE__, 5198, 0, IDC_IC_CALC},
        {__LINE__, 5200, 0, IDC_IC_CALC},       {__LINE__, 5202, 0, IDC_IC_CALC},
        {__LINE__, 5205, 0, IDC_IC_CALC},       {__LINE__, 5208, 0, IDC_IC_CALC},
        {__LINE__, 5210, 0, IDC_IC_CALC},       {__LINE__, 5211, 0, IDC_IC_CALC},
        {__LINE__, 5212, 0, IDC_IC_CALC},       {__LINE__, 5215, 0, IDC_IC_CALC},
        {__LINE__, 5216, 0, IDC_IC_CALC},       {__LINE__, 5218, 0, IDC_IC_CALC},
        {__LINE__, 5219, 0, IDC_IC_CALC},       {__LINE__, 5222, 0, IDC_IC_CALC},
        {__LINE__, 5233, 0, IDC_IC_CALC},       {__LINE__, 5229, 0, IDC_IC_CALC_FIXED},
        {__LINE__, 5294, 1, IDC_IC_CALC_FIXED}, {__LINE__, 5297, 1, IDC_IC_CALC_FIXED},
    });
}

// --- page 1: revenue, expenses and the income ------------------------------------------------------------

// Rental row r: its attribute (position 0 a normal row, 1 a subtotal row) and
// its annual rent (typed over the calculated one), key money, premium,
// renewal fee, name-transfer fee and deposit.
std::vector<RvCell> RentalAmounts(int r, const char* attribute, const char* rent, const char* key, const char* premium,
                                  const char* renewal, const char* transfer, const char* deposit)
{
    return {{3800, r, attribute}, {3819, r, rent, IDC_IC_INPUT}, {3822, r, key},    {3825, r, premium},
            {3828, r, renewal},   {3831, r, transfer},           {3834, r, deposit}};
}

TEST_F(KusfTest, RevenueExpensesAndTheIncome)
{
    // Two normal rental rows and a subtotal row that repeats them; salaries,
    // depreciation rows 70,000 and 30,000 (entered over the calculated
    // expense), rent-paid rows 240,000 and 60,000, interest 50,000, repairs
    // 40,000 and the plain expense lines.
    const std::vector<RvCell> page = Join({
        RentalAmounts(0, "0", "1200000", "100000", RV_NULL, RV_NULL, RV_NULL, RV_NULL),
        RentalAmounts(1, "0", "600000", RV_NULL, "50000", "30000", "20000", "300000"),
        RentalAmounts(2, "1", "1800000", "100000", "50000", "30000", "20000", "300000"),
        {{5244, 0, "100000"},
         {5245, 0, "20000"},
         {5250, 0, "30000"},
         {5243, 0, "2"},
         {5249, 0, "1"},
         {3692, 1, "30000", IDC_IC_INPUT},
         {3692, 0, "70000", IDC_IC_INPUT},
         {5381, 1, "60000"},
         {5381, 0, "240000"},
         {5370, 0, "50000"},
         {5395, 0, "40000"},
         {5217, 0, "10000"},
         {5220, 0, "70000"},
         {5221, 0, "20000"},
         {5224, 0, "5000"},
         {5225, 0, "3000"}},
    });
    // clang-format off
    Scenarios({
        {__LINE__, "a whole page: the subtotal row counts in no total", page,
         {{5237, 0, "1800000"}, {5238, 0, "180000"}, {5239, 0, "20000"}, {5240, 0, "300000"},
          {5210, 0, "1800000"}, {5211, 0, "180000"}, {5212, 0, "20000"}, {5213, 0, "200000"}, {5214, 0, "2000000"},
          {5246, 0, "120000"}, {5252, 0, "30000"}, {5254, 0, "3"}, {5255, 0, "130000"}, {5256, 0, "20000"},
          {5257, 0, "150000"}, {5258, 0, RV_NULL}, {5215, 0, "150000"},
          {5316, 0, "100000"}, {5216, 0, "100000"}, {5218, 0, "300000"}, {5219, 0, "50000"}, {5222, 0, "40000"},
          {5226, 0, "138000"}, {5227, 0, "748000"}, {5228, 0, "1252000"}, {5229, 0, RV_NULL},
          {5233, 0, "1252000"}, {5231, 0, "1252000"}, {5230, 0, RV_NULL}, {5232, 0, RV_NULL}},
         {{{{5234, 0, "特例適用"}}, {{5230, 0, "1252000"}, {5231, 0, RV_NULL}, {5232, 0, "特例適用"}}},
          {{{5234, 0, RV_NULL}}, {{5230, 0, RV_NULL}, {5231, 0, "1252000"}}},
          // the rent typed over stays; the revenue follows it
          {{{5210, 0, "1000000", IDC_IC_INPUT}, {3819, 0, "0"}}, {{5237, 0, "600000"}, {5214, 0, "1200000"}}}}},
        // Each column of the two lines its own power of two.
        {__LINE__, "the salary breakdown: each total from its two columns",
         {{5243, 0, "1"}, {5244, 0, "2"}, {5245, 0, "4"}, {5247, 0, "8"}, {5249, 0, "16"}, {5250, 0, "32"},
          {5251, 0, "64"}, {5253, 0, "128"}, {5242, 0, "256"}, {5248, 0, "512"}},
         {{5246, 0, "6"}, {5252, 0, "96"}, {5254, 0, "17"}, {5255, 0, "34"}, {5256, 0, "68"}, {5257, 0, "102"},
          {5258, 0, "136"}, {5215, 0, "102"}, {5227, 0, "102"}}},
        {__LINE__, "nothing entered: every total null", {},
         {{5237, 0, RV_NULL}, {5214, 0, RV_NULL}, {5216, 0, RV_NULL}, {5218, 0, RV_NULL}, {5226, 0, RV_NULL},
          {5227, 0, RV_NULL}, {5228, 0, RV_NULL}, {5233, 0, RV_NULL}, {5231, 0, RV_NULL}, {5257, 0, RV_NULL}}},
        {__LINE__, "expenses above revenue: the difference and the income stay negative",
         Join({RentalAmounts(0, "0", "300", RV_NULL, RV_NULL, RV_NULL, RV_NULL, RV_NULL), {{5220, 0, "800"}}}),
         {{5228, 0, "-500"}, {5233, 0, "-500"}, {5231, 0, "-500"}}},
        // A new row starts as a normal row; its attribute emptied, it counts
        // nowhere.
        {__LINE__, "a row without an attribute counts nowhere",
         {{3800, 0, RV_NULL}, {3819, 0, "1000", IDC_IC_INPUT}, {3822, 0, "10"}, {3800, 1, "0"},
          {3819, 1, "7", IDC_IC_INPUT}},
         {{5237, 0, "7"}, {5238, 0, RV_NULL}, {5210, 0, "7"}}},
        // The rental rows' own rule: the monthly rent times the months of the
        // lease in the return's year (2024); an empty lease date takes the
        // year's first or last month.
        {__LINE__, "the rent calculated from the monthly rent: 50,000 for 12 months, then from July 6 months",
         {{10, 0, "20241231"}, {3800, 0, "0"}, {3818, 0, "50000"}},
         {{3819, 0, "600000"}, {5237, 0, "600000"}, {5210, 0, "600000"}, {5228, 0, "600000"}},
         {{{{3807, 0, "20240701"}}, {{3819, 0, "300000"}, {5237, 0, "300000"}, {5214, 0, "300000"}}}}},
    }, 3);
    // clang-format on
}

TEST_F(KusfTest, DepreciationLessTheForeignUsedBuildingAmount)
{
    // clang-format off
    Scenarios({
        {__LINE__, "100,000 less 150,000 is floored to 0",
         Join({{{3692, 0, "100000", IDC_IC_INPUT}}, ForeignBuilding("150000")}),
         {{7518, 0, "150000"}, {5316, 0, "100000"}, {5216, 0, "0"}}},
        {__LINE__, "100,000 less 30,000", Join({{{3692, 0, "100000", IDC_IC_INPUT}}, ForeignBuilding("30000")}),
         {{5216, 0, "70000"}, {5227, 0, "70000"}}},
        {__LINE__, "no depreciation rows and 100: 0", ForeignBuilding("100"), {{5316, 0, RV_NULL}, {5216, 0, "0"}}},
        // List A: 1,000,000 of which 200,000 within the limit, 800,000 the
        // rest; list B 900,000 lowers the amount taken to 100,000.
        {__LINE__, "list B lowers what the attachment takes",
         {{3692, 0, "300000", IDC_IC_INPUT}, {7520, 0, "0"}, {7521, 0, "1000000"}, {7523, 0, "200000"},
          {7529, 0, "900000"}, {7530, 0, "0"}},
         {{7516, 0, "100000"}, {7518, 0, "100000"}, {5216, 0, "200000"}}},
        {__LINE__, "both null: null", {}, {{7518, 0, RV_NULL}, {5316, 0, RV_NULL}, {5216, 0, RV_NULL}}},
        {__LINE__, "typed over, it stays", {{3692, 0, "100000", IDC_IC_INPUT}},
         {{5216, 0, "100000"}},
         {{Join({{{5216, 0, "5", IDC_IC_INPUT}}, ForeignBuilding("1")}), {{5216, 0, "5"}, {5227, 0, "5"}}}}},
    });
    // clang-format on
}

// --- page 1: the rental view -------------------------------------------------------------------------------

// Rental row r of the lines' columns: name, the second text, the start of the
// lease in month r + 1 of 2024, the area, the annual rent 1,000 × (r + 1)
// (typed), key money 100 × (r + 1) on even rows, the attribute.
std::vector<RvCell> RentalRow(int r, const char* attribute = "0")
{
    char month[16];
    std::snprintf(month, sizeof month, "2024%02d01", r % 12 + 1);
    std::vector<RvCell> cells = {{3801, r, Stored("貸家" + std::to_string(r))},
                                 {3803, r, "住宅"},
                                 {3807, r, Stored(month)},
                                 {3817, r, "12.5"},
                                 {3819, r, Number(1000L * (r + 1)), IDC_IC_INPUT},
                                 {3800, r, attribute}};
    if (r % 2 == 0)
        cells.push_back({3822, r, Number(100L * (r + 1))});
    return cells;
}
std::vector<RvCell> RentalRows(int count)
{
    std::vector<RvCell> all;
    for (int r = count - 1; r >= 0; --r) {
        const auto row = RentalRow(r);
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

TEST_F(KusfTest, TheRentalViewByTheEntryMethod)
{
    // clang-format off
    Scenarios({
        {__LINE__, "three rows, choice 0: lines 0 to 2 the rows, the others empty, source rows 0 to 9",
         RentalRows(3),
         {{5263, 0, "貸家0"}, {5265, 1, "住宅"}, {5269, 1, "20240201"}, {5279, 2, "12.5"}, {5281, 2, "3000"},
          {5283, 2, "300"}, {5263, 3, RV_NULL}, {5269, 3, RV_NULL}, {5281, 9, RV_NULL}, {5290, 0, "0"},
          {5290, 3, "3"}, {5290, 9, "9"}, {5282, 0, "TRUE"}, {5282, 1, "FALSE"}, {5282, 9, "FALSE"},
          {5292, 0, "FALSE"}, {5293, 0, "FALSE"}}},
        // Row 0 key money only, row 1 a premium only, row 2 key money and a
        // renewal fee; row 1 with every other column of its own.
        {__LINE__, "choice 0: each mark from its own amount; the remaining columns of a line",
         Join({RentalRows(3),
               {{3825, 1, "5"}, {3828, 2, "7"}, {3802, 1, "二階"}, {3804, 1, "鈴木"}, {3805, 1, "港区"},
                {3806, 1, "店舗"}, {3812, 1, "20241130"}, {3818, 1, "64"}, {3831, 1, "128"}, {3834, 1, "256"}}}),
         {{5282, 0, "TRUE"}, {5284, 0, "FALSE"}, {5286, 0, "FALSE"}, {5282, 1, "FALSE"}, {5284, 1, "TRUE"},
          {5286, 1, "FALSE"}, {5282, 2, "TRUE"}, {5284, 2, "FALSE"}, {5286, 2, "TRUE"}, {5285, 1, "5"},
          {5287, 2, "7"}, {5264, 1, "二階"}, {5266, 1, "鈴木"}, {5267, 1, "港区"}, {5268, 1, "店舗"},
          {5274, 1, "20241130"}, {5280, 1, "64"}, {5288, 1, "128"}, {5289, 1, "256"}}},
        {__LINE__, "choice 2: only 別紙参照 on line 0, every mark FALSE, both locks TRUE",
         Join({RentalRows(3), {{5260, 0, "2"}}}),
         {{5265, 0, "別紙参照"}, {5263, 0, RV_NULL}, {5265, 1, RV_NULL}, {5281, 0, RV_NULL}, {5283, 0, RV_NULL},
          {5269, 0, RV_NULL}, {5290, 0, "-1"}, {5290, 9, "-1"}, {5282, 0, "FALSE"}, {5292, 0, "TRUE"},
          {5293, 0, "TRUE"}},
         {{{{5260, 0, "0"}}, {{5263, 0, "貸家0"}, {5265, 0, "住宅"}, {5282, 0, "TRUE"}, {5290, 0, "0"},
                              {5292, 0, "FALSE"}}}}},  // back to 0: refilled
        {__LINE__, "no choice: the lines keep what they show",
         RentalRows(3), {{5263, 0, "貸家0"}},
         {{{{5260, 0, RV_NULL}, {3801, 0, "別の家"}, {3819, 1, "5"}},
           {{5263, 0, "貸家0"}, {5281, 1, "2000"}, {5292, 0, "FALSE"}, {5293, 0, "FALSE"}}}}},
    }, 3);
    // clang-format on
}

TEST_F(KusfTest, TheTotalsLineTakesTheSeparateSheet)
{
    // Twelve rental rows, row 10 a subtotal row. Under choice 1 the page keeps
    // nine rows and the white rental sheet shows rows 9 to 11; their key
    // money 10, 20 and 40, premiums 1, 2 and 4 and name-transfer fees 30, 500
    // and 40: the sheet row of the subtotal row counts in no sum. The sheet's
    // rent total counts rows 9 and 11: 10,000 + 12,000.
    const std::vector<RvCell> lastRows = {{3800, 10, "1"},   {3822, 9, "10"}, {3822, 10, "20"}, {3822, 11, "40"},
                                          {3825, 9, "1"},    {3825, 10, "2"}, {3825, 11, "4"},  {3831, 9, "30"},
                                          {3831, 10, "500"}, {3831, 11, "40"}};
    // clang-format off
    Scenarios({
        {__LINE__, "choice 1: lines 0 to 8 the rows; line 9 別紙合計 with the sheet's totals",
         Join({RentalRows(12), lastRows, {{5260, 0, "1"}}}),
         {{5263, 8, "貸家8"}, {5281, 8, "9000"}, {5290, 8, "8"}, {5283, 8, "900"}, {5282, 8, "TRUE"},
          {7209, 0, "9"}, {7209, 2, "11"}, {7211, 0, "22000"}, {7213, 0, "70"},
          {5265, 9, "別紙合計"}, {5263, 9, RV_NULL}, {5264, 9, RV_NULL}, {5269, 9, RV_NULL}, {5274, 9, RV_NULL},
          {5279, 9, RV_NULL}, {5281, 9, "22000"}, {5283, 9, "50"}, {5285, 9, "5"}, {5287, 9, RV_NULL},
          {5288, 9, "70"}, {5289, 9, RV_NULL}, {5290, 9, "-1"}, {5282, 9, "FALSE"}, {5284, 9, "FALSE"},
          {5292, 0, "FALSE"}, {5293, 0, "TRUE"},
          // the page's totals count the normal rows 0 to 9 and 11: key money
          // 100 + 300 + 500 + 700 + 900 on the even rows, 10 and 40; premiums
          // 1 and 4
          {5237, 0, "67000"}, {5210, 0, "67000"}, {5238, 0, "2555"}, {5239, 0, "70"}}},
        // Renewal fees 100, 200 and 400 and deposits 1,000, 2,000 and 4,000
        // on rows 9 to 11: the subtotal row 10 counts in neither.
        {__LINE__, "choice 1: the sheet's renewal fees and deposits on line 9, without the subtotal row",
         Join({RentalRows(12), lastRows,
               {{3828, 9, "100"}, {3828, 10, "200"}, {3828, 11, "400"}, {3834, 9, "1000"}, {3834, 10, "2000"},
                {3834, 11, "4000"}, {5260, 0, "1"}}}),
         {{7214, 0, "5000"}, {5287, 9, "500"}, {5289, 9, "5000"}, {5286, 9, "FALSE"}, {5240, 0, "5000"},
          {5238, 0, "3055"}}},
        {__LINE__, "choice 0 with twelve rows: line 9 shows row 9, not the sheet's totals",
         Join({RentalRows(12), lastRows}),
         {{5263, 9, "貸家9"}, {5281, 9, "10000"}, {5283, 9, "10"}, {5288, 9, "30"}, {5290, 9, "9"},
          {5282, 9, "TRUE"}, {5265, 9, "住宅"}}},
    }, 12);
    // clang-format on
}

// --- page 1: the family employees ----------------------------------------------------------------------

// The return's date: the ages are counted to 31 December 2024.
const RvCell kReturnDate = {10, 0, "20241231"};

// The spouse working in the white real-estate business (relation position 1
// "専従者", flag 135): "妻" of a male taxpayer (sex 60 at position 0), born 15
// June 1979 (45), the deduction typed over the calculated one.
std::vector<RvCell> Spouse()
{
    return {{79, 0, "花子"}, {60, 0, "0"},     {81, 0, "19790615"}, kReturnDate,
            {98, 0, "1"},    {135, 0, "TRUE"}, {136, 0, "12"},      {137, 0, "500000", IDC_IC_INPUT}};
}
// Dependant rows (flag 325), born 15 June 2004 (20).
std::vector<RvCell> Dependant(int row, const char* name, const char* relation, const char* fourth,
                              const char* deduction)
{
    return {{261, row, name}, {262, row, relation}, {263, row, "20040615"}, kReturnDate,
            {286, row, "1"},  {325, row, "TRUE"},   {326, row, fourth},     {327, row, deduction, IDC_IC_INPUT}};
}

TEST_F(KusfTest, FamilyEmployeesOnTwoLines)
{
    const auto lines = Rows({5294, 5295, 5296, 5297}, 1);
    const auto two = Join({lines, Spouse(), Dependant(0, "一郎", "長男", "10", "400000")});
    // clang-format off
    Scenarios({
        {__LINE__, "four employees: line 1 その他3名 with its other columns empty; the total of all four",
         Join({two, Dependant(1, "二郎", "次男", "8", "300000"), Dependant(2, "三郎", "三男", "6", "200000")}),
         {{5299, 3, "三郎"}, {5294, 0, "花子"}, {5294, 1, "その他3名"}, {5295, 0, "45"}, {5295, 1, RV_NULL},
          {5296, 0, "妻"}, {5296, 1, RV_NULL}, {5297, 0, "12"}, {5297, 1, RV_NULL}, {5262, 0, "TRUE"},
          {5259, 0, "36"}, {5229, 0, "1400000"}},
         {{{{5261, 0, "1"}}, {{5262, 0, "FALSE"}, {5259, 0, "12"}}}}},  // the printed boxes only
        // The lines' table brought a third row, which shows the third
        // person; the printed total still counts rows 0 and 1 only.
        {__LINE__, "four employees, three rows in the lines' table: the printed total is line 0's",
         Join({two, Rows({5294, 5295, 5296, 5297}, 2), Dependant(1, "二郎", "次男", "8", "300000"),
               Dependant(2, "三郎", "三男", "6", "200000"), {{5261, 0, "1"}}}),
         {{5297, 0, "12"}, {5297, 1, RV_NULL}, {5297, 2, "8"}, {5294, 1, "その他3名"}, {5259, 0, "12"}},
         {{{{5261, 0, "0"}}, {{5259, 0, "36"}}}}},
        {__LINE__, "two employees: one a line", two,
         {{5294, 1, "一郎"}, {5295, 1, "20"}, {5296, 1, "長男"}, {5297, 1, "10"}, {5259, 0, "22"},
          {5229, 0, "900000"}},
         {{{{5261, 0, "1"}}, {{5259, 0, "22"}}}}},
        {__LINE__, "a spouse flagged but without a name is left out; the dependant takes row 0",
         Join({two, {{79, 0, RV_NULL}}}),
         {{5299, 0, "一郎"}, {5299, 1, "<no item>"}, {5294, 0, "一郎"}, {5294, 1, RV_NULL}, {5229, 0, "400000"}}},
        {__LINE__, "without the flag of this statement nobody counts", Join({lines, Spouse(), {{135, 0, "FALSE"}}}),
         {{5299, 0, "<no item>"}, {5294, 0, RV_NULL}, {5259, 0, RV_NULL}, {5229, 0, RV_NULL}}},
        {__LINE__, "the deduction enters the income", Join({two, {{5220, 0, "100"}}}),
         {{5228, 0, "-100"}, {5233, 0, "-900100"}}},
    });
    // clang-format on
}

TEST_F(KusfTest, TheDeductionsTheBasicInformationTakesFromThisIncome)
{
    // The spouse and a dependant, both family employees of this business,
    // their deductions as the basic information calculates them: the
    // difference 3,000,000 shared by the two and the taxpayer is 1,000,000,
    // capped at 860,000 for the spouse and 500,000 for the relative.
    const std::vector<RvCell> persons = {
        {79, 0, "花子"}, {98, 0, "1"},     {135, 0, "TRUE"}, {261, 0, "一郎"},
        {286, 0, "1"},   {325, 0, "TRUE"}, {3800, 0, "0"},   {3819, 0, "3000000", IDC_IC_INPUT}};
    // clang-format off
    Scenarios({
        {__LINE__, "the difference shared and capped; the income less both deductions", persons,
         {{5228, 0, "3000000"}, {5303, 0, "860000"}, {5303, 1, "500000"}, {5229, 0, "1360000"},
          {5233, 0, "1640000"}, {5231, 0, "1640000"}},
         // A difference of 1,200,000: 400,000 each, below both caps.
         {{{{3819, 0, "1200000"}}, {{5303, 0, "400000"}, {5303, 1, "400000"}, {5229, 0, "800000"},
                                   {5233, 0, "400000"}}},
          // The dependant not employed in this business: the spouse alone here.
          {{{325, 0, "FALSE"}}, {{5303, 0, "400000"}, {5299, 1, "<no item>"}, {5229, 0, "400000"},
                                 {5233, 0, "800000"}}}}},
    }, 1);
    // clang-format on
}

// --- page 2 ---------------------------------------------------------------------------------------------

// Depreciation row r of the real-estate rows (base 3662): name, cost, method
// 定率法 with its name, the ordinary and the special depreciation, the
// necessary expense and the balance, the figures entered over the calculated
// ones (the total is the ordinary plus the special depreciation: 11 x (r + 1)).
std::vector<RvCell> Asset(int r)
{
    const int base = 3662;
    return {{base, r, Stored("資産" + std::to_string(r))},
            {base + 7, r, Number(1000L * (r + 1))},
            {base + 11, r, "2"},
            {base + 12, r, "定率法", IDC_IC_INPUT},
            {base + 23, r, Number(10L * (r + 1)), IDC_IC_INPUT},
            {base + 27, r, Number(r + 1)},
            {base + 30, r, Number(100L * (r + 1)), IDC_IC_INPUT},
            {base + 31, r, Number(1000L * (r + 1)), IDC_IC_INPUT}};
}
std::vector<RvCell> Assets(int count)
{
    std::vector<RvCell> all;
    for (int r = count - 1; r >= 0; --r) {
        const auto a = Asset(r);
        all.insert(all.end(), a.begin(), a.end());
    }
    return all;
}

TEST_F(KusfTest, DepreciationLinesByTheEntryMethod)
{
    // clang-format off
    Scenarios({
        {__LINE__, "choice 0 with nine rows: rows 0 to 6 on the lines; the totals count all nine", Assets(9),
         {{5331, 0, "資産0"}, {5331, 6, "資産6"}, {5338, 6, "7000"}, {5341, 0, "定率法"}, {5349, 6, "70"},
          {5350, 6, "7"}, {5351, 6, "77"}, {5354, 6, "700"}, {5355, 6, "7000"}, {5358, 0, "0"}, {5358, 6, "6"},
          {5313, 0, "450"}, {5314, 0, "45"}, {5315, 0, "495"}, {5316, 0, "4500"}, {5317, 0, "45000"},
          {5216, 0, "4500"}, {5364, 0, "FALSE"}, {5365, 0, "FALSE"}}},
        // The separate sheet shows rows 6 to 8: ordinary 70 + 80 + 90, special
        // 7 + 8 + 9, totals 77 + 88 + 99, expenses 700 + 800 + 900, balances
        // 7,000 + 8,000 + 9,000.
        {__LINE__, "choice 1: 別紙合計 on line 6 with the separate sheet's five totals",
         Join({Assets(9), {{5330, 0, "1"}}}),
         {{5331, 5, "資産5"}, {5358, 5, "5"}, {5331, 6, "別紙合計"}, {5349, 6, "240"}, {5350, 6, "24"},
          {5351, 6, "264"}, {5354, 6, "2400"}, {5355, 6, "24000"}, {5338, 6, RV_NULL}, {5332, 6, RV_NULL},
          {5347, 6, RV_NULL}, {5341, 6, RV_NULL}, {5358, 6, "-1"}, {5316, 0, "4500"}, {5364, 0, "FALSE"},
          {5365, 0, "TRUE"}}},
        {__LINE__, "choice 2: 別紙参照 only", Join({Assets(3), {{5330, 0, "2"}}}),
         {{5331, 0, "別紙参照"}, {5331, 1, RV_NULL}, {5338, 0, RV_NULL}, {5341, 0, RV_NULL}, {5358, 0, "-1"},
          {5358, 6, "-1"}, {5364, 0, "TRUE"}, {5365, 0, "TRUE"}},
         {{{{5330, 0, "0"}}, {{5331, 0, "資産0"}, {5341, 0, "定率法"}, {5358, 0, "0"}, {5358, 6, "6"}}}}},
        // A row of method code 0 (no method): no method text, nothing else
        // cleared.
        {__LINE__, "the other columns of a line, each from its own member",
         {{3673, 0, "0"}, {3664, 0, "木造"}, {3665, 0, "5"}, {3670, 0, "2048", IDC_IC_INPUT}, {3672, 0, "4096", IDC_IC_INPUT},
          {3683, 0, "9", IDC_IC_INPUT}, {3694, 0, "上段"}, {3695, 0, "下段"}},
         {{5334, 0, "木造"}, {5335, 0, "5"}, {5339, 0, "2048"}, {5340, 0, "4096"}, {5346, 0, "9"},
          {5356, 0, "上段"}, {5357, 0, "下段"}, {5341, 0, RV_NULL}, {5358, 0, "0"}}},
        {__LINE__, "a lump-sum row: 一括 and no month; the quantity and the ratio with their printed copies",
         {{3673, 0, "3"}, {3666, 0, "5"}, {3667, 0, "4"}, {3663, 0, "12.5"}, {3691, 0, "50"}},
         {{5341, 0, "一括"}, {5336, 0, "5"}, {5337, 0, RV_NULL}, {5332, 0, "12.5"}, {5333, 0, "12.5"},
          {5352, 0, "50"}, {5353, 0, "50"}, {5341, 1, ""}}},
        // An old straight-line asset bought in April 2000 (Heisei 12): the
        // old methods have no upper rate line, so 5343 stays empty.
        {__LINE__, "a row in the equal spreading of its last 5 %: method, life and two rate texts empty",
         {{10, 0, "20241231"}, {3665, 0, "4"}, {3666, 0, "12"}, {3667, 0, "4"}, {3669, 0, "1000000"},
          {3671, 0, "40000"}, {3673, 0, "1"}, {3674, 0, "旧定額法", IDC_IC_INPUT}, {3676, 0, "10"}},
         {{5341, 0, RV_NULL}, {5342, 0, RV_NULL}, {5344, 0, RV_NULL}, {5345, 0, RV_NULL}, {5343, 0, RV_NULL},
          {5338, 0, "1000000"}},
         {{{{3671, 0, "60000"}},  // above 5 %: shown
           {{5341, 0, "旧定額法"}, {5342, 0, "10"}, {5344, 0, RV_NULL}, {5345, 0, "0.100"}}}}},
    });
    // clang-format on
}

TEST_F(KusfTest, ETaxChecksOfTheLinesAndTheRentRows)
{
    const std::string wide16 = "あいうえおかきくけこさしすせそた";
    // clang-format off
    Scenarios({
        {__LINE__, "an asset name of 17 characters is too long, 16 (without the blanks) are not",
         {{3662, 0, Stored(wide16 + "ち")}, {3662, 1, Stored(" " + wide16 + "　")}, {3694, 0, "あいうえおかきく"},
          {3695, 0, "けこさしすせそ"}},
         {{5359, 0, Stored(wide16 + "ち")}, {5360, 0, "TRUE"}, {5359, 1, Stored(wide16)}, {5360, 1, "FALSE"},
          {5361, 0, "あいうえおかきくけこさしすせそ"}, {5362, 0, "FALSE"}, {5362, 1, "FALSE"}},
         {{{{3695, 0, "けこさしすせそた"}}, {{5362, 0, "TRUE"}}}}},  // 16 of the two remark lines: too long
        {__LINE__, "rent-paid rows: marks of present amounts, 0 included; the property lines joined",
         {{5378, 0, "0"}, {5378, 1, RV_NULL}, {5379, 1, "5"}, {5374, 0, "あいうえおかき"},
          {5375, 0, "くけこさしすせ"}, {5374, 1, RV_NULL}, {5375, 1, RV_NULL}},
         {{5376, 0, "TRUE"}, {5377, 0, "FALSE"}, {5376, 1, "FALSE"}, {5377, 1, "TRUE"},
          {5382, 0, "あいうえおかきくけこさしすせ"}, {5383, 0, "FALSE"}, {5382, 1, RV_NULL}, {5383, 1, "FALSE"}},
         {{{{5375, 0, "くけこさしすせそ"}}, {{5383, 0, "TRUE"}}}}},  // 15: too long
    });
    // clang-format on
}

TEST_F(KusfTest, TheRowTablesOfPage2FeedPage1)
{
    // clang-format off
    Scenarios({
        {__LINE__, "rent paid, interest and repairs: every row; all rows null stay null",
         {{5381, 2, "3"}, {5381, 0, "1"}, {5370, 1, "20"}, {5395, 3, RV_NULL}},
         {{5218, 0, "4"}, {5219, 0, "20"}, {5222, 0, RV_NULL}},
         {{{{5395, 1, "7"}, {5218, 0, "100", IDC_IC_INPUT}}, {{5222, 0, "7"}, {5218, 0, "100"}, {5227, 0, "127"}}}}},
        {__LINE__, "the single inputs' printed mirrors", {{5321, 0, "1.25"}, {5326, 0, "3"}},
         {{5322, 0, "1.25"}, {5327, 0, "3"}}},
    });
    // clang-format on
}

}  // namespace
