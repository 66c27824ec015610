// The loss offsetting between income kinds, as scenarios worked out by hand
// from the passes of each step: which rows take part by the sections the
// return has (page 3 selected: type 2, with the loss return's section too
// when page 4 is; page 4 alone: type 3; neither: type 1), what the
// targets show (every target that no pass changed shows its source), the
// copies of steps 03 and 03S, the chains 05 to 07 and 08 to 10, and return
// form A, on which no step changes anything.
#include "DataModel/forms/core/SICM/tests/SheetAmountsByHand.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SicmSteps : public sicmtest::CSheetByHandTest {};

constexpr const char* N = RV_NULL;

// The models whose plain items the steps write.
const std::vector<std::string> kModels = {"RvSICM", "RvSIST_B", "RvSIST_C", "RvSIST_D", "RvSIST_E"};

TEST_F(SicmSteps, LandAndBuildingCategories)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "page 3: short-term categories first, then the short-term loss against the long-term",
         Join({Selected({"50"}), {{7989, 0, "-3000000"}, {8003, 0, "1000000"}, {8031, 0, "5000000"}}}),
         {{7988, 0, "0"}, {8002, 0, "0"}, {8030, 0, "3000000"}, {8066, 0, N}, {8102, 0, N},
          // step 03 copies the short-term balances on page 3
          {7987, 0, "0"}, {8001, 0, "0"}}},
        {__LINE__, "page 3: the long-term categories offset each other, untouched ones show their sources",
         Join({Selected({"50"}), {{7989, 0, "200000"}, {8031, 0, "-500000"}, {8067, 0, "300000"}, {8103, 0, "0"}}}),
         {{7988, 0, "0"}, {8002, 0, N}, {8030, 0, "0"}, {8066, 0, "0"}, {8102, 0, "0"}, {7987, 0, "0"}}},
        {__LINE__, "page 3: a long-term loss that the long-term income does not cover is absorbed by short-term income",
         Join({Selected({"50"}), {{7989, 0, "100000"}, {8003, 0, "400000"}, {8031, 0, "-600000"}, {8067, 0, "50000"}}}),
         {{7988, 0, "0"}, {8002, 0, "0"}, {8030, 0, "-50000"}, {8066, 0, "0"}, {8001, 0, "0"}}},
        {__LINE__, "page 4 alone: the rows of page 3 do not take part",
         Join({Selected({"60"}), {{7989, 0, "-3000000"}, {8003, 0, "1000000"}, {8031, 0, "5000000"}}}),
         {{7988, 0, "-3000000"}, {8002, 0, "1000000"}, {8030, 0, "5000000"}, {8066, 0, N},
          // no copies without page 3
          {7987, 0, N}, {8001, 0, N}}},
        {__LINE__, "page 4 alone: the page-4 counterparts, and the copies of step 03S",
         Join({Selected({"60"}), {{8201, 0, "-500000"}, {8211, 0, "200000"}, {8222, 0, "1000000"}}}),
         {{8200, 0, "0"}, {8210, 0, "0"}, {8221, 0, "700000"}, {8236, 0, N}, {8199, 0, "0"}, {8208, 0, "0"}}},
        // With page 3 the record keeps the loss return's section while page 4
        // is filed, and its rows are offset as on page 4 alone: -500,000
        // against 200,000 leaves -300,000 short-term, which the long-term
        // 1,000,000 absorbs (700,000 left).
        {__LINE__, "pages 3 and 4: the page-4 counterparts take part too",
         Join({Selected({"50", "60"}), {{8201, 0, "-500000"}, {8211, 0, "200000"}, {8222, 0, "1000000"}}}),
         {{8200, 0, "0"}, {8210, 0, "0"}, {8221, 0, "700000"},
          // page 4 is selected too: step 03S copies
          {8199, 0, "0"}, {8208, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(SicmSteps, TransfersAndSpecialPropertyLosses)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "step 02 offsets the transfers, step 03 sets the property loss against what remains",
         Join({Selected({"50"}), {{7915, 0, "-300000"}, {7941, 0, "1000000"}, {8052, 0, "-200000"}}}),
         {{7914, 0, "0"}, {7940, 0, "700000"}, {8051, 0, "0"}, {7912, 0, "0"}, {7938, 0, "500000"}}},
        {__LINE__, "a property loss larger than the transfers keeps the rest",
         Join({Selected({"50"}), {{7915, 0, "100000"}, {7941, 0, "200000"}, {8088, 0, "-500000"}}}),
         {{7914, 0, "100000"}, {7940, 0, "200000"}, {8087, 0, "-200000"}, {7912, 0, "0"}, {7938, 0, "0"}}},
        {__LINE__, "a property loss does not take part without page 3",
         {{7915, 0, "100000"}, {8052, 0, "-50000"}},
         {{7914, 0, "100000"}, {8051, 0, "-50000"}, {7912, 0, "100000"}}},
        {__LINE__, "step 04: the temporary income absorbs the transfer losses in order",
         {{7977, 0, "500000"}, {7928, 0, "-200000"}, {7954, 0, "-600000"}},
         {{7975, 0, "0"}, {7925, 0, "0"}, {7951, 0, "-300000"}}},
        {__LINE__, "step 04: a temporary loss is not set against anything",
         {{7977, 0, "-500000"}, {7928, 0, "200000"}},
         {{7975, 0, "-500000"}, {7925, 0, "200000"}}},
        {__LINE__, "step 04S on page 4",
         Join({Selected({"60"}), {{8194, 0, "300000"}, {8151, 0, "-100000"}, {8258, 0, "-50000"}}}),
         {{8193, 0, "150000"}, {8149, 0, "0"}, {8257, 0, "0"}, {8179, 0, N}}},
    });
    // clang-format on
}

TEST_F(SicmSteps, OrdinaryGroupForestryAndRetirement)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "step 05: the ordinary group's loss absorbed by the short-term gain and the temporary gain",
         {{7842, 0, "-1000000"}, {7926, 0, "400000"}, {7976, 0, "1000000"}},
         {{7831, 0, "-1000000"}, {7825, 0, "0"}, {7921, 0, "0"}, {7971, 0, "400000"}, {7947, 0, N},
          {7826, 0, "0"}, {7827, 0, "0"}, {7828, 0, "0"}, {7829, 0, "0"}, {7830, 0, "0"},
          {7621, 0, "-1000000"}, {7622, 0, "0"}}},
        {__LINE__, "step 06: forestry income joins on page 3",
         Join({Selected({"50"}), {{7842, 0, "-300000"}, {8286, 0, "1000000"}}}),
         {{7825, 0, "-300000"}, {7827, 0, "0"}, {8284, 0, "700000"}, {7829, 0, "0"}}},
        {__LINE__, "step 06: forestry income takes no part on a general return",
         {{7842, 0, "-300000"}, {8286, 0, "1000000"}},
         {{7827, 0, "-300000"}, {8284, 0, "1000000"}, {7829, 0, "-300000"}}},
        {__LINE__, "step 07: retirement income joins on page 3",
         Join({Selected({"50"}), {{7842, 0, "-300000"}, {8318, 0, "200000"}}}),
         {{7827, 0, "-300000"}, {7829, 0, "-100000"}, {8313, 0, "0"}, {7830, 0, "-100000"}, {7622, 0, "-100000"}}},
        {__LINE__, "steps 08 to 10 from the total income other than public pensions",
         {{7842, 0, "-1000000"}, {7926, 0, "400000"}, {7976, 0, "1000000"}},
         {{7783, 0, "-1000000"}, {7784, 0, "0"}, {7930, 0, "0"}, {7979, 0, "400000"}, {7785, 0, "0"},
          {7931, 0, "0"}, {7980, 0, "400000"}, {7786, 0, "0"}, {7932, 0, "0"}, {7981, 0, "400000"}}},
        {__LINE__, "steps 09 and 10 on page 3 with forestry and retirement income",
         Join({Selected({"50"}), {{7842, 0, "-500000"}, {8286, 0, "300000"}, {8318, 0, "400000"}}}),
         {{7784, 0, "-500000"}, {7785, 0, "-200000"}, {8288, 0, "0"}, {7786, 0, "0"}, {8289, 0, "0"},
          {8320, 0, "200000"}}},
    });
    // clang-format on
}

TEST_F(SicmSteps, ReturnFormAChangesNothing)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "the amounts of the last run stay when form A is selected",
         Join({Selected({"50"}), {{7989, 0, "-3000000"}, {8003, 0, "1000000"}, {8031, 0, "5000000"},
                                  {7977, 0, "500000"}, {7928, 0, "-200000"}}}),
         {{7988, 0, "0"}, {8030, 0, "3000000"}, {7975, 0, "300000"}, {7925, 0, "0"}},
         {{{{375, 1, "10"}, {371, 1, "TRUE"}, {7989, 0, "-1000000"}, {7977, 0, "100000"}},
           {{7988, 0, "0"}, {8002, 0, "0"}, {8030, 0, "3000000"}, {7975, 0, "300000"}, {7925, 0, "0"}}},
          {{{375, 1, "20"}, {7928, 0, "-50000"}},
           {{7988, 0, "0"}, {8030, 0, "3000000"}, {7975, 0, "300000"}, {7925, 0, "0"}}},
          {{{371, 1, "FALSE"}},
           {{7988, 0, "0"}, {8002, 0, "0"}, {8030, 0, "5000000"}, {7975, 0, "50000"}, {7925, 0, "0"}}}}},
        {__LINE__, "form A from the start: the targets stay empty",
         Join({Selected({"10", "20"}), {{7989, 0, "-3000000"}, {8003, 0, "1000000"}, {7842, 0, "100000"}}}),
         {{7988, 0, N}, {8002, 0, N}, {7825, 0, N}, {7784, 0, N}}},
    });
    // clang-format on
}

TEST_F(SicmSteps, LossTotalsAndCopies)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "the losses of the land and building categories added up",
         {{7989, 0, "-100"}, {8031, 0, "-50"}, {8067, 0, "0"}, {8103, 0, "-20"}}, {{7620, 0, "-170"}}},
        {__LINE__, "one category with income: null",
         {{7989, 0, "-100"}, {8031, 0, "-50"}, {8067, 0, "0"}, {8103, 0, "1"}}, {{7620, 0, N}}},
        {__LINE__, "income before a loss: null", {{7989, 0, "1"}, {8003, 0, "-50"}}, {{7620, 0, N}}},
        {__LINE__, "no category", {{8067, 0, "0"}}, {{7620, 0, N}}},
        {__LINE__, "the income amounts of form B page 1",
         {{9003, 0, "100"}, {9011, 0, "200"}, {9017, 0, "-50"}}, {{7619, 0, "250"}}},
        {__LINE__, "none of them", {{9008, 0, N}}, {{7619, 0, N}}},
    });
    // clang-format on
}

}  // namespace
