#include "DataModel/helpers/items/RvRowCodes.h"

#include "DataModel/tables/RvRowCodeTable.h"
#include "fields/IDObject.h"
#include "idlib/BrelIDHelper.h"

namespace {

// The emptiness of a member by the kind of its field object.
bool IsEmptyByKind(int id, int row)
{
    CIDObject* obj = CIDObject::zGetIDObject(id, row);
    if (!obj)
        return true;
    switch (obj->GetKind()) {
    case IDC_KIND_INPUT: return obj->IsInitialValue() != 0;
    case IDC_KIND_CALC: return obj->IsEmpty() != 0;
    case IDC_KIND_INPUTCALC: {
        const IDC_IC_MODE mode = dynamic_cast<CIDInputCalc*>(obj) ? dynamic_cast<CIDInputCalc*>(obj)->GetICMode() : 0;
        if (mode == IDC_IC_CALC || mode == IDC_IC_CALC_FIXED)
            return obj->IsEmpty() != 0;
        return obj->IsInitialValue() != 0;
    }
    default: return true;
    }
}

}  // namespace

void RvxUpdateRowCode(int codeID, int row, int counterID, int counterRow)
{
    const RvRowCodeRow* entry = RvFindRowCodeRow(codeID);
    if (!entry)
        return;
    CCmxIsValueBCD counter = CIDObject::zGetBCDValue(counterID, counterRow);
    ++counter;
    CIDObject::zSetBCDValue(counterID, counterRow, counter);
    CCmxIsValueString code;
    code = RvMakeRowCode(*entry, counter.GetLong()).GetString();
    CIDObject::zSetStringValue(codeID, row, code);
}

void RvxUpdateRowCodeTorihiki(int countID, int codeID, int counterID, int counterRow)
{
    const int rows = CIDObject::zGetArraySize(countID);
    for (int i = 0; i < rows; ++i)
        if (CIDObject::zGetStringValue(codeID, i).IsNull())
            RvxUpdateRowCode(codeID, i, counterID, counterRow);
}

void RvxUpdateRowCodeAll(const CWordArray& members, int countID, int codeID, int counterID, int counterRow,
                         int testFlag)
{
    const int rows = countID == -1 ? 1 : CIDObject::zGetArraySize(countID);
    for (int i = 0; i < rows; ++i) {
        bool hasData = false;
        for (INT_PTR m = 0; m < members.GetSize() && !hasData; ++m) {
            const int id = members[m];
            if (id == countID)
                continue;
            const bool empty = testFlag ? CBrelIDHelper::IsInitialValue(id, i, nullptr) != 0 : IsEmptyByKind(id, i);
            hasData = !empty;
        }
        const bool hasCode = !CIDObject::zGetStringValue(codeID, i).IsNull();
        if (hasData && !hasCode)
            RvxUpdateRowCode(codeID, i, counterID, counterRow);
        else if (!hasData && hasCode)
            CBrelIDHelper::InitializeValue(codeID, i, nullptr);
    }
}
