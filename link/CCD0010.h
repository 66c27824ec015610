#pragma once
// The record-list dialog's logic: the checks that a chosen return record must
// pass before it is exported (it exists, may be read, nobody else uses it, its
// password is given, it holds a statement kind that the export carries), the
// record lock taken for the export, the default output file name and the
// remembered export folder. The window (list, buttons, password and save
// dialogs) sits behind CRvRecordListWindow; the data management behind
// CRvRecordStore.

#include "link/CRvToKqApp.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueFmDate.h"

#include <memory>

// The data-management operations the check needs, for one server and database.
class CRvRecordStore {
public:
    virtual ~CRvRecordStore() = default;
    struct Error {
        bool recorded = false;
        CString code;
        CString message;
    };
    // Opens the server and database; false with the error on failure.
    virtual bool Open(const char* server, const char* database, Error& error) = 0;
    virtual bool Exists(long dataKey, Error& error) = 0;
    // The record lock (held while the pointer lives); null with the error on failure.
    virtual std::shared_ptr<void> Lock(long dataKey, Error& error) = 0;
    // The header texts and date; false when the header can not be read.
    struct Header {
        bool hasCode = false, hasName = false, hasDate = false;
        CString code, name;
        CCmxIsValueFmDate date;
    };
    virtual bool ReadHeader(long dataKey, Header& header) = 0;
    // 1 selected, 0 not selected, -1 when the query chain can not be had.
    virtual int IsKindSelected(long dataKey, int kind) = 0;
};

// The record store over the platform's data management.
std::unique_ptr<CRvRecordStore> RvCreatePravRecordStore();

// The window side of the record list.
class CRvRecordListWindow {
public:
    virtual ~CRvRecordListWindow() = default;
    virtual int GetConnect(CString& server, CString& database) = 0;
    virtual int GetSelectedDataKey(long& dataKey) = 0;
    virtual void RedrawDataList(int all) = 0;
    virtual bool IsLockedPassword(long dataKey) = 0;
    // IDOK when the password was given.
    virtual int ConfirmPassword(const char* server, const char* database, long dataKey) = 0;
    // IDOK with the chosen full path.
    virtual int SaveAs(const char* defaultName, const char* folder, CString& chosen) = 0;
};

class CCD0010 {
public:
    CCD0010(int mode, CRvRecordListWindow& window, CRvRecordStore& store);

    int CheckSelectedRecord();
    int AcceptSelectedRecord();
    int ChooseOutputFile();
    int GetLock(std::shared_ptr<void>& lock) const;
    CString DefaultFileName() const;
    const CString& OutputPath() const { return m_outputPath; }
    bool HoldsLock() const { return m_lock != nullptr; }

private:
    int m_mode;
    CRvRecordListWindow& m_window;
    CRvRecordStore& m_store;
    std::shared_ptr<void> m_lock;
    CString m_caption;
    CString m_clientCode;
    CString m_clientName;
    CCmxIsValueFmDate m_returnDate;
    CString m_outputPath;
};

// "消費税のZelvofrom" and the program name.
CString GetLinkTitle();
// The folder remembered for the save dialog (SYOTOKU\Rv52\Environment,
// "ExportFolder"); empty when it can not be read.
CString GetExportFolder();
void SetExportFolder(const char* folder);
