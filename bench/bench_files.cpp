// The readers of the settings files and of the import's tables, on the sizes
// that were quadratic once:
//
//   BM_SettingsOpen/N    opening the settings with one key of N values and
//                        reading the last one (40,000 values took 37 s).
//   BM_TableLines/N      walking a table of N lines of an import file as the
//                        table import does: the line count, then each line by
//                        its index and its two cells by name (32,000 lines
//                        took 14 s, 65,535 about a minute).
//
// Both grow linearly now: compare the time per item across the sizes.
#include <benchmark/benchmark.h>

#include "platform/settings/Settings.h"
#include "platform/xml/Wexley.h"

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <string>
#include <unistd.h>

namespace {

class BenchFolder {
public:
    BenchFolder()
    {
        char pattern[] = "/tmp/vanta-bench-files-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~BenchFolder()
    {
        ::nftw(
            path.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 8,
            FTW_DEPTH | FTW_PHYS);
    }
    std::string path;
};

void BM_SettingsOpen(benchmark::State& state)
{
    const int values = static_cast<int>(state.range(0));
    BenchFolder folder;
    {
        std::ofstream out(folder.path + "/machine.settings", std::ios::binary);
        out << "[SYOTOKU\\Rv52\\Many]\n";
        for (int i = 0; i < values; ++i)
            out << "dword \"Value" << i << "\" = " << i << "\n";
    }
    ::setenv("VANTA_SETTINGS_DIR", folder.path.c_str(), 1);
    const std::string last = "Value" + std::to_string(values - 1);
    for (auto _ : state) {
        CSettingsKey key;
        DWORD v = 0;
        if (!key.Open("SYOTOKU", "Rv52") || !key.GetDWORD("Many", last.c_str(), v))
            state.SkipWithError("the settings do not read");
        benchmark::DoNotOptimize(v);
    }
    ::unsetenv("VANTA_SETTINGS_DIR");
    state.SetItemsProcessed(state.iterations() * values);
}
BENCHMARK(BM_SettingsOpen)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_TableLines(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    std::string xml = "<A><T>";
    for (int i = 0; i < lines; ++i)
        xml += "<L><N>n" + std::to_string(i) + "</N><M>" + std::to_string(i) + "</M></L>";
    xml += "</T></A>";
    CLPComm<CWexleyDocument1> doc;
    WexleyCreateDocument(doc);
    doc->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES);
    if (!doc->LoadText(xml.c_str())) {
        state.SkipWithError("the table does not load");
        return;
    }
    for (auto _ : state) {
        CLPComm<CWexleyTag1> root, table, line, cell;
        doc->GetRootTag(root);
        root->GetTag("T", table);
        const int count = table->GetTagCount("L");
        long long cells = 0;
        // Two items, each walking every line, as the table import does.
        for (int item = 0; item < 2; ++item)
            for (int l = 0; l < count; ++l)
                if (table->GetTag("L", l, line) && line->GetTag(item ? "M" : "N", cell))
                    ++cells;
        benchmark::DoNotOptimize(cells);
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_TableLines)->Arg(8000)->Arg(32000)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace
