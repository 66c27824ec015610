// The floor of a first opening and of a save on a PostgreSQL cluster: a
// process of its own that loads libpq alone, connects to the record's
// database and reads every row of the record's key in each table the opening
// reads, every value copied out (text format, one statement per table); with
// "write" it then deletes those rows and inserts them again, one statement
// per table and per row, in one transaction, and reads them back to check
// that they came back as they were. No object is made and no library of the
// data model is loaded. bench_record starts it beside the first opening and
// the save on the cluster (BM_FirstOpenFloor/Postgres, BM_SaveFloor/Postgres)
// as bench_record_floor stands beside the embedded database's.
//
//   bench_record_pgfloor <connection string> <data key> <tables file> [write]
//   bench_record_pgfloor <connection string> <data key> office <masters file> <from> <until>
//   bench_record_pgfloor <connection string> <data key> turns <masters file> <n>
//   bench_record_pgfloor <connection string> <data key> hold <seconds> | try
//   bench_record_pgfloor <connection string> sql <statement>
//   bench_record_pgfloor <connection string> rows <question>
//
// In the first form every statement is sent with its parameters in one
// message and waits for its answer: one round trip each (libpq counts none;
// the program counts the statements it sends). On success it writes one
// line: the nanoseconds from its start to the end of the reading (the
// connection included), its CPU nanoseconds by then, the tables and the
// values read, the reading's round trips, and, with "write", the
// nanoseconds, CPU nanoseconds, rows and round trips of the write (zeros
// without).
//
// With "office" it is one of an office's plain clients (bench_record
// --office), the floor of the data model's desktops: on one connection kept
// it does what a desktop's turn does on the server (Desktop, below: the same
// record lock, the same reads, the same rows written under the same
// transaction locks) with each statement prepared once on the connection and
// each step's statements sent as one pipeline of libpq's pipeline mode,
// again and again until <until> (CLOCK_MONOTONIC nanoseconds); it writes the
// turns whose save ended within [<from>, <until>], every turn, and their
// round trips. The masters file names the tables without a data key that
// the opening reads whole. With "turns" it does <n> turns and writes the
// times of each turn's steps (bench_record's pass through a slow link).
// "hold" takes the record's session lock and keeps it a while, "try" tells
// whether it can be taken: bench_record checks with them that the plain
// client's lock is the data model's.
//
// "sql" runs one statement that returns no rows (bench_record sets the
// database's statement logging with it, so that it need not load libpq
// itself: its child's first opening on SQLite is measured without it);
// "rows" writes the rows of a question, tab-separated.
//
// Any failure ends it with status 1 and a message.
#include "bench/BenchFloorKit.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using bench_floor::Now;
using bench_floor::ReadTables;

[[noreturn]] void Fail(PGconn* conn, const std::string& what)
{
    std::fprintf(stderr, "bench_record_pgfloor: %s: %s\n", what.c_str(), conn ? PQerrorMessage(conn) : "no connection");
    PQfinish(conn);
    std::exit(1);
}

using bench_floor::Quoted;

// The rows of one table as the server gives them in text form (nullopt for
// NULL).
struct TableRows {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::optional<std::string>>> rows;
    bool operator==(const TableRows&) const = default;
};

// The statements sent, each one round trip.
long g_roundTrips = 0;

PGresult* Run(PGconn* conn, const std::string& sql, const std::vector<const char*>& values, ExecStatusType want)
{
    ++g_roundTrips;
    PGresult* r = PQexecParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                               nullptr, 0);
    if (PQresultStatus(r) != want) {
        PQclear(r);
        Fail(conn, sql.substr(0, 80));
    }
    return r;
}

void Exec(PGconn* conn, const char* sql) { PQclear(Run(conn, sql, {}, PGRES_COMMAND_OK)); }

// Reads the key's rows of every table, in one read transaction; the values
// read.
long long ReadRows(PGconn* conn, const std::vector<std::string>& tables, const std::string& key,
                   std::vector<TableRows>& out)
{
    long long values = 0;
    out.clear();
    Exec(conn, "BEGIN");
    for (const std::string& t : tables) {
        PGresult* r =
            Run(conn, "SELECT * FROM " + Quoted(t) + " WHERE \"VqDataKey\" = $1", {key.c_str()}, PGRES_TUPLES_OK);
        TableRows table;
        table.name = t;
        const int columns = PQnfields(r);
        for (int c = 0; c < columns; ++c)
            table.columns.push_back(PQfname(r, c));
        for (int i = 0; i < PQntuples(r); ++i) {
            std::vector<std::optional<std::string>> row(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c, ++values)
                if (!PQgetisnull(r, i, c))
                    row[static_cast<std::size_t>(c)].emplace(PQgetvalue(r, i, c),
                                                             static_cast<std::size_t>(PQgetlength(r, i, c)));
            table.rows.push_back(std::move(row));
        }
        PQclear(r);
        out.push_back(std::move(table));
    }
    Exec(conn, "COMMIT");
    return values;
}

// Deletes the key's rows of each table and inserts them again, in one
// transaction; the rows written.
long WriteRows(PGconn* conn, const std::vector<TableRows>& tables, const std::string& key)
{
    long rows = 0;
    Exec(conn, "BEGIN");
    for (const TableRows& t : tables) {
        PQclear(Run(conn, "DELETE FROM " + Quoted(t.name) + " WHERE \"VqDataKey\" = $1", {key.c_str()},
                    PGRES_COMMAND_OK));
        if (t.rows.empty())
            continue;
        const std::string sql = bench_floor::InsertStatement(t.name, t.columns, true);
        std::vector<const char*> values(t.columns.size());
        for (const auto& row : t.rows) {
            for (std::size_t c = 0; c < row.size(); ++c)
                values[c] = row[c] ? row[c]->c_str() : nullptr;
            PQclear(Run(conn, sql, values, PGRES_COMMAND_OK));
            ++rows;
        }
    }
    Exec(conn, "COMMIT");
    return rows;
}

// One statement that returns no rows, on its own connection: status 0 when
// it succeeds.
int RunStatement(const char* connection, const char* sql)
{
    PGconn* conn = PQconnectdb(connection);
    bool ok = PQstatus(conn) == CONNECTION_OK;
    if (ok) {
        PGresult* res = PQexec(conn, sql);
        ok = PQresultStatus(res) == PGRES_COMMAND_OK;
        PQclear(res);
    }
    if (!ok)
        std::fprintf(stderr, "bench_record_pgfloor: %s", PQerrorMessage(conn));
    PQfinish(conn);
    return ok ? 0 : 1;
}

// --- the office's plain client: the project's turn, each transaction one pipeline ---

// The statements of one connection, each prepared once on it (at its first
// use, in the pipeline that first sends it), and the pipeline they go in:
// Send queues a statement with its parameters, Finish sends the pipeline's
// end (PQpipelineSync) and takes every answer. Each Finish is one round trip.
class Pipeline {
public:
    explicit Pipeline(PGconn* conn) : m_conn(conn)
    {
        if (PQenterPipelineMode(conn) != 1)
            Fail(conn, "no pipeline mode");
    }

    // Queues the statement; with rows, its answer's rows are copied there.
    void Send(const std::string& sql, const std::vector<const char*>& values, ExecStatusType want,
              TableRows* rows = nullptr)
    {
        auto [it, made] = m_names.try_emplace(sql, "f" + std::to_string(m_names.size() + 1));
        if (made) {
            if (PQsendPrepare(m_conn, it->second.c_str(), sql.c_str(), static_cast<int>(values.size()), nullptr) != 1)
                Fail(m_conn, "prepare " + sql.substr(0, 60));
            m_waiting.push_back({PGRES_COMMAND_OK, nullptr, "prepare " + sql.substr(0, 60)});
        }
        if (PQsendQueryPrepared(m_conn, it->second.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                nullptr, 0) != 1)
            Fail(m_conn, sql.substr(0, 80));
        m_waiting.push_back({want, rows, sql.substr(0, 80)});
    }

    // Ends the pipeline and takes the answers in the order sent; a statement
    // that fails ends the program.
    void Finish()
    {
        if (PQpipelineSync(m_conn) != 1)
            Fail(m_conn, "the pipeline's end is not sent");
        ++g_roundTrips;
        for (const Waiting& w : m_waiting) {
            PGresult* r = PQgetResult(m_conn);
            if (!r || PQresultStatus(r) != w.want) {
                PQclear(r);
                Fail(m_conn, w.what);
            }
            if (w.rows)
                CopyRows(r, *w.rows);
            PQclear(r);
            if (PQgetResult(m_conn))  // the end of this statement's answer
                Fail(m_conn, "more than one answer: " + w.what);
        }
        m_waiting.clear();
        PGresult* r = PQgetResult(m_conn);
        const bool synced = r && PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (!synced)
            Fail(m_conn, "the pipeline does not end where it was ended");
    }

private:
    static void CopyRows(PGresult* r, TableRows& table)
    {
        const int columns = PQnfields(r);
        table.columns.clear();
        table.rows.clear();
        for (int c = 0; c < columns; ++c)
            table.columns.push_back(PQfname(r, c));
        for (int i = 0; i < PQntuples(r); ++i) {
            std::vector<std::optional<std::string>> row(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c)
                if (!PQgetisnull(r, i, c))
                    row[static_cast<std::size_t>(c)].emplace(PQgetvalue(r, i, c),
                                                             static_cast<std::size_t>(PQgetlength(r, i, c)));
            table.rows.push_back(std::move(row));
        }
    }

    struct Waiting {
        ExecStatusType want;
        TableRows* rows;
        std::string what;
    };
    PGconn* m_conn;
    std::map<std::string, std::string> m_names;  // by statement: its prepared name
    std::vector<Waiting> m_waiting;
};

// The program's product as the record's database names it: its record list,
// its access log, and the slot of its record locks (8 bits of the FNV-1a
// hash of its code, storage/PravDataManage.cpp), with the locks' tag.
constexpr const char* kProduct = "Rv52";
constexpr long long kLockTag = 0x5651000000000000LL;

long long ProductSlot()
{
    std::uint32_t slot = 2166136261u;
    for (const char* c = kProduct; *c; ++c)
        slot = (slot ^ static_cast<unsigned char>(*c)) * 16777619u;
    return slot & 0xFF;
}

// The session lock of the record, its write's transaction lock, the
// database's write lock (taken shared by a save) and the shared-rows lock,
// as the layer's (docs/database.md, "Transactions, lost connections and
// locks").
struct Locks {
    std::string record, recordWrite, database, sharedRows;
};

Locks LocksOf(long key)
{
    const long long record = kLockTag + (1LL << 40) + (ProductSlot() << 32) + key;
    return {std::to_string(record), std::to_string(record + (1LL << 40)), std::to_string(kLockTag + 1),
            std::to_string(kLockTag + 2)};
}

// The typed amount: the business statement's January sales (item 3973), in
// its table's column, a new value each turn as the desktops type it.
constexpr const char* kTypedTable = "RvKUAI_020";
constexpr const char* kTypedColumn = "RvKUAI_020_3973";

std::string NowText()
{
    const std::time_t t = std::time(nullptr);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&t));
    return text;
}

// What one turn read: the record list's row and revision, the tables its
// list names, each with the record's rows, and the tables without a data
// key read whole.
struct Opened {
    std::string revision, listRevision, list;
    TableRows head;
    std::vector<TableRows> tables, masters;
};

// The names of a record list's list of tables (separated by spaces).
std::vector<std::string> ListedTables(const std::string& list)
{
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t end = std::min(list.find(' ', at), list.size());
        if (end > at)
            names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// One turn of a desktop, as the data model's (bench_record --office-child):
// the record taken (its row asked for, its session lock), opened (the
// record list's revision and list in a read of one snapshot, then the rows
// of every table the list names and the tables without a data key, in the
// same read), one amount typed, saved (one write transaction: the save's
// locks, the revision checked, each table that held rows of the record
// deleted and written again row by row, the access log's row, the record
// list's row with its stamp, the database's last-saved time) and closed
// (the lock let go). Each step's statements are one pipeline: the opening
// two, since what it reads depends on the list. The times at the end of
// each step go into `times` (start, taken, opened, saved, closed).
class Desktop {
public:
    Desktop(PGconn* conn, long key, std::vector<std::string> masters)
        : m_conn(conn), m_pipe(conn), m_key(std::to_string(key)), m_locks(LocksOf(key)), m_masters(std::move(masters))
    {
        const char* user = std::getenv("USER");
        m_user = user && *user ? user : "vanta";
    }

    void Turn(long n, long long times[5])
    {
        times[0] = Now(CLOCK_MONOTONIC);
        Take();
        times[1] = Now(CLOCK_MONOTONIC);
        Open();
        times[2] = Now(CLOCK_MONOTONIC);
        Type(n % 2 ? "1000000" : "1100000");
        Save();
        times[3] = Now(CLOCK_MONOTONIC);
        Close();
        times[4] = Now(CLOCK_MONOTONIC);
    }

private:
    std::string Head() const { return Quoted(std::string(kProduct) + "_DataManage"); }

    void Take()
    {
        TableRows found, locked;
        m_pipe.Send("SELECT 1 FROM " + Head() + " WHERE \"VqDataKey\" = $1", {m_key.c_str()}, PGRES_TUPLES_OK, &found);
        m_pipe.Send("SELECT pg_try_advisory_lock($1::bigint)", {m_locks.record.c_str()}, PGRES_TUPLES_OK, &locked);
        m_pipe.Finish();
        if (found.rows.size() != 1 || locked.rows.size() != 1 || locked.rows[0][0] != std::optional<std::string>("t"))
            Fail(m_conn, "the record is not taken");
    }

    void Open()
    {
        TableRows state;
        m_pipe.Send("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY", {}, PGRES_COMMAND_OK);
        m_pipe.Send("SELECT \"VqRevision\", \"VqRowTablesRevision\", \"VqRowTables\" FROM " + Head() +
                        " WHERE \"VqDataKey\" = $1",
                    {m_key.c_str()}, PGRES_TUPLES_OK, &state);
        m_pipe.Finish();
        if (state.rows.size() != 1 || !state.rows[0][0] || !state.rows[0][1] || !state.rows[0][2] ||
            *state.rows[0][0] != *state.rows[0][1])
            Fail(m_conn, "the record has no list of its tables of its revision");
        m_open.revision = *state.rows[0][0];
        m_open.listRevision = *state.rows[0][1];
        m_open.list = *state.rows[0][2];
        const std::vector<std::string> listed = ListedTables(m_open.list);
        m_open.tables.assign(listed.size(), TableRows());
        m_open.masters.assign(m_masters.size(), TableRows());
        m_pipe.Send("SELECT * FROM " + Head() + " WHERE \"VqDataKey\" = $1", {m_key.c_str()}, PGRES_TUPLES_OK,
                    &m_open.head);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            m_open.tables[i].name = listed[i];
            m_pipe.Send("SELECT * FROM " + Quoted(listed[i]) + " WHERE \"VqDataKey\" = $1", {m_key.c_str()},
                        PGRES_TUPLES_OK, &m_open.tables[i]);
        }
        for (std::size_t i = 0; i < m_masters.size(); ++i) {
            m_open.masters[i].name = m_masters[i];
            m_pipe.Send("SELECT * FROM " + Quoted(m_masters[i]) + " ORDER BY 1", {}, PGRES_TUPLES_OK,
                        &m_open.masters[i]);
        }
        m_pipe.Send("ROLLBACK", {}, PGRES_COMMAND_OK);
        m_pipe.Finish();
        if (m_open.head.rows.size() != 1)
            Fail(m_conn, "the record list has no row of the record");
    }

    void Type(const char* amount)
    {
        for (TableRows& t : m_open.tables)
            if (t.name == kTypedTable) {
                const auto c = std::find(t.columns.begin(), t.columns.end(), kTypedColumn);
                if (c == t.columns.end() || t.rows.size() != 1)
                    Fail(m_conn, "the typed amount's table has not its row");
                t.rows[0][static_cast<std::size_t>(c - t.columns.begin())] = amount;
                return;
            }
        Fail(m_conn, "the record list does not name the typed amount's table");
    }

    // The record list's row written once: every column as read but the
    // stamp's, which move as the layer's do.
    void SendHead(const std::string& now, std::vector<std::string>& keep)
    {
        static const std::set<std::string> stamp = {"VqDataKey", "VqUpdated", "VqRevision", "VqRowTables",
                                                    "VqRowTablesRevision"};
        std::string sql = "UPDATE " + Head() + " SET ";
        std::vector<const char*> values;
        const auto& row = m_open.head.rows[0];
        for (std::size_t c = 0; c < m_open.head.columns.size(); ++c)
            if (!stamp.count(m_open.head.columns[c])) {
                values.push_back(row[c] ? row[c]->c_str() : nullptr);
                sql += Quoted(m_open.head.columns[c]) + " = $" + std::to_string(values.size()) + ", ";
            }
        keep = {now, m_open.list, m_key};
        const std::size_t n = values.size();
        sql += "\"VqUpdated\" = $" + std::to_string(n + 1) +
               ", \"VqRevision\" = COALESCE(\"VqRevision\", 0) + 1, \"VqRowTables\" = $" + std::to_string(n + 2) +
               ", \"VqRowTablesRevision\" = COALESCE(\"VqRevision\", 0) + 1 WHERE \"VqDataKey\" = $" +
               std::to_string(n + 3);
        for (const std::string& k : keep)
            values.push_back(k.c_str());
        m_pipe.Send(sql, values, PGRES_COMMAND_OK);
    }

    void Save()
    {
        const std::string now = NowText();
        m_pipe.Send("BEGIN", {}, PGRES_COMMAND_OK);
        m_pipe.Send("SET LOCAL lock_timeout = '60000ms'", {}, PGRES_COMMAND_OK);
        m_pipe.Send("SELECT pg_advisory_xact_lock_shared($1::bigint)", {m_locks.database.c_str()}, PGRES_TUPLES_OK);
        m_pipe.Send("SELECT pg_advisory_xact_lock($1::bigint)", {m_locks.recordWrite.c_str()}, PGRES_TUPLES_OK);
        // The revision as the opening read it, or the write fails here (a
        // division by no row) and the pipeline with it.
        m_pipe.Send("SELECT 1 / count(*) FROM " + Head() + " WHERE \"VqDataKey\" = $1 AND \"VqRevision\" = $2",
                    {m_key.c_str(), m_open.revision.c_str()}, PGRES_TUPLES_OK);
        for (const TableRows& t : m_open.tables) {
            if (t.rows.empty())  // held none and gets none: left alone
                continue;
            m_pipe.Send("DELETE FROM " + Quoted(t.name) + " WHERE \"VqDataKey\" = $1", {m_key.c_str()},
                        PGRES_COMMAND_OK);
            const std::string sql = bench_floor::InsertStatement(t.name, t.columns, true);
            std::vector<const char*> values(t.columns.size());
            for (const auto& row : t.rows) {
                for (std::size_t c = 0; c < row.size(); ++c)
                    values[c] = row[c] ? row[c]->c_str() : nullptr;
                m_pipe.Send(sql, values, PGRES_COMMAND_OK);
            }
        }
        static const std::string operation = reinterpret_cast<const char*>(u8"保存");
        static const std::string detail = reinterpret_cast<const char*>(u8"データの保存処理を完了");
        static const std::string keyText = reinterpret_cast<const char*>(u8"令和 6年分 確定 分離 青色");
        m_pipe.Send(
            "INSERT INTO " + Quoted(std::string(kProduct) + "_AccessLog") +
                " (\"LogTime\", \"LogKind\", \"VqDataKey\", \"Operation\", \"Detail\", \"KeyText\", "
                "\"UserName\") VALUES ($1, $2, $3, $4, $5, $6, $7)",
            {now.c_str(), "0", m_key.c_str(), operation.c_str(), detail.c_str(), keyText.c_str(), m_user.c_str()},
            PGRES_COMMAND_OK);
        std::vector<std::string> headValues;
        SendHead(now, headValues);
        m_pipe.Send("SELECT pg_advisory_xact_lock($1::bigint)", {m_locks.sharedRows.c_str()}, PGRES_TUPLES_OK);
        m_pipe.Send("DELETE FROM \"VqMeta\" WHERE \"Name\" = $1", {"LastSaved"}, PGRES_COMMAND_OK);
        m_pipe.Send("INSERT INTO \"VqMeta\" (\"Name\", \"Value\") VALUES ($1, $2)", {"LastSaved", now.c_str()},
                    PGRES_COMMAND_OK);
        m_pipe.Send("COMMIT", {}, PGRES_COMMAND_OK);
        m_pipe.Finish();
    }

    void Close()
    {
        TableRows unlocked;
        m_pipe.Send("SELECT pg_advisory_unlock($1::bigint)", {m_locks.record.c_str()}, PGRES_TUPLES_OK, &unlocked);
        m_pipe.Finish();
        if (unlocked.rows.size() != 1 || unlocked.rows[0][0] != std::optional<std::string>("t"))
            Fail(m_conn, "the record's lock was not held");
    }

    PGconn* m_conn;
    Pipeline m_pipe;
    std::string m_key, m_user;
    Locks m_locks;
    std::vector<std::string> m_masters;
    Opened m_open;
};

// office: turns again and again until <until>; writes the turns whose save
// ended within [<from>, <until>], every turn, and the round trips of all of
// them. turns: <n> turns, each on a line of its own: the CLOCK_MONOTONIC
// times of its start and the ends of its four steps, then its round trips.
int Office(PGconn* conn, long key, const std::vector<std::string>& masters, long long from, long long until, long turns)
{
    Desktop desk(conn, key, masters);
    long written = 0, taken = 0;
    long long times[5];
    if (turns > 0) {
        for (; taken < turns; ++taken) {
            const long trips = g_roundTrips;
            desk.Turn(taken, times);
            std::printf("%lld %lld %lld %lld %lld %ld\n", times[0], times[1], times[2], times[3], times[4],
                        g_roundTrips - trips);
        }
        PQfinish(conn);
        return 0;
    }
    while (Now(CLOCK_MONOTONIC) < until) {
        desk.Turn(taken, times);
        ++taken;
        written += times[3] >= from && times[3] <= until;
    }
    PQfinish(conn);
    std::printf("%ld %ld %ld\n", written, taken, g_roundTrips);
    return 0;
}

// The rows of a query, a line each, the values separated by tabs (NULL
// written as \N): bench_record's questions to the server about what it
// holds (the tables' counters, the record's rows).
int PrintRows(const char* connection, const char* sql)
{
    PGconn* conn = PQconnectdb(connection);
    if (PQstatus(conn) != CONNECTION_OK)
        Fail(conn, "the database does not connect");
    PGresult* r = PQexec(conn, sql);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        PQclear(r);
        Fail(conn, "the question is not answered");
    }
    for (int i = 0; i < PQntuples(r); ++i)
        for (int c = 0; c < PQnfields(r); ++c)
            std::printf("%s%s", PQgetisnull(r, i, c) ? "\\N" : PQgetvalue(r, i, c), c + 1 < PQnfields(r) ? "\t" : "\n");
    PQclear(r);
    PQfinish(conn);
    return 0;
}

// hold: takes the record's session lock, writes "held" and keeps it for
// <seconds>; try: writes whether the lock can be taken now (1 or 0), and
// lets it go again when it could.
int LockStep(const char* connection, long key, bool hold, int seconds)
{
    PGconn* conn = PQconnectdb(connection);
    if (PQstatus(conn) != CONNECTION_OK)
        Fail(conn, "the database does not connect");
    const std::string id = LocksOf(key).record;
    PGresult* r = Run(conn, "SELECT pg_try_advisory_lock($1::bigint)", {id.c_str()}, PGRES_TUPLES_OK);
    const bool taken = std::strcmp(PQgetvalue(r, 0, 0), "t") == 0;
    PQclear(r);
    if (hold) {
        if (!taken)
            Fail(conn, "the record's lock is held");
        std::printf("held\n");
        std::fflush(stdout);
        ::sleep(static_cast<unsigned>(seconds));
    } else {
        std::printf("%d\n", taken ? 1 : 0);
    }
    if (taken)
        PQclear(Run(conn, "SELECT pg_advisory_unlock($1::bigint)", {id.c_str()}, PGRES_TUPLES_OK));
    PQfinish(conn);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long start = Now(CLOCK_MONOTONIC), startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    if (argc == 4 && std::strcmp(argv[2], "sql") == 0)
        return RunStatement(argv[1], argv[3]);
    if (argc == 4 && std::strcmp(argv[2], "rows") == 0)
        return PrintRows(argv[1], argv[3]);
    if (argc == 5 && std::strcmp(argv[3], "hold") == 0)
        return LockStep(argv[1], std::atol(argv[2]), true, std::atoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[3], "try") == 0)
        return LockStep(argv[1], std::atol(argv[2]), false, 0);
    const bool office = argc == 7 && std::strcmp(argv[3], "office") == 0;
    const bool turns = argc == 6 && std::strcmp(argv[3], "turns") == 0;
    if (office || turns) {
        std::vector<std::string> masters;
        if (!ReadTables(argv[4], masters)) {
            std::fprintf(stderr, "bench_record_pgfloor: no tables in %s\n", argv[4]);
            return 1;
        }
        PGconn* conn = PQconnectdb(argv[1]);
        if (PQstatus(conn) != CONNECTION_OK)
            Fail(conn, "the database does not connect");
        return office ? Office(conn, std::atol(argv[2]), masters, std::atoll(argv[5]), std::atoll(argv[6]), 0)
                      : Office(conn, std::atol(argv[2]), masters, 0, 0, std::atol(argv[5]));
    }
    const bool write = argc == 5 && std::strcmp(argv[4], "write") == 0;
    if (argc != 4 && !write) {
        std::fprintf(stderr,
                     "usage: bench_record_pgfloor <connection string> <data key> <tables file> [write]\n"
                     "       bench_record_pgfloor <connection string> <data key> office <tables file> <from> <until>\n"
                     "       bench_record_pgfloor <connection string> <data key> turns <tables file> <n>\n"
                     "       bench_record_pgfloor <connection string> <data key> hold <seconds>\n"
                     "       bench_record_pgfloor <connection string> <data key> try\n"
                     "       bench_record_pgfloor <connection string> sql <statement>\n"
                     "       bench_record_pgfloor <connection string> rows <question>\n");
        return 1;
    }
    std::vector<std::string> tables;
    if (!ReadTables(argv[3], tables)) {
        std::fprintf(stderr, "bench_record_pgfloor: no tables in %s\n", argv[3]);
        return 1;
    }
    const std::string key = argv[2];
    PGconn* conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK)
        Fail(conn, "the database does not connect");
    std::vector<TableRows> rows;
    const long long values = ReadRows(conn, tables, key, rows);
    const long long readEnd = Now(CLOCK_MONOTONIC), readEndCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    const long readTrips = g_roundTrips;
    long long writeNs = 0, writeCpuNs = 0;
    long written = 0, writeTrips = 0;
    if (write) {
        g_roundTrips = 0;
        const long long w = Now(CLOCK_MONOTONIC), wCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
        written = WriteRows(conn, rows, key);
        writeNs = Now(CLOCK_MONOTONIC) - w;
        writeCpuNs = Now(CLOCK_PROCESS_CPUTIME_ID) - wCpu;
        writeTrips = g_roundTrips;
        std::vector<TableRows> back;
        ReadRows(conn, tables, key, back);
        // The server gives a table's rows in no set order.
        for (std::vector<TableRows>* set : {&rows, &back})
            for (TableRows& t : *set)
                std::sort(t.rows.begin(), t.rows.end());
        if (back != rows)
            Fail(conn, "the rows written do not read back as they were");
    }
    PQfinish(conn);
    std::printf("%lld %lld %zu %lld %ld %lld %lld %ld %ld\n", readEnd - start, readEndCpu - startCpu, tables.size(),
                values, readTrips, writeNs, writeCpuNs, written, writeTrips);
    return 0;
}
