// The engine on a PostgreSQL cluster (libpq): one connection per session,
// one database of the cluster per business-operator database.
//
// The connection (ArnwPostgres.h) names the database and leaves every
// credential to libpq. A session then waits at most 5 seconds for a lock
// (lock_timeout, as SQLite's busy timeout), and its notices are dropped.
//
// Statements are prepared once per session on the server, as named prepared
// statements, and run with their values bound: whole numbers and texts in
// text form, sealed values as binary. Results are read whole.
//
// Transactions: a write begins with the write locks of the database,
// transaction advisory locks of its own: a write of one record takes that
// record's lock and the database's write lock shared, so that desktops
// saving different records go on together; a write of the whole database
// takes the database's write lock alone. A write waits 60 seconds for them.
// A read of one snapshot is REPEATABLE READ, READ ONLY. After a failed statement the server refuses the rest of the
// transaction: the session dooms it (CArnwSession1), and the first error is
// the one reported.
//
// Record locks are session advisory locks: the server lets go of them when
// the session ends, however it ends (a closed connection, a killed process,
// a lost network), so no lock outlives its holder.
//
// Errors are the layer's codes by the server's SQLSTATE, never by its
// (translated) message texts; a connection that fails is told apart by asking
// the server (PQping, then the cluster's list of databases).
#include "storage/ArnwPostgres.h"

#include "storage/ArnwEngine.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "platform/text/Locale.h"

#include <libpq-fe.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <time.h>

namespace {

const char* const kModule = "Arnwick";

// --- the client library, loaded when a cluster is first met -----------------------------
//
// The layer does not link PostgreSQL's client library: every process would
// load it at its start, with the twenty-odd libraries it needs (TLS,
// Kerberos, LDAP and theirs), whether it opens a cluster or not; on SQLite
// alone that was some 17 million instructions of the loader's work before
// `main`. The engine loads it at its first use of a cluster and calls it
// through the pointers below, named as libpq names its functions, with the
// types of libpq's own header.
// clang-format off
#define ARNW_LIBPQ_FUNCTIONS(X)                                                                                    \
    X(PQclear) X(PQcmdStatus) X(PQconnectPoll) X(PQconnectStartParams) X(PQconnectionNeedsPassword)               \
    X(PQconnectionUsedPassword) X(PQconninfo) X(PQconninfoFree) X(PQdescribePrepared) X(PQerrorMessage) X(PQexec) \
    X(PQexecParams) X(PQexecPrepared) X(PQfinish) X(PQfname) X(PQfreemem) X(PQftype) X(PQgetisnull)             \
    X(PQgetlength) X(PQgetvalue) X(PQnfields) X(PQntuples) X(PQparameterStatus) X(PQping) X(PQpingParams)       \
    X(PQprepare) X(PQresultErrorField) X(PQresultStatus) X(PQserverVersion) X(PQsetNoticeProcessor) X(PQsocket)  \
    X(PQstatus) X(PQtransactionStatus) X(PQunescapeBytea)
// clang-format on

namespace pq {
#define ARNW_LIBPQ_POINTER(name) decltype(&::name) name = nullptr;
ARNW_LIBPQ_FUNCTIONS(ARNW_LIBPQ_POINTER)
#undef ARNW_LIBPQ_POINTER
}  // namespace pq

// The library's name as the loader finds it: libpq's interface version,
// the same since PostgreSQL 8.0.
constexpr const char* kLibpq = "libpq.so.5";

// The write locks of a database, transaction advisory locks under the tag
// of this program's locks: the database's write lock, exclusive for a write
// of the whole database and shared for a write of one record; the lock of
// the rows that several records share. Record locks are the tag plus 2^40
// and more, a record's write lock the tag plus 2^41 and more
// (PravDataManage.cpp), so no record's lock is ever one of these.
constexpr long long kWriteLock = 0x5651000000000001LL;
constexpr long long kSharedRowsLock = 0x5651000000000002LL;

// How long a session waits for a lock (as SQLite's busy timeout), outside
// the writes.
constexpr const char* kLockTimeout = "5s";
constexpr int kLockTimeoutSeconds = 5;  // the same, as messages say it

// How long a write waits for its locks before it gives up: a full record's
// save holds its locks some 0.6 s alone, several times that when eight
// desktops save at once on a small server, and a write of the whole
// database (the schema brought up to date) waits for every save under way.
constexpr const char* kWriteLockTimeout = "60s";

// How long the rewrite of a table waits for it: no longer than a glance. A
// table that another session holds (a reader, a write under way, a backup
// that dumps the database) is rewritten later, and whoever waits behind the
// rewrite for that table waits no longer either.
constexpr const char* kRewriteLockTimeout = "100ms";

constexpr int kDefaultConnectSeconds = kArnwPgConnectSeconds;

// PostgreSQL's type numbers of the columns the layer reads.
enum : Oid { kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23 };

// The first line of a libpq or server message, without "FATAL:" and blanks.
std::string FirstLine(const char* message)
{
    std::string text = message ? message : "";
    const std::size_t nl = text.find('\n');
    if (nl != std::string::npos)
        text.resize(nl);
    for (const char* prefix : {"FATAL:", "ERROR:"})
        if (text.rfind(prefix, 0) == 0)
            text.erase(0, std::strlen(prefix));
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.erase(text.begin());
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.pop_back();
    return text.empty() ? std::string("no reason given") : text;
}

// The layer's code of a server error.
const char* CodeOfState(const std::string& state, bool connectionLost)
{
    if (connectionLost || state.rfind("08", 0) == 0 || state == "57P01" || state == "57P02" || state == "57P03")
        return DbCode::kNoServer;
    if (state == "42501" || state.rfind("28", 0) == 0)
        return DbCode::kNoAccess;
    if (state == "3D000")
        return DbCode::kNoDatabase;
    if (state == "42P04")
        return DbCode::kExists;
    if (state == "55P03")
        return DbCode::kBusy;
    return DbCode::kEngine;
}

struct CParams {
    std::vector<const char*> keys, values;
    explicit CParams(const CArnwPgTarget& t)
    {
        for (std::size_t i = 0; i < t.keys.size(); ++i) {
            keys.push_back(t.keys[i].c_str());
            values.push_back(t.values[i].c_str());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
    }
};

std::string Option(PGconn* conn, const char* name)
{
    std::string value;
    PQconninfoOption* options = pq::PQconninfo(conn);
    for (PQconninfoOption* o = options; o && o->keyword; ++o)
        if (std::strcmp(o->keyword, name) == 0 && o->val)
            value = o->val;
    pq::PQconninfoFree(options);
    return value;
}

void Quiet(void*, const char*) {}

// Waits for a connection begun with PQconnectStartParams until it is made
// or fails; false when the time runs out.
bool Complete(PGconn* conn, int seconds)
{
    auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    };
    const long long deadline = now() + static_cast<long long>(seconds) * 1000;
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    for (;;) {
        if (state == PGRES_POLLING_OK)
            return true;
        if (state == PGRES_POLLING_FAILED)
            return true;  // PQstatus tells
        const long long left = deadline - now();
        if (left <= 0)
            return false;
        pollfd fd{pq::PQsocket(conn), static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int r = ::poll(&fd, 1, static_cast<int>(left));
        if (r < 0 && errno != EINTR)
            return true;
        if (r == 0)
            return false;
        state = pq::PQconnectPoll(conn);
    }
}

// Connects to target: the TLS rule applied to what libpq resolved. Answers
// the connection (maybe failed: PQstatus) and the parameters it was made with.
PGconn* Connect(CArnwPgTarget& target, bool& timedOut)
{
    timedOut = false;
    for (int attempt = 0;; ++attempt) {
        CParams p(target);
        PGconn* conn = pq::PQconnectStartParams(p.keys.data(), p.values.data(), 0);
        if (!conn || pq::PQstatus(conn) == CONNECTION_BAD)
            return conn;
        // What the service and the environment gave is known now, before
        // anything is sent to the server.
        const std::string force =
            ArnwPgSslModeToForce(Option(conn, "host"), Option(conn, "hostaddr"), Option(conn, "sslmode"));
        if (!force.empty() && attempt == 0) {
            pq::PQfinish(conn);
            target.Set("sslmode", force);
            continue;
        }
        const int seconds = std::atoi(Option(conn, "connect_timeout").c_str());
        if (!Complete(conn, seconds > 0 ? seconds : kDefaultConnectSeconds)) {
            timedOut = true;
            pq::PQfinish(conn);
            return nullptr;
        }
        return conn;
    }
}

// Gives target the sslmode the TLS rule asks for, from what libpq resolves
// of it (a connection begun and ended before anything is sent).
void ApplyTlsRule(CArnwPgTarget& target)
{
    CParams p(target);
    PGconn* conn = pq::PQconnectStartParams(p.keys.data(), p.values.data(), 0);
    if (conn && pq::PQstatus(conn) != CONNECTION_BAD) {
        const std::string force =
            ArnwPgSslModeToForce(Option(conn, "host"), Option(conn, "hostaddr"), Option(conn, "sslmode"));
        if (!force.empty())
            target.Set("sslmode", force);
    }
    pq::PQfinish(conn);
}

// The connection target with another database of the same cluster.
CArnwPgTarget WithDatabase(const CArnwPgTarget& target, const std::string& database)
{
    CArnwPgTarget other = target;
    other.Set("dbname", database);
    return other;
}

PGconn* ConnectOk(CArnwPgTarget target)
{
    bool timedOut = false;
    PGconn* conn = Connect(target, timedOut);
    if (conn && pq::PQstatus(conn) != CONNECTION_OK) {
        pq::PQfinish(conn);
        return nullptr;
    }
    if (conn)
        pq::PQsetNoticeProcessor(conn, Quiet, nullptr);
    return conn;
}

// A connection to some database of the cluster other than database, for
// what is done from outside a database (making one, asking the list).
PGconn* AnyConnection(const CArnwPgTarget& target, const std::string& database)
{
    for (const char* other : {DbClusterCommonDatabase(), "postgres", "template1"})
        if (database != other)
            if (PGconn* conn = ConnectOk(WithDatabase(target, other)))
                return conn;
    return nullptr;
}

// 1 when the cluster lists database, 0 when it does not, -1 when that
// cannot be asked.
int ListsDatabase(PGconn* conn, const std::string& database)
{
    const char* values[] = {database.c_str()};
    PGresult* r = pq::PQexecParams(conn, "SELECT 1 FROM pg_catalog.pg_database WHERE datname = $1", 1, nullptr, values,
                                   nullptr, nullptr, 0);
    const int answer = pq::PQresultStatus(r) != PGRES_TUPLES_OK ? -1 : pq::PQntuples(r) > 0 ? 1 : 0;
    pq::PQclear(r);
    return answer;
}

// The server's or the client library's own reason, in the user's language
// where the client library has it (its messages come in the locale's
// character set), as CP932.
std::string ServerReason(const std::string& reason) { return TextCodesetToCp932(reason, TextUserCodeset().c_str()); }

// Loads the client library and finds its functions, once for the process
// (it stays loaded); false, with the failure reported, when it cannot.
bool LoadLibpq()
{
    static const std::string failure = []() -> std::string {
        void* library = ::dlopen(kLibpq, RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return ::dlerror();
#define ARNW_LIBPQ_FIND(name)                                                 \
    pq::name = reinterpret_cast<decltype(pq::name)>(::dlsym(library, #name)); \
    if (!pq::name)                                                            \
        return std::string(kLibpq) + ": " #name " not found";
        ARNW_LIBPQ_FUNCTIONS(ARNW_LIBPQ_FIND)
#undef ARNW_LIBPQ_FIND
        return "";
    }();
    if (failure.empty())
        return true;
    DB_FAIL(kModule,
            "PostgreSQL のクライアントライブラリ（" + std::string(kLibpq) + "）を読み込めません（" +
                ServerReason(failure) + "）。パッケージ libpq5 を入れてください。",
            DbCode::kEngine);
    return false;
}

std::string UnreachableText(const std::string& server)
{
    return "データベースサーバー「" + server +
           "」に接続できません。サーバーが動いているか、接続サービスファイル（pg_service.conf）のホストとポートを"
           "確かめてください。";
}

std::string UnusableSettingsText(const std::string& server)
{
    return "データベースサーバー「" + server +
           "」の接続設定が使えません。接続サービスファイル（pg_service.conf）のサービスを確かめてください。";
}

std::string NoServerNameText(const std::string& server, const std::string& why)
{
    return "「" + server + "」はデータベースサーバーの名前になっていません（" + why + "）。設定のサーバーを" +
           DbClusterNameAdvice() + "で書いてください。";
}

// The server refused the password that libpq sent: it came from the user's
// password file, unless the connection's settings gave one (the service,
// PGPASSWORD), and that is where to look.
std::string PasswordRefusedText(const std::string& server, PGconn* failed)
{
    const std::string role = Option(failed, "user");
    const std::string where = "ホスト「" + Option(failed, "host") + "」、ポート「" + Option(failed, "port") +
                              "」、ロール「" + role + "」";
    std::string text = "データベースサーバー「" + server + "」がロール「" + role + "」のパスワードを受け付けませんでした。";
    if (!Option(failed, "password").empty())
        return text + "接続サービスファイル（pg_service.conf）か環境変数 PGPASSWORD にある" + where +
               "のパスワードを確かめてください。";
    return text + "このユーザーのパスワードファイル「" + TextCodesetToCp932(Option(failed, "passfile"), "UTF-8") +
           "」（モード 0600）の、" + where + "の行のパスワードを確かめてください。";
}

// Records why a connection to database failed; answers its code.
const char* ConnectFailure(const std::string& server, const std::string& database, CArnwPgTarget target, PGconn* failed,
                           bool timedOut)
{
    const std::string label = server + "/" + database;
    const std::string reason =
        timedOut ? std::string("no answer in time") : FirstLine(failed ? pq::PQerrorMessage(failed) : "out of memory");
    if (target.Get("connect_timeout").empty())
        target.Set("connect_timeout", std::to_string(kDefaultConnectSeconds));
    CParams p(target);
    const PGPing ping = pq::PQpingParams(p.keys.data(), p.values.data(), 0);
    const char* code = DbCode::kEngine;
    std::string what;
    if (ping == PQPING_NO_RESPONSE || ping == PQPING_REJECT) {
        code = DbCode::kNoServer;
        what = UnreachableText(server);
    } else if (ping == PQPING_NO_ATTEMPT) {
        code = DbCode::kBadName;
        what = UnusableSettingsText(server);
    } else if (failed && pq::PQconnectionNeedsPassword(failed)) {
        code = DbCode::kNoAccess;
        what = "データベースサーバー「" + server +
               "」がパスワードを求めていますが、パスワードファイル（~/.pgpass、モード 0600）にも接続サービスにも"
               "ありません。このユーザーのパスワードファイルに書いてください。";
    } else if (PGconn* probe = AnyConnection(target, database)) {
        const int listed = ListsDatabase(probe, database);
        pq::PQfinish(probe);
        code = listed == 0 ? DbCode::kNoDatabase : DbCode::kNoAccess;
        if (listed == 0 && database == DbClusterCommonDatabase())
            what = DbNoCommonDatabaseText(server);
        else if (listed == 0)
            what = "データベース「" + label + "」がサーバーにありません。データベースの名前を確かめてください。";
        else
            what = "データベースサーバー「" + server + "」がデータベース「" + database +
                   "」への接続を断りました。管理者にロールの権限（CONNECT）と pg_hba.conf を確かめてもらってください。";
    } else if (failed && pq::PQconnectionUsedPassword(failed)) {
        // No database of the cluster lets the role in with that password.
        code = DbCode::kNoAccess;
        what = PasswordRefusedText(server, failed);
    } else {
        code = DbCode::kNoAccess;
        what = "データベースサーバー「" + server +
               "」が接続を断りました（ユーザーかパスワード）。管理者にロールと pg_hba.conf を確かめてもらってください。";
    }
    DB_FAIL(kModule, what + "\n（" + ServerReason(reason) + "）", code);
    return code;
}

// Makes database on the cluster; made false when another program made it
// meanwhile.
bool CreateDatabase(const std::string& server, const CArnwPgTarget& target, const std::string& database, bool& made)
{
    made = false;
    PGconn* conn = AnyConnection(target, database);
    if (!conn)
        return DB_FAIL(kModule, "no database of the server " + server + " can be reached to make " + database + " from",
                       DbCode::kNoAccess);
    // The name is one that DbClusterAllowsName let through: letters, digits,
    // '_' and '-' only. Texts compare and sort by their bytes (collation C),
    // as SQLite compares them.
    const std::string sql =
        "CREATE DATABASE \"" + database + "\" TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'";
    PGresult* r = pq::PQexec(conn, sql.c_str());
    bool ok = pq::PQresultStatus(r) == PGRES_COMMAND_OK;
    if (ok) {
        made = true;
    } else {
        const char* s = pq::PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const std::string state = s ? s : "";
        if (state == "42P04") {
            ok = true;  // made by another program since it was found missing
        } else {
            const char* code = CodeOfState(state, pq::PQstatus(conn) == CONNECTION_BAD);
            DB_FAIL(kModule,
                    "cannot make the database " + server + "/" + database + ": " +
                        FirstLine(pq::PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY)),
                    state == "42501" ? DbCode::kNoAccess : code);
        }
    }
    pq::PQclear(r);
    pq::PQfinish(conn);
    return ok;
}

class CPgEngine;

class CPgStatement : public CArnwEngineStatement {
public:
    CPgStatement(CPgEngine& engine, std::string name, int count) : m_engine(engine), m_name(std::move(name))
    {
        m_values.resize(static_cast<std::size_t>(count));
        m_isNull.assign(static_cast<std::size_t>(count), true);
        m_formats.assign(static_cast<std::size_t>(count), 0);
    }
    ~CPgStatement() override;

    bool Bind(int index, const CArnwValue& value) override;
    CArnwStatement::StepResult Step() override;
    void Reset() override
    {
        pq::PQclear(m_result);
        m_result = nullptr;
        m_row = -1;
        m_isNull.assign(m_isNull.size(), true);
    }
    int ColumnCount() override
    {
        if (m_result)
            return pq::PQnfields(m_result);
        Describe();
        return static_cast<int>(m_names.size());
    }
    std::string ColumnName(int column) override
    {
        if (m_result)
            return pq::PQfname(m_result, column);
        Describe();
        return column >= 0 && static_cast<std::size_t>(column) < m_names.size() ? m_names[column] : std::string();
    }
    CArnwValue Column(int column) const override;
    bool ColumnIsNull(int column) const override { return !Here(column) || pq::PQgetisnull(m_result, m_row, column); }
    long long ColumnInt(int column) const override
    {
        if (ColumnIsNull(column))
            return 0;
        if (pq::PQftype(m_result, column) == kBool)
            return pq::PQgetvalue(m_result, m_row, column)[0] == 't' ? 1 : 0;
        return std::strtoll(pq::PQgetvalue(m_result, m_row, column), nullptr, 10);
    }
    std::string ColumnText(int column) const override
    {
        const CArnwValue v = Column(column);
        return v.GetKind() == CArnwValue::Integer ? std::to_string(v.GetInt()) : v.GetBytes();
    }

private:
    bool Here(int column) const
    {
        return m_result && m_row >= 0 && m_row < pq::PQntuples(m_result) && column >= 0 &&
               column < pq::PQnfields(m_result);
    }
    void Describe();

    CPgEngine& m_engine;
    std::string m_name;
    std::vector<std::string> m_values;
    std::vector<bool> m_isNull;
    std::vector<int> m_formats;
    PGresult* m_result = nullptr;
    int m_row = -1;
    bool m_described = false;
    std::vector<std::string> m_names;
};

class CPgEngine : public CArnwEngine {
public:
    CPgEngine(PGconn* conn, std::string label) : m_conn(conn), m_label(std::move(label)) {}
    ~CPgEngine() override
    {
        // Ending the connection ends its transaction (rolled back) and lets
        // go of its locks on the server.
        pq::PQfinish(m_conn);
    }

    PGconn* Conn() const { return m_conn; }
    bool IsCluster() const override { return true; }

    std::unique_ptr<CArnwEngineStatement> Prepare(const std::string& sql) override
    {
        int count = 0;
        const std::string text = ArnwPgNumberParameters(sql, &count);
        const std::string name = "vq" + std::to_string(++m_statements);
        PGresult* r = pq::PQprepare(m_conn, name.c_str(), text.c_str(), 0, nullptr);
        const bool ok = Keep(r, PGRES_COMMAND_OK);
        pq::PQclear(r);
        if (!ok) {
            Fail("prepare", sql);
            return nullptr;
        }
        return std::make_unique<CPgStatement>(*this, name, count);
    }

    bool BeginWrite(long long recordLock) override
    {
        const int wait = ArnwWriteWaitMilliseconds();
        m_writing = true;
        std::string sql = "BEGIN; SET LOCAL lock_timeout = '" + std::to_string(wait) + "ms'; ";
        if (recordLock == 0)
            sql += "SELECT pg_advisory_xact_lock(" + std::to_string(kWriteLock) + ")";
        else
            sql += "SELECT pg_advisory_xact_lock_shared(" + std::to_string(kWriteLock) +
                   "); SELECT pg_advisory_xact_lock(" + std::to_string(recordLock) + ")";
        if (!Simple(sql.c_str(), PGRES_TUPLES_OK)) {
            Fail("begin", "a transaction");
            Simple("ROLLBACK", PGRES_COMMAND_OK);
            return false;
        }
        return true;
    }

    bool RewriteTable(const std::string& table) override
    {
        // A transaction of another session that began before the rows were
        // deleted may still see them, and the rewrite keeps what some
        // transaction may see: it is put off while another session of the
        // database is inside a transaction, or one this role may not look
        // into is connected. One that begins later sees the rows deleted.
        PGresult* busy = Query(
            "SELECT 1 FROM pg_catalog.pg_stat_activity WHERE datname = current_database() AND "
            "pid <> pg_backend_pid() AND backend_type = $1 AND (state IS NULL OR xact_start "
            "IS NOT NULL) LIMIT 1",
            "client backend");
        const bool others = !busy || pq::PQntuples(busy) > 0;
        pq::PQclear(busy);
        if (others)
            return DB_FAIL(kModule,
                           "the table " + table + " of " + m_label +
                               " is not rewritten while another session's transaction may still see its old rows",
                           DbCode::kEngine);
        // The rewrite takes the table from every other session while it
        // runs; it does not wait for one that holds it.
        const std::string sql = "VACUUM FULL " + CArnwSession1::Quote(table);
        const std::string wait = std::string("SET lock_timeout = '") + kRewriteLockTimeout + "'";
        const bool ok = Simple(wait.c_str(), PGRES_COMMAND_OK) && Simple(sql.c_str(), PGRES_COMMAND_OK);
        if (!ok)
            Fail("run", sql);
        Simple((std::string("SET lock_timeout = '") + kLockTimeout + "'").c_str(), PGRES_COMMAND_OK);
        return ok;
    }

    bool LockSharedRows() override
    {
        const std::string sql = "SELECT pg_advisory_xact_lock(" + std::to_string(kSharedRowsLock) + ")";
        if (!Simple(sql.c_str(), PGRES_TUPLES_OK))
            return Fail("lock", "the rows that several records share");
        return true;
    }

    bool BeginRead() override
    {
        // The snapshot is taken by the first statement of the transaction.
        m_writing = false;
        if (!Simple("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY; SELECT 1", PGRES_TUPLES_OK)) {
            Fail("begin", "a read transaction");
            Simple("ROLLBACK", PGRES_COMMAND_OK);
            return false;
        }
        return true;
    }

    bool CommitWork() override
    {
        if (TransactionBroken()) {
            Simple("ROLLBACK", PGRES_COMMAND_OK);
            AfterTransaction();
            if (!CommCreateErrorInfo().IsError())
                DB_FAIL(kModule, "a statement of the transaction failed; it was rolled back", DbCode::kWriteFailed);
            return false;
        }
        PGresult* r = pq::PQexec(m_conn, "COMMIT");
        // A transaction the server had given up answers COMMIT with ROLLBACK.
        const bool ok = Keep(r, PGRES_COMMAND_OK) && std::strcmp(pq::PQcmdStatus(r), "COMMIT") == 0;
        pq::PQclear(r);
        if (!ok) {
            if (m_state.empty() && pq::PQstatus(m_conn) == CONNECTION_OK)
                m_message = "the server rolled the transaction back";
            Fail("commit", "a transaction");
            Simple("ROLLBACK", PGRES_COMMAND_OK);
        }
        AfterTransaction();
        return ok;
    }

    void RollbackWork() override
    {
        Simple("ROLLBACK", PGRES_COMMAND_OK);
        AfterTransaction();
    }

    bool TransactionBroken() const override
    {
        return pq::PQstatus(m_conn) != CONNECTION_OK || pq::PQtransactionStatus(m_conn) == PQTRANS_INERROR;
    }

    bool TableExists(const std::string& table) override
    {
        PGresult* r = Query(
            "SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = "
            "c.relnamespace WHERE n.nspname = current_schema() AND c.relname = $1 AND c.relkind "
            "IN ('r', 'p')",
            table);
        const bool found = r && pq::PQntuples(r) > 0;
        pq::PQclear(r);
        return found;
    }

    std::vector<std::pair<std::string, std::string>> TableColumnTypes(const std::string& table) override
    {
        std::vector<std::pair<std::string, std::string>> columns;
        PGresult* r = Query(
            "SELECT a.attname, t.typname FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON "
            "c.oid = a.attrelid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace JOIN "
            "pg_catalog.pg_type t ON t.oid = a.atttypid WHERE n.nspname = current_schema() AND "
            "c.relname = $1 AND c.relkind IN ('r', 'p') AND a.attnum > 0 AND NOT a.attisdropped "
            "ORDER BY a.attnum",
            table);
        for (int i = 0; r && i < pq::PQntuples(r); ++i) {
            const std::string type = pq::PQgetvalue(r, i, 1);
            // The layer's words for the kinds it makes (ArnwSchema.h).
            const char* word = type == "int8" || type == "int4" || type == "int2" || type == "bool" ? "INTEGER"
                               : type == "bytea"                                                    ? "BLOB"
                               : type == "text" || type == "varchar"                                ? "TEXT"
                                                                                                    : type.c_str();
            columns.emplace_back(pq::PQgetvalue(r, i, 0), word);
        }
        pq::PQclear(r);
        return columns;
    }

    std::string CreateTableSql(const CArnwTableDef& table, bool ifNotExists) const override
    {
        return table.Render(ifNotExists, TypeName, NumberedKey);
    }

    std::string AddColumnSql(const std::string& table, const std::string& column, ArnwType type) const override
    {
        return "ALTER TABLE " + CArnwSession1::Quote(table) + " ADD COLUMN " + CArnwSession1::Quote(column) + " " +
               TypeName(type);
    }

    int HasDatabase(const std::string& name) override
    {
        const int listed = ListsDatabase(m_conn, name);
        if (listed < 0)
            Fail("ask for", "the databases of the server");
        return listed;
    }

    int TryServerLock(long long id) override
    {
        const std::string text = std::to_string(id);
        PGresult* r = Query("SELECT pg_try_advisory_lock($1::bigint)", text);
        if (!r) {
            Fail("take", "a record lock");
            return -1;
        }
        const int taken = pq::PQgetvalue(r, 0, 0)[0] == 't' ? 1 : 0;
        pq::PQclear(r);
        return taken;
    }

    int HoldsServerLock(long long id) override
    {
        if (pq::PQstatus(m_conn) != CONNECTION_OK)
            return 0;
        // A lock of a bigint key shows its high half as classid and its low
        // half as objid, with objsubid 1.
        PGresult* r = Query("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND "
                            "pid = pg_backend_pid() AND objsubid = 1 AND classid::bigint = ($1::bigint >> 32) AND "
                            "objid::bigint = ($1::bigint & 4294967295)",
                            std::to_string(id));
        if (!r)
            return 0;  // no answer: the connection is gone, and with it the lock
        const int held = std::strcmp(pq::PQgetvalue(r, 0, 0), "0") != 0 ? 1 : 0;
        pq::PQclear(r);
        return held;
    }

    int ServerLockHolder(long long id, CArnwLockSession& holder) override
    {
        // The lock of this database (the same key in another database is
        // another lock). Every role sees who holds a lock, its role and its
        // application name; the client's address only where it may see the
        // session's activity (its own role, pg_read_all_stats).
        PGresult* r = Query(
            "SELECT a.usename, a.application_name, host(a.client_addr) "
            "FROM pg_catalog.pg_locks l LEFT JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid "
            "WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 1 AND l.database = "
            "(SELECT oid FROM pg_catalog.pg_database WHERE datname = current_database()) AND "
            "l.classid::bigint = ($1::bigint >> 32) AND l.objid::bigint = ($1::bigint & 4294967295) "
            "AND l.pid IS DISTINCT FROM pg_backend_pid() LIMIT 1",
            std::to_string(id));
        if (!r) {
            Fail("ask who holds", "a record lock");
            return -1;
        }
        const auto text = [&](int column) {
            return pq::PQgetisnull(r, 0, column) ? std::string() : std::string(pq::PQgetvalue(r, 0, column));
        };
        if (pq::PQntuples(r) > 0) {
            holder.held = true;
            holder.role = text(0);
            holder.address = text(2);
            const std::string application = text(1);
            if (!ArnwPgSplitApplicationName(application, holder.program, holder.login, holder.host))
                holder.program = application;
        }
        pq::PQclear(r);
        return 1;
    }

    void ServerUnlock(long long id) override
    {
        // Inside a transaction that failed the server refuses every
        // statement: the lock goes when the transaction has ended.
        if (pq::PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
            m_pendingUnlocks.push_back(id);
            return;
        }
        pq::PQclear(Query("SELECT pg_advisory_unlock($1::bigint)", std::to_string(id)));
    }

    int Fail(const char* what, const std::string& detail) override
    {
        const bool lost = pq::PQstatus(m_conn) != CONNECTION_OK;
        if (lost && m_message.empty())
            m_message = "the connection to the server was lost";
        // After the first failure of a transaction the server refuses the
        // rest of it: the first failure is the one to report.
        if (m_state == "25P02" && CommCreateErrorInfo().IsError())
            return 0;
        // A lock that another desktop held past the wait: inside a write, the
        // write's wait; elsewhere a statement's.
        if (m_state == "55P03") {
            const bool writing = m_writing && pq::PQtransactionStatus(m_conn) != PQTRANS_IDLE;
            const int seconds = writing ? ArnwWriteWaitMilliseconds() / 1000 : kLockTimeoutSeconds;
            return DB_FAIL(kModule, DbBusyText(m_label, true, seconds, writing), DbCode::kBusy);
        }
        const std::string message = m_message.empty() ? FirstLine(pq::PQerrorMessage(m_conn)) : m_message;
        return DB_FAIL(kModule, std::string("cannot ") + what + " \"" + detail + "\" on " + m_label + ": " + message,
                       CodeOfState(m_state, lost));
    }

    // Keeps the error of a result that is not of the status wanted.
    bool Keep(PGresult* r, ExecStatusType wanted)
    {
        m_state.clear();
        m_message.clear();
        if (r && pq::PQresultStatus(r) == wanted)
            return true;
        if (r) {
            const char* state = pq::PQresultErrorField(r, PG_DIAG_SQLSTATE);
            const char* primary = pq::PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            m_state = state ? state : "";
            // Only the primary message: its detail lines may quote values.
            m_message = primary ? primary : "";
        }
        if (m_message.empty())
            m_message = FirstLine(pq::PQerrorMessage(m_conn));
        return false;
    }

    bool Simple(const char* sql, ExecStatusType wanted)
    {
        PGresult* r = pq::PQexec(m_conn, sql);
        const bool ok = Keep(r, wanted);
        pq::PQclear(r);
        return ok;
    }

private:
    static const char* TypeName(ArnwType type)
    {
        switch (type) {
        case ArnwType::Integer: return "BIGINT";
        case ArnwType::Blob: return "BYTEA";
        case ArnwType::Text: break;
        }
        return "TEXT";
    }
    static std::string NumberedKey(const std::string& quotedName)
    {
        return quotedName + " BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    }

    // A one-parameter question; null (error kept) when it fails.
    PGresult* Query(const char* sql, const std::string& argument)
    {
        const char* values[] = {argument.c_str()};
        PGresult* r = pq::PQexecParams(m_conn, sql, 1, nullptr, values, nullptr, nullptr, 0);
        if (!Keep(r, PGRES_TUPLES_OK)) {
            pq::PQclear(r);
            return nullptr;
        }
        return r;
    }

    void AfterTransaction()
    {
        std::vector<long long> pending;
        pending.swap(m_pendingUnlocks);
        for (long long id : pending)
            ServerUnlock(id);
    }

    PGconn* m_conn;
    std::string m_label;
    unsigned long m_statements = 0;
    std::vector<long long> m_pendingUnlocks;
    bool m_writing = false;  // the transaction open or last begun is a write
    std::string m_state;
    std::string m_message;

    friend class CPgStatement;
};

// The prepared statement on the server goes with the connection.
CPgStatement::~CPgStatement() { pq::PQclear(m_result); }

bool CPgStatement::Bind(int index, const CArnwValue& value)
{
    if (index < 1 || static_cast<std::size_t>(index) > m_values.size()) {
        m_engine.m_state.clear();
        m_engine.m_message = "there is no parameter " + std::to_string(index);
        return false;
    }
    const std::size_t at = static_cast<std::size_t>(index - 1);
    m_isNull[at] = value.IsNull();
    m_formats[at] = 0;
    switch (value.GetKind()) {
    case CArnwValue::Null: m_values[at].clear(); break;
    case CArnwValue::Integer: m_values[at] = std::to_string(value.GetInt()); break;
    case CArnwValue::Text:
        // A text of the server holds no zero byte: one is refused, never cut.
        if (value.GetBytes().find('\0') != std::string::npos) {
            m_engine.m_state.clear();
            m_engine.m_message = "a text holds a zero byte";
            return false;
        }
        m_values[at] = value.GetBytes();
        break;
    case CArnwValue::Blob:
        m_values[at] = value.GetBytes();
        m_formats[at] = 1;
        break;
    }
    return true;
}

CArnwStatement::StepResult CPgStatement::Step()
{
    if (!m_result) {
        std::vector<const char*> values(m_values.size());
        std::vector<int> lengths(m_values.size());
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            values[i] = m_isNull[i] ? nullptr : m_values[i].c_str();
            lengths[i] = static_cast<int>(m_values[i].size());
        }
        PGresult* r = pq::PQexecPrepared(m_engine.Conn(), m_name.c_str(), static_cast<int>(values.size()),
                                         values.data(), lengths.data(), m_formats.data(), 0);
        const ExecStatusType status = pq::PQresultStatus(r);
        if (status == PGRES_COMMAND_OK) {
            pq::PQclear(r);
            m_engine.m_state.clear();
            return CArnwStatement::Done;
        }
        if (!m_engine.Keep(r, PGRES_TUPLES_OK)) {
            pq::PQclear(r);
            return CArnwStatement::Error;
        }
        m_result = r;
        m_row = -1;
    }
    if (m_row < pq::PQntuples(m_result))
        ++m_row;
    return m_row < pq::PQntuples(m_result) ? CArnwStatement::Row : CArnwStatement::Done;
}

void CPgStatement::Describe()
{
    if (m_described)
        return;
    m_described = true;
    PGresult* r = pq::PQdescribePrepared(m_engine.Conn(), m_name.c_str());
    if (pq::PQresultStatus(r) == PGRES_COMMAND_OK)
        for (int c = 0; c < pq::PQnfields(r); ++c)
            m_names.emplace_back(pq::PQfname(r, c));
    pq::PQclear(r);
}

CArnwValue CPgStatement::Column(int column) const
{
    if (ColumnIsNull(column))
        return CArnwValue();
    const char* text = pq::PQgetvalue(m_result, m_row, column);
    switch (pq::PQftype(m_result, column)) {
    case kInt8:
    case kInt4:
    case kInt2: return CArnwValue::Int(std::strtoll(text, nullptr, 10));
    case kBool: return CArnwValue::Int(text[0] == 't' ? 1 : 0);
    case kBytea: {
        std::size_t size = 0;
        unsigned char* bytes = pq::PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &size);
        CArnwValue v = CArnwValue::Bytes(bytes ? std::string(reinterpret_cast<const char*>(bytes), size) : "");
        pq::PQfreemem(bytes);
        return v;
    }
    default:
        return CArnwValue::Str(std::string(text, static_cast<std::size_t>(pq::PQgetlength(m_result, m_row, column))));
    }
}

}  // namespace

// --- the engine's start -------------------------------------------------------------------

bool ArnwHasPostgres() { return true; }

std::unique_ptr<CArnwEngine> ArnwOpenPostgres(const std::string& server, const std::string& database, bool create,
                                              bool* made)
{
    if (made)
        *made = false;
    CArnwPgTarget target;
    std::string why;
    if (!ArnwPgTarget(server, database, target, why)) {
        DB_FAIL(kModule, NoServerNameText(DbServerForMessage(server), why), DbCode::kBadName);
        return nullptr;
    }
    if (!LoadLibpq())
        return nullptr;
    bool timedOut = false;
    PGconn* conn = Connect(target, timedOut);
    if (!conn || pq::PQstatus(conn) != CONNECTION_OK) {
        const char* code = ConnectFailure(server, database, target, conn, timedOut);
        pq::PQfinish(conn);
        conn = nullptr;
        bool madeNow = false;
        if (!create || code != DbCode::kNoDatabase || !CreateDatabase(server, target, database, madeNow))
            return nullptr;
        conn = Connect(target, timedOut);
        if (!conn || pq::PQstatus(conn) != CONNECTION_OK) {
            ConnectFailure(server, database, target, conn, timedOut);
            pq::PQfinish(conn);
            if (madeNow)
                ArnwDropPostgres(server, database);
            return nullptr;
        }
        if (made)
            *made = madeNow;
    }
    pq::PQsetNoticeProcessor(conn, Quiet, nullptr);
    auto engine = std::make_unique<CPgEngine>(conn, server + "/" + database);
    const char* encoding = pq::PQparameterStatus(conn, "server_encoding");
    if (pq::PQserverVersion(conn) < 100000) {
        DB_FAIL(kModule,
                "データベースサーバー「" + server + "」は PostgreSQL 10 より古い版です。PostgreSQL 10 以降にしてください。",
                DbCode::kEngine);
        return nullptr;
    }
    if (!encoding || std::strcmp(encoding, "UTF8") != 0) {
        DB_FAIL(kModule,
                "データベース「" + server + "/" + database + "」の文字コードが UTF8 ではありません（" +
                    (encoding ? encoding : "?") + "）。UTF8 のデータベースを使ってください。",
                DbCode::kNotDatabase);
        return nullptr;
    }
    if (!engine->Simple((std::string("SET lock_timeout = '") + kLockTimeout + "'").c_str(), PGRES_COMMAND_OK)) {
        engine->Fail("set up", "the session");
        return nullptr;
    }
    return engine;
}

void ArnwDropPostgres(const std::string& server, const std::string& database)
{
    CArnwPgTarget target;
    std::string why;
    if (!DbClusterAllowsName(database) || !ArnwPgTarget(server, database, target, why))
        return;
    const CCommErrorInfo before = CommCreateErrorInfo();
    if (PGconn* conn = LoadLibpq() ? AnyConnection(target, database) : nullptr) {
        pq::PQclear(pq::PQexec(conn, ("DROP DATABASE IF EXISTS \"" + database + "\"").c_str()));
        pq::PQfinish(conn);
    }
    if (before.IsError())
        DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
}

int ArnwCheckCluster(const std::string& server)
{
    CArnwPgTarget target;
    std::string why;
    if (!ArnwPgTarget(server, "postgres", target, why))
        return DB_FAIL(kModule, NoServerNameText(DbServerForMessage(server), why), DbCode::kBadName);
    if (!LoadLibpq())
        return 0;
    if (target.Get("connect_timeout").empty())
        target.Set("connect_timeout", std::to_string(kDefaultConnectSeconds));
    // The TLS rule holds for the question too: it is asked of the same host.
    ApplyTlsRule(target);
    CParams p(target);
    const PGPing ping = pq::PQpingParams(p.keys.data(), p.values.data(), 0);
    if (ping == PQPING_NO_ATTEMPT)
        return DB_FAIL(kModule, UnusableSettingsText(server), DbCode::kBadName);
    if (ping != PQPING_OK)
        return DB_FAIL(kModule, UnreachableText(server), DbCode::kNoServer);
    return 1;
}
