// The attached sheet of the small-company share deduction statement: its
// sums, percentages and parts of both blocks; scenarios worked out by hand
// from the sheet's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z063SheetTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z063SheetTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;

TEST_F(Z063SheetTest, HeadCopiesTheBasicInformation)
{
    // clang-format off
    Run({"SITE_Z063F0"}, {
        {__LINE__, "each part copied",
         {{194, 0, "福岡県"}, {195, 0, "福岡市"}, {200, 0, "092"}, {201, 0, "555"}, {202, 0, "6666"}},
         {{23747, 0, "福岡県"}, {23748, 0, "福岡市"}, {23749, 0, "092"}, {23750, 0, "555"}, {23751, 0, "6666"}}},
    });
    // clang-format on
}

// Block 1: the pair sums and their total, the percentages (two decimals,
// rounded down), the first amount by the pair percentages, the first pair's
// part again by a and b, the second amount by c and d.
TEST_F(Z063SheetTest, BlockOneByRoundedPercentages)
{
    // clang-format off
    Run({"SITE_Z063F0"}, {
        {__LINE__, "a 1, b 3, c 2, d 2, amounts 1,000,000 and 300,000",
         {{23756, 0, "1"}, {23757, 0, "3"}, {23759, 0, "2"}, {23760, 0, "2"}, {23767, 0, "1000000"}, {23768, 0, "300000"}},
         {{23758, 0, "4"}, {23761, 0, "4"}, {23762, 0, "8"},
          {23763, 0, "50"}, {23764, 0, "50"}, {23769, 0, "25"}, {23770, 0, "75"}, {23771, 0, "50"}, {23772, 0, "50"},
          {23765, 0, "500000"}, {23766, 0, "500000"}, {23773, 0, "125000"}, {23774, 0, "375000"},
          {23775, 0, "150000"}, {23776, 0, "150000"}}},
        {__LINE__, "percentages rounded down to hundredths, parts by the rounded ones",
         {{23756, 0, "2"}, {23757, 0, "1"}, {23767, 0, "10000"}},
         {{23769, 0, "66.66"}, {23770, 0, "33.33"}, {23763, 0, "100"}, {23765, 0, "10000"},
          {23773, 0, "6666"}, {23774, 0, "3333"}}},
        {__LINE__, "c and d empty",
         {{23756, 0, "1"}, {23757, 0, "3"}, {23767, 0, "1000"}, {23768, 0, "500"}},
         {{23761, 0, N}, {23762, 0, "4"}, {23763, 0, "100"}, {23764, 0, N}, {23771, 0, N}, {23772, 0, N},
          {23765, 0, "1000"}, {23766, 0, N}, {23775, 0, N}, {23776, 0, N}}},
        {__LINE__, "every number 0: percentages and parts null",
         {{23756, 0, "0"}, {23757, 0, "0"}, {23759, 0, "0"}, {23760, 0, "0"}, {23767, 0, "1000"}, {23768, 0, "500"}},
         {{23762, 0, "0"}, {23763, 0, N}, {23764, 0, N}, {23769, 0, N}, {23770, 0, N}, {23771, 0, N}, {23772, 0, N},
          {23765, 0, N}, {23766, 0, N}, {23773, 0, N}, {23774, 0, N}, {23775, 0, N}, {23776, 0, N}}},
        {__LINE__, "a percentage with its amount empty: the part 0",
         {{23756, 0, "1"}, {23757, 0, "3"}, {23759, 0, "2"}, {23760, 0, "2"}},
         {{23765, 0, "0"}, {23766, 0, "0"}, {23773, 0, "0"}, {23775, 0, "0"}}},
        {__LINE__, "an entered total is the denominator",
         {{23756, 0, "1"}, {23757, 0, "3"}, {23759, 0, "2"}, {23760, 0, "2"}, {23767, 0, "1000"}}, {{23763, 0, "50"}},
         {{{{23762, 0, "10", IDC_IC_INPUT}}, {{23763, 0, "40"}, {23764, 0, "40"}, {23765, 0, "400"}}}}},
        {__LINE__, "pages apart",
         {{23756, 0, "1"}, {23757, 0, "1"}, {23756, 1, "3"}, {23757, 1, "1"}},
         {{23769, 0, "50"}, {23769, 1, "75"}, {23770, 1, "25"}}},
    });
    // clang-format on
}

// Block 2: the sum, the percentages, and the parts by the exact share
// A × N ÷ D, the product first (not by the percentages).
TEST_F(Z063SheetTest, BlockTwoByExactShares)
{
    // clang-format off
    Run({"SITE_Z063F0"}, {
        {__LINE__, "e 1, f 1, g 2, amount 1,000",
         {{23780, 0, "1"}, {23781, 0, "1"}, {23782, 0, "2"}, {23785, 0, "1000"}},
         {{23783, 0, "4"}, {23786, 0, "25"}, {23787, 0, "25"}, {23788, 0, "50"},
          {23789, 0, "250"}, {23790, 0, "250"}, {23791, 0, "500"}}},
        {__LINE__, "thirds: 33.33 % and 333 each",
         {{23780, 0, "1"}, {23781, 0, "1"}, {23782, 0, "1"}, {23785, 0, "1000"}},
         {{23786, 0, "33.33"}, {23787, 0, "33.33"}, {23788, 0, "33.33"},
          {23789, 0, "333"}, {23790, 0, "333"}, {23791, 0, "333"}}},
        // 3 × 1 ÷ 3 is 1; the quotient 1 ÷ 3 taken first gave 3 × 0.333333333333, cut to 0.
        {__LINE__, "a whole share stays whole: 3 x 1 / 3 = 1",
         {{23780, 0, "1"}, {23781, 0, "1"}, {23782, 0, "1"}, {23785, 0, "3"}},
         {{23789, 0, "1"}, {23790, 0, "1"}, {23791, 0, "1"}}},
        {__LINE__, "one number empty: its percentage and part null",
         {{23780, 0, "1"}, {23782, 0, "3"}, {23785, 0, "100"}},
         {{23783, 0, "4"}, {23787, 0, N}, {23790, 0, N}, {23786, 0, "25"}, {23789, 0, "25"}, {23791, 0, "75"}}},
        {__LINE__, "every number 0: null",
         {{23780, 0, "0"}, {23781, 0, "0"}, {23782, 0, "0"}, {23785, 0, "100"}},
         {{23783, 0, "0"}, {23786, 0, N}, {23789, 0, N}, {23791, 0, N}}},
        {__LINE__, "no amount: the parts 0",
         {{23780, 0, "1"}, {23781, 0, "1"}, {23782, 0, "2"}}, {{23789, 0, "0"}, {23791, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
