// The page controls of the forms kit, compiled once for the typed bases
// listed at the end of RvKitControls.h.
#include "DataModel/forms/kit/RvKitControls.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace {

#define RV_VALUE_TYPE std::remove_cvref_t<decltype(this->m_Value)>

// The row count of an item; 0 for an ID without an item (asked quietly, so
// that a missing item is no failure whatever the registry's exception mode).
int RowCount(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int n = CIDObject::zGetArraySize(id);
    return n < 0 ? 0 : n;
}

bool IsTrueAt(int id, int row)
{
    const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(id, row);
    return !v.IsNull() && v == 1;
}

template <class V>
V ValueAt(int id, int row);
template <>
CCmxIsValueBCD ValueAt<CCmxIsValueBCD>(int id, int row)
{
    return CIDObject::zGetBCDValue(id, row);
}
template <>
CCmxIsValueString ValueAt<CCmxIsValueString>(int id, int row)
{
    return CIDObject::zGetStringValue(id, row);
}

CCmxIsValueString TextOf(const CString& text) { return CCmxIsValueString(text); }

// Writes the value of item from at row fromRow into item to at row toRow,
// read and written in the column's kind (null included).
void CopyCell(int to, int toRow, int from, int fromRow, int kind)
{
    switch (kind) {
    case RvAmountColumn: CIDObject::zSetBCDValue(to, toRow, CIDObject::zGetBCDValue(from, fromRow)); break;
    case RvTextColumn: CIDObject::zSetStringValue(to, toRow, CIDObject::zGetStringValue(from, fromRow)); break;
    case RvDateColumn: CIDObject::zSetDateValue(to, toRow, CIDObject::zGetDateValue(from, fromRow)); break;
    default: break;
    }
}

// The code of the entry-method choice (row 0): 0, 1, 2, or -1.
int EntryMethod(int choice) { return RvxGetAoKisaiHouhouSentaku(choice, 0); }

// How many detail rows the page keeps under the code; -1: leave the sheet.
int KeptFor(const RvKeptRows& kept, int code)
{
    switch (code) {
    case 0: return kept.onCode0;
    case 1: return kept.onCode1;
    case 2: return 0;
    default: return kept.withoutChoice;
    }
}

// The kind of the detail rows whose method choice is item choice; -1 for
// items of no statement's detail rows.
RvxCalcGenkaIDKind DetailKindOf(int choice)
{
    for (int k = RVX_GENKA_ID_JIGYOU; k <= RVX_GENKA_ID_ZATU; ++k) {
        const auto kind = static_cast<RvxCalcGenkaIDKind>(k);
        if (RvxCalcGenkaSlotID(kind, RVX_GENKA_SLOT_HOUHOU) == choice)
            return kind;
    }
    return static_cast<RvxCalcGenkaIDKind>(-1);
}

// What the method column gives a line for a detail row: its method text, and
// the line's items that a lump-sum row (the month) and a row in equal
// spreading (the listed items) leave empty.
struct RvMethodOutcome {
    CCmxIsValueString text;
    int clearedMonth = -1;             // the month item, or -1
    const int* spreadClears = nullptr;  // -1-ended, or null
    // True when the line's item id is left empty.
    bool Clears(int id, const CRvIdMap& map) const
    {
        if (id == clearedMonth)
            return true;
        for (const int* c = spreadClears; c && *c != -1; ++c)
            if (map(*c) == id)
                return true;
        return false;
    }
};

// The method text of detail row `detail`, with the clears of a lump-sum row
// and of a row in equal spreading.
RvMethodOutcome MethodOf(const RvMethodColumn& m, const CRvIdMap& map, int detail)
{
    RvMethodOutcome out;
    const int choice = map(m.choice);
    const int code = RvxGetSyoukyakuSentaku(choice, detail);
    switch (code) {
    case 0: break;
    case 1:
    case 2:
    case 6: out.text = CIDObject::zGetStringValue(map(m.name), detail); break;
    case 3:
        out.text = TextOf(RvxGetSyoukyakuShortString(3));
        out.clearedMonth = map(m.month);
        break;
    default: out.text = TextOf(RvxGetSyoukyakuShortString(code)); break;
    }
    if (code == -1)
        return out;
    auto spreading = m.spreading ? m.spreading : RvxCalcGenkaGetKintouHantei;
    const CCmxIsValueBOOL spread = spreading(DetailKindOf(choice), detail);
    if (!spread.IsNull() && spread == 1)
        out.spreadClears = m.spreadClears;
    return out;
}

// Line `line` of the items of the columns (and of the method text) written
// from detail row `detail`, each item once with its final value: a column
// that the method leaves empty is cleared rather than copied and cleared
// after, so that an item already holding what the line shows changes
// nothing (the items store an equal value as no change).
void WriteLine(const RvColumn* columns, const RvMethodColumn* method, const CRvIdMap& map, int line, int detail)
{
    const RvMethodOutcome m = method ? MethodOf(*method, map, detail) : RvMethodOutcome();
    for (const RvColumn* c = columns; c->page != -1; ++c) {
        const int page = map(c->page);
        if (m.Clears(page, map))
            CIDObject::zClearValue(page, line);
        else
            CopyCell(page, line, map(c->detail), detail, c->kind);
    }
    if (!method)
        return;
    const int text = map(method->text);
    if (m.Clears(text, map))
        CIDObject::zClearValue(text, line);
    else
        CIDObject::zSetStringValue(text, line, m.text);
    // A cleared item of the line that is neither a column nor the method
    // text is cleared as well.
    auto written = [&](int id) {
        if (id == text)
            return true;
        for (const RvColumn* c = columns; c->page != -1; ++c)
            if (map(c->page) == id)
                return true;
        return false;
    };
    if (m.clearedMonth != -1 && !written(m.clearedMonth))
        CIDObject::zClearValue(m.clearedMonth, line);
    for (const int* c = m.spreadClears; c && *c != -1; ++c)
        if (!written(map(*c)))
            CIDObject::zClearValue(map(*c), line);
}

// The sum of the amounts over the ordinary rows (IDs as this copy has them).
CCmxIsValueBCD OrdinarySum(const RvOrdinaryRows& rows, const CRvIdMap& map, const std::vector<int>& amounts)
{
    const int group = map(rows.rows);
    const int sourceRow = map(rows.sourceRow);
    const int attribute = map(rows.attribute);
    CCmxIsValueBCD total;
    const int n = RowCount(group);
    for (int i = 0; i < n; ++i) {
        const int detail = sourceRow < 0 ? i : CIDObject::zGetBCDValue(sourceRow, i).GetInt();
        if (RvxGetFudousanGyouZokuseiSentaku(attribute, detail) != 0)
            continue;
        for (int a : amounts)
            total = total + CIDObject::zGetBCDValue(a, i);
    }
    return total;
}

}  // namespace

// --- family employees ----------------------------------------------------------------------------------

template <class B>
CRvFamilyList<B>::CRvFamilyList(const CRvIdMap& map, int id, const int* reads, const RvFamilyList& list)
    : CRvItemBase<B>(map), m_List(&list)
{
    this->Register(id, reads);
}

template <class B>
int CRvFamilyList<B>::Calc()
{
    const RvFamilyList& l = *m_List;
    auto counts = [this](int name, int relation, int flag, int row, int (*code)(int, int)) {
        return !CIDObject::zGetStringValue(this->Id(name), row).IsNull() && code(this->Id(relation), row) == 1 &&
               IsTrueAt(this->Id(flag), row);
    };
    const bool spouse = counts(l.spouseName, l.spouseRelation, l.spouseFlag, 0, RvxGetHaigushaShinzokuKubunSentaku);
    std::vector<int> dependants;
    const int rows = RowCount(this->Id(l.dependants));
    for (int i = 0; i < rows; ++i)
        if (counts(l.dependantName, l.dependantRelation, l.dependantFlag, i, RvxGetFuyoShinzokuKubunValue))
            dependants.push_back(i);

    const int list = this->Id(l.list);
    CIDObject::zRemoveIDObjectAll(list);
    const int count = (spouse ? 1 : 0) + static_cast<int>(dependants.size());
    if (count == 0)
        return 1;
    CIDObject::zSetArraySize(list, count);
    auto copyPerson = [this, &l](int row, bool isSpouse, int from) {
        for (const RvFamilySource* m = l.members; m->member != -1; ++m) {
            const int source = isSpouse ? m->spouse : m->dependant;
            if (source != -1)
                CBrelIDHelper::Copy(this->Id(m->member), row, this->Id(source), from, 1);
        }
    };
    int row = 0;
    if (spouse)
        copyPerson(row++, true, 0);
    for (int d : dependants)
        copyPerson(row++, false, d);
    return 1;
}

template <class B>
CRvFamilyLine<B>::CRvFamilyLine(const CRvIdMap& map, int id, const int* reads, int lines, RvFamilyColumn column,
                                RvIC ic)
    : CRvItemBase<B>(map, ic), m_Lines(lines), m_Column(column)
{
    this->Register(id, reads);
}

template <class B>
int CRvFamilyLine<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    this->m_Value = V();
    const int member = this->ReadAt(0);
    const int n = RowCount(member);
    const int row = this->GetIdx() < 0 ? 0 : this->GetIdx();
    const int last = m_Lines - 1;
    if (n <= m_Lines) {
        if (row < n)
            this->m_Value = ValueAt<V>(member, row);
        return 1;
    }
    if (row != last || m_Column == RvFamilyColumn::Copy) {
        this->m_Value = ValueAt<V>(member, row);
        return 1;
    }
    if constexpr (std::is_same_v<V, CCmxIsValueString>) {
        if (m_Column == RvFamilyColumn::Others) {
            CString text;
            text.Format("その他%d名", n - last);
            this->m_Value = TextOf(text);
        }
    } else {
        if (m_Column == RvFamilyColumn::SumRest)
            this->m_Value = CmxSum(member, last, -1);
    }
    return 1;
}

// --- page lines ------------------------------------------------------------------------------------------

template <class B>
CRvPageLines<B>::CRvPageLines(const CRvIdMap& map, int id, const int* reads, const RvPageLines& lines)
    : CRvItemBase<B>(map), m_Lines(&lines)
{
    this->Register(id, reads);
}

template <class B>
int CRvPageLines<B>::Calc()
{
    const RvPageLines& p = *m_Lines;
    GiveLines();
    // The lines show detail rows 0 to lines - 1 whether those rows exist or
    // not: a missing row reads as null, whatever the registry's exception
    // mode, and a line the page does not have takes nothing.
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    switch (EntryMethod(this->Id(p.choice))) {
    case 0:
        for (int r = 0; r < p.lines; ++r)
            ShowRow(r);
        break;
    case 1:
        for (int r = 0; r < p.lines - 1; ++r)
            ShowRow(r);
        ShowTotals(p.lines - 1);
        break;
    case 2:
        for (int r = 0; r < p.lines; ++r)
            ClearLine(r);
        CIDObject::zSetStringValue(this->Id(p.nameColumn), 0, TextOf("別紙参照"));
        break;
    default: break;
    }
    return 1;
}

template <class B>
void CRvPageLines<B>::GiveLines()
{
    const RvPageLines& p = *m_Lines;
    for (const RvColumn* c = p.columns; c->page != -1; ++c)
        RvxGiveRows(this->Id(c->page), p.lines);
    if (p.method)
        RvxGiveRows(this->Id(p.method->text), p.lines);
    RvxGiveRows(this->Id(p.sourceRow), p.lines);
    for (const int* i = p.lineItems; i && *i != -1; ++i)
        RvxGiveRows(this->Id(*i), p.lines);
}

template <class B>
void CRvPageLines<B>::ShowRow(int row)
{
    const RvPageLines& p = *m_Lines;
    WriteLine(p.columns, p.method, *this->m_Map, row, row);
    CIDObject::zSetBCDValue(this->Id(p.sourceRow), row, CCmxIsValueBCD(row));
}

template <class B>
void CRvPageLines<B>::ShowTotals(int row)
{
    const RvPageLines& p = *m_Lines;
    for (const RvColumn* c = p.columns; c->page != -1; ++c) {
        const int page = this->Id(c->page);
        if (c->total == -1)
            CIDObject::zClearValue(page, row);
        else if (c->ordinaryRows && p.sheet)
            CIDObject::zSetBCDValue(page, row, OrdinarySum(*p.sheet, *this->m_Map, {this->Id(c->total)}));
        else
            CopyCell(page, row, this->Id(c->total), 0, c->kind);
    }
    if (p.method)
        CIDObject::zClearValue(this->Id(p.method->text), row);
    CIDObject::zSetBCDValue(this->Id(p.sourceRow), row, CCmxIsValueBCD(-1));
    CIDObject::zSetStringValue(this->Id(p.nameColumn), row, TextOf("別紙合計"));
}

template <class B>
void CRvPageLines<B>::ClearLine(int row)
{
    const RvPageLines& p = *m_Lines;
    for (const RvColumn* c = p.columns; c->page != -1; ++c)
        CIDObject::zClearValue(this->Id(c->page), row);
    if (p.method)
        CIDObject::zClearValue(this->Id(p.method->text), row);
    CIDObject::zSetBCDValue(this->Id(p.sourceRow), row, CCmxIsValueBCD(-1));
}

// --- separate sheets -------------------------------------------------------------------------------------

template <class B>
CRvSheetRows<B>::CRvSheetRows(const CRvIdMap& map, int id, const int* reads, const RvSheetRows& rows)
    : CRvItemBase<B>(map), m_Rows(&rows)
{
    this->Register(id, reads);
}

template <class B>
int CRvSheetRows<B>::Calc()
{
    const RvSheetRows& s = *m_Rows;
    const int kept = KeptFor(s.kept, EntryMethod(this->Id(s.choice)));
    if (kept < 0)
        return 1;  // no listed choice: the sheet keeps its rows
    const int detailRows = RowCount(this->Id(s.detailRows));
    const int rows = detailRows > kept ? detailRows - kept : 0;
    const int sheet = this->Id(s.sheetRows);
    const int had = RowCount(sheet);
    const int held = std::min(had, rows);
    if (rows == 0 && had > 0)
        CIDObject::zRemoveIDObject(sheet, -1);
    else if (rows > 0)
        CIDObject::zSetArraySize(sheet, rows);
    // A row the sheet held before is written over: only what differs from
    // what it shows changes, and a member that no column writes takes its
    // initial value, as a new row has it.
    const std::vector<int> unwritten = held > 0 ? UnwrittenMembers() : std::vector<int>();
    for (int j = 0; j < rows; ++j) {
        if (j < held)
            for (int member : unwritten)
                CIDObject::zInitializeValue(member, j);
        const int d = kept + j;
        WriteLine(s.columns, s.method, *this->m_Map, j, d);
        CIDObject::zSetBCDValue(this->Id(s.sourceRow), j, CCmxIsValueBCD(d));
    }
    return 1;
}

template <class B>
std::vector<int> CRvSheetRows<B>::UnwrittenMembers() const
{
    const RvSheetRows& s = *m_Rows;
    std::vector<int> written = {this->Id(s.sourceRow)};
    for (const RvColumn* c = s.columns; c->page != -1; ++c)
        written.push_back(this->Id(c->page));
    if (s.method)
        written.push_back(this->Id(s.method->text));
    std::vector<int> unwritten;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const CIDObject* group = CIDObject::zGetGrowIDObject(this->Id(s.sheetRows));
    const CWordArray* members = group ? group->GetStructMember() : nullptr;
    for (INT_PTR i = 0; members && i < members->GetSize(); ++i) {
        const int member = (*members)[i];
        // A calculated member needs no resetting: its calculation gives a
        // written row what it gives a new one.
        if (CIDObject::zGetKind(member) != IDC_KIND_CALC &&
            std::find(written.begin(), written.end(), member) == written.end())
            unwritten.push_back(member);
    }
    return unwritten;
}

template <class B>
CRvRowsNotKept<B>::CRvRowsNotKept(const CRvIdMap& map, int id, const int* reads, const RvKeptRows& kept)
    : CRvItemBase<B>(map), m_Kept(&kept)
{
    this->Register(id, reads);
}

template <class B>
int CRvRowsNotKept<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const int kept = KeptFor(*m_Kept, EntryMethod(this->ReadAt(0)));
    if (kept >= 0)
        this->m_Value = CmxSum(this->ReadAt(1), kept, -1);
    return 1;
}

template <class B>
CRvOrdinarySum<B>::CRvOrdinarySum(const CRvIdMap& map, int id, const int* reads, const RvOrdinaryRows& rows,
                                  const int* amounts)
    : CRvItemBase<B>(map), m_Rows(&rows), m_Amounts(amounts)
{
    this->Register(id, reads);
}

template <class B>
int CRvOrdinarySum<B>::Calc()
{
    std::vector<int> amounts;
    for (const int* a = m_Amounts; *a != -1; ++a)
        amounts.push_back(this->Id(*a));
    this->m_Value = OrdinarySum(*m_Rows, *this->m_Map, amounts);
    return 1;
}

template <class B>
CRvLineMark<B>::CRvLineMark(const CRvIdMap& map, int id, const int* reads, int lines)
    : CRvItemBase<B>(map), m_Lines(lines)
{
    this->Register(id, reads);
}

template <class B>
int CRvLineMark<B>::Calc()
{
    const int code = EntryMethod(this->ReadAt(0));
    const int row = this->GetIdx() < 0 ? 0 : this->GetIdx();
    const bool taken = code == 2 || (code == 1 && row == m_Lines - 1);
    const bool set = !CIDObject::zGetBCDValue(this->ReadAt(1), row).IsNull();
    this->m_Value = CCmxIsValueBOOL(!taken && set ? 1 : 0);
    return 1;
}

template <class B>
CRvCheckMark<B>::CRvCheckMark(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
}

template <class B>
int CRvCheckMark<B>::Calc()
{
    const CCmxIsValueBOOL flag = this->GetBOOLValue(this->ReadAt(0));  // the own row by the row rule
    this->m_Value = !flag.IsNull() && flag == 1 ? CCmxIsValueBOOL(1) : CCmxIsValueBOOL();
    return 1;
}

template <class B>
CRvPageCount<B>::CRvPageCount(const CRvIdMap& map, int id, const int* reads, int pageNumbers, RvPageRows from)
    : CRvItemBase<B>(map), m_PageNumbers(pageNumbers), m_From(from)
{
    this->Register(id, reads);
    this->PageCountIDEntry(this->ReadAt(0), kRvMaxPages);
}

template <class B>
int CRvPageCount<B>::Calc()
{
    const int pages = this->Id(m_PageNumbers);
    CIDObject::zRemoveIDObject(pages, -1);
    const CCmxIsValueBCD count = CIDObject::zGetBCDValue(this->ReadAt(0), 0);
    if (count.IsNull())
        return 1;
    const bool numbered = m_From == RvPageRows::FromOnePage ? count >= CCmxIsValueBCD(1) : count > CCmxIsValueBCD(1);
    if (numbered)
        CIDObject::zSetArraySize(pages, std::min(count.GetInt(), kRvMaxPages));
    return 1;
}

template <class B>
CRvPageNumber<B>::CRvPageNumber(const CRvIdMap& map, int id, const int* reads, int pageCount)
    : CRvItemBase<B>(map), m_PageCount(pageCount)
{
    this->Register(id, reads);
}

template <class B>
int CRvPageNumber<B>::Calc()
{
    const int row = this->GetIdx() < 0 ? 0 : this->GetIdx();
    const CCmxIsValueBCD count = CIDObject::zGetBCDValue(this->Id(m_PageCount), 0);
    CString text = CCmxIsValueBCD(row + 1).GetString(0x108, -1, -1, -1, 0);
    text += "/";
    text += count.GetString(0x108, -1, -1, -1, 0);
    this->m_Value = TextOf(text);
    return 1;
}

// --- the balance sheet -------------------------------------------------------------------------------------

template <class B>
CRvClearList<B>::CRvClearList(const CRvIdMap& map, int id, const int* reads, const int* clearList)
    : CRvItemBase<B>(map), m_Ids(clearList)
{
    this->Register(id, reads);
}

template <class B>
int CRvClearList<B>::Calc()
{
    // Reset when the switch changes; at a whole recalculation what the record
    // holds stands (RvxIsWholeRecalc).
    if (RvxIsWholeRecalc() || !IsTrueAt(this->ReadAt(0), 0))
        return 1;
    for (const int* p = m_Ids; *p != -1; ++p) {
        const int id = this->Id(*p);
        const int rows = RowCount(id);
        for (int j = 0; j < rows; ++j)
            CBrelIDHelper::InitializeValue(id, j);
    }
    return 1;
}

template <class B>
CRvClosingDate<B>::CRvClosingDate(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<B>(map)
{
    this->Register(id, reads);
}

template <class B>
int CRvClosingDate<B>::Calc()
{
    using V = RV_VALUE_TYPE;
    this->m_Value = V();
    if (IsTrueAt(this->ReadAt(0), 0))
        return 1;
    const int year = CIDObject::zGetBCDValue(this->ReadAt(1), 0).GetInt();
    const int month = std::atoi(CIDObject::zGetStringValue(this->ReadAt(2), 0).GetString());
    const int day = std::atoi(CIDObject::zGetStringValue(this->ReadAt(3), 0).GetString());
    CCmxIsValueFmDate date;
    const bool valid = date.SetSeireki(year, month, day) != 0;
    const int fallback = this->ReadAt(4);
    if constexpr (std::is_same_v<V, CCmxIsValueBCD>) {
        CmxGENGO era = CMX_GENGO_NONE;
        int eraYear = 0, m = 0, d = 0;
        this->m_Value = valid && date.GetWareki(era, eraYear, m, d) ? CCmxIsValueBCD(static_cast<int>(era))
                                                                    : CIDObject::zGetBCDValue(fallback, 0);
    } else {
        this->m_Value = valid ? TextOf(date.GetFormat("YY", 1, 1, 0)) : CIDObject::zGetStringValue(fallback, 0);
    }
    return 1;
}

template <class B>
int CRvClosingDate<B>::GetString(CCmxIsValueString& value)
{
    if constexpr (std::is_same_v<RV_VALUE_TYPE, CCmxIsValueBCD>) {
        value = CCmxIsValueString();
        if (!this->m_Value.IsNull())
            value = TextOf(CmxGetGengoString(0, this->m_Value.GetInt()));
        return 1;
    } else {
        return B::GetString(value);
    }
}

// --- the statements in the print-selection lists ---------------------------------------------------------

namespace {

// The name of a sheet kind for the type, or false.
bool NameOf(int kind, RvSinkokusyoType type, CString& name) { return RvxGetSinkokusyoName(kind, type, name) != 0; }

// Writes the next row of a list of sheets with the name and kind.
void AddSheetRow(CRvKeptRows& list, const RvSheetList& members, const CString& name, int kind)
{
    if (list.Next() < 0)
        return;
    list.Text(members.name, TextOf(name));
    list.Number(members.kind, CCmxIsValueBCD(kind));
}

// Writes the next row of a page list.
void AddPageRow(CRvKeptRows& list, const RvPageList& members, const CString& name, int page, int variant)
{
    if (list.Next() < 0)
        return;
    list.Text(members.name, TextOf(name));
    list.Number(members.page, CCmxIsValueBCD(page));
    list.Number(members.variant, CCmxIsValueBCD(variant));
}

// The statement's own rows; 1 when every page was listed.
int ListStatement(const RvStatementPages& s, CRvKeptLists& lists)
{
    CString title;
    if (!NameOf(s.kind, RvSinkokusyoTypeWhole, title))
        return 0;
    AddSheetRow(lists[s.statements.list], s.statements, title, s.kind);
    AddSheetRow(lists[s.ocr.list], s.ocr, title, s.kind);
    static constexpr RvSinkokusyoType kPageTypes[] = {RvSinkokusyoTypeHikae1, RvSinkokusyoTypeHikae2,
                                                      RvSinkokusyoTypeHikae3, RvSinkokusyoTypeHikae4};
    for (int p = 0; p < s.pages && p < 4; ++p) {
        CString name;
        if (!NameOf(s.kind, kPageTypes[p], name))
            return 0;
        AddPageRow(lists[s.pageList.list], s.pageList, name, (p + 1) * 10, 10);
    }
    return 1;
}

}  // namespace

int RvListStatementPages(const RvStatementPages& s, CRvKeptLists& lists)
{
    if (!ListStatement(s, lists))
        return 0;
    CString title;
    CRvKeptRows& pages = lists[s.pageList.list];
    if (s.annex.kind != -1 && NameOf(s.annex.kind, RvSinkokusyoTypeWhole, title))
        AddPageRow(pages, s.pageList, title, s.annex.page, s.annex.variant);
    for (const RvSeparateSheet& sheet : s.sheets) {
        if (sheet.rows == -1 || RvLastUsedSheetRow(sheet.rows, sheet.sourceRows, sheet.ignored) < 0)
            continue;
        if (NameOf(sheet.kind, RvSinkokusyoTypeWhole, title))
            AddPageRow(pages, s.pageList, title, 10, sheet.variant);
    }
    return 1;
}

int RvLastUsedSheetRow(int rows, int sourceRows, const int* ignored)
{
    const int n = RowCount(sourceRows);
    if (n <= 0)
        return -1;
    const int first = CIDObject::zGetBCDValue(sourceRows, 0).GetInt();
    const int last = CIDObject::zGetBCDValue(sourceRows, n - 1).GetInt();
    const int size = RowCount(rows);
    if (first < 0 || size < first)
        return -1;
    std::vector<int> members;
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        CIDObject* group = CIDObject::zGetGrowIDObject(rows);
        const CWordArray* all = group ? group->GetStructMember() : nullptr;
        for (INT_PTR i = 0; all && i < all->GetSize(); ++i) {
            const int m = (*all)[i];
            bool skip = CIDObject::zGetKind(m) == IDC_KIND_CALC;
            for (const int* x = ignored; x && *x != -1; ++x)
                skip = skip || *x == m;
            if (!skip)
                members.push_back(m);
        }
    }
    for (int row = std::min(last, size - 1); row >= first; --row)
        for (int m : members)
            if (!CIDObject::zIsInitialValue(m, row))
                return row - first;
    return -1;
}

template <class B>
CRvPageListViewCtrl<B>::CRvPageListViewCtrl(const CRvIdMap& map, int id, const int* reads, const RvPageListView& view)
    : CRvItemBase<B>(map), m_View(&view)
{
    this->Register(id, reads);
}

template <class B>
int CRvPageListViewCtrl<B>::Calc()
{
    const RvPageListView& v = *m_View;
    const int view = this->Id(v.view);
    CIDObject::zRemoveIDObject(view, -1);
    const int chosen = CIDObject::zGetBCDValue(this->Id(v.choice), 0).GetInt();
    if (chosen < 0 || chosen >= RowCount(this->Id(v.statementKinds)))
        return 1;
    const int kind = CIDObject::zGetBCDValue(this->Id(v.statementKinds), chosen).GetInt();
    const RvPageListSource* s = v.sources;
    while (s->kind != -1 && s->kind != kind)
        ++s;
    if (s->kind == -1)
        return 1;
    const int n = RowCount(this->Id(s->list));
    if (n == 0)
        return 1;
    CIDObject::zSetArraySize(view, n);
    for (int j = 0; j < n; ++j) {
        CBrelIDHelper::Copy(this->Id(v.selected), j, this->Id(s->selected), j, 1);
        CBrelIDHelper::Copy(this->Id(v.name), j, this->Id(s->name), j, 1);
        CBrelIDHelper::Copy(this->Id(v.page), j, this->Id(s->page), j, 1);
        CBrelIDHelper::Copy(this->Id(v.variant), j, this->Id(s->variant), j, 1);
    }
    return 1;
}

// --- the medical-practice attachments ---------------------------------------------------------------------

namespace {

CCmxIsValueBCD AmountOf(int id) { return id < 0 ? CCmxIsValueBCD() : CIDObject::zGetBCDValue(id, 0); }

CCmxIsValueBCD RoundUp(const CCmxIsValueBCD& v) { return v.IsNull() ? v : CmxRoundBCD(v, 0, CMX_ROUND_UP); }

}  // namespace

template <class B>
CRvRatioShare<B>::CRvRatioShare(const CRvIdMap& map, int id, const int* reads, int base, int method, int daysShare,
                                int revenueShare, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Base(base), m_Method(method), m_Days(daysShare), m_Revenue(revenueShare)
{
    this->Register(id, reads);
}

template <class B>
int CRvRatioShare<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    if (AmountOf(this->Id(m_Base)).IsNull())
        return 1;
    const bool days = RvxGetSinryouWariaiSentaku(this->Id(m_Method), 0) == 0;
    this->m_Value = AmountOf(this->Id(days ? m_Days : m_Revenue));
    return 1;
}

template <class B>
CRvShareOfAmount<B>::CRvShareOfAmount(const CRvIdMap& map, int id, const int* reads, int amount, int takenOut,
                                      int share, int added, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Amount(amount), m_TakenOut(takenOut), m_Share(share), m_Added(added)
{
    this->Register(id, reads);
}

template <class B>
int CRvShareOfAmount<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const CCmxIsValueBCD amount = AmountOf(this->Id(m_Amount));
    const CCmxIsValueBCD added = AmountOf(this->Id(m_Added));
    if (amount.IsNull() && added.IsNull())
        return 1;
    const CCmxIsValueBCD base = amount - AmountOf(this->Id(m_TakenOut));
    this->m_Value = RoundUp(base * AmountOf(this->Id(m_Share)) / CCmxIsValueBCD(100) + added);
    return 1;
}

template <class B>
CRvDeemedExpenses<B>::CRvDeemedExpenses(const CRvIdMap& map, int id, const int* reads, int fees, int totalRevenue,
                                        int rate, int addition, RvIC ic)
    : CRvItemBase<B>(map, ic), m_Fees(fees), m_Total(totalRevenue), m_Rate(rate), m_Addition(addition)
{
    this->Register(id, reads);
}

template <class B>
int CRvDeemedExpenses<B>::Calc()
{
    this->m_Value = CCmxIsValueBCD();
    const CCmxIsValueBCD fees = AmountOf(this->Id(m_Fees));
    if (fees.IsNull() || fees > CCmxIsValueBCD(50000000) || AmountOf(this->Id(m_Total)) > CCmxIsValueBCD(70000000))
        return 1;
    const CCmxIsValueBCD addition = AmountOf(this->Id(m_Addition));
    this->m_Value = RoundUp(fees * AmountOf(this->Id(m_Rate)) / CCmxIsValueBCD(100) + addition);
    return 1;
}

#define RV_KIT_CONTROL_DEFINE(Control, B) template class Control<B>;
RV_KIT_CONTROL_INSTANCES(RV_KIT_CONTROL_DEFINE)
#undef RV_KIT_CONTROL_DEFINE
