// The fields of D4530 through a stand-in calculator: each field calculates as
// the column of its row in the table of fields, called with the income kind
// (by the kind-list pattern of the return), the linkage and the row code of
// the chosen source row; fields in an entry mode keep what was typed.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace kittest;

namespace {

class DlgD4530 : public CRvKitTest {};

// A source with two rows, codes "R0" and "R1". A text column gives its name
// and the key ("0001/R1"), an amount column its number times 100 plus the
// row (column 0006 of row 1 is 601), the date column 2024-01-(row + 1); a key
// naming no row gives null, except the caption ("caption/<key>"). It notes
// the item and row that the linkage is read from.
class FakeSource : public CRvSITE_SYOTestCalculator {
public:
    using CRvSITE_SYOTestCalculator::CRvSITE_SYOTestCalculator;

    std::vector<std::pair<int, int>> rendoReads;

    RvSyotokuRendo Rendo(int itemId, int row) override
    {
        rendoReads.emplace_back(itemId, row);
        return Link();
    }
    CCmxIsValueString Text(const char* column, const CString& key) override
    {
        CCmxIsValueString v;
        if (std::string(column) == "caption" || RowOf(key) >= 0)
            v = std::string(column).append("/").append(key.GetString()).c_str();
        return v;
    }
    CCmxIsValueBCD Amount(const char* column, const CString& key) override
    {
        const int row = RowOf(key);
        return row < 0 ? CCmxIsValueBCD() : CCmxIsValueBCD(std::atoi(column) * 100 + row);
    }
    CCmxIsValueFmDate Date(const char* column, const CString& key) override
    {
        const int row = RowOf(key);
        return std::string(column) != "0009" || row < 0 ? CCmxIsValueFmDate() : CCmxIsValueFmDate(2024, 1, row + 1);
    }

private:
    static int RowOf(const CString& key) { return key == "R0" ? 0 : key == "R1" ? 1 : -1; }
};

// The return: form A (item 5 at position 0) or B (position 1), with return
// page 3 (sheet kind 50) selected or not.
std::vector<RvCell> Return(const char* form, bool page3)
{
    return {{5, 0, form}, {375, 0, "50"}, {371, 0, page3 ? "TRUE" : "FALSE"}};
}

// The source rows offered and the one chosen.
const std::vector<RvCell> kRows = {{2242, 0, "R0"}, {2242, 1, "R1"}, {2244, 0, "1"}};

// Every field that starts in an entry mode, switched to calculating.
const std::vector<RvCell> kCalculateAll = {
    {2246, 0, RV_NULL, IDC_IC_CALC}, {2249, 0, RV_NULL, IDC_IC_CALC}, {2250, 0, RV_NULL, IDC_IC_CALC},
    {2251, 0, RV_NULL, IDC_IC_CALC}, {2252, 0, RV_NULL, IDC_IC_CALC}, {2253, 0, RV_NULL, IDC_IC_CALC},
    {2254, 0, RV_NULL, IDC_IC_CALC}, {2255, 0, RV_NULL, IDC_IC_CALC}, {2263, 0, RV_NULL, IDC_IC_CALC},
    {2264, 0, RV_NULL, IDC_IC_CALC}, {2265, 0, RV_NULL, IDC_IC_CALC}};

// What each field shows of source row 1.
const std::vector<RvCell> kRow1 = {{2245, 0, "caption/R1"}, {2246, 0, "0014/R1"},   {2247, 0, "0002/R1"},
                                   {2248, 0, "0001/R1"},    {2249, 0, "0003_1/R1"}, {2250, 0, "0003_2/R1"},
                                   {2251, 0, "0003_3/R1"},  {2252, 0, "401"},       {2253, 0, "0005/R1"},
                                   {2254, 0, "601"},        {2255, 0, "701"},       {2256, 0, "801"},
                                   {2257, 0, "20240102"},   {2262, 0, "1001"},      {2263, 0, "1101"},
                                   {2264, 0, "1201"},       {2265, 0, "1301"}};

// Nothing of the source.
const std::vector<RvCell> kNothing = {{2245, 0, RV_NULL}, {2246, 0, RV_NULL}, {2247, 0, RV_NULL}, {2248, 0, RV_NULL},
                                      {2249, 0, RV_NULL}, {2250, 0, RV_NULL}, {2251, 0, RV_NULL}, {2252, 0, RV_NULL},
                                      {2253, 0, RV_NULL}, {2254, 0, RV_NULL}, {2255, 0, RV_NULL}, {2256, 0, RV_NULL},
                                      {2257, 0, RV_NULL}, {2262, 0, RV_NULL}, {2263, 0, RV_NULL}, {2264, 0, RV_NULL},
                                      {2265, 0, RV_NULL}};

TEST_F(DlgD4530, EachFieldTakesItsColumnOfTheChosenRow)
{
    // Income kind 7 (dividends) from the annual report of the specified
    // account: position 1 of pattern 4.
    FakeSource source(RvSyotokuSyuruiHaitou, 4);
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "form A, position 1: kind 7; the fields that start in entry show nothing yet",
         Join({Return("0", false), kRows, {{2237, 0, "1"}}}),
         {{2273, 0, "R1"}, {2245, 0, "caption/R1"}, {2248, 0, "0001/R1"}, {2247, 0, "0002/R1"},
          {2256, 0, "801"}, {2257, 0, "20240102"}, {2258, 0, "5"}, {2259, 0, "6"}, {2260, 0, "1"}, {2261, 0, "2"},
          {2262, 0, "1001"},
          {2246, 0, RV_NULL}, {2249, 0, RV_NULL}, {2252, 0, RV_NULL}, {2254, 0, RV_NULL}, {2265, 0, RV_NULL}},
         {{kCalculateAll, kRow1},
          {{{2244, 0, "0"}}, {{2273, 0, "R0"}, {2248, 0, "0001/R0"}, {2254, 0, "600"}, {2257, 0, "20240101"}}},
          {{{2244, 0, "2"}},  // a row the codes do not have: no row code, no source row
           Join({{{2273, 0, RV_NULL}}, {{2245, 0, "caption/"}, {2248, 0, RV_NULL}, {2254, 0, RV_NULL}}})},
          {{{2244, 0, RV_NULL}}, {{2273, 0, "R0"}, {2248, 0, "0001/R0"}}}}},
        {__LINE__, "form A whatever the return type",
         Join({Return("0", true), kRows, {{2237, 0, "1"}}, kCalculateAll}), kRow1},
        {__LINE__, "form B: pattern 5 gives kind 2 at position 1, whose linkage is not set (position 0): no source",
         Join({Return("1", false), kRows, {{2237, 0, "1"}}, kCalculateAll}), kNothing},
        {__LINE__, "no return form: not form A",
         Join({Return(RV_NULL, false), kRows, {{2237, 0, "1"}}, kCalculateAll}), kNothing},
    });
    // clang-format on
    ASSERT_FALSE(source.rendoReads.empty());
    for (const auto& [item, row] : source.rendoReads)
        EXPECT_EQ(std::make_pair(item, row), std::make_pair(2240, 0));
}

TEST_F(DlgD4530, TheKindListPatternFollowsTheReturn)
{
    // Position 14 is kind 28 in pattern 5, kind 14 in pattern 3 and no kind
    // in pattern 4.
    const std::vector<RvCell> shown = {{2248, 0, "0001/R1"}};
    const std::vector<RvCell> none = {{2248, 0, RV_NULL}};
    auto at14 = [](std::vector<RvCell> cells) {
        cells.push_back({2237, 0, "14"});
        cells.insert(cells.end(), kRows.begin(), kRows.end());
        return cells;
    };
    {
        FakeSource source(RvSyotokuSyuruiBunpaiGaikokuzei, 18);
        Run({"DLG"}, {{__LINE__, "form B, general return: pattern 5", at14(Return("1", false)), shown},
                      {__LINE__, "form B with page 3: pattern 3", at14(Return("1", true)), none},
                      {__LINE__, "form A: pattern 4", at14(Return("0", false)), none}});
    }
    {
        FakeSource source(RvSyotokuSyuruiTankiIppan, 11);
        Run({"DLG"}, {{__LINE__, "form B with page 3: pattern 3", at14(Return("1", true)), shown},
                      {__LINE__, "form B, general return: pattern 5", at14(Return("1", false)), none}});
    }
}

TEST_F(DlgD4530, TypedValuesStand)
{
    FakeSource source(RvSyotokuSyuruiHaitou, 4);
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "a field that starts in entry keeps the typed text when the kind changes",
         Join({Return("0", false), kRows, {{2237, 0, "1"}, {2246, 0, "手入力"}, {2254, 0, "123"}}}),
         {{2246, 0, "手入力"}, {2254, 0, "123"}},
         {{{{2237, 0, "2"}}, {{2246, 0, "手入力"}, {2254, 0, "123"}, {2248, 0, RV_NULL}}},
          {{{2237, 0, "1"}, {2246, 0, RV_NULL, IDC_IC_CALC}}, {{2246, 0, "0014/R1"}, {2254, 0, "123"}}}}},
        {__LINE__, "a calculating field switched to entry keeps its value",
         Join({Return("0", false), kRows, {{2237, 0, "1"}, {2248, 0, "別名", IDC_IC_INPUT}}}),
         {{2248, 0, "別名"}},
         {{{{2244, 0, "0"}}, {{2248, 0, "別名"}, {2247, 0, "0002/R0"}}}}},
    });
    // clang-format on
}

TEST_F(DlgD4530, StartingModes)
{
    // The fields start calculating or in entry as the table of the fields
    // gives them; the row code is a plain calculated text.
    MakeFamilies({"DLG"});
    // clang-format off
    ExpectModes({
        {__LINE__, 2245, 0, IDC_IC_CALC},        {__LINE__, 2246, 0, IDC_IC_INPUT_FIXED},
        {__LINE__, 2247, 0, IDC_IC_CALC},        {__LINE__, 2248, 0, IDC_IC_CALC},
        {__LINE__, 2249, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 2250, 0, IDC_IC_INPUT_FIXED},
        {__LINE__, 2251, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 2252, 0, IDC_IC_INPUT_FIXED},
        {__LINE__, 2253, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 2254, 0, IDC_IC_INPUT_FIXED},
        {__LINE__, 2255, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 2256, 0, IDC_IC_CALC},
        {__LINE__, 2257, 0, IDC_IC_CALC},        {__LINE__, 2262, 0, IDC_IC_CALC},
        {__LINE__, 2263, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 2264, 0, IDC_IC_INPUT_FIXED},
        {__LINE__, 2265, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 2268, 0, IDC_IC_CALC},
        {__LINE__, 2273, 0, -1},
    });
    // clang-format on
}

TEST_F(DlgD4530, SubtotalCaption)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "code 0", {{2267, 0, "0"}}, {{2268, 0, "小計"}}},
        {__LINE__, "code 1", {{2267, 0, "1"}}, {{2268, 0, "合計"}}},
        {__LINE__, "code 2 has an empty caption", {{2267, 0, "2"}}, {{2268, 0, ""}}},
        {__LINE__, "no listed code", {{2267, 0, "3"}}, {{2268, 0, RV_NULL}},
         {{{{2267, 0, RV_NULL}}, {{2268, 0, RV_NULL}}}, {{{2267, 0, "1"}}, {{2268, 0, "合計"}}}}},
    });
    // clang-format on
}

TEST_F(DlgD4530, NoCalculatorGivesNothing)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the choices start at 0; linkage 0 has no source",
         Join({Return("0", false), kRows, kCalculateAll}),
         Join({{{2237, 0, "0"}, {2240, 0, "0"}}, kNothing})},
        {__LINE__, "any kind", Join({Return("0", false), kRows, {{2237, 0, "1"}}, kCalculateAll}), kNothing},
    });
    // clang-format on
}

}  // namespace
