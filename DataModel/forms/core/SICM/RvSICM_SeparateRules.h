// The rules that the separately taxed categories of a loss return share.
//
// Three amounts of the loss return are spread over categories in a fixed
// order, each category taking at most its own amount: the carried-forward loss
// over the five land-and-building categories, the carried-forward stock loss
// over the two stock-transfer categories, and the excess of the income
// deductions over all nine categories. A chain is declared as the ordered list
// of its share items; each share's reads are the amount to spread, the shares
// (or totals of shares) taken before it in the chain's order, and last its
// category's amount:
//
//     RV_ITEM(CRvSICM_05060_K2K, CRvSICMShare, 7650, (7648, 7649, 7632));
//
// There is no running remainder item: each share works out what is still to
// be spread from the amount and the earlier shares itself.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

// Reads (amount to spread, earlier shares..., category amount): the smaller
// (RvxGetSmalKingaku, null counting as 0 and the chosen amount kept with its
// null state) of the amount less each earlier share, left to right, and the
// category amount. What the categories do not take is taken by no item.
class CRvSICMShare : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMShare(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const int last = ReadCount() - 1;
        m_Value = RvxGetSmalKingaku(PoolLeft(last), GetBCDValue(ReadAt(last)));
        return 1;
    }

    // The amount to spread (read 0) less each earlier share (reads 1 to
    // end - 1).
    CCmxIsValueBCD PoolLeft(int end)
    {
        CCmxIsValueBCD left = GetBCDValue(ReadAt(0));
        for (int i = 1; i < end; ++i)
            left = left - GetBCDValue(ReadAt(i));
        return left;
    }
};
