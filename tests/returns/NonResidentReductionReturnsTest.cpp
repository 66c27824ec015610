// Whole returns of a foreign national with the foreign-national sheets or
// the firm module: the 2024 fixed-amount reduction counts no person on a
// non-resident's return (the firm module's non-resident return selected, or
// a resident-status sheet with a non-resident period alone), the taxpayer on
// that of a resident for part of the year, and what the user types over the
// persons stands.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

#include <string>

using namespace returntest;

namespace {

class NonResidentReductionReturns : public CRvReturnTest {
protected:
    // The installation's add-on: the foreign-national sheets, or the firm
    // module.
    void ForeignNationalSheets() const { Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n"); }
    void FirmModule() const { Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n"); }
};

// Form B with a salary typed in the salary dialog (with the add-on the
// dialog's salary comes from the add-on's sheets unless typed): 6,000,000
// paid, nothing withheld. Salary income 6,000,000 - (6,000,000 x 20 % +
// 440,000) = 4,360,000 (Income Tax Act art. 28 (3)); the basic deduction
// 480,000 (art. 86, for a non-resident by art. 165); taxable 3,880,000; tax
// 3,880,000 x 20 % - 427,500 = 348,500 (art. 89, 165).
const std::vector<RvTyped> kSalary = {
    RV_YEAR_2024,
    {__LINE__, 3008, 0, "1"},
    {__LINE__, 3009, 0, "給料", IDC_IC_INPUT},
    {__LINE__, 3010, 0, "株式会社北辰", IDC_IC_INPUT},
    {__LINE__, 3011, 0, "6000000", IDC_IC_INPUT},
};

// No reduction: the Special Taxation Measures Act art. 41-3-3 (1) gives it
// to residents only. Reconstruction tax 348,500 x 2.1 % = 7,318.5, 7,318
// (Reconstruction Finance Act art. 13): 355,818, 355,800 to pay (Act on
// General Rules art. 119).
const std::vector<RvFigure> kNoReduction = {
    {__LINE__, 9011, 0, "4360000"}, {__LINE__, 9064, 0, "3880000"}, {__LINE__, 9066, 0, "348500"},
    {__LINE__, 9088, 0, "0"},       {__LINE__, 9089, 0, "0"},       {__LINE__, 9092, 0, "348500"},
    {__LINE__, 9093, 0, "7318"},    {__LINE__, 9094, 0, "355818"},  {__LINE__, 9098, 0, "355800"},
};

// The taxpayer's reduction, 30,000: 318,500; reconstruction tax 318,500 x
// 2.1 % = 6,688.5, 6,688: 325,188, 325,100 to pay.
const std::vector<RvFigure> kTaxpayersReduction = {
    {__LINE__, 9066, 0, "348500"}, {__LINE__, 9088, 0, "1"},      {__LINE__, 9089, 0, "30000"},
    {__LINE__, 9092, 0, "318500"}, {__LINE__, 9093, 0, "6688"},   {__LINE__, 9094, 0, "325188"},
    {__LINE__, 9098, 0, "325100"},
};

TEST_P(NonResidentReductionReturns, TheNonResidentReturnCountsNoPerson)
{
    // The firm module's non-resident return is selected.
    FirmModule();
    Run({__LINE__, "a non-resident's return", {30, 40, 4120}, 1, kSalary, kNoReduction});
}

TEST_P(NonResidentReductionReturns, TheResidentStatusSheetsNonResidentPeriodAlone)
{
    // The resident-status sheet: a non-resident from 1 January to 31
    // December, no resident's period.
    ForeignNationalSheets();
    Run({__LINE__, "a non-resident all the year by the resident-status sheet", {30, 40, 1010}, 1,
         Join(kSalary, {{__LINE__, 24140, 0, "1"},
                        {__LINE__, 24141, 0, "1"},
                        {__LINE__, 24142, 0, "12"},
                        {__LINE__, 24143, 0, "31"}}),
         kNoReduction});
}

TEST_P(NonResidentReductionReturns, AResidentForPartOfTheYearCounts)
{
    // A non-resident until 31 March, a (permanent) resident from 1 April: a
    // resident's return, the taxpayer counted.
    ForeignNationalSheets();
    Run({__LINE__, "a resident from April by the resident-status sheet", {30, 40, 1010}, 1,
         Join(kSalary, {{__LINE__, 24140, 0, "1"},
                        {__LINE__, 24141, 0, "1"},
                        {__LINE__, 24142, 0, "3"},
                        {__LINE__, 24143, 0, "31"},
                        {__LINE__, 24148, 0, "4"},
                        {__LINE__, 24149, 0, "1"},
                        {__LINE__, 24150, 0, "12"},
                        {__LINE__, 24151, 0, "31"}}),
         kTaxpayersReduction});
}

TEST_P(NonResidentReductionReturns, ThePersonsTypedOverStand)
{
    // The user counts the taxpayer on the non-resident return all the same.
    FirmModule();
    Run({__LINE__, "the persons typed over on a non-resident's return", {30, 40, 4120}, 1,
         Join(kSalary, {{__LINE__, 9088, 0, "1", IDC_IC_INPUT}}), kTaxpayersReduction});
}

TEST_P(NonResidentReductionReturns, FormAOfANonResidentTakesNoReduction)
{
    // Form A with the firm module's non-resident return: a salary of
    // 3,000,000 typed in the dialog, salary income 3,000,000 - (3,000,000 x
    // 30 % + 80,000) = 2,020,000; less the basic deduction 480,000,
    // 1,540,000 taxable; tax 5 %: 77,000 (art. 89). No reduction (art.
    // 41-3-3 (1)): the base income tax 77,000; reconstruction tax 77,000 x
    // 2.1 % = 1,617: 78,617, 78,600 to pay.
    FirmModule();
    Run({__LINE__, "form A of a non-resident", {10, 20, 4120}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 5, 0, "0"},
             {__LINE__, 3008, 0, "1"},
             {__LINE__, 3009, 0, "給料", IDC_IC_INPUT},
             {__LINE__, 3010, 0, "株式会社北辰", IDC_IC_INPUT},
             {__LINE__, 3011, 0, "3000000", IDC_IC_INPUT},
         },
         {
             {__LINE__, 8510, 0, "1540000"},
             {__LINE__, 8512, 0, "77000"},
             {__LINE__, 8529, 0, "77000"},
             {__LINE__, 8530, 0, "1617"},
             {__LINE__, 8531, 0, "78617"},
             {__LINE__, 8535, 0, "78600"},
         }});
}

VANTA_ON_BOTH_ENGINES(NonResidentReductionReturns);

}  // namespace
