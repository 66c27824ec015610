// Repeating rows, row groups and row-count links.
//
// A repeating ID has one row template (never itself a row) and rows made by the
// template's CreateIDObject. Row counts are linked parent to child: a row
// group's members follow the group, and a copier follows the ID it copies.
// The IDs of a stored table share their rows: an operation on one of them is
// made on the tops of the table's links (zTableRowsEntry).
// Every walk below reads the link lists afresh at each step, because making a
// row runs the item's constructor, which may register further objects.
#include "fields/IDObject.h"

#include "fields/IDModeScope.h"
#include "fields/IDRegistry.h"

#include <algorithm>
#include <vector>

namespace {

// Enters a row the template just made. An object that its own registration
// already entered (its class does not say it repeats) is not entered twice.
bool EnterNewRow(CIDObject* obj, int id)
{
    if (CIDRegistry::ObjectAt(id, obj->GetIdx()) == obj)
        return true;
    return CIDRegistry::EnterRow(obj, id);
}

// Appends one row to id, or to id's table: every top of the table grows to
// the rows id then has. True when id has the new row.
bool AddOneRow(int id)
{
    if (!CIDRegistry::CarriesTableRows(id))
        return CIDRegistry::AddIDObject(id, 1) != 0;
    if (!CIDRegistry::Template(id))
        return false;
    const int n = CIDRegistry::RowCount(id) + 1;
    for (int top : CIDRegistry::TableTops(id))
        if (CIDRegistry::Template(top) && CIDRegistry::RowCount(top) < n)
            CIDRegistry::AddIDObject(top, n - CIDRegistry::RowCount(top));
    return CIDRegistry::RowCount(id) == n;
}

// The IDs whose rows a move of the tops' rows moves one by one: each top (a
// group moves its members with it) and every copier that follows one,
// directly or further down, and is no group member.
std::vector<int> Movers(const std::vector<int>& tops)
{
    std::vector<int> movers, walk(tops.begin(), tops.end());
    std::vector<bool> seen(CIDRegistry::IDSlots(), false);
    for (int top : tops)
        seen[static_cast<std::size_t>(top)] = true;
    while (!walk.empty()) {
        const int id = walk.back();
        walk.pop_back();
        const bool top = std::find(tops.begin(), tops.end(), id) != tops.end();
        if (top || (CIDRegistry::CopiedOf(id) != -1 && CIDRegistry::GroupOf(id) == -1))
            movers.push_back(id);
        for (INT_PTR i = 0; CIDRegistry::Followers(id) && i < CIDRegistry::Followers(id)->GetSize(); ++i) {
            const int c = (*CIDRegistry::Followers(id))[i];
            if (!seen[static_cast<std::size_t>(c)]) {
                seen[static_cast<std::size_t>(c)] = true;
                walk.push_back(c);
            }
        }
    }
    return movers;
}

}  // namespace

// Sizes id to n rows on its own (the body of zSetArraySize), its group
// members following.
int CIDRegistry::SizeRows(int id, int n)
{
    const int count = CIDObject::zGetArraySize(id);
    if (count == -1)
        return 0;
    if (count == n)
        return 1;
    if (n < 0)
        return 0;  // a negative count removes nothing
    int result;
    {
        CIDModeScope hold(CIDModeScope::StructAutoGrow, 0);
        result = n > count ? AddIDObject(id, n - count) : RemoveChild(id, n, count - n);
    }
    CIDObject::zSetMemberArraySize(id);
    CIDObject::ValueChangeFunc();
    return result;
}

int CIDRegistry::TopOf(int id)
{
    int top = id;
    // Every step goes up a link; more steps than IDs would be a circle.
    for (int steps = 0; ValidID(top) && Parent(top) != -1 && steps <= m_xIDMax; ++steps)
        top = Parent(top);
    return top;
}

std::vector<int> CIDRegistry::TableTops(int id)
{
    std::vector<int> tops;
    if (!InTable(id))
        return tops;
    int m = id;
    do {
        const int top = TopOf(m);
        if (std::find(tops.begin(), tops.end(), top) == tops.end())
            tops.push_back(top);
        m = m_xTableRowsTbl[m];
    } while (m != id);
    return tops;
}

void CIDRegistry::TableRowsDelete(int id)
{
    if (!InTable(id))
        return;
    int before = id;
    while (m_xTableRowsTbl[before] != id)
        before = m_xTableRowsTbl[before];
    m_xTableRowsTbl[before] = before == id ? CID() : m_xTableRowsTbl[id];
    m_xTableRowsTbl[id] = CID();
}

int CIDRegistry::AddIDObject(int id, int n)
{
    if (!ValidID(id) || !Template(id) || CopiedOf(id) != -1)
        return 0;
    NoteWriteOf(id);  // the new rows hold their initial values
    for (int k = 0; k < n; ++k) {
        CIDObject* obj = Template(id)->CreateIDObject();
        if (!obj)
            return 0;
        obj->m_IsGrowType = 1;  // a row of a repeating ID, owned by the registry
        if (!EnterNewRow(obj, id)) {
            DestroyRow(obj);  // the ID has its 65535 rows
            return 0;
        }
        CIDObject::UpdateView(id, obj->m_Idx);
    }
    for (INT_PTR i = 0; Followers(id) && i < Followers(id)->GetSize(); ++i) {
        const int c = (*Followers(id))[i];
        if (!Template(c) || (!m_IsStructAutoGrow && GroupOf(c) != -1))
            continue;
        CopyParentArraySize(c, 0);
    }
    const int parent = Parent(id);
    if (parent != -1 && Template(parent) && (GroupOf(id) == -1 || m_IsStructAutoGrow))
        CopyChildArraySize(parent);
    CIDObject::ChangeIDIdxEntry(id, -1);
    return 1;
}

int CIDRegistry::SetArraySize(int id, int n)
{
    CIDObject* tmpl = Template(id);
    if (!tmpl || n < 0 || RowCount(id) == n)
        return 0;
    NoteWriteOf(id);  // new rows hold their initial values
    while (RowCount(id) < n) {
        CIDObject* obj = Template(id)->CreateIDObject();
        if (!obj)
            return 0;
        obj->m_IsGrowType = 1;
        if (!EnterNewRow(obj, id)) {
            DestroyRow(obj);
            return 0;
        }
        CIDObject::UpdateView(id, obj->m_Idx);
    }
    if (RowCount(id) > n) {
        // The last rows go, in one step; they are destroyed and reported
        // last row first.
        std::vector<CIDObject*> removed;
        TakeOutRows(id, n, RowCount(id) - n, &removed);
        for (std::size_t k = removed.size(); k-- > 0;) {
            DestroyRow(removed[k]);
            CIDObject::UpdateView(id, n + static_cast<int>(k));
        }
    }
    CIDObject::ChangeIDIdxEntry(id, -1);
    return 1;
}

int CIDRegistry::CopyParentArraySize(int id, int force)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !Template(id))
        return 0;
    if (!m_IsStructAutoGrow && GroupOf(id) != -1)
        return 0;
    const int parent = Parent(id);
    if (parent == -1)
        return 0;
    const int parentCount = ArraySizeOf(parent);
    if (parentCount < 0)
        return 0;
    const int changed = SetArraySize(id, parentCount);
    if (!changed && !force)
        return 0;
    for (INT_PTR i = 0; Followers(id) && i < Followers(id)->GetSize(); ++i) {
        const int c = (*Followers(id))[i];
        if (Template(c))
            CopyParentArraySize(c, force);
    }
    return changed;
}

int CIDRegistry::CopyChildArraySize(int id)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !IsStructID(id) || !m_IsStructAutoGrow || !Template(id))
        return 0;
    const CWordArray* followers = Followers(id);
    if (!followers || followers->GetSize() == 0)
        return 0;
    int common = -1;
    for (INT_PTR i = 0; i < followers->GetSize(); ++i) {
        const int c = (*followers)[i];
        if (!Template(c) || CopiedOf(c) != -1)
            continue;
        const int count = ArraySizeOf(c);
        if (count == -1)
            continue;
        if (common == -1)
            common = count;
        else if (count != common)
            return 0;
    }
    if (common == -1 || common == RowCount(id))
        return 0;
    SetArraySize(id, common);
    const int parent = Parent(id);
    if (parent != -1 && Template(parent))
        CopyChildArraySize(parent);
    for (INT_PTR i = 0; Followers(id) && i < Followers(id)->GetSize(); ++i) {
        const int c = (*Followers(id))[i];
        if (CopiedOf(c) != -1 && Template(c))
            CopyParentArraySize(c, 0);
    }
    return 1;
}

int CIDRegistry::RemoveChild(int id, int start, int n)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !Template(id))
        return 0;
    const int oldCount = RowCount(id);
    if (start < 0 || n < 0 || start + n > oldCount)
        return 0;
    // The rows go in one step; they are destroyed in row order.
    std::vector<CIDObject*> removed;
    TakeOutRows(id, start, n, &removed);
    for (CIDObject* obj : removed)
        DestroyRow(obj);
    for (int i = start; i < oldCount; ++i)
        CIDObject::UpdateView(id, i);
    CIDObject::ChangeIDIdxEntry(id, -1);
    const int newCount = RowCount(id);
    // Every follower that had id's rows loses the same rows, a group's members
    // also while row growth is off (a row removed while a record opens stays
    // removed when the groups then take their members' rows); a follower with
    // another count takes id's new one, which a member does not do while
    // growth is off.
    for (INT_PTR i = 0; Followers(id) && i < Followers(id)->GetSize(); ++i) {
        const int c = (*Followers(id))[i];
        if (!Template(c))
            continue;
        if (RowCount(c) == newCount + n)
            RemoveChild(c, start, n);  // c had id's rows: the same rows go
        else
            CopyParentArraySize(c, 0);
    }
    return 1;
}

int CIDRegistry::RemoveChildAll(int id)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !Template(id))
        return 0;
    const int oldCount = RowCount(id);
    if (oldCount == 0)
        return 1;
    // Take the list out first: the row objects' destructors then find
    // themselves in no list.
    std::unique_ptr<CIDObjectArray> rows = TakeRows(id);
    SetRowCount(id, 0);
    RemoveReferences(id);
    for (INT_PTR i = 0; i < rows->GetSize(); ++i)
        DestroyRow((*rows)[i]);
    rows.reset();
    for (int i = 0; i < oldCount; ++i)
        CIDObject::UpdateView(id, i);
    CIDObject::ChangeIDIdxEntry(id, -1);
    // Every follower that had the same rows loses them too, a group's members
    // also while row growth is off (as when some of the rows go).
    for (INT_PTR i = 0; Followers(id) && i < Followers(id)->GetSize(); ++i) {
        const int c = (*Followers(id))[i];
        if (!Template(c))
            continue;
        if (RowCount(c) == oldCount)
            RemoveChildAll(c);
        else
            CopyParentArraySize(c, 0);
    }
    return 1;
}

int CIDRegistry::MoveRow(int id, int from, int to)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !Template(id))
        return 0;
    const int count = RowCount(id);
    if (from < 0 || to < 0 || from >= count || to >= count)
        return 0;
    CIDObjectArray& rows = *Rows(id);
    CIDObject* moved = rows[from];
    EraseRows(id, from, 1);
    InsertRow(id, to, moved);
    for (int i = 0; i < count; ++i) {
        CIDObject* obj = rows[i];
        if (obj->m_Idx == i)
            continue;
        obj->m_Idx = i;
        CIDObject::UpdateView(id, i);
        CIDObject::ChangeIDIdxEntry(id, i);
    }
    if (IsStructID(id)) {
        for (INT_PTR i = 0; m_xStructRelationTbl[id] && i < m_xStructRelationTbl[id]->GetSize(); ++i) {
            const int m = (*m_xStructRelationTbl[id])[i];
            if (Template(m))
                MoveRow(m, from, to);
        }
    }
    return 1;
}

// --- static operations ----------------------------------------------------------------

CIDObject* CIDObject::zAddIDObject(int id)
{
    if (!AddOneRow(id))
        return nullptr;
    const int row = CIDRegistry::RowCount(id) - 1;
    ValueChangeFunc();
    return CIDRegistry::ObjectAt(id, row);
}

CIDObject* CIDObject::zAddIDObject(int id, CCmxIsValueBCD value)
{
    if (!AddOneRow(id))
        return nullptr;
    const int row = CIDRegistry::RowCount(id) - 1;
    // A value the new row already holds changes nothing, so its rows still
    // need the change handling.
    if (value.IsNull() || !CIDRegistry::ObjectAt(id, row)->SetBCDValue(value))
        ValueChangeFunc();
    return CIDRegistry::ObjectAt(id, row);
}

CIDObject* CIDObject::zAddIDObject(int id, CCmxIsValueString value)
{
    if (!AddOneRow(id))
        return nullptr;
    const int row = CIDRegistry::RowCount(id) - 1;
    if (value.IsNull() || !CIDRegistry::ObjectAt(id, row)->SetStringValue(value))
        ValueChangeFunc();
    return CIDRegistry::ObjectAt(id, row);
}

int CIDObject::zRemoveIDObject(int id, int row)
{
    if (!CIDRegistry::Template(id))
        return 0;
    const int count = CIDRegistry::RowCount(id);
    if (row < -1 || row >= count)
        return 0;
    if (CIDRegistry::CarriesTableRows(id)) {
        // The row goes from every top of the table, and so from every ID.
        for (int top : CIDRegistry::TableTops(id)) {
            const int rows = CIDRegistry::RowCount(top);
            if (!CIDRegistry::Template(top))
                continue;
            if (row == -1)
                CIDRegistry::RemoveChild(top, 0, rows);
            else if (row < rows)
                CIDRegistry::RemoveChild(top, row, 1);
        }
    } else {
        if (row == -1)
            CIDRegistry::RemoveChild(id, 0, count);
        else
            CIDRegistry::RemoveChild(id, row, 1);
        const int parent = CIDRegistry::Parent(id);
        if (parent != -1 && CIDRegistry::Template(parent))
            CIDRegistry::CopyChildArraySize(parent);
    }
    StartChangeIDIdx();
    ValueChangeFunc();
    return 1;
}

int CIDObject::zRemoveIDObjectAll(int id)
{
    if (!CIDRegistry::Template(id))
        return 0;
    if (CIDRegistry::CarriesTableRows(id)) {
        for (int top : CIDRegistry::TableTops(id))
            CIDRegistry::RemoveChildAll(top);
        ValueChangeFunc();
        return 1;
    }
    CIDRegistry::RemoveChildAll(id);
    const int parent = CIDRegistry::Parent(id);
    if (parent != -1 && CIDRegistry::Template(parent))
        CIDRegistry::CopyChildArraySize(parent);
    ValueChangeFunc();
    return 1;
}

int CIDObject::zSetArraySize(int id, int n)
{
    if (n < 0 || zGetArraySize(id) == -1 || !CIDRegistry::CarriesTableRows(id))
        return CIDRegistry::SizeRows(id, n);
    {
        // No calculation sees the table half sized.
        CIDModeScope hold(CIDModeScope::AutoCalc, 0);
        for (int top : CIDRegistry::TableTops(id))
            CIDRegistry::SizeRows(top, n);
    }
    ValueChangeFunc();
    return CIDRegistry::RowCount(id) == n ? 1 : 0;
}

int CIDObject::zMoveIDObject(int id, int from, int to)
{
    if (!CIDRegistry::Template(id))
        return 0;
    int result = 0;
    if (CIDRegistry::CarriesTableRows(id)) {
        for (int mover : Movers(CIDRegistry::TableTops(id)))
            result = CIDRegistry::MoveRow(mover, from, to) || result;
    } else {
        result = CIDRegistry::MoveRow(id, from, to);
    }
    ValueChangeFunc();
    return result;
}

int CIDObject::zGetMemberArraySize(int id, IDARRAY_SIZEMODE mode)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !CIDRegistry::IsStructID(id))
        return -1;
    auto combine = [mode](int a, int b) {
        if (a == -1)
            return b;
        if (b == -1)
            return a;
        return mode == IDARRAY_SIZE_MAX ? std::max(a, b) : std::min(a, b);
    };
    int result = -1;
    const CWordArray& members = *CIDRegistry::m_xStructRelationTbl[id];
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
        const int m = members[i];
        result = combine(result, combine(CIDRegistry::ArraySizeOf(m), zGetMemberArraySize(m, mode)));
    }
    return result;
}

void CIDObject::zSetStructArraySize(int id)
{
    if (!CIDRegistry::ValidID(id))
        return;
    const int n = zGetMemberArraySize(id, IDARRAY_SIZE_MAX);
    if (n == -1)
        return;
    CIDModeScope hold(CIDModeScope::StructAutoGrow, 1);
    zSetArraySize(id, n);
}

void CIDObject::zSetMemberArraySize(int id)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !CIDRegistry::ValidID(id) || !CIDRegistry::Followers(id) ||
        CIDRegistry::Followers(id)->GetSize() == 0 || !CIDRegistry::AbstractObject(id))
        return;
    {
        CIDModeScope hold(CIDModeScope::StructAutoGrow, 1);
        for (INT_PTR i = 0; CIDRegistry::Followers(id) && i < CIDRegistry::Followers(id)->GetSize(); ++i) {
            const int c = (*CIDRegistry::Followers(id))[i];
            if (CIDRegistry::Template(c) && CIDRegistry::GroupOf(c) != -1)
                CIDRegistry::CopyParentArraySize(c, 1);
            else
                zSetMemberArraySize(c);
        }
    }
    ValueChangeFunc();
}

void CIDObject::zSetMemberArraySizeAll()
{
    for (int id = 0; id <= CIDRegistry::m_xIDMax; ++id) {
        if (CIDRegistry::IsStructID(id) && CIDRegistry::GroupOf(id) == -1)
            zSetMemberArraySize(id);
    }
}

void CIDObject::zSetStructArraySizeAll()
{
    for (int id = 0; id <= CIDRegistry::m_xIDMax; ++id) {
        if (CIDRegistry::IsStructID(id) && CIDRegistry::GroupOf(id) == -1)
            zSetStructArraySize(id);
    }
    // Each table once, from its lowest ID: every top takes the most rows an
    // ID of the table has, as a group takes the most rows of its members.
    // The IDs go up, so the first ID of a table met is its lowest; its walk
    // marks the table's other IDs, which are passed over (a table of n IDs
    // is walked once, not once from each of its IDs). Sizing rows changes
    // no table's IDs.
    CIDModeScope hold(CIDModeScope::AutoCalc, 0);
    std::vector<char> walked(static_cast<std::size_t>(CIDRegistry::m_xIDMax) + 1, 0);
    for (int id = 0; id <= CIDRegistry::m_xIDMax && id < static_cast<int>(walked.size()); ++id) {
        if (walked[static_cast<std::size_t>(id)] || !CIDRegistry::InTable(id))
            continue;
        int rows = 0;
        int m = id;
        do {
            if (m < static_cast<int>(walked.size()))
                walked[static_cast<std::size_t>(m)] = 1;
            rows = std::max(rows, CIDRegistry::ArraySizeOf(m));
            m = CIDRegistry::m_xTableRowsTbl[m];
        } while (m != id);
        for (int top : CIDRegistry::TableTops(id))
            CIDRegistry::SizeRows(top, rows);
    }
    hold.Restore();
    ValueChangeFunc();
}

void CIDObject::zTableRowsEntry(const int* ids)
{
    std::vector<int> table;
    for (const int* p = ids; p && *p != -1; ++p) {
        if (!CIDRegistry::StorableID(*p) || std::find(table.begin(), table.end(), *p) != table.end())
            continue;
        CIDRegistry::Grow(*p);
        CIDRegistry::TableRowsDelete(*p);
        table.push_back(*p);
    }
    for (std::size_t i = 0; i < table.size(); ++i)
        CIDRegistry::m_xTableRowsTbl[table[i]] = table[(i + 1) % table.size()];
}
