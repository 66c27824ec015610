// Rules that the foreign-national sheets share: dates entered in three parts
// (a Western year, a month and a day) and their texts, the zero-padded part
// inputs, the year caption, the column totals with their carries, the page
// labels of a printed list and the sorted views of detail rows.
//
// Each rule is a plain class over the kit's CRvCalc (or CRvItemBase for an
// input that only fixes its display), once for a single item and once for a
// row item where the sheets need both.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/dates/RvPeriodCalc.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"
#include "idlib/CmxIDInput.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

// Where the year, month and day of a date in parts stand in an item's read
// list (the order differs from sheet to sheet).
struct RvFSParts {
    int year = 0;
    int month = 1;
    int day = 2;
};

// The date of the three parts in the Western calendar, each part taken as a
// whole number (an empty part counts as 0): empty when they make no calendar
// date, an empty part included.
inline CCmxIsValueFmDate RvFSDateOf(const CCmxIsValueBCD& year, const CCmxIsValueBCD& month, const CCmxIsValueBCD& day)
{
    CCmxIsValueFmDate date;
    date.SetSeireki(year.GetInt(), month.GetInt(), day.GetInt());  // a failed set leaves the date empty
    return date;
}

// The display of a zero-padded part: `figures` integer digits, no decimals,
// the suppress modes (1, 0) and (0, 0). Display settings only.
inline void RvFSShowFigures(CCmxIDZeroNumFigure& item, int figures)
{
    item.SetIntegerFigure(figures);
    item.SetDecimalFigure(0);
    item.SetIntSuppressMode(1, 0);
    item.SetDecSuppressMode(0, 0);
}

// --- dates in parts --------------------------------------------------------------------------------

// The date of the three parts it reads.
class CRvFSDate : public CRvCalc<CIDCalcDate> {
protected:
    CRvFSDate(const CRvIdMap& map, int id, const int* reads, RvFSParts parts = {}) : CRvCalc(map), m_Parts(parts)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvFSDateOf(GetBCDValue(ReadAt(m_Parts.year), nullptr), GetBCDValue(ReadAt(m_Parts.month), nullptr),
                             GetBCDValue(ReadAt(m_Parts.day), nullptr));
        return 1;
    }
    RvFSParts m_Parts;
};

// The same for a row item: each row's date from the parts of its row.
class CRvFSRowDate : public CRvCalc<CRvRows<CIDCalcDate>> {
protected:
    CRvFSRowDate(const CRvIdMap& map, int id, const int* reads, RvFSParts parts = {}) : CRvCalc(map), m_Parts(parts)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvFSDateOf(GetBCDValue(ReadAt(m_Parts.year), nullptr), GetBCDValue(ReadAt(m_Parts.month), nullptr),
                             GetBCDValue(ReadAt(m_Parts.day), nullptr));
        return 1;
    }
    RvFSParts m_Parts;
};

// A row's date as text, "5-Jan-24" (RvxGetDateEditString of the parts'
// amounts); empty when the month is not 1 to 12.
class CRvFSRowDateText : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFSRowDateText(const CRvIdMap& map, int id, const int* reads, RvFSParts parts = {}) : CRvCalc(map), m_Parts(parts)
    {
        Register(id, reads);
    }
    int Calc() override;
    RvFSParts m_Parts;
};

// Reads (date): the calendar day after the date; empty for an empty date and
// for 9999-12-31, the last day the calendar holds.
class CRvFSDayAfter : public CRvCalc<CIDCalcDate> {
protected:
    CRvFSDayAfter(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        CCmxIsValueFmDate date = GetDateValue(ReadAt(0), nullptr);
        long day = 0;
        if (date.IsNull() || (date.GetSeireki(day) && day == 99991231))
            m_Value = CCmxIsValueFmDate();
        else
            m_Value = date + 1;
        return 1;
    }
};

// --- zero-padded parts -----------------------------------------------------------------------------

// An input part shown with `figures` integer digits (4 for a year, 2 for a
// month or a day).
class CRvFSZeroNum : public CRvItemBase<CCmxIDInputZeroNum> {
protected:
    CRvFSZeroNum(const CRvIdMap& map, int id, const int* reads, int figures) : CRvItemBase(map)
    {
        Register(id, reads);
        RvFSShowFigures(*this, figures);
    }
};

// The same for a row item.
class CRvFSRowZeroNum : public CRvItemBase<CRvRows<CCmxIDInputZeroNum>> {
protected:
    CRvFSRowZeroNum(const CRvIdMap& map, int id, const int* reads, int figures) : CRvItemBase(map)
    {
        Register(id, reads);
        RvFSShowFigures(*this, figures);
    }
};

// --- captions --------------------------------------------------------------------------------------

// Reads (return date): "（" + the date's era and era year ("ＷＷYY" with the
// options 1, 2 and 0) + "年分）"; an empty date leaves the middle empty.
class CRvFSYearCaption : public CRvCalc<CIDCalcString> {
protected:
    CRvFSYearCaption(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueFmDate date = GetDateValue(ReadAt(0), nullptr);
        CString text = "（";
        if (!date.IsNull())
            text += date.GetFormat("ＷＷYY", 1, 2, 0);
        text += "年分）";
        m_Value = CCmxIsValueString(text);
        return 1;
    }
};

// --- totals ----------------------------------------------------------------------------------------

// Reads (column): the sum of the column over every row; 0 when no row holds a
// value, so that the total is never empty.
class CRvFSColumnTotal : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSColumnTotal(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD sum = CmxSum(ReadAt(0), 0, -1);
        m_Value = sum.IsNull() ? CCmxIsValueBCD(0) : sum;
        return 1;
    }
};

// A total of lengths that carries into the next larger unit: reads (column)
// for the days, (column, carry in, ...) for the months. The amount is the sum
// of the column over every row, plus the carry in (empty only when both are
// empty). An empty amount empties the total and clears the carry out;
// otherwise the total is what remains below the divisor (30 days, 12 months)
// and the carry out (a plain input at row 0) takes the whole number of
// divisors in the amount.
class CRvFSCarryTotal : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFSCarryTotal(const CRvIdMap& map, int id, const int* reads, int divisor, int carryOut, bool carryIn)
        : CRvCalc(map), m_Divisor(divisor), m_CarryOut(carryOut), m_CarryIn(carryIn)
    {
        Register(id, reads);
    }
    int Calc() override;
    int m_Divisor;
    int m_CarryOut;
    bool m_CarryIn;
};

// Reads (from-date, to-date): the years, months or days (the helper given) of
// the period of the row's two dates; empty when either is empty, 0 when the
// from-date is later.
class CRvFSLength : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvFSLength(const CRvIdMap& map, int id, const int* reads, CCmxIsValueBCD (*part)(int, int, int, int))
        : CRvCalc(map), m_Part(part)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        const int row = GetIdx() < 0 ? 0 : GetIdx();
        m_Value = m_Part(ReadAt(0), row, ReadAt(1), row);
        return 1;
    }
    CCmxIsValueBCD (*m_Part)(int, int, int, int);
};

// --- the ten-year window ---------------------------------------------------------------------------

// Reads (return year): the return year less `back`, shown with four digits
// (by the amount subtraction: an empty year gives -back).
class CRvFSWindowYear : public CRvCalc<CCmxIDCalcZeroNum> {
protected:
    CRvFSWindowYear(const CRvIdMap& map, int id, const int* reads, int back) : CRvCalc(map), m_Back(back)
    {
        Register(id, reads);
        RvFSShowFigures(*this, 4);
    }
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0), nullptr) - CCmxIsValueBCD(m_Back);
        return 1;
    }
    int m_Back;
};

// The era, era year, month and day items in which a window date is shown.
struct RvFSDateGroup {
    int era;
    int year;
    int month;
    int day;
};

// Reads (return year): the date (return year - back, month, day), empty when
// that is no calendar date (an empty year counts as 0); the library shows it
// in the four part items.
class CRvFSWindowDate : public CRvCalc<CCmxIDCalcGroupDate> {
protected:
    CRvFSWindowDate(const CRvIdMap& map, int id, const int* reads, int back, int month, int day, RvFSDateGroup parts)
        : CRvCalc(map), m_Back(back), m_Month(month), m_Day(day)
    {
        Register(id, reads);
        DateGroupEntry(Id(parts.era), Id(parts.year), Id(parts.month), Id(parts.day));
    }
    int Calc() override
    {
        CCmxIsValueFmDate date;
        date.SetSeireki(GetBCDValue(ReadAt(0), nullptr).GetInt() - m_Back, m_Month, m_Day);
        m_Value = date;
        return 1;
    }
    int m_Back, m_Month, m_Day;
};

// --- the days summary ------------------------------------------------------------------------------

// Reads (business days, home-leave days, vacation days): "出張(B)%d日
// ﾎｰﾑﾘｰﾌﾞ(H)%d日 休暇(V)%d日" with the whole numbers of the three (an empty
// one 0). Input or calculated: in an entry mode it keeps what the user typed.
class CRvFSDaysSummary : public CRvCalc<CIDInputCalcString> {
protected:
    CRvFSDaysSummary(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        char text[128];
        std::snprintf(text, sizeof text, "出張(B)%d日 ﾎｰﾑﾘｰﾌﾞ(H)%d日 休暇(V)%d日",
                      GetBCDValue(ReadAt(0), nullptr).GetInt(), GetBCDValue(ReadAt(1), nullptr).GetInt(),
                      GetBCDValue(ReadAt(2), nullptr).GetInt());
        m_Value = CCmxIsValueString(CString(text));
        return 1;
    }
};

// --- page labels -----------------------------------------------------------------------------------

// Reads (page count): the control that empties the page labels and then
// gives them one row per page while the count is above 1 (at most
// kRvMaxPages, the most its count takes; every label above 99 pages is
// empty); an empty count, 0 or 1 give no label.
class CRvFSPageCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFSPageCtrl(const CRvIdMap& map, int id, const int* reads, int labels) : CRvCalc(map), m_Labels(labels)
    {
        Register(id, reads);
        PageCountIDEntry(ReadAt(0), kRvMaxPages);
    }
    int Calc() override;
    int m_Labels;
};

// Reads (page count): the label of the page at the own row, "%2s/%2s" of the
// page number and the page count as plain whole-number texts (" 1/ 3");
// empty while the count is above 99.
class CRvFSPageLabel : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFSPageLabel(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override;
};

// --- sorted views ----------------------------------------------------------------------------------

// One column of a view: the view's item and the detail item copied into it.
struct RvFSViewColumn {
    int view;  // ended by view -1
    int detail;
};

// A sorted copy of a detail table: the detail rows' row group, the date the
// rows sort by (a date item, or with date -1 the date of three part items of
// the detail rows), the view's row group, its columns and its source-row item.
struct RvFSView {
    int rows;
    int date;
    int parts[3];  // year, month, day, when date is -1
    int view;
    const RvFSViewColumn* columns;
    int index;
};

// The control that rebuilds a view: the detail rows' indices sorted by their
// date, earliest first, an empty date before every date and rows of equal
// dates in their own order (a stable sort, so that a view comes out the same
// on every run); every row of the view goes; then one view row per detail row
// in that order, each column copied as it stands (empty values included) and
// the source-row item set to the detail row's index. With no detail rows the
// view has no rows.
class CRvFSViewCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFSViewCtrl(const CRvIdMap& map, int id, const int* reads, const RvFSView& view) : CRvCalc(map), m_View(&view)
    {
        Register(id, reads);
    }
    int Calc() override;
    const RvFSView* m_View;
};

// --- bodies ----------------------------------------------------------------------------------------

inline int CRvFSRowDateText::Calc()
{
    m_Value =
        RvxGetDateEditString(GetBCDValue(ReadAt(m_Parts.year), nullptr), GetBCDValue(ReadAt(m_Parts.month), nullptr),
                             GetBCDValue(ReadAt(m_Parts.day), nullptr));
    return 1;
}

inline int CRvFSCarryTotal::Calc()
{
    CCmxIsValueBCD amount = CmxSum(ReadAt(0), 0, -1);
    if (m_CarryIn)
        amount = CIDObject::zGetBCDValue(ReadAt(1), 0) + amount;
    const int carryOut = Id(m_CarryOut);
    if (amount.IsNull()) {
        m_Value = CCmxIsValueBCD();
        CIDObject::zClearValue(carryOut, 0);
        return 1;
    }
    const CCmxIsValueBCD divisor(m_Divisor);
    const CCmxIsValueBCD whole = CmxRoundBCD(amount / divisor, 0, CMX_ROUND_DOWN);
    m_Value = amount - whole * divisor;
    CIDObject::zSetBCDValue(carryOut, 0, whole);
    return 1;
}

inline int CRvFSPageCtrl::Calc()
{
    const int labels = Id(m_Labels);
    CIDObject::zRemoveIDObjectAll(labels);
    const CCmxIsValueBCD count = CIDObject::zGetBCDValue(ReadAt(0), 0);
    if (count.IsNull() || !(count > CCmxIsValueBCD(1)))
        return 1;
    const int pages = count > CCmxIsValueBCD(kRvMaxPages) ? kRvMaxPages : count.GetInt();
    CIDObject::zSetArraySize(labels, pages);
    return 1;
}

inline int CRvFSPageLabel::Calc()
{
    const CCmxIsValueBCD count = CIDObject::zGetBCDValue(ReadAt(0), 0);
    if (count > CCmxIsValueBCD(99)) {
        m_Value = CCmxIsValueString();
        return 1;
    }
    const int row = GetIdx() < 0 ? 0 : GetIdx();
    const CString page = CCmxIsValueBCD(row + 1).GetString(0x108, -1, -1, -1, 0);
    const CString pages = count.GetString(0x108, -1, -1, -1, 0);
    char text[64];
    std::snprintf(text, sizeof text, "%2s/%2s", static_cast<const char*>(page), static_cast<const char*>(pages));
    m_Value = CCmxIsValueString(CString(text));
    return 1;
}

inline int CRvFSViewCtrl::Calc()
{
    const RvFSView& v = *m_View;
    int n = 0;
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        n = CIDObject::zGetArraySize(Id(v.rows));
    }
    if (n < 0)
        n = 0;
    // The sort key of each row: year * 10000 + month * 100 + day, -1 for an
    // empty date (before every date).
    std::vector<long> keys(n, -1);
    for (int r = 0; r < n; ++r) {
        const CCmxIsValueFmDate date = v.date != -1 ? CIDObject::zGetDateValue(Id(v.date), r)
                                                    : RvFSDateOf(CIDObject::zGetBCDValue(Id(v.parts[0]), r),
                                                                 CIDObject::zGetBCDValue(Id(v.parts[1]), r),
                                                                 CIDObject::zGetBCDValue(Id(v.parts[2]), r));
        long day = 0;
        if (!date.IsNull() && date.GetSeireki(day))
            keys[r] = day;
    }
    std::vector<int> order(n);
    for (int r = 0; r < n; ++r)
        order[r] = r;
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });

    const int view = Id(v.view);
    CIDObject::zRemoveIDObjectAll(view);
    if (n == 0)
        return 1;
    CIDObject::zSetArraySize(view, n);
    for (int j = 0; j < n; ++j) {
        const int o = order[j];
        for (const RvFSViewColumn* c = v.columns; c->view != -1; ++c)
            CBrelIDHelper::Copy(Id(c->view), j, Id(c->detail), o, 1);
        CIDObject::zSetBCDValue(Id(v.index), j, CCmxIsValueBCD(o));
    }
    return 1;
}

// The smaller of two amounts as the foreign tax credit pages take it: x when
// x is less than y, otherwise y, where null is less than every value; so the
// result is null as soon as either is null. (RvxGetSmalKingaku, which counts
// null as 0, is another rule.)
inline CCmxIsValueBCD RvFSSmaller(const CCmxIsValueBCD& x, const CCmxIsValueBCD& y)
{
    if (x.IsNull() || y.IsNull())
        return CCmxIsValueBCD();
    return x < y ? x : y;
}

// Reads (x, y, then amounts subtracted from y): the smaller of x and y less
// the others (RvFSSmaller; the difference by the amount rules). read(i)
// gives the value of the read at position i.
template <class Read>
CCmxIsValueBCD RvFSSmallerLess(int count, Read read)
{
    CCmxIsValueBCD y = read(1);
    for (int i = 2; i < count; ++i)
        y = y - read(i);
    return RvFSSmaller(read(0), y);
}

// The rule of RvFSSmallerLess; the second class is the same rule for an
// input-or-calculated item (its modes given).
class CRvFSSmaller : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSSmaller(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = RvFSSmallerLess(ReadCount(), [this](int i) { return GetBCDValue(ReadAt(i), nullptr); });
        return 1;
    }
};
class CRvFSSmallerIC : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFSSmallerIC(const CRvIdMap& map, int id, const int* reads, RvIC ic) : CRvCalc(map, ic) { Register(id, reads); }
    int Calc() override
    {
        m_Value = RvFSSmallerLess(ReadCount(), [this](int i) { return GetBCDValue(ReadAt(i), nullptr); });
        return 1;
    }
};

// Reads (guard, ...): null while the read at position `guard` is null, else
// the chain of the reads, one letter each ('+' adds, '-' subtracts, '.' is
// read only; by the amount rules null only when every operand is null).
class CRvFSWhenSet : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSWhenSet(const CRvIdMap& map, int id, const int* reads, int guard, const char* ops)
        : CRvCalc(map), m_Guard(guard), m_Ops(ops)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetBCDValue(ReadAt(m_Guard), nullptr).IsNull())
            return 1;
        CCmxIsValueBCD sum;
        for (int i = 0; i < ReadCount() && m_Ops[i]; ++i) {
            if (m_Ops[i] == '+')
                sum = sum + GetBCDValue(ReadAt(i), nullptr);
            else if (m_Ops[i] == '-')
                sum = sum - GetBCDValue(ReadAt(i), nullptr);
        }
        m_Value = sum;
        return 1;
    }
    int m_Guard;
    const char* m_Ops;
};

// The six lines of the comparison of d = A - B: A, B and d while d is 0 or
// more; B, A and B - A while d is below 0. A null d (A and B both null)
// counts as below 0.
enum class RvFSCompareLine { NetA, NetB, Net, ExcessB, ExcessA, Excess };

// Reads (A, B): its line of the comparison, null while the other case holds.
class CRvFSCompare : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSCompare(const CRvIdMap& map, int id, const int* reads, RvFSCompareLine line) : CRvCalc(map), m_Line(line)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD a = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD b = GetBCDValue(ReadAt(1), nullptr);
        const CCmxIsValueBCD d = a - b;
        const bool net = !d.IsNull() && !(d < CCmxIsValueBCD(0));
        switch (m_Line) {
        case RvFSCompareLine::NetA: if (net) m_Value = a; break;
        case RvFSCompareLine::NetB: if (net) m_Value = b; break;
        case RvFSCompareLine::Net: if (net) m_Value = d; break;
        case RvFSCompareLine::ExcessB: if (!net) m_Value = b; break;
        case RvFSCompareLine::ExcessA: if (!net) m_Value = a; break;
        case RvFSCompareLine::Excess: if (!net) m_Value = b - a; break;
        }
        return 1;
    }
    RvFSCompareLine m_Line;
};

// Reads (return date): the year `back` years before the return's, as the
// date cut to its year; a year of 2019 is Reiwa 1. Null while the return
// date is null. The date shows in its era, year, month and day items.
class CRvFSPriorYear : public CRvCalc<CCmxIDCalcGroupDate> {
protected:
    CRvFSPriorYear(const CRvIdMap& map, int id, const int* reads, int back, RvFSDateGroup parts)
        : CRvCalc(map), m_Back(back)
    {
        Register(id, reads);
        DateGroupEntry(Id(parts.era), Id(parts.year), Id(parts.month), Id(parts.day));
    }
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        CCmxIsValueFmDate date = CIDObject::zGetDateValue(ReadAt(0), 0);
        if (date.IsNull())
            return 1;
        date.AddYear(-m_Back);
        date.Truncate(2);
        m_Value = RvxGetDate_H31toR01(date);
        return 1;
    }
    int m_Back;
};

// --- payment schedules -----------------------------------------------------------------------------

// The line that rules an amount on a printed schedule: 18 underscores.
inline constexpr const char kRvFSUnderline[] = "__________________";

// The switch of a schedule section.
enum class RvFSSwitch {
    None,  // no switch (the heading of the national taxes)
    R,     // the resident's national tax: its choice equals 1
    N,     // the non-resident's national tax: its choice equals 1 and the compensation is at least 1
    P,     // the provisional tax: its choice is true and the base is at least 150,000
    M,     // the local inhabitants tax: by the code of the payment method (0, 1, 2; else empty)
};

// A test on an amount after the switch (a null amount fails every
// comparison).
enum class RvFSTest {
    None,
    AtLeast0,
    Below0,
    Above0,
    NotEmpty,        // the item exists and is not null
    EitherNotEmpty,  // the item or the second one is not empty
};

// The value of a line: a text in which each "%4d" prints the tax year plus
// `years[0]`, then plus `years[1]`, or the copy of an item. Neither: empty.
struct RvFSPiece {
    const char* text = nullptr;
    int years[2] = {0, 0};
    int copy = 0;
};

// The item IDs a schedule's switches and years read; the Japanese schedule
// reads the English one's choices.
struct RvFSSwitchIds {
    int year;          // the tax year (Western), 0 when empty
    int resident;      // choice of R
    int nonResident;   // choice of N
    int compensation;  // the non-resident's compensation, for N
    int method;        // the payment method, for M
    int provisional;   // choice of P
    int base;          // the provisional tax base, for P
};

// One row of a schedule: the item, its switch and test, and its value (one
// per payment method 0, 1, 2 under switch M, else the first). An item with
// two rows takes the first whose switch and test hold.
struct RvFSScheduleRow {
    int id;
    RvFSSwitch sw;
    RvFSTest test;
    int tested;
    int tested2;
    RvFSPiece value[3];
};

// A schedule: its switch items and its rows, ended by a row of id 0.
struct RvFSSchedule {
    RvFSSwitchIds ids;
    const RvFSScheduleRow* rows;
};

// The switches and years of both schedules: the tax year 15, the choices R
// (25191), N (25192) with the compensation 25038, the payment method 25193,
// P (25194) with the provisional base 14587 (the choices are the English
// schedule's items; the Japanese schedule reads them).
inline constexpr RvFSSwitchIds kRvFSScheduleSwitches = {15, 25191, 25192, 25038, 25193, 25194, 14587};

// The short names that a schedule's table of rows is written with: T a text
// (its years added to the tax year), C the copy of an item, U the underline,
// E empty; Line a row under one switch, ByMethod a row of the inhabitants
// tax with its value under each payment method.
namespace RvFSRows {
using enum RvFSSwitch;
constexpr RvFSPiece T(const char* text, int year1 = 0, int year2 = 0) { return {text, {year1, year2}, 0}; }
constexpr RvFSPiece C(int id) { return {nullptr, {0, 0}, id}; }
inline constexpr RvFSPiece U = T(kRvFSUnderline);
inline constexpr RvFSPiece E = {};

constexpr RvFSScheduleRow Line(int id, RvFSSwitch sw, RvFSPiece value, RvFSTest test = RvFSTest::None, int tested = 0,
                               int tested2 = 0)
{
    return {id, sw, test, tested, tested2, {value, E, E}};
}
constexpr RvFSScheduleRow ByMethod(int id, RvFSPiece whole, RvFSPiece instalments, RvFSPiece withheld)
{
    return {id, M, RvFSTest::None, 0, 0, {whole, instalments, withheld}};
}
}  // namespace RvFSRows

// What a schedule line holds, found from its rows: the piece that applies,
// or null when no row's switch and test hold.
// `idOf` moves an item ID by the item's ID map.
template <class IdOf>
const RvFSPiece* RvFSSchedulePiece(IdOf idOf, const RvFSSchedule& schedule, int id)
{
    const RvFSSwitchIds& ids = schedule.ids;
    const auto amount = [&idOf](int at) { return CIDObject::zGetBCDValue(idOf(at), 0); };
    const auto isTrue = [&idOf](int at) {
        const CCmxIsValueBOOL flag = CIDObject::zGetBOOLValue(idOf(at), 0);
        return !flag.IsNull() && flag == 1;
    };
    const auto notEmpty = [&idOf](int at) { return CIDObject::zIsEmpty(idOf(at), 0) == 0; };
    for (const RvFSScheduleRow* row = schedule.rows; row->id; ++row) {
        if (row->id != id)
            continue;
        int column = 0;
        switch (row->sw) {
        case RvFSSwitch::None:
            break;
        case RvFSSwitch::R:
            if (!isTrue(ids.resident))
                continue;
            break;
        case RvFSSwitch::N: {
            const CCmxIsValueBCD compensation = amount(ids.compensation);
            if (!isTrue(ids.nonResident) || compensation.IsNull() || !(compensation >= CCmxIsValueBCD(1)))
                continue;
            break;
        }
        case RvFSSwitch::P: {
            const CCmxIsValueBCD base = amount(ids.base);
            if (!isTrue(ids.provisional) || base.IsNull() || !(base >= CCmxIsValueBCD("150000")))
                continue;
            break;
        }
        case RvFSSwitch::M:
            column = RvxGetCyousyuHouSentaku(idOf(ids.method), 0);
            if (column < 0 || column > 2)
                continue;
            break;
        }
        const CCmxIsValueBCD tested = row->test == RvFSTest::None ? CCmxIsValueBCD() : amount(row->tested);
        bool holds = true;
        switch (row->test) {
        case RvFSTest::None:
            break;
        case RvFSTest::AtLeast0:
            holds = !tested.IsNull() && tested >= CCmxIsValueBCD(0);
            break;
        case RvFSTest::Below0:
            holds = !tested.IsNull() && tested < CCmxIsValueBCD(0);
            break;
        case RvFSTest::Above0:
            holds = !tested.IsNull() && tested > CCmxIsValueBCD(0);
            break;
        case RvFSTest::NotEmpty:
            holds = notEmpty(row->tested);
            break;
        case RvFSTest::EitherNotEmpty:
            holds = notEmpty(row->tested) || notEmpty(row->tested2);
            break;
        }
        if (!holds)
            continue;
        const RvFSPiece& piece = row->value[column];
        return piece.text || piece.copy ? &piece : nullptr;
    }
    return nullptr;
}

// A text line of a schedule (see RvFSSchedulePiece): the piece's text with
// the years printed "%4d", or null.
class CRvFSScheduleText : public CRvCalc<CIDCalcString> {
protected:
    CRvFSScheduleText(const CRvIdMap& map, int id, const int* reads, const RvFSSchedule& schedule)
        : CRvCalc(map), m_Schedule(&schedule), m_Row(id)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const RvFSPiece* piece = RvFSSchedulePiece([this](int at) { return Id(at); }, *m_Schedule, m_Row);
        if (!piece || !piece->text)
            return 1;
        // Only a text that prints a year reads the year (an underline has none).
        const int year =
            std::strchr(piece->text, '%') ? CIDObject::zGetBCDValue(Id(m_Schedule->ids.year), 0).GetInt() : 0;
        char text[256];
        std::snprintf(text, sizeof text, piece->text, year + piece->years[0], year + piece->years[1]);
        m_Value = CCmxIsValueString(CString(text));
        return 1;
    }
    const RvFSSchedule* m_Schedule;
    int m_Row;  // the item's own ID in the schedule's rows
};

// An amount line of a schedule: the copy of the piece's item, or null.
class CRvFSScheduleAmount : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSScheduleAmount(const CRvIdMap& map, int id, const int* reads, const RvFSSchedule& schedule)
        : CRvCalc(map), m_Schedule(&schedule), m_Row(id)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const RvFSPiece* piece = RvFSSchedulePiece([this](int at) { return Id(at); }, *m_Schedule, m_Row);
        if (piece && piece->copy)
            m_Value = CIDObject::zGetBCDValue(Id(piece->copy), 0);
        return 1;
    }
    const RvFSSchedule* m_Schedule;
    int m_Row;
};

// Reads (payment method, month rows of the tax amount management table):
// under withholding from salary (code 2) the withholdings of the month rows
// from row 4 (July) to the last; else null.
class CRvFSJulyToMay : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSJulyToMay(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetCyousyuHouSentaku(ReadAt(0), 0) == 2)
            m_Value = CmxSum(ReadAt(1), 4, -1);
        return 1;
    }
};
