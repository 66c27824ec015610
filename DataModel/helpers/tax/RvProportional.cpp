#include "DataModel/helpers/tax/RvProportional.h"

void CRvxProportional::AddWariai(int numeratorID, int numeratorRow, int denominatorID, int denominatorRow)
{
    m_Numerators.Add(CIDObject::zGetBCDValue(numeratorID, numeratorRow));
    m_Denominators.Add(CIDObject::zGetBCDValue(denominatorID, denominatorRow));
}

void CRvxProportional::AddWariai(int numeratorID, int denominatorID)
{
    const int rows = CIDObject::zGetArraySize(numeratorID);
    if (rows != CIDObject::zGetArraySize(denominatorID))
        return;
    for (int i = 0; i < rows; ++i)
        AddWariai(numeratorID, i, denominatorID, i);
}

int CRvxProportional::GetTotalValue(CCmxIsValueBCD& numerator, CCmxIsValueBCD& denominator)
{
    numerator.Clear();
    denominator.Clear();
    // Both arrays grow together; should they ever differ, a fraction without
    // its denominator is an invalid one.
    if (m_Numerators.GetSize() != m_Denominators.GetSize())
        return 0;

    bool any = false;
    CCmxIsValueBCD n, d;
    const CCmxIsValueBCD zero(0);
    for (INT_PTR i = 0; i < m_Numerators.GetSize(); ++i) {
        CCmxIsValueBCD ni = m_Numerators[i];
        CCmxIsValueBCD di = m_Denominators[i];
        if (ni.IsNull() && di.IsNull())
            continue;
        if (di.IsNull() || di == zero)
            return 0;
        if (ni.IsNull())
            ni = zero;
        if (di < zero) {
            ni = -ni;
            di = -di;
        }
        if (!any) {
            n = ni;
            d = di;
            any = true;
            continue;
        }
        const CCmxIsValueBCD l = CmxLCM(di, d);
        n = n * (l / d) + ni * (l / di);
        d = l;
        CmxReduce(n, d);
    }
    if (!any)
        return 1;
    // A single fraction is given reduced too, as every sum is.
    CmxReduce(n, d);
    numerator = n;
    denominator = d;
    return 1;
}

int CRvxProportional::IsJustDivide()
{
    CCmxIsValueBCD n, d;
    if (!GetTotalValue(n, d))
        return 0;
    return n == d ? 1 : 0;
}
