// The special deduction of a comprehensively taxed transfer row, which
// sections B and D of the income-by-kind sheet share: from the transfer
// statement or the row's balance, within what the shared 500,000 leaves.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

// The special deduction of the transfers (shared by both terms) and of the
// occasional income (its own).
inline constexpr const char* kSpecialDeduction = "500000";
// The transfer-source choice: the figures come from the transfer statement.
inline constexpr int kFromTransferStatement = 2;

// The statement's computation columns that may count for a term: the kind
// choice, the pattern of its kind list and the special deduction.
struct TRvSJDeductionColumn {
    int choice;
    int pattern;
    int deduction;
};

// The special deduction of a transfer row. Reads: the source choice, the
// statement's row group, the three kind choices, the three deductions, the
// row's balance at stage A2 and, for the long-term row, the short-term
// deduction as its dialog holds it. From the statement: the sum of the
// deductions of every column whose kind is the row's, row by row (null when
// none counts), taken only up to the balance (null while the balance is
// null); otherwise the balance (null while it is null). Either is taken only
// up to what the shared 500,000 of the year leaves: all of it for the
// short-term row, what the short-term deduction leaves for the long-term one
// (Income Tax Act art. 33 (3) to (5): at most the gain, 500,000 a year over
// both terms, the short-term gains first), so that statements with 400,000
// and 300,000 give 500,000, and 500,000 typed against a short-term gain of
// 300,000 gives 300,000 and leaves 200,000 for the long-term row. The base
// stores 0 for a negative result.
class CRvSISTTransferDeduction : public CRvItemBase<CCmxIDCalcPlusNumber> {
public:
    CRvSISTTransferDeduction(const CRvIdMap& map, int id, const int* reads, RvSyotokuSyurui kind,
                             const TRvSJDeductionColumn* columns, bool afterShortTerm)
        : CRvItemBase<CCmxIDCalcPlusNumber>(map), m_Kind(kind), m_Columns(columns), m_AfterShortTerm(afterShortTerm)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD balance = GetBCDValue(ReadAt(8));
        CCmxIsValueBCD claimed = balance;
        if (RvxGetSIZatuKisaiHouhouSentakuTankiCyouki(ReadAt(0), 0) == kFromTransferStatement) {
            claimed = FromStatement();
            if (!claimed.IsNull())
                claimed = balance < claimed ? balance : claimed;
        }
        CCmxIsValueBCD room(kSpecialDeduction);
        if (m_AfterShortTerm)
            room = room - GetBCDValue(ReadAt(9));
        if (!claimed.IsNull())
            m_Value = claimed < room ? claimed : room;
        return 1;
    }

    // The statement's deductions of the row's kind; null when none counts.
    CCmxIsValueBCD FromStatement()
    {
        CCmxIsValueBCD sum;
        const int rows = CIDObject::zGetArraySize(ReadAt(1));
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < 3; ++c)
                if (RvxGetSyotokuSyuruiSentaku(m_Columns[c].pattern, Id(m_Columns[c].choice), i) == m_Kind)
                    sum += NumAt(m_Columns[c].deduction, i);
        return sum;
    }

private:
    RvSyotokuSyurui m_Kind;
    const TRvSJDeductionColumn* m_Columns;
    bool m_AfterShortTerm;
};

inline constexpr TRvSJDeductionColumn kShortTermColumns[3] = {{14053, 7, 14071}, {14177, 9, 14193}, {14196, 10, 14212}};
inline constexpr TRvSJDeductionColumn kLongTermColumns[3] = {{14074, 8, 14092}, {14177, 9, 14193}, {14196, 10, 14212}};
