// Value access by ID and row, and the value slots that act on the value.
#include "fields/IDObject.h"

#include "fields/IDChangeHold.h"
#include "fields/IDRegistry.h"

#include <stdexcept>
#include <string>

// --- own value ------------------------------------------------------------------------

CCmxIsValueBCD CIDObject::GetBCDValue(int* ok)
{
    CIDRegistry::CalcOnDemand(this);
    if (const CCmxIsValueBCD* own = OwnAmount(this)) {
        if (ok)
            *ok = 1;
        return *own;
    }
    CCmxIsValueBCD value;
    const int served = GetBCD(value);
    if (ok)
        *ok = served;
    return value;
}

CCmxIsValueString CIDObject::GetStringValue(int* ok)
{
    CIDRegistry::CalcOnDemand(this);
    if (const CCmxIsValueString* own = CIDRegistry::PlainValue<CCmxIsValueString>(this)) {
        if (ok)
            *ok = 1;
        return *own;
    }
    CCmxIsValueString value;
    const int served = GetString(value);
    if (ok)
        *ok = served;
    return value;
}

CCmxIsValueBOOL CIDObject::GetBOOLValue(int* ok)
{
    CIDRegistry::CalcOnDemand(this);
    if (const CCmxIsValueBOOL* own = CIDRegistry::PlainValue<CCmxIsValueBOOL>(this)) {
        if (ok)
            *ok = 1;
        return *own;
    }
    CCmxIsValueBOOL value;
    const int served = GetBOOL(value);
    if (ok)
        *ok = served;
    return value;
}

CCmxIsValueFmDate CIDObject::GetDateValue(int* ok)
{
    CIDRegistry::CalcOnDemand(this);
    if (const CCmxIsValueFmDate* own = CIDRegistry::PlainValue<CCmxIsValueFmDate>(this)) {
        if (ok)
            *ok = 1;
        return *own;
    }
    CCmxIsValueFmDate value;
    const int served = GetDate(value);
    if (ok)
        *ok = served;
    return value;
}

CCmxIsValue* CIDObject::GetIsValue(int* ok)
{
    CIDRegistry::CalcOnDemand(this);
    CCmxIsValue* value = nullptr;
    const int served = GetIsValue(value);
    if (ok)
        *ok = served;
    return value;
}

// The rest of a write that changed the value: its change handling (the
// recalculation included, automatic calculation on), then the reaction of a
// row group to its own write. The recalculation may remove the written row
// (a rule that sorts its rows makes them afresh): its object is kept until
// the write returns, and a group whose row is gone no longer reacts.
int CIDRegistry::FinishWrite(CIDObject* obj)
{
    const CKeepObject self(obj);
    obj->WriteChanged();
    if (obj->IsStruct() && !self.Gone())
        obj->SetStructValue(-1);
    return 1;
}

int CIDObject::SetBCDValue(CCmxIsValueBCD value)
{
    CIDRegistry::NoteWrite(this);
    CIDRegistry::BeginEntry();
    return SetBCD(value) ? CIDRegistry::FinishWrite(this) : 0;
}

int CIDObject::SetStringValue(CCmxIsValueString value)
{
    CIDRegistry::NoteWrite(this);
    CIDRegistry::BeginEntry();
    return SetString(value) ? CIDRegistry::FinishWrite(this) : 0;
}

int CIDObject::SetBOOLValue(CCmxIsValueBOOL value)
{
    CIDRegistry::NoteWrite(this);
    CIDRegistry::BeginEntry();
    return SetBOOL(value) ? CIDRegistry::FinishWrite(this) : 0;
}

int CIDObject::SetDateValue(CCmxIsValueFmDate value)
{
    CIDRegistry::NoteWrite(this);
    CIDRegistry::BeginEntry();
    return SetDate(value) ? CIDRegistry::FinishWrite(this) : 0;
}

// --- another ID, by the row rule --------------------------------------------------------

int CIDObject::PeerRow(int id) const
{
    if (!CIDRegistry::ValidID(m_ID) || !CIDRegistry::ValidID(id))
        return 0;
    return CIDRegistry::PeerRowOf(this, id);
}

int CIDObject::MemberRow(int id) const
{
    if (!CIDRegistry::ValidID(m_ID) || !CIDRegistry::ValidID(id))
        throw std::out_of_range("CIDObject: item ID " + std::to_string(CIDRegistry::ValidID(m_ID) ? id : m_ID) +
                                " outside the registry");
    return PeerRow(id);
}

CCmxIsValueBCD CIDObject::GetBCDValue(int id, int* ok)
{
    // The common read, of an amount field at its row, in one step; every
    // other case (an ID outside the tables, a missing object, another class)
    // through the general path.
    if (CIDRegistry::ValidID(m_ID) && CIDRegistry::ValidID(id)) {
        if (CIDObject* obj = CIDRegistry::Lookup(id, CIDRegistry::PeerRowOf(this, id))) {
            CIDRegistry::CalcOnDemand(obj);
            if (const CCmxIsValueBCD* own = CIDRegistry::NotedOwnAmount(id, obj)) {
                if (ok)
                    *ok = 1;
                return *own;
            }
            CCmxIsValueBCD value;
            const int served = obj->GetBCD(value);
            if (ok)
                *ok = served;
            return value;
        }
    }
    return zGetBCDValue(id, MemberRow(id), ok);
}
CCmxIsValueString CIDObject::GetStringValue(int id, int* ok) { return zGetStringValue(id, MemberRow(id), ok); }
CCmxIsValueBOOL CIDObject::GetBOOLValue(int id, int* ok) { return zGetBOOLValue(id, MemberRow(id), ok); }
CCmxIsValueFmDate CIDObject::GetDateValue(int id, int* ok) { return zGetDateValue(id, MemberRow(id), ok); }
CCmxIsValue* CIDObject::GetIsValue(int id, int* ok) { return zGetIsValue(id, MemberRow(id), ok); }
CIDObject* CIDObject::GetIDObject(int id) { return zGetIDObject(id, MemberRow(id)); }
int CIDObject::SetBCDValue(int id, CCmxIsValueBCD value) { return zSetBCDValue(id, MemberRow(id), value); }
int CIDObject::SetStringValue(int id, CCmxIsValueString value) { return zSetStringValue(id, MemberRow(id), value); }
int CIDObject::SetBOOLValue(int id, CCmxIsValueBOOL value) { return zSetBOOLValue(id, MemberRow(id), value); }
int CIDObject::SetDateValue(int id, CCmxIsValueFmDate value) { return zSetDateValue(id, MemberRow(id), value); }

// --- by (ID, row) -------------------------------------------------------------------------

CCmxIsValueBCD CIDObject::zGetBCDValue(int id, int row, int* ok)
{
    if (CIDObject* obj = CIDRegistry::Lookup(id, row)) {
        CIDRegistry::CalcOnDemand(obj);
        if (const CCmxIsValueBCD* own = CIDRegistry::NotedOwnAmount(id, obj)) {
            if (ok)
                *ok = 1;
            return *own;
        }
        return obj->GetBCDValue(ok);
    }
    if (CIDObject* obj = zGetIDObject(id, row))
        return obj->GetBCDValue(ok);
    CIDRegistry::GuardMissingRead(id, row);
    if (ok)
        *ok = 0;
    return CCmxIsValueBCD();
}

CCmxIsValueString CIDObject::zGetStringValue(int id, int row, int* ok)
{
    return CIDRegistry::ReadValue<CCmxIsValueString>(
        id, row, ok, [](CIDObject* o, CCmxIsValueString& v) { return o->GetString(v); },
        [](CIDObject* o, int* served) { return o->GetStringValue(served); });
}

CCmxIsValueBOOL CIDObject::zGetBOOLValue(int id, int row, int* ok)
{
    return CIDRegistry::ReadValue<CCmxIsValueBOOL>(
        id, row, ok, [](CIDObject* o, CCmxIsValueBOOL& v) { return o->GetBOOL(v); },
        [](CIDObject* o, int* served) { return o->GetBOOLValue(served); });
}

CCmxIsValueFmDate CIDObject::zGetDateValue(int id, int row, int* ok)
{
    return CIDRegistry::ReadValue<CCmxIsValueFmDate>(
        id, row, ok, [](CIDObject* o, CCmxIsValueFmDate& v) { return o->GetDate(v); },
        [](CIDObject* o, int* served) { return o->GetDateValue(served); });
}

CCmxIsValue* CIDObject::zGetIsValue(int id, int row, int* ok)
{
    if (CIDObject* obj = zGetIDObject(id, row))
        return obj->GetIsValue(ok);
    CIDRegistry::GuardMissingRead(id, row);
    if (ok)
        *ok = 0;
    return nullptr;
}

int CIDObject::zSetBCDValue(int id, int row, CCmxIsValueBCD value)
{
    CIDRegistry::NoteWriteOf(id);
    CIDRegistry::BeginEntry();
    CIDObject* obj = zGetIDObject(id, row);
    return obj ? obj->SetBCDValue(value) : 0;
}

int CIDObject::zSetStringValue(int id, int row, CCmxIsValueString value)
{
    CIDRegistry::NoteWriteOf(id);
    CIDRegistry::BeginEntry();
    CIDObject* obj = zGetIDObject(id, row);
    return obj ? obj->SetStringValue(value) : 0;
}

int CIDObject::zSetBOOLValue(int id, int row, CCmxIsValueBOOL value)
{
    CIDRegistry::NoteWriteOf(id);
    CIDRegistry::BeginEntry();
    CIDObject* obj = zGetIDObject(id, row);
    return obj ? obj->SetBOOLValue(value) : 0;
}

int CIDObject::zSetDateValue(int id, int row, CCmxIsValueFmDate value)
{
    CIDRegistry::NoteWriteOf(id);
    CIDRegistry::BeginEntry();
    CIDObject* obj = zGetIDObject(id, row);
    return obj ? obj->SetDateValue(value) : 0;
}

void CIDObject::zClearValue(int id, int row)
{
    CIDRegistry::NoteWriteOf(id);
    if (CIDObject* obj = zGetIDObject(id, row))
        obj->ClearValue();
}

void CIDObject::zInitializeValue(int id, int row)
{
    CIDRegistry::NoteWriteOf(id);
    if (CIDObject* obj = zGetIDObject(id, row))
        obj->InitializeValue();
}

int CIDObject::zIsEmpty(int id, int row)
{
    CIDObject* obj = zGetIDObject(id, row);
    if (!obj)
        CIDRegistry::GuardMissingRead(id, row);
    return obj ? obj->IsEmpty() : 1;
}

int CIDObject::zIsInitialValue(int id, int row)
{
    CIDObject* obj = zGetIDObject(id, row);
    return obj ? obj->IsInitialValue() : 0;
}

// --- value slots ------------------------------------------------------------------------------

int CIDObject::IsEmpty()
{
    const CCmxIsValue* value = GetIsValue();
    if (value && !value->IsNull())
        return 0;
    if (const CWordArray* members = GetStructMember()) {
        for (INT_PTR i = 0; i < members->GetSize(); ++i) {
            CIDObject* member = GetIDObject((*members)[i]);
            if (member && !member->IsEmpty())
                return 0;
        }
    }
    return 1;
}

void CIDObject::ClearOwnAndMembers()
{
    CIDRegistry::NoteWrite(this);
    if (!IsCalc()) {
        CCmxIsValue* value = nullptr;
        GetIsValue(value);
        if (value && !value->IsNull()) {
            value->Clear();
            UpdateView(m_ID, m_Idx);
            ChangeIDIdxEntry(m_ID, m_Idx);
        }
    }
    if (const CWordArray* members = GetStructMember()) {
        CWalkDepth depth;
        if (depth.TooDeep())
            return;
        for (INT_PTR i = 0; i < members->GetSize(); ++i) {
            if (CIDObject* member = GetIDObject((*members)[i]))
                member->ClearOwnAndMembers();
        }
    }
}

void CIDObject::ClearValue()
{
    ClearOwnAndMembers();
    ValueChangeFunc();
}

void CIDObject::InitializeValue()
{
    CIDRegistry::NoteWrite(this);
    // A switchable field takes its initial mode first, which may recalculate
    // and so remove this row: then the row change did the handling.
    const CIDRegistry::CKeepObject self(this);
    if (!Initialize() || self.Gone())
        return;
    UpdateView(m_ID, m_Idx);
    if (CIDChangeHold::Holds(this)) [[unlikely]]
        return;
    ChangeIDIdxEntry(m_ID, m_Idx);
    ValueChangeFunc();
}

int CIDObject::RelationValueCheck(RELATION_CHK check, int row)
{
    const CWordArray* reads = GetRelation();
    if (!reads)
        return check == RELATION_CHK_ALL_NULL ? 1 : 0;
    if (check != RELATION_CHK_ALL_SET && check != RELATION_CHK_ALL_NULL)
        return 1;
    const int ownCount = CIDRegistry::ValidID(m_ID) ? CIDRegistry::RowCount(m_ID) : 0;
    for (INT_PTR i = 0; i < reads->GetSize(); ++i) {
        const int input = (*reads)[i];
        int first = row;
        int last = row;
        if (row == -1) {
            const int inputCount = CIDRegistry::ValidID(input) ? CIDRegistry::RowCount(input) : 0;
            if (inputCount == ownCount) {
                first = last = m_Idx;
            } else {
                first = 0;
                last = inputCount - 1;  // no rows: nothing examined
            }
        }
        for (int r = first; r <= last; ++r) {
            const CCmxIsValue* value = zGetIsValue(input, r);
            const bool isNull = !value || value->IsNull();
            if (check == RELATION_CHK_ALL_SET && isNull)
                return 0;
            if (check == RELATION_CHK_ALL_NULL && !isNull)
                return 0;
        }
    }
    return 1;
}
