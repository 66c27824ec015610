// A full return record through the real data model: one blue record that
// selects every sheet kind a blue return offers (every form and statement,
// the fixed list and the selection rows holding every kind) with the demo
// data's inputs of the blue statements (business, real estate and their
// rental rows, agriculture), stored in a demo folder on the embedded
// database. Measured (see bench/README.md):
//
//   BM_FirstOpen       the first opening in a fresh process: a child of this
//                      program (started by an argument vector) constructs the
//                      controller (catalogue), connects, checks the schema,
//                      makes the groups and objects, reads and recalculates;
//                      the child's own time is the manual time, the heap and
//                      resident memory the opening added (one open record)
//                      its counters
//   BM_FirstOpenFloor  the floor of the first opening: a process of its own
//                      (bench_record_floor.cpp) that loads SQLite alone and
//                      reads every row of the tables the opening reads; the
//                      first opening runs it beside each of its children and
//                      compares the whole processes (floor_ratio)
//   BM_SecondOpen      an opening after another in the same process (its
//                      objects reuse the blocks the first one gave back)
//   BM_FullRecalc      zSetNonFixedAll and zCalcAll over the open record
//   BM_Keystroke       one typed sales amount of the business statement, with
//                      automatic calculation and view refresh on; the fields
//                      the view is told of as a counter
//   BM_Save            WriteAll of the open record
//   BM_Export          the link program's XML file of the open record
//
// and their limits: the record's own graph (the read lists the registry
// holds after the opening, each ID after the IDs it reads) replayed over flat
// arrays for the full recalculation and the keystroke, and a plain loop at
// the sqlite3 interface reading and writing the record's rows for the open
// and the save.
//
// With --rows=K (before the benchmark's own arguments) the record holds K
// times the demo's rows of its repeating tables (the wage, rent and rental
// rows, each block repeated) and 4 x K depreciation rows in each of the four
// blue statements' tables, and BM_KeystrokeDepreciation types the
// acquisition cost of the business statement's last depreciation row.
//
// When VANTA_BENCH_PG_SERVER names a PostgreSQL cluster (pg:<service>,
// scripts/bench-cluster.sh), the same record is stored there too, in a
// database of this run's own, and the first opening, the second opening and
// the save run on it as well (/Postgres), beside a plain libpq program that
// reads and writes the same rows (bench_record_pgfloor.cpp). With
// VANTA_BENCH_PG_LOG naming the server's log file, an untimed pass with the
// record database's statements logged counts the round trips of an opening
// and of a save (round_trips).
//
// Before anything is timed the stored record is opened and checked: the
// sheet groups of every offered kind created, every catalogued item of every
// created group's models made, the statements' recalculated income there. When it does not hold, every benchmark reports the
// fault and the program ends with status 1.
#include <benchmark/benchmark.h>

#include "bench/BenchFloorKit.h"
#include "bench/BenchRelay.h"
#include "bench/BenchSheetKit.h"
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "demo/DemoServer.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "link/CCD0010.h"
#include "link/CRvToKqExport.h"
#include "storage/ArnwPostgres.h"
#include "storage/DbError.h"
#include "storage/VorrCommonDatabase.h"
#include "values/CmxUpdateListener.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <ftw.h>
#include <iterator>
#include <malloc.h>
#include <map>
#include <memory>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using bench_sheets::FixedGroups;
using bench_sheets::GroupMembers;
using bench_sheets::SheetGroups;

// Items of the record, by ID (row 0).
constexpr int kClientCode = 2;
constexpr int kClientName = 4;
constexpr int kReturnKind = 6;
constexpr int kReturnInfo = 7;
constexpr int kBlueWhite = 9;
constexpr int kReturnDate = 10;
constexpr int kFixedSheets = 360;
constexpr int kSelected = 371;
constexpr int kStoredSelection = 373;
constexpr int kSheetKind = 375;
// The business statement's January sales (page 2), the statements'
// recalculated income, the return calculation's total income and the
// return's tax due (form B, page 1).
constexpr int kSales = 3973;
constexpr int kBusinessIncome = 3957;
constexpr int kRealEstateIncome = 4321;
constexpr int kTotalIncome = 7625;
constexpr int kTaxDue = 9098;

std::string LastError() { return CommCreateErrorInfo().message.GetString(); }

std::string ProgramFolder()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    const std::string exe(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1);
}

void RemoveTree(const std::string& folder)
{
    ::nftw(
        folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// The inputs of the demo's blue records, each (item, row) once.
std::vector<VantaDemoInput> BlueInputs()
{
    std::vector<VantaDemoInput> inputs;
    std::set<std::pair<int, int>> seen;
    for (const VantaDemoRecord& r : VantaDemoRecords())
        if (r.blueWhite == 0)
            for (const VantaDemoInput& in : r.inputs)
                if (seen.insert({in.id, in.row}).second)
                    inputs.push_back(in);
    return inputs;
}

// The stored full record; its demo folder goes when the program ends
// (VANTA_BENCH_KEEP=1 keeps it and prints where it is, for a profile of the
// child: bench_record --open-child <server> <database> <key> <map>
// [opens|keystrokes|deprkeys|recalcs|saves <n>], see ProfiledSteps).
struct FullRecord {
    std::string folder, server, map;
    std::string databaseId;  // the business-operator database
    std::string database;    // SQLite: its file
    bool postgres = false;
    long key = 0;
    int sheetRows = 0;
    std::string fault;  // empty when the record opens as described
};

// --rows=K: K times the demo's repeating rows and 4 x K depreciation rows per
// blue statement; 0: the demo's record as it is.
int g_rows = 0;

// The depreciation row families of the four blue statements (the first item
// of a row: its name), and the business statement's row group, acquisition
// cost and separate sheet (the sheet's row group, the entry-method choice).
constexpr int kDepreciationFamilies[] = {3590, 3626, 3662, 3698};
constexpr int kDepreciationRowsPerK = 4;
constexpr int kDepreciationRows = 3624;
constexpr int kDepreciationCost = 3597;
constexpr int kDepreciationSheet = 5850;
constexpr int kDepreciationKept = 7;  // the rows page 3 keeps under code 0

void FillSheetList(int rows)
{
    for (int id : {359, kFixedSheets, kSelected, 372, kStoredSelection, kSheetKind})
        CIDObject::zSetArraySize(id, rows);
    int row = 0;
    for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->lpszGroup; ++k, ++row) {
        CIDObject::zSetBCDValue(kFixedSheets, row, CCmxIsValueBCD(k->nKind));
        CIDObject::zSetBCDValue(kSheetKind, row, CCmxIsValueBCD(k->nKind));
        CIDObject::zSetBOOLValue(kSelected, row, CCmxIsValueBOOL(1));
        CIDObject::zSetBOOLValue(kStoredSelection, row, CCmxIsValueBOOL(1));
    }
}

void FreshRegistry()
{
    CIDObject::zInitializeIDObject();
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    CIDObject::zSetIDExceptionMode(0);
}

// The record's list row and its fixed groups with the sheet list, every kind
// stored as selected.
bool StoreHead(FullRecord& r)
{
    FreshRegistry();
    CRvDataModelCtrl writer(0, r.map.c_str());
    writer.DBInitialize(r.server.c_str(), r.databaseId.c_str());
    if (!writer.DBOpen() || !writer.DataCreate(&r.key)) {
        r.fault = "cannot make the record: " + LastError();
        return false;
    }
    writer.SetDataKey(r.key);
    for (const std::string& g : FixedGroups())
        writer.GroupModelCreate(g.c_str(), 0);
    CIDObject::zSetStringValue(kClientCode, 0, CCmxIsValueString(CString("9001")));
    CIDObject::zSetStringValue(kClientName, 0, CCmxIsValueString(CString("全帳票 太郎")));
    CIDObject::zSetBCDValue(kReturnKind, 0, CCmxIsValueBCD(0));
    CIDObject::zSetBCDValue(kReturnInfo, 0, CCmxIsValueBCD(1));
    CIDObject::zSetBCDValue(kBlueWhite, 0, CCmxIsValueBCD(bench_sheets::kBlue));
    CIDObject::zSetDateValue(kReturnDate, 0, CCmxIsValueFmDate(2024, 3, 15));
    r.sheetRows = 0;
    for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->lpszGroup; ++k)
        ++r.sheetRows;
    FillSheetList(r.sheetRows);
    bool ok = writer.StartTransaction() != 0;
    for (const std::string& g : FixedGroups())
        ok = ok && writer.GroupModelWrite(g.c_str());
    ok = ok && writer.SetDataManage(CPravDataProperty(), 0) && writer.Commit();
    if (!ok)
        r.fault = "cannot write the record's fixed groups: " + LastError();
    writer.GroupModelAllDestroy();
    writer.DBClose();
    return ok;
}

// A text that lives as long as the program (the inputs point at theirs).
const char* Kept(const std::string& text)
{
    static std::deque<std::string> texts;
    return texts.emplace_back(text).c_str();
}

// The row group an input's rows belong to (its own ID when it has none).
int RowGroupOf(int id)
{
    const CIDObject* any = CIDObject::zGetGrowIDObject(id);
    const int group = any ? any->GetStructParent() : -1;
    return group != -1 ? group : id;
}

// The amounts of the demo's repeating rows (wages, rents, the rental rows'
// rent and key money), which the scaled record divides among the copies of
// their rows.
constexpr int kScaledAmounts[] = {4038, 4039, 4061, 3818, 3822};

// An amount of the scaled record: the demo's divided by K (the rows' totals,
// and with them the record's figures, stay as they are at every K).
const char* Scaled(const char* amount) { return Kept(std::to_string(std::atol(amount) / g_rows)); }

// The acquisition cost of a depreciation row of the scaled record.
long AssetCost() { return 1200000L / g_rows; }

// The inputs of the open record: the demo's blue ones, and with --rows=K
// each repeating table's block of rows K times (the block's rows k x span
// further down, span its rows in the demo), its amounts divided by K, and
// 4 x K depreciation rows in each blue statement's table (straight-line
// assets bought in April of Reiwa 6 with a life of 10 years, of 1,200,000 / K
// each). The row groups get their rows first, so that the rows are not added
// one at a time.
std::vector<VantaDemoInput> RecordInputs()
{
    std::vector<VantaDemoInput> inputs = BlueInputs();
    if (g_rows <= 0)
        return inputs;
    std::map<int, int> span;  // by row group
    for (const VantaDemoInput& in : inputs)
        if (CIDObject::zIsGrowType(in.id))
            span[RowGroupOf(in.id)] = std::max(span[RowGroupOf(in.id)], in.row + 1);
    const std::vector<VantaDemoInput> demo = inputs;
    inputs.clear();
    for (const VantaDemoInput& in : demo)
        if (!CIDObject::zIsGrowType(in.id))
            inputs.push_back(in);
    for (int k = 0; k < g_rows; ++k)
        for (const VantaDemoInput& in : demo)
            if (CIDObject::zIsGrowType(in.id)) {
                const bool amount = std::find(std::begin(kScaledAmounts), std::end(kScaledAmounts), in.id) !=
                                    std::end(kScaledAmounts);
                inputs.push_back(
                    {in.id, in.row + k * span[RowGroupOf(in.id)], amount ? Scaled(in.value) : in.value, in.mode});
            }
    const int assets = kDepreciationRowsPerK * g_rows;
    for (int b : kDepreciationFamilies)
        for (int row = 0; row < assets; ++row) {
            const std::vector<VantaDemoInput> asset = {
                {b, row, Kept("資産" + std::to_string(row))},
                {b + 3, row, "5"},
                {b + 4, row, "6"},
                {b + 5, row, "4"},
                {b + 7, row, Kept(std::to_string(AssetCost()))},
                {b + 14, row, "10"},
                {b + 11, row, "1"},
            };
            inputs.insert(inputs.end(), asset.begin(), asset.end());
        }
    std::map<int, int> rows;  // by row group
    for (const VantaDemoInput& in : inputs)
        if (CIDObject::zIsGrowType(in.id))
            rows[RowGroupOf(in.id)] = std::max(rows[RowGroupOf(in.id)], in.row + 1);
    for (const auto& [group, n] : rows)
        if (CIDObject::zGetArraySize(group) < n)
            CIDObject::zSetArraySize(group, n);
    return inputs;
}

// Opens the record as a user would (every selected group made by the
// controller), types the inputs and saves it whole.
bool StoreInputs(FullRecord& r)
{
    FreshRegistry();
    CRvDataModelCtrl ctrl(0, r.map.c_str());
    ctrl.DBInitialize(r.server.c_str(), r.databaseId.c_str());
    if (!ctrl.CreateOpenData(r.key)) {
        r.fault = "the stored record does not open: " + LastError();
        return false;
    }
    std::string error;
    for (const VantaDemoInput& in : RecordInputs())
        if (!VantaSetDemoInput(in, error)) {
            r.fault = "an input of the demo cannot be typed: " + error;
            ctrl.DestroyAll();
            return false;
        }
    CIDObject::zCalcAll();
    const bool ok = ctrl.WriteAll(0) != 0;
    if (!ok)
        r.fault = "cannot save the record: " + LastError();
    ctrl.DestroyAll();
    return ok;
}

// The catalogue's items by model.
std::map<std::string, std::vector<int>> ItemsByModel(const std::string& map)
{
    std::map<std::string, std::vector<int>> items;
    std::ifstream in(map);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int id = 0;
        std::string name, type, rows, model;
        if (fields >> id >> name >> type >> rows >> model)
            items[model].push_back(id);
    }
    return items;
}

// The rows of the business statement's depreciation table and of its
// separate sheet that the record holds by its size.
int DepreciationRows() { return kDepreciationRowsPerK * g_rows; }
int DepreciationSheetRows() { return std::max(0, DepreciationRows() - kDepreciationKept); }

// What the open record lacks of what the set-up describes; empty when
// nothing.
std::string CheckOpenRecord(const FullRecord& r, const CRvDataModelCtrl& ctrl)
{
    const std::vector<std::string> want = SheetGroups();
    std::set<std::string> created;
    for (const CString& g : ctrl.GetCreatedSheetGroups())
        created.insert(g.GetString());
    for (const std::string& g : want)
        if (!created.count(g))
            return "the sheet group " + g + " is not created";
    if (created.size() != want.size())
        return std::to_string(created.size()) + " sheet groups created, " + std::to_string(want.size()) +
               " described";
    if (CIDObject::zGetArraySize(kSheetKind) != r.sheetRows)
        return "the sheet list has " + std::to_string(CIDObject::zGetArraySize(kSheetKind)) + " rows, not " +
               std::to_string(r.sheetRows);
    const std::map<std::string, std::vector<int>> items = ItemsByModel(r.map);
    std::vector<std::string> groups = FixedGroups();
    groups.insert(groups.end(), want.begin(), want.end());
    for (const std::string& g : groups)
        for (const std::string& model : GroupMembers(g.c_str())) {
            const auto it = items.find(model);
            if (it == items.end())
                continue;
            for (int id : it->second)
                if (!CIDObject::zGetIDObject(id, 0) && !CIDObject::zGetGrowIDObject(id))
                    return "item " + std::to_string(id) + " of " + model + " (group " + g + ") is not made";
        }
    if (g_rows > 0) {
        // The figures of the scaled record are not worked out; its rows are
        // counted instead.
        if (CIDObject::zGetArraySize(kDepreciationRows) != DepreciationRows() ||
            RvRowCount(kDepreciationSheet) != DepreciationSheetRows())
            return "the business statement has " + std::to_string(CIDObject::zGetArraySize(kDepreciationRows)) +
                   " depreciation rows and its separate sheet " + std::to_string(RvRowCount(kDepreciationSheet)) +
                   ", not " + std::to_string(DepreciationRows()) + " and " + std::to_string(DepreciationSheetRows());
        return "";
    }
    if (CIDObject::zGetBCDValue(kBusinessIncome, 0).GetInt() != 1882567 ||
        CIDObject::zGetBCDValue(kRealEstateIncome, 0).GetInt() != 3113000)
        return "the statements' income is not recalculated from the inputs";
    return "";
}

// The demo folder of the record, removed when the program ends (unless
// VANTA_BENCH_KEEP=1). Made before the record and so destroyed after it: the
// path it removes outlives everything that uses the folder.
class DemoFolder {
public:
    ~DemoFolder()
    {
        if (!m_path.empty() && !m_keep)
            RemoveTree(m_path);
    }
    void Set(const std::string& path, bool keep)
    {
        m_path = path;
        m_keep = keep;
    }

private:
    std::string m_path;
    bool m_keep = false;
};

bool KeepRecord()
{
    const char* keep = std::getenv("VANTA_BENCH_KEEP");
    return keep && *keep == '1';
}

// Stores the record's head and inputs and checks the record as it opens.
void StoreAndCheck(FullRecord& r)
{
    if (StoreHead(r) && StoreInputs(r)) {
        FreshRegistry();
        CRvDataModelCtrl ctrl(0, r.map.c_str());
        ctrl.DBInitialize(r.server.c_str(), r.databaseId.c_str());
        if (!ctrl.CreateOpenData(r.key))
            r.fault = "the stored record does not open: " + LastError();
        else
            r.fault = CheckOpenRecord(r, ctrl);
        ctrl.DestroyAll();
    }
    if (KeepRecord())
        std::fprintf(stderr, "bench_record: the record stays: VANTA_SETTINGS_DIR=%s bench_record --open-child %s %s %ld %s\n",
                     std::getenv("VANTA_SETTINGS_DIR"), r.server.c_str(), r.databaseId.c_str(), r.key,
                     r.map.c_str());
    if (!r.fault.empty())
        std::fprintf(stderr, "bench_record: the set-up does not open what it describes: %s\n", r.fault.c_str());
    FreshRegistry();
}

// The record on the embedded database, in the demo folder (whose settings
// every process of the run uses).
FullRecord& TheRecord()
{
    static DemoFolder folder;
    static FullRecord rec = [] {
        FullRecord r;
        r.map = ProgramFolder() + "Rv52Data.map";
        r.folder = "/tmp/vanta-bench-record-" + std::to_string(::getpid());
        r.databaseId = kVantaDemoDatabaseId;
        folder.Set(r.folder, KeepRecord());
        std::string error;
        if (!VantaMakeDemoServer(r.folder, error, r.map)) {
            r.fault = "the demo folder cannot be made: " + error;
            return r;
        }
        r.server = VantaDemoServerFolder(r.folder);
        r.database = r.server + "/" + kVantaDemoDatabaseId + ".db";
        ::setenv("VANTA_SETTINGS_DIR", VantaDemoSettingsFolder(r.folder).c_str(), 1);
        StoreAndCheck(r);
        return r;
    }();
    return rec;
}

// The same record on the cluster VANTA_BENCH_PG_SERVER names, in a database
// of this run's own (its key in the demo folder's settings, as the embedded
// database's).
FullRecord& ClusterRecord()
{
    static FullRecord rec = [] {
        FullRecord r;
        const FullRecord& local = TheRecord();
        r.map = local.map;
        r.folder = local.folder;
        r.postgres = true;
        const char* server = std::getenv("VANTA_BENCH_PG_SERVER");
        r.server = server ? server : "";
        r.databaseId = "record_" + std::to_string(::getpid());
        if (!local.fault.empty()) {
            r.fault = local.fault;
            return r;
        }
        CVorrCommonDatabase common;
        if (!common.Open(r.server.c_str(), 1) || !common.CreateDatabase(r.databaseId.c_str(), "全帳票", 0)) {
            r.fault = "the cluster's database cannot be made: " + LastError();
            return r;
        }
        StoreAndCheck(r);
        return r;
    }();
    return rec;
}

FullRecord& RecordOn(bool postgres) { return postgres ? ClusterRecord() : TheRecord(); }

bool g_failed = false;

FullRecord* CheckedRecord(benchmark::State& state, bool postgres = false)
{
    FullRecord& r = RecordOn(postgres);
    if (!r.fault.empty()) {
        state.SkipWithError(r.fault.c_str());
        g_failed = true;
        return nullptr;
    }
    return &r;
}

// A controller on the record, opened; DestroyAll when it goes.
class OpenRecord {
public:
    explicit OpenRecord(const FullRecord& r) : m_ctrl(0, r.map.c_str())
    {
        FreshRegistry();
        m_ctrl.DBInitialize(r.server.c_str(), r.databaseId.c_str());
        m_open = m_ctrl.CreateOpenData(r.key) != 0;
    }
    ~OpenRecord() { m_ctrl.DestroyAll(); }
    bool IsOpen() const { return m_open; }
    CRvDataModelCtrl& Ctrl() { return m_ctrl; }

private:
    CRvDataModelCtrl m_ctrl;
    bool m_open = false;
};

// The record opened for a benchmark, or null (the benchmark failed) when it
// was not stored as described or does not open.
std::unique_ptr<OpenRecord> OpenedRecord(benchmark::State& state, bool postgres = false)
{
    FullRecord* r = CheckedRecord(state, postgres);
    if (!r)
        return nullptr;
    auto open = std::make_unique<OpenRecord>(*r);
    if (!open->IsOpen()) {
        state.SkipWithError("the record does not open");
        g_failed = true;
        return nullptr;
    }
    return open;
}

// The monotonic clock in nanoseconds (<chrono> does not compile to CP932).
long long Now(clockid_t clock = CLOCK_MONOTONIC)
{
    struct timespec t;
    ::clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

// --- the first opening, in a child process -----------------------------------------

// The resident memory of the process.
std::size_t Resident()
{
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Types n new acquisition costs into the business statement's last
// depreciation row, a tenth more than the cost it was stored with and that
// cost again by turns, with automatic calculation and view refresh as the
// caller set them.
void DepreciationKeystrokes(int n)
{
    const int row = CIDObject::zGetArraySize(kDepreciationRows) - 1;
    static const long stored = CIDObject::zGetBCDValue(kDepreciationCost, row).GetInt();
    for (int i = 0; i < n; ++i) {
        const long typed = stored + stored / 10;
        const long now = CIDObject::zGetBCDValue(kDepreciationCost, row).GetInt();
        CIDObject::zSetBCDValue(kDepreciationCost, row, CCmxIsValueBCD(now == typed ? stored : typed));
    }
}

// Steps after the opening, for a profile of them alone (valgrind
// --tool=callgrind --toggle-collect='*ProfiledSteps*') or for the round
// trips of a save: n keystrokes on the sales amount or on the last
// depreciation row with automatic calculation and view refresh on, n full
// recalculations, n openings again (each after a DestroyAll), or n saves.
[[gnu::noinline]] void ProfiledSteps(const char* what, int n, CRvDataModelCtrl& ctrl, long key)
{
    if (std::strcmp(what, "opens") == 0) {
        for (int i = 0; i < n; ++i) {
            ctrl.DestroyAll();
            ctrl.CreateOpenData(key);
        }
    } else if (std::strcmp(what, "keystrokes") == 0 || std::strcmp(what, "deprkeys") == 0) {
        CIDModeScope on(CIDModeScope::AutoCalc, 1);
        CIDObject::zSetUpdateViewMode(1);
        if (what[0] == 'd')
            DepreciationKeystrokes(n);
        else
            for (int i = 0; i < n; ++i)
                CIDObject::zSetBCDValue(kSales, 0, CCmxIsValueBCD(i % 2 ? 1000000 : 1100000));
        CIDObject::zSetUpdateViewMode(0);
    } else if (std::strcmp(what, "recalcs") == 0) {
        for (int i = 0; i < n; ++i) {
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
        }
    } else if (std::strcmp(what, "saves") == 0) {
        for (int i = 0; i < n; ++i)
            if (!ctrl.WriteAll(0))
                std::fprintf(stderr, "the record is not saved: %s\n", LastError().c_str());
    }
}

// The child: constructs the controller, opens the record, and writes the
// nanoseconds from its start to the end of the opening, the objects made,
// and the heap and resident memory the opening added.
int OpenChild(const char* server, const char* database, const char* key, const char* map, const char* steps = "",
              int n = 0)
{
    const std::size_t heap = HeapInUse(), resident = Resident();
    const long long trips = ArnwPgRoundTrips();
    const long long start = Now(), startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    FreshRegistry();
    CRvDataModelCtrl ctrl(0, map);
    ctrl.DBInitialize(server, database);
    if (!ctrl.CreateOpenData(std::atol(key))) {
        std::fprintf(stderr, "the record does not open: %s\n", LastError().c_str());
        return 1;
    }
    const long long end = Now(), endCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    const long long openTrips = ArnwPgRoundTrips() - trips;
    ProfiledSteps(steps, n, ctrl, std::atol(key));
    CWordArray ids;
    CIDObject::zGetInstanceID(ids);
    std::printf("%lld %lld %d %zu %zu %lld\n", end - start, endCpu - startCpu, static_cast<int>(ids.GetSize()),
                HeapInUse() - heap, Resident() - resident, openTrips);
    std::fflush(stdout);
    std::_Exit(0);  // the process ends: nothing to destroy
}

// A program of the build folder started with the arguments (no shell), its
// standard output on a pipe.
struct StartedProgram {
    pid_t pid = 0;
    int out = -1;
    long long start = 0;
};

bool StartProgram(const char* program, const std::vector<std::string>& args, StartedProgram& p)
{
    int out[2];
    if (::pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string exe = ProgramFolder() + program;
    std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    p.start = Now();
    const int spawned = ::posix_spawn(&p.pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return false;
    }
    p.out = out[0];
    return true;
}

// Takes what the started program writes and waits for its end; false when it
// does not end with status 0. seconds: the process's wall time, from its
// start to its end.
bool FinishProgram(StartedProgram& p, std::string& text, double& seconds)
{
    text.clear();
    char buf[256];
    for (ssize_t n; (n = ::read(p.out, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(p.out);
    int status = 0;
    if (::waitpid(p.pid, &status, 0) != p.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    seconds = static_cast<double>(Now() - p.start) * 1e-9;
    return true;
}

// Runs a program of the build folder with the arguments and takes what it
// writes; false when it does not end with status 0.
bool RunProgram(const char* program, const std::vector<std::string>& args, std::string& text, double& seconds)
{
    StartedProgram p;
    return StartProgram(program, args, p) && FinishProgram(p, text, seconds);
}

// Runs the child on the record; its figures, or false.
struct ChildFigures {
    long long nanoseconds = 0, cpuNanoseconds = 0;
    int objects = 0;
    std::size_t heap = 0, resident = 0;
    double processSeconds = 0;
    long long roundTrips = 0;  // of the opening, on a cluster (ArnwPgRoundTrips)
};

std::vector<std::string> ChildArguments(const FullRecord& r)
{
    return {"--open-child", r.server, r.databaseId, std::to_string(r.key), r.map};
}

bool RunChild(const FullRecord& r, ChildFigures& f)
{
    std::string text;
    return RunProgram("bench_record", ChildArguments(r), text, f.processSeconds) &&
           std::sscanf(text.c_str(), "%lld %lld %d %zu %zu %lld", &f.nanoseconds, &f.cpuNanoseconds, &f.objects,
                       &f.heap, &f.resident, &f.roundTrips) == 6;
}

// --- the floor of the first opening: the same tables read in a plain process ----

std::vector<std::string> RecordTables(sqlite3* db);

// The file that names the tables the opening reads, one a line, for the
// floors' processes (bench_record_floor.cpp, bench_record_pgfloor.cpp); made
// once in the demo folder from the embedded database's file, whose tables
// the cluster's database has too. Empty when it cannot be made.
const std::string& FloorTablesFile()
{
    static const std::string path = [] {
        const FullRecord& r = TheRecord();
        sqlite3* db = nullptr;
        std::vector<std::string> tables;
        if (sqlite3_open_v2(r.database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
            tables = RecordTables(db);
        sqlite3_close(db);
        const std::string file = r.folder + "/floor-tables.txt";
        std::ofstream out(file, std::ios::trunc);
        for (const std::string& t : tables)
            out << t << '\n';
        return !tables.empty() && out.flush() ? file : std::string();
    }();
    return path;
}

// The file that names the tables of the opened groups without a data key
// (the master tables the opening reads whole), one a line, for the office's
// plain client; empty when it cannot be made.
const std::string& FloorMastersFile()
{
    static const std::string path = [] {
        const FullRecord& r = TheRecord();
        sqlite3* db = nullptr;
        std::set<std::string> keyed, all;
        if (sqlite3_open_v2(r.database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db,
                               "SELECT m.name, p.name = 'VqDataKey' FROM sqlite_master m, pragma_table_info(m.name) p "
                               "WHERE m.type = 'table'",
                               -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                all.insert(name);
                if (sqlite3_column_int(st, 1))
                    keyed.insert(name);
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        std::vector<std::string> groups = FixedGroups();
        for (const std::string& g : SheetGroups())
            groups.push_back(g);
        std::vector<std::string> tables;
        for (const std::string& g : groups)
            for (const std::string& m : GroupMembers(g.c_str()))
                if (all.count(m) && !keyed.count(m) && std::find(tables.begin(), tables.end(), m) == tables.end())
                    tables.push_back(m);
        const std::string file = r.folder + "/floor-masters.txt";
        std::ofstream out(file, std::ios::trunc);
        for (const std::string& t : tables)
            out << t << '\n';
        return !tables.empty() && out.flush() ? file : std::string();
    }();
    return path;
}

struct FloorFigures {
    long long nanoseconds = 0, cpuNanoseconds = 0;
    long tables = 0;
    long long values = 0, sum = 0;
    double processSeconds = 0;
    // The cluster's floor: its reading's round trips, and its write's time,
    // rows and round trips.
    long roundTrips = 0;
    long long writeNanoseconds = 0, writeCpuNanoseconds = 0;
    long rows = 0, writeRoundTrips = 0;
};

// The libpq connection string of the record's database on the cluster
// (pg:<service> only); empty for another form.
std::string ConnectionString(const FullRecord& r)
{
    if (r.server.rfind("pg:", 0) != 0 || r.server.rfind("pg://", 0) == 0)
        return "";
    return "service=" + r.server.substr(3) + " dbname=" + r.databaseId;
}

std::vector<std::string> FloorArguments(const FullRecord& r, bool write)
{
    if (!r.postgres)
        return {r.database, std::to_string(r.key), FloorTablesFile()};
    std::vector<std::string> args = {ConnectionString(r), std::to_string(r.key), FloorTablesFile()};
    if (write)
        args.push_back("write");
    return args;
}

const char* FloorProgram(const FullRecord& r) { return r.postgres ? "bench_record_pgfloor" : "bench_record_floor"; }

bool RunFloor(const FullRecord& r, FloorFigures& f, bool write = false)
{
    if (FloorTablesFile().empty() || (r.postgres && ConnectionString(r).empty()))
        return false;
    std::string text;
    if (!RunProgram(FloorProgram(r), FloorArguments(r, write), text, f.processSeconds))
        return false;
    if (!r.postgres)
        return std::sscanf(text.c_str(), "%lld %lld %ld %lld %lld", &f.nanoseconds, &f.cpuNanoseconds, &f.tables,
                           &f.values, &f.sum) == 5;
    return std::sscanf(text.c_str(), "%lld %lld %ld %lld %ld %lld %lld %ld %ld", &f.nanoseconds, &f.cpuNanoseconds,
                       &f.tables, &f.values, &f.roundTrips, &f.writeNanoseconds, &f.writeCpuNanoseconds, &f.rows,
                       &f.writeRoundTrips) == 9;
}

// --- round trips on the cluster, counted in the server's log --------------------

// A statement on the record's database as its owner (the cluster's
// superuser of the benchmark), run by the cluster's floor program; false
// when it fails. This program does not load libpq: its child's first opening
// on SQLite would pay for loading it.
bool RunOnCluster(const FullRecord& r, const std::string& sql)
{
    std::string text;
    double seconds = 0;
    return RunProgram("bench_record_pgfloor", {ConnectionString(r), "sql", sql}, text, seconds);
}

// The round trips of a program's run on the record's database, from the
// server's log (VANTA_BENCH_PG_LOG) with every statement of the database's
// new sessions logged (log_min_duration_statement 0): each execution of a
// prepared or unnamed statement ("execute"), each statement sent as text
// ("statement:"), and each statement prepared by name ("parse" but for
// <unnamed>, which goes with its execution in one message). The connection's
// own start is not counted. -1 when it cannot be counted.
long LoggedRoundTrips(const FullRecord& r, const char* program, const std::vector<std::string>& args)
{
    const char* log = std::getenv("VANTA_BENCH_PG_LOG");
    const std::string database = "\"" + r.databaseId + "\"";
    if (!log || !*log || ConnectionString(r).empty() ||
        !RunOnCluster(r, "ALTER DATABASE " + database + " SET log_min_duration_statement = 0"))
        return -1;
    std::ifstream before(log, std::ios::ate);
    const std::streamoff from = before ? static_cast<std::streamoff>(before.tellg()) : -1;
    std::string text;
    double seconds = 0;
    const bool ran = from >= 0 && RunProgram(program, args, text, seconds);
    RunOnCluster(r, "ALTER DATABASE " + database + " RESET log_min_duration_statement");
    if (!ran)
        return -1;
    std::ifstream in(log);
    in.seekg(from);
    long trips = 0;
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find("duration: ");
        // The statement that ends the logging is logged too (its session
        // began while the logging was on): the program's statements are
        // those before it.
        if (line.find("RESET log_min_duration_statement") != std::string::npos)
            break;
        if (at == std::string::npos)
            continue;
        const std::string rest = line.substr(at);
        if (rest.find(" ms  execute ") != std::string::npos || rest.find(" ms  statement: ") != std::string::npos ||
            (rest.find(" ms  parse ") != std::string::npos && rest.find(" ms  parse <unnamed>") == std::string::npos))
            ++trips;
    }
    return trips;
}

// The round trips of the data model's opening and save of the record on the
// cluster (the save: an opening and a save, less the opening), and of the
// floor's reading and write counted the same way as a check of the count;
// each -1 when it cannot be counted.
struct RoundTrips {
    long open = -1, save = -1, floorRead = -1, floorWrite = -1;
};

const RoundTrips& ClusterRoundTrips(const FullRecord& r)
{
    static const RoundTrips trips = [&r] {
        RoundTrips t;
        std::vector<std::string> save = ChildArguments(r);
        save.insert(save.end(), {"saves", "1"});
        t.open = LoggedRoundTrips(r, "bench_record", ChildArguments(r));
        const long both = LoggedRoundTrips(r, "bench_record", save);
        t.save = t.open >= 0 && both >= 0 ? both - t.open : -1;
        t.floorRead = LoggedRoundTrips(r, FloorProgram(r), FloorArguments(r, false));
        const long floorBoth = LoggedRoundTrips(r, FloorProgram(r), FloorArguments(r, true));
        t.floorWrite = t.floorRead >= 0 && floorBoth >= 0 ? floorBoth - 2 * t.floorRead : -1;
        return t;
    }();
    return trips;
}

// Each iteration opens the record in a child and, beside it, reads it in the
// floor's process, so that the two processes are measured at the same times;
// the manual time is the child's opening, process_ms its whole process and
// floor_ratio that over the floor's whole process.
void BM_FirstOpen(benchmark::State& state, bool postgres)
{
    FullRecord* r = CheckedRecord(state, postgres);
    if (!r)
        return;
    ChildFigures f;
    FloorFigures floor;
    double processTotal = 0, cpuTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        if (!RunChild(*r, f)) {
            state.SkipWithError("the child process did not open the record");
            g_failed = true;
            return;
        }
        state.SetIterationTime(static_cast<double>(f.nanoseconds) * 1e-9);
        processTotal += f.processSeconds;
        cpuTotal += static_cast<double>(f.cpuNanoseconds) * 1e-9;
        state.PauseTiming();
        if (!RunFloor(*r, floor)) {
            state.SkipWithError("the floor's process did not read the record");
            g_failed = true;
            return;
        }
        floorTotal += floor.processSeconds;
        state.ResumeTiming();
    }
    state.counters["objects"] = f.objects;
    state.counters["heap_MB"] = static_cast<double>(f.heap) / (1024.0 * 1024.0);
    state.counters["resident_MB"] = static_cast<double>(f.resident) / (1024.0 * 1024.0);
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["process_ms"] = benchmark::Counter(processTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["floor_process_ms"] = benchmark::Counter(floorTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["floor_ratio"] = floorTotal > 0 ? processTotal / floorTotal : 0;
    if (postgres) {
        state.counters["round_trips"] = static_cast<double>(f.roundTrips);
        state.counters["logged_statements"] = static_cast<double>(ClusterRoundTrips(*r).open);
        state.counters["floor_round_trips"] = static_cast<double>(floor.roundTrips);
    }
}

// The floor alone: its reading as the manual time, its whole process, the
// tables and values it read (and on the cluster its round trips, as it
// counts them and as the server's log does).
void BM_FirstOpenFloor(benchmark::State& state, bool postgres)
{
    FullRecord* r = CheckedRecord(state, postgres);
    if (!r)
        return;
    FloorFigures f;
    double processTotal = 0, cpuTotal = 0;
    for (auto _ : state) {
        if (!RunFloor(*r, f)) {
            state.SkipWithError("the floor's process did not read the record");
            g_failed = true;
            return;
        }
        state.SetIterationTime(static_cast<double>(f.nanoseconds) * 1e-9);
        processTotal += f.processSeconds;
        cpuTotal += static_cast<double>(f.cpuNanoseconds) * 1e-9;
    }
    state.counters["tables"] = static_cast<double>(f.tables);
    state.counters["values"] = static_cast<double>(f.values);
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["process_ms"] = benchmark::Counter(processTotal * 1e3, benchmark::Counter::kAvgIterations);
    if (postgres) {
        state.counters["round_trips"] = static_cast<double>(f.roundTrips);
        state.counters["logged_round_trips"] = static_cast<double>(ClusterRoundTrips(*r).floorRead);
    }
}

// The floor of the save on the cluster: the plain program's write of the
// same rows (one transaction, a statement per table and per row), timed by
// the program itself on its open connection.
void BM_SaveFloor(benchmark::State& state)
{
    FullRecord* r = CheckedRecord(state, true);
    if (!r)
        return;
    FloorFigures f;
    double cpuTotal = 0;
    for (auto _ : state) {
        if (!RunFloor(*r, f, true)) {
            state.SkipWithError("the floor's process did not write the record's rows back");
            g_failed = true;
            return;
        }
        state.SetIterationTime(static_cast<double>(f.writeNanoseconds) * 1e-9);
        cpuTotal += static_cast<double>(f.writeCpuNanoseconds) * 1e-9;
    }
    state.counters["rows"] = static_cast<double>(f.rows);
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["round_trips"] = static_cast<double>(f.writeRoundTrips);
    state.counters["logged_round_trips"] = static_cast<double>(ClusterRoundTrips(*r).floorWrite);
}

// --- in the same process -----------------------------------------------------------

void BM_SecondOpen(benchmark::State& state, bool postgres)
{
    FullRecord* r = CheckedRecord(state, postgres);
    if (!r)
        return;
    FreshRegistry();
    CRvDataModelCtrl ctrl(0, r->map.c_str());
    ctrl.DBInitialize(r->server.c_str(), r->databaseId.c_str());
    if (!ctrl.CreateOpenData(r->key)) {
        state.SkipWithError("the record does not open");
        return;
    }
    ctrl.DestroyAll();
    int objects = 0;
    for (auto _ : state) {
        if (!ctrl.CreateOpenData(r->key)) {
            state.SkipWithError("the record does not open");
            return;
        }
        state.PauseTiming();
        CWordArray ids;
        CIDObject::zGetInstanceID(ids);
        objects = static_cast<int>(ids.GetSize());
        ctrl.DestroyAll();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}

void BM_FullRecalc(benchmark::State& state)
{
    const std::unique_ptr<OpenRecord> open = OpenedRecord(state);
    if (!open)
        return;
    const CCmxIsValueBCD tax = CIDObject::zGetBCDValue(kTaxDue, 0);
    for (auto _ : state) {
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
    }
    if (!(CIDObject::zGetBCDValue(kTaxDue, 0) == tax)) {
        state.SkipWithError("the full recalculation changed the tax due of the opened record");
        g_failed = true;
    }
}

// The view of the benchmark: the fields it is told of, counted.
class CountingView : public CCmxMessageL {
public:
    CountingView() { m_pMsg = this; }
    ~CountingView() override { m_pMsg = nullptr; }
    void OnUpdateValue(int) override
    {
        CIDIdxArray changed;
        CIDObject::zGetUpdateViewData(changed);
        for (INT_PTR i = 0; i < changed.GetSize(); ++i) {
            ++fields;
            totalSeen = totalSeen || changed[i].GetID() == kTotalIncome;
            taxSeen = taxSeen || changed[i].GetID() == kTaxDue;
        }
    }
    void OnUpdateValue(int, int, int) override {}
    long fields = 0;
    bool totalSeen = false;
    bool taxSeen = false;
};

void BM_Keystroke(benchmark::State& state)
{
    const std::unique_ptr<OpenRecord> open = OpenedRecord(state);
    if (!open)
        return;
    CIDModeScope on(CIDModeScope::AutoCalc, 1);
    CIDObject::zSetUpdateViewMode(1);
    CountingView view;
    long n = 0, fields = 0;
    bool totalEvery = true, taxLast = false;
    for (auto _ : state) {
        view.fields = 0;
        view.totalSeen = false;
        view.taxSeen = false;
        CIDObject::zSetBCDValue(kSales, 0, CCmxIsValueBCD(n % 2 ? 1000000 : 1100000));
        ++n;
        fields = view.fields;
        totalEvery = totalEvery && view.totalSeen;
        taxLast = view.taxSeen;
    }
    CIDObject::zSetUpdateViewMode(0);
    state.counters["fields_changed"] = static_cast<double>(fields);
    // With every form selected the return is filed with page 4 (a loss
    // return), whose taxable income and tax stay empty or 0: the keystroke
    // reaches the return's total income, and its tax only when that changes
    // (tax_changed: at the last keystroke).
    state.counters["tax_changed"] = taxLast ? 1 : 0;
    if (!totalEvery) {
        state.SkipWithError("a typed sales amount did not reach the return's total income");
        g_failed = true;
    }
}

// The view of a keystroke: counts the fields it is told of and the rows of
// the business statement's separate sheet among them.
void BM_KeystrokeDepreciation(benchmark::State& state)
{
    const std::unique_ptr<OpenRecord> open = OpenedRecord(state);
    if (!open)
        return;
    CIDModeScope on(CIDModeScope::AutoCalc, 1);
    CIDObject::zSetUpdateViewMode(1);
    CountingView view;
    long fields = 0;
    for (auto _ : state) {
        view.fields = 0;
        DepreciationKeystrokes(1);
        fields = view.fields;
    }
    CIDObject::zSetUpdateViewMode(0);
    state.counters["fields_changed"] = static_cast<double>(fields);
    state.counters["depreciation_rows"] = CIDObject::zGetArraySize(kDepreciationRows);
    state.counters["sheet_rows"] = RvRowCount(kDepreciationSheet);
}

void BM_Save(benchmark::State& state, bool postgres)
{
    const std::unique_ptr<OpenRecord> open = OpenedRecord(state, postgres);
    if (!open)
        return;
    long long trips = 0;
    for (auto _ : state) {
        const long long before = ArnwPgRoundTrips();
        if (!open->Ctrl().WriteAll(0)) {
            state.SkipWithError(("the record is not saved: " + LastError()).c_str());
            g_failed = true;
            return;
        }
        trips = ArnwPgRoundTrips() - before;
    }
    if (postgres) {
        state.counters["round_trips"] = static_cast<double>(trips);
        state.counters["logged_statements"] =
            static_cast<double>(ClusterRoundTrips(*CheckedRecord(state, true)).save);
    }
}

void BM_Export(benchmark::State& state)
{
    const std::unique_ptr<OpenRecord> open = OpenedRecord(state);
    if (!open)
        return;
    const std::string path = TheRecord().folder + "/full.XML";
    for (auto _ : state)
        if (!CRvToKqExport().Export(path.c_str(), 3)) {
            state.SkipWithError(("the record is not exported: " + LastError()).c_str());
            g_failed = true;
            return;
        }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    state.counters["bytes"] = static_cast<double>(in.tellg());
}

// --- the limits of the calculation: the record's graph over flat arrays ------------

// The record's graph as the registry holds it after the opening: each ID's
// rows, its read list, a value slot per row, and the calculated IDs with
// every ID after the IDs it reads.
struct FlatGraph {
    std::vector<int> rows;   // by ID: row count (a single ID 1), 0 without an object
    std::vector<int> first;  // by ID: its first value slot
    std::vector<std::vector<int>> reads;
    std::vector<std::vector<int>> readers;
    std::vector<int> order;  // the calculated IDs, readers after what they read
    std::vector<__int128> values;
    long calcObjects = 0;

    // A calculation of (id, row): the sum of what it reads, modulo
    // 1,000,003 so that the values stay small. A single ID reading a
    // repeating one adds up its rows; an ID with as many rows as the one
    // it reads reads its own row; otherwise row 0.
    void Calc(int id, int row)
    {
        __int128 sum = 0;
        for (int x : reads[static_cast<std::size_t>(id)]) {
            const int n = rows[static_cast<std::size_t>(x)];
            const __int128* v = values.data() + first[static_cast<std::size_t>(x)];
            if (n == 0)
                continue;
            if (rows[static_cast<std::size_t>(id)] == 1 && n > 1)
                for (int k = 0; k < n; ++k)
                    sum += v[k];
            else
                sum += v[n == rows[static_cast<std::size_t>(id)] ? row : 0];
        }
        values[static_cast<std::size_t>(first[static_cast<std::size_t>(id)] + row)] = sum % 1000003;
    }
    void CalcID(int id)
    {
        for (int row = 0; row < rows[static_cast<std::size_t>(id)]; ++row)
            Calc(id, row);
    }
};

FlatGraph TakeGraph()
{
    FlatGraph g;
    CWordArray ids;
    CIDObject::zGetInstanceID(ids);
    int maxID = 0;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        maxID = std::max(maxID, static_cast<int>(ids[i]));
    const std::size_t slots = static_cast<std::size_t>(maxID) + 1;
    g.rows.assign(slots, 0);
    g.first.assign(slots, 0);
    g.reads.assign(slots, {});
    g.readers.assign(slots, {});
    int next = 0;
    for (std::size_t id = 0; id < slots; ++id) {
        const int i = static_cast<int>(id);
        CIDObject* any = CIDObject::zGetGrowIDObject(i);
        if (!any)
            any = CIDObject::zGetIDObject(i, 0);
        if (!any)
            continue;
        g.rows[id] = CIDObject::zIsGrowType(i) ? CIDObject::zGetArraySize(i) : 1;
        g.first[id] = next;
        next += g.rows[id];
        if (const CWordArray* list = any->GetRelation())
            for (INT_PTR k = 0; k < list->GetSize(); ++k)
                if (static_cast<std::size_t>((*list)[k]) < slots && (*list)[k] != i)
                    g.reads[id].push_back((*list)[k]);
    }
    for (std::size_t id = 0; id < slots; ++id)
        for (int x : g.reads[id])
            g.readers[static_cast<std::size_t>(x)].push_back(static_cast<int>(id));
    // Each calculated ID after the IDs it reads (a depth-first walk in ID
    // order; a cycle is cut where the walk meets it again).
    std::vector<char> state(slots, 0);
    std::vector<std::pair<int, std::size_t>> stack;
    for (std::size_t id = 0; id < slots; ++id) {
        if (g.reads[id].empty() || state[id])
            continue;
        stack.push_back({static_cast<int>(id), 0});
        state[id] = 1;
        while (!stack.empty()) {
            auto& [at, k] = stack.back();
            const std::vector<int>& list = g.reads[static_cast<std::size_t>(at)];
            if (k < list.size()) {
                const int x = list[k++];
                if (!state[static_cast<std::size_t>(x)] && !g.reads[static_cast<std::size_t>(x)].empty()) {
                    state[static_cast<std::size_t>(x)] = 1;
                    stack.push_back({x, 0});
                }
                continue;
            }
            g.order.push_back(at);
            g.calcObjects += g.rows[static_cast<std::size_t>(at)];
            stack.pop_back();
        }
    }
    g.values.assign(static_cast<std::size_t>(next), 0);
    for (std::size_t id = 0; id < slots; ++id)
        if (g.reads[id].empty())
            for (int row = 0; row < g.rows[id]; ++row)
                g.values[static_cast<std::size_t>(g.first[id] + row)] =
                    CIDObject::zGetBCDValue(static_cast<int>(id), row).GetInt() % 1000003;
    return g;
}

// The graph of the record as an opening leaves it; false (the benchmark
// failed) when the record does not open.
bool RecordGraph(benchmark::State& state, FlatGraph& g)
{
    const std::unique_ptr<OpenRecord> open = OpenedRecord(state);
    if (!open)
        return false;
    g = TakeGraph();
    return true;
}

// The calculated IDs that depend on id, in the order of calculation.
std::vector<int> Dependents(const FlatGraph& g, int id)
{
    std::vector<char> hit(g.rows.size(), 0);
    std::vector<int> todo = {id};
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        for (int reader : g.readers[static_cast<std::size_t>(at)])
            if (!hit[static_cast<std::size_t>(reader)]) {
                hit[static_cast<std::size_t>(reader)] = 1;
                todo.push_back(reader);
            }
    }
    std::vector<int> out;
    for (int x : g.order)
        if (hit[static_cast<std::size_t>(x)])
            out.push_back(x);
    return out;
}

void BM_FullRecalcLimit(benchmark::State& state)
{
    FlatGraph g;
    if (!RecordGraph(state, g))
        return;
    for (auto _ : state) {
        for (int id : g.order)
            g.CalcID(id);
        benchmark::DoNotOptimize(g.values.data());
    }
    long reads = 0;
    for (int id : g.order)
        reads += static_cast<long>(g.reads[static_cast<std::size_t>(id)].size()) * g.rows[static_cast<std::size_t>(id)];
    state.counters["calculated_ids"] = static_cast<double>(g.order.size());
    state.counters["calculations"] = static_cast<double>(g.calcObjects);
    state.counters["reads"] = static_cast<double>(reads);
}

void BM_KeystrokeLimit(benchmark::State& state)
{
    FlatGraph g;
    if (!RecordGraph(state, g))
        return;
    const std::vector<int> dependents = Dependents(g, kSales);
    bool totalReached = false;
    long calculations = 0;
    for (int id : dependents) {
        totalReached = totalReached || id == kTotalIncome;
        calculations += g.rows[static_cast<std::size_t>(id)];
    }
    long n = 0;
    for (auto _ : state) {
        g.values[static_cast<std::size_t>(g.first[kSales])] = n++ % 2 ? 1000000 : 1100000;
        for (int id : dependents)
            g.CalcID(id);
        benchmark::DoNotOptimize(g.values.data());
    }
    state.counters["calculated_ids"] = static_cast<double>(dependents.size());
    state.counters["calculations"] = static_cast<double>(calculations);
    if (!totalReached) {
        state.SkipWithError("the read lists do not lead from the sales amount to the return's total income");
        g_failed = true;
    }
}

// --- the limits of the open and the save: a plain loop at the sqlite3 interface ----

// One stored value as SQLite gives it.
struct Cell {
    int type = SQLITE_NULL;
    sqlite3_int64 integer = 0;
    double real = 0;
    std::string text;
    bool operator==(const Cell&) const = default;
};
struct TableRows {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;
    bool operator==(const TableRows&) const = default;
};

// The record tables of the groups the opening creates, as they are in the
// file (the tables with a data-key column).
std::vector<std::string> RecordTables(sqlite3* db)
{
    std::set<std::string> inFile;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) p "
                           "WHERE m.type = 'table' AND p.name = 'VqDataKey'",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        inFile.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    std::vector<std::string> groups = FixedGroups();
    for (const std::string& g : SheetGroups())
        groups.push_back(g);
    std::vector<std::string> tables;
    std::set<std::string> seen;
    for (const std::string& g : groups)
        for (const std::string& m : GroupMembers(g.c_str()))
            if (inFile.count(m) && seen.insert(m).second)
                tables.push_back(m);
    return tables;
}

using bench_floor::Quoted;

// Reads every row of the key of each table, every column copied out.
long ReadRows(sqlite3* db, const std::vector<std::string>& tables, long key, std::vector<TableRows>* keep)
{
    long values = 0;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const std::string& t : tables) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM " + Quoted(t) + " WHERE VqDataKey = ?").c_str(), -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, key);
        TableRows table;
        table.name = t;
        const int columns = sqlite3_column_count(st);
        for (int c = 0; c < columns; ++c)
            table.columns.push_back(sqlite3_column_name(st, c));
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<Cell> row(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                Cell& cell = row[static_cast<std::size_t>(c)];
                cell.type = sqlite3_column_type(st, c);
                switch (cell.type) {
                case SQLITE_INTEGER: cell.integer = sqlite3_column_int64(st, c); break;
                case SQLITE_FLOAT: cell.real = sqlite3_column_double(st, c); break;
                case SQLITE_NULL: break;
                case SQLITE_BLOB:  // an enciphered value: its bytes as they are
                    cell.text.assign(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                     static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                    break;
                default:
                    cell.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                     static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                }
            }
            values += columns;
            table.rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        if (keep)
            keep->push_back(std::move(table));
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return values;
}

// Deletes the key's rows of each table and inserts them again, in one
// transaction; false when a step fails.
bool WriteRows(sqlite3* db, const std::vector<TableRows>& tables, long key)
{
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const TableRows& t : tables) {
        sqlite3_stmt* del = nullptr;
        sqlite3_prepare_v2(db, ("DELETE FROM " + Quoted(t.name) + " WHERE VqDataKey = ?").c_str(), -1, &del, nullptr);
        sqlite3_bind_int64(del, 1, key);
        ok = ok && sqlite3_step(del) == SQLITE_DONE;
        sqlite3_finalize(del);
        if (t.rows.empty())
            continue;
        const std::string sql = bench_floor::InsertStatement(t.name, t.columns, false);
        sqlite3_stmt* ins = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &ins, nullptr);
        for (const std::vector<Cell>& row : t.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const int at = static_cast<int>(c) + 1;
                const Cell& cell = row[c];
                switch (cell.type) {
                case SQLITE_INTEGER: sqlite3_bind_int64(ins, at, cell.integer); break;
                case SQLITE_FLOAT: sqlite3_bind_double(ins, at, cell.real); break;
                case SQLITE_NULL: sqlite3_bind_null(ins, at); break;
                case SQLITE_BLOB:
                    sqlite3_bind_blob(ins, at, cell.text.data(), static_cast<int>(cell.text.size()), SQLITE_STATIC);
                    break;
                default:
                    sqlite3_bind_text(ins, at, cell.text.data(), static_cast<int>(cell.text.size()), SQLITE_STATIC);
                }
            }
            ok = ok && sqlite3_step(ins) == SQLITE_DONE;
            sqlite3_reset(ins);
        }
        sqlite3_finalize(ins);
    }
    return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

// A connection of its own to the record's database file, or null (the
// benchmark failed); r the record.
sqlite3* RecordFile(benchmark::State& state, FullRecord*& r)
{
    r = CheckedRecord(state);
    if (!r)
        return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(r->database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        state.SkipWithError("the database file does not open");
        g_failed = true;
        return nullptr;
    }
    sqlite3_busy_timeout(db, 5000);
    return db;
}

long RowCount(const std::vector<TableRows>& tables)
{
    long rows = 0;
    for (const TableRows& t : tables)
        rows += static_cast<long>(t.rows.size());
    return rows;
}

void BM_OpenLimit(benchmark::State& state)
{
    FullRecord* r = nullptr;
    sqlite3* db = RecordFile(state, r);
    if (!db)
        return;
    const std::vector<std::string> tables = RecordTables(db);
    long values = 0;
    for (auto _ : state)
        values = ReadRows(db, tables, r->key, nullptr);
    sqlite3_close(db);
    state.counters["tables"] = static_cast<double>(tables.size());
    state.counters["values"] = static_cast<double>(values);
}

void BM_SaveLimit(benchmark::State& state)
{
    FullRecord* r = nullptr;
    sqlite3* db = RecordFile(state, r);
    if (!db)
        return;
    std::vector<TableRows> rows;
    ReadRows(db, RecordTables(db), r->key, &rows);
    const long stored = RowCount(rows);
    for (auto _ : state)
        if (!WriteRows(db, rows, r->key)) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
    // What it wrote reads back as it was, table by table and row by row,
    // each value of its own storage class (an enciphered value stays a
    // blob), so that the record opens after it.
    std::vector<TableRows> back;
    ReadRows(db, RecordTables(db), r->key, &back);
    sqlite3_close(db);
    state.counters["rows"] = static_cast<double>(stored);
    if (back != rows) {
        state.SkipWithError("the loop's write does not read back the rows it wrote");
        g_failed = true;
    }
}

// --- an office's saves on one server ----------------------------------------------

// One desktop of an office: takes the record as the programs do (the record
// list's store opened on the database and the record locked through it),
// opens it, types the business statement's sales, saves it and closes it,
// again and again until `until` (CLOCK_MONOTONIC nanoseconds, one clock for
// every process of the machine). Writes the records saved whose save ended
// within [from, until], every record taken and the round trips of all
// (ArnwPgRoundTrips). With turns > 0 it takes the record that many times
// instead and writes a line for each: the times of its start and of the
// ends of its four steps, and its round trips.
int OfficeChild(const char* server, const char* database, const char* key, const char* map, long long from,
                long long until, long turns = 0)
{
    FreshRegistry();
    const std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CRvDataModelCtrl ctrl(0, map);
    ctrl.DBInitialize(server, database);
    const long dataKey = std::atol(key);
    const long long tripsBefore = ArnwPgRoundTrips();
    long saved = 0, taken = 0;
    while (turns > 0 ? taken < turns : Now() < until) {
        long long times[5];
        const long long trips = ArnwPgRoundTrips();
        times[0] = Now();
        CRvRecordStore::Error error;
        std::shared_ptr<void> lock;
        if (!store->Open(server, database, error) || !(lock = store->Lock(dataKey, error))) {
            std::fprintf(stderr, "the record is not taken: %s\n", error.message.GetString());
            return 1;
        }
        times[1] = Now();
        if (!ctrl.CreateOpenData(dataKey)) {
            std::fprintf(stderr, "the record does not open: %s\n", LastError().c_str());
            return 1;
        }
        times[2] = Now();
        {
            CIDModeScope on(CIDModeScope::AutoCalc, 1);
            CIDObject::zSetBCDValue(kSales, 0, CCmxIsValueBCD(taken % 2 ? 1000000 : 1100000));
        }
        if (!ctrl.WriteAll(0)) {
            std::fprintf(stderr, "the record is not saved: %s\n", LastError().c_str());
            return 1;
        }
        times[3] = Now();
        ctrl.DestroyAll();
        lock.reset();
        times[4] = Now();
        ++taken;
        saved += times[3] >= from && times[3] <= until;
        if (turns > 0)
            std::printf("%lld %lld %lld %lld %lld %lld\n", times[0], times[1], times[2], times[3], times[4],
                        ArnwPgRoundTrips() - trips);
    }
    if (turns <= 0)
        std::printf("%ld %ld %lld\n", saved, taken, ArnwPgRoundTrips() - tripsBefore);
    std::fflush(stdout);
    std::_Exit(0);
}

// The CPU seconds of the server's processes that have ended (its main
// process's children's, from /proc), or -1 when the server is not known
// (VANTA_BENCH_PG_PIDFILE, scripts/bench-cluster.sh).
double ServerChildrenSeconds()
{
    const char* pidFile = std::getenv("VANTA_BENCH_PG_PIDFILE");
    long pid = 0;
    if (!pidFile || !(std::ifstream(pidFile) >> pid) || pid <= 0)
        return -1;
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t after = stat.rfind(')');
    if (after == std::string::npos)
        return -1;
    // After the name: state, then fields 4 to 17 of proc(5), cutime and
    // cstime the last two.
    std::istringstream fields(stat.substr(after + 2));
    std::string field;
    long long ticks = 0;
    for (int i = 3; i <= 17 && fields >> field; ++i)
        if (i >= 16)
            ticks += std::atoll(field.c_str());
    return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The connections the server has let in since `from` (a place in its log;
// log_connections on), or -1.
long LoggedConnections(std::streamoff from)
{
    const char* log = std::getenv("VANTA_BENCH_PG_LOG");
    std::ifstream in(log ? log : "");
    if (!in || from < 0)
        return -1;
    in.seekg(from);
    long n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.find("connection authorized") != std::string::npos;
    return n;
}

std::streamoff LogEnd()
{
    const char* log = std::getenv("VANTA_BENCH_PG_LOG");
    std::ifstream in(log ? log : "", std::ios::ate);
    return in ? static_cast<std::streamoff>(in.tellg()) : -1;
}

struct OfficeFigures {
    long saved = 0, taken = 0;
    long long trips = 0;  // as each program counts its own
    double serverSeconds = -1;
    long connections = -1;
};

// N programs at once, each on a record of its own, counting from `warmUp`
// seconds after their start for `seconds`: the data model's desktops, or
// the plain client's (bench_record_pgfloor ... office).
bool RunOfficeRound(const std::vector<FullRecord>& records, std::size_t n, bool plain, int seconds,
                    OfficeFigures& f)
{
    constexpr long long kWarmUp = 3000000000LL;
    const long long from = Now() + kWarmUp, until = from + seconds * 1000000000LL;
    const double serverBefore = ServerChildrenSeconds();
    const std::streamoff logFrom = LogEnd();
    std::vector<StartedProgram> programs(n);
    bool ok = true;
    for (std::size_t i = 0; i < n && ok; ++i) {
        const FullRecord& r = records[i];
        std::vector<std::string> args =
            plain ? std::vector<std::string>{ConnectionString(r), std::to_string(r.key), "office", FloorMastersFile()}
                  : std::vector<std::string>{"--office-child", r.server, r.databaseId, std::to_string(r.key), r.map};
        args.push_back(std::to_string(from));
        args.push_back(std::to_string(until));
        ok = StartProgram(plain ? "bench_record_pgfloor" : "bench_record", args, programs[i]);
        if (!ok)
            programs.resize(i);
    }
    f = OfficeFigures();
    for (StartedProgram& p : programs) {
        std::string text;
        double wall = 0;
        long saved = 0, taken = 0;
        long long trips = 0;
        ok = FinishProgram(p, text, wall) && std::sscanf(text.c_str(), "%ld %ld %lld", &saved, &taken, &trips) == 3 &&
             ok;
        f.saved += saved;
        f.taken += taken;
        f.trips += trips;
    }
    // The server's processes of the round end with their connections.
    ::usleep(500000);
    const double serverAfter = ServerChildrenSeconds();
    if (serverBefore >= 0 && serverAfter >= 0)
        f.serverSeconds = serverAfter - serverBefore;
    f.connections = LoggedConnections(logFrom);
    return ok;
}

// --- the same turn through a slow link ---------------------------------------------

// The service file's lines of one service (key=value), in their order.
std::vector<std::pair<std::string, std::string>> ServiceLines(const std::string& file, const std::string& service)
{
    std::vector<std::pair<std::string, std::string>> lines;
    std::ifstream in(file);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == '[') {
            inside = line == "[" + service + "]";
            continue;
        }
        const std::size_t eq = line.find('=');
        if (inside && eq != std::string::npos)
            lines.push_back({line.substr(0, eq), line.substr(eq + 1)});
    }
    return lines;
}

// A relay of a 20 ms round trip before the cluster, and a service of the
// cluster's service file that reaches the cluster through it
// (<service>_relay, in a copy of the file in the record's folder, with the
// password file's line for the relay's port when the cluster asks for one):
// the environment of the programs started while it lives names the copies.
class SlowLink {
public:
    ~SlowLink()
    {
        for (const auto& [name, value] : m_saved)
            value.empty() ? ::unsetenv(name.c_str()) : ::setenv(name.c_str(), value.c_str(), 1);
        m_relay.Stop();
    }

    // False when the cluster is not named by a service file.
    bool Start(const FullRecord& r, long long delayNanoseconds)
    {
        const char* file = std::getenv("PGSERVICEFILE");
        if (!file || r.server.rfind("pg:", 0) != 0)
            return false;
        const std::string service = r.server.substr(3);
        const auto lines = ServiceLines(file, service);
        std::string host, port = "5432";
        for (const auto& [k, v] : lines) {
            if (k == "host")
                host = v;
            if (k == "port")
                port = v;
        }
        bench_relay::Upstream up;
        if (!host.empty() && host[0] == '/')
            up.socketPath = host + "/.s.PGSQL." + port;
        else
            up.port = std::atoi(port.c_str());
        if (!m_relay.Start(up, delayNanoseconds))
            return false;
        const std::string relayPort = std::to_string(m_relay.Port());
        m_service = service + "_relay";
        std::ifstream in(file);
        std::string copy((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        copy += "\n[" + m_service + "]\n";
        for (const auto& [k, v] : lines) {
            std::string value = v;
            if (k == "port")
                value = relayPort;
            else if (k == "host" && !up.socketPath.empty())
                value = "127.0.0.1";  // the relay listens on TCP
            copy += k + "=" + value + "\n";
        }
        const auto has = [&lines](const char* key) {
            return std::any_of(lines.begin(), lines.end(), [key](const auto& l) { return l.first == key; });
        };
        if (up.socketPath.empty() && !has("hostaddr"))
            copy += "hostaddr=127.0.0.1\n";
        if (!has("port"))
            copy += "port=" + relayPort + "\n";
        const std::string serviceFile = r.folder + "/relay-service.conf";
        if (!(std::ofstream(serviceFile, std::ios::trunc) << copy))
            return false;
        Set("PGSERVICEFILE", serviceFile);
        if (const char* pass = std::getenv("PGPASSFILE")) {
            // host:port:database:user:password, the relay's port beside the
            // cluster's.
            std::ifstream passIn(pass);
            std::string lines2;
            for (std::string line; std::getline(passIn, line);) {
                lines2 += line + "\n";
                const std::size_t a = line.find(':'), b = a == std::string::npos ? a : line.find(':', a + 1);
                if (b != std::string::npos && line.substr(a + 1, b - a - 1) == port)
                    lines2 += line.substr(0, a + 1) + relayPort + line.substr(b) + "\n";
            }
            const std::string passFile = r.folder + "/relay-pgpass";
            const mode_t was = ::umask(077);
            const bool written = static_cast<bool>(std::ofstream(passFile, std::ios::trunc) << lines2);
            ::umask(was);
            if (!written)
                return false;
            Set("PGPASSFILE", passFile);
        }
        return true;
    }

    // The record as reached through the relay.
    FullRecord Through(const FullRecord& r) const
    {
        FullRecord far = r;
        far.server = "pg:" + m_service;
        return far;
    }
    bench_relay::Relay& Relay() { return m_relay; }

private:
    void Set(const char* name, const std::string& value)
    {
        const char* was = std::getenv(name);
        m_saved.push_back({name, was ? was : ""});
        ::setenv(name, value.c_str(), 1);
    }

    bench_relay::Relay m_relay;
    std::string m_service;
    std::vector<std::pair<std::string, std::string>> m_saved;
};

// The steps of a turn: taking the record, opening it, typing and saving,
// closing it; and the whole turn.
constexpr int kSteps = 4;
constexpr const char* kStepNames[kSteps] = {"take", "open", "save", "close"};

struct TurnFigures {
    double ms[kSteps + 1] = {};          // medians, the turn's last
    double relayTrips[kSteps + 1] = {};  // the relay's count, a turn
    double ownTrips = 0;                 // the program's own count, a turn
    long turns = 0;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// `turns` turns of one program (the data model's desktop, or the plain
// client) on the record; the first (its connection and statements made)
// left out of the figures. With a relay, its round trips in each step.
bool RunTurns(const FullRecord& r, bool plain, long turns, bench_relay::Relay* relay, TurnFigures& f)
{
    const std::vector<std::string> args =
        plain ? std::vector<std::string>{ConnectionString(r), std::to_string(r.key), "turns", FloorMastersFile(),
                                         std::to_string(turns)}
              : std::vector<std::string>{"--turns-child",       r.server, r.databaseId,
                                         std::to_string(r.key), r.map,    std::to_string(turns)};
    std::string text;
    double seconds = 0;
    if (!RunProgram(plain ? "bench_record_pgfloor" : "bench_record", args, text, seconds))
        return false;
    std::istringstream lines(text);
    std::vector<double> ms[kSteps + 1];
    double relayTrips[kSteps + 1] = {}, own = 0;
    long n = 0;
    for (std::string line; std::getline(lines, line); ++n) {
        long long t[kSteps + 1] = {}, trips = 0;
        if (std::sscanf(line.c_str(), "%lld %lld %lld %lld %lld %lld", &t[0], &t[1], &t[2], &t[3], &t[4], &trips) != 6)
            return false;
        if (n == 0)
            continue;
        for (int s = 0; s < kSteps; ++s) {
            ms[s].push_back(static_cast<double>(t[s + 1] - t[s]) * 1e-6);
            if (relay)
                relayTrips[s] += static_cast<double>(relay->Trips(t[s], t[s + 1]));
        }
        ms[kSteps].push_back(static_cast<double>(t[kSteps] - t[0]) * 1e-6);
        if (relay)
            relayTrips[kSteps] += static_cast<double>(relay->Trips(t[0], t[kSteps]));
        own += static_cast<double>(trips);
    }
    if (n != turns || n < 2)
        return false;
    f = TurnFigures();
    f.turns = n - 1;
    for (int s = 0; s <= kSteps; ++s) {
        f.ms[s] = Median(ms[s]);
        f.relayTrips[s] = relayTrips[s] / static_cast<double>(f.turns);
    }
    f.ownTrips = own / static_cast<double>(f.turns);
    return true;
}

// The data model's desktop and the plain client, one after the other, each
// `turns` turns on the record through a relay that holds each chunk
// `delayMs` each way; printed as a table. False when it cannot run.
bool RunSlowLink(const FullRecord& r, long turns, int delayMs)
{
    SlowLink link;
    if (!link.Start(r, delayMs * 1000000LL)) {
        std::fprintf(stderr, "bench_record: no relay before the cluster\n");
        return false;
    }
    const FullRecord far = link.Through(r);
    TurnFigures ours, plain, oursNear, plainNear;
    if (!RunTurns(far, false, turns, &link.Relay(), ours) || !RunTurns(far, true, turns, &link.Relay(), plain) ||
        !RunTurns(r, false, turns, nullptr, oursNear) || !RunTurns(r, true, turns, nullptr, plainNear)) {
        std::fprintf(stderr, "bench_record: the turns through the relay failed\n");
        return false;
    }
    std::printf(
        "a turn through a link of a %d ms round trip (bench/BenchRelay.h), and beside the server, one desktop,\n"
        "turns 2 to %ld, medians:\n",
        2 * delayMs, turns);
    std::printf("%-15s %9s %9s %9s %9s %9s %12s %20s\n", "client", "take ms", "open ms", "save ms", "close ms",
                "turn ms", "trips/turn", "relay trips/step");
    const std::pair<const char*, const TurnFigures*> rows[] = {{"project, link", &ours},
                                                               {"floor, link", &plain},
                                                               {"project, beside", &oursNear},
                                                               {"floor, beside", &plainNear}};
    for (const auto& [name, f] : rows) {
        char steps[64] = "";
        char trips[32];
        if (f == &ours || f == &plain) {
            std::snprintf(steps, sizeof steps, "%.0f/%.0f/%.0f/%.0f", f->relayTrips[0], f->relayTrips[1],
                          f->relayTrips[2], f->relayTrips[3]);
            std::snprintf(trips, sizeof trips, "%.0f/%.0f", f->relayTrips[kSteps], f->ownTrips);
        } else {
            std::snprintf(trips, sizeof trips, "-/%.0f", f->ownTrips);
        }
        std::printf("%-15s %9.0f %9.0f %9.0f %9.0f %9.0f %12s %20s\n", name, f->ms[0], f->ms[1], f->ms[2], f->ms[3],
                    f->ms[4], trips, steps);
    }
    std::printf("(trips/turn: counted at the relay / by the program itself; steps: %s/%s/%s/%s)\n\n", kStepNames[0],
                kStepNames[1], kStepNames[2], kStepNames[3]);
    std::fflush(stdout);
    return true;
}

// --- the plain client does the data model's work -----------------------------------

// The rows of a question on the record's database, each a vector of its
// values; false when it fails.
bool AskCluster(const FullRecord& r, const std::string& sql, std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    double seconds = 0;
    if (!RunProgram("bench_record_pgfloor", {ConnectionString(r), "rows", sql}, text, seconds))
        return false;
    rows.clear();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> row;
        std::size_t at = 0;
        for (std::size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
            row.push_back(line.substr(at, tab - at));
        row.push_back(line.substr(at));
        rows.push_back(std::move(row));
    }
    return true;
}

// What the server holds of the record, table by table (every table with a
// data key): its rows' count and a digest of them, the stamp's columns and
// the access log's time and number left out; and the rows each table has
// had inserted, updated and deleted (its counters).
struct ServerState {
    std::map<std::string, std::pair<std::string, std::string>> rows;  // count, digest
    std::map<std::string, std::vector<long long>> counters;           // inserted, updated, deleted
};

bool TakeServerState(const FullRecord& r, ServerState& s)
{
    // The counters of the sessions that ended reach the statistics as
    // their server processes end.
    ::usleep(1500000);
    std::vector<std::vector<std::string>> rows;
    if (!AskCluster(r, "SELECT relname, n_tup_ins, n_tup_upd, n_tup_del FROM pg_stat_user_tables", rows))
        return false;
    s = ServerState();
    for (const auto& row : rows)
        if (row.size() == 4)
            s.counters[row[0]] = {std::atoll(row[1].c_str()), std::atoll(row[2].c_str()), std::atoll(row[3].c_str())};
    const std::string sql =
        "SELECT c.relname, (xpath('/row/n/text()', x))[1]::text, coalesce((xpath('/row/h/text()', x))[1]::text, '') "
        "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = 'VqDataKey' "
        "CROSS JOIN LATERAL query_to_xml(format('SELECT count(*) AS n, md5(string_agg(j, '' '' ORDER BY j)) AS h "
        "FROM (SELECT (to_jsonb(t) - ''VqUpdated'' - ''VqRevision'' - ''VqRowTablesRevision'' - ''VqLogID'' - "
        "''LogTime'')::text AS j FROM %I t WHERE \"VqDataKey\" = " +
        std::to_string(r.key) +
        ") s', c.relname), false, true, '') x "
        "WHERE c.relkind = 'r' AND n.nspname = current_schema()";
    if (!AskCluster(r, sql, rows))
        return false;
    for (const auto& row : rows)
        if (row.size() == 3)
            s.rows[row[0]] = {row[1], row[2]};
    return !s.rows.empty();
}

// One turn of the data model's desktop and then one of the plain client on
// the record: the server must hold the same rows of it after each (but the
// access log's, one row more after each), and each must have written the
// same rows of the same tables, as the server's counters of each table
// tell. And the plain client's record lock must be the data model's: the
// store's lock is refused while the plain client holds it, and the plain
// client cannot take it while the store holds it. Prints what it found;
// false when they differ.
bool CheckSameWork(const FullRecord& r)
{
    ServerState before, ours, plain;
    std::string text;
    double seconds = 0;
    if (!TakeServerState(r, before) ||
        !RunProgram("bench_record", {"--turns-child", r.server, r.databaseId, std::to_string(r.key), r.map, "1"}, text,
                    seconds) ||
        !TakeServerState(r, ours) ||
        !RunProgram("bench_record_pgfloor",
                    {ConnectionString(r), std::to_string(r.key), "turns", FloorMastersFile(), "1"}, text, seconds) ||
        !TakeServerState(r, plain)) {
        std::fprintf(stderr, "bench_record: the check of the plain client's work did not run\n");
        return false;
    }
    const std::string log = "Rv52_AccessLog";
    bool same = true;
    long tables = 0, written[2][3] = {};
    std::string differ, differWrites;
    for (const auto& [table, state] : ours.rows) {
        ++tables;
        const auto it = plain.rows.find(table);
        const bool logged = table == log && it != plain.rows.end() &&
                            std::atol(it->second.first.c_str()) == std::atol(state.first.c_str()) + 1 &&
                            std::atol(state.first.c_str()) == std::atol(before.rows[table].first.c_str()) + 1;
        if (it == plain.rows.end() || (it->second != state && !logged)) {
            same = false;
            differ += " " + table;
        }
    }
    std::set<std::string> names;
    for (const ServerState* s : {&before, &ours, &plain})
        for (const auto& [table, c] : s->counters)
            names.insert(table);
    long updatedHead[2] = {};
    for (const std::string& table : names) {
        long long d[2][3];
        for (int k = 0; k < 3; ++k) {
            const auto at = [&](const ServerState& s) {
                const auto it = s.counters.find(table);
                return it == s.counters.end() ? 0LL : it->second[static_cast<std::size_t>(k)];
            };
            d[0][k] = at(ours) - at(before);
            d[1][k] = at(plain) - at(ours);
            written[0][k] += d[0][k];
            written[1][k] += d[1][k];
        }
        // The record list's row: the data model updates it three times in
        // a save (its data-management columns, its head, its stamp), the
        // plain client once with all of them.
        if (table == "Rv52_DataManage") {
            updatedHead[0] = static_cast<long>(d[0][1]);
            updatedHead[1] = static_cast<long>(d[1][1]);
            if (d[0][0] != d[1][0] || d[0][2] != d[1][2] || d[1][1] != 1) {
                same = false;
                differWrites += " " + table;
            }
            continue;
        }
        if (d[0][0] != d[1][0] || d[0][1] != d[1][1] || d[0][2] != d[1][2]) {
            same = false;
            differWrites += " " + table + " " + std::to_string(d[0][0]) + "/" + std::to_string(d[0][1]) + "/" +
                            std::to_string(d[0][2]) + " against " + std::to_string(d[1][0]) + "/" +
                            std::to_string(d[1][1]) + "/" + std::to_string(d[1][2]) + ",";
        }
    }
    // The lock, each way.
    CRvRecordStore::Error error;
    const std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    bool storeRefused = false, plainRefused = false;
    StartedProgram holder;
    if (store->Open(r.server.c_str(), r.databaseId.c_str(), error) &&
        StartProgram("bench_record_pgfloor", {ConnectionString(r), std::to_string(r.key), "hold", "2"}, holder)) {
        char line[16] = {};
        const ssize_t n = ::read(holder.out, line, sizeof line - 1);
        storeRefused = n > 0 && std::strncmp(line, "held", 4) == 0 && !store->Lock(r.key, error) &&
                       std::strcmp(error.code.GetString(), "ESD010") == 0;
        FinishProgram(holder, text, seconds);
        const std::shared_ptr<void> lock = store->Lock(r.key, error);
        plainRefused =
            lock &&
            RunProgram("bench_record_pgfloor", {ConnectionString(r), std::to_string(r.key), "try"}, text, seconds) &&
            text == "0\n";
    }
    std::printf("the plain client's work against the data model's, one turn each on one record: %s\n",
                same && storeRefused && plainRefused ? "the same" : "NOT the same");
    std::printf("  the record's rows the server holds after each, in %ld tables with a data key: %s\n", tables,
                differ.empty() ? "the same (the access log one row more after each)" : ("differ:" + differ).c_str());
    std::printf("  rows inserted %ld / %ld, deleted %ld / %ld, updated %ld / %ld (the record list's row %ld / %ld)\n",
                written[0][0], written[1][0], written[0][2], written[1][2], written[0][1], written[1][1],
                updatedHead[0], updatedHead[1]);
    if (!differWrites.empty())
        std::printf(
            "  tables written otherwise (inserted/updated/deleted, the data model's against the plain "
            "client's):%s\n",
            differWrites.c_str());
    std::printf(
        "  the record's lock: the store's refused while the plain client holds it: %s; the plain client's "
        "refused while the store holds it: %s\n\n",
        storeRefused ? "yes" : "no", plainRefused ? "yes" : "no");
    std::fflush(stdout);
    return same && storeRefused && plainRefused;
}

// --office=4,8,16: the saves per second of an office's desktops on the
// cluster, each desktop a process taking, typing and saving a record of its
// own as fast as it can, against as many plain clients reading and writing
// the same rows (one connection each, kept); the rounds interleaved.
int RunOffice(const std::vector<int>& sizes, int seconds, int rounds)
{
    const char* pg = std::getenv("VANTA_BENCH_PG_SERVER");
    if (!pg || !*pg) {
        std::fprintf(stderr, "bench_record: --office needs a cluster (scripts/bench-cluster.sh)\n");
        return 1;
    }
    const std::size_t most = static_cast<std::size_t>(*std::max_element(sizes.begin(), sizes.end()));
    std::vector<FullRecord> records = {ClusterRecord()};
    while (records.back().fault.empty() && records.size() < most) {
        FullRecord r = ClusterRecord();
        r.key = 0;
        StoreAndCheck(r);
        records.push_back(r);
    }
    if (!records.back().fault.empty() || FloorMastersFile().empty() || ConnectionString(records[0]).empty()) {
        std::fprintf(stderr, "bench_record: the office's records cannot be made\n");
        return 1;
    }
    constexpr long kLinkTurns = 11;
    constexpr int kLinkDelayMs = 10;
    if (!CheckSameWork(records[0]) || !RunSlowLink(records[0], kLinkTurns, kLinkDelayMs))
        return 1;
    std::printf("%-8s %-6s %8s %8s %8s %12s %12s %14s %12s\n", "desktops", "round", "records", "saves/s", "plain/s",
                "ratio", "server s/rec", "connections/rec", "trips/turn");
    for (int n : sizes)
        for (int round = 0; round < rounds; ++round) {
            OfficeFigures ours, plain;
            if (!RunOfficeRound(records, static_cast<std::size_t>(n), false, seconds, ours) ||
                !RunOfficeRound(records, static_cast<std::size_t>(n), true, seconds, plain)) {
                std::fprintf(stderr, "bench_record: a round of %d desktops failed\n", n);
                return 1;
            }
            const double rate = static_cast<double>(ours.saved) / seconds;
            const double plainRate = static_cast<double>(plain.saved) / seconds;
            const auto per = [](double x, const OfficeFigures& f) { return x / static_cast<double>(f.taken); };
            std::printf("%-8d %-6d %8ld %8.1f %8.1f %12.2f %6.3f/%-5.3f %7.2f/%-6.2f %5.0f/%-6.0f\n", n, round + 1,
                        ours.saved, rate, plainRate, plainRate > 0 ? rate / plainRate : 0.0,
                        per(ours.serverSeconds, ours), per(plain.serverSeconds, plain),
                        per(static_cast<double>(ours.connections), ours),
                        per(static_cast<double>(plain.connections), plain), per(static_cast<double>(ours.trips), ours),
                        per(static_cast<double>(plain.trips), plain));
            std::fflush(stdout);
        }
    return 0;
}

// The benchmarks in the order they run: those of the cluster only when
// VANTA_BENCH_PG_SERVER names one, the depreciation keystroke only in a
// record with depreciation rows (--rows=K).
void RegisterBenchmarks()
{
    using benchmark::RegisterBenchmark;
    const char* pg = std::getenv("VANTA_BENCH_PG_SERVER");
    const bool cluster = pg && *pg;
    RegisterBenchmark("BM_FirstOpen", BM_FirstOpen, false)->UseManualTime()->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_FirstOpenFloor", BM_FirstOpenFloor, false)->UseManualTime()->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_SecondOpen", BM_SecondOpen, false)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_FullRecalc", BM_FullRecalc)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_Keystroke", BM_Keystroke)->Unit(benchmark::kMicrosecond);
    if (g_rows > 0)
        RegisterBenchmark("BM_KeystrokeDepreciation", BM_KeystrokeDepreciation)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_Save", BM_Save, false)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_Export", BM_Export)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_FullRecalcLimit", BM_FullRecalcLimit)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_KeystrokeLimit", BM_KeystrokeLimit)->Unit(benchmark::kMicrosecond);
    RegisterBenchmark("BM_OpenLimit", BM_OpenLimit)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_SaveLimit", BM_SaveLimit)->Unit(benchmark::kMillisecond);
    if (!cluster)
        return;
    RegisterBenchmark("BM_FirstOpen/Postgres", BM_FirstOpen, true)->UseManualTime()->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_FirstOpenFloor/Postgres", BM_FirstOpenFloor, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_SecondOpen/Postgres", BM_SecondOpen, true)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_Save/Postgres", BM_Save, true)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("BM_SaveFloor/Postgres", BM_SaveFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], "--open-child") == 0)
        return OpenChild(argv[2], argv[3], argv[4], argv[5]);
    if (argc == 8 && std::strcmp(argv[1], "--open-child") == 0)
        return OpenChild(argv[2], argv[3], argv[4], argv[5], argv[6], std::atoi(argv[7]));
    if (argc == 8 && std::strcmp(argv[1], "--office-child") == 0)
        return OfficeChild(argv[2], argv[3], argv[4], argv[5], std::atoll(argv[6]), std::atoll(argv[7]));
    if (argc == 7 && std::strcmp(argv[1], "--turns-child") == 0)
        return OfficeChild(argv[2], argv[3], argv[4], argv[5], 0, 0, std::atol(argv[6]));
    // --rows=K and the office's options, taken out before the benchmark's
    // own arguments are read.
    std::vector<int> office;
    int officeSeconds = 10, officeRounds = 1;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--office=", 9) == 0) {
            for (const char* at = argv[i] + 9; *at;) {
                char* end = nullptr;
                const long n = std::strtol(at, &end, 10);
                if (end == at || n < 1 || (*end && *end != ',')) {
                    std::fprintf(stderr, "bench_record: --office takes numbers of desktops, as --office=4,8,16\n");
                    return 1;
                }
                office.push_back(static_cast<int>(n));
                at = *end ? end + 1 : end;
            }
            continue;
        }
        int* count = std::strncmp(argv[i], "--office-seconds=", 17) == 0  ? &officeSeconds
                     : std::strncmp(argv[i], "--office-rounds=", 16) == 0 ? &officeRounds
                                                                           : nullptr;
        if (count) {
            *count = std::atoi(std::strchr(argv[i], '=') + 1);
            if (*count < 1) {
                std::fprintf(stderr, "bench_record: %s takes 1 or more\n", argv[i]);
                return 1;
            }
            continue;
        }
        if (std::strncmp(argv[i], "--rows=", 7) == 0) {
            g_rows = std::atoi(argv[i] + 7);
            if (g_rows < 1) {
                std::fprintf(stderr, "bench_record: --rows takes a factor of 1 or more\n");
                return 1;
            }
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    if (!office.empty())
        return RunOffice(office, officeSeconds, officeRounds);
    RegisterBenchmarks();
    return bench_sheets::RunBenchmarks(argc, argv, g_failed);
}
