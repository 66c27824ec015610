// Opening and destroying a record: the group models in their fixed order,
// with automatic calculation and row growth off during the load and one
// recalculation at the end. Every mode switched off here is back as it was
// when the step ends, also when a calculation or a group throws.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvSheetWalk.h"

#include "DataModel/helpers/records/RvBatProcMode.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "platform/ui/UiHost.h"
#include "storage/DbError.h"

namespace {

const int kRemovedRowItems[] = {2112, 2127, 2146, 2917, 2925};

}  // namespace

// --- the groups of a record ----------------------------------------------------------------

int CRvDataModelCtrl::CreateCommonData1()
{
    InitializeProperty();
    if (!CRvxBatProcMode::IsBatProcessing())
        GroupModelCreate("CommonData", 0);
    return 1;
}

int CRvDataModelCtrl::CreateCommonData2(int open)
{
    GroupModelCreate("CommonData2", open);
    return 1;
}

int CRvDataModelCtrl::CreateSheetSelectionData(int open)
{
    GroupModelCreate("FixData", 1);
    GroupModelCreate("SheetSelData", open);
    return 1;
}

int CRvDataModelCtrl::CreateMainData(int open)
{
    for (const char* g : CRvMainGroups(RecordMode()))
        GroupModelCreate(g, open);
    return 1;
}

int CRvDataModelCtrl::CreateSheetData(const char* group, int open) { return GroupModelCreate(group, open); }
int CRvDataModelCtrl::DestroySheetData(const char* group) { return GroupModelDestroy(group); }
int CRvDataModelCtrl::DeleteSheetData(const char* group) { return GroupModelDelete(group); }
int CRvDataModelCtrl::WriteSheetData(const char* group) { return GroupModelWrite(group); }

int CRvDataModelCtrl::DestroyCommonData1()
{
    if (!CRvxBatProcMode::IsBatProcessing())
        GroupModelDestroy("CommonData");
    return 1;
}

int CRvDataModelCtrl::DestroyCommonData2()
{
    GroupModelDestroy("CommonData2");
    return 1;
}

int CRvDataModelCtrl::DestroySheetSelectionData()
{
    GroupModelDestroy("SheetSelData");
    GroupModelDestroy("FixData");
    return 1;
}

int CRvDataModelCtrl::DestroyMainData()
{
    for (const char* g : CRvMainGroups(RecordMode()))
        GroupModelDestroy(g);
    return 1;
}

int CRvDataModelCtrl::ReCreateCommonData1()
{
    InitializeProperty();
    GroupModelDestroy("CommonData");
    GroupModelCreate("CommonData", 0);
    return 1;
}

int CRvDataModelCtrl::ReCreateSheetData()
{
    CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);
    const int r = CreateSelectedSheet(0);
    CIDObject::zCalcAll();
    InitializeDefaultSheetSelecte();
    const CRvxWholeRecalc whole;
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    return r;
}

// --- search and batch models -----------------------------------------------------------------

int CRvDataModelCtrl::CreateSearchData()
{
    GroupModelCreate("SearchData", 0);
    return 1;
}

int CRvDataModelCtrl::CreateSearchModel()
{
    CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);
    CreateSearchData();
    CIDObject::zCalcAll();
    return 1;
}

int CRvDataModelCtrl::DestroySearchData()
{
    GroupModelDestroy("SearchData");
    return 1;
}

int CRvDataModelCtrl::DestroySearchModel() { return DestroySearchData(); }

int CRvDataModelCtrl::CreateBatProcData()
{
    GroupModelCreate("BatProcData", 0);
    GroupModelCreate("CommonData", 0);
    return 1;
}

int CRvDataModelCtrl::CreateBatProcModel()
{
    CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);
    CreateBatProcData();
    CIDObject::zCalcAll();
    return 1;
}

int CRvDataModelCtrl::DestroyBatProcData()
{
    GroupModelDestroy("BatProcData");
    GroupModelDestroy("CommonData");
    return 1;
}

int CRvDataModelCtrl::DestroyBatProcModel()
{
    // No recalculation afterwards.
    CIDModeScope quiet(CIDModeScope::AutoCalc | CIDModeScope::UpdateView, 0);
    return DestroyBatProcData();
}

// --- opening -----------------------------------------------------------------------------------

int CRvDataModelCtrl::CreateOpenData(long dataKey)
{
    if (!m_bProgressStarted) {
        StartProcessingMsg(2, 17);
        m_bProgressStarted = 1;
    }
    SetWindowCaption(RvDxGetNamedText("CD1040_IDD_ORLITH_PROCESSING_MSG2_002", "開く"));
    SetMessageString("");
    const CUiWaitCursor wait;  // until the load returns or throws
    SetRange(0, 1000);
    SetPos(0);
    // A database that does not open ends the load with the reason of its
    // open: the groups would be read from no database, and the host told
    // only that the database is not open.
    if (!DBOpen()) {
        EndProcessingMsg();
        m_bProgressStarted = 0;
        return 0;
    }
    OffsetPos(50);
    return OpenGroups(dataKey, 1);
}

int CRvDataModelCtrl::CreateOpenData_Silent(long dataKey)
{
    if (!DBOpen())
        return 0;
    return OpenGroups(dataKey, 0);
}

int CRvDataModelCtrl::OpenGroups(long dataKey, int withProgress)
{
    // The load runs without automatic calculation and row growth. Every way
    // out restores the saved modes (an exception other than the data model's
    // through the end of the scope) and, on the ways handled here, with
    // progress, closes the window that this load opened.
    CIDModeScope load(CIDModeScope::AutoCalc | CIDModeScope::StructAutoGrow, 0);
    // The configuration mode is read once for the whole load: the groups,
    // the sheet list and the initial values ask for it hundreds of times.
    // The record keeps it until it is destroyed (RecordMode).
    const RvxCustomModeHold customMode;
    m_nRecordMode = RvxGetCustomMode();
    auto finish = [&] {
        load.Restore();
        if (withProgress) {
            EndProcessingMsg();
            m_bProgressStarted = 0;
        }
    };
    // Every read of the record, its record-list row and every table, sees
    // one snapshot: a write of another program between two tables never
    // mixes two versions of the record. The snapshot ends with the reads,
    // before the recalculation and before any message waits for the user:
    // on a cluster the snapshot holds the tables it read.
    struct Snapshot {
        CRvDataModelCtrl& ctrl;
        bool reading = false;
        explicit Snapshot(CRvDataModelCtrl& c) : ctrl(c)
        {
            if (ctrl.IsDBOpen())
                reading = ctrl.ReadBegin() != 0;
        }
        void End()
        {
            if (reading)
                ctrl.ReadEnd();
            reading = false;
        }
        ~Snapshot() { End(); }
    } snapshot(*this);
    struct ReportLater {
        CRvDataModelCtrl& ctrl;
        explicit ReportLater(CRvDataModelCtrl& c) : ctrl(c) { ctrl.m_ReportSheetsAfterReads = true; }
        ~ReportLater() { ctrl.m_ReportSheetsAfterReads = false; }
    };
    try {
        CreateCommonData1();
        SetDataKey(dataKey);
        if (!DataOpen()) {
            // "CommonData" stays: the host may still read the common data.
            DBClose();
            finish();
            return 0;
        }
        CreateCommonData2(1);
        // A record whose data-management row does not read whole is not
        // opened: its items after the bad value would stay empty, and a
        // save would store them empty over what is stored.
        if (!GetDataManage()) {
            GroupModelAllDestroy();
            m_CreatedSheets.clear();
            m_nRecordMode = -1;
            DBClose();
            finish();
            return 0;
        }
        GetPropertyToMemory(dataKey, nullptr);
        CreateSheetSelectionData(1);
        if (withProgress)
            OffsetPos(100);
        InitializeDefaultSheetSelecte();
        CreateMainData(1);
        SetupSheetSelect();
        AdjustSheetSelect(0);
        if (withProgress)
            OffsetPos(100);
        {
            const ReportLater later(*this);
            CreateSelectedSheet(1);
        }
        snapshot.End();
        if (!m_UnknownSheetKinds.empty())
            ReportUnknownSheetKinds();
        if (withProgress)
            SetMessageString(RvDxGetNamedText("CD1040_IDC_DORLITH_PROC2_MESSAGE_002", "計算中"));
        load.Restore(CIDModeScope::StructAutoGrow);
        CIDObject::zSetStructArraySizeAll();
        {
            const CRvxWholeRecalc whole;
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
        }
        load.Restore(CIDModeScope::AutoCalc);
        if (withProgress)
            OffsetPos(200);
        DBClose();
        if (withProgress) {
            OffsetPos(50);
            SetPos(1000);
        }
        finish();
        return 1;
    } catch (CBrelDataModelException* e) {
        GroupModelAllDestroy();
        m_CreatedSheets.clear();
        m_nRecordMode = -1;
        // Whatever the code, the caller gets the modes and the database as
        // they were before the call and no progress window left open.
        DBClose();
        finish();
        if (e->GetErrorCode() == DbCode::kOpenFailed) {
            e->Delete();
            return 0;
        }
        throw;
    }
}

// --- destroying ----------------------------------------------------------------------------------

int CRvDataModelCtrl::RemoveIDObjectAll()
{
    for (int id : kRemovedRowItems)
        CIDObject::zRemoveIDObjectAll(id);
    return 1;
}

int CRvDataModelCtrl::DestroyAll()
{
    // Closing asks for the mode for every sheet group, as opening does.
    const RvxCustomModeHold customMode;
    CIDModeScope quiet(CIDModeScope::AutoCalc | CIDModeScope::UpdateView, 0);
    RemoveIDObjectAll();
    DestroySelectedSheet();
    DestroyMainData();
    DestroySheetSelectionData();
    DestroyCommonData2();
    DestroyCommonData1();
    // The recalculation runs with automatic calculation back and the view
    // refresh still off.
    quiet.Restore(CIDModeScope::AutoCalc);
    CIDObject::zCalcAll();
    quiet.Restore(CIDModeScope::UpdateView);
    m_nRecordMode = -1;
    return 1;
}

RvxCustomMode CRvDataModelCtrl::RecordMode() const
{
    return m_nRecordMode >= 0 ? static_cast<RvxCustomMode>(m_nRecordMode) : RvxGetCustomMode();
}
