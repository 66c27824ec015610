// The rules of the 2015 and 2023 statements of inheritance tax added to the
// acquisition cost, written once: both versions declare their classes under
// their own names over these bases, with their own IDs and detail-sheet kind.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "idlib/CmxIDFunctions.h"

// The addition of an asset row. Reads (asset amount, page divisor, page tax):
// row r is printed on page r / n, n the lines on a page of the detail-sheet
// kind, and reads the divisor and the tax of that page row. The addition is
// tax x amount / divisor, the product formed first and cut once to whole
// yen (Special Taxation Measures Act art. 39 and its order: the tax times
// the asset's share of the taxable value), as the 2014 version forms it:
// a tax of 3,000,000 on 10,000,000 of 30,000,000 adds 1,000,000 (the share
// taken first gave 999,999). Null while the amount is null, or the divisor
// is null or 0 (a page row that does not exist reads null).
class CRvZ090AssetAddition : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ090AssetAddition(const CRvIdMap& map, int id, const int* reads, int detailKind)
        : CRvCalc(map), m_Kind(detailKind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        const int lines = RvxGetMeisaiNumberOfLinesOnPage(m_Kind);
        if (amount.IsNull() || lines < 1)
            return 1;
        const int page = (GetIdx() < 0 ? 0 : GetIdx()) / lines;
        const CCmxIsValueBCD divisor = CIDObject::zGetBCDValue(ReadAt(1), page);
        if (divisor.IsNull() || divisor == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxMulDivBCD(CIDObject::zGetBCDValue(ReadAt(2), page), amount, divisor, 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    int m_Kind;
};

// The sum of the read items at the own page row; null when all are null.
class CRvZ090PageSum : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ090PageSum(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CmxGetAddBCDValue(GetRelation(), GetIdx() < 0 ? 0 : GetIdx());
        return 1;
    }
};

// Reads (a, b) of the own page row: a - b, below 0 raised to 0; null when
// both are null.
class CRvZ090FlooredDifference : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ090FlooredDifference(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = RvxNotNullMinusValueToZero(GetBCDValue(ReadAt(0)) - GetBCDValue(ReadAt(1)));
        return 1;
    }
};
