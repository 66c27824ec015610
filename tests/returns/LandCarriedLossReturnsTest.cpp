// Whole returns whose losses of earlier years meet a separately taxed land and
// building category with a special deduction: the loss is set against the
// category's income, its gain less the special deduction (Special Taxation
// Measures Act art. 31(1), 32(1) and the deductions of art. 33 to 35), not
// against the gain before the deduction (Income Tax Act art. 70 and 71 as
// that act's art. 31(3)(iii), 32(4) and 41-5(4) read them). On the loss
// return (page 4) and on page 3 with the carried-loss dialog.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class LandCarriedLossReturns : public CRvReturnTest {};

// A plot of land sold on the land and building transfer statement (sheet kind
// 230), in row `row` of the statement: the category choice (1 short-term
// general, 3 long-term general), the price, the cost of the land and the
// special deduction of the statement's third page (RV_NULL for none).
std::vector<RvTyped> Plot(int row, const char* category, const char* price, const char* cost,
                          const char* deduction)
{
    return {{__LINE__, 12750, row, "東京都杉並区高円寺"},
            {__LINE__, 12842, row, price},
            {__LINE__, 12903, row, cost},
            {__LINE__, 13035, row, category},
            {__LINE__, 13057, row, deduction}};
}

// The loss return (page 4) with a casualty loss of 令和5 carried in (year C,
// row 7 of page 4 (二)).
TEST_P(LandCarriedLossReturns, TheCasualtyLossMeetsTheShortTermIncomeAfterItsDeduction)
{
    // A short-term plot (general) sold for 3,000,000 that cost 1,000,000: a
    // gain of 2,000,000, with a special deduction of 1,000,000; the
    // short-term income 1,000,000 (Special Taxation Measures Act art. 32(1)).
    // Nothing else. The casualty loss of 令和5, 1,500,000, is set against
    // the aggregate income (none) and then the separate land income 1,000,000
    // (Income Tax Act art. 71(1) as art. 32(4) reads it): 1,000,000 deducted,
    // 500,000 carried on to 2025 (within the three years of art. 71(1)). The
    // loss return's land income (kind 4, 3361) is 1,000,000, the row's
    // remaining loss 500,000 (3583), page 4 (二) shows 1,000,000 deducted
    // and 500,000 carried on (the balance before the deduction took 1,500,000
    // and carried 0). The pool of page 4 is the 1,000,000 deducted; the
    // short-term category takes it up to its income 1,000,000 and keeps 0
    // (7673): no income is left, no tax (7715 FALSE, page 1's tax 0).
    Run({__LINE__, "a short-term gain with its deduction, a casualty loss carried", {30, 40, 60, 230}, 1,
         Join<RvTyped>({RV_YEAR_2024, {__LINE__, 10178, 0, "1500000"}},
                       Plot(0, "1", "3000000", "1000000", "1000000")),
         {
             {__LINE__, 3089, 0, "2000000"},
             {__LINE__, 3091, 0, "1000000"},
             {__LINE__, 8202, 0, "1000000"},
             {__LINE__, 3361, 0, "1000000"},
             {__LINE__, 3564, 0, "1500000"},
             {__LINE__, 3583, 0, "500000"},
             {__LINE__, 10179, 0, "1000000"},
             {__LINE__, 10180, 0, "500000"},
             {__LINE__, 7648, 0, "1000000"},
             {__LINE__, 7649, 0, "1000000"},
             {__LINE__, 7673, 0, "0"},
             {__LINE__, 7715, 0, "FALSE"},
             {__LINE__, 9066, 0, "0"},
         }});
}

// The page-4 pool over the land categories: a category its deduction covers
// has no income for the pool, which goes on to the next category.
TEST_P(LandCarriedLossReturns, ThePoolPassesOverACategoryItsDeductionCovers)
{
    // Two plots: a short-term one (general) sold for 2,000,000 that cost
    // 1,000,000, a balance of 1,000,000 with a special deduction of
    // 1,000,000, its income 0 (Special Taxation Measures Act art. 32(1)); a
    // long-term one (general) sold for 2,000,000 that cost 1,000,000, an
    // income of 1,000,000 (art. 31(1)). The casualty loss of 令和5,
    // 1,000,000, is set against the land income 0 + 1,000,000 (Income Tax
    // Act art. 71(1) as art. 31(3)(iii) and 32(4) read it): all of it
    // deducted, nothing carried on. The pool of page 4 is 1,000,000: the
    // short-term category takes 0 (7649), the long-term 1,000,000 (7652);
    // both keep 0 (7673, 7676), no income is left and there is no tax (the
    // pool capped at the balance before the deduction went to the short-term
    // category, left it at -1,000,000 and the long-term at 1,000,000, and
    // set 7715).
    Run({__LINE__, "a covered short-term balance, a long-term income, a casualty loss", {30, 40, 60, 230}, 1,
         Join<RvTyped>(Join<RvTyped>({RV_YEAR_2024, {__LINE__, 10178, 0, "1000000"}},
                                     Plot(0, "1", "2000000", "1000000", "1000000")),
                       Plot(1, "3", "2000000", "1000000", RV_NULL)),
         {
             {__LINE__, 3361, 0, "1000000"},
             {__LINE__, 10179, 0, "1000000"},
             {__LINE__, 10180, 0, "0"},
             {__LINE__, 7648, 0, "1000000"},
             {__LINE__, 7631, 0, "1000000"},
             {__LINE__, 7657, 0, "1000000"},
             {__LINE__, 7649, 0, "0"},
             {__LINE__, 7634, 0, "1000000"},
             {__LINE__, 7652, 0, "1000000"},
             {__LINE__, 7673, 0, "0"},
             {__LINE__, 7676, 0, "0"},
             {__LINE__, 7675, 0, "0"},
             {__LINE__, 7679, 0, "0"},
             {__LINE__, 7715, 0, "FALSE"},
             {__LINE__, 9066, 0, "0"},
         }});
}

// Page 3 without the loss return: the carried-loss dialog's residence loss
// (Special Taxation Measures Act art. 41-5(4)) meets the land categories
// first, each at its income after its special deduction, then the aggregate
// income.
TEST_P(LandCarriedLossReturns, TheResidenceLossPassesOverACoveredShortTermGain)
{
    // The salary of 5,000,000 (100,000 withheld): salary income 3,560,000
    // (Income Tax Act art. 28(3)). A short-term plot (general) sold for
    // 2,000,000 that cost 1,000,000, a gain of 1,000,000 with a special
    // deduction of 1,000,000: its income 0 (Special Taxation Measures Act
    // art. 32(1)). The residence loss carried, 1,000,000 (art. 41-5(4), a
    // total income of 3,560,000, within 30,000,000), finds no land income and
    // is set against the salary income: 2,560,000 is left (8386), 1,000,000
    // deducted from it (8398), 0 from the short-term category (8401; its
    // income 7993 stays 0). The basic deduction 480,000 (art. 86, the total
    // income 3,560,000 before the carried loss); taxable 2,080,000; tax
    // 2,080,000 x 10 % - 97,500 = 110,500 (art. 89(1)); the short-term
    // category is taxed on 0. The 2024 reduction 30,000: 80,500;
    // reconstruction tax 80,500 x 2.1 % = 1,690.5, 1,690; 82,190 less the
    // 100,000 withheld: a refund of 17,810. (Taken from the short-term
    // balance, the loss left the category at -1,000,000 and the salary taxed
    // whole: 3,080,000, 210,500.)
    // The resident tax likewise (Local Tax Act art. 313 and its
    // supplementary provisions for the residence loss): the total
    // income 2,560,000; the basic deduction 430,000 (art. 314-2); taxable
    // 2,130,000; the income levy 6 % and 4 % (art. 314-3, 35): 127,800 and
    // 85,200; the adjustment deduction at its minimum, the taxable income
    // above 2,000,000 by more than the 50,000 of differences (art. 314-6,
    // 37): 1,500 and 1,000; the per-capita levies 3,000 and 1,000: 129,300
    // and 85,200, 214,500 (the loss taken from the land category left
    // 3,130,000 taxable, 100,000 more levy).
    Run({__LINE__, "a covered short-term gain, a residence loss carried", {30, 40, 50, 230, 3011, 340}, 1,
         Join<RvTyped>({RV_YEAR_2024,
                        {__LINE__, 17580, 0, "給料・賞与"},
                        {__LINE__, 17581, 0, "5000000"},
                        {__LINE__, 17584, 0, "100000"},
                        {__LINE__, 17616, 0, "株式会社北辰"},
                        {__LINE__, 3297, 0, "1000000"}},
                       Plot(0, "1", "2000000", "1000000", "1000000")),
         {
             {__LINE__, 7990, 0, "1000000"},
             {__LINE__, 7991, 0, "1000000"},
             {__LINE__, 8377, 0, "0"},
             {__LINE__, 8401, 0, "0"},
             {__LINE__, 7994, 0, "0"},
             {__LINE__, 7993, 0, "0"},
             {__LINE__, 8374, 0, "3560000"},
             {__LINE__, 8386, 0, "2560000"},
             {__LINE__, 8398, 0, "1000000"},
             {__LINE__, 8364, 0, "0"},
             {__LINE__, 9795, 0, "110500"},
             {__LINE__, 9803, 0, "110500"},
             {__LINE__, 9066, 0, "110500"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "80500"},
             {__LINE__, 9093, 0, "1690"},
             {__LINE__, 9094, 0, "82190"},
             {__LINE__, 9097, 0, "100000"},
             {__LINE__, 9098, 0, "-17810"},
             // The resident tax on the tax calculation sheet.
             {__LINE__, 14671, 0, "2560000"},
             {__LINE__, 14698, 0, "2130000"},
             {__LINE__, 14791, 0, "214500"},
         }});
}

VANTA_ON_BOTH_ENGINES(LandCarriedLossReturns);

}  // namespace
