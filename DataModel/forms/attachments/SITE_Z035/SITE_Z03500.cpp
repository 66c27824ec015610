// The lease transfer statement ("リース譲渡の収入金額及び費用額の総収入金額及び
// 必要経費算入の明細書", sheet kind 7035): a switch and two grand totals over all
// rows, page rows in which one figure is 20 % of a difference, and detail
// rows with one sum.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z03500_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 21603, (21602));
RV_ITEM(CRvSITE_Z03500_00360, CRvChain<CIDInputCalcNumber>, 21604, (21638, 21615), "SS");
RV_ITEM(CRvSITE_Z03500_00370, CRvChain<CIDInputCalcNumber>, 21605, (21642, 21619), "SS");

// 20 % of the revenue less 21608, rounded down to whole units; null while
// the difference is.
class CRvSITE_Z03500_00230 : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 21609;
    static constexpr int kReads[] = {21607, 21608, -1};
    explicit CRvSITE_Z03500_00230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD difference = Num(21607) - Num(21608);
        if (!difference.IsNull())
            m_Value = CmxRoundBCD(difference * CCmxIsValueBCD("0.2"), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

RV_ITEM(CRvSITE_Z03500_00260, CRvChain<CRvRows<CIDInputCalcNumber>>, 21612, (21607, 21609), "+-");
RV_ITEM(CRvSITE_Z03500_00290, CRvChain<CRvRows<CIDInputCalcNumber>>, 21615, (21610, 21613), "++");
RV_ITEM(CRvSITE_Z03500_00130, CRvChain<CRvRows<CIDInputCalcNumber>>, 21638, (21633, 21636), "++");

// The parts of the detail row's date follow the date's rows; the era names
// are of the two-kanji form.
RV_ITEM(CRvSITE_Z03500_21625, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21625, (), 21624, 0);
RV_ITEM(CRvSITE_Z03500_21626, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21626, (), 21624);
RV_ITEM(CRvSITE_Z03500_21627, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21627, (), 21624);
RV_ITEM(CRvSITE_Z03500_21628, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21628, (), 21624);

RV_GROUP(CRvSITE_Z03500_Page_Struct, 21623,
         (21606, 21607, 21608, 21609, 21610, 21611, 21612, 21613, 21614, 21615, 21616, 21617, 21618, 21619, 21620,
          21621, 21622));
RV_GROUP(CRvSITE_Z03500_Meisai_Struct, 21646,
         (21624, 21629, 21630, 21631, 21632, 21633, 21634, 21635, 21636, 21637, 21638, 21639, 21640, 21641, 21642,
          21643, 21644, 21645));

}  // namespace

RV_MAKE(21622, CCmxIDGrowAutoNumber, 0)
RV_MAKE(21624, CCmxIDGrowGroupDate, RV_ID(21625), RV_ID(21626), RV_ID(21627), RV_ID(21628))
RV_MAKE(21645, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z035/SITE_Z03500.items.inc"
