// Internal helpers of the ID-object library.
#include "idlib/IDLibSupport.h"

#include "fields/IDModeScope.h"

#include <algorithm>

namespace tosvik_detail {

namespace {

// Row groups nest; a walk stops at this depth instead of following a cycle.
constexpr int kMaxGroupDepth = 32;

}  // namespace

int ArraySize(int id)
{
    if (id < 0)
        return -1;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetArraySize(id);
}

CIDObject* ObjectAt(int id, int row) { return CIDObject::zFindIDObject(id, row); }

CIDObject* AnyObject(int id)
{
    if (id < 0)
        return nullptr;
    if (CIDObject* tmpl = CIDObject::zGetGrowIDObject(id))
        return tmpl;
    return ObjectAt(id, 0);
}

void RunPending()
{
    if (CIDObject::zIsAutoCalc() && !CIDObject::zIsCalcExecNow())
        CIDObject::zCalcAll();
}

std::vector<int> ListOf(const int* ids)
{
    std::vector<int> list;
    for (const int* p = ids; p && *p != -1; ++p)
        list.push_back(*p);
    return list;
}

std::vector<int> ListOf(const CWordArray* ids)
{
    std::vector<int> list;
    for (INT_PTR i = 0; ids && i < ids->GetSize(); ++i)
        list.push_back((*ids)[i]);
    return list;
}

std::vector<int> Terminated(const std::vector<int>& ids)
{
    std::vector<int> list(ids);
    list.push_back(-1);
    return list;
}

bool Contains(const int* ids, int id)
{
    for (const int* p = ids; p && *p != -1; ++p)
        if (*p == id)
            return true;
    return false;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

CCmxIsValueBCD SumRows(int id, int first, int end)
{
    CCmxIsValueBCD sum;
    const int count = ArraySize(id);
    if (count <= 0)
        return sum;
    if (first < 0)
        first = 0;
    if (end == -1 || end > count)
        end = count;
    for (int row = first; row < end; ++row) {
        if (CIDObject* obj = ObjectAt(id, row))
            sum += obj->GetBCDValue();  // a null amount changes nothing
    }
    return sum;
}

std::vector<int> MembersOf(int id)
{
    CIDObject* obj = AnyObject(id);
    return obj ? ListOf(obj->GetStructMember()) : std::vector<int>();
}

namespace {

int IsInitialMembers(int group, int row, const int* exclusions, int depth)
{
    if (depth > kMaxGroupDepth)
        return 1;
    for (int m : MembersOf(group)) {
        if (Contains(exclusions, m))
            continue;
        if (!MembersOf(m).empty()) {
            if (!IsInitialMembers(m, row, exclusions, depth + 1))
                return 0;
            continue;
        }
        CIDObject* obj = ObjectAt(m, row);
        // A member that calculates follows the others (an input that keeps in
        // step with others, such as a group date, still counts); one without
        // a value of its own has nothing to compare.
        if (!obj || !obj->GetIsValue())
            continue;
        const IDC_KIND kind = obj->GetKind();
        if (kind == IDC_KIND_CALC || (kind == IDC_KIND_INPUTCALC && obj->IsCalc()))
            continue;
        if (!obj->IsInitialValue())
            return 0;
    }
    return 1;
}

void InitializeMembers(int group, int row, const int* exclusions, int depth)
{
    if (depth > kMaxGroupDepth)
        return;
    for (int m : MembersOf(group)) {
        if (Contains(exclusions, m))
            continue;
        if (!MembersOf(m).empty()) {
            InitializeMembers(m, row, exclusions, depth + 1);
            if (CIDObject* obj = ObjectAt(m, row))
                if (obj->GetIsValue())
                    obj->InitializeValue();
            continue;
        }
        if (CIDObject* obj = ObjectAt(m, row))
            obj->InitializeValue();
    }
}

}  // namespace

int IsInitialMembersAt(int group, int row, const int* exclusions)
{
    return IsInitialMembers(group, row, exclusions, 0);
}

void InitializeMembersAt(int group, int row, const int* exclusions) { InitializeMembers(group, row, exclusions, 0); }

int IsInitialAt(int id, int row, const int* exclusions)
{
    if (MembersOf(id).empty()) {
        CIDObject* obj = ObjectAt(id, row);
        return obj ? obj->IsInitialValue() : 0;
    }
    if (row < 0 || row >= ArraySize(id))
        return 0;  // no such row of the group
    return IsInitialMembers(id, row, exclusions, 0);
}

void InitializeAt(int id, int row, const int* exclusions)
{
    if (MembersOf(id).empty()) {
        if (CIDObject* obj = ObjectAt(id, row))
            obj->InitializeValue();
        return;
    }
    InitializeMembers(id, row, exclusions, 0);
    if (CIDObject* obj = ObjectAt(id, row))
        if (obj->GetIsValue())
            obj->InitializeValue();  // a group that holds a value of its own
}

void CValueCopy::Clear()
{
    type = CMX_VALUE_NONE;
    bcd.Clear();
    text.Clear();
    flag.Clear();
    date.Clear();
}

void CValueCopy::Take(CIDObject* obj)
{
    Clear();
    if (!obj)
        return;
    type = obj->GetDataType();
    bcd = obj->GetBCDValue();
    text = obj->GetStringValue();
    flag = obj->GetBOOLValue();
    date = obj->GetDateValue();
}

int CValueCopy::StoreInto(CIDObject* obj) const
{
    if (!obj)
        return 0;
    switch (type) {
    case CMX_VALUE_BCD: return obj->SetBCDValue(bcd);
    case CMX_VALUE_STRING: return obj->SetStringValue(text);
    case CMX_VALUE_DATE: return obj->SetDateValue(date);
    case CMX_VALUE_BOOL: return obj->SetBOOLValue(flag);
    default: return 0;
    }
}

}  // namespace tosvik_detail
