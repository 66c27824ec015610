// The business tax of the tax calculation sheet (NOKA_020), first part: the
// months the business ran in the year, the texts of its first and last day,
// and the income the business tax is levied on, from the incomes of return
// form B with what the business tax adds back and takes off. Form A has no
// business-tax figures: its items are null, the months 12.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvFamilyEmployee.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

#include <cstdio>
#include <vector>

namespace {

// The codes of the start-or-abolition choice (9527).
constexpr int kStart = 1;
constexpr int kAbolition = 2;

// Months of business: from the start month to December, or January to the
// abolition month; 12 on form A, without a start or abolition, and for an
// abolition outside 1 to 12; 0 for a start month outside 1 to 12. The
// family employees' months of work are measured against the same months
// (RvBusinessMonths).
class CRvNOKA_020_00200 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14644;
    static constexpr int kReads[] = {5, 9527, 9501, -1};
    explicit CRvNOKA_020_00200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvBusinessMonths(RvNokaFormCode(Id(5), 0), RvxGetKaigyouSentaku(Id(9527), 0), Num(9501));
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
// any other return each family employee's deduction, summed (Local Tax Act
// art. 72-49-12, which takes the Income Tax Act art. 57(3)): the smaller of
// the person's limit (860,000 for the spouse, 500,000 for a relative) and the
// business's income before this deduction shared among the family employees
// and the owner, raised to whole yen; a loss shares nothing (0). The family
// employees are those of the income tax: named, relation kind 1, 15 or more
// at the year's end, more than six months of work or more than half the
// months the business ran (Order art. 165(1); RvFamilyEmployee.h). The
// income before the deduction is that of 14656 without it: 14651 + 14652 +
// 14653 - 14655 (14652 adds back what page 2 took off for the family
// employees). Null without a family employee or without that income; null
// on form A.
class CRvNOKA_020_00290 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14654;
    static constexpr int kReads[] = {5,   9,   9465, 9510, 98,  333, 286, 14651, 79,   261,   86,    268,   130,
                                     133, 136, 139,  320,  323, 326, 329, 9527,  9501, 14652, 14653, 14655, -1};
    explicit CRvNOKA_020_00290(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            return 1;
        if (RvAxGetAosiroKubun() == RvAosiroKubunAoiro) {
            m_Value = Num(9465) + Num(9510);
            return 1;
        }
        const std::vector<RvFamilyPerson> employees = RvFamilyEmployees();
        const CCmxIsValueBCD income = Num(14651) + Num(14652) + Num(14653) - Num(14655);
        if (employees.empty() || income.IsNull())
            return 1;
        CCmxIsValueBCD share =
            CmxRoundBCD(income / CCmxIsValueBCD(static_cast<int>(employees.size()) + 1), 0, CMX_ROUND_UP);
        if (share < CCmxIsValueBCD(0))
            share = CCmxIsValueBCD(0);
        CCmxIsValueBCD sum(0);
        for (const RvFamilyPerson& person : employees)
            sum = sum + RvxGetSmalKingaku(CCmxIsValueBCD(RvFamilyEmployeeLimit(person)), share);
        m_Value = sum;
        return 1;
    }
};

RV_ITEM(CRvNOKA_020_00300, CRvByCode<CIDInputCalcNumber>, 14655, (5, 9495), RvNokaFormAOrB, kRvNokaFormBOnly);

// The income for the business tax (the base stores 0 for a loss).
RV_ITEM(CRvNOKA_020_00320, CRvChain<CCmxIDCalcPlusNumber>, 14656, (14651, 14652, 14653, 14654, 14655), "+++--");

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_BusinessIncome.items.inc"
