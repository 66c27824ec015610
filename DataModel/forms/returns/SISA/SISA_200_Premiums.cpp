// Return form A, page 2: the four pairs of insurance-premium lines 00355 to
// 00390 and the person-status marks 00410 to 00460.
//
// Each is the hidden twin of a visible generic item (its ID minus one) that
// shows the twin while the page's control 8827 is off. The premium lines copy
// the shared page-2 items (row 0); the marks tell whether dialog D3360 holds
// a widow deduction (and for which reason) or a working-student deduction:
// an amount of 0 counts, no amount does not; the marks are never null.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// --- the premium lines -------------------------------------------------------------------------

RV_ITEM(CRvSISA_200_00355_Disable, CRvCopy<CIDInputCalcString>, 8711, (9686));
RV_ITEM(CRvSISA_200_00360_Disable, CRvCopy<CIDInputCalcNumber>, 8713, (9687));
RV_ITEM(CRvSISA_200_00365_Disable, CRvCopy<CIDInputCalcString>, 8723, (9692));
RV_ITEM(CRvSISA_200_00370_Disable, CRvCopy<CIDInputCalcNumber>, 8725, (9693));
RV_ITEM(CRvSISA_200_00375_Disable, CRvCopy<CIDInputCalcString>, 8735, (9698));
RV_ITEM(CRvSISA_200_00380_Disable, CRvCopy<CIDInputCalcNumber>, 8737, (9699));
RV_ITEM(CRvSISA_200_00385_Disable, CRvCopy<CIDInputCalcString>, 8741, (9701));
RV_ITEM(CRvSISA_200_00390_Disable, CRvCopy<CIDInputCalcNumber>, 8743, (9702));

// --- the person-status marks -------------------------------------------------------------------

RV_ITEM(CRvSISA_200_00410_Disable, CRvFlagOf<CIDCalcBOOL>, 8747, (8818), RvTest::NotEmpty);
RV_ITEM(CRvSISA_200_00460_Disable, CRvFlagOf<CIDCalcBOOL>, 8759, (8820), RvTest::NotEmpty);

// Reads (widow deduction, widow reason): TRUE while the deduction holds an
// amount and the reason's code is the line's, else FALSE.
class CRvSISAWidowReason : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISAWidowReason(const CRvIdMap& map, int id, const int* reads, int reason) : CRvCalc(map), m_Reason(reason)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const bool widow = !Num(8818).IsNull();
        m_Value = CCmxIsValueBOOL(widow && RvxGetKafuKubunSentaku(Id(72), RowOf(72)) == m_Reason ? 1 : 0);
        return 1;
    }

    int m_Reason;
};

// The reasons: bereaved (1), spouse missing (2), divorced (3), spouse not
// returned (4).
RV_ITEM(CRvSISA_200_00420_Disable, CRvSISAWidowReason, 8749, (8818, 72), 1);
RV_ITEM(CRvSISA_200_00430_Disable, CRvSISAWidowReason, 8751, (8818, 72), 2);
RV_ITEM(CRvSISA_200_00440_Disable, CRvSISAWidowReason, 8753, (8818, 72), 3);
RV_ITEM(CRvSISA_200_00450_Disable, CRvSISAWidowReason, 8755, (8818, 72), 4);

}  // namespace

// The visible items: each shows its twin (the next ID) while 8827 is off.
RV_MAKE(8710, CCmxIDICDisable, RV_ID(8827), RV_ID(8711), 1)
RV_MAKE(8712, CCmxIDICDisable, RV_ID(8827), RV_ID(8713), 1)
RV_MAKE(8722, CCmxIDICDisable, RV_ID(8827), RV_ID(8723), 1)
RV_MAKE(8724, CCmxIDICDisable, RV_ID(8827), RV_ID(8725), 1)
RV_MAKE(8734, CCmxIDICDisable, RV_ID(8827), RV_ID(8735), 1)
RV_MAKE(8736, CCmxIDICDisable, RV_ID(8827), RV_ID(8737), 1)
RV_MAKE(8740, CCmxIDICDisable, RV_ID(8827), RV_ID(8741), 1)
RV_MAKE(8742, CCmxIDICDisable, RV_ID(8827), RV_ID(8743), 1)
RV_MAKE(8746, CCmxIDDisable, RV_ID(8827), RV_ID(8747), 1)
RV_MAKE(8748, CCmxIDDisable, RV_ID(8827), RV_ID(8749), 1)
RV_MAKE(8750, CCmxIDDisable, RV_ID(8827), RV_ID(8751), 1)
RV_MAKE(8752, CCmxIDDisable, RV_ID(8827), RV_ID(8753), 1)
RV_MAKE(8754, CCmxIDDisable, RV_ID(8827), RV_ID(8755), 1)
RV_MAKE(8758, CCmxIDDisable, RV_ID(8827), RV_ID(8759), 1)

#include "DataModel/forms/returns/SISA/SISA_200_Premiums.items.inc"
