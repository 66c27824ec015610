// Resident-tax income figures: the income total that the tax calculation
// sheet starts from and the page-1 amount it takes off, the resident-tax
// total income and total income amount, and the losses of the year for the
// carry-forward statement on blue and other returns.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "fields/IDModeScope.h"

namespace {

bool FormA()
{
    return RvxGetSinkokuKubunSentaku(5, 0) == 0;
}

// An item entered by hand: its object exists and stands in input mode
// (IC mode 2).
bool EnteredByHand(int id)
{
    CIDObject* object = nullptr;
    {
        const CIDModeScope quiet(CIDModeScope::IDException, 0);
        object = CIDObject::zGetIDObject(id, 0);
    }
    auto* switchable = dynamic_cast<CIDInputCalc*>(object);
    return switchable && switchable->GetICMode() == IDC_IC_INPUT;
}

// --- the sheet's income figures ---------------------------------------------------------------

// Item 7757: the income total that the sheet starts from. Form A: the page-1
// total. Form B with page 4: while any page-1 or page-4 income item holds a
// value, the aggregate income that the deduction of the losses brought in
// from earlier years leaves (3482), not below 0 (a year whose own result is a
// loss gives 0); null while none does. Form B otherwise: the page-1 total
// when it was entered by hand, the sum of the page-1 income items when one of
// them was, else the calculated total. The amount of item 9009 (form A 8465)
// comes off; the dialog D3850's check replaces the amount of item 9011 (8458)
// by the return calculation's amount, else the dialog's amount is added; its
// second amount is always added.
//
// The resident tax is levied on the total income after the losses brought in
// (Local Tax Act art. 313(8), (9) and 314-2), as the income tax is (Income
// Tax Act art. 70, 71): on page 4 the sheet's total income is what that
// deduction leaves.
class CRvSICM_05200 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7757;
    static constexpr int kReads[] = {375,  371,  5,    8829, 8467, 8458, 8465, 7563, 8832, 8830,
                                     9003, 9005, 9007, 9008, 9011, 9017, 9895, 9912, 9917, 9536,
                                     7564, 9539, 9537, 9020, 9009, 9018, 9123, 7832, 3482, -1};
    explicit CRvSICM_05200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (FormA())
            m_Value = FormAValue();
        else if (RvAxChkSinkokusyoKubun(60) == 1)
            m_Value = Page4Value();
        else
            m_Value = FormBValue();
        return 1;
    }

private:
    CCmxIsValueBCD FormAValue()
    {
        if (IsTrue(8829))
            return (((Num(8467) - Num(8458)) - Num(8465)) + Num(7563)) + Num(8832);
        return ((Num(8467) - Num(8465)) + Num(8830)) + Num(8832);
    }

    CCmxIsValueBCD Page4Value()
    {
        static constexpr int kScanned[] = {9003, 9005, 9007, 9008, 9011, 9017, 9895, 9912, 9917, -1};
        CCmxIsValueBCD value;
        for (int i = 0; kScanned[i] != -1; ++i)
            if (!Num(kScanned[i]).IsNull()) {
                value = CCmxIsValueBCD(0) + Num(3482).MinusToZero();
                break;
            }
        if (IsTrue(9536))
            return (value + Num(7564)) + Num(9539);
        return (value + Num(9537)) + Num(9539);
    }

    // The form-B total from base, from which 9009 (and with the check 9011)
    // comes off.
    CCmxIsValueBCD FromBase(const CCmxIsValueBCD& base)
    {
        if (IsTrue(9536))
            return (((base - Num(9009)) - Num(9011)) + Num(7563)) + Num(9539);
        return ((base - Num(9009)) + Num(9537)) + Num(9539);
    }

    CCmxIsValueBCD FormBValue()
    {
        {
            const CIDModeScope quiet(CIDModeScope::IDException, 0);
            if (!CIDObject::zGetIDObject(Id(9020), 0))
                return CCmxIsValueBCD();
        }
        if (EnteredByHand(Id(9020)))
            return FromBase(Num(9020));
        static constexpr int kIncomeItems[] = {9003, 9005, 9007, 9009, 9011, 9017, 9018, -1};
        for (int i = 0; kIncomeItems[i] != -1; ++i)
            if (EnteredByHand(Id(kIncomeItems[i]))) {
                const CCmxIsValueBCD p = ((((((Num(9003) + Num(9005)) + Num(9007)) + Num(9008)) + Num(9009)) +
                                          Num(9011)) +
                                         Num(9017)) +
                                         Num(9018);
                return FromBase(p - Num(9123));
            }
        return FromBase(Num(7832));
    }
};

// Item 7759: the page-1 amount of item 9012 (form A 8459) less item 7574.
class CRvSICM_05311 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7759;
    static constexpr int kReads[] = {5, 8459, 9012, 7574, -1};
    explicit CRvSICM_05311(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = NumAt(FormA() ? 8459 : 9012, 0) - Num(7574);
        return 1;
    }
};

// --- resident-tax total income and total income amount ---------------------------------------

// Item 7758: the resident-tax total income: the return's total income with
// the dialog D3850's amounts (with its check the income kind 7885 replaced by
// 7563), plus the sheet's amount, less item 7760.
class CRvSICM_05310 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7758;
    static constexpr int kReads[] = {5, 8830, 8832, 8829, 9537, 9539, 9536, 7625, 7885, 7563, 14670, 7760, -1};
    explicit CRvSICM_05310(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool formA = FormA();
        const CCmxIsValueBCD h = Num(formA ? 8830 : 9537);
        const CCmxIsValueBCD l = Num(formA ? 8832 : 9539);
        if (h.IsNull() && l.IsNull())
            m_Value = (Num(7625) + Num(14670)) - Num(7760);
        else if (IsTrue(formA ? 8829 : 9536))
            m_Value = ((((Num(7625) - Num(7885)) + Num(7563)) + l) + Num(14670)) - Num(7760);
        else
            m_Value = (((Num(7625) + h) + l) + Num(14670)) - Num(7760);
        return 1;
    }
};

// x capped by cap while the total income is at least 0 (a negative or null
// cap gives 0); x itself while it is below 0 or null.
CCmxIsValueBCD Capped(const CCmxIsValueBCD& total, const CCmxIsValueBCD& cap, const CCmxIsValueBCD& x)
{
    const CCmxIsValueBCD zero(0);
    if (total.IsNull() || total < zero)
        return x;
    if (cap.IsNull() || cap < zero)
        return CCmxIsValueBCD("0");
    if (cap - x < zero)
        return cap;
    return x;
}

// Item 7760: the amount that the resident-tax total income takes off, on a
// return with page 4 or page 3; null otherwise.
class CRvSICM_05312 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7760;
    static constexpr int kReads[] = {7625, 375, 371, 9999, 7759, 7833, 9998, 14805, 8319, -1};
    explicit CRvSICM_05312(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(7625);
        if (RvAxChkSinkokusyoKubun(60) != 0)
            m_Value = Capped(total, NumAt(9999, 0), (Num(7759) + NumAt(9998, 0)) - Num(14805));
        else if (RvAxChkSinkokusyoKubun(50) != 0)
            m_Value = Capped(total, Num(7833), (Num(7759) + NumAt(8319, 0)) - Num(14805));
        return 1;
    }
};

// Item 7761: the resident-tax total income amount: the sum of the sheet's
// income groups, the land-and-building groups with their special deductions
// added back; while some group is above 0 and another below 0, the negative
// groups count as 0.
class CRvSICM_05320 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7761;
    static constexpr int kReads[] = {375,  371,  14671, 14681, 14682, 14677, 14678, 14679, 14680, 14672, 14673, 14674,
                                     14675, 14676, 8202, 8213, 8224, 8239, 8254, 7991, 8005, 8037, 8073, 8109, -1};
    explicit CRvSICM_05320(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        static constexpr int kLandGroups[] = {14672, 14673, 14674, 14675, 14676};
        static constexpr int kPage4Deductions[] = {8202, 8213, 8224, 8239, 8254};
        static constexpr int kDeductions[] = {7991, 8005, 8037, 8073, 8109};
        const bool page4 = RvAxChkSinkokusyoKubun(60) != 0;
        CCmxIsValueBCD groups[10];
        groups[0] = (NumAt(14671, 0) + NumAt(14681, 0)) + NumAt(14682, 0);
        groups[1] = NumAt(14677, 0);
        groups[2] = NumAt(14678, 0);
        groups[3] = NumAt(14679, 0);
        groups[4] = NumAt(14680, 0);
        for (int i = 0; i < 5; ++i)
            groups[5 + i] = NumAt(kLandGroups[i], 0) + NumAt(page4 ? kPage4Deductions[i] : kDeductions[i], 0);
        const CCmxIsValueBCD zero(0);
        bool positive = false;
        bool negative = false;
        for (const CCmxIsValueBCD& g : groups) {
            positive = positive || (!g.IsNull() && g > zero);
            negative = negative || (!g.IsNull() && g < zero);
        }
        const bool mixed = positive && negative;
        CCmxIsValueBCD total;
        for (const CCmxIsValueBCD& g : groups)
            total = total + (mixed ? g.MinusToZero() : g);
        m_Value = total;
        return 1;
    }
};

// --- losses for the carry-forward statement ----------------------------------------------------

// A group's loss as a positive amount: a positive income counts as 0; null
// stays null.
CCmxIsValueBCD LossOf(CCmxIsValueBCD income)
{
    if (!income.IsNull() && income > CCmxIsValueBCD(0))
        income = CCmxIsValueBCD(0);
    return -income;
}

// The first amount, or the second when the first is null.
CCmxIsValueBCD FirstPresent(const CCmxIsValueBCD& first, const CCmxIsValueBCD& second)
{
    return first.IsNull() ? second : first;
}

// Item 7762: on a blue return the loss of page 4 (一) (item 9999) when it is
// negative; with the check of the dialog D3650 limited to the losses of four
// groups of page-1 and page-4 incomes. Null otherwise.
class CRvSICM_05330 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7762;
    static constexpr int kReads[] = {9, 9999, 9003, 9005, 9007, 9890, 9891, 9907, 9908, 9920, 10192, -1};
    explicit CRvSICM_05330(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD loss = Num(9999);
        const CCmxIsValueBCD n = -loss;
        const CCmxIsValueBCD a = LossOf(Num(9003) + Num(9005));
        const CCmxIsValueBCD b = LossOf(Num(9007));
        const CCmxIsValueBCD c = LossOf(FirstPresent(Num(9890), Num(9891)) + FirstPresent(Num(9907), Num(9908)));
        const CCmxIsValueBCD d = LossOf(Num(9920));
        const CCmxIsValueBCD s = ((a + b) + c) + d;
        const CCmxIsValueBCD t = n.IsNull() ? CCmxIsValueBCD() : RvxGetSmalKingaku(n, s);
        if (RvAxGetAosiroKubun() != 0)
            return 1;
        if (!loss.IsNull() && loss < CCmxIsValueBCD(0)) {
            const CCmxIsValueBCD check = Num(10192);
            m_Value = !check.IsNull() && check == CCmxIsValueBCD(1) ? -t : loss;
        }
        return 1;
    }
};

// Item 7763: on a return that is not blue the loss of item 9994, limited in
// size to the positive amount of page 4 (二) (with the annex selected, of the
// annex (一)): the one nearer to 0; null when either is missing.
class CRvSICM_05340 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7763;
    static constexpr int kReads[] = {375, 371, 9, 9994, 10104, 10360, -1};
    explicit CRvSICM_05340(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD c = Num(RvAxChkSinkokusyoKubun(65) == 1 ? 10360 : 10104);
        if (RvAxGetAosiroKubun() == 0 || c.IsNull())
            return 1;
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD loss = Num(9994);
        const CCmxIsValueBCD x = !loss.IsNull() && loss < zero ? loss : CCmxIsValueBCD();
        const CCmxIsValueBCD y = c > zero ? c * CCmxIsValueBCD(-1) : CCmxIsValueBCD();
        if (!x.IsNull() && !y.IsNull())
            m_Value = x < y ? y : x;
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_ResidentIncome.items.inc"
