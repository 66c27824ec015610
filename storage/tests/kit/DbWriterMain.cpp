// The other programs of the storage tests: a program of its own that uses a
// database while the test's program does, as the programs of an office do.
//
//   storage_test_writer save SERVER CATALOGUE KEY SECONDS ROWS OUT [LOGBOUND [WAIT]]
//       saves the record KEY of the database bop1 again and again for
//       SECONDS (RecordSaves.h, save 1, 2, ...), and appends to the file OUT
//       one line per save: "saved N MS END" once it is committed (MS the
//       milliseconds the save took, END the moment it ended in milliseconds
//       of the machine's monotonic clock, which every program reads alike),
//       "refused CODE MESSAGE" when it is not; then ends as a program ends
//       (exit). With LOGBOUND, the bound of a data folder's log is that many
//       bytes, with WAIT a write waits that many milliseconds (0: as the
//       layer has them).
//   storage_test_writer hold-database SERVER OUT
//       opens the database bop1 and begins a write of the whole database,
//       writes "holding" to OUT, and waits for its end (a kill) holding it.
//   storage_test_writer sqlite-hold FILE read|write SECONDS OUT
//       opens the SQLite file with a connection of its own (no layer, as
//       the sqlite3 tool or an older build) and holds one read of it (as a
//       backup or a report does) or SQLite's write lock for SECONDS: writes
//       "holding START" to OUT once it holds it, "ended END" once it has let
//       it go (monotonic milliseconds).
//   storage_test_writer other-build SERVER CATALOGUE KEY OUT
//       a build of another day of the same schema version, which does not
//       register the separate-sheet table: opens the record KEY of bop1 the
//       way the controller does (HeadData, MainData), puts 77 in its item
//       300, saves MainData and writes "saved 1" to OUT, or "refused CODE
//       MESSAGE".
//   storage_test_writer read SERVER CATALOGUE KEY ROWS OUT
//       reads the record KEY of the database bop1 (RecordSaves.h,
//       StoredSave) and writes to OUT "read N", N the save it holds, or
//       "refused WHY"; it saves nothing.
//   storage_test_writer hold SERVER CATALOGUE KEY ROWS OUT AGAIN
//       a desktop that has the record KEY of bop1 open (holds its record
//       lock) when it is cut off from the server: writes "held" to OUT once
//       it holds the lock, waits for the file AGAIN (at most 10 minutes),
//       saves the record on the session that held the lock ("cut saved", or
//       "cut refused CODE SECONDS MESSAGE", SECONDS what the refusal took),
//       lets go of it and saves it again on a session of its own (save 11:
//       "again saved 11" or "again refused CODE MESSAGE").
//   storage_test_writer inside-save SERVER CATALOGUE KEY ROWS OUT NOW AGAIN
//       a desktop inside a save of the record KEY of bop1 when it is cut
//       off: writes save 21 in a transaction, waits for the server to have
//       every write, writes "in save" to OUT, waits for the file NOW,
//       commits ("cut saved" or "cut refused CODE SECONDS MESSAGE"), then
//       waits for the file AGAIN and saves the record on a session of its
//       own (save 22: "again saved 22" or "again refused CODE MESSAGE").
//   storage_test_writer sqlite-insert FILE
//       opens the SQLite file with a connection of its own (no layer),
//       adds a row to its table T, closes it and ends.
//   storage_test_writer sqlite-count FILE OUT
//       writes the number of rows of the table T of the SQLite file to OUT.
//   storage_test_writer crash SERVER CATALOGUE KEY FOLDER
//       reads the record KEY of the database bop1 (its enciphered items
//       with the database's key) and, the database still open, aborts in
//       FOLDER with core files allowed up to the system's limit, so that
//       the system may write its core there.
//
// Exit status 0 when it ran, 2 for a command line it does not know, 3 when
// OUT (or FOLDER) cannot be written, 4 when the SQLite file (or the record)
// cannot be used.
#include "storage/tests/kit/RecordSaves.h"

#include "storage/ArnwEngine.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool Append(int fd, const std::string& line)
{
    const std::string text = line + "\n";
    return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string Milliseconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds * 1000);
    return text;
}

int Save(const std::string& server, const std::string& catalogue, long key, int seconds, int rows,
         const std::string& out)
{
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return 3;
    dbtest::TestModel model(catalogue);
    model.DBInitialize(server.c_str(), "bop1");
    const double end = dbtest::MonotonicSeconds() + seconds;
    long n = 0;
    do {
        ++n;
        CIDObject::zInitializeIDObject();
        const double start = dbtest::MonotonicSeconds();
        const int saved = dbtest::SaveRecord(model, key, n, rows);
        const double ended = dbtest::MonotonicSeconds();
        if (saved)
            Append(fd, "saved " + std::to_string(n) + " " + Milliseconds(ended - start) + " " + Milliseconds(ended));
        else
            Append(fd, "refused " + dbtest::LastCode() + " " + dbtest::LastMessage());
    } while (dbtest::MonotonicSeconds() < end);
    ::close(fd);
    return 0;
}

// The layer's last error as a line: its code and message, the message on
// one line.
std::string Refusal()
{
    std::string message = dbtest::LastMessage();
    for (char& c : message)
        if (c == '\n' || c == '\r')
            c = ' ';
    return dbtest::LastCode() + " " + message;
}

// Waits for the file path to be there; false when it is not within 10
// minutes (the test that was to make it has gone).
bool AwaitFile(const std::string& path)
{
    const double end = dbtest::MonotonicSeconds() + 600;
    while (::access(path.c_str(), F_OK) != 0) {
        if (dbtest::MonotonicSeconds() > end)
            return false;
        ::usleep(50 * 1000);
    }
    return true;
}

// The outcome of an operation on a session that was cut off: "cut saved",
// or "cut refused CODE SECONDS MESSAGE".
std::string CutOutcome(int saved, double start)
{
    if (saved)
        return "cut saved";
    const long seconds = static_cast<long>(dbtest::MonotonicSeconds() - start + 0.5);
    std::string refusal = Refusal();
    const std::size_t blank = refusal.find(' ');
    return "cut refused " + refusal.substr(0, blank) + " " + std::to_string(seconds) +
           (blank == std::string::npos ? std::string() : refusal.substr(blank));
}

// A save of the record on a session of its own, once more: "again saved N"
// or "again refused CODE MESSAGE".
std::string SaveAgain(const std::string& server, const std::string& catalogue, long key, long n, int rows)
{
    CIDObject::zInitializeIDObject();
    dbtest::TestModel model(catalogue);
    model.DBInitialize(server.c_str(), "bop1");
    return dbtest::SaveRecord(model, key, n, rows) ? "again saved " + std::to_string(n) : "again refused " + Refusal();
}

int Hold(const std::string& server, const std::string& catalogue, long key, int rows, const std::string& out,
         const std::string& again)
{
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return 3;
    {
        dbtest::TestModel model(catalogue);
        model.DBInitialize(server.c_str(), "bop1");
        CGrauderPtr<CPravDataLock> lock;
        if (model.DBOpen() != 1 || !model.GetDatabase()->Lock(key, lock.Out())) {
            Append(fd, "refused " + Refusal());
            ::close(fd);
            return 0;
        }
        Append(fd, "held");
        if (!AwaitFile(again)) {
            ::close(fd);
            return 0;
        }
        const double start = dbtest::MonotonicSeconds();
        CIDObject::zInitializeIDObject();
        Append(fd, CutOutcome(dbtest::SaveRecord(model, key, 1, rows), start));
        lock.Reset();
        model.DBClose();
    }
    Append(fd, SaveAgain(server, catalogue, key, 11, rows));
    ::close(fd);
    return 0;
}

int InsideSave(const std::string& server, const std::string& catalogue, long key, int rows, const std::string& out,
               const std::string& now, const std::string& again)
{
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return 3;
    {
        dbtest::TestModel model(catalogue);
        model.DBInitialize(server.c_str(), "bop1");
        int ok = model.DBOpen() == 1 && dbtest::OpenHeadAndMain(model, key);
        if (ok) {
            dbtest::PutSave(21, rows);
            ok = dbtest::WriteSave(model) && model.GetSession()->Flush();
        }
        if (!ok) {
            Append(fd, "refused " + Refusal());
            ::close(fd);
            return 0;
        }
        Append(fd, "in save");
        if (!AwaitFile(now)) {
            ::close(fd);
            return 0;
        }
        const double start = dbtest::MonotonicSeconds();
        const int committed = model.Commit();
        Append(fd, CutOutcome(committed, start));
        if (!committed)
            model.RollBack();
        model.GroupModelAllDestroy();
        model.DBClose();
    }
    if (AwaitFile(again))
        Append(fd, SaveAgain(server, catalogue, key, 22, rows));
    ::close(fd);
    return 0;
}

int OtherBuild(const std::string& server, const std::string& catalogue, long key, const std::string& out)
{
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return 3;
    dbtest::TestModel model(catalogue, false);
    model.DBInitialize(server.c_str(), "bop1");
    int ok = model.DBOpen() && dbtest::OpenHeadAndMain(model, key);
    if (ok) {
        CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(77));
        ok = model.StartTransaction() && model.GroupModelWrite("MainData");
        ok = ok ? model.Commit() : (model.RollBack(), 0);
    }
    Append(fd, ok ? std::string("saved 1") : "refused " + dbtest::LastCode() + " " + dbtest::LastMessage());
    model.GroupModelAllDestroy();
    model.DBClose();
    ::close(fd);
    return 0;
}

int Read(const std::string& server, const std::string& catalogue, long key, int rows, const std::string& out)
{
    std::string why;
    const long n = dbtest::StoredSave(server, catalogue, key, rows, why);
    FILE* file = std::fopen(out.c_str(), "w");
    if (!file)
        return 3;
    const std::string line = n >= 0 ? "read " + std::to_string(n) : "refused " + why;
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
    return 0;
}

int Crash(const std::string& server, const std::string& catalogue, long key, const std::string& folder)
{
    rlimit core{};
    if (::getrlimit(RLIMIT_CORE, &core) == 0) {
        core.rlim_cur = core.rlim_max;
        ::setrlimit(RLIMIT_CORE, &core);
    }
    if (::chdir(folder.c_str()) != 0)
        return 3;
    dbtest::TestModel model(catalogue);
    model.DBInitialize(server.c_str(), "bop1");
    if (model.DBOpen() != 1)
        return 4;
    model.SetDataKey(key);
    try {
        if (!model.GroupModelCreate("HeadData", 1) || !model.GroupModelCreate("MainData", 1))
            return 4;
    } catch (CBrelDataModelException* e) {
        e->Delete();
        return 4;
    }
    if (CIDObject::zGetStringValue(304, 0).IsEmpty())
        return 4;  // the enciphered address did not open
    std::abort();
}

int HoldDatabase(const std::string& server, const std::string& out)
{
    CArnwSession1 session;
    if (!session.OpenDatabase(server, "bop1", false) || !session.Begin())
        return 4;
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || !Append(fd, "holding"))
        return 3;
    for (;;)
        ::pause();
}

int SqliteHold(const std::string& file, const std::string& what, int seconds, const std::string& out)
{
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return 3;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 60 * 1000);
        rc = sqlite3_exec(db, what == "write" ? "BEGIN IMMEDIATE" : "BEGIN", nullptr, nullptr, nullptr);
    }
    // A read's snapshot is taken at its first read.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        Append(fd, "holding " + Milliseconds(dbtest::MonotonicSeconds()));
        const double end = dbtest::MonotonicSeconds() + seconds;
        while (dbtest::MonotonicSeconds() < end)
            ::usleep(10 * 1000);
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        Append(fd, "ended " + Milliseconds(dbtest::MonotonicSeconds()));
    }
    sqlite3_close(db);
    ::close(fd);
    return rc == SQLITE_OK ? 0 : 4;
}

int SqliteRun(const std::string& file, const char* sql, long long* count)
{
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW && count)
                *count = sqlite3_column_int64(stmt, 0);
            rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "save" && argc >= 9 && argc <= 10) {
        ArnwSetLogBoundBytes(std::atoll(argv[8]));
        if (argc == 10)
            ArnwSetWriteWaitMilliseconds(std::atoi(argv[9]));
    }
    if (command == "save" && argc >= 8 && argc <= 10)
        return Save(argv[2], argv[3], std::atol(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), argv[7]);
    if (command == "hold-database" && argc == 4)
        return HoldDatabase(argv[2], argv[3]);
    if (command == "sqlite-hold" && argc == 6)
        return SqliteHold(argv[2], argv[3], std::atoi(argv[4]), argv[5]);
    if (command == "read" && argc == 7)
        return Read(argv[2], argv[3], std::atol(argv[4]), std::atoi(argv[5]), argv[6]);
    if (command == "hold" && argc == 8)
        return Hold(argv[2], argv[3], std::atol(argv[4]), std::atoi(argv[5]), argv[6], argv[7]);
    if (command == "inside-save" && argc == 9)
        return InsideSave(argv[2], argv[3], std::atol(argv[4]), std::atoi(argv[5]), argv[6], argv[7], argv[8]);
    if (command == "sqlite-insert" && argc == 3)
        return SqliteRun(argv[2], "INSERT INTO \"T\" (\"V\") VALUES (1)", nullptr);
    if (command == "sqlite-count" && argc == 4) {
        long long count = -1;
        const int status = SqliteRun(argv[2], "SELECT COUNT(*) FROM \"T\"", &count);
        FILE* out = std::fopen(argv[3], "w");
        if (!out)
            return 3;
        std::fprintf(out, "%lld\n", count);
        std::fclose(out);
        return status;
    }
    if (command == "other-build" && argc == 6)
        return OtherBuild(argv[2], argv[3], std::atol(argv[4]), argv[5]);
    if (command == "crash" && argc == 6)
        return Crash(argv[2], argv[3], std::atol(argv[4]), argv[5]);
    std::fprintf(stderr,
                 "usage: storage_test_writer save|read|other-build|hold|hold-database|inside-save|sqlite-hold|"
                 "sqlite-insert|sqlite-count|crash ...\n");
    return 2;
}
