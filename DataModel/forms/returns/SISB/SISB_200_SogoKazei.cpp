// Return form B, page 2: the lines of the transfer income taxed
// comprehensively and of the occasional income. By the method 9529 they come
// from the income by kind (0: short-term, long-term transfer and occasional
// income, from the loss return's page 4 while that is selected) or from the
// three typed rows (1). Up to two lines print in area 1; with three, the
// first prints in area 1 and the others in area 2.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"

#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "idlib/BrelIDHelper.h"

#include <vector>

namespace {

// One line: kind text, income, expenses, the bracketed difference, the
// difference and the bracket printed around the bracketed difference.
struct stSogoKazei {
    CCmxIsValueString Kind;
    CCmxIsValueBCD Income;
    CCmxIsValueBCD Expenses;
    CCmxIsValueBCD Bracketed;
    CCmxIsValueBCD Difference;
    CCmxIsValueString Bracket;
};

constexpr const char* kBracket = "(               )";

// A line of the income by kind: the check item (the line is left out while
// it is null), the kind text, income, expenses, the difference (c) and the
// second difference (d); when the loss return's page 4 is selected or not.
struct RvComprehensiveSource {
    bool page4;
    int check;
    const char* kind;
    int income, expenses, c, d;
    bool occasional;  // the difference is d and never bracketed
};
inline constexpr RvComprehensiveSource kSources[] = {
    {true, 8152, "短期総合譲渡", 8140, 8141, 8144, 8145, false},
    {false, 7929, "譲渡(短期)", 7910, 7911, 7915, 7916, false},
    {true, 8182, "長期総合譲渡", 8170, 8171, 8174, 8175, false},
    {false, 7955, "譲渡(長期)", 7936, 7937, 7941, 7942, false},
    {true, 8195, "一時", 8185, 8186, 8189, 8189, true},
    {false, 7978, "一時", 7962, 7963, 7966, 7966, true},
};

// The columns of an area: kind text, income, expenses, bracketed
// difference, difference, bracket.
inline constexpr int kArea1[] = {9307, 9308, 9309, 9310, 9311, 9312};
inline constexpr int kArea2[] = {9313, 9314, 9315, 9316, 9317, 9318};

class CRvSISB_200_SogoKazei_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9306;
    static constexpr int kReads[] = {9529, 375,  371,  8152, 8140, 8141, 8144, 8145, 7929, 7910, 7911, 7915,
                                     7916, 8182, 8170, 8171, 8174, 8175, 7955, 7936, 7937, 7941, 7942, 8195,
                                     8185, 8186, 8189, 7978, 7962, 7963, 7966, 9565, 9566, 9567, 9568, 9569, -1};
    explicit CRvSISB_200_SogoKazei_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CBrelIDObjectTransaction transaction;
        for (int id : kArea1)
            CBrelIDHelper::InitializeValue(Id(id), -1);
        for (int id : kArea2)
            CBrelIDHelper::InitializeValue(Id(id), -1);
        std::vector<stSogoKazei> lines;
        const int method = RvxGetZatuKisaiHouhouSentaku(Id(9529), 0);
        if (method == 0)
            FromIncome(lines);
        else if (method == 1)
            FromTyped(lines);
        for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
            if (lines.size() <= 2)
                Write(kArea1, k, lines[k]);
            else
                Write(k == 0 ? kArea1 : kArea2, k == 0 ? 0 : k - 1, lines[k]);
        }
        return 1;
    }

private:
    void FromIncome(std::vector<stSogoKazei>& lines)
    {
        const bool page4 = RvAxChkSinkokusyoKubun(60) == 1;
        for (const RvComprehensiveSource& s : kSources) {
            if (s.page4 != page4 || NumAt(s.check, 0).IsNull())
                continue;
            const CCmxIsValueBCD c = NumAt(s.c, 0);
            const CCmxIsValueBCD d = NumAt(s.d, 0);
            stSogoKazei line{CCmxIsValueString(s.kind), NumAt(s.income, 0), NumAt(s.expenses, 0)};
            if (c != d)
                line.Bracketed = d;
            line.Difference = s.occasional ? d : c;
            if (!line.Difference.IsNull() && !line.Bracketed.IsNull())
                line.Bracket = CCmxIsValueString(kBracket);
            lines.push_back(line);
        }
    }

    void FromTyped(std::vector<stSogoKazei>& lines)
    {
        for (int r = 0; r < 3; ++r) {
            stSogoKazei line{TextAt(9565, r), NumAt(9566, r), NumAt(9567, r), NumAt(9568, r), NumAt(9569, r)};
            if (!line.Bracketed.IsNull() && !line.Difference.IsNull())
                line.Bracket = CCmxIsValueString(kBracket);
            if (!line.Kind.IsNull() || !line.Income.IsNull() || !line.Expenses.IsNull() || !line.Bracketed.IsNull() ||
                !line.Difference.IsNull())
                lines.push_back(line);
        }
    }

    // A line beyond the rows the record keeps for the area is not written.
    void Write(const int* area, int row, const stSogoKazei& line)
    {
        if (row >= RvRowCount(Id(area[0])))
            return;
        CIDObject::zSetStringValue(Id(area[0]), row, line.Kind);
        CIDObject::zSetBCDValue(Id(area[1]), row, line.Income);
        CIDObject::zSetBCDValue(Id(area[2]), row, line.Expenses);
        CIDObject::zSetBCDValue(Id(area[3]), row, line.Bracketed);
        CIDObject::zSetBCDValue(Id(area[4]), row, line.Difference);
        CIDObject::zSetStringValue(Id(area[5]), row, line.Bracket);
    }
};

// Item 9564: while the typed rows are locked, every row of them goes back to
// its initial value.
class CRvSISB_200_SogoKazei_Disable_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9564;
    static constexpr int kReads[] = {9530, -1};
    explicit CRvSISB_200_SogoKazei_Disable_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        // Reset when the choice changes; at a whole recalculation what the
        // record holds stands (RvxIsWholeRecalc).
        if (!IsTrue(9530) || RvxIsWholeRecalc())
            return 1;
        CBrelIDObjectTransaction transaction;
        for (int id : {9565, 9566, 9567, 9568, 9569})
            CBrelIDHelper::InitializeValue(Id(id), -1);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_200_SogoKazei.items.inc"
