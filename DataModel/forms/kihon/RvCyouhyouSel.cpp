#include "DataModel/forms/kihon/RvCyouhyouSel.h"

#include "idlib/CmxIDFunctions.h"

CRvCyouhyouSel_Struct::CRvCyouhyouSel_Struct() : CCmxIDStruct(-1)
{
    IDEntry(376, nullptr);
    static const int members[] = {371, 372, 373, 374, 375, 377, -1};
    StructIDEntry(members);
}

CRvCyouhyouName::CRvCyouhyouName() : CIDCalcString(-1)
{
    static const int reads[] = {359, 360, 375, -1};
    IDEntry(374, reads);
}

int CRvCyouhyouName::Calc()
{
    const CCmxIsValueBCD kind = GetBCDValue(375);
    m_Value = CmxLookupValueString(360, CCmxIDSearchKey(kind), 359);
    return 1;
}
