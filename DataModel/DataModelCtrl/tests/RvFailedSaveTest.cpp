// A save that fails part-way leaves nothing of itself: a record with every
// sheet kind selected and every input typed is saved once (generation 1),
// every input is typed again (generation 2), and the second save fails in
// its middle: on a file system too small for it, with an I/O error of the
// disk under one of its statements (SQLite rolls the transaction back by
// itself on both), or with a statement that the server refuses. The save is
// refused, and every cell of every table of the database is as the first
// save left it.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "storage/ArnwEngine.h"
#include "storage/tests/kit/SqliteFaultFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sched.h>
#include <set>
#include <thread>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

using namespace ctrltest;

namespace {

// Every row of every table of the database, each row the kinds and bytes of
// its cells, the rows of a table in order.
using Tables = std::map<std::string, std::vector<std::string>>;

Tables ReadEveryCell(const std::string& server)
{
    Tables tables;
    CArnwSession1 s;
    if (!s.OpenDatabase(server, "bop1", false)) {
        ADD_FAILURE() << LastMessage();
        return tables;
    }
    std::vector<std::string> names = {"VqMeta", PravDataManageTable("Rv52"), PravAccessLogTable("Rv52")};
    for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t)
        names.push_back(t->lpszTable);
    for (const std::string& name : names) {
        if (s.TableExists(name) != ArnwAnswer::Yes)
            continue;
        CArnwStatement* read = s.Prepare("SELECT * FROM " + CArnwSession1::Quote(name));
        if (!read) {
            ADD_FAILURE() << LastMessage();
            continue;
        }
        std::vector<std::string>& rows = tables[name];
        read->Reset();
        while (read->Step() == CArnwStatement::Row) {
            std::string row;
            for (int c = 0; c < read->ColumnCount(); ++c) {
                const CArnwValue v = read->Column(c);
                row += "|" + std::to_string(v.GetKind()) + ":" +
                       (v.GetKind() == CArnwValue::Integer ? std::to_string(v.GetInt()) : v.GetBytes());
            }
            rows.push_back(std::move(row));
        }
        read->Reset();
        std::sort(rows.begin(), rows.end());
    }
    return tables;
}

// The tables whose rows differ, with their rows before and after.
std::string Differences(const Tables& before, const Tables& after)
{
    std::string text;
    std::set<std::string> names;
    for (const auto& t : before)
        names.insert(t.first);
    for (const auto& t : after)
        names.insert(t.first);
    int shown = 0;
    for (const std::string& name : names) {
        const auto b = before.find(name);
        const auto a = after.find(name);
        const std::vector<std::string> none;
        if ((b == before.end() ? none : b->second) != (a == after.end() ? none : a->second) && ++shown <= 20)
            text += "\n  " + name + ": " + std::to_string(b == before.end() ? 0 : b->second.size()) + " rows, now " +
                    std::to_string(a == after.end() ? 0 : a->second.size());
    }
    return text.empty() ? text : text + "\n  (" + std::to_string(shown) + " tables differ)";
}

// A file system of the given size at a folder, seen by this process alone:
// a tmpfs mounted in a mount namespace of the process's own, so that the
// mount is nobody else's; the process goes back to its namespace after it.
// why says why it cannot be made (not root, no namespaces in a container).
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& at, long long bytes) : m_at(at)
    {
        m_before = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
        if (m_before < 0 || ::unshare(CLONE_NEWNS) != 0) {
            why = std::string("no mount namespace of its own: ") + std::strerror(errno);
            return;
        }
        m_unshared = true;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 || ::mkdir(at.c_str(), 0700) != 0 ||
            ::mount("vanta-small", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            why = std::string("no small file system: ") + std::strerror(errno);
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        CArnwSession1::CloseKeptConnections();  // none keeps a file of it
        if (m_mounted)
            ::umount2(m_at.c_str(), MNT_DETACH);
        if (m_unshared)
            ::setns(m_before, CLONE_NEWNS);
        if (m_before >= 0)
            ::close(m_before);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Fills the file system up to bytes free.
    bool LeaveFree(long long bytes)
    {
        struct statvfs st {};
        if (::statvfs(m_at.c_str(), &st) != 0)
            return false;
        const long long fill = static_cast<long long>(st.f_bavail) * static_cast<long long>(st.f_frsize) - bytes;
        const int fd = ::open((m_at + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const bool ok = fd >= 0 && (fill <= 0 || ::posix_fallocate(fd, 0, fill) == 0);
        if (fd >= 0)
            ::close(fd);
        return ok;
    }

    std::string why;

private:
    std::string m_at;
    int m_before = -1;
    bool m_unshared = false;
    bool m_mounted = false;
};

bool Typeable(CIDObject* o)
{
    const IDC_KIND k = o->GetKind();
    return k == IDC_KIND_INPUT || k == IDC_KIND_INPUTCALC;
}

// The value of generation g of an item's type: an amount or a date's day g,
// the text "G<g>", the flag g's lowest bit.
void TypeGeneration(int id, int row, int g)
{
    CIDObject* o = CIDObject::zGetIDObject(id, row);
    if (auto* ic = dynamic_cast<CIDInputCalc*>(o))
        ic->SetICMode(IDC_IC_INPUT);
    switch (o->GetDataType()) {
    case CMX_VALUE_BCD: CIDObject::zSetBCDValue(id, row, CCmxIsValueBCD(g)); break;
    case CMX_VALUE_STRING: CIDObject::zSetStringValue(id, row, Text(("G" + std::to_string(g)).c_str())); break;
    case CMX_VALUE_BOOL: CIDObject::zSetBOOLValue(id, row, CCmxIsValueBOOL(g % 2)); break;
    case CMX_VALUE_DATE: CIDObject::zSetDateValue(id, row, CCmxIsValueFmDate(2024, 3, g)); break;
    default: break;
    }
}

class FailedSave : public InstalledCatalogueFixture, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }

    // A record with every sheet kind selected, every input typed with the
    // values of generation 1 and saved; its key.
    long StoreGenerationOne(const std::function<void()>& beforeSave = {})
    {
        const long key = StoreEverySheet(0);
        Open(key);
        TypeEveryInput(1);
        if (beforeSave)
            beforeSave();
        EXPECT_EQ(1, GetDataModelCtrl()->WriteAll(0)) << LastMessage();
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
        return key;
    }

    // Every input of the open record, two rows of a repeating one, but the
    // record's frame (its key, its form, its sheets and the masters): typing
    // those would make another record.
    void TypeEveryInput(int g)
    {
        std::set<int> frame = {5, 6, 7, 9, RV_DATA_KEY_ITEM};
        for (const char* group : {"SheetSelData", "FixData"})
            for (int id : ItemsOf(group))
                frame.insert(id);
        int typed = 0;
        for (const CItemCatalogueEntry& e : installed.Items()) {
            if (e.type == CatValueType::None || frame.count(e.id))
                continue;
            CIDObject* first = e.repeating ? CIDObject::zGetGrowIDObject(e.id) : CIDObject::zGetIDObject(e.id, 0);
            if (!first || !Typeable(first))
                continue;
            if (e.repeating && CIDObject::zGetArraySize(e.id) < 2) {
                CIDObject* any = CIDObject::zGetIDObject(e.id, 0);
                const int group = any ? any->GetStructParent() : -1;
                CIDObject::zSetArraySize(group != -1 ? group : e.id, 2);
            }
            const int rows = e.repeating ? CIDObject::zGetArraySize(e.id) : 1;
            for (int r = 0; r < rows; ++r)
                if (CIDObject::zGetIDObject(e.id, r)) {
                    TypeGeneration(e.id, r, g);
                    ++typed;
                }
        }
        EXPECT_GT(typed, 1000);  // the record holds the forms' inputs
        CIDObject::zCalcAll();
    }

    // Generation 2 typed over the stored record and saved: the save must
    // fail, and leave the database as generation 1 left it.
    // code: the code the refusal must give, when the test knows it.
    void SaveFailsAndChangesNothing(long key, const Tables& before, const std::function<void()>& arm = {},
                                    const char* code = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(Open(key));
        TypeEveryInput(2);
        if (arm)
            arm();
        EXPECT_EQ(0, GetDataModelCtrl()->WriteAll(0));
        // Refused with the reason for the user.
        EXPECT_FALSE(CommCreateErrorInfo().code.IsEmpty());
        EXPECT_FALSE(LastMessage().empty());
        if (code) {
            EXPECT_EQ(code, dbtest::LastCode()) << LastMessage();
            // In the user's words: what happened and that nothing was saved,
            // no statement of the engine.
            EXPECT_NE(std::string::npos, LastMessage().find("この保存はされていません")) << LastMessage();
            for (const char* statement : {"INSERT", "UPDATE", "COMMIT", "transaction"})
                EXPECT_EQ(std::string::npos, LastMessage().find(statement)) << LastMessage();
        }
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
        CArnwSession1::CloseKeptConnections();
        const Tables after = ReadEveryCell(server);
        EXPECT_TRUE(before == after) << "the failed save changed the stored record:" << Differences(before, after);
    }
};

// A statement in the middle of the save that the engine refuses and
// rolls the transaction back for: an I/O error that the server reports
// (its code 58030), SQLite's rollback from a trigger. The table is one of
// the selected sheets: the rest of the sheets and the main data come after.
TEST_P(FailedSave, AStatementRefusedInTheMiddleOfTheSaveLeavesTheRecordAsItWas)
{
    const long key = StoreGenerationOne();
    CArnwSession1::CloseKeptConnections();
    const Tables before = ReadEveryCell(server);
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        for (const std::string& sql : dbtest::FailingInsertsSql(GetParam(), "RvKUAI_030", ""))
            ASSERT_TRUE(s.Execute(sql)) << LastMessage();
    }
    SaveFailsAndChangesNothing(key, before);
}

// The failures of a data folder's disk.
using FailedSaveInAFolder = FailedSave;

// The data folder on a file system that the second save does not fit in:
// the engine finds the disk full in the middle of the save.
TEST_P(FailedSaveInAFolder, ADiskTooSmallForTheSaveLeavesTheRecordAsItWas)
{
    SmallFileSystem small(folder.File("small"), 32LL << 20);
    if (!small.why.empty())
        GTEST_SKIP() << "no file system of the test's own to fill: " << small.why;
    server = folder.File("small");
    {
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(server.c_str(), 1)) << LastMessage();
        ASSERT_EQ(1, common.CreateDatabase("bop1", "Bop One", 1)) << LastMessage();
    }
    const long key = StoreGenerationOne();
    CArnwSession1::CloseKeptConnections();
    const Tables before = ReadEveryCell(server);
    ASSERT_TRUE(small.LeaveFree(256 << 10));
    SaveFailsAndChangesNothing(key, before, {}, "ESD112");
}

// The disk fails the first write of the save's pages. The save changes
// more pages than the engine's page cache holds, so its first pages go to
// the log while its statements run, in the middle of the save.
TEST_P(FailedSaveInAFolder, AnIoErrorInTheMiddleOfTheSaveLeavesTheRecordAsItWas)
{
    dbtest::SqliteFaultFiles faults;
    const long key = StoreGenerationOne([&] { faults.Arm(0); });
    const long long pages = faults.Writes() / 2;  // a frame's head and its page
    CArnwSession1::CloseKeptConnections();
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        auto pragma = [&](const char* name) {
            CArnwStatement* q = s.Prepare(std::string("PRAGMA ") + name);
            long long v = 0;
            if (q && (q->Reset(), q->Step() == CArnwStatement::Row))
                v = q->ColumnInt(0);
            if (q)
                q->Reset();
            return v;
        };
        const long long cache = pragma("cache_size"), pageSize = pragma("page_size");
        const long long cacheBytes = cache < 0 ? -cache * 1024 : cache * pageSize;
        ASSERT_GT(pages * pageSize, cacheBytes) << "the save fits in the page cache: its pages go at its commit only";
    }
    const Tables before = ReadEveryCell(server);
    SaveFailsAndChangesNothing(key, before, [&] { faults.Arm(1); }, "ESD115");
    EXPECT_TRUE(faults.Failed());
}

// The database does not open for the save (dropped from the server, its
// file gone): the save ends with the opening's own error, not with the
// write's "not open" that would follow it, in either form of the save.
TEST_P(FailedSave, ADatabaseThatDoesNotOpenEndsTheSaveWithTheOpeningsError)
{
    const struct {
        int line;
        int (CRvDataModelCtrl::*save)(int);
    } cases[] = {
        {__LINE__, &CRvDataModelCtrl::WriteAll},
        {__LINE__, &CRvDataModelCtrl::WriteAll_Silent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        const long key = StoreEverySheet(0);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        CArnwSession1::CloseKeptConnections();
        std::string why;
        if (GetParam() == dbtest::Engine::Postgres) {
            ASSERT_TRUE(dbtest::PgTestCluster::Get().Admin("DROP DATABASE bop1 WITH (FORCE)", &why)) << why;
        } else {
            const std::string file = DbNativePath(DbDatabaseFile(server, "bop1"));
            ASSERT_EQ(0, ::rename(file.c_str(), (file + ".away").c_str())) << std::strerror(errno);
        }
        DbClearError();
        EXPECT_EQ(0, (GetDataModelCtrl()->*c.save)(0));
        EXPECT_EQ("ESD050", dbtest::LastCode()) << LastMessage();
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
        CArnwSession1::CloseKeptConnections();
        // The next case on a database of its own.
        if (GetParam() == dbtest::Engine::Sqlite) {
            const std::string file = DbNativePath(DbDatabaseFile(server, "bop1"));
            ::rename((file + ".away").c_str(), file.c_str());
        } else {
            CArnwSession1 made;
            ASSERT_TRUE(made.OpenDatabase(server, "bop1", true)) << LastMessage();
        }
    }
}

// Every failure of a save is told as the save's: not made (or, once its
// commit was sent, of unknown outcome), whatever step failed, never in the
// words of an opening or of the connection alone, and never as a database
// without its access log because the question for it failed. On a cluster
// the session ends at each step in turn (its own trigger ends it, or the
// test ends it while it waits for the database's write lock); the database
// that does not open again fails on both engines.
TEST_P(FailedSave, EveryFailureOfASaveIsToldAsTheSaves)
{
    const bool cluster = GetParam() == dbtest::Engine::Postgres;
    // A trigger function that ends its own session, as a lost connection does.
    const std::string ending = "CREATE OR REPLACE FUNCTION vq_test_end() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN "
                               "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NULL; END$$";
    const std::string log = CArnwSession1::Quote(PravAccessLogTable("Rv52"));
    enum Step { Reopen, WriteLock, Deletes, AccessLog, Commit };
    const struct {
        int line;
        Step step;
        bool onSqlite;
        std::vector<std::string> sql;  // on the database before the save
        const char* code;
        const char* words;
    } cases[] = {
        {__LINE__, Reopen, true, {}, "ESD050", "この保存はされていません"},
        {__LINE__, WriteLock, false, {}, "ESD060", "この保存はされていません"},
        {__LINE__, Deletes, false,
         {ending, "CREATE TRIGGER vq_test_end BEFORE DELETE ON \"RvKUAI_030\" FOR EACH STATEMENT EXECUTE FUNCTION "
                  "vq_test_end()"},
         "ESD060", "この保存はされていません"},
        {__LINE__, AccessLog, false,
         {ending, "CREATE TRIGGER vq_test_end BEFORE INSERT ON " + log + " FOR EACH ROW EXECUTE FUNCTION vq_test_end()"},
         "ESD060", "この保存はされていません"},
        {__LINE__, Commit, false,
         {ending, "CREATE CONSTRAINT TRIGGER vq_test_end AFTER INSERT ON " + log +
                      " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION vq_test_end()"},
         "ESD101", "保存がされたかどうか分かりません"},
    };
    for (const auto& c : cases) {
        if (!cluster && !c.onSqlite)
            continue;
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        const long key = StoreEverySheet(0);
        ASSERT_NO_FATAL_FAILURE(Open(key));
        TypeEveryInput(2);
        CArnwSession1::CloseKeptConnections();
        {
            CArnwSession1 s;
            ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
            for (const std::string& sql : c.sql)
                ASSERT_TRUE(s.Execute(sql)) << sql << ": " << LastMessage();
        }
        std::string why;
        const std::string file = DbNativePath(DbDatabaseFile(server, "bop1"));
        if (c.step == Reopen) {
            if (cluster) {
                ASSERT_TRUE(dbtest::PgTestCluster::Get().Admin("DROP DATABASE bop1 WITH (FORCE)", &why)) << why;
            } else {
                ASSERT_EQ(0, ::rename(file.c_str(), (file + ".away").c_str())) << std::strerror(errno);
            }
        }
        // Another desktop's write of the whole database holds the save at
        // its write lock, where the test ends the save's session.
        CArnwSession1 holder;
        std::atomic<bool> done{false};
        std::thread ender;
        if (c.step == WriteLock) {
            ArnwSetWriteWaitMilliseconds(20000);
            ASSERT_TRUE(holder.OpenDatabase(server, "bop1", false)) << LastMessage();
            ASSERT_TRUE(holder.Begin()) << LastMessage();
            ender = std::thread([&] {
                for (int i = 0; i < 100 && !done; ++i) {
                    ::usleep(100 * 1000);
                    dbtest::PgTestCluster::Get().Admin(
                        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'bop1' AND "
                        "wait_event_type = 'Lock' AND wait_event = 'advisory'");
                }
            });
        }
        DbClearError();
        EXPECT_EQ(0, GetDataModelCtrl()->WriteAll(0));
        done = true;
        if (ender.joinable())
            ender.join();
        ArnwSetWriteWaitMilliseconds(0);
        holder.Close();
        const std::string code = dbtest::LastCode(), message = LastMessage();
        EXPECT_EQ(c.code, code) << message;
        EXPECT_NE(std::string::npos, message.find(c.words)) << message;
        EXPECT_NE(std::string::npos, message.find("保存")) << message;
        for (const char* other : {"接続できません", "処理を続けられませんでした", "access log", "INSERT", "DELETE"})
            EXPECT_EQ(std::string::npos, message.find(other)) << other << " in " << message;
        EXPECT_EQ(1, DestroyDataModel());
        DataModelComponentUninitialize();
        CArnwSession1::CloseKeptConnections();
        // The next case on a database as it was.
        if (c.step == Reopen && !cluster) {
            ::rename((file + ".away").c_str(), file.c_str());
        } else if (c.step == Reopen) {
            CArnwSession1 made;
            ASSERT_TRUE(made.OpenDatabase(server, "bop1", true)) << LastMessage();
        } else {
            CArnwSession1 s;
            ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
            for (const std::string& table : {std::string("\"RvKUAI_030\""), log})
                ASSERT_TRUE(s.Execute("DROP TRIGGER IF EXISTS vq_test_end ON " + table)) << LastMessage();
        }
    }
}

VANTA_ON_BOTH_ENGINES(FailedSave);
INSTANTIATE_TEST_SUITE_P(Engines, FailedSaveInAFolder, ::testing::Values(dbtest::Engine::Sqlite), dbtest::EngineName);

}  // namespace
