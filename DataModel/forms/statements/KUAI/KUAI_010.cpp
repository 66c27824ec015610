// Page 1 of the blue statement for business income: the profit and loss
// statement (sales and cost of sales, the expense lines, the reserve lines,
// the income before the blue special deduction, the deduction and the
// income), with the header items of the taxpayer's copy and of the submitted
// copy (KUAI_01P).
//
// The other-income statement is the same page: the offset copy KUAI_S_010
// below. The two copies read each other's own income before the deduction
// (3935, 3941, 3948 and 6283, 6289, 6296).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

RV_OFFSET_COPY(KUAI_S_010, CRvKUAI_, CRvKUAI_S_,
               RV_SHIFT(381, 390, 36) RV_SHIFT(3875, 4080, 2348) RV_SHIFT(4085, 4085, 2348) RV_SHIFT(4147, 4147, 2348)
                   RV_SHIFT(4252, 4252, 2348) RV_SHIFT(5986, 6063, 157),
               RV_MOVE(6283, 3935) RV_MOVE(6289, 3941) RV_MOVE(6296, 3948), );

namespace {

// --- header -----------------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_010_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 3875, (381, 12));
RV_ITEM(CRvKUAI_010_00010_PrnStr, CRvFormat<CIDCalcString>, 3876, (3875), "%02d");
RV_ITEM(CRvKUAI_010_00020, CRvCopy<CIDInputCalcString>, 3877, (29));
RV_ITEM(CRvKUAI_010_00030, CRvCopy<CIDInputCalcString>, 3878, (30));
RV_ITEM(CRvKUAI_010_00040, CRvCopy<CIDInputCalcString>, 3879, (51));
RV_ITEM(CRvKUAI_010_00050, CRvCopy<CIDInputCalcString>, 3880, (52));
RV_ITEM(CRvKUAI_010_00060, CRvCopy<CIDInputCalcString>, 3881, (44));
RV_ITEM(CRvKUAI_010_00080, CRvCopy<CIDInputCalcString>, 3882, (46));
RV_ITEM(CRvKUAI_010_00120, CRvCopy<CIDInputCalcString>, 3883, (3));
RV_ITEM(CRvKUAI_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 3884, (382, 3883));
RV_ITEM(CRvKUAI_010_00130, CRvCopy<CIDInputCalcString>, 3885, (4));
RV_ITEM(CRvKUAI_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 3886, (383, 3885));
RV_ITEM(CRvKUAI_010_00140, CRvCopy<CIDInputCalcString>, 3887, (37));
RV_ITEM(CRvKUAI_010_00150, CRvCopy<CIDInputCalcString>, 3888, (53));
RV_ITEM(CRvKUAI_010_00210, CRvCopy<CIDCalcString>, 3890, (182));
RV_ITEM(CRvKUAI_010_00220_Prn, CRvGatedCopy<CIDCalcString>, 3891, (384, 20));

// The accounting period, which the user may switch to input and change.
RV_ITEM(CRvKUAI_010_00322, CRvConst<CIDInputCalcString>, 3892, (), "1");
RV_ITEM(CRvKUAI_010_00324, CRvConst<CIDInputCalcString>, 3893, (), "1");
RV_ITEM(CRvKUAI_010_00332, CRvConst<CIDInputCalcString>, 3894, (), "12");
RV_ITEM(CRvKUAI_010_00334, CRvConst<CIDInputCalcString>, 3895, (), "31");

// --- sales and cost of sales ------------------------------------------------------------------------

RV_ITEM(CRvKUAI_010_00340, CRvCopy<CIDInputCalcNumber>, 3897, (3987));
RV_ITEM(CRvKUAI_010_00360, CRvChain<CIDInputCalcNumber>, 3899, (4001, 4252), "++");
RV_ITEM(CRvKUAI_010_00370, CRvChain<CIDCalcNumber>, 3900, (3898, 3899), "++");
RV_ITEM(CRvKUAI_010_00390, CRvChain<CIDCalcNumber>, 3902, (3900, 3901), "+-");
RV_ITEM(CRvKUAI_010_00400, CRvChain<CIDCalcNumber>, 3903, (3897, 3902), "+-");

// --- expenses ---------------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_010_00510, CRvCopy<CIDInputCalcNumber>, 3914, (4085));
RV_ITEM(CRvKUAI_010_00530, CRvCopy<CIDInputCalcNumber>, 3916, (4019));
RV_ITEM(CRvKUAI_010_00550, CRvChain<CIDInputCalcNumber>, 3918, (4147), "S");
RV_ITEM(CRvKUAI_010_00560, CRvChain<CIDInputCalcNumber>, 3919, (4061), "S");
// The seventeen named lines, the six free lines' amounts and the sundries.
RV_ITEM(CRvKUAI_010_00710, CRvChain<CIDCalcNumber>, 3934,
        (3904, 3905, 3906, 3907, 3908, 3909, 3910, 3911, 3912, 3913, 3914, 3915, 3916, 3917, 3918, 3919, 3920, 3922,
         3924, 3926, 3928, 3930, 3932, 3933),
        "++++++++++++++++++++++++");
RV_ITEM(CRvKUAI_010_00720, CRvChain<CIDCalcNumber>, 3935, (3903, 3934), "+-");

// --- reserves ---------------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_010_00780, CRvChain<CIDCalcNumber>, 3941, (3936, 3938, 3940), "+++");
RV_ITEM(CRvKUAI_010_00790, CRvCopy<CIDInputCalcNumber>, 3942, (4024));
RV_ITEM(CRvKUAI_010_00800, CRvCopy<CIDInputCalcNumber>, 3943, (4009));
RV_ITEM(CRvKUAI_010_00850, CRvChain<CIDCalcNumber>, 3948, (3942, 3943, 3945, 3947), "++++");

// --- income -----------------------------------------------------------------------------------------

// The income before the deduction on the ordinary line while the label 3954
// is empty, on the alternative line (with the label) while it has a text.
RV_ITEM(CRvKUAI_010_00860, CRvByLabel<CIDCalcNumber>, 3951, (3953, 3954), RvLabel::WhenEmpty);
RV_ITEM(CRvKUAI_010_00940, CRvByLabel<CIDCalcNumber>, 3950, (3953, 3954), RvLabel::WhenSet);
RV_ITEM(CRvKUAI_010_00950, CRvCopy<CIDCalcString>, 3952, (3954));

// The blue special deduction that page 2 computes for the choice 4028: 4030
// for 650,000 and 550,000, 4032 for 100,000, nothing without a choice.
inline constexpr RvPick kDeductionLines[] = {{1, 1}, {2, 1}, {3, 2}, {-1, -1}};
RV_ITEM(CRvKUAI_010_00870, CRvByCode<CIDCalcNumber>, 3955, (4028, 4030, 4032), RvxGetAoiroTokubetuKoujyoValue,
        kDeductionLines);
RV_ITEM(CRvKUAI_010_00880, CRvChain<CIDInputCalcNumber>, 3957, (3953, 3955, 3956), "+--");

// The income before the blue special deduction. P is the page's own income
// ((3935 + 3941) - 3948). Without the home workers' special rule (7780) the
// value is P. Under the rule the special-rule statement gives S, the income of
// both general statements together: a statement alone takes S; with both
// selected, a copy whose own income is not above 0 keeps it, a copy whose
// partner's own income Q is not above 0 takes S - Q, and otherwise S is split
// in the ratio P : Q in whole units. The business copy rounds its share up
// when P >= Q; the other-income copy rounds up only when its own income is
// the larger and down on a tie, so that the two shares always add up to S.
class CRvKUAI_010_D6110_Kingaku : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3953;
    static constexpr int kReads[] = {20629, 20635, 20636, 3935, 3941, 3948, 6283, 6289, 6296, 375, 371, 7780, -1};
    explicit CRvKUAI_010_D6110_Kingaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD own = (Num(3935) + Num(3941)) - Num(3948);
        if (!IsTrue(7780)) {
            m_Value = own;
            return 1;
        }
        const CCmxIsValueBCD both = (NumAt(20629, 0) - NumAt(20635, 0)) - NumAt(20636, 0);
        if (RvAxChkSinkokusyoKubun(70) != 1 || RvAxChkSinkokusyoKubun(80) != 1) {
            m_Value = both;
            return 1;
        }
        if (own <= zero) {
            m_Value = own;
            return 1;
        }
        const CCmxIsValueBCD other = (NumAt(6283, 0) + NumAt(6289, 0)) - NumAt(6296, 0);
        if (other <= zero) {
            m_Value = both - other;
            return 1;
        }
        const bool businessCopy = Id(kId) == kId;
        const bool roundUp = businessCopy ? own >= other : own > other;
        m_Value = CmxRoundBCD(both * own / (own + other), 0, roundUp ? CMX_ROUND_UP : CMX_ROUND_DOWN);
        return 1;
    }
};

// The mark of the home workers' special rule: "(特)" while the rule applies
// and the income before the deduction has a value.
class CRvKUAI_010_00920 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 3949;
    static constexpr int kReads[] = {7780, 3953, -1};
    explicit CRvKUAI_010_00920(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (IsTrue(7780) && !NumAt(3953, 0).IsNull())
            m_Value = CCmxIsValueString(CString("(特)"));
        return 1;
    }
};

// The special-case difference of the doctors' attachment (6063, a loss
// counting 0); null when the social-insurance revenue (6057) is above
// 50,000,000 or the total revenue (6020) above 70,000,000. Both limits pass.
class CRvKUAI_010_00880A : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 3956;
    static constexpr int kReads[] = {6057, 6020, 6063, -1};
    explicit CRvKUAI_010_00880A(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NumAt(6057, 0) > CCmxIsValueBCD("50000000") || NumAt(6020, 0) > CCmxIsValueBCD("70000000"))
            return 1;
        const CCmxIsValueBCD difference = NumAt(6063, 0);
        if (difference.IsNull())
            return 1;
        m_Value = difference < CCmxIsValueBCD(0) ? CCmxIsValueBCD("0") : difference;
        return 1;
    }
};

// The note of the special-case difference: "措置法差額　1,234,567円" while it
// has a value.
class CRvKUAI_010_00960 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 3958;
    static constexpr int kReads[] = {3956, -1};
    explicit CRvKUAI_010_00960(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD difference = Num(3956);
        if (difference.IsNull())
            return 1;
        CString text;
        text.Format("措置法差額　%s円", difference.GetString(64, -1, -1, -1, 0).GetString());
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

// --- the submitted copy's header --------------------------------------------------------------------

RV_ITEM(CRvKUAI_01P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 3960, (387, 12));
RV_ITEM(CRvKUAI_01P_00010_PrnStr, CRvFormat<CIDCalcString>, 3961, (3960), "%02d");
RV_ITEM(CRvKUAI_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 3962, (388, 3883));
RV_ITEM(CRvKUAI_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 3963, (389, 3885));
RV_ITEM(CRvKUAI_01P_00220_Prn, CRvGatedCopy<CIDCalcString>, 3964, (390, 20));

}  // namespace

#include "DataModel/forms/statements/KUAI/KUAI_010.items.inc"
