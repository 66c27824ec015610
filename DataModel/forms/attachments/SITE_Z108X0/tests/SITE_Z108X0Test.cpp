// The wage-increase credit statement and its two attached sheets, made
// through the kit's fixture: the comparisons, increases and ratios, the
// comparison amounts brought to twelve months (in the order each line fixes),
// the rate additions and thresholds of both kinds of taxpayer, the credit,
// the limit apportioned to business income, the final credit and the text of
// the choice. The return's, the income by kind's and the return
// calculation's figures are given by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstring>

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
const std::vector<std::string> kSheets = {"SITE_Z108X0"};

class WageIncreaseCredit : public CRvKitTest {
protected:
    // The income by kind and the return calculation calculate these.
    WageIncreaseCredit() { m_StandInFirst = {7842, 7851, 7791}; }
};

const std::vector<RvCell> kSmall = {{22745, 0, "0"}};
const std::vector<RvCell> kNotSmall = {{22745, 0, "1"}};

TEST_F(WageIncreaseCredit, SmallBusiness)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9066, 9067});
    // clang-format off
    Run(kSheets, {
        {__LINE__, "an increase of 3 percent: 0.15 plus 0.15, within the limit",
         Join({kSmall, {{22748, 0, "10300000"}, {22758, 0, "10000000"},
                        {9066, 0, "1000000"}, {9067, 0, "0"}, {7842, 0, "5000000"}, {7851, 0, "0"},
                        {7791, 0, "5000000"}}}),
         {{22751, 0, "10300000"}, {22752, 0, "10300000"}, {22762, 0, "10000000"}, {22763, 0, "10000000"},
          {22716, 0, "10300000"}, {22720, 0, "10300000"}, {22717, 0, "10000000"}, {22721, 0, "10000000"},
          {22718, 0, "300000"}, {22722, 0, "300000"}, {22719, 0, "0.03"}, {22731, 0, "300000"},
          {22732, 0, N}, {22733, 0, "300000"}, {22737, 0, "0.15"}, {22738, 0, N}, {22739, 0, "90000"},
          {22734, 0, N}, {22735, 0, N}, {22736, 0, N},
          {22740, 0, "1000000"}, {22741, 0, "200000"}, {22742, 0, "90000"}, {22744, 0, "90000"},
          {22747, 0, "中小企業者に該当する"}}},
        {__LINE__, "exactly 1.5 percent grants 0.15 of the increase",
         Join({kSmall, {{22748, 0, "10150000"}, {22758, 0, "10000000"}}}),
         {{22719, 0, "0.015"}, {22737, 0, N}, {22739, 0, "22500"}}},
        {__LINE__, "just below 1.5 percent (0.0149999 cut to 0.014): no credit",
         Join({kSmall, {{22748, 0, "10149999"}, {22758, 0, "10000000"}}}),
         {{22719, 0, "0.014"}, {22739, 0, "0"}}},
        {__LINE__, "exactly 2.5 percent grants the addition",
         Join({kSmall, {{22748, 0, "10250000"}, {22758, 0, "10000000"}}}),
         {{22737, 0, "0.15"}, {22739, 0, "75000"}}},
        {__LINE__, "fourth ratio at 0.10: 0.1 more",
         Join({kSmall, {{22748, 0, "10150000"}, {22758, 0, "10000000"}, {22727, 0, "1100000"}, {22785, 0, "1000000"}}}),
         {{22728, 0, "1000000"}, {22729, 0, "100000"}, {22730, 0, "0.1"}, {22738, 0, "0.1"}, {22739, 0, "37500"}}},
        {__LINE__, "fourth comparison without a comparison amount: 0.1 through the equal increase",
         Join({kSmall, {{22748, 0, "10150000"}, {22758, 0, "10000000"}, {22727, 0, "500000"}}}),
         {{22728, 0, N}, {22729, 0, "500000"}, {22730, 0, N}, {22738, 0, "0.1"}}},
        {__LINE__, "fourth comparison amount 0: ratio 0, the addition still granted",
         Join({kSmall, {{22727, 0, "500000"}, {22785, 0, "0"}}}),
         {{22729, 0, "500000"}, {22730, 0, "0"}, {22738, 0, "0.1"}}},
        {__LINE__, "fourth year's amount 0: no addition", Join({kSmall, {{22727, 0, "0"}}}),
         {{22729, 0, "0"}, {22738, 0, N}}},
        {__LINE__, "a comparison amount of 0: ratio 0 and no credit",
         Join({kSmall, {{22748, 0, "1000000"}, {22758, 0, "0"}}}),
         {{22717, 0, "0"}, {22718, 0, "1000000"}, {22719, 0, "0"}, {22739, 0, "0"}}},
        {__LINE__, "the credit above the limit: the limit",
         Join({kSmall, {{22748, 0, "20000000"}, {22758, 0, "10000000"}, {9066, 0, "100000"}, {7842, 0, "1"},
                        {7791, 0, "1"}}}),
         {{22739, 0, "3000000"}, {22740, 0, "100000"}, {22741, 0, "20000"}, {22742, 0, "20000"}}},
    });
    // clang-format on
}

TEST_F(WageIncreaseCredit, NotASmallBusiness)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9066, 9067});
    // clang-format off
    Run(kSheets, {
        {__LINE__, "third ratio 4 percent: 0.15 plus 0.1, the limit apportioned, a deduction taken off",
         Join({kNotSmall, {{22748, 0, "10500000"}, {22758, 0, "10000000"}, {22769, 0, "10400000"},
                           {22770, 0, "10000000"}, {9066, 0, "2000000"}, {9067, 0, "100000"},
                           {7842, 0, "3000000"}, {7851, 0, "1000000"}, {7791, 0, "8000000"}, {22743, 0, "25000"}}}),
         {{22775, 0, "10400000"}, {22778, 0, "10400000"}, {22776, 0, "10000000"}, {22779, 0, "10000000"},
          {22723, 0, "10400000"}, {22724, 0, "10000000"}, {22725, 0, "400000"}, {22726, 0, "0.04"},
          {22734, 0, "0.1"}, {22735, 0, N}, {22733, 0, "500000"}, {22736, 0, "125000"}, {22737, 0, N},
          {22739, 0, N}, {22740, 0, "950000"}, {22741, 0, "190000"}, {22742, 0, "125000"}, {22744, 0, "100000"},
          {22747, 0, "中小企業者に該当しない"}}},
        {__LINE__, "third ratio exactly 3 percent: the credit, no addition",
         Join({kNotSmall, {{22748, 0, "10300000"}, {22758, 0, "10000000"}, {22769, 0, "10300000"},
                           {22770, 0, "10000000"}}}),
         {{22726, 0, "0.03"}, {22734, 0, N}, {22736, 0, "45000"}}},
        {__LINE__, "third ratio below 3 percent: 0",
         Join({kNotSmall, {{22748, 0, "10300000"}, {22758, 0, "10000000"}, {22769, 0, "10299999"},
                           {22770, 0, "10000000"}}}),
         {{22726, 0, "0.029"}, {22736, 0, "0"}}},
        {__LINE__, "fourth ratio at 0.20: 0.05 more",
         Join({kNotSmall, {{22748, 0, "10300000"}, {22758, 0, "10000000"}, {22769, 0, "10300000"},
                           {22770, 0, "10000000"}, {22727, 0, "1200000"}, {22785, 0, "1000000"}}}),
         {{22730, 0, "0.2"}, {22735, 0, "0.05"}, {22736, 0, "60000"}}},
        {__LINE__, "fourth ratio just below 0.20: no addition",
         Join({kNotSmall, {{22727, 0, "1199999"}, {22785, 0, "1000000"}}}),
         {{22730, 0, "0.199"}, {22735, 0, N}}},
        {__LINE__, "choice 2: neither credit, the credit within the limit null",
         Join({{{22745, 0, "2"}, {22748, 0, "10500000"}, {22758, 0, "10000000"}, {22769, 0, "10400000"},
                {22770, 0, "10000000"}, {9066, 0, "2000000"}, {7842, 0, "1"}, {7791, 0, "1"}}}),
         {{22736, 0, N}, {22739, 0, N}, {22734, 0, N}, {22737, 0, N}, {22741, 0, "400000"}, {22742, 0, N},
          {22744, 0, N}, {22747, 0, "中小企業者に該当しない"}}},
    });
    // clang-format on
}

TEST_F(WageIncreaseCredit, RatiosAndIncreases)
{
    // clang-format off
    Run(kSheets, {
        {__LINE__, "an increase of 5,000,000 on 1,000: held at 999.999",
         {{22748, 0, "5001000"}, {22758, 0, "1000"}}, {{22718, 0, "5000000"}, {22719, 0, "999.999"}}},
        {__LINE__, "a decrease: the increase is 0, the ratio 0",
         {{22748, 0, "9000000"}, {22758, 0, "10000000"}}, {{22718, 0, "0"}, {22719, 0, "0"}, {22733, 0, "0"}}},
        {__LINE__, "nothing entered: the increases and ratios null",
         {}, {{22718, 0, N}, {22719, 0, N}, {22725, 0, N}, {22726, 0, N}, {22729, 0, N}, {22730, 0, N},
              {22731, 0, N}, {22733, 0, N}, {22739, 0, "0"}}},
        {__LINE__, "the smaller increase is the second",
         {{22748, 0, "10500000"}, {22749, 0, "0"}, {22750, 0, "200000"}, {22758, 0, "10000000"}},
         {{22751, 0, "10700000"}, {22752, 0, "10500000"}, {22718, 0, "700000"}, {22722, 0, "500000"},
          {22731, 0, "500000"}}},
        {__LINE__, "the salaries of the year never below 0", {{22748, 0, "100"}, {22749, 0, "300"}},
         {{22751, 0, "0"}, {22752, 0, "0"}}},
        {__LINE__, "the amount left out of the base comes off it",
         {{22748, 0, "10300000"}, {22758, 0, "10000000"}, {22732, 0, "100000", 1}},
         {{22733, 0, "200000"}, {22739, 0, "60000"}}},
        {__LINE__, "more left out than the base: 0",
         {{22748, 0, "10300000"}, {22758, 0, "10000000"}, {22732, 0, "400000", 1}}, {{22733, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(WageIncreaseCredit, MonthCounts)
{
    // clang-format off
    Run(kSheets, {
        // Every scaling is the product first, 7,000,000 x 12 / 7; 12 / 7 taken
        // first at twelve places gave 11,999,999.
        {__LINE__, "seven months: 12,000,000",
         {{22758, 0, "7000000"}, {22761, 0, "7"}}, {{22762, 0, "12000000"}, {22763, 0, "12000000"}}},
        {__LINE__, "seven months of the third comparison: 12,000,000",
         {{22770, 0, "7000000"}, {22777, 0, "7"}}, {{22776, 0, "7000000"}, {22779, 0, "12000000"}}},
        {__LINE__, "seven months of the fourth comparison: 12,000,000",
         {{22785, 0, "7000000"}, {22786, 0, "7"}}, {{22787, 0, "12000000"}, {22728, 0, "12000000"}}},
        {__LINE__, "a scaling that is not whole is cut: 1,000,000 x 12 / 7 = 1,714,285",
         {{22758, 0, "1000000"}, {22761, 0, "7"}}, {{22762, 0, "1714285"}}},
        {__LINE__, "a month count of 0: null",
         {{22758, 0, "7000000"}, {22761, 0, "0"}, {22770, 0, "1"}, {22777, 0, "0"}, {22785, 0, "1"}, {22786, 0, "0"}},
         {{22762, 0, N}, {22763, 0, N}, {22779, 0, N}, {22787, 0, N}}},
        {__LINE__, "no month count: the amounts unscaled, 22760 in the first only",
         {{22758, 0, "7000000"}, {22759, 0, "1000000"}, {22760, 0, "500000"}},
         {{22762, 0, "6500000"}, {22763, 0, "6000000"}}},
        {__LINE__, "six months doubles",
         {{22758, 0, "3000000"}, {22760, 0, "1"}, {22761, 0, "6"}}, {{22762, 0, "6000002"}, {22763, 0, "6000000"}}},
        {__LINE__, "a negative comparison amount: 0 on sheet 1's first two, kept on the third",
         {{22758, 0, "100"}, {22759, 0, "200"}, {22770, 0, "100"}, {22772, 0, "200"}},
         {{22762, 0, "0"}, {22763, 0, "0"}, {22776, 0, "-100"}, {22779, 0, "-100"}}},
        {__LINE__, "an entered comparison amount cuts the chain",
         {{22758, 0, "7000000"}, {22762, 0, "5000000", 1}}, {{22717, 0, "5000000"}, {22721, 0, "7000000"}}},
    });
    // clang-format on
}

TEST_F(WageIncreaseCredit, AttachedSheetTwo)
{
    // clang-format off
    Run(kSheets, {
        // 100 x 3 / 3, the product first; (100 / 3) x 3 at twelve places gave 99.
        {__LINE__, "a whole share stays whole: 100 x 3 / 3 = 100; 20 percent 20",
         {{22748, 0, "100"}, {22790, 0, "3"}, {22791, 0, "3"}, {22792, 0, "5"}},
         {{22789, 0, "100"}, {22798, 0, "3"}, {22799, 0, "100"}, {22800, 0, "20"}, {22732, 0, "20"}}},
        {__LINE__, "22791 not below the sum: the sum",
         {{22748, 0, "1000"}, {22790, 0, "10"}, {22791, 0, "500"}, {22792, 0, "100"}, {22793, 0, "50"},
          {22794, 0, "300"}, {22795, 0, "100"}, {22796, 0, "50"}},
         {{22797, 0, "150"}, {22798, 0, "300"}, {22799, 0, "30000"}, {22800, 0, "6000"}}},
        {__LINE__, "22797 never below 0", {{22794, 0, "100"}, {22795, 0, "300"}}, {{22797, 0, "0"}}},
        {__LINE__, "22791 null: 22798 null", {{22792, 0, "100"}}, {{22798, 0, N}}},
        {__LINE__, "divisor 0: 0", {{22748, 0, "1000"}, {22790, 0, "0"}}, {{22799, 0, "0"}, {22800, 0, "0"}}},
        {__LINE__, "divisor null: null", {{22748, 0, "1000"}, {22791, 0, "1"}}, {{22799, 0, N}, {22800, 0, N}}},
    });
    // clang-format on
}

TEST_F(WageIncreaseCredit, LimitAndFinalCredit)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9066});
    // clang-format off
    Run(kSheets, {
        {__LINE__, "business income below 0: base 0, limit 0, credit 0",
         Join({kSmall, {{22748, 0, "10300000"}, {22758, 0, "10000000"}, {9066, 0, "1000000"}, {7842, 0, "-100"},
                        {7851, 0, "50"}, {7791, 0, "5000000"}}}),
         {{22740, 0, "0"}, {22741, 0, "0"}, {22742, 0, "0"}, {22744, 0, "0"}}},
        // 3 x 1 / 3, the product first; (1 / 3) x 3 at twelve places gave 0.
        {__LINE__, "a whole share stays whole: 3 x 1 / 3 = 1",
         {{9066, 0, "3"}, {7842, 0, "1"}, {7791, 0, "3"}}, {{22740, 0, "1"}}},
        {__LINE__, "total income 0: null", {{9066, 0, "3"}, {7842, 0, "1"}, {7791, 0, "0"}},
         {{22740, 0, N}, {22741, 0, N}}},
        {__LINE__, "a base entered: 20 percent cut to whole yen",
         {{22740, 0, "999", 1}}, {{22741, 0, "199"}}},
        {__LINE__, "a deduction above the credit: 0",
         Join({kSmall, {{22748, 0, "10300000"}, {22758, 0, "10000000"}, {9066, 0, "1000000"}, {7842, 0, "1"},
                        {7791, 0, "1"}, {22743, 0, "100000"}}}),
         {{22742, 0, "90000"}, {22744, 0, "0"}}},
    });
    // clang-format on
}

// The text of the choice, in the form's character set.
TEST_F(WageIncreaseCredit, ChoiceTextIsInTheFormsCharacterSet)
{
    MakeFamilies(kSheets);
    const std::string text = ValueText(22747, 0);
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(0, std::memcmp(text.data(), "\x92\x86\x8f\xac", 4));  // "中小"
}

}  // namespace
