// Return form A, page 1: the deductions total, the taxable income and the
// tax on it, the credits, the reconstruction special income tax, the balance
// split into the tax to pay or the refund, the figures of the dialogs behind
// them (foreign tax credit, donation credits, medical expenses, extension of
// payment) and the class codes of this block.
//
// Figures run: total income 8467 less the deductions 8509 gives the taxable
// income 8510; its tax 8512 less the credits gives 8527; less the disaster
// reduction and the 2024 fixed-amount reduction it is 8529, plus 2.1 %
// reconstruction tax 8531; less the foreign tax credit and the like 8533 and
// the withheld tax 8534 it is the balance, shown as the tax to pay 8535
// (whole hundreds) or the refund 8537.
#include "DataModel/forms/returns/SISA/RvSISARules.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"
#include "idlib/CmxIDFunctions.h"

// What the 2024 fixed-amount reduction of form A reads (RvReductionAmount of
// form A's deduction switch 8601, with the persons' reads that
// DataModel/helpers/tax/RvFixedReduction.h names).
#define RV_READS_REDUCTION_A                                                                                      \
    15, 7625, 8601, 96, 333, 284, 375, 371, 17593, 24140, 24141, 24142, 24143, 24144, 24145, 24146, 24147,   \
        24148, 24149, 24150, 24151

namespace {

const CCmxIsValueBCD kZero(0);

// --- the deductions total ------------------------------------------------------------------------

// Item 8500: while the page-2 choice (8601) to take the deductions over from
// the documents is on, the sum of every document row's amount 17582 when the
// documents (form kind 3011) are in the return, else null; while it is off,
// the sum of the nine visible deduction lines. Starts calculated and fixed
// (mode 4); 8501 moves it.
class CRvSISA_100_00500 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8500;
    static constexpr int kReads[] = {8601, 375, 371, 17582, 8468, 8470, 8472, 8474, 8478, 8481, 8488, 8493, 8496, -1};
    explicit CRvSISA_100_00500(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, {IDC_IC_CALC, IDC_IC_CALC_FIXED})
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IsTrue(8601)) {
            if (RvAxChkSinkokusyoKubun(3011))
                m_Value = CmxSum(Id(17582), 0, -1);
            return 1;
        }
        for (int id : {8468, 8470, 8472, 8474, 8478, 8481, 8488, 8493, 8496})
            m_Value = m_Value + Num(id);
        return 1;
    }
};

// Item 8501: the mode of 8500. With the choice off it is calculated and
// fixed (4); with the choice on it is calculated (3) while the documents are
// in the return, which the user may switch to input, else an input (1) that
// starts empty. The common rule: an item in the wanted mode, or in the
// user's input (2) while 3 is wanted, is left alone.
int DeductionsTotalState(const int* reads)
{
    if (!RvIsTrue(reads[0]))
        return 0;
    return RvAxChkSinkokusyoKubun(3011) ? 1 : 2;
}
inline constexpr RvModeTarget kDeductionsTotalTargets[] = {{8500, {4, 3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kDeductionsTotalSwitch = {DeductionsTotalState, kDeductionsTotalTargets};
RV_ITEM(CRvSISA_100_00500_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 8501, (8601, 375, 371), kDeductionsTotalSwitch);

RV_ITEM(CRvSISA_100_00510, CRvCopy<CIDCalcNumber>, 8502, (7577));  // casualty-loss deduction

// Paid and made good, by the medical-deduction kind (the rule both forms
// share).
RV_ITEM(CRvSISA_100_D4520_00040, CRvByCode<CIDInputCalcNumber>, 8504, (7581, 10728, 10785), RvMedicalKind,
        kRvMedicalStatement);
RV_ITEM(CRvSISA_100_D4520_00050, CRvByCode<CIDInputCalcNumber>, 8505, (7581, 10729, 10786), RvMedicalKind,
        kRvMedicalStatement);

// Item 8506: 1 while the medical-expense deduction holds a value and is the
// self-medication deduction, else null.
class CRvSISA_100_01350 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8506;
    static constexpr int kReads[] = {8507, 7581, -1};
    explicit CRvSISA_100_01350(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(8507).IsNull() && Num(7581) == CCmxIsValueBCD(1))
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

RV_ITEM(CRvSISA_100_00520, CRvCopy<CIDCalcNumber>, 8507, (7582));  // medical-expense deduction
RV_ITEM(CRvSISA_100_00530, CRvCopy<CIDCalcNumber>, 8508, (7583));  // donation deduction
RV_ITEM(CRvSISA_100_00540, CRvChain<CIDCalcNumber>, 8509, (8500, 8502, 8507, 8508), "++++");

// --- taxable income and its tax ----------------------------------------------------------------

// Item 8510: total income less the deductions, not below 0, in whole
// thousands (the part below a thousand dropped); null without a total income.
class CRvSISA_100_00550 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8510;
    static constexpr int kReads[] = {8467, 8509, -1};
    explicit CRvSISA_100_00550(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(8467).IsNull())
            return 1;
        CCmxIsValueBCD v = Num(8467) - Num(8509);
        if (v < kZero)
            v = kZero;
        m_Value = CmxRoundBCD(v, 3, CMX_ROUND_DOWN);
        return 1;
    }
};

// Item 8512: the income tax on the taxable income by the brackets.
class CRvSISA_100_00560 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8512;
    static constexpr int kReads[] = {8510, -1};
    explicit CRvSISA_100_00560(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetSyotokuZeigakuAfterH27(Num(8510));
        return 1;
    }
};

RV_ITEM(CRvSISA_100_00570, CRvCopy<CIDInputCalcNumber>, 8513, (7595));  // dividend credit
RV_ITEM(CRvSISA_100_01060, CRvSISAEmptyBox, 8514, ());

// Item 8515: 1 while the total income is at most 30,000,000, the housing-loan
// statement (form kind 200) is not selected, the documents (3011) are, and
// a document row holds a housing-loan amount 17588 above 0; else null.
class CRvSISA_100_01470 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 8515;
    static constexpr int kReads[] = {7625, 17588, 375, 371, -1};
    explicit CRvSISA_100_01470(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(7625) > CCmxIsValueBCD("30000000") || RvAxChkSinkokusyoKubun(200) || !RvAxChkSinkokusyoKubun(3011))
            return 1;
        const int rows = CIDObject::zGetArraySize(Id(17588));
        for (int i = 0; i < rows; ++i)
            if (NumAt(17588, i) > kZero)
                m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

// The three donation credits.
RV_ITEM(CRvSISA_100_00590, CRvChain<CIDCalcNumber>, 8518, (8613, 8614, 8615), "+++");
// The tax after the dividend, housing-loan, donation and renovation credits,
// not below 0.
RV_ITEM(CRvSISA_100_00600, CRvChain<CIDInputCalcNumber>, 8527, (8512, 8513, 8516, 8518, 8523), "+----", RvFloorAtZero);
RV_ITEM(CRvSISA_100_00630, CRvCopy<CIDCalcNumber>, 8528, (7765));  // disaster reduction

// --- the tax tail --------------------------------------------------------------------------------

// Item 8529: the tax after the disaster reduction and the 2024 fixed-amount
// reduction, the base income tax on which the reconstruction tax is
// reckoned, not below 0: a reduction above the tax leaves nothing to pay,
// never a negative tax. The fixed-amount reduction (Special Taxation
// Measures Act art. 41-3-3) is taken here as on form B (9089): 30,000 for
// each person that form B's rule counts, the deduction switch being this
// form's 8601; form A has no line of its own for it. Null while the tax and
// the disaster reduction are both null.
class CRvSISA_100_01270 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8529;
    static constexpr int kReads[] = {8527, 8528, RV_READS_REDUCTION_A, -1};
    explicit CRvSISA_100_01270(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(8527) - Num(8528);
        if (m_Value.IsNull())
            return 1;
        const CCmxIsValueBCD reduction = RvReductionAmount(Id(8601));
        if (!reduction.IsNull())
            m_Value = m_Value - reduction;
        if (m_Value < kZero)
            m_Value = kZero;
        return 1;
    }
};

// Item 8530: the reconstruction special income tax, 2.1 % of 8529 with the
// part below one yen dropped; null while 8529 is null.
class CRvSISA_100_01280 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 8530;
    static constexpr int kReads[] = {8529, -1};
    explicit CRvSISA_100_01280(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(8529).IsNull())
            m_Value = Num(8529) * CCmxIsValueBCD("0.021");
        return 1;
    }
};

RV_ITEM(CRvSISA_100_01290, CRvChain<CIDCalcNumber>, 8531, (8529, 8530), "++");

// Item 8532: the class code of the foreign tax credit, from K (8594 above 0),
// F (8595), A (8596) and B (8597): with K and A, 3 when F or B; with K
// alone, 1 when F; without K, 2 when A and B; else null.
class CRvSISA_100_01300 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8532;
    static constexpr int kReads[] = {8594, 8595, 8596, 8597, -1};
    explicit CRvSISA_100_01300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool k = Num(8594) > kZero;
        const bool f = Num(8595) > kZero;
        const bool a = Num(8596) > kZero;
        const bool b = Num(8597) > kZero;
        if (k && a) {
            if (f || b)
                m_Value = CCmxIsValueBCD(3);
        } else if (k) {
            if (f)
                m_Value = CCmxIsValueBCD(1);
        } else if (a && b) {
            m_Value = CCmxIsValueBCD(2);
        }
        return 1;
    }
};

RV_ITEM(CRvSISA_100_01310, CRvChain<CIDCalcNumber>, 8533, (8594, 8596), "++");
RV_ITEM(CRvSISA_100_00660, CRvCopy<CIDCalcNumber>, 8534, (8689));  // withheld tax of page 2

// Item 8535: the tax to pay, a balance of 0 or more, the part below a
// hundred dropped by the base; null for a refund or no balance.
class CRvSISA_100_00670 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 8535;
    static constexpr int kReads[] = {8531, 8533, 8534, -1};
    explicit CRvSISA_100_00670(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(2, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD d = Num(8531) - Num(8533) - Num(8534);
        if (!d.IsNull() && d >= kZero)
            m_Value = d;
        return 1;
    }
};

RV_ITEM(CRvSISA_100_00670_View, CRvSISAView, 8536, (), 8535, 2);

// Item 8537: the refund, a balance below 0 as a positive amount; null
// otherwise.
class CRvSISA_100_00680 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8537;
    static constexpr int kReads[] = {8531, 8533, 8534, -1};
    explicit CRvSISA_100_00680(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD d = Num(8531) - Num(8533) - Num(8534);
        if (!d.IsNull() && d < kZero)
            m_Value = d * CCmxIsValueBCD(-1);
        return 1;
    }
};

// Item 8538: the income total of the return while the public-pension revenue
// is above 0, else null.
class CRvSISA_100_01480 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 8538;
    static constexpr int kReads[] = {8449, 7788, -1};
    explicit CRvSISA_100_01480(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(8449) > kZero)
            m_Value = Num(7788);
        return 1;
    }
};

// --- the foreign tax credit, the donation credits and the extension of payment --------------------

// The figures of dialog D4220 by the foreign-tax add-on (the rule both
// forms share).
RV_ITEM(CRvSISA_100_D4220_Koujo, CRvByAddOn, 8594, (24929, 26803, 11665));
RV_ITEM(CRvSISA_100_D4220_FukkouKoujo, CRvByAddOn, 8595, (24926, 26800, 11662));
RV_ITEM(CRvSISA_100_D4220_00060, CRvCopy<CIDInputCalcNumber>, 8596, (11739));
RV_ITEM(CRvSISA_100_D4220_00080, CRvCopy<CIDInputCalcNumber>, 8597, (11737));

// The extension of payment: asked for (8598), the deferred amount (8600,
// half the tax to pay in whole thousands unless typed) and the amount paid
// by the deadline (8599).
RV_ITEM(CRvSISA_100_D3320_Sentaku1, CRvInput<CIDInputBOOL>, 8598, (), RvxGetEnnouInitValue);

// The amounts of the extension of payment (the rules both forms share).
RV_ITEM(CRvSISA_100_D3320_Noufu, CRvPaidByDeadline, 8599, (8535, 8600, 8598));
RV_ITEM(CRvSISA_100_D3320_Ennou, CRvDeferredAmount, 8600, (8535, 8598));

RV_ITEM(CRvSISA_100_D4010_Seito, CRvCopy<CIDInputCalcNumber>, 8613, (11258));  // political-party donations
RV_ITEM(CRvSISA_100_D4010_Npo, CRvCopy<CIDInputCalcNumber>, 8614, (11284));    // certified NPO donations
RV_ITEM(CRvSISA_100_D4010_Koeki, CRvCopy<CIDInputCalcNumber>, 8615, (11309));  // public-interest donations

}  // namespace

// The medical-deduction choice of the form, read by the return calculation.
RV_MAKE(8503, CIDInputNumber, CCmxIsValueBCD("0"))
// The taxable income as the form's figure, in whole thousands.
RV_MAKE(8511, CCmxIDInputCalcAliasMaskNumber, RV_ID(8510), 3, 0, 0)
// The disaster-relief choice of the form, read by the return calculation.
RV_MAKE(8593, CIDInputNumber, CCmxIsValueBCD("1"))

#include "DataModel/forms/returns/SISA/SISA_100_Tax.items.inc"
