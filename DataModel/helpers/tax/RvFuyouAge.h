// Ages as the tax law counts them (a person born on 1 January reaches the
// next age within the old year), the age band of a dependant and the
// dependant kind code that the deduction rules use.
#pragma once

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"

// Age band of a dependant.
enum RvFuyouKubunCategory : int {
    RvFuyouKubunCategoryIppan = 0,    // general
    RvFuyouKubunCategoryTokutei = 1,  // specified dependant, 19 to 22
    RvFuyouKubunCategoryRoujin = 2,   // elderly, 70 and over
    RvFuyouKubunCategoryNensyou = 3,  // young, 0 to 15
};

// The Western year of base less the birth year, plus 1 for a birth on
// 1 January. Both dates are expected to be set.
int RvxAgeCalc(CCmxIsValueFmDate birth, CCmxIsValueFmDate base);
// The same with the date of (itemId, row) as base.
int RvxAgeCalc(CCmxIsValueFmDate birth, int itemId, int row);

// The age for resident tax: the same, plus 1 for a birth on 1 or 2 January.
int RvxAgeCalcJyu(CCmxIsValueFmDate birth, CCmxIsValueFmDate base);
int RvxAgeCalcJyu(CCmxIsValueFmDate birth, int itemId, int row);

// A dependant's age: -1 for a null birth date; on the deceased person's
// return (form kind 410 selected) with a date in item 11811, the full years
// on that date of a person born one day earlier; otherwise RvxAgeCalc on the
// return's year date (item 10).
int RvxGetFuyoAge(CCmxIsValueFmDate birth);
int RvxGetFuyoAge(int itemId, int row);

// The age band of a whole-number age; null and negative ages are general.
RvFuyouKubunCategory RvxFuyouKubunCategoryHantei(CCmxIsValueBCD age);
RvFuyouKubunCategory RvxFuyouKubunCategoryHantei(int ageItemId, int row);

// The dependant kind: the band of the age item (at the row) picks the band's
// choice list, and the kind item's stored position (at the row) its code;
// -1 when the list has no such position.
RvFuyouKubun RvxGetFuyouKubun(int ageItemId, int kindItemId, int row);
