// What the depreciation items of the asset rows and of the asset dialog share:
// the family of a row told by its first item, and the depreciation
// calculators in the form the kit's helper items call (an argument and the
// row). The argument is the family's first item (the asset name), given as an
// item ID so that an offset copy of the rows moves it to its own family.
#pragma once

#include "DataModel/helpers/engines/RvGenkaCalc.h"

// The family whose asset name is item firstItem (0 the dialog, 1 to 5 the
// statements' rows); -1 for an item that is no family's asset name, for which
// every calculator gives null.
inline RvxCalcGenkaIDKind RvGenkaFamilyOf(int firstItem)
{
    for (int k = RVX_GENKA_ID_DIALOG; k <= RVX_GENKA_ID_ZATU; ++k) {
        const auto family = static_cast<RvxCalcGenkaIDKind>(k);
        if (RvxCalcGenkaSlotID(family, RVX_GENKA_SLOT_NAME) == firstItem)
            return family;
    }
    return static_cast<RvxCalcGenkaIDKind>(-1);
}

// The calculator F for the family of firstItem at the row.
template <CCmxIsValueBCD (*F)(RvxCalcGenkaIDKind, int)>
CCmxIsValueBCD RvGenkaAmount(int firstItem, int row)
{
    return F(RvGenkaFamilyOf(firstItem), row);
}

template <CCmxIsValueString (*F)(RvxCalcGenkaIDKind, int)>
CCmxIsValueString RvGenkaText(int firstItem, int row)
{
    return F(RvGenkaFamilyOf(firstItem), row);
}
