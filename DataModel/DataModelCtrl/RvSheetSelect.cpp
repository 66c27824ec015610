// The sheet-selection list: the default, the set-up on opening, the
// adjustment to the blue/white kind, copying between the working and the
// stored selection, the document snapshot and the coupled kinds.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDFunctions.h"

namespace {

const int kKindItem = 375;
const int kSelItem = 371;
const int kCreatedItem = 372;
const int kStoredItem = 373;
const int kSelStruct = 376;
const int kFixKindItem = 360;

int Flag(int id, int row) { return static_cast<int>(CIDObject::zGetBOOLValue(id, row)) ? 1 : 0; }
void SetFlag(int id, int row, int v) { CIDObject::zSetBOOLValue(id, row, CCmxIsValueBOOL(v ? 1 : 0)); }

// Sets the target kind's selection to 1 when any source kind is selected.
void ApplyCoupling(const RvCoupledKind* table, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        int v = 0;
        for (const int* k = table[i].nSources; *k != -1; ++k)
            if (CRvDataModelCtrl::IsKindSelected(*k)) {
                v = 1;
                break;
            }
        const int r = CRvDataModelCtrl::KindRow(table[i].nTarget);
        if (r >= 0)
            SetFlag(kSelItem, r, v);
    }
}

}  // namespace

int CRvDataModelCtrl::KindRow(int kind) { return CmxSearchValue(kKindItem, CCmxIDSearchKey(kind), 0); }

int CRvDataModelCtrl::IsKindSelected(int kind)
{
    const int r = KindRow(kind);
    return r < 0 ? 0 : Flag(kSelItem, r);
}

void CRvDataModelCtrl::InitializeDefaultSheetSelecte()
{
    const int n = CIDObject::zGetArraySize(kFixKindItem);
    for (int i = 0; i < n; ++i) {
        const CCmxIsValueBCD kind = CIDObject::zGetBCDValue(kFixKindItem, i);
        if (kind.IsNull())
            continue;
        const int r = KindRow(kind.GetInt());
        if (r >= 0 && IsSheetKindForced(kind.GetInt()))
            SetFlag(kSelItem, r, 1);
    }
}

void CRvDataModelCtrl::SetupSheetSelect()
{
    const int n = CIDObject::zGetArraySize(kStoredItem);
    CIDObject::zSetStructArraySize(kSelStruct);
    for (int i = 0; i < n; ++i) {
        int v = Flag(kStoredItem, i);
        const CCmxIsValueBCD kind = CIDObject::zGetBCDValue(kKindItem, i);
        if (!kind.IsNull() && IsSheetKindForced(kind.GetInt()))
            v = 1;
        SetFlag(kSelItem, i, v);
        SetFlag(kCreatedItem, i, 0);
    }
}

void CRvDataModelCtrl::AdjustSheetSelect(int alsoStored)
{
    const RvAosiroKubun b = RvAxGetAosiroKubun();
    for (std::size_t i = 0; i < g_RvAosiroSheetCount; ++i) {
        if (g_RvAosiroSheets[i].nAosiro == b)
            continue;
        const int r = KindRow(g_RvAosiroSheets[i].nKind);
        if (r < 0)
            continue;
        if (Flag(kSelItem, r))
            SetFlag(kSelItem, r, 0);
        if (alsoStored && Flag(kStoredItem, r))
            SetFlag(kStoredItem, r, 0);
    }
}

int CRvDataModelCtrl::SelectFlagCopy()
{
    const int n = CIDObject::zGetArraySize(kKindItem);
    for (int i = 0; i < n; ++i)
        SetFlag(kSelItem, i, Flag(kStoredItem, i));
    return 1;
}

int CRvDataModelCtrl::SelectFlagUpdate()
{
    const int n = CIDObject::zGetArraySize(kKindItem);
    for (int i = 0; i < n; ++i)
        SetFlag(kStoredItem, i, Flag(kSelItem, i));
    return 1;
}

void CRvDataModelCtrl::GetInputSheetSelJyoutai()
{
    for (int i = 0; i < 10; ++i)
        m_bDocSelSnapshot[i] = IsKindSelected(g_RvDocSelKinds[i]);
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(17634, 0);
    m_bDocSelAmount2 = (!v.IsNull() && v == CCmxIsValueBCD(2)) ? 1 : 0;
    m_bDocSelTaken = 1;
}

void CRvDataModelCtrl::UpdateKUTE_KCTSelect() { ApplyCoupling(g_RvKUTE_KCTCoupling, g_RvKUTE_KCTCouplingCount); }

void CRvDataModelCtrl::UpdateZEHISelect() { ApplyCoupling(g_RvZEHICoupling, g_RvZEHICouplingCount); }
