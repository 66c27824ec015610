// The income tax of the tax calculation sheet, as scenarios worked out by
// hand from the sheet's rules: the income taxed, the deductions, the
// progressive tax with 15 % on the separate dividends and the loss-return
// gate, the credits and reductions, the tax withheld and the special
// reconstruction income tax, taken as page 1 takes them.
//
// The return's pages are stand-ins (plain inputs); the separate dividends
// 8349 of the income-by-kind sheet are given by hand. Item 5 holds the
// position of the return form: 0 form A, 1 form B, 2 a position outside the
// list (no form).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;
constexpr int kInput = 2;  // the mode of an input-or-calculated item switched to input
constexpr int kCalc = 3;

const std::vector<RvCell> kFormA = {{5, 0, "0"}};
const std::vector<RvCell> kFormB = {{5, 0, "1"}};
const std::vector<RvCell> kNoForm = {{5, 0, "2"}};

class NokaIncomeTax : public CRvKitTest {
protected:
    // 8349, and the items of return form A's page 1 that the sheet reads (its
    // family makes them calculated), stand in by hand; so does the averaging
    // statement's occasional income 10827.
    NokaIncomeTax()
    {
        m_StandInFirst = {8349, 8464, 8466, 8467, 8509, 8513, 8516, 8518, 8523, 8528, 8534, 8540, 8594, 8595,
                          8596, 8597, 10827};
        // What form A's fixed-amount reduction reads: the year, the total
        // income and the spouse's flag (no dependant rows).
        for (int id : {15, 7625, 96})
            m_StandInFirst.push_back(id);
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9017, 9018, 9020, 9063, 9067, 9070, 9073, 9075, 9081, 9086, 9089, 9097, 9119, 9187, 9188,
                       9189, 9190})
            m_StandInFirst.push_back(id);
    }
};

TEST_F(NokaIncomeTax, WholeChainOnFormB)
{
    // 14632: 5,000,000 + 1,000,000. 14635: ordinary 5,000,000, taxable
    // 3,500,000 at 20 % less 427,500 = 272,500; nothing left of the
    // deductions, so 1,000,000 at 15 % = 150,000. 14640: the 51,050 withheld;
    // 14641: 322,500 - 51,050 = 271,450. 14642: 322,500 x 0.021 = 6,772.5, cut
    // to 6,772; 14643: 278,222 cut to hundreds.
    const std::vector<RvCell> figures = {
        {14632, 0, "6000000"}, {14633, 0, "1500000"}, {14634, 0, "4500000"}, {14635, 0, "422500"},
        {14636, 0, "100000"},  {14637, 0, "322500"},  {14638, 0, N},         {14639, 0, "322500"},
        {14640, 0, "51050"},   {14641, 0, "271450"},  {14642, 0, "6772"},    {14643, 0, "278200"},
    };
    // With the loss return the income and its tax are 0: the tax withheld
    // comes back whole, a refund of 51,050.
    const std::vector<RvCell> lossReturn = {
        {14632, 0, "0"},     {14634, 0, "0"},      {14635, 0, "0"}, {14637, 0, "0"},      {14639, 0, "0"},
        {14640, 0, "51050"}, {14641, 0, "-51050"}, {14642, 0, "0"}, {14643, 0, "-51050"},
    };
    Run({"NOKA"},
        {
            {__LINE__, "form B without the loss return",
             Join({kFormB,
                   {{9020, 0, "5000000"}, {8349, 0, "1000000"}, {9063, 0, "1500000"}, {9073, 0, "100000"},
                    {9097, 0, "51050"}}}),
             figures,
             {{Selected({"60"}), lossReturn}, {{{371, 0, "FALSE"}}, figures}}},
        });
}

TEST_F(NokaIncomeTax, TaxOnOrdinaryAndSeparateIncome)
{
    // 14632 typed in (input mode); 14633 is form B's 9063, or form A's 8509.
    auto typed = [](const char* income) { return RvCell{14632, 0, income, kInput}; };
    Run({"NOKA"},
        {
            {__LINE__, "deductions above the ordinary income reduce the separate amount",
             Join({kFormB, {typed("2000000"), {8349, 0, "1000000"}, {9063, 0, "1500000"}}}),
             {{14635, 0, "75000"}}},
            {__LINE__, "no income: all deductions go against the separate amount",
             Join({kFormA, {{8349, 0, "1000000"}, {8509, 0, "300000"}}}),
             {{14632, 0, N}, {14633, 0, "300000"}, {14635, 0, "105000"}}},
            {__LINE__, "neither income nor separate amount", Join({kFormA, {{8509, 0, "300000"}}}), {{14635, 0, N}}},
            {__LINE__, "the loss return: 0 whatever the income",
             Join({kFormB, Selected({"60"}), {typed("6000000"), {8349, 0, "1000000"}, {9063, 0, "1500000"}}}),
             {{14632, 0, "6000000"}, {14635, 0, "0"}}},
            {__LINE__, "income below the separate amount: the ordinary income is 0",
             Join({kFormB, {typed("500000"), {8349, 0, "1000000"}, {9063, 0, "300000"}}}), {{14635, 0, "105000"}}},
            {__LINE__, "the taxable ordinary income is cut to thousands before the table",
             Join({kFormB, {typed("3456789")}}), {{14634, 0, "3456000"}, {14635, 0, "263700"}}},
            {__LINE__, "a higher bracket", Join({kFormB, {typed("20000000"), {9063, 0, "0"}}}),
             {{14635, 0, "5204000"}}},
            {__LINE__, "both amounts are cut to thousands",
             Join({kFormB, {typed("5000000"), {8349, 0, "1234567"}}}), {{14635, 0, "510600"}}},
        });
}

TEST_F(NokaIncomeTax, IncomeTaxedByForm)
{
    const std::vector<RvCell> formB = {{9020, 0, "3000000"}, {8349, 0, "500000"},   {9017, 0, "400000"},
                                       {9018, 0, "-100000"}, {10827, 0, "0"}};
    Run({"NOKA"},
        {
            {__LINE__, "form A: its total less 8464 and 8466",
             Join({kFormA, formB, {{8467, 0, "5000000"}, {8464, 0, "1000000"}, {8466, 0, "200000"}}}),
             {{14632, 0, "3800000"}}, {{Selected({"60"}), {{14632, 0, "3800000"}}}}},
            {__LINE__, "form B: a negative 9018 counts 0", Join({kFormB, formB}), {{14632, 0, "3100000"}},
             {{{{9018, 0, "100000"}, {10830, 0, "50000"}}, {{14632, 0, "3050000"}}},
              {{{10827, 0, "200000"}}, {{14632, 0, "2850000"}}},
              {Selected({"60"}), {{14632, 0, "0"}}}}},
            {__LINE__, "no form chosen: as form B", Join({kNoForm, formB, {{8467, 0, "5000000"}}}),
             {{14632, 0, "3100000"}}},
            {__LINE__, "form B with nothing: null", kFormB, {{14632, 0, N}, {14634, 0, N}}},
            {__LINE__, "taxable income: null without the income, else cut to thousands",
             Join({kFormB, {{9063, 0, "1000000"}}}), {{14634, 0, N}},
             {{{{14632, 0, "5000999", kInput}}, {{14634, 0, "4000000"}}}}},
        });
}

TEST_F(NokaIncomeTax, DeductionsCreditsAndReductionsByForm)
{
    const std::vector<RvCell> sources = {
        {8509, 0, "111"}, {9063, 0, "222"},
        {8513, 0, "1"},   {8516, 0, "10"},   {8518, 0, "100"},  {8523, 0, "1000"},
        {9067, 0, "2"},   {9070, 0, "20"},   {9073, 0, "200"},  {9075, 0, "2000"}, {9081, 0, "20000"},
        {8594, 0, "1000"}, {8595, 0, "100"}, {8596, 0, "50"},   {8597, 0, "5"},
        {9187, 0, "3000"}, {9188, 0, "300"}, {9189, 0, "70"},   {9190, 0, "7"},
    };
    Run({"NOKA"},
        {
            {__LINE__, "form A", Join({kFormA, sources}), {{14633, 0, "111"}, {14636, 0, "1111"}, {14638, 0, "945"}}},
            {__LINE__, "form B", Join({kFormB, sources}), {{14633, 0, "222"}, {14636, 0, "22222"}, {14638, 0, "2763"}}},
            {__LINE__, "no form chosen: form B's", Join({kNoForm, sources}),
             {{14633, 0, "222"}, {14636, 0, "22222"}, {14638, 0, "2763"}}},
            {__LINE__, "only the reconstruction-tax parts: negative reductions",
             Join({kFormA, {{8595, 0, "100"}, {8597, 0, "5"}}}), {{14638, 0, "-105"}}},
            {__LINE__, "form A with only form B's figures: null", Join({kFormA, {{9063, 0, "5"}, {9073, 0, "5"}, {9187, 0, "5"}}}),
             {{14633, 0, N}, {14636, 0, N}, {14638, 0, N}}},
        });
}

TEST_F(NokaIncomeTax, TaxWithheld)
{
    Run({"NOKA"},
        {
            {__LINE__, "form B: 102,100 as withheld, its 2.1 % in it",
             Join({kFormB, {{9097, 0, "102100"}, {9119, 0, "0"}, {8534, 0, "9"}}}), {{14640, 0, "102100"}}},
            {__LINE__, "less the tax withheld from the other incomes",
             Join({kFormB, {{9097, 0, "10000"}, {9119, 0, "2500"}}}), {{14640, 0, "7500"}}},
            {__LINE__, "not below 0", Join({kFormB, {{9097, 0, "5000"}, {9119, 0, "8000"}}}), {{14640, 0, "0"}}},
            {__LINE__, "nothing: null", Join({kFormB, {{8534, 0, "10000"}}}), {{14640, 0, N}}},
            {__LINE__, "form A's amounts", Join({kFormA, {{8534, 0, "10000"}, {8540, 0, "0"}, {9097, 0, "102100"}}}),
             {{14640, 0, "10000"}}},
            {__LINE__, "no form chosen: form B's", Join({kNoForm, {{9097, 0, "102100"}, {8534, 0, "10000"}}}),
             {{14640, 0, "102100"}}},
        });
}

TEST_F(NokaIncomeTax, ReconstructionTaxAndTotal)
{
    // 14635 typed in: with nothing else 14637, 14639 and 14641 carry it.
    auto tax = [](const char* v) { return std::vector<RvCell>{{14635, 0, v, kInput}}; };
    Run({"NOKA"},
        {
            {__LINE__, "2.1 % of 1,000,000", tax("1000000"), {{14641, 0, "1000000"}, {14642, 0, "21000"}, {14643, 0, "1021000"}}},
            {__LINE__, "the fraction is dropped", tax("12345"), {{14642, 0, "259"}, {14643, 0, "12600"}}},
            {__LINE__, "the sum is cut to hundreds", tax("100099"), {{14642, 0, "2102"}, {14643, 0, "102200"}}},
            {__LINE__, "a sum of whole hundreds stays", tax("100000"), {{14642, 0, "2100"}, {14643, 0, "102100"}}},
            {__LINE__, "nothing: null", kFormB, {{14641, 0, N}, {14642, 0, N}, {14643, 0, N}}},
            // As page 1: the tax 100,000 and its 2,100 less the 2,100 withheld.
            {__LINE__, "tax 100,000, withheld 2,100: 100,000 due",
             Join({tax("100000"), kFormB, {{9097, 0, "2100"}}}),
             {{14640, 0, "2100"}, {14641, 0, "97900"}, {14642, 0, "2100"}, {14643, 0, "100000"}}},
            // 50,000 + 1,050 - 102,100: a refund, exact to the yen.
            {__LINE__, "tax 50,000, withheld 102,100: a refund of 51,050",
             Join({tax("50000"), kFormB, {{9097, 0, "102100"}}}),
             {{14641, 0, "-52100"}, {14642, 0, "1050"}, {14643, 0, "-51050"}}},
            {__LINE__, "more withheld than the tax: a refund, not 0",
             Join({tax("10000"), kFormB, {{9097, 0, "102100"}}}),
             {{14641, 0, "-92100"}, {14642, 0, "210"}, {14643, 0, "-91890"}}},
        });
}

// The tax after the credits takes the reductions that page 1 takes before
// the reconstruction tax: the disaster reduction and the 2024 fixed-amount
// reduction (Special Taxation Measures Act art. 41-3-3): form B's 9086 and
// 9089; on form A its 8528 and 30,000 for each person of form A's rule.
TEST_F(NokaIncomeTax, TheDisasterAndTheFixedAmountReductions)
{
    auto tax = [](const char* v) { return RvCell{14635, 0, v, kInput}; };
    const std::vector<RvCell> year2024 = {{15, 0, "2024"}, {7625, 0, "2020000"}};
    Run({"NOKA"},
        {
            // 456,500 - 228,250 - 30,000 = 198,250; 2.1 %: 4,163.25, 4,163.
            {__LINE__, "form B: both reductions before the reconstruction tax",
             Join({kFormB, {tax("456500"), {9086, 0, "228250"}, {9089, 0, "30000"}}}),
             {{14637, 0, "198250"}, {14639, 0, "198250"}, {14642, 0, "4163"}, {14643, 0, "202400"}}},
            {__LINE__, "form B: a reduction above the tax leaves 0",
             Join({kFormB, {tax("20000"), {9089, 0, "30000"}}}), {{14637, 0, "0"}, {14642, 0, "0"}}},
            {__LINE__, "form B: a reduction without a tax gives no tax line", Join({kFormB, {{9089, 0, "30000"}}}),
             {{14637, 0, N}, {14639, 0, N}}},
            // The taxpayer and the spouse: 60,000; 77,000 - 1,000 - 60,000.
            {__LINE__, "form A: its disaster reduction and 30,000 a person",
             Join({kFormA, year2024, {tax("77000"), {8528, 0, "1000"}, {96, 0, "1"}, {9089, 0, "90000"}}}),
             {{14637, 0, "16000"}}},
            {__LINE__, "form A outside the reduction's year: the disaster reduction alone",
             Join({kFormA, {{15, 0, "2025"}, {7625, 0, "2020000"}, tax("77000"), {8528, 0, "1000"}}}),
             {{14637, 0, "76000"}}},
            {__LINE__, "form A above the income limit of 18,050,000: no fixed-amount reduction",
             Join({kFormA, {{15, 0, "2024"}, {7625, 0, "18050001"}, tax("77000")}}), {{14637, 0, "77000"}}},
        });
}

TEST_F(NokaIncomeTax, TypedFiguresStayUntilSwitchedBack)
{
    Run({"NOKA"},
        {
            {__LINE__, "credits typed in", Join({kFormB, {{9067, 0, "1000"}, {14636, 0, "5000", kInput}}}),
             {{14636, 0, "5000"}},
             {{{{9067, 0, "7000"}}, {{14636, 0, "5000"}}}, {{{14636, 0, N, kCalc}}, {{14636, 0, "7000"}}}}},
            {__LINE__, "the income typed in", Join({kFormB, {{9020, 0, "1000"}, {14632, 0, "2000", kInput}}}),
             {{14632, 0, "2000"}},
             {{Selected({"60"}), {{14632, 0, "2000"}}}, {{{14632, 0, N, kCalc}}, {{14632, 0, "0"}}}}},
        });
}

}  // namespace
