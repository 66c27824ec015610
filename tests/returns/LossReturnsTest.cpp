// Whole loss returns (page 4 filed): a blue business loss set off against a
// salary and carried forward, and a net loss of the year before deducted from
// this year's salary with the rest carried on, each to the refund of the tax
// withheld.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class LossReturns : public CRvReturnTest {};

TEST_P(LossReturns, BlueBusinessLossCarriedForward)
{
    // A blue shop that lost money, and a salary on the side.
    // Financial statement: sales 4 x 500,000 = 2,000,000; purchases
    // 1,500,000; expenses 1,800,000 + 1,200,000 + 500,000 = 3,500,000;
    // 500,000 - 3,500,000 = -3,000,000 (no special deduction chosen).
    // Salary slip: 2,000,000 paid, 40,000 withheld; salary income 2,000,000 -
    // (2,000,000 x 30 % + 80,000) = 1,320,000.
    // Page 4 (1): the ordinary incomes -3,000,000 + 1,320,000 = -1,680,000;
    // no other kind of income to set off against, so every column of the
    // grid carries -1,680,000, the loss of the year. A blue return carries
    // the whole net loss forward: page 4 (2) shows -1,680,000, and nothing is
    // left after losses of earlier years (none), so its total income stays
    // empty.
    // Page 1: no income remains after the losses, neither the aggregate one
    // nor a separately taxed one, so the tax is 0; the 2024 reduction for the
    // taxpayer is taken only up to that tax (Special Taxation Measures Act
    // art. 41-3-3 (4), Income Tax Act art. 92 (2)): 0 of the 30,000; it
    // leaves 0, reconstruction tax 0; the 40,000 withheld is refunded in
    // full.
    Run({__LINE__, "blue business loss carried forward", {30, 40, 60, 70, 3011}, 0,
         {
             RV_YEAR_2024,
             {__LINE__, 3973, 0, "500000"},
             {__LINE__, 3974, 0, "500000"},
             {__LINE__, 3975, 0, "500000"},
             {__LINE__, 3976, 0, "500000"},
             {__LINE__, 3989, 0, "1500000"},
             {__LINE__, 3906, 0, "1800000"},
             {__LINE__, 3913, 0, "1200000"},
             {__LINE__, 3933, 0, "500000"},
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "2000000"},
             {__LINE__, 17584, 0, "40000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
         },
         {
             {__LINE__, 3897, 0, "2000000"},
             {__LINE__, 3903, 0, "500000"},
             {__LINE__, 3934, 0, "3500000"},
             {__LINE__, 3935, 0, "-3000000"},
             {__LINE__, 3957, 0, "-3000000"},
             {__LINE__, 7842, 0, "-3000000"},
             {__LINE__, 9003, 0, "-3000000"},
             {__LINE__, 8973, 0, "2000000"},
             {__LINE__, 9011, 0, "1320000"},
             // Page 4 (1): section 1 and the ordinary-income row of the grid.
             {__LINE__, 9881, 0, "-1680000"},
             {__LINE__, 9949, 0, "-1680000"},
             {__LINE__, 9950, 0, "-1680000"},
             {__LINE__, 9952, 0, "-1680000"},
             {__LINE__, 9954, 0, "-1680000"},
             {__LINE__, 9956, 0, "-1680000"},
             {__LINE__, 9999, 0, "-1680000"},
             // Page 4 (2).
             {__LINE__, 7762, 0, "-1680000"},
             {__LINE__, 10072, 0, "-1680000"},
             {__LINE__, 10184, 0, RV_NULL},
             // Page 1.
             {__LINE__, 9066, 0, "0"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "0"},
             {__LINE__, 9092, 0, "0"},
             {__LINE__, 9093, 0, "0"},
             {__LINE__, 9094, 0, "0"},
             {__LINE__, 9097, 0, "40000"},
             {__LINE__, 9098, 0, "-40000"},
             {__LINE__, 9101, 0, RV_NULL},
             {__LINE__, 9104, 0, "40000"},
         },
         {
             {__LINE__, "<URIAGEKINGAKU>2000000</URIAGEKINGAKU>"},
             {__LINE__, "<SIIREKINGAKU>1500000</SIIREKINGAKU>"},
             {__LINE__, "<SUIDOUKOUNETUHI>1800000</SUIDOUKOUNETUHI>"},
             {__LINE__, "<SYOUMOUHINHI>1200000</SYOUMOUHINHI>"},
             {__LINE__, "<ZAPPI>500000</ZAPPI>"},
         }});
}

TEST_P(LossReturns, NetLossOfTheYearBeforeDeducted)
{
    // The shop closed in 令和5 with a net loss of 5,000,000 on a blue return;
    // this year the taxpayer has only a salary and files page 4 to deduct
    // the loss and carry on the rest.
    // Salary slip: 5,000,000 paid, 100,000 withheld; salary income 3,560,000.
    // Page 4 (1): the ordinary incomes 3,560,000, nothing to set off, the
    // grid total 3,560,000.
    // Page 4 (2): the loss of 令和5 (year C, first row) meets the ordinary
    // incomes first: 3,560,000 deducted, 5,000,000 - 3,560,000 = 1,440,000
    // carried on; nothing is left, so the total income after the deduction
    // is empty.
    // Page 1: no income left to tax (neither the aggregate income nor a
    // separately taxed one): the tax is 0, so the 2024 reduction takes none
    // (it is taken up to the tax, Special Taxation Measures Act art. 41-3-3
    // (4)); the withheld 100,000 is refunded in full.
    Run({__LINE__, "net loss of the year before deducted", {30, 40, 60, 3011}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "5000000"},
             {__LINE__, 17584, 0, "100000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
             {__LINE__, 10160, 0, "5000000"},
         },
         {
             {__LINE__, 9011, 0, "3560000"},
             {__LINE__, 9881, 0, "3560000"},
             {__LINE__, 9949, 0, "3560000"},
             {__LINE__, 9956, 0, "3560000"},
             {__LINE__, 9999, 0, "3560000"},
             // The deduction of the losses of earlier years.
             {__LINE__, 3358, 0, "3560000"},
             {__LINE__, 3558, 0, "5000000"},
             {__LINE__, 3577, 0, "1440000"},
             // Page 4 (2): 令和5, first row.
             {__LINE__, 10156, 0, "5"},
             {__LINE__, 10161, 0, "3560000"},
             {__LINE__, 10162, 0, "1440000"},
             {__LINE__, 10184, 0, RV_NULL},
             {__LINE__, 7762, 0, RV_NULL},
             {__LINE__, 10072, 0, RV_NULL},
             // Page 1.
             {__LINE__, 9066, 0, "0"},
             {__LINE__, 9089, 0, "0"},
             {__LINE__, 9092, 0, "0"},
             {__LINE__, 9094, 0, "0"},
             {__LINE__, 9097, 0, "100000"},
             {__LINE__, 9098, 0, "-100000"},
             {__LINE__, 9101, 0, RV_NULL},
             {__LINE__, 9104, 0, "100000"},
         }});
}

// A loss return that deducts a carried net loss and keeps income after it
// owes the tax on what is left, with page 3 filed or not.
TEST_P(LossReturns, IncomeLeftAfterTheCarriedNetLossIsTaxed)
{
    // The shop closed in 令和5 with a net loss of 1,000,000 on a blue return;
    // this year a salary: 5,000,000 paid, 100,000 withheld, 500,000 social
    // insurance; salary income 5,000,000 - (5,000,000 x 20 % + 440,000) =
    // 3,560,000. Page 4 (2): the loss of 令和5 is deducted whole, nothing is
    // carried on, and 2,560,000 is left (Income Tax Act art. 70).
    // Deductions 500,000 + basic 480,000 (total income before the carried
    // loss 3,560,000) = 980,000; taxable 1,580,000; tax 5 %: 79,000; the 2024
    // reduction 30,000 leaves 49,000; reconstruction 49,000 x 2.1 % = 1,029;
    // 50,029 less 100,000 withheld: a refund of 49,971.
    const std::vector<RvTyped> typed = {
        RV_YEAR_2024,
        {__LINE__, 17580, 0, "給料・賞与"},
        {__LINE__, 17581, 0, "5000000"},
        {__LINE__, 17584, 0, "100000"},
        {__LINE__, 17586, 0, "500000"},
        {__LINE__, 17616, 0, "株式会社北辰"},
        {__LINE__, 10160, 0, "1000000"},
    };
    const std::vector<RvFigure> page4 = {
        {__LINE__, 9011, 0, "3560000"},
        {__LINE__, 9999, 0, "3560000"},
        {__LINE__, 10161, 0, "1000000"},
        {__LINE__, 10162, 0, "0"},
        {__LINE__, 10184, 0, "2560000"},
        // Page 1: the deductions stand beside the income left.
        {__LINE__, 9023, 0, "500000"},
        {__LINE__, 9051, 0, "480000"},
        {__LINE__, 9063, 0, "980000"},
        {__LINE__, 9066, 0, "79000"},
        {__LINE__, 9088, 0, "1"},
        {__LINE__, 9089, 0, "30000"},
        {__LINE__, 9092, 0, "49000"},
        {__LINE__, 9093, 0, "1029"},
        {__LINE__, 9094, 0, "50029"},
        {__LINE__, 9097, 0, "100000"},
        {__LINE__, 9098, 0, "-49971"},
        {__LINE__, 9101, 0, RV_NULL},
        {__LINE__, 9104, 0, "49971"},
    };
    auto with = [&page4](std::vector<RvFigure> more) {
        more.insert(more.begin(), page4.begin(), page4.end());
        return more;
    };
    Run({__LINE__, "income left after the carried net loss, page 4", {30, 40, 60, 3011}, 1, typed,
         with({
             {__LINE__, 9064, 0, "1580000"},
         })});
    // Page 3 filed too: its aggregate part takes the income left and the
    // deductions, and page 1 takes page 3's tax.
    Run({__LINE__, "income left after the carried net loss, pages 3 and 4", {30, 40, 50, 60, 3011}, 1, typed,
         with({
             {__LINE__, 9759, 0, "2560000"},
             {__LINE__, 9760, 0, "980000"},
             {__LINE__, 9761, 0, "1580000"},
             {__LINE__, 9795, 0, "79000"},
             {__LINE__, 9803, 0, "79000"},
             {__LINE__, 9064, 0, RV_NULL},
         })});
}

VANTA_ON_BOTH_ENGINES(LossReturns);

}  // namespace
