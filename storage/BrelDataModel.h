#pragma once
// The data-model base: the schema of a record, its group models and their
// loading and writing, on the data management of PravDataManage.h.
//
// A derived controller declares, once, the tables of a record
// (TableInfoEntry), the group models that open them together
// (GroupModelEntry) and the data-management columns (DataManageInfoEntry);
// the item catalogue (ItemCatalogue.h) says which items belong to which model.
// It then creates, writes and destroys group models by name:
//
//   GroupModelCreate(group, open)  makes the object of every item of every
//       member model through the virtual SetUpObject (an item whose object
//       exists already is left alone) and, with open 1, reads the stored rows
//       of the data key into them. A failure to read raises
//       CBrelDataModelException with code "ESA010" (ExpThrow).
//   GroupModelWrite(group)  stores every stored item of the group's tables
//       for the data key, one transaction, rows renumbered.
//   GroupModelDelete(group)  removes the data key's rows of those tables.
//   GroupModelDestroy(group)  deletes the objects the group made.
//
// Tables (docs/database.md): a registered table becomes an SQL table with its
// filter column ("VqDataKey"), its auto-number column when it has one, and one
// column per item of the model that has a value; an input-or-calculated item
// has its mode beside it in "VqIC_<name>"; a copy of an enciphered item
// (catalogue mark "enc") is stored enciphered in "CmENEA_<name>", its plain
// column "<name>" read only while that is empty and emptied by every write.
// Single items live in the row whose
// auto-number is 0, the rows of repeating items in rows 1, 2, ... in row
// order; a table without an auto-number column holds one row per record and
// no repeating item. A master table (no filter) is shared by every record.
// Tables gain the columns of new catalogue items at the first write after
// the database is opened (an opening only reads, the columns it lacks as
// empty); nothing is dropped.
//
// Writing: every write runs inside a transaction (its own when none is
// open). A write that fails dooms the transaction: Commit then rolls back and
// answers 0, so a record is stored whole or not at all. The record is locked
// against other processes before the transaction begins and while it is
// open (a lock this process holds already serves); a record locked by
// another process cannot be written ("ESD010"). A record whose stored data
// this model read (DataOpen, GroupModelCreate with open 1) is written only
// while it is as it was read: a write after another program's write of the
// record is refused ("ESD011", changed by another program), never lost
// silently; open it again to write.
//
// Everything runs on one thread; objects of the field-object registry are
// touched with the registry's exception mode off and left as they were.

#include "fields/IDObject.h"
#include "storage/ArnwRowset.h"
#include "storage/BrelDataModelException.h"
#include "storage/ItemCatalogue.h"
#include "storage/PravDataManage.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/CString.h"

#include <memory>

// One argument of a table filter: the item whose value fills "%d", and its row.
// A list of them ends with an entry whose item ID is -1.
struct CmxFormatStringTag {
    int nID;
    int nIdx;
};

// ADO type codes of the data-management columns.
enum {
    BREL_ADO_INTEGER = 3,
    BREL_ADO_CURRENCY = 6,
    BREL_ADO_FLAG = 17,  // small unsigned integer (0 to 255)
    BREL_ADO_TEXT = 129,
    BREL_ADO_DATETIME = 135,
};

// One data-management column: its name, ADO type, the item (row 0) whose value
// it stores, a reserved int and the key flag. A table of them ends with a
// record whose name is null.
struct DataManageInfo {
    const char* lpszColumnName;
    int nColumnType;
    int nItemID;
    int nReserved;
    int bKeyFlag;
};

// The log-key callback: fills key with the text that names the record of a
// row of the record list in the access log; non-zero on success.
typedef int (*BrelCreateLogKeyData)(CArnwRowset1* row, CString& key);
struct stLogKeyDataInfo {
    BrelCreateLogKeyData pfnCreateLogKeyData;
};

// Kinds of access-log entries.
typedef int PravLogType;
enum {
    PRAV_LOG_SAVE = 0,
    PRAV_LOG_ETAX = 1,
};

// What the data management tells of the use of the data.
class CPravDataUsage1 {
public:
    // The embedded database has no users of its own: every program that may
    // open the files has full access (1).
    int GetAccessAuthority() const { return 1; }
    // Names, addresses and numbers are stored enciphered (1).
    int GetSecureDatabase() const { return 1; }
    // No print masks are configured (0).
    int GetPrintMaskControlEnable() const { return 0; }
};

class CBrelDataModel {
public:
    CBrelDataModel();
    virtual ~CBrelDataModel();
    CBrelDataModel(const CBrelDataModel&) = delete;
    CBrelDataModel& operator=(const CBrelDataModel&) = delete;

    // --- set-up -----------------------------------------------------------------
    // Business key and product code: the settings and the names of the
    // product's tables ("SYOTOKU", "Rv52").
    void SetPrefix(const char* business, const char* product);
    const CString& GetBusinessKey() const;
    const CString& GetProductCode() const;
    // The item that holds the data key (its value fills the table filters).
    void SetDataKeyID(int itemId);
    int GetDataKeyID() const;
    // Loads the item catalogue; 0 with "ESA040" naming the file and line.
    int LoadCatalogue(const char* mapPath);
    const CItemCatalogue* GetCatalogue() const;

    // Registrations (copied; the arguments may go after the call). A filter
    // is "" (every row) or "<column> = %d" with one argument; anything else is
    // refused (0, "ESA020"), as is a name that is no identifier.
    int TableInfoEntry(const char* table, int kind, const char* filter, const CmxFormatStringTag* args,
                       const char* autoNumber);
    int GroupModelEntry(const char* group, const CStringArray& members);
    int DataManageInfoEntry(const DataManageInfo* table);
    // What was registered, in registration order.
    int GetTableCount() const;
    int GetTableInfo(int index, CString& name, int& kind, CString& filter, CString& autoNumber) const;
    int GetGroupModelCount() const;
    int GetGroupModelInfo(int index, CString& name, CStringArray& members) const;

    // --- database ---------------------------------------------------------------
    // Remembers the server folder and the business-operator database.
    int DBInitialize(const char* server, const char* database);
    // The server folder and the database's name that DBInitialize was given
    // (empty before).
    CString GetServerName() const;
    CString GetDatabaseName() const;
    // Opens the database (counted: each DBOpen wants a DBClose) and brings
    // its tables up to the registered schema; 0 on failure.
    int DBOpen();
    int DBClose();
    int IsDBOpen() const;
    CArnwSession1* GetSession() const;
    CPravDatabase* GetDatabase() const;
    // The data access and data usage of the open database; null when closed.
    CPravDTAccess1* GetDataAccess() const;
    CPravDataUsage1* GetDataUsage() const;

    // A read of one snapshot on the open database: every read until ReadEnd
    // (the record-list row, every table of every group model) sees one
    // committed state, so a record is never assembled from two writes.
    // Nested; DBClose ends what is left open.
    int ReadBegin();
    int ReadEnd();

    // --- the record --------------------------------------------------------------
    void SetDataKey(long dataKey);
    long GetDataKey() const;

    // --- group models ------------------------------------------------------------
    int GroupModelCreate(const char* group, int open);
    int GroupModelWrite(const char* group);
    int GroupModelDelete(const char* group);
    int GroupModelDestroy(const char* group);
    int GroupModelAllDestroy();
    int IsGroupModelCreated(const char* group) const;

    // --- transactions ------------------------------------------------------------
    virtual int StartTransaction();
    // 0 when a write of the transaction failed (it was rolled back).
    virtual int Commit();
    virtual int RollBack();
    // Resets the per-write state (called before a record is written).
    void ClearWriteState();

    // The object of an item, made by the derived controller; 1 when made.
    virtual int SetUpObject(int itemId);

    // --- data management ---------------------------------------------------------
    // Reads the data-management row of the data key into the items of its
    // columns; 0 when the record does not exist.
    int GetDataManage();
    // Writes the data property and the columns' items into the row (items
    // without an object keep their stored value). hasSecret is accepted for
    // the callers and has no effect.
    int SetDataManage(CPravDataProperty property, int hasSecret);

    // --- access log --------------------------------------------------------------
    void SetLogKeyDataInfo(const stLogKeyDataInfo* info);
    void SetLogDataKey(long dataKey);
    void ClearLogDataKey();
    long GetLogDataKey() const;
    // Logging may be switched off; WriteLog then writes nothing and answers
    // 1, ForcedWriteLog writes all the same.
    void SetLogEnabled(int on);
    // One entry: the time, the kind, the record (the log data key, else the
    // data key), the operation and detail texts, the record's key text from
    // the callback and the user. Written through session (the base's own
    // when null), inside its transaction when one is open.
    int WriteLog(const char* operation, const char* detail, PravLogType kind, CArnwSession1* session);
    int ForcedWriteLog(const char* operation, const char* detail, PravLogType kind, CArnwSession1* session);

    // Fills the exception's code and message from the thread's last error
    // information when it has none, and throws it.
    [[noreturn]] void ExpThrow(CBrelDataModelException* e);

    struct Impl;

protected:
    Impl& impl() const { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

// The version of the stored schema that this program writes: the tables and
// columns of its registrations and catalogue and the stored forms of their
// values. A database records the version that brought it up last; one of a
// higher version, or one of this version whose tables hold columns this
// program does not register, is opened for reading only, its writes refused
// ("ESA060"), so that no save drops what a newer program stored. A release
// raises it when it stores something that the release before would not
// keep (a new column, a changed stored form).
int BrelSchemaVersion();

// The current data model of the application: the model whose record the
// program has open, which the log writer and the interchange's database fields
// fall back on when no model is given them. The record's entry point names it
// when a record opens and clears it when the record goes; a model that is
// destroyed while it is current stops being current. Null when there is none.
CBrelDataModel* CmxGetDataModel();
void CmxSetDataModel(CBrelDataModel* model);

class CBrelBaseModel : public CBrelDataModel {
public:
    // Loads the item catalogue of mapPath (its result is kept: see
    // GetCatalogueState).
    explicit CBrelBaseModel(const char* mapPath);
    ~CBrelBaseModel() override;
    // 1 when the catalogue of the constructor was loaded.
    int GetCatalogueState() const { return m_catalogueLoaded; }

    // Passwords are kept as salted hashes: GetPassword gives the stored hash
    // text (empty when the record has none), never the password; compare with
    // CheckPassword. An empty password removes it.
    virtual int GetPassword(long dataKey, CString& password, CPravDTAccess1* access);
    virtual int SetPassword(long dataKey, const char* password, CPravDTAccess1* access);
    int CheckPassword(long dataKey, const char* password);

    virtual int GetDataProperty(long dataKey, CPravDataProperty& property, CPravDTAccess1* access);
    virtual int SetDataProperty(long dataKey, CPravDataProperty property, CPravDTAccess1* access);

    // 1 when the record of the data key exists in the open database.
    virtual int DataOpen();
    virtual int DataClose();

    // A new record (its key in *dataKey) and the deletion of one.
    int DataCreate(long* dataKey);
    int DataDelete(long dataKey);

private:
    int m_catalogueLoaded = 0;
};
