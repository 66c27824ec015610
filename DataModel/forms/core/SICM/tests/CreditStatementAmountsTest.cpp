// The amounts that the credit statements take from the return calculation,
// as scenarios worked out by hand: the income total of the salary-increase
// credit (the incomes of section A, the dialogs' total transfers) and the
// foreign tax credits net of page 1 of form B's tax withheld. Every source is a
// stand-in.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class CreditStatementAmounts : public CRvKitTest {
protected:
    // The scenarios give the income-by-kind sheet's incomes by hand (7842, 7851, 7859, 7865, 7873, 7885, 7893): they stand in as plain inputs, as
    // they did before those items were calculated.
    CreditStatementAmounts() { m_StandInFirst = {7842, 7851, 7859, 7865, 7873, 7885, 7893};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9089, 9097})
            m_StandInFirst.push_back(id); }
};

TEST_F(CreditStatementAmounts, IncomeTotalOfTheSalaryIncreaseCredit)
{
    // The dialogs' amounts (3049, 3051, 3061, 3063, 3076) are given as inputs.
    m_StandInFirst.insert(m_StandInFirst.end(), {3049, 3051, 3061, 3063, 3076});
    Run({"SICM"},
        {
            {__LINE__, "nothing", {}, {{7791, 0, N}}},
            {__LINE__, "half the long-term transfers, the fraction dropped",
             {{3061, 0, "1000001"}, {3063, 0, "0"}}, {{7791, 0, "500000"}}},
            {__LINE__, "the first two incomes added before the floor",
             {{7842, 0, "-100000"}, {7851, 0, "300000"}}, {{7791, 0, "200000"}},
             {{{{7851, 0, "50000"}}, {{7791, 0, "0"}}}}},
            {__LINE__, "a loss counts as 0, not as nothing", {{7859, 0, "-5"}}, {{7791, 0, "0"}}},
            {__LINE__, "a negative half counts as 0", {{3076, 0, "-3"}, {7865, 0, "10"}}, {{7791, 0, "10"}}},
            {__LINE__, "every term",
             {{7842, 0, "100"}, {7859, 0, "200"}, {7865, 0, "300"}, {7873, 0, "400"}, {7885, 0, "500"},
              {3049, 0, "1000"}, {3051, 0, "400"}, {7893, 0, "700"}, {3061, 0, "2001"}, {3063, 0, "1"},
              {3076, 0, "301"}},
             {{7791, 0, "3950"}}},
        });
}

TEST_F(CreditStatementAmounts, ForeignTaxCredits)
{
    // The residents' foreign tax credit statement's taxes and credits are
    // given by hand.
    m_StandInFirst.insert(m_StandInFirst.end(), {11538, 11539, 11661, 11662, 11663, 11664});
    // What is left after the credit at distribution (11736, 11738) is given
    // by hand: it stands in for the statement's calculated items.
    m_StandInFirst.insert(m_StandInFirst.end(), {11736, 11738});
    // The foreign-national sheet's taxes and credits (24802, 24803, 24925 to
    // 24928) are given by hand: they stand in as plain inputs, as they did
    // before that sheet calculated them.
    m_StandInFirst.insert(m_StandInFirst.end(), {24802, 24803, 24925, 24926, 24927, 24928});
    // The same of the foreign module's credit sheet (26677, 26678, 26799 to
    // 26802), which calculates them now.
    m_StandInFirst.insert(m_StandInFirst.end(), {26677, 26678, 26799, 26800, 26801, 26802});
    Run({"SICM"},
        {
            {__LINE__, "nothing", {}, {{7792, 0, N}, {7793, 0, N}, {7794, 0, N}, {7795, 0, N}}},
            {__LINE__, "cut to whole hundreds", {{11538, 0, "12399"}}, {{7792, 0, "12300"}}},
            {__LINE__, "a negative amount stays as it is", {{11538, 0, "0"}, {11662, 0, "50"}}, {{7792, 0, "-50"}}},
            {__LINE__, "a credit of the whole tax: nothing due",
             {{11538, 0, "100"}, {11661, 0, "100"}, {9089, 0, "5"}}, {{7792, 0, "0"}},
             {{{{11538, 0, "101"}}, {{7792, 0, "0"}}}}},
            {__LINE__, "a credit below 0 is not floored",
             {{11538, 0, "100"}, {11663, 0, "400"}, {9089, 0, "50"}, {9097, 0, "100"}}, {{7792, 0, "-400"}}},
            // The statements' taxes are after the 2024 fixed-amount reduction
            // (Special Taxation Measures Act art. 41-3-3): 9089 is not taken
            // again. 202,500 - 30,000 = 172,500 with a quarter credited:
            // (172,500 - 43,125) + (3,622 - 905) - 120,000 = 12,092.
            {__LINE__, "the tax after the reduction less the credits and the tax withheld",
             {{11538, 0, "172500"}, {11661, 0, "43125"}, {11539, 0, "3622"}, {11662, 0, "905"},
              {9089, 0, "30000"}, {9097, 0, "120000"}},
             {{7792, 0, "12000"}}},
            {__LINE__, "every role",
             {{11538, 0, "500000"}, {11661, 0, "10000"}, {11663, 0, "20000"}, {11664, 0, "30000"},
              {9089, 0, "40000"}, {11539, 0, "3000"}, {11662, 0, "1000"}, {9097, 0, "1550"}},
             {{7792, 0, "440400"}}},
            {__LINE__, "the foreign-national sheet",
             {{24802, 0, "500000"}, {24925, 0, "10000"}, {24927, 0, "20000"}, {24928, 0, "30000"},
              {9089, 0, "40000"}, {24803, 0, "3000"}, {24926, 0, "1000"}, {9097, 0, "1550"}},
             {{7794, 0, "440400"}, {7792, 0, "-1550"}}},
            {__LINE__, "the firm-customised module's sheet",
             {{26677, 0, "500000"}, {26799, 0, "10000"}, {26801, 0, "20000"}, {26802, 0, "30000"},
              {9089, 0, "40000"}, {26678, 0, "3000"}, {26800, 0, "1000"}, {9097, 0, "1550"}},
             {{7795, 0, "440400"}}},
            // What the statement leaves, both taxes after the reduction: the
            // income tax is not floored below 0 twice, nor reduced again.
            {__LINE__, "at distribution", {{11736, 0, "10000"}, {9089, 0, "3000"}, {11738, 0, "555"}, {9097, 0, "100"}},
             {{7793, 0, "10400"}}, {{{{11736, 0, "-500"}, {11738, 0, N}}, {{7793, 0, "-100"}}}}},
        });
}

}  // namespace
