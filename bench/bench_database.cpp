// The database layer on a synthetic record shaped like a full return: 27,154
// items in 400 registered tables, written and read back through one group
// model (see README.md).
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
#include "storage/VorrCommonDatabase.h"

#include <cstdlib>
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

// The server, the record and the model, made once for every benchmark.
struct Setup {
    std::string folder;
    std::vector<Item> items = MakeItems();
    std::unique_ptr<BenchModel> model;
    long key = 0;

    Setup()
    {
        char pattern[] = "/tmp/vanta-bench-XXXXXX";
        folder = ::mkdtemp(pattern);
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
        common.Open(folder.c_str(), 1);
        common.CreateDatabase("bench", "Bench", 1);
        CIDObject::zInitializeIDObject();
        CIDObject::zSetAutoCalc(0);
        model = std::make_unique<BenchModel>(folder + "/Rv52Data.map", items);
        model->DBInitialize(folder.c_str(), "bench");
        if (!model->DBOpen() || !model->DataCreate(&key)) {
            std::fprintf(stderr, "set-up failed: %s\n", CommCreateErrorInfo().message.GetString());
            std::exit(1);
        }
        model->SetDataKey(key);
        model->GroupModelCreate("Record", 0);
        Fill(items);
        Write();
    }
    ~Setup()
    {
        model.reset();
        ::nftw(
            folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    void Write()
    {
        model->StartTransaction();
        const int written = model->GroupModelWrite("Record");
        if (!model->Commit() || !written) {
            std::fprintf(stderr, "write failed: %s\n", CommCreateErrorInfo().message.GetString());
            std::exit(1);
        }
    }
};

Setup& TheSetup()
{
    static Setup setup;
    return setup;
}

// Writing the whole record: one transaction, every table's rows of the key
// deleted and inserted again.
void BM_WriteRecord(benchmark::State& state)
{
    Setup& s = TheSetup();
    for (auto _ : state)
        s.Write();
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMillisecond);

// Reading the whole record into the objects that exist (the group is
// created, so no object is made): every table's rows, every value set.
void BM_ReadRecord(benchmark::State& state)
{
    Setup& s = TheSetup();
    for (auto _ : state)
        s.model->GroupModelCreate("Record", 1);
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMillisecond);

// Opening the record as the controller does: the objects made through
// SetUpObject, then read; destroying them is not timed.
void BM_OpenRecord(benchmark::State& state)
{
    Setup& s = TheSetup();
    for (auto _ : state) {
        state.PauseTiming();
        s.model->GroupModelDestroy("Record");
        state.ResumeTiming();
        s.model->GroupModelCreate("Record", 1);
    }
}
BENCHMARK(BM_OpenRecord)->Unit(benchmark::kMillisecond);

}  // namespace
