// Whole returns with the calculation of the averaged taxation of fluctuating
// and occasional income (sheet kind 180): a writer's royalties, through form
// B's page 1 to the refund.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class AveragingReturns : public CRvReturnTest {};

// A writer's royalties, typed in the dialog of the other miscellaneous income:
// 12,000,000 received, 1,000,000 of expenses, 2,348,300 withheld (10.21 % of
// the first 1,000,000 and 20.42 % of the rest: 102,100 + 2,246,200); 854,000
// of social insurance typed on page 2.
// Miscellaneous income 11,000,000, the total income; deductions 854,000 +
// basic 480,000 = 1,334,000; taxable 9,666,000.
#define RV_ROYALTIES                                                                                          \
    RV_YEAR_2024, {__LINE__, 3035, 0, "1"}, {__LINE__, 3036, 0, "原稿料", IDC_IC_INPUT},                       \
        {__LINE__, 3037, 0, "株式会社青嵐社", IDC_IC_INPUT}, {__LINE__, 3038, 0, "12000000", IDC_IC_INPUT}, \
        {__LINE__, 3039, 0, "1000000", IDC_IC_INPUT}, {__LINE__, 3040, 0, "2348300", IDC_IC_INPUT},          \
        {__LINE__, 9572, 0, "1"}, {__LINE__, 9573, 0, "社会保険料"}, {__LINE__, 9574, 0, "854000"}

// With nothing subject to averaging the tax is the tax table's. The averaging
// reaches only the part of this year's fluctuating income above the average
// of the two earlier years and the occasional income (Income Tax Act art. 90);
// with neither the taxable income is taxed by the table (art. 89):
// 9,666,000 x 33 % - 1,536,000 = 3,189,780 - 1,536,000 = 1,653,780. The
// attachment shows so: the amount subject to averaging 0, the adjusted income
// the whole 9,666,000 (9,666,000 - 0 x 4 / 5, in thousands), the special
// income 0; the tax on the adjusted income 1,653,780, the average rate
// 1,653,780 / 9,666,000 = 17.1 %, 17 in whole percent; no tax on the special
// income.
// Page 1: the 2024 reduction for the taxpayer alone 30,000: 1,623,780;
// reconstruction tax 1,623,780 x 2.1 % = 34,099.38, 34,099; 1,657,879 less
// 2,348,300 withheld: a refund of 690,421 (a refund is not rounded).
const std::vector<RvFigure> kTableTax = {
    {__LINE__, 9017, 0, "11000000"},
    {__LINE__, 9021, 0, "11000000"},
    {__LINE__, 9023, 0, "854000"},
    {__LINE__, 9051, 0, "480000"},
    {__LINE__, 9063, 0, "1334000"},
    {__LINE__, 9064, 0, "9666000"},
    // The attachment.
    {__LINE__, 10835, 0, "0"},
    {__LINE__, 10836, 0, "9666000"},
    {__LINE__, 10837, 0, "9666000"},
    {__LINE__, 10838, 0, "0"},
    {__LINE__, 10841, 0, "1653780"},
    {__LINE__, 10842, 0, "17"},
    {__LINE__, 10843, 0, "0"},
    {__LINE__, 10844, 0, "1653780"},
    // Page 1.
    {__LINE__, 9126, 0, "0"},
    {__LINE__, 9066, 0, "1653780"},
    {__LINE__, 9089, 0, "30000"},
    {__LINE__, 9092, 0, "1623780"},
    {__LINE__, 9093, 0, "34099"},
    {__LINE__, 9094, 0, "1657879"},
    {__LINE__, 9097, 0, "2348300"},
    {__LINE__, 9098, 0, "-690421"},
    {__LINE__, 9104, 0, "690421"},
};

TEST_P(AveragingReturns, NothingSubjectToAveragingIsTaxedByTheTable)
{
    // The royalties entered as fluctuating income, 12,000,000 less 1,000,000:
    // 11,000,000; the earlier years' fluctuating income, as corrected,
    // 12,000,000 and 11,000,000: the average 11,500,000 is above this year's,
    // so no part of it is subject to averaging, and there is no occasional
    // income.
    const std::vector<RvTyped> typed = Join<RvTyped>({RV_ROYALTIES}, {
                                                                         {__LINE__, 10815, 0, "原稿料"},
                                                                         {__LINE__, 10816, 0, "12000000"},
                                                                         {__LINE__, 10817, 0, "1000000"},
                                                                         {__LINE__, 10831, 0, "12000000"},
                                                                         {__LINE__, 10832, 0, "11000000"},
                                                                     });
    const std::vector<RvFigure> figures = Join<RvFigure>({
                                                             {__LINE__, 10819, 0, "11000000"},
                                                             {__LINE__, 10820, 0, "11000000"},
                                                             {__LINE__, 10833, 0, RV_NULL},
                                                             {__LINE__, 10834, 0, RV_NULL},
                                                         },
                                                         kTableTax);
    Run({__LINE__, "averaging: the earlier years' average above this year's", {30, 40, 180}, 1, typed, figures});
    // The attachment selected with nothing typed on it: the same tax.
    Run({__LINE__, "averaging: nothing typed on the attachment", {30, 40, 180}, 1, {RV_ROYALTIES}, kTableTax});
}

// The averaging applies only where the fluctuating and the occasional income
// of the year together (the occasional income alone while the fluctuating
// income is not above half the two earlier years' together) are at least
// 20 % of the total income (Income Tax Act art. 90(1)): here 20 % of
// 11,000,000 = 2,200,000. Below it the tax is the table's (art. 89), the
// figures of kTableTax with the amount subject to averaging 0; the part of
// the fluctuating income above the average stays on the attachment.
TEST_P(AveragingReturns, TheAveragingNeedsAFifthOfTheTotalIncome)
{
    // Of the 11,000,000, 2,000,000 are the royalties of a book (fluctuating
    // income), the rest fees for manuscripts and lectures; the earlier years'
    // fluctuating income 1,500,000 and 1,000,000, the average 1,250,000:
    // 750,000 above it. 2,000,000 is below 2,200,000: no averaging (it gave
    // the averaged tax 1,551,780: adjusted 9,666,000 - 750,000 x 4 / 5 =
    // 9,066,000, taxed 1,455,780, 16 %; 600,000 x 16 % = 96,000).
    const std::vector<RvTyped> below = Join<RvTyped>({RV_ROYALTIES}, {
                                                                         {__LINE__, 10815, 0, "印税"},
                                                                         {__LINE__, 10816, 0, "2000000"},
                                                                         {__LINE__, 10831, 0, "1500000"},
                                                                         {__LINE__, 10832, 0, "1000000"},
                                                                     });
    Run({__LINE__, "averaging: fluctuating income below a fifth of the total", {30, 40, 180}, 1, below,
         Join<RvFigure>({{__LINE__, 10820, 0, "2000000"}, {__LINE__, 10833, 0, "750000"}}, kTableTax)});

    // An occasional income of 1,500,000 (a lump sum for a three-year exclusive
    // contract, part of the 11,000,000) beside a fluctuating income of
    // 2,000,000 that is not above half the earlier years' 3,000,000 and
    // 2,000,000 (2,500,000): the occasional income alone is tested, 1,500,000,
    // below 2,200,000 (with the fluctuating income, 3,500,000, it would pass;
    // the averaging of the 1,500,000 gave 1,491,180: adjusted 8,466,000,
    // taxed 1,311,180, 15 %; 1,200,000 x 15 % = 180,000).
    const std::vector<RvTyped> occasional = Join<RvTyped>({RV_ROYALTIES}, {
                                                                              {__LINE__, 10815, 0, "印税"},
                                                                              {__LINE__, 10816, 0, "2000000"},
                                                                              {__LINE__, 10831, 0, "3000000"},
                                                                              {__LINE__, 10832, 0, "2000000"},
                                                                              {__LINE__, 10822, 0, "専属契約金"},
                                                                              {__LINE__, 10823, 0, "1500000"},
                                                                          });
    Run({__LINE__, "averaging: the occasional income alone below a fifth", {30, 40, 180}, 1, occasional,
         Join<RvFigure>({{__LINE__, 10827, 0, "1500000"}, {__LINE__, 10833, 0, RV_NULL}}, kTableTax)});

    // The royalties 2,200,000, exactly a fifth: the averaging applies. Above
    // the average 1,250,000: 950,000, the amount subject to averaging. The
    // taxable income 9,666,000 splits into the adjusted income 9,666,000 -
    // 950,000 x 4 / 5 = 8,906,000 and the special income 760,000. The table's
    // tax on 8,906,000: 8,906,000 x 23 % - 636,000 = 2,048,380 - 636,000 =
    // 1,412,380; the average rate 1,412,380 / 8,906,000 = 15.86 %, 15 in whole
    // percent; 760,000 x 15 % = 114,000; the tax 1,526,380.
    // Page 1: less the reduction 30,000, 1,496,380; reconstruction tax
    // 1,496,380 x 2.1 % = 31,423.98, 31,423; 1,527,803 less 2,348,300
    // withheld: a refund of 820,497.
    const std::vector<RvTyped> fifth = Join<RvTyped>({RV_ROYALTIES}, {
                                                                         {__LINE__, 10815, 0, "印税"},
                                                                         {__LINE__, 10816, 0, "2200000"},
                                                                         {__LINE__, 10831, 0, "1500000"},
                                                                         {__LINE__, 10832, 0, "1000000"},
                                                                     });
    Run({__LINE__, "averaging: fluctuating income of a fifth of the total", {30, 40, 180}, 1, fifth,
         {
             {__LINE__, 9021, 0, "11000000"}, {__LINE__, 9064, 0, "9666000"},  {__LINE__, 10820, 0, "2200000"},
             {__LINE__, 10833, 0, "950000"},  {__LINE__, 10835, 0, "950000"},   {__LINE__, 10836, 0, "9666000"},
             {__LINE__, 10837, 0, "8906000"}, {__LINE__, 10838, 0, "760000"},   {__LINE__, 10841, 0, "1412380"},
             {__LINE__, 10842, 0, "15"},      {__LINE__, 10843, 0, "114000"},   {__LINE__, 10844, 0, "1526380"},
             {__LINE__, 9126, 0, "950000"},   {__LINE__, 9066, 0, "1526380"},   {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "1496380"},  {__LINE__, 9093, 0, "31423"},     {__LINE__, 9094, 0, "1527803"},
             {__LINE__, 9097, 0, "2348300"},  {__LINE__, 9098, 0, "-820497"},   {__LINE__, 9104, 0, "820497"},
         }});
}

VANTA_ON_BOTH_ENGINES(AveragingReturns);

}  // namespace
