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

inline constexpr const char* kRvReductionYear = "2024";
inline constexpr const char* kRvReductionIncomeLimit = "18050000";
inline constexpr const char* kRvReductionPerPerson = "30000";

// The return's year (item 15) and total income allow the reduction.
bool RvReductionYear(const CCmxIsValueBCD& year, const CCmxIsValueBCD& totalIncome);

// The persons of the reduction: with the form's deduction switch on (the
// deductions taken over from the documents) and the withholding statements
// (sheet kind 3011) in the return, the sum of the statements' person counts
// (17593); otherwise the taxpayer, the spouse (96 is 1) and every dependant
// row whose choice 284 is 1. The reads 96, 333, 284, 375, 371, 17593 and the
// switch belong to the reader's list.
CCmxIsValueBCD RvReductionPersons(int deductionSwitch);

// The reduction of the form whose deduction switch is given: 30,000 for each
// of its persons while the year (item 15) and the total income (7625) allow
// it, else null. A reader lists 15, 7625, the switch, 96, 333, 284, 375, 371
// and 17593.
CCmxIsValueBCD RvReductionAmount(int deductionSwitch);
