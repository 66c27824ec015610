// Dialog D4660 of the distribution-time foreign tax credit statement: the
// dividend amounts and withheld taxes the return holds (from the income
// details) beside those the payer documents or the user give for the
// statement, in four lines: dividends under aggregate taxation, their
// withheld tax, dividends under separate taxation, their withheld tax. Each
// line shows the part of the return's figure that the statement does not
// cover, never below 0.
//
// The four entry items (11753, 11756, 11760, 11763) feed the dividend
// dialogs of the income details. While one calculates it takes the value
// that its calculation item writes into its value holder; the two mode
// controls make them plain inputs when no payer document is selected.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// --- sums over the documents' rows -----------------------------------------------------------------------

// The sum of a column over the rows where the flag equals 1 (null when no
// row does).
CCmxIsValueBCD SumWhere(int column, int flag)
{
    CWordArray rows;
    CmxGetIndexArray(flag, CCmxIDSearchKey(CCmxIsValueBCD(1)), rows, 1);
    return CmxRangeSum(column, rows);
}

// The same over the rows where the flag equals 1 and the kind the code.
CCmxIsValueBCD SumWhere(int column, int flag, int kind, int code)
{
    const CBrelSearchValueInfo conditions[] = {CBrelSearchValueInfo(flag, CCmxIDSearchKey(CCmxIsValueBCD(1))),
                                               CBrelSearchValueInfo(kind, CCmxIDSearchKey(CCmxIsValueBCD(code))),
                                               CBrelSearchValueInfo()};
    CWordArray rows;
    CmxGetIndexArray(conditions, rows, 1);
    return CmxRangeSum(column, rows);
}

// The rows of the annual trading report where its choice 18194 equals 1.
CWordArray ReportRows()
{
    CWordArray rows;
    CmxGetIndexArray(18194, CCmxIDSearchKey(CCmxIsValueBCD(1)), rows, 1);
    return rows;
}

// 1 when the documents' taxation choice 18166 is separate taxation (read as
// a whole number, not 0).
bool SeparateTaxation()
{
    const CCmxIsValueBCD choice = CIDObject::zGetBCDValue(18166, 0);
    return !choice.IsNull() && choice.GetInt() != 0;
}

// Groups of the payment notices: the listed shares 18300 (flag 18294, kind
// 18279: 1 dividends, 2 interest), the open-type trusts 18324 (flag 18318),
// the other dividends 18348 (flag 18344) and the unlisted shares 18374
// (flag 18368).
constexpr int kDividends = 1, kInterest = 2;

// --- the statement sides -----------------------------------------------------------------------------------

// A statement side: the entry's value while the entry is typed in (mode 1),
// else the documents' sums.
class CRvSITE_BNG_D4660_Side : public CRvCalc<CIDCalcNumber> {
protected:
    using CRvCalc::CRvCalc;
    int Calc() override
    {
        const int entry = ReadAt(0);
        m_Value = CBrelIDHelper::GetICMode(entry, 0) == IDC_IC_INPUT_FIXED ? CIDObject::zGetBCDValue(entry, 0)
                                                                           : FromDocuments();
        return 1;
    }
    virtual CCmxIsValueBCD FromDocuments() = 0;
};

// Line 1, dividends under aggregate taxation: under separate taxation only
// the unlisted shares' dividends, else every dividend of both documents.
class CRvSITE_BNG_D4660_00020 : public CRvSITE_BNG_D4660_Side {
public:
    static constexpr int kId = 11741;
    static constexpr int kReads[] = {11753, 18368, 18362, 18166, 18194, 18206, 18294,
                                     18279, 18276, 18318, 18302, 18344, 18326, -1};
    explicit CRvSITE_BNG_D4660_00020(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_Side(map)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD FromDocuments() override
    {
        const CCmxIsValueBCD unlisted = SumWhere(18362, 18368);
        if (SeparateTaxation())
            return unlisted;
        return SumWhere(18206, 18194) + SumWhere(18276, 18294, 18279, kDividends) + SumWhere(18302, 18318) +
               SumWhere(18326, 18344) + unlisted;
    }
};

// Line 2, their withheld tax; of a report row the smaller of its tax 18207
// and the tax deducted 18226.
class CRvSITE_BNG_D4660_00050 : public CRvSITE_BNG_D4660_Side {
public:
    static constexpr int kId = 11744;
    static constexpr int kReads[] = {11760, 18368, 18364, 18166, 18194, 18207, 18226,
                                     18294, 18279, 18277, 18318, 18303, 18344, 18327, -1};
    explicit CRvSITE_BNG_D4660_00050(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_Side(map)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD FromDocuments() override
    {
        const CCmxIsValueBCD unlisted = SumWhere(18364, 18368);
        if (SeparateTaxation())
            return unlisted;
        CCmxIsValueBCD report;
        const CWordArray rows = ReportRows();
        for (int i = 0; i < rows.GetSize(); ++i) {
            const CCmxIsValueBCD tax = NumAt(18207, rows[i]);
            const CCmxIsValueBCD deducted = NumAt(18226, rows[i]);
            report = report + (tax <= deducted ? tax : deducted);
        }
        return report + SumWhere(18277, 18294, 18279, kDividends) + SumWhere(18303, 18318) + SumWhere(18327, 18344) +
               unlisted;
    }
};

// Line 3, dividends under separate taxation: under aggregate taxation the
// report's second block and the listed shares' interest, else every amount
// of both documents but the unlisted shares'.
class CRvSITE_BNG_D4660_00080 : public CRvSITE_BNG_D4660_Side {
public:
    static constexpr int kId = 11747;
    static constexpr int kReads[] = {11756, 18166, 18194, 18206, 18220, 18294,
                                     18279, 18276, 18318, 18302, 18344, 18326, -1};
    explicit CRvSITE_BNG_D4660_00080(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_Side(map)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD FromDocuments() override
    {
        const CCmxIsValueBCD second = SumWhere(18220, 18194);
        const CCmxIsValueBCD interest = SumWhere(18276, 18294, 18279, kInterest);
        if (!SeparateTaxation())
            return second + interest;
        return (SumWhere(18206, 18194) + second) + (SumWhere(18276, 18294, 18279, kDividends) + interest) +
               SumWhere(18302, 18318) + SumWhere(18326, 18344);
    }
};

// Line 4, their withheld tax: under aggregate taxation, of each report row
// with any of its items 18210 to 18221 entered, what the tax deducted 18226
// exceeds its tax 18207 by (0 when it does not), and the listed shares'
// interest tax; else every withheld tax of both documents but the unlisted
// shares'.
class CRvSITE_BNG_D4660_00110 : public CRvSITE_BNG_D4660_Side {
public:
    static constexpr int kId = 11750;
    static constexpr int kReads[] = {11763, 18166, 18194, 18210, 18211, 18212, 18213, 18214, 18215, 18216, 18217,
                                     18218, 18219, 18220, 18221, 18207, 18226, 18294, 18279, 18277, 18318, 18303,
                                     18344, 18327, -1};
    explicit CRvSITE_BNG_D4660_00110(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_Side(map)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD FromDocuments() override
    {
        const CCmxIsValueBCD interest = SumWhere(18277, 18294, 18279, kInterest);
        if (SeparateTaxation())
            return SumWhere(18226, 18194) + (SumWhere(18277, 18294, 18279, kDividends) + interest) +
                   SumWhere(18303, 18318) + SumWhere(18327, 18344);
        CCmxIsValueBCD excess;
        const CWordArray rows = ReportRows();
        for (int i = 0; i < rows.GetSize(); ++i) {
            const int row = rows[i];
            bool untouched = true;
            for (int id = 18210; id <= 18221 && untouched; ++id)
                untouched = CBrelIDHelper::IsInitialValue(Id(id), row) != 0;
            if (untouched)
                continue;
            const CCmxIsValueBCD tax = NumAt(18207, row);
            const CCmxIsValueBCD deducted = NumAt(18226, row);
            excess = excess + (tax <= deducted ? deducted - tax : CCmxIsValueBCD(0));
        }
        return excess + interest;
    }
};

// --- the entry items and their value holders -----------------------------------------------------------------

// A calculation item that also writes its value into the value holder of
// its entry item (11755, 11758, 11762, 11765), which the entry takes while
// it calculates.
class CRvSITE_BNG_D4660_ToHolder : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSITE_BNG_D4660_ToHolder(const CRvIdMap& map, int holder) : CRvCalc(map), m_Holder(holder) {}
    int Calc() override
    {
        m_Value = Value();
        CIDObject::zSetBCDValue(Id(m_Holder), 0, m_Value);
        return 1;
    }
    virtual CCmxIsValueBCD Value() = 0;
    int m_Holder;
};

class CRvSITE_BNG_D4660_00140_Calc : public CRvSITE_BNG_D4660_ToHolder {
public:
    static constexpr int kId = 11754;
    static constexpr int kReads[] = {11741, -1};
    explicit CRvSITE_BNG_D4660_00140_Calc(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_ToHolder(map, 11755)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD Value() override { return Num(11741); }
};

class CRvSITE_BNG_D4660_00170_Calc : public CRvSITE_BNG_D4660_ToHolder {
public:
    static constexpr int kId = 11761;
    static constexpr int kReads[] = {11744, -1};
    explicit CRvSITE_BNG_D4660_00170_Calc(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_ToHolder(map, 11762)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD Value() override { return Num(11744); }
};

// The separate-taxation lines count only while return page 3 or page 4 is
// selected.
bool SeparatePages() { return RvAxChkSinkokusyoKubun(50) || RvAxChkSinkokusyoKubun(60); }

class CRvSITE_BNG_D4660_00150_Calc : public CRvSITE_BNG_D4660_ToHolder {
public:
    static constexpr int kId = 11757;
    static constexpr int kReads[] = {375, 371, 11747, -1};
    explicit CRvSITE_BNG_D4660_00150_Calc(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_ToHolder(map, 11758)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD Value() override { return SeparatePages() ? Num(11747) : CCmxIsValueBCD(); }
};

class CRvSITE_BNG_D4660_00180_Calc : public CRvSITE_BNG_D4660_ToHolder {
public:
    static constexpr int kId = 11764;
    static constexpr int kReads[] = {375, 371, 11750, -1};
    explicit CRvSITE_BNG_D4660_00180_Calc(const CRvIdMap& map = kRvSameIds) : CRvSITE_BNG_D4660_ToHolder(map, 11765)
    {
        Register(kId, kReads);
    }

protected:
    CCmxIsValueBCD Value() override { return SeparatePages() ? Num(11750) : CCmxIsValueBCD(); }
};

// The entries: while calculating, the value of the holder.
constexpr RvIC kStartsCalculated = {IDC_IC_CALC, IDC_IC_CALC_FIXED};
constexpr RvIC kStartsTyped = {IDC_IC_CALC, IDC_IC_INPUT_FIXED};
RV_ITEM(CRvSITE_BNG_D4660_00140, CRvCopy<CIDInputCalcNumber>, 11753, (11755), kStartsCalculated);
RV_ITEM(CRvSITE_BNG_D4660_00150, CRvCopy<CIDInputCalcNumber>, 11756, (11758), kStartsCalculated);
RV_ITEM(CRvSITE_BNG_D4660_00170, CRvCopy<CIDInputCalcNumber>, 11760, (11762), kStartsTyped);
RV_ITEM(CRvSITE_BNG_D4660_00180, CRvCopy<CIDInputCalcNumber>, 11763, (11765), kStartsTyped);

// --- the return sides and the differences ---------------------------------------------------------------------

RV_ITEM(CRvSITE_BNG_D4660_00010, CRvCopy<CIDCalcNumber>, 11740, (7868));
RV_ITEM(CRvSITE_BNG_D4660_00030, CRvChain<CIDCalcNumber>, 11742, (11740, 11741), "+-", RvFloorAtZero);
// The tax withheld of the return's dividends and listed dividends: the
// income by kind's "071" items (the dialogs' GensenUp).
RV_ITEM(CRvSITE_BNG_D4660_00040, CRvCopy<CIDCalcNumber>, 11743, (7870));
RV_ITEM(CRvSITE_BNG_D4660_00060, CRvChain<CIDCalcNumber>, 11745, (11743, 11744), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_BNG_D4660_00070, CRvCopy<CIDCalcNumber>, 11746, (8339));
RV_ITEM(CRvSITE_BNG_D4660_00090, CRvChain<CIDCalcNumber>, 11748, (11746, 11747), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_BNG_D4660_00100, CRvCopy<CIDCalcNumber>, 11749, (8342));
RV_ITEM(CRvSITE_BNG_D4660_00120, CRvChain<CIDCalcNumber>, 11751, (11749, 11750), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_BNG_D4660_00130, CRvCopy<CIDCalcNumber>, 11752, (11726));
// The withheld tax of both statement lists, every row.
RV_ITEM(CRvSITE_BNG_D4660_00160, CRvChain<CIDCalcNumber>, 11759, (11774, 11788), "SS");

// --- the mode controls ---------------------------------------------------------------------------------------------

// Aggregate side: calculated and fixed (4) while a payer document is
// selected (174), else typed in (1), emptied once when switched.
int AggregateState(const int*) { return RvIsTrue(174) ? 0 : 1; }
inline constexpr RvModeTarget kAggregateEntries[] = {{11753, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
                                                     {11760, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
                                                     {-1, {0, 0, 0}}};
inline constexpr RvModeSwitch kAggregateModes = {AggregateState, kAggregateEntries, RvModeRule::Force,
                                                 RvOnInput::Clear, RvModeRows::First};
RV_ITEM(CRvSITE_BNG_D4660_BunpaiSogo_CICtrl, CRvModeSwitch<CCmxIDCtrl>, 11766, (174), kAggregateModes);

// Separate side: typed in (1) while return page 3 or 4 is selected and no
// payer document is, emptied once when switched; else calculated and fixed.
int SeparateState(const int*) { return SeparatePages() && !RvIsTrue(174) ? 1 : 0; }
inline constexpr RvModeTarget kSeparateEntries[] = {{11756, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
                                                    {11763, {IDC_IC_CALC_FIXED, IDC_IC_INPUT_FIXED, 0}},
                                                    {-1, {0, 0, 0}}};
inline constexpr RvModeSwitch kSeparateModes = {SeparateState, kSeparateEntries, RvModeRule::Force, RvOnInput::Clear,
                                                RvModeRows::First};
RV_ITEM(CRvSITE_BNG_D4660_BunpaiBunri_CICtrl, CRvModeSwitch<CCmxIDCtrl>, 11767, (375, 371, 174), kSeparateModes);

}  // namespace

RV_MAKE(11755, CCmxIDValueNumber, RV_ID(11754))
RV_MAKE(11758, CCmxIDValueNumber, RV_ID(11757))
RV_MAKE(11762, CCmxIDValueNumber, RV_ID(11761))
RV_MAKE(11765, CCmxIDValueNumber, RV_ID(11764))

#include "DataModel/forms/attachments/SITE_BNG/SITE_BNG_D4660.items.inc"
