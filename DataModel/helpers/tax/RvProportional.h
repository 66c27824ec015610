// The exact sum of ratios entered as fractions (a numerator item and a
// denominator item per row), to tell whether an amount divided among several
// parties is divided completely.
#pragma once

#include "fields/IDObject.h"
#include "platform/mfc/Collections.h"
#include "values/CmxIsValueBCD.h"

class CRvxProportional {
public:
    CRvxProportional() = default;
    virtual ~CRvxProportional() = default;

    // Adds the fraction (numerator item, row) / (denominator item, row);
    // missing items give null parts.
    void AddWariai(int numeratorID, int numeratorRow, int denominatorID, int denominatorRow);
    // Adds the fraction of every row when both items have the same row
    // count; otherwise nothing.
    void AddWariai(int numeratorID, int denominatorID);

    // 1 with the reduced sum of all fractions (both null when there is none
    // to add); 0 when a fraction has a numerator without a denominator or a
    // denominator of 0. Fractions without both parts are left out, a
    // denominator without a numerator counts as 0, a negative denominator
    // turns both signs.
    int GetTotalValue(CCmxIsValueBCD& numerator, CCmxIsValueBCD& denominator);
    // 1 when the sum is exactly one (also for no fractions: two nulls).
    int IsJustDivide();

private:
    CArray<CCmxIsValueBCD, const CCmxIsValueBCD&> m_Numerators;
    CArray<CCmxIsValueBCD, const CCmxIsValueBCD&> m_Denominators;
};
