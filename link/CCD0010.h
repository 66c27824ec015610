#pragma once
// The record-list dialog's logic: its set-up (caption, function keys, the
// columns and sort order of the return records, the empty first filter), the
// search filter taken over from the filter dialog, the checks that a chosen
// return record must pass before it is exported (it exists, may be read,
// nobody else uses it, its password is given, it holds a statement kind that
// the export carries), the record lock taken for the export, the default
// output file name and the remembered export folder. The data list and the
// windows over it (password, save, filter dialogs) sit behind
// CRvRecordListWindow (CRvDataList.h); the data management behind
// CRvRecordStore.

#include "link/CRvDataList.h"
#include "link/CRvToKqApp.h"
#include "platform/mfc/CString.h"
#include "storage/PravDataManage.h"
#include "values/CmxIsValueFmDate.h"

#include <memory>
#include <vector>

// The data-management operations the check needs, for one server and database.
class CRvRecordStore {
public:
    virtual ~CRvRecordStore() = default;
    struct Error {
        bool recorded = false;
        CString code;
        CString message;
        // Of a record in use ("ESD010", "ESD020"): who holds it, as far as
        // the lock tells.
        CPravLockHolder holder;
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

class CCD0010 {
public:
    CCD0010(int mode, CRvRecordListWindow& window, CRvRecordStore& store);

    // Caption, function keys, columns and sort text, the empty filter; then
    // the list is read.
    int OnInitDialog();
    // The search button: the filter dialog's filter and database info are
    // taken over when it ends with IDOK (result 1); 0 otherwise.
    int OnFilter();
    // A function key (its virtual-key code) or a double click in the list:
    // IDOK or IDCANCEL when the dialog ends so, 0 while it stays open.
    int OnFunctionKey(int key);
    int OnDoubleClick();

    struct FunctionKey {
        int key;  // virtual-key code
        CString caption;
    };
    const CString& GetWindowText() const { return m_windowText; }
    const std::vector<FunctionKey>& GetFunctionKeys() const { return m_functionKeys; }
    // Stand-alone: the dialog has a task-bar entry of its own (the program
    // shows no main window).
    bool HasOwnTaskBarEntry() const;
    const CVorrBopDBInfo& GetDatabaseInfo() const { return m_dbInfo; }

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
    CVorrBopDBInfo m_dbInfo;
    CString m_windowText;
    std::vector<FunctionKey> m_functionKeys;
};

// Virtual-key codes of the function keys.
enum : int {
    RVK_RETURN = 13,
    RVK_ESCAPE = 27,
    RVK_F3 = 114,
    RVK_F4 = 115,
    RVK_F5 = 116,
};

// "消費税のZelvofrom" and the program name.
CString GetLinkTitle();
// The message of a record that is in use: the lock's code ("ESD010"
// another program, "ESD020" this one), the server and what the lock tells of
// its holder say who holds it (the user, the computer, the program as far as
// they are known); the message names it and says what to do. Of a session of
// a cluster that is not confirmed as the user's own, the computer, user and
// program are told as what the session says it is, never as facts.
CString RvxInUseText(const char* code, const char* server, const CPravLockHolder& holder = CPravLockHolder());
// The folder remembered for the save dialog (SYOTOKU\Rv52\Environment,
// "ExportFolder"); empty when it can not be read.
CString GetExportFolder();
void SetExportFolder(const char* folder);
