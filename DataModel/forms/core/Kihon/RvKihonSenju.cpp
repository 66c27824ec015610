// The family employees: a spouse or relative who works in the taxpayer's
// business. For a blue return the salaries of each kind of income are
// totalled; for a white return the family-employee deduction is taken from
// the white statements' incomes and put on the kinds in which the person
// worked. The months of work read as one line of text.
//
// Kinds of income, always in this order: 営業 (business), その他 (other),
// 不動産 (real estate), 農業 (agriculture).
//
// The classes below are the spouse's (single items); the relatives' rows of
// group 333 repeat them, made by the offset copy at the end. Only the
// person's white deduction differs (its limit and the order of its reads),
// so 142 and 332 are each written here.
// The flags of the kinds are inputs of the spouse's and the relatives' pages.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/tax/RvFamilyEmployee.h"

namespace {

RV_OFFSET_COPY_ROWS(Fuyou, CRvKihon_Haigu_, CRvKihon_Fuyou_, RV_SHIFT(104, 142, 190), ,
                    RV_LEAVE_OUT(CRvKihon_Haigu_Shiroiro_Senju, CRvKihon_Fuyou_Shiroiro_Senju));

// --- blue return ---------------------------------------------------------------------------

RV_ITEM(CRvKihon_Haigu_Aoiro_Eigyo_Gokei, CRvChain<CIDCalcNumber>, 107, (105, 106), "++");
RV_ITEM(CRvKihon_Haigu_Aoiro_Sonota_Gokei, CRvChain<CIDCalcNumber>, 113, (111, 112), "++");
RV_ITEM(CRvKihon_Haigu_Aoiro_Fudosan_Gokei, CRvChain<CIDCalcNumber>, 119, (117, 118), "++");
RV_ITEM(CRvKihon_Haigu_Aoiro_Nogyo_Gokei, CRvChain<CIDCalcNumber>, 125, (123, 124), "++");
RV_ITEM(CRvKihon_Haigu_Aoiro_Senju, CRvChain<CIDInputCalcNumber>, 128, (107, 113, 119, 125), "++++");

// The months of work as one line: "営業：12月　農業：6月", each kind with
// months, a full-width space before all but the first; null without months.
// Reads the months of the four kinds in their order.
class CRvKihonMonthsText : public CRvCalc<CIDInputCalcString> {
protected:
    explicit CRvKihonMonthsText(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        static const char* const kKinds[] = {"営業", "その他", "不動産", "農業"};
        CCmxIsValueString text;
        for (int k = 0; k < 4; ++k) {
            const CCmxIsValueBCD months = GetBCDValue(ReadAt(k));
            if (months.IsNull())
                continue;
            CString part;
            part.Format("%s%s：%d月", text.IsNull() ? "" : "　", kKinds[k], months.GetInt());
            text = text + part;
        }
        m_Value = text;
        return 1;
    }
};

class CRvKihon_Haigu_Aoiro_Juji : public CRvKihonMonthsText {
public:
    static constexpr int kId = 127;
    static constexpr int kReads[] = {104, 110, 116, 122, -1};
    explicit CRvKihon_Haigu_Aoiro_Juji(const CRvIdMap& map = kRvSameIds) : CRvKihonMonthsText(map)
    {
        Register(kId, kReads);
    }
};

// --- white return --------------------------------------------------------------------------

class CRvKihon_Haigu_Shiroiro_Juji : public CRvKihonMonthsText {
public:
    static constexpr int kId = 141;
    static constexpr int kReads[] = {130, 133, 136, 139, -1};
    explicit CRvKihon_Haigu_Shiroiro_Juji(const CRvIdMap& map = kRvSameIds) : CRvKihonMonthsText(map)
    {
        Register(kId, kReads);
    }
};

// The deduction put on one kind: the first flagged kind in the order
// business, other, real estate, agriculture carries the person's deduction,
// less what the later kinds hold (they are input or calculated; calculated
// they are null). Reads the flags of the kinds up to this one, the person's
// deduction, then the deductions of the later kinds.
class CRvKihonDeductionOfKind : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvKihonDeductionOfKind(const CRvIdMap& map, int kind) : CRvCalc(map), m_Kind(kind) {}

    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        for (int k = 0; k < m_Kind; ++k)
            if (Flagged(k))
                return 1;
        if (!Flagged(m_Kind))
            return 1;
        CCmxIsValueBCD rest = GetBCDValue(ReadAt(m_Kind + 1));
        for (int i = m_Kind + 2; i < ReadCount(); ++i)
            rest = rest - GetBCDValue(ReadAt(i));
        m_Value = rest;
        return 1;
    }

private:
    bool Flagged(int read)
    {
        const CCmxIsValueBOOL flag = GetBOOLValue(ReadAt(read));
        return !flag.IsNull() && flag == 1;
    }

    int m_Kind;  // 0 business, 1 other, 2 real estate, 3 agriculture
};

class CRvKihon_Haigu_Shiroiro_Eigyo_Senju : public CRvKihonDeductionOfKind {
public:
    static constexpr int kId = 131;
    static constexpr int kReads[] = {129, 142, 134, 137, 140, -1};
    explicit CRvKihon_Haigu_Shiroiro_Eigyo_Senju(const CRvIdMap& map = kRvSameIds) : CRvKihonDeductionOfKind(map, 0)
    {
        Register(kId, kReads);
    }
};

class CRvKihon_Haigu_Shiroiro_Sonota_Senju : public CRvKihonDeductionOfKind {
public:
    static constexpr int kId = 134;
    static constexpr int kReads[] = {129, 132, 142, 137, 140, -1};
    explicit CRvKihon_Haigu_Shiroiro_Sonota_Senju(const CRvIdMap& map = kRvSameIds) : CRvKihonDeductionOfKind(map, 1)
    {
        Register(kId, kReads);
    }
};

class CRvKihon_Haigu_Shiroiro_Fudosan_Senju : public CRvKihonDeductionOfKind {
public:
    static constexpr int kId = 137;
    static constexpr int kReads[] = {129, 132, 135, 142, 140, -1};
    explicit CRvKihon_Haigu_Shiroiro_Fudosan_Senju(const CRvIdMap& map = kRvSameIds) : CRvKihonDeductionOfKind(map, 2)
    {
        Register(kId, kReads);
    }
};

class CRvKihon_Haigu_Shiroiro_Nogyo_Senju : public CRvKihonDeductionOfKind {
public:
    static constexpr int kId = 140;
    static constexpr int kReads[] = {129, 132, 135, 138, 142, -1};
    explicit CRvKihon_Haigu_Shiroiro_Nogyo_Senju(const CRvIdMap& map = kRvSameIds) : CRvKihonDeductionOfKind(map, 3)
    {
        Register(kId, kReads);
    }
};

// The family-employee deduction of one person on a white return (Income Tax
// Act art. 57(3)): null unless the person is a family employee (named,
// relation kind 1, 15 or more at the year's end and more than six months of
// work, or more than half the months the business ran: Order art. 165(1);
// RvFamilyEmployee.h); else the white statements' incomes (business 5055,
// other 6682, real estate 5228, agriculture 5466) shared by the family
// employees and the taxpayer, rounded down to whole yen, at most the
// person's limit. Null when the share is 0 or below: a loss leaves no
// deduction (a negative one would add to the income).
CCmxIsValueBCD WhiteDeduction(const RvFamilyPerson& person)
{
    if (!RvIsFamilyEmployee(person))
        return CCmxIsValueBCD();
    const int employees = static_cast<int>(RvFamilyEmployees().size());
    const CCmxIsValueBCD income = CIDObject::zGetBCDValue(5055, 0) + CIDObject::zGetBCDValue(6682, 0) +
                                  CIDObject::zGetBCDValue(5228, 0) + CIDObject::zGetBCDValue(5466, 0);
    CCmxIsValueBCD share = CmxRoundBCD(income / CCmxIsValueBCD(employees + 1), 0, CMX_ROUND_DOWN);
    const CCmxIsValueBCD cap(RvFamilyEmployeeLimit(person));
    if (!(share < cap))
        share = cap;
    if (share.IsNull() || share <= CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    return share;
}

// Item 142: the spouse's deduction, at most 860,000. Reads, after the rule's
// first reads, the ages and white months of the spouse and of the relatives'
// rows and the months the business ran (form B's start or abolition).
class CRvKihon_Haigu_Shiroiro_Senju : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 142;
    static constexpr int kReads[] = {79,  98,  333, 261, 286, 5055, 6682, 5228, 5466, 86,   130, 133,
                                     136, 139, 268, 320, 323, 326,  329,  5,    9527, 9501, -1};
    explicit CRvKihon_Haigu_Shiroiro_Senju(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WhiteDeduction({true, 0});
        return 1;
    }
};

// Item 332: a relative's deduction, at most 500,000; null in a row that is no
// family employee, the same in every row that is one. Each row depends on the
// names, relation kinds, ages and months of all rows, but the registry marks
// only the same row of a repeating reader when a row of those changes; the
// spouse's deduction (142, a single item over the same facts) is read after
// the rest so that any such change marks every row.
class CRvKihon_Fuyou_Shiroiro_Senju : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    static constexpr int kId = 332;
    static constexpr int kReads[] = {79,  98,  261, 286, 333, 5055, 6682, 5228, 5466, 86,   130, 133,
                                     136, 139, 268, 320, 323, 326,  329,  5,    9527, 9501, 142, -1};
    explicit CRvKihon_Fuyou_Shiroiro_Senju(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = WhiteDeduction({false, RowOf(261)});
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/Kihon/RvKihonSenju.items.inc"
