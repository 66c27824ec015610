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
// Before anything is timed the stored record is opened and checked: the
// sheet groups of every offered kind created, every catalogued item of every
// created group's models made, the statements' recalculated income there. When it does not hold, every benchmark reports the
// fault and the program ends with status 1.
#include <benchmark/benchmark.h>

#include "bench/BenchSheetKit.h"
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "demo/DemoServer.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "link/CRvToKqExport.h"
#include "storage/DbError.h"
#include "values/CmxUpdateListener.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ftw.h>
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
// child: bench_record --open-child <server> <key> <map>
// [opens|keystrokes|recalcs <n>], see ProfiledSteps).
struct FullRecord {
    std::string folder, server, map, database;
    long key = 0;
    int sheetRows = 0;
    std::string fault;  // empty when the record opens as described
};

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
    writer.DBInitialize(r.server.c_str(), kVantaDemoDatabaseId);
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

// Opens the record as a user would (every selected group made by the
// controller), types the demo's blue inputs and saves it whole.
bool StoreInputs(FullRecord& r)
{
    FreshRegistry();
    CRvDataModelCtrl ctrl(0, r.map.c_str());
    ctrl.DBInitialize(r.server.c_str(), kVantaDemoDatabaseId);
    if (!ctrl.CreateOpenData(r.key)) {
        r.fault = "the stored record does not open: " + LastError();
        return false;
    }
    std::string error;
    for (const VantaDemoInput& in : BlueInputs())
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

FullRecord& TheRecord()
{
    static DemoFolder folder;
    static FullRecord rec = [] {
        FullRecord r;
        r.map = ProgramFolder() + "Rv52Data.map";
        r.folder = "/tmp/vanta-bench-record-" + std::to_string(::getpid());
        const char* keep = std::getenv("VANTA_BENCH_KEEP");
        folder.Set(r.folder, keep && *keep == '1');
        std::string error;
        if (!VantaMakeDemoServer(r.folder, error, r.map)) {
            r.fault = "the demo folder cannot be made: " + error;
            return r;
        }
        r.server = VantaDemoServerFolder(r.folder);
        r.database = r.server + "/" + kVantaDemoDatabaseId + ".db";
        ::setenv("VANTA_SETTINGS_DIR", VantaDemoSettingsFolder(r.folder).c_str(), 1);
        if (StoreHead(r) && StoreInputs(r)) {
            FreshRegistry();
            CRvDataModelCtrl ctrl(0, r.map.c_str());
            ctrl.DBInitialize(r.server.c_str(), kVantaDemoDatabaseId);
            if (!ctrl.CreateOpenData(r.key))
                r.fault = "the stored record does not open: " + LastError();
            else
                r.fault = CheckOpenRecord(r, ctrl);
            ctrl.DestroyAll();
        }
        if (keep && *keep == '1')
            std::fprintf(stderr, "bench_record: the record stays: VANTA_SETTINGS_DIR=%s bench_record --open-child %s %ld %s\n",
                         VantaDemoSettingsFolder(r.folder).c_str(), r.server.c_str(), r.key, r.map.c_str());
        if (!r.fault.empty())
            std::fprintf(stderr, "bench_record: the set-up does not open what it describes: %s\n", r.fault.c_str());
        FreshRegistry();
        return r;
    }();
    return rec;
}

bool g_failed = false;

FullRecord* CheckedRecord(benchmark::State& state)
{
    FullRecord& r = TheRecord();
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
        m_ctrl.DBInitialize(r.server.c_str(), kVantaDemoDatabaseId);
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
std::unique_ptr<OpenRecord> OpenedRecord(benchmark::State& state)
{
    FullRecord* r = CheckedRecord(state);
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

// Steps after the opening, for a profile of them alone (valgrind
// --tool=callgrind --toggle-collect='*ProfiledSteps*'): n keystrokes on the
// sales amount with automatic calculation and view refresh on, n full
// recalculations, or n openings again (each after a DestroyAll).
[[gnu::noinline]] void ProfiledSteps(const char* what, int n, CRvDataModelCtrl& ctrl, long key)
{
    if (std::strcmp(what, "opens") == 0) {
        for (int i = 0; i < n; ++i) {
            ctrl.DestroyAll();
            ctrl.CreateOpenData(key);
        }
    } else if (std::strcmp(what, "keystrokes") == 0) {
        CIDModeScope on(CIDModeScope::AutoCalc, 1);
        CIDObject::zSetUpdateViewMode(1);
        for (int i = 0; i < n; ++i)
            CIDObject::zSetBCDValue(kSales, 0, CCmxIsValueBCD(i % 2 ? 1000000 : 1100000));
        CIDObject::zSetUpdateViewMode(0);
    } else if (std::strcmp(what, "recalcs") == 0) {
        for (int i = 0; i < n; ++i) {
            CIDObject::zSetNonFixedAll();
            CIDObject::zCalcAll();
        }
    }
}

// The child: constructs the controller, opens the record, and writes the
// nanoseconds from its start to the end of the opening, the objects made,
// and the heap and resident memory the opening added.
int OpenChild(const char* server, const char* key, const char* map, const char* steps = "", int n = 0)
{
    const std::size_t heap = HeapInUse(), resident = Resident();
    const long long start = Now(), startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    FreshRegistry();
    CRvDataModelCtrl ctrl(0, map);
    ctrl.DBInitialize(server, kVantaDemoDatabaseId);
    if (!ctrl.CreateOpenData(std::atol(key))) {
        std::fprintf(stderr, "the record does not open: %s\n", LastError().c_str());
        return 1;
    }
    const long long end = Now(), endCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    ProfiledSteps(steps, n, ctrl, std::atol(key));
    CWordArray ids;
    CIDObject::zGetInstanceID(ids);
    std::printf("%lld %lld %d %zu %zu\n", end - start, endCpu - startCpu, static_cast<int>(ids.GetSize()),
                HeapInUse() - heap, Resident() - resident);
    std::fflush(stdout);
    std::_Exit(0);  // the process ends: nothing to destroy
}

// Runs a program of the build folder with the arguments (no shell) and takes
// what it writes; false when it does not end with status 0. seconds: the
// process's wall time, from its start to its end.
bool RunProgram(const char* program, const std::vector<std::string>& args, std::string& text, double& seconds)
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
    const long long start = Now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    text.clear();
    char buf[256];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    seconds = static_cast<double>(Now() - start) * 1e-9;
    return true;
}

// Runs the child on the record; its figures, or false.
struct ChildFigures {
    long long nanoseconds = 0, cpuNanoseconds = 0;
    int objects = 0;
    std::size_t heap = 0, resident = 0;
    double processSeconds = 0;
};

bool RunChild(const FullRecord& r, ChildFigures& f)
{
    std::string text;
    return RunProgram("bench_record", {"--open-child", r.server, std::to_string(r.key), r.map}, text,
                      f.processSeconds) &&
           std::sscanf(text.c_str(), "%lld %lld %d %zu %zu", &f.nanoseconds, &f.cpuNanoseconds, &f.objects, &f.heap,
                       &f.resident) == 5;
}

// --- the floor of the first opening: the same tables read in a plain process ----

std::vector<std::string> RecordTables(sqlite3* db);

// The file that names the tables the opening reads, one a line, for the
// floor's process (bench_record_floor.cpp); made once in the demo folder.
// Empty when it cannot be made.
const std::string& FloorTablesFile(const FullRecord& r)
{
    static const std::string path = [&r] {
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

struct FloorFigures {
    long long nanoseconds = 0, cpuNanoseconds = 0;
    long tables = 0;
    long long values = 0, sum = 0;
    double processSeconds = 0;
};

bool RunFloor(const FullRecord& r, FloorFigures& f)
{
    const std::string& tables = FloorTablesFile(r);
    std::string text;
    return !tables.empty() &&
           RunProgram("bench_record_floor", {r.database, std::to_string(r.key), tables}, text, f.processSeconds) &&
           std::sscanf(text.c_str(), "%lld %lld %ld %lld %lld", &f.nanoseconds, &f.cpuNanoseconds, &f.tables,
                       &f.values, &f.sum) == 5;
}

// Each iteration opens the record in a child and, beside it, reads it in the
// floor's process, so that the two processes are measured at the same times;
// the manual time is the child's opening, process_ms its whole process and
// floor_ratio that over the floor's whole process.
void BM_FirstOpen(benchmark::State& state)
{
    FullRecord* r = CheckedRecord(state);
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
}
BENCHMARK(BM_FirstOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor alone: its reading as the manual time, its whole process, the
// tables and values it read.
void BM_FirstOpenFloor(benchmark::State& state)
{
    FullRecord* r = CheckedRecord(state);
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
}
BENCHMARK(BM_FirstOpenFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- in the same process -----------------------------------------------------------

void BM_SecondOpen(benchmark::State& state)
{
    FullRecord* r = CheckedRecord(state);
    if (!r)
        return;
    FreshRegistry();
    CRvDataModelCtrl ctrl(0, r->map.c_str());
    ctrl.DBInitialize(r->server.c_str(), kVantaDemoDatabaseId);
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
BENCHMARK(BM_SecondOpen)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_FullRecalc)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state)
{
    const std::unique_ptr<OpenRecord> open = OpenedRecord(state);
    if (!open)
        return;
    for (auto _ : state)
        if (!open->Ctrl().WriteAll(0)) {
            state.SkipWithError(("the record is not saved: " + LastError()).c_str());
            g_failed = true;
            return;
        }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_FullRecalcLimit)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_KeystrokeLimit)->Unit(benchmark::kMicrosecond);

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

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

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
        std::string sql = "INSERT INTO " + Quoted(t.name) + " (";
        std::string marks;
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            sql += (c ? ", " : "") + Quoted(t.columns[c]);
            marks += c ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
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
BENCHMARK(BM_OpenLimit)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_SaveLimit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--open-child") == 0)
        return OpenChild(argv[2], argv[3], argv[4]);
    if (argc == 7 && std::strcmp(argv[1], "--open-child") == 0)
        return OpenChild(argv[2], argv[3], argv[4], argv[5], std::atoi(argv[6]));
    return bench_sheets::RunBenchmarks(argc, argv, g_failed);
}
