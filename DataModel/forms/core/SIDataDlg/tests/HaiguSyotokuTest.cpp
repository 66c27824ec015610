// The spouse's income by kind, as scenarios worked out by hand. A salary
// revenue from 551,000 to 1,618,999 has the salary income revenue - 550,000
// (630,000 gives 80,000, 850,000 gives 300,000, 610,000 gives 60,000); one
// below 551,000 has the salary income 0. The return calculation's
// miscellaneous incomes 7565 to 7567 stand in as inputs.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SpouseIncomeByKind : public CRvKitTest {
protected:
    // The scenarios over the family, the return calculation's spouse's
    // miscellaneous incomes 7565 to 7567 standing in as plain inputs that they
    // give by hand.
    SpouseIncomeByKind() { m_StandInFirst = {7565, 7566, 7567}; }
    void RunSpouse(const std::vector<RvScenario>& scenarios) { Run({"SIDataDlg"}, scenarios); }
};

TEST_F(SpouseIncomeByKind, SalaryIncomeLessTheAdjustmentForThePublicPension)
{
    RunSpouse({
        {__LINE__,
         "80,000 and a pension income of 50,000: 30,000 adjusted",
         {{234, 0, "630000"}, {7566, 0, "50000"}},
         {{243, 0, "50000"}, {235, 0, "50000"}}},
        {__LINE__,
         "300,000 and 200,000: each taken up to 100,000",
         {{234, 0, "850000"}, {7566, 0, "200000"}},
         {{235, 0, "200000"}}},
        {__LINE__,
         "60,000 and 40,000 make exactly 100,000: no adjustment",
         {{234, 0, "610000"}, {7566, 0, "40000"}},
         {{235, 0, "60000"}}},
        {__LINE__, "60,000 and 40,001", {{234, 0, "610000"}, {7566, 0, "40001"}}, {{235, 0, "59999"}}},
        {__LINE__, "no pension income: the plain salary income", {{234, 0, "850000"}}, {{235, 0, "300000"}}},
        {__LINE__, "a pension income of 0", {{234, 0, "850000"}, {7566, 0, "0"}}, {{235, 0, "300000"}}},
        {__LINE__, "no salary revenue, whatever the pension", {{7566, 0, "500000"}}, {{235, 0, RV_NULL}}},
        {__LINE__, "a revenue of 0", {{234, 0, "0"}, {7566, 0, "500000"}}, {{235, 0, RV_NULL}}},
        {__LINE__,
         "a salary income of 0 beside a pension income of 150,000",
         {{234, 0, "500000"}, {7566, 0, "150000"}},
         {{235, 0, "0"}}},
        {__LINE__,
         "the pension income follows the return calculation",
         {{234, 0, "630000"}, {7566, 0, "50000"}},
         {{235, 0, "50000"}},
         {{{{7566, 0, RV_NULL}}, {{243, 0, RV_NULL}, {235, 0, "80000"}}}}},
        {__LINE__,
         "the salary income typed over stays",
         {{234, 0, "630000"}, {235, 0, "12345", IDC_IC_INPUT}},
         {{235, 0, "12345"}, {258, 0, "12345"}},
         {{{{234, 0, "850000"}}, {{235, 0, "12345"}}}, {{{235, 0, RV_NULL, IDC_IC_CALC}}, {{235, 0, "300000"}}}}},
    });
}

TEST_F(SpouseIncomeByKind, RetirementIncomeIsHalvedAndCutToWholeYen)
{
    RunSpouse({
        {__LINE__,
         "only the revenue: 1,000,001 halves to 500,000",
         {{251, 0, "1000001"}},
         {{253, 0, "500000"}, {258, 0, "500000"}}},
        {__LINE__, "revenue less deduction", {{251, 0, "3000000"}, {252, 0, "1000000"}}, {{253, 0, "1000000"}}},
        {__LINE__, "an odd difference", {{251, 0, "3000001"}, {252, 0, "1000000"}}, {{253, 0, "1000000"}}},
        {__LINE__, "a revenue below the deduction gives 0", {{251, 0, "500000"}, {252, 0, "800000"}}, {{253, 0, "0"}}},
        {__LINE__, "only the deduction gives 0, not null", {{252, 0, "400000"}}, {{253, 0, "0"}}},
        {__LINE__, "1 yen halves to 0", {{251, 0, "1"}}, {{253, 0, "0"}}},
        {__LINE__, "both empty: null", {}, {{253, 0, RV_NULL}}},
    });
}

TEST_F(SpouseIncomeByKind, DifferencesAndTheDividendFloor)
{
    RunSpouse({
        {__LINE__, "business income", {{236, 0, "1000000"}, {237, 0, "400000"}}, {{238, 0, "600000"}}},
        {__LINE__, "a business loss stays", {{236, 0, "100000"}, {237, 0, "400000"}}, {{238, 0, "-300000"}}},
        {__LINE__, "expenses alone", {{237, 0, "400000"}}, {{238, 0, "-400000"}}},
        {__LINE__, "real-estate loss", {{248, 0, "200000"}, {249, 0, "500000"}}, {{250, 0, "-300000"}}},
        {__LINE__,
         "other income; 255 is read by nobody",
         {{254, 0, "50000"}, {255, 0, "999"}, {256, 0, "20000"}},
         {{257, 0, "30000"}}},
        {__LINE__,
         "dividends below the amount subtracted give 0",
         {{245, 0, "100000"}, {246, 0, "150000"}},
         {{247, 0, "0"}}},
        {__LINE__, "dividends alone", {{245, 0, "300000"}}, {{247, 0, "300000"}}},
        {__LINE__, "no dividend input: null", {{236, 0, "1"}}, {{247, 0, RV_NULL}, {238, 0, "1"}}},
    });
}

TEST_F(SpouseIncomeByKind, TheTotalAndTheMiscellaneousIncomes)
{
    const std::vector<RvCell> everyKind = {
        {234, 0, "850000"}, {7566, 0, "200000"}, {7565, 0, "250000"}, {7567, 0, "50000"},
        {236, 0, "100000"}, {245, 0, "50000"},   {251, 0, "400001"},  {254, 0, "10000"},
    };
    RunSpouse({
        {__LINE__,
         "every kind: 200,000 + 100,000 + 250,000 + 50,000 + 200,000 + 10,000",
         everyKind,
         {{235, 0, "200000"},
          {238, 0, "100000"},
          {242, 0, "250000"},
          {243, 0, "200000"},
          {244, 0, "50000"},
          {247, 0, "50000"},
          {250, 0, RV_NULL},
          {253, 0, "200000"},
          {257, 0, "10000"},
          {258, 0, "810000"}}},
        {__LINE__,
         "the pension's and the other part stay out of the total",
         {{7565, 0, "100000"}, {7566, 0, "60000"}, {7567, 0, "40000"}},
         {{242, 0, "100000"}, {243, 0, "60000"}, {244, 0, "40000"}, {258, 0, "100000"}}},
        {__LINE__,
         "a real-estate loss offsets the business income",
         {{236, 0, "500000"}, {248, 0, "200000"}, {249, 0, "500000"}},
         {{258, 0, "200000"}}},
        {__LINE__,
         "the total is floored at 0 as a whole",
         {{236, 0, "100000"}, {248, 0, "200000"}, {249, 0, "500000"}},
         {{258, 0, "0"}}},
        {__LINE__, "every kind empty: null, not 0", {{255, 0, "1000"}}, {{258, 0, RV_NULL}}},
        {__LINE__,
         "an income typed over enters the total",
         {{236, 0, "100000"}, {253, 0, "70000", IDC_IC_INPUT}},
         {{253, 0, "70000"}, {258, 0, "170000"}},
         {{{{253, 0, RV_NULL, IDC_IC_CALC}}, {{253, 0, RV_NULL}, {258, 0, "100000"}}}}},
        {__LINE__, "the flag starts FALSE", {}, {{233, 0, "FALSE"}}},
    });
}

// Each income of the total typed over with its own power of two, the
// pension's and the other part of the miscellaneous income too: the total
// holds each of the seven once and neither part.
TEST_F(SpouseIncomeByKind, EveryIncomeOfTheTotalCountsOnce)
{
    const std::vector<RvCell> typed = {
        {235, 0, "1", IDC_IC_INPUT},  {238, 0, "2", IDC_IC_INPUT},   {242, 0, "4", IDC_IC_INPUT},
        {247, 0, "8", IDC_IC_INPUT},  {250, 0, "16", IDC_IC_INPUT},  {253, 0, "32", IDC_IC_INPUT},
        {257, 0, "64", IDC_IC_INPUT}, {243, 0, "128", IDC_IC_INPUT}, {244, 0, "256", IDC_IC_INPUT}};
    RunSpouse({
        {__LINE__, "every income set", typed, {{258, 0, "127"}}},
        {__LINE__,
         "a loss of one kind set against the rest",
         Join(typed, {{250, 0, "-100", IDC_IC_INPUT}}),
         {{258, 0, "11"}}},
    });
}

}  // namespace
