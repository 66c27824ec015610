// Programs of an office on one database at once, each a process of its own
// (the writer program of the storage tests, kit/DbWriterMain.cpp): one
// program's openings never take the database from under another program's
// connection, saves of different records go on together and leave every
// record whole, and a program that has ended leaves its records in the
// database file itself.
#include "DbTestKit.h"

#include "platform/process/Process.h"
#include "storage/ArnwEngine.h"
#include "storage/ArnwSession.h"
#include "storage/DbCipher.h"
#include "storage/tests/kit/RecordSaves.h"
#include "storage/tests/kit/WriterRun.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace dbtest;

namespace {

namespace fs = std::filesystem;

// What a writer's lines say: the saves committed, the last of them, the
// milliseconds each took and the moment each ended (of the machine's
// monotonic clock, as MonotonicSeconds), and every refusal with its reason.
struct Outcome {
    int saved = 0;
    long last = 0;
    std::vector<double> took;
    std::vector<double> ended;
    std::vector<std::string> refused;
};

Outcome ReadOutcome(const std::string& file)
{
    Outcome o;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("saved ", 0) == 0) {
            ++o.saved;
            std::istringstream fields(line.substr(6));
            double took = 0, ended = 0;
            fields >> o.last >> took >> ended;
            o.took.push_back(took);
            o.ended.push_back(ended);
        } else {
            o.refused.push_back(line);
        }
    }
    return o;
}

// The rows of the first column of a question, as texts.
std::vector<std::string> Answer(CArnwSession1& s, const std::string& sql)
{
    std::vector<std::string> rows;
    CArnwStatement* st = s.Prepare(sql);
    if (!st) {
        rows.push_back("fails: " + LastMessage());
        return rows;
    }
    st->Reset();
    CArnwStatement::StepResult step;
    while ((step = st->Step()) == CArnwStatement::Row)
        rows.push_back(st->ColumnIsNull(0) ? "<null>" : st->ColumnText(0));
    if (step == CArnwStatement::Error)
        rows.push_back("fails: " + LastMessage());
    st->Reset();
    return rows;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The size of a file, 0 when there is none.
long long SizeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0LL;
}

// The median, the 99th percentile and the largest of the milliseconds the
// saves of some writers took.
struct SaveTimes {
    double median = 0, p99 = 0, slowest = 0;
    std::size_t count = 0;
};

SaveTimes TimesOf(const std::vector<Outcome>& outcomes)
{
    std::vector<double> all;
    for (const Outcome& o : outcomes)
        all.insert(all.end(), o.took.begin(), o.took.end());
    SaveTimes t;
    t.count = all.size();
    if (all.empty())
        return t;
    std::sort(all.begin(), all.end());
    t.median = all[all.size() / 2];
    t.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    t.slowest = all.back();
    return t;
}

// The first line of a file once it has one, waiting seconds at most; empty
// when none came.
std::string FirstLine(const std::string& path, double seconds)
{
    const double end = MonotonicSeconds() + seconds;
    do {
        std::ifstream in(path);
        std::string line;
        if (std::getline(in, line) && !line.empty())
            return line;
        ::usleep(5 * 1000);
    } while (MonotonicSeconds() < end);
    return std::string();
}

}  // namespace

// A data folder of the test's own.
class ProgramsOnAFolder : public ServerFixture {};

// A connection of this program holds the database while the layer opens
// and closes it again in this program (a new connection beside it, a kept
// one taken again), and another program then opens and closes it: that
// program must not take itself for the last one on the file (it would
// checkpoint and delete the -wal under the live connection, and what this
// program commits afterwards would be lost to every other program).
TEST_F(ProgramsOnAFolder, AConnectionKeepsTheDatabaseWhileThisProgramOpensItAgain)
{
    const std::string file = DbNativePath(DbDatabaseFile(server, "bop"));
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop", true)) << LastMessage();
        ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"V\" INTEGER)")) << LastMessage();
    }
    CArnwSession1::CloseKeptConnections();

    CArnwSession1 held;
    ASSERT_TRUE(held.OpenDatabase(server, "bop", false)) << LastMessage();
    ASSERT_TRUE(held.Execute("INSERT INTO \"T\" (\"V\") VALUES (1)")) << LastMessage();
    // The layer's openings: a connection of its own (the first), then the
    // kept one taken again.
    for (int i = 0; i < 3; ++i) {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop", false)) << LastMessage();
        EXPECT_EQ(i > 0, s.IsKeptConnection());
        EXPECT_EQ(1, TableRowCount(s, "T"));
    }
    {
        WriterRun other({"sqlite-insert", file});
        ASSERT_EQ(0, other.Finish(30));
    }
    EXPECT_TRUE(Exists(file + "-wal")) << "the other program deleted the -wal of a live connection";
    // What this program commits now reaches the other programs.
    ASSERT_TRUE(held.Execute("INSERT INTO \"T\" (\"V\") VALUES (3)")) << LastMessage();
    const std::string out = folder.File("count");
    {
        WriterRun reader({"sqlite-count", file, out});
        ASSERT_EQ(0, reader.Finish(30));
    }
    std::ifstream in(out);
    long long seen = -1;
    in >> seen;
    EXPECT_EQ(3, seen);
    held.Close();
    CArnwSession1::CloseKeptConnections();
}

// A program that saved a record and ended leaves it in the database file:
// a copy of that one file (no -wal beside it) opens with the record whole.
TEST_F(ProgramsOnAFolder, AProgramThatEndedLeavesItsRecordInTheDatabaseFile)
{
    const long key = NewRecord();
    ASSERT_NE(0, key);
    // Nothing of this program holds the file while the other one ends.
    CArnwSession1::CloseKeptConnections();
    const std::string out = folder.File("saves");
    {
        WriterRun writer({"save", server, catalogue, std::to_string(key), "0", "3", out});
        ASSERT_EQ(0, writer.Finish(60));
    }
    const Outcome o = ReadOutcome(out);
    ASSERT_EQ(1, o.saved) << (o.refused.empty() ? "" : o.refused[0]);

    const std::string copy = folder.File("copy");
    fs::create_directories(copy);
    fs::copy_file(DbNativePath(DbDatabaseFile(server, "bop1")), DbNativePath(DbDatabaseFile(copy, "bop1")));
    std::string why;
    EXPECT_EQ(1, StoredSave(copy, catalogue, key, 3, why)) << why;
    CArnwSession1::CloseKeptConnections();
}

// Programs saving records of their own on one data folder, again and again,
// while this program holds the database open (a desktop keeps it open all
// day, so its log stays beside it): some program is nearly always reading,
// and the engine's own checkpoints never started the log again from its
// beginning (it grew by some 1.5 MB a save, to gigabytes in a day). After
// a commit past the bound the log is emptied; it ends within the bound, and
// while the programs work it grows past it by what the saves of a moment
// add at most, never to many times the bound.
TEST_F(ProgramsOnAFolder, TheLogOfADatabaseStaysWithinItsBoundWhileProgramsSave)
{
    const long long bound = 1 << 20;
    const int writers = 4, seconds = 3, rows = 400;
    std::vector<long> keys(writers);
    {
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        for (long& k : keys)
            ASSERT_EQ(1, m->DataCreate(&k)) << LastMessage();
        m->DBClose();
    }
    CArnwSession1::CloseKeptConnections();
    CArnwSession1 desktop;
    ASSERT_TRUE(desktop.OpenDatabase(server, "bop1", false)) << LastMessage();
    const std::string log = DbNativePath(DbDatabaseFile(server, "bop1")) + "-wal";
    std::vector<std::unique_ptr<WriterRun>> runs;
    for (int i = 0; i < writers; ++i)
        runs.push_back(std::make_unique<WriterRun>(std::vector<std::string>{
            "save", server, catalogue, std::to_string(keys[i]), std::to_string(seconds), std::to_string(rows),
            folder.File("saves-" + std::to_string(i)), std::to_string(bound)}));
    const auto logSize = [&log] {
        struct stat st;
        return ::stat(log.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0LL;
    };
    long long largest = 0;
    const double end = MonotonicSeconds() + seconds + 60;
    while (MonotonicSeconds() < end &&
           std::any_of(runs.begin(), runs.end(), [](const auto& r) { return !r->HasEnded(); })) {
        largest = std::max(largest, logSize());
        ::usleep(10 * 1000);
    }
    for (int i = 0; i < writers; ++i) {
        EXPECT_EQ(0, runs[i]->Finish(1));
        const Outcome o = ReadOutcome(folder.File("saves-" + std::to_string(i)));
        EXPECT_GT(o.saved, 0) << "writer " << i;
        EXPECT_EQ(0u, o.refused.size()) << "writer " << i << ", first: " << o.refused[0];
        std::string why;
        EXPECT_EQ(o.last, StoredSave(server, catalogue, keys[i], rows, why)) << "writer " << i << ": " << why;
    }
    EXPECT_LE(logSize(), bound);
    EXPECT_LT(largest, 4 * bound);
    CArnwSession1::CloseKeptConnections();
}

// A program that crashes with an enciphered database open leaves no key in
// its core file: the key's memory is left out of core files, so a core
// written for a bug report or found by another user does not open the
// names and numbers of the database. Skipped where the system writes no
// core file into the crashing program's folder.
TEST_F(ProgramsOnAFolder, AProgramThatCrashesWithTheKeyLoadedLeavesNoKeyInItsCore)
{
    const long key = NewRecord();
    ASSERT_NE(0, key);
    ASSERT_EQ(1, SaveRecord(*NewModel(), key, 1, 3)) << LastMessage();
    std::string keyFile;
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        keyFile = s.GetKeyFile();
    }
    CArnwSession1::CloseKeptConnections();
    const std::string cores = folder.File("cores");
    fs::create_directories(cores);
    {
        WriterRun crash({"crash", server, catalogue, std::to_string(key), cores});
        ASSERT_EQ(128 + SIGABRT, crash.Finish(60)) << "the program did not read the record and abort";
    }
    std::string core;
    for (const fs::directory_entry& e : fs::directory_iterator(cores))
        if (e.is_regular_file() && e.path().filename().string().rfind("core", 0) == 0)
            core = e.path().string();
    if (core.empty()) {
        std::ifstream pattern("/proc/sys/kernel/core_pattern");
        std::string line;
        std::getline(pattern, line);
        GTEST_SKIP() << "the system wrote no core file into the program's folder (core_pattern \"" << line
                     << "\", or core files not allowed)";
    }
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string keyBytes = bytes(DbNativePath(keyFile));
    ASSERT_EQ(CArnwEncryptionKey::kSize, keyBytes.size()) << keyFile;
    const std::string dump = bytes(core);
    // The core is the program's own: it holds the address the key opened.
    EXPECT_NE(std::string::npos, dump.find(SaveText("address", 1)));
    EXPECT_EQ(std::string::npos, dump.find(keyBytes)) << "the key of the database is in the core " << core;
}

// Programs each saving a record of its own, again and again, on one
// database: no save is refused, none that was committed is lost, every
// record is whole and the database sound (SQLite's integrity check; the
// cluster's checks of its heaps and indexes).
class ManyWriters : public EngineFixture {
protected:
    // Runs writers programs, each on a record of its own, for seconds; the
    // outcome of each, the saves per second of all together in *rate.
    std::vector<Outcome> RunWriters(int writers, int seconds, int rows, double* rate = nullptr)
    {
        const std::vector<long> keys = NewRecords(writers);
        std::vector<std::unique_ptr<WriterRun>> runs;
        const std::string tag = std::to_string(++m_round);
        const double start = MonotonicSeconds();
        for (int i = 0; i < writers; ++i)
            runs.push_back(std::make_unique<WriterRun>(
                std::vector<std::string>{"save", server, catalogue, std::to_string(keys[i]), std::to_string(seconds),
                                         std::to_string(rows), folder.File("saves-" + tag + "-" + std::to_string(i))}));
        for (auto& r : runs)
            EXPECT_EQ(0, r->Finish(seconds + 60));
        const double elapsed = MonotonicSeconds() - start;
        std::vector<Outcome> outcomes;
        int saved = 0;
        for (int i = 0; i < writers; ++i) {
            outcomes.push_back(ReadOutcome(folder.File("saves-" + tag + "-" + std::to_string(i))));
            const Outcome& o = outcomes.back();
            saved += o.saved;
            EXPECT_GT(o.saved, 0) << "writer " << i;
            EXPECT_EQ(0u, o.refused.size()) << "writer " << i << ", first: " << o.refused[0];
            std::string why;
            EXPECT_EQ(o.last, StoredSave(server, catalogue, keys[i], rows, why)) << "writer " << i << ": " << why;
        }
        if (rate)
            *rate = saved / elapsed;
        return outcomes;
    }

    // The database's own checks: "ok" from each.
    std::vector<std::string> Checks()
    {
        CArnwSession1 s;
        if (!s.OpenDatabase(server, "bop1", false))
            return {"does not open: " + LastMessage()};
        if (!OnCluster())
            return Answer(s, "PRAGMA integrity_check");
        std::vector<std::string> found;
        if (!s.Execute("CREATE EXTENSION IF NOT EXISTS amcheck"))
            return {"no amcheck: " + LastMessage()};
        // Every heap page, and every B-tree index with its heap.
        for (const std::string& r : Answer(s,
                                           "SELECT c.relname || ': ' || v.msg FROM pg_class c CROSS JOIN LATERAL "
                                           "verify_heapam(c.oid) v WHERE c.relkind = 'r' AND c.relnamespace = "
                                           "'public'::regnamespace"))
            found.push_back(r);
        for (const std::string& r : Answer(s,
                                           "SELECT count(bt_index_parent_check(c.oid, true)) FROM pg_class c JOIN "
                                           "pg_am a ON a.oid = c.relam WHERE c.relkind = 'i' AND a.amname = 'btree' "
                                           "AND c.relnamespace = 'public'::regnamespace"))
            if (r.rfind("fails", 0) == 0 || r == "0")
                found.push_back("indexes: " + r);
        return found.empty() ? std::vector<std::string>{"ok"} : found;
    }

    int m_round = 0;
};

TEST_P(ManyWriters, EachSavingItsOwnRecordLeaveEveryRecordWholeAndTheDatabaseSound)
{
    RunWriters(OnCluster() ? 8 : 6, 3, 20);
    EXPECT_EQ(std::vector<std::string>{"ok"}, Checks());
}

// Sixteen programs each saving a large record of its own (5,000 rows),
// again and again: a save that queues behind the others' is not refused. A
// data folder has one writer at a time, and a queued save gave up after 5
// seconds (SQLite's waiters do not take the lock in turn), most of the
// programs' saves among them.
TEST_P(ManyWriters, SixteenProgramsSavingLargeRecordsAreNoneRefused)
{
    RunWriters(16, 6, 5000);
    EXPECT_EQ(std::vector<std::string>{"ok"}, Checks());
}

VANTA_ON_BOTH_ENGINES(ManyWriters);

// On a cluster the saves of different records do not wait for one another:
// eight writers together save well more per second than one alone (a data
// folder has one writer at a time).
class ClusterWriters : public ManyWriters {};

TEST_P(ClusterWriters, SavesOfDifferentRecordsGoOnTogether)
{
    double one = 0, eight = 0;
    RunWriters(1, 3, 200, &one);
    RunWriters(8, 3, 200, &eight);
    RecordProperty("saves_per_second_1", std::to_string(one));
    RecordProperty("saves_per_second_8", std::to_string(eight));
    std::printf("saves per second: 1 writer %.1f, 8 writers %.1f\n", one, eight);
    EXPECT_GT(eight, 1.5 * one);
    EXPECT_EQ(std::vector<std::string>{"ok"}, Checks());
}

VANTA_ON_CLUSTER(ClusterWriters);

// The write locks of a cluster, seen from two sessions of this program.
class ClusterWrites : public EngineFixture {
protected:
    // Whether a write that second begins in a thread of its own waits for
    // the write first holds: true when it had not begun after the time given
    // and began once first committed.
    static bool WaitsFor(CArnwSession1& first, CArnwSession1& second, const std::function<bool()>& begin,
                         int milliseconds = 500)
    {
        std::atomic<int> state{0};  // 1 began, 2 refused
        std::thread other([&] { state = begin() ? 1 : 2; });
        ::usleep(static_cast<useconds_t>(milliseconds) * 1000);
        const bool waited = state == 0;
        EXPECT_TRUE(first.Commit()) << LastMessage();
        other.join();
        EXPECT_EQ(1, state.load());
        if (state == 1) {
            EXPECT_TRUE(second.Commit());
        }
        return waited && state == 1;
    }
};

// A save of another record goes on while a record's write is under way:
// it does not wait for that write to end (which made saves of different
// records queue behind one lock, and refused them after 5 seconds).
TEST_P(ClusterWrites, ASaveOfAnotherRecordDoesNotWaitForAWriteUnderWay)
{
    long first = 0, second = 0;
    auto writing = NewModel();
    ASSERT_EQ(1, writing->DBOpen()) << LastMessage();
    ASSERT_EQ(1, writing->DataCreate(&first)) << LastMessage();
    ASSERT_EQ(1, writing->DataCreate(&second)) << LastMessage();
    writing->SetDataKey(first);
    ASSERT_EQ(1, writing->StartTransaction()) << LastMessage();
    ASSERT_EQ(1, writing->SetDataManage(CPravDataProperty(), 0)) << LastMessage();

    const double start = MonotonicSeconds();
    {
        TestModel other(catalogue);
        other.DBInitialize(server.c_str(), "bop1");
        EXPECT_EQ(1, SaveRecord(other, second, 1, 5)) << LastMessage();
    }
    EXPECT_LT(MonotonicSeconds() - start, 3.0);
    CIDObject::zInitializeIDObject();
    EXPECT_EQ(1, writing->Commit()) << LastMessage();
    writing->DBClose();
    std::string why;
    EXPECT_EQ(1, StoredSave(server, catalogue, second, 5, why)) << why;
}

// Two writes of one record follow one another; so does a write of the whole
// database after a record's write.
TEST_P(ClusterWrites, WritesOfOneRecordAndOfTheWholeDatabaseWaitForAWriteUnderWay)
{
    const struct {
        int line;
        long long lock;  // of the second write; 0 for the whole database
    } cases[] = {{__LINE__, 0x5651030000000007LL}, {__LINE__, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CArnwSession1 first, second;
        ASSERT_TRUE(first.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(second.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(first.BeginRecord(0x5651030000000007LL)) << LastMessage();
        EXPECT_TRUE(WaitsFor(first, second, [&] {
            return c.lock ? second.BeginRecord(c.lock) : second.Begin();
        }));
    }
}

// A save that must wait keeps waiting longer than any other lock of a
// session waits (5 seconds), so that a large record's save under load is
// not refused: a write of the whole database held 5.5 seconds.
TEST_P(ClusterWrites, ASaveWaitsForTheWriteLocksLongerThanForOtherLocks)
{
    CArnwSession1 first, second;
    ASSERT_TRUE(first.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(second.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(first.Begin()) << LastMessage();
    EXPECT_TRUE(WaitsFor(first, second, [&] { return second.BeginRecord(0x5651030000000001LL); }, 5500));
}

// The rows that several records share are written by one record's write at
// a time: two saves stamping the database's saved time together never
// clash on its row.
TEST_P(ClusterWrites, TheRowsOfSeveralRecordsAreWrittenByOneWriteAtATime)
{
    CArnwSession1 first, second;
    ASSERT_TRUE(first.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(second.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(first.BeginRecord(0x5651030000000001LL)) << LastMessage();
    ASSERT_TRUE(second.BeginRecord(0x5651030000000002LL)) << LastMessage();
    // The lock goes with the write's statements, taken by the server where
    // they are waited for: the first write holds it from there, and the
    // second waits for the first where its own are waited for.
    ASSERT_TRUE(first.LockSharedRows()) << LastMessage();
    ASSERT_TRUE(first.SetMeta("LastSaved", "first")) << LastMessage();
    ASSERT_TRUE(first.Flush()) << LastMessage();
    EXPECT_TRUE(WaitsFor(first, second, [&] {
        return second.LockSharedRows() && second.SetMeta("LastSaved", "second") && second.Flush();
    }));
    EXPECT_EQ(std::vector<std::string>{"second"}, Answer(first, "SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = 'LastSaved'"));
}

VANTA_ON_CLUSTER(ClusterWrites);

// A save that another program's write holds off longer than a write waits
// is refused in the user's words, with the layer's code, and leaves nothing
// of itself; once the other write is done the save goes through. The wait
// is shortened to a second here (60 seconds in the programs).
class WriteWait : public EngineFixture {
protected:
    void TearDown() override
    {
        ArnwSetWriteWaitMilliseconds(0);
        EngineFixture::TearDown();
    }
};

TEST_P(WriteWait, ASaveHeldOffPastTheWaitIsRefusedInTheUsersWords)
{
    long key = 0;
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    ASSERT_EQ(1, m->DataCreate(&key)) << LastMessage();
    ArnwSetWriteWaitMilliseconds(1000);
    CArnwSession1 other;
    ASSERT_TRUE(other.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(other.Begin()) << LastMessage();  // a write of the whole database
    const double start = MonotonicSeconds();
    EXPECT_EQ(0, SaveRecord(*m, key, 1, 3));
    const double waited = MonotonicSeconds() - start;
    EXPECT_EQ("ESD090", LastCode());
    const std::string message = LastMessage();
    const std::string database = OnCluster() ? server + "/bop1" : DbDatabaseFile(server, "bop1");
    EXPECT_NE(std::string::npos, message.find("データベース「" + database + "」に保存している")) << message;
    EXPECT_NE(std::string::npos, message.find("1 秒待っても")) << message;
    EXPECT_TRUE(message.ends_with("もう一度保存してください。")) << message;
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 30.0);
    ASSERT_TRUE(other.Commit()) << LastMessage();
    std::string why;
    EXPECT_EQ(0, StoredSave(server, catalogue, key, 3, why)) << why;
    EXPECT_EQ(1, SaveRecord(*m, key, 2, 3)) << LastMessage();
    EXPECT_EQ(2, StoredSave(server, catalogue, key, 3, why)) << why;
    m->DBClose();
}

VANTA_ON_BOTH_ENGINES(WriteWait);

// Programs of the machine each saving a record of its own on one data
// folder, while the test looks on: the time each save took, the order they
// came in, the database's log.
class FolderWriters : public ServerFixture {
protected:
    void TearDown() override
    {
        ArnwSetWriteWaitMilliseconds(0);
        CArnwSession1::CloseKeptConnections();
        ServerFixture::TearDown();
    }

    // A writer saving the record key for seconds (once with 0), its lines in
    // the file of its name; the log's bound and the write wait in
    // milliseconds as given (0: the layer's own).
    std::unique_ptr<WriterRun> Writer(long key, int seconds, int rows, const std::string& name, long long bound = 0,
                                      int wait = 0)
    {
        return std::make_unique<WriterRun>(std::vector<std::string>{
            "save", server, catalogue, std::to_string(key), std::to_string(seconds), std::to_string(rows),
            folder.File(name), std::to_string(bound), std::to_string(wait)});
    }

    // The outcomes of writers that were started as Writer(..., prefix + i),
    // once each has ended; none refused a save.
    std::vector<Outcome> Outcomes(std::vector<std::unique_ptr<WriterRun>>& runs, const std::string& prefix,
                                  int seconds)
    {
        std::vector<Outcome> outcomes;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(0, runs[i]->Finish(seconds)) << "writer " << i;
            outcomes.push_back(ReadOutcome(folder.File(prefix + std::to_string(i))));
            const Outcome& o = outcomes.back();
            EXPECT_GT(o.saved, 0) << "writer " << i;
            EXPECT_EQ(0u, o.refused.size()) << "writer " << i << ", first: " << o.refused[0];
        }
        return outcomes;
    }

    std::string Database() const { return DbNativePath(DbDatabaseFile(server, "bop1")); }

    // The writers that hold or wait for their turn in the database's queue,
    // once they are count, within seconds; as many as there were last.
    int Queued(int count, double seconds = 30)
    {
        const double end = MonotonicSeconds() + seconds;
        int now = ArnwQueuedWriters(Database());
        while (now != count && MonotonicSeconds() < end) {
            ::usleep(2 * 1000);
            now = ArnwQueuedWriters(Database());
        }
        return now;
    }

    // A session of this program holding a write of the whole database (its
    // turn and SQLite's write lock) until it commits.
    std::unique_ptr<CArnwSession1> Holder()
    {
        auto holder = std::make_unique<CArnwSession1>();
        EXPECT_TRUE(holder->OpenDatabase(server, "bop1", false)) << LastMessage();
        EXPECT_TRUE(holder->Begin()) << LastMessage();
        return holder;
    }
};

// A long read of a database (the backup of a large one, VACUUM INTO, a
// report) while eight programs save, the log past its bound: the checkpoint
// after each commit cannot empty the log while the read holds its snapshot.
// It waited for the read holding the write lock, a tenth of the write wait,
// each program in turn, and the saves of the folder nearly stopped (a
// hundredth of their rate; the slowest took 22 seconds of a 30 seconds'
// wait).
// No save waits for the read now: the folder saves during the read as after
// it, and no save takes longer than a tenth of the wait beyond a save's time
// (the first checkpoint after the read copies what the read held off, every
// save of its twenty seconds, while the other programs wait). Once the read
// has ended the log is emptied within a few saves.
TEST_F(FolderWriters, ALongReadHoldsOffNoSaveAndTheLogIsEmptiedSoonAfterIt)
{
    const long long bound = 1 << 20;
    const int writers = 8, rows = 400, wait = 30000, reading = 20, seconds = reading + 6;
    const std::vector<long> keys = NewRecords(writers);
    const std::string log = Database() + "-wal";
    std::vector<std::unique_ptr<WriterRun>> runs;
    for (int i = 0; i < writers; ++i)
        runs.push_back(Writer(keys[i], seconds, rows, "saves-" + std::to_string(i), bound, wait));
    ::usleep(2 * 1000 * 1000);
    const std::string readOut = folder.File("read");
    WriterRun reader({"sqlite-hold", Database(), "read", std::to_string(reading), readOut});
    const std::string began = FirstLine(readOut, 30);
    ASSERT_EQ(0u, began.rfind("holding ", 0)) << began;
    // The log's size, every 10 milliseconds, while the programs save.
    std::vector<std::pair<double, long long>> sizes;
    const double until = MonotonicSeconds() + seconds + 60;
    while (MonotonicSeconds() < until &&
           std::any_of(runs.begin(), runs.end(), [](const auto& r) { return !r->HasEnded(); })) {
        sizes.emplace_back(MonotonicSeconds() * 1000, SizeOf(log));
        ::usleep(10 * 1000);
    }
    ASSERT_EQ(0, reader.Finish(5));
    double readStart = 0, readEnd = 0;
    {
        std::ifstream in(readOut);
        std::string word;
        in >> word >> readStart >> word >> readEnd;
        ASSERT_EQ("ended", word);
    }
    const std::vector<Outcome> outcomes = Outcomes(runs, "saves-", 5);
    for (int i = 0; i < writers; ++i) {
        std::string why;
        EXPECT_EQ(outcomes[i].last, StoredSave(server, catalogue, keys[i], rows, why)) << "writer " << i << ": " << why;
    }

    // While the read held its snapshot the log was past its bound.
    long long largest = 0;
    for (const auto& [at, size] : sizes)
        if (at > readStart && at < readEnd)
            largest = std::max(largest, size);
    EXPECT_GT(largest, bound);
    const SaveTimes times = TimesOf(outcomes);
    int duringRead = 0, afterRead = 0, lastSeconds = 0;
    double lastEnd = 0;
    for (const Outcome& o : outcomes)
        for (double end : o.ended)
            lastEnd = std::max(lastEnd, end);
    double emptied = 0;
    for (const auto& [at, size] : sizes)
        if (at > readEnd && size <= bound) {
            emptied = at;
            break;
        }
    for (const Outcome& o : outcomes)
        for (double end : o.ended) {
            duringRead += end > readStart && end < readEnd;
            lastSeconds += end > lastEnd - 3000;
            afterRead += end > readEnd && emptied > 0 && end < emptied;
        }
    std::printf("saves: %zu, %.1f a second during the read, %.1f in the last 3 seconds; median %.0f ms, p99 %.0f ms, slowest %.0f ms; log "
                "largest %lld bytes during the read, emptied %.0f ms after it ended (%d saves)\n",
                times.count, duringRead / ((readEnd - readStart) / 1000), lastSeconds / 3.0, times.median, times.p99, times.slowest,
                largest, emptied - readEnd, afterRead);
    EXPECT_GT(duringRead / ((readEnd - readStart) / 1000), lastSeconds / 3.0 / 2);
    EXPECT_LT(times.slowest, wait / 10 + times.median);
    ASSERT_GT(emptied, 0) << "the log was not emptied after the read";
    EXPECT_LE(afterRead, 2 * writers);
    EXPECT_LE(SizeOf(log), bound);
}

// Eight programs saving on one data folder for a minute take the write in
// turn. SQLite's own wait (sleep, try again) let a writer that came later
// take the lock between the tries of one that waited: with a median of 40
// milliseconds, a save in a hundred waited 2 seconds and the slowest 5 to 7.
TEST_F(FolderWriters, EightProgramsSavingForAMinuteWaitTwoSecondsAtMost)
{
    const int writers = 8, rows = 2000, seconds = 60;
    const std::vector<long> keys = NewRecords(writers);
    std::vector<std::unique_ptr<WriterRun>> runs;
    const double start = MonotonicSeconds();
    for (int i = 0; i < writers; ++i)
        runs.push_back(Writer(keys[i], seconds, rows, "saves-" + std::to_string(i)));
    const std::vector<Outcome> outcomes = Outcomes(runs, "saves-", seconds + 60);
    const double elapsed = MonotonicSeconds() - start;
    const SaveTimes times = TimesOf(outcomes);
    std::printf("saves: %zu, %.1f a second; median %.0f ms, p99 %.0f ms, slowest %.0f ms\n", times.count,
                times.count / elapsed, times.median, times.p99, times.slowest);
    RecordProperty("save_median_ms", std::to_string(times.median));
    RecordProperty("save_p99_ms", std::to_string(times.p99));
    RecordProperty("save_slowest_ms", std::to_string(times.slowest));
    EXPECT_LE(times.slowest, 2000);
}

// Writers that wait for a write under way take their turns in the order
// they came. SQLite's own wait sleeps longer each time it finds the lock
// taken, so that the writer that came last, asking most often, took it
// first. A write that comes while they wait goes behind them, also at the
// moment the turn is let go (the writer served takes it within half a
// millisecond). The order of the writes is the order of the rows they
// inserted (SQLite numbers a table's new rows after its highest).
TEST_F(FolderWriters, WritersThatWaitTakeTheirTurnsInTheOrderTheyCame)
{
    const int writers = 5;
    const std::vector<long> keys = NewRecords(writers);
    auto holder = Holder();
    ASSERT_EQ(1, Queued(1));
    std::vector<std::unique_ptr<WriterRun>> runs;
    for (int i = 0; i < writers; ++i) {
        runs.push_back(Writer(keys[i], 0, 20, "saves-" + std::to_string(i)));
        ASSERT_EQ(i + 2, Queued(i + 2)) << "writer " << i << " does not wait";
    }
    ASSERT_TRUE(holder->Commit()) << LastMessage();
    ASSERT_TRUE(holder->Begin()) << LastMessage();
    EXPECT_EQ(std::vector<std::string>{std::to_string(writers)},
              Answer(*holder, "SELECT COUNT(DISTINCT \"VqDataKey\") FROM \"RvRows\""))
        << "a write that came later went before writers that waited";
    ASSERT_TRUE(holder->Commit()) << LastMessage();
    Outcomes(runs, "saves-", 60);
    std::vector<std::string> order;
    for (long k : keys)
        order.push_back(std::to_string(k));
    EXPECT_EQ(order, Answer(*holder, "SELECT \"VqDataKey\" FROM \"RvRows\" GROUP BY \"VqDataKey\" ORDER BY MIN(rowid)"))
        << "the records in the order they were written";
}

// A program killed (SIGKILL) while it holds its turn or while it waits for
// it holds up no other: its locks go with it, and the writer after it is
// served at once, not after the wait for a turn that does not move (a tenth
// of the write wait, 6 seconds here).
TEST_F(FolderWriters, AProgramKilledInTheQueueHoldsUpNoOther)
{
    const struct {
        int line;
        const char* what;
        bool holds;  // killed holding its turn (and SQLite's write lock), or waiting behind this program's write
    } cases[] = {
        {__LINE__, "killed holding its turn", true},
        {__LINE__, "killed waiting for its turn", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        const std::vector<long> keys = NewRecords(2);
        std::unique_ptr<CArnwSession1> holder;
        std::unique_ptr<WriterRun> killed;
        if (c.holds) {
            killed = std::make_unique<WriterRun>(std::vector<std::string>{"hold-database", server, folder.File("hold")});
            ASSERT_EQ("holding", FirstLine(folder.File("hold"), 30));
        } else {
            holder = Holder();
            ASSERT_EQ(1, Queued(1));
            killed = Writer(keys[0], 0, 20, "killed");
        }
        const int before = c.holds ? 1 : 2;
        ASSERT_EQ(before, Queued(before));
        const std::string prefix = "next-" + std::to_string(c.line) + "-";
        auto next = Writer(keys[1], 0, 20, prefix + "0");
        ASSERT_EQ(before + 1, Queued(before + 1));
        killed->Signal(SIGKILL);
        EXPECT_EQ(128 + SIGKILL, killed->Finish(10));
        if (holder) {
            EXPECT_EQ(2, ArnwQueuedWriters(Database())) << "the killed writer is still counted";
            ASSERT_TRUE(holder->Commit()) << LastMessage();
        }
        const double released = MonotonicSeconds() * 1000;
        std::vector<std::unique_ptr<WriterRun>> runs;
        runs.push_back(std::move(next));
        const std::vector<Outcome> outcomes = Outcomes(runs, prefix, 30);
        ASSERT_EQ(1, outcomes[0].saved);
        EXPECT_LT(outcomes[0].ended[0] - released, 2000);
        std::string why;
        EXPECT_EQ(1, StoredSave(server, catalogue, keys[1], 20, why)) << why;
        holder.reset();
        CArnwSession1::CloseKeptConnections();
    }
}

// A writer that gives up after the write wait (a second here, waiting
// behind another writer) is refused in the user's words ("ESD090") and
// leaves the queue: the program goes on, and the writers after it are
// served as soon as the writes before them end, not after the wait for a
// turn that does not move (a tenth of the write wait, 6 seconds here).
TEST_F(FolderWriters, AWriterThatGivesUpLeavesTheQueueWorking)
{
    const std::vector<long> keys = NewRecords(3);
    auto holder = Holder();
    std::vector<std::unique_ptr<WriterRun>> runs;
    runs.push_back(Writer(keys[0], 0, 20, "saves-0"));
    ASSERT_EQ(2, Queued(2));
    auto m = NewModel();
    ArnwSetWriteWaitMilliseconds(1000);
    const double start = MonotonicSeconds();
    EXPECT_EQ(0, SaveRecord(*m, keys[2], 1, 20));
    const double waited = MonotonicSeconds() - start;
    EXPECT_EQ("ESD090", LastCode()) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("1 秒待っても")) << LastMessage();
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 1.8);
    ArnwSetWriteWaitMilliseconds(0);
    EXPECT_EQ(2, ArnwQueuedWriters(Database())) << "the writer that gave up is still counted";

    runs.push_back(Writer(keys[1], 0, 20, "saves-1"));
    ASSERT_EQ(3, Queued(3));
    ASSERT_TRUE(holder->Commit()) << LastMessage();
    const double released = MonotonicSeconds() * 1000;
    const std::vector<Outcome> outcomes = Outcomes(runs, "saves-", 30);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(1, outcomes[i].saved);
        EXPECT_LT(outcomes[i].ended[0] - released, 2000) << "writer " << i;
    }
    // The program that gave up saves in its turn again.
    EXPECT_EQ(1, SaveRecord(*m, keys[2], 2, 20)) << LastMessage();
    std::string why;
    EXPECT_EQ(2, StoredSave(server, catalogue, keys[2], 20, why)) << why;
}

// A program stopped while it waits (in a debugger, say) holds the others up
// a tenth of the write wait, no longer: a writer served that leaves the
// turn free that long is passed over. Its save goes on once it runs again,
// SQLite's lock keeping the two writes apart. The writer after it waits 10
// seconds here (a second's patience).
TEST_F(FolderWriters, AStoppedProgramHoldsTheOthersUpATenthOfTheWaitAtMost)
{
    const std::vector<long> keys = NewRecords(2);
    auto holder = Holder();
    std::vector<std::unique_ptr<WriterRun>> runs;
    runs.push_back(Writer(keys[0], 0, 20, "saves-0"));
    ASSERT_EQ(2, Queued(2));
    runs.push_back(Writer(keys[1], 0, 20, "saves-1", 0, 10000));
    ASSERT_EQ(3, Queued(3));
    runs[0]->Signal(SIGSTOP);
    ASSERT_TRUE(holder->Commit()) << LastMessage();
    const double released = MonotonicSeconds() * 1000;
    ASSERT_EQ(0, runs[1]->Finish(30));
    const Outcome next = ReadOutcome(folder.File("saves-1"));
    ASSERT_EQ(1, next.saved) << (next.refused.empty() ? "" : next.refused[0]);
    EXPECT_LT(next.ended[0] - released, 1000 + 1500);
    runs[0]->Signal(SIGCONT);
    const std::vector<Outcome> outcomes = Outcomes(runs, "saves-", 30);
    std::string why;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(1, StoredSave(server, catalogue, keys[i], 20, why)) << "writer " << i << ": " << why;
}

// Programs that do not use the queue (an older build, the sqlite3 tool)
// write beside those that do: SQLite's lock keeps the writes apart, and
// each side waits for the other's write to end.
TEST_F(FolderWriters, ProgramsWithoutTheQueueWriteBesideIt)
{
    const long key = NewRecords(1)[0];
    // Another program holds SQLite's write lock without the queue; a save
    // takes its turn at once and waits for the lock.
    const std::string held = folder.File("held");
    WriterRun other({"sqlite-hold", Database(), "write", "2", held});
    ASSERT_EQ(0u, FirstLine(held, 30).rfind("holding ", 0));
    std::vector<std::unique_ptr<WriterRun>> runs;
    runs.push_back(Writer(key, 0, 20, "saves-0"));
    ASSERT_EQ(1, Queued(1));
    ASSERT_EQ(0, other.Finish(30));
    double ended = 0;
    {
        std::ifstream in(held);
        std::string word;
        double at = 0;
        in >> word >> at >> word >> ended;
    }
    const std::vector<Outcome> outcomes = Outcomes(runs, "saves-", 30);
    ASSERT_EQ(1, outcomes[0].saved);
    EXPECT_GT(outcomes[0].ended[0], ended) << "the save did not wait for the other program's write";

    // A write of this program in its turn; the other program's insert
    // waits for it and goes through.
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"V\" INTEGER)")) << LastMessage();
    ASSERT_TRUE(s.Begin()) << LastMessage();
    ASSERT_TRUE(s.Execute("INSERT INTO \"T\" (\"V\") VALUES (1)")) << LastMessage();
    WriterRun insert({"sqlite-insert", Database()});
    ::usleep(300 * 1000);
    EXPECT_FALSE(insert.HasEnded()) << "the other program wrote during this program's write";
    ASSERT_TRUE(s.Commit()) << LastMessage();
    EXPECT_EQ(0, insert.Finish(30));
    EXPECT_EQ(2, TableRowCount(s, "T"));
}

// A queue file that cannot be opened or made means no queue, never a failed
// save: the writes wait for SQLite's lock alone. What lies in its place is
// left as it is (a link is not followed).
TEST_F(FolderWriters, AQueueFileThatCannotBeHadLeavesTheSavesAsTheyWere)
{
    const long key = NewRecords(1)[0];
    const std::string queue = ArnwWriterQueueFile(Database());
    const std::string elsewhere = folder.File("elsewhere");
    const struct {
        int line;
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {__LINE__, "a link to another file", [&] {
             WriteFile(elsewhere, "untouched");
             ASSERT_EQ(0, ::symlink(elsewhere.c_str(), queue.c_str()));
         }},
        {__LINE__, "a folder", [&] { ASSERT_EQ(0, ::mkdir(queue.c_str(), 0700)); }},
        {__LINE__, "a file this user may not write", [&] {
             WriteFile(queue, "");
             ASSERT_EQ(0, ::chmod(queue.c_str(), 0400));
         }},
    };
    long n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        CArnwSession1::CloseKeptConnections();
        fs::remove_all(queue);
        c.make();
        if (::geteuid() == 0 && std::string(c.what).find("may not") != std::string::npos)
            continue;  // root writes it all the same
        auto m = NewModel();
        EXPECT_EQ(1, SaveRecord(*m, key, ++n, 20)) << LastMessage();
        EXPECT_EQ(-1, ArnwQueuedWriters(Database()));
        std::string why;
        EXPECT_EQ(n, StoredSave(server, catalogue, key, 20, why)) << why;
    }
    std::ifstream in(elsewhere);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ("untouched", text);
}

// The queue file is made with its database's mode, whatever the umask, and
// goes when the last connection that used it closes: a data folder whose
// programs have ended holds the database files alone.
TEST_F(FolderWriters, TheQueueFileHasItsDatabasesModeAndGoesWithTheLastConnection)
{
    const long key = NewRecords(1)[0];
    const std::string queue = ArnwWriterQueueFile(Database());
    ASSERT_FALSE(Exists(queue));
    ASSERT_EQ(0, ::chmod(Database().c_str(), 0640));
    const mode_t mask = ::umask(077);
    CArnwSession1 first, second;
    ASSERT_TRUE(first.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(second.OpenDatabase(server, "bop1", false)) << LastMessage();
    for (CArnwSession1* s : {&first, &second}) {
        ASSERT_TRUE(s->Begin()) << LastMessage();
        ASSERT_TRUE(s->Commit()) << LastMessage();
    }
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(0, ::stat(queue.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 0777u);
    // Another program uses the queue and ends; this one's connections keep it.
    {
        std::vector<std::unique_ptr<WriterRun>> runs;
        runs.push_back(Writer(key, 0, 20, "saves-0"));
        Outcomes(runs, "saves-", 30);
    }
    EXPECT_TRUE(Exists(queue));
    first.Close();
    CArnwSession1::CloseKeptConnections();
    EXPECT_TRUE(Exists(queue)) << "removed while a connection uses it";
    second.Close();
    CArnwSession1::CloseKeptConnections();
    EXPECT_FALSE(Exists(queue));
}

// Desktops of an office on two builds of the program share one database: a
// desktop of the newer build (a catalogue with an item more, a column the
// older build does not know) that only reads a record leaves the schema as
// the older build knows it, so the older desktops go on saving; the newer
// build's first save brings the schema up, and from then on the older build
// reads the database but saves nothing into it ("ESA060", update the
// program), as written in the decisions on storage.
class NewerBuild : public EngineFixture {};

TEST_P(NewerBuild, ReadingADatabaseLeavesItsSchemaAndTheFirstSaveMovesItOn)
{
    const long key = NewRecord();
    ASSERT_NE(0, key);
    ASSERT_EQ(1, SaveRecord(*NewModel(), key, 1, 3)) << LastMessage();
    const std::string newer = folder.File("newer.map");
    WriteFile(newer, CItemCatalogue::Seal(std::string(kCatalogue) + "307  RvCommon_Newer  text 1 RvCommon 6\n"));
    auto columns = [&] {
        CArnwSession1 s;
        EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        const std::vector<std::string> c = s.TableColumns("RvCommon");
        return std::find(c.begin(), c.end(), "RvCommon_Newer") != c.end();
    };
    auto signature = [&] {
        CArnwSession1 s;
        EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        const std::vector<std::string> v = Answer(s, "SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = 'Rv52.Schema'");
        return v.empty() ? std::string("<none>") : v.front();
    };
    const std::string before = signature();
    CArnwSession1::CloseKeptConnections();

    // The newer build reads the record, twice (a kept connection the second
    // time on a cluster would be the same program; these are two).
    for (int run = 0; run < 2; ++run) {
        const std::string out = folder.File("read" + std::to_string(run));
        WriterRun reader({"read", server, newer, std::to_string(key), "3", out});
        ASSERT_EQ(0, reader.Finish(60));
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ("read 1", line);
    }
    EXPECT_FALSE(columns()) << "an opening that only reads added a column";
    EXPECT_EQ(before, signature());

    // The older build still saves, and its save reads back whole.
    {
        auto m = NewModel();
        ASSERT_EQ(1, SaveRecord(*m, key, 2, 3)) << LastCode() << " " << LastMessage();
    }
    std::string why;
    EXPECT_EQ(2, StoredSave(server, catalogue, key, 3, why)) << why;
    CArnwSession1::CloseKeptConnections();

    // The newer build's first save brings the schema up.
    {
        const std::string out = folder.File("saves");
        WriterRun writer({"save", server, newer, std::to_string(key), "0", "3", out});
        ASSERT_EQ(0, writer.Finish(60));
        const Outcome o = ReadOutcome(out);
        ASSERT_EQ(1, o.saved) << (o.refused.empty() ? "" : o.refused[0]);
    }
    EXPECT_TRUE(columns());
    EXPECT_NE(before, signature());
    // The older build reads what the newer one saved, and is refused a save.
    EXPECT_EQ(1, StoredSave(server, catalogue, key, 3, why)) << why;
    {
        auto m = NewModel();
        EXPECT_EQ(0, SaveRecord(*m, key, 3, 3));
        EXPECT_EQ("ESA060", LastCode()) << LastMessage();
    }
    EXPECT_EQ(1, StoredSave(server, newer, key, 3, why)) << why;
    CArnwSession1::CloseKeptConnections();
}

VANTA_ON_BOTH_ENGINES(NewerBuild);

// A data folder on a network file system is refused at every opening, with
// the folder named and the way an office shares its records: the desktops
// of an office would otherwise use one database file over the network,
// where neither the engine's shared memory nor its locks hold. The answer
// of the file system is faked; a type that cannot be told is left to the
// engine.
TEST_F(ProgramsOnAFolder, ADataFolderOnANetworkFileSystemIsRefused)
{
    static long type = 0;
    struct Faked {
        Faked() { DbSetFileSystemProbe([](const std::string&) { return type; }); }
        ~Faked() { DbSetFileSystemProbe(nullptr); }
    };
    auto faked = std::make_unique<Faked>();
    const struct {
        int line;
        long type;
        bool refused;
    } cases[] = {
        {__LINE__, 0x6969, true},       // NFS
        {__LINE__, 0xFF534D42, true},   // CIFS
        {__LINE__, 0xFE534D42, true},   // SMB2 and later
        {__LINE__, 0x517B, true},       // SMB
        {__LINE__, 0x01021997, true},   // 9P
        {__LINE__, 0xEF53, false},      // ext2 to ext4
        {__LINE__, 0x58465342, false},  // XFS
        {__LINE__, 0x01021994, false},  // tmpfs
        {__LINE__, -1, false},          // cannot be told
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        type = c.type;
        const struct {
            const char* what;
            std::function<bool()> open;
        } ways[] = {
            {"the database", [&] { return CArnwSession1().OpenDatabase(server, "bop1", false); }},
            {"the common database", [&] { return CVorrCommonDatabase().Open(server.c_str(), 0) == 1; }},
            {"the server",
             [&] {
                 CGrauderPtr<CPravDataManage> manage;
                 return PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) && manage->OpenBusiness("SYOTOKU", "Rv52") &&
                        manage->Connect(server.c_str(), 1);
             }},
            {"the file", [&] { return CArnwSession1().Open(DbDatabaseFile(server, "bop1"), false); }},
        };
        for (const auto& w : ways) {
            CArnwSession1::CloseKeptConnections();
            DbClearError();
            EXPECT_EQ(!c.refused, w.open()) << w.what << ": " << LastMessage();
            if (!c.refused)
                continue;
            EXPECT_EQ("ESD070", LastCode()) << w.what;
            const std::string message = LastMessage();
            EXPECT_NE(std::string::npos, message.find("「" + server + "」")) << w.what << ": " << message;
            EXPECT_NE(std::string::npos, message.find("ネットワーク")) << w.what << ": " << message;
            EXPECT_NE(std::string::npos, message.find("PostgreSQL のサーバー")) << w.what << ": " << message;
        }
    }
    faked.reset();
    CArnwSession1 s;
    EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
}

// Builds of different days on one database (an office updates its desktops
// on different days): this program registers the separate-sheet table, the
// writer's other build, of the same schema version, does not. Whatever the
// other build saves, the rows of the table it does not know stay, and every
// opening of this build reads them; a save never deletes rows it did not
// read, also rows put behind the record's list with the engine's own tools.
class BuildsOfDifferentDays : public EngineFixture {
protected:
    // This build opens the record the way the controller does and saves it
    // as opened, with the separate-sheet rows typed over when given (each
    // row's figure of item 375). 1 when saved, 0 with the layer's error.
    int SaveAsOpened(long key, const std::vector<int>* typed = nullptr)
    {
        CIDObject::zInitializeIDObject();
        auto m = NewModel();
        int ok = m->DBOpen();
        m->SetDataKey(key);
        ok = ok && m->GroupModelCreate("MainData", 1) && m->GroupModelCreate("SheetSelData", 1);
        if (ok && typed) {
            CIDObject::zSetArraySize(375, static_cast<int>(typed->size()));
            for (std::size_t r = 0; r < typed->size(); ++r)
                CIDObject::zSetBCDValue(375, static_cast<int>(r), CCmxIsValueBCD((*typed)[r]));
        }
        ok = ok && m->StartTransaction() && m->GroupModelWrite("MainData") && m->GroupModelWrite("SheetSelData");
        ok = ok ? m->Commit() : (m->RollBack(), 0);
        m->GroupModelAllDestroy();
        m->DBClose();
        return ok;
    }
    // The stored separate-sheet figures of the record, in row order.
    std::string Stored(long key)
    {
        CArnwSession1 s;
        EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        std::string rows;
        for (const std::string& v :
             Answer(s, "SELECT \"RvCyouhyouSinkokusyoKubun\" FROM \"RvCyouhyou_SelectJyoutai\" WHERE \"VqDataKey\" = " +
                           std::to_string(key) + " ORDER BY \"RvCyouhyouAutoNumber\""))
            rows += (rows.empty() ? "" : " ") + v;
        return rows;
    }
    // The record's list of tables with rows ("<null>": none), and whether it
    // is of the record's revision ("" when it is, " (revision R of S)" when
    // not).
    std::string Listed(long key)
    {
        CArnwSession1 s;
        EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        const std::string where = " FROM \"Rv52_DataManage\" WHERE \"VqDataKey\" = " + std::to_string(key);
        const auto list = Answer(s, "SELECT \"VqRowTables\"" + where);
        const auto of = Answer(s, "SELECT \"VqRowTablesRevision\"" + where);
        const auto revision = Answer(s, "SELECT \"VqRevision\"" + where);
        if (list.size() != 1 || of.size() != 1 || revision.size() != 1)
            return "?";
        if (list[0] == "<null>" && of[0] == "<null>")
            return list[0];
        return list[0] + (of[0] == revision[0] ? "" : " (revision " + of[0] + " of " + revision[0] + ")");
    }
    void Raw(const std::string& sql)
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute(sql)) << sql << ": " << LastMessage();
    }
    // The other build opens and saves the record, a program of its own.
    std::string OtherBuildSaves(long key)
    {
        const std::string out = folder.File("other-build.out");
        WriterRun writer({"other-build", server, catalogue, std::to_string(key), out});
        EXPECT_EQ(0, writer.Finish(60));
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        return line;
    }
};

TEST_P(BuildsOfDifferentDays, TheRowsOfATableTheOtherBuildDoesNotKnowStay)
{
    std::vector<int> forty;
    std::string fortyText;
    for (int r = 1; r <= 40; ++r) {
        forty.push_back(r);
        fortyText += (r > 1 ? " " : "") + std::to_string(r);
    }
    const struct {
        int line;
        const char* what;
        const char* sql;             // run on the record before the other build's save ("": none)
        const char* listAfterOther;  // the list after the other build's save
        const char* listAfterThis;   // the list after this build's save as opened
    } cases[] = {
        // The other build keeps the name it does not register; its own
        // tables hold rows (the head rows of RvCommon and RvRows).
        {__LINE__, "the record's list of its revision", "", "RvCommon RvRows RvCyouhyou_SelectJyoutai",
         "RvCommon RvRows RvCyouhyou_SelectJyoutai"},
        // A record without a list (a program that keeps none saved it last):
        // no program can vouch for the tables it does not know, and none
        // writes a list.
        {__LINE__, "a record without a list",
         "UPDATE \"Rv52_DataManage\" SET \"VqRowTables\" = NULL, \"VqRowTablesRevision\" = NULL", "<null>",
         "<null>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        const long key = NewRecord();
        ASSERT_EQ(1, SaveAsOpened(key, &forty)) << LastMessage();
        ASSERT_EQ(fortyText, Stored(key));
        ASSERT_EQ("RvCommon RvRows RvCyouhyou_SelectJyoutai", Listed(key));
        if (*c.sql)
            Raw(c.sql);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            EXPECT_EQ("saved 1", OtherBuildSaves(key));
            EXPECT_EQ(c.listAfterOther, Listed(key));
            std::string amount;
            EXPECT_EQ(fortyText, OpenSheetRows(key, &amount));
            EXPECT_EQ("77", amount);  // this build reads the other build's save
            ASSERT_EQ(1, SaveAsOpened(key)) << LastMessage();
            EXPECT_EQ(fortyText, Stored(key));
            EXPECT_EQ(c.listAfterThis, Listed(key));
            EXPECT_EQ(fortyText, OpenSheetRows(key));
        }
    }
}

// Rows put into a table behind the record's list, without moving its
// revision (restored or imported with the engine's own tools), are hidden
// from an opening that trusts the list, but no save deletes them: a save
// that leaves the table empty leaves it alone, and a save that would write
// rows over them is refused in the user's words; the table is then added to
// the list, and the next opening reads the rows.
TEST_P(BuildsOfDifferentDays, RowsBehindTheListAreNeverDeletedUnread)
{
    const long key = NewRecord();
    ASSERT_EQ(1, SaveAsOpened(key)) << LastMessage();
    ASSERT_EQ("RvCommon RvRows", Listed(key));
    const std::string k = std::to_string(key);
    Raw("INSERT INTO \"RvCyouhyou_SelectJyoutai\" (\"VqDataKey\", \"RvCyouhyouAutoNumber\", "
        "\"RvCyouhyouSinkokusyoKubun\") VALUES (" +
        k + ", 1, 7), (" + k + ", 2, 8)");

    EXPECT_EQ("", OpenSheetRows(key));  // the list says the table holds none
    ASSERT_EQ(1, SaveAsOpened(key)) << LastMessage();
    EXPECT_EQ("7 8", Stored(key));
    EXPECT_EQ("RvCommon RvRows", Listed(key));

    const std::vector<int> typed = {9};
    EXPECT_EQ(0, SaveAsOpened(key, &typed));
    EXPECT_EQ("ESA070", LastCode()) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("表「RvCyouhyou_SelectJyoutai」")) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("開き直し")) << LastMessage();
    EXPECT_EQ("7 8", Stored(key));
    EXPECT_EQ("RvCommon RvRows RvCyouhyou_SelectJyoutai", Listed(key));

    // A program that opens the record now reads the rows, and its save of
    // them with one more goes through.
    EXPECT_EQ("7 8", OpenSheetRows(key));
    const std::vector<int> more = {7, 8, 9};
    ASSERT_EQ(1, SaveAsOpened(key, &more)) << LastMessage();
    EXPECT_EQ("7 8 9", Stored(key));
    EXPECT_EQ("RvCommon RvRows RvCyouhyou_SelectJyoutai", Listed(key));
}

// A database of a build before the record's revision (a record list without
// VqRevision): an opening changes no schema and reads the record, at
// revision 0; the first write brings the schema up, whichever it is (this
// program's save, a change of the record's properties, a new record, or the
// save of another program that read the record meanwhile), and from there
// the revision counts every write and refuses a save over a newer one.
TEST_P(BuildsOfDifferentDays, ADatabaseOfABuildBeforeTheRevisionGainsItAtTheFirstWrite)
{
    auto columns = [&] {
        CArnwSession1 s;
        EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        return s.TableColumns("Rv52_DataManage");
    };
    auto revision = [&](long key) {
        CArnwSession1 s;
        EXPECT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        const auto r = Answer(s, "SELECT \"VqRevision\" FROM \"Rv52_DataManage\" WHERE \"VqDataKey\" = " +
                                     std::to_string(key));
        return r.size() == 1 ? r[0] : "?";
    };
    enum class First { ThisSave, Property, NewRecord, OtherProgram };
    const struct {
        int line;
        const char* what;
        First first;
        const char* revisionAfterFirst;  // the record's, after the first write
    } cases[] = {
        {__LINE__, "this program saves first", First::ThisSave, "1"},
        {__LINE__, "this program changes the record's properties first", First::Property, "1"},
        // The record read keeps no revision of its own until it is written.
        {__LINE__, "this program makes a new record first", First::NewRecord, "<null>"},
        {__LINE__, "another program opens and saves the record meanwhile", First::OtherProgram, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        const long key = NewRecord();
        const std::vector<int> typed = {5, 6};
        ASSERT_EQ(1, SaveAsOpened(key, &typed)) << LastMessage();
        Raw("ALTER TABLE \"Rv52_DataManage\" DROP COLUMN \"VqRevision\"");
        CArnwSession1::CloseKeptConnections();  // a connection that knew the column
        const std::vector<std::string> before = columns();
        ASSERT_EQ(before.end(), std::find(before.begin(), before.end(), "VqRevision"));

        // The opening reads the record and leaves the schema as it was.
        CIDObject::zInitializeIDObject();
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        ASSERT_EQ(1, m->GroupModelCreate("SheetSelData", 1)) << LastMessage();
        ASSERT_EQ(2, CIDObject::zGetArraySize(375));
        EXPECT_EQ("6", Str(CIDObject::zGetBCDValue(375, 1)));
        EXPECT_EQ(before, columns());

        auto save = [&] {
            const int ok = m->StartTransaction() && m->GroupModelWrite("MainData") && m->GroupModelWrite("SheetSelData");
            return ok ? m->Commit() : (m->RollBack(), 0);
        };
        switch (c.first) {
        case First::ThisSave:
            ASSERT_EQ(1, save()) << LastMessage();
            break;
        case First::Property: {
            CPravDataProperty property;
            ASSERT_EQ(1, m->GetDataProperty(key, property, nullptr)) << LastMessage();
            property.m_strComment = "確認済み";
            ASSERT_EQ(1, m->SetDataProperty(key, property, nullptr)) << LastMessage();
            break;
        }
        case First::NewRecord: {
            long made = 0;
            ASSERT_EQ(1, m->DataCreate(&made)) << LastMessage();
            EXPECT_NE(key, made);
            break;
        }
        case First::OtherProgram:
            EXPECT_EQ("saved 1", OtherBuildSaves(key));
            // This program read the record before that save: its save is
            // refused, never written over the other's.
            EXPECT_EQ(0, save());
            EXPECT_EQ("ESD011", LastCode()) << LastMessage();
            break;
        }
        // That write brought the column up.
        const std::vector<std::string> after = columns();
        EXPECT_NE(after.end(), std::find(after.begin(), after.end(), "VqRevision"));
        EXPECT_EQ(c.revisionAfterFirst, revision(key));
        if (c.first == First::OtherProgram) {
            m->GroupModelAllDestroy();
            m->DBClose();
            m.reset();
            ASSERT_EQ(1, SaveAsOpened(key, &typed)) << LastMessage();
        } else {
            ASSERT_EQ(1, save()) << LastMessage();
        }
        EXPECT_EQ(c.first == First::NewRecord ? "1" : "2", revision(key));
        EXPECT_EQ("5 6", Stored(key));
        if (m) {
            m->GroupModelAllDestroy();
            m->DBClose();
        }
    }
}

VANTA_ON_BOTH_ENGINES(BuildsOfDifferentDays);
