// Page 2 of the attachment on listed-share losses: the transfer losses of
// listed shares brought forward from the three years before (A the third,
// B the second, C the year before), deducted oldest first from this year's
// listed-share transfer income and then from the dividend income that page
// 1's offset left, and what is carried on. A loss of year A that is not used
// up is not carried further; those of years B and C are.
#include "DataModel/forms/attachments/SITE_KI/SITE_KI_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// --- the years ---------------------------------------------------------------------------------------

// The years before the return's year (item 10): A three, B two, C one.
RV_ITEM(CRvSITE_KIF2_00010, CRvYearBefore<CCmxIDCalcGroupDate>, 12043, (10), 3, 12044, 12045, 12046, 12047);
RV_ITEM(CRvSITE_KIF2_00020, CRvYearBefore<CCmxIDCalcGroupDate>, 12048, (10), 2, 12049, 12050, 12051, 12052);
RV_ITEM(CRvSITE_KIF2_00030, CRvYearBefore<CCmxIDCalcGroupDate>, 12053, (10), 1, 12054, 12055, 12056, 12057);

// --- what is available ---------------------------------------------------------------------------------

// The listed-share transfer income available, never negative: the
// statement's listed income while it is part of the return, else the income
// of the report's first filled row, else empty.
class CRvSITE_KIF2_00050W_A : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 12060;
    static constexpr int kReads[] = {11938, 375,   371,   18258, 18178, 18179, 18180, 18181, 18182, 18183,
                                     18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSITE_KIF2_00050W_A(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(kRvShareStatementKind) != 0)
            m_Value = Num(11938);
        else if (RvAxChkSinkokusyoKubun(kRvShareReportKind) != 0)
            m_Value = RvShareReportIncome();
        return 1;
    }
};

// The dividend income available: page 1's ⑧.
RV_ITEM(CRvSITE_KIF2_00060W_a, CRvCopy<CIDCalcNumber>, 12062, (12037));

// --- year A ----------------------------------------------------------------------------------------------
// Each deduction is empty while the year's loss is; otherwise the smaller of
// what is left and what the loss still holds.

RV_ITEM(CRvSITE_KIF2_00050, CRvSmallerOf<CIDInputCalcNumber>, 12059, (12060, 12058), 1, 0, 1);
RV_ITEM(CRvSITE_KIF2_00060W_b, CRvChain<CIDCalcNumber>, 12063, (12058, 12059), "+-");
RV_ITEM(CRvSITE_KIF2_00060, CRvSmallerOf<CIDInputCalcNumber>, 12061, (12058, 12062, 12063), 0, 1, 2);
RV_ITEM(CRvSITE_KIF2_00080W_B, CRvChain<CIDCalcNumber>, 12066, (12060, 12059), "+-");
RV_ITEM(CRvSITE_KIF2_00090W_c, CRvChain<CIDCalcNumber>, 12068, (12062, 12061), "+-");

// --- year B ----------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KIF2_00080, CRvSmallerOf<CIDInputCalcNumber>, 12065, (12066, 12064), 1, 0, 1);
RV_ITEM(CRvSITE_KIF2_00090W_d, CRvChain<CIDCalcNumber>, 12069, (12064, 12065), "+-");
RV_ITEM(CRvSITE_KIF2_00090, CRvSmallerOf<CIDInputCalcNumber>, 12067, (12064, 12068, 12069), 0, 1, 2);
// Carried on: the loss less both deductions, empty while the loss is.
RV_ITEM(CRvSITE_KIF2_00100, CRvChainUnless<CIDCalcNumber>, 12070, (12064, 12065, 12067), 0, "+--");
RV_ITEM(CRvSITE_KIF2_00120W_C, CRvChain<CIDCalcNumber>, 12073, (12066, 12065), "+-");
RV_ITEM(CRvSITE_KIF2_00130W_e, CRvChain<CIDCalcNumber>, 12075, (12068, 12067), "+-");

// --- year C ----------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KIF2_00120, CRvSmallerOf<CIDInputCalcNumber>, 12072, (12073, 12071), 1, 0, 1);
RV_ITEM(CRvSITE_KIF2_00130W_f, CRvChain<CIDCalcNumber>, 12076, (12071, 12072), "+-");
RV_ITEM(CRvSITE_KIF2_00130, CRvSmallerOf<CIDInputCalcNumber>, 12074, (12071, 12075, 12076), 0, 1, 2);
RV_ITEM(CRvSITE_KIF2_00140, CRvChainUnless<CIDCalcNumber>, 12077, (12071, 12072, 12074), 0, "+--");

// --- totals ------------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KIF2_00290, CRvChain<CIDCalcNumber>, 12078, (12059, 12065, 12072), "+++");
RV_ITEM(CRvSITE_KIF2_00150, CRvChain<CIDCalcNumber>, 12079, (12061, 12067, 12074), "+++");
// This year's loss left after page 1's offset and the losses of years B and
// C not deducted.
RV_ITEM(CRvSITE_KIF2_00160, CRvChain<CIDCalcNumber>, 12080, (12036, 12070, 12077), "+++");
// The dividend income after the deductions, empty while page 1's ⑧ is.
RV_ITEM(CRvSITE_KIF2_00280, CRvChainUnless<CIDCalcNumber>, 12081, (12037, 12079), 0, "+-");

}  // namespace

RV_MAKE(12044, CCmxIDInputGengo, 0)
RV_MAKE(12049, CCmxIDInputGengo, 0)
RV_MAKE(12054, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_KI/SITE_KIF2.items.inc"
