#pragma once
// Conversion of an older program's records into a new program's database.
//
// An application derives from CCmTxDataConvCtrl, supplies CreateDataNew (the
// creation of the new record) and its list of basic-data items, and converts
// record after record with ExecConvert: inside one transaction of the new
// database the new record is made, its basic data, password, data property,
// business tables (through the table converter, CmTxDataConv.h) and special
// data are converted and a log entry is written; only then is it committed.
// A second transaction on the old database writes a log entry there and, when
// asked, deletes the old record. A record already present in the new
// database is overwritten (deleted and made again) unless it is in use.
//
// Both databases are business-operator databases of the data layer: a server
// is a data folder, the data access is the layer's CPravDatabase of the
// product, the session its session. The basic data of a record is its row of
// the product's data-management table ("<product>_DataManage"); the items
// name its columns, which are checked against that table of the database
// they belong to, and every value is bound.
//
// Credentials: the embedded engine has no users, so no password is read
// from the settings and none is kept or handed out; the owner names of both
// products are read (value "OwnerName" of subkey "Data") and offered.

#include "interchange/CmTxDataConv.h"
#include "storage/PravDataManage.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UiProgress.h"

#include <memory>

// One basic-data item: a column of the old record's data-management row and
// the column of the new one it goes to.
struct CTKihonDataConvInfo {
    const char* OldName = nullptr;
    const char* NewName = nullptr;
    unsigned short DBType = 0;  // OLE DB type; 2, 3, 6, 17, 129, 131, 135 are copied
    int WithAttr = 0;           // the field has a one-byte companion "<base name>_Attr"
    int ListOld = 0;            // OldName belongs to the old listed names
    int ListNew = 0;            // NewName belongs to the new listed names
};

// One row of the message table.
struct CTMessageInfo {
    const char* Code = nullptr;
    int MessageNo = 0;
    unsigned Style = 0;
};

// Kinds of log entry.
typedef int PravLogType;

class CCmTxDataConvCtrl {
public:
    // One record counts this many progress units.
    static constexpr int kUnitsPerRecord = 710;

    CCmTxDataConvCtrl(const char* initial, const char* oldProduct, const char* newProduct, const char* caption,
                      const char* definitionFile, int progressMode, UiWindowId parent);
    virtual ~CCmTxDataConvCtrl();
    CCmTxDataConvCtrl(const CCmTxDataConvCtrl&) = delete;
    CCmTxDataConvCtrl& operator=(const CCmTxDataConvCtrl&) = delete;

    // Opens both data accesses and both databases; 0 when a name is empty or
    // anything fails.
    int InitConvert(const char* oldServer, const char* oldDatabase, const char* newServer, const char* newDatabase);
    int TermConvert();
    // Converts one record; the new key is -1 unless one was made.
    int ExecConvert(long oldKey, int deleteOld, long& newKey);
    // Advances the progress by one record that is not converted.
    int SkipConvert();

    // Progress window and bar (the bar only in progress mode 2).
    int StartProcMsgDlg(int recordCount, int a, unsigned b);
    int EndProcMsgDlg();
    int PauseProcMsgDlg(int pause);
    int RefreshProcMsgDlg();
    COrlithProcessingMsg* GetProcMsgDlg() const { return m_progress.get(); }
    CProgressCtrl* GetProgressCtrl() const;
    int GetProgressPos() const;
    int SetProgressPos(int pos);
    int OffsetProgressPos(int delta);
    int SetProgressRange(int low, int high);

    // Records.
    int LockDataOld(long dataKey, CPravDataLock** lock);
    int LockDataNew(long dataKey, CPravDataLock** lock);
    int GetDataPropertyOld(long dataKey, CPravDataProperty& property);
    int GetDataPropertyNew(long dataKey, CPravDataProperty& property);

    // Log entries of the locked record of each side.
    int WriteLogOldInternal(const char* title, const char* text, PravLogType type, CArnwSession1* session);
    int WriteLogNewInternal(const char* title, const char* text, PravLogType type, CArnwSession1* session);

protected:
    virtual int Initialize(CCmTxDataConv* conv, const CArray<CTKihonDataConvInfo>* items);
    virtual int GetInitial(CString& s);
    virtual int GetPrefixOld(CString& s);
    virtual int GetPrefixNew(CString& s);
    virtual int GetCaption(CString& s);
    virtual int GetUserOld(CString& s);
    virtual int GetUserNew(CString& s);
    virtual int GetFile(CString& s);
    virtual CPravDataManage* GetServerOld();
    virtual int GetServerOld(CString& s);
    virtual CPravDataManage* GetServerNew();
    virtual int GetServerNew(CString& s);
    virtual int GetDBNameOld(CString& s);
    virtual int GetDBNameNew(CString& s);
    virtual CArnwSession1* GetSessionOld();
    virtual CArnwSession1* GetSessionNew();
    virtual CPravDatabase* GetDataAccessOld();
    virtual CPravDatabase* GetDataAccessNew();
    virtual int GetDataConv(CCmTxDataConv** conv);
    virtual UiWindowId GetParentWnd();
    virtual int DBOpenOld();
    virtual int DBOpenNew();
    virtual int DBCloseOld();
    virtual int DBCloseNew();
    virtual int CreateDataAccessOld();
    virtual int CreateDataAccessNew();
    virtual int DestroyDataAccessOld();
    virtual int DestroyDataAccessNew();
    virtual int StartTransactionOld();
    virtual int StartTransactionNew();
    virtual int WriteConvLogOld(int ok, int deleted);
    virtual int WriteConvLogNew(int ok);
    virtual int EndTransactionOld(int commit);
    virtual int EndTransactionNew(int commit);
    virtual int CheckHasSecretDataOld(int proceed, long dataKey);
    virtual int DeleteDataOld(long dataKey);
    virtual int DeleteDataNew(long dataKey);
    virtual int BeforeConvert() { return 1; }
    virtual int AfterConvert() { return 1; }
    virtual int ExecDataConvert(long oldKey, int deleteOld, long& newKey);
    virtual int PreDataConvert() { return 1; }
    virtual int PostDataConvert() { return 1; }
    // Makes the new record for the old one inside the open new transaction:
    // non-zero with the new key and a lock in *lock (released by the run),
    // the record locked through LockDataNew. On failure 0 with the error
    // code "ESD030" and the existing key in newKey when the record exists,
    // "ESD330" when it may not be accessed, another code otherwise.
    virtual int CreateDataNew(long oldKey, long& newKey, CPravDataLock** lock) = 0;
    virtual int ConvertKihonData(long oldKey, long newKey);
    // Called after the basic-data items were copied into the new row's
    // values and before they are stored; the two rowsets are the old row and
    // the new row as read before the copy.
    virtual int ConvertKihonSpecialData(CArnwRowset1* oldRow, CArnwRowset1* newRow)
    {
        (void)oldRow;
        (void)newRow;
        return 1;
    }
    virtual int ConvertPasswordData(long oldKey, long newKey);
    virtual int ConvertDataPropertyData(long oldKey, long newKey);
    virtual int ConvertGyomuData(long oldKey, long newKey);
    virtual int ConvertSpecialData(long oldKey, long newKey)
    {
        (void)oldKey;
        (void)newKey;
        return 1;
    }
    // Shows the message of code (printf arguments follow); 2 when the code
    // is not in the table, else the button pressed.
    virtual int DataConvMessage(const char* code, ...);

    const CArray<CTKihonDataConvInfo>& GetKihonItems() const { return m_items; }
    const CStringArray& GetListedNamesOld() const { return m_listOld; }
    const CStringArray& GetListedNamesNew() const { return m_listNew; }
    int GetSecretFlag() const { return m_secret; }

private:
    struct Side {
        CString product;
        CString user;
        CString server;
        CString database;
        CGrauderPtr<CPravDataManage> manage;
        CGrauderPtr<CPravDatabase> access;
        int open = 0;
        int transaction = 0;
        long lockedKey = 0;
    };
    int CreateDataAccess(Side& side);
    int DestroyDataAccess(Side& side);
    int DBOpen(Side& side);
    int DBClose(Side& side);
    int StartTransaction(Side& side);
    int EndTransaction(Side& side, int commit);
    int EnsureAccess(Side& side, int (CCmTxDataConvCtrl::*create)());
    int WriteLogInternal(Side& side, const char* title, const char* text, PravLogType type, CArnwSession1* session);
    CString ServerForLog(const CString& server) const;

    CString m_initial;
    CString m_caption;
    CString m_file;
    std::unique_ptr<COrlithProcessingMsg> m_progress;
    int m_progressMode = 0;
    Side m_old;
    Side m_new;
    int m_secret = 0;
    CCmTxDataConv* m_conv = nullptr;
    CArray<CTKihonDataConvInfo> m_items;
    CStringArray m_listOld;
    CStringArray m_listNew;
    CArray<CTMessageInfo> m_messages;
    CString m_computer;
    UiWindowId m_parent = 0;
};
