// The white agricultural statement, pages 1 and 2, as scenarios worked out
// by hand from the statement's rules. The items are made through the factory
// head with the depreciation rows and their separate sheets (families Genka
// and KUTE_GEN) and what they read, the basic information among them. A
// family employee's deduction is typed over the one the basic information
// calculates, except in the scenario of that chain.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "idlib/CmxIDBases.h"

#include <memory>
#include <string>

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

class KusnTest : public CRvKitTest {
protected:
    void Make()
    {
        m_Factory->MakeFamilies({"KUSN", "Genka", "KUTE_GEN"});
        // The plain inputs of the pages too, as opening the statement's
        // tables makes them (the view control writes lines no item reads).
        for (int id = 5408; id <= 5639; ++id)
            m_Factory->Make(id);
        CRvKitFactory::PrintOptionsOff();
    }
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn([this] { Make(); }, scenarios);
    }
};

// --- page 1: header and print items -------------------------------------------------------------------

TEST_F(KusnTest, HeaderAndPrintItemsOfBothCopies)
{
    // The telephone numbers are joined from their parts: the taxpayer's
    // 38 to 40, the tax accountant's 184 to 186.
    const std::vector<RvCell> basic = {{3, 0, "ヤマダ"},  {4, 0, "山田太郎"}, {12, 0, "7"},    {20, 0, "0456"},
                                       {29, 0, "長野県"}, {30, 0, "松本市"},  {44, 0, "農業"}, {38, 0, "0263"},
                                       {39, 0, "33"},     {40, 0, "1234"},    {184, 0, "03"},  {185, 0, "1111"},
                                       {186, 0, "4444"}};
    // clang-format off
    Scenarios({
        {__LINE__, "the page's options on",
         Join({basic, {{579, 0, "TRUE"}, {580, 0, "TRUE"}, {581, 0, "TRUE"}, {582, 0, "TRUE"}, {591, 0, "TRUE"}}}),
         {{5408, 0, "7"}, {5409, 0, "07"}, {5410, 0, "長野県"}, {5411, 0, "松本市"}, {5412, 0, "農業"},
          {5413, 0, "ヤマダ"}, {5414, 0, "ヤマダ"}, {5415, 0, "山田太郎"}, {5416, 0, "山田太郎"}, {5417, 0, "0263-33-1234"},
          {5418, 0, "03-1111-4444"}, {5420, 0, "0456"}, {5421, 0, "1"}, {5422, 0, "1"}, {5423, 0, "12"},
          {5424, 0, "31"}, {5522, 0, "0456"}, {5517, 0, RV_NULL}, {5521, 0, RV_NULL}, {5639, 0, RV_NULL},
          // the submitted copies stay empty under their own options, off
          {5518, 0, RV_NULL}, {5519, 0, RV_NULL}, {5520, 0, RV_NULL}}},
        {__LINE__, "the submitted copies under their own options",
         Join({basic, {{585, 0, "TRUE"}, {586, 0, "TRUE"}, {587, 0, "FALSE"}, {588, 0, "TRUE"}, {594, 0, "TRUE"}}}),
         {{5517, 0, "7"}, {5518, 0, "07"}, {5519, 0, "ヤマダ"}, {5520, 0, RV_NULL}, {5521, 0, "0456"},
          {5639, 0, "0456"}, {5408, 0, RV_NULL}, {5522, 0, RV_NULL},
          // and the taxpayer copies under theirs
          {5409, 0, RV_NULL}, {5414, 0, RV_NULL}, {5416, 0, RV_NULL}, {5420, 0, RV_NULL}}},
    });
    // clang-format on
}

// --- page 1: income, expenses and the income amount ------------------------------------------------------

TEST_F(KusnTest, IncomeAndExpensesInTheirOrder)
{
    // Page 2's produce tables, growth costs and depreciation; the hired-labour
    // breakdown (the fixed line and two rows), land-rent rows and the plain
    // expense lines of page 1.
    const std::vector<RvCell> page = Join({
        {{5564, 1, "50000"},
         {5564, 0, "100000"},
         {5565, 0, "5000"},
         {5567, 0, "10000"},
         {5569, 0, "8000"},
         {5605, 0, "30000"},
         {5606, 0, "1000"},
         {5608, 0, "2000"},
         {5615, 0, "20000"},
         {5616, 0, "500"},
         {5618, 1, "2000"},
         {5618, 0, "3000"}},
        Rows({5495}, 1),
        {{5477, 0, "100"},
         {5478, 0, "1000"},
         {5479, 0, "500"},
         {5481, 0, "7"},
         {5492, 0, "10"},
         {5493, 1, "1000"},
         {5493, 0, "2000"},
         {5494, 1, RV_NULL},
         {5494, 0, "300"},
         {5502, 1, "4000"},
         {5502, 0, "6000"}},
        {{3728, 0, "9000", IDC_IC_INPUT}, {5436, 0, "1000"}, {5437, 0, "2000"}},
        Rows({5632}, 0),
        {{5630, 0, "50"},
         {5631, 0, "20"},
         {5438, 0, "100"},
         {5451, 0, "50"},
         {5453, 0, "25"},
         {5459, 0, "5"},
         {5460, 0, "10"},
         {5461, 0, "300"},
         {5462, 0, "200"}},
    });
    // clang-format off
    Scenarios({
        {__LINE__, "a whole page", page,
         {{5540, 0, "200000"}, {5426, 0, "200000"}, {5541, 0, "6500"}, {5427, 0, "6500"}, {5542, 0, "5000"},
          {5428, 0, "5000"}, {5429, 0, "211500"}, {5536, 0, "12000"}, {5430, 0, "12000"}, {5537, 0, "8000"},
          {5431, 0, "8000"}, {5432, 0, "207500"},
          {5480, 0, "1500"}, {5495, 0, "2300"}, {5495, 1, "1000"}, {5482, 0, "110"}, {5483, 0, "4000"},
          {5484, 0, "800"}, {5485, 0, "4800"}, {5486, 0, "7"}, {5433, 0, "4800"}, {5434, 0, "10000"},
          {5546, 0, "9000"}, {5435, 0, "9000"}, {5551, 0, "70"}, {5463, 0, "70"}, {5464, 0, "220"},
          {5465, 0, "27020"}, {5466, 0, "180480"}, {5467, 0, RV_NULL}, {5472, 0, "180480"}, {5470, 0, "180480"},
          {5469, 0, RV_NULL}, {5471, 0, RV_NULL}},
         {{{{5473, 0, "農業所得"}}, {{5469, 0, "180480"}, {5470, 0, RV_NULL}, {5471, 0, "農業所得"}}},
          {{{5473, 0, RV_NULL}}, {{5469, 0, RV_NULL}, {5470, 0, "180480"}, {5471, 0, RV_NULL}}},
          // sales typed over stay while page 2's total moves; the income
          // follows them: 120,000 + 6,500 + 5,000
          {{{5426, 0, "120000", IDC_IC_INPUT}, {5564, 0, "0"}},
           {{5540, 0, "100000"}, {5426, 0, "120000"}, {5429, 0, "131500"}}}}},
        {__LINE__, "nothing entered: every total null", {},
         {{5429, 0, RV_NULL}, {5432, 0, RV_NULL}, {5464, 0, RV_NULL}, {5465, 0, RV_NULL}, {5466, 0, RV_NULL},
          {5472, 0, RV_NULL}, {5470, 0, RV_NULL}, {5434, 0, RV_NULL}, {5433, 0, RV_NULL}}},
        {__LINE__, "only the closing stock of other goods: the subtotal -1,000",
         {{5462, 0, "1000"}}, {{5464, 0, "-1000"}, {5465, 0, "-1000"}, {5466, 0, "1000"}, {5472, 0, "1000"}}},
        // Each source of the subtotal its own power of two, so that a read
        // left out, taken twice or with the wrong sign shows: the twenty
        // added lines make 2^20 - 1 = 1,048,575; less the closing stock
        // 1,048,576 and the growth costs typed as 2,097,152: -2,097,153.
        {__LINE__, "every source of the expense subtotal",
         {{5438, 0, "1"}, {5439, 0, "2"}, {5440, 0, "4"}, {5441, 0, "8"}, {5442, 0, "16"}, {5443, 0, "32"},
          {5444, 0, "64"}, {5445, 0, "128"}, {5446, 0, "256"}, {5447, 0, "512"}, {5448, 0, "1024"},
          {5449, 0, "2048"}, {5450, 0, "4096"}, {5451, 0, "8192"}, {5453, 0, "16384"}, {5455, 0, "32768"},
          {5457, 0, "65536"}, {5459, 0, "131072"}, {5460, 0, "262144"}, {5461, 0, "524288"},
          {5462, 0, "1048576"}, {5463, 0, "2097152", IDC_IC_INPUT}},
         {{5464, 0, "-2097153"}, {5465, 0, "-2097153"}, {5466, 0, "2097153"}}},
        // Hired labour of line 5: the fixed figure and every row of 5496.
        {__LINE__, "hired labour: the fixed line and its rows", Join({Rows({5496}, 1), {{5481, 0, "7"},
                                                                      {5496, 0, "3"}, {5496, 1, "5"}}}),
         {{5486, 0, "15"}}},
        {__LINE__, "the growth costs reduce the subtotal", Join({Rows({5632}, 0), {{5630, 0, "40"}}}),
         {{5463, 0, "40"}, {5464, 0, "-40"}}},
        {__LINE__, "land-rent rows all null: the land rent stays null and counts 0 in the total",
         {{5502, 2, RV_NULL}, {5436, 0, "100"}},
         {{5434, 0, RV_NULL}, {5465, 0, "100"}, {5466, 0, "-100"}},
         {{{{5434, 0, "50", IDC_IC_INPUT}, {5502, 0, "9"}}, {{5434, 0, "50"}, {5465, 0, "150"}}}}},
    });
    // clang-format on
}

// --- page 1: the family employees ----------------------------------------------------------------------

// The return's date: the ages are counted to 31 December 2024.
const RvCell kReturnDate = {10, 0, "20241231"};

// The spouse working in the white agricultural business (relation position 1
// "専従者", flag 138): "妻" of a male taxpayer (sex 60 at position 0), born 15
// June 1979 (45), the deduction typed over the calculated one.
std::vector<RvCell> Spouse()
{
    return {{79, 0, "花子"}, {60, 0, "0"},     {81, 0, "19790615"}, kReturnDate,
            {98, 0, "1"},    {138, 0, "TRUE"}, {139, 0, "12"},      {140, 0, "500000", IDC_IC_INPUT}};
}
// Dependant rows (flag 328), born 15 June 2004 (20).
std::vector<RvCell> Dependant(int row, const char* name, const char* relation, const char* months,
                              const char* deduction)
{
    return {{261, row, name}, {262, row, relation}, {263, row, "20040615"}, kReturnDate,
            {286, row, "1"},  {328, row, "TRUE"},   {329, row, months},     {330, row, deduction, IDC_IC_INPUT}};
}

TEST_F(KusnTest, FamilyEmployeesOnFourLines)
{
    const auto lines = Rows({5504, 5505, 5506, 5507}, 3);
    const auto four = Join({lines, Spouse(), Dependant(0, "一郎", "長男", "10", "400000"),
                            Dependant(1, "二郎", "次男", "8", "300000"), Dependant(2, "三郎", "三男", "6", "200000")});
    // clang-format off
    Scenarios({
        {__LINE__, "five employees, switch 0: three persons, then その他2名; the months of all five",
         Join({four, Dependant(3, "四郎", "四男", "4", "100000")}),
         {{5509, 4, "四郎"}, {5504, 0, "花子"}, {5504, 1, "一郎"}, {5504, 2, "二郎"}, {5504, 3, "その他2名"},
          {5505, 2, "20"}, {5505, 3, RV_NULL}, {5506, 0, "妻"}, {5506, 3, RV_NULL}, {5507, 2, "8"},
          {5507, 3, RV_NULL}, {5488, 0, "0"}, {5489, 0, "TRUE"}, {5487, 0, "40"}, {5467, 0, "1500000"},
          {5472, 0, "-1500000"},
          // the spouse's own age and months, from the spouse's items
          {5511, 0, "45"}, {5505, 0, "45"}, {5512, 0, "12"}, {5507, 0, "12"}},
         {{{{5488, 0, "1"}}, {{5489, 0, "FALSE"}, {5487, 0, "30"}}}}},  // the printed months boxes only
        {__LINE__, "four employees: one a line, no その他", four,
         {{5504, 3, "三郎"}, {5505, 3, "20"}, {5506, 3, "三男"}, {5507, 3, "6"}, {5487, 0, "36"},
          {5467, 0, "1400000"}},
         {{{{5488, 0, "1"}}, {{5489, 0, "FALSE"}, {5487, 0, "36"}}}}},
        {__LINE__, "no spouse name: the first counted dependant takes row 0",
         Join({lines, Spouse(), {{79, 0, RV_NULL}}, Dependant(0, "一郎", "長男", "10", "400000")}),
         {{5509, 0, "一郎"}, {5509, 1, "<no item>"}, {5504, 0, "一郎"}, {5504, 1, RV_NULL}, {5513, 0, "400000"},
          {5467, 0, "400000"}}},
        {__LINE__, "the relation is not 専従者, or the flag is not set: nobody",
         Join({lines, Spouse(), {{98, 0, "0"}}, Dependant(0, "一郎", "長男", "10", "400000"), {{328, 0, "FALSE"}}}),
         {{5509, 0, "<no item>"}, {5504, 0, RV_NULL}, {5487, 0, RV_NULL}, {5467, 0, RV_NULL}, {5472, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(KusnTest, TheDeductionsTheBasicInformationTakesFromThisIncome)
{
    // The spouse and a dependant, both family employees of this business,
    // their deductions as the basic information calculates them: the
    // difference 3,000,000 (sales typed over) shared by the two and the
    // taxpayer is 1,000,000, capped at 860,000 for the spouse and 500,000 for
    // the relative.
    const std::vector<RvCell> persons = {{79, 0, "花子"},
                                         {98, 0, "1"},
                                         {138, 0, "TRUE"},
                                         {261, 0, "一郎"},
                                         {286, 0, "1"},
                                         {328, 0, "TRUE"},
                                         {5426, 0, "3000000", IDC_IC_INPUT}};
    // clang-format off
    Scenarios({
        {__LINE__, "the difference shared and capped; the income less both deductions", persons,
         {{5466, 0, "3000000"}, {5513, 0, "860000"}, {5513, 1, "500000"}, {5467, 0, "1360000"},
          {5472, 0, "1640000"}, {5470, 0, "1640000"}},
         // Expenses of 1,800,000 leave 1,200,000: 400,000 each, below both caps.
         {{{{5438, 0, "1800000"}}, {{5466, 0, "1200000"}, {5513, 0, "400000"}, {5513, 1, "400000"},
                                   {5467, 0, "800000"}, {5472, 0, "400000"}}}}},
    });
    // clang-format on
}

// --- page 2: the produce tables and the quantity total -----------------------------------------------

TEST_F(KusnTest, ProduceTotalsAndTheQuantityTotal)
{
    // clang-format off
    Scenarios({
        {__LINE__, "table 1's 10.50 and table 2's 250 square metres make 13.00",
         {{5563, 1, "0.25"}, {5563, 0, "10.25"}, {5604, 0, "250"}},
         {{5523, 0, "10.5"}, {5528, 0, "250"}, {5533, 0, "13"}},
         {{{{5533, 0, "20", IDC_IC_INPUT}, {5604, 0, "0"}}, {{5533, 0, "20"}, {5528, 0, "0"}}}}},  // typed over
        {__LINE__, "table 1 empty: 2.50", {{5604, 1, "200"}, {5604, 0, "50"}}, {{5523, 0, RV_NULL}, {5533, 0, "2.5"}}},
        {__LINE__, "both empty: null", {}, {{5523, 0, RV_NULL}, {5528, 0, RV_NULL}, {5533, 0, RV_NULL}}},
        {__LINE__, "the stocks of the tables: opening and closing of produce",
         {{5567, 1, "7"}, {5567, 0, "3"}, {5608, 0, "5"}, {5569, 0, "4"}, {5610, 0, "6"}, {5566, 0, "99"}},
         {{5526, 0, "10"}, {5531, 0, "5"}, {5536, 0, "15"}, {5430, 0, "15"}, {5527, 0, "4"}, {5532, 0, "6"},
          {5537, 0, "10"}, {5431, 0, "10"}}},
    });
    // clang-format on
}

TEST_F(KusnTest, TheQuantityTotalsShowTwoDecimals)
{
    Fresh();
    Make();
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    std::string why;
    ASSERT_TRUE(SetValue({5563, 0, "10.5"}, why)) << why;
    ASSERT_TRUE(SetValue({5604, 0, "250"}, why)) << why;
    EXPECT_STREQ(CIDObject::zGetStringValue(5533, 0).GetString(), "13.00");
    auto* table1 = dynamic_cast<CCmxIDCalcZeroNum*>(CIDObject::zGetIDObject(5523, 0));
    ASSERT_NE(table1, nullptr);
    EXPECT_STREQ(table1->GetFigureString().GetString(), "10.50");
    // The value stays the amount; only the text has its two decimals.
    EXPECT_EQ(ValueText(5533, 0), "13");
    ASSERT_TRUE(SetValue({5604, 0, "1"}, why)) << why;
    EXPECT_STREQ(CIDObject::zGetStringValue(5533, 0).GetString(), "10.51");
    ASSERT_TRUE(SetValue({5563, 0, RV_NULL}, why)) << why;
    ASSERT_TRUE(SetValue({5604, 0, RV_NULL}, why)) << why;
    EXPECT_TRUE(CIDObject::zGetStringValue(5533, 0).IsNull());
}

// --- page 2: growth costs -------------------------------------------------------------------------------

TEST_F(KusnTest, GrowthCostRowsAndTheirTotals)
{
    // Two rows of every column of the table (the calculated columns with the
    // rows of the table).
    const std::vector<RvCell> rows = Join({
        Rows({5622, 5623, 5624, 5625, 5626, 5627, 5628, 5629, 5630, 5631, 5632, 5633, 5634, 5635, 5636}, 1),
        {{5629, 0, "100"},
         {5630, 0, "50"},
         {5631, 0, "20"},
         {5633, 0, "10"},
         {5635, 0, "30"},
         {5629, 1, "1"},
         {5630, 1, "2"}},
    });
    // clang-format off
    Scenarios({
        {__LINE__, "each row on its own, the totals over both; page 1 takes the total of 5632", rows,
         {{5632, 0, "70"}, {5634, 0, "60"}, {5636, 0, "130"}, {5632, 1, "2"}, {5634, 1, "2"}, {5636, 1, "3"},
          {5548, 0, "101"}, {5549, 0, "52"}, {5550, 0, "20"}, {5551, 0, "72"}, {5552, 0, "10"}, {5553, 0, "62"},
          {5554, 0, "30"}, {5555, 0, "133"}, {5463, 0, "72"}}},
        {__LINE__, "the date of a row: the group, its screen text and its printed text",
         Join({rows, {{5623, 0, "5"}, {5624, 0, "6"}, {5625, 0, "4"}, {5626, 0, "1"}}}),
         {{5622, 0, "20240401"}, {5627, 0, "令和06・04・01"}, {5628, 0, "令和 6・ 4・ 1"}, {5622, 1, RV_NULL}}},
    });
    // clang-format on
}

// --- page 2: the depreciation lines ---------------------------------------------------------------------

// Depreciation row r of the agricultural rows (base 3698): name, quantity, cost, method
// 定率法 with its name, the ordinary and the special depreciation, the
// necessary expense and the balance, the figures entered over the calculated
// ones (the total is the ordinary plus the special depreciation: 11 x (r + 1)).
std::vector<RvCell> Asset(int r)
{
    const int base = 3698;
    return {{base, r, Stored("資産" + std::to_string(r))},
            {base + 1, r, Number(r + 1)},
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

TEST_F(KusnTest, DepreciationLinesByTheEntryMethod)
{
    // clang-format off
    Scenarios({
        {__LINE__, "choice 0 with seven rows: rows 0 to 4 on the lines; the totals count all seven", Assets(7),
         {{5571, 0, "資産0"}, {5571, 4, "資産4"}, {5572, 4, "5"}, {5573, 4, "5"}, {5578, 4, "5000"},
          {5581, 0, "定率法"}, {5589, 4, "50"},
          {5598, 0, "0"}, {5598, 4, "4"}, {5570, 4, "5"}, {5543, 0, "280"}, {5544, 0, "28"}, {5545, 0, "308"},
          {5546, 0, "2800"}, {5547, 0, "28000"}, {5435, 0, "2800"}, {5600, 0, "FALSE"}, {5601, 0, "FALSE"}}},
        // The separate sheet shows rows 4 to 6: ordinary 50 + 60 + 70, special
        // 5 + 6 + 7, totals 55 + 66 + 77, expenses 500 + 600 + 700, balances
        // 5,000 + 6,000 + 7,000.
        {__LINE__, "choice 1: 別紙合計 on line 4 with the separate sheet's five totals",
         Join({Assets(7), {{5556, 0, "1"}}}),
         {{5571, 3, "資産3"}, {5598, 3, "3"}, {5571, 4, "別紙合計"}, {5589, 4, "180"}, {5590, 4, "18"},
          {5591, 4, "198"}, {5594, 4, "1800"}, {5595, 4, "18000"}, {5578, 4, RV_NULL}, {5572, 4, RV_NULL},
          {5573, 4, RV_NULL}, {5581, 4, RV_NULL}, {5598, 4, "-1"}, {5546, 0, "2800"}, {5600, 0, "FALSE"},
          {5601, 0, "TRUE"}}},
        {__LINE__, "choice 2: 別紙参照 only", Join({Assets(3), {{5556, 0, "2"}}}),
         {{5571, 0, "別紙参照"}, {5571, 1, RV_NULL}, {5578, 0, RV_NULL}, {5581, 0, RV_NULL}, {5598, 0, "-1"},
          {5598, 4, "-1"}, {5600, 0, "TRUE"}, {5601, 0, "TRUE"}},
         {{{{5556, 0, "0"}}, {{5571, 0, "資産0"}, {5581, 0, "定率法"}, {5598, 0, "0"}}}}},  // back to 0: refilled
        {__LINE__, "a lump-sum row: 一括 and no month; the quantity and its printed copy",
         {{3709, 0, "3"}, {3702, 0, "5"}, {3703, 0, "4"}, {3699, 0, "12.5"}},
         {{5581, 0, "一括"}, {5576, 0, "5"}, {5577, 0, RV_NULL}, {5572, 0, "12.5"}, {5573, 0, "12.5"}}},
        {__LINE__, "a row in the equal spreading of its last 5 %: method, life and two rate texts empty",
         {{10, 0, "20241231"}, {3701, 0, "4"}, {3702, 0, "12"}, {3703, 0, "4"}, {3705, 0, "1000000"},
          {3707, 0, "40000"}, {3709, 0, "1"}, {3710, 0, "旧定額法", IDC_IC_INPUT}, {3712, 0, "10"}},
         {{5581, 0, RV_NULL}, {5582, 0, RV_NULL}, {5584, 0, RV_NULL}, {5585, 0, RV_NULL}, {5578, 0, "1000000"}},
         {{{{3707, 0, "60000"}},  // above 5 %: shown
           {{5581, 0, "旧定額法"}, {5582, 0, "10"}, {5584, 0, RV_NULL}, {5585, 0, "0.100"}}}}},
    });
    // clang-format on
}

// Every member of a depreciation row its own value (the calculated members
// stand in as plain inputs, so that each takes any value): row r holds the
// amounts below times r + 1, texts ending in r, the method 定率法 (choice 2)
// with its name, and no balance at the start of the year (no row is in the
// equal spreading of its last 5 %).
std::vector<RvCell> EveryMember(int r)
{
    const long k = r + 1;
    const std::string n = std::to_string(r);
    return {{3698, r, Stored("牛舎" + n)},
            {3699, r, Number(3 * k)},
            {3700, r, Stored("面積" + n)},
            {3701, r, "4"},
            {3702, r, Number(20 + r)},
            {3703, r, Number(6 + r)},
            {3705, r, Number(1000000 * k)},
            {3706, r, Number(50000 * k)},
            {3708, r, Number(900000 * k)},
            {3709, r, "2"},
            {3710, r, Stored("定率法" + n)},
            {3712, r, Number(8 + r)},
            {3713, r, Stored("0.313-" + n)},
            {3714, r, Stored("0.250-" + n)},
            {3715, r, Stored("(0.200)-" + n)},
            {3719, r, "12"},
            {3721, r, Number(64000 * k)},
            {3722, r, Number(70000 * k)},
            {3723, r, Stored("(60000)-" + n)},
            {3724, r, Number(60000 * k)},
            {3725, r, Number(2000 * k)},
            {3726, r, Number(62000 * k)},
            {3727, r, "90"},
            {3728, r, Number(55800 * k)},
            {3729, r, Number(940000 * k)},
            {3730, r, Stored("備考" + n)},
            {3731, r, Stored("摘要" + n)}};
}

// The line's columns as the column table fills them from row 0 above.
const std::vector<RvCell> kLine0 = {
    {5571, 0, "牛舎0"},   {5572, 0, "3"},     {5573, 0, "3"},         {5574, 0, "面積0"},     {5575, 0, "4"},
    {5576, 0, "20"},      {5577, 0, "6"},     {5578, 0, "1000000"},   {5579, 0, "50000"},     {5580, 0, "900000"},
    {5581, 0, "定率法0"}, {5582, 0, "8"},     {5583, 0, "0.250-0"},   {5584, 0, "(0.200)-0"}, {5585, 0, "0.313-0"},
    {5586, 0, "12"},      {5587, 0, "70000"}, {5588, 0, "(60000)-0"}, {5589, 0, "60000"},     {5590, 0, "2000"},
    {5591, 0, "62000"},   {5592, 0, "90"},    {5593, 0, "90"},        {5594, 0, "55800"},     {5595, 0, "940000"},
    {5596, 0, "備考0"},   {5597, 0, "摘要0"}, {5598, 0, "0"}};

TEST_F(KusnTest, EveryColumnOfTheDepreciationLines)
{
    for (int id = 3698; id <= 3731; ++id)
        m_StandInFirst.push_back(id);
    std::vector<RvCell> six;
    for (int r = 5; r >= 0; --r)
        six = Join(six, EveryMember(r));
    // Row 0 in the equal spreading of its last 5 %: an old method (acquired
    // before 1 April 2007), a return after 2008 and a balance at the start of
    // the year of 40,000, not above 5 % of the cost of 1,000,000.
    const std::vector<RvCell> spreading =
        Join({EveryMember(0), {{3709, 0, "1"}, {3704, 0, "20000401"}, {10, 0, "20241231"}, {3707, 0, "40000"}}});
    // clang-format off
    Scenarios({
        {__LINE__, "choice 0: each column from its member of the row", EveryMember(0), kLine0},
        // The separate sheet shows rows 4 and 5: its totals are 5 + 6 = 11
        // times the amounts of row 0; its ordinary depreciation total sums
        // the rows' ordinary depreciation (3721), not their lower line (3724).
        {__LINE__, "choice 1: line 4 clears every column but the five totals of the separate sheet",
         Join({six, {{5556, 0, "1"}}}),
         {{5571, 4, "別紙合計"}, {5572, 4, RV_NULL}, {5573, 4, RV_NULL}, {5574, 4, RV_NULL}, {5575, 4, RV_NULL},
          {5576, 4, RV_NULL}, {5577, 4, RV_NULL}, {5578, 4, RV_NULL}, {5579, 4, RV_NULL}, {5580, 4, RV_NULL},
          {5581, 4, RV_NULL}, {5582, 4, RV_NULL}, {5583, 4, RV_NULL}, {5584, 4, RV_NULL}, {5585, 4, RV_NULL},
          {5586, 4, RV_NULL}, {5587, 4, RV_NULL}, {5588, 4, RV_NULL}, {5589, 4, "704000"}, {5590, 4, "22000"},
          {5591, 4, "682000"}, {5592, 4, RV_NULL}, {5593, 4, RV_NULL}, {5594, 4, "613800"},
          {5595, 4, "10340000"}, {5596, 4, RV_NULL}, {5597, 4, RV_NULL}, {5598, 4, "-1"},
          {5571, 3, "牛舎3"}, {5589, 3, "240000"}, {5598, 3, "3"}}},
        {__LINE__, "a row in the equal spreading: its method text, life and two lower rate texts empty", spreading,
         {{5581, 0, RV_NULL}, {5582, 0, RV_NULL}, {5584, 0, RV_NULL}, {5585, 0, RV_NULL}, {5583, 0, "0.250-0"},
          {5578, 0, "1000000"}, {5577, 0, "6"}},
         {{{{3707, 0, "60000"}},  // above 5 %: shown
           {{5581, 0, "定率法0"}, {5582, 0, "8"}, {5584, 0, "(0.200)-0"}, {5585, 0, "0.313-0"}}}}},
    });
    // clang-format on
}

}  // namespace
