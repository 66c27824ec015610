// What the floor programs of bench_record share (bench_record_floor.cpp,
// bench_record_pgfloor.cpp) and its own loops at the sqlite3 interface:
// their clock, the file of the tables they read and the insert of a table's
// row. Header only: each floor program loads its engine's library alone.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <time.h>
#include <vector>

namespace bench_floor {

// The clock in nanoseconds (CLOCK_MONOTONIC, or the process's CPU time).
inline long long Now(clockid_t clock)
{
    struct timespec t;
    ::clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The tables file: one table a line, in the order the opening reads them;
// false when it cannot be read or names none.
inline bool ReadTables(const char* path, std::vector<std::string>& tables)
{
    std::FILE* f = std::fopen(path, "r");
    if (!f)
        return false;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        std::size_t n = std::strlen(line);
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r'))
            --n;
        if (n > 0)
            tables.emplace_back(line, n);
    }
    std::fclose(f);
    return !tables.empty();
}

// A quoted table or column name.
inline std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The insert of one row of a table into its columns, each value a
// parameter: "?" for SQLite, "$1", "$2", ... numbered for PostgreSQL.
inline std::string InsertStatement(const std::string& table, const std::vector<std::string>& columns, bool numbered)
{
    std::string sql = "INSERT INTO " + Quoted(table) + " (";
    std::string marks;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        sql += (c ? ", " : "") + Quoted(columns[c]);
        marks += (c ? ", " : "") + (numbered ? "$" + std::to_string(c + 1) : std::string("?"));
    }
    return sql + ") VALUES (" + marks + ")";
}

}  // namespace bench_floor
