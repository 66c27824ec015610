// Fennix on a synthetic graph shaped like a full return: 27,154 item IDs,
// about 15,000 of them calculated, each calculation reading 3 to 8 other
// items, and a fifth of all IDs repeating with 10 rows.
//
// The items are laid out as a return is: 200 forms of about 136 consecutive
// IDs each, created in ID order as the group models create them. A form's
// first lines are inputs; a calculated line reads mostly earlier lines of its
// own form and now and then a line of another form that comes before it in
// the order of calculation, which is not the ID order: the forms themselves
// are shuffled, so that the pending list (in ID order) meets many IDs before
// their inputs.
//
// The measures: building the registry (constructing and registering the
// objects, sizing the row arrays, as opening a record does); marking everything
// pending and recalculating all of it (zSetNonFixedAll + zCalcAll), also with
// calculations that read nothing, which leaves the registry's own share; and
// one input change whose dependents reach about 50 items. The full
// recalculation also runs on the graph at 1/4, 1/2 and 2 times its size (the
// argument counts quarters: 1, 2, 4, 8), to show how the cost grows.
//
// Beside each measure its limit: a loop over flat arrays (one 128-bit value
// per item and row, the same read lists, the items in an order of
// calculation, no registry) that does the same reads and additions. After
// every run of the registry the sum of all values is compared with the
// limit loop's, and at full size with the figure the registry gave before
// any change of its speed; a difference fails the benchmark.
//
// Apart from the graph, the row operations on one table of many rows: rows
// added one at a time, each then given a value, with automatic calculation
// on; and the ways a table's rows are removed all at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstddef>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "fields/IDModeScope.h"
#include "fields/IDObject.h"

namespace {

constexpr int kItems = 27154;
constexpr int kCalculated = 15000;
constexpr int kForms = 200;
constexpr int kRows = 10;

struct ItemLayout {
    int id = 0;
    bool calculated = false;
    bool repeating = false;
    std::vector<int> reads;      // item IDs
    std::vector<int> readsList;  // the same, -1 last, for IDEntry
    std::vector<bool> readsRepeating;
    int firstRead = 0;  // its reads in Graph::packedReads
};

// One read of a calculation: the item, and whether it is a repeating one
// read by a single item (which takes the total of its rows).
struct PackedRead {
    int id;
    bool allRows;
};

struct Graph {
    int items_ = 0;                 // the item count: IDs 1 to items_
    std::vector<ItemLayout> items;  // by ID: items[id - 1]
    std::vector<const ItemLayout*> byID;
    std::vector<int> order;  // every ID in an order of calculation (the forms' order, then ID order)
    // The reads of every calculation side by side, item after item in ID
    // order, as an item class holds its IDs in its own code rather than in
    // lists of its own on the heap.
    std::vector<PackedRead> packedReads;
};

// The graph at quarters / 4 of the full size (4: the full size).
Graph MakeGraph(int quarters)
{
    {
        const int kItems = ::kItems * quarters / 4;
        const int kForms = ::kForms * quarters / 4;
        const int kCalculated = ::kCalculated * quarters / 4;
        Graph g;
        g.items_ = kItems;
        std::mt19937 rng(20240315);
        std::uniform_int_distribution<int> readCount(3, 8);
        std::uniform_int_distribution<int> fifth(0, 4);

        // Forms: consecutive ID ranges, in a shuffled order of calculation.
        std::vector<int> formStart(kForms + 1);
        for (int f = 0; f <= kForms; ++f)
            formStart[f] = 1 + static_cast<int>(static_cast<long long>(kItems) * f / kForms);
        std::vector<int> formOrder(kForms);
        for (int f = 0; f < kForms; ++f)
            formOrder[f] = f;
        std::shuffle(formOrder.begin(), formOrder.end(), rng);

        // Which items calculate: never the first 12 lines of a form, and
        // 15,000 of the others.
        std::vector<int> candidates;
        for (int f = 0; f < kForms; ++f)
            for (int id = formStart[f] + 12; id < formStart[f + 1]; ++id)
                candidates.push_back(id);
        std::shuffle(candidates.begin(), candidates.end(), rng);
        std::vector<bool> calculated(kItems + 1, false);
        for (int i = 0; i < kCalculated; ++i)
            calculated[candidates[i]] = true;

        g.items.resize(kItems);
        g.byID.assign(kItems + 1, nullptr);
        std::vector<int> earlier;  // IDs of the forms already placed, for cross-form reads
        for (int f : formOrder) {
            for (int id = formStart[f]; id < formStart[f + 1]; ++id) {
                ItemLayout& s = g.items[id - 1];
                s.id = id;
                s.calculated = calculated[id];
                s.repeating = fifth(rng) == 0;
                g.byID[id] = &s;
            }
            for (int id = formStart[f]; id < formStart[f + 1]; ++id) {
                ItemLayout& s = g.items[id - 1];
                if (!s.calculated)
                    continue;
                const int n = readCount(rng);
                std::set<int> chosen;
                std::uniform_int_distribution<int> ownLine(formStart[f], id - 1);
                while (static_cast<int>(chosen.size()) < n) {
                    if (!earlier.empty() && fifth(rng) == 0) {
                        std::uniform_int_distribution<std::size_t> other(0, earlier.size() - 1);
                        chosen.insert(earlier[other(rng)]);
                    } else {
                        chosen.insert(ownLine(rng));
                    }
                }
                for (int c : chosen) {
                    s.reads.push_back(c);
                    s.readsRepeating.push_back(g.byID[c]->repeating);
                }
                s.readsList = s.reads;
                s.readsList.push_back(-1);
            }
            for (int id = formStart[f]; id < formStart[f + 1]; ++id) {
                earlier.push_back(id);
                g.order.push_back(id);
            }
        }
        for (ItemLayout& s : g.items) {
            s.firstRead = static_cast<int>(g.packedReads.size());
            for (std::size_t i = 0; i < s.reads.size(); ++i)
                g.packedReads.push_back({s.reads[i], s.readsRepeating[i] && !s.repeating});
            g.packedReads.push_back({-1, false});
        }
        return g;
    }
}

const Graph& TheGraph(int quarters = 4)
{
    static std::map<int, std::unique_ptr<Graph>> graphs;
    std::unique_ptr<Graph>& g = graphs[quarters];
    if (!g)
        g = std::make_unique<Graph>(MakeGraph(quarters));
    return *g;
}

const CCmxIsValueBCD kModulus(1000003);

// Calculations done, for the counters.
long g_calcs = 0;
// When set, the calculations store a constant without reading anything: what
// is left is the registry's own work.
bool g_emptyBodies = false;

// The bench's item classes carry no more than an item class of a form does
// (an input nothing, a calculation one pointer), so that the objects have
// the sizes of the real ones; whether the item repeats is the class itself.
template <bool Repeating>
class BenchInput : public CIDInputNumber {
public:
    explicit BenchInput(int id) : CIDInputNumber(-1)
    {
        IDEntry(id, nullptr);
        m_Value = CCmxIsValueBCD(id % 1000);
    }

protected:
    int SetIsGrowType() override { return Repeating ? 1 : 0; }

private:
    CIDObject* CreateIDObject() override { return new BenchInput(GetID()); }
};

// Sums what it reads (its reads end with ID -1), modulo a prime so that the
// values stay small. A single item reading a repeating one takes the total
// of its rows.
template <bool Repeating>
class BenchCalc : public CIDCalcNumber {
public:
    // readList: the read list of the ID's first registration (the rows the
    // registry makes pass none: the ID has its list then).
    BenchCalc(int id, const int* readList, const PackedRead* reads) : CIDCalcNumber(-1), m_reads(reads)
    {
        IDEntry(id, readList);
    }

protected:
    int SetIsGrowType() override { return Repeating ? 1 : 0; }
    int Calc() override
    {
        ++g_calcs;
        if (g_emptyBodies) {
            m_Value = CCmxIsValueBCD(7);
            return 1;
        }
        CCmxIsValueBCD sum;
        for (const PackedRead* read = m_reads; read->id != -1; ++read) {
            if (read->allRows) {
                const int rows = zGetArraySize(read->id);
                for (int r = 0; r < rows; ++r)
                    sum += zGetBCDValue(read->id, r);
            } else {
                sum += GetBCDValue(read->id);
            }
        }
        m_Value = sum % kModulus;
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new BenchCalc(GetID(), nullptr, m_reads); }
    const PackedRead* m_reads;
};

std::unique_ptr<CIDObject> MakeInput(int id, bool repeating)
{
    if (repeating)
        return std::make_unique<BenchInput<true>>(id);
    return std::make_unique<BenchInput<false>>(id);
}

std::unique_ptr<CIDObject> MakeCalc(const ItemLayout& s, const PackedRead* reads)
{
    if (s.repeating)
        return std::make_unique<BenchCalc<true>>(s.id, s.readsList.data(), reads);
    return std::make_unique<BenchCalc<false>>(s.id, s.readsList.data(), reads);
}

// The objects the "group models" own: singles and row templates.
struct Model {
    std::vector<std::unique_ptr<CIDObject>> objects;
};

std::unique_ptr<Model> BuildModel(int quarters = 4)
{
    const Graph& g = TheGraph(quarters);
    auto model = std::make_unique<Model>();
    model->objects.reserve(g.items.size());
    CIDObject::zSetAutoCalc(0);
    CIDObject::zSetUpdateViewMode(0);
    {
        CIDModeScope noGrow(CIDModeScope::StructAutoGrow, 0);
        for (const ItemLayout& s : g.items) {
            if (s.calculated)
                model->objects.push_back(MakeCalc(s, &g.packedReads[s.firstRead]));
            else
                model->objects.push_back(MakeInput(s.id, s.repeating));
        }
        for (const ItemLayout& s : g.items) {
            if (s.repeating)
                CIDObject::zSetArraySize(s.id, kRows);
        }
    }
    CIDObject::zClearUpdateViewData();
    return model;
}

void Teardown(std::unique_ptr<Model>& model)
{
    CIDObject::zSetAutoCalc(0);
    model.reset();
    CIDObject::zInitializeIDObject();
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetUpdateViewMode(1);
}

void BM_Build(benchmark::State& state)
{
    TheGraph();
    for (auto _ : state) {
        std::unique_ptr<Model> model = BuildModel();
        benchmark::DoNotOptimize(model.get());
        state.PauseTiming();
        Teardown(model);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);

// --- the limit loop ---------------------------------------------------------------------

// The graph over flat arrays: one 128-bit value per item and row, item after
// item; each calculation a run of reads, each read an offset and how it reads.
struct Flat {
    enum Read : unsigned char { kRow0, kSameRow, kAllRows };
    struct Step {
        int at;     // offset of the item's row 0
        int rows;   // 1 or kRows
        int first;  // its reads: reads[first, first + count)
        int count;
    };
    std::vector<int> offset;  // by ID
    std::vector<__int128> values;
    std::vector<Step> steps;  // the calculations in the order of calculation
    std::vector<int> readAt;
    std::vector<Read> readHow;

    explicit Flat(const Graph& g)
    {
        offset.assign(g.items.size() + 1, 0);
        int at = 0;
        for (const ItemLayout& s : g.items) {
            offset[s.id] = at;
            at += s.repeating ? kRows : 1;
        }
        values.assign(static_cast<std::size_t>(at), 0);
        for (const ItemLayout& s : g.items)
            for (int r = 0; r < (s.repeating ? kRows : 1); ++r)
                values[offset[s.id] + r] = s.id % 1000;
        for (int id : g.order) {
            const ItemLayout& s = *g.byID[id];
            if (!s.calculated)
                continue;
            steps.push_back({offset[id], s.repeating ? kRows : 1, static_cast<int>(readAt.size()),
                             static_cast<int>(s.reads.size())});
            for (std::size_t i = 0; i < s.reads.size(); ++i) {
                readAt.push_back(offset[s.reads[i]]);
                readHow.push_back(!s.readsRepeating[i] ? kRow0 : s.repeating ? kSameRow : kAllRows);
            }
        }
    }
    void Calc(const Step& st)
    {
        for (int r = 0; r < st.rows; ++r) {
            __int128 sum = 0;
            for (int k = st.first; k < st.first + st.count; ++k) {
                const __int128* v = &values[readAt[k]];
                switch (readHow[k]) {
                case kRow0: sum += v[0]; break;
                case kSameRow: sum += v[r]; break;
                case kAllRows:
                    for (int q = 0; q < kRows; ++q)
                        sum += v[q];
                    break;
                }
            }
            values[st.at + r] = sum % 1000003;
        }
    }
    __attribute__((noinline)) void CalcAll()
    {
        for (const Step& st : steps)
            Calc(st);
    }
    long long Checksum() const
    {
        long long sum = 0;
        for (__int128 v : values)
            sum += static_cast<long long>(v);
        return sum;
    }
};

// The sum of all values of the registry, every row of every item.
long long RegistryChecksum(const Graph& g)
{
    long long sum = 0;
    for (const ItemLayout& s : g.items) {
        const int rows = s.repeating ? CIDObject::zGetArraySize(s.id) : 1;
        for (int r = 0; r < rows; ++r)
            sum += CIDObject::zGetBCDValue(s.id, r).GetInt();
    }
    return sum;
}

// The sum of all values after the full recalculation of the graph at full
// size, as the registry gave it before its speed was worked on.
constexpr long long kFullSizeChecksum = 18745784970LL;

// Fails the benchmark when the registry's values are not the limit loop's,
// or at full size not today's.
void CheckValues(benchmark::State& state, int quarters, const Flat& flat)
{
    const long long registry = RegistryChecksum(TheGraph(quarters));
    state.counters["checksum"] = static_cast<double>(registry);
    if (registry != flat.Checksum()) {
        static std::string message;
        message = "the registry's values (sum " + std::to_string(registry) + ") differ from the limit loop's (" +
                  std::to_string(flat.Checksum()) + ")";
        state.SkipWithError(message.c_str());
    } else if (quarters == 4 && !g_emptyBodies && registry != kFullSizeChecksum) {
        static std::string message;
        message = "the values (sum " + std::to_string(registry) + ") differ from those of the registry before (" +
                  std::to_string(kFullSizeChecksum) + ")";
        state.SkipWithError(message.c_str());
    }
}

// The timed step of the full recalculation, a function of its own so that
// an instruction count can take it alone.
__attribute__((noinline)) void RecalculateEverything()
{
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
}

void BM_FullRecalc(benchmark::State& state)
{
    const int quarters = static_cast<int>(state.range(0));
    std::unique_ptr<Model> model = BuildModel(quarters);
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();  // the first calculation of the opened record
    // One more before the timing, so that a short run (one iteration under
    // an instruction count) also times the steady state: the registry packs
    // its lists once the reads through them have paid for it.
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    g_calcs = 0;
    for (auto _ : state)
        RecalculateEverything();
    state.counters["calcs"] = benchmark::Counter(static_cast<double>(g_calcs), benchmark::Counter::kAvgIterations);
    if (!g_emptyBodies) {
        Flat flat(TheGraph(quarters));
        flat.CalcAll();
        CheckValues(state, quarters, flat);
    }
    Teardown(model);
}
BENCHMARK(BM_FullRecalc)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The limit of the full recalculation: the flat loop over every calculation.
void BM_FullRecalcLimit(benchmark::State& state)
{
    const int quarters = static_cast<int>(state.range(0));
    Flat flat(TheGraph(quarters));
    for (auto _ : state) {
        flat.CalcAll();
        benchmark::DoNotOptimize(flat.values.data());
    }
    state.counters["calcs"] = static_cast<double>(flat.steps.size());
}
BENCHMARK(BM_FullRecalcLimit)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// The same with calculations that read nothing: the marking, ordering, change
// check and view queue of the registry alone.
void BM_FullRecalcEmptyBodies(benchmark::State& state)
{
    g_emptyBodies = true;
    BM_FullRecalc(state);
    g_emptyBodies = false;
}
BENCHMARK(BM_FullRecalcEmptyBodies)->Arg(4)->Unit(benchmark::kMillisecond);

// The input whose dependents (through the read lists) come closest to 50 IDs,
// and their number.
std::pair<int, int> InputReaching50()
{
    const Graph& g = TheGraph();
    std::vector<std::vector<int>> readers(kItems + 1);
    for (const ItemLayout& s : g.items)
        for (int r : s.reads)
            readers[r].push_back(s.id);
    int best = -1;
    int bestCount = 0;
    int bestDistance = kItems;
    for (const ItemLayout& s : g.items) {
        if (s.calculated || s.repeating)
            continue;
        std::vector<bool> seen(kItems + 1, false);
        std::vector<int> stack{s.id};
        int count = 0;
        while (!stack.empty() && count <= 200) {
            const int id = stack.back();
            stack.pop_back();
            for (int d : readers[id]) {
                if (!seen[d]) {
                    seen[d] = true;
                    ++count;
                    stack.push_back(d);
                }
            }
        }
        if (std::abs(count - 50) < bestDistance) {
            bestDistance = std::abs(count - 50);
            best = s.id;
            bestCount = count;
        }
    }
    return {best, bestCount};
}

// The dependents of an input in an order of calculation.
std::vector<int> DependentsInOrder(int input)
{
    const Graph& g = TheGraph();
    std::vector<std::vector<int>> readers(kItems + 1);
    for (const ItemLayout& s : g.items)
        for (int r : s.reads)
            readers[r].push_back(s.id);
    std::vector<bool> seen(kItems + 1, false);
    std::vector<int> stack{input};
    while (!stack.empty()) {
        const int id = stack.back();
        stack.pop_back();
        for (int d : readers[id])
            if (!seen[d]) {
                seen[d] = true;
                stack.push_back(d);
            }
    }
    std::vector<int> ordered;
    for (int id : g.order)
        if (seen[id])
            ordered.push_back(id);
    return ordered;
}

void BM_SingleChange(benchmark::State& state)
{
    const auto [input, dependents] = InputReaching50();
    std::unique_ptr<Model> model = BuildModel();
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetUpdateViewMode(1);
    CIDObject::zSetNonFixedAll();
    CIDObject::zCalcAll();
    CIDObject::zSetNonFixedAll();  // as in BM_FullRecalc: the steady state is timed
    CIDObject::zCalcAll();
    long value = 1;
    g_calcs = 0;
    for (auto _ : state) {
        // A new value each time, so that the change runs through.
        CIDObject::zSetBCDValue(input, CCmxIsValueBCD(value++));
    }
    state.counters["dependents"] = dependents;
    state.counters["calcs"] = benchmark::Counter(static_cast<double>(g_calcs), benchmark::Counter::kAvgIterations);
    Flat flat(TheGraph());
    flat.values[flat.offset[input]] = value - 1;  // the input's last value
    flat.CalcAll();
    const long long registry = RegistryChecksum(TheGraph());
    if (registry != flat.Checksum())
        state.SkipWithError("the registry's values differ from the limit loop's");
    Teardown(model);
}
BENCHMARK(BM_SingleChange)->Unit(benchmark::kMicrosecond);

// The limit of the single change: the input's new value, then its
// dependents' calculations in order over the flat arrays.
void BM_SingleChangeLimit(benchmark::State& state)
{
    const int input = InputReaching50().first;
    const std::vector<int> dependents = DependentsInOrder(input);
    Flat flat(TheGraph());
    flat.CalcAll();
    std::vector<Flat::Step> steps;
    for (const Flat::Step& st : flat.steps)
        for (int id : dependents)
            if (flat.offset[id] == st.at)
                steps.push_back(st);
    long value = 1;
    for (auto _ : state) {
        flat.values[flat.offset[input]] = value++;
        for (const Flat::Step& st : steps)
            flat.Calc(st);
        benchmark::DoNotOptimize(flat.values.data());
    }
    state.counters["dependents"] = static_cast<double>(dependents.size());
}
BENCHMARK(BM_SingleChangeLimit)->Unit(benchmark::kMicrosecond);

// --- one table of many rows ----------------------------------------------------------------

// The table: a repeating input column (ID 1), a calculated column (ID 2,
// twice the input of its row), both members of the row group 3, and a single
// total (ID 4) of the calculated column. The objects are made with
// automatic calculation off, as a group model makes them.
constexpr int kTableInput = 1;
constexpr int kTableCalc = 2;
constexpr int kTableGroup = 3;
constexpr int kTableTotal = 4;

class TableCalc : public CIDCalcNumber {
public:
    TableCalc() : CIDCalcNumber(-1)
    {
        static const int reads[] = {kTableInput, -1};
        IDEntry(kTableCalc, reads);
    }

protected:
    int SetIsGrowType() override { return 1; }
    int Calc() override
    {
        m_Value = GetBCDValue(kTableInput) * CCmxIsValueBCD(2);
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new TableCalc; }
};

class TableGroup : public CIDInputNumber {
public:
    TableGroup() : CIDInputNumber(-1)
    {
        static const int members[] = {kTableInput, kTableCalc, -1};
        IDEntry(kTableGroup, nullptr);
        StructIDEntry(members);
    }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new TableGroup; }
};

class TableTotal : public CIDCalcNumber {
public:
    TableTotal() : CIDCalcNumber(-1)
    {
        static const int reads[] = {kTableCalc, -1};
        IDEntry(kTableTotal, reads);
    }

protected:
    int Calc() override
    {
        CCmxIsValueBCD sum;
        for (int r = 0; r < zGetArraySize(kTableCalc); ++r)
            sum += zGetBCDValue(kTableCalc, r);
        m_Value = sum;
        return 1;
    }
};

// Empties the registry first, so that destroying the templates afterwards
// removes no rows one by one.
void DropTable(std::vector<std::unique_ptr<CIDObject>>& objects)
{
    CIDObject::zInitializeIDObject();
    objects.clear();
    CIDObject::zSetAutoCalc(1);
    CIDObject::zSetUpdateViewMode(1);
}

// Rows added one at a time to a lone repeating input, each then given a
// value, with automatic calculation and view refresh on (as a user or an
// import fills a table).
void BM_AddRows(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<CIDObject>> objects;
        objects.push_back(std::make_unique<BenchInput<true>>(kTableInput));
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetUpdateViewMode(1);
        state.ResumeTiming();
        for (int r = 0; r < rows; ++r) {
            CIDObject* row = CIDObject::zAddIDObject(kTableInput);
            row->SetBCDValue(CCmxIsValueBCD(r + 1));
        }
        state.PauseTiming();
        if (CIDObject::zGetArraySize(kTableInput) != rows)
            state.SkipWithError("rows missing");
        DropTable(objects);
        state.ResumeTiming();
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AddRows)->Arg(1000)->Arg(10000)->Arg(65535)->Unit(benchmark::kMillisecond);

// The ways every row of the table goes: the row group shrunk to 0
// (zSetArraySize), its rows removed (zRemoveIDObject with row -1), all of
// them removed (zRemoveIDObjectAll), and the objects destroyed, the group's
// template first (as a group model is destroyed). The members lose their
// rows with the group's; the total is calculated afresh once. The rate
// counts the rows of all three repeating IDs.
enum RemoveWay { kShrink, kRemoveRows, kRemoveAll, kDestroy };

void BM_RemoveRows(benchmark::State& state, RemoveWay way)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<CIDObject>> objects;
        CIDObject::zSetAutoCalc(0);
        CIDObject::zSetUpdateViewMode(0);
        objects.push_back(std::make_unique<TableGroup>());
        objects.push_back(std::make_unique<BenchInput<true>>(kTableInput));
        objects.push_back(std::make_unique<TableCalc>());
        objects.push_back(std::make_unique<TableTotal>());
        CIDObject::zSetArraySize(kTableGroup, rows);
        CIDObject::zSetAutoCalc(1);
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        CIDObject::zClearUpdateViewData();
        CIDObject::zSetUpdateViewMode(1);
        state.ResumeTiming();
        switch (way) {
        case kShrink: CIDObject::zSetArraySize(kTableGroup, 0); break;
        case kRemoveRows: CIDObject::zRemoveIDObject(kTableGroup, -1); break;
        case kRemoveAll: CIDObject::zRemoveIDObjectAll(kTableGroup); break;
        case kDestroy: objects.clear(); break;
        }
        state.PauseTiming();
        if (way != kDestroy && CIDObject::zGetArraySize(kTableInput) + CIDObject::zGetArraySize(kTableCalc) != 0)
            state.SkipWithError("rows left");
        DropTable(objects);
        state.ResumeTiming();
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(rows) * 3, benchmark::Counter::kIsIterationInvariantRate);
}

void TableSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(32000)->Arg(65535)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_RemoveRows, shrink, kShrink)->Apply(TableSizes);
BENCHMARK_CAPTURE(BM_RemoveRows, rows, kRemoveRows)->Apply(TableSizes);
BENCHMARK_CAPTURE(BM_RemoveRows, all, kRemoveAll)->Apply(TableSizes);
BENCHMARK_CAPTURE(BM_RemoveRows, destroy, kDestroy)->Apply(TableSizes);

}  // namespace
