#include "storage/ArnwSession.h"

#include "storage/DbError.h"
#include "storage/DbPath.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kModule = "Arnwick";

// The name in VqMeta of the ID under which the database's key is kept.
const char* const kKeyIdName = "KeyID";

// How long a session waits for another writer before it gives up.
constexpr int kBusyTimeoutMs = 5000;

const char* CodeOf(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY: return DbCode::kNoAccess;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return DbCode::kNotDatabase;
    case SQLITE_CANTOPEN: return DbCode::kNoDatabase;
    default: return DbCode::kEngine;
    }
}

}  // namespace

const char* ArnwSqlInteger() { return "INTEGER"; }
const char* ArnwSqlText() { return "TEXT"; }
const char* ArnwSqlBlob() { return "BLOB"; }

// --- statements ------------------------------------------------------------------

CArnwStatement::~CArnwStatement() { sqlite3_finalize(m_stmt); }

bool CArnwStatement::Bind(int index, const CArnwValue& value)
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
    if (rc != SQLITE_OK)
        return m_session->EngineFail("bind a parameter of", m_sql);
    return true;
}

CArnwStatement::StepResult CArnwStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return Row;
    if (rc == SQLITE_DONE)
        return Done;
    m_session->EngineFail("run", m_sql);
    return Error;
}

void CArnwStatement::Reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int CArnwStatement::ColumnCount() const { return sqlite3_column_count(m_stmt); }

std::string CArnwStatement::ColumnName(int column) const
{
    const char* name = sqlite3_column_name(m_stmt, column);
    return name ? name : "";
}

CArnwValue CArnwStatement::Column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL: return CArnwValue();
    case SQLITE_INTEGER: return CArnwValue::Int(sqlite3_column_int64(m_stmt, column));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return CArnwValue::Bytes(std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)));
    }
    default: {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return CArnwValue::Str(std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)));
    }
    }
}

bool CArnwStatement::ColumnIsNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

long long CArnwStatement::ColumnInt(int column) const { return sqlite3_column_int64(m_stmt, column); }

std::string CArnwStatement::ColumnText(int column) const
{
    const unsigned char* text = sqlite3_column_text(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

bool CArnwStatement::Run(const std::vector<CArnwValue>& values)
{
    Reset();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!Bind(static_cast<int>(i) + 1, values[i])) {
            Reset();
            return false;
        }
    const StepResult result = Step();
    Reset();
    return result != Error;
}

// --- sessions -------------------------------------------------------------------

CArnwSession1::CArnwSession1() = default;

CArnwSession1::~CArnwSession1() { Close(); }

bool CArnwSession1::Open(const std::string& file, bool create, bool keyed)
{
    Close();
    m_keyed = keyed;
    const int state = DbFileState(file);
    if (state < 0)
        return DB_FAIL(kModule, "access to the database " + file + " is denied", DbCode::kNoAccess);
    if (state == 0 && !create)
        return DB_FAIL(kModule, "the database " + file + " does not exist", DbCode::kNoDatabase);
    const bool isNew = state == 0;
    const std::string native = DbNativePath(file);

    std::string newKeyId;
    if (isNew && keyed) {
        // The key comes first: a database never exists without its key. It
        // lies outside the server folder, under an ID the database keeps.
        if (!NewKeyId(newKeyId) || !m_key.CreateFile(DbKeyFileOfId(newKeyId)))
            return false;
    }
    auto undoNew = [&] {
        if (!isNew)
            return;
        ::unlink(native.c_str());
        if (!newKeyId.empty())
            ::unlink(DbNativePath(DbKeyFileOfId(newKeyId)).c_str());
    };
    if (isNew) {
        // The file is made for its owner only before the engine opens it; the
        // engine gives its -wal and -shm files the same mode.
        const int fd = ::open(native.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int err = errno;
            m_key.Clear();
            undoNew();
            return DB_FAIL(kModule, "cannot make the database " + file + ": " + std::strerror(err),
                           err == EACCES || err == EPERM ? DbCode::kNoAccess : DbCode::kEngine);
        }
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(native.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        m_key.Clear();
        undoNew();
        return DB_FAIL(kModule, "cannot open the database " + file + ": " + reason, CodeOf(rc));
    }
    m_file = file;
    static unsigned long serials = 0;
    m_serial = ++serials;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // The first statement reads the file: a file that is no database fails here.
    bool ok =
        Execute("PRAGMA journal_mode=WAL") && Execute("PRAGMA foreign_keys=ON") && Execute("PRAGMA synchronous=NORMAL");
    if (ok && !newKeyId.empty()) {
        ok = Execute("CREATE TABLE IF NOT EXISTS \"VqMeta\" (\"Name\" TEXT PRIMARY KEY, \"Value\" TEXT)") &&
             Execute("INSERT INTO \"VqMeta\" (\"Name\", \"Value\") VALUES (?, ?)",
                     {CArnwValue::Str(kKeyIdName), CArnwValue::Str(newKeyId)});
        m_keyId = newKeyId;
    }
    if (!ok) {
        const CCommErrorInfo error = CommCreateErrorInfo();
        Close();
        undoNew();
        return DB_FAIL(kModule, "cannot open the database " + file + ": " + error.message.GetString(),
                       error.code.IsEmpty() ? DbCode::kEngine : error.code.GetString());
    }
    if (!isNew && keyed)
        MoveLegacyKey();
    return true;
}

bool CArnwSession1::NewKeyId(std::string& id)
{
    if (!DbSodiumReady())
        return false;
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    id = hex;
    return true;
}

bool CArnwSession1::ReadKeyId(std::string& id)
{
    id.clear();
    if (!TableExists("VqMeta"))
        return true;
    CArnwStatement* read = Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = ?");
    if (!read)
        return false;
    read->Reset();
    read->Bind(1, CArnwValue::Str(kKeyIdName));
    const CArnwStatement::StepResult step = read->Step();
    if (step == CArnwStatement::Row)
        id = read->ColumnText(0);
    read->Reset();
    return step != CArnwStatement::Error;
}

void CArnwSession1::MoveLegacyKey()
{
    // A database of the older layout keeps its key beside itself: the key
    // moves into the key folder under a new ID, and the file beside the
    // database goes. Anything that fails leaves the database as it was; the
    // first enciphered column then says what is wrong.
    const CCommErrorInfo before = CommCreateErrorInfo();
    std::string id;
    const std::string legacy = DbLegacyKeyFile(m_file);
    if (ReadKeyId(id) && id.empty() && DbFileState(legacy) != 0) {
        CArnwEncryptionKey key;
        std::string newId;
        if (key.LoadFile(legacy) && NewKeyId(newId) && key.SaveNewFile(DbKeyFileOfId(newId))) {
            if (Execute("CREATE TABLE IF NOT EXISTS \"VqMeta\" (\"Name\" TEXT PRIMARY KEY, \"Value\" TEXT)") &&
                Execute("INSERT INTO \"VqMeta\" (\"Name\", \"Value\") VALUES (?, ?)",
                        {CArnwValue::Str(kKeyIdName), CArnwValue::Str(newId)})) {
                ::unlink(DbNativePath(legacy).c_str());
                m_keyId = newId;
            } else {
                ::unlink(DbNativePath(DbKeyFileOfId(newId)).c_str());
            }
        }
    }
    if (before.IsError())
        DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
    else
        DbClearError();
}

std::string CArnwSession1::GetKeyFile()
{
    if (m_keyId.empty() && m_db && m_keyed) {
        std::string id;
        if (ReadKeyId(id) && DbIsKeyId(id))
            m_keyId = id;
    }
    return m_keyId.empty() ? std::string() : DbKeyFileOfId(m_keyId);
}

void CArnwSession1::Close()
{
    if (!m_db)
        return;
    if (m_depth > 0 || m_readTransaction)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_depth = 0;
    m_readDepth = 0;
    m_readTransaction = false;
    m_doomed = false;
    m_statements.clear();
    sqlite3_close(m_db);
    m_db = nullptr;
    m_file.clear();
    m_keyId.clear();
    m_key.Clear();
}

int CArnwSession1::EngineFail(const char* what, const std::string& detail)
{
    const int rc = m_db ? sqlite3_extended_errcode(m_db) : SQLITE_MISUSE;
    const std::string reason = m_db ? sqlite3_errmsg(m_db) : "no open database";
    // The statement text names tables and columns only; values are bound.
    return DB_FAIL(kModule, std::string("cannot ") + what + " \"" + detail + "\": " + reason, CodeOf(rc));
}

CArnwStatement* CArnwSession1::Prepare(const std::string& sql)
{
    if (!m_db) {
        DB_FAIL(kModule, "no open database for \"" + sql + "\"", DbCode::kNotOpen);
        return nullptr;
    }
    auto found = m_statements.find(sql);
    if (found != m_statements.end())
        return found->second.get();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail);
    if (rc != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        EngineFail("prepare", sql);
        return nullptr;
    }
    auto owned = std::unique_ptr<CArnwStatement>(new CArnwStatement(this, stmt, sql));
    CArnwStatement* result = owned.get();
    m_statements.emplace(sql, std::move(owned));
    return result;
}

bool CArnwSession1::Execute(const std::string& sql, const std::vector<CArnwValue>& values)
{
    CArnwStatement* stmt = Prepare(sql);
    if (!stmt || !stmt->Run(values)) {
        Doom();
        return false;
    }
    return true;
}

bool CArnwSession1::BeginRead()
{
    if (!m_db)
        return DB_FAIL(kModule, "no open database to read from", DbCode::kNotOpen);
    if (m_readDepth == 0 && m_depth == 0) {
        // A deferred transaction takes its snapshot at its first read: read
        // at once, so that the snapshot is the state of now.
        if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            return EngineFail("begin", "a read transaction");
        if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int failed = EngineFail("read", "the schema");
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
        m_readTransaction = true;
    }
    ++m_readDepth;
    return true;
}

bool CArnwSession1::EndRead()
{
    if (!m_db || m_readDepth == 0)
        return DB_FAIL(kModule, "the end of a read that did not begin", DbCode::kUsage);
    if (--m_readDepth == 0 && m_readTransaction) {
        m_readTransaction = false;
        // Nothing was written: ending the transaction only lets the snapshot go.
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return true;
}

bool CArnwSession1::Begin()
{
    if (!m_db)
        return DB_FAIL(kModule, "no open database to begin a transaction on", DbCode::kNotOpen);
    if (m_readTransaction)
        return DB_FAIL(kModule, "a write cannot begin inside a read of one snapshot", DbCode::kUsage);
    if (m_depth == 0) {
        if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return EngineFail("begin", "a transaction");
        m_doomed = false;
    }
    ++m_depth;
    return true;
}

bool CArnwSession1::Commit()
{
    if (!m_db || m_depth == 0)
        return DB_FAIL(kModule, "commit without a transaction", DbCode::kNotOpen);
    if (--m_depth > 0)
        return !m_doomed;
    if (m_doomed) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_doomed = false;
        // Keep the error of the write that failed; name the outcome only when
        // nothing was recorded.
        if (!CommCreateErrorInfo().IsError())
            DB_FAIL(kModule, "a write of the transaction failed; it was rolled back", DbCode::kWriteFailed);
        return false;
    }
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        EngineFail("commit", "a transaction");
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

bool CArnwSession1::Rollback()
{
    if (!m_db || m_depth == 0)
        return DB_FAIL(kModule, "rollback without a transaction", DbCode::kNotOpen);
    if (--m_depth > 0) {
        // An inner level cannot undo its part alone: the whole transaction fails.
        m_doomed = true;
        return true;
    }
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_doomed = false;
    return true;
}

bool CArnwSession1::SetMeta(const std::string& name, const std::string& value)
{
    return Execute("DELETE FROM \"VqMeta\" WHERE \"Name\" = ?", {CArnwValue::Str(name)}) &&
           Execute("INSERT INTO \"VqMeta\" (\"Name\", \"Value\") VALUES (?, ?)",
                   {CArnwValue::Str(name), CArnwValue::Str(value)});
}

bool CArnwSession1::TableExists(const std::string& table)
{
    CArnwStatement* stmt = Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?");
    if (!stmt)
        return false;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Str(table));
    const bool found = stmt->Step() == CArnwStatement::Row;
    stmt->Reset();
    return found;
}

std::vector<std::string> CArnwSession1::TableColumns(const std::string& table)
{
    std::vector<std::string> columns;
    CArnwStatement* stmt = Prepare("SELECT name FROM pragma_table_info(?)");
    if (!stmt)
        return columns;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Str(table));
    while (stmt->Step() == CArnwStatement::Row)
        columns.push_back(stmt->ColumnText(0));
    stmt->Reset();
    return columns;
}

std::vector<std::pair<std::string, std::string>> CArnwSession1::TableColumnTypes(const std::string& table)
{
    std::vector<std::pair<std::string, std::string>> columns;
    CArnwStatement* stmt = Prepare("SELECT name, type FROM pragma_table_info(?)");
    if (!stmt)
        return columns;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Str(table));
    while (stmt->Step() == CArnwStatement::Row)
        columns.emplace_back(stmt->ColumnText(0), stmt->ColumnText(1));
    stmt->Reset();
    return columns;
}

const CArnwEncryptionKey* CArnwSession1::GetKey()
{
    if (m_key.IsSet())
        return &m_key;
    if (m_file.empty()) {
        DB_FAIL(kModule, "no open database for an enciphered column", DbCode::kNotOpen);
        return nullptr;
    }
    if (!m_keyed) {
        DB_FAIL(kModule, "the database " + m_file + " has no key for enciphered columns", DbCode::kKeyMissing);
        return nullptr;
    }
    const std::string keyFile = GetKeyFile();
    if (keyFile.empty()) {
        DB_FAIL(kModule, "the database " + m_file + " names no key of its enciphered columns (its key ID is missing)",
                DbCode::kKeyMissing);
        return nullptr;
    }
    if (!m_key.LoadFile(keyFile))
        return nullptr;
    return &m_key;
}

bool CArnwSession1::StoreText(const std::string& column, const std::string& utf8, CArnwValue& out)
{
    if (ArnwGetColumnKind(column) == 0) {
        out = CArnwValue::Str(utf8);
        return true;
    }
    const CArnwEncryptionKey* key = GetKey();
    std::string sealed;
    if (!key || !key->Encipher(utf8, sealed))
        return false;
    out = CArnwValue::Bytes(std::move(sealed));
    return true;
}

bool CArnwSession1::LoadText(const std::string& column, const CArnwValue& stored, std::string& utf8, bool& isNull)
{
    utf8.clear();
    isNull = stored.IsNull();
    if (isNull)
        return true;
    if (ArnwGetColumnKind(column) == 0) {
        if (stored.GetKind() == CArnwValue::Integer)
            utf8 = std::to_string(stored.GetInt());
        else
            utf8 = stored.GetBytes();
        return true;
    }
    if (stored.GetKind() != CArnwValue::Blob)
        return DB_FAIL(kModule, "the enciphered column " + column + " holds a plain value", DbCode::kDecipher);
    const CArnwEncryptionKey* key = GetKey();
    if (!key)
        return false;
    if (!key->Decipher(stored.GetBytes(), utf8))
        return DB_FAIL(kModule,
                       "a value of the enciphered column " + column + " does not open with the key of " + m_file,
                       DbCode::kDecipher);
    return true;
}
