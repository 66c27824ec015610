// Page 3 of the land and building transfer breakdown, made through the kit's
// fixture: the subtotals, the depreciation with its cap, the acquisition
// cost, the transfer expenses and the three columns by income kind. Expected
// values are worked out by hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class LandBuildingPage3 : public CRvKitTest {};

TEST_F(LandBuildingPage3, TheDepreciationWithItsCapAndTheAcquisitionCost)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "10,000,000 × 0.9 × 0.031 × 30 years",
         {{12746, 1, RV_ROWS}, {12939, 1, "6000000"}, {12951, 1, "3000000"}, {12963, 1, "1000000"},
          {12972, 1, "0.031"}, {12973, 1, "30"}, {12903, 1, "20000000"}},
         {{12969, 1, "10000000"}, {12971, 1, "10000000"}, {12974, 1, "8370000"}, {12928, 1, "20000000"},
          {12975, 1, "21630000"}, {12974, 0, RV_NULL}}},
        {__LINE__, "40 years: 11,160,000 is held at the cap 9,500,000",
         {{12746, 0, RV_ROWS}, {12939, 0, "10000000"}, {12972, 0, "0.031"}, {12973, 0, "40"}},
         {{12974, 0, "9500000"}, {12975, 0, "500000"}}},
        {__LINE__, "the product cut to the yen: 1,234,567 × 0.9 × 0.031 × 7 = 241,110.9351",
         {{12746, 0, RV_ROWS}, {12939, 0, "1234567"}, {12972, 0, "0.031"}, {12973, 0, "7"}},
         {{12974, 0, "241110"}}},
        {__LINE__, "rate and years without a building amount: 0, the cost is the land",
         {{12746, 0, RV_ROWS}, {12903, 0, "5000000"}, {12972, 0, "0.031"}, {12973, 0, "30"}},
         {{12969, 0, RV_NULL}, {12974, 0, "0"}, {12975, 0, "5000000"}}},
        {__LINE__, "a depreciation typed in above both subtotals: the cost is 0",
         {{12746, 0, RV_ROWS}, {12903, 0, "1000000"}, {12939, 0, "2000000"}, {12974, 0, "5000000", IDC_IC_INPUT}},
         {{12974, 0, "5000000"}, {12975, 0, "0"}}},
        {__LINE__, "a property with no amounts",
         {{12746, 0, RV_ROWS}},
         {{12928, 0, RV_NULL}, {12969, 0, RV_NULL}, {12971, 0, RV_NULL}, {12974, 0, RV_NULL}, {12975, 0, RV_NULL},
          {13029, 0, RV_NULL}}},
        {__LINE__, "the transfer expenses",
         {{12746, 0, RV_ROWS}, {12996, 0, "100"}, {13017, 0, "20"}, {13028, 0, "3"}}, {{13029, 0, "123"}}},
    });
    // clang-format on
}

// The proceeds 30,000,000 of page 2; the acquisition cost 10,000,000 (the
// land alone), the additional expense 500,000 and the transfer expenses
// 1,500,000: expenses 12,000,000.
const std::vector<RvCell> kSale = {{12746, 0, RV_ROWS}, {12842, 0, "30000000"}, {12903, 0, "10000000"},
                                   {12979, 0, "500000"}, {12996, 0, "1500000"}};

TEST_F(LandBuildingPage3, TheColumnsByIncomeKind)
{
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "column 1 long-term general (position 3), further expenses 200,000, deduction 1,000,000",
         Join({kSale, {{13035, 0, "3"}, {13051, 0, "200000"}, {13057, 0, "1000000"}}}),
         {{12975, 0, "10000000"}, {13029, 0, "1500000"}, {13049, 0, "30000000"}, {13053, 0, "12000000"},
          {13055, 0, "17800000"}, {13059, 0, "16800000"}, {13036, 0, "FALSE"}, {13037, 0, "TRUE"}}},
        {__LINE__, "column 2 short-term reduced (position 2): the same proceeds and expenses",
         Join({kSale, {{13035, 0, "3"}, {13060, 0, "2"}}}),
         {{13049, 0, "30000000"}, {13074, 0, "30000000"}, {13078, 0, "12000000"}, {13080, 0, "18000000"},
          {13061, 0, "TRUE"}, {13062, 0, "FALSE"}}},
        {__LINE__, "column 3 not chosen (position 0): no proceeds, no expenses",
         Join({kSale, {{13101, 0, "200000"}}}),
         {{13099, 0, RV_NULL}, {13103, 0, RV_NULL}, {13105, 0, "-200000"}, {13109, 0, "-200000"},
          {13086, 0, "FALSE"}, {13087, 0, "FALSE"}}},
        {__LINE__, "not chosen and nothing entered: null",
         kSale, {{13049, 0, RV_NULL}, {13055, 0, RV_NULL}, {13059, 0, RV_NULL}}},
        {__LINE__, "a loss stays negative",
         Join({kSale, {{13035, 0, "1"}, {12842, 0, "10000000"}}}),
         {{13036, 0, "TRUE"}, {13055, 0, "-2000000"}, {13059, 0, "-2000000"}}},
        {__LINE__, "long-term specified and lightly taxed",
         Join({kSale, {{13060, 0, "4"}, {13085, 0, "5"}}}),
         {{13062, 0, "TRUE"}, {13087, 0, "TRUE"}, {13061, 0, "FALSE"}, {13086, 0, "FALSE"}}},
        {__LINE__, "a property's columns read their own row",
         Join({kSale, {{12746, 1, RV_ROWS}, {12842, 1, "777"}, {13035, 1, "3"}}}),
         {{13049, 1, "777"}, {13053, 1, RV_NULL}, {13055, 1, "777"}, {13049, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(LandBuildingPage3, TheSpecialDeductionStopsAtTheColumnsGain)
{
    // Proceeds 40,000,000 and expenses 12,000,000 in every chosen column:
    // column 1 with further expenses 180,000 gains 27,820,000, column 2
    // 28,000,000, column 3 with further expenses 180,000 again 27,820,000.
    const std::vector<RvCell> sale = Join({kSale, {{12842, 0, "40000000"}}});
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "deductions above, below and equal to the gain",
         Join({sale, {{13035, 0, "3"}, {13051, 0, "180000"}, {13057, 0, "30000000"},
                      {13060, 0, "4"}, {13082, 0, "27000000"},
                      {13085, 0, "5"}, {13101, 0, "180000"}, {13107, 0, "27820000"}}}),
         {{13055, 0, "27820000"}, {13059, 0, "0"}, {13080, 0, "28000000"}, {13084, 0, "1000000"},
          {13105, 0, "27820000"}, {13109, 0, "0"}}},
        {__LINE__, "a loss takes no deduction",
         Join({kSale, {{13035, 0, "1"}, {12842, 0, "10000000"}, {13057, 0, "5000000"}}}),
         {{13055, 0, "-2000000"}, {13059, 0, "-2000000"}}},
        {__LINE__, "a deduction in a column not chosen: 0, no loss",
         Join({kSale, {{13082, 0, "1000000"}}}), {{13080, 0, RV_NULL}, {13084, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(LandBuildingPage3, TextsFlagsAndTheIncomeKindList)
{
    const char* frame = "(          )";
    // clang-format off
    Run({"SITE_JY"}, {
        {__LINE__, "an era gives its era text; no era none",
         {{12746, 0, RV_ROWS}, {12898, 0, "4"}, {12958, 0, "5"}},
         {{12902, 0, "平成"}, {12962, 0, "令和"}, {12914, 0, RV_NULL}}},
        {__LINE__, "a date from its parts",
         {{12746, 0, RV_ROWS}, {12899, 0, "30"}, {12900, 0, "4"}, {12901, 0, "1"}, {12898, 0, "4"}},
         {{12897, 0, "20180401"}}},
        {__LINE__, "the bracket frames",
         {{12746, 0, RV_ROWS}, {12976, 0, "x"}, {13030, 0, "1"}},
         {{12977, 0, frame}, {13031, 0, frame}},
         {{{{12976, 0, RV_NULL}}, {{12977, 0, RV_NULL}, {13031, 0, frame}}}}},
        {__LINE__, "a new property: every flag FALSE",
         {{12746, 0, RV_ROWS}},
         {{12964, 0, "FALSE"}, {12968, 0, "FALSE"}, {12970, 0, "FALSE"}, {12980, 0, "FALSE"}, {13038, 0, "FALSE"},
          {13039, 0, "FALSE"}, {13041, 0, "FALSE"}, {13042, 0, "FALSE"}, {13043, 0, "FALSE"}, {13091, 0, "FALSE"},
          {13035, 0, "0"}, {13085, 0, "0"}}},
        {__LINE__, "the structure and choice flags shown",
         {{12746, 0, RV_ROWS}, {12982, 0, "TRUE"}, {13065, 0, "TRUE"}, {13092, 0, "TRUE"}},
         {{12966, 0, "TRUE"}, {12965, 0, "FALSE"}, {13066, 0, "TRUE"}, {13064, 0, "FALSE"}, {13093, 0, "TRUE"}}},
        {__LINE__, "the income-kind list",
         {{13034, 5, RV_ROWS}},
         {{13034, 0, "選択なし"}, {13034, 1, "【分離課税】短期譲渡(一般分)"}, {13034, 3, "【分離課税】長期譲渡(一般分)"},
          {13034, 5, "【分離課税】長期譲渡(軽課分)"}}},
    });
    // clang-format on
}

}  // namespace
