#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"

#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvRecordSchema.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"
#include "DataModel/helpers/records/RvLogKeyData.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "platform/ui/UiHost.h"

namespace {

// The source name the data-property failures carry.
const char* const kSourceName = "DataModel/DataModelCtrl/RvDataModelCtrl";

const stLogKeyDataInfo kLogKeyDataInfo = {RvxCreateLogKeyData};

}  // namespace

CRvDataModelCtrl::CRvDataModelCtrl(int showProgress, const char* mapPath) : CBrelBaseModel(mapPath)
{
    SetPrefix(RV_BUSINESS_KEY, RV_PRODUCT_CODE);
    SetDataKeyID(RV_DATA_KEY_ITEM);
    EntryDataManageInfo();
    EntryGroupModel();
    m_bShowProgress = showProgress;
    m_bProgressStarted = 0;
    if (showProgress) {
        // The top-level window of the calling thread owns it; without
        // windows (tests, a host with no window) it has no parent. The host
        // makes it: the window toolkit's drawing window when the program has
        // windows, the windowless one in headless runs.
        CUiHost& host = UiGetHost();
        m_pProcessingMsg = host.CreateProcessingMsg(host.GetSafeOwner(host.GetActiveWindow())).release();
        m_pProgressCtrl = m_pProcessingMsg->GetProgressControl();
    }
    SetLogKeyDataInfo(&kLogKeyDataInfo);
    m_IDConv.Init(mapPath);
}

CRvDataModelCtrl::~CRvDataModelCtrl()
{
    delete m_pProcessingMsg;
    m_pProcessingMsg = nullptr;
    m_pProgressCtrl = nullptr;
}

// --- item objects ----------------------------------------------------------------------

int CRvDataModelCtrl::SetUpObject(int itemId)
{
    if (RvSetUpKindObject(itemId))
        return 1;
    for (RvFactoryLink link : g_RvFactoryLinks)
        if (link(itemId))
            return 1;
    return 0;
}

// --- schema ------------------------------------------------------------------------------

void CRvDataModelCtrl::EntryDataManageInfo() { RvEntryDataManageInfo(*this); }

void CRvDataModelCtrl::EntryGroupModel() { RvEntryGroupModel(*this); }

int CRvDataModelCtrl::SheetKubunToGroupModelName(int kind, CString& group) const
{
    return RvSheetKindToGroupName(kind, group);
}

// --- data properties -----------------------------------------------------------------------

int CRvDataModelCtrl::GetDataProperty(long dataKey, CPravDataProperty& property, CPravDTAccess1* access)
{
    const int r = CBrelBaseModel::GetDataProperty(dataKey, property, access);
    if (r)
        return r;
    ExpThrow(new CBrelDataModelException(kSourceName, 2565));
}

int CRvDataModelCtrl::SetDataProperty(long dataKey, CPravDataProperty property, CPravDTAccess1* access)
{
    const int r = CBrelBaseModel::SetDataProperty(dataKey, property, access);
    if (!r)
        ExpThrow(new CBrelDataModelException(kSourceName, 2581));
    // The open record's properties as now stored: its next save writes
    // them, not the ones read when it was opened.
    if (IsGroupModelCreated("MainData") && dataKey == GetDataKey())
        m_DataProperty = property;
    return r;
}

void CRvDataModelCtrl::InitializeProperty() { m_DataProperty = CPravDataProperty(); }

void CRvDataModelCtrl::GetPropertyToMemory(long dataKey, CPravDTAccess1* access)
{
    GetDataProperty(dataKey, m_DataProperty, access);
}

// --- queries -------------------------------------------------------------------------------

int CRvDataModelCtrl::GetDataInfo(long dataKey, CString* code, CString* name)
{
    CPravDTAccess1* access = GetDataAccess();
    if (!access)
        return 0;
    CArnwRowset1* row = nullptr;
    if (!access->GetDataRow(dataKey, &row) || !row)
        return 0;
    if (code) {
        row->GetString("KomonsakiCode", *code);
        if (name)
            row->GetString("CmEN16_KomonsakiName", *name);
    }
    row->Release();
    return 1;
}

int CRvDataModelCtrl::GetDataAccessAuthority()
{
    CPravDataUsage1* usage = GetDataUsage();
    return usage && usage->GetAccessAuthority() == 1 ? 1 : 0;
}

int CRvDataModelCtrl::GetSecureDatabase()
{
    CPravDataUsage1* usage = GetDataUsage();
    return usage ? usage->GetSecureDatabase() : 0;
}

int CRvDataModelCtrl::GetPrintMaskControlEnable()
{
    CPravDataUsage1* usage = GetDataUsage();
    return usage ? usage->GetPrintMaskControlEnable() : 0;
}

CString CRvDataModelCtrl::GetItemIDString(int itemId) const { return m_IDConv.GetDIDString(itemId); }

int CRvDataModelCtrl::GetItemIDValue(const char* itemName) const
{
    return itemName ? m_IDConv.GetDIDValue(itemName) : -1;
}

int CRvDataModelCtrl::IDInstanceCheck(int itemId)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetIDObject(itemId, 0) || CIDObject::zGetGrowIDObject(itemId) ? 1 : 0;
}

// --- progress ------------------------------------------------------------------------------

CProgressCtrl* CRvDataModelCtrl::Bar(CProgressCtrl* bar) const { return bar ? bar : m_pProgressCtrl; }

void CRvDataModelCtrl::StartProcessingMsg(int a, int b)
{
    if (m_bShowProgress && m_pProcessingMsg)
        m_pProcessingMsg->StartProcessingMsg(a, b, 0);
}

void CRvDataModelCtrl::EndProcessingMsg()
{
    if (m_bShowProgress && m_pProcessingMsg)
        m_pProcessingMsg->EndProcessingMsg();
}

void CRvDataModelCtrl::BreakProcessingMsg()
{
    EndProcessingMsg();
    m_bProgressStarted = 0;
}

void CRvDataModelCtrl::PauseProcessingMsg(int pause)
{
    if (m_bShowProgress && m_pProcessingMsg)
        m_pProcessingMsg->PauseProcessingMsg(pause);
}

void CRvDataModelCtrl::SetWindowCaption(const char* caption)
{
    if (m_bShowProgress && m_pProcessingMsg)
        m_pProcessingMsg->SetWindowCaption(caption);
}

void CRvDataModelCtrl::SetMessageString(const char* message)
{
    if (m_bShowProgress && m_pProcessingMsg)
        m_pProcessingMsg->SetMessageString(message);
}

void CRvDataModelCtrl::SetRange(int low, int high, CProgressCtrl* bar)
{
    if (CProgressCtrl* b = m_bShowProgress ? Bar(bar) : nullptr)
        b->SetRange(low, high);
}

void CRvDataModelCtrl::SetPos(int pos, CProgressCtrl* bar)
{
    if (CProgressCtrl* b = m_bShowProgress ? Bar(bar) : nullptr)
        b->SetPos(pos);
}

void CRvDataModelCtrl::OffsetPos(int delta, CProgressCtrl* bar)
{
    if (CProgressCtrl* b = m_bShowProgress ? Bar(bar) : nullptr)
        b->OffsetPos(delta);
}

int CRvDataModelCtrl::GetPos(CProgressCtrl* bar)
{
    CProgressCtrl* b = m_bShowProgress ? Bar(bar) : nullptr;
    return b ? b->GetPos() : -1;
}
