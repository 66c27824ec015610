// Page 1 of the attachment on specified investment share losses ("確定申告書
// 付表(特定投資株式等に係る譲渡損失の損益計算及び繰越用)", sheet kind 320):
// whether the attachment is to be filled at all, this year's loss of the
// general and of the listed part, the dividend income of the dividend rows,
// and the offset of the general-part loss against the listed-part income.
//
// The losses come from the share transfer statement for specified rights
// (sheet kind 300) while it is part of the return, else from the annual
// trading report of specified accounts (the income of its first filled row).
#include "DataModel/forms/attachments/SITE_KI/SITE_KI_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// The share transfer statement for the exercise of specified rights.
inline constexpr int kRightsStatementKind = 300;

bool StatementSelected() { return RvAxChkSinkokusyoKubun(kRightsStatementKind) != 0; }
bool ReportSelected() { return RvAxChkSinkokusyoKubun(kRvShareReportKind) != 0; }

// Row 0 of the item holds an amount of -1 or less (a loss of at least one
// yen; an amount between -1 and 0 is no loss).
bool IsNotEmptyMinusValue(int id)
{
    return CIDObject::zIsEmpty(id, 0) == 0 && CIDObject::zGetBCDValue(id, 0) <= CCmxIsValueBCD(-1);
}

// Row 0 of the item holds an amount of 0 or more.
bool IsNotEmptyNotMinusValue(int id)
{
    return CIDObject::zIsEmpty(id, 0) == 0 && CIDObject::zGetBCDValue(id, 0) >= CCmxIsValueBCD(0);
}

// A loss as a positive amount: 0 while the source is empty or not below 0.
CCmxIsValueBCD AsLoss(const CCmxIsValueBCD& source)
{
    if (source.IsNull() || source >= CCmxIsValueBCD(0))
        return CCmxIsValueBCD(0);
    return -source;
}

// --- address ---------------------------------------------------------------------------------------

// The address shown: the domicile for the jurisdiction basis "住所", the
// residence or business place for any other basis (an empty one included);
// the domicile lines below it only when the address shown is not the
// domicile.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kShown[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};
inline constexpr RvPick kDomicileBelow[] = {{kElsewhere, 1}, {-1, -1}};

RV_ITEM(CRvSITE_KTF_00050, CRvByCode<CIDCalcString>, 12342, (19, 29, 51), AddressBasis, kShown);
RV_ITEM(CRvSITE_KTF_00060, CRvByCode<CIDCalcString>, 12343, (19, 30, 52), AddressBasis, kShown);
RV_ITEM(CRvSITE_KTF_00070, CRvByCode<CIDCalcString>, 12344, (19, 29), AddressBasis, kDomicileBelow);
RV_ITEM(CRvSITE_KTF_00080, CRvByCode<CIDCalcString>, 12345, (19, 30), AddressBasis, kDomicileBelow);

// --- filing test -------------------------------------------------------------------------------------

// Whether the attachment is to be filled, TRUE or FALSE. By the statement:
// a loss in the result of general or listed column A, and a loss in the
// difference of general column C or of listed column A (or its upper row);
// a loss in the listed difference alone does not count while its upper row
// holds 0 or more. By the report alone: a loss in its first filled row.
class CRvSITE_KTF_KisaiHantei : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 12346;
    static constexpr int kReads[] = {12101, 12172, 12123, 12170, 12167, 375,   371,   18258, 18178, 18179, 18180,
                                     18181, 18182, 18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191,
                                     -1};
    explicit CRvSITE_KTF_KisaiHantei(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Filled() ? 1 : 0;
        return 1;
    }

private:
    bool Filled()
    {
        if (StatementSelected()) {
            if (!IsNotEmptyMinusValue(Id(12101)) && !IsNotEmptyMinusValue(Id(12172)))
                return false;
            if (!IsNotEmptyMinusValue(Id(12123)) && !IsNotEmptyMinusValue(Id(12170)) &&
                !IsNotEmptyMinusValue(Id(12167)))
                return false;
            if (IsNotEmptyMinusValue(Id(12123)))
                return true;
            if (!IsNotEmptyMinusValue(Id(12170)))
                return true;
            return !IsNotEmptyNotMinusValue(Id(12167));
        }
        if (ReportSelected()) {
            const CCmxIsValueBCD income = RvShareReportIncome();
            return !income.IsNull() && income <= CCmxIsValueBCD(-1);
        }
        return false;
    }
};

// --- this year's losses ------------------------------------------------------------------------------
// Each is empty while the attachment is not to be filled, else the source's
// loss as a positive amount (0 for no loss or no source).

// The loss by the result of general column A.
class CRvSITE_KTF_00110 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12347;
    static constexpr int kReads[] = {12346, 12101, 375, 371, -1};
    explicit CRvSITE_KTF_00110(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IsTrue(12346))
            m_Value = AsLoss(StatementSelected() ? Num(12101) : CCmxIsValueBCD());
        return 1;
    }
};

// The loss by the difference of general column C.
class CRvSITE_KTF_00130 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12348;
    static constexpr int kReads[] = {12346, 12123, 375, 371, -1};
    explicit CRvSITE_KTF_00130(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IsTrue(12346))
            m_Value = AsLoss(StatementSelected() ? Num(12123) : CCmxIsValueBCD());
        return 1;
    }
};

// The loss by the result of listed column A, else by the report.
class CRvSITE_KTF_00330 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12349;
    static constexpr int kReads[] = {12346, 12172, 375,   371,   18258, 18178, 18179, 18180, 18181, 18182, 18183,
                                     18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSITE_KTF_00330(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!IsTrue(12346))
            return 1;
        CCmxIsValueBCD source;
        if (StatementSelected())
            source = Num(12172);
        else if (ReportSelected())
            source = RvShareReportIncome();
        m_Value = AsLoss(source);
        return 1;
    }
};

// The loss by the difference of listed column A (else by the report); its
// upper row, while it holds a value, goes before either.
class CRvSITE_KTF_00120 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12350;
    static constexpr int kReads[] = {12346, 12170, 12167, 375,   371,   18258, 18178, 18179, 18180, 18181, 18182,
                                     18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSITE_KTF_00120(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!IsTrue(12346))
            return 1;
        CCmxIsValueBCD source;
        if (StatementSelected())
            source = Num(12170);
        else if (ReportSelected())
            source = RvShareReportIncome();
        const CCmxIsValueBCD upper = Num(12167);
        if (!upper.IsNull())
            source = upper;
        m_Value = AsLoss(source);
        return 1;
    }
};

// The loss of a part: empty while the attachment is not to be filled, else
// the smaller of its two measures (an empty measure counts as 0 and is
// returned as it is).
class CRvSITE_KTF_00160 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12351;
    static constexpr int kReads[] = {12346, 12347, 12348, -1};
    explicit CRvSITE_KTF_00160(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IsTrue(12346))
            m_Value = RvxGetSmalKingaku(Num(12347), Num(12348));
        return 1;
    }
};

class CRvSITE_KTF_00170 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12352;
    static constexpr int kReads[] = {12346, 12349, 12350, -1};
    explicit CRvSITE_KTF_00170(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (IsTrue(12346))
            m_Value = RvxGetSmalKingaku(Num(12349), Num(12350));
        return 1;
    }
};

// --- dividends -----------------------------------------------------------------------------------------

// The dividend rows' revenue and expenses over every row, and the dividend
// income, never negative.
RV_ITEM(CRvSITE_KTF_00210, CRvRowSum, 12353, (12455));
RV_ITEM(CRvSITE_KTF_00220, CRvRowSum, 12354, (12458));
RV_ITEM(CRvSITE_KTF_00230, CRvChain<CCmxIDCalcPlusNumber>, 12355, (12353, 12354), "+-");

// --- the offset against the listed income ----------------------------------------------------------------

// The listed income: listed column A after the half offset while the
// statement is part of the return, else the income of the report's first
// filled row; a loss becomes 0.
class CRvSITE_KTF_00340 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 12356;
    static constexpr int kReads[] = {12173, 375,   371,   18258, 18178, 18179, 18180, 18181, 18182, 18183,
                                     18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSITE_KTF_00340(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (StatementSelected())
            m_Value = Num(12173);
        else if (ReportSelected())
            m_Value = RvShareReportIncome();
        m_Value = m_Value.MinusToZero();
        return 1;
    }
};

// The listed income left and the general-part loss left, empty while their
// first operand is, never negative; the offset this year, the smaller of the
// two.
RV_ITEM(CRvSITE_KTF_00350, CRvChainUnless<CIDInputCalcNumber>, 12357, (12356, 12351), 0, "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_KTF_00360, CRvChainUnless<CIDInputCalcNumber>, 12358, (12351, 12356), 0, "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_KTF_00370, CRvSmallerOf<CIDInputCalcNumber>, 12359, (12351, 12356), -1, 0, 1);

// --- entry method of the dividend rows ---------------------------------------------------------------

RV_ITEM(CRvSITE_KTF_Sentaku, CRvInput<CIDInputNumber>, 12360, (), RvxGetKTFKisaiHouhouInitValue);
// The locks of the dividend rows' first and last rows: TRUE for the methods
// "【別紙参照】" (code 2) and "｢別紙合計｣" (code 1), else FALSE, never empty.
inline constexpr int kReferenceMark[] = {2, -1};
inline constexpr int kSheetTotal[] = {1, -1};
RV_ITEM(CRvSITE_KTF_Sansyou_Lock, CRvFlagOf<CIDCalcBOOL>, 12361, (12360), RvxGetKTFKisaiHouhouSentaku, kReferenceMark);
RV_ITEM(CRvSITE_KTF_Goukei_Lock, CRvFlagOf<CIDCalcBOOL>, 12362, (12360), RvxGetKTFKisaiHouhouSentaku, kSheetTotal);

}  // namespace

#include "DataModel/forms/attachments/SITE_KT/SITE_KTF.items.inc"
