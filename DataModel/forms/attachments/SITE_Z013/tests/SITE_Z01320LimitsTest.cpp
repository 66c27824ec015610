// The credit limits and the credit of the year on the second sheet of the
// residents' foreign tax credit statement: scenarios worked out by hand from
// the sheet's rules. The year's foreign tax 11424 comes from a payment row of
// the first sheet (11491).
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class Z013LimitsTest : public CRvKitTest {
protected:
    // The total income is the return calculation's; the scenarios give it.
    Z013LimitsTest() { m_StandInFirst = {7625}; }
};

// Income tax 1,000,000, reconstruction tax 21,000, total income 10,000,000,
// adjusted foreign income 3,000,000: a third of a tenth, 0.3.
const std::vector<RvCell> kBase = {{9087, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"},
                                   {11541, 0, "3000000"}};

TEST_F(Z013LimitsTest, NationalAndLocalLimits)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9087, 9093});
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "ordinary rates", kBase,
         {{11538, 0, "1000000"}, {11539, 0, "21000"}, {11540, 0, "10000000"}, {11542, 0, "300000"},
          {11543, 0, "6300"}, {11544, 0, "300000"}, {11545, 0, "6300"}, {11549, 0, "36000"}, {11552, 0, "54000"},
          {11547, 0, N}, {11548, 0, "TRUE"}, {11550, 0, N}, {11551, 0, "TRUE"}, {11553, 0, "396300"}}},
        {__LINE__, "designated city", Join(kBase, {{36, 0, "TRUE"}}),
         {{11549, 0, "18000"}, {11552, 0, "72000"}, {11547, 0, "TRUE"}, {11548, 0, N}, {11550, 0, "TRUE"},
          {11551, 0, N}, {11553, 0, "396300"}}},
        {__LINE__, "a designated-city flag of FALSE is the ordinary rate", Join(kBase, {{36, 0, "FALSE"}}),
         {{11549, 0, "36000"}, {11548, 0, "TRUE"}, {11547, 0, N}}},
        {__LINE__, "local-limit switch: both local limits 0, no marks", Join(kBase, {{36, 0, "TRUE"}, {11546, 0, "TRUE"}}),
         {{11549, 0, "0"}, {11552, 0, "0"}, {11547, 0, N}, {11548, 0, N}, {11550, 0, N}, {11551, 0, N},
          {11553, 0, "306300"}},
         {{{{11546, 0, "FALSE"}}, {{11549, 0, "18000"}, {11547, 0, "TRUE"}, {11553, 0, "396300"}}}}},
        {__LINE__, "fractions are cut: 12 and 18 per cent of 12,345",
         {{9087, 0, "12345"}, {7625, 0, "1000000"}, {11541, 0, "1000000"}},
         {{11542, 0, "12345"}, {11549, 0, "1481"}, {11552, 0, "2222"}}},
        // A third taken as 0.333333333333 first would give 299,999 and 4,114.
        {__LINE__, "the product first: 900,000 x 1,000,000 / 3,000,000",
         {{9087, 0, "900000"}, {7625, 0, "3000000"}, {11541, 0, "1000000"}},
         {{11542, 0, "300000"}}},
        {__LINE__, "the product first: 12,345 x 1,000,000 / 3,000,000 is 4,115",
         {{9087, 0, "12345"}, {7625, 0, "3000000"}, {11541, 0, "1000000"}},
         {{11542, 0, "4115"}}},
        {__LINE__, "a foreign income above the total income counts as the total: the limits are the taxes",
         {{9087, 0, "100000"}, {9093, 0, "2100"}, {7625, 0, "1000000"}, {11541, 0, "2000000"}},
         {{11542, 0, "100000"}, {11543, 0, "2100"}}},
        {__LINE__, "a foreign loss counts as 0: limits of 0, not -300,000 and -6,300",
         {{9087, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"}, {11541, 0, "-3000000"}},
         {{11542, 0, "0"}, {11543, 0, "0"}, {11549, 0, "0"}, {11552, 0, "0"}, {11553, 0, "0"}}},
        {__LINE__, "no adjusted foreign income: limits of 0",
         {{9087, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"}},
         {{11542, 0, "0"}, {11543, 0, "0"}, {11549, 0, "0"}, {11553, 0, "0"}}},
        {__LINE__, "total income 0: no limits, the foreign tax is all excess",
         {{9087, 0, "1000000"}, {7625, 0, "0"}, {11541, 0, "3000000"}, {11546, 0, "TRUE"}, {11491, 0, "50000"}},
         {{11542, 0, N}, {11543, 0, N}, {11544, 0, N}, {11545, 0, N}, {11549, 0, N}, {11552, 0, N},
          {11553, 0, N}, {11547, 0, N}, {11548, 0, N}, {11554, 0, "50000"}, {11555, 0, N}, {11558, 0, N},
          {11559, 0, "50000"}}},
        {__LINE__, "no total income: no limits",
         {{9087, 0, "1000000"}, {11541, 0, "3000000"}, {11491, 0, "50000"}},
         {{11542, 0, N}, {11553, 0, N}, {11559, 0, "50000"}}},
    });
    // clang-format on
}

TEST_F(Z013LimitsTest, TaxesAfterTheDistributionTimeCredit)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9087, 9093, 11731, 11736, 11737, 11738, 11739});
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "a credit of 1 yen or more: the taxes that statement leaves",
         Join(kBase, {{11731, 0, "5000"}, {11736, 0, "250000"}, {11737, 0, "1"}, {11738, 0, "20000"}}),
         {{11538, 0, "250000"}, {11539, 0, "20000"}, {11542, 0, "75000"}, {11543, 0, "6000"},
          {11656, 0, "250000"}, {11657, 0, "20000"}, {11658, 0, "75000"}, {11659, 0, "6000"}}},
        {__LINE__, "a credit of 0: the return's taxes",
         Join(kBase, {{11731, 0, "0"}, {11736, 0, "250000"}, {11737, 0, "0"}, {11738, 0, "20000"}}),
         {{11538, 0, "1000000"}, {11539, 0, "21000"}}},
        {__LINE__, "each limit capped at the tax that statement leaves",
         Join(kBase, {{11736, 0, "100000"}, {11738, 0, "5000"}}),
         {{11542, 0, "300000"}, {11658, 0, "100000"}, {11543, 0, "6300"}, {11659, 0, "5000"}}},
        {__LINE__, "the distribution-time credit added to the year's credit",
         Join(kBase, {{11491, 0, "350000"}, {11739, 0, "5000"}}),
         {{11665, 0, "306300"}, {11666, 0, "5000"}, {11667, 0, "311300"}}},
    });
    // clang-format on
}

// The year's foreign tax against the limits 300,000, 6,300, 36,000 and
// 54,000 (total 396,300).
TEST_F(Z013LimitsTest, MarginsExcessAndCreditOfTheYear)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9087, 9093});
    // clang-format off
    Run({"SITE_Z013"}, {
        {__LINE__, "350,000: only a municipal margin", Join(kBase, {{11491, 0, "350000"}}),
         {{11554, 0, "350000"}, {11555, 0, "0"}, {11556, 0, "0"}, {11557, 0, "46300"}, {11558, 0, "46300"},
          {11559, 0, N}, {11660, 0, "350000"}, {11661, 0, "300000"}, {11662, 0, "6300"}, {11665, 0, "306300"},
          {11667, 0, "306300"}}},
        {__LINE__, "equal to the total limit: neither margin nor excess", Join(kBase, {{11491, 0, "396300"}}),
         {{11555, 0, N}, {11556, 0, N}, {11557, 0, N}, {11558, 0, N}, {11559, 0, N}, {11661, 0, "300000"},
          {11662, 0, "6300"}}},
        {__LINE__, "400,000: excess foreign tax", Join(kBase, {{11491, 0, "400000"}}),
         {{11555, 0, N}, {11558, 0, N}, {11559, 0, "3700"}, {11661, 0, "300000"}, {11662, 0, "6300"}}},
        {__LINE__, "200,000: margins of every tax", Join(kBase, {{11491, 0, "200000"}}),
         {{11555, 0, "100000"}, {11556, 0, "36000"}, {11557, 0, "54000"}, {11558, 0, "190000"}, {11559, 0, N},
          {11661, 0, "200000"}, {11662, 0, N}, {11665, 0, "200000"}}},
        {__LINE__, "the foreign tax between the two national limits",
         Join(kBase, {{11491, 0, "303000"}}),
         {{11555, 0, "0"}, {11556, 0, "36000"}, {11557, 0, "54000"}, {11558, 0, "90000"}, {11661, 0, "300000"},
          {11662, 0, "3000"}}},
        {__LINE__, "a foreign loss: no credit, not -306,300",
         {{9087, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"}, {11541, 0, "-3000000"},
          {11491, 0, "100000"}},
         {{11660, 0, "100000"}, {11661, 0, "0"}, {11662, 0, "0"}, {11665, 0, "0"}, {11667, 0, "0"},
          {11559, 0, "100000"}}},
        // Limits 1,000,000 and 21,000 (the whole taxes): the foreign tax of
        // 1,100,000 is credited 1,000,000 against the income tax and the rest
        // up to 21,000 against the reconstruction tax.
        {__LINE__, "a foreign income of 12,000,000 against a total of 10,000,000: no credit above the tax",
         {{9087, 0, "1000000"}, {9093, 0, "21000"}, {7625, 0, "10000000"}, {11541, 0, "12000000"},
          {11491, 0, "1100000"}},
         {{11542, 0, "1000000"}, {11543, 0, "21000"}, {11661, 0, "1000000"}, {11662, 0, "21000"},
          {11665, 0, "1021000"}}},
        {__LINE__, "no foreign tax: the margins are the limits, no credit", kBase,
         {{11554, 0, N}, {11555, 0, "300000"}, {11556, 0, "36000"}, {11557, 0, "54000"}, {11558, 0, "390000"},
          {11559, 0, N}, {11661, 0, N}, {11662, 0, N}, {11665, 0, N}, {11667, 0, N}}},
    });
    // clang-format on
}

// The adjusted foreign income with the foreign-tax add-on 3 and without it.
// The foreign-source income sheet's total 27066 comes from its line 00050
// (26989, copied to 26990), so that the real sheet feeds the statement.
TEST_F(Z013LimitsTest, AdjustedForeignIncomeOfTheAddOn)
{
    {
        helpertest::SettingsFolder folder;
        folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n");
        // clang-format off
        Run({"SITE_Z013"}, {
            {__LINE__, "the sheet's total above the total income: the total income",
             {{7625, 0, "10000000"}, {26989, 0, "12000000"}}, {{11541, 0, "10000000"}}},
            {__LINE__, "below it: the sheet's total",
             {{7625, 0, "10000000"}, {26989, 0, "2000000"}}, {{11541, 0, "2000000"}}},
            {__LINE__, "a negative total income gives 0",
             {{7625, 0, "-100"}, {26989, 0, "12000000"}}, {{11541, 0, "0"}}},
        });
        // clang-format on
        EXPECT_EQ(Mode(11541), IDC_IC_CALC);

        // Another add-on: the next full recalculation makes it an empty input.
        folder.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        EXPECT_EQ(Mode(11541), IDC_IC_INPUT_FIXED);
        EXPECT_EQ(ValueText(11541, 0), "<null>");
    }
    // No add-on: an input that keeps what is entered.
    Run({"SITE_Z013"}, {{__LINE__, "an input", {{7625, 0, "100"}, {26989, 0, "12000000"}, {11541, 0, "500"}},
                         {{11541, 0, "500"}}}});
    EXPECT_EQ(Mode(11541), IDC_IC_INPUT_FIXED);
}

}  // namespace
