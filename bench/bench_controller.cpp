// The data-model controller on a synthetic full-size record: opening
// (CreateOpenData, what CreateDataModel runs) and destroying (DestroyAll) a
// record of the real schema, 514 tables and 198 group models (see README.md).
//
// Catalogue: 27,154 item IDs. Item 232 is the data key, 371 and 375 the
// sheet-selection rows (one row per sheet kind, all 187 selected, so every
// sheet group is opened); items 1 and 2 fill the two master tables that have
// no auto-number column (the database layer makes no table without a
// column); the items 3 to 231 belong to a model that no group
// holds (the data-management columns stay out of the way); every other item is
// a single amount, dealt in turn to the record tables of the groups that
// opening creates. Every amount has a stored value.
#include <benchmark/benchmark.h>

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "DataModel/factory/RvKindMap.h"
#include "fields/IDModeScope.h"
#include "fields/IDObject.h"
#include "storage/DbError.h"
#include "storage/VorrCommonDatabase.h"
#include "idlib/CmxIDInput.h"

#include <cstdio>
#include <fstream>
#include <ftw.h>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kItems = 27154;

// Every item is a plain object here: the form families' links are not
// written yet, so the controller's own chain would make only the kind-map
// items. The kind map is still asked, as SetUpObject asks it.
class BenchCtrl : public CRvDataModelCtrl {
public:
    explicit BenchCtrl(const std::string& map) : CRvDataModelCtrl(0, map.c_str()) {}
    int SetUpObject(int id) override
    {
        benchmark::DoNotOptimize(RvGetItemKind(id));
        if (id == 371)
            new CCmxIDGrowInputBOOL(id);
        else if (id == 375)
            new CCmxIDGrowInputNumber(id);
        else
            new CIDInputNumber(id);
        return 1;
    }
};

std::vector<std::string> GroupMembers(const char* group)
{
    std::vector<std::string> members;
    for (int g = 0; g_RvGroupModelTable[g][0]; ++g)
        if (std::string(g_RvGroupModelTable[g][0]) == group)
            for (int m = 1; m < RV_GROUP_RECORD_SIZE && g_RvGroupModelTable[g][m]; ++m)
                members.push_back(g_RvGroupModelTable[g][m]);
    return members;
}

// The groups opening creates, in order, the sheet groups last.
std::vector<std::string> OpenedGroups()
{
    std::vector<std::string> groups = {"CommonData",   "CommonData2", "FixData",
                                       "SheetSelData", "MainData",    "SinkokusyoX2"};
    std::set<std::string> seen(groups.begin(), groups.end());
    for (const RvSheetKindGroup* r = g_RvSheetKindGroups; r->lpszGroup; ++r)
        if (seen.insert(r->lpszGroup).second)
            groups.push_back(r->lpszGroup);
    return groups;
}

// The stored record; its folder goes when the program ends.
struct Record {
    std::string folder;
    std::string map;
    long key = 0;
    int sheets = 0;
    ~Record()
    {
        if (!folder.empty())
            ::nftw(
                folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
                FTW_DEPTH | FTW_PHYS);
    }
};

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
                if (tables.count(m) && m != "RvCyouhyou_SelectJyoutai" && m != "RvKihonJouhou")
                    targets.push_back(m);
        std::ofstream out(r.map);
        for (int id = 1; id <= kItems; ++id) {
            if (id == 232)
                out << "232 VqDataKey amount 1 RvKihonJouhou 4\n";
            else if (id == 371)
                out << "371 RvBench_371 flag n RvCyouhyou_SelectJyoutai 54\n";
            else if (id == 375)
                out << "375 RvBench_375 amount n RvCyouhyou_SelectJyoutai 42\n";
            else if (id == 1)  // the database layer makes no table without a column
                out << "1 RvBench_1 amount 1 RvMaster_Res_Itiran 4\n";
            else if (id == 2)
                out << "2 RvBench_2 amount 1 RvMaster_KeisikiID_Itiran 4\n";
            else if (id < 232)
                out << id << " RvBench_" << id << " amount 1 RvBenchUnused 4\n";
            else
                out << id << " RvBench_" << id << " amount 1 " << targets[id % targets.size()] << " 4\n";
        }
        out << "end " << kItems << "\n";  // the closing line of a whole catalogue
        out.close();

        CVorrCommonDatabase common;
        common.Open(r.folder.c_str(), 1);
        common.CreateDatabase("bop1", "Bench", 1);

        CIDObject::zInitializeIDObject();
        CIDModeScope noCalc(CIDModeScope::AutoCalc, 0);  // storing the record calculates nothing
        BenchCtrl writer(r.map);
        writer.DBInitialize(r.folder.c_str(), "bop1");
        writer.DBOpen();
        writer.DataCreate(&r.key);
        writer.SetDataKey(r.key);
        const std::vector<std::string> groups = OpenedGroups();
        for (const std::string& g : groups)
            writer.GroupModelCreate(g.c_str(), 0);
        for (int id = 233; id <= kItems; ++id)
            if (id != 371 && id != 375)
                CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(id % 1000));
        for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->lpszGroup; ++k) {
            CIDObject::zSetArraySize(375, r.sheets + 1);
            CIDObject::zSetArraySize(371, r.sheets + 1);
            CIDObject::zSetBCDValue(375, r.sheets, CCmxIsValueBCD(k->nKind));
            CIDObject::zSetBOOLValue(371, r.sheets, CCmxIsValueBOOL(1));
            ++r.sheets;
        }
        writer.StartTransaction();
        for (const std::string& g : groups)
            writer.GroupModelWrite(g.c_str());
        if (!writer.Commit())
            std::fprintf(stderr, "writing the record failed: %s\n", CommCreateErrorInfo().message.GetString());
        writer.GroupModelAllDestroy();
        writer.DBClose();
        CIDObject::zInitializeIDObject();
        return r;
    }();
    return rec;
}

void BM_CreateOpenData(benchmark::State& state)
{
    Record& r = TheRecord();
    BenchCtrl ctrl(r.map);
    ctrl.DBInitialize(r.folder.c_str(), "bop1");
    int objects = 0, sheetGroups = 0;
    for (auto _ : state) {
        if (!ctrl.CreateOpenData(r.key)) {
            state.SkipWithError(CommCreateErrorInfo().message.GetString());
            break;
        }
        state.PauseTiming();
        CWordArray ids;
        CIDObject::zGetInstanceID(ids);
        objects = static_cast<int>(ids.GetSize());
        sheetGroups = static_cast<int>(ctrl.GetCreatedSheetGroups().size());
        ctrl.DestroyAll();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
    state.counters["sheet_groups"] = sheetGroups;
}
BENCHMARK(BM_CreateOpenData)->Unit(benchmark::kMillisecond);

void BM_DestroyAll(benchmark::State& state)
{
    Record& r = TheRecord();
    BenchCtrl ctrl(r.map);
    ctrl.DBInitialize(r.folder.c_str(), "bop1");
    for (auto _ : state) {
        state.PauseTiming();
        ctrl.CreateOpenData(r.key);
        state.ResumeTiming();
        ctrl.DestroyAll();
    }
}
BENCHMARK(BM_DestroyAll)->Unit(benchmark::kMillisecond);

// The share of opening and closing the database (the schema of 514 tables).
void BM_DBOpenClose(benchmark::State& state)
{
    Record& r = TheRecord();
    BenchCtrl ctrl(r.map);
    ctrl.DBInitialize(r.folder.c_str(), "bop1");
    for (auto _ : state) {
        ctrl.DBOpen();
        ctrl.DBClose();
    }
}
BENCHMARK(BM_DBOpenClose)->Unit(benchmark::kMillisecond);

// The controller's construction: the registration of the whole schema.
void BM_Construct(benchmark::State& state)
{
    Record& r = TheRecord();
    for (auto _ : state) {
        BenchCtrl ctrl(r.map);
        benchmark::DoNotOptimize(ctrl.GetTableCount());
    }
}
BENCHMARK(BM_Construct)->Unit(benchmark::kMillisecond);

}  // namespace
