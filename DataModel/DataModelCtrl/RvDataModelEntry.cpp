#include "DataModel/DataModelCtrl/RvDataModelEntry.h"

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "fields/IDObject.h"

namespace {

CRvDataModelCtrl* g_pDataModelCtrl = nullptr;

}  // namespace

int DataModelComponentInitialize(int showProgress, const char* mapPath)
{
    // A second start replaces the first controller rather than leaking it.
    delete g_pDataModelCtrl;
    g_pDataModelCtrl = new CRvDataModelCtrl(showProgress, mapPath ? mapPath : "");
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
    return g_pDataModelCtrl->CreateOpenData(dataKey);
}

int DestroyDataModel()
{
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
