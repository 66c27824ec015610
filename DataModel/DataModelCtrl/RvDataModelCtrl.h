#pragma once
// The data-model controller of the income-tax return: it registers the schema
// of a record with the data-model base, opens a record by creating its group
// models in a fixed order, makes item objects through the kind map and the
// factory chain, destroys a record, and keeps the record's data property.
// One global instance lives between DataModelComponentInitialize and
// DataModelComponentUninitialize (RvDataModelEntry.h).

#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/records/RvIDConvDataPath.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "storage/BrelDataModel.h"
#include "storage/CmxDataModelInf.h"
#include "platform/mfc/CString.h"
#include "platform/ui/UiProgress.h"
#include "values/CmxIsValueBCD.h"

#include <vector>

class CRvDataModelCtrl : public CBrelBaseModel {
public:
    // showProgress 0: no progress window and every progress call is silent.
    // mapPath: the item map; a missing or unreadable map is not reported here,
    // every later lookup then fails cleanly.
    explicit CRvDataModelCtrl(int showProgress = 1, const char* mapPath = RvxGetIDConvDataPath());
    ~CRvDataModelCtrl() override;

    // --- item objects ----------------------------------------------------------------
    // The kind map, then each factory link in order; 1 when one made the object.
    int SetUpObject(int itemId) override;

    // --- data properties -------------------------------------------------------------
    // The base's answer; a failure raises CBrelDataModelException through ExpThrow.
    int GetDataProperty(long dataKey, CPravDataProperty& property, CPravDTAccess1* access) override;
    int SetDataProperty(long dataKey, CPravDataProperty property, CPravDTAccess1* access) override;
    CPravDataProperty GetDataProperty() const { return m_DataProperty; }
    void SetDataProperty(CPravDataProperty property) { m_DataProperty = property; }
    void EntryDataManageInfo();

    // --- opening and destroying a record ---------------------------------------------
    virtual int CreateOpenData(long dataKey);
    int CreateOpenData_Silent(long dataKey);
    virtual int DestroyAll();
    int RemoveIDObjectAll();

    int CreateCommonData1();
    int CreateCommonData2(int open);
    int CreateSheetSelectionData(int open);
    int CreateMainData(int open);
    int CreateSelectedSheet(int open);
    int CreateSheetData(const char* group, int open);
    int DestroySheetData(const char* group);
    int DeleteSheetData(const char* group);
    int WriteSheetData(const char* group);
    int DestroyCommonData1();
    int DestroyCommonData2();
    int DestroySheetSelectionData();
    int DestroyMainData();
    int DestroySelectedSheet();
    int ReCreateCommonData1();
    int ReCreateSheetData();
    // The selected or stored sheet kinds of the record that no group holds,
    // found when it was opened (the user is told of them then).
    const std::vector<int>& UnknownSheetKinds() const { return m_UnknownSheetKinds; }
    int CreateSearchData();
    int CreateSearchModel();
    int DestroySearchData();
    int DestroySearchModel();
    int CreateBatProcData();
    int CreateBatProcModel();
    int DestroyBatProcData();
    int DestroyBatProcModel();

    // --- sheet selection (rows of group 376: 375 kind, 371 working selection,
    // 372 created mark, 373 stored selection) ------------------------------------------
    // Forces on the selection of every kind of the fixed sheet list (item 360)
    // that the custom mode forces.
    void InitializeDefaultSheetSelecte();
    // Takes the document-selection snapshot (kinds 3011 to 3101, item 17634 = 2).
    void GetInputSheetSelJyoutai();
    // Kind 510 follows kinds 90 and 130.
    void UpdateKUTE_KCTSelect();
    // The prior-year comparison kinds 371, 375, 376, 377 follow their statements.
    void UpdateZEHISelect();
    // The working selection of a kind (0 when the kind has no row) and its row.
    static int IsKindSelected(int kind);
    static int KindRow(int kind);
    // out = name, or name cut to maxBytes less the mark's bytes followed by
    // the mark when that is shorter (1); double-byte characters stay whole.
    int SheetNameCustom(CString& out, const CString& name, int maxBytes, CString mark);

    // --- adjustments on change (exported for the host) --------------------------------
    void AdjustIryoTekiyoSentaku();
    void AdjustKafuKubun();
    void AdjustSenjushaData();
    void ZASK_BeforeChangeEmpDirSentaku();
    void ZASK_AfterChangeEmpDirSentaku();
    void ZASK_ExtensionKaishaStruct();

    // --- writing ----------------------------------------------------------------------
    // The record in one transaction; non-zero on success, 0 on failure (the
    // stored record is then as it was).
    virtual int WriteAll(int checkOpen);
    int WriteAll_Silent(int checkOpen);
    int WriteMainData();
    int WriteSelectedSheet();
    // 100, 200, 301, 400 for custom modes 0 to 3; null otherwise.
    static CCmxIsValueBCD GetCustomizeFlagValue(int mode);

    // --- schema ---------------------------------------------------------------------
    void EntryGroupModel();
    // Empties group; the group model of a sheet kind and 1, or 0 for a kind
    // without one.
    int SheetKubunToGroupModelName(int kind, CString& group) const;

    // --- queries ----------------------------------------------------------------------
    int GetDataInfo(long dataKey, CString* code, CString* name);
    int GetDataAccessAuthority();
    int GetSecureDatabase();
    int GetPrintMaskControlEnable();
    CString GetItemIDString(int itemId) const;
    int GetItemIDValue(const char* itemName) const;
    CmxDataModelInf* GetIDConv() { return &m_IDConv; }
    static int IDInstanceCheck(int itemId);

    // The custom mode of the open record: the one it was opened in, which its
    // sheet passes, its main groups and its save follow until it is destroyed
    // (a change of the setting meanwhile is seen by the next opening); the
    // current mode while no record is open.
    RvxCustomMode RecordMode() const;

    // The groups of the sheets created by CreateSelectedSheet, in creation order.
    const std::vector<CString>& GetCreatedSheetGroups() const { return m_CreatedSheets; }

    // The progress window (null without progress); for the host and tests.
    COrlithProcessingMsg* GetProcessingMsg() const { return m_pProcessingMsg; }
    int GetProgressStarted() const { return m_bProgressStarted; }
    void BreakProcessingMsg();

protected:
    // The stored selection becomes the working one, forced kinds on, nothing
    // created yet.
    void SetupSheetSelect();
    // Deselects the statements of the other blue/white kind (all eight when
    // the kind is empty); alsoStored clears their stored selection too.
    void AdjustSheetSelect(int alsoStored);
    int SelectFlagCopy();
    int SelectFlagUpdate();

    // The sheet passes (progress on bar over span when bar and window are given).
    int _CreateSelectedSheet(int open, COrlithProcessingMsg* window, CProgressCtrl* bar, int span);
    // Re-maps the income breakdown's rows to a changed form selection (inside
    // the sheet pass, while the breakdown is created).
    void ModifiedAdjustSITE_SYO();
    int _DestroySelectedSheet(COrlithProcessingMsg* window, CProgressCtrl* bar, int span);
    int _WriteSelectedSheet(COrlithProcessingMsg* window, CProgressCtrl* bar, int span);

    void InitializeProperty();
    void GetPropertyToMemory(long dataKey, CPravDTAccess1* access);

    void StartProcessingMsg(int a, int b);
    void EndProcessingMsg();
    void PauseProcessingMsg(int pause);
    void SetWindowCaption(const char* caption);
    void SetMessageString(const char* message);
    void SetRange(int low, int high, CProgressCtrl* bar = nullptr);
    void SetPos(int pos, CProgressCtrl* bar = nullptr);
    void OffsetPos(int delta, CProgressCtrl* bar = nullptr);
    int GetPos(CProgressCtrl* bar = nullptr);

private:
    // The steps of opening after DBOpen, automatic calculation and row growth
    // off meanwhile; progress calls only when withProgress.
    int OpenGroups(long dataKey, int withProgress);
    CProgressCtrl* Bar(CProgressCtrl* bar) const;

    void ShowSheetMessage(COrlithProcessingMsg* window, int kind, const char* key, const char* def);
    void NoteCreated(const CString& group, int created);
    void DestroySyotokuData();
    void GiveCatalogueRows();
    void AdjustReturnFormModes(int p3, int p4);
    int WriteSteps();

    // Adjustments inside the sheet pass.
    void ModifiedAdjustCIMode_SISX_100();
    void ModifiedForeignSheet(int kind);
    void ModifiedForeignTaxAddOn(int open);
    void ModifiedForeignTaxAdjustCIMode(int open);
    void ReportUnknownSheetKinds();

    CPravDataProperty m_DataProperty;
    RvSyotokuSections m_nSyotokuSections = 0;  // the income-data groups made by the last pass
    COrlithProcessingMsg* m_pProcessingMsg = nullptr;
    CProgressCtrl* m_pProgressCtrl = nullptr;
    int m_bProgressStarted = 0;
    int m_bShowProgress = 0;
    CmxDataModelInf m_IDConv;
    int m_nFZSEmployeeDirector = 0;
    int m_bDocSelSnapshot[10] = {};
    int m_bDocSelAmount2 = 0;
    int m_bDocSelTaken = 0;
    int m_nRecordMode = -1;  // RecordMode while a record is open, -1 otherwise
    std::vector<CString> m_CreatedSheets;
    std::vector<int> m_UnknownSheetKinds;
    // While an opening reads the record: the sheet pass leaves the report of
    // unknown sheet kinds to the opening, which shows it once its reads (and
    // their snapshot) have ended, so that no message box waits for the user
    // with the database's tables held.
    bool m_ReportSheetsAfterReads = false;
};
