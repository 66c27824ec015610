// Return form A, page 1: the income amounts, the income lines and their
// total, the single deductions behind their visible items, the basic
// deduction's print copies and the class codes and marks beside the lines.
// Worked out by hand from the page's rules; the income by kind, the return
// calculation and page 2 stand in.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaIncome : public CSisaTest {};

TEST_F(SisaIncome, IncomeAmountsAndIncomeLines)
{
    // clang-format off
    Page({
        {__LINE__, "each amount from its own source",
         {{7881, 0, "1"}, {7888, 0, "2"}, {7896, 0, "4"}, {7868, 0, "8"}, {7977, 0, "16"}, {7903, 0, "32"}},
         {{8448, 0, "1"}, {8449, 0, "2"}, {8454, 0, "4"}, {8455, 0, "8"}, {8456, 0, "16"}, {8451, 0, "32"}}},
        {__LINE__, "salary and dividends: the total",
         {{7885, 0, "3000000"}, {7873, 0, "200000"}},
         {{8458, 0, "3000000"}, {8465, 0, "200000"}, {8464, 0, RV_NULL}, {8466, 0, RV_NULL}, {8467, 0, "3200000"}}},
        {__LINE__, "every line counts once in the total",
         {{7885, 0, "1"}, {7893, 0, "20"}, {7873, 0, "300"}, {7822, 0, "4000"}},
         {{8464, 0, "20"}, {8466, 0, "4000"}, {8467, 0, "4321"}},
         {{{{8464, 0, "-500", IDC_IC_INPUT}}, {{8467, 0, "3801"}}}}},
        {__LINE__, "no line: no total", {}, {{8467, 0, RV_NULL}}},
        {__LINE__, "the copies of the income by kind",
         {{7892, 0, "5"}, {7907, 0, "6"}, {7900, 0, "7"}},
         {{8459, 0, "5"}, {8461, 0, "6"}, {8463, 0, "7"}}},
    });
    // clang-format on
}

TEST_F(SisaIncome, TheDeductionLinesShowTheirTwins)
{
    // clang-format off
    Page({
        {__LINE__, "each line from its source",
         {{8696, 0, "150000"}, {8700, 0, "60000"}, {7579, 0, "40000"}, {7578, 0, "50000"}, {8824, 0, "380000"},
          {7596, 0, "480000"}},
         {{8469, 0, "150000"}, {8468, 0, "150000"}, {8471, 0, "60000"}, {8470, 0, "60000"},
          {8473, 0, "40000"}, {8472, 0, "40000"}, {8475, 0, "50000"}, {8474, 0, "50000"},
          {8494, 0, "380000"}, {8493, 0, "380000"}, {8495, 0, "380000"},
          {8497, 0, "480000"}, {8496, 0, "480000"}, {8498, 0, "480000"}, {8499, 0, "480000"}, {8636, 0, "480000"}},
         {{{{621, 0, "FALSE"}}, {{8499, 0, RV_NULL}, {8636, 0, "480000"}}},
          {{{636, 0, "FALSE"}, {7596, 0, RV_NULL}}, {{8497, 0, RV_NULL}, {8496, 0, RV_NULL}, {8636, 0, RV_NULL}}}}},
        {__LINE__, "widow 270,000 without single parent", {{8818, 0, "270000"}},
         {{8479, 0, "270000"}, {8478, 0, "270000"}, {8480, 0, "270000"}, {8477, 0, RV_NULL}, {8476, 0, RV_NULL}}},
        {__LINE__, "both null: null", {}, {{8479, 0, RV_NULL}, {8482, 0, RV_NULL}, {8489, 0, RV_NULL}}},
        {__LINE__, "the two-deduction lines",
         {{8818, 0, "1"}, {8819, 0, "350000"}, {8820, 0, "270000"}, {8821, 0, "400000"}, {8822, 0, "380000"},
          {8823, 0, "10000"}},
         {{8479, 0, "350001"}, {8482, 0, "670000"}, {8483, 0, "670000"}, {8489, 0, "390000"}, {8490, 0, "390000"},
          {8477, 0, "1"}, {8476, 0, "1"}, {8485, 0, "1"}, {8484, 0, "1"}}},
        {__LINE__, "a single-parent or special-spouse deduction of 0 sets no class code",
         {{8818, 0, "270000"}, {8819, 0, "0"}, {8822, 0, "380000"}, {8823, 0, "0"}},
         {{8477, 0, RV_NULL}, {8485, 0, RV_NULL}}},
        {__LINE__, "the boxes the user fills are empty while calculated", {},
         {{8486, 0, RV_NULL}, {8487, 0, RV_NULL}, {8491, 0, RV_NULL}, {8492, 0, RV_NULL}, {8514, 0, RV_NULL}},
         {{{{8487, 0, "2", IDC_IC_INPUT}, {8514, 0, "3", IDC_IC_INPUT}},
           {{8487, 0, "2"}, {8486, 0, "2"}, {8514, 0, "3"}}}}},
        {__LINE__, "a typed twin is what the visible item and the total show",
         {{8696, 0, "150000"}, {8469, 0, "100000", IDC_IC_INPUT}},
         {{8468, 0, "100000"}, {8500, 0, "100000"}}},
    });
    // clang-format on
}

TEST_F(SisaIncome, MarksAndClassCodesBesideTheIncomeLines)
{
    // clang-format off
    Page({
        {__LINE__, "both flags on", {{7781, 0, "TRUE"}, {7782, 0, "TRUE"}}, {{8460, 0, "(特)"}, {8462, 0, "(特)"}}},
        {__LINE__, "off and null", {{7781, 0, "FALSE"}}, {{8460, 0, RV_NULL}, {8462, 0, RV_NULL}}},
        {__LINE__, "the code 1", {{8453, 0, "1"}}, {{8452, 0, "1"}}},
        {__LINE__, "the code 3", {{8453, 0, "3"}}, {{8452, 0, "3"}}},
        {__LINE__, "4 is no code", {{8453, 0, "4"}}, {{8452, 0, RV_NULL}}},
        {__LINE__, "the initial 0 is no code", {}, {{8453, 0, "0"}, {8452, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
