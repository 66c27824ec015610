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
// kind, and reads the divisor and the tax of that page row. The amount is
// divided by the divisor first and the tax multiplied by the quotient after,
// cut to whole yen; so where the quotient is not exact in the decimal type
// the result can fall a yen below the product taken first. Null while the
// amount is null, or the divisor is null or 0 (a page row that does not exist
// reads null).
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
        const CCmxIsValueBCD share = amount / divisor;
        m_Value = CmxRoundBCD(CIDObject::zGetBCDValue(ReadAt(2), page) * share, 0, CMX_ROUND_DOWN);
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
