// The resident tax of the tax calculation sheet, second section, as scenarios
// worked out by hand from the sheet's rules: the separately taxed amounts by
// return form and loss return, the carry of the deductions over them in its
// fixed order, the taxable parts and the short-term, long-term and share
// totals.
//
// The return calculation's items and the income-by-kind sheet's amounts
// stand in as plain inputs, so that each rule is seen alone; the deduction
// total 14697 is given through 7796 (the other deductions stand in empty) and the total income 14671 typed in.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input
constexpr int kCalc = 3;

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};

class NokaResidentCarry : public CRvKitTest {
protected:
    NokaResidentCarry()
    {
        m_StandInFirst = {7757, 7796, 7797, 7798, 7799, 7800, 7801, 7802, 7803, 7804, 7807, 7808, 7821,
                          7673, 7674, 7676, 7677, 7678, 7680, 7681, 7682, 7683, 7751, 7752, 7754, 7756,
                          8270, 8277, 8293, 8337, 8349};
        // The loss return's page 4 (1) amounts, calculated there; the
        // scenarios give them by hand.
        for (int id : {9889, 9905, 9920, 9935, 9937, 9943, 9945})
            m_StandInFirst.push_back(id);
        // The transfer incomes of page 3, calculated there.
        for (int id : {9730, 9731, 9732, 9733, 9734})
            m_StandInFirst.push_back(id);
        // The last stage of the deduction of the losses brought in from
        // earlier years: its control (3493), which writes the incomes it
        // leaves (the forestry income 3483 among them), stands in as no
        // object, and the scenarios give 3483 by hand.
        m_StandInFirst.push_back(3493);
    }
};

// Deductions 14697 and the total income 14671 typed in.
std::vector<RvCell> Deductions(const char* deductions, const char* income)
{
    return {{7796, 0, deductions}, {14671, 0, income, kInput}};
}

TEST_F(NokaResidentCarry, CarryOverTheShortAndLongTermAmounts)
{
    Run({"NOKA"},
        {
            {__LINE__, "600,000 left over: 14672 takes 250,000, 14673 the rest",
             Join({kFormB, Deductions("1000000", "400000"),
                   {{9730, 0, "250000"}, {9731, 0, "500000"}, {9732, 0, "1234567"}}}),
             {{14700, 0, "600000"}, {14701, 0, "0"},      {14702, 0, "350000"}, {14703, 0, "150000"},
              {14705, 0, N},        {14706, 0, "1234000"}, {14712, 0, N},       {14699, 0, "150000"},
              {14704, 0, "1234000"}}},
            {__LINE__, "the income above the deductions: nothing carried",
             Join({kFormB, Deductions("400000", "1000000"), {{9730, 0, "250999"}, {9732, 0, "1234567"}}}),
             {{14700, 0, N}, {14701, 0, "250000"}, {14702, 0, N}, {14703, 0, N}, {14706, 0, "1234000"},
              {14699, 0, "250000"}, {14704, 0, "1234000"}}},
            {__LINE__, "a negative total income counts 0", Join({kFormB, Deductions("300000", "-200000")}),
             {{14700, 0, "300000"}}},
            {__LINE__, "a source of 0 or below takes nothing from the carry",
             Join({kFormB, Deductions("1000000", "400000"), {{9730, 0, "-100000"}, {9731, 0, "0"}}}),
             {{14701, 0, "0"}, {14702, 0, "600000"}, {14703, 0, "0"}, {14705, 0, "600000"}, {14699, 0, "0"}}},
            {__LINE__, "no amounts: the totals are null", Join({kFormB, Deductions("1000000", "400000")}),
             {{14701, 0, N}, {14703, 0, N}, {14699, 0, N}, {14704, 0, N}, {14705, 0, "600000"}}},
        });
}

// The whole carry in its order: 3,000,000 of deductions and no total income.
// The order is the statute's (Local Tax Act art. 34 and 314-2 with the
// separate-taxation articles of its supplementary provisions): the land and
// buildings, short-term then long-term (general, specified, light), before the
// shares, the dividends and the futures, then the forestry and the retirement
// income. 3,000,000 less 100,000, 400,000, 150,000 and 1,000,999 leaves
// 1,349,001 for the shares; less 500,000 and 300,000, 549,001 for the
// dividends of 600,000, of which 50,999 is taxed (50,000 in thousands); the
// futures 700,000, the forestry 2,345,678 (2,345,000) and the retirement
// 500,500 (500,000) take none. The return calculation's carry past the
// shares (7754: 1,349,001 less the first kind's 500,000) and its share totals
// stand in.
TEST_F(NokaResidentCarry, CarryInItsFixedOrder)
{
    Run({"NOKA"},
        {
            {__LINE__, "every amount in turn",
             Join({kFormB, Deductions("3000000", "0"),
                   {{9730, 0, "100000"}, {9732, 0, "400000"}, {8270, 0, "500000"}, {8337, 0, "300000"},
                    {7754, 0, "849001"}, {7756, 0, "300000"}, {8349, 0, "600000"}, {8277, 0, "700000"},
                    {9733, 0, "150000"}, {9734, 0, "1000999"}, {8293, 0, "2345678"}, {14805, 0, "500500"},
                    {7751, 0, "1234567"}, {7752, 0, "100000"}}}),
             {{14700, 0, "3000000"}, {14702, 0, "2900000"}, {14705, 0, "2900000"}, {14712, 0, "2500000"},
              {14709, 0, "2350000"}, {14721, 0, "1349001"}, {14713, 0, "849001"},  {14717, 0, "549001"},
              {14719, 0, N},         {14707, 0, N},         {14723, 0, N},
              {14701, 0, "0"},       {14703, 0, N},         {14706, 0, "0"},       {14708, 0, "0"},
              {14710, 0, "0"},       {14714, 0, "0"},       {14715, 0, "0"},       {14716, 0, "50000"},
              {14718, 0, "700000"},  {14720, 0, "2345000"}, {14682, 0, "500500"},  {14722, 0, "500000"},
              {14699, 0, "0"},       {14704, 0, "0"},       {14711, 0, "1334000"}}},
        });
}

TEST_F(NokaResidentCarry, SeparateAmountsByFormAndLossReturn)
{
    const std::vector<RvCell> sources = {
        {9730, 0, "1001"}, {9731, 0, "1002"}, {9732, 0, "1003"}, {9733, 0, "1004"}, {9734, 0, "1005"},
        {8270, 0, "1006"}, {8337, 0, "1007"}, {8349, 0, "1008"}, {8277, 0, "1009"}, {8293, 0, "1010"},
        {7673, 0, "2001"}, {7674, 0, "2002"}, {7676, 0, "2003"}, {7677, 0, "2004"}, {7678, 0, "2005"},
        {7680, 0, "2006"}, {7681, 0, "2007"}, {7682, 0, "2008"}, {7683, 0, "2009"}, {3483, 0, "2010"}};
    const std::vector<RvCell> gates = {
        {9889, 0, "1"}, {9905, 0, "1"}, {9935, 0, "1"}, {9937, 0, "1"}, {9943, 0, "1"}, {9945, 0, "1"}, {9920, 0, "1"}};
    const std::vector<RvCell> ordinary = {
        {14672, 0, "1001"}, {14673, 0, "1002"}, {14674, 0, "1003"}, {14675, 0, "1004"}, {14676, 0, "1005"},
        {14677, 0, "1006"}, {14678, 0, "1007"}, {14679, 0, "1008"}, {14680, 0, "1009"}, {14681, 0, "1010"}};
    const std::vector<RvCell> lossReturn = {
        {14672, 0, "2001"}, {14673, 0, "2002"}, {14674, 0, "2003"}, {14675, 0, "2004"}, {14676, 0, "2005"},
        {14677, 0, "2006"}, {14678, 0, "2007"}, {14679, 0, "2008"}, {14680, 0, "2009"}, {14681, 0, "2010"}};
    std::vector<RvCell> none;
    for (const RvCell& c : ordinary)
        none.push_back({c.id, 0, N});
    Run({"NOKA"},
        {
            {__LINE__, "form B: the ordinary sources", Join({kFormB, sources, gates}), ordinary,
             {{Selected({"60"}), lossReturn}}},
            {__LINE__, "the loss return without page 4's gates: null", Join({kFormB, Selected({"60"}), sources}),
             none},
            {__LINE__, "form A: null", Join({kFormA, sources, gates}), none,
             {{Selected({"60"}), none}}},
            {__LINE__, "retirement income: the amount typed in", Join({kFormA, {{14805, 0, "700000"}}}),
             {{14682, 0, "700000"}, {14722, 0, "700000"}}},
            {__LINE__, "form A: the dividend part and its carry are null",
             Join({kFormA, {{8349, 0, "1234567"}, {7754, 0, "200000"}}}),
             {{14679, 0, N}, {14716, 0, N}, {14717, 0, "200000"}}},
        });
}

TEST_F(NokaResidentCarry, SharesAndDividends)
{
    Run({"NOKA"},
        {
            {__LINE__, "both share items calculating: the return calculation's totals",
             Join({kFormB, {{7751, 0, "1234567"}, {7752, 0, "100000"}, {8270, 0, "9000000"}}}),
             {{14714, 0, "9000000"}, {14711, 0, "1334000"}},
             {{{{14678, 0, "0", kInput}}, {{14715, 0, "0"}, {14711, 0, "9000000"}}}}},
            {__LINE__, "14677 typed in: the taxable parts",
             Join({kFormB, {{7751, 0, "1234567"}, {8337, 0, "300000"}, {14677, 0, "500000", kInput}}}),
             {{14700, 0, N}, {14714, 0, "500000"}, {14713, 0, N}, {14715, 0, "300000"}, {14711, 0, "800000"},
              {14717, 0, N}},
             {{{{14677, 0, N, kCalc}}, {{14711, 0, "1234000"}}}}},
            {__LINE__, "typed in, then both share amounts emptied: null",
             Join({kFormB, {{7751, 0, "1234567"}, {14677, 0, "500000", kInput}}}), {{14711, 0, "500000"}},
             {{{{14677, 0, N}}, {{14711, 0, N}}}}},
            {__LINE__, "the share parts are floored before the cut",
             Join({kFormB, Deductions("1000000", "0"), {{14677, 0, "400500", kInput}, {8337, 0, "600999"}}}),
             {{14714, 0, "0"}, {14713, 0, "599500"}, {14715, 0, "1000"}, {14717, 0, N}, {14711, 0, "1000"}}},
            {__LINE__, "14717 while both calculate: 7754 less 7756, a negative 7756 taking nothing",
             Join({kFormB, {{7754, 0, "300000"}, {7756, 0, "-50000"}, {8349, 0, "1234567"}}}),
             {{14717, 0, "300000"}, {14716, 0, "934000"}, {14719, 0, N}},
             {{{{7756, 0, "300000"}}, {{14717, 0, N}, {14716, 0, "1234000"}}},
              {{{7754, 0, "200000"}, {7756, 0, N}}, {{14717, 0, "200000"}, {14716, 0, "1034000"}}}}},
        });
}

// On the loss return the total income is what the losses brought in from
// earlier years leave; it takes the deductions first, as on any return, and
// the separately taxed amounts take what it leaves (Local Tax Act art.
// 313(8), (9) and 314-2). A year without income left carries all of them.
TEST_F(NokaResidentCarry, LossReturnCarriesWhatTheTotalIncomeLeaves)
{
    const std::vector<RvCell> shortTerm = {{9889, 0, "0"}, {7673, 0, "300000"}};
    Run({"NOKA"},
        {
            {__LINE__, "no total income left: 14700 is the whole of 14697",
             Join({kFormB, Selected({"60"}), Deductions("1000000", "0"), shortTerm}),
             {{14700, 0, "1000000"}, {14672, 0, "300000"}, {14701, 0, "0"}, {14702, 0, "700000"}}},
            {__LINE__, "400,000 left: 600,000 carried, 300,000 to the short-term amount",
             Join({kFormB, Selected({"60"}), Deductions("1000000", "400000"), shortTerm}),
             {{14700, 0, "600000"}, {14701, 0, "0"}, {14702, 0, "300000"}}},
            {__LINE__, "2,000,000 left: nothing carried",
             Join({kFormB, Selected({"60"}), Deductions("1000000", "2000000"), shortTerm}),
             {{14700, 0, N}, {14701, 0, "300000"}, {14702, 0, N}}},
        });
}

// The forestry income of the loss return is what the losses brought in leave
// of it (3483, the deduction's own figure), not below 0, while page 4's 9920
// holds a value; null while it is empty.
TEST_F(NokaResidentCarry, LossReturnForestryIncomeAfterTheCarriedLosses)
{
    const std::vector<RvCell> lossReturn = Join({kFormB, Selected({"60"}), {{8293, 0, "9999999"}}});
    Run({"NOKA"},
        {
            {__LINE__, "2,000,000 left of the forestry income",
             Join({lossReturn, {{9920, 0, "3000000"}, {3483, 0, "2000000"}}}),
             {{14681, 0, "2000000"}, {14720, 0, "2000000"}},
             {{{{3483, 0, "-500000"}}, {{14681, 0, "0"}, {14720, 0, "0"}}},
              {{{3483, 0, N}}, {{14681, 0, "0"}}},
              {{{9920, 0, N}}, {{14681, 0, N}, {14720, 0, N}}}}},
        });
}

}  // namespace
