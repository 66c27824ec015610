// Adjustments of item values and input-or-calculated modes that follow the
// sheet selection, the blue/white kind, the taxpayer's sex, the custom mode
// and the choices of the firm-customised foreign module.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "idlib/BrelIDHelper.h"

#include <algorithm>

namespace {

CIDInputCalc* ICObject(int id, int row) { return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row)); }
void Reset(int id, int row) { CBrelIDHelper::InitializeValue(id, row, nullptr); }
int IntValue(int id, int row)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, row);
    return v.IsNull() ? 0 : v.GetInt();
}

}  // namespace

// --- taxpayer data -------------------------------------------------------------------------------

void CRvDataModelCtrl::AdjustIryoTekiyoSentaku()
{
    if (!RvAxChkSinkokusyoKubun(160) || !RvAxChkSinkokusyoKubun(170))
        Reset(3311, 0);
}

void CRvDataModelCtrl::AdjustKafuKubun()
{
    if (RvxGetSeibetuSentaku(60, 0) == 1)
        for (int id : {70, 72, 76})
            Reset(id, 0);
}

void CRvDataModelCtrl::AdjustSenjushaData()
{
    const int n = CIDObject::zGetArraySize(333);
    const bool blue = RvAxGetAosiroKubun() == RvAosiroKubunAoiro;
    const int first = blue ? 129 : 103, last = blue ? 142 : 128;
    const int rowFirst = blue ? 319 : 293, rowLast = blue ? 332 : 318;
    for (int id = first; id <= last; ++id)
        Reset(id, 0);
    for (int row = 0; row < n; ++row)
        for (int id = rowFirst; id <= rowLast; ++id)
            Reset(id, row);
}

// --- inside the sheet pass -----------------------------------------------------------------------

void CRvDataModelCtrl::ModifiedAdjustCIMode_SISX_100()
{
    CIDInputCalc* o = ICObject(8928, 0);
    if (!o)
        return;
    const int mode = o->GetICMode();
    if (RvxGetCustomMode() == RvxCustomModeForeignTax02) {
        if (mode != 3 && mode != 2)
            o->SetICMode(3);
    } else if (mode != 1) {
        o->SetICMode(1);
        CIDObject::zClearValue(8928, 0);
    }
}

void CRvDataModelCtrl::ModifiedForeignSheet(int kind)
{
    if (kind != 1040)
        return;
    for (int id : {24540, 24553, 24563})
        CIDObject::zSetStructArraySize(id);
    if (CIDObject::zGetArraySize(24540) == 0) {
        const int y = IntValue(15, 0);
        CIDObject::zSetArraySize(24540, 1);
        const int values[][2] = {{24466, 1}, {24492, 1},  {24468, y},  {24469, 1}, {24470, 1},
                                 {24473, y}, {24474, 12}, {24475, 31}, {24539, 1}};
        for (const auto& v : values)
            CIDObject::zSetBCDValue(v[0], 0, CCmxIsValueBCD(v[1]));
        if (CIDObject::zGetArraySize(24553) == 0) {
            CIDObject::zSetArraySize(24553, 17);
            for (int row = 0; row < 17; ++row)
                CIDObject::zSetBCDValue(24552, row, CCmxIsValueBCD(1));
        }
        if (CIDObject::zGetArraySize(24563) == 0) {
            CIDObject::zSetArraySize(24563, 8);
            for (int row = 0; row < 8; ++row)
                CIDObject::zSetBCDValue(24562, row, CCmxIsValueBCD(1));
        }
    }
}

void CRvDataModelCtrl::ModifiedForeignTaxAddOn(int open) { ModifiedForeignTaxAdjustCIMode(open); }

void CRvDataModelCtrl::ModifiedForeignTaxAdjustCIMode(int open)
{
    const int k = RvxGetSinkokuKubunSentaku(5, 0);
    const RvxCustomMode m = RvxGetCustomMode();
    const int flagItem = k == 0 ? 8831 : 9538, target = k == 0 ? 8830 : 9537;
    if (CIDObject::zGetIDObject(flagItem, 0))
        if (CIDInputCalc* o = ICObject(target, 0))
            o->SetICMode(static_cast<int>(CIDObject::zGetBOOLValue(flagItem, 0)) ? 2 : 3);
    if (CIDInputCalc* o = ICObject(3004, 0); o && m != RvxCustomModeForeignTax)
        o->SetICMode(RvxGetSIHaitoKisaiHouhouSentaku(2994, 0) == 2 ? 3 : 1);
    if (open == 0) {
        static const int kFormA[] = {8842, 8844, 8846, 8848, 8850, 8852, 8686};
        static const int kFormB[] = {9551, 9553, 9555, 9557, 9559, 9561, 9301};
        const int c = RvxGetSyoKisaiHouhouSentaku(k == 0 ? 8825 : 9528, 0);
        for (int id : (k == 0 ? kFormA : kFormB)) {
            if (CIDObject::zGetKind(id) != IDC_KIND_INPUTCALC)
                continue;
            const int rows = std::max(1, CIDObject::zGetArraySize(id));
            for (int row = 0; row < rows; ++row)
                if (CIDInputCalc* o = ICObject(id, row))
                    o->SetICMode(c == 3 ? 1 : 4);
        }
    }
}

// The re-mapping of the income-breakdown rows needs the breakdown's source
// check, which the breakdown form provides; until it is in this library only
// the document snapshot is taken, so that the next pass compares against it.
void CRvDataModelCtrl::ModifiedAdjustSITE_SYO()
{
    if (!m_bDocSelTaken)
        GetInputSheetSelJyoutai();
}

// --- the firm-customised foreign module ------------------------------------------------------------

void CRvDataModelCtrl::ZASK_BeforeChangeEmpDirSentaku() { m_nFZSEmployeeDirector = IntValue(25281, 0); }

void CRvDataModelCtrl::ZASK_AfterChangeEmpDirSentaku()
{
    const int v = IntValue(25281, 0);
    if (v == m_nFZSEmployeeDirector)
        return;
    const int masters = CIDObject::zGetArraySize(25430);
    if (v == 1) {
        for (int row = 0; row < masters; ++row)
            if (CIDInputCalc* o = ICObject(25424, row))
                o->SetICMode(4);
    } else if (v == 0) {
        for (int row = 0; row < CIDObject::zGetArraySize(25977); ++row)
            CIDObject::zSetBCDValue(25943, row, CCmxIsValueBCD(0));
        for (int row = 0; row < CIDObject::zGetArraySize(25930); ++row) {
            CIDObject::zSetBCDValue(25923, row, CCmxIsValueBCD(0));
            Reset(25921, row);
        }
        for (int row = 0; row < masters; ++row) {
            if (CIDInputCalc* o = ICObject(25424, row))
                o->SetICMode(1);
            CIDObject::zSetBCDValue(25424, row, CCmxIsValueBCD());
            for (int id : {25427, 25428, 25429})
                Reset(id, row);
        }
    }
}

void CRvDataModelCtrl::ZASK_ExtensionKaishaStruct()
{
    if (RvAxChkSinkokusyoKubun(4030) && CIDObject::zGetArraySize(25977) == 0) {
        CIDObject::zAddIDObject(25977);
        CIDObject::zSetBCDValue(25939, 0, CCmxIsValueBCD(1));
    }
}
