#include "link/RvToKqParts.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "link/CRvToKqExport.h"

int CRvToKqEntryPoints::ComponentInitialize(int showProgress, const char* mapPath)
{
    return DataModelComponentInitialize(showProgress, mapPath);
}
int CRvToKqEntryPoints::ComponentUninitialize() { return DataModelComponentUninitialize(); }
int CRvToKqEntryPoints::CreateSearchModel() { return ::CreateSearchModel(); }
int CRvToKqEntryPoints::DestroySearchModel() { return ::DestroySearchModel(); }
int CRvToKqEntryPoints::CreateDataModel(const char* server, const char* database, long dataKey)
{
    return ::CreateDataModel(server, database, dataKey);
}
int CRvToKqEntryPoints::DestroyDataModel() { return ::DestroyDataModel(); }

namespace {

// Stands for the record-list window until it is built: the user can pick
// nothing, so the run ends as cancelled.
class CNoWindowRecordList : public CRvRecordListDialog {
public:
    int DoModal() override { return 2; }
    int GetConnect(CString&, CString&) override { return 0; }
    int GetSelectedDataKey(long&) override { return 0; }
    int GetLock(std::shared_ptr<void>& lock) override
    {
        lock.reset();
        return 1;
    }
    CString GetOutputPath() const override { return CString(); }
};

}  // namespace

std::unique_ptr<CRvRecordListDialog> CRvToKqProgramParts::CreateRecordList(int, std::uint64_t)
{
    return std::make_unique<CNoWindowRecordList>();
}

int CRvToKqProgramParts::Export(const char* outputPath, int mode)
{
    CRvToKqExport exporter;
    return exporter.Export(outputPath, mode);
}
