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
//   bench_record_pgfloor <connection string> <data key> <tables file> office <from> <until>
//   bench_record_pgfloor <connection string> sql <statement>
//
// With "office" it is one of an office's plain clients (bench_record
// --office): on one connection kept, it reads the rows and writes them again
// as above, again and again until <until> (CLOCK_MONOTONIC nanoseconds), and
// writes the writes that ended within [<from>, <until>] and every write.
//
// The second form runs one statement that returns no rows (bench_record
// sets the database's statement logging with it, so that it need not load
// libpq itself: its child's first opening on SQLite is measured without it).
//
// Every statement is sent with its parameters in one message and waits for
// its answer: one round trip each (libpq counts none; the program counts the
// statements it sends). On success it writes one line: the nanoseconds from
// its start to the end of the reading (the connection included), its CPU
// nanoseconds by then, the tables and the values read, the reading's round
// trips, and, with "write", the nanoseconds, CPU nanoseconds, rows and round
// trips of the write (zeros without). Any failure ends it with status 1 and a
// message.
#include "bench/BenchFloorKit.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <time.h>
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

// The office's plain client (see the head of this file).
int Office(PGconn* conn, const std::vector<std::string>& tables, const std::string& key, long long from,
           long long until)
{
    long written = 0, taken = 0;
    std::vector<TableRows> rows;
    while (Now(CLOCK_MONOTONIC) < until) {
        ReadRows(conn, tables, key, rows);
        WriteRows(conn, rows, key);
        ++taken;
        const long long end = Now(CLOCK_MONOTONIC);
        written += end >= from && end <= until;
    }
    PQfinish(conn);
    std::printf("%ld %ld\n", written, taken);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long start = Now(CLOCK_MONOTONIC), startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    if (argc == 4 && std::strcmp(argv[2], "sql") == 0)
        return RunStatement(argv[1], argv[3]);
    const bool write = argc == 5 && std::strcmp(argv[4], "write") == 0;
    const bool office = argc == 7 && std::strcmp(argv[4], "office") == 0;
    if (argc != 4 && !write && !office) {
        std::fprintf(stderr,
                     "usage: bench_record_pgfloor <connection string> <data key> <tables file> [write]\n"
                     "       bench_record_pgfloor <connection string> <data key> <tables file> office <from> <until>\n"
                     "       bench_record_pgfloor <connection string> sql <statement>\n");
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
    if (office)
        return Office(conn, tables, key, std::atoll(argv[5]), std::atoll(argv[6]));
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
