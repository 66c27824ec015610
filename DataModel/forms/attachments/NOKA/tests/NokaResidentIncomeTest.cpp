// The resident tax of the tax calculation sheet, first section, as scenarios
// worked out by hand from the sheet's rules: the three parts of the total
// income by return form and loss return, the premiums from page 2 or from the
// salary withholding slips, the copied deductions and their total, and the
// taxable total income.
//
// The return calculation's items (7757, 7759 and the deductions 7796 to
// 7821) stand in as plain inputs, so that each rule is seen alone; the
// return's pages and the slips are stand-ins of forms not built yet. Item 5
// holds the position of the return form: 0 form A, 1 form B.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};

class NokaResidentIncome : public CRvKitTest {
protected:
    NokaResidentIncome()
    {
        // With the items of return form A's pages 1 and 2 that the sheet reads
        // (its family makes them calculated).
        m_StandInFirst = {7757, 7759, 7796, 7797, 7798, 7799, 7800, 7801, 7802, 7803, 7804,
                          7807, 7808, 7821, 8458, 8464, 8465, 8466, 8467, 8696, 8700};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9009})
            m_StandInFirst.push_back(id);
        // The premium boxes of the return's second page (form B), calculated
        // there.
        for (int id : {9341, 9345})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(NokaResidentIncome, TotalIncomeByForm)
{
    Run({"NOKA"},
        {
            {__LINE__, "form B: the first part only",
             Join({kFormB, {{7757, 0, "2000000"}}}),
             {{14668, 0, "2000000"}, {14669, 0, N}, {14670, 0, N}, {14671, 0, "2000000"}}},
            {__LINE__, "the first part is 7757 less 7759",
             Join({kFormB, {{7757, 0, "2000000"}, {7759, 0, "300000"}}}), {{14668, 0, "1700000"}}},
            {__LINE__, "form B: 9009 and page 2's 9466 less it",
             Join({kFormB, {{7757, 0, "1000000"}, {9009, 0, "500000"}, {9466, 0, "800000"}, {8465, 0, "1"},
                            {8806, 0, "2"}}}),
             {{14669, 0, "500000"}, {14670, 0, "300000"}, {14671, 0, "1800000"}},
             {{{{9466, 0, "400000"}}, {{14670, 0, "0"}, {14671, 0, "1500000"}}},
              {{{9466, 0, N}}, {{14670, 0, N}, {14671, 0, "1500000"}}}}},
            {__LINE__, "form A: 8465 and page 2's 8806 less it",
             Join({kFormA, {{7757, 0, "1000000"}, {8465, 0, "300000"}, {8806, 0, "1000000"}, {9009, 0, "1"},
                            {9466, 0, "2"}}}),
             {{14669, 0, "300000"}, {14670, 0, "700000"}, {14671, 0, "2000000"}},
             {{{{8806, 0, "200000"}}, {{14670, 0, "0"}}}, {Selected({"60"}), {{14669, 0, "300000"}}}}},
            {__LINE__, "form B with the loss return: 0 while 9009 holds a value",
             Join({kFormB, Selected({"60"}), {{9009, 0, "500000"}, {9466, 0, "800000"}}}),
             {{14669, 0, "0"}, {14670, 0, "800000"}},
             {{{{9009, 0, N}}, {{14669, 0, N}, {14670, 0, "800000"}}}}},
        });
}

TEST_F(NokaResidentIncome, PremiumsFromPageTwoOrTheSlips)
{
    // Two slips: premiums 300,000 and 200,000 of which 20,000 and nothing are
    // mutual-aid premiums.
    const std::vector<RvCell> slips = {
        {17586, 0, "300000"}, {17586, 1, "200000"}, {17585, 0, "20000"}, {17585, 1, RV_ROWS}};
    const std::vector<RvCell> pageTwo = {
        {8696, 0, "111000"}, {8700, 0, "11000"}, {9341, 0, "222000"}, {9345, 0, "22000"}};
    Run({"NOKA"},
        {
            {__LINE__, "form B, switch on and the slips selected",
             Join({kFormB, Selected({"3011"}), slips, pageTwo, {{9531, 0, "TRUE"}}}),
             {{14683, 0, "480000"}, {14684, 0, "20000"}},
             {{{{9531, 0, "FALSE"}}, {{14683, 0, "222000"}, {14684, 0, "22000"}}}}},
            {__LINE__, "form B, switch on but the slips not selected",
             Join({kFormB, slips, pageTwo, {{9531, 0, "TRUE"}}}), {{14683, 0, "222000"}, {14684, 0, "22000"}}},
            {__LINE__, "form A takes its own switch 8826",
             Join({kFormA, Selected({"3011"}), slips, pageTwo, {{9531, 0, "TRUE"}}}),
             {{14683, 0, "111000"}, {14684, 0, "11000"}},
             {{{{8826, 0, "TRUE"}}, {{14683, 0, "480000"}, {14684, 0, "20000"}}}}},
            {__LINE__, "slips without premiums: null",
             Join({kFormB, Selected({"3011"}), {{9531, 0, "TRUE"}, {17586, 1, RV_ROWS}}, pageTwo}),
             {{14683, 0, N}, {14684, 0, N}}},
        });
}

TEST_F(NokaResidentIncome, DeductionsAndTheirTotal)
{
    // Each source a power of two, so that a copy of the wrong source or a term
    // missing from the total shows.
    const std::vector<RvCell> sources = {
        {7798, 0, "1"},    {7797, 0, "2"},   {7800, 0, "4"},   {7801, 0, "8"},    {7802, 0, "16"},
        {7803, 0, "32"},   {7804, 0, "64"},  {7807, 0, "128"}, {7808, 0, "256"},  {7821, 0, "512"},
        {7796, 0, "1024"}, {7799, 0, "2048"}, {9341, 0, "4096"}, {9345, 0, "8192"}};
    Run({"NOKA"},
        {
            {__LINE__, "every deduction copied and added up", Join({kFormB, sources}),
             {{14685, 0, "1"},    {14686, 0, "2"},    {14687, 0, "4"},   {14688, 0, "8"},   {14689, 0, "16"},
              {14690, 0, "32"},   {14691, 0, "64"},   {14692, 0, "128"}, {14693, 0, "256"}, {14694, 0, "512"},
              {14695, 0, "1024"}, {14696, 0, "2048"}, {14683, 0, "4096"}, {14684, 0, "8192"},
              {14697, 0, "16383"}},
             {{{{14685, 0, "100", kInput}}, {{14685, 0, "100"}, {14697, 0, "16482"}}}}},
            {__LINE__, "no deduction: null", kFormB, {{14697, 0, N}, {14698, 0, N}}},
        });
}

TEST_F(NokaResidentIncome, TaxableTotalIncome)
{
    auto income = [](const char* v) { return RvCell{14671, 0, v, kInput}; };
    Run({"NOKA"},
        {
            {__LINE__, "2,000,000 less 1,166,000", Join({kFormB, {{7757, 0, "2000000"}, {7796, 0, "1166000"}}}),
             {{14671, 0, "2000000"}, {14695, 0, "1166000"}, {14697, 0, "1166000"}, {14698, 0, "834000"}}},
            {__LINE__, "cut to thousands", Join({kFormB, {income("3456789"), {7796, 0, "1000000"}}}),
             {{14698, 0, "2456000"}},
             {{{{7796, 0, "4000000"}}, {{14698, 0, "0"}}}, {Selected({"60"}), {{14698, 0, "0"}}}}},
            {__LINE__, "no deductions: the income cut to thousands", Join({kFormB, {income("999")}}),
             {{14698, 0, "0"}}, {{{income("1000999")}, {{14698, 0, "1000000"}}}}},
            // On the loss return the total income is what the losses brought in
            // leave (7757), levied as any other (Local Tax Act art. 313(8), (9)).
            {__LINE__, "the loss return: the total income less the deductions",
             Join({kFormB, Selected({"60"}), {income("5000000"), {7796, 0, "1000000"}}}), {{14698, 0, "4000000"}},
             {{{{14671, 0, N, 3}}, {{14671, 0, N}, {14698, 0, N}}},
              {{{7757, 0, "999999"}}, {{14671, 0, "999999"}, {14698, 0, "0"}}}}},
            {__LINE__, "the loss return: a total income of 0 gives 0",
             Join({kFormB, Selected({"60"}), {{7757, 0, "0"}, {7796, 0, "430000"}}}),
             {{14671, 0, "0"}, {14698, 0, "0"}}},
            {__LINE__, "no total income: null", Join({kFormB, {{7796, 0, "1000000"}}}), {{14698, 0, N}}},
        });
}

}  // namespace
