// The white miscellaneous-business statement, pages 1 and 2, as scenarios
// worked out by hand from the statement's rules. The return calculation's
// special-case flag (7781) and the income by kind (7907) are stand-in
// inputs until their forms land; the miscellaneous-income depreciation rows
// and their separate sheet are made with the statement (families Genka and
// KUTE_GEN).
#include "DataModel/forms/kit/RvItemIndex.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstdio>

using namespace kittest;

namespace {

// Rows 0 to last of each item, as a record's table gives them.
std::vector<RvCell> Rows(std::initializer_list<int> ids, int last)
{
    std::vector<RvCell> cells;
    for (int id : ids)
        cells.push_back({id, last, RV_ROWS});
    return cells;
}

class KusizTest : public CRvKitTest {
protected:
    // The return calculation's home-worker flag 7781 is given by hand, and
    // 7907; the three telephone texts of basic information stand in as
    // inputs, so that each header copy gets a text of its own.
    KusizTest() { m_StandInFirst = {7781, 7907, 37, 53, 182}; }
    void Scenarios(const std::vector<RvScenario>& scenarios)
    {
        RunOn(
            [this] {
                m_Factory->MakeFamilies({"KUSIZ", "KUTE_GEN"});
                // The plain inputs of the pages too, as opening the statement's
                // tables makes them.
                for (int id = 5640; id <= 5817; ++id)
                    m_Factory->Make(id);
                CRvKitFactory::PrintOptionsOff();
            },
            scenarios);
    }
};

TEST_F(KusizTest, HeaderPrintItemsAndRegistration)
{
    MakeFamilies({"KUSIZ"});
    for (int id = 5640; id <= 5817; ++id) {
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        ASSERT_NE(e, nullptr) << id;
        if (e->kind == 0) {
            const char* family = RvItemFamily(id);
            EXPECT_STREQ(family ? family : "", "KUSIZ") << id;
        }
    }
    // clang-format off
    Scenarios({
        {__LINE__, "the taxpayer copy's options",
         {{12, 0, "7"}, {3, 0, "ヤマダ"}, {4, 0, "山田"}, {20, 0, "99"}, {52, 0, "2丁目"}, {597, 0, "TRUE"},
          {599, 0, "TRUE"}, {600, 0, "TRUE"}},
         {{5640, 0, "7"}, {5641, 0, "07"}, {5645, 0, "2丁目"}, {5649, 0, RV_NULL}, {5651, 0, "山田"},
          {5656, 0, "99"}, {5657, 0, "TRUE"}, {5658, 0, "1"}, {5661, 0, "31"}, {5732, 0, RV_NULL}}},
        {__LINE__, "the submitted copy's options",
         {{12, 0, "7"}, {3, 0, "ヤマダ"}, {20, 0, "99"}, {603, 0, "TRUE"}, {604, 0, "TRUE"}, {606, 0, "TRUE"},
          {612, 0, "TRUE"}},
         {{5732, 0, "7"}, {5733, 0, "07"}, {5734, 0, "ヤマダ"}, {5736, 0, "99"}, {5640, 0, RV_NULL},
          {5737, 0, RV_NULL}, {5817, 0, "99"}}},
        {__LINE__, "each header copy from its own text, the remaining options one by one",
         {{29, 0, "住所1"}, {30, 0, "住所2"}, {51, 0, "所在1"}, {52, 0, "所在2"}, {44, 0, "業種"}, {46, 0, "屋号"},
          {3, 0, "カナ"}, {4, 0, "名前"}, {37, 0, "03-1"}, {53, 0, "03-2"}, {182, 0, "03-3"}, {20, 0, "77"},
          {598, 0, "TRUE"}, {605, 0, "TRUE"}, {609, 0, "TRUE"}},
         {{5642, 0, "住所1"}, {5643, 0, "住所2"}, {5644, 0, "所在1"}, {5645, 0, "所在2"}, {5646, 0, "業種"},
          {5647, 0, "屋号"}, {5648, 0, "カナ"}, {5649, 0, "カナ"}, {5650, 0, "名前"}, {5651, 0, RV_NULL},
          {5652, 0, "03-1"}, {5653, 0, "03-2"}, {5655, 0, "03-3"}, {5656, 0, RV_NULL}, {5659, 0, "1"},
          {5660, 0, "12"}, {5734, 0, RV_NULL}, {5735, 0, "名前"}, {5736, 0, RV_NULL}, {5737, 0, "77"},
          {5817, 0, RV_NULL}},
         {{{{5642, 0, "手書き", IDC_IC_INPUT}, {29, 0, "転居先"}}, {{5642, 0, "手書き"}, {5643, 0, "住所2"}}}}},
    });
    // clang-format on
}

TEST_F(KusizTest, RevenueExpensesAndTheIncomeBox)
{
    // clang-format off
    Scenarios({
        {__LINE__, "no sales rows and no other revenue: null, not 0", {},
         {{5739, 0, RV_NULL}, {5663, 0, RV_NULL}, {5666, 0, RV_NULL}, {5703, 0, RV_NULL}, {5705, 0, RV_NULL}},
         {{{{5664, 0, "0"}}, {{5666, 0, "0"}, {5703, 0, "0"}}}}},
        {__LINE__, "sales rows 100,000 and 50,000 with 30,000 outside them",
         {{5787, 1, "50000"}, {5787, 0, "100000"}, {5738, 0, "30000"}},
         {{5739, 0, "180000"}, {5663, 0, "180000"}, {5666, 0, "180000"}}},
        {__LINE__, "closing inventory above the rest: a negative cost raises the difference",
         {{5664, 0, "0"}, {5667, 0, "100"}, {5795, 0, "200"}, {5741, 0, "0"}, {5670, 0, "1000"}},
         {{5742, 0, "200"}, {5668, 0, "200"}, {5669, 0, "300"}, {5671, 0, "-700"}, {5672, 0, "700"}}},
        {__LINE__, "expenses: transfers, row sums and the seventeen lines",
         {{5664, 0, "100000"}, {5812, 1, "300"}, {5812, 0, "200"}, {5806, 0, "1000"}, {3764, 1, "400", IDC_IC_INPUT},
          {3764, 0, "600", IDC_IC_INPUT}, {5674, 0, "7"}, {5676, 0, "3"}, {5679, 0, "10"}, {5689, 0, "20"}, {5699, 0, "30"},
          {5700, 0, "40"}},
         {{5678, 0, "500"}, {5677, 0, "1000"}, {5747, 0, "1000"}, {5675, 0, "1000"}, {5701, 0, "100"},
          {5702, 0, "2610"}, {5703, 0, "97390"}, {5705, 0, "97390"}, {5704, 0, RV_NULL}}},
        {__LINE__, "special case: the income by kind, and the mark",
         {{5664, 0, "500000"}, {7907, 0, "300000"}, {7781, 0, "TRUE"}},
         {{5703, 0, "500000"}, {5705, 0, "300000"}, {5704, 0, "(特)"}},
         {{{{7907, 0, RV_NULL}}, {{5705, 0, RV_NULL}, {5704, 0, RV_NULL}}},
          {{{7781, 0, "FALSE"}}, {{5705, 0, "500000"}, {5704, 0, RV_NULL}}}}},
        // Each source its own power of two, so that a source left out or
        // counted twice shows in the figure.
        {__LINE__, "every source of revenue and cost of sales",
         {{5664, 0, "1"}, {5665, 0, "2"}, {5787, 0, "4"}, {5738, 0, "8"}, {5667, 0, "16"}, {5795, 1, "32"},
          {5795, 0, "64"}, {5741, 0, "128"}, {5670, 0, "256"}},
         {{5739, 0, "12"}, {5663, 0, "12"}, {5666, 0, "15"}, {5742, 0, "224"}, {5668, 0, "224"}, {5669, 0, "240"},
          {5671, 0, "-16"}, {5672, 0, "31"}, {5703, 0, "31"}}},
        {__LINE__, "every source of the expense subtotal and the expense total",
         {{5679, 0, "1"}, {5680, 0, "2"}, {5681, 0, "4"}, {5682, 0, "8"}, {5683, 0, "16"}, {5684, 0, "32"},
          {5685, 0, "64"}, {5686, 0, "128"}, {5687, 0, "256"}, {5688, 0, "512"}, {5689, 0, "1024"},
          {5691, 0, "2048"}, {5693, 0, "4096"}, {5695, 0, "8192"}, {5697, 0, "16384"}, {5699, 0, "32768"},
          {5700, 0, "65536"}, {5708, 0, "262144"}, {5674, 0, "524288"}, {3764, 0, "1048576", IDC_IC_INPUT},
          {5676, 0, "2097152"}, {5806, 1, "8388608"}, {5806, 0, "4194304"}, {5812, 0, "16777216"}},
         {{5701, 0, "131071"}, {5673, 0, "262144"}, {5675, 0, "1048576"}, {5677, 0, "12582912"},
          {5678, 0, "16777216"}, {5702, 0, "33423359"}, {5703, 0, "-33423359"}, {5705, 0, "-33423359"}}},
        {__LINE__, "the income box typed over stays", {{5664, 0, "10"}}, {{5705, 0, "10"}},
         {{{{5705, 0, "8", IDC_IC_INPUT}, {5664, 0, "20"}}, {{5703, 0, "20"}, {5705, 0, "8"}}}}},
    });
    // clang-format on
}

TEST_F(KusizTest, SalaryBreakdownOverAnyNumberOfRows)
{
    // Three named rows and the line for the others.
    // clang-format off
    Scenarios({
        {__LINE__, "three rows and the others line",
         Join({Rows({5722}, 2),
               {{5719, 2, "3000"}, {5719, 1, "2000"}, {5719, 0, "1000"}, {5720, 2, "300"}, {5720, 1, "200"},
                {5720, 0, "100"}, {5721, 2, "30"}, {5721, 1, "20"}, {5721, 0, "10"}, {5723, 2, "5"}, {5723, 1, "5"},
                {5723, 0, "5"}, {5707, 0, "50"}, {5708, 0, "40"}, {5709, 0, "4"}, {5711, 0, "1"}}}),
         {{5722, 0, "110"}, {5722, 2, "330"}, {5710, 0, "44"}, {5712, 0, "6050"}, {5713, 0, "640"},
          {5714, 0, "64"}, {5715, 0, "704"}, {5716, 0, "16"}, {5673, 0, "704"}, {5702, 0, "704"}}},
        {__LINE__, "only the others line", {{5708, 0, "40"}}, {{5710, 0, "40"}, {5715, 0, "40"}, {5673, 0, "40"},
          {5712, 0, RV_NULL}}},
    });
    // clang-format on
}

// Miscellaneous-income depreciation row r (base 3734): name, cost, method
// 定額法 with its name, and the ordinary depreciation r + 1 and the necessary
// expense 10 x (r + 1) entered over the calculated ones.
std::vector<RvCell> Asset(int r)
{
    static const char* const kNames[] = {"機械0", "機械1", "機械2", "機械3", "機械4",
                                         "機械5", "機械6", "機械7", "機械8", "機械9"};
    static char amounts[10][2][8];
    std::snprintf(amounts[r][0], sizeof amounts[r][0], "%d", 1000 * (r + 1));
    std::snprintf(amounts[r][1], sizeof amounts[r][1], "%d", 10 * (r + 1));
    static char ordinary[10][4];
    std::snprintf(ordinary[r], sizeof ordinary[r], "%d", r + 1);
    return {{3734, r, kNames[r]},
            {3741, r, amounts[r][0]},
            {3745, r, "1"},
            {3746, r, "定額法", IDC_IC_INPUT},
            {3757, r, ordinary[r], IDC_IC_INPUT},
            {3764, r, amounts[r][1], IDC_IC_INPUT}};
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

// The six rows of every printed depreciation line (5750 to 5777).
std::vector<RvCell> DeprLines()
{
    std::vector<RvCell> cells;
    for (int id = 5750; id <= 5777; ++id)
        cells.push_back({id, 5, RV_ROWS});
    return cells;
}

TEST_F(KusizTest, PageTwoDepreciationRegistrationNumbersAndRent)
{
    // clang-format off
    Scenarios({
        {__LINE__, "no depreciation rows: null totals and a null depreciation box", {},
         {{5744, 0, RV_NULL}, {5747, 0, RV_NULL}, {5748, 0, RV_NULL}, {5675, 0, RV_NULL}}},
        // The separate sheet shows rows 5 to 9: ordinary 6 + 7 + 8 + 9 + 10 (the
        // totals too), no special depreciation, expenses 60 + ... + 100 and
        // balances 999 x (6 + ... + 10).
        {__LINE__, "choice 1 with ten rows: rows 0 to 4, then 別紙合計 with the sheet's totals",
         Join({DeprLines(), Assets(10), {{5749, 0, "1"}}}),
         {{5750, 0, "機械0"}, {5750, 4, "機械4"}, {5757, 4, "5000"}, {5760, 4, "定額法"}, {5777, 4, "4"},
          {5750, 5, "別紙合計"}, {5768, 5, "40"}, {5769, 5, RV_NULL}, {5770, 5, "40"}, {5773, 5, "400"},
          {5774, 5, "39960"},
          {5757, 5, RV_NULL}, {5760, 5, RV_NULL}, {5777, 5, "-1"}, {5747, 0, "550"}, {5675, 0, "550"},
          {5779, 0, "FALSE"}, {5780, 0, "TRUE"}},
         // Special depreciation on a row of the separate sheet: its total on
         // the 別紙合計 line.
         {{{{3761, 7, "64"}}, {{5769, 5, "64"}, {5745, 0, "64"}, {5770, 5, "104"}}}}},
        {__LINE__, "choice 2: 別紙参照 only", Join({DeprLines(), Assets(2), {{5749, 0, "2"}}}),
         {{5750, 0, "別紙参照"}, {5750, 1, RV_NULL}, {5757, 0, RV_NULL}, {5777, 0, "-1"}, {5777, 5, "-1"},
          {5779, 0, "TRUE"}, {5780, 0, "TRUE"}},
         {{{{5749, 0, "0"}}, {{5750, 0, "機械0"}, {5750, 1, "機械1"}, {5757, 1, "2000"}, {5777, 1, "1"},
                              {5779, 0, "FALSE"}, {5780, 0, "FALSE"}}}}},
        // A new straight-line asset of Reiwa 3 with every entered column a
        // value of its own.
        {__LINE__, "choice 0: each column of a line from its own member",
         Join({DeprLines(), {{3734, 0, "車両"}, {3735, 0, "1.5"}, {3736, 0, "台"}, {3737, 0, "5"}, {3738, 0, "3"},
                             {3739, 0, "7"}, {3741, 0, "1000000"}, {3742, 0, "2", IDC_IC_INPUT},
                             {3744, 0, "4", IDC_IC_INPUT}, {3745, 0, "1"}, {3746, 0, "定額法", IDC_IC_INPUT},
                             {3748, 0, "8"}, {3749, 0, "0.125", IDC_IC_INPUT}, {3755, 0, "6", IDC_IC_INPUT},
                             {3763, 0, "50"}, {3764, 0, "128", IDC_IC_INPUT}, {3765, 0, "256", IDC_IC_INPUT},
                             {3766, 0, "上段"}, {3767, 0, "下段"}}}),
         {{5750, 0, "車両"}, {5751, 0, "1.5"}, {5752, 0, "1.5"}, {5753, 0, "台"}, {5754, 0, "5"}, {5755, 0, "3"},
          {5756, 0, "7"}, {5757, 0, "1000000"}, {5758, 0, "2"}, {5759, 0, "4"}, {5760, 0, "定額法"},
          {5761, 0, "8"}, {5764, 0, "0.125"}, {5765, 0, "6"}, {5771, 0, "50"}, {5772, 0, "50"},
          {5773, 0, "128"}, {5774, 0, "256"}, {5775, 0, "上段"}, {5776, 0, "下段"}, {5777, 0, "0"},
          {5750, 1, RV_NULL}, {5777, 1, "1"}, {5777, 5, "5"}, {5779, 0, "FALSE"}, {5780, 0, "FALSE"}},
         // A choice outside the list (code -1) leaves the lines as they stand.
         {{{{5749, 0, "5"}, {3734, 0, "改名"}}, {{5750, 0, "車両"}, {5779, 0, "FALSE"}, {5780, 0, "FALSE"}}}}},
        // Ordinary depreciation and the special depreciation make the total
        // of a row.
        {__LINE__, "the five depreciation totals, each over every row",
         {{3734, 1, "機械1"}, {3745, 1, "1"}, {3757, 1, "16", IDC_IC_INPUT}, {3761, 1, "32"},
          {3764, 1, "64", IDC_IC_INPUT}, {3765, 1, "128", IDC_IC_INPUT}, {3734, 0, "機械0"}, {3745, 0, "1"},
          {3757, 0, "1", IDC_IC_INPUT}, {3761, 0, "2"}, {3764, 0, "4", IDC_IC_INPUT}, {3765, 0, "8", IDC_IC_INPUT}},
         {{5744, 0, "17"}, {5745, 0, "34"}, {5746, 0, "51"}, {5747, 0, "68"}, {5748, 0, "136"}, {5675, 0, "68"}}},
        // An old straight-line asset bought in April 2000 (Heisei 12): the
        // old methods have no upper rate line, so 5762 stays empty.
        {__LINE__, "the equal-spreading test of the miscellaneous-income rows",
         Join({DeprLines(), {{10, 0, "20241231"}, {3737, 0, "4"}, {3738, 0, "12"}, {3741, 0, "1000000"},
                             {3743, 0, "40000"}, {3745, 0, "1"}, {3746, 0, "旧定額法", IDC_IC_INPUT},
                             {3748, 0, "10"}, {3739, 0, "4"}}}),
         {{5760, 0, RV_NULL}, {5761, 0, RV_NULL}, {5763, 0, RV_NULL}, {5764, 0, RV_NULL}, {5762, 0, RV_NULL},
          {5756, 0, "4"}, {5757, 0, "1000000"}},
         {{{{3745, 0, "3"}}, {{5760, 0, "一括"}, {5756, 0, RV_NULL}, {5761, 0, "10"}}}}},  // a lump sum
        // Nothing stored the printed lines: the view control gives them their
        // six rows, the print copies of the quantity and the ratio included.
        {__LINE__, "the print copies of a line in a record that never stored the lines",
         {{3734, 1, "機械1"}, {3735, 1, "2.5"}, {3763, 1, "80"}, {3734, 0, "機械0"}},
         {{5750, 1, "機械1"}, {5751, 1, "2.5"}, {5752, 1, "2.5"}, {5771, 1, "80"}, {5772, 1, "80"},
          {5752, 0, RV_NULL}}},
        {__LINE__, "registration numbers and rent marks",
         Join({Rows({5783, 5785, 5786, 5801, 5803}, 2), {{5784, 2, "0"}, {5785, 0, "1234567890123"},
               {5784, 1, "1"}, {5786, 1, "その他"}, {5784, 2, RV_NULL}, {5786, 2, "別番号"}, {5803, 0, "0"}}}),
         {{5783, 0, "T1234567890123"}, {5783, 1, "その他"}, {5783, 2, "別番号"}, {5801, 0, "TRUE"},
          {5801, 1, "FALSE"}}},
        {__LINE__, "purchase rows: registration numbers and the second rent mark",
         Join({Rows({5791, 5792, 5793, 5794, 5802, 5804}, 2),
               {{5792, 2, "0"}, {5793, 0, "9876543210987"}, {5794, 0, "使わない"}, {5792, 1, "1"},
                {5794, 1, "その他"}, {5794, 2, "番号なし"}, {5804, 1, "5"}}}),
         {{5791, 0, "T9876543210987"}, {5791, 1, "その他"}, {5791, 2, RV_NULL}, {5802, 0, "FALSE"},
          {5802, 1, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
