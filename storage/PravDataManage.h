#pragma once
// Data management: the records of a product in a business-operator database.
//
// Every record of a product has one row in the product's data-management
// table "<product>_DataManage" (the record list): its data key, when it was
// made and last saved, its data property, its password hash and the columns
// that the data model declares (DataManageInfoEntry of the data-model base).
// The tables of a record's data refer to that row; deleting it deletes them.
//
//   CPravDataManage  (PravCreateInstance, interface 2): opened for a business
//                    and product, connected to a server, opens databases
//   CPravDatabase    one business-operator database for that product:
//                    exists, lock, data header, data access, new and deleted
//                    records, data property, password
//   CPravDataLock    a record lock; releasing the last reference unlocks
//   CPravDataHeader  the data-management row of one record, by column name
//   CPravDTAccess1   queries: a table, its columns and equality conditions,
//                    all names checked against the database's own schema and
//                    every value bound
//
// Record locks: a lock belongs to its lock object; another process and
// another lock object of this process are both refused ("ESD010" and
// "ESD020"), and the lock of a process that ends or is killed goes with it,
// so a dead holder never blocks a record. In a data folder they are
// operating-system locks (open file description locks on one byte per
// product and data key of the database file itself, far beyond the bytes the
// engine locks): no file can be removed to free a held record, since without
// the database file there is no record to take. On a PostgreSQL cluster they
// are session advisory locks of the database, held by the connection of the
// database object that took them (the lock keeps it open): the server lets
// them go when that connection ends, whoever ends it, so they hold between
// desktops too.
//
// Who holds a record's lock is asked with CPravDatabase::GetLockHolder: in a
// data folder the lock tells its holder's process ID (the holder also locks
// a byte of its record's range of the file at the place of its process ID,
// since an open file description lock tells no process), and the system the
// user and the name of that process; on a cluster the server tells the
// holding session's role, its application name (this program's name, its
// user's login and the computer, ArnwPgApplicationName) and, where this
// role may see it, its connection. The application name is only what the
// session says of itself (any client may choose it, and every role sees the
// names of the others to copy): the holder is this user's own only when
// the server shows it signed in as this program's role, this computer
// confirms what it names (the process runs here as this user and is the
// program it names) and the server shows the session from this computer
// (PravSessionFromHere).
//
// Failures are reported by result 0 and the thread's last error information
// (CommCreateErrorInfo) with the codes of DbError.h.

#include "storage/ArnwRowset.h"
#include "storage/ArnwSession.h"
#include "storage/GrauderPtr.h"
#include "platform/mfc/CString.h"

#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// The data property of a record: its completion status, comment, whether it
// is carried out to another machine and whether it is read-only.
struct CPravDataProperty {
    int m_nCompletionFlag = 0;
    CString m_strComment;
    int m_nCarryingOutFlag = 0;
    int m_nReadOnlyFlag = 0;

    friend bool operator==(const CPravDataProperty& a, const CPravDataProperty& b)
    {
        return a.m_nCompletionFlag == b.m_nCompletionFlag && a.m_strComment == b.m_strComment &&
               a.m_nCarryingOutFlag == b.m_nCarryingOutFlag && a.m_nReadOnlyFlag == b.m_nReadOnlyFlag;
    }
};

// Names of the product's own tables and of the fixed data-management columns.
std::string PravDataManageTable(const std::string& product);
std::string PravAccessLogTable(const std::string& product);
extern const char* const kPravDataKeyColumn;  // "VqDataKey"

class CPravDatabase;

// Who holds a record's lock, as far as the lock and the system tell it;
// nothing is guessed. Texts are CP932.
struct CPravLockHolder {
    enum Kind {
        kUnknown,      // held, and nothing more is known of the holder
        kFree,         // held no longer: the holder let it go since
        kThisProgram,  // another lock of this program
        kProcess,      // a process of this computer (a data folder): pid, user, program
        kSession,      // a session of the cluster: its role and address as the server shows them, its
                       // program, login, computer and process as it names itself (confirmed: sameUser)
        kClaimed,      // the lock names a process of another user that this user may not look into:
                       // pid and user as the lock names them, not confirmed (anyone who may write
                       // the database file may name any process)
    };
    int kind = kUnknown;
    // The process runs as this program's user; the session is confirmed as
    // this user's on this computer (its process and its connection are
    // seen here), and what it names itself is then so.
    bool sameUser = false;
    long pid = 0;      // the process; the session's process as its application name gives it (0: none)
    CString user;      // the login name of the process's user; the session's role
    CString program;   // the process's name; the program the session's application name gives
    CString login;     // the session's login name on its computer, as its application name gives it
    CString computer;  // the session's computer, as its application name gives it
    CString address;   // the session's client address, where this role may see it
};

// Whether the server shows the session that holds a record from this
// computer: over the server's Unix socket when this session is on it too;
// over TCP from the client address at which the server sees this session,
// or from one of this computer's addresses (here: the addresses of its
// network interfaces) where the server sees this session itself untranslated
// (on its socket, or at one of those addresses). A loopback address is the
// server's computer, and whatever relays to it (a tunnel, a pooler): only
// this session's own counts. Never where the server does not show the
// connection.
bool PravSessionFromHere(const CArnwLockSession& session, const std::vector<std::string>& here);
// The addresses of this computer's network interfaces, as text.
std::vector<std::string> PravThisComputersAddresses();

class CPravDataLock : public CGrauderClass {
public:
    ~CPravDataLock() override;
    long GetDataKey() const { return m_key; }
    // False once the lock no longer holds: a lock the server held for a
    // session whose connection ended.
    bool IsAlive() const;

private:
    friend class CPravDatabase;
    CPravDataLock(std::string name, long key, int fd, std::string native, off_t offset, off_t holderOffset)
        : m_name(std::move(name)),
          m_key(key),
          m_fd(fd),
          m_native(std::move(native)),
          m_offset(offset),
          m_holderOffset(holderOffset)
    {
    }
    // A lock the server holds for the session's connection.
    CPravDataLock(std::string name, long key, CGrauderPtr<CArnwSession1> session, long long id)
        : m_name(std::move(name)),
          m_key(key),
          m_fd(-1),
          m_offset(0),
          m_session(std::move(session)),
          m_serial(m_session->GetSerial()),
          m_serverLock(id)
    {
    }
    std::string m_name;  // database, product and key: the in-process registry's key
    long m_key;
    int m_fd;
    std::string m_native;  // the database file as the file system names it
    off_t m_offset;        // the locked byte
    off_t m_holderOffset = 0;  // the byte that tells the holder's process ID; 0 when none
    CGrauderPtr<CArnwSession1> m_session;
    unsigned long m_serial = 0;
    long long m_serverLock = 0;
    pid_t m_process = ::getpid();  // the process that holds the lock
};

class CPravDataHeader : public CGrauderClass {
public:
    // 1 when the column exists; isNull tells whether it holds a value.
    int GetStringProperty(const char* name, CString& value, int& isNull) const;
    int GetDateProperty(const char* name, COleDateTime& value, int& isNull) const;
    int GetIntProperty(const char* name, long& value, int& isNull) const;
    const CArnwRowset1& GetRow() const { return *m_row.Get(); }

private:
    friend class CPravDatabase;
    explicit CPravDataHeader(CGrauderPtr<CArnwRowset1> row) : m_row(std::move(row)) {}
    CGrauderPtr<CArnwRowset1> m_row;
};

// A query of one table: the columns to read (all when none are named),
// equality conditions and an order.
class CPravQuery {
public:
    explicit CPravQuery(const char* table) : m_table(table ? table : "") {}
    CPravQuery& Column(const char* name)
    {
        m_columns.push_back(name ? name : "");
        return *this;
    }
    CPravQuery& WhereEqual(const char* column, long long value);
    // value is CP932, like every text inside the system.
    CPravQuery& WhereEqual(const char* column, const char* value);
    CPravQuery& WhereNull(const char* column);
    CPravQuery& OrderBy(const char* column, bool ascending = true)
    {
        m_order.push_back({column ? column : "", ascending});
        return *this;
    }

private:
    friend class CPravDTAccess1;
    struct Condition {
        std::string column;
        enum { Integer, Text, Null } kind;
        long long number = 0;
        CString text;
    };
    std::string m_table;
    std::vector<std::string> m_columns;
    std::vector<Condition> m_where;
    std::vector<std::pair<std::string, bool>> m_order;
};

class CPravDTAccess1 : public CGrauderClass {
public:
    // Runs the query; its rows in *out (caller releases).
    int OpenRecordset(const CPravQuery& query, CArnwRowset1** out);
    // The data-management row of a record; 0 (ESD040) when there is none.
    int GetDataRow(long dataKey, CArnwRowset1** out);
    CArnwSession1* GetSession() const { return m_session.Get(); }

private:
    friend class CPravDatabase;
    CPravDTAccess1(CGrauderPtr<CArnwSession1> session, std::string product)
        : m_session(std::move(session)), m_product(std::move(product))
    {
    }
    CGrauderPtr<CArnwSession1> m_session;
    std::string m_product;
};

class CPravDatabase : public CGrauderClass {
public:
    // 1 when the record exists and its data can be read; 0 with "ESD040"
    // (deleted), "ESD310" (the key file may not be read) or the key file's
    // own error.
    int Exists(long dataKey, int flags = 0);
    // Locks the record (it must exist); the lock holds while *out lives.
    int Lock(long dataKey, CPravDataLock** out, int flags = 0);
    // Who holds the lock of the record now (after "ESD010" or "ESD020");
    // 0 with the error when that cannot be asked.
    int GetLockHolder(long dataKey, CPravLockHolder& holder);
    // For a writer: *out becomes a lock when this process holds none on the
    // record, and stays null when it holds one already; 0 when another
    // process holds it.
    int LockForWrite(long dataKey, CPravDataLock** out);
    // Begins the outermost write of the record on the session: writes of
    // different records go on together (CArnwSession1::BeginRecord).
    bool BeginRecordWrite(long dataKey);
    int GetDataHeader(long dataKey, CPravDataHeader** out, int flags = 0);
    int GetDataAccess(CPravDTAccess1** out);

    // A new record; its key in *dataKey. Keys are never given twice.
    int CreateData(long* dataKey);
    // Deletes the record and its data; refused while another holds its lock.
    int DeleteData(long dataKey);

    int GetDataProperty(long dataKey, CPravDataProperty& property);
    // known: the caller holds the record's write lock in a write that found
    // the record, which is then not asked for again.
    int SetDataProperty(long dataKey, const CPravDataProperty& property, bool known = false);

    // Passwords: kept as salted hashes; an empty password removes it.
    int SetPassword(long dataKey, const char* password);
    // 1 when the record has a password (*has set), 0 on failure.
    int HasPassword(long dataKey, int* has);
    // 1 when the password matches, or the record has none and password is
    // empty; 0 otherwise.
    int CheckPassword(long dataKey, const char* password);
    // The stored hash text (empty when none), never the password.
    int GetPasswordHash(long dataKey, CString& hash);

    // Counts the record's revision up by one (a change of its record-list
    // properties, which is no save of its data).
    int CountRevision(long dataKey);
    // The record's revision: 0 for a record never written, one more at every
    // write. 0 (ESD040) when there is no record.
    int GetRevision(long dataKey, long long& revision);
    // Whether the record list holds the revision's column. A database of a
    // build before it lacks it until the first save brings the schema up (an
    // opening changes no schema): its records are read at revision 0, and
    // CountRevision is refused. RevisionHeld is told by the one who added it.
    bool HoldsRevision() const { return m_revisionHeld; }
    void RevisionHeld() { m_revisionHeld = true; }

    CArnwSession1* GetSession() const { return m_session.Get(); }
    const std::string& GetProduct() const { return m_product; }
    const std::string& GetName() const { return m_name; }
    // The file the record locks are bytes of: the database file (empty on a
    // cluster, whose locks the server holds).
    const std::string& GetLockFile() const { return m_lockFile; }

    // Opens (and, with create, makes) the database name of server for
    // product and makes the product's tables when they are missing.
    static int Open(const std::string& server, const std::string& name, const std::string& product, bool create,
                    CPravDatabase** out);

private:
    CPravDatabase() = default;
    int EnsureTables();
    int RecordExists(long dataKey);  // 1 yes, 0 no, -1 failure
    int LockOnServer(const std::string& name, long dataKey, CPravDataLock** out);
    int ReadPasswordHash(long dataKey, std::string& hash);

    CGrauderPtr<CArnwSession1> m_session;
    std::string m_server;
    std::string m_name;
    std::string m_product;
    std::string m_lockFile;
    std::string m_lockName;  // what names this database's locks in the in-process registry
    bool m_revisionHeld = false;  // the record list has VqRevision (EnsureTables)
};

class CPravDataManage : public CGrauderClass {
public:
    CPravDataManage() = default;
    // Business key and product code ("SYOTOKU", "Rv52"); 1 when accepted.
    int OpenBusiness(const char* business, const char* product);
    // A server is a data folder or a PostgreSQL cluster (DbPath.h); 0 with
    // "ESD060" when the folder does not exist or the cluster cannot be reached.
    int Connect(const char* server, int flags = 1);
    // Opens a business-operator database of the server (it must exist).
    int OpenDatabase(const char* database, CPravDatabase** out, int flags = 0);

    const std::string& GetServer() const { return m_server; }
    const std::string& GetProduct() const { return m_product; }

private:
    std::string m_business;
    std::string m_product;
    std::string m_server;
};

// Interface numbers of PravCreateInstance.
enum { PRAV_IF_DATAMANAGE = 2 };
// Makes the component of an interface; 1 and *out set for interface 2.
int PravCreateInstance(int interfaceId, CPravDataManage** out);
