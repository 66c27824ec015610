// The embedded engine: one SQLite file per database.
#include "storage/ArnwEngine.h"

#include "storage/DbError.h"
#include "storage/DbPath.h"

#include <sqlite3.h>

#include <cstring>
#include <sys/stat.h>
#include <time.h>

namespace {

const char* const kModule = "Arnwick";

// How long a statement waits for another program's lock before it gives
// up; a write waits for the write lock as long as ArnwWriteWaitMilliseconds.
constexpr int kBusyTimeoutMs = 5000;

// The bound of a database's log (its -wal file), 64 MiB; tests lower it.
constexpr long long kLogBoundBytes = 64LL * 1024 * 1024;
long long g_logBoundBytes = kLogBoundBytes;

long long NowMilliseconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The busy handler of a checkpoint: it waits, a few milliseconds at a
// time, until its moment (milliseconds of NowMilliseconds) has come.
int WaitUntil(void* until, int)
{
    const long long left = *static_cast<const long long*>(until) - NowMilliseconds();
    if (left <= 0)
        return 0;
    const timespec pause{0, (left < 5 ? left : 5) * 1000000L};
    ::nanosleep(&pause, nullptr);
    return 1;
}

const char* CodeOf(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY: return DbCode::kNoAccess;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return DbCode::kNotDatabase;
    case SQLITE_CANTOPEN: return DbCode::kNoDatabase;
    case SQLITE_IOERR: return DbCode::kIoError;
    case SQLITE_FULL: return DbCode::kDiskFull;
    case SQLITE_BUSY: return DbCode::kBusy;
    default: return DbCode::kEngine;
    }
}

// The message of a file that starts as a database but is damaged (cut short,
// overwritten): the engine's reason, and what to do.
std::string DamagedText(const std::string& file, const char* reason)
{
    return "データベース「" + file + "」は壊れています（" + reason +
           "）。このデータフォルダーを使うプログラムをすべて終えてから、データベースをバックアップから戻してください。";
}

const char* SqliteTypeName(ArnwType type) { return ArnwTypeWord(type); }
std::string SqliteNumberedKey(const std::string& quotedName) { return quotedName + " INTEGER PRIMARY KEY"; }

class CSqliteEngine;

class CSqliteStatement : public CArnwEngineStatement {
public:
    CSqliteStatement(CSqliteEngine& engine, sqlite3_stmt* stmt) : m_engine(engine), m_stmt(stmt) {}
    ~CSqliteStatement() override { sqlite3_finalize(m_stmt); }

    bool Bind(int index, const CArnwValue& value) override;
    CArnwStatement::StepResult Step() override;
    void Reset() override
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    int ColumnCount() override { return sqlite3_column_count(m_stmt); }
    std::string ColumnName(int column) override
    {
        const char* name = sqlite3_column_name(m_stmt, column);
        return name ? name : "";
    }
    CArnwValue Column(int column) const override;
    bool ColumnIsNull(int column) const override { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    long long ColumnInt(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    std::string ColumnText(int column) const override
    {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
    }

private:
    CSqliteEngine& m_engine;
    sqlite3_stmt* m_stmt;
};

class CSqliteEngine : public CArnwEngine {
public:
    CSqliteEngine(sqlite3* db, std::string file) : m_db(db), m_file(std::move(file))
    {
        const char* name = sqlite3_db_filename(m_db, "main");
        if (name && *name)
            m_log = sqlite3_filename_wal(name);
    }
    ~CSqliteEngine() override
    {
        if (m_inTransaction)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        // Statements are finalised by their owners first (the session's cache).
        sqlite3_finalize(m_schemaVersion);
        sqlite3_close(m_db);
    }

    bool IsCluster() const override { return false; }
    bool Keepable() const override { return true; }

    int DatabaseHeader() override
    {
        // The engine's own descriptor of the file: a descriptor of ours,
        // opened and closed beside the connection, would drop the locks the
        // engine holds on the file for this process (POSIX locks belong to
        // the process and go with any close of the file), and another program
        // would take itself for the last one on the database.
        sqlite3_file* f = nullptr;
        if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
            return -1;
        static const char header[16] = "SQLite format 3";  // with its closing zero byte
        char head[sizeof header];
        const int rc = f->pMethods->xRead(f, head, sizeof head, 0);
        if (rc == SQLITE_IOERR_SHORT_READ)
            return 0;
        if (rc != SQLITE_OK)
            return -1;
        return std::memcmp(head, header, sizeof head) == 0 ? 1 : 0;
    }

    long long SchemaVersion() override
    {
        if (!m_schemaVersion &&
            sqlite3_prepare_v3(m_db, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT, &m_schemaVersion,
                               nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_schemaVersion);
            m_schemaVersion = nullptr;
            return -1;
        }
        const long long version =
            sqlite3_step(m_schemaVersion) == SQLITE_ROW ? sqlite3_column_int64(m_schemaVersion, 0) : -1;
        sqlite3_reset(m_schemaVersion);
        return version;
    }

    std::unique_ptr<CArnwEngineStatement> Prepare(const std::string& sql) override
    {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &stmt, &tail);
        if (rc != SQLITE_OK || !stmt) {
            sqlite3_finalize(stmt);
            Fail("prepare", sql);
            return nullptr;
        }
        return std::make_unique<CSqliteStatement>(*this, stmt);
    }

    // One writer at a time on the file, whatever it writes. The programs of
    // a machine queue for it: a full record's save holds it a good part of
    // a second, so a write waits as long as one on a cluster.
    bool BeginWrite(long long recordLock) override
    {
        // A write of one record is a save; one of the whole database (an
        // opening that makes its tables, a new record) is not, and is not
        // worded as one.
        m_recordWrite = recordLock != 0;
        const int wait = ArnwWriteWaitMilliseconds();
        sqlite3_busy_timeout(m_db, wait);
        const int rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        if ((rc & 0xFF) == SQLITE_BUSY)
            return DB_FAILURE(kModule, DbBusyFailure(m_file, false, wait / 1000, m_recordWrite));
        if (rc != SQLITE_OK)
            return Fail("begin", "a transaction");
        m_inTransaction = true;
        return true;
    }

    bool BeginRead() override
    {
        m_recordWrite = false;
        // A deferred transaction takes its snapshot at its first read: read
        // at once, so that the snapshot is the state of now.
        if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            return Fail("begin", "a read transaction");
        if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int failed = Fail("read", "the schema");
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
        m_inTransaction = true;
        return true;
    }

    bool CommitWork() override
    {
        m_inTransaction = false;
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("commit", "a transaction");
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        BoundLog();
        return true;
    }

    // After a commit: a log past its bound is written into the database and
    // emptied. The engine's own checkpoints (a thousand pages) copy what
    // they may without waiting, but start the log again from its beginning
    // only at a moment when no program reads from it, and with the programs
    // of a machine working on one database some program always does: the
    // log grew by gigabytes. This checkpoint waits for those reads to end
    // (new ones read the database itself then) and cuts the log to nothing.
    // It holds the database's write lock while it waits, so it waits a
    // tenth of a write's wait at most: a save of another program queued
    // behind it keeps nearly all of its own wait, and this program's save,
    // committed already, returns that much later at most. When the time
    // passes the log stays as it is (a read that outlasts it, a program
    // that hangs in one), and this connection tries again once the log has
    // grown by another bound: the saves meanwhile do not wait each time.
    void BoundLog()
    {
        struct stat st;
        if (m_log.empty() || ::stat(m_log.c_str(), &st) != 0)
            return;
        if (st.st_size <= g_logBoundBytes) {
            m_nextLogCheckpoint = 0;  // emptied meanwhile, by this program or another
            return;
        }
        if (st.st_size <= m_nextLogCheckpoint)
            return;
        long long until = NowMilliseconds() + ArnwWriteWaitMilliseconds() / 10;
        sqlite3_busy_handler(m_db, WaitUntil, &until);
        const int rc = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        m_nextLogCheckpoint = rc == SQLITE_OK ? 0 : static_cast<long long>(st.st_size) + g_logBoundBytes;
    }

    void RollbackWork() override
    {
        m_inTransaction = false;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    // The engine rolls the whole transaction back by itself on some failures
    // (a full disk, an I/O error, no memory, some busy cases) and goes on
    // without one: every statement after it would be committed on its own.
    bool TransactionBroken() const override { return m_inTransaction && sqlite3_get_autocommit(m_db) != 0; }

    // A table of the main schema under this exact name (as the schema's own
    // rows compare it: case counts), not a view. The table list looks the
    // name up in the schema SQLite holds in memory; a select on the schema's
    // rows would read all of them, some 500,000 instructions for the 500
    // tables of a full database at every question. The schema's own table is
    // in the list but not among the schema's rows; an SQLite without the
    // list asks the rows.
    ArnwAnswer TableExists(const std::string& table) override
    {
        std::vector<std::pair<std::string, std::string>> listed;
        const int asked = QueryOrFail("SELECT name, type FROM pragma_table_list(?) WHERE schema = 'main'", table, listed);
        if (asked < 0) {
            if (QueryOrFail("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", table, listed) <= 0) {
                Fail("ask for", "the table " + table);
                return ArnwAnswer::Failed;
            }
            return listed.empty() ? ArnwAnswer::No : ArnwAnswer::Yes;
        }
        if (asked == 0) {
            Fail("ask for", "the table " + table);
            return ArnwAnswer::Failed;
        }
        for (const auto& [name, type] : listed)
            if (name == table && type != "view" && name != "sqlite_schema" && name != "sqlite_master")
                return ArnwAnswer::Yes;
        return ArnwAnswer::No;
    }

    std::vector<std::pair<std::string, std::string>> TableColumnTypes(const std::string& table) override
    {
        return Query("SELECT name, type FROM pragma_table_info(?)", table);
    }

    std::string CreateTableSql(const CArnwTableDef& table, bool ifNotExists) const override
    {
        return table.Render(ifNotExists, SqliteTypeName, SqliteNumberedKey);
    }

    std::string AddColumnSql(const std::string& table, const std::string& column, ArnwType type) const override
    {
        return "ALTER TABLE " + CArnwSession1::Quote(table) + " ADD COLUMN " + CArnwSession1::Quote(column) + " " +
               SqliteTypeName(type);
    }

    int HasDatabase(const std::string& name) override
    {
        // The databases of a folder are the files beside this one.
        const std::size_t slash = m_file.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : m_file.substr(0, slash);
        const int state = DbFileState(DbDatabaseFile(folder, name));
        if (state < 0)
            DB_FAIL(kModule, DbNoAccessToDatabaseText(DbDatabaseFile(folder, name)), DbCode::kNoAccess);
        return state;
    }

    int Fail(const char* what, const std::string& detail) override
    {
        const int rc = sqlite3_extended_errcode(m_db);
        if ((rc & 0xFF) == SQLITE_BUSY)
            return DB_FAILURE(kModule, DbBusyFailure(m_file, false, kBusyTimeoutMs / 1000, false));
        if (CodeOf(rc) == DbCode::kNotDatabase)
            return DB_FAIL(kModule, DamagedText(m_file, sqlite3_errmsg(m_db)), DbCode::kNotDatabase);
        // A save's statement or its commit.
        const bool saving = m_recordWrite && (m_inTransaction || std::strcmp(what, "commit") == 0);
        // The disk of the data folder is full, or it fails to read or write
        // (at any step: a statement, the commit, the opening's settings):
        // told in the user's words, with what to do, the engine's reason
        // after it and no statement.
        if ((rc & 0xFF) == SQLITE_FULL || (rc & 0xFF) == SQLITE_IOERR) {
            DbFailure f = (rc & 0xFF) == SQLITE_FULL ? DbDiskFullFailure(m_file, false, saving)
                                                     : DbIoFailure(m_file, false, saving);
            f.reason = sqlite3_errmsg(m_db);
            return DB_FAILURE(kModule, f);
        }
        // The statement text names tables and columns only; values are bound.
        return DB_FAIL(kModule, std::string("cannot ") + what + " \"" + detail + "\": " + sqlite3_errmsg(m_db),
                       CodeOf(rc));
    }

    // The rows of a schema question: one or two text columns.
    std::vector<std::pair<std::string, std::string>> Query(const char* sql, const std::string& argument)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        QueryOrFail(sql, argument, rows);
        return rows;
    }

    // The rows of a query of one text argument, each with its first two
    // columns: 1 read, -1 (no rows) when the query does not compile (an
    // engine without what it asks), 0 (no rows) when it failed while it ran
    // (a failing disk, a lock held past the wait): the engine's error is then
    // the last.
    int QueryOrFail(const char* sql, const std::string& argument, std::vector<std::pair<std::string, std::string>>& rows)
    {
        rows.clear();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            // A schema that cannot be read fails here too: not for want of
            // the question.
            const int rc = sqlite3_errcode(m_db);
            sqlite3_finalize(stmt);
            return rc == SQLITE_ERROR ? -1 : 0;
        }
        sqlite3_bind_text(stmt, 1, argument.data(), static_cast<int>(argument.size()), SQLITE_TRANSIENT);
        const int n = sqlite3_column_count(stmt);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto text = [&](int c) {
                const unsigned char* t = sqlite3_column_text(stmt, c);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            rows.emplace_back(text(0), n > 1 ? text(1) : std::string());
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            rows.clear();
            return 0;
        }
        return 1;
    }

private:
    sqlite3* m_db;
    std::string m_file;
    std::string m_log;  // the log beside the file (its -wal), as the file system names it
    long long m_nextLogCheckpoint = 0;  // after a checkpoint that could not empty the log: the size to try again at
    bool m_inTransaction = false;
    bool m_recordWrite = false;  // the write open or last begun is of one record
    sqlite3_stmt* m_schemaVersion = nullptr;
};

bool CSqliteStatement::Bind(int index, const CArnwValue& value)
{
    int rc = SQLITE_OK;
    switch (value.GetKind()) {
    case CArnwValue::Null: rc = sqlite3_bind_null(m_stmt, index); break;
    case CArnwValue::Integer: rc = sqlite3_bind_int64(m_stmt, index, value.GetInt()); break;
    case CArnwValue::Text:
        rc = sqlite3_bind_text(m_stmt, index, value.GetBytes().data(), static_cast<int>(value.GetBytes().size()),
                               SQLITE_TRANSIENT);
        break;
    case CArnwValue::Blob:
        rc = sqlite3_bind_blob(m_stmt, index, value.GetBytes().data(), static_cast<int>(value.GetBytes().size()),
                               SQLITE_TRANSIENT);
        break;
    }
    return rc == SQLITE_OK;
}

CArnwStatement::StepResult CSqliteStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return CArnwStatement::Row;
    if (rc == SQLITE_DONE)
        return CArnwStatement::Done;
    return CArnwStatement::Error;
}

CArnwValue CSqliteStatement::Column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL: return CArnwValue();
    case SQLITE_INTEGER: return CArnwValue::Int(sqlite3_column_int64(m_stmt, column));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return CArnwValue::Bytes(std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)));
    }
    default: return CArnwValue::Str(ColumnText(column));
    }
}

}  // namespace

std::unique_ptr<CArnwEngine> ArnwOpenSqlite(const std::string& file, const std::string& native, bool existing)
{
    // The engine counts the memory it holds under a lock of the whole
    // process at each allocation unless told not to before its first use;
    // nothing here asks for the count. Once a use has begun (another part of
    // the process) the engine refuses the setting and keeps counting.
    static const bool uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)uncounted;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(native.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        if ((rc & 0xFF) == SQLITE_IOERR || (rc & 0xFF) == SQLITE_FULL) {
            DbFailure f = (rc & 0xFF) == SQLITE_FULL ? DbDiskFullFailure(file, false, false) : DbIoFailure(file, false, false);
            f.reason = reason;
            DB_FAILURE(kModule, f);
            return nullptr;
        }
        DB_FAIL(kModule, "cannot open the database " + file + ": " + reason, CodeOf(rc));
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A double-quoted name is a name only: left to its default, the engine
    // reads the quoted name of a missing column (one another program dropped)
    // as a text, so that a query gives the column's name as its value.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, static_cast<int*>(nullptr));
    auto engine = std::make_unique<CSqliteEngine>(db, file);
    // Opening reads nothing yet: the header is looked at before the first
    // statement could write one.
    if (existing) {
        const int header = engine->DatabaseHeader();
        if (header == 0) {
            DB_FAIL(kModule,
                    "ファイル「" + file +
                        "」はデータベースではありません（データベースの見出しで始まっていません）。壊れているか、"
                        "ほかのファイルです。サーバーのフォルダーのファイルを確かめてください。",
                    DbCode::kNotDatabase);
            return nullptr;
        }
        if (header < 0) {
            DB_FAIL(kModule, "the database " + file + " cannot be read", DbCode::kEngine);
            return nullptr;
        }
    }
    // The first statement reads the file: a file that is no database fails here.
    // Deleted rows are overwritten with zeros, whatever the library was built
    // with: a save that seals a plain text leaves none in the file.
    // A log started again from its beginning is cut back to its bound (the
    // engine keeps the file's size otherwise).
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(g_logBoundBytes);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON", "PRAGMA synchronous=NORMAL",
                               "PRAGMA secure_delete=ON", limit.c_str()})
        if (sqlite3_exec(db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            engine->Fail("run", pragma);
            return nullptr;
        }
    return engine;
}

long long ArnwLogBoundBytes() { return g_logBoundBytes; }
void ArnwSetLogBoundBytes(long long bytes) { g_logBoundBytes = bytes > 0 ? bytes : kLogBoundBytes; }
