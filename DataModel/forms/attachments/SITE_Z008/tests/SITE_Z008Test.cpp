// The reserve and subsidy statements, worked out by hand: the bad-debt entry
// rows, the subsidy choice flags, the percentages and reserves of the
// returned-goods statement and the retirement-benefit reserve. The choice
// flags of the subsidy statement are generic flags whose value is the amount
// 1 or 0.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ReserveStatements : public CRvKitTest {};

TEST_F(ReserveStatements, BadDebtEntries)
{
    // clang-format off
    Run({"SITE_Z008"}, {
        {__LINE__, "deductions above the claim give a negative rest, row by row",
         {{20615, 0, "1000"}, {20616, 0, "200"}, {20617, 0, "300"}, {20618, 0, "400"}, {20621, 0, "500"},
          {20615, 1, "900"}, {20619, 1, "100"}},
         {{20620, 0, "700"}, {20622, 0, "-400"}, {20620, 1, "100"}, {20622, 1, "800"}}},
        {__LINE__, "an empty row stays empty", {{20607, 0, "x"}}, {{20620, 0, RV_NULL}, {20622, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ReserveStatements, SubsidyChoiceFlags)
{
    // clang-format off
    Run({"SITE_Z008"}, {
        {__LINE__, "each page row's flags follow its own choice",
         {{20642, 0, "2"}, {20642, 1, "3"}, {20642, 2, "0"}},
         {{20643, 0, "0"}, {20644, 0, "1"}, {20645, 0, "0"}, {20645, 1, "1"}, {20643, 1, "0"},
          {20643, 2, "0"}, {20644, 2, "0"}, {20645, 2, "0"}}},
    });
    // clang-format on
}

TEST_F(ReserveStatements, ReturnedGoodsPercentagesAndReserves)
{
    // clang-format off
    Run({"SITE_Z008"}, {
        {__LINE__, "a third at two decimals; the rounded percentages enter the reserves",
         {{20681, 0, "1"}, {20680, 0, "3"}, {20685, 0, "1"}, {20683, 0, "3"}, {20684, 0, "1"},
          {20687, 0, "1000"}, {20689, 0, "-1000"}},
         {{20682, 0, "33.33"}, {20686, 0, "50"}, {20688, 0, "166"}, {20690, 0, "-166"}}},
        {__LINE__, "a divisor of 0 leaves the percentage empty, which counts as 0 in the reserve",
         {{20681, 0, "1"}, {20680, 0, "0"}, {20685, 0, "1"}, {20683, 0, "4"}, {20687, 0, "1000"}},
         {{20682, 0, RV_NULL}, {20686, 0, "25"}, {20688, 0, "0"}, {20690, 0, RV_NULL}}},
        {__LINE__, "an empty divisor; equal amounts in the second divisor",
         {{20681, 0, "5"}, {20685, 0, "1"}, {20683, 0, "7"}, {20684, 0, "7"}},
         {{20682, 0, RV_NULL}, {20686, 0, RV_NULL}, {20688, 0, RV_NULL}}},
        {__LINE__, "two-thirds drops the third decimal",
         {{20681, 0, "2"}, {20680, 0, "3"}, {20685, 0, "1"}, {20683, 0, "1"}, {20689, 0, "10000"}},
         {{20682, 0, "66.66"}, {20686, 0, "100"}, {20690, 0, "6666"}}},
    });
    // clang-format on
}

TEST_F(ReserveStatements, RetirementBenefitReserve)
{
    // clang-format off
    Run({"SITE_Z008"}, {"RvSITE_Z01200"}, {
        {__LINE__, "6 % of the amount", {{20700, 0, "1000"}}, {{20701, 0, "60"}}},
        {__LINE__, "no amount: no 6 %", {{20702, 0, "1"}}, {{20701, 0, RV_NULL}}},
        {__LINE__, "a seventh of the product is taken off, the yen below dropped",
         {{20721, 0, "1000"}, {20716, 0, "10"}, {20715, 0, "1"}, {20723, 0, "500"}, {20720, 0, "2"}},
         {{20719, 0, "10"}, {20722, 0, "998"}, {20724, 0, "-496"}}},
        {__LINE__, "a product above the amount gives 0",
         {{20721, 0, "100"}, {20716, 0, "800"}, {20718, 0, "100"}, {20715, 0, "1"}},
         {{20719, 0, "700"}, {20722, 0, "0"}, {20724, 0, "0"}}},
        {__LINE__, "no product: the amount itself", {{20721, 0, "1234"}}, {{20722, 0, "1234"}}},
        {__LINE__, "the differences keep negative results",
         {{20693, 0, "100"}, {20694, 0, "300"}, {20696, 0, "50"}},
         {{20695, 0, "-200"}, {20698, 0, "50"}, {20699, 0, "-250"}, {20722, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
