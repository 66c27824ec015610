// The floor of a first opening on the embedded database: a process of its own
// that opens the stored record's database file and reads every row of the
// record's key in each table the opening reads, every value copied out, with
// no object made and no library of the data model loaded. bench_record starts
// it beside the first opening (BM_FirstOpenFloor, and the floor counters of
// BM_FirstOpen) and compares the two processes.
//
//   bench_record_floor <database file> <data key> <tables file>
//
// The tables file names one table per line, in the order the opening reads
// them. On success the program writes one line: the nanoseconds from its
// start to the end of the reading, its CPU nanoseconds, the tables and the
// values read, and the sum of the integers read. Any failure ends it with
// status 1 and a message.
#include "bench/BenchFloorKit.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>
#include <vector>

namespace {

using bench_floor::Now;
using bench_floor::ReadTables;

int Fail(sqlite3* db, const char* what)
{
    std::fprintf(stderr, "bench_record_floor: %s: %s\n", what, db ? sqlite3_errmsg(db) : "no connection");
    sqlite3_close(db);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const long long start = Now(CLOCK_MONOTONIC), startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_record_floor <database file> <data key> <tables file>\n");
        return 1;
    }
    std::vector<std::string> tables;
    if (!ReadTables(argv[3], tables)) {
        std::fprintf(stderr, "bench_record_floor: no tables in %s\n", argv[3]);
        return 1;
    }
    const sqlite3_int64 key = std::atoll(argv[2]);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return Fail(db, "the database file does not open");
    sqlite3_busy_timeout(db, 5000);
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(db, "no read transaction");
    long long values = 0;
    sqlite3_int64 sum = 0;  // the integers read, so that no read is left out
    std::string text;
    for (const std::string& t : tables) {
        const std::string sql = "SELECT * FROM \"" + t + "\" WHERE \"VqDataKey\" = ?";
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            return Fail(db, t.c_str());
        sqlite3_bind_int64(st, 1, key);
        const int columns = sqlite3_column_count(st);
        int rc = 0;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            for (int c = 0; c < columns; ++c, ++values)
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: sum += sqlite3_column_int64(st, c); break;
                case SQLITE_FLOAT: sum += static_cast<sqlite3_int64>(sqlite3_column_double(st, c)); break;
                case SQLITE_NULL: break;
                case SQLITE_BLOB:  // an enciphered value: its bytes as they are
                    text.assign(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                    break;
                default:
                    text.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            return Fail(db, t.c_str());
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const long long end = Now(CLOCK_MONOTONIC), endCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    std::printf("%lld %lld %zu %lld %lld\n", end - start, endCpu - startCpu, tables.size(), values,
                static_cast<long long>(sum));
    return 0;
}
