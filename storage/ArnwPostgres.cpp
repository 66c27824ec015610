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
// No wait is without an end: the connection does not block, and every
// answer is waited for with a deadline (ArnwPgAnswerWaitMilliseconds), past
// which a silent server's connection is dropped; over TCP the socket also
// gets keepalives and a user timeout where the settings name none. Every
// wait asks the program's watch, where one is installed, whether to go on
// (storage/DbWait.h): a wait given up drops its connection at once, as a
// silent server's deadline does. The
// server's end of the session is given the same, and a limit for lying
// idle inside a transaction, so that the server lets go of a desktop cut
// off from it (its record locks, its transaction's locks) within about as
// long as the desktop takes to find the server gone.
//
// Errors are the layer's codes by the server's SQLSTATE, never by its
// (translated) message texts; a connection that fails is told apart by asking
// the server (PQping, then the cluster's list of databases).
#include "storage/ArnwPostgres.h"

#include "storage/ArnwEngine.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbWait.h"
#include "platform/text/Convert.h"
#include "platform/text/Locale.h"

#include <libpq-fe.h>

#include <cctype>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sys/stat.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

std::atomic<long long> g_roundTrips{0};

// One more round trip to a server.
void RoundTrip() { g_roundTrips.fetch_add(1, std::memory_order_relaxed); }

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
    X(PQstatus) X(PQtransactionStatus) X(PQunescapeBytea) X(PQenterPipelineMode) X(PQexitPipelineMode)           \
    X(PQgetResult) X(PQpipelineStatus) X(PQpipelineSync) X(PQsendPrepare) X(PQsendQueryPrepared)                \
    X(PQconsumeInput) X(PQflush) X(PQisBusy) X(PQsendQuery) X(PQsendQueryParams) X(PQsendDescribePrepared)      \
    X(PQsetnonblocking) X(PQsetErrorVerbosity)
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

// How long a first connection that failed without a cause of the server's
// waits before it is tried once more (WorthRetrying).
constexpr int kRetryPauseMs = 1000;

// What a connection over TCP is given unless its service or the
// environment sets it (libpq's keepalives_idle, keepalives_interval,
// keepalives_count and tcp_user_timeout): keepalives that find a server
// gone silent while the connection lies unused (after 30 s idle, every
// 10 s, given up after 3 unanswered), and how long what was sent may stay
// unacknowledged before the connection is given up (60 s). They are set on
// the socket once connected, so that a service's own settings stand and
// nothing more is asked of the server. A Unix socket has none of them: the
// wait for each answer has a deadline of its own (AwaitAnswer).
//
// The server's end of the session gets the same values, as the desktop's
// socket has them (ServerEndSettings): the server's setting of that name
// (tcp_user_timeout from PostgreSQL 12 on), in the same unit.
struct CTcpSetting {
    const char* parameter;
    int level, option, value;
    const char* serverSetting;
    int serverVersion;  // the first version of the server that has it
};
constexpr CTcpSetting kTcpSettings[] = {
    {"keepalives_idle", IPPROTO_TCP, TCP_KEEPIDLE, 30, "tcp_keepalives_idle", 0},
    {"keepalives_interval", IPPROTO_TCP, TCP_KEEPINTVL, 10, "tcp_keepalives_interval", 0},
    {"keepalives_count", IPPROTO_TCP, TCP_KEEPCNT, 3, "tcp_keepalives_count", 0},
    {"tcp_user_timeout", IPPROTO_TCP, TCP_USER_TIMEOUT, 60000, "tcp_user_timeout", 120000}};

// How much longer than the longest wait of a transaction of the program
// (the wait for an answer, ArnwPgAnswerWaitMilliseconds) the server lets a
// session of the program lie idle inside a transaction before it ends the
// session (idle_in_transaction_session_timeout): a program that goes no
// further inside a transaction (stopped, cut off where no keepalive tells)
// holds its locks no longer than that.
constexpr int kIdleInTransactionMarginMs = 10 * 1000;

// How much longer than a write's wait for its locks the layer waits for an
// answer of the server before it takes the server for gone.
constexpr int kAnswerMarginMs = 30 * 1000;
int g_answerMarginMs = kAnswerMarginMs;

long long NowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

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

// How the layer tells a state of the server.
enum class PgKind {
    Lost,          // the connection ended under the operation
    IdleEnded,     // the server ended the session idle in a transaction: before a commit it did not see
    Starting,      // the server is starting up or shutting down
    Busy,          // a lock held past the wait
    Canceled,      // a cancel, or the server's time limit of a statement
    DiskFull,      // the server's disk
    Resources,     // its memory or another of its limits
    ConnectLimit,  // its connection limits, at a connection
    Rule,          // a constraint or a trigger
    Io,            // a file of the server that does not read or write
    NoPrivilege,   // a right the role lacks
    Password,      // a password refused, at a connection
    NotLetIn,      // a role or an address not let in, at a connection
    NoDatabase,    // no such database
    Exists,        // a database made meanwhile by another program
    Aborted,       // the transaction failed before (the first failure is told)
};

// What the layer makes of the server's SQLSTATEs, wherever a connection or a
// statement fails: the entry of the whole code, else the one of its class
// (its first two characters). A state of no entry is a fault of the program
// itself ("ESD900", told with the statement). The states come with every
// error of the server, in any language it speaks; its texts are read only
// where one state covers several causes (at a connection: NotLetIn,
// ConnectLimit).
struct CPgState {
    const char* state;
    const char* code;
    PgKind kind;
};
constexpr CPgState kPgStates[] = {
    {"57P03", DbCode::kStarting, PgKind::Starting},      // cannot connect now: starting up, shutting down, recovery
    {"57P01", DbCode::kNoServer, PgKind::Lost},          // an administrator's shutdown or pg_terminate_backend
    {"57P02", DbCode::kNoServer, PgKind::Lost},          // the server's crash
    {"25P03", DbCode::kNoServer, PgKind::IdleEnded},     // idle_in_transaction_session_timeout
    {"57014", DbCode::kCanceled, PgKind::Canceled},      // a cancel, or statement_timeout (told apart by time)
    {"08", DbCode::kNoServer, PgKind::Lost},             // connection exceptions
    {"55P03", DbCode::kBusy, PgKind::Busy},              // lock not available: lock_timeout passed
    {"53100", DbCode::kDiskFull, PgKind::DiskFull},      // disk full
    {"53300", DbCode::kConnectLimit, PgKind::ConnectLimit},  // too many connections (database, role, server)
    {"53", DbCode::kServerResources, PgKind::Resources},  // out of memory, of shared memory, of another limit
    {"58", DbCode::kIoError, PgKind::Io},                // a file of the server: I/O error, missing, duplicate
    {"42501", DbCode::kNoAccess, PgKind::NoPrivilege},   // insufficient privilege (also a server's file it may not open)
    {"28P01", DbCode::kNoAccess, PgKind::Password},      // invalid password
    {"28", DbCode::kServerRefused, PgKind::NotLetIn},    // invalid authorization: NOLOGIN, pg_hba.conf
    {"3D000", DbCode::kNoDatabase, PgKind::NoDatabase},  // no such database
    {"42P04", DbCode::kExists, PgKind::Exists},          // the database exists
    {"23", DbCode::kServerRule, PgKind::Rule},           // integrity constraints
    {"27", DbCode::kServerRule, PgKind::Rule},           // triggered data change
    {"39", DbCode::kServerRule, PgKind::Rule},           // external routine invocation (a trigger's)
    {"P0", DbCode::kServerRule, PgKind::Rule},           // PL/pgSQL: a trigger's RAISE
    {"25P02", DbCode::kEngine, PgKind::Aborted},         // in a failed transaction
};

// The entry of a state, null for none (or no state).
const CPgState* StateOf(std::string_view state)
{
    if (state.size() != 5)
        return nullptr;
    for (const CPgState& s : kPgStates)
        if (std::strlen(s.state) == 5 && state == s.state)
            return &s;
    for (const CPgState& s : kPgStates)
        if (std::strlen(s.state) == 2 && state.substr(0, 2) == s.state)
            return &s;
    return nullptr;
}

// The layer's code of a server error.
const char* CodeOfState(const std::string& state, bool connectionLost)
{
    if (connectionLost)
        return DbCode::kNoServer;
    const CPgState* s = StateOf(state);
    return s ? s->code : DbCode::kEngine;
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

// How a wait for a connection ended.
enum class Completed {
    Done,      // made, or failed: PQstatus tells
    TimedOut,  // the time ran out
    GaveUp,    // the program's watch gave the wait up
};

// Waits for a connection begun with PQconnectStartParams until it is made
// or fails, or the time runs out, asking the program's watch meanwhile.
Completed Complete(PGconn* conn, int seconds)
{
    const long long deadline = NowMs() + static_cast<long long>(seconds) * 1000;
    CDbWait wait;
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    for (;;) {
        if (state == PGRES_POLLING_OK || state == PGRES_POLLING_FAILED)
            return Completed::Done;
        const long long left = deadline - NowMs();
        if (left <= 0)
            return Completed::TimedOut;
        if (!wait.GoOn())
            return Completed::GaveUp;
        pollfd fd{pq::PQsocket(conn), static_cast<short>(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int r = ::poll(&fd, 1, wait.Slice(left));
        if (r < 0 && errno != EINTR)
            return Completed::Done;
        if (r > 0)
            state = pq::PQconnectPoll(conn);
    }
}

// True when the connection goes over TCP (not a Unix socket).
bool OverTcp(PGconn* conn)
{
    const int fd = pq::PQsocket(conn);
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return fd >= 0 && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           (address.ss_family == AF_INET || address.ss_family == AF_INET6);
}

// Gives a connection over TCP the keepalives and the user timeout above
// where its settings name none (keepalives=0 in them turns keepalives off,
// and they stay off; the user timeout is given all the same).
void ApplyTcpSettings(PGconn* conn)
{
    if (!OverTcp(conn))
        return;
    const int fd = pq::PQsocket(conn);
    const bool keepalives = Option(conn, "keepalives") != "0";
    const int on = 1;
    if (keepalives)
        ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    for (const CTcpSetting& setting : kTcpSettings)
        if ((keepalives || setting.option == TCP_USER_TIMEOUT) && Option(conn, setting.parameter).empty())
            ::setsockopt(fd, setting.level, setting.option, &setting.value, sizeof setting.value);
}

// The statement that gives the server's end of the session what the
// desktop's end has (its keepalives and user timeout, as its socket has
// them now: the service's own settings where it names them, else the
// layer's), and a time limit for lying idle inside a transaction a little
// past the program's longest wait there. A setting that the server has
// shorter already (its postgresql.conf, ALTER ROLE or ALTER DATABASE, an
// administrator's choice) stands; 0 on the server is none and is set.
// Keepalives that the desktop's end has off (keepalives=0 in the service)
// leave the server's as they are, and so does a user timeout of 0 there.
// Over a Unix socket only the time limit is set.
std::string ServerEndSettings(PGconn* conn)
{
    std::vector<std::pair<const char*, long long>> wanted;
    const int fd = pq::PQsocket(conn);
    if (OverTcp(conn)) {
        int keepalive = 0;
        socklen_t size = sizeof keepalive;
        const bool probes = ::getsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &keepalive, &size) == 0 && keepalive != 0;
        for (const CTcpSetting& setting : kTcpSettings) {
            if (pq::PQserverVersion(conn) < setting.serverVersion || (setting.option != TCP_USER_TIMEOUT && !probes))
                continue;
            int value = 0;
            size = sizeof value;
            if (::getsockopt(fd, setting.level, setting.option, &value, &size) == 0 && value > 0)
                wanted.emplace_back(setting.serverSetting, value);
        }
    }
    wanted.emplace_back("idle_in_transaction_session_timeout",
                        static_cast<long long>(ArnwPgAnswerWaitMilliseconds()) + kIdleInTransactionMarginMs);
    std::string values;
    for (const auto& [name, value] : wanted)
        values += std::string(values.empty() ? "" : ", ") + "('" + name + "', " + std::to_string(value) + ")";
    return "SELECT pg_catalog.set_config(w.name, w.value::text, false) FROM (VALUES " + values +
           ") AS w(name, value) JOIN pg_catalog.pg_settings s ON s.name = w.name WHERE s.setting::bigint = 0 OR "
           "s.setting::bigint > w.value; ";
}

// Connects to target: the TLS rule applied to what libpq resolved. Answers
// the connection (maybe failed: PQstatus) and the parameters it was made
// with; null when the time ran out (timedOut) or the program's watch gave
// the wait up (gaveUp).
PGconn* Connect(CArnwPgTarget& target, bool& timedOut, bool& gaveUp)
{
    timedOut = false;
    gaveUp = false;
    for (int attempt = 0;; ++attempt) {
        CParams p(target);
        PGconn* conn = pq::PQconnectStartParams(p.keys.data(), p.values.data(), 0);
        if (!conn || pq::PQstatus(conn) == CONNECTION_BAD)
            return conn;
        // A refusal of the server then carries its SQLSTATE in the message,
        // in any language the server speaks (ConnectFailure).
        pq::PQsetErrorVerbosity(conn, PQERRORS_VERBOSE);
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
        const Completed completed = Complete(conn, seconds > 0 ? seconds : kDefaultConnectSeconds);
        if (completed != Completed::Done) {
            timedOut = completed == Completed::TimedOut;
            gaveUp = completed == Completed::GaveUp;
            pq::PQfinish(conn);
            return nullptr;
        }
        if (pq::PQstatus(conn) == CONNECTION_OK)
            ApplyTcpSettings(conn);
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

// A connection made; null when it failed, or its wait was given up
// (gaveUp, when given).
PGconn* ConnectOk(CArnwPgTarget target, bool* gaveUp = nullptr)
{
    bool timedOut = false, gaveUpNow = false;
    PGconn* conn = Connect(target, timedOut, gaveUpNow);
    if (gaveUp)
        *gaveUp = gaveUpNow;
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
        if (database != other) {
            bool gaveUp = false;
            if (PGconn* conn = ConnectOk(WithDatabase(target, other), &gaveUp))
                return conn;
            if (gaveUp)
                return nullptr;
        }
    return nullptr;
}

// The server's or the client library's own reason, in the user's language
// where the client library has it (its messages come in the locale's
// character set), as CP932.
// A text that is UTF-8 (the server's messages at the start of a connection,
// sent before any encoding is agreed, are in its own: UTF-8 for a database of
// this system) is taken as such.
std::string ServerReason(const std::string& reason)
{
    std::string cp932;
    if (Utf8ToCp932(reason, cp932))
        return cp932;
    return TextCodesetToCp932(reason, TextUserCodeset().c_str());
}

// The SQLSTATE that a verbose message of the server carries after its
// severity ("FATAL:  28000: ...", or in another language of the server
// "致命的エラー:  28000: ..."), and the primary message after it; false for a
// message that carries none (libpq's own, a network's failure).
bool StateOfMessage(const std::string& message, std::string& state, std::string& primary)
{
    const auto stateChar = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t at = message.find(":  "); at != std::string::npos; at = message.find(":  ", at + 1)) {
        const std::size_t code = at + 3;
        if (code + 7 > message.size() || message[code + 5] != ':' || message[code + 6] != ' ')
            continue;
        bool fits = true;
        for (std::size_t i = code; i < code + 5; ++i)
            fits = fits && stateChar(message[i]);
        if (!fits)
            continue;
        state = message.substr(code, 5);
        const std::size_t end = message.find('\n', code + 7);
        primary = message.substr(code + 7, end == std::string::npos ? std::string::npos : end - code - 7);
        while (!primary.empty() && (primary.back() == ' ' || primary.back() == '\r'))
            primary.pop_back();
        return true;
    }
    return false;
}

// Whether the server of target answers, told as libpq's PQpingParams tells
// it (a whole connection attempt, then: made, or refused with a word of the
// server's, PQPING_OK; refused as starting up or shutting down, 57P03,
// PQPING_REJECT; no word of the server's, PQPING_NO_RESPONSE; parameters
// that make no attempt, PQPING_NO_ATTEMPT), but waited for as every wait of
// the layer, the program's watch asked (gaveUp set when it gave the wait up:
// PQPING_NO_RESPONSE then). A server that asked for a password is up, as it
// is for libpq, whatever came of the password.
PGPing Ping(const CArnwPgTarget& target, bool* gaveUp = nullptr)
{
    if (gaveUp)
        *gaveUp = false;
    CParams p(target);
    PGconn* conn = pq::PQconnectStartParams(p.keys.data(), p.values.data(), 0);
    if (!conn)
        return PQPING_NO_ATTEMPT;
    if (pq::PQstatus(conn) == CONNECTION_BAD) {
        // Nothing to wait for (parameters refused, no server at the
        // address): libpq's own ping tells which, without waiting either.
        pq::PQfinish(conn);
        return pq::PQpingParams(p.keys.data(), p.values.data(), 0);
    }
    pq::PQsetErrorVerbosity(conn, PQERRORS_VERBOSE);
    const int seconds = std::atoi(Option(conn, "connect_timeout").c_str());
    const Completed completed = Complete(conn, seconds > 0 ? seconds : kDefaultConnectSeconds);
    PGPing answer = PQPING_NO_RESPONSE;
    if (gaveUp)
        *gaveUp = completed == Completed::GaveUp;
    if (completed == Completed::Done) {
        std::string state, primary;
        if (pq::PQstatus(conn) == CONNECTION_OK || pq::PQconnectionNeedsPassword(conn))
            answer = PQPING_OK;
        else if (StateOfMessage(pq::PQerrorMessage(conn), state, primary))
            answer = state == "57P03" ? PQPING_REJECT : PQPING_OK;
    }
    pq::PQfinish(conn);
    return answer;
}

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

std::string StartingText(const std::string& server)
{
    return "データベースサーバー「" + server + "」は起動しているところか止まるところで、接続を受け付けていません。";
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
DbFailure PasswordRefused(const std::string& server, PGconn* failed)
{
    const std::string role = Option(failed, "user");
    const std::string where = "ホスト「" + Option(failed, "host") + "」、ポート「" + Option(failed, "port") +
                              "」、ロール「" + role + "」";
    DbFailure f;
    f.code = DbCode::kNoAccess;
    f.text = "データベースサーバー「" + server + "」がロール「" + role + "」のパスワードを受け付けませんでした。";
    if (!Option(failed, "password").empty())
        f.advice = "接続サービスファイル（pg_service.conf）か環境変数 PGPASSWORD にある" + where +
                   "のパスワードを確かめてください。";
    else
        f.advice = "このユーザーのパスワードファイル「" + TextCodesetToCp932(Option(failed, "passfile"), "UTF-8") +
                   "」（モード 0600）の、" + where + "の行のパスワードを確かめてください。";
    return f;
}

// The text of the server's message after `before` up to the next double
// quote ("no pg_hba.conf entry for host \"192.168.1.23\", ..."); empty when
// the message has none.
std::string QuotedAfter(const std::string& message, const char* before)
{
    const std::size_t at = message.find(before);
    if (at == std::string::npos)
        return std::string();
    const std::size_t from = at + std::strlen(before);
    const std::size_t end = message.find('"', from);
    return end == std::string::npos ? std::string() : message.substr(from, end - from);
}

// A role or an address that the server does not let in (a state of class
// 28 other than a refused password): the role may not log in, or
// pg_hba.conf has no line for this computer. The state covers both; the
// server's text tells which only in English. In another language of the
// server the failure is told as a refusal whose reason follows, with where
// the administrator looks.
DbFailure NotLetIn(const std::string& server, const std::string& database, const std::string& role,
                   const std::string& message, const std::string& state)
{
    DbFailure f;
    if (message.find("is not permitted to log in") != std::string::npos) {
        f.code = DbCode::kRoleNoLogin;
        f.text = "データベースサーバー「" + server + "」では、ロール「" + role +
                 "」はログインできません（ロールに LOGIN の権限がありません）。";
        f.advice = "接続サービスのユーザー（user）が事務所のロールかを確かめ、そうであれば管理者に ALTER ROLE " + role +
                   " LOGIN でログインを許してもらってください。";
        return f;
    }
    std::string address = QuotedAfter(message, "no pg_hba.conf entry for host \"");
    if (address.empty())
        address = QuotedAfter(message, "pg_hba.conf rejects connection for host \"");
    if (!address.empty()) {
        f.code = DbCode::kHostNotLetIn;
        const bool plain = message.find("no encryption") != std::string::npos ||
                           message.find("SSL off") != std::string::npos;
        const std::string from = address == "[local]" ? std::string("このコンピューター（ローカルのソケット）")
                                                      : "このコンピューター（アドレス " + address + "）";
        f.text = "データベースサーバー「" + server + "」の pg_hba.conf には、" + from + "からロール「" + role +
                 "」でデータベース「" + database + "」に" + (plain ? "暗号化なしで" : "") +
                 "接続してよいという行がありません。";
        f.advice = "管理者に、pg_hba.conf へ" +
                   (address == "[local]" ? std::string("この接続") : "このアドレス（または事務所のネットワーク）") +
                   "の hostssl の行を加えてもらってください" +
                   (plain ? std::string("。接続サービスの sslmode が TLS を使うもの（verify-full）かも確かめてください")
                          : "") +
                   "。";
        return f;
    }
    f.code = DbCode::kServerRefused;
    f.text = "データベースサーバー「" + server + "」が、ロール「" + role + "」のデータベース「" + database +
             "」への接続を断りました（SQLSTATE " + state + "）。理由はサーバーの言葉で下にあります。";
    f.advice = "管理者に、ロールのログインの権限（LOGIN）と、pg_hba.conf にこのコンピューターからの接続の行があるかを"
               "確かめてもらってください。";
    return f;
}

// The server's connection limits (53300): the database's, the role's or
// the server's own; the server's English text tells which.
DbFailure ConnectLimit(const std::string& server, const std::string& database, const std::string& role,
                       const std::string& message)
{
    const bool ofDatabase = message.find("too many connections for database") != std::string::npos;
    const bool ofRole = message.find("too many connections for role") != std::string::npos;
    const bool ofServer = message.find("too many clients already") != std::string::npos ||
                          message.find("remaining connection slots are reserved") != std::string::npos;
    const std::string limit =
        ofDatabase ? "データベース「" + database + "」の接続の上限（CONNECTION LIMIT）"
        : ofRole   ? "ロール「" + role + "」の接続の上限（CONNECTION LIMIT）"
        : ofServer ? std::string("サーバーの接続の上限（max_connections）")
                   : "接続の上限（データベース「" + database + "」かロール「" + role +
                         "」の CONNECTION LIMIT、またはサーバーの max_connections）";
    DbFailure f;
    f.code = DbCode::kConnectLimit;
    f.text = "データベースサーバー「" + server + "」への接続の数が、" + limit + "に達しています。";
    f.advice = "ほかのデスクトップが作業を終えてから、もう一度開いてください。続くときは、管理者に" + limit +
               "を確かめてもらってください。";
    return f;
}

// What the server said when it turned the connection away, by the SQLSTATE
// that its message carries (the connection's errors are verbose), in the
// user's words; false when the message carries none (libpq's own failure,
// a network's). message: libpq's whole message of the failure.
bool ServerRefusal(const std::string& server, const std::string& database, PGconn* failed,
                   const std::string& message, const std::string& state, DbFailure& f)
{
    if (state.empty())
        return false;
    const std::string role = failed ? Option(failed, "user") : std::string();
    const CPgState* known = StateOf(state);
    switch (known ? known->kind : PgKind::Aborted) {
    case PgKind::Starting:
        f.code = DbCode::kStarting;
        f.text = StartingText(server);
        f.advice = "少し待ってから、もう一度やり直してください。";
        return true;
    case PgKind::Password: f = PasswordRefused(server, failed); return true;
    case PgKind::NotLetIn: f = NotLetIn(server, database, role, message, state); return true;
    case PgKind::ConnectLimit: f = ConnectLimit(server, database, role, message); return true;
    case PgKind::NoDatabase:
        f.code = DbCode::kNoDatabase;
        if (database == DbClusterCommonDatabase()) {
            f.text = DbNoCommonDatabaseText(server);
        } else {
            f.text = "データベース「" + server + "/" + database + "」がサーバーにありません。";
            f.advice = "データベースの名前を確かめてください。";
        }
        return true;
    case PgKind::NoPrivilege:
        f.code = DbCode::kNoAccess;
        f.text = "データベースサーバー「" + server + "」が、ロール「" + role + "」にはデータベース「" + database +
                 "」に接続する権限がないとして断りました。";
        f.advice = "管理者に、ロールのデータベースへの権限（CONNECT）を確かめてもらってください。";
        return true;
    default:
        f.code = DbCode::kServerRefused;
        f.text = "データベースサーバー「" + server + "」が接続を断りました（SQLSTATE " + state +
                 "）。理由はサーバーの言葉で下にあります。";
        f.advice = "続くときは、管理者にこの理由を確かめてもらってください。";
        return true;
    }
}

// The user's password file is not used because others may read it (or it
// is no plain file): libpq passes over it and says so only on its standard
// error. False when that is not why no password was sent.
bool PassFileIgnored(const std::string& server, PGconn* failed, std::string& what)
{
    if (!failed || !pq::PQconnectionNeedsPassword(failed) || !Option(failed, "password").empty())
        return false;
    const std::string file = Option(failed, "passfile");
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0)
        return false;
    const std::string shown = TextCodesetToCp932(file, "UTF-8");
    if (!S_ISREG(st.st_mode)) {
        what = "このユーザーのパスワードファイル「" + shown +
               "」は通常のファイルではないため、使われていません。データベースサーバー「" + server +
               "」のパスワードは、通常のファイル（モード 0600）に書いてください。";
        return true;
    }
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return false;
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    what = "このユーザーのパスワードファイル「" + shown + "」は、ほかのユーザーも読めるモード（" + mode +
           "）のため使われていません。データベースサーバー「" + server + "」のパスワードがそこにあっても使われないため、" +
           "chmod 0600 " + shown + " でこのユーザーだけが読めるようにしてください。";
    return true;
}

// Under sslmode verify-full or verify-ca a certificate that cannot be
// checked looks to a ping like a server that does not answer. The server is
// asked once more over TLS without the check, with no password and without
// the user's password file (the server is not known to be the office's): a
// server that asks for a password has answered already, and one that is
// given none logs no failed login of the office's role. Unchecked, with
// what to check, when it answers then; NotAsked when it could not be asked
// without sending a password (gaveUp set when the program's watch gave the
// ping up).
enum class CCertificate { NotTheCause, Unchecked, NotAsked };

CCertificate CertificateNotChecked(const std::string& server, CArnwPgTarget target, PGconn* failed, std::string& what,
                                   bool& gaveUp)
{
    gaveUp = false;
    const std::string mode = failed ? Option(failed, "sslmode") : target.Get("sslmode");
    if (mode != "verify-full" && mode != "verify-ca")
        return CCertificate::NotTheCause;
    std::string root = failed ? Option(failed, "sslrootcert") : target.Get("sslrootcert");
    if (root.empty()) {
        const char* home = std::getenv("HOME");
        root = std::string(home ? home : "~") + "/.postgresql/root.crt";
    }
    const std::string host = failed ? Option(failed, "host") : target.Get("host");
    target.Set("sslmode", "require");
    // With a root certificate at hand, require checks the chain as well.
    target.Set("sslrootcert", "/nonexistent/vanta-unchecked-root.crt");
    target.Set("passfile", "/nonexistent/vanta-unchecked-passfile");
    CParams p(target);
    // A password that the service or the environment (PGPASSWORD) gives
    // would go to a server whose certificate is not checked: the server is
    // not asked then (what libpq resolves is known before anything is sent).
    PGconn* resolved = pq::PQconnectStartParams(p.keys.data(), p.values.data(), 0);
    const bool withPassword = !resolved || !Option(resolved, "password").empty();
    pq::PQfinish(resolved);
    if (withPassword)
        return CCertificate::NotAsked;
    const PGPing ping = Ping(target, &gaveUp);
    if (ping != PQPING_OK && ping != PQPING_REJECT)
        return CCertificate::NotTheCause;
    const std::string shownRoot = TextCodesetToCp932(root, "UTF-8");
    struct stat st {};
    const bool rootThere = ::stat(root.c_str(), &st) == 0;
    what = "データベースサーバー「" + server + "」は応答していますが、その証明書を確かめられませんでした。";
    if (!rootThere)
        what += "接続サービスの sslrootcert にあるルート証明書「" + shownRoot +
                "」がありません。サーバーの証明書（または事務所の認証局の証明書）の写しをそこに置いてください。";
    else
        what += "接続サービスの host「" + TextCodesetToCp932(host, "UTF-8") +
                "」がサーバーの証明書にある名前か（アドレスではなく名前で書きます）、sslrootcert の「" + shownRoot +
                "」がそのサーバーの証明書（または事務所の認証局の証明書）の写しかを確かめてください。";
    what += "接続サービスは、このデスクトップの接続サービスファイル（pg_service.conf）にあります。";
    return CCertificate::Unchecked;
}

// The state and the reason of a failed connection: the SQLSTATE its
// message carries (empty for none), and the reason shown after the user's
// words (the server's primary message with its state, or libpq's first line).
struct CConnectError {
    std::string message;  // libpq's whole message
    std::string state;
    std::string reason;
};

CConnectError ConnectErrorOf(PGconn* failed, bool timedOut)
{
    CConnectError e;
    if (timedOut) {
        e.reason = "接続の時間内に答えがありませんでした";
        return e;
    }
    e.message = failed ? pq::PQerrorMessage(failed) : "out of memory";
    std::string primary;
    if (StateOfMessage(e.message, e.state, primary))
        e.reason = "SQLSTATE " + e.state + ": " + ServerReason(primary);
    else
        e.reason = ServerReason(FirstLine(e.message.c_str()));
    return e;
}

// Whether a connection that failed so is worth one more try before its
// cause is named: a server starting up a moment ago lets the next one in,
// and one that failed without a word of the server's (a network's or TLS's
// failure on the way) may not fail again. A refusal of the server for a
// cause of its own (a password, a role, a limit, a missing database) and a
// connection that ran out of time are not tried again.
bool WorthRetrying(PGconn* failed, bool timedOut)
{
    if (timedOut || !failed)
        return false;
    const CConnectError e = ConnectErrorOf(failed, false);
    if (e.state.empty())
        return !pq::PQconnectionNeedsPassword(failed);
    const CPgState* known = StateOf(e.state);
    return known && known->kind == PgKind::Starting;
}

// Records that the program gave up waiting for a connection to database;
// answers the code.
const char* GivenUp(const std::string& server, const std::string& database)
{
    DB_FAILURE(kModule, DbGivenUpFailure(server + "/" + database, false, true));
    return DbCode::kGivenUp;
}

// Records why a connection to database failed; answers its code. The
// server's own refusal is told by its SQLSTATE first; the rest is told apart
// by asking the server (a ping; the program's watch may give that wait up
// too, and the code is then "ESD102").
const char* ConnectFailure(const std::string& server, const std::string& database, CArnwPgTarget target, PGconn* failed,
                           bool timedOut)
{
    const CConnectError e = ConnectErrorOf(failed, timedOut);
    DbFailure f;
    f.reason = e.reason;
    std::string what;
    if (!timedOut && ServerRefusal(server, database, failed, e.message, e.state, f)) {
        f.reason = e.reason;
        DB_FAILURE(kModule, f);
        return f.code;
    }
    if (!timedOut && PassFileIgnored(server, failed, what)) {
        f.code = DbCode::kPassFileMode;
        f.text = what;
        DB_FAILURE(kModule, f);
        return f.code;
    }
    if (target.Get("connect_timeout").empty())
        target.Set("connect_timeout", std::to_string(kDefaultConnectSeconds));
    bool gaveUp = false;
    const PGPing ping = Ping(target, &gaveUp);
    const CCertificate certificate = ping == PQPING_NO_RESPONSE && !gaveUp
                                         ? CertificateNotChecked(server, target, failed, what, gaveUp)
                                         : CCertificate::NotTheCause;
    if (gaveUp)
        return GivenUp(server, database);
    if (certificate == CCertificate::Unchecked) {
        f.code = DbCode::kCertificate;
        f.text = what;
    } else if (ping == PQPING_NO_RESPONSE) {
        f.code = DbCode::kNoServer;
        f.text = UnreachableText(server);
        // Whether the server answers was not asked without the certificate's
        // check: that would have sent the password.
        if (certificate == CCertificate::NotAsked)
            f.advice = "接続サービスの sslmode がサーバーの証明書を確かめるもの（verify-full か verify-ca）のため、証明書"
                       "（接続サービスの host の名前と sslrootcert のルート証明書）も確かめてください。";
    } else if (ping == PQPING_REJECT) {
        // The server answers but lets nobody in: it is starting up, shutting
        // down or recovering.
        f.code = DbCode::kStarting;
        f.text = StartingText(server);
        f.advice = "少し待ってから、もう一度やり直してください。";
    } else if (ping == PQPING_NO_ATTEMPT) {
        f.code = DbCode::kBadName;
        f.text = UnusableSettingsText(server);
    } else if (failed && pq::PQconnectionNeedsPassword(failed)) {
        f.code = DbCode::kNoAccess;
        f.text = "データベースサーバー「" + server +
                 "」がパスワードを求めていますが、パスワードファイル（~/.pgpass、モード 0600）にも接続サービスにも"
                 "ありません。";
        f.advice = "このユーザーのパスワードファイルに書いてください。";
    } else {
        // The server answers, and the connection failed without a word of
        // its own: told as it came, without a guess at its cause.
        f.code = DbCode::kServerRefused;
        f.text = "データベースサーバー「" + server + "」のデータベース「" + database +
                 "」に接続できませんでした。理由は下にあります。";
        f.advice = "続くときは、管理者にこの理由を確かめてもらってください。";
    }
    DB_FAILURE(kModule, f);
    return f.code;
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
    RoundTrip();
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

// A failure of a statement sent ahead, as the server told it.
struct CPgFailure {
    bool failed = false;
    std::string state;
    std::string message;
    std::string sql;
};

// A statement of the layer on the server: a named prepared statement, made
// on the server before its first run (PrepareNow) or in the same round trip
// as its first run (PrepareLater), and kept for the connection's life.
class CPgStatement : public CArnwEngineStatement {
public:
    CPgStatement(CPgEngine& engine, std::string name, std::string sql, int count)
        : m_engine(engine), m_name(std::move(name)), m_sql(std::move(sql))
    {
        int numbered = 0;
        m_text = ArnwPgNumberParameters(m_sql, &numbered);
        m_values.resize(static_cast<std::size_t>(count));
        m_isNull.assign(static_cast<std::size_t>(count), true);
        m_formats.assign(static_cast<std::size_t>(count), 0);
    }
    ~CPgStatement() override;

    bool Bind(int index, const CArnwValue& value) override;
    CArnwStatement::StepResult Step() override;
    int Send(bool rows) override;
    void Reset() override
    {
        ForgetRun();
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

    // Makes the statement on the server now (one round trip); false with
    // the error kept.
    bool PrepareNow();

private:
    friend class CPgEngine;
    bool Here(int column) const
    {
        return m_result && m_row >= 0 && m_row < pq::PQntuples(m_result) && column >= 0 && column < pq::PQnfields(m_result);
    }
    void Describe();
    // The outcome of the last run goes; one still on its way is dropped when
    // it comes.
    void ForgetRun()
    {
        pq::PQclear(m_result);
        m_result = nullptr;
        m_row = -1;
        m_ran = false;
        m_failed = false;
        m_awaiting = 0;
        m_failure = CPgFailure();
    }

    CPgEngine& m_engine;
    std::string m_name;
    std::string m_sql;   // as the layer wrote it, for messages
    std::string m_text;  // with numbered parameters, until the server has it
    bool m_prepared = false;  // the server has it (or has it on its way)
    std::vector<std::string> m_values;
    std::vector<bool> m_isNull;
    std::vector<int> m_formats;
    PGresult* m_result = nullptr;
    int m_row = -1;
    bool m_ran = false;     // run, and it gives no rows
    bool m_failed = false;  // run, and it failed (the error is recorded)
    unsigned long long m_awaiting = 0;  // the run sent ahead whose outcome this waits for
    CPgFailure m_failure;  // why the run sent ahead failed (its own failure or the one before it)
    bool m_described = false;
    std::vector<std::string> m_names;
};

class CPgEngine : public CArnwEngine {
public:
    CPgEngine(PGconn* conn, std::string label) : m_conn(conn), m_label(std::move(label))
    {
        // What is sent never blocks: a server that stops reading holds the
        // sends no longer than the wait for its answer (AwaitAnswer).
        pq::PQsetnonblocking(m_conn, 1);
    }
    ~CPgEngine() override
    {
        // Ending the connection ends its transaction (rolled back) and lets
        // go of its locks on the server.
        pq::PQfinish(m_conn);
    }

    PGconn* Conn() const { return m_conn; }
    bool IsCluster() const override { return true; }

    bool Abandon() override
    {
        // The socket here is a copy of the parent's: what went down it would
        // reach the parent's session, and the end of the connection (its
        // closing message, a TLS close) would end that session and its
        // locks. The copy is pointed at the null device first, so that ending
        // the connection here frees its memory and closes the copy, and the
        // server hears nothing.
        const int socket = pq::PQsocket(m_conn);
        if (socket < 0)
            return true;
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null < 0)
            return false;
        const bool moved = ::dup3(null, socket, O_CLOEXEC) == socket;
        ::close(null);
        return moved;
    }

    std::unique_ptr<CArnwEngineStatement> Prepare(const std::string& sql) override
    {
        auto stmt = NewStatement(sql);
        if (!stmt->PrepareNow()) {
            Fail("prepare", sql);
            return nullptr;
        }
        return stmt;
    }

    std::unique_ptr<CArnwEngineStatement> PrepareLater(const std::string& sql) override { return NewStatement(sql); }

    // The statements sent ahead are waited for: each outcome goes to the
    // statement that waits for its rows, and the first failure is recorded
    // (the server then leaves the rest of them undone, and a transaction
    // that was open is lost whole).
    bool Flush() override { return Await(nullptr); }

    // Waits for what was sent ahead up to the outcome of the statement until
    // (for everything when it is null), in the order it was sent; the run
    // sent since the last wait is answered in one round trip, and what came
    // after until's outcome stays on its way for the next wait. A failure
    // goes to the statement that waits for its rows (its Step tells it),
    // and the first failure since the last wait for everything is recorded
    // by that wait (false).
    bool Await(const CPgStatement* until)
    {
        if (!until)
            m_recorded = false;
        if (!m_pending.empty() && !m_pending.back().sync) {
            // The end of the run: the server answers it whole.
            RoundTrip();
            if (pq::PQpipelineSync(m_conn) != 1)
                m_unanswered = true;
            m_pending.push_back({++m_seq, nullptr, false, std::string(), true});
        }
        bool reached = false;
        // Up to until's outcome, and the end of its run when that comes next.
        while (!m_pending.empty() && (!reached || m_pending.front().sync)) {
            Pending p = std::move(m_pending.front());
            m_pending.pop_front();
            if (p.sync) {
                if (!m_unanswered && pq::PQstatus(m_conn) == CONNECTION_OK)
                    pq::PQclear(GetResult());  // the run's end (PGRES_PIPELINE_SYNC)
                m_runFailure = CPgFailure();  // the server takes statements again after it
                continue;
            }
            reached = until && p.to == until && !p.prepare && until->m_awaiting == p.seq;
            PGresult* r = m_unanswered ? nullptr : GetResult();
            if (!r) {
                // The connection is gone: nothing more comes.
                m_unanswered = true;
                Failed(nullptr, p);
                Deliver(p, nullptr, false);
                continue;
            }
            const ExecStatusType status = pq::PQresultStatus(r);
            const bool good =
                p.prepare ? status == PGRES_COMMAND_OK : status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
            // What the server left undone after a failure of the run tells
            // that failure.
            if (!good && !(status == PGRES_PIPELINE_ABORTED && m_runFailure.failed))
                Failed(r, p);
            if (p.prepare) {
                if (!good && p.to)
                    p.to->m_prepared = false;
                else if (p.to) {
                    p.to->m_text.clear();
                    p.to->m_text.shrink_to_fit();
                }
                pq::PQclear(r);
            } else {
                Deliver(p, good ? r : nullptr, status == PGRES_TUPLES_OK);
                if (!good)
                    pq::PQclear(r);
            }
            // Each statement's results end with a null.
            for (PGresult* more; !m_unanswered && (more = GetResult()) != nullptr;)
                pq::PQclear(more);
        }
        if (m_pending.empty()) {
            LeavePipeline();
            m_unanswered = false;
            m_runFailure = CPgFailure();
        }
        if (until || !m_unreported.failed)
            return true;
        m_state = m_unreported.state;
        m_message = m_unreported.message;
        m_failedSql = m_unreported.sql;
        m_unreported = CPgFailure();
        Fail("run", m_failedSql);
        m_recorded = true;
        return false;
    }

    bool BeginWrite(long long recordLock) override
    {
        const int wait = ArnwWriteWaitMilliseconds();
        m_writing = true;
        m_errorMark = CommErrorSerial();
        m_recordWrite = recordLock != 0;
        std::string sql = "BEGIN; SET LOCAL lock_timeout = '" + std::to_string(wait) + "ms'; ";
        if (recordLock == 0)
            sql += "SELECT pg_advisory_xact_lock(" + std::to_string(kWriteLock) + ")";
        else
            sql += "SELECT pg_advisory_xact_lock_shared(" + std::to_string(kWriteLock) +
                   "); SELECT pg_advisory_xact_lock(" + std::to_string(recordLock) + ")";
        // A begin that fails is the save's failure: told as a save not made.
        m_beginningWrite = true;
        if (!Simple(sql.c_str(), PGRES_TUPLES_OK)) {
            Fail("begin", "a transaction");
            m_beginningWrite = false;
            Simple("ROLLBACK", PGRES_COMMAND_OK);
            return false;
        }
        m_beginningWrite = false;
        m_inTransaction = true;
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
        // The server skips the rewrite of a table whose owner this role is
        // not, with a warning only: a rewrite is told from one skipped by
        // the table's file, which every rewrite replaces.
        std::string fileBefore, owner, role;
        if (!RelationFile(table, fileBefore, owner, role))
            return false;
        // The rewrite takes the table from every other session while it
        // runs; it does not wait for one that holds it.
        const std::string sql = "VACUUM FULL " + CArnwSession1::Quote(table);
        const std::string wait = std::string("SET lock_timeout = '") + kRewriteLockTimeout + "'";
        bool ok = Simple(wait.c_str(), PGRES_COMMAND_OK) && Simple(sql.c_str(), PGRES_COMMAND_OK);
        if (!ok)
            Fail("run", sql);
        Simple((std::string("SET lock_timeout = '") + kLockTimeout + "'").c_str(), PGRES_COMMAND_OK);
        std::string fileAfter;
        if (ok && !RelationFile(table, fileAfter, owner, role))
            return false;
        if (ok && fileAfter == fileBefore)
            return DB_FAIL(kModule,
                           "データベース「" + m_label + "」の表「" + table + "」は、所有者のロール「" + owner +
                               "」でないロール「" + role +
                               "」からは書き直せないため、暗号化する前の古い平文がサーバーのファイルに残っています。"
                               "表の所有者のロール「" +
                               owner + "」で保存するか、管理者に「VACUUM FULL」を実行してもらってください。",
                           DbCode::kRewriteNotOwner);
        return ok;
    }

    // The file of the table (pg_relation_filenode), its owner's role and
    // the session's role; false with the error recorded.
    bool RelationFile(const std::string& table, std::string& file, std::string& owner, std::string& role)
    {
        PGresult* r = Query(
            "SELECT pg_relation_filenode(c.oid)::text, pg_get_userbyid(c.relowner), current_user::text FROM "
            "pg_catalog.pg_class c WHERE c.oid = to_regclass($1)",
            CArnwSession1::Quote(table));
        if (!r)
            return false;
        const bool found = pq::PQntuples(r) == 1;
        if (found) {
            file = pq::PQgetisnull(r, 0, 0) ? std::string() : pq::PQgetvalue(r, 0, 0);
            owner = pq::PQgetvalue(r, 0, 1);
            role = pq::PQgetvalue(r, 0, 2);
        }
        pq::PQclear(r);
        if (!found)
            return DB_FAIL(kModule, "the table " + table + " of " + m_label + " is not there to rewrite",
                           DbCode::kEngine);
        return true;
    }

    bool LockSharedRows() override
    {
        // Sent with the write's statements: the server takes the lock in
        // their order, and a lock it waits for past the write's wait fails
        // the write when it is waited for.
        if (!m_sharedRowsLock)
            m_sharedRowsLock = NewStatement("SELECT pg_advisory_xact_lock(" + std::to_string(kSharedRowsLock) + ")");
        m_sharedRowsLock->ForgetRun();
        if (!SendStatement(*m_sharedRowsLock, false))
            return Fail("lock", "the rows that several records share");
        return true;
    }

    bool BeginRead() override
    {
        // The snapshot is taken by the first statement of the transaction.
        m_writing = false;
        m_errorMark = CommErrorSerial();
        if (!Simple("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY; SELECT 1", PGRES_TUPLES_OK)) {
            Fail("begin", "a read transaction");
            Simple("ROLLBACK", PGRES_COMMAND_OK);
            return false;
        }
        m_inTransaction = true;
        return true;
    }

    bool CommitWork() override
    {
        if (!Flush() || TransactionBroken()) {
            Simple("ROLLBACK", PGRES_COMMAND_OK);
            AfterTransaction();
            if (!DbFailedSince(m_errorMark))
                DB_FAIL(kModule, "a statement of the transaction failed; it was rolled back", DbCode::kWriteFailed);
            return false;
        }
        RoundTrip();
        // Once COMMIT is sent, an answer that never comes leaves the save's
        // outcome unknown: the server may have made it.
        m_commitSent = true;
        PGresult* r = Exec("COMMIT");
        // A transaction the server had given up answers COMMIT with ROLLBACK.
        const bool ok = Keep(r, PGRES_COMMAND_OK) && std::strcmp(pq::PQcmdStatus(r), "COMMIT") == 0;
        pq::PQclear(r);
        if (!ok) {
            if (m_state.empty() && pq::PQstatus(m_conn) == CONNECTION_OK)
                m_message = "the server rolled the transaction back";
            Fail("commit", "a transaction");
            m_commitSent = false;
            Simple("ROLLBACK", PGRES_COMMAND_OK);
        }
        m_commitSent = false;
        AfterTransaction();
        return ok;
    }

    void RollbackWork() override
    {
        Flush();
        Simple("ROLLBACK", PGRES_COMMAND_OK);
        AfterTransaction();
    }

    bool TransactionBroken() const override
    {
        return pq::PQstatus(m_conn) != CONNECTION_OK ||
               (pq::PQpipelineStatus(m_conn) == PQ_PIPELINE_OFF && pq::PQtransactionStatus(m_conn) == PQTRANS_INERROR);
    }

    bool Keepable() const override
    {
        return pq::PQstatus(m_conn) == CONNECTION_OK && m_pending.empty() && pq::PQpipelineStatus(m_conn) == PQ_PIPELINE_OFF &&
               pq::PQtransactionStatus(m_conn) == PQTRANS_IDLE && !m_inTransaction && m_heldLocks.empty() &&
               m_pendingUnlocks.empty();
    }

    bool StillUsable() override
    {
        // A connection that lay unused has nothing to read: whatever came
        // meanwhile is the server ending it (a restart, an administrator's
        // pg_terminate_backend) or about to, and a new one is made.
        if (!Keepable() || pq::PQsocket(m_conn) < 0)
            return false;
        pollfd fd{pq::PQsocket(m_conn), POLLIN, 0};
        const int r = ::poll(&fd, 1, 0);
        return r == 0;
    }

    ArnwAnswer TableExists(const std::string& table) override
    {
        PGresult* r = Query(
            "SELECT 1 FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = "
            "c.relnamespace WHERE n.nspname = current_schema() AND c.relname = $1 AND c.relkind "
            "IN ('r', 'p')",
            table);
        if (!r) {
            Fail("ask for", "the table " + table);
            return ArnwAnswer::Failed;
        }
        const bool found = pq::PQntuples(r) > 0;
        pq::PQclear(r);
        return found ? ArnwAnswer::Yes : ArnwAnswer::No;
    }

    bool TablesColumnTypes(const std::vector<std::string>& tables,
                           std::vector<std::vector<std::pair<std::string, std::string>>>& columns) override
    {
        columns.assign(tables.size(), {});
        // The names as an array of texts; a name of the layer holds no
        // quote or backslash (DbIsIdentifier), others are asked one by one.
        std::string names = "{";
        for (const std::string& t : tables) {
            if (t.find_first_of("\"\\") != std::string::npos)
                return CArnwEngine::TablesColumnTypes(tables, columns);
            names += (names.size() > 1 ? ",\"" : "\"") + t + "\"";
        }
        names += "}";
        PGresult* r = Query(
            "SELECT c.relname, a.attname, t.typname FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON "
            "n.oid = c.relnamespace LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND "
            "NOT a.attisdropped LEFT JOIN pg_catalog.pg_type t ON t.oid = a.atttypid WHERE n.nspname = "
            "current_schema() AND c.relname = ANY ($1::text[]) AND c.relkind IN ('r', 'p') ORDER BY c.relname, "
            "a.attnum",
            names);
        if (!r) {
            Fail("ask for", "the tables " + names);
            return false;
        }
        for (int i = 0; i < pq::PQntuples(r); ++i) {
            if (pq::PQgetisnull(r, i, 1))
                continue;
            const std::string table = pq::PQgetvalue(r, i, 0);
            for (std::size_t at = 0; at < tables.size(); ++at)
                if (tables[at] == table)
                    columns[at].emplace_back(pq::PQgetvalue(r, i, 1), LayerType(pq::PQgetvalue(r, i, 2)));
        }
        pq::PQclear(r);
        return true;
    }

    // The layer's words for the kinds it makes (ArnwSchema.h); another kind
    // by the server's name.
    static std::string LayerType(const std::string& type)
    {
        return type == "int8" || type == "int4" || type == "int2" || type == "bool" ? "INTEGER"
               : type == "bytea"                                                    ? "BLOB"
               : type == "text" || type == "varchar"                                ? "TEXT"
                                                                                    : type;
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
            columns.emplace_back(pq::PQgetvalue(r, i, 0), LayerType(pq::PQgetvalue(r, i, 1)));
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
        PGresult* r = Query("SELECT 1 FROM pg_catalog.pg_database WHERE datname = $1", name);
        const int listed = !r ? -1 : pq::PQntuples(r) > 0 ? 1 : 0;
        pq::PQclear(r);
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
        if (taken)
            m_heldLocks.insert(id);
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
        // application name; its connection (client_port: -1 over the Unix
        // socket, else the port of its client address) only where it may
        // see the session's activity (its own role, pg_read_all_stats), and
        // always this session's own (inet_client_addr: none over the socket).
        PGresult* r = Query(
            "SELECT a.usename, a.application_name, host(a.client_addr), a.client_port, host(inet_client_addr()), "
            "a.usename = current_user "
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
            holder.application = text(1);
            holder.address = text(2);
            const std::string port = text(3);
            if (port == "-1")
                holder.path = CArnwLockSession::kSocket;
            else if (!port.empty() && !holder.address.empty())
                holder.path = CArnwLockSession::kTcp;
            holder.ownAddress = text(4);
            holder.ownPath = holder.ownAddress.empty() ? CArnwLockSession::kSocket : CArnwLockSession::kTcp;
            holder.sameRole = text(5) == "t";
            if (!ArnwPgSplitApplicationName(holder.application, holder.program, holder.login, holder.host,
                                            &holder.pid))
                holder.program = holder.application;
        }
        pq::PQclear(r);
        return 1;
    }

    void ServerUnlock(long long id) override
    {
        // Inside a transaction that failed the server refuses every
        // statement: the lock goes when the transaction has ended.
        Ready();
        if (pq::PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
            m_pendingUnlocks.push_back(id);
            return;
        }
        pq::PQclear(Query("SELECT pg_advisory_unlock($1::bigint)", std::to_string(id)));
        const auto held = m_heldLocks.find(id);
        if (held != m_heldLocks.end())
            m_heldLocks.erase(held);
    }

    int Fail(const char* what, const std::string& detail) override
    {
        // A failure that the wait for the statements sent ahead recorded
        // already is the one to report, whoever asks next.
        if (m_recorded) {
            m_recorded = false;
            return 0;
        }
        const bool lost = pq::PQstatus(m_conn) != CONNECTION_OK;
        const CPgState* known = StateOf(m_state);
        const PgKind kind = known && known->kind == PgKind::IdleEnded ? PgKind::IdleEnded
                            : lost                                     ? PgKind::Lost
                            : known                                    ? known->kind
                                                                       : PgKind::Aborted;
        // After the first failure of a transaction the server refuses the
        // rest of it: the first failure is the one to report.
        if (!lost && known && kind == PgKind::Aborted && DbFailedSince(m_errorMark))
            return 0;
        // A write's statement, or the begin of a write that its locks held off.
        const bool writing = m_writing && (m_inTransaction || m_beginningWrite ||
                                           (!lost && pq::PQtransactionStatus(m_conn) != PQTRANS_IDLE));
        // The wording follows the operation: a write of one record is a save
        // ("this save was not made"); a write of the whole database (an
        // opening that makes or brings up its tables, a new record, the
        // common database) is not, unless it runs for a save under way
        // (DbSaveScope).
        const bool saving = writing && m_recordWrite;
        const std::string message = m_message.empty() ? FirstLine(pq::PQerrorMessage(m_conn)) : m_message;
        DbFailure f;
        switch (kind) {
        case PgKind::Busy: {
            // A lock that another desktop held past the wait: inside a write,
            // the write's wait; elsewhere a statement's.
            const int seconds = writing ? ArnwWriteWaitMilliseconds() / 1000 : kLockTimeoutSeconds;
            return DB_FAILURE(kModule, DbBusyFailure(m_label, true, seconds, saving));
        }
        case PgKind::Lost:
        case PgKind::Starting:
        case PgKind::IdleEnded:
            // The commit was sent and its answer never came: the write may
            // have been made or not. A session the server ended for idling in
            // its transaction ended before the commit came: nothing was made.
            if (m_commitSent && kind != PgKind::IdleEnded)
                return DB_FAILURE(kModule, DbOutcomeUnknownFailure(m_label, m_recordWrite));
            // The program gave up waiting for the server (its user): the
            // connection was dropped.
            if (m_gaveUp)
                return DB_FAILURE(kModule, DbGivenUpFailure(m_label, saving));
            // The server gave no answer in time: the connection was dropped.
            if (m_silent)
                return DB_FAILURE(kModule, DbNoAnswerFailure(m_label, saving, AnswerWaitMs() / 1000));
            // The server ended the connection (a restart, an administrator, a
            // lost network): told in the user's words, with its reason.
            return DB_FAILURE(kModule, DbConnectionLostFailure(m_label, saving, ServerReason(message)));
        case PgKind::Canceled:
            f = TimedOut() ? DbStatementTimeoutFailure(m_label, saving, m_statementTimeoutMs)
                           : DbCanceledFailure(m_label, saving);
            break;
        case PgKind::DiskFull: f = DbDiskFullFailure(m_label, true, saving); break;
        case PgKind::Resources:
        case PgKind::ConnectLimit: f = DbServerResourcesFailure(m_label, saving); break;
        case PgKind::Rule: f = DbServerRuleFailure(m_label, saving); break;
        case PgKind::Io: f = DbIoFailure(m_label, true, saving); break;
        case PgKind::NoPrivilege: f = DbNoPrivilegeFailure(m_label, Option(m_conn, "user"), saving); break;
        default: {
            // A fault of the program's own: the statement is named, for the log.
            const std::string& sql = m_failedSql.empty() ? detail : m_failedSql;
            return DB_FAIL(kModule, std::string("cannot ") + what + " \"" + sql + "\" on " + m_label + ": " + message,
                           CodeOfState(m_state, false));
        }
        }
        // A refusal of the server for a reason of its own: in the user's
        // words, by its SQLSTATE, with the server's reason after it and no
        // statement.
        f.reason = ServerReason(message);
        return DB_FAILURE(kModule, f);
    }

    // Keeps the error of a result that is not of the status wanted.
    bool Keep(PGresult* r, ExecStatusType wanted)
    {
        m_recorded = false;
        m_state.clear();
        m_message.clear();
        m_failedSql.clear();
        if (r && pq::PQresultStatus(r) == wanted)
            return true;
        KeepError(r);
        return false;
    }

    bool Simple(const char* sql, ExecStatusType wanted)
    {
        if (!Ready())
            return false;
        RoundTrip();
        PGresult* r = Exec(sql);
        const bool ok = Keep(r, wanted);
        pq::PQclear(r);
        return ok;
    }

    // Sends a run of the statement (its making first, when the server has
    // it not yet); with rows, its outcome goes to the statement when the
    // pipeline is waited for. False (error kept) when it cannot be sent.
    bool SendStatement(CPgStatement& st, bool rows)
    {
        m_recorded = false;
        m_state.clear();
        m_message.clear();
        m_failedSql.clear();
        if (pq::PQstatus(m_conn) != CONNECTION_OK) {
            m_message = "the connection to the server was lost";
            return false;
        }
        if (pq::PQpipelineStatus(m_conn) == PQ_PIPELINE_OFF && !pq::PQenterPipelineMode(m_conn)) {
            KeepError(nullptr);
            return false;
        }
        if (m_pending.empty())
            m_runStarted = NowMs();
        if (!st.m_prepared) {
            if (!pq::PQsendPrepare(m_conn, st.m_name.c_str(), st.m_text.c_str(), 0, nullptr)) {
                KeepError(nullptr);
                return false;
            }
            m_pending.push_back({++m_seq, &st, true, st.m_sql});
            st.m_prepared = true;
        }
        std::vector<const char*> values(st.m_values.size());
        std::vector<int> lengths(st.m_values.size());
        for (std::size_t i = 0; i < st.m_values.size(); ++i) {
            values[i] = st.m_isNull[i] ? nullptr : st.m_values[i].c_str();
            lengths[i] = static_cast<int>(st.m_values[i].size());
        }
        if (!pq::PQsendQueryPrepared(m_conn, st.m_name.c_str(), static_cast<int>(values.size()), values.data(),
                                 lengths.data(), st.m_formats.data(), 0)) {
            KeepError(nullptr);
            return false;
        }
        m_pending.push_back({++m_seq, rows ? &st : nullptr, false, st.m_sql});
        if (rows)
            st.m_awaiting = m_seq;
        // The server's answers wait in the client's memory until they are
        // read: a long run of statements is waited for now and then.
        if (m_pending.size() >= kMaxPending)
            Flush();
        return true;
    }

    // A statement that goes away takes no outcome any more.
    void Forget(const CPgStatement* st)
    {
        for (Pending& p : m_pending)
            if (p.to == st)
                p.to = nullptr;
    }

    bool InTransaction() const { return m_inTransaction; }

    // Waits for what was sent ahead and leaves the pipeline, before a
    // statement that waits for its answer at once; false when what was sent
    // failed (recorded).
    bool Ready()
    {
        const bool ok = Flush();
        LeavePipeline();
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

    std::unique_ptr<CPgStatement> NewStatement(const std::string& sql)
    {
        int count = 0;
        ArnwPgNumberParameters(sql, &count);
        return std::make_unique<CPgStatement>(*this, "vq" + std::to_string(++m_statements), sql, count);
    }

    // A statement sent ahead: a run (to: the statement waiting for its
    // rows, if any) or the making of one (to: that statement).
    struct Pending {
        unsigned long long seq;
        CPgStatement* to;
        bool prepare;
        std::string sql;
        bool sync = false;  // the end of a run (PQpipelineSync), no statement
    };

    // Notes a failure read of what was sent ahead: the first of its run
    // (told by what the server left undone after it) and, where no statement
    // waits for its outcome to tell it (a write), the first since the last
    // wait for everything (told by that wait).
    void Failed(PGresult* r, const Pending& p)
    {
        KeepError(r);
        CPgFailure f{true, m_state, m_message, p.sql};
        if (!m_runFailure.failed)
            m_runFailure = f;
        const bool awaited = p.to && p.to->m_awaiting != 0 && p.to->m_awaiting == p.seq + (p.prepare ? 1 : 0);
        if (m_inTransaction && !m_firstInTransaction.failed)
            m_firstInTransaction = f;
        if (!awaited && !m_unreported.failed)
            m_unreported = std::move(f);
    }

    // The outcome of a run, to the statement that waits for it; r (kept by
    // the statement when rows is true and it waits) null for a failure.
    void Deliver(const Pending& p, PGresult* r, bool rows)
    {
        CPgStatement* st = p.to;
        if (!st || st->m_awaiting != p.seq) {
            pq::PQclear(r);
            return;
        }
        st->m_awaiting = 0;
        if (!r) {
            st->m_failed = true;
            // Its own failure, or the one the server stopped the run at.
            st->m_failure = m_runFailure;
            return;
        }
        if (rows) {
            st->m_result = r;
            st->m_row = -1;
            return;
        }
        st->m_ran = true;
        pq::PQclear(r);
    }

    void KeepError(PGresult* r)
    {
        m_state.clear();
        m_message.clear();
        if (r) {
            const char* state = pq::PQresultErrorField(r, PG_DIAG_SQLSTATE);
            const char* primary = pq::PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
            m_state = state ? state : "";
            // Only the primary message: its detail lines may quote values.
            m_message = primary ? primary : "";
        }
        if (m_message.empty())
            m_message = FirstLine(pq::PQerrorMessage(m_conn));
    }

    void LeavePipeline()
    {
        if (pq::PQpipelineStatus(m_conn) != PQ_PIPELINE_OFF && pq::PQstatus(m_conn) == CONNECTION_OK)
            pq::PQexitPipelineMode(m_conn);
    }

    // A one-parameter question; null (error kept) when it fails.
    PGresult* Query(const char* sql, const std::string& argument)
    {
        if (!Ready())
            return nullptr;
        const char* values[] = {argument.c_str()};
        RoundTrip();
        m_runStarted = NowMs();
        PGresult* r = pq::PQsendQueryParams(m_conn, sql, 1, nullptr, values, nullptr, nullptr, 0) ? Collect() : nullptr;
        if (!Keep(r, PGRES_TUPLES_OK)) {
            pq::PQclear(r);
            return nullptr;
        }
        return r;
    }

public:
    // The answer of what was sent with PQsend... (each result waited for
    // with the deadline): the first failed result, else the last; null when
    // none came (the connection is gone).
    PGresult* Collect()
    {
        PGresult* kept = nullptr;
        for (PGresult* r; (r = GetResult()) != nullptr;) {
            const ExecStatusType was = kept ? pq::PQresultStatus(kept) : PGRES_COMMAND_OK;
            if (was != PGRES_COMMAND_OK && was != PGRES_TUPLES_OK) {
                pq::PQclear(r);
                continue;
            }
            pq::PQclear(kept);
            kept = r;
        }
        return kept;
    }

    // One statement (or several, in one text) run at once, as PQexec runs
    // it, but with the deadline on its answer.
    PGresult* Exec(const char* sql)
    {
        m_runStarted = NowMs();
        return pq::PQsendQuery(m_conn, sql) ? Collect() : nullptr;
    }

    PGresult* PrepareOnServer(const char* name, const char* text)
    {
        m_runStarted = NowMs();
        return pq::PQsendPrepare(m_conn, name, text, 0, nullptr) ? Collect() : nullptr;
    }

    PGresult* DescribeOnServer(const char* name)
    {
        m_runStarted = NowMs();
        return pq::PQsendDescribePrepared(m_conn, name) ? Collect() : nullptr;
    }

private:
    // The next result of the connection, waited for with the deadline; null
    // when none comes (the connection is gone, or dropped as silent).
    PGresult* GetResult()
    {
        AwaitAnswer();
        return pq::PQgetResult(m_conn);
    }

    static int AnswerWaitMs() { return ArnwPgAnswerWaitMilliseconds(); }

    // Waits until the server's next answer is here whole, sending what is
    // still to be sent meanwhile. The server may stay silent (its process
    // stopped, a network cut without a reset, over TCP or a Unix socket)
    // no longer than the write's wait for its locks and a margin, from the
    // last bytes that came: then the connection is dropped, and what waits
    // for the answer finds it gone. The program's watch, asked meanwhile,
    // may give the wait up sooner: the connection is dropped as well.
    void AwaitAnswer()
    {
        long long deadline = NowMs() + AnswerWaitMs();
        CDbWait wait;
        for (;;) {
            if (pq::PQstatus(m_conn) != CONNECTION_OK)
                return;
            const int unsent = pq::PQflush(m_conn);
            if (unsent < 0 || (unsent == 0 && !pq::PQisBusy(m_conn)))
                return;
            const int fd = pq::PQsocket(m_conn);
            const long long left = deadline - NowMs();
            if (fd < 0)
                return;
            if (left <= 0) {
                Drop();
                return;
            }
            if (!wait.GoOn()) {
                m_gaveUp = true;
                Drop();
                return;
            }
            pollfd ready{fd, static_cast<short>(POLLIN | (unsent > 0 ? POLLOUT : 0)), 0};
            const int count = ::poll(&ready, 1, wait.Slice(left));
            if (count < 0 && errno != EINTR)
                return;
            if (count > 0 && (ready.revents & (POLLIN | POLLERR | POLLHUP))) {
                if (!pq::PQconsumeInput(m_conn))
                    return;  // the connection failed: PQgetResult tells
                deadline = NowMs() + AnswerWaitMs();
            }
        }
    }

    // Gives up a connection whose server went silent, or whose wait the
    // program gave up: the socket is shut, so that libpq finds the
    // connection ended; the server, when it wakes, finds it gone and rolls
    // back what was under way.
    void Drop()
    {
        m_silent = !m_gaveUp;
        ::shutdown(pq::PQsocket(m_conn), SHUT_RDWR);
        pq::PQconsumeInput(m_conn);
    }

    // A statement cancelled (57014) by the server's own time limit rather
    // than by another session: the limit is set, and the run took as long.
    // Both come with the same SQLSTATE, and the layer never reads the
    // server's (translated) message texts.
    bool TimedOut() const
    {
        return m_statementTimeoutMs > 0 && NowMs() - m_runStarted + 50 >= m_statementTimeoutMs;
    }

public:
    // The server's statement_timeout of this session, read when it starts.
    long long m_statementTimeoutMs = 0;

private:
    void AfterTransaction()
    {
        m_inTransaction = false;
        m_unreported = CPgFailure();  // what failed in it was told, or went with it
        m_firstInTransaction = CPgFailure();
        std::vector<long long> pending;
        pending.swap(m_pendingUnlocks);
        for (long long id : pending)
            ServerUnlock(id);
    }

    // At most this many statements sent ahead before they are waited for.
    static constexpr std::size_t kMaxPending = 4096;

    PGconn* m_conn;
    std::string m_label;
    unsigned long m_statements = 0;
    std::vector<long long> m_pendingUnlocks;
    std::multiset<long long> m_heldLocks;  // the session's record locks on the server
    bool m_writing = false;  // the transaction open or last begun is a write
    bool m_recordWrite = false;  // that write is of one record (a save), not of the whole database
    bool m_inTransaction = false;
    bool m_beginningWrite = false;  // inside BeginWrite
    // The thread's count of failures as the transaction open or last begun
    // began: one recorded after it is the transaction's.
    unsigned long long m_errorMark = 0;
    std::string m_state;
    std::string m_message;
    std::string m_failedSql;  // the statement sent ahead whose failure m_state and m_message hold
    bool m_recorded = false;  // that failure is recorded already
    bool m_silent = false;       // the server stayed silent past the deadline: the connection was dropped
    bool m_gaveUp = false;       // the program's watch gave a wait up: the connection was dropped
    bool m_commitSent = false;   // COMMIT is sent and its answer not yet read
    long long m_runStarted = 0;  // when the statements waited for now were sent (NowMs)
    std::deque<Pending> m_pending;
    unsigned long long m_seq = 0;
    bool m_unanswered = false;  // nothing more of what was sent ahead comes (the connection is gone)
    CPgFailure m_runFailure;    // the first failure of the run being read
    CPgFailure m_unreported;    // the first failure of a write read since the last wait for everything
    CPgFailure m_firstInTransaction;  // the first failure read of what the open transaction sent ahead
    std::unique_ptr<CPgStatement> m_sharedRowsLock;  // goes before what it was sent with (Forget)

    friend class CPgStatement;
};

CPgStatement::~CPgStatement()
{
    // The prepared statement on the server goes with the connection.
    m_engine.Forget(this);
    pq::PQclear(m_result);
}

bool CPgStatement::PrepareNow()
{
    if (m_prepared)
        return true;
    if (!m_engine.Ready())
        return false;
    RoundTrip();
    PGresult* r = m_engine.PrepareOnServer(m_name.c_str(), m_text.c_str());
    const bool ok = m_engine.Keep(r, PGRES_COMMAND_OK);
    pq::PQclear(r);
    if (ok) {
        m_prepared = true;
        m_text.clear();
        m_text.shrink_to_fit();
    }
    return ok;
}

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

int CPgStatement::Send(bool rows)
{
    // Outside a transaction each statement is its own and runs at once: sent
    // ahead, several would become one.
    if (!rows && !m_engine.InTransaction())
        return -1;
    ForgetRun();
    return m_engine.SendStatement(*this, rows) ? 1 : 0;
}

CArnwStatement::StepResult CPgStatement::Step()
{
    if (!m_result && !m_ran && !m_failed) {
        if (m_awaiting == 0) {
            // It goes after what was sent before it, in the same round
            // trip: a failure of that is the one to report, and the server
            // leaves this one undone. (Outside a transaction only reads are
            // sent ahead: they and this one are one transaction of the
            // server's.)
            if (!m_engine.SendStatement(*this, true))
                return CArnwStatement::Error;
        }
        // What was sent with it and before it comes; what was sent after
        // it stays on its way for the statements that wait for it.
        m_engine.Await(this);
        if (m_awaiting != 0) {  // no outcome came: the connection is gone
            m_awaiting = 0;
            m_failed = true;
        }
    }
    if (m_failed) {
        // Told as the server told it, unless a wait recorded it already: the
        // first failure of the transaction, which left the rest of it undone
        // (this one among them), else its own.
        const CPgFailure& f = m_engine.m_firstInTransaction.failed ? m_engine.m_firstInTransaction : m_failure;
        if (f.failed && !m_engine.m_recorded) {
            m_engine.m_state = f.state;
            m_engine.m_message = f.message;
            m_engine.m_failedSql = f.sql;
        }
        return CArnwStatement::Error;
    }
    if (m_ran)
        return CArnwStatement::Done;
    if (m_row < pq::PQntuples(m_result))
        ++m_row;
    return m_row < pq::PQntuples(m_result) ? CArnwStatement::Row : CArnwStatement::Done;
}

void CPgStatement::Describe()
{
    if (m_described)
        return;
    m_described = true;
    if (!PrepareNow() || !m_engine.Ready())
        return;
    RoundTrip();
    PGresult* r = m_engine.DescribeOnServer(m_name.c_str());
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
    default: return CArnwValue::Str(std::string(text, static_cast<std::size_t>(pq::PQgetlength(m_result, m_row, column))));
    }
}

}  // namespace

// --- the engine's start -------------------------------------------------------------------

bool ArnwHasPostgres() { return true; }

int ArnwPgAnswerWaitMilliseconds() { return ArnwWriteWaitMilliseconds() + g_answerMarginMs; }
void ArnwPgSetAnswerMarginMilliseconds(int milliseconds)
{
    g_answerMarginMs = milliseconds > 0 ? milliseconds : kAnswerMarginMs;
}

long long ArnwPgRoundTrips() { return g_roundTrips.load(std::memory_order_relaxed); }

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
    // A wait that the program's watch gives up ends the opening at once: no
    // connection tried again, no cause asked of the server, nothing made.
    bool timedOut = false, gaveUp = false;
    PGconn* conn = Connect(target, timedOut, gaveUp);
    if (gaveUp) {
        GivenUp(server, database);
        return nullptr;
    }
    if (conn && pq::PQstatus(conn) != CONNECTION_OK && WorthRetrying(conn, timedOut)) {
        // Tried once more before any cause is named: a server that was
        // starting up or restarting a moment ago lets this one in.
        pq::PQfinish(conn);
        conn = nullptr;
        gaveUp = !DbWaitPause(kRetryPauseMs);
        if (!gaveUp)
            conn = Connect(target, timedOut, gaveUp);
        if (gaveUp) {
            GivenUp(server, database);
            return nullptr;
        }
    }
    if (!conn || pq::PQstatus(conn) != CONNECTION_OK) {
        const char* code = ConnectFailure(server, database, target, conn, timedOut);
        pq::PQfinish(conn);
        conn = nullptr;
        bool madeNow = false;
        if (!create || code != DbCode::kNoDatabase || !CreateDatabase(server, target, database, madeNow))
            return nullptr;
        conn = Connect(target, timedOut, gaveUp);
        if (!conn || pq::PQstatus(conn) != CONNECTION_OK) {
            if (gaveUp)
                GivenUp(server, database);
            else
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
    // In the one round trip of the set-up: the wait for a lock, the server's
    // end of the session given the desktop's keepalives and a limit for
    // lying idle in a transaction (ServerEndSettings), and the server's time
    // limit of a statement, if it has one (milliseconds): a statement it
    // cancels is told apart from one another session cancels.
    const std::string setUp = std::string("SET lock_timeout = '") + kLockTimeout + "'; " + ServerEndSettings(conn) +
                              "SELECT setting FROM pg_catalog.pg_settings WHERE name = 'statement_timeout'";
    RoundTrip();
    PGresult* r = engine->Exec(setUp.c_str());
    const bool ok = engine->Keep(r, PGRES_TUPLES_OK);
    if (ok && pq::PQntuples(r) > 0)
        engine->m_statementTimeoutMs = std::atoll(pq::PQgetvalue(r, 0, 0));
    pq::PQclear(r);
    if (!ok) {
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
    bool gaveUp = false;
    const PGPing ping = Ping(target, &gaveUp);
    if (gaveUp)
        return DB_FAILURE(kModule, DbGivenUpFailure(server, false, true));
    if (ping == PQPING_NO_ATTEMPT)
        return DB_FAIL(kModule, UnusableSettingsText(server), DbCode::kBadName);
    if (ping != PQPING_OK)
        return DB_FAIL(kModule, UnreachableText(server), DbCode::kNoServer);
    return 1;
}
