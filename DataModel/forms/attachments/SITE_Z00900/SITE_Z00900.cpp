// The household workers' expense statement ("家内労働者等の事業所得等の特例
// 適用の計算書", sheet kind 7009): the allowance of 550,000 yen less the
// salary and the actual expenses, turned into the business expenses (one of
// two cases) and the miscellaneous expenses that the return calculation, the
// income by kind and the general statements take over.
//
// Only the general statements feed it: the blue return's (sheet kinds 70,
// else 80) before the white return's (110, else 120), so that the blue
// figures win when both are selected.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

constexpr int kBlue = 70;
constexpr int kBlueOther = 80;
constexpr int kWhite = 110;
constexpr int kWhiteOther = 120;
const char* const kAllowance = "550000";

bool BlueSelected() { return RvAxChkSinkokusyoKubun(kBlue) || RvAxChkSinkokusyoKubun(kBlueOther); }
bool WhiteSelected() { return RvAxChkSinkokusyoKubun(kWhite) || RvAxChkSinkokusyoKubun(kWhiteOther); }

// Revenue or expenses taken from the statements. Reads (375, 371, the blue
// statement's items..., the white statement's items...): the sum of the blue
// items while a blue kind is selected, else of the white ones while a white
// kind is, else null. blueCount says how many of the reads after the two
// selection rows are the blue statement's.
class CRvZ00900FromStatements : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ00900FromStatements(const CRvIdMap& map, int id, const int* reads, int blueCount)
        : CRvCalc(map), m_BlueCount(blueCount)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        int first = 0, last = 0;
        if (BlueSelected()) {
            first = 2;
            last = 2 + m_BlueCount;
        } else if (WhiteSelected()) {
            first = 2 + m_BlueCount;
            last = ReadCount();
        }
        CCmxIsValueBCD sum;
        for (int i = first; i < last; ++i)
            sum = sum + GetBCDValue(ReadAt(i));
        m_Value = sum;
        return 1;
    }
    int m_BlueCount;
};

RV_ITEM(CRvSITE_Z00900_00030, CRvZ00900FromStatements, 20629, (375, 371, 3897, 3941, 6245, 6289, 5018, 6645), 4);
RV_ITEM(CRvSITE_Z00900_00040, CRvZ00900FromStatements, 20630,
        (375, 371, 3902, 3934, 3948, 6250, 6282, 6296, 5023, 5054, 5056, 6650, 6681, 6683), 6);

// The revenue of the two miscellaneous-income entries: both while the
// business revenue or the first entry is above 0, else the first alone.
class CRvSITE_Z00900_00050 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 20631;
    static constexpr int kReads[] = {20629, 3029, 3038, -1};
    explicit CRvSITE_Z00900_00050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD first = Num(3029);
        m_Value = Num(20629) > zero || first > zero ? first + Num(3038) : first;
        return 1;
    }
};

RV_ITEM(CRvSITE_Z00900_00060, CRvCopy<CIDInputCalcNumber>, 20632, (3011));

// An allowance left: 550,000 less the two reads after the business revenue
// and the miscellaneous revenue, never below 0; null while the four amounts
// of the statement are all null. Reads (20629, 20630, 20631, 20632); less
// names the two positions subtracted.
class CRvZ00900Allowance : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ00900Allowance(const CRvIdMap& map, int id, const int* reads, int first, int second)
        : CRvCalc(map), m_First(first), m_Second(second)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        bool any = false;
        for (int i = 0; i < 4; ++i)
            any = any || !GetBCDValue(ReadAt(i)).IsNull();
        if (!any)
            return 1;
        m_Value = (CCmxIsValueBCD(kAllowance) - GetBCDValue(ReadAt(m_First)) - GetBCDValue(ReadAt(m_Second)))
                      .MinusToZero();
        return 1;
    }
    int m_First, m_Second;
};

RV_ITEM(CRvSITE_Z00900_00070, CRvZ00900Allowance, 20633, (20629, 20630, 20631, 20632), 1, 3);
RV_ITEM(CRvSITE_Z00900_00080, CRvZ00900Allowance, 20634, (20629, 20630, 20631, 20632), 2, 3);

// 1 when the business revenue less the expenses has a value and is not
// negative: the condition of both cases of the business expenses.
template <class Item>
bool NoBusinessLoss(Item& item)
{
    const CCmxIsValueBCD d = item.Read(20629) - item.Read(20630);
    return !d.IsNull() && !(d < CCmxIsValueBCD(0));
}

// Business expenses, first case: while the miscellaneous revenue does not
// exceed the allowance beside the business expenses, the smaller of the
// revenue and the allowance beside the miscellaneous revenue.
class CRvSITE_Z00900_00090 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 20635;
    static constexpr int kReads[] = {20629, 20630, 20631, 20633, 20634, -1};
    explicit CRvSITE_Z00900_00090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    CCmxIsValueBCD Read(int id) { return Num(id); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (NoBusinessLoss(*this) && !(Num(20631) > Num(20633)))
            m_Value = RvxGetSmalKingaku(Num(20629), Num(20634));
        return 1;
    }
};

// Business expenses, second case: while the miscellaneous revenue exceeds
// the allowance beside the business expenses, the actual expenses.
class CRvSITE_Z00900_00100 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 20636;
    static constexpr int kReads[] = {20629, 20630, 20631, 20633, -1};
    explicit CRvSITE_Z00900_00100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }
    CCmxIsValueBCD Read(int id) { return Num(id); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (NoBusinessLoss(*this) && Num(20631) > Num(20633))
            m_Value = Num(20630);
        return 1;
    }
};

// Miscellaneous expenses: while the net miscellaneous income of the income
// by kind has a value and is not negative, the smaller of the miscellaneous
// revenue and the allowance beside the business expenses.
class CRvSITE_Z00900_00110 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 20637;
    static constexpr int kReads[] = {7903, 7904, 7896, 7897, 20631, 20633, -1};
    explicit CRvSITE_Z00900_00110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD s = (Num(7896) - Num(7897)) + (Num(7903) - Num(7904));
        if (!s.IsNull() && !(s < CCmxIsValueBCD(0)))
            m_Value = RvxGetSmalKingaku(Num(20631), Num(20633));
        return 1;
    }
};

RV_ITEM(CRvSITE_Z00900_90500, CRvConst<CIDCalcString>, 20640, (),
        "ご注意：当帳票から連動できる決算書・内訳書は、一般用のみとなります。");

}  // namespace

// The link switch of the blue statements' special-rule lines, on at first.
RV_MAKE(20638, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/attachments/SITE_Z00900/SITE_Z00900.items.inc"
