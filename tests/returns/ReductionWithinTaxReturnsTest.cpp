// Whole returns on form B whose tax is below the 2024 fixed-amount reduction:
// the reduction is taken only up to the tax it comes off (Special Taxation
// Measures Act art. 41-3-3 (4) with the Income Tax Act art. 92 (2)), and
// page 1's line 9089 shows what is taken, so that every sheet that shows the
// line or adds it among the credits shows that too.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

#include <string>

using namespace returntest;

namespace {

class ReductionWithinTaxReturns : public CRvReturnTest {};

// A widow (widowed by death, item 72 code 1) with a salary typed in the
// salary dialog: 2,400,000 paid, 10,000 withheld, 383,000 social insurance
// typed on page 2. Salary income (Income Tax Act art. 28(3) and its table):
// 2,400,000 / 4 = 600,000, times 4, times 70 % less 80,000 = 1,600,000.
// Deductions: social insurance 383,000 (art. 74), the widow's 270,000 (art.
// 81, a total income up to 5,000,000, widowed by death), the basic 480,000
// (art. 86): 1,133,000. Taxable 467,000; tax 5 % (art. 89(1)): 23,350.
const std::vector<RvTyped> kWidow = {
    RV_YEAR_2024,
    {__LINE__, 70, 0, "TRUE"},
    {__LINE__, 72, 0, "1"},
    {__LINE__, 3008, 0, "1"},
    {__LINE__, 3009, 0, "給料", IDC_IC_INPUT},
    {__LINE__, 3010, 0, "株式会社北辰", IDC_IC_INPUT},
    {__LINE__, 3011, 0, "2400000", IDC_IC_INPUT},
    {__LINE__, 3013, 0, "10000", IDC_IC_INPUT},
    {__LINE__, 9572, 0, "1"},
    {__LINE__, 9573, 0, "社会保険料"},
    {__LINE__, 9574, 0, "383000"},
};

// The reduction for the taxpayer alone is 30,000 (Special Taxation Measures
// Act art. 41-3-3 (2)); the tax of 23,350 takes 23,350 of it (art. 41-3-3
// (4), Income Tax Act art. 92 (2)), and the 6,650 beyond is neither taken nor
// refunded. 9089 is 23,350 (it was 30,000); the tax after the reduction is
// 0 and there is no reconstruction tax, as before.
const std::vector<RvFigure> kTaxAndReduction = {
    {__LINE__, 9011, 0, "1600000"}, {__LINE__, 7584, 0, "270000"}, {__LINE__, 9023, 0, "383000"},
    {__LINE__, 9063, 0, "1133000"}, {__LINE__, 9064, 0, "467000"},  {__LINE__, 9066, 0, "23350"},
    {__LINE__, 9087, 0, "23350"},   {__LINE__, 9088, 0, "1"},       {__LINE__, 9089, 0, "23350"},
    {__LINE__, 9092, 0, "0"},       {__LINE__, 9093, 0, "0"},       {__LINE__, 9094, 0, "0"},
};

TEST_P(ReductionWithinTaxReturns, AWidowsTaxTakesTheReductionUpToItself)
{
    // The sheets that copy the line show the reduction taken: the prior-year
    // comparison's this-year column (sheet kind 370, 18922) and the request
    // for correction (8010, 20282), 23,350 where they showed 30,000. The tax
    // calculation sheet (340) takes the reduction off within its income tax
    // 14637, not below 0: 0 either way. The tax due is 0 less the 10,000
    // withheld: -10,000, refunded whole, as before.
    Run({__LINE__, "a widow's tax of 23,350", {30, 40, 340, 370, 8010}, 1, kWidow,
         Join<RvFigure>(kTaxAndReduction, {
                                              {__LINE__, 18922, 0, "23350"},
                                              {__LINE__, 20282, 0, "23350"},
                                              {__LINE__, 14637, 0, "0"},
                                              {__LINE__, 9097, 0, "10000"},
                                              {__LINE__, 9098, 0, "-10000"},
                                              {__LINE__, 9104, 0, "10000"},
                                          })});
}

TEST_P(ReductionWithinTaxReturns, TheSheetsOfTheForeignTaxAddOnsAddTheReductionTaken)
{
    // The lines of the credits and reductions add 9089 with the other credits
    // (none here): the foreign-national sheets' income tax computation
    // (add-on 1, sheet kind 1080) 23,350, the firm module's computation
    // (add-on 2, sheet kind 4050) -23,350; both showed the 30,000 that the
    // tax could not take. Their tax before the reduction stays 23,350. (With
    // an add-on the withholding comes from the add-on's sheets, which are
    // left empty here.)
    const struct {
        int line;
        const char* name;
        const char* addOn;
        int sheet;
        std::vector<RvFigure> figures;
    } addOns[] = {
        {__LINE__, "the foreign-national sheets", "ForeignTaxAddOn", 1080,
         {{__LINE__, 25073, 0, "23350"}, {__LINE__, 25075, 0, "23350"}}},
        {__LINE__, "the firm module", "ForeignTax02AddOn", 4050,
         {{__LINE__, 26427, 0, "23350"}, {__LINE__, 26432, 0, "-23350"}, {__LINE__, 26433, 0, "-23350"}}},
    };
    for (const auto& a : addOns) {
        Machine(std::string("[SYOTOKU\\Rv52\\Environment]\ndword \"") + a.addOn + "\" = 1\n");
        Run({a.line, a.name, {30, 40, a.sheet}, 1, kWidow, Join(kTaxAndReduction, a.figures)});
    }
}

VANTA_ON_BOTH_ENGINES(ReductionWithinTaxReturns);

}  // namespace
