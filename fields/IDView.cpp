// View refresh, the change queue and the entry of a value from the screen.
#include "fields/IDObject.h"

#include "fields/IDRegistry.h"
#include "values/CmxUpdateListener.h"

void CIDObject::UpdateView(int id, int row) { CIDRegistry::ReportView(id, row); }

void CIDRegistry::ReportViewNow(int id, int row)
{
    // The listener reads the queue during the call.
    m_xUpdateViewIDIdx.Add(CIDIdx(id, row));
    CIDObject::zUpdateView();
}

void CIDObject::zUpdateView()
{
    CmxUpdateValue(1);
    zClearUpdateViewData();
}

void CIDObject::zClearUpdateViewData()
{
    const int length = static_cast<int>(CIDRegistry::m_xUpdateViewIDIdx.GetSize());
    if (length > CIDRegistry::m_xUpdateViewIDIdxMax)
        CIDRegistry::m_xUpdateViewIDIdxMax = length;
    CIDRegistry::m_xUpdateViewIDIdx.RemoveAll();
    CIDRegistry::m_xUpdateViewIDIdxMap.RemoveAll();
}

void CIDObject::zGetUpdateViewData(CIDIdxArray& out)
{
    out.RemoveAll();
    for (INT_PTR i = 0; i < CIDRegistry::m_xUpdateViewIDIdx.GetSize(); ++i)
        out.Add(CIDRegistry::m_xUpdateViewIDIdx[i]);
}

void CIDObject::ChangeIDIdxEntry(int id, int row)
{
    if (CIDRegistry::m_xChangeIDIdxMap.Contains(id, -1))
        return;
    if (row != -1 && CIDRegistry::m_xChangeIDIdxMap.Contains(id, row))
        return;
    CIDRegistry::m_xChangeIDIdx.Add(CIDIdx(id, row));
    CIDRegistry::m_xChangeIDIdxMap.Insert(id, row);
}

void CIDObject::StartChangeIDIdx()
{
    const INT_PTR length = CIDRegistry::m_xChangeIDIdx.GetSize();
    for (INT_PTR i = 0; i < length; ++i) {
        const CIDIdx change = CIDRegistry::m_xChangeIDIdx[i];
        if (!CIDRegistry::ValidID(change.GetID()))
            continue;
        SetNonFix(change.GetID(), change.GetIdx(), 1, 0);
        CIDRegistry::MarkValueChanged(change.GetID());
    }
    if (length > CIDRegistry::m_xChangeIDIdxMax)
        CIDRegistry::m_xChangeIDIdxMax = static_cast<int>(length);
    CIDRegistry::m_xChangeIDIdx.RemoveAll();
    CIDRegistry::m_xChangeIDIdxMap.RemoveAll();
}

void CIDObject::ValueChangeFunc()
{
    StartChangeIDIdx();
    if (CIDRegistry::m_IsCalcExecNow)
        return;
    if (CIDRegistry::m_IsAutoCalc)
        zCalcAll();
    else if (CIDRegistry::m_xUpdateViewIDIdx.GetSize() != 0 && CIDRegistry::m_xUpdateViewMode)
        zUpdateView();
}

// --- entry ----------------------------------------------------------------------------

// A value the field refuses (it cannot hold it) ends the entry at once: 0,
// the field as it was, no check run.
int CIDObject::OutExec(CCmxIsValueBCD value, int originID, int originRow)
{
    CIDRegistry::BeginEntry();
    const int changed = SetBCD(value);
    if (!changed && CIDRegistry::RefusedEntry())
        return 0;
    return CIDRegistry::FinishEntry(this, changed, originID, originRow);
}

int CIDObject::OutExec(CCmxIsValueString value, int originID, int originRow)
{
    CIDRegistry::BeginEntry();
    const int changed = SetString(value);
    if (!changed && CIDRegistry::RefusedEntry())
        return 0;
    return CIDRegistry::FinishEntry(this, changed, originID, originRow);
}

// The rest of an entry once the slot stored the value (changed when the
// value changed). The item code it runs (the group's reaction, the checks)
// may write and so recalculate, and the recalculation may remove this row:
// its object is kept until the entry returns, and an entry whose row is gone
// is done (1), the row change having done the change handling.
int CIDRegistry::FinishEntry(CIDObject* obj, int changed, int originID, int originRow)
{
    const CKeepObject self(obj);
    if (changed && obj->IsStruct())
        obj->SetStructValue(-1);
    if (self.Gone())
        return 1;
    if (!obj->OutExec(originID, originRow))
        return 0;  // the value stays, without change handling
    if (changed && !self.Gone())
        CIDObject::ChangeValue(obj->m_ID, obj->m_Idx);
    return 1;
}

int CIDRegistry::IsMemberOf(int group, int id)
{
    CWalkDepth depth;
    if (depth.TooDeep() || !IsStructID(group))
        return 0;
    const CWordArray& members = *m_xStructRelationTbl[group];
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
        if (members[i] == id || IsMemberOf(members[i], id))
            return 1;
    }
    return 0;
}

int CIDObject::IsOriginOf(int originID, int originRow)
{
    if (originRow != m_Idx)
        return 0;
    return originID == m_ID || (originID >= 0 && CIDRegistry::IsMemberOf(m_ID, originID)) ? 1 : 0;
}

int CIDObject::OutExec(int originID, int originRow)
{
    if (IsOriginOf(originID, originRow))
        return 1;  // the entry started here
    // As in FinishEntry: a row removed by what the checks write is done.
    const CIDRegistry::CKeepObject self(this);
    if (!ValueCheck())
        return 0;
    if (self.Gone())
        return 1;
    const CCmxIsValueString before = GetStringValue();
    ValueFixed();
    if (self.Gone())
        return 1;
    const int group = GetStructParent();
    if (group != -1) {
        if (CIDObject* g = CIDRegistry::ObjectAt(group, m_Idx)) {
            if (!g->OutExec(originID, originRow))
                return 0;
            if (self.Gone())
                return 1;
        }
    }
    if (GetStringValue() != before)
        ChangeValue(m_ID, m_Idx);
    return 1;
}
