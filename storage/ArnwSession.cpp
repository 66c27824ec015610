#include "storage/ArnwSession.h"

#include "storage/ArnwEngine.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kModule = "Arnwick";

// The name in VqMeta of the ID under which the database's key is kept.
const char* const kKeyIdName = "KeyID";

// What tells one file from another at the file system: a kept connection is
// taken again only for the same file, unchanged since it was kept.
struct FileIdentity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeSec = 0;
    long mtimeNsec = 0;
    mode_t mode = 0;
    bool operator==(const FileIdentity&) const = default;
};

bool IdentityOf(const std::string& native, FileIdentity& id)
{
    struct stat st;
    if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = st.st_size;
    id.mtimeSec = static_cast<long long>(st.st_mtim.tv_sec);
    id.mtimeNsec = st.st_mtim.tv_nsec;
    id.mode = st.st_mode;
    return true;
}

// A connection kept between openings, with its prepared statements: of an
// SQLite file (native, identity) or of a cluster's database (cluster, its
// label in native).
struct KeptConnection {
    std::string native;
    bool cluster = false;
    FileIdentity identity;
    std::string keyId;  // the key ID the database records, once read
    std::unique_ptr<CArnwEngine> engine;
    CArnwStatementMap statements;
    long long checkedVersion = -1;
    std::vector<std::string> checked;

    void Close()
    {
        statements.clear();  // before the engine they belong to
        engine.reset();
    }
};

// A few databases at a time: a desktop works in one business-operator
// database, now and then in a second one.
constexpr std::size_t kMaxKept = 4;

std::mutex g_keptMutex;

std::vector<KeptConnection>& Kept()
{
    static std::vector<KeptConnection>* kept = new std::vector<KeptConnection>();  // lives to the end of the process
    return *kept;
}

void CloseAllKept()
{
    for (KeptConnection& k : Kept())
        k.Close();
    Kept().clear();
}

// A kept connection must not cross fork (an SQLite connection may not, and
// a cluster's socket would be shared with the child): the kept ones are
// closed before it; connections in use stay with their sessions in the
// parent. They are
// closed when the program ends, too: the last connection of a database to
// close checkpoints it and removes its -wal, so that the database file alone
// holds every record (a copy of it is a backup).
void RegisterKeptHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ::pthread_atfork([] {
            g_keptMutex.lock();
            CloseAllKept();
        }, [] { g_keptMutex.unlock(); }, [] { g_keptMutex.unlock(); });
        std::atexit([] { CArnwSession1::CloseKeptConnections(); });
    });
}

}  // namespace

void CArnwSession1::CloseKeptConnections()
{
    std::lock_guard<std::mutex> guard(g_keptMutex);
    CloseAllKept();
}

namespace {

// Takes the kept connection of the native file (cluster false) or of the
// cluster's database (its label) out of the kept ones; false when none.
bool TakeOut(const std::string& native, bool cluster, KeptConnection& taken)
{
    std::lock_guard<std::mutex> guard(g_keptMutex);
    std::vector<KeptConnection>& kept = Kept();
    auto it = std::find_if(kept.begin(), kept.end(),
                           [&](const KeptConnection& k) { return k.cluster == cluster && k.native == native; });
    if (it == kept.end())
        return false;
    taken = std::move(*it);
    kept.erase(it);
    return true;
}

}  // namespace

bool CArnwSession1::TakeKept(const std::string& native, bool cluster)
{
    KeptConnection taken;
    if (!TakeOut(native, cluster, taken))
        return false;
    // A file: still the same one, readable and writable by this process, and
    // starting with a database header (read through the connection itself:
    // see CArnwEngine::DatabaseHeader). A cluster's database: nothing came
    // from the server while the connection lay unused; where the server
    // ended it (a restart, an administrator) or is about to, a new
    // connection serves instead.
    FileIdentity now;
    const bool usable =
        cluster ? taken.engine->StillUsable()
                : IdentityOf(native, now) && now == taken.identity && ::access(native.c_str(), R_OK | W_OK) == 0 &&
                      taken.engine->DatabaseHeader() == 1;
    if (!usable) {
        taken.Close();
        return false;
    }
    m_engine = std::move(taken.engine);
    m_statements = std::move(taken.statements);
    for (auto& entry : m_statements)
        entry.second->m_session = this;
    m_checkedVersion = taken.checkedVersion;
    m_checked = std::move(taken.checked);
    m_keyId = std::move(taken.keyId);
    m_keptConnection = true;
    if (!cluster) {
        m_openDev = now.dev;
        m_openIno = now.ino;
    }
    return true;
}

void CArnwSession1::Keep()
{
    if (!m_engine || Foreign() || !m_engine->Keepable() || !m_keyed || m_depth > 0 || m_readTransaction)
        return;
    const bool cluster = m_engine->IsCluster();
    if (!cluster && m_native.empty())
        return;
    KeptConnection k;
    // A file replaced since the opening is not the one the connection reads.
    if (!cluster && (!IdentityOf(m_native, k.identity) || k.identity.dev != m_openDev || k.identity.ino != m_openIno))
        return;
    for (auto& entry : m_statements)
        entry.second->Reset();
    k.native = cluster ? m_file : m_native;
    k.cluster = cluster;
    k.keyId = m_keyId;
    k.engine = std::move(m_engine);
    k.statements = std::move(m_statements);
    k.checkedVersion = m_checkedVersion;
    k.checked = std::move(m_checked);
    RegisterKeptHandlers();
    std::lock_guard<std::mutex> guard(g_keptMutex);
    std::vector<KeptConnection>& kept = Kept();
    // Each session that closes keeps its connection, also beside another of
    // the same database: a program that holds two sessions on one database
    // at once (the record list's and the open record's) finds a connection
    // for each at its next openings.
    if (kept.size() >= kMaxKept) {
        kept.front().Close();
        kept.erase(kept.begin());
    }
    kept.push_back(std::move(k));
}

bool CArnwSession1::IsChecked(const std::string& what)
{
    if (!m_engine || m_checked.empty() || Foreign())
        return false;
    const long long version = m_engine->SchemaVersion();
    if (version < 0 || version != m_checkedVersion) {
        m_checked.clear();
        return false;
    }
    return std::find(m_checked.begin(), m_checked.end(), what) != m_checked.end();
}

void CArnwSession1::NoteChecked(const std::string& what)
{
    if (!m_engine || Foreign())
        return;
    const long long version = m_engine->SchemaVersion();
    if (version < 0)
        return;  // an engine without a schema version keeps no notes
    if (version != m_checkedVersion) {
        m_checked.clear();
        m_checkedVersion = version;
    }
    if (std::find(m_checked.begin(), m_checked.end(), what) == m_checked.end())
        m_checked.push_back(what);
}

namespace {

// The ID of this process, read again in a forked child before it returns
// from fork: a session compares it at every statement, and asking the
// system each time would cost a call into the kernel.
long& ProcessSlot()
{
    static long pid = (::pthread_atfork(nullptr, nullptr, [] { ProcessSlot() = static_cast<long>(::getpid()); }),
                       static_cast<long>(::getpid()));
    return pid;
}

}  // namespace

long ArnwThisProcess() { return ProcessSlot(); }

bool CArnwSession1::IsOpen() const { return m_engine != nullptr && !Foreign(); }

bool CArnwSession1::Foreign() const { return m_engine != nullptr && m_process != ArnwThisProcess(); }

bool CArnwSession1::OtherProcess() const
{
    if (!Foreign())
        return false;
    DB_FAIL(kModule,
            "the database " + m_file +
                " was opened by the process this one was forked from: its connection is that process's, and a "
                "forked process opens the database anew with a connection of its own",
            DbCode::kNotOpen);
    return true;
}

void CArnwSession1::LetGoOfParentsEngine()
{
    // The connection is the parent's too: a cluster's socket is shared with
    // it, and an SQLite connection's state (its locks, the log's index) is
    // the parent's as it was at fork. Nothing of it is rolled back, kept or
    // ended here; an engine that cannot go quietly stays as it is.
    if (m_engine->Abandon())
        return;
    for (auto& entry : m_statements)
        (void)entry.second->m_stmt.release();
    (void)m_engine.release();
}

const char* ArnwSqlInteger() { return "INTEGER"; }
const char* ArnwSqlText() { return "TEXT"; }
const char* ArnwSqlBlob() { return "BLOB"; }

namespace {

constexpr int kWriteWaitMs = 60 * 1000;
int g_writeWaitMs = kWriteWaitMs;

}  // namespace

int ArnwWriteWaitMilliseconds() { return g_writeWaitMs; }
void ArnwSetWriteWaitMilliseconds(int milliseconds) { g_writeWaitMs = milliseconds > 0 ? milliseconds : kWriteWaitMs; }

// --- statements ------------------------------------------------------------------

CArnwStatement::CArnwStatement(CArnwSession1* session, std::unique_ptr<CArnwEngineStatement> stmt, std::string sql)
    : m_session(session), m_stmt(std::move(stmt)), m_sql(std::move(sql))
{
}

CArnwStatement::~CArnwStatement() = default;

bool CArnwStatement::Failed(const char* what)
{
    m_session->EngineFail(what, m_sql);
    return false;
}

bool CArnwStatement::Bind(int index, const CArnwValue& value)
{
    return m_stmt->Bind(index, value) || Failed("bind a parameter of");
}

CArnwStatement::StepResult CArnwStatement::Step()
{
    // A doomed transaction runs nothing more until it is rolled back: where
    // the engine has rolled it back by itself already, a statement would
    // be committed on its own, a part of a write that failed. The failure
    // that doomed it is the one to report.
    if (Refused())
        return Error;
    const StepResult result = m_stmt->Step();
    if (result == Error) {
        Failed("run");
        // A transaction that the engine will not go on with is lost whole.
        if (m_session->m_engine->TransactionBroken())
            m_session->Doom();
    }
    return result;
}

void CArnwStatement::Reset()
{
    if (!m_session->Foreign())
        m_stmt->Reset();
}

int CArnwStatement::ColumnCount() const { return m_stmt->ColumnCount(); }
std::string CArnwStatement::ColumnName(int column) const { return m_stmt->ColumnName(column); }
CArnwValue CArnwStatement::Column(int column) const { return m_stmt->Column(column); }
bool CArnwStatement::ColumnIsNull(int column) const { return m_stmt->ColumnIsNull(column); }
long long CArnwStatement::ColumnInt(int column) const { return m_stmt->ColumnInt(column); }
std::string CArnwStatement::ColumnText(int column) const { return m_stmt->ColumnText(column); }

bool CArnwStatement::Refused()
{
    CArnwSession1& s = *m_session;
    if (s.OtherProcess())
        return true;
    if (s.m_depth > 0 && !s.m_doomed && s.m_engine->TransactionBroken())
        s.Doom();
    if (!s.m_doomed)
        return false;
    s.RecordDoomed("a write of the transaction failed; nothing more runs in it until it is rolled back");
    return true;
}

void CArnwStatement::SendFailed()
{
    Failed("send");
    if (m_session->m_engine->TransactionBroken())
        m_session->Doom();
}

bool CArnwStatement::Send()
{
    if (Refused()) {
        Reset();
        return false;
    }
    const int sent = m_stmt->Send(false);
    if (sent < 0) {
        const StepResult result = Step();
        Reset();
        return result != Error;
    }
    if (sent == 0)
        SendFailed();
    Reset();
    return sent > 0;
}

bool CArnwStatement::Prefetch()
{
    if (Refused())
        return false;
    const int sent = m_stmt->Send(true);
    if (sent == 0)
        SendFailed();
    return sent != 0;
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

bool CArnwSession1::IsCluster() const { return m_engine && m_engine->IsCluster(); }

namespace {

// The failure of an opening after the engine's own failure: one told in the
// user's words (a file that is no database, a failing or full disk, a lost
// connection: any code but the engine's own) stands as it is; a fault of
// the engine says where it arose.
bool OpeningFailed(const std::string& file, const CCommErrorInfo& error, const DbFailure& parts)
{
    const std::string code = error.code.IsEmpty() ? DbCode::kEngine : error.code.GetString();
    if (code != DbCode::kEngine) {
        if (parts.code)
            return DB_FAILURE(kModule, parts);
        return DB_FAIL(kModule, error.message.GetString(), error.code.GetString());
    }
    return DB_FAIL(kModule, "cannot open the database " + file + ": " + error.message.GetString(), DbCode::kEngine);
}

}  // namespace

bool CArnwSession1::OpenDatabase(const std::string& server, const std::string& name, bool create, bool keyed)
{
    Close();
    if (!DbIsDatabaseName(name))
        return DB_FAIL(kModule, "\"" + name + "\" is no database name (ASCII letters, digits, _ and -)",
                       DbCode::kBadName);
    if (DbIsClusterServer(server)) {
        if (name == DbClusterCommonDatabase())
            return DB_FAIL(kModule, "\"" + name + "\" is the common database of the server " + DbServerForMessage(server),
                           DbCode::kBadName);
        return OpenCluster(server, name, create, keyed);
    }
    if (!DbCheckServerFolder(server, kModule))
        return false;
    if (!Open(DbDatabaseFile(server, name), create, keyed))
        return false;
    m_server = server;
    return true;
}

bool CArnwSession1::OpenCommon(const std::string& server, bool create)
{
    Close();
    if (DbIsClusterServer(server))
        return OpenCluster(server, DbClusterCommonDatabase(), create, false);
    if (!DbCheckServerFolder(server, kModule))
        return false;
    // A folder without its common database has none yet: not a wrong name.
    if (!create && DbFileState(DbCommonFile(server)) == 0)
        return DB_FAIL(kModule, DbNoCommonDatabaseText(server), DbCode::kNoDatabase);
    if (!Open(DbCommonFile(server), create, false))
        return false;
    m_server = server;
    return true;
}

bool CArnwSession1::OpenCluster(const std::string& server, const std::string& name, bool create, bool keyed)
{
    m_keyed = keyed;
    if (!DbClusterAllowsName(name))
        return DB_FAIL(kModule, "\"" + name + "\" cannot name a database of the server " + DbServerForMessage(server),
                       DbCode::kBadName);
    const std::string label = server + "/" + name;
    if (keyed && TakeKept(label, true)) {
        m_file = label;
        m_server = server;
        Opened("");
        return true;
    }
    // The key comes first, as for a file: a database is never made without
    // its key. It is not needed when the database exists already.
    std::string newKeyId;
    CArnwEncryptionKey newKey;
    if (create && keyed) {
        if (!NewKeyId(newKeyId) || !newKey.CreateFile(DbKeyFileOfId(newKeyId)))
            return false;
    }
    bool made = false;
    std::unique_ptr<CArnwEngine> engine = ArnwOpenPostgres(server, name, create, &made);
    if (!newKeyId.empty() && (!engine || !made)) {
        // The database was there already (it keeps its own key) or is not there at all.
        ::unlink(DbNativePath(DbKeyFileOfId(newKeyId)).c_str());
        newKeyId.clear();
    }
    if (!engine)
        return false;
    m_engine = std::move(engine);
    m_file = label;
    m_server = server;
    if (!newKeyId.empty())
        m_key = newKey;
    if (!Opened(newKeyId)) {
        const CCommErrorInfo error = CommCreateErrorInfo();
        const DbFailure parts = DbLastFailure();
        Close();
        if (made) {
            ArnwDropPostgres(server, name);
            if (!newKeyId.empty())
                ::unlink(DbNativePath(DbKeyFileOfId(newKeyId)).c_str());
        }
        return OpeningFailed(label, error, parts);
    }
    return true;
}

bool CArnwSession1::Opened(const std::string& newKeyId)
{
    static unsigned long serials = 0;
    m_serial = ++serials;
    m_process = ArnwThisProcess();
    if (newKeyId.empty())
        return true;
    m_keyId = newKeyId;
    return CreateTable(MetaTable()) && Execute("INSERT INTO \"VqMeta\" (\"Name\", \"Value\") VALUES (?, ?)",
                                               {CArnwValue::Str(kKeyIdName), CArnwValue::Str(newKeyId)});
}

bool CArnwSession1::Open(const std::string& file, bool create, bool keyed)
{
    Close();
    m_keyed = keyed;
    const int state = DbFileState(file);
    if (state < 0)
        return DB_FAIL(kModule, DbNoAccessToDatabaseText(file), DbCode::kNoAccess);
    if (state == 0 && !create)
        return DB_FAIL(kModule,
                       "データベース「" + file + "」がありません。サーバーのフォルダーとデータベースの名前を確かめてください。",
                       DbCode::kNoDatabase);
    const bool isNew = state == 0;
    const std::string native = DbNativePath(file);
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : file.substr(0, slash == 0 ? 1 : slash);
    if (!DbCheckLocalFolder(folder, kModule))
        return false;
    // The engine writes into the file and beside it (its -wal and -shm):
    // one this user may only read would open for reading, and the first
    // save would be refused in the engine's words.
    if (::access(DbNativePath(folder).c_str(), W_OK | X_OK) != 0)
        return DB_FAIL(kModule, DbReadOnlyFolderText(folder), DbCode::kNoAccess);
    if (!isNew && ::access(native.c_str(), W_OK) != 0)
        return DB_FAIL(kModule, DbNoAccessToDatabaseText(file), DbCode::kNoAccess);
    // A file without a database header (empty, or cut short within it) was
    // damaged or is another's: the engine refuses it and leaves it as it is.
    if (!isNew && keyed && TakeKept(native)) {
        m_file = file;
        m_native = native;
        Opened("");
        MoveLegacyKey();
        return true;
    }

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
        // engine gives its -wal and -shm files the same mode. The descriptor
        // is closed before any connection of this process holds the file.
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
    m_engine = ArnwOpenSqlite(file, native, !isNew);
    if (m_engine)
        m_file = file;
    if (!m_engine || !Opened(newKeyId)) {
        const CCommErrorInfo error = CommCreateErrorInfo();
        const DbFailure parts = DbLastFailure();
        Close();
        undoNew();
        return OpeningFailed(file, error, parts);
    }
    FileIdentity opened;
    if (IdentityOf(native, opened)) {  // from here on the connection may be kept at its close
        m_native = native;
        m_openDev = opened.dev;
        m_openIno = opened.ino;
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
    // A question that failed (a connection lost under it) tells its own
    // failure: it is no proof that the table is missing.
    const ArnwAnswer meta = TableExists("VqMeta");
    if (meta != ArnwAnswer::Yes)
        return meta == ArnwAnswer::No;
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
            if (CreateTable(MetaTable()) && Execute("INSERT INTO \"VqMeta\" (\"Name\", \"Value\") VALUES (?, ?)",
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
    if (m_keyId.empty() && m_engine && m_keyed && !Foreign()) {
        std::string id;
        if (ReadKeyId(id) && DbIsKeyId(id))
            m_keyId = id;
    }
    return m_keyId.empty() ? std::string() : DbKeyFileOfId(m_keyId);
}

void CArnwSession1::Close()
{
    m_tableColumns.clear();
    if (!m_engine)
        return;
    if (Foreign())
        LetGoOfParentsEngine();
    else if (m_depth > 0 || m_readTransaction)
        m_engine->RollbackWork();
    m_depth = 0;
    m_readDepth = 0;
    m_readTransaction = false;
    m_doomed = false;
    m_writeRefusal.clear();
    m_writeRefusalCode.clear();
    Keep();
    // Statements go before the engine they belong to.
    m_statements.clear();
    m_engine.reset();
    m_file.clear();
    m_native.clear();
    m_keptConnection = false;
    m_checkedVersion = -1;
    m_checked.clear();
    m_server.clear();
    m_keyId.clear();
    m_key.Clear();
}

void CArnwSession1::RecordDoomed(const char* what)
{
    if (DbFailedSince(m_errorMark))
        return;
    if (m_engine && m_engine->TransactionBroken()) {
        m_engine->Fail("go on with", "a transaction");
        if (DbFailedSince(m_errorMark))
            return;
    }
    DB_FAIL(kModule, what, DbCode::kWriteFailed);
}

int CArnwSession1::EngineFail(const char* what, const std::string& detail)
{
    if (!m_engine)
        return DB_FAIL(kModule, std::string("cannot ") + what + " \"" + detail + "\": no open database",
                       DbCode::kNotOpen);
    return m_engine->Fail(what, detail);
}

CArnwStatement* CArnwSession1::Prepare(std::string_view sql) { return Prepared(sql, false); }

CArnwStatement* CArnwSession1::PrepareLater(std::string_view sql) { return Prepared(sql, true); }

CArnwStatement* CArnwSession1::Prepared(std::string_view view, bool later)
{
    if (OtherProcess())
        return nullptr;
    if (!m_engine) {
        DB_FAIL(kModule, "no open database for \"" + std::string(view) + "\"", DbCode::kNotOpen);
        return nullptr;
    }
    auto found = m_statements.find(view);
    if (found != m_statements.end())
        return found->second.get();
    const std::string sql(view);
    std::unique_ptr<CArnwEngineStatement> stmt = later ? m_engine->PrepareLater(sql) : m_engine->Prepare(sql);
    if (!stmt) {
        if (m_engine->TransactionBroken())
            Doom();
        return nullptr;
    }
    auto owned = std::unique_ptr<CArnwStatement>(new CArnwStatement(this, std::move(stmt), sql));
    CArnwStatement* result = owned.get();
    m_statements.emplace(result->m_sql, std::move(owned));  // the key views the statement's own text
    return result;
}

bool CArnwSession1::Queue(std::string_view sql, const std::vector<CArnwValue>& values)
{
    CArnwStatement* stmt = PrepareLater(sql);
    bool ok = stmt != nullptr;
    if (ok) {
        stmt->Reset();
        for (std::size_t i = 0; ok && i < values.size(); ++i)
            ok = stmt->Bind(static_cast<int>(i) + 1, values[i]);
        ok = ok ? stmt->Send() : (stmt->Reset(), false);
    }
    if (!ok)
        Doom();
    return ok;
}

bool CArnwSession1::Flush()
{
    if (OtherProcess())
        return false;
    if (!m_engine || m_engine->Flush())
        return true;
    Doom();
    return false;
}

bool CArnwSession1::Execute(const std::string& sql, const std::vector<CArnwValue>& values)
{
    m_tableColumns.clear();  // it may change a table
    CArnwStatement* stmt = Prepare(sql);
    if (!stmt || !stmt->Run(values)) {
        Doom();
        return false;
    }
    return true;
}

namespace {

// The serials of every session of the process are one count: what a model
// knows of a snapshot of one opening is never taken for another's.
unsigned long long NextTransactionSerial()
{
    static std::atomic<unsigned long long> serial{0};
    return ++serial;
}

}  // namespace

bool CArnwSession1::BeginRead()
{
    if (OtherProcess())
        return false;
    if (!m_engine)
        return DB_FAIL(kModule, "no open database to read from", DbCode::kNotOpen);
    if (m_readDepth == 0 && m_depth == 0) {
        if (!m_engine->BeginRead())
            return false;
        m_readTransaction = true;
        m_transactionSerial = NextTransactionSerial();
    }
    ++m_readDepth;
    return true;
}

bool CArnwSession1::EndRead()
{
    if (OtherProcess())
        return false;
    if (!m_engine || m_readDepth == 0)
        return DB_FAIL(kModule, "the end of a read that did not begin", DbCode::kUsage);
    if (--m_readDepth == 0 && m_readTransaction) {
        m_readTransaction = false;
        // Nothing was written: ending the transaction only lets the snapshot go.
        m_engine->RollbackWork();
    }
    return true;
}

bool CArnwSession1::Begin() { return BeginWrite(0); }

bool CArnwSession1::BeginRecord(long long recordLock) { return BeginWrite(recordLock); }

bool CArnwSession1::BeginWrite(long long recordLock)
{
    if (OtherProcess())
        return false;
    if (!m_engine)
        return DB_FAIL(kModule, "no open database to begin a transaction on", DbCode::kNotOpen);
    if (m_readTransaction)
        return DB_FAIL(kModule, "a write cannot begin inside a read of one snapshot", DbCode::kUsage);
    if (!m_writeRefusal.empty())
        return DB_FAIL(kModule, m_writeRefusal, m_writeRefusalCode.c_str());
    if (m_depth == 0) {
        m_errorMark = CommErrorSerial();
        if (!m_engine->BeginWrite(recordLock))
            return false;
        m_transactionSerial = NextTransactionSerial();
        m_doomed = false;
        m_recordWrite = recordLock != 0;
        m_sharedRowsLocked = false;
    }
    ++m_depth;
    return true;
}

bool CArnwSession1::LockSharedRows()
{
    if (OtherProcess())
        return false;
    if (!m_engine || m_depth == 0)
        return DB_FAIL(kModule, "the rows of several records are locked only inside a write", DbCode::kUsage);
    if (!m_recordWrite || m_sharedRowsLocked)
        return true;
    if (!m_engine->LockSharedRows()) {
        Doom();
        return false;
    }
    m_sharedRowsLocked = true;
    return true;
}

bool CArnwSession1::Commit(bool waitSent)
{
    if (OtherProcess())
        return false;
    if (!m_engine || m_depth == 0)
        return DB_FAIL(kModule, "commit without a transaction", DbCode::kNotOpen);
    // What was sent ahead belongs to this level: a failure of it fails it.
    if ((waitSent || m_depth == 1) && (!m_engine->Flush() || m_engine->TransactionBroken()))
        m_doomed = true;
    if (--m_depth > 0)
        return !m_doomed;
    if (m_doomed) {
        // The error of the write that failed is kept; the outcome is named
        // (while the engine still knows what the write was) only when
        // nothing of it was recorded.
        RecordDoomed("a write of the transaction failed; it was rolled back");
        m_engine->RollbackWork();
        m_doomed = false;
        return false;
    }
    if (!m_engine->CommitWork())
        return false;
    DbSaveScope::NoteCommitted();
    return true;
}

bool CArnwSession1::Rollback()
{
    if (OtherProcess())
        return false;
    if (!m_engine || m_depth == 0)
        return DB_FAIL(kModule, "rollback without a transaction", DbCode::kNotOpen);
    if (--m_depth > 0) {
        // An inner level cannot undo its part alone: the whole transaction fails.
        m_doomed = true;
        return true;
    }
    m_engine->RollbackWork();
    m_doomed = false;
    return true;
}

CArnwTableDef CArnwSession1::MetaTable()
{
    return CArnwTableDef("VqMeta").Column("Name", ArnwType::Text).Column("Value", ArnwType::Text).PrimaryKey({"Name"});
}

bool CArnwSession1::SetMeta(const std::string& name, const std::string& value)
{
    return Queue("DELETE FROM \"VqMeta\" WHERE \"Name\" = ?", {CArnwValue::Str(name)}) &&
           Queue("INSERT INTO \"VqMeta\" (\"Name\", \"Value\") VALUES (?, ?)",
                 {CArnwValue::Str(name), CArnwValue::Str(value)});
}

bool CArnwSession1::CreateTable(const CArnwTableDef& table, bool ifNotExists)
{
    m_tableColumns.clear();
    if (OtherProcess())
        return false;
    if (!m_engine)
        return DB_FAIL(kModule, "no open database to make the table " + table.Name() + " in", DbCode::kNotOpen);
    if (ifNotExists) {
        const ArnwAnswer there = TableExists(table.Name());
        if (there != ArnwAnswer::No)
            return there == ArnwAnswer::Yes;
    }
    // Made in a transaction of its own when none is open, so that two
    // programs making it at once follow one another.
    const bool own = m_depth == 0 && !m_readTransaction;
    if (own && !Begin())
        return false;
    bool ok;
    const ArnwAnswer there = ifNotExists ? TableExists(table.Name()) : ArnwAnswer::No;
    if (there == ArnwAnswer::No)
        ok = Execute(m_engine->CreateTableSql(table, ifNotExists));
    else
        ok = there == ArnwAnswer::Yes;
    if (!ok)
        Doom();
    if (own) {
        if (ok)
            ok = Commit();
        else
            Rollback();
    }
    return ok;
}

bool CArnwSession1::RewriteTable(const std::string& table)
{
    if (OtherProcess())
        return false;
    if (!m_engine)
        return DB_FAIL(kModule, "no open database to rewrite the table " + table + " of", DbCode::kNotOpen);
    if (m_depth > 0 || m_readTransaction)
        return DB_FAIL(kModule, "the table " + table + " is rewritten only outside a transaction", DbCode::kUsage);
    return m_engine->RewriteTable(table);
}

bool CArnwSession1::AddColumn(const std::string& table, const std::string& column, const std::string& typeWord)
{
    m_tableColumns.clear();
    if (OtherProcess())
        return false;
    if (!m_engine)
        return DB_FAIL(kModule, "no open database to add a column to " + table, DbCode::kNotOpen);
    ArnwType type;
    if (!ArnwTypeOfWord(typeWord, type))
        return DB_FAIL(kModule, "the column " + column + " has no kind of the layer (" + typeWord + ")",
                       DbCode::kSchema);
    return Execute(m_engine->AddColumnSql(table, column, type));
}

int CArnwSession1::HasDatabase(const std::string& name)
{
    if (OtherProcess())
        return -1;
    if (!m_engine) {
        DB_FAIL(kModule, "no open database to ask the server", DbCode::kNotOpen);
        return -1;
    }
    return m_engine->HasDatabase(name);
}

int CArnwSession1::TryServerLock(long long id)
{
    if (OtherProcess())
        return -1;
    if (!m_engine) {
        DB_FAIL(kModule, "no open database to lock in", DbCode::kNotOpen);
        return -1;
    }
    return m_engine->TryServerLock(id);
}

int CArnwSession1::HoldsServerLock(long long id)
{
    // A lock held for another process's session is not this process's.
    if (!m_engine || Foreign())
        return 0;
    return m_engine->HoldsServerLock(id);
}

int CArnwSession1::ServerLockHolder(long long id, CArnwLockSession& holder)
{
    holder = CArnwLockSession();
    if (OtherProcess())
        return -1;
    if (!m_engine) {
        DB_FAIL(kModule, "no open database to ask the server", DbCode::kNotOpen);
        return -1;
    }
    return m_engine->ServerLockHolder(id, holder);
}

void CArnwSession1::ServerUnlock(long long id)
{
    if (m_engine && !Foreign())
        m_engine->ServerUnlock(id);
}

ArnwAnswer CArnwSession1::TableExists(const std::string& table)
{
    if (OtherProcess())
        return ArnwAnswer::Failed;
    if (!m_engine) {
        DB_FAIL(kModule, "no open database to look for the table " + table + " in", DbCode::kNotOpen);
        return ArnwAnswer::Failed;
    }
    const ArnwAnswer answer = m_engine->TableExists(table);
    // A question that failed inside a transaction may have ended it.
    if (answer == ArnwAnswer::Failed && m_engine->TransactionBroken())
        Doom();
    return answer;
}

std::vector<std::string> CArnwSession1::TableColumns(const std::string& table)
{
    std::vector<std::string> columns;
    for (auto& [name, type] : TableColumnTypes(table))
        columns.push_back(std::move(name));
    return columns;
}

bool CArnwSession1::TablesColumnTypes(const std::vector<std::string>& tables, std::vector<TableColumnList>& columns)
{
    columns.clear();
    if (OtherProcess())
        return false;
    if (!m_engine)
        return DB_FAIL(kModule, "no open database to look for its tables in", DbCode::kNotOpen);
    bool known = true;
    for (const std::string& t : tables) {
        const auto found = m_tableColumns.find(t);
        known = known && found != m_tableColumns.end();
        if (known)
            columns.push_back(found->second);
    }
    if (known)
        return true;
    columns.clear();
    if (m_engine->TablesColumnTypes(tables, columns)) {
        for (std::size_t i = 0; i < tables.size() && i < columns.size(); ++i)
            if (!columns[i].empty())
                m_tableColumns[tables[i]] = columns[i];
        return true;
    }
    if (m_engine->TransactionBroken())
        Doom();
    return false;
}

std::vector<std::pair<std::string, std::string>> CArnwSession1::TableColumnTypes(const std::string& table)
{
    if (!m_engine || OtherProcess())
        return {};
    return m_engine->TableColumnTypes(table);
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
    // A read of the key ID that fails (the connection lost under it) is
    // told as it is, not as a database without a key.
    std::string id;
    if (m_keyId.empty() && !ReadKeyId(id))
        return nullptr;
    const std::string keyFile = GetKeyFile();
    if (keyFile.empty()) {
        DB_FAIL(kModule,
                "データベース「" + m_file + "」に暗号鍵の ID がありません。このシステムのデータベースか確かめてください。",
                DbCode::kKeyMissing);
        return nullptr;
    }
    if (!m_key.LoadFile(keyFile))
        return nullptr;
    return &m_key;
}

bool CArnwSession1::StoreText(std::string_view column, const std::string& utf8, CArnwValue& out)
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

bool CArnwSession1::LoadText(std::string_view column, const CArnwValue& stored, std::string& utf8, bool& isNull)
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
        return DB_FAIL(kModule,
                       "暗号化された列「" + std::string(column) +
                           "」に暗号化されていない値があります。データベースのファイルを確かめてください。",
                       DbCode::kDecipher);
    const CArnwEncryptionKey* key = GetKey();
    if (!key)
        return false;
    if (!key->Decipher(stored.GetBytes(), utf8))
        return DB_FAIL(kModule,
                       "暗号化された列「" + std::string(column) + "」の値がデータベース「" + m_file +
                           "」の鍵で開けません。鍵ファイルがこのデータベースのものか確かめてください。",
                       DbCode::kDecipher);
    return true;
}
