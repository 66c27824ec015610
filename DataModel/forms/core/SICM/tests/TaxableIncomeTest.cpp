// The total and taxable income, the tax on the long-term land and building
// categories, the total income amount and the disaster reduction, as
// scenarios worked out by hand from the rules of the tax form.
//
// The incomes by kind, the return's pages and the ordinary totals 7623 and
// 7832 are stand-ins; the form selection (375, 371) chooses the rule.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class TaxableIncome : public CRvKitTest {
protected:
    // The scenarios give the return calculation's other parts' amounts and
    // the income-by-kind sheet's amounts by hand (7623, 7666, 7832, 8032,
    // 8038, 8041 and sections D and E): they stand in as plain inputs, as
    // they did before those items were calculated.
    TaxableIncome()
    {
        m_StandInFirst = {7623, 7666, 7832, 8032, 8038, 8041};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9020, 9063, 9085})
            m_StandInFirst.push_back(id);
        // Page 1 of form A: its total income and tax after credits, which it
        // calculates, and its disaster-relief choice (an input that starts
        // at 1 there) are given by hand.
        for (int id : {8467, 8527, 8593})
            m_StandInFirst.push_back(id);
        for (int id = 8128; id <= 8349; ++id)
            m_StandInFirst.push_back(id);
        // The loss return's page 4 (1) amount, calculated there.
        m_StandInFirst.push_back(9935);
        // The long-term amounts of page 3, calculated there.
        for (int id : {9770, 9772, 9774})
            m_StandInFirst.push_back(id);
        // The total income after the carried losses of page 4 (2) is
        // calculated there; the scenarios give it by hand.
        m_StandInFirst.push_back(10184);
        // So is the income after carried losses of the disaster-loss annex (3).
        m_StandInFirst.push_back(10541);
    }
};

TEST_F(TaxableIncome, TotalIncome)
{
    Run({"SICM"},
        {
            {__LINE__, "no page 3 or 4, form B: the ordinary total", {{7623, 0, "4000000"}, {8467, 0, "1"}},
             {{7625, 0, "4000000"}}},
            {__LINE__, "form A: its page 1's total", Join({Selected({"10"}), {{7623, 0, "4000000"}, {8467, 0, "3000000"}}}),
             {{7625, 0, "3000000"}}, {{{{375, 0, "20"}}, {{7625, 0, "3000000"}}}}},
            {__LINE__, "page 3: a long-term loss counts as 0",
             Join({Selected({"50"}), {{7623, 0, "5000000"}, {8032, 0, "-2000000"}}}), {{7625, 0, "5000000"}}},
            {__LINE__, "page 3: only losses add up",
             Join({Selected({"50"}), {{7623, 0, "-1000000"}, {8330, 0, "-500000"}}}), {{7625, 0, "-1500000"}}},
            {__LINE__, "page 3: a forestry loss offsets the ordinary total first",
             Join({Selected({"50"}), {{7623, 0, "2000000"}, {8287, 0, "-500000"}, {8266, 0, "100000"}}}),
             {{7625, 0, "1600000"}}, {{{{8319, 0, "-2000000"}}, {{7625, 0, "100000"}}}}},
            {__LINE__, "page 3 with nothing: blank", Selected({"50"}), {{7625, 0, N}}},
            {__LINE__, "page 4 before page 3",
             Join({Selected({"50", "60"}), {{7623, 0, "999"}, {9935, 0, "300000"}, {8136, 0, "-100000"}}}),
             {{7625, 0, "300000"}}, {{{{9935, 0, N}}, {{7625, 0, "-100000"}}}}},
        });
}

TEST_F(TaxableIncome, TaxableIncomeOfFormB)
{
    Run({"SICM"},
        {
            {__LINE__, "cut to whole thousands", {{9020, 0, "5123456"}, {9063, 0, "1000000"}},
             {{7624, 0, "4123000"}}, {{{{9063, 0, "6000000"}}, {{7624, 0, "0"}}}}},
            {__LINE__, "no total income: blank", {{9063, 0, "1000000"}}, {{7624, 0, N}}},
            {__LINE__, "page 3 in the return: blank", Join({Selected({"50"}), {{9020, 0, "5123456"}}}),
             {{7624, 0, N}}},
        });
}

TEST_F(TaxableIncome, LongTermLandAndBuildingTax)
{
    Run({"SICM"},
        {
            {__LINE__, "nothing", {}, {{7626, 0, N}, {7627, 0, N}, {7628, 0, N}, {7629, 0, N}}},
            {__LINE__, "general: 15 %, the fraction dropped", {{9770, 0, "1234567"}},
             {{7627, 0, "185185"}, {7626, 0, "185185"}}},
            {__LINE__, "specified: 10 % up to 20,000,000", {{9772, 0, "20000000"}}, {{7628, 0, "2000000"}},
             {{{{9772, 0, "30000000"}}, {{7628, 0, "3500000"}}}}},
            {__LINE__, "light: 10 % up to 60,000,000", {{9774, 0, "60000000"}}, {{7629, 0, "6000000"}},
             {{{{9774, 0, "70000000"}}, {{7629, 0, "7500000"}}}}},
            {__LINE__, "the three together", {{9770, 0, "1000000"}, {9772, 0, "1000000"}, {9774, 0, "1000000"}},
             {{7626, 0, "350000"}}},
        });
}

TEST_F(TaxableIncome, TotalIncomeAmount)
{
    const std::vector<RvCell> page3 = Selected({"50"});
    Run({"SICM"},
        {
            {__LINE__, "page 3: a long-term loss counts as 0", Join({page3, {{7832, 0, "5000000"}, {8041, 0, "-2000000"}}}),
             {{7724, 0, "5000000"}}},
            {__LINE__, "page 3: a single loss", Join({page3, {{8041, 0, "-2000000"}}}), {{7724, 0, "-2000000"}}},
            {__LINE__, "page 3: a negative ordinary total counts as 0",
             Join({page3, {{7832, 0, "-1000000"}, {8349, 0, "3000000"}}}), {{7724, 0, "3000000"}}},
            {__LINE__, "page 3: forestry offsets the ordinary total",
             Join({page3, {{7832, 0, "2000000"}, {8293, 0, "-500000"}, {8277, 0, "100000"}}}),
             {{7724, 0, "1600000"}}},
            {__LINE__, "page 3 with nothing: blank", page3, {{7724, 0, N}}},
            {__LINE__, "no page 3 or 4: the ordinary total", {{7832, 0, "800000"}, {8041, 0, "-2000000"}},
             {{7724, 0, "800000"}}},
            {__LINE__, "page 4 and its annex", Join({Selected({"60", "65"}), {{10184, 0, "100"}, {10541, 0, "200"}}}),
             {{7724, 0, "200"}}, {{{{371, 1, "FALSE"}}, {{7724, 0, "100"}}}}},
        });
}

TEST_F(TaxableIncome, DisasterReduction)
{
    // Form A: 8527 the tax, 8593 the choice (position 0 applies, 1 does not);
    // form B: 9085, 9186. Without page 3 or 4 the income test is 7832.
    const std::vector<RvCell> formA = {{5, 0, "0"}, {8593, 0, "0"}, {8527, 0, "12345"}};
    Run({"SICM"},
        {
            {__LINE__, "the rate bands", Join({formA, {{7832, 0, "5000000"}}}), {{7777, 0, "5000000"}, {7765, 0, "12345"}},
             {{{{7832, 0, "5000001"}}, {{7765, 0, "6173"}}},
              {{{7832, 0, "7500000"}}, {{7765, 0, "6173"}}},
              {{{7832, 0, "7500001"}}, {{7765, 0, "3087"}}},
              {{{7832, 0, "10000000"}}, {{7765, 0, "3087"}}},
              {{{7832, 0, "10000001"}}, {{7765, 0, N}}},
              {{{7832, 0, "0"}}, {{7765, 0, "12345"}}},
              {{{7832, 0, "-1"}}, {{7765, 0, N}}}}},
            {__LINE__, "the reduction does not apply", Join({formA, {{7832, 0, "1000000"}, {8593, 0, "1"}}}),
             {{7765, 0, N}}},
            {__LINE__, "no tax or no income: blank", Join({formA, {{8527, 0, N}, {7832, 0, "1000000"}}}),
             {{7765, 0, N}}, {{{{8527, 0, "100"}, {7832, 0, N}}, {{7765, 0, N}}}}},
            {__LINE__, "form B", {{5, 0, "1"}, {9186, 0, "0"}, {9085, 0, "1001"}, {8527, 0, "5000"}, {7832, 0, "9000000"}},
             {{7765, 0, "251"}}},
            {__LINE__, "page 3: a loss among income counts as 0",
             Join({formA, Selected({"50"}), {{7832, 0, "3000000"}, {8038, 0, "-1000000"}}}),
             {{7777, 0, "3000000"}, {7765, 0, "12345"}},
             {{{{7832, 0, N}}, {{7777, 0, "-1000000"}, {7765, 0, N}}}}},
            {__LINE__, "page 4: its total less the loss-return amount, not below 0",
             Join({Selected({"60"}), {{10184, 0, "100"}, {7666, 0, "200"}, {10541, 0, "900"}}}), {{7777, 0, "0"}},
             {{{{375, 1, "65"}, {371, 1, "TRUE"}}, {{7777, 0, "700"}}}}},
            {__LINE__, "page 4 with nothing: blank", Selected({"60"}), {{7777, 0, N}}},
        });
}

}  // namespace
