#pragma once
// Database access: one session on one business-operator database.
//
// Two engines stand behind this class and CArnwStatement, chosen by the
// server's name (DbPath.h): a data folder is the embedded SQLite engine, one
// file per database; "pg:<service>" or "pg://host[:port]" is a PostgreSQL
// cluster, one database of the cluster per database (ArnwPostgres.cpp says
// how it connects). The rest of the layer speaks only SQL that both engines
// understand: tables made from one description (ArnwSchema.h), SELECT /
// INSERT / UPDATE / DELETE with "?" parameters, substr, replace, length,
// COALESCE and CASE. Outside values always travel as bound parameters; table
// and column names are checked identifiers (DbIsIdentifier) written in double
// quotes.
//
// A session caches its prepared statements and nests transactions: only the
// outermost Begin and Commit reach the engine. On SQLite one write
// transaction of a database runs at a time (its write lock); on PostgreSQL
// the writes of different records go on together and those of one record,
// or of the whole database, follow one another (transaction locks of the
// database, BeginRecord), a write waiting up to 60 seconds for them. A failed
// write dooms the transaction: its Commit rolls back and answers false, so
// a record is written whole or not at all even when a caller forgets to
// look at one result. On PostgreSQL any failed statement of a transaction
// dooms it (the server refuses the rest of it), and so does one after which
// SQLite rolled the transaction back by itself (a full disk, an I/O error).
// A doomed transaction runs no statement more until it is rolled back.
//
// SQLite opens the file in WAL mode with foreign keys on, secure_delete
// and a busy timeout; a PostgreSQL session waits as long for a lock
// (lock_timeout). A data folder on a network file system is refused: the
// desktops of an office share a PostgreSQL server instead.
//
// The connection of a business-operator database (keyed) is kept when its
// session closes, with its prepared statements, so that the next opening of
// the same database in this process does not connect and prepare them (nor,
// on SQLite, parse the schema) again; sessions held at once on one database
// keep one each (a few in all). A cluster's connection is taken again
// only while the server has sent nothing on it since (a connection the
// server ended, by a restart or an administrator, is made anew) and kept
// only with no transaction, no statement sent ahead and no record lock of
// the session left on it. A kept connection is taken again only while the file is the
// one it was (device, inode, size, modification time and mode as at the
// close) and still readable and writable with a database header (read
// through the connection itself: no descriptor of a database file is ever
// opened and closed beside a connection, since closing it would let go of
// the process's locks of the file); it is kept only outside transactions and
// reads, with every statement reset, and one session at a time uses it. Kept
// connections are closed before the process forks, never reaching a child,
// and when the process ends, so that the file holds every record then.
//
// A session belongs to the process that opened it. In a process forked from
// that one it is not open (IsOpen false): every statement, transaction, lock
// and schema question on it is refused ("ESD080") without a byte sent down
// the connection, which is still the parent's, and its Close lets go of the
// child's copy of the connection without ending it for the parent (no word
// to the server; an SQLite connection is left untouched). The child opens
// the database anew, with a connection of its own.

#include "storage/ArnwSchema.h"
#include "storage/DbCipher.h"
#include "values/version/GrauderClass.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CArnwEngine;
class CArnwEngineStatement;

// One value handed to or read from the engine.
class CArnwValue {
public:
    enum Kind { Null, Integer, Text, Blob };

    CArnwValue() = default;
    static CArnwValue Int(long long v)
    {
        CArnwValue r;
        r.m_kind = Integer;
        r.m_int = v;
        return r;
    }
    // Text is UTF-8.
    static CArnwValue Str(std::string utf8)
    {
        CArnwValue r;
        r.m_kind = Text;
        r.m_bytes = std::move(utf8);
        return r;
    }
    static CArnwValue Bytes(std::string bytes)
    {
        CArnwValue r;
        r.m_kind = Blob;
        r.m_bytes = std::move(bytes);
        return r;
    }

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Null; }
    long long GetInt() const { return m_int; }
    const std::string& GetBytes() const { return m_bytes; }

    friend bool operator==(const CArnwValue& a, const CArnwValue& b)
    {
        return a.m_kind == b.m_kind && a.m_int == b.m_int && a.m_bytes == b.m_bytes;
    }

private:
    Kind m_kind = Null;
    long long m_int = 0;
    std::string m_bytes;
};

class CArnwSession1;

// The answer of the database to a yes-or-no question of its schema. A
// question that could not be asked or answered (a lost connection, a failing
// disk) is neither yes nor no: its failure is recorded and passed on by the
// caller, never taken for "no".
enum class ArnwAnswer { No, Yes, Failed };

// Another session of the server that holds a record lock (UTF-8 texts):
// what the server shows of it, empty where it shows nothing (the client's
// address of another role's session, to a role without the right to see
// it). The program, login and host are those its application name gives in
// this program's form (ArnwPgApplicationName); another application name is
// the program. The role and the connection are the server's word; the
// application name is what the session says of itself, which any client
// may choose.
struct CArnwLockSession {
    // How the server shows a session's connection to this session.
    enum Path {
        kNotShown,  // not at all (another role's session, to a role without pg_read_all_stats)
        kSocket,    // over the server's Unix socket
        kTcp,       // over TCP, from its client address
    };
    bool held = false;
    std::string role;
    std::string program;
    std::string login;
    std::string host;
    std::string address;  // its client address (kTcp)
    long pid = 0;         // the process ID its application name gives; 0: none
    std::string application;  // its application name, as the server shows it
    bool sameRole = false;  // the server's role of that session is this session's (the server vouches for it)
    int path = kNotShown;
    // This session's own connection as the server sees it (the server
    // always shows a session its own): kSocket, or kTcp from ownAddress.
    int ownPath = kNotShown;
    std::string ownAddress;
};

// A prepared statement of a session (owned by the session's cache).
class CArnwStatement {
public:
    enum StepResult { Row, Done, Error };

    ~CArnwStatement();
    CArnwStatement(const CArnwStatement&) = delete;
    CArnwStatement& operator=(const CArnwStatement&) = delete;

    // Parameters are numbered from 1.
    bool Bind(int index, const CArnwValue& value);
    StepResult Step();
    // Ready for the next run: reset and bindings cleared.
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int column) const;
    CArnwValue Column(int column) const;
    bool ColumnIsNull(int column) const;
    long long ColumnInt(int column) const;
    std::string ColumnText(int column) const;

    // Runs a statement that gives no rows (binding values first); false with
    // the error recorded on failure.
    bool Run(const std::vector<CArnwValue>& values);

    // A statement that gives no rows, with the values bound, run without
    // waiting for its outcome where the engine can (on a cluster, inside a
    // transaction: sent with the statements around it, many to a round
    // trip); its failure dooms the transaction and is reported by the next
    // statement that waits for the server, by Flush or by Commit. Elsewhere
    // it runs at once. The bindings are cleared. False when it is known to
    // have failed (recorded).
    bool Send();
    // A query, with its values bound, sent ahead where the engine can (a
    // cluster): its rows come with the round trip of the next statement that
    // waits, and Step reads them; elsewhere it runs at its first Step. For a
    // read: on the embedded engine it sees what is written between this and
    // that Step.
    bool Prefetch();

private:
    friend class CArnwSession1;
    CArnwStatement(CArnwSession1* session, std::unique_ptr<CArnwEngineStatement> stmt, std::string sql);
    bool Failed(const char* what);
    // True (the failure recorded) when the session's transaction is doomed.
    bool Refused();
    // Records a statement the engine could not send, and dooms the
    // transaction where the engine has ended it.
    void SendFailed();

    CArnwSession1* m_session;
    std::unique_ptr<CArnwEngineStatement> m_stmt;
    std::string m_sql;
};

// A session's prepared statements by their SQL (each key a view of its
// statement's own text).
using CArnwStatementMap = std::unordered_map<std::string_view, std::unique_ptr<CArnwStatement>>;

class CArnwSession1 : public CGrauderClass {
    friend class CArnwStatement;

public:
    CArnwSession1();
    ~CArnwSession1() override;

    // Opens the business-operator database name of a server: the SQLite
    // file <server>/<name>.db of a data folder, or the database name of a
    // PostgreSQL cluster. With create false the database must exist (ESD050
    // otherwise); "ESD060" when the server folder does not exist or the
    // cluster cannot be reached, "ESD070" for a name the layer refuses.
    // A new business-operator database (keyed) gets its key file first, in
    // the key folder of the machine settings under a new key ID that the
    // database records; an existing one loads its key when an enciphered
    // column is first used. A database without a key (the common database)
    // refuses enciphered columns.
    bool OpenDatabase(const std::string& server, const std::string& name, bool create, bool keyed = true);
    // Opens the common database of a server (common.db of a data folder, the
    // database vanta_common of a cluster).
    bool OpenCommon(const std::string& server, bool create);
    // Opens an SQLite database file (CP932 path) as OpenDatabase does. A new
    // file is made for its owner only (0600). A key of the older layout,
    // beside the file, is moved into the key folder.
    bool Open(const std::string& file, bool create, bool keyed = true);
    void Close();
    // Open in this process (see above: not in a child forked after the opening).
    bool IsOpen() const;
    // The SQLite file, or "<server>/<database>" of a cluster: what messages name.
    const std::string& GetFile() const { return m_file; }
    // The server the database was opened on (empty for a file opened by its path).
    const std::string& GetServer() const { return m_server; }
    // True on a PostgreSQL cluster.
    bool IsCluster() const;
    // 1 when the server of this session holds a database name, 0 when it
    // does not, -1 on failure (recorded).
    int HasDatabase(const std::string& name);
    // A number of its own for every opening, so that statements kept by a
    // caller are known to belong to this opening.
    unsigned long GetSerial() const { return m_serial; }
    // True when this opening took a connection kept from an earlier one.
    bool IsKeptConnection() const { return m_keptConnection; }
    // Closes every kept connection of this process (the next openings connect afresh).
    static void CloseKeptConnections();

    // Checks of the database's schema made on this connection: a check noted
    // under a name holds while the connection lives (kept connections
    // included) and the schema has not changed since, by any connection.
    bool IsChecked(const std::string& what);
    void NoteChecked(const std::string& what);

    // Statement of sql, prepared once per session; null with the error
    // recorded when it does not prepare.
    CArnwStatement* Prepare(std::string_view sql);
    // The same, made ready on a cluster's server with its first run, in the
    // same round trip (a statement that does not prepare then fails at its
    // run); on the embedded engine as Prepare.
    CArnwStatement* PrepareLater(std::string_view sql);
    // Runs sql with the values bound (no rows expected).
    bool Execute(const std::string& sql, const std::vector<CArnwValue>& values = {});
    // The same through CArnwStatement::Send: inside a transaction on a
    // cluster, without waiting for its outcome.
    bool Queue(std::string_view sql, const std::vector<CArnwValue>& values = {});
    // Waits for every statement sent ahead (Send, Prefetch); false at the
    // first that failed (recorded), the transaction doomed.
    bool Flush();

    // Transactions. Begin of the outermost level takes the write lock of the
    // database at once (BEGIN IMMEDIATE). Commit of a doomed transaction rolls
    // back and answers false. Commit at every level waits for the statements
    // sent ahead first, so that a failure among them fails that level.
    bool Begin();
    // The same for a write of one record, whose rows no other record shares:
    // on PostgreSQL it takes the record's write lock (recordLock, from the
    // data management) and the database's write lock in shared mode, so that
    // writes of different records go on together, while the writes of one
    // record, and those of the whole database (Begin: the schema, the list
    // of records), follow one another. On SQLite it is Begin.
    bool BeginRecord(long long recordLock);
    // Inside a write of one record, before it writes rows that several
    // records share (the database's own values of VqMeta, a master table):
    // takes their one lock, held to the end of the transaction. The record's
    // lock always comes first and this one last, so two writes never wait
    // for each other in a circle. Nothing to do on SQLite or in a write of
    // the whole database.
    bool LockSharedRows();
    // Refuses every write of this opening (Begin, BeginRecord) with the
    // message and code given, until Close: a database that this program may
    // read but must not write (one a newer version wrote).
    void RefuseWrites(const std::string& message, const char* code)
    {
        m_writeRefusal = message;
        m_writeRefusalCode = code;
    }
    bool RefusesWrites() const { return !m_writeRefusal.empty(); }
    // With waitSent false, an inner level ends without waiting for what was
    // sent ahead: a failure among it fails the outermost level, the whole
    // write, when it is waited for there (the outermost level always waits).
    bool Commit(bool waitSent = true);
    bool Rollback();
    int TransactionDepth() const { return m_depth; }
    // A number of its own for every outermost transaction or read of one
    // snapshot, of any session of the process: what was read under one
    // number was read in one snapshot.
    unsigned long long GetTransactionSerial() const { return m_transactionSerial; }

    // A read of one snapshot: every statement between BeginRead and EndRead
    // sees the database as one committed state, whatever other sessions
    // commit meanwhile (SQLite: a deferred transaction whose first read fixes
    // the snapshot; PostgreSQL: REPEATABLE READ, READ ONLY). Reads nest, and
    // inside a write transaction they are that transaction's. A write cannot
    // begin inside a read of one snapshot (refused, "ESA050"): it would see
    // the old snapshot or break it.
    bool BeginRead();
    bool EndRead();
    int ReadDepth() const { return m_readDepth; }
    // Marks the open transaction as failed.
    void Doom()
    {
        if (m_depth > 0)
            m_doomed = true;
    }
    bool IsDoomed() const { return m_doomed; }

    // Sets one value of the database's own table "VqMeta" (made by the data
    // management), in the words both engines speak: delete, then insert
    // (Queue: inside a transaction on a cluster, without waiting).
    bool SetMeta(const std::string& name, const std::string& value);
    // The database's own table "VqMeta" (Name, Value).
    static CArnwTableDef MetaTable();

    // Makes a table of its description (CREATE TABLE, IF NOT EXISTS when
    // asked) and adds a column of a kind ("INTEGER", "TEXT", "BLOB") to one.
    bool CreateTable(const CArnwTableDef& table, bool ifNotExists = true);
    // Rewrites a table without the row versions that earlier writes deleted
    // (VACUUM FULL on PostgreSQL, outside any transaction), so that what they
    // held leaves the server's files; false (recorded) when another session
    // holds the table (after a glance's wait) or is inside a transaction that
    // may still see the old rows. SQLite overwrites deleted rows itself
    // (secure_delete): nothing to do there.
    bool RewriteTable(const std::string& table);
    bool AddColumn(const std::string& table, const std::string& column, const std::string& typeWord);

    // Record locks that the server holds for this session and lets go when
    // the session ends, whatever ends it (PostgreSQL's session advisory
    // locks). 1 taken, 0 held by another session, -1 failure (recorded).
    // An SQLite session has none (-1): its locks are bytes of the file.
    int TryServerLock(long long id);
    void ServerUnlock(long long id);
    // 1 when the server still holds the lock for this session; 0 when it
    // lets it go (the connection ended: a restart, an administrator).
    int HoldsServerLock(long long id);
    // The session that holds a record lock of the server, as the server
    // shows it to this session's role. 1 answered (holder.held false when no
    // other session holds it now), -1 when it cannot be asked (recorded).
    int ServerLockHolder(long long id, CArnwLockSession& holder);

    // Schema questions, from the database itself. Failed (recorded) when the
    // question failed.
    ArnwAnswer TableExists(const std::string& table);
    // The table's columns in their order; empty when the table is missing.
    std::vector<std::string> TableColumns(const std::string& table);
    // The same with the declared type of each column ("INTEGER", "TEXT", "BLOB").
    std::vector<std::pair<std::string, std::string>> TableColumnTypes(const std::string& table);
    // The columns with their types of each of the tables (none for one that
    // is missing), in one question where the engine can (one round trip on
    // a cluster); false (recorded) when the question failed. What one call
    // found of a table is kept for this opening of the database, until this
    // session changes a schema (CreateTable, AddColumn, Execute): a table
    // another program changes meanwhile is told by the statements on it.
    using TableColumnList = std::vector<std::pair<std::string, std::string>>;
    bool TablesColumnTypes(const std::vector<std::string>& tables, std::vector<TableColumnList>& columns);

    // "\"name\"" for a checked identifier.
    static std::string Quote(std::string_view name)
    {
        std::string quoted;
        quoted.reserve(name.size() + 2);
        quoted += '"';
        quoted += name;
        quoted += '"';
        return quoted;
    }

    // Text form of a column value for storage: a plain column keeps the UTF-8
    // text; an enciphered column (ArnwGetColumnKind > 0) gets its sealed
    // bytes. Null stays null. False with the error recorded when the key is
    // missing.
    bool StoreText(std::string_view column, const std::string& utf8, CArnwValue& out);
    // The UTF-8 text of a stored value of column: a sealed value is opened.
    // False with the error recorded when it does not open or the key is lost.
    bool LoadText(std::string_view column, const CArnwValue& stored, std::string& utf8, bool& isNull);

    // The key of the enciphered columns, loaded from the key file on first
    // use; null with the error recorded when it cannot be loaded.
    const CArnwEncryptionKey* GetKey();
    // Uses a key given by the caller in place of the key file.
    void SetKey(const CArnwEncryptionKey& key) { m_key = key; }
    // The key file of the open database (in the key folder of the machine
    // settings, by the key ID the database records); empty when it names none.
    std::string GetKeyFile();
    // Records the engine's last error with a message naming what was done.
    int EngineFail(const char* what, const std::string& detail);

private:
    // Records why the doomed transaction goes no further, unless a failure
    // of it is recorded already: a connection the server ended is told by
    // the engine, in the user's words; anything else as done (what).
    void RecordDoomed(const char* what);
    static bool NewKeyId(std::string& id);
    bool ReadKeyId(std::string& id);
    void MoveLegacyKey();
    bool OpenCluster(const std::string& server, const std::string& name, bool create, bool keyed);
    // After the engine is open: the serial, and for a new keyed database its key ID.
    bool Opened(const std::string& newKeyId);

    bool BeginWrite(long long recordLock);
    // True when the session was opened by another process (the one this
    // process was forked from); OtherProcess records the refusal too.
    bool Foreign() const;
    bool OtherProcess() const;
    // From Close in another process: the engine goes without a word to the server.
    void LetGoOfParentsEngine();
    // Takes a kept connection of the native file (with cluster, of a
    // cluster's database, by its label) when the rules allow it.
    bool TakeKept(const std::string& native, bool cluster = false);
    // Prepare (later false) and PrepareLater.
    CArnwStatement* Prepared(std::string_view sql, bool later);
    // Keeps the connection when the rules allow it (from Close).
    void Keep();

    std::unique_ptr<CArnwEngine> m_engine;
    std::string m_file;
    std::string m_native;  // the SQLite file at the file system, empty on a cluster
    bool m_keptConnection = false;
    unsigned long long m_openDev = 0, m_openIno = 0;  // the file the connection opened
    long long m_checkedVersion = -1;  // the schema version of the noted checks
    std::vector<std::string> m_checked;
    std::map<std::string, TableColumnList, std::less<>> m_tableColumns;  // TablesColumnTypes, of this opening
    std::string m_server;
    std::string m_keyId;
    int m_depth = 0;
    int m_readDepth = 0;
    bool m_readTransaction = false;  // the outermost read began a transaction of its own
    bool m_recordWrite = false;      // the outermost write is one record's
    bool m_sharedRowsLocked = false;  // and it holds the lock of the shared rows
    bool m_doomed = false;
    // The thread's count of failures as the open transaction began: a
    // failure recorded after it is the transaction's.
    unsigned long long m_errorMark = 0;
    unsigned long long m_transactionSerial = 0;
    std::string m_writeRefusal;  // why every write is refused; empty when none is
    std::string m_writeRefusalCode;
    bool m_keyed = true;
    unsigned long m_serial = 0;
    long m_process = 0;  // the process that opened the session
    CArnwEncryptionKey m_key;
    CArnwStatementMap m_statements;
};

// Column types of the engine for the layer's value kinds.
const char* ArnwSqlInteger();
const char* ArnwSqlText();
const char* ArnwSqlBlob();
