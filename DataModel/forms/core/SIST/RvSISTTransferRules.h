// The special deduction of a comprehensively taxed transfer row, which
// sections B and D of the income-by-kind sheet share: from the transfer
// statement, or the row's balance within what the shared 500,000 leaves.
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
// deductions of every column whose kind is the row's, row by row, not capped
// (null when none counts). Otherwise the balance, at most what the shared
// 500,000 leaves (all of it for the short-term row, what the short-term
// deduction leaves for the long-term one); null while the balance is null.
// The base stores 0 for a negative result.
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
        if (RvxGetSIZatuKisaiHouhouSentakuTankiCyouki(ReadAt(0), 0) == kFromTransferStatement) {
            const int rows = CIDObject::zGetArraySize(ReadAt(1));
            for (int i = 0; i < rows; ++i)
                for (int c = 0; c < 3; ++c)
                    if (RvxGetSyotokuSyuruiSentaku(m_Columns[c].pattern, Id(m_Columns[c].choice), i) == m_Kind)
                        m_Value += NumAt(m_Columns[c].deduction, i);
            return 1;
        }
        CCmxIsValueBCD room(kSpecialDeduction);
        if (m_AfterShortTerm)
            room = room - GetBCDValue(ReadAt(9));
        const CCmxIsValueBCD balance = GetBCDValue(ReadAt(8));
        if (!balance.IsNull())
            m_Value = balance < room ? balance : room;
        return 1;
    }

private:
    RvSyotokuSyurui m_Kind;
    const TRvSJDeductionColumn* m_Columns;
    bool m_AfterShortTerm;
};

inline constexpr TRvSJDeductionColumn kShortTermColumns[3] = {{14053, 7, 14071}, {14177, 9, 14193}, {14196, 10, 14212}};
inline constexpr TRvSJDeductionColumn kLongTermColumns[3] = {{14074, 8, 14092}, {14177, 9, 14193}, {14196, 10, 14212}};
