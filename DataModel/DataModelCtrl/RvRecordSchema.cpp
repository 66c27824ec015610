#include "DataModel/DataModelCtrl/RvRecordSchema.h"

#include "DataModel/DataModelCtrl/RvDataManageInfoTable.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "storage/BrelDataModel.h"

void RvEntryDataManageInfo(CBrelDataModel& model) { model.DataManageInfoEntry(g_RvDataManageInfo); }

void RvEntryGroupModel(CBrelDataModel& model)
{
    const CString noFilter;
    const CString keyFilter(RV_DATA_TABLE_FILTER);
    const CmxFormatStringTag noArgs[] = {{-1, 0}};
    const CmxFormatStringTag keyArgs[] = {{RV_DATA_KEY_ITEM, 0}, {-1, 0}};
    for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t) {
        const bool master = t->nKind == 1;
        model.TableInfoEntry(t->lpszTable, t->nKind, master ? noFilter.GetString() : keyFilter.GetString(),
                             master ? noArgs : keyArgs, t->lpszAutoNumber);
    }
    CStringArray members;
    for (int g = 0; g_RvGroupModelTable[g][0]; ++g) {
        members.RemoveAll();
        for (int m = 1; m < RV_GROUP_RECORD_SIZE && g_RvGroupModelTable[g][m]; ++m)
            members.Add(g_RvGroupModelTable[g][m]);
        model.GroupModelEntry(g_RvGroupModelTable[g][0], members);
    }
}
