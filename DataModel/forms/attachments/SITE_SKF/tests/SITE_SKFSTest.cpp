// The five-year variant of the futures carry-forward table's second
// section, made with the table through the kit's fixture: scenarios worked
// out by hand from the variant's rules. The income totals of the futures
// statement (12511) and the loss-offsetting table's rows are given by hand;
// the annex amounts stand in for the return's page-4 annex.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FuturesFiveYears : public CRvKitTest {
protected:
    FuturesFiveYears()
    {
        m_StandInFirst = {12511, 3496, 3497, 3498, 3501, 3504, 3505, 3506, 3509, 3516, 3517, 3518, 3521, 3522,
                          3523, 3530, 3533, 3540, 3541, 3542, 3545, 3546, 3547, 3554, 3557, 3564, 3565, 3566,
                          3571, 3572, 3573, 3574, 3575, 3576, 3583, 3588, 3589};
    }
};

// Without page 4, the variant chosen: its amounts are entered by hand.
const std::vector<RvCell> kByHand = Join({Selected({"430"}), {{12599, 0, "1"}}});
const std::vector<RvCell> kAnnex = Selected({"430", "60", "65"});

TEST_F(FuturesFiveYears, DeductionsOldestFirst)
{
    // clang-format off
    Run({"SITE_SKF"}, {
        {__LINE__, "income 100: 80 five years before, then at most 20",
         Join({kByHand, {{12511, 0, "100"}, {12669, 0, "80"}, {12670, 0, "0"}, {12677, 0, "50"}, {12678, 0, "0"}}}),
         {{12671, 0, "80"}, {12704, 0, "20"}, {12679, 0, "20"}, {12705, 0, "0"},
          {12687, 0, RV_NULL}, {12706, 0, "0"}, {12695, 0, RV_NULL}, {12703, 0, RV_NULL}, {12632, 0, "0"}}},
        {__LINE__, "the two younger years: the previous year sees what the two-years-before row left",
         Join({kByHand, {{12511, 0, "100"}, {12693, 0, "30"}, {12694, 0, "0"}, {12701, 0, "90"}, {12702, 0, "0"}}}),
         {{12704, 0, "100"}, {12705, 0, "100"}, {12706, 0, "100"}, {12695, 0, "30"}, {12703, 0, "70"},
          {12632, 0, "0"}}},
        {__LINE__, "the amount taken off exceeds the annex amount: 0",
         Join({kByHand, {{12511, 0, "100"}, {12685, 0, "40"}, {12686, 0, "60"}}}),
         {{12687, 0, "0"}, {12706, 0, "100"}}},
        {__LINE__, "a loss after section 1: every row with an amount deducts 0",
         Join({kByHand, {{12511, 0, "-50"}, {12669, 0, "80"}, {12677, 0, "50"}, {12685, 0, "10"}, {12701, 0, "5"}}}),
         {{12671, 0, "0"}, {12679, 0, "0"}, {12687, 0, "0"}, {12695, 0, RV_NULL}, {12703, 0, "0"},
          {12704, 0, "0"}, {12705, 0, "0"}, {12706, 0, "0"}, {12632, 0, "50"}}},
    });
    // clang-format on
}

TEST_F(FuturesFiveYears, FromTheAnnex)
{
    // clang-format off
    Run({"SITE_SKF"}, {
        {__LINE__, "the annex amounts and the amounts taken off",
         Join({kAnnex, {{10399, 0, "500"}, {3496, 0, "100"}, {3497, 0, "50"}, {3498, 0, "20"}, {3501, 0, "5"},
                        {10440, 0, "10"}, {10442, 0, "20"}, {3516, 0, "9"}, {3530, 0, "2"}, {3521, 0, "4"},
                        {3533, 0, "1"},
                        {10487, 0, "7"}, {10490, 0, "1"},
                        {10529, 0, "1"}, {10532, 0, "2"}, {10535, 0, "3"}, {3564, 0, "1000"}, {3583, 0, "100"},
                        {3573, 0, "10"}, {3589, 0, "1"}, {3574, 0, "7"}, {3575, 0, "3"}}}),
         {{12669, 0, "500"}, {12670, 0, "65"}, {12677, 0, RV_NULL}, {12678, 0, RV_NULL},
          {12685, 0, "30"}, {12686, 0, "10"}, {12693, 0, "8"}, {12694, 0, RV_NULL}, {12701, 0, "6"},
          {12702, 0, "913"}}},
        {__LINE__, "the annex selected: each year deducts the loss-offsetting difference, never below 0",
         Join({kAnnex, {{12511, 0, "10"}, {10399, 0, "80"}, {3497, 0, "50"}, {3498, 0, "20"},
                        {10440, 0, "10"}, {3517, 0, "5"}, {3518, 0, "25"},
                        {10487, 0, "1"}, {3541, 0, "7"}, {3542, 0, "1"}, {3546, 0, "4"}, {3547, 0, "2"},
                        {10529, 0, "1"}, {3565, 0, "9"}, {3566, 0, "1"}, {3572, 0, "3"}, {3575, 0, "2"},
                        {3576, 0, "4"}}}),
         {{12671, 0, "30"}, {12679, 0, RV_NULL}, {12687, 0, "0"}, {12695, 0, "8"}, {12703, 0, "9"},
          {12704, 0, "0"}, {12705, 0, "0"}, {12706, 0, "0"}}},
        {__LINE__, "without an annex amount nothing is deducted", Join({kAnnex, {{3497, 0, "50"}}}),
         {{12669, 0, RV_NULL}, {12671, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
