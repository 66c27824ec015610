// The limited liability partnership income statement, second sheet: one
// amount apportioned by three shares, and the first share's part again by
// two sub-shares. Each share is formed product first and rounded once, at
// the end, to whole yen with the part below dropped.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// Reads (amount, share, sub-share, sum of the sub-shares, sum of the
// shares): amount × share × sub-share ÷ (sum × sum of the sub-shares), the
// products formed first and the exact share cut once; null while either sum
// is null or 0.
class CRvZ029SubShare : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ029SubShare(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD subShares = GetBCDValue(ReadAt(3));
        const CCmxIsValueBCD shares = GetBCDValue(ReadAt(4));
        if (shares.IsNull() || shares == CCmxIsValueBCD(0) || subShares.IsNull() || subShares == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxMulDivBCD(GetBCDValue(ReadAt(0)) * GetBCDValue(ReadAt(1)), GetBCDValue(ReadAt(2)),
                               shares * subShares, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

inline constexpr RvProportion kByShare = {RvProportionOrder::ProductFirst, nullptr, 0, CMX_ROUND_DOWN};

RV_ITEM(CRvSITE_Z029F0_00050, CRvChain<CIDInputCalcNumber>, 21449, (21447, 21448), "++");
RV_ITEM(CRvSITE_Z029F0_00080, CRvChain<CIDInputCalcNumber>, 21452, (21446, 21450, 21451), "+++");
RV_ITEM(CRvSITE_Z029F0_00090, CRvZ029SubShare, 21453, (21445, 21446, 21447, 21449, 21452));
RV_ITEM(CRvSITE_Z029F0_00110, CRvZ029SubShare, 21455, (21445, 21446, 21448, 21449, 21452));
RV_ITEM(CRvSITE_Z029F0_00130, CRvProportion<CIDInputCalcNumber>, 21457, (21445, 21450, 21452), kByShare);
RV_ITEM(CRvSITE_Z029F0_00150, CRvProportion<CIDInputCalcNumber>, 21459, (21445, 21451, 21452), kByShare);

}  // namespace

#include "DataModel/forms/attachments/SITE_Z029/SITE_Z029F0.items.inc"
