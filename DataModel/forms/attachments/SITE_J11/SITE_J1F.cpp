// The joint-debt supplementary table of the housing-loan credit statement:
// while sheet 1 names a co-owner, the dwelling's (with the extension's) and
// the land's costs are apportioned to the taxpayer and the co-owner by the
// fractions typed here; their burdens give two percentages that add up to
// 100.00, which split the joint loan's year-end balance (typed, or summed
// from the year-end balance certificates). Sheet 1 takes the taxpayer's
// percentage 11090 and year-end balance 11092.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"

namespace {

const CCmxIsValueBCD kHundred("100");

// x raised to the next whole yen.
CCmxIsValueBCD RvJ1FRoundUp(const CCmxIsValueBCD& x) { return CmxRoundBCD(x, 0, CMX_ROUND_UP); }
// x cut to two decimals.
CCmxIsValueBCD RvJ1FCut2(const CCmxIsValueBCD& x) { return CmxRoundBCD(x, -2, CMX_ROUND_DOWN); }

// The cost that the table apportions. Reads (11044, then the costs): while
// the co-owner's name 11044 holds a text, the costs added by the amount
// rules; else null.
class CRvJ1FCost : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ1FCost(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetStringValue(ReadAt(0)).IsNull())
            return 1;
        CCmxIsValueBCD sum;
        for (int i = 1; i < ReadCount(); ++i)
            sum = sum + CIDObject::zGetBCDValue(ReadAt(i), 0);
        m_Value = sum;
        return 1;
    }
};

// A person's share of a cost. Reads (denominator, numerator, cost): while
// all three hold values and the denominator's whole number is not 0, cost x
// numerator / denominator (the product first) raised to the next yen; else
// null.
class CRvJ1FShare : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ1FShare(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD denominator = CIDObject::zGetBCDValue(ReadAt(0), 0);
        const CCmxIsValueBCD numerator = CIDObject::zGetBCDValue(ReadAt(1), 0);
        const CCmxIsValueBCD cost = CIDObject::zGetBCDValue(ReadAt(2), 0);
        if (denominator.IsNull() || numerator.IsNull() || cost.IsNull() || denominator.GetInt() == 0)
            return 1;
        m_Value = RvJ1FRoundUp(cost * numerator / denominator);
        return 1;
    }
};

// The sum of the certificate rows that count for the table: transfer code
// 18117 = 0 and, for the joint loan, the joint-debtor choice 18145 = 1; for
// the other loans 18145 not 1, and then only while a joint-loan row exists.
// A row adds 18148, or 18125 while 18148 is empty. Null while no row adds.
class CRvJ1FCertificates : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ1FCertificates(const CRvIdMap& map, int id, const int* reads, bool joint)
        : CRvCalc(map, RvIC{IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED}), m_Joint(joint)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        int rows = 0;
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            rows = CIDObject::zGetArraySize(Id(18163));
        }
        CCmxIsValueBCD sum;
        bool jointRow = false;
        for (int row = 0; row < rows; ++row) {
            const CCmxIsValueBCD code = NumAt(18117, row);
            if (code.IsNull() || code != CCmxIsValueBCD(0))
                continue;
            const CCmxIsValueBCD debtor = NumAt(18145, row);
            const bool joint = !debtor.IsNull() && debtor == CCmxIsValueBCD(1);
            jointRow = jointRow || joint;
            if (joint != m_Joint)
                continue;
            const CCmxIsValueBCD counted = NumAt(18148, row);
            sum += counted.IsNull() ? NumAt(18125, row) : counted;
        }
        if (m_Joint || jointRow)
            m_Value = sum;
        return 1;
    }

private:
    bool m_Joint;
};

// A percentage's text: empty while null, else the figure with two decimals.
CCmxIsValueString RvJ1FPercentText(const CCmxIsValueBCD& value)
{
    if (value.IsNull())
        return CCmxIsValueString();
    return CCmxIsValueString(value.GetString(4, -1, 3, 2, 0));
}

// Cut2(q / total x 100) while the total holds a value other than 0, else
// null.
CCmxIsValueBCD RvJ1FPercentOf(const CCmxIsValueBCD& q, const CCmxIsValueBCD& total)
{
    if (q.IsNull() || total.IsNull() || total == CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    return RvJ1FCut2(q / total * kHundred);
}

// The taxpayer's percentage (A = 11087, P = 11089, Q = 11107): null while
// the taxpayer's burden P is null; for P = 0 the cut P / A x 100 (0.00); for
// P above 0, 100.00 less the co-owner's cut Q / A x 100 (100.00 while that
// cannot be taken).
class CRvSITE_J1F_00300 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 11090;
    static constexpr int kReads[] = {11087, 11089, 11107, -1};
    explicit CRvSITE_J1F_00300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(11087);
        const CCmxIsValueBCD p = Num(11089);
        if (p.IsNull())
            return 1;
        if (p == CCmxIsValueBCD(0)) {
            m_Value = RvJ1FPercentOf(p, total);
        } else if (p > CCmxIsValueBCD(0)) {
            m_Value = CCmxIsValueBCD("100.00");
            const CCmxIsValueBCD other = RvJ1FPercentOf(Num(11107), total);
            if (!other.IsNull())
                m_Value = m_Value - other;
        }
        return 1;
    }

    int GetString(CCmxIsValueString& value) override
    {
        CCmxIsValueBCD amount;
        const int served = GetBCD(amount);
        if (served)
            value = RvJ1FPercentText(amount);
        return served;
    }
};

// The co-owner's percentage (X = 11090): null while the co-owner's burden Q
// is null (its copy 11109 then emptied); for Q = 0 the cut Q / A x 100; for
// Q above 0, 100.00 while X is null or 0, else the cut Q / A x 100. Each
// result but the first also goes into the copy 11109, as every amount
// written into the item does.
class CRvSITE_J1F_00340 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 11108;
    static constexpr int kReads[] = {11087, 11090, 11107, 11109, 11110, -1};
    explicit CRvSITE_J1F_00340(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(11087);
        const CCmxIsValueBCD q = Num(11107);
        const int row = OwnRow();
        if (q.IsNull()) {
            CIDObject::zClearValue(Id(11109), row);
            return 1;
        }
        const CCmxIsValueBCD x = Num(11090);
        if (q > CCmxIsValueBCD(0) && (x.IsNull() || x == CCmxIsValueBCD(0)))
            m_Value = CCmxIsValueBCD("100.00");
        else
            m_Value = RvJ1FPercentOf(q, total);
        CIDObject::zSetBCDValue(Id(11109), row, m_Value);
        return 1;
    }

    int GetString(CCmxIsValueString& value) override
    {
        CCmxIsValueBCD amount;
        const int served = GetBCD(amount);
        if (served)
            value = RvJ1FPercentText(amount);
        return served;
    }

    int OwnRow() { return GetIdx() < 0 ? 0 : GetIdx(); }

    int SetBCD(CCmxIsValueBCD value) override
    {
        CIDObject::zSetBCDValue(Id(11109), OwnRow(), value);
        return CRvCalc::SetBCD(value);
    }
};

// Passes changes of the co-owner's burden and of the percentage's copy on to
// the co-owner's percentage, which reads it; it computes nothing.
class CRvSITE_J1F_00340_Relation : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 11110;
    static constexpr int kReads[] = {11107, 11109, -1};
    explicit CRvSITE_J1F_00340_Relation(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

// A person's part of the joint balance. Reads (balance, percentage): while
// both hold values, balance x percentage / 100 raised to the next yen.
class CRvJ1FPart : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvJ1FPart(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD balance = CIDObject::zGetBCDValue(ReadAt(0), 0);
        const CCmxIsValueBCD percent = CIDObject::zGetBCDValue(ReadAt(1), 0);
        if (!balance.IsNull() && !percent.IsNull())
            m_Value = RvJ1FRoundUp(balance * percent / kHundred);
        return 1;
    }
};

// TRUE while the certificates' form kind 3081 is selected.
CCmxIsValueBOOL RvJ1FSelected(int kind, int) { return CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(kind)); }

// The certificate sums calculate (mode 4) while the certificates are
// selected; else they are entered by hand (mode 1), emptied on the change.
int RvJ1FCertificateState(const int*) { return RvAxChkSinkokusyoKubun(3081) == 1 ? 0 : 1; }
inline constexpr RvModeTarget kJ1FCertificateTargets[] = {
    {11082, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
    {11088, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
    {-1, {}},
};
inline constexpr RvModeSwitch kJ1FCertificateSwitch = {RvJ1FCertificateState, kJ1FCertificateTargets,
                                                       RvModeRule::Force};

// --- acquisition part -------------------------------------------------------------------------------

RV_ITEM(CRvSITE_J1F_00010, CRvByLabel<CIDCalcString>, 11072, (4, 11044), RvLabel::WhenSet);
RV_ITEM(CRvSITE_J1F_00120, CRvCopy<CIDCalcString>, 11095, (11044));
RV_ITEM(CRvSITE_J1F_00230, CRvJ1FCost, 11083, (11044, 10883, 10914));
RV_ITEM(CRvSITE_J1F_00240, CRvJ1FCost, 11084, (11044, 10895));
RV_ITEM(CRvSITE_J1F_00040, CRvJ1FShare, 11075, (11073, 11074, 11083));
RV_ITEM(CRvSITE_J1F_00070, CRvJ1FShare, 11078, (11076, 11077, 11084));
RV_ITEM(CRvSITE_J1F_00150, CRvJ1FShare, 11098, (11096, 11097, 11083));
RV_ITEM(CRvSITE_J1F_00180, CRvJ1FShare, 11101, (11099, 11100, 11084));
RV_ITEM(CRvSITE_J1F_00080, CRvChain<CIDCalcNumber>, 11079, (11075, 11078), "++");
RV_ITEM(CRvSITE_J1F_00190, CRvChain<CIDCalcNumber>, 11102, (11098, 11101), "++");
RV_ITEM(CRvSITE_J1F_00290, CRvChain<CCmxIDCalcPlusNumber>, 11089, (11079, 11080, 11081), "+--");
RV_ITEM(CRvSITE_J1F_00330, CRvChain<CCmxIDCalcPlusNumber>, 11107, (11102, 11103, 11104), "+--");
RV_ITEM(CRvSITE_J1F_00250, CRvChain<CIDCalcNumber>, 11085, (11080, 11103), "+S");
RV_ITEM(CRvSITE_J1F_00260, CRvChain<CIDCalcNumber>, 11086, (11081, 11104), "+S");

// --- balance part -----------------------------------------------------------------------------------

RV_ITEM(CRvSITE_J1F_00110, CRvJ1FCertificates, 11082, (18117, 18145, 18163, 18148, 18125), false);
RV_ITEM(CRvSITE_J1F_00280, CRvJ1FCertificates, 11088, (18117, 18163, 18145, 18148, 18125), true);
RV_ITEM(CRvSITE_J1F_RendoLock, CRvHelper<CIDCalcBOOL>, 11093, (375, 371), RvJ1FSelected, 3081);
RV_ITEM(CRvSITE_J1F_Rendo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 11094, (375, 371), kJ1FCertificateSwitch);
RV_ITEM(CRvSITE_J1F_00310, CRvJ1FPart, 11091, (11088, 11090));
RV_ITEM(CRvSITE_J1F_00350, CRvJ1FPart, 11111, (11088, 11108));
RV_ITEM(CRvSITE_J1F_00320, CRvChain<CIDInputCalcNumber>, 11092, (11082, 11091), "++");
RV_ITEM(CRvSITE_J1F_00360, CRvChain<CIDInputCalcNumber>, 11112, (11105, 11111), "++");

}  // namespace

// Row numbers, and the copy of the co-owner's percentage.
RV_MAKE(11106, CCmxIDAutoNumber, 0)
RV_MAKE(11113, CCmxIDAutoNumber, 0)
RV_MAKE(11109, CCmxIDValueNumber, RV_ID(11108))

#include "DataModel/forms/attachments/SITE_J11/SITE_J1F.items.inc"
