#include "DataModel/helpers/items/RvItemValueOps.h"

#include "fields/IDModeScope.h"
#include "idlib/CmxIDBases.h"

namespace {

// Nesting depth at which a walk of row groups stops: member lists that form
// a cycle would otherwise never end.
constexpr int kMaxGroupDepth = 32;

bool IsExcepted(const int* exceptions, int id)
{
    for (const int* p = exceptions; p && *p != -1; ++p)
        if (*p == id)
            return true;
    return false;
}

bool IsCalculatingMode(IDC_IC_MODE mode) { return mode == IDC_IC_CALC || mode == IDC_IC_CALC_FIXED; }
bool IsInputMode(IDC_IC_MODE mode) { return mode == IDC_IC_INPUT_FIXED || mode == IDC_IC_INPUT; }

// The object as an input-or-calculated field, or null.
CIDInputCalc* InputCalcOf(CIDObject* obj)
{
    if (!obj || obj->GetKind() != IDC_KIND_INPUTCALC)
        return nullptr;
    return dynamic_cast<CIDInputCalc*>(obj);
}

int Flatten(int id, CUIntArray& out, int depth)
{
    CIDObject* obj = CIDObject::zGetIDObject(id, 0);
    if (!obj || !obj->IsStruct() || depth > kMaxGroupDepth)
        return 0;
    const CWordArray* members = obj->GetStructMember();
    for (INT_PTR i = 0; members && i < members->GetSize(); ++i) {
        const int member = (*members)[i];
        CIDObject* memberObj = CIDObject::zGetIDObject(member, 0);
        if (!memberObj)
            return 0;
        if (memberObj->IsStruct()) {
            if (!Flatten(member, out, depth + 1))
                return 0;
        } else {
            out.Add(static_cast<UINT>(member));
        }
    }
    return 1;
}

// The test of one item that is no row group, by its kind.
int IsInitialSingle(int id, int row)
{
    CIDObject* obj = CIDObject::zGetIDObject(id, row);
    if (!obj)
        return 1;
    switch (obj->GetKind()) {
    case IDC_KIND_INPUT: return CIDObject::zIsInitialValue(id, row);
    case IDC_KIND_CALC: return 1;
    case IDC_KIND_INPUTCALC: {
        if (CIDObject::zIsInitialValue(id, row))
            return 1;
        CIDInputCalc* ic = InputCalcOf(obj);
        return ic && IsCalculatingMode(ic->GetICMode()) ? 1 : 0;
    }
    default: return 0;
    }
}

int CopySingle(int destID, int destRow, int srcID, int srcRow, int copyMode)
{
    if (destID == -1 || srcID == -1)
        return 0;
    if (destID == srcID && destRow == srcRow)
        return 1;
    CIDObject* src = CIDObject::zGetIDObject(srcID, srcRow);
    CIDObject* dest = CIDObject::zGetIDObject(destID, destRow);
    if (!src || !dest)
        return 1;
    if (copyMode) {
        CIDInputCalc* srcIC = InputCalcOf(src);
        CIDInputCalc* destIC = InputCalcOf(dest);
        if (srcIC && destIC)
            destIC->SetICMode(srcIC->GetICMode());
    }
    const CmxIsValueType type = src->GetDataType();
    if (type != dest->GetDataType()) {
        CIDObject::zSetStringValue(destID, destRow, CIDObject::zGetStringValue(srcID, srcRow));
        return 1;
    }
    switch (type) {
    case CMX_VALUE_BCD: CIDObject::zSetBCDValue(destID, destRow, CIDObject::zGetBCDValue(srcID, srcRow)); return 1;
    case CMX_VALUE_DATE: CIDObject::zSetDateValue(destID, destRow, CIDObject::zGetDateValue(srcID, srcRow)); return 1;
    case CMX_VALUE_BOOL: CIDObject::zSetBOOLValue(destID, destRow, CIDObject::zGetBOOLValue(srcID, srcRow)); return 1;
    case CMX_VALUE_STRING:
    case CMX_VALUE_NONE:
        CIDObject::zSetStringValue(destID, destRow, CIDObject::zGetStringValue(srcID, srcRow));
        return 1;
    default: return 0;
    }
}

int CopyGroup(int destID, int destRow, int srcID, int srcRow, int copyMode)
{
    if (destID == srcID && destRow == srcRow)
        return 1;
    if (srcRow < 0 || srcRow >= CIDObject::zGetArraySize(srcID) || destRow < 0 ||
        destRow >= CIDObject::zGetArraySize(destID))
        return 0;
    CUIntArray srcMembers;
    CUIntArray destMembers;
    if (!RvxGetStructMemberID(srcID, &srcMembers) || !RvxGetStructMemberID(destID, &destMembers) ||
        srcMembers.GetSize() != destMembers.GetSize())
        return 0;
    for (INT_PTR i = 0; i < srcMembers.GetSize(); ++i)
        CopySingle(static_cast<int>(destMembers[i]), destRow, static_cast<int>(srcMembers[i]), srcRow, copyMode);
    CopySingle(destID, destRow, srcID, srcRow, copyMode);
    return 1;
}

struct TModeSwitch {
    int id;
    IDC_IC_MODE modeFor3;   // the mode when the argument is 3
    IDC_IC_MODE modeOther;  // the mode otherwise
};

constexpr TModeSwitch kSISA200[] = {
    {8842, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED}, {8844, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
    {8846, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED}, {8848, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
    {8850, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED}, {8852, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
    {8686, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
};

constexpr TModeSwitch kSISB200[] = {
    {9551, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED}, {9553, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
    {9555, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED}, {9557, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
    {9559, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED}, {9561, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
    {9301, IDC_IC_INPUT_FIXED, IDC_IC_CALC_FIXED},
};

template <std::size_t N>
void SwitchModes(const TModeSwitch (&table)[N], int argument)
{
    for (const TModeSwitch& item : table) {
        if (CIDObject::zGetKind(item.id) != IDC_KIND_INPUTCALC)
            continue;
        const IDC_IC_MODE mode = argument == 3 ? item.modeFor3 : item.modeOther;
        const int rows = CIDObject::zGetArraySize(item.id);
        for (int row = 0; row < rows; ++row)
            RvxChangeCI(item.id, row, mode);
    }
}

}  // namespace

int RvxGetStructMemberID(int id, CUIntArray* members)
{
    CUIntArray scratch;
    return Flatten(id, members ? *members : scratch, 0);
}

void RvxGiveRows(int id, int rows)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CIDObject* first = CIDObject::zGetGrowIDObject(id);
    if (!first || CIDObject::zGetArraySize(id) >= rows)
        return;
    const int group = first->GetStructParent();
    if (group == -1)
        CIDObject::zSetArraySize(id, rows);
    else if (CIDObject::zGetArraySize(group) < rows)
        CIDObject::zSetArraySize(group, rows);
}

int RvxClear(int id, int row, const int* exceptions)
{
    CIDObject* obj = CIDObject::zGetIDObject(id, 0);
    if (!obj)
        return 0;
    if (!obj->IsStruct()) {
        CIDObject::zInitializeValue(id, row);
        return 1;
    }
    CUIntArray members;
    if (!RvxGetStructMemberID(id, &members))
        return 0;
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
        const int member = static_cast<int>(members[i]);
        if (!IsExcepted(exceptions, member))
            CIDObject::zInitializeValue(member, row);
    }
    // A generic row group holds no value of its own: resetting it would only
    // reset its members once more, the excepted ones included.
    if (!dynamic_cast<CCmxIDStruct*>(obj))
        CIDObject::zInitializeValue(id, row);
    return 1;
}

int RvxClear(CIDObject* obj, const int* exceptions)
{
    if (!obj)
        return 0;
    return RvxClear(obj->GetID(), obj->GetIdx(), exceptions);
}

int RvxCopy(int destID, int destRow, int srcID, int srcRow, int copyMode)
{
    CIDObject* src = CIDObject::zGetIDObject(srcID, 0);
    CIDObject* dest = CIDObject::zGetIDObject(destID, 0);
    if (!src || !dest)
        return 0;
    const bool srcGroup = src->IsStruct() != 0;
    const bool destGroup = dest->IsStruct() != 0;
    if (srcGroup && destGroup)
        return CopyGroup(destID, destRow, srcID, srcRow, copyMode);
    if (!srcGroup && !destGroup)
        return CopySingle(destID, destRow, srcID, srcRow, copyMode);
    return 0;
}

int RvxIsInitialValue(int id, int row, const int* exceptions)
{
    CIDObject* obj = CIDObject::zGetIDObject(id, row);
    if (!obj)
        return 1;
    if (!obj->IsStruct())
        return IsInitialSingle(id, row);
    CUIntArray members;
    if (!RvxGetStructMemberID(id, &members))
        return 0;
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
        const int member = static_cast<int>(members[i]);
        if (!IsExcepted(exceptions, member) && !IsInitialSingle(member, row))
            return 0;
    }
    return 1;
}

int RvxIsInitialValue(const int* ids, int row, const int* exceptions)
{
    for (const int* p = ids; p && *p != -1; ++p)
        if (!RvxIsInitialValue(*p, row, exceptions))
            return 0;
    return 1;
}

int RvxChangeCI(int id, int row, IDC_IC_MODE mode)
{
    CIDInputCalc* ic = InputCalcOf(CIDObject::zGetIDObject(id, row));
    if (!ic)
        return 1;
    const IDC_IC_MODE old = ic->GetICMode();
    ic->SetICMode(mode);
    if (IsCalculatingMode(old) && IsInputMode(mode))
        CIDObject::zSetStringValue(id, row, CCmxIsValueString());
    return 1;
}

void RvxChangeCI(int id, int row, IDC_IC_MODE mode, int clear)
{
    CIDInputCalc* ic = InputCalcOf(CIDObject::zGetIDObject(id, row));
    if (!ic)
        return;
    ic->SetICMode(mode);
    if (clear)
        CIDObject::zClearValue(id, row);
}

int RvxSetCIMode(int id, int row, IDC_IC_MODE mode)
{
    CIDInputCalc* ic = InputCalcOf(CIDObject::zGetIDObject(id, row));
    if (!ic)
        return 0;
    ic->SetICMode(mode);
    return 1;
}

void RvxChangeModeSISA_200(int mode) { SwitchModes(kSISA200, mode); }
void RvxChangeModeSISB_200(int mode) { SwitchModes(kSISB200, mode); }
