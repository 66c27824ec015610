// The totals around the loss offsetting, the home-worker flags and the
// retirement income by part, as scenarios worked out by hand: the halved
// long-term and temporary amounts, the ordinary income group and its amounts
// after the steps, the aggregate income from page 4, from return form A or by
// the general rule, the income totals other than public pensions with the
// sign rule, the comparison amount of pages 3 and 4, the limit of the
// home-worker rule and the split of the retirement income.
#include "DataModel/forms/core/SICM/tests/SheetAmountsByHand.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SicmAggregate : public sicmtest::CSheetByHandTest {};

constexpr const char* N = RV_NULL;

// The models whose plain items the steps write.
const std::vector<std::string> kModels = {"RvSICM", "RvSIST_B", "RvSIST_C", "RvSIST_D", "RvSIST_E"};

TEST_F(SicmAggregate, TransferAndTemporaryIncomes)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "long-term 1,000,001 and temporary 0: halved and cut",
         {{7929, 0, "200000"}, {7955, 0, "1000001"}, {7978, 0, "0"}, {7977, 0, "1000001"}},
         {{7823, 0, "500000"}, {7824, 0, "700000"}, {7822, 0, "500000"}}},
        {__LINE__, "a long-term loss: nothing halved",
         {{7929, 0, "100000"}, {7955, 0, "-300000"}, {7978, 0, "1000000"}},
         {{7823, 0, "350000"}, {7824, 0, "800000"}}},
        {__LINE__, "a total not above 0 is not halved", {{7955, 0, "-300000"}, {7978, 0, "100000"}},
         {{7823, 0, "-200000"}}},
        {__LINE__, "a temporary loss is halved too", {{7977, 0, "-3"}}, {{7822, 0, "-1"}}},
        {__LINE__, "nothing entered", {{7842, 0, N}}, {{7822, 0, N}, {7823, 0, N}, {7824, 0, N}}},
    });
    // clang-format on
}

TEST_F(SicmAggregate, OrdinaryGroupAndAggregateIncome)
{
    const std::vector<RvCell> kinds = {{7842, 0, "100"}, {7885, 0, "1000"}, {7893, 0, "10000"}, {7873, 0, "100000"}};
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "the general rule: all kinds; the aggregate income adds nothing without transfers", kinds,
         {{7831, 0, "111100"}, {7825, 0, "111100"}, {7829, 0, "111100"}, {7830, 0, "111100"},
          {7833, 0, "111100"}, {7623, 0, "111100"}, {7621, 0, "111100"}}},
        {__LINE__, "form A: salary, miscellaneous and dividends; the aggregate income of form A page 1",
         Join({Selected({"10", "20"}), kinds, {{8467, 0, "3000000"}, {8386, 0, "1234"}}}),
         {{7831, 0, "111000"}, {7833, 0, "3000000"}, {7832, 0, "3000000"}}},
        {__LINE__, "form A page 1 alone: the group of every kind, but the steps do not run",
         Join({Selected({"10"}), kinds, {{8467, 0, "3000000"}, {8386, 0, "1234"}}}),
         {{7831, 0, "111100"}, {7825, 0, N}, {7829, 0, N}, {7833, 0, N}, {7832, 0, "1234"}}},
        {__LINE__, "page 3 with the transfers: halved long-term added to the group after step 07",
         Join({Selected({"50"}), {{7842, 0, "500000"}, {7929, 0, "10"}, {7955, 0, "301"}, {7978, 0, "0"}}}),
         {{7829, 0, "500000"}, {7833, 0, "500160"}}},
        {__LINE__, "page 3 with a long-term loss: added whole",
         Join({Selected({"50"}), {{7842, 0, "500000"}, {7929, 0, "10"}, {7955, 0, "-301"}, {7978, 0, "100"}}}),
         {{7833, 0, "499809"}}},
        {__LINE__, "page 3 without transfers: the group after step 07",
         Join({Selected({"50"}), {{7842, 0, "500000"}}}), {{7824, 0, N}, {7833, 0, "500000"}}},
        {__LINE__, "page 3 with nothing: null", Selected({"50"}), {{7824, 0, N}, {7829, 0, N}, {7833, 0, N}}},
        {__LINE__, "page 4: its total less two lines, a negative line counting as 0",
         Join({Selected({"60"}), {{9999, 0, "5000000"}, {9994, 0, "-200000"}, {9998, 0, "300000"}, {7842, 0, "1"}}}),
         {{7833, 0, "4700000"}}},
        {__LINE__, "a change of the form selection alone recalculates the group and the aggregate income",
         Join({kinds, {{8467, 0, "3000000"}}}), {{7831, 0, "111100"}, {7833, 0, "111100"}},
         {{Join({Selected({"10", "20"})}), {{7831, 0, "111000"}, {7833, 0, "3000000"}}},
          {{{371, 1, "FALSE"}}, {{7831, 0, "111100"}}}}},
        {__LINE__, "page 4 with a negative total", Join({Selected({"60"}), {{9999, 0, "-100"}, {9998, 0, "300"}}}),
         {{7833, 0, "-300"}}},
    });
    // clang-format on
}

TEST_F(SicmAggregate, GroupAfterTheStepsFromTheLossOffsetStatement)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "the statement selected: its amounts as entered on it, even where they differ",
         Join({Selected({"280"}), {{7842, 0, "100"}, {16544, 0, "777", IDC_IC_INPUT}, {16545, 0, "888", IDC_IC_INPUT},
                 {16546, 0, "999", IDC_IC_INPUT}}}),
         {{7825, 0, "100"}, {7826, 0, "777"}, {7827, 0, "777"}, {7828, 0, "888"}, {7829, 0, "888"},
          {7830, 0, "999"}, {7833, 0, "888"}}},
        {__LINE__, "the statement not selected: the after items",
         {{7842, 0, "100"}, {16544, 0, "777", IDC_IC_INPUT}, {16545, 0, "888", IDC_IC_INPUT},
                 {16546, 0, "999", IDC_IC_INPUT}},
         {{7826, 0, "100"}, {7828, 0, "100"}, {7830, 0, "100"}}},
    });
    // clang-format on
}

TEST_F(SicmAggregate, IncomeTotalsOtherThanPublicPensions)
{
    const std::vector<RvCell> incomes = {
        {7842, 0, "1000"}, {7873, 0, "10000"}, {7907, 0, "-500"}, {7900, 0, "200"}, {7881, 0, "1000000"}};
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "the general rule: the five kinds, the two further amounts floored, the salary", incomes,
         {{7540, 0, "450000"}, {7783, 0, "461200"}, {7784, 0, "461200"}, {7786, 0, "461200"},
          {7787, 0, "461200"}, {7788, 0, "461200"}}},
        {__LINE__, "form A: the dividends only, and the total of form A page 1",
         Join({Selected({"10", "20"}), incomes, {{8465, 0, "100"}, {8466, 0, "200"}}}),
         {{7783, 0, "460200"}, {7787, 0, N}, {7788, 0, "450500"}}},
        {__LINE__, "the total-transfer amounts: long-term halved and cut",
         {{7842, 0, "50000"}, {7933, 0, "1000000"}, {7959, 0, "300001"}},
         {{7786, 0, "50000"}, {7787, 0, "1200000"}}},
        {__LINE__, "a long-term loss: nothing halved",
         {{7933, 0, "1000000"}, {7959, 0, "-200000"}, {7982, 0, "100000"}}, {{7787, 0, "900000"}}},
        {__LINE__, "a loss below 0 stays in the sum, the whole-return total is 0", {{7933, 0, "-500"}},
         {{7787, 0, "-500"}, {7788, 0, "0"}, {7789, 0, N}, {7790, 0, "0"}}},
        {__LINE__, "page 4: null", Join({Selected({"60"}), {{7933, 0, "1000000"}}}), {{7787, 0, N}}},
        {__LINE__, "page 4 with an income and a loss: the loss ignored",
         Join({Selected({"60"}), {{9935, 0, "5000000"}, {9937, 0, "-2000000"}}}), {{7788, 0, "5000000"}}},
        {__LINE__, "page 4 with a loss only: 0", Join({Selected({"60"}), {{9937, 0, "-2000000"}}}),
         {{7788, 0, "0"}}},
        {__LINE__, "pages 3 and 4: page 4's amounts",
         Join({Selected({"50", "60"}), {{9935, 0, "5000000"}, {7990, 0, "7"}}}), {{7788, 0, "5000000"}}},
        {__LINE__, "page 3 with an income and a loss", Join({Selected({"50"}), {{8266, 0, "-100000"}, {7990, 0, "300000"}}}),
         {{7788, 0, "300000"}}},
        {__LINE__, "page 3 with losses only", Join({Selected({"50"}), {{8266, 0, "-100000"}, {7990, 0, "-50000"}}}),
         {{7788, 0, "0"}}},
        {__LINE__, "form A page 1 alone: the form-A total",
         Join({Selected({"10"}), {{8465, 0, "100"}, {8466, 0, "200"}, {7907, 0, "-5"}}}), {{7788, 0, "300"}}},
    });
    // clang-format on
}

TEST_F(SicmAggregate, ComparisonAmountOfPages3And4)
{
    // clang-format off
    RunWithSheetByHand(kModels, {
        {__LINE__, "page 4, X below Y less I: X",
         Join({Selected({"60"}), {{9935, 0, "1000000"}, {10052, 0, "300000"}, {10051, 0, "1000000"}, {14805, 0, "0"}}}),
         {{7788, 0, "1300000"}, {7789, 0, "300000"}, {7790, 0, "1000000"}}},
        {__LINE__, "page 4, X above Y less I: Y less I",
         Join({Selected({"60"}), {{10052, 0, "2000000"}, {10051, 0, "1000000"}, {14805, 0, "100000"}}}),
         {{7789, 0, "900000"}, {7790, 0, "1100000"}}},
        {__LINE__, "page 4, X negative: 0",
         Join({Selected({"60"}), {{9935, 0, "1000000"}, {10052, 0, "-1"}, {10051, 0, "1000000"}}}),
         {{7788, 0, "1000000"}, {7789, 0, "0"}}},
        {__LINE__, "page 4, X null: 0", Join({Selected({"60"}), {{9935, 0, "1000000"}, {10051, 0, "1000000"}}}),
         {{7789, 0, "0"}}},
        {__LINE__, "page 4, the whole-return total null: Y less I whatever X is",
         Join({Selected({"60"}), {{10051, 0, "1000000"}, {14805, 0, "200000"}}}),
         {{7788, 0, N}, {7789, 0, "800000"}, {7790, 0, "-800000"}}},
        {__LINE__, "page 3: the total-transfer amount against the retirement income",
         Join({Selected({"50"}), {{7933, 0, "400000"}, {8319, 0, "1000000"}}}),
         {{7787, 0, "400000"}, {7788, 0, "400000"}, {7789, 0, "400000"}, {7790, 0, "0"}}},
        {__LINE__, "neither page: null", {{10051, 0, "1000000"}, {8319, 0, "1000000"}}, {{7789, 0, N}}},
    });
    // clang-format on
}

TEST_F(SicmAggregate, HomeWorkerRule)
{
    // The household workers' statement calculates its amounts; the
    // scenarios give them, as plain inputs.
    m_StandInFirst = {20629, 20630, 20631, 20632, 20633, 20634, 20635, 20636, 20637};
    // clang-format off
    Run({"SICM"}, kModels, {
        {__LINE__, "the tested amount with the statement selected",
         Join({Selected({"7009"}), {{20630, 0, "100"}, {3030, 0, "200", IDC_IC_INPUT}, {20632, 0, "300"}}}),
         {{7778, 0, "600"}}},
        {__LINE__, "the statement not selected: no tested amount, the rule applies with line 00050",
         {{20630, 0, "100"}, {20631, 0, "5"}}, {{7778, 0, N}, {7779, 0, "TRUE"}}},
        {__LINE__, "549,999: within the limit", Join({Selected({"7009"}), {{20629, 0, "1"}, {20630, 0, "549999"}}}),
         {{7779, 0, "TRUE"}}},
        {__LINE__, "550,000: beyond the limit", Join({Selected({"7009"}), {{20629, 0, "1"}, {20630, 0, "550000"}}}),
         {{7779, 0, "FALSE"}, {7780, 0, "FALSE"}, {7781, 0, "FALSE"}, {7782, 0, "FALSE"}}},
        {__LINE__, "lines 00030 and 00050 empty: the rule does not apply",
         Join({Selected({"7009"}), {{20630, 0, "1"}, {20635, 0, "5"}}}), {{7779, 0, "FALSE"}, {7780, 0, "FALSE"}}},
        {__LINE__, "line 00090 at least 1", {{20629, 0, "1"}, {20635, 0, "1"}}, {{7780, 0, "TRUE"}}},
        {__LINE__, "line 00100 at least 1", {{20629, 0, "1"}, {20636, 0, "1"}}, {{7780, 0, "TRUE"}}},
        {__LINE__, "lines 00090 and 00100 below 1", {{20629, 0, "1"}, {20635, 0, "0.5"}, {20636, 0, "0"}},
         {{7780, 0, "FALSE"}}},
        {__LINE__, "line 00110 equal to the dialog revenue",
         {{20629, 0, "1"}, {20637, 0, "100000"}, {3029, 0, "100000", IDC_IC_INPUT}},
         {{7781, 0, "TRUE"}, {7782, 0, "FALSE"}}},
        {__LINE__, "line 00110 one yen above the dialog revenue",
         {{20629, 0, "1"}, {20637, 0, "100000"}, {3029, 0, "99999", IDC_IC_INPUT}},
         {{7781, 0, "TRUE"}, {7782, 0, "TRUE"}}},
        {__LINE__, "line 00110 at 0", {{20629, 0, "1"}, {20637, 0, "0"}, {3029, 0, "5000", IDC_IC_INPUT}},
         {{7781, 0, "FALSE"}, {7782, 0, "FALSE"}}},
        {__LINE__, "no dialog revenue: line 00110 alone", {{20629, 0, "1"}, {20637, 0, "1"}},
         {{7781, 0, "FALSE"}, {7782, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(SicmAggregate, RetirementIncomeByPart)
{
    // The income-by-kind sheet's retirement deduction (8306) is built; the
    // scenarios give it, as a plain input.
    m_StandInFirst = {8306};
    // clang-format off
    Run({"SICM"}, kModels, {
        {__LINE__, "no retirement revenue: every part null", {{8306, 0, "1000000"}},
         {{7766, 0, N}, {7767, 0, N}, {7768, 0, N}, {7770, 0, N}, {7771, 0, N}, {7772, 0, N}}},
        {__LINE__, "a general revenue only: halved after the deduction",
         {{3247, 0, "10000000", IDC_IC_INPUT}, {8306, 0, "4000000"}},
         {{7766, 0, "3000000"}, {7767, 0, N}, {7768, 0, N}, {7770, 0, N}, {7771, 0, N}, {7772, 0, "3000000"}}},
        {__LINE__, "a specified officer's revenue, then a short-term revenue in its place",
         {{3247, 0, "5000000", IDC_IC_INPUT}, {3242, 0, "5000000", IDC_IC_INPUT}, {8306, 0, "1000000"}},
         {{7766, 0, N}, {7767, 0, N}, {7768, 0, "4000000"}, {7770, 0, N}, {7771, 0, "4000000"}, {7772, 0, "4000000"}},
         {{{{3242, 0, N, IDC_IC_INPUT}, {3237, 0, "5000000", IDC_IC_INPUT}},
           {{7766, 0, N}, {7767, 0, "2500000"}, {7768, 0, N}, {7770, 0, "2500000"}, {7771, 0, N},
            {7772, 0, "2500000"}}}}},
    });
    // clang-format on
}

}  // namespace
