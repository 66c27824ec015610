// The retirement-benefit reserve statement ("退職給与引当金に関する明細書", sheet
// kind 7012, group "Z01200Group"): differences, 6 % of an amount, and the
// reserve left after a seventh of a product, kept from going below 0.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

inline constexpr RvProportion kSixPercent = {RvProportionOrder::ByRate, "0.06", 0, CMX_ROUND_DOWN};

// Reads (amount, factor, factor): the amount less the product of the two
// factors divided by 7, the yen below dropped, not below 0. An empty product
// takes nothing off; null only while the amount and the product are null.
class CRvSITE_Z01200_00280 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 20722;
    static constexpr int kReads[] = {20721, 20719, 20715, -1};
    explicit CRvSITE_Z01200_00280(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueBCD product = Num(20719) * Num(20715);
        if (!product.IsNull())
            product = product / CCmxIsValueBCD(7);
        CCmxIsValueBCD result = CmxRoundBCD(Num(20721) - product, 0, CMX_ROUND_DOWN);
        if (!result.IsNull() && result < CCmxIsValueBCD(0))
            result = CCmxIsValueBCD(0);
        m_Value = result;
        return 1;
    }
};

RV_ITEM(CRvSITE_Z01200_00050, CRvChain<CIDInputCalcNumber>, 20695, (20693, 20694), "+-");
RV_ITEM(CRvSITE_Z01200_00080, CRvChain<CIDInputCalcNumber>, 20698, (20696, 20697), "+-");
RV_ITEM(CRvSITE_Z01200_00090, CRvChain<CIDInputCalcNumber>, 20699, (20695, 20698), "+-");
RV_ITEM(CRvSITE_Z01200_00110, CRvProportion<CIDInputCalcNumber>, 20701, (20700), kSixPercent);
RV_ITEM(CRvSITE_Z01200_00250, CRvChain<CIDInputCalcNumber>, 20719, (20716, 20718), "+-");
RV_ITEM(CRvSITE_Z01200_00300, CRvChain<CIDInputCalcNumber>, 20724, (20723, 20720, 20722), "++-");

}  // namespace

RV_MAKE(20710, CCmxIDGroupDate, RV_ID(20711), RV_ID(20712), RV_ID(20713), RV_ID(20714))
RV_MAKE(20711, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_Z008/SITE_Z01200.items.inc"
