// The database layer on a synthetic record shaped like a full return: 27,154
// items in 400 registered tables, written and read back through one group
// model, and the record list of 1,000 records; on SQLite (a data folder) and,
// when VANTA_BENCH_PG_SERVER names a cluster, on PostgreSQL (see bench/README.md).
//
// Layout: table t holds the items 1 + 68 t to 68 (t + 1) (the last one fewer);
// every third table repeats its items with 5 rows, the others hold one value
// per item. Types by the item ID: six in ten amounts, one in four texts
// (Japanese and ASCII), one in ten flags, the rest dates; every fiftieth text
// is an enciphered column (CmENEA_), every twentieth amount is input or
// calculated with its mode stored beside it. About a tenth of the values are
// null. All in all 27,154 items and about 63,000 stored values.
#include <benchmark/benchmark.h>

#include "fields/IDObject.h"
#include "storage/BrelDataModel.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/PravDataList.h"
#include "storage/VorrCommonDatabase.h"

#include <cstdlib>
#include <sqlite3.h>
#include <fstream>
#include <ftw.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kItems = 27154;
constexpr int kTables = 400;
constexpr int kPerTable = 68;
constexpr int kRows = 5;

enum class Kind { Amount, Text, Flag, Date, IcAmount };

struct Item {
    int id;
    Kind kind;
    bool repeating;
    bool sealed;
};

std::vector<Item> MakeItems()
{
    std::vector<Item> items;
    for (int id = 1; id <= kItems; ++id) {
        const int table = (id - 1) / kPerTable;
        const int r = id % 20;
        Kind kind = r < 12 ? Kind::Amount : r < 17 ? Kind::Text : r < 19 ? Kind::Flag : Kind::Date;
        if (kind == Kind::Amount && id % 20 == 3)
            kind = Kind::IcAmount;
        items.push_back({id, kind, table % 3 == 0, kind == Kind::Text && id % 50 == 13});
    }
    return items;
}

template <class Base>
class Grow : public Base {
public:
    explicit Grow(int id) : Base(-1) { this->IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new Grow(this->GetID()); }
};

class IcAmount : public CIDInputCalcNumber {
public:
    explicit IcAmount(int id) : CIDInputCalcNumber(-1, IDC_IC_INPUT) { IDEntry(id, nullptr); }
};

class BenchModel : public CBrelBaseModel {
public:
    BenchModel(const std::string& catalogue, const std::vector<Item>& items)
        : CBrelBaseModel(catalogue.c_str()), m_items(items)
    {
        SetPrefix("SYOTOKU", "Rv52");
        SetDataKeyID(27155);
        const CmxFormatStringTag key[] = {{27155, 0}, {-1, 0}};
        CStringArray members;
        for (int t = 0; t < kTables; ++t) {
            const std::string name = "RvBench_" + std::to_string(t);
            TableInfoEntry(name.c_str(), 2, "VqDataKey = %d", key, t % 3 == 0 ? (name + "_AutoNumber").c_str() : "");
            members.Add(name.c_str());
        }
        GroupModelEntry("Record", members);
    }
    int SetUpObject(int id) override
    {
        if (id < 1 || id > kItems)
            return 0;
        const Item& it = m_items[static_cast<std::size_t>(id - 1)];
        if (it.repeating) {
            switch (it.kind) {
            case Kind::Text: new Grow<CIDInputString>(id); break;
            case Kind::Flag: new Grow<CIDInputBOOL>(id); break;
            case Kind::Date: new Grow<CIDInputDate>(id); break;
            default: new Grow<CIDInputNumber>(id); break;
            }
            return 1;
        }
        switch (it.kind) {
        case Kind::Text: new CIDInputString(id); break;
        case Kind::Flag: new CIDInputBOOL(id); break;
        case Kind::Date: new CIDInputDate(id); break;
        case Kind::IcAmount: new IcAmount(id); break;
        default: new CIDInputNumber(id); break;
        }
        return 1;
    }

private:
    const std::vector<Item>& m_items;
};

void Fill(const std::vector<Item>& items)
{
    for (const Item& it : items) {
        const int rows = it.repeating ? kRows : 1;
        if (it.repeating)
            CIDObject::zSetArraySize(it.id, rows);
        for (int r = 0; r < rows; ++r) {
            if ((it.id + r) % 10 == 0)
                continue;  // null
            switch (it.kind) {
            case Kind::Text: {
                CCmxIsValueString s;
                s = it.id % 2 ? "東京都千代田区霞が関" : "Kasumigaseki 1-1";
                CIDObject::zSetStringValue(it.id, r, s);
                break;
            }
            case Kind::Flag: CIDObject::zSetBOOLValue(it.id, r, CCmxIsValueBOOL(r % 2)); break;
            case Kind::Date: CIDObject::zSetDateValue(it.id, r, CCmxIsValueFmDate(2024, 1 + it.id % 12, 1 + r)); break;
            default: CIDObject::zSetBCDValue(it.id, r, CCmxIsValueBCD(static_cast<long>(it.id) * 1000 + r)); break;
            }
        }
    }
}

enum class Engine { Sqlite, Postgres };

constexpr int kListRecords = 1000;

// The record list's database: only the data-management columns the list
// shows (client code and enciphered name, return kind, blue or white, return
// date), no registered table.
class ListModel : public CBrelBaseModel {
public:
    explicit ListModel(const std::string& catalogue) : CBrelBaseModel(catalogue.c_str())
    {
        SetPrefix("SYOTOKU", "Rv52");
        SetDataKeyID(27155);
        static const DataManageInfo manage[] = {
            {"KomonsakiCode", BREL_ADO_TEXT, 27156, 0, 1},      {"CmEN16_KomonsakiName", BREL_ADO_TEXT, 27157, 0, 0},
            {"SinkokushoKubun", BREL_ADO_INTEGER, 27158, 0, 1}, {"AosiroKubun", BREL_ADO_INTEGER, 27159, 0, 0},
            {"SinkokuDate", BREL_ADO_DATETIME, 27160, 0, 1},    {nullptr, 0, 0, 0, 0},
        };
        DataManageInfoEntry(manage);
    }
};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "%s failed: %s\n", what, CommCreateErrorInfo().message.GetString());
    std::exit(1);
}

// The server, the record, the record list and the models, made once for the
// benchmarks of an engine.
struct Setup {
    Engine engine;
    std::string folder;
    std::string server;
    std::string benchDb, listDb;
    std::vector<Item> items = MakeItems();
    std::unique_ptr<BenchModel> model;
    std::unique_ptr<ListModel> list;
    long key = 0;

    explicit Setup(Engine e) : engine(e)
    {
        char pattern[] = "/tmp/vanta-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
        // The keys of the benchmark's databases go with its folder, unless a
        // key folder is given.
        if (!std::getenv("VANTA_KEY_DIR"))
            ::setenv("VANTA_KEY_DIR", (folder + "/keys").c_str(), 1);
        server = folder;
        if (engine == Engine::Postgres)
            server = std::getenv("VANTA_BENCH_PG_SERVER");
        std::ofstream cat(folder + "/Rv52Data.map");
        for (const Item& it : items) {
            const int table = (it.id - 1) / kPerTable;
            const char* type = it.kind == Kind::Text   ? "text"
                               : it.kind == Kind::Flag ? "flag"
                               : it.kind == Kind::Date ? "date"
                                                       : "amount";
            const std::string name = std::string(it.sealed ? "CmENEA_" : "") + "RvBench_" + std::to_string(table) +
                                     "_" + std::to_string(it.id);
            cat << it.id << " " << name << " " << type << " " << (it.repeating ? "n" : "1") << " RvBench_" << table
                << " " << (it.kind == Kind::IcAmount ? "ic" : "-") << "\n";
        }
        cat << "27155 VqDataKey amount 1 RvBenchHead -\n";
        cat << "end " << items.size() + 1 << "\n";  // the closing line of a whole catalogue
        cat.close();
        CVorrCommonDatabase common;
        // Names of this run's own, so that a cluster takes runs one after another.
        const std::string tag = "_" + std::to_string(::getpid());
        benchDb = "bench" + tag;
        listDb = "list" + tag;
        if (!common.Open(server.c_str(), 1) || !common.CreateDatabase(benchDb.c_str(), "Bench", 1) ||
            !common.CreateDatabase(listDb.c_str(), "List", 0))
            Fail("the server's set-up");
        CIDObject::zInitializeIDObject();
        CIDObject::zSetAutoCalc(0);
        model = std::make_unique<BenchModel>(folder + "/Rv52Data.map", items);
        model->DBInitialize(server.c_str(), benchDb.c_str());
        if (!model->DBOpen() || !model->DataCreate(&key))
            Fail("the record's set-up");
        model->SetDataKey(key);
        model->GroupModelCreate("Record", 0);
        Fill(items);
        Write();
        MakeList();
    }
    ~Setup()
    {
        model.reset();
        list.reset();
        CIDObject::zInitializeIDObject();
        ::nftw(
            folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    void Write()
    {
        model->StartTransaction();
        const int written = model->GroupModelWrite("Record");
        if (!model->Commit() || !written)
            Fail("the write");
    }
    // 1,000 records in the list's database, in one transaction.
    void MakeList()
    {
        const char* const kName = reinterpret_cast<const char*>(u8"山田太郎");  // stored texts are UTF-8
        list = std::make_unique<ListModel>(folder + "/Rv52Data.map");
        list->DBInitialize(server.c_str(), listDb.c_str());
        if (!list->DBOpen())
            Fail("the list's set-up");
        CPravDatabase& db = *list->GetDatabase();
        CArnwSession1& s = *db.GetSession();
        bool ok = s.Begin();
        for (int i = 0; ok && i < kListRecords; ++i) {
            long record = 0;
            CArnwValue name;
            ok = db.CreateData(&record) == 1 &&
                 s.StoreText("CmEN16_KomonsakiName", i % 2 ? kName : "Suzuki Ichiro", name) &&
                 s.Execute(
                     "UPDATE \"Rv52_DataManage\" SET \"KomonsakiCode\" = ?, \"CmEN16_KomonsakiName\" = ?, "
                     "\"SinkokushoKubun\" = ?, \"AosiroKubun\" = ?, \"SinkokuDate\" = ? WHERE \"VqDataKey\" = ?",
                     {CArnwValue::Str(std::to_string(100000 + i)), name, CArnwValue::Int(i % 2),
                      CArnwValue::Int(i % 3 == 0), CArnwValue::Str("2024-03-15"), CArnwValue::Int(record)});
        }
        if (!ok || !s.Commit())
            Fail("the list's records");
    }
};

// One engine's set-up at a time: the field-object registry is one for the
// program, so the set-up of the other engine goes first.
Setup& TheSetup(Engine engine)
{
    static std::unique_ptr<Setup> setup;
    if (!setup || setup->engine != engine) {
        setup.reset();
        setup = std::make_unique<Setup>(engine);
    }
    return *setup;
}

// Writing the whole record: one transaction, every table's rows of the key
// deleted and inserted again.
void BM_WriteRecord(benchmark::State& state, Engine engine)
{
    Setup& s = TheSetup(engine);
    for (auto _ : state)
        s.Write();
}

// Reading the whole record into the objects that exist (the group is
// created, so no object is made): every table's rows, every value set.
void BM_ReadRecord(benchmark::State& state, Engine engine)
{
    Setup& s = TheSetup(engine);
    for (auto _ : state)
        s.model->GroupModelCreate("Record", 1);
}

// The limit of the read on SQLite: a plain loop at the SQLite interface over
// the same file that steps the same statements (every column of each of the
// 400 tables for the record's key, the repeating tables in row order, in one
// read transaction, prepared once) and copies every value out (integers,
// texts and blobs into a buffer); no conversion, no object.
void BM_ReadRecordLimit(benchmark::State& state)
{
    Setup& s = TheSetup(Engine::Sqlite);
    sqlite3* db = nullptr;
    const std::string file = DbNativePath(DbDatabaseFile(s.server, s.benchDb));
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        Fail("the limit loop's connection");
    std::vector<sqlite3_stmt*> selects;
    for (int t = 0; t < kTables; ++t) {
        const std::string name = "RvBench_" + std::to_string(t);
        std::string sql = "SELECT * FROM \"" + name + "\" WHERE \"VqDataKey\" = ?";
        if (t % 3 == 0)
            sql += " ORDER BY \"" + name + "_AutoNumber\"";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            Fail("the limit loop's statements");
        selects.push_back(stmt);
    }
    std::vector<long long> ints;
    std::string bytes;
    long long values = 0;
    for (auto _ : state) {
        ints.clear();
        bytes.clear();
        values = 0;
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (sqlite3_stmt* stmt : selects) {
            sqlite3_bind_int64(stmt, 1, s.key);
            const int n = sqlite3_column_count(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < n; ++c) {
                    ++values;
                    switch (sqlite3_column_type(stmt, c)) {
                    case SQLITE_NULL: break;
                    case SQLITE_INTEGER: ints.push_back(sqlite3_column_int64(stmt, c)); break;
                    case SQLITE_BLOB: {
                        const char* b = static_cast<const char*>(sqlite3_column_blob(stmt, c));
                        bytes.append(b, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
                        break;
                    }
                    default: {
                        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                        bytes.append(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
                        break;
                    }
                    }
                }
            sqlite3_reset(stmt);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["values"] = static_cast<double>(values);
    for (sqlite3_stmt* stmt : selects)
        sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// Opening the record as the controller does: the objects made through
// SetUpObject, then read; destroying them is not timed.
void BM_OpenRecord(benchmark::State& state, Engine engine)
{
    Setup& s = TheSetup(engine);
    for (auto _ : state) {
        state.PauseTiming();
        s.model->GroupModelDestroy("Record");
        state.ResumeTiming();
        s.model->GroupModelCreate("Record", 1);
    }
}

// The record list of 1,000 records as the link program reads it: the
// columns it shows, the enciphered name opened, no filter.
void BM_RecordList(benchmark::State& state, Engine engine)
{
    Setup& s = TheSetup(engine);
    const std::vector<CPravDataListColumn> columns = {
        {"KomonsakiCode", PRAV_LIST_TEXT},   {"CmEN16_KomonsakiName", PRAV_LIST_TEXT},
        {"SinkokushoKubun", PRAV_LIST_INT},  {"AosiroKubun", PRAV_LIST_INT},
        {"SinkokuDate", PRAV_LIST_DATETIME}, {"DataUpdateDate", PRAV_LIST_DATETIME},
    };
    std::vector<CPravDataListRow> rows;
    for (auto _ : state) {
        rows.clear();
        if (!PravReadDataList(*s.list->GetDatabase(), columns, CPravDataListFilter(), rows) ||
            rows.size() != kListRecords)
            Fail("the record list");
    }
}

// Every benchmark on SQLite, then on PostgreSQL: BM_WriteRecord/Sqlite, ...
const int kRegistered = [] {
    struct Engines {
        Engine engine;
        const char* name;
    };
    std::vector<Engines> engines = {{Engine::Sqlite, "Sqlite"}};
    // PostgreSQL on the cluster VANTA_BENCH_PG_SERVER names (pg:<service>
    // or pg://host[:port]; scripts/bench-database.sh starts one on this
    // machine's Unix socket).
    if (const char* pg = std::getenv("VANTA_BENCH_PG_SERVER"); pg && *pg)
        engines.push_back({Engine::Postgres, "Postgres"});
    for (const Engines& e : engines) {
        const std::string suffix = std::string("/") + e.name;
        benchmark::RegisterBenchmark(("BM_WriteRecord" + suffix).c_str(), BM_WriteRecord, e.engine)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ReadRecord" + suffix).c_str(), BM_ReadRecord, e.engine)
            ->Unit(benchmark::kMillisecond);
        if (e.engine == Engine::Sqlite)
            benchmark::RegisterBenchmark("BM_ReadRecordLimit/Sqlite", BM_ReadRecordLimit)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_OpenRecord" + suffix).c_str(), BM_OpenRecord, e.engine)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RecordList" + suffix).c_str(), BM_RecordList, e.engine)
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace
