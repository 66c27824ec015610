// Return form B, page 1: the deductions from income, their subtotal and
// total, the deduction switch, the division codes beside the deduction lines
// and the medical figures of dialog D4520.
//
// Each deduction box is a visible item that the factory makes (a disable
// item over the control 9202) and the twin behind it, an item of the page
// that computes the amount; the subtotal and the print copies read the
// visible item, which gives its twin's amount. While page 4 (the loss
// return) is filed a deduction is shown only while the return calculation's
// flag 7715 is on; the basic deduction always.
//
// The deduction switch (page 2's 9531, mirrored by 9201) takes the subtotal
// from the salary withholding statements and puts the thirteen twins into
// calculation.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"
#include "DataModel/forms/returns/SISX/RvReturnPage1.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "idlib/CmxIDFunctions.h"

namespace {

const CCmxIsValueBCD kZero(0);

// --- the deductions by the page-4 rule ------------------------------------------------------------

// Reads (375, 371, 7715, source[, second source]): the source (the sum of
// two, null only when both are) unless page 4 is filed and 7715 is not on.
template <class Item>
CCmxIsValueBCD DeductionOf(Item& item)
{
    if (RvAxChkSinkokusyoKubun(60) == 1 && item.GetBCDValue(item.ReadAt(2)).GetInt() == 0)
        return CCmxIsValueBCD();
    CCmxIsValueBCD value = item.GetBCDValue(item.ReadAt(3));
    if (item.ReadCount() > 4)
        value = value + item.GetBCDValue(item.ReadAt(4));
    return value;
}

// A deduction box's twin (input or calculated) by the page-4 rule.
class CRvSISBDeductionBox : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISBDeductionBox(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    using CRvCalc::GetBCDValue;
    using CRvCalc::ReadAt;
    using CRvCalc::ReadCount;

protected:
    int Calc() override
    {
        m_Value = DeductionOf(*this);
        return 1;
    }
};

// A calculated deduction line by the page-4 rule.
class CRvSISBDeductionLine : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISBDeductionLine(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    using CRvCalc::GetBCDValue;
    using CRvCalc::ReadAt;
    using CRvCalc::ReadCount;

protected:
    int Calc() override
    {
        m_Value = DeductionOf(*this);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_00710_Disable, CRvSISBDeductionBox, 9023, (375, 371, 7715, 9341));
RV_ITEM(CRvSISB_100_00720_Disable, CRvSISBDeductionBox, 9025, (375, 371, 7715, 9345));
RV_ITEM(CRvSISB_100_00730_Disable, CRvSISBDeductionBox, 9027, (375, 371, 7715, 7579));
RV_ITEM(CRvSISB_100_00740_Disable, CRvSISBDeductionBox, 9029, (375, 371, 7715, 7578));
RV_ITEM(CRvSISB_100_00760_Disable, CRvSISBDeductionBox, 9033, (375, 371, 7715, 9519, 9520));
RV_ITEM(CRvSISB_100_00770_Disable, CRvSISBDeductionBox, 9036, (375, 371, 7715, 9521, 9522));
RV_ITEM(CRvSISB_100_00780_Disable, CRvSISBDeductionBox, 9043, (375, 371, 7715, 9523, 9524));
RV_ITEM(CRvSISB_100_00800_Disable, CRvSISBDeductionBox, 9048, (375, 371, 7715, 9525));
RV_ITEM(CRvSISB_100_00690, CRvSISBDeductionLine, 9056, (375, 371, 7715, 7577));  // casualty loss
RV_ITEM(CRvSISB_100_00700, CRvSISBDeductionLine, 9061, (375, 371, 7715, 7582));  // medical expenses
RV_ITEM(CRvSISB_100_00750, CRvSISBDeductionLine, 9062, (375, 371, 7715, 7583));  // donations

// The basic deduction, whatever page 4.
RV_ITEM(CRvSISB_100_00810_Disable, CRvCopy<CIDInputCalcNumber>, 9051, (7596));
RV_ITEM(CRvSISB_100_00810_Prn, CRvGatedCopy<CIDCalcNumber>, 9053, (672, 9052));

// --- subtotal, total and the switch -------------------------------------------------------------

// Item 9054: with the switch on, the sum of the statements' deduction totals
// (every row of 17582) while the salary withholding statements (3011) are in
// the return, else null; with it off the sum of the nine visible deduction
// boxes (null only when all are null).
class CRvSISB_100_01830 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9054;
    static constexpr int kReads[] = {9201, 375, 371, 17582, 9022, 9024, 9026, 9028, 9032, 9035, 9042, 9047, 9050, -1};
    explicit CRvSISB_100_01830(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(9201).GetInt() != 0) {
            if (RvAxChkSinkokusyoKubun(3011) == 1)
                m_Value = CmxSum(Id(17582), 0, -1);
            return 1;
        }
        for (int id : {9022, 9024, 9026, 9028, 9032, 9035, 9042, 9047, 9050})
            m_Value = m_Value + Num(id);
        return 1;
    }
};

// Item 9055: the mode of 9054. With the switch off calculated and fixed (4);
// with it on calculated (3) while the statements are in the return, else an
// input (1) that starts empty. The common rule: an item in the wanted mode,
// or in the user's input (2) while 3 is wanted, is left alone.
int SubtotalState(const int* reads)
{
    if (CIDObject::zGetBCDValue(reads[0], 0).GetInt() == 0)
        return 0;
    return RvAxChkSinkokusyoKubun(3011) == 1 ? 1 : 2;
}
inline constexpr RvModeTarget kSubtotalTargets[] = {{9054, {4, 3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kSubtotalSwitch = {SubtotalState, kSubtotalTargets};
RV_ITEM(CRvSISB_100_01830_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9055, (9201, 375, 371), kSubtotalSwitch);

// The total of deductions: the subtotal and the three further deductions.
RV_ITEM(CRvSISB_100_00820, CRvChain<CIDInputCalcNumber>, 9063, (9054, 9056, 9061, 9062), "++++");

// Item 9200: while the switch is on, the thirteen twins go to calculation
// (mode 3), a typed amount included; nothing while it is off.
int TwinsState(const int* reads) { return RvIsTrue(reads[0]) ? 0 : -1; }
inline constexpr RvModeTarget kTwinTargets[] = {{9023, {3}}, {9025, {3}}, {9027, {3}}, {9029, {3}}, {9031, {3}},
                                                {9033, {3}}, {9036, {3}}, {9039, {3}}, {9041, {3}}, {9043, {3}},
                                                {9046, {3}}, {9048, {3}}, {9051, {3}}, {-1, {}}};
inline constexpr RvModeSwitch kTwinsSwitch = {TwinsState, kTwinTargets, RvModeRule::Force, RvOnInput::Keep};
RV_ITEM(CRvSISB_100_Shotoku_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9200, (9201), kTwinsSwitch);

RV_ITEM(CRvSISB_100_D3440_Sentaku, CRvCopy<CIDCalcBOOL>, 9201, (9531));
RV_ITEM(CRvSISB_100_D3440_Disable, CRvCopy<CIDCalcBOOL>, 9202, (9201));
// TRUE while the switch is not on (off or null), else FALSE.
RV_ITEM(CRvSISB_100_D3440_Lock, CRvFlagOf<CIDCalcBOOL>, 9203, (9201), RvTest::IsTrue, true);

// --- division codes ------------------------------------------------------------------------------

// "1" while both reads are above 0, else null.
class CRvSISBBothAbove0 : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISBBothAbove0(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetBCDValue(ReadAt(0)) > kZero && GetBCDValue(ReadAt(1)) > kZero)
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

RV_ITEM(CRvSISB_100_01910_Disable, CRvSISBBothAbove0, 9031, (9033, 9520));  // widow / single parent
RV_ITEM(CRvSISB_100_01640_Disable, CRvSISBBothAbove0, 9039, (9042, 9524));  // spouse, special deduction

// Item 9041: the spouse abroad. The line applies while the spouse deduction
// box is above 0, or the spouse of the same household (92) has a disability
// choice other than 0 (no choice, -1, included, as the form's rules state
// it); the spouse is abroad (90) with a name (79) and the relation code 0.
// Then "2" with the year-end adjustment (91), else "1"; null otherwise.
class CRvSISB_100_01920_Disable : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9041;
    static constexpr int kReads[] = {9042, 92, 89, 90, 79, 98, 91, -1};
    explicit CRvSISB_100_01920_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool applies =
            Num(9042) > kZero || (IsTrueAt(92) && RvxGetHaiguusyaSyougaisyaKubunSentaku(Id(89), 0) != 0);
        const bool abroad =
            IsTrueAt(90) && !TextAt(79, 0).IsNull() && RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == 0;
        if (applies && abroad)
            m_Value = CCmxIsValueBCD(IsTrueAt(91) ? 2 : 1);
        return 1;
    }

private:
    bool IsTrueAt(int id) { return FlagAt(id, 0) == CCmxIsValueBOOL(1); }
};

// Item 9046: the dependants abroad. A dependant row qualifies while its
// abroad flag (279) is on, it has a name (261), it is not a young dependant
// (kind 4) without disability, and its relation code (286) is 0. The code is
// 1 as soon as a qualifying dependant has no year-end adjustment (278), 2
// while every qualifying one has it; null while none qualifies.
class CRvSISB_100_01930_Disable : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9046;
    static constexpr int kReads[] = {333, 268, 273, 275, 279, 261, 286, 278, -1};
    explicit CRvSISB_100_01930_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int rows = CIDObject::zGetArraySize(Id(333));
        for (int i = 0; i < rows; ++i) {
            const bool young = RvxGetFuyouKubun(Id(268), Id(273), i) == 4 &&
                               RvxGetFuyouSyougaisyaKubunSentaku(Id(275), i) == 0;
            if (NumAt(279, i).GetInt() == 0 || TextAt(261, i).IsNull() || young ||
                RvxGetFuyoShinzokuKubunValue(Id(286), i) != 0)
                continue;
            if (FlagAt(278, i) == CCmxIsValueBOOL(1)) {
                m_Value = CCmxIsValueBCD(2);
            } else {
                m_Value = CCmxIsValueBCD(1);
                break;
            }
        }
        return 1;
    }
};

// --- the medical figures ------------------------------------------------------------------------

// Paid and made good, by the medical-deduction kind (the rule form A shares).
RV_ITEM(CRvSISB_100_D4520_00040, CRvByCode<CIDInputCalcNumber>, 9058, (7581, 10728, 10785), RvMedicalKind,
        kRvMedicalStatement);
RV_ITEM(CRvSISB_100_D4520_00050, CRvByCode<CIDInputCalcNumber>, 9059, (7581, 10729, 10786), RvMedicalKind,
        kRvMedicalStatement);

// Item 9060: 1 while the medical-expense deduction holds a value and is the
// self-medication deduction (7581 is 1), else null.
class CRvSISB_100_01820 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9060;
    static constexpr int kReads[] = {9061, 7581, -1};
    explicit CRvSISB_100_01820(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(9061).IsNull() && NumAt(7581, 0) == CCmxIsValueBCD(1))
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

}  // namespace

// The visible deduction boxes and division codes: each shows its twin (the
// next ID) and is switched by the control 9202.
RV_MAKE(9022, CCmxIDICDisable, RV_ID(9202), RV_ID(9023), 1)
RV_MAKE(9024, CCmxIDICDisable, RV_ID(9202), RV_ID(9025), 1)
RV_MAKE(9026, CCmxIDICDisable, RV_ID(9202), RV_ID(9027), 1)
RV_MAKE(9028, CCmxIDICDisable, RV_ID(9202), RV_ID(9029), 1)
RV_MAKE(9030, CCmxIDICDisable, RV_ID(9202), RV_ID(9031), 1)
RV_MAKE(9032, CCmxIDICDisable, RV_ID(9202), RV_ID(9033), 1)
RV_MAKE(9035, CCmxIDICDisable, RV_ID(9202), RV_ID(9036), 1)
RV_MAKE(9038, CCmxIDICDisable, RV_ID(9202), RV_ID(9039), 1)
RV_MAKE(9040, CCmxIDICDisable, RV_ID(9202), RV_ID(9041), 1)
RV_MAKE(9042, CCmxIDICDisable, RV_ID(9202), RV_ID(9043), 1)
RV_MAKE(9045, CCmxIDICDisable, RV_ID(9202), RV_ID(9046), 1)
RV_MAKE(9047, CCmxIDICDisable, RV_ID(9202), RV_ID(9048), 1)
RV_MAKE(9050, CCmxIDICDisable, RV_ID(9202), RV_ID(9051), 1)

// The form's figures of five deduction boxes.
RV_MAKE(9034, CCmxIDInputCalcAliasMaskNumber, RV_ID(9032), 4, 0, 0)
RV_MAKE(9037, CCmxIDInputCalcAliasMaskNumber, RV_ID(9035), 4, 0, 0)
RV_MAKE(9044, CCmxIDInputCalcAliasMaskNumber, RV_ID(9042), 4, 0, 0)
RV_MAKE(9049, CCmxIDInputCalcAliasMaskNumber, RV_ID(9047), 4, 0, 0)
RV_MAKE(9052, CCmxIDInputCalcAliasMaskNumber, RV_ID(9050), 4, 0, 0)

// The medical-deduction kind typed in dialog D4520.
RV_MAKE(9057, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/returns/SISB/SISB_100_Deductions.items.inc"
