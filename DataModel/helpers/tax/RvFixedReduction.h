// The fixed-amount reduction of the income tax of 2024 (Special Taxation
// Measures Act art. 41-3-3): whether the return's year and total income allow
// it, for how many persons, and how much, the same on return forms A and B
// and for every sheet that takes the reduction as page 1 does.
//
// The reduction holds for the tax year 2024 alone, for a total income of at
// most 18,050,000, at 30,000 per person: the taxpayer and each qualifying
// spouse and dependant. Another tax year needs these looked at again.
#pragma once

#include "values/CmxIsValueBCD.h"

// The tax year it holds for, the total income above which it is not given
// and the amount per person (Special Taxation Measures Act art. 41-3-3 (1),
// (2)).
inline constexpr const char* kRvReductionYear = "2024";
inline constexpr const char* kRvReductionIncomeLimit2024 = "18050000";
inline constexpr const char* kRvReductionPerPerson2024 = "30000";

// The return's year (item 15) and total income allow the reduction.
bool RvReductionYear(const CCmxIsValueBCD& year, const CCmxIsValueBCD& totalIncome);

// The reads of the persons of the reduction (RvReductionPersons), which its
// readers list with the year, the total income and their form's deduction
// switch (the read guard checks them): the spouse 96, the dependants 333 and
// 284, the sheet selection 375 and 371, the statements' person counts 17593
// and the resident-status sheet's periods 24140 to 24151 (non-resident,
// non-permanent and permanent resident, four parts each).

// The return is a non-resident's, whom the reduction does not reach (it is
// given to residents, Special Taxation Measures Act art. 41-3-3 (1)): the
// firm module's non-resident return (sheet kind 4120) is selected, or the
// resident-status sheet of the foreign-national sheets (kind 1010) gives a
// non-resident period and neither a non-permanent nor a permanent
// resident's one. (The foreign-national sheets are selected all together,
// their non-resident return, kind 1070, among them: it tells nothing.)
bool RvReductionNonResident();

// The persons of the reduction: none on a non-resident's return; with the
// form's deduction switch on (the deductions taken over from the documents)
// and the withholding statements (sheet kind 3011) in the return, the sum of
// the statements' person counts (17593); otherwise the taxpayer, the spouse
// (96 is 1) and every dependant row whose choice 284 is 1. The reads
// reads above and the switch belong to the reader's list.
CCmxIsValueBCD RvReductionPersons(int deductionSwitch);

// The reduction as it is taken off the tax: at most the income tax it comes
// off (Special Taxation Measures Act art. 41-3-3 (4), which applies the
// Income Tax Act art. 92 (2): the amount credited is limited to the year's
// income tax), a tax that is null or below 0 counting as 0; null while the
// reduction is null. The part of the reduction above the tax is not
// refunded and goes nowhere else.
CCmxIsValueBCD RvReductionWithinTax(const CCmxIsValueBCD& reduction, const CCmxIsValueBCD& tax);

// The reduction of the form whose deduction switch is given: 30,000 for each
// of its persons while the year (item 15) and the total income (7625) allow
// it, else null. A reader lists 15, 7625, the switch and the persons' reads
// above.
CCmxIsValueBCD RvReductionAmount(int deductionSwitch);
