// The fixed lines and the named sections of the comparison sheets of the
// financial statements (see RvZEHI_Matching.h).
#include "DataModel/forms/attachments/ZEHI/RvZEHI_Matching.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/items/RvPriorYearMatch.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"

#include <vector>

bool RvZEHIIsBlue() { return RvAxGetAosiroKubun() == RvAosiroKubunAoiro; }

// --- fixed lines -------------------------------------------------------------------------------

CRvZEHIFixedAmount::CRvZEHIFixedAmount(const CRvIdMap& map, int id, const int* reads, int blue)
    : CRvCalc(map), m_Blue(blue)
{
    Register(id, reads);
}

int CRvZEHIFixedAmount::Calc()
{
    const bool blue = RvZEHIIsBlue();
    const int first = blue ? 1 : 1 + m_Blue;
    const int last = blue ? m_Blue : ReadCount() - 1;
    CCmxIsValueBCD value;
    for (int i = first; i <= last; ++i)
        value = i == first ? CIDObject::zGetBCDValue(ReadAt(i), 0) : value + CIDObject::zGetBCDValue(ReadAt(i), 0);
    m_Value = value;
    return 1;
}

CRvZEHIFixedText::CRvZEHIFixedText(const CRvIdMap& map, int id, const int* reads, int blue) : CRvCalc(map), m_Blue(blue)
{
    Register(id, reads);
}

int CRvZEHIFixedText::Calc()
{
    const int source = RvZEHIIsBlue() ? 1 : 1 + m_Blue;
    if (source < ReadCount())
        m_Value = CIDObject::zGetStringValue(ReadAt(source), 0);
    else
        m_Value.Clear();
    return 1;
}

// --- named sections ----------------------------------------------------------------------------

int RvZEHILineCount(const RvZEHILines& lines)
{
    int n = 0;
    for (int i = 0; i < lines.count; ++i)
        n += lines.lines[i].rows;
    return n;
}

CRvZEHIMatchingCtrl::CRvZEHIMatchingCtrl(const CRvIdMap& map, int id, const int* reads, const RvZEHISection& section)
    : CRvCalc(map), m_Section(&section)
{
    Register(id, reads);
}

int CRvZEHIMatchingCtrl::Calc()
{
    // A line's item or row that does not exist reads as empty (and drops
    // out), whatever the registry's exception mode.
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    // The lines of a table in its order; a constant name enters as a set text.
    auto read = [this](const RvZEHILines& table) {
        std::vector<KamokuData> lines;
        for (int i = 0; i < table.count; ++i) {
            const RvZEHILine& l = table.lines[i];
            for (int row = 0; row < l.rows; ++row) {
                KamokuData d;
                if (l.fixedName)
                    d.name = l.fixedName;
                else
                    d.name = CIDObject::zGetStringValue(Id(l.name), row);
                d.amount = CIDObject::zGetBCDValue(Id(l.amount), row);
                lines.push_back(d);
            }
        }
        return lines;
    };
    const RvZEHISection& s = *m_Section;
    std::vector<KamokuData> current = read(RvZEHIIsBlue() ? s.blue : s.white);
    std::vector<KamokuData> prior = read(s.prior);
    const std::vector<MatchData> rows = RvxZEHIMatch(current, prior);

    CRvListBuilder list(Id(s.matchingGroup));
    list.Size(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        list.Text(Id(s.matchName), i, rows[i].name);
        list.Amount(Id(s.matchCurrent), i, rows[i].amount1);
        list.Amount(Id(s.matchPrior), i, rows[i].amount2);
    }
    return 1;
}

CRvZEHILayoutCtrl::CRvZEHILayoutCtrl(const CRvIdMap& map, int id, const int* reads, const RvZEHISection& section)
    : CRvCalc(map), m_Section(&section)
{
    Register(id, reads);
}

void CRvZEHILayoutCtrl::CopyRow(int row, int line, int slot)
{
    const RvZEHISection& s = *m_Section;
    if (line < 0 || line >= s.lines)
        return;  // never outside the print lines
    CBrelIDHelper::Copy(Id(s.print.items[slot]), line, Id(s.matchName), row, 1);
    CBrelIDHelper::Copy(Id(s.print.items[3 + slot]), line, Id(s.matchPrior), row, 1);
    CBrelIDHelper::Copy(Id(s.print.items[6 + slot]), line, Id(s.matchCurrent), row, 1);
}

int CRvZEHILayoutCtrl::Calc()
{
    // A matched row that does not exist leaves its slot empty, whatever the
    // registry's exception mode.
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const RvZEHISection& s = *m_Section;
    const int n = RvRowCount(Id(s.matchingGroup));
    if (s.printGroup < 0) {
        for (int item : s.print.items)
            CBrelIDHelper::InitializeValue(Id(item), 0);
    } else {
        CRvListBuilder list(Id(s.printGroup));
        list.Size(s.lines);
    }
    const int split = RvxGetSplitIdx(n, s.lines);
    // Whole lines first (a matched row that does not exist leaves its line
    // empty), then two rows to a line.
    for (int i = 0; i < split; ++i)
        CopyRow(i, i, 1);
    if (split == n)
        return 1;
    for (int r = split, p = split; r < n; r += 2, ++p) {
        CopyRow(r, p, 0);
        CopyRow(r + 1, p, 2);
    }
    return 1;
}

#include "DataModel/forms/attachments/ZEHI/RvZEHI_Matching.items.inc"
