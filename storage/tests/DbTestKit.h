// Fixtures of the database tests: a temporary server folder or the program's
// PostgreSQL test cluster, a small item catalogue with a few registered
// tables, item classes for it and a model that makes them.
#pragma once

#include <gtest/gtest.h>

#include "fields/IDObject.h"
#include "storage/ArnwEngine.h"
#include "storage/ArnwPostgres.h"
#include "storage/ArnwSession.h"
#include "storage/BrelDataModel.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/PravDataManage.h"
#include "storage/VorrCommonDatabase.h"
#include "storage/tests/kit/PgTestCluster.h"

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace dbtest {

// An environment variable set to a value (or unset for null) for the life of
// the object; its value before, or its absence, is back when it goes, whether
// the test passes, fails or throws.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : m_name(name)
    {
        if (const char* before = std::getenv(name)) {
            m_hadBefore = true;
            m_before = before;
        }
        Put(value);
    }
    ~EnvScope() { Put(m_hadBefore ? m_before.c_str() : nullptr); }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    void Put(const char* value)
    {
        if (value)
            ::setenv(m_name.c_str(), value, 1);
        else
            ::unsetenv(m_name.c_str());
    }
    std::string m_name;
    bool m_hadBefore = false;
    std::string m_before;
};

// A folder of its own for each test, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/vanta-db-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path = made ? made : "";
    }
    ~TempFolder()
    {
        if (!path.empty())
            ::nftw(
                path.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
                FTW_DEPTH | FTW_PHYS);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

inline void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The engines a test runs on: the data folder of SQLite, a PostgreSQL cluster.
enum class Engine { Sqlite, Postgres };

inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

// Runs the TEST_P cases of a fixture on both engines: "Engines/<fixture>.<case>/Sqlite" and ".../Postgres".
#define VANTA_ON_BOTH_ENGINES(fixture)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Engines, fixture, ::testing::Values(dbtest::Engine::Sqlite, dbtest::Engine::Postgres), \
                             dbtest::EngineName)

// Runs the TEST_P cases of a fixture on the PostgreSQL cluster only (what a
// data folder has no counterpart of: a dropped connection, the server's
// users): "Engines/<fixture>.<case>/Postgres".
#define VANTA_ON_CLUSTER(fixture) \
    INSTANTIATE_TEST_SUITE_P(Engines, fixture, ::testing::Values(dbtest::Engine::Postgres), dbtest::EngineName)

// Skips a test on PostgreSQL, saying why, when this machine cannot have the
// test cluster (PgTestCluster::Unavailable). For a fixture's SetUp or a test body.
#define VANTA_SKIP_WITHOUT_CLUSTER(engine)                                                                        \
    do {                                                                                                          \
        if ((engine) == dbtest::Engine::Postgres && dbtest::PgTestCluster::Get().Unavailable())                   \
            GTEST_SKIP() << "no PostgreSQL test cluster on this machine: " << dbtest::PgTestCluster::Get().Why(); \
    } while (0)

// The server of a test: the folder given, or the program's test cluster
// emptied of the databases of the tests before.
inline std::string TestServer(Engine engine, const std::string& folder)
{
    if (engine == Engine::Sqlite)
        return folder;
    PgTestCluster& cluster = PgTestCluster::Get();
    if (!cluster.Ok()) {
        ADD_FAILURE() << "the PostgreSQL test cluster did not start: " << cluster.Why();
        return "pg:vanta_nowhere";
    }
    std::string why;
    if (!cluster.Reset(&why))
        ADD_FAILURE() << "the PostgreSQL test cluster cannot be emptied: " << why;
    return cluster.Server();
}

inline std::string LastCode() { return CommCreateErrorInfo().code.GetString(); }
inline std::string LastMessage() { return CommCreateErrorInfo().message.GetString(); }

// The integer a query of one row and column gives; -1 where it gives none.
inline long long QueryInteger(CArnwSession1& s, const std::string& sql)
{
    CArnwStatement* q = s.Prepare(sql);
    if (!q)
        return -1;
    q->Reset();
    const long long n = q->Step() == CArnwStatement::Row ? q->ColumnInt(0) : -1;
    q->Reset();
    return n;
}

// Runs one statement on the session, waiting for its answer; false when it
// fails.
inline bool RunOnSession(CArnwSession1& s, const std::string& sql)
{
    CArnwStatement* st = s.Prepare(sql);
    if (!st)
        return false;
    st->Reset();
    const CArnwStatement::StepResult r = st->Step();
    st->Reset();
    return r != CArnwStatement::Error;
}

// The server's process of a session's cluster connection; -1 where it
// cannot be asked.
inline long long ServerProcessOf(CArnwSession1& s) { return QueryInteger(s, "SELECT pg_backend_pid()"); }

// The number of rows of a table, -1 when it cannot be counted.
inline long long TableRowCount(CArnwSession1& s, const std::string& table)
{
    return QueryInteger(s, "SELECT COUNT(*) FROM " + CArnwSession1::Quote(table));
}

// Statements that make an insert into a table fail, on the rows where the
// condition holds (every row for ""), as an engine fails when it rolls the
// transaction back by itself: a trigger's rollback on SQLite, an I/O error
// reported by the server (its code 58030) on PostgreSQL. The message of the
// failure holds "injected".
inline std::vector<std::string> FailingInsertsSql(Engine engine, const std::string& table, const std::string& when)
{
    const std::string on = "CREATE TRIGGER vq_test_fail BEFORE INSERT ON " + CArnwSession1::Quote(table);
    if (engine == Engine::Sqlite)
        return {on + (when.empty() ? "" : " WHEN " + when) + " BEGIN SELECT RAISE(ROLLBACK, 'injected'); END"};
    return {
        "CREATE FUNCTION vq_test_fail() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'injected' "
        "USING ERRCODE = 'io_error'; END$$",
        on + " FOR EACH ROW" + (when.empty() ? "" : " WHEN (" + when + ")") + " EXECUTE FUNCTION vq_test_fail()"};
}

// The catalogue of the tests: a head model without a table, a record table
// with one row per record, a table of repeating rows (with one single item in
// its head row) and a master table.
inline const char* kCatalogue = R"(# test catalogue
1    CustomizeFlag          amount 1 RvHead    4
2    KomonsakiCode          text   1 RvHead    6
4    CmEN16_KomonsakiName   text   1 RvHead    6
5    SinkokuKubun           amount 1 RvHead    4
9    AosiroKubun            amount 1 RvHead    4
10   SinkokuDate            date   1 RvHead    9
33   NenshiJyusyoCheck      flag   1 RvHead    10
34   NenshiJyusyo1          text   1 RvHead    ic
232  VqDataKey              amount 1 RvCommon  4
373  RvCyouhyouSelJyoutaiDB flag   n RvCyouhyou_SelectJyoutai 54
375  RvCyouhyouSinkokusyoKubun amount n RvCyouhyou_SelectJyoutai 42
300  RvCommon_Amount        amount 1 RvCommon  4
301  RvCommon_Text          text   1 RvCommon  6
302  RvCommon_Date          date   1 RvCommon  9
303  RvCommon_Flag          flag   1 RvCommon  10
304  CmENEA_Address         text   1 RvCommon  6
305  RvCommon_Calc          amount 1 RvCommon  ic
306  RvCommon_Sum           amount 1 RvCommon  -
400  RvRows_Kind            amount n RvRows    42
401  RvRows_Name            text   n RvRows    43
402  RvRows_Group           none   n RvRows    -
403  CmEN64_RowsNote        text   n RvRows    43
410  RvRows_Title           text   1 RvRows    6
500  RvMaster_Kind          amount n RvMaster  42
501  RvMaster_Name          text   n RvMaster  43
600  RvView_Total           amount 1 RvView    -
)";

// Repeating items of the tests: each row is a new object of the same class.
template <class Base>
class Grow : public Base {
public:
    explicit Grow(int id) : Base(-1) { this->IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new Grow(this->GetID()); }
};

// An input-or-calculated amount: calculated, it is twice item 300.
class IcAmount : public CIDInputCalcNumber {
public:
    explicit IcAmount(int id) : CIDInputCalcNumber(-1, IDC_IC_CALC)
    {
        static const int reads[] = {300, -1};
        IDEntry(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(300) * CCmxIsValueBCD(2);
        return 1;
    }
};

class IcText : public CIDInputCalcString {
public:
    explicit IcText(int id) : CIDInputCalcString(-1, IDC_IC_CALC)
    {
        static const int reads[] = {-1};
        IDEntry(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = "calc";
        return 1;
    }
};

// A calculated amount: item 300 plus one.
class SumAmount : public CIDCalcNumber {
public:
    explicit SumAmount(int id) : CIDCalcNumber(-1)
    {
        static const int reads[] = {300, -1};
        IDEntry(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(300) + CCmxIsValueBCD(1);
        return 1;
    }
};

// A row group over the rows of items 400, 401 and 403.
class RowsGroup : public CIDInputNumber {
public:
    explicit RowsGroup(int id) : CIDInputNumber(-1)
    {
        static const int members[] = {400, 401, 403, -1};
        IDEntry(id, nullptr);
        StructIDEntry(members);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new RowsGroup(GetID()); }
};

// A model over the test catalogue; SetUpObject makes the item classes above
// by item ID and counts its calls. Without sheets it is a build of another
// day of the same schema version that does not register the separate-sheet
// table (nor its group), though the catalogue names its items.
class TestModel : public CBrelBaseModel {
public:
    explicit TestModel(const std::string& catalogue, bool sheets = true) : CBrelBaseModel(catalogue.c_str())
    {
        SetPrefix("SYOTOKU", "Rv52");
        SetDataKeyID(232);
        static const DataManageInfo manage[] = {
            {"KomonsakiCode", BREL_ADO_TEXT, 2, 0, 1},
            {"CmEN16_KomonsakiName", BREL_ADO_TEXT, 4, 0, 0},
            {"CustomizeFlag", BREL_ADO_INTEGER, 1, 0, 0},
            {"SinkokushoKubun", BREL_ADO_INTEGER, 5, 0, 1},
            {"AosiroKubun", BREL_ADO_INTEGER, 9, 0, 0},
            {"SinkokuDate", BREL_ADO_DATETIME, 10, 0, 1},
            {"NenshiJyusyoCheck", BREL_ADO_FLAG, 33, 0, 0},
            {"NenshiJyusyo1", BREL_ADO_TEXT, 34, 0, 0},
            {nullptr, 0, 0, 0, 0},
        };
        DataManageInfoEntry(manage);
        const CmxFormatStringTag none[] = {{-1, 0}};
        const CmxFormatStringTag key[] = {{232, 0}, {-1, 0}};
        TableInfoEntry("RvMaster", 1, "", none, "RvMaster_AutoNum");
        TableInfoEntry("RvCommon", 2, "VqDataKey = %d", key, "");
        TableInfoEntry("RvRows", 2, "VqDataKey = %d", key, "RvRows_AutoNumber");
        if (sheets)
            TableInfoEntry("RvCyouhyou_SelectJyoutai", 2, "VqDataKey = %d", key, "RvCyouhyouAutoNumber");
        AddGroup("HeadData", {"RvHead"});
        AddGroup("MainData", {"RvCommon", "RvRows", "RvView"});
        AddGroup("FixData", {"RvMaster"});
        if (sheets)
            AddGroup("SheetSelData", {"RvCyouhyou_SelectJyoutai"});
    }

    void AddGroup(const char* name, std::vector<const char*> members)
    {
        CStringArray list;
        for (const char* m : members)
            list.Add(m);
        GroupModelEntry(name, list);
    }

    int SetUpObject(int id) override
    {
        ++setUpCalls;
        switch (id) {
        case 1:
        case 5:
        case 9:
        case 232:
        case 300: new CIDInputNumber(id); return 1;
        case 2:
        case 4:
        case 301:
        case 304:
        case 410: new CIDInputString(id); return 1;
        case 10:
        case 302: new CIDInputDate(id); return 1;
        case 33:
        case 303: new CIDInputBOOL(id); return 1;
        case 34: new IcText(id); return 1;
        case 305: new IcAmount(id); return 1;
        case 306: new SumAmount(id); return 1;
        case 375:
        case 400:
        case 500: new Grow<CIDInputNumber>(id); return 1;
        case 373: new Grow<CIDInputBOOL>(id); return 1;
        case 401:
        case 403:
        case 501: new Grow<CIDInputString>(id); return 1;
        case 402: new RowsGroup(id); return 1;
        default: return 0;
        }
    }

    int setUpCalls = 0;
};

inline std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

inline CCmxIsValueString Text(const char* t)
{
    CCmxIsValueString s;
    s = t;
    return s;
}
inline std::string Str(const CCmxIsValueBCD& v)
{
    return v.IsNull() ? "<null>" : std::string(v.GetString(0x108, -1, -1, -1, 0).GetString());
}
inline std::string Str(const CCmxIsValueString& v) { return v.IsNull() ? "<null>" : std::string(v.GetString()); }

// A server with one business-operator database "bop1", the catalogue file
// (in a folder of the test's own) and a model on it. The field-object
// registry starts empty. The server is a data folder, or the test cluster
// for a fixture on both engines (EngineFixture).
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CIDObject::zInitializeIDObject();
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetIDExceptionMode(0);
        catalogue = folder.File("Rv52Data.map");
        WriteFile(catalogue, CItemCatalogue::Seal(kCatalogue));
        VANTA_SKIP_WITHOUT_CLUSTER(TestEngine());
        server = TestServer(TestEngine(), folder.path);
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(server.c_str(), 1)) << LastMessage();
        ASSERT_EQ(1, common.CreateDatabase("bop1", "Bop One", 1)) << LastMessage();
    }
    void TearDown() override { CIDObject::zInitializeIDObject(); }

    virtual Engine TestEngine() const { return Engine::Sqlite; }
    bool OnCluster() const { return TestEngine() == Engine::Postgres; }
    // A server of the test's engine where there is none.
    std::string MissingServer() const { return OnCluster() ? "pg:vanta_nowhere" : folder.File("nowhere"); }

    std::unique_ptr<TestModel> NewModel()
    {
        auto m = std::make_unique<TestModel>(catalogue);
        m->DBInitialize(server.c_str(), "bop1");
        return m;
    }
    // A new record of bop1, nothing saved in it; its key.
    long NewRecord() { return MakeRecords(1).front(); }
    // count new records of bop1, nothing saved in them; their keys. Nothing
    // of this program holds the database after it (the other programs of a
    // test work on it).
    std::vector<long> NewRecords(int count)
    {
        std::vector<long> keys = MakeRecords(count);
        CArnwSession1::CloseKeptConnections();
        return keys;
    }
    std::vector<long> MakeRecords(int count)
    {
        std::vector<long> keys(static_cast<std::size_t>(count));
        auto m = NewModel();
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        for (long& k : keys)
            EXPECT_EQ(1, m->DataCreate(&k)) << LastMessage();
        m->DBClose();
        return keys;
    }
    // The record opened with MainData and SheetSelData as the controller
    // opens it: the separate-sheet rows (item 375) as read, and with amount
    // the item 300.
    std::string OpenSheetRows(long key, std::string* amount = nullptr)
    {
        CIDObject::zInitializeIDObject();
        auto m = NewModel();
        EXPECT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        EXPECT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
        EXPECT_EQ(1, m->GroupModelCreate("SheetSelData", 1)) << LastMessage();
        std::string rows;
        for (int r = 0; r < CIDObject::zGetArraySize(375); ++r)
            rows += (rows.empty() ? "" : " ") + Str(CIDObject::zGetBCDValue(375, r));
        if (amount)
            *amount = Str(CIDObject::zGetBCDValue(300, 0));
        m->GroupModelAllDestroy();
        m->DBClose();
        return rows;
    }

    TempFolder folder;
    std::string server;
    std::string catalogue;
};

// ServerFixture on the engine of the test's parameter (TEST_P and
// VANTA_ON_BOTH_ENGINES).
class EngineFixture : public ServerFixture, public ::testing::WithParamInterface<Engine> {
protected:
    Engine TestEngine() const override { return GetParam(); }
};

// The same for the tests that shorten the layer's waits: each begins with no
// kept connection (a connection is set up as it is made), and the waits are
// as the layer has them again after it.
class ShortWaitFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        CArnwSession1::CloseKeptConnections();
        EngineFixture::SetUp();
    }
    void TearDown() override
    {
        ArnwSetWriteWaitMilliseconds(0);
        ArnwPgSetAnswerMarginMilliseconds(0);
        CArnwSession1::CloseKeptConnections();
        EngineFixture::TearDown();
    }
};

}  // namespace dbtest
