// A save on a cluster whose server fails or goes silent under it: the user
// is told in time, in the user's words, what happened and whether the save
// was made; nothing told made is missing, nothing told not made is there.
#include "DbTestKit.h"

#include "storage/ArnwPostgres.h"
#include "storage/ArnwEngine.h"
#include "storage/tests/kit/SqliteFaultFiles.h"

#include <atomic>
#include <csignal>
#include <malloc.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>

using namespace dbtest;

namespace {

long long MonotonicSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec);
}

// A message for the user: it quotes no statement of the layer and is not
// the engine's English alone.
void ExpectInUsersWords(const std::string& message)
{
    for (const char* statement : {"INSERT", "UPDATE", "DELETE", "SELECT", "COMMIT", "VALUES"})
        EXPECT_EQ(std::string::npos, message.find(statement)) << statement << " in " << message;
    EXPECT_NE(std::string::npos, message.find("bop1")) << message;
    EXPECT_TRUE(message.empty() || static_cast<unsigned char>(message[0]) >= 0x80) << message;
}

class ServerFailure : public ShortWaitFixture {
protected:

    // A record of one common row, "before", saved; its key.
    long StoreRecord()
    {
        auto m = NewModel();
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        long key = 0;
        EXPECT_EQ(1, m->DataCreate(&key)) << LastMessage();
        m->SetDataKey(key);
        EXPECT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        CIDObject::zSetStringValue(301, 0, Text("before"));
        EXPECT_EQ(1, m->StartTransaction() && m->GroupModelWrite("MainData") && m->Commit()) << LastMessage();
        m->GroupModelAllDestroy();
        m->DBClose();
        CIDObject::zInitializeIDObject();
        return key;
    }

    // The text of the common row of the record as another program reads it.
    std::string ReadBack(long key)
    {
        CIDObject::zInitializeIDObject();
        auto m = NewModel();
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        EXPECT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        const std::string text = Str(CIDObject::zGetStringValue(301, 0));
        m->GroupModelAllDestroy();
        m->DBClose();
        CIDObject::zInitializeIDObject();
        return text;
    }

    // The record of key opened for a save, its text changed to "after".
    std::unique_ptr<TestModel> OpenChanged(long key)
    {
        auto m = NewModel();
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        EXPECT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        CIDObject::zSetStringValue(301, 0, Text("after"));
        return m;
    }

    static int Save(CBrelDataModel& m)
    {
        if (!m.StartTransaction())
            return 0;
        const int written = m.GroupModelWrite("MainData");
        const int committed = written ? m.Commit() : 0;
        if (!written)
            m.RollBack();
        return written && committed;
    }
};

// The server's process of the session stops (a suspended server, a network
// cut without a reset) before the save's statements are answered: the wait
// for its answer ends at its deadline (the write's wait of 1 s and a margin
// of 1 s here), the connection is dropped and the user is told that the save
// was not made; the record reads as before once the server goes on.
TEST_P(ServerFailure, ASilentServerEndsTheSaveAtItsDeadline)
{
    ArnwSetWriteWaitMilliseconds(1000);
    ArnwPgSetAnswerMarginMilliseconds(1000);
    const long key = StoreRecord();
    auto m = OpenChanged(key);
    ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
    const long long pid = ServerProcessOf(*m->GetSession());
    ASSERT_GT(pid, 0) << LastMessage();
    if (::kill(static_cast<pid_t>(pid), SIGSTOP) != 0)
        GTEST_SKIP() << "the server's process cannot be stopped by this user: " << std::strerror(errno);
    const long long start = MonotonicSeconds();
    const int written = m->GroupModelWrite("MainData");
    const int committed = written ? m->Commit() : 0;
    const std::string code = LastCode(), message = LastMessage();
    const long long waited = MonotonicSeconds() - start;
    ::kill(static_cast<pid_t>(pid), SIGCONT);
    if (!written)
        m->RollBack();
    EXPECT_EQ(0, committed);
    EXPECT_EQ("ESD100", code) << message;
    EXPECT_LE(waited, 6) << "the deadline is 2 s";
    ExpectInUsersWords(message);
    EXPECT_NE(std::string::npos, message.find("この保存はされていません")) << message;
    EXPECT_EQ(0, m->GetSession()->TransactionDepth());
    m->GroupModelAllDestroy();
    m.reset();
    EXPECT_EQ("before", ReadBack(key));
}

// The server's process stops once everything of a write but its commit is
// answered: the commit's outcome is not known, and the user is told so and,
// for a record's save, to open the record again. It was on its way: the
// server, going on, finds it and makes the write, so "not saved" would have
// been false.
TEST_P(ServerFailure, ACommitThatIsNeverAnsweredIsToldAsOfUnknownOutcome)
{
    ArnwSetWriteWaitMilliseconds(1000);
    ArnwPgSetAnswerMarginMilliseconds(1000);
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(RunOnSession(s, "CREATE TABLE vq_test_rows (x BIGINT)")) << LastMessage();
    }
    const struct {
        int line;
        long long recordLock;  // a record's write (a save), or 0: the whole database's
        const char* advice;
    } cases[] = {
        {__LINE__, (1LL << 41) + 7, "レコードを開き直して"},
        {__LINE__, 0, "もう一度やり直して"},
    };
    long long rows = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        CArnwSession1::CloseKeptConnections();
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(c.recordLock ? s.BeginRecord(c.recordLock) : s.Begin()) << LastMessage();
        ASSERT_TRUE(RunOnSession(s, "INSERT INTO vq_test_rows VALUES (1)")) << LastMessage();
        const long long pid = ServerProcessOf(s);  // everything before the commit answered
        ASSERT_GT(pid, 0) << LastMessage();
        if (::kill(static_cast<pid_t>(pid), SIGSTOP) != 0)
            GTEST_SKIP() << "the server's process cannot be stopped by this user: " << std::strerror(errno);
        const long long start = MonotonicSeconds();
        const bool committed = s.Commit();
        const std::string code = LastCode(), message = LastMessage();
        const long long waited = MonotonicSeconds() - start;
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        EXPECT_FALSE(committed);
        EXPECT_EQ("ESD101", code) << message;
        EXPECT_LE(waited, 6) << "the deadline is 2 s";
        ExpectInUsersWords(message);
        EXPECT_NE(std::string::npos, message.find(c.advice)) << message;
        EXPECT_EQ(std::string::npos, message.find("されていません")) << message;
        for (int i = 0; i < 100 && ::kill(static_cast<pid_t>(pid), 0) == 0; ++i)
            ::usleep(50 * 1000);
        CArnwSession1 other;
        ASSERT_TRUE(other.OpenDatabase(server, "bop1", false)) << LastMessage();
        EXPECT_EQ(++rows, TableRowCount(other, "vq_test_rows"));
    }
}

// The server refuses a save's statement for a reason of its own: its time
// limit for a statement, a cancel by another session, a constraint or a
// trigger of its own. Each is told by its own code in the user's words with
// "not saved" and what to do, and the record stays as it was.
TEST_P(ServerFailure, EachRefusalOfTheServerIsToldInTheUsersWords)
{
    const std::string sleepy =
        "CREATE FUNCTION vq_test_slow() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN PERFORM pg_sleep(3); RETURN "
        "NULL; END$$";
    const std::string slowTrigger = "CREATE TRIGGER vq_test_slow BEFORE INSERT OR UPDATE OR DELETE ON \"RvCommon\" "
                                    "FOR EACH STATEMENT EXECUTE FUNCTION vq_test_slow()";
    const struct {
        int line;
        std::vector<std::string> sql;  // run on the database before the save
        const char* adminSql;          // on the cluster, before the save
        bool cancel;                   // another session cancels the save's statement
        const char* code;
    } cases[] = {
        {__LINE__, {sleepy, slowTrigger}, "ALTER DATABASE bop1 SET statement_timeout = '500ms'", false, "ESD110"},
        {__LINE__, {sleepy, slowTrigger}, nullptr, true, "ESD111"},
        {__LINE__,
         {"CREATE FUNCTION vq_test_refuse() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION "
          "'refused by the office'; END$$",
          "CREATE TRIGGER vq_test_refuse BEFORE INSERT OR UPDATE ON \"RvCommon\" FOR EACH ROW EXECUTE FUNCTION "
          "vq_test_refuse()"},
         nullptr,
         false,
         "ESD114"},
        {__LINE__,
         {"ALTER TABLE \"RvCommon\" ADD CONSTRAINT vq_test_short CHECK (length(\"RvCommon_Text\") < 5) NOT VALID"},
         nullptr,
         false,
         "ESD114"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        const long key = StoreRecord();
        {
            CArnwSession1 s;
            ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
            for (const std::string& sql : c.sql)
                ASSERT_TRUE(RunOnSession(s, sql)) << sql << ": " << LastMessage();
        }
        std::string why;
        if (c.adminSql) {
            ASSERT_TRUE(PgTestCluster::Get().Admin(c.adminSql, &why)) << why;
        }
        CArnwSession1::CloseKeptConnections();
        auto m = OpenChanged(key);
        std::atomic<bool> done{false};
        std::thread canceller([&] {
            // The save's statement sleeps in the trigger: cancelled there.
            for (int i = 0; c.cancel && !done && i < 50; ++i) {
                ::usleep(100 * 1000);
                PgTestCluster::Get().Admin("SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE datname = "
                                           "'bop1' AND wait_event = 'PgSleep'");
            }
        });
        const int saved = Save(*m);
        done = true;
        canceller.join();
        EXPECT_EQ(0, saved);
        EXPECT_EQ(c.code, LastCode()) << LastMessage();
        ExpectInUsersWords(LastMessage());
        EXPECT_NE(std::string::npos, LastMessage().find("この保存はされていません")) << LastMessage();
        m->GroupModelAllDestroy();
        m.reset();
        if (c.adminSql) {
            ASSERT_TRUE(PgTestCluster::Get().Admin("ALTER DATABASE bop1 RESET statement_timeout", &why)) << why;
        }
        CArnwSession1::CloseKeptConnections();
        EXPECT_EQ("before", ReadBack(key));
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        for (const char* sql : {"DROP TRIGGER IF EXISTS vq_test_slow ON \"RvCommon\"",
                                "DROP TRIGGER IF EXISTS vq_test_refuse ON \"RvCommon\"",
                                "ALTER TABLE \"RvCommon\" DROP CONSTRAINT IF EXISTS vq_test_short",
                                "DROP FUNCTION IF EXISTS vq_test_slow()", "DROP FUNCTION IF EXISTS vq_test_refuse()"})
            ASSERT_TRUE(RunOnSession(s, sql)) << sql << ": " << LastMessage();
    }
}

// The cluster's disk is full (a table in a tablespace on a small file
// system of its own): the save is told as not made, in the user's words,
// with the advice to free space on the server.
TEST_P(ServerFailure, AFullDiskOfTheServerIsToldAsSuch)
{
    TempFolder place;
    const std::string small = place.File("small");
    ASSERT_EQ(0, ::mkdir(small.c_str(), 0700));
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no file system of its own can be mounted for the server here: " << std::strerror(errno);
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{small};
    // The server's own user owns the place of a tablespace.
    struct stat data {};
    ASSERT_EQ(0, ::stat(PgTestCluster::Get().Folder().c_str(), &data));
    ASSERT_EQ(0, ::chown(small.c_str(), data.st_uid, data.st_gid));
    ASSERT_EQ(0, ::chmod(place.path.c_str(), 0755));
    std::string why;
    ASSERT_TRUE(PgTestCluster::Get().Admin("CREATE TABLESPACE vq_test_small LOCATION '" + small + "'", &why)) << why;
    struct Drop {
        ~Drop()
        {
            CArnwSession1::CloseKeptConnections();
            PgTestCluster::Get().Reset();
            PgTestCluster::Get().Admin("DROP TABLESPACE vq_test_small");
        }
    } drop;
    const long key = StoreRecord();
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(RunOnSession(s, "ALTER TABLE \"RvRows\" SET TABLESPACE vq_test_small")) << LastMessage();
    }
    // Rows enough to fill 256 KB: 400 rows of 1,000 bytes.
    auto m = OpenChanged(key);
    const std::string longText(1000, 'x');
    CIDObject::zSetArraySize(401, 400);
    for (int r = 0; r < 400; ++r)
        CIDObject::zSetStringValue(401, r, Text(longText.c_str()));
    EXPECT_EQ(0, Save(*m));
    EXPECT_EQ("ESD112", LastCode()) << LastMessage();
    ExpectInUsersWords(LastMessage());
    EXPECT_NE(std::string::npos, LastMessage().find("この保存はされていません")) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("ディスク")) << LastMessage();
    m->GroupModelAllDestroy();
    m.reset();
    EXPECT_EQ("before", ReadBack(key));
}

// The connection is lost before the key of the enciphered columns is first
// needed: the failed read of the database's key ID tells the lost
// connection, not a database without a key ("ESE010", which sends the user
// to check that the database is one of this system's).
TEST_P(ServerFailure, AKeyIdThatCannotBeReadIsToldAsTheReadsOwnFailure)
{
    CArnwSession1::CloseKeptConnections();
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
    std::string why;
    ASSERT_TRUE(PgTestCluster::Get().Admin("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE "
                                           "datname = 'bop1' AND pid <> pg_backend_pid()",
                                           &why))
        << why;
    DbClearError();
    EXPECT_EQ(nullptr, s.GetKey());
    EXPECT_EQ("ESD060", LastCode()) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("接続が切れた")) << LastMessage();
}

// A question of the schema whose connection the server ended is neither a
// table that is there nor one that is missing: it fails with the lost
// connection, and nothing is made on the strength of it.
TEST_P(ServerFailure, ASchemaQuestionThatFailsIsNeitherYesNorNo)
{
    CArnwSession1::CloseKeptConnections();
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_EQ(ArnwAnswer::Yes, s.TableExists("VqMeta")) << LastMessage();
    ASSERT_EQ(ArnwAnswer::No, s.TableExists("vq_test_new")) << LastMessage();
    std::string why;
    ASSERT_TRUE(PgTestCluster::Get().Admin("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity WHERE "
                                           "datname = 'bop1' AND pid <> pg_backend_pid()",
                                           &why))
        << why;
    const struct {
        int line;
        const char* table;
    } cases[] = {{__LINE__, "VqMeta"}, {__LINE__, "vq_test_new"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        DbClearError();
        EXPECT_EQ(ArnwAnswer::Failed, s.TableExists(c.table));
        EXPECT_EQ("ESD060", LastCode()) << LastMessage();
        DbClearError();
        EXPECT_FALSE(s.CreateTable(CArnwTableDef(c.table).Column("x", ArnwType::Integer)));
        EXPECT_EQ("ESD060", LastCode()) << LastMessage();
    }
}

// A file of the server that does not read or write (SQLSTATE class 58: here
// a table's file gone from under the server) fails a save in the user's
// words, with what to do and no statement: not "cannot run INSERT".
TEST_P(ServerFailure, AServerFileThatFailsIsToldInTheUsersWords)
{
    StoreRecord();
    CArnwSession1::CloseKeptConnections();
    std::string file;
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        CArnwStatement* path = s.Prepare("SELECT pg_relation_filepath('\"RvCommon\"')");
        ASSERT_NE(nullptr, path) << LastMessage();
        path->Reset();
        ASSERT_EQ(CArnwStatement::Row, path->Step()) << LastMessage();
        file = PgTestCluster::Get().Folder() + "/data/" + path->ColumnText(0);
        path->Reset();
    }
    CArnwSession1::CloseKeptConnections();
    // Nothing of the table waits to be written into its file, and the file
    // comes back after the save: the server's checkpoints go on as before.
    std::string why;
    ASSERT_TRUE(PgTestCluster::Get().Admin("CHECKPOINT", &why)) << why;
    ASSERT_EQ(0, ::rename(file.c_str(), (file + ".away").c_str())) << file << ": " << std::strerror(errno);
    struct Back {
        std::string file;
        ~Back() { ::rename((file + ".away").c_str(), file.c_str()); }
    } back{file};
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(s.BeginRecord((1LL << 41) + 9)) << LastMessage();
    s.Queue("DELETE FROM \"RvCommon\"");
    EXPECT_FALSE(s.Commit());
    EXPECT_EQ("ESD115", LastCode()) << LastMessage();
    ExpectInUsersWords(LastMessage());
    for (const char* words : {"この保存はされていません", "ディスク", "could not open file"})
        EXPECT_NE(std::string::npos, LastMessage().find(words)) << words << " in " << LastMessage();
}

// A session reads the tables as pg_dump does (each table locked for reading
// in one snapshot of its own) while a desktop of a newer build makes its
// first save: the schema step that the save begins with waits the write's
// wait and is refused, and the user is told that the save was not made and
// to save again; once the reading ends, the save goes through.
TEST_P(ServerFailure, ASaveHeldOffByABackupIsToldAsASaveNotMade)
{
    ArnwSetWriteWaitMilliseconds(1000);
    const long key = StoreRecord();
    const std::string newer = folder.File("newer.map");
    WriteFile(newer, CItemCatalogue::Seal(std::string(kCatalogue) + "307  RvCommon_Newer  text 1 RvCommon 6\n"));
    CArnwSession1 dump;
    ASSERT_TRUE(dump.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(dump.BeginRead()) << LastMessage();
    ASSERT_TRUE(dump.Execute("LOCK TABLE \"RvCommon\" IN ACCESS SHARE MODE")) << LastMessage();
    TestModel m(newer);
    m.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, m.DBOpen()) << LastMessage();
    m.SetDataKey(key);
    ASSERT_EQ(1, m.GroupModelCreate("MainData", 1)) << LastMessage();
    CIDObject::zSetStringValue(301, 0, Text("after"));
    EXPECT_EQ(0, Save(m));
    EXPECT_EQ("ESD090", LastCode()) << LastMessage();
    ExpectInUsersWords(LastMessage());
    for (const char* words : {"この保存はされていません", "もう一度保存してください"})
        EXPECT_NE(std::string::npos, LastMessage().find(words)) << words << " in " << LastMessage();
    ASSERT_TRUE(dump.EndRead()) << LastMessage();
    EXPECT_EQ(1, Save(m)) << LastMessage();
    m.GroupModelAllDestroy();
    m.DBClose();
    EXPECT_EQ("after", ReadBack(key));
}

// Whatever a lost connection leaves is given back: a program whose session
// the server ends under 20 of its saves (as an office's server under load,
// a restart, an administrator) holds at most 2 MB more of the heap after
// them than one that makes the same 20 openings and saves untroubled. Each
// runs in a child process of its own, after a few rounds to warm up.
TEST_P(ServerFailure, MemoryThatALostConnectionLeavesIsGivenBack)
{
    const long key = StoreRecord();
    CArnwSession1::CloseKeptConnections();
    // What the heap grew by in the child; none when its saves did not go as
    // meant (or it did not report).
    const auto grows = [&](bool endSessions) -> std::optional<long long> {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return std::nullopt;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            const auto inUse = [] {
                const struct mallinfo2 m = ::mallinfo2();
                return static_cast<long long>(m.uordblks + m.hblkhd);
            };
            long long before = 0;
            int failed = 0;
            for (int round = 0; round < 25; ++round) {
                if (round == 5)
                    before = inUse();
                CIDObject::zInitializeIDObject();
                auto m = OpenChanged(key);
                CIDObject::zSetStringValue(301, 0, Text(("round " + std::to_string(round)).c_str()));
                bool saved = m->StartTransaction() && m->GroupModelWrite("MainData");
                if (endSessions)
                    PgTestCluster::Get().Admin("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
                                               "WHERE datname = 'bop1' AND pid <> pg_backend_pid()");
                saved = saved && m->Commit();
                if (!saved) {
                    m->RollBack();
                    ++failed;
                }
                m->GroupModelAllDestroy();
                m->DBClose();
                m.reset();
            }
            CIDObject::zInitializeIDObject();
            // Saves refused where sessions were ended, none elsewhere.
            const bool asMeant = endSessions ? failed >= 20 : failed == 0;
            const long long grown = inUse() - before;
            const ssize_t n = ::write(pipe[1], &grown, sizeof grown);
            ::_exit(n == static_cast<ssize_t>(sizeof grown) && asMeant ? 0 : 2);
        }
        ::close(pipe[1]);
        long long grown = 0;
        const bool read = ::read(pipe[0], &grown, sizeof grown) == static_cast<ssize_t>(sizeof grown);
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        return grown;
    };
    const std::optional<long long> untroubled = grows(false);
    const std::optional<long long> ended = grows(true);
    ASSERT_TRUE(untroubled) << "the untroubled program's saves failed";
    ASSERT_TRUE(ended) << "the saves under ended sessions were not refused as they should be";
    EXPECT_LE(*ended - *untroubled, 2LL << 20) << "untroubled " << *untroubled << " bytes, ended " << *ended << " bytes";
    std::printf("heap grown: untroubled %lld bytes, sessions ended %lld bytes\n", *untroubled, *ended);
}

VANTA_ON_CLUSTER(ServerFailure);

}  // namespace

namespace {

// The wording follows the operation: another program's write of the whole
// database holds this one's write past its wait (1 s here). A save of a
// record is told as a save not made; a write of the whole database that is
// no save (a new record; an opening that makes its tables) is not.
class WriteWording : public EngineFixture {
protected:
    void TearDown() override
    {
        ArnwSetWriteWaitMilliseconds(0);
        CArnwSession1::CloseKeptConnections();
        EngineFixture::TearDown();
    }
};

TEST_P(WriteWording, OnlyASaveIsToldAsASaveNotMade)
{
    ArnwSetWriteWaitMilliseconds(1000);
    const long key = NewRecord();
    ASSERT_NE(0, key);
    const struct {
        int line;
        bool save;  // a save of the record, else a new record
    } cases[] = {
        {__LINE__, true},
        {__LINE__, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        CArnwSession1 other;
        ASSERT_TRUE(other.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(other.Begin()) << LastMessage();
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        int done = 0;
        if (c.save) {
            m->SetDataKey(key);
            done = m->StartTransaction();
        } else {
            long made = 0;
            done = m->DataCreate(&made);
        }
        EXPECT_EQ(0, done);
        EXPECT_EQ("ESD090", LastCode()) << LastMessage();
        EXPECT_EQ(c.save, LastMessage().find("この保存はされていません") != std::string::npos) << LastMessage();
        other.Rollback();
        m->RollBack();
        m->DBClose();
    }
}

VANTA_ON_BOTH_ENGINES(WriteWording);

}  // namespace

namespace {

// A data folder's disk that fails to read or write is told in the user's
// words at every step, the opening's settings among them: the database and
// what to do are named, no statement of the engine, and a save is told as
// not made.
class DiskFailure : public EngineFixture {};

TEST_P(DiskFailure, AnIoErrorAtAnyStepIsToldInTheUsersWords)
{
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute("CREATE TABLE vq_test_rows (x INTEGER)")) << LastMessage();
    }
    enum Step { Opening, Commit };
    const struct {
        int line;
        Step step;
        bool saving;
    } cases[] = {
        {__LINE__, Opening, false},
        {__LINE__, Commit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        SqliteFaultFiles faults;
        CArnwSession1 s;
        bool failed = false;
        if (c.step == Opening) {
            faults.FailSharedMemory(true);
            failed = !s.OpenDatabase(server, "bop1", false);
            faults.FailSharedMemory(false);
        } else {
            ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
            ASSERT_TRUE(s.BeginRecord(77)) << LastMessage();
            ASSERT_TRUE(s.Execute("INSERT INTO vq_test_rows VALUES (1)")) << LastMessage();
            faults.Arm(1);
            failed = !s.Commit();
        }
        ASSERT_TRUE(failed);
        const std::string message = LastMessage();
        EXPECT_EQ("ESD115", LastCode()) << message;
        ExpectInUsersWords(message);
        for (const char* engine : {"PRAGMA", "journal_mode", "transaction", "cannot"})
            EXPECT_EQ(std::string::npos, message.find(engine)) << engine << " in " << message;
        EXPECT_NE(std::string::npos, message.find("ディスク")) << message;
        EXPECT_EQ(c.saving, message.find("この保存はされていません") != std::string::npos) << message;
    }
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
    EXPECT_EQ(0, TableRowCount(s, "vq_test_rows"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DiskFailure, ::testing::Values(Engine::Sqlite), EngineName);

}  // namespace
