// The foreign-source income computation sheet (FES_0100): for each income
// kind the foreign-source amounts typed in, less the deductions that the
// return grants for that kind (the first row of the income-detail data),
// capped so that no deduction exceeds the foreign-source amount; salary and
// retirement income apportioned by the return's own figures; public-pension
// income from the pension table; and the sheet's total, which the residents'
// foreign tax credit statement reads.
//
// Most lines follow a few rules of the pair of inputs (A, B) of the line, with
// x = A - B by the amount rules (null only when both are null):
//   difference            x (a CRvChain "+-"), or x not below zero;
//   deduction line        x not below zero while x <= K, else K, where K is
//                         the return's deduction of the kind;
//   income line           x - D, D the deduction line of the same inputs;
//   halved line           (x - D) / 2 cut to whole yen;
//   apportionment         the return's income times the foreign-source
//                         revenue over the return's revenue.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"

namespace {

// --- rules of the lines ---------------------------------------------------------------------------

// Reads (A, B, K1 [, K2]): the deduction of a kind, x = A - B against the
// limit K = K1 (+ K2). The deduction never exceeds the foreign-source amount
// and is never negative; with K null and x set it is null (a null compares
// below any amount).
class CRvFESDeduction : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFESDeduction(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD x = GetBCDValue(ReadAt(0), nullptr) - GetBCDValue(ReadAt(1), nullptr);
        CCmxIsValueBCD limit = GetBCDValue(ReadAt(2), nullptr);
        if (ReadCount() > 3)
            limit = limit + GetBCDValue(ReadAt(3), nullptr);
        m_Value = x <= limit ? x.MinusToZero() : limit;
        return 1;
    }
};

// Reads (A, B, D): v = A - B - D halved and cut to whole yen (the fraction
// dropped toward zero), null while v is null; the floored form then raises a
// negative half to 0.
class CRvFESHalf : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFESHalf(const CRvIdMap& map, int id, const int* reads, unsigned options = RvChainPlain)
        : CRvCalc(map), m_Options(options)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD v =
            GetBCDValue(ReadAt(0), nullptr) - GetBCDValue(ReadAt(1), nullptr) - GetBCDValue(ReadAt(2), nullptr);
        if (v.IsNull())
            return 1;
        m_Value = CmxRoundBCD(v / CCmxIsValueBCD(2), 0, CMX_ROUND_DOWN);
        if (m_Options & RvFloorAtZero)
            m_Value = m_Value.MinusToZero();
        return 1;
    }
    unsigned m_Options;
};

// The apportionment of the return's income of a kind: amount x income /
// revenue, multiplied first and cut to whole yen; null while the revenue is
// null or 0.
CCmxIsValueBCD RvFESApportion(const CCmxIsValueBCD& amount, const CCmxIsValueBCD& income,
                              const CCmxIsValueBCD& revenue)
{
    if (revenue.IsNull() || revenue == CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    return CmxRoundBCD(amount * income / revenue, 0, CMX_ROUND_DOWN);
}

// Reads (foreign-source revenue, the return's income, the return's revenue):
// the apportioned income; the second class is the same rule for an
// input-or-calculated line.
class CRvFESApportionment : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFESApportionment(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = RvFESApportion(GetBCDValue(ReadAt(0), nullptr), GetBCDValue(ReadAt(1), nullptr),
                                 GetBCDValue(ReadAt(2), nullptr));
        return 1;
    }
};
class CRvFESApportionmentIC : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFESApportionmentIC(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = RvFESApportion(GetBCDValue(ReadAt(0), nullptr), GetBCDValue(ReadAt(1), nullptr),
                                 GetBCDValue(ReadAt(2), nullptr));
        return 1;
    }
};

// The income lines that the sheet's total adds; the pension line 27013 and
// the two miscellaneous differences 27016 and 27019 form one group that is
// floored at zero before it joins. The deduction lines are not added.
#define RV_READS_FES_LINES_BEFORE 26988, 26990, 26993, 26997, 27001, 27005, 27009
#define RV_READS_FES_LINES_AFTER \
    27023, 27027, 27030, 27034, 27038, 27042, 27046, 27050, 27053, 27057, 27059, 27062, 27065

// The sum of an item's reads, those of the pension group first summed and
// floored at zero, the whole not below zero: null only when every read is
// null.
template <class Item>
CCmxIsValueBCD RvFESTotalOf(Item& item)
{
    CCmxIsValueBCD total;
    CCmxIsValueBCD group;
    for (int i = 0; i < item.ReadCount(); ++i) {
        const int id = item.ReadAt(i);
        const CCmxIsValueBCD line = item.GetBCDValue(id, nullptr);
        if (id == 27013 || id == 27016 || id == 27019)
            group = group + line;
        else
            total = total + line;
    }
    return (total + group.MinusToZero()).MinusToZero();
}

// --- the lines ------------------------------------------------------------------------------------

RV_ITEM(CRvFES_0100_00790, CRvFESApportionment, 26988, (26987, 7885, 7881));
RV_ITEM(CRvFES_0100_00050, CRvCopy<CIDInputCalcNumber>, 26990, (26989));
RV_ITEM(CRvFES_0100_00080, CRvChain<CIDInputCalcNumber>, 26993, (26991, 26992), "+-", RvFloorAtZero);

// The real-estate deductions, with x = 26994 - 26995, the family-employee
// salary s (2981) and the special deduction a (2982): the salary in full while
// x reaches no further; then x, the special deduction only up to what
// remains after the salary; from x - s above a on, s + a.
class CRvFES_0100_00110 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 26996;
    static constexpr int kReads[] = {26994, 26995, 2981, 2982, -1};
    explicit CRvFES_0100_00110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD x = Num(26994) - Num(26995);
        const CCmxIsValueBCD salary = Num(2981);
        const CCmxIsValueBCD special = Num(2982);
        if (x <= salary)
            m_Value = salary;
        else if (x - salary <= special)
            m_Value = x;
        else
            m_Value = salary + special;
        return 1;
    }
};

// The real-estate income: x less the deductions (26996). A loss that the
// salary alone makes (c = x - s below 0) is instead reduced by the amount
// added back (27067) while one is typed in: to 0 when that amount covers it,
// else to c + the amount.
class CRvFES_0100_00120 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 26997;
    static constexpr int kReads[] = {26994, 26995, 2981, 27067, 26996, -1};
    explicit CRvFES_0100_00120(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD x = Num(26994) - Num(26995);
        const CCmxIsValueBCD c = x - Num(2981);
        const CCmxIsValueBCD addBack = Num(27067);
        const CCmxIsValueBCD zero(0);
        if (!c.IsNull() && c < zero && !addBack.IsNull())
            m_Value = addBack > zero - c ? zero : c + addBack;
        else
            m_Value = x - Num(26996);
        return 1;
    }
};

RV_ITEM(CRvFES_0100_00150, CRvFESDeduction, 27000, (26998, 26999, 3063));
RV_ITEM(CRvFES_0100_00160, CRvFESHalf, 27001, (26998, 26999, 27000));
RV_ITEM(CRvFES_0100_00190, CRvFESDeduction, 27004, (27002, 27003, 3051));
RV_ITEM(CRvFES_0100_00200, CRvChain<CIDInputCalcNumber>, 27005, (27002, 27003, 27004), "+--");
RV_ITEM(CRvFES_0100_00230, CRvFESDeduction, 27008, (27006, 27007, 3073));
RV_ITEM(CRvFES_0100_00240, CRvFESHalf, 27009, (27006, 27007, 27008), RvFloorAtZero);

// The pension deduction: the foreign-source pension revenue less the pension
// income.
RV_ITEM(CRvFES_0100_00260, CRvChain<CIDCalcNumber>, 27011, (27010, 27013), "+-");

// The sheet's total without the pension line, the two miscellaneous
// differences floored at zero together (the pension line's band is chosen by
// the return's other income, not by this part of it).
class CRvFES_0100_KotekiCalc : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 27012;
    static constexpr int kReads[] = {RV_READS_FES_LINES_BEFORE, 27016, 27019, RV_READS_FES_LINES_AFTER, -1};
    explicit CRvFES_0100_KotekiCalc(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    using CRvCalc::GetBCDValue;
    using CRvCalc::ReadAt;
    using CRvCalc::ReadCount;

protected:
    int Calc() override
    {
        m_Value = RvFESTotalOf(*this);
        return 1;
    }
};

// The pension income from the pension table: the foreign-source pension
// revenue, the taxpayer's age as a whole number (0 while the age is empty)
// and the band of the deduction. The band is chosen by the taxpayer's total
// income other than public pensions, the return's 7788 (Income Tax Act
// art. 35 (4): up to 10,000,000, up to 20,000,000, above), as the return's
// own pension income takes it; the sheet's other foreign-source income
// (27012) is only a part of it, and took the lowest band, the largest
// deduction, for a taxpayer whose other income lies above 10,000,000.
class CRvFES_0100_00270 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 27013;
    static constexpr int kReads[] = {27010, 7788, 66, -1};
    explicit CRvFES_0100_00270(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetKotekiNenkinZatsuShotoku(Num(27010), Num(7788), Num(66).GetInt());
        return 1;
    }
};

RV_ITEM(CRvFES_0100_00830, CRvChain<CIDInputCalcNumber>, 27016, (27014, 27015), "+-");
RV_ITEM(CRvFES_0100_00300, CRvChain<CIDInputCalcNumber>, 27019, (27017, 27018), "+-");
RV_ITEM(CRvFES_0100_00330, CRvFESDeduction, 27022, (27020, 27021, 2959, 2960));
RV_ITEM(CRvFES_0100_00340, CRvChain<CIDInputCalcNumber>, 27023, (27020, 27021, 27022), "+--");
RV_ITEM(CRvFES_0100_00370, CRvFESDeduction, 27026, (27024, 27025, 2970, 2971));
RV_ITEM(CRvFES_0100_00380, CRvChain<CIDInputCalcNumber>, 27027, (27024, 27025, 27026), "+--");
RV_ITEM(CRvFES_0100_00410, CRvChain<CIDInputCalcNumber>, 27030, (27028, 27029), "+-", RvFloorAtZero);
RV_ITEM(CRvFES_0100_00440, CRvFESDeduction, 27033, (27031, 27032, 3091));
RV_ITEM(CRvFES_0100_00450, CRvChain<CIDInputCalcNumber>, 27034, (27031, 27032, 27033), "+--");
RV_ITEM(CRvFES_0100_00480, CRvFESDeduction, 27037, (27035, 27036, 3106));
RV_ITEM(CRvFES_0100_00490, CRvChain<CIDInputCalcNumber>, 27038, (27035, 27036, 27037), "+--");
RV_ITEM(CRvFES_0100_00520, CRvFESDeduction, 27041, (27039, 27040, 3121));
RV_ITEM(CRvFES_0100_00530, CRvChain<CIDInputCalcNumber>, 27042, (27039, 27040, 27041), "+--");
RV_ITEM(CRvFES_0100_00560, CRvFESDeduction, 27045, (27043, 27044, 3149));
RV_ITEM(CRvFES_0100_00570, CRvChain<CIDInputCalcNumber>, 27046, (27043, 27044, 27045), "+--");
RV_ITEM(CRvFES_0100_00600, CRvFESDeduction, 27049, (27047, 27048, 3178));
RV_ITEM(CRvFES_0100_00610, CRvChain<CIDInputCalcNumber>, 27050, (27047, 27048, 27049), "+--");
RV_ITEM(CRvFES_0100_00640, CRvChain<CIDInputCalcNumber>, 27053, (27051, 27052), "+-", RvFloorAtZero);
RV_ITEM(CRvFES_0100_00670, CRvFESDeduction, 27056, (27054, 27055, 3226));
RV_ITEM(CRvFES_0100_00680, CRvChain<CIDInputCalcNumber>, 27057, (27054, 27055, 27056), "+--");
RV_ITEM(CRvFES_0100_00700, CRvFESApportionmentIC, 27059, (27058, 8318, 8299));
RV_ITEM(CRvFES_0100_00730, CRvChain<CIDInputCalcNumber>, 27062, (27060, 27061), "+-", RvFloorAtZero);
RV_ITEM(CRvFES_0100_00760, CRvChain<CIDInputCalcNumber>, 27065, (27063, 27064), "+-", RvFloorAtZero);

// The total of the sheet's income lines, the pension group floored at zero
// before it joins, the whole not below zero.
class CRvFES_0100_00770 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 27066;
    static constexpr int kReads[] = {RV_READS_FES_LINES_BEFORE, 27013, 27016, 27019, RV_READS_FES_LINES_AFTER, -1};
    explicit CRvFES_0100_00770(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    using CRvCalc::GetBCDValue;
    using CRvCalc::ReadAt;
    using CRvCalc::ReadCount;

protected:
    int Calc() override
    {
        m_Value = RvFESTotalOf(*this);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/module/FES/FES_0100.items.inc"
