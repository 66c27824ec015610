#pragma once
// The link program's whole run: the command line decides the run mode, the
// user picks one return record in the record list, the record is loaded
// through the data-model library and written as the XML interchange file; in
// linked mode the outcome is posted to the calling window.
//
// Everything outside this class comes in through the interfaces below, so that
// tests run the program's logic with scripted parts and no display.

#include "link/RvToKqCmdLine.h"
#include "platform/mfc/CString.h"

#include <memory>
#include <string>

// The data-model library's entry points.
class CRvToKqDataModel {
public:
    virtual ~CRvToKqDataModel() = default;
    virtual int ComponentInitialize(int showProgress, const char* mapPath) = 0;
    virtual int ComponentUninitialize() = 0;
    virtual int CreateSearchModel() = 0;
    virtual int DestroySearchModel() = 0;
    virtual int CreateDataModel(const char* server, const char* database, long dataKey) = 0;
    virtual int DestroyDataModel() = 0;
};

// The record-list dialog as the program uses it: run modally, then asked for
// the chosen record. The lock handed out is one more reference; the record
// stays locked while any reference lives.
class CRvRecordListDialog {
public:
    virtual ~CRvRecordListDialog() = default;
    // IDOK (1) when a record was accepted.
    virtual int DoModal() = 0;
    virtual int GetConnect(CString& server, CString& database) = 0;
    virtual int GetSelectedDataKey(long& dataKey) = 0;
    virtual int GetLock(std::shared_ptr<void>& lock) = 0;
    // The file chosen in the save dialog (stand-alone mode).
    virtual CString GetOutputPath() const = 0;
};

// The parts the program is built from.
class CRvToKqParts {
public:
    virtual ~CRvToKqParts() = default;
    virtual CRvToKqDataModel& DataModel() = 0;
    // The record-list dialog for the mode, owned by the window owner.
    virtual std::unique_ptr<CRvRecordListDialog> CreateRecordList(int mode, std::uint64_t owner) = 0;
    // Writes the XML file; 1 on success, 0 on failure.
    virtual int Export(const char* outputPath, int mode) = 0;
    // The progress window shown while the export runs.
    virtual void StartProgress(std::uint64_t owner) = 0;
    virtual void EndProgress() = 0;
    // The folder of the program's data files (the item map), ending in a
    // separator.
    virtual CString GetDataFolder() = 0;
    // Stand-alone: the save dialog once more after the file at failedPath
    // could not be written, offering its name and folder. IDOK (1) with the
    // chosen full path; IDCANCEL (2) otherwise, and for parts without one.
    virtual int ChooseOutputFileAgain(const char* failedPath, CString& chosen)
    {
        (void)failedPath;
        (void)chosen;
        return 2;
    }
};

class CRvToKqApp {
public:
    explicit CRvToKqApp(CRvToKqParts& parts);

    // Runs the whole program for the command line (the arguments joined as
    // the caller gave them) and gives the result code: 0 written, 1
    // cancelled, 2 failed, -1 when the command line (or the calling window)
    // made the program end at once.
    int Run(const char* commandLine);

    int Mode() const { return m_mode; }
    // Why the last Run ended at once (-1), in English; empty otherwise.
    const std::string& Refusal() const { return m_refusal; }

private:
    int CreateDataModelForRecord();
    void DestroyDataModelIfCreated();

    CRvToKqParts& m_parts;
    int m_mode = RvxLinkStandAlone;
    std::shared_ptr<void> m_lock;
    CString m_server;
    CString m_database;
    long m_dataKey = 0;
    int m_modelCreated = 0;
    std::string m_refusal;
    // Why the record could not be opened or exported; empty when it was.
    CString m_failure;
};

// The folder of the running program's data files, ending in "/": the
// installed data folder, or the program's own folder in the build tree.
CString RvGetDataFolder();

// The text of the error box shown in stand-alone mode when the file could not
// be written; the path and the reason follow it on lines of their own when
// the writer gave them.
extern const char* const kRvToKqExportFailedText;
