// Taxes and incomes by quick-calculation tables (amount x rate - deduction of
// the row the amount falls in): the income tax on taxable income, the income
// tax on forest income by the five-fifths method, and the miscellaneous
// income from public pensions after the public-pension deduction.
#pragma once

#include "DataModel/tables/RvSokusanhyoTable.h"
#include "values/CmxIsValueBCD.h"

// Applies a table given by its first row (ended by a row of nulls): null for
// a null amount, 0 below 0, else the first row whose threshold the amount
// reaches, cut to whole yen and not below 0; null when no row applies.
CCmxIsValueBCD RvxCalcSokusanhyo(const TRvxSokusanhyoData* table, const CCmxIsValueBCD& amount);

// Income tax on taxable income (the brackets in force from the 2015 tax year).
CCmxIsValueBCD RvxGetSyotokuZeigakuAfterH27(CCmxIsValueBCD taxableIncome);
// Income tax on taxable forest income; the table carries the five-fifths
// method in its values.
CCmxIsValueBCD RvxGetSyotokuZeigakuSanrinAfterH27(CCmxIsValueBCD taxableForestIncome);

// Miscellaneous income from public pensions: null for a null or negative
// revenue; otherwise the table of the other total income's band (up to
// 10,000,000, a null counting here; up to 20,000,000; above) and of the age
// (below 65, or 65 and over) applied to the revenue.
CCmxIsValueBCD RvxGetKotekiNenkinZatsuShotoku(CCmxIsValueBCD revenue, CCmxIsValueBCD otherIncome, int age);
