// The business tax of the tax calculation sheet (NOKA_020), first part: the
// months the business ran in the year, the texts of its first and last day,
// and the income the business tax is levied on, from the incomes of return
// form B with what the business tax adds back and takes off. Form A has no
// business-tax figures: its items are null, the months 12.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

#include <cstdio>

namespace {

// The codes of the start-or-abolition choice (9527).
constexpr int kStart = 1;
constexpr int kAbolition = 2;

// 1 when the amount is a month, 1 to 12.
bool IsMonth(const CCmxIsValueBCD& m) { return !m.IsNull() && CCmxIsValueBCD(1) <= m && m <= CCmxIsValueBCD(12); }

// Months of business: from the start month to December, or January to the
// abolition month; 12 on form A, without a start or abolition, and for an
// abolition outside 1 to 12; 0 for a start month outside 1 to 12.
class CRvNOKA_020_00200 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14644;
    static constexpr int kReads[] = {5, 9527, 9501, -1};
    explicit CRvNOKA_020_00200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(12);
        if (RvNokaFormCode(Id(5), 0) != 1)
            return 1;
        const int k = RvxGetKaigyouSentaku(Id(9527), 0);
        const CCmxIsValueBCD m = Num(9501);
        if (k == kStart) {
            if (IsMonth(m))
                m_Value = CCmxIsValueBCD(13) - m;
            else if (!m.IsNull())
                m_Value = CCmxIsValueBCD(0);
        } else if (k == kAbolition && IsMonth(m)) {
            m_Value = m;
        }
        return 1;
    }
};

// A part of a date text: the whole number in two places (a blank before a
// single digit), a single blank for a null part.
CString DatePart(const CCmxIsValueBCD& v)
{
    if (v.IsNull())
        return CString(" ");
    char text[32];
    std::snprintf(text, sizeof text, "%2d", v.GetInt());
    return CString(text);
}

// The text of a day of the business period: the month and day of 9501 and
// 9502 on form B with the start-or-abolition code given, else the fixed day.
class CRvNokaPeriodDay : public CRvCalc<CIDCalcString> {
public:
    CRvNokaPeriodDay(const CRvIdMap& map, int id, const int* reads, int kind, const char* fixed)
        : CRvCalc(map), m_Kind(kind), m_Fixed(fixed)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        if (RvNokaFormCode(Id(5), 0) == 1 && RvxGetKaigyouSentaku(Id(9527), 0) == m_Kind)
            m_Value = CCmxIsValueString(DatePart(Num(9501)) + "月" + DatePart(Num(9502)) + "日");
        else
            m_Value = CCmxIsValueString(m_Fixed);
        return 1;
    }

private:
    int m_Kind;
    const char* m_Fixed;
};

RV_ITEM(CRvNOKA_020_00210, CRvNokaPeriodDay, 14645, (5, 9527, 9501, 9502), kStart, "1月1日");
RV_ITEM(CRvNOKA_020_00220, CRvNokaPeriodDay, 14646, (5, 9527, 9501, 9502), kAbolition, "12月31日");

// Form B's first income of the business tax.
RV_ITEM(CRvNOKA_020_00230, CRvByCode<CIDInputCalcNumber>, 14647, (5, 9003), RvNokaFormAOrB, kRvNokaFormBOnly);

// The taxation choice: its text, null for a position not in the list, and
// the position itself.
CCmxIsValueString TaxationText(int id, int row)
{
    const int code = RvxGetKazeiKubunSentaku(id, row);
    return code < 0 ? CCmxIsValueString() : CCmxIsValueString(RvxGetKazeiKubunString(code));
}
RV_ITEM(CRvNOKA_020_00240, CRvHelper<CIDCalcString>, 14648, (14649), TaxationText, RvItemArg(14649));
RV_ITEM(CRvNOKA_020_00240_Sentaku, CRvInput<CIDInputNumber>, 14649, (), RvxGetKazeiKubunInitValue);

// The second income, on form B only: taxable, or not taxable while an
// amount is subtracted in 14655; page 2's entry, else page 1's.
class CRvNOKA_020_00250 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14650;
    static constexpr int kReads[] = {5, 14649, 14655, 9496, 9007, -1};
    explicit CRvNOKA_020_00250(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) != 1)
            return 1;
        if (RvxGetKazeiKubunSentaku(Id(14649), 0) != 0 && Num(14655).IsNull())
            return 1;
        const CCmxIsValueBCD entered = Num(9496);
        m_Value = entered.IsNull() ? Num(9007) : entered;
        return 1;
    }
};

RV_ITEM(CRvNOKA_020_00260, CRvChain<CIDCalcNumber>, 14651, (14647, 14650), "++");
RV_ITEM(CRvNOKA_020_00270, CRvByCode<CIDCalcNumber>, 14652, (5, 9465), RvNokaFormAOrB, kRvNokaFormBOnly);

// The blue-return special deduction added back, less 2971 (and, when the
// second income is not taxable, less its part 9497); not below 0; null on
// form A.
class CRvNOKA_020_00280 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14653;
    static constexpr int kReads[] = {5, 14649, 9497, 9117, 2971, -1};
    explicit CRvNOKA_020_00280(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            return 1;
        CCmxIsValueBCD v = Num(9117) - Num(2971);
        if (RvxGetKazeiKubunSentaku(Id(14649), 0) == 1)
            v = v - Num(9497);
        m_Value = RvxNotNullMinusValueToZero(v);
        return 1;
    }
};

// The family-employee deduction: on a blue return the amounts of page 2; on
// any other return the smaller of the limit (860,000 for a spouse, 500,000
// for each dependant who works in the business) and the income 14651 shared
// among them and the owner, raised to whole yen; null without a family
// employee; null on form A.
class CRvNOKA_020_00290 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14654;
    static constexpr int kReads[] = {5, 9, 9465, 9510, 98, 333, 286, 14651, -1};
    explicit CRvNOKA_020_00290(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        constexpr int kFamilyEmployee = 1;
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            return 1;
        if (RvAxGetAosiroKubun() == RvAosiroKubunAoiro) {
            m_Value = Num(9465) + Num(9510);
            return 1;
        }
        int count = 0;
        CCmxIsValueBCD limit;
        if (RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == kFamilyEmployee) {
            ++count;
            limit = limit + CCmxIsValueBCD("860000");
        }
        for (int r = 0; r < CIDObject::zGetArraySize(Id(333)); ++r)
            if (RvxGetFuyoShinzokuKubunValue(Id(286), r) == kFamilyEmployee) {
                ++count;
                limit = limit + CCmxIsValueBCD("500000");
            }
        CCmxIsValueBCD share;
        if (count >= 1)
            share = CmxRoundBCD(Num(14651) / CCmxIsValueBCD(count + 1), 0, CMX_ROUND_UP);
        m_Value = RvxGetSmalKingaku(limit, share);
        return 1;
    }
};

RV_ITEM(CRvNOKA_020_00300, CRvByCode<CIDInputCalcNumber>, 14655, (5, 9495), RvNokaFormAOrB, kRvNokaFormBOnly);

// The income for the business tax (the base stores 0 for a loss).
RV_ITEM(CRvNOKA_020_00320, CRvChain<CCmxIDCalcPlusNumber>, 14656, (14651, 14652, 14653, 14654, 14655), "+++--");

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_BusinessIncome.items.inc"
