// Page 3 of the blue agricultural statement: the eleven printed depreciation
// lines by the entry-method choice with the method texts and the clears of a
// row in equal spreading, the locks, the e-filing texts and flags, the totals
// of the depreciation rows, the growth-cost rows with their date texts and
// totals, and the number texts. Scenarios worked out by hand over the real
// agricultural depreciation rows and their separate sheet (families Genka's
// rows and KUTE_GEN's sheet, made with the page).
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <deque>
#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class Kuan030 : public CRvKitTest {
protected:
    // The family's items with the depreciation separate sheets, every column
    // of the printed lines, and two rows of the growth-cost table (the
    // record's table gives all its items the same rows, so the scenarios give
    // every input column both rows).
    void MakePage()
    {
        m_Factory->MakeFamilies({"KUAN", "KUTE_GEN"});
        for (int id = 4814; id <= 4841; ++id)
            m_Factory->Make(id);
        for (int id : {4851, 4856, 4857, 4861, 4863, 4865, 4873})
            CIDObject::zSetArraySize(id, 2);
    }
};

// Depreciation rows 0 to n - 1: the name "資産r", the method 定額法
// (position 1; with no acquisition date the old method, "旧定額"), the life
// 10 and the ordinary depreciation 10 × (r + 1) typed in. That amount is the
// row's lower ordinary line (3724), its total (3726) and its necessary
// expense (3728); with no balance at the start and no cost the unamortised
// balance (3729) is its negative. The texts live as long as the program.
std::vector<RvCell> Assets(int n)
{
    static std::deque<std::string> texts;
    std::vector<RvCell> cells;
    for (int r = 0; r < n; ++r) {
        texts.push_back("資産" + std::to_string(r));
        cells.push_back({3698, r, texts.back().c_str()});
        cells.push_back({3709, r, "1"});
        cells.push_back({3712, r, "10"});
        texts.push_back(std::to_string(10 * (r + 1)));
        cells.push_back({3721, r, texts.back().c_str(), IDC_IC_INPUT});
    }
    return cells;
}

TEST_F(Kuan030, TheLinesByTheEntryMethod)
{
    const std::vector<RvCell> twelve = Assets(12);
    // Row 10 with a special depreciation of 2: total and necessary expense
    // 112, balance -112.
    const std::vector<RvCell> eleven = Join({Assets(11), {{3699, 10, "7"}, {3725, 10, "2"}}});
    const std::vector<RvCell> three = Assets(3);
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "code 0 with twelve rows: rows 0 to 10 on the eleven lines", twelve,
         {{4814, 0, "資産0"}, {4814, 10, "資産10"}, {4814, 11, kNoRow}, {4832, 0, "10"}, {4832, 10, "110"},
          {4841, 0, "0"}, {4841, 10, "10"}, {4824, 0, "旧定額"}, {4847, 0, "FALSE"}, {4848, 0, "FALSE"}}},
        {__LINE__, "code 0 with three rows: the other lines are empty and keep their index", three,
         {{4814, 2, "資産2"}, {4814, 3, RV_NULL}, {4814, 10, RV_NULL}, {4832, 3, RV_NULL}, {4824, 3, ""},
          {4841, 5, "5"}, {4841, 10, "10"}}},
        {__LINE__, "code 1: the last line shows the separate sheet's totals (row 10, the sheet's only row)",
         Join({eleven, {{4813, 0, "1"}}}),
         {{4814, 9, "資産9"}, {4832, 9, "100"}, {4841, 9, "9"}, {4814, 10, "別紙合計"}, {4832, 10, "110"},
          {4833, 10, "2"}, {4834, 10, "112"}, {4837, 10, "112"}, {4838, 10, "-112"}, {6948, 0, "110"},
          {6952, 0, "-112"}, {4815, 10, RV_NULL}, {4817, 10, RV_NULL}, {4824, 10, RV_NULL}, {4841, 10, "-1"},
          {4847, 0, "FALSE"}, {4848, 0, "TRUE"}}},
        {__LINE__, "code 2: only 別紙参照 on the first line; back to code 0 refills the lines",
         Join({three, {{4813, 0, "2"}}}),
         {{4814, 0, "別紙参照"}, {4814, 1, RV_NULL}, {4814, 2, RV_NULL}, {4832, 0, RV_NULL}, {4824, 0, RV_NULL},
          {4841, 0, "-1"}, {4841, 10, "-1"}, {4847, 0, "TRUE"}, {4848, 0, "TRUE"}},
         {{{{4813, 0, "0"}},
           {{4814, 0, "資産0"}, {4814, 2, "資産2"}, {4841, 0, "0"}, {4847, 0, "FALSE"}, {4848, 0, "FALSE"}}}}},
        {__LINE__, "an empty choice leaves the lines as they stand", Assets(1),
         {{4814, 0, "資産0"}},
         {{{{4813, 0, RV_NULL}, {3698, 0, "別の資産"}},
           {{4814, 0, "資産0"}, {4847, 0, "FALSE"}, {4848, 0, "FALSE"}}}}},
    });
    // clang-format on
}

TEST_F(Kuan030, EachLineColumnShowsItsOwnColumnOfTheRow)
{
    // The depreciation columns the lines show stand in as plain inputs, so
    // that each gets a figure of its own; no method is chosen (an empty
    // method text, no equal-spreading test).
    const int columns[] = {3698, 3699, 3700, 3701, 3702, 3703, 3705, 3706, 3708, 3712, 3713, 3714,
                           3715, 3719, 3722, 3723, 3724, 3725, 3726, 3727, 3728, 3729, 3730, 3731};
    // clang-format off
    m_StandInFirst.assign(std::begin(columns), std::end(columns));
    RunOn([this] { MakePage(); }, {
        {__LINE__, "code 0: line 0 from row 0, column by column",
         {{3698, 0, "耕運機"}, {3699, 0, "2.5"}, {3700, 0, "台"}, {3701, 0, "5"}, {3702, 0, "6"}, {3703, 0, "7"},
          {3705, 0, "8"}, {3706, 0, "9"}, {3708, 0, "11"}, {3712, 0, "12"}, {3713, 0, "0.100"},
          {3714, 0, "上段"}, {3715, 0, "(下段)"}, {3719, 0, "13"}, {3722, 0, "14"}, {3723, 0, "(15)"},
          {3724, 0, "16"}, {3725, 0, "17"}, {3726, 0, "18"}, {3727, 0, "1.9"}, {3728, 0, "20"},
          {3729, 0, "21"}, {3730, 0, "備考上"}, {3731, 0, "備考下"}},
         {{4814, 0, "耕運機"}, {4815, 0, "2.5"}, {4817, 0, "台"}, {4818, 0, "5"}, {4819, 0, "6"}, {4820, 0, "7"},
          {4821, 0, "8"}, {4822, 0, "9"}, {4823, 0, "11"}, {4825, 0, "12"}, {4826, 0, "上段"},
          {4827, 0, "(下段)"}, {4828, 0, "0.100"}, {4829, 0, "13"}, {4830, 0, "14"}, {4831, 0, "(15)"},
          {4832, 0, "16"}, {4833, 0, "17"}, {4834, 0, "18"}, {4835, 0, "1.9"}, {4837, 0, "20"},
          {4838, 0, "21"}, {4839, 0, "備考上"}, {4840, 0, "備考下"}, {4841, 0, "0"}, {4814, 1, RV_NULL},
          {4833, 1, RV_NULL}, {4841, 1, "1"}}},
    });
    // clang-format on
}

// The 24 depreciation columns that the lines show, as plain inputs (no method
// chosen), with the separate sheet's five totals standing in as well when
// asked: each then takes a figure of its own.
void StandInLineSources(std::vector<RvStandIn>& standIns, bool sheetTotals)
{
    for (int id : {3698, 3699, 3700, 3701, 3702, 3703, 3705, 3706, 3708, 3712, 3713, 3714,
                   3715, 3719, 3721, 3722, 3723, 3724, 3725, 3726, 3727, 3728, 3729, 3730, 3731})
        standIns.push_back(id);
    if (sheetTotals)
        for (int id = 6948; id <= 6952; ++id)
            standIns.push_back(id);
}

TEST_F(Kuan030, TheTotalsLineTakesEachSheetTotalInItsOwnColumn)
{
    // Rows 9 and 10 filled in every column; the sheet's totals are 1, 2, 4,
    // 8 and 16, none of them a figure of row 10.
    std::vector<RvCell> rows;
    for (int r : {9, 10}) {
        const std::string n = std::to_string(r);
        for (int id : {3698, 3700, 3713, 3714, 3715, 3723, 3730, 3731})
            rows.push_back({id, r, Stored("欄" + std::to_string(id) + "行" + n)});
        for (int id : {3699, 3705, 3706, 3708, 3712, 3719, 3722, 3724, 3725, 3726, 3728, 3729})
            rows.push_back({id, r, Stored(std::to_string(100 * r + id % 100))});
        // the era, the two-digit year and month, the ratio
        rows.push_back({3701, r, "5"});
        rows.push_back({3702, r, Stored(n)});
        rows.push_back({3703, r, Stored(std::to_string(r - 5))});
        rows.push_back({3727, r, Stored(n)});
    }
    const std::vector<RvCell> totals = {{6948, 0, "1"}, {6949, 0, "2"}, {6950, 0, "4"}, {6951, 0, "8"},
                                        {6952, 0, "16"}};
    // clang-format off
    StandInLineSources(m_StandInFirst, true);
    RunOn([this] { MakePage(); }, {
        {__LINE__, "code 1: line 10 the totals, each in its column, every other column empty",
         Join({rows, totals, {{4813, 0, "1"}}}),
         {{4814, 10, "別紙合計"}, {4832, 10, "1"}, {4833, 10, "2"}, {4834, 10, "4"}, {4837, 10, "8"},
          {4838, 10, "16"}, {4815, 10, RV_NULL}, {4817, 10, RV_NULL}, {4818, 10, RV_NULL}, {4819, 10, RV_NULL},
          {4820, 10, RV_NULL}, {4821, 10, RV_NULL}, {4822, 10, RV_NULL}, {4823, 10, RV_NULL}, {4824, 10, RV_NULL},
          {4825, 10, RV_NULL}, {4826, 10, RV_NULL}, {4827, 10, RV_NULL}, {4828, 10, RV_NULL}, {4829, 10, RV_NULL},
          {4830, 10, RV_NULL}, {4831, 10, RV_NULL}, {4835, 10, RV_NULL}, {4839, 10, RV_NULL}, {4840, 10, RV_NULL},
          {4841, 10, "-1"},
          // line 9 still shows row 9
          {4814, 9, "欄3698行9"}, {4832, 9, "924"}, {4833, 9, "925"}, {4834, 9, "926"}, {4837, 9, "928"},
          {4838, 9, "929"}, {4841, 9, "9"}}},
        {__LINE__, "code 0: line 10 shows row 10, not the totals", Join({rows, totals}),
         {{4814, 10, "欄3698行10"}, {4832, 10, "1024"}, {4833, 10, "1025"}, {4834, 10, "1026"},
          {4837, 10, "1028"}, {4838, 10, "1029"}, {4841, 10, "10"}}},
    });
    // clang-format on
}

TEST_F(Kuan030, TheMethodTextsAndTheClearsOfARowInEqualSpreading)
{
    // An old straight-line asset of 1,000,000 bought in April 2000 (Heisei
    // 12) with 50,000 left at the start of a 2024 return: method text
    // "旧定額", rate "0.100", base 5 % of the cost. Old methods print no
    // upper rate line, so the two rate lines 3714 and 3715 stand in as
    // inputs here: the page keeps the upper one and clears the lower one.
    const std::vector<RvCell> spreading = {
        {10, 0, "20241231"},  {3701, 0, "4"},     {3702, 0, "12"}, {3703, 0, "4"},    {3709, 0, "1"},
        {3705, 0, "1000000"}, {3707, 0, "50000"}, {3712, 0, "10"}, {3714, 0, "上段"}, {3715, 0, "(下段)"}};
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "lump sum, a named method, an equal-instalment method, no method, none chosen",
         // row 1: 定額法 bought in April of Reiwa 6, the new method "定額"
         {{3709, 0, "3"}, {3703, 0, "4"}, {3709, 1, "1"}, {3701, 1, "5"}, {3702, 1, "6"}, {3703, 1, "4"},
          {3709, 2, "4"}, {3709, 3, "0"}, {3698, 4, "空欄"}, {3709, 4, RV_NULL}},
         {{4824, 0, "一括"}, {4820, 0, RV_NULL}, {4824, 1, "定額"}, {4824, 2, "均等"}, {4824, 3, RV_NULL},
          {4824, 4, ""}}},
    });
    m_StandInFirst = {3714, 3715};
    RunOn([this] { MakePage(); }, {
        {__LINE__, "a row whose start value is down to 5 % of the cost: the agricultural rows' test clears it",
         spreading,
         {{4824, 0, RV_NULL}, {4825, 0, RV_NULL}, {4827, 0, RV_NULL}, {4828, 0, RV_NULL}, {4826, 0, "上段"},
          {4821, 0, "1000000"}, {4823, 0, "50000"}},
         {{{{3707, 0, "50001"}},
           {{4824, 0, "旧定額"}, {4825, 0, "10"}, {4827, 0, "(下段)"}, {4828, 0, "0.100"}, {4826, 0, "上段"}}}}},
    });
    // clang-format on
}

TEST_F(Kuan030, TheEFilingTextsAndFlags)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "blanks are removed from the name; 17 characters are over the limit of 16",
         {{3698, 0, "トラクター　本体"}, {3698, 1, "あいうえおかきくけこさしすせそたち"},
          {3698, 2, "あいうえおかきくけこさしすせそた"}, {3698, 3, "a b"}},
         {{4842, 0, "トラクター本体"}, {4843, 0, "FALSE"}, {4843, 1, "TRUE"}, {4843, 2, "FALSE"},
          {4842, 3, "ab"}, {4842, 4, RV_NULL}, {4843, 4, "FALSE"}}},
        {__LINE__, "the two remark lines are joined; 16 characters are over the limit of 15",
         {{3730, 0, "１２３４５６７８"}, {3731, 0, "９０１２３４５６"}, {3730, 1, "１２３４５６７８"},
          {3731, 1, "９０１２３４５"}, {3731, 2, "下段だけ"}},
         {{4844, 0, "１２３４５６７８９０１２３４５６"}, {4845, 0, "TRUE"}, {4845, 1, "FALSE"},
          {4844, 2, "下段だけ"}, {4844, 3, RV_NULL}}},
        {__LINE__, "the print mirrors show their line's figures",
         {{3699, 0, "1.5"}, {3727, 1, "80"}}, {{4815, 0, "1.5"}, {4816, 0, "1.5"}, {4836, 1, "80"}}},
        {__LINE__, "the land-rent quantity's print mirror, row by row",
         {{4872, 0, "2.5"}, {4872, 1, "40"}}, {{4873, 0, "2.5"}, {4873, 1, "40"}}},
    });
    // clang-format on
}

TEST_F(Kuan030, TheTotalsOfTheDepreciationRows)
{
    // clang-format off
    Run({"KUAN", "Genka"}, {
        // Two straight-line rows: ordinary 1 and 2 typed in, special 3 on row
        // 1, so the totals are 1 and 5; balances 8 - 1 and 5 - 5; the
        // necessary expenses typed in.
        {__LINE__, "every row counts; page 1 takes the necessary expense",
         {{3709, 0, "1"}, {3709, 1, "1"}, {3721, 0, "1", IDC_IC_INPUT}, {3721, 1, "2", IDC_IC_INPUT},
          {3725, 1, "3"}, {3707, 0, "8"}, {3707, 1, "5"}, {3728, 0, "90000", IDC_IC_INPUT},
          {3728, 1, "10000", IDC_IC_INPUT}},
         {{3726, 0, "1"}, {3726, 1, "5"}, {3729, 0, "7"}, {3729, 1, "0"}, {4800, 0, "3"}, {4801, 0, "3"},
          {4802, 0, "6"}, {4803, 0, "100000"}, {4804, 0, "7"}, {4603, 0, "100000"}}},
        {__LINE__, "the unamortised balance of the second row counts too",
         {{3709, 0, "1"}, {3709, 1, "1"}, {3721, 0, "1", IDC_IC_INPUT}, {3721, 1, "2", IDC_IC_INPUT},
          {3725, 1, "3"}, {3707, 0, "8"}, {3707, 1, "9"}},
         {{3729, 0, "7"}, {3729, 1, "4"}, {4804, 0, "11"}}},
        {__LINE__, "no rows: null totals", {}, {{4800, 0, RV_NULL}, {4803, 0, RV_NULL}, {4603, 0, RV_NULL}}},
    });
    // Each summed column standing in with its own powers of two on two rows.
    StandInLineSources(m_StandInFirst, false);
    RunOn([this] { MakePage(); }, {
        {__LINE__, "each total over its own column",
         {{3721, 0, "1"}, {3721, 1, "2"}, {3725, 0, "4"}, {3725, 1, "8"}, {3726, 0, "16"}, {3726, 1, "32"},
          {3728, 0, "64"}, {3728, 1, "128"}, {3729, 0, "256"}, {3729, 1, "512"}},
         {{4800, 0, "3"}, {4801, 0, "12"}, {4802, 0, "48"}, {4803, 0, "192"}, {4804, 0, "768"}, {4603, 0, "192"}}},
    });
    // clang-format on
}

TEST_F(Kuan030, TheGrowthCostRows)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "one row filled: 50 + 20, less 10, plus 100 less 30",
         {{4858, 0, "100"}, {4859, 0, "50"}, {4860, 0, "20"}, {4862, 0, "10"}, {4864, 0, "30"},
          {4858, 1, RV_NULL}, {4859, 1, RV_NULL}, {4860, 1, RV_NULL}, {4862, 1, RV_NULL}, {4864, 1, RV_NULL}},
         {{4861, 0, "70"}, {4863, 0, "60"}, {4865, 0, "130"}, {4808, 0, "70"}, {4621, 0, "70"}, {4805, 0, "100"},
          {4812, 0, "130"}}},
        {__LINE__, "two rows: each row its own, the totals over both",
         {{4858, 0, "100"}, {4859, 0, "50"}, {4860, 0, "20"}, {4862, 0, "10"}, {4864, 0, "30"},
          {4858, 1, RV_NULL}, {4859, 1, "5"}, {4860, 1, RV_NULL}, {4862, 1, RV_NULL}, {4864, 1, "1"}},
         {{4861, 1, "5"}, {4863, 1, "5"}, {4865, 1, "4"}, {4805, 0, "100"}, {4806, 0, "55"}, {4807, 0, "20"},
          {4808, 0, "75"}, {4809, 0, "10"}, {4810, 0, "65"}, {4811, 0, "31"}, {4812, 0, "134"}}},
        {__LINE__, "the row's date and its two texts; an empty row prints blanks",
         {{4852, 0, "5"}, {4853, 0, "6"}, {4854, 0, "4"}, {4855, 0, "1"}, {4852, 1, RV_NULL},
          {4853, 1, RV_NULL}, {4854, 1, RV_NULL}, {4855, 1, RV_NULL}},
         {{4851, 0, "20240401"}, {4856, 0, "令和06・04・01"}, {4857, 0, "令和 6・ 4・ 1"}, {4851, 1, RV_NULL},
          {4857, 1, "      ・  ・  "}}},
    });
    // clang-format on
}

TEST_F(Kuan030, TheNumberTexts)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "each copy under its own option", {{20, 0, "0001"}, {516, 0, "FALSE"}},
         {{4799, 0, "0001"}, {4889, 0, RV_NULL}}},
        {__LINE__, "the taxpayer copy's option gates only its own text", {{20, 0, "0001"}, {513, 0, "FALSE"}},
         {{4799, 0, RV_NULL}, {4889, 0, "0001"}}},
    });
    // clang-format on
}

}  // namespace
