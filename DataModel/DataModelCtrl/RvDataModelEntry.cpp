#include "DataModel/DataModelCtrl/RvDataModelEntry.h"

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "fields/IDObject.h"
#include "storage/DbError.h"

namespace {

CRvDataModelCtrl* g_pDataModelCtrl = nullptr;

}  // namespace

int DataModelComponentInitialize(int showProgress, const char* mapPath)
{
    // A second start replaces the first controller rather than leaking it.
    delete g_pDataModelCtrl;
    g_pDataModelCtrl = nullptr;
    auto* ctrl = new CRvDataModelCtrl(showProgress, mapPath ? mapPath : "");
    if (!ctrl->GetCatalogueState()) {
        // Without its whole catalogue a record would open without the items
        // the lost part names and be exported as if it were complete: the
        // component does not start. The catalogue's error (ESA040, the file
        // and the reason) is the thread's last error; deleting the controller
        // leaves it alone.
        const CCommErrorInfo error = CommCreateErrorInfo();
        delete ctrl;
        DbFail(error.module, error.file, error.line, error.message.GetString(), error.code);
        return 0;
    }
    g_pDataModelCtrl = ctrl;
    return 1;
}

int DataModelComponentUninitialize()
{
    if (g_pDataModelCtrl) {
        delete g_pDataModelCtrl;
        g_pDataModelCtrl = nullptr;
    }
    return 1;
}

int CreateDataModel(const char* server, const char* database, long dataKey)
{
    g_pDataModelCtrl->DBInitialize(server, database);
    g_pDataModelCtrl->SetLogDataKey(dataKey);
    const int opened = g_pDataModelCtrl->CreateOpenData(dataKey);
    // The open record's model is the application's current one.
    CmxSetDataModel(opened ? g_pDataModelCtrl : nullptr);
    return opened;
}

int DestroyDataModel()
{
    if (CmxGetDataModel() == g_pDataModelCtrl)
        CmxSetDataModel(nullptr);
    g_pDataModelCtrl->ClearLogDataKey();
    g_pDataModelCtrl->DestroyAll();
    return 1;
}

int CreateSearchModel() { return g_pDataModelCtrl->CreateSearchModel(); }
int DestroySearchModel() { return g_pDataModelCtrl->DestroySearchModel(); }
CRvDataModelCtrl* GetDataModelCtrl() { return g_pDataModelCtrl; }

CCmxIsValueBCD GetBCDValue(int itemId, int row) { return CIDObject::zGetBCDValue(itemId, row); }
CCmxIsValueBOOL GetBOOLValue(int itemId, int row) { return CIDObject::zGetBOOLValue(itemId, row); }
CCmxIsValueFmDate GetDateValue(int itemId, int row) { return CIDObject::zGetDateValue(itemId, row); }
CCmxIsValueString GetStringValue(int itemId, int row) { return CIDObject::zGetStringValue(itemId, row); }
int GetArraySize(int itemId) { return CIDObject::zGetArraySize(itemId); }

int EtaxWriteLog(const char* operation, const char* detail, CArnwSession1* session)
{
    return g_pDataModelCtrl->ForcedWriteLog(operation, detail, PRAV_LOG_ETAX, session);
}
