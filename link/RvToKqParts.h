#pragma once
// The parts of the installed program: the data-model library's entry points,
// and until the windows come, a record list that answers as a cancelled dialog.

#include "link/CRvToKqApp.h"

class CRvToKqEntryPoints : public CRvToKqDataModel {
public:
    int ComponentInitialize(int showProgress, const char* mapPath) override;
    int ComponentUninitialize() override;
    int CreateSearchModel() override;
    int DestroySearchModel() override;
    int CreateDataModel(const char* server, const char* database, long dataKey) override;
    int DestroyDataModel() override;
};

class CRvToKqProgramParts : public CRvToKqParts {
public:
    CRvToKqDataModel& DataModel() override { return m_model; }
    std::unique_ptr<CRvRecordListDialog> CreateRecordList(int mode, std::uint64_t owner) override;
    int Export(const char* outputPath, int mode) override;
    void StartProgress(std::uint64_t) override {}
    void EndProgress() override {}
    CString GetDataFolder() override { return RvGetDataFolder(); }

private:
    CRvToKqEntryPoints m_model;
};
