// Return page 3, separate taxation: the aggregate income and the deductions
// set against it, the deductions left after each income in the order in
// which they reach the incomes, the taxable amount of each kind and the tax
// of each, and the page's total tax, which page 1 of form B takes.
//
// The deductions from income (page 1's 9063) go first to the aggregate
// income, then to the separately taxed incomes in the statute's order: the
// short-term transfers, the long-term transfers as one amount (general,
// specified, light), the shares, the listed dividends, the futures, the
// forest and the retirement income. The return calculation computes
// the taxes of the land and building transfers from the amounts per kind
// here; the page copies them back.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/engines/RvSonekiTuusan.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

// What the loss-offset test (RvAxSonekiSyoriUmuHantei) reads.
#define RV_READS_SONEKI 7915, 7941, 7977, 7619, 7620, 8286, 8318, 8016, 375, 371

namespace {

const CCmxIsValueBCD kZero(0);
const CCmxIsValueBCD kRate15("0.15");

// Whole thousands, the part below cut off.
CCmxIsValueBCD Thousands(const CCmxIsValueBCD& amount) { return CmxRoundBCD(amount, 3, CMX_ROUND_DOWN); }

// --- the aggregate part --------------------------------------------------------------------------

// Item 9759: the total income of page 1 (9020), with the specified loss
// (8016) added back while the loss offset is left to this return. Page 1 of
// a loss return (page 4) has no total income: the aggregate income is then
// what the deduction of the carried-forward losses leaves of it (3482),
// while some of it is left.
class CRvSISC_300_00340 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 9759;
    static constexpr int kReads[] = {RV_READS_SONEKI, 9020, 8016, 3482, -1};
    explicit CRvSISC_300_00340(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(60) == 1 && CCmxIsValueBCD(1) <= Num(3482))
            m_Value = Num(3482);
        else
            m_Value = RvAxSonekiSyoriUmuHantei() != 0 ? Num(9020) + Num(8016) : Num(9020);
        return 1;
    }
};

RV_ITEM(CRvSISC_300_00350, CRvCopy<CIDCalcNumber>, 9760, (9063));

// Item 9761: the aggregate income less the deductions, not below 0, in whole
// thousands; null without an aggregate income.
class CRvSISC_300_00360 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9761;
    static constexpr int kReads[] = {9759, 9063, -1};
    explicit CRvSISC_300_00360(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(9759).IsNull())
            return 1;
        const CCmxIsValueBCD rest = Num(9759) - Num(9063);
        m_Value = Thousands(rest < kZero ? kZero : rest);
        return 1;
    }
};

// --- the deductions left after each income ------------------------------------------------------

// One step of the chain: the deductions left before it, the income set
// against them and, for the forest income, the income taken while the first
// is empty.
struct RvStep {
    int item;
    int previous;
    int income;
    int otherwise;  // -1: none
};
inline constexpr RvStep kSteps[] = {
    {9763, 9063, 9759, -1},    // aggregate income
    {9765, 9763, 9730, -1},    // short-term general transfers
    {9769, 9765, 9731, -1},    // short-term reduced transfers
    {9777, 9769, 9732, -1},    // long-term general transfers
    {9773, 9777, 9733, -1},    // long-term specified transfers
    {9789, 9773, 9734, -1},    // long-term light transfers
    {9779, 9789, 8270, -1},    // general shares
    {9783, 9779, 8337, -1},    // listed shares
    {9786, 9783, 8349, -1},    // listed dividends
    {9771, 9786, 8277, -1},    // futures
    {9792, 9771, 9751, 9752},  // forest: the adjusted income, else the plain one
};

// The deductions left after the step's income: the deductions before it less
// the income (an empty income, or one of 0 or below, taking nothing); what
// is left is a positive amount or null, never 0 or below.
class CRvSISC300Remainder : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISC300Remainder(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        for (const RvStep& s : kSteps)
            if (s.item == id)
                m_Step = &s;
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueBCD income = Num(m_Step->income);
        if (income.IsNull() && m_Step->otherwise >= 0)
            income = Num(m_Step->otherwise);
        if (income.IsNull() || income < kZero)
            income = kZero;
        const CCmxIsValueBCD left = Num(m_Step->previous) - income;
        if (!left.IsNull() && left > kZero)
            m_Value = left;
        return 1;
    }

    const RvStep* m_Step = nullptr;
};

RV_ITEM(CRvSISC_300_00370W_A1a, CRvSISC300Remainder, 9763, (9063, 9759));
RV_ITEM(CRvSISC_300_00370W_A1b, CRvSISC300Remainder, 9765, (9730, 9763));
RV_ITEM(CRvSISC_300_00380W_A2a, CRvSISC300Remainder, 9769, (9731, 9765));
RV_ITEM(CRvSISC_300_00380W_A2b, CRvSISC300Remainder, 9771, (8277, 9786));
RV_ITEM(CRvSISC_300_00380W_A2c, CRvSISC300Remainder, 9773, (9733, 9777));
RV_ITEM(CRvSISC_300_00390W_A3a, CRvSISC300Remainder, 9777, (9732, 9769));
RV_ITEM(CRvSISC_300_00390W_A3b, CRvSISC300Remainder, 9779, (9789, 8270));
RV_ITEM(CRvSISC_300_00760W_A3c, CRvSISC300Remainder, 9783, (8337, 9779));
RV_ITEM(CRvSISC_300_00400W_A4, CRvSISC300Remainder, 9786, (9783, 8349));
RV_ITEM(CRvSISC_300_00410W_A5, CRvSISC300Remainder, 9789, (9773, 9734));
RV_ITEM(CRvSISC_300_00420W_A6, CRvSISC300Remainder, 9792, (9751, 9752, 9771));

// --- taxable amounts per kind ----------------------------------------------------------------------

// Each kind's income and the deductions left before it.
struct RvTaxable {
    int item;
    int income;
    int remainder;
};
inline constexpr RvTaxable kTaxables[] = {
    {9764, 9730, 9763},  // short-term general transfers
    {9766, 9731, 9765},  // short-term reduced transfers
    {9770, 9732, 9769},  // long-term general transfers
    {9772, 9733, 9777},  // long-term specified transfers
    {9774, 9734, 9773},  // long-term light transfers
    {9778, 8270, 9789},  // general shares
    {9780, 8337, 9779},  // listed shares
};

// The income less the deductions left before it, in whole thousands; null
// without an income. The base stores a negative amount as 0, so the return
// calculation never sees one.
class CRvSISC300Taxable : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSISC300Taxable(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        for (const RvTaxable& t : kTaxables)
            if (t.item == id)
                m_Kind = &t;
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(m_Kind->income).IsNull())
            m_Value = Thousands(Num(m_Kind->income) - Num(m_Kind->remainder));
        return 1;
    }

    const RvTaxable* m_Kind = nullptr;
};

RV_ITEM(CRvSISC_300_00370W_W59, CRvSISC300Taxable, 9764, (9730, 9763));
RV_ITEM(CRvSISC_300_00370W_W60, CRvSISC300Taxable, 9766, (9731, 9765));
RV_ITEM(CRvSISC_300_00380W_W61, CRvSISC300Taxable, 9770, (9732, 9769));
RV_ITEM(CRvSISC_300_00380W_W62, CRvSISC300Taxable, 9772, (9733, 9777));
RV_ITEM(CRvSISC_300_00380W_W63, CRvSISC300Taxable, 9774, (9734, 9773));
RV_ITEM(CRvSISC_300_00390W_W64, CRvSISC300Taxable, 9778, (9789, 8270));
RV_ITEM(CRvSISC_300_00390W_W65, CRvSISC300Taxable, 9780, (9779, 8337));

// --- printed taxable amounts ---------------------------------------------------------------------

// A printed amount: null while every item of its test is empty; otherwise
// the sum of its terms less its deduction, not below 0, in whole thousands.
// A box of forest or retirement income takes the first of its two tests
// that holds a value as its term.
struct RvPrinted {
    int item;
    int tests[3];  // -1: none
    int terms[3];  // -1: none
    int minus;     // -1: none
    bool firstTest;
};
inline constexpr RvPrinted kPrinted[] = {
    {9767, {9730, 9731, -1}, {9764, 9766, -1}, -1, false},      // short-term transfers
    {9775, {9732, 9733, 9734}, {9770, 9772, 9774}, -1, false},  // long-term transfers
    {9781, {8270, 8337, -1}, {9778, 9780, -1}, -1, false},      // shares
    {9784, {8349, -1, -1}, {8349, -1, -1}, 9783, false},        // listed dividends
    {9787, {8277, -1, -1}, {8277, -1, -1}, 9786, false},        // futures
    {9790, {9751, 9752, -1}, {-1, -1, -1}, 9771, true},         // forest
    {9793, {9755, 9756, -1}, {-1, -1, -1}, 9792, true},         // retirement
};

class CRvSISC300Printed : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISC300Printed(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        for (const RvPrinted& p : kPrinted)
            if (p.item == id)
                m_Box = &p;
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueBCD first;
        for (int t : m_Box->tests)
            if (t >= 0 && first.IsNull())
                first = Num(t);
        if (first.IsNull())
            return 1;
        CCmxIsValueBCD value = m_Box->firstTest ? first : CCmxIsValueBCD();
        for (int t : m_Box->terms)
            if (t >= 0)
                value = value + Num(t);
        if (m_Box->minus >= 0)
            value = value - Num(m_Box->minus);
        if (!value.IsNull() && value < kZero)
            value = kZero;
        m_Value = Thousands(value);
        return 1;
    }

    const RvPrinted* m_Box = nullptr;
};

RV_ITEM(CRvSISC_300_00370, CRvSISC300Printed, 9767, (9730, 9731, 9764, 9766));
RV_ITEM(CRvSISC_300_00380, CRvSISC300Printed, 9775, (9732, 9733, 9734, 9770, 9772, 9774));
RV_ITEM(CRvSISC_300_00390, CRvSISC300Printed, 9781, (9778, 9780, 8270, 8337));
RV_ITEM(CRvSISC_300_00760, CRvSISC300Printed, 9784, (8349, 9783));
RV_ITEM(CRvSISC_300_00400, CRvSISC300Printed, 9787, (9786, 8277));
RV_ITEM(CRvSISC_300_00410, CRvSISC300Printed, 9790, (9751, 9752, 9771));
RV_ITEM(CRvSISC_300_00420, CRvSISC300Printed, 9793, (9755, 9756, 9792));

// --- taxes -----------------------------------------------------------------------------------------

// Item 9795: the averaging statement's tax (10844) while that statement (form
// kind 180) is in use, else the tax of the brackets on 9761.
class CRvSISC_300_00430 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9795;
    static constexpr int kReads[] = {375, 371, 10844, 9761, -1};
    explicit CRvSISC_300_00430(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvAxChkSinkokusyoKubun(180) == 1 ? Num(10844) : RvxGetSyotokuZeigakuAfterH27(Num(9761));
        return 1;
    }
};

RV_ITEM(CRvSISC_300_00440, CRvCopy<CIDInputCalcNumber>, 9796, (7721));
RV_ITEM(CRvSISC_300_00450, CRvCopy<CIDInputCalcNumber>, 9797, (7626));

// Item 9798: 15 % of the taxable shares, below 0 raised to 0 (a figure typed
// into 9781 may be negative); null while 9781 is empty.
class CRvSISC_300_00460 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 9798;
    static constexpr int kReads[] = {9781, -1};
    explicit CRvSISC_300_00460(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(9781).IsNull())
            m_Value = RvxNotNullMinusValueToZero(Num(9781) * kRate15);
        return 1;
    }
};

// 15 % of the one read amount, not rounded; null while it is empty (the base
// stores a negative product as 0).
class CRvSISC300AtRate : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSISC300AtRate(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        m_Value = amount.IsNull() ? CCmxIsValueBCD() : amount * kRate15;
        return 1;
    }
};

RV_ITEM(CRvSISC_300_00770, CRvSISC300AtRate, 9799, (9784));
RV_ITEM(CRvSISC_300_00470, CRvSISC300AtRate, 9800, (9787));

// The tax of a bracket table on the one read amount (null for an empty one).
class CRvSISC300Bracket : public CRvCalc<CIDCalcNumber> {
public:
    CRvSISC300Bracket(const CRvIdMap& map, int id, const int* reads, CCmxIsValueBCD (*tax)(CCmxIsValueBCD))
        : CRvCalc(map), m_Tax(tax)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = m_Tax(GetBCDValue(ReadAt(0)));
        return 1;
    }

    CCmxIsValueBCD (*m_Tax)(CCmxIsValueBCD);
};

RV_ITEM(CRvSISC_300_00480, CRvSISC300Bracket, 9801, (9790), RvxGetSyotokuZeigakuSanrinAfterH27);
RV_ITEM(CRvSISC_300_00490, CRvSISC300Bracket, 9802, (9793), RvxGetSyotokuZeigakuAfterH27);
RV_ITEM(CRvSISC_300_00500, CRvChain<CIDCalcNumber>, 9803, (9795, 9796, 9797, 9798, 9799, 9800, 9801, 9802), "++++++++");

}  // namespace

// The form's figures of the taxable amounts, masked to whole thousands.
RV_MAKE(9762, CCmxIDInputCalcAliasMaskNumber, RV_ID(9761), 3, 0, 0)
RV_MAKE(9768, CCmxIDInputCalcAliasMaskNumber, RV_ID(9767), 3, 0, 0)
RV_MAKE(9776, CCmxIDInputCalcAliasMaskNumber, RV_ID(9775), 3, 0, 0)
RV_MAKE(9782, CCmxIDInputCalcAliasMaskNumber, RV_ID(9781), 3, 0, 0)
RV_MAKE(9785, CCmxIDInputCalcAliasMaskNumber, RV_ID(9784), 3, 0, 0)
RV_MAKE(9788, CCmxIDInputCalcAliasMaskNumber, RV_ID(9787), 3, 0, 0)
RV_MAKE(9791, CCmxIDInputCalcAliasMaskNumber, RV_ID(9790), 3, 0, 0)
RV_MAKE(9794, CCmxIDInputCalcAliasMaskNumber, RV_ID(9793), 3, 0, 0)

#include "DataModel/forms/returns/SISC/SISC_300_Tax.items.inc"
