// The acquisition data of sheet 1 of the housing-loan credit statement, as
// scenarios worked out by hand from the sheet's rules: price less
// deduction, the shares (the product first, raised to the next yen), the
// extension's net cost by the credit kind, the era marks, the printed parts
// of the areas and the section totals. The credit kind 11038 stands in as a
// plain input.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class HousingLoanAcquisition : public CRvKitTest {
protected:
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"SITE_J11"}, scenarios); }
};

TEST_F(HousingLoanAcquisition, PriceLessDeduction)
{
    // clang-format off
    Run({
        {__LINE__, "dwelling", {{10883, 0, "30000000"}, {10884, 0, "1000000"}}, {{10885, 0, "29000000"}}},
        {__LINE__, "deduction above the price: 0", {{10883, 0, "1000000"}, {10884, 0, "3000000"}}, {{10885, 0, "0"}}},
        {__LINE__, "both empty: null", {}, {{10885, 0, N}, {10897, 0, N}, {10927, 0, N}}},
        {__LINE__, "the deduction alone: 0", {{10896, 0, "500"}}, {{10897, 0, "0"}}},
        {__LINE__, "land", {{10895, 0, "20000000"}, {10896, 0, "1"}}, {{10897, 0, "19999999"}}},
        {__LINE__, "dwelling share less its deduction", {{10883, 0, "30000000"}, {10926, 0, "500000"}},
         {{10925, 0, "30000000"}, {10927, 0, "29500000"}}},
        {__LINE__, "land share less a larger deduction", {{10895, 0, "100"}, {10931, 0, "200"}},
         {{10930, 0, "100"}, {10932, 0, "0"}}},
    });
    // clang-format on
}

// The share: price x numerator / denominator, the product first, any
// remainder of the exact share raised to the next whole yen.
TEST_F(HousingLoanAcquisition, Shares)
{
    // clang-format off
    Run({
        {__LINE__, "1/2 of 29,000,000", {{10883, 0, "29000000"}, {10924, 0, "1"}, {10923, 0, "2"}}, {{10925, 0, "14500000"}}},
        {__LINE__, "1/2 of 29,000,001: 14,500,000.5 raised", {{10883, 0, "29000001"}, {10924, 0, "1"}, {10923, 0, "2"}},
         {{10925, 0, "14500001"}}},
        // 30,000,000 x 1 / 3 is 10,000,000 exactly: nothing to raise.
        {__LINE__, "1/3 of 30,000,000", {{10895, 0, "30000000"}, {10929, 0, "1"}, {10928, 0, "3"}}, {{10930, 0, "10000000"}}},
        {__LINE__, "numerator empty: the price", {{10883, 0, "29000000"}, {10923, 0, "2"}}, {{10925, 0, "29000000"}}},
        {__LINE__, "denominator empty: the price", {{10883, 0, "29000000"}, {10924, 0, "1"}}, {{10925, 0, "29000000"}}},
        {__LINE__, "denominator 0: null", {{10883, 0, "29000000"}, {10924, 0, "1"}, {10923, 0, "0"}}, {{10925, 0, N}}},
        {__LINE__, "no price: null", {{10924, 0, "1"}, {10923, 0, "2"}}, {{10925, 0, N}}},
        {__LINE__, "extension 3/4 of 1,000,001", {{10914, 0, "1000001"}, {10937, 0, "3"}, {10936, 0, "4"}},
         {{10916, 0, "1000001"}, {10938, 0, "750001"}, {10940, 0, "750001"}}},
    });
    // clang-format on
}

// The share typed over by the user stands, and the net amount follows it.
TEST_F(HousingLoanAcquisition, ShareTypedOver)
{
    constexpr int kInput = 2;
    Run({
        {__LINE__,
         "typed share",
         {{10883, 0, "29000000"}, {10924, 0, "1"}, {10923, 0, "2"}, {10925, 0, "123", kInput}},
         {{10925, 0, "123"}, {10927, 0, "123"}}},
    });
}

TEST_F(HousingLoanAcquisition, ExtensionNetCostByCreditKind)
{
    const std::vector<RvCell> cost = {{10914, 0, "1500000"}, {10915, 0, "500000"}};
    // clang-format off
    Run({
        {__LINE__, "kind 5, exactly 1,000,000: null", Join(cost, {{11038, 0, "5"}}), {{10916, 0, N}}},
        {__LINE__, "kind 6, exactly 1,000,000: null", Join(cost, {{11038, 0, "6"}}), {{10916, 0, N}}},
        {__LINE__, "kind 5, 1,000,001", {{10914, 0, "1500001"}, {10915, 0, "500000"}, {11038, 0, "5"}}, {{10916, 0, "1000001"}}},
        {__LINE__, "kind 1: 1,000,000", Join(cost, {{11038, 0, "1"}}), {{10916, 0, "1000000"}},
         {{{{11038, 0, "6"}}, {{10916, 0, N}}}, {{{11038, 0, N}}, {{10916, 0, "1000000"}}}}},
        {__LINE__, "kind 1, deduction above the cost: negative", {{10914, 0, "100"}, {10915, 0, "300"}, {11038, 0, "1"}},
         {{10916, 0, "-200"}}},
        {__LINE__, "nothing entered: null", {{11038, 0, "1"}}, {{10916, 0, N}}},
    });
    // clang-format on
}

TEST_F(HousingLoanAcquisition, EraMarks)
{
    struct Mark {
        int era, heisei, reiwa;
    };
    const Mark marks[] = {{10868, 10872, 10873}, {10875, 10879, 10880}, {10889, 10893, 10894},
                          {10901, 10905, 10906}, {10908, 10912, 10913}};
    for (const Mark& m : marks) {
        Run({
            {__LINE__, "平成 (4)", {{m.era, 0, "4"}}, {{m.heisei, 0, "TRUE"}, {m.reiwa, 0, N}}},
            {__LINE__, "令和 (5)", {{m.era, 0, "5"}}, {{m.heisei, 0, N}, {m.reiwa, 0, "TRUE"}}},
            {__LINE__, "昭和 (3)", {{m.era, 0, "3"}}, {{m.heisei, 0, N}, {m.reiwa, 0, N}}},
            {__LINE__, "no era", {}, {{m.heisei, 0, N}, {m.reiwa, 0, N}}},
        });
    }
}

// The move-in date follows its parts.
TEST_F(HousingLoanAcquisition, DateFromItsParts)
{
    Run({
        {__LINE__,
         "令和6年3月15日",
         {{10868, 0, "5"}, {10869, 0, "6"}, {10870, 0, "3"}, {10871, 0, "15"}},
         {{10867, 0, "20240315"}},
         {{{{10871, 0, N}}, {{10867, 0, N}}}}},
    });
}

TEST_F(HousingLoanAcquisition, AreaPrintedInWholeAndDecimals)
{
    struct Area {
        int source, whole, decimals;
    };
    const Area areas[] = {{10886, 11020, 11021}, {10887, 11022, 11023}, {10898, 11024, 11025},
                          {10899, 11026, 11027}, {10918, 10919, 10920}};
    for (const Area& a : areas) {
        Run({
            {__LINE__, "85.25", {{a.source, 0, "85.25"}}, {{a.whole, 0, "85"}, {a.decimals, 0, "25"}}},
            {__LINE__, "85.05", {{a.source, 0, "85.05"}}, {{a.whole, 0, "85"}, {a.decimals, 0, "05"}}},
            {__LINE__, "85", {{a.source, 0, "85"}}, {{a.whole, 0, "85"}, {a.decimals, 0, "00"}}},
            {__LINE__, "0.5", {{a.source, 0, "0.5"}}, {{a.whole, 0, "0"}, {a.decimals, 0, "50"}}},
            {__LINE__, "empty", {}, {{a.whole, 0, N}, {a.decimals, 0, N}}},
        });
    }
}

// With the dwelling's share empty the totals add the land and the
// extension; with it set, the dwelling and the land, whatever the
// extension holds.
TEST_F(HousingLoanAcquisition, SectionTotals)
{
    const std::vector<RvCell> landAndExtension = {{10895, 0, "10000000"}, {10931, 0, "1000000"}, {10914, 0, "5000000"},
                                                  {10939, 0, "500000"},   {11038, 0, "1"}};
    // clang-format off
    Run({
        {__LINE__, "land and extension", landAndExtension,
         {{10933, 0, "15000000"}, {10934, 0, "1500000"}, {10935, 0, "13500000"}}},
        {__LINE__, "dwelling and land", Join(landAndExtension, {{10883, 0, "20000000"}, {10926, 0, "2000000"}}),
         {{10933, 0, "30000000"}, {10934, 0, "3000000"}, {10935, 0, "27000000"}}},
        {__LINE__, "nothing: null", {}, {{10933, 0, N}, {10934, 0, N}, {10935, 0, N}}},
    });
    // clang-format on
}

}  // namespace
