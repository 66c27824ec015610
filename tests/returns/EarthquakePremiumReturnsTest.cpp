// Whole returns with earthquake-insurance premiums on two salary slips, one
// slip giving the premiums paid and the other only its deduction: page 2's
// breakdown, read from the slips or through the premium certificates, takes
// both slips' premiums to the deduction on page 1.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class EarthquakePremiumReturns : public CRvReturnTest {};

// Two slips of the year. The first: 6,000,000 paid, 120,000 withheld,
// 880,000 social insurance, an earthquake deduction of 20,000 with the
// premiums paid, 20,000. The second, of another employer: 1,000,000 paid,
// nothing withheld, an earthquake deduction of 30,000 and no premiums paid
// shown (no old long-term casualty premiums).
#define RV_TWO_SLIPS_WITH_EARTHQUAKE_PREMIUMS                                                                   \
    RV_SALARY_SLIP, {__LINE__, 17587, 0, "20000"}, {__LINE__, 17589, 0, "20000"},                               \
        {__LINE__, 17580, 1, "給料・賞与"}, {__LINE__, 17581, 1, "1000000"}, {__LINE__, 17584, 1, "0"},         \
        {__LINE__, 17587, 1, "30000"}, {__LINE__, 17616, 1, "株式会社南星"}

// The figures of both returns from page 2's earthquake line on.
// The premiums of the year are those of every slip (Income Tax Act art. 77
// (1)): the first slip's premiums paid, 20,000, and the second's deduction,
// 30,000, which is its premiums (no casualty part): 50,000. The deduction is
// the premiums up to 50,000 (art. 77 (1)): 50,000.
// Salary 7,000,000: salary income 7,000,000 - (7,000,000 x 10 % + 1,100,000)
// = 5,200,000 (art. 28 (3) (iv)). Deductions: social insurance 880,000 (art.
// 74), earthquake 50,000, basic 480,000 (art. 86): 1,410,000. Taxable
// 3,790,000: tax 3,790,000 x 20 % - 427,500 = 330,500 (art. 89); the 2024
// reduction for the taxpayer 30,000 (Special Taxation Measures Act art.
// 41-3-3): 300,500; reconstruction tax 300,500 x 2.1 % = 6,310.5, 6,310
// (Reconstruction Finance Act art. 13); 306,810 less 120,000 withheld =
// 186,810, 186,800 due (hundreds, Act on General Rules art. 119).
const std::vector<RvFigure> kFromPage2 = {
    {__LINE__, 9699, 0, "50000"},
    {__LINE__, 9382, 0, "50000"},
    {__LINE__, 7578, 0, "50000"},
    {__LINE__, 9029, 0, "50000"},
    {__LINE__, 8973, 0, "7000000"},
    {__LINE__, 9011, 0, "5200000"},
    {__LINE__, 9023, 0, "880000"},
    {__LINE__, 9063, 0, "1410000"},
    {__LINE__, 9064, 0, "3790000"},
    {__LINE__, 9066, 0, "330500"},
    {__LINE__, 9089, 0, "30000"},
    {__LINE__, 9092, 0, "300500"},
    {__LINE__, 9093, 0, "6310"},
    {__LINE__, 9094, 0, "306810"},
    {__LINE__, 9097, 0, "120000"},
    {__LINE__, 9098, 0, "186800"},
};

TEST_P(EarthquakePremiumReturns, PageTwoFromTheSlipsCountsEverySlip)
{
    // Page 2's breakdown reads the slips themselves (no certificates).
    Run({__LINE__, "earthquake premiums of two slips, from the slips", {30, 40, 3011}, 1,
         {RV_TWO_SLIPS_WITH_EARTHQUAKE_PREMIUMS}, kFromPage2});
}

TEST_P(EarthquakePremiumReturns, TheCertificatesCountEverySlip)
{
    // With the premium certificates in the return, their earthquake line
    // takes the slips' premiums, 50,000, and page 2 takes it from there.
    Run({__LINE__, "earthquake premiums of two slips, through the certificates", {30, 40, 3011, 3040, 3041}, 1,
         {RV_TWO_SLIPS_WITH_EARTHQUAKE_PREMIUMS},
         Join({{__LINE__, 17839, 0, "50000"}, {__LINE__, 17840, 0, "50000"}}, kFromPage2)});
}

VANTA_ON_BOTH_ENGINES(EarthquakePremiumReturns);

}  // namespace
