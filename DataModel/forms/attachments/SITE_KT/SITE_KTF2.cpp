// Page 2 of the attachment on specified investment share losses: this year's
// listed-part loss offset against the dividend income, and the losses carried
// from the three years before in two kinds (the first kind against pools A
// and g, the second against pools g and a), deducted oldest year first. The
// losses of the second and the first year before that are not used up are
// carried on; those of the third year before are not.
#include "DataModel/forms/attachments/SITE_KI/SITE_KI_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

inline constexpr int kRightsStatementKind = 300;

// --- this year's listed-part loss against the dividend income ----------------------------------------

// The listed-part loss left: empty while the loss is empty or 0; never
// negative.
class CRvSITE_KTF2_00010 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 12365;
    static constexpr int kReads[] = {12352, 12355, -1};
    explicit CRvSITE_KTF2_00010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD loss = Num(12352);
        if (!loss.IsNull() && loss != CCmxIsValueBCD(0))
            m_Value = loss - Num(12355);
        return 1;
    }
};

// The dividend income left: empty while the dividend income is; never
// negative.
RV_ITEM(CRvSITE_KTF2_00020, CRvChainUnless<CCmxIDCalcPlusNumber>, 12366, (12352, 12355), 1, "-+");

// --- the years ---------------------------------------------------------------------------------------

// The years before the return's year (item 10): three, two and one.
RV_ITEM(CRvSITE_KTF2_00030, CRvYearBefore<CCmxIDCalcGroupDate>, 12367, (10), 3, 12368, 12369, 12370, 12371);
RV_ITEM(CRvSITE_KTF2_00040, CRvYearBefore<CCmxIDCalcGroupDate>, 12372, (10), 2, 12373, 12374, 12375, 12376);
RV_ITEM(CRvSITE_KTF2_00050, CRvYearBefore<CCmxIDCalcGroupDate>, 12377, (10), 1, 12378, 12379, 12380, 12381);

// --- the pools ---------------------------------------------------------------------------------------

// Pool A: the general result after the half offset while the statement is
// part of the return, never negative; else empty.
class CRvSITE_KTF2_00070W_A : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 12384;
    static constexpr int kReads[] = {12103, 375, 371, -1};
    explicit CRvSITE_KTF2_00070W_A(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(kRightsStatementKind) != 0)
            m_Value = Num(12103);
        return 1;
    }
};

// Pool g: the listed income after this year's offset while the statement is
// part of the return, else the income of the report's first filled row less
// page 1's offset; a loss becomes 0.
class CRvSITE_KTF2_00290W_g : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12386;
    static constexpr int kReads[] = {12175, 375,   371,   18258, 18178, 18179, 18180, 18181, 18182, 18183,
                                     18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, 12359, -1};
    explicit CRvSITE_KTF2_00290W_g(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(kRightsStatementKind) != 0)
            m_Value = Num(12175);
        else if (RvAxChkSinkokusyoKubun(kRvShareReportKind) != 0)
            m_Value = RvShareReportIncome() - Num(12359);
        m_Value = RvxNotNullMinusValueToZero(m_Value);
        return 1;
    }
};

// Pool a: the dividend income left.
RV_ITEM(CRvSITE_KTF2_00100W_a, CRvCopy<CIDCalcNumber>, 12392, (12366));

// --- each year -----------------------------------------------------------------------------------------
// Every deduction is empty while its loss is, else the smaller of the pool
// and what is left of the loss; the remainders and pools follow from what the
// deductions hold, so a deduction entered by hand moves them.

// The third year before.
RV_ITEM(CRvSITE_KTF2_00070, CRvSmallerOf<CIDInputCalcNumber>, 12383, (12384, 12382), 1, 0, 1);
RV_ITEM(CRvSITE_KTF2_00290W_h, CRvChain<CIDCalcNumber>, 12387, (12382, 12383), "+-");
RV_ITEM(CRvSITE_KTF2_00290, CRvSmallerOf<CIDInputCalcNumber>, 12385, (12382, 12386, 12387), 0, 1, 2);
RV_ITEM(CRvSITE_KTF2_00090W_B, CRvChain<CIDCalcNumber>, 12390, (12386, 12385), "+-");
RV_ITEM(CRvSITE_KTF2_00090, CRvSmallerOf<CIDInputCalcNumber>, 12389, (12390, 12388), 1, 0, 1);
RV_ITEM(CRvSITE_KTF2_00100W_b, CRvChain<CIDCalcNumber>, 12393, (12388, 12389), "+-");
RV_ITEM(CRvSITE_KTF2_00100, CRvSmallerOf<CIDInputCalcNumber>, 12391, (12388, 12392, 12393), 0, 1, 2);
RV_ITEM(CRvSITE_KTF2_00120W_C, CRvChain<CIDCalcNumber>, 12396, (12384, 12383), "+-");
RV_ITEM(CRvSITE_KTF2_00300W_i, CRvChain<CIDCalcNumber>, 12398, (12390, 12389), "+-");
RV_ITEM(CRvSITE_KTF2_00160W_c, CRvChain<CIDCalcNumber>, 12405, (12392, 12391), "+-");

// The second year before.
RV_ITEM(CRvSITE_KTF2_00120, CRvSmallerOf<CIDInputCalcNumber>, 12395, (12396, 12394), 1, 0, 1);
RV_ITEM(CRvSITE_KTF2_00300W_j, CRvChain<CIDCalcNumber>, 12399, (12394, 12395), "+-");
RV_ITEM(CRvSITE_KTF2_00300, CRvSmallerOf<CIDInputCalcNumber>, 12397, (12394, 12398, 12399), 0, 1, 2);
RV_ITEM(CRvSITE_KTF2_00130, CRvChainUnless<CIDCalcNumber>, 12400, (12394, 12395, 12397), 0, "+--");
RV_ITEM(CRvSITE_KTF2_00150W_D, CRvChain<CIDCalcNumber>, 12403, (12398, 12397), "+-");
RV_ITEM(CRvSITE_KTF2_00150, CRvSmallerOf<CIDInputCalcNumber>, 12402, (12403, 12401), 1, 0, 1);
RV_ITEM(CRvSITE_KTF2_00160W_d, CRvChain<CIDCalcNumber>, 12406, (12401, 12402), "+-");
RV_ITEM(CRvSITE_KTF2_00160, CRvSmallerOf<CIDInputCalcNumber>, 12404, (12401, 12405, 12406), 0, 1, 2);
RV_ITEM(CRvSITE_KTF2_00170, CRvChainUnless<CIDCalcNumber>, 12407, (12401, 12402, 12404), 0, "+--");
RV_ITEM(CRvSITE_KTF2_00190W_E, CRvChain<CIDCalcNumber>, 12410, (12396, 12395), "+-");
RV_ITEM(CRvSITE_KTF2_00310W_k, CRvChain<CIDCalcNumber>, 12412, (12403, 12402), "+-");
RV_ITEM(CRvSITE_KTF2_00230W_e, CRvChain<CIDCalcNumber>, 12419, (12405, 12404), "+-");

// The year before.
RV_ITEM(CRvSITE_KTF2_00190, CRvSmallerOf<CIDInputCalcNumber>, 12409, (12410, 12408), 1, 0, 1);
RV_ITEM(CRvSITE_KTF2_00310W_l, CRvChain<CIDCalcNumber>, 12413, (12408, 12409), "+-");
RV_ITEM(CRvSITE_KTF2_00310, CRvSmallerOf<CIDInputCalcNumber>, 12411, (12408, 12412, 12413), 0, 1, 2);
RV_ITEM(CRvSITE_KTF2_00200, CRvChainUnless<CIDCalcNumber>, 12414, (12408, 12409, 12411), 0, "+--");
RV_ITEM(CRvSITE_KTF2_00220W_F, CRvChain<CIDCalcNumber>, 12417, (12412, 12411), "+-");
RV_ITEM(CRvSITE_KTF2_00220, CRvSmallerOf<CIDInputCalcNumber>, 12416, (12417, 12415), 1, 0, 1);
RV_ITEM(CRvSITE_KTF2_00230W_f, CRvChain<CIDCalcNumber>, 12420, (12415, 12416), "+-");
RV_ITEM(CRvSITE_KTF2_00230, CRvSmallerOf<CIDInputCalcNumber>, 12418, (12415, 12419, 12420), 0, 1, 2);
RV_ITEM(CRvSITE_KTF2_00240, CRvChainUnless<CIDCalcNumber>, 12421, (12415, 12416, 12418), 0, "+--");

// --- totals ----------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KTF2_00320, CRvChain<CIDCalcNumber>, 12422, (12383, 12395, 12409), "+++");
RV_ITEM(CRvSITE_KTF2_00330, CRvChain<CIDCalcNumber>, 12423, (12385, 12397, 12411), "+++");
RV_ITEM(CRvSITE_KTF2_00340, CRvChain<CIDCalcNumber>, 12424, (12389, 12402, 12416), "+++");
RV_ITEM(CRvSITE_KTF2_00250, CRvChain<CIDCalcNumber>, 12425, (12391, 12404, 12418), "+++");
// Carried into the next year: page 1's general-part loss left, the
// listed-part loss left after the dividend offset, and the losses of the
// second and the first year before carried on.
RV_ITEM(CRvSITE_KTF2_00260, CRvChain<CIDCalcNumber>, 12426, (12358, 12365, 12400, 12407, 12414, 12421), "++++++");
// The dividend income after the carried losses, empty while the dividend
// income left is.
RV_ITEM(CRvSITE_KTF2_00270, CRvChainUnless<CIDCalcNumber>, 12427, (12366, 12425), 0, "+-");

}  // namespace

RV_MAKE(12368, CCmxIDInputGengo, 0)
RV_MAKE(12373, CCmxIDInputGengo, 0)
RV_MAKE(12378, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_KT/SITE_KTF2.items.inc"
