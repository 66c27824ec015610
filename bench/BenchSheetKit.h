// The sheet kinds and groups that a blue return without a custom mode
// offers, as the controller's benchmarks set up and check their records, and
// the run of such a benchmark program.
#pragma once

#include <benchmark/benchmark.h>

#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace bench_sheets {

// Runs the benchmarks the arguments name; 1 when an argument is unknown or a
// benchmark's set-up found its record short (failed, read after the runs).
inline int RunBenchmarks(int argc, char** argv, const bool& failed)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}

constexpr int kBlue = 0;  // the blue/white kind of the record (RvAosiroKubun)

// The member models of a group model.
inline std::vector<std::string> GroupMembers(const char* group)
{
    std::vector<std::string> members;
    for (int g = 0; g_RvGroupModelTable[g][0]; ++g)
        if (std::string(g_RvGroupModelTable[g][0]) == group)
            for (int m = 1; m < RV_GROUP_RECORD_SIZE && g_RvGroupModelTable[g][m]; ++m)
                members.push_back(g_RvGroupModelTable[g][m]);
    return members;
}

// Whether a blue return without a custom mode offers the sheet kind.
inline bool KindOffered(int kind)
{
    if (!IsSheetKindAvailable(kind))
        return false;
    for (std::size_t i = 0; i < g_RvAosiroSheetCount; ++i)
        if (g_RvAosiroSheets[i].nKind == kind && g_RvAosiroSheets[i].nAosiro != kBlue)
            return false;
    return true;
}

// The sheet groups that opening a record with every kind selected must
// create, in the order of the sheet kinds.
inline std::vector<std::string> SheetGroups()
{
    std::vector<std::string> groups;
    std::set<std::string> seen;
    for (const RvSheetKindGroup* r = g_RvSheetKindGroups; r->lpszGroup; ++r)
        if (KindOffered(r->nKind) && seen.insert(r->lpszGroup).second)
            groups.push_back(r->lpszGroup);
    return groups;
}

// The fixed groups every opening creates, in order.
inline std::vector<std::string> FixedGroups()
{
    return {"CommonData", "CommonData2", "FixData", "SheetSelData", "MainData", "SinkokusyoX2"};
}

// The groups opening creates, in order, the sheet groups last.
inline std::vector<std::string> OpenedGroups()
{
    std::vector<std::string> groups = FixedGroups();
    for (const std::string& g : SheetGroups())
        groups.push_back(g);
    return groups;
}

}  // namespace bench_sheets
