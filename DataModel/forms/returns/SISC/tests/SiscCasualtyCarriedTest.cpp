// Annex (3) of page 4: the casualty loss carried to later years (dialog
// D3990). Scenarios worked out by hand from the dialog's rules; the income
// after carried losses comes from page 4 (1)'s grid total (9999, given by
// hand), the casualty-loss figures of page 2 of form B are given by hand.
#include "DataModel/forms/returns/SISC/tests/SiscTestKit.h"

using namespace sisctest;

namespace {

class SiscCasualtyCarried : public CSiscAnnexTest {};

constexpr const char* N = RV_NULL;

// An income of 2,000,000 and the casualty figures 500,000, 100,000 and 80,000:
// the loss formula gives 400,000 - 200,000, the other 80,000 - 50,000.
const std::vector<RvCell> kIncomeAndLoss = {
    {9999, 0, "2000000"}, {9418, 0, "500000"}, {9419, 0, "100000"}, {9420, 0, "80000"}, {10561, 0, "1900000"}};

TEST_F(SiscCasualtyCarried, DeductionAndCarriedAmount)
{
    // clang-format off
    Annexes({
        {__LINE__, "the larger formula, the income less 1,900,000, 100,000 carried", kIncomeAndLoss,
         {{10546, 0, "500000"}, {10547, 0, "100000"}, {10548, 0, "80000"}, {10559, 0, "200000"},
          {10560, 0, "30000"}, {10558, 0, "200000"}, {10562, 0, "100000"}, {10563, 0, "100000"}}},
        {__LINE__, "a tenth of the income cut to whole units", {{9999, 0, "1234567"}, {9418, 0, "200000"}},
         {{10559, 0, "76544"}, {10558, 0, "76544"}}},
        {__LINE__, "a loss made good in full counts as 0", {{9999, 0, "1000000"}, {9418, 0, "100"}, {9419, 0, "500"}},
         {{10559, 0, "-100000"}, {10558, 0, N}, {10562, 0, N}, {10563, 0, N}}},
        {__LINE__, "9420 below 50,000: 0", {{9420, 0, "20000"}}, {{10560, 0, "0"}}},
        {__LINE__, "no 9420 and a negative loss formula: no deduction",
         {{9999, 0, "50000"}, {9418, 0, "100000"}, {9419, 0, "100000"}},
         {{10559, 0, "-5000"}, {10560, 0, N}, {10558, 0, N}, {10562, 0, N}, {10563, 0, N}, {10564, 0, N}}},
        {__LINE__, "the annexes closed: still computed", Join({{15, 0, "2025"}}, kIncomeAndLoss),
         {{10450, 0, "TRUE"}, {10558, 0, "200000"}, {10564, 0, "100000"}}},
    });
    // clang-format on
}

TEST_F(SiscCasualtyCarried, CarriedParts)
{
    // clang-format off
    Annexes({
        {__LINE__, "no split: the carried amount is the rest", kIncomeAndLoss,
         {{10545, 0, "FALSE"}, {10564, 0, "100000"}, {10565, 0, N}, {10566, 0, N}, {10542, 0, "100000"},
          {10543, 0, N}, {10544, 0, N}}},
        {__LINE__, "split by the loss formula",
         Join(kIncomeAndLoss, {{10545, 0, "TRUE"}, {10549, 0, "30000"}, {10550, 0, "0"}, {10552, 0, "20000"},
                               {10553, 0, "0"}}),
         {{10564, 0, "50000"}, {10565, 0, "30000"}, {10566, 0, "20000"}, {10542, 0, "50000"},
          {10543, 0, "30000"}, {10544, 0, "20000"}, {10555, 0, "450000"}, {10556, 0, "100000"},
          {10557, 0, "80000"}}},
        {__LINE__, "split by the 50,000 formula: the third figures",
         {{9999, 0, "2000000"}, {9418, 0, "100000"}, {9419, 0, "90000"}, {9420, 0, "200000"},
          {10561, 0, "1950000"}, {10545, 0, "TRUE"}, {10551, 0, "30000"}, {10554, 0, "20000"}},
         {{10559, 0, "-190000"}, {10560, 0, "150000"}, {10558, 0, "150000"}, {10563, 0, "100000"},
          {10564, 0, "50000"}, {10565, 0, "30000"}, {10566, 0, "20000"}}},
        {__LINE__, "a part above what is carried: the rest shows 0, part 1 no more than carried",
         Join(kIncomeAndLoss, {{10545, 0, "TRUE"}, {10549, 0, "150000"}}),
         {{10564, 0, "0"}, {10565, 0, "100000"}, {10566, 0, N}}},
        {__LINE__, "a rest below 0 shows 0", {{9418, 0, "500000"}, {10549, 0, "600000"}}, {{10555, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(SiscCasualtyCarried, WithoutIncome)
{
    // clang-format off
    Annexes({
        {__LINE__, "the income goes: 10561 is cleared, the whole net loss is the rest",
         {{9999, 0, "100000"}, {10561, 0, "5000"}, {9418, 0, "500000"}, {9419, 0, "100000"}, {9999, 0, N}},
         {{10541, 0, N}, {10561, 0, N}, {10559, 0, "400000"}, {10558, 0, "400000"}, {10562, 0, N},
          {10563, 0, "400000"}, {10564, 0, "400000"}}},
        {__LINE__, "an income of 0 is no income",
         {{9999, 0, "100000"}, {10561, 0, "5000"}, {3223, 0, "100000"}}, {{10541, 0, N}, {10561, 0, N}}},
        {__LINE__, "an income keeps 10561", {{9999, 0, "100000"}, {10561, 0, "5000"}, {9418, 0, "1"}},
         {{10561, 0, "5000"}}},
        {__LINE__, "split without income: the rests and the parts' own figures",
         {{9418, 0, "500000"}, {9419, 0, "100000"}, {10545, 0, "TRUE"}, {10549, 0, "30000"},
          {10550, 0, "10000"}, {10552, 0, "20000"}},
         {{10555, 0, "450000"}, {10556, 0, "90000"}, {10564, 0, "360000"}, {10565, 0, "20000"},
          {10566, 0, "20000"}}},
    });
    // clang-format on
}

}  // namespace
