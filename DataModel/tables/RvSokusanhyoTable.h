// The quick-calculation tables of the progressive income tax: one for
// ordinary taxable income, one for forest income taxed by the five-fifths
// method (the same brackets with every threshold and deduction five times as
// large, so that no division or multiplication by five happens when the tax
// is computed). Tax = amount x rate - deduction of the first row whose
// threshold the amount reaches.
//
// Rows stand from the highest threshold down; a row of three null amounts ends
// each table. The tables are built once when the library is loaded.
#pragma once

#include "values/CmxIsValueBCD.h"

#include <span>

// One bracket: the row applies to an amount of at least m_Threshold yen.
struct TRvxSokusanhyoData {
    // A row of three null amounts: the end of a table.
    TRvxSokusanhyoData() = default;
    TRvxSokusanhyoData(CCmxIsValueBCD threshold, CCmxIsValueBCD rate, CCmxIsValueBCD deduction);

    CCmxIsValueBCD m_Threshold;  // yen
    CCmxIsValueBCD m_Rate;       // multiplier of the amount
    CCmxIsValueBCD m_Deduction;  // yen subtracted after the multiplication
};

inline constexpr int RV_SOKUSANHYO_ROW_COUNT = 9;  // eight brackets and the end row

// The whole income-tax table, end row included.
std::span<const TRvxSokusanhyoData> RvGetSyotokuZeiSokusanhyo();
// The whole forest-income table, end row included.
std::span<const TRvxSokusanhyoData> RvGetSanrinSokusanhyo();

// The tax on an amount by a table given by its first row (the table must end
// with a row whose threshold is null): null for a null amount; 0 for an amount
// below 0; otherwise amount x rate - deduction of the first row whose threshold
// is at most the amount, cut to whole yen toward zero and 0 when negative.
// Null when no row applies.
CCmxIsValueBCD RvApplySokusanhyo(const TRvxSokusanhyoData* table, const CCmxIsValueBCD& amount);
