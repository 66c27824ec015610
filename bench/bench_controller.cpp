// The data-model controller on a synthetic full-size record: opening
// (CreateOpenData, what CreateDataModel runs) and destroying (DestroyAll) a
// record of the real schema, 514 tables and 198 group models (see bench/README.md).
//
// Catalogue: 27,154 item IDs. Item 232 is the data key. The sheet list of
// the record holds every sheet kind: the fixed list (360), the selection rows
// (375 kind, 371 working and 373 stored selection, 372 created mark, row
// group 376) with every kind stored as selected, and a blue return (item 9),
// (a data-management column of the record), so that opening selects every
// kind the return offers without a custom mode (the white statements, the foreign and the firm-module kinds stay
// out) and creates their groups. Items 1 and 2 fill the two master tables that
// have no auto-number column (the database layer makes no table without a
// column); the items 3 to 231 (but 9) belong to a model that no group holds
// (the data-management columns stay out of the way); every other item is a
// single amount, dealt in turn to the record tables of the groups that
// opening creates. Every amount has a stored value.
//
// Before anything is timed the set-up is checked: one opening must create
// exactly the sheet groups described above and every dealt item, nearly all
// of them with their stored value; otherwise every benchmark reports the
// error and the program ends with status 1.
#include <benchmark/benchmark.h>

#include "bench/BenchSheetKit.h"

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"
#include "DataModel/factory/RvKindMap.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "storage/ArnwSession.h"
#include "storage/DbError.h"
#include "storage/VorrCommonDatabase.h"
#include "demo/DemoServer.h"
#include "idlib/CmxIDInput.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kItems = 27154;
using bench_sheets::GroupMembers;
using bench_sheets::kBlue;
using bench_sheets::OpenedGroups;
using bench_sheets::SheetGroups;

// The sheet-list items: made by the controller's own kind-map chain.
bool IsSheetListItem(int id) { return id == 359 || id == 360 || (id >= 371 && id <= 376 && id != 374); }

// Every other item is a plain object here: the form families' links are not
// written yet, so the controller's own chain would make only the kind-map
// items. The kind map is still asked, as SetUpObject asks it.
class BenchCtrl : public CRvDataModelCtrl {
public:
    explicit BenchCtrl(const std::string& map) : CRvDataModelCtrl(0, map.c_str()) {}
    int SetUpObject(int id) override
    {
        if (IsSheetListItem(id))
            return CRvDataModelCtrl::SetUpObject(id);
        benchmark::DoNotOptimize(RvGetItemKind(id));
        new CIDInputNumber(id);
        return 1;
    }
};

// The stored record; its folder goes when the program ends.
struct Record {
    std::string folder;
    std::string map;
    long key = 0;
    int sheets = 0;
    std::vector<int> dealt;  // the items with a stored value in a record table
    std::string fault;       // what the checked opening did not do; empty when it did
    ~Record()
    {
        if (!folder.empty())
            ::nftw(
                folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
                FTW_DEPTH | FTW_PHYS);
    }
};

// The benchmark's controller on the record's database, its business
// operator chosen.
class RecordCtrl : public BenchCtrl {
public:
    explicit RecordCtrl(const Record& r) : BenchCtrl(r.map) { DBInitialize(r.folder.c_str(), "bop1"); }
};

bool g_failed = false;

// One opening of the stored record, checked against what the set-up
// describes: exactly the sheet groups offered, every dealt item made and
// read. The first fault found; empty when there is none.
std::string CheckOpening(Record& r)
{
    RecordCtrl ctrl(r);
    if (!ctrl.CreateOpenData(r.key))
        return std::string("the record does not open: ") + CommCreateErrorInfo().message.GetString();
    std::string fault;
    const std::vector<std::string> want = SheetGroups();
    std::set<std::string> created;
    for (const CString& g : ctrl.GetCreatedSheetGroups())
        created.insert(g.GetString());
    for (const std::string& g : want)
        if (!created.count(g) && fault.empty())
            fault = "the sheet group " + g + " is not created";
    if (fault.empty() && created.size() != want.size())
        fault = std::to_string(created.size()) + " sheet groups created, " + std::to_string(want.size()) + " described";
    // Every dealt item is made; all but a few are read with their stored
    // value (the opening's own rules copy and clear a few return-form items:
    // 9 of them today).
    int unread = 0;
    for (int id : r.dealt) {
        if (fault.empty() && !CIDObject::zGetIDObject(id, 0))
            fault = "item " + std::to_string(id) + " is not made";
        if (!(CIDObject::zGetBCDValue(id, 0) == CCmxIsValueBCD(id % 1000)))
            ++unread;
    }
    if (fault.empty() && unread * 1000 > static_cast<int>(r.dealt.size()))
        fault = std::to_string(unread) + " of " + std::to_string(r.dealt.size()) +
                " items are not read with their stored value";
    if (fault.empty() && CIDObject::zGetArraySize(375) != r.sheets)
        fault = "the sheet list has " + std::to_string(CIDObject::zGetArraySize(375)) + " rows, not " +
                std::to_string(r.sheets);
    ctrl.DestroyAll();
    return fault;
}

Record& TheRecord()
{
    static Record rec = [] {
        Record r;
        r.folder.reserve(64);
        char pattern[] = "/tmp/vanta-bench-ctrl-XXXXXX";
        r.folder = ::mkdtemp(pattern);
        r.map = r.folder + "/Rv52Data.map";

        std::set<std::string> tables;
        for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t)
            if (t->nKind == 2)
                tables.insert(t->lpszTable);
        std::vector<std::string> targets;
        for (const std::string& g : OpenedGroups())
            for (const std::string& m : GroupMembers(g.c_str()))
                if (tables.count(m) && m != "RvCyouhyou_SelectJyoutai" && m != "RvKihonJouhou" &&
                    m != "RvMaster_Cyouhyou")
                    targets.push_back(m);
        std::ofstream out(r.map);
        for (int id = 1; id <= kItems; ++id) {
            if (id == 232)
                out << "232 VqDataKey amount 1 RvKihonJouhou 4\n";
            else if (id == 9)
                out << "9 AosiroKubun amount 1 RvKihonJouhou 4\n";
            else if (id == 359)
                out << "359 RvMaster_Cyouhyou_359 text n RvMaster_Cyouhyou 43\n";
            else if (id == 360)
                out << "360 RvMaster_Cyouhyou_360 amount n RvMaster_Cyouhyou 42\n";
            else if (id >= 371 && id <= 373)
                out << id << " RvBench_" << id << " flag n RvCyouhyou_SelectJyoutai 54\n";
            else if (id == 375)
                out << "375 RvBench_375 amount n RvCyouhyou_SelectJyoutai 42\n";
            else if (id == 376)
                out << "376 RvBench_376 none n RvCyouhyou_SelectJyoutai -\n";
            else if (id == 1)  // the database layer makes no table without a column
                out << "1 RvBench_1 amount 1 RvMaster_Res_Itiran 4\n";
            else if (id == 2)
                out << "2 RvBench_2 amount 1 RvMaster_KeisikiID_Itiran 4\n";
            else if (id < 232)
                out << id << " RvBench_" << id << " amount 1 RvBenchUnused 4\n";
            else {
                out << id << " RvBench_" << id << " amount 1 " << targets[id % targets.size()] << " 4\n";
                r.dealt.push_back(id);
            }
        }
        out << "end " << kItems << "\n";  // the closing line of a whole catalogue
        out.close();

        CVorrCommonDatabase common;
        common.Open(r.folder.c_str(), 1);
        common.CreateDatabase("bop1", "Bench", 1);

        CIDObject::zInitializeIDObject();
        {
            CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);  // storing the record calculates nothing
            RecordCtrl writer(r);
            writer.DBOpen();
            writer.DataCreate(&r.key);
            writer.SetDataKey(r.key);
            const std::vector<std::string> groups = OpenedGroups();
            for (const std::string& g : groups)
                writer.GroupModelCreate(g.c_str(), 0);
            for (int id : r.dealt)
                CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(id % 1000));
            CIDObject::zSetBCDValue(9, 0, CCmxIsValueBCD(RvxSentaku::AoSiroKubun[kBlue].position));
            for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->lpszGroup; ++k)
                ++r.sheets;
            for (int id : {359, 360, 371, 372, 373, 375})
                CIDObject::zSetArraySize(id, r.sheets);
            int row = 0;
            for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->lpszGroup; ++k, ++row) {
                CIDObject::zSetBCDValue(360, row, CCmxIsValueBCD(k->nKind));
                CIDObject::zSetBCDValue(375, row, CCmxIsValueBCD(k->nKind));
                CIDObject::zSetBOOLValue(373, row, CCmxIsValueBOOL(1));
                CIDObject::zSetBOOLValue(371, row, CCmxIsValueBOOL(1));
            }
            writer.StartTransaction();
            for (const std::string& g : groups)
                writer.GroupModelWrite(g.c_str());
            // The blue/white kind is a data-management column of the record.
            writer.SetDataManage(CPravDataProperty(), 0);
            if (!writer.Commit())
                r.fault = std::string("writing the record failed: ") + CommCreateErrorInfo().message.GetString();
            writer.GroupModelAllDestroy();
            writer.DBClose();
        }
        CIDObject::zInitializeIDObject();
        if (r.fault.empty())
            r.fault = CheckOpening(r);
        CIDObject::zInitializeIDObject();
        if (!r.fault.empty()) {
            std::fprintf(stderr, "bench_controller: the set-up does not open what it describes: %s\n",
                         r.fault.c_str());
            g_failed = true;
        }
        return r;
    }();
    return rec;
}

// The record, or null (with the benchmark failed) when its set-up is wrong.
Record* CheckedRecord(benchmark::State& state)
{
    Record& r = TheRecord();
    if (!r.fault.empty()) {
        state.SkipWithError(r.fault.c_str());
        return nullptr;
    }
    return &r;
}

// The timed openings of a record, each destroyed untimed, with the objects
// and sheet groups the last one made as counters. fresh: every opening
// connects afresh, as before connections were kept (the kept connection is
// closed, untimed, after each destruction).
void TimeOpenings(benchmark::State& state, CRvDataModelCtrl& ctrl, long key, bool fresh)
{
    int objects = 0, sheetGroups = 0;
    for (auto _ : state) {
        if (!ctrl.CreateOpenData(key)) {
            state.SkipWithError(CommCreateErrorInfo().message.GetString());
            break;
        }
        state.PauseTiming();
        CWordArray ids;
        CIDObject::zGetInstanceID(ids);
        objects = static_cast<int>(ids.GetSize());
        sheetGroups = static_cast<int>(ctrl.GetCreatedSheetGroups().size());
        ctrl.DestroyAll();
        if (fresh)
            CArnwSession1::CloseKeptConnections();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    state.counters["sheet_groups"] = sheetGroups;
}

void BM_CreateOpenData(benchmark::State& state, bool fresh)
{
    Record* rp = CheckedRecord(state);
    if (!rp)
        return;
    Record& r = *rp;
    RecordCtrl ctrl(r);
    TimeOpenings(state, ctrl, r.key, fresh);
}
BENCHMARK_CAPTURE(BM_CreateOpenData, kept, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreateOpenData, fresh, true)->Unit(benchmark::kMillisecond);

void BM_DestroyAll(benchmark::State& state)
{
    Record* rp = CheckedRecord(state);
    if (!rp)
        return;
    Record& r = *rp;
    RecordCtrl ctrl(r);
    for (auto _ : state) {
        state.PauseTiming();
        ctrl.CreateOpenData(r.key);
        state.ResumeTiming();
        ctrl.DestroyAll();
    }
}
BENCHMARK(BM_DestroyAll)->Unit(benchmark::kMillisecond);

// The share of opening and closing the database (the schema of 514 tables);
// fresh: with a new connection each time, as before connections were kept.
void BM_DBOpenClose(benchmark::State& state, bool fresh)
{
    Record* rp = CheckedRecord(state);
    if (!rp)
        return;
    Record& r = *rp;
    RecordCtrl ctrl(r);
    for (auto _ : state) {
        ctrl.DBOpen();
        ctrl.DBClose();
        if (fresh)
            CArnwSession1::CloseKeptConnections();  // timed: closing is a part of it
    }
}
BENCHMARK_CAPTURE(BM_DBOpenClose, kept, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DBOpenClose, fresh, true)->Unit(benchmark::kMillisecond);

// The controller's construction: the registration of the whole schema.
void BM_Construct(benchmark::State& state)
{
    Record* rp = CheckedRecord(state);
    if (!rp)
        return;
    Record& r = *rp;
    for (auto _ : state) {
        BenchCtrl ctrl(r.map);
        benchmark::DoNotOptimize(ctrl.GetTableCount());
    }
}
BENCHMARK(BM_Construct)->Unit(benchmark::kMillisecond);

// The blue record of the demo data (business and real-estate statements with
// their rental rows, the basic information) opened through the real chain of
// the factory: the kind map and the core and statement links make every item
// with its own class, as CreateDataModel does. The record is stored once in a
// demo folder of its own; before anything is timed the opening is checked to
// bring the statements' recalculated income.
struct BlueRecord {
    std::string folder, server, map;
    long key = 0;
    std::string error;
};

BlueRecord* StoredBlueRecord()
{
    static BlueRecord* made = [] {
        auto* b = new BlueRecord;
        char buf[4096];
        const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
        const std::string exe(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
        b->map = exe.substr(0, exe.rfind('/') + 1) + "Rv52Data.map";
        b->folder = "/tmp/vanta-bench-blue-" + std::to_string(::getpid());
        if (!VantaMakeDemoServer(b->folder, b->error, b->map))
            return b;
        b->server = VantaDemoServerFolder(b->folder);
        ::setenv("VANTA_SETTINGS_DIR", VantaDemoSettingsFolder(b->folder).c_str(), 1);
        if (!VantaStoreDemoRecord(b->server, kVantaDemoDatabaseId, b->map, VantaDemoRecords().front(), b->key,
                                  b->error))
            b->key = 0;
        std::atexit([] {
            ::nftw(
                StoredBlueRecord()->folder.c_str(),
                [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
                FTW_DEPTH | FTW_PHYS);
        });
        return b;
    }();
    return made;
}

void BM_CreateOpenData_BlueRecord(benchmark::State& state)
{
    BlueRecord* b = StoredBlueRecord();
    if (!b->key) {
        state.SkipWithError(("the blue record could not be stored: " + b->error).c_str());
        g_failed = true;
        return;
    }
    CIDObject::zInitializeIDObject();
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetStructAutoGrow(1);
    CIDObject::zSetIDExceptionMode(0);
    CRvDataModelCtrl ctrl(0, b->map.c_str());
    ctrl.DBInitialize(b->server.c_str(), kVantaDemoDatabaseId);
    // The opening brings the statements' items and their recalculated income.
    if (!ctrl.CreateOpenData(b->key) || CIDObject::zGetBCDValue(3957, 0).GetInt() != 1882567 ||
        CIDObject::zGetBCDValue(4321, 0).GetInt() != 3113000) {
        state.SkipWithError("the blue record does not open with its statements' income");
        g_failed = true;
        return;
    }
    ctrl.DestroyAll();
    TimeOpenings(state, ctrl, b->key, false);
}
BENCHMARK(BM_CreateOpenData_BlueRecord)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench_sheets::RunBenchmarks(argc, argv, g_failed);
}
