// The retirement income by part: the control works out the general part, the
// short-term part and the part of a specified officer and stores them in the
// plain items 7766 to 7768; three items hand them on to the retirement rows of
// the income-by-kind sheet.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvTaisyokuSyotoku.h"

namespace {

// Splits the retirement income by part and writes the three parts (row 0),
// general first; the control's own value stays null.
class CRvSICM_056XX_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 7769;
    static constexpr int kReads[] = {3237, 3242, 3247, 8302, 8304, 8306, -1};
    explicit CRvSICM_056XX_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CCmxIsValueBCD general;
        CCmxIsValueBCD shortTerm;
        CCmxIsValueBCD officer;
        RvxGetTaisyokuSyotokuKingaku(general, shortTerm, officer);
        CIDObject::zSetBCDValue(Id(7766), 0, general);
        CIDObject::zSetBCDValue(Id(7767), 0, shortTerm);
        CIDObject::zSetBCDValue(Id(7768), 0, officer);
        return 1;
    }
};

RV_ITEM(CRvSICM_05640, CRvCopy<CIDCalcNumber>, 7770, (7767));
RV_ITEM(CRvSICM_05650, CRvCopy<CIDCalcNumber>, 7771, (7768));
RV_ITEM(CRvSICM_05660, CRvChain<CIDCalcNumber>, 7772, (7766, 7767, 7768), "+++");

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Retirement.items.inc"
