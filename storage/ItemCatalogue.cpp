#include "storage/ItemCatalogue.h"

#include "platform/fs/FsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsIdentifier(std::string_view name)
{
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (name.empty() || name.size() > 63 || !alpha(name[0]))
        return false;
    for (char c : name)
        if (!alpha(c) && !(c >= '0' && c <= '9'))
            return false;
    return true;
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool ParseType(std::string_view text, CatValueType& type)
{
    static const struct {
        const char* name;
        CatValueType type;
    } kTypes[] = {{"amount", CatValueType::Amount},
                  {"text", CatValueType::Text},
                  {"date", CatValueType::Date},
                  {"flag", CatValueType::Flag},
                  {"none", CatValueType::None}};
    for (const auto& t : kTypes)
        if (text == t.name) {
            type = t.type;
            return true;
        }
    return false;
}

constexpr struct {
    const char* name;
    CatUnstored reason;
} kUnstoredReasons[] = {
    {"view", CatUnstored::View}, {"filled", CatUnstored::Filled}, {"working", CatUnstored::Working}};

bool ParseUnstored(std::string_view text, CatUnstored& reason)
{
    for (const auto& r : kUnstoredReasons)
        if (text == r.name) {
            reason = r.reason;
            return true;
        }
    return false;
}

// A decimal number of up to 5 digits without sign; -1 otherwise.
int ParseNumber(std::string_view text)
{
    if (text.empty() || text.size() > 5)
        return -1;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The fields of a catalogue line: at most kMaxFields are kept, and count says
// how many the line has (a line of more is refused by its count).
struct CatFields {
    static constexpr std::size_t kMaxFields = 8;
    std::string_view field[kMaxFields];
    std::size_t count = 0;
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    std::string_view operator[](std::size_t i) const { return field[i]; }
};

CatFields Fields(std::string_view line)
{
    CatFields fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size() || line[i] == '#')
            break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (fields.count < CatFields::kMaxFields)
            fields.field[fields.count] = line.substr(start, i - start);
        ++fields.count;
    }
    return fields;
}

}  // namespace

bool CItemCatalogue::KindShape(int kind, CatValueType& type, bool& repeating)
{
    static const struct {
        int kind;
        CatValueType type;
        bool repeating;
    } kKinds[] = {
        {4, CatValueType::Amount, false},  {6, CatValueType::Text, false},    {9, CatValueType::Date, false},
        {10, CatValueType::Flag, false},   {19, CatValueType::Amount, false}, {20, CatValueType::Amount, false},
        {21, CatValueType::Amount, false}, {24, CatValueType::Amount, true},  {25, CatValueType::Amount, true},
        {26, CatValueType::Amount, true},  {42, CatValueType::Amount, true},  {43, CatValueType::Text, true},
        {44, CatValueType::Date, true},    {54, CatValueType::Flag, true},    {64, CatValueType::Text, false},
        {65, CatValueType::Text, true},    {67, CatValueType::Date, false},   {68, CatValueType::Date, true},
        {71, CatValueType::Amount, false}, {72, CatValueType::Amount, true},  {76, CatValueType::Flag, false},
        {77, CatValueType::Flag, true},
    };
    for (const auto& k : kKinds)
        if (k.kind == kind) {
            type = k.type;
            repeating = k.repeating;
            return true;
        }
    return false;
}

const char* CItemCatalogue::TypeName(CatValueType type)
{
    switch (type) {
    case CatValueType::Amount: return "amount";
    case CatValueType::Text: return "text";
    case CatValueType::Date: return "date";
    case CatValueType::Flag: return "flag";
    default: return "none";
    }
}

const char* CItemCatalogue::UnstoredName(CatUnstored reason)
{
    for (const auto& r : kUnstoredReasons)
        if (r.reason == reason)
            return r.name;
    return "";
}

bool CItemCatalogue::IsEncipheredName(std::string_view name)
{
    const std::string_view prefix = name.substr(0, 7);
    return prefix == "CmEN64_" || prefix == "CmEN16_" || prefix == "CmENEA_";
}

std::string CItemCatalogue::EncipheredColumn(std::string_view name) { return "CmENEA_" + std::string(name); }

bool CItemCatalogue::LoadFile(const std::string& nativePath, const std::string& displayName, std::string* error,
                              CatalogueForm form)
{
    *this = CItemCatalogue();
    auto fail = [&](int err) {
        if (error)
            *error = displayName + ": cannot read the item catalogue: " + std::strerror(err);
        return false;
    };
    // A named pipe or a folder there is refused (without waiting for a
    // writer), never read as an empty catalogue.
    std::string text;
    FsReadError failure;
    if (!FsReadWholeFile(nativePath, text, &failure))
        return fail(failure.err);
    return LoadText(text, displayName, error, form);
}

std::string CItemCatalogue::Seal(std::string_view fragment)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < fragment.size()) {
        std::size_t end = fragment.find('\n', pos);
        if (end == std::string_view::npos)
            end = fragment.size();
        std::string_view line = fragment.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!Fields(line).empty())
            ++count;
        pos = end + 1;
    }
    std::string whole(fragment);
    if (!whole.empty() && whole.back() != '\n')
        whole += '\n';
    whole += "end " + std::to_string(count) + "\n";
    return whole;
}

struct CItemCatalogue::Owned {
    std::string text;
    std::vector<CItemCatalogueEntry> items;
    std::vector<int> indexOfId;
    std::vector<int> nameOrder;
    std::vector<int> modelIds;
    std::vector<CItemCatalogueModel> models;
};

namespace {

// The compiled catalogues the libraries added (ItemCatalogueAddCompiled).
std::vector<const CItemCatalogueTables*>& Compiled()
{
    static std::vector<const CItemCatalogueTables*> compiled;
    return compiled;
}

std::mutex& CompiledLock()
{
    static std::mutex lock;
    return lock;
}

const CItemCatalogueTables* CompiledOf(std::string_view text)
{
    std::lock_guard<std::mutex> guard(CompiledLock());
    for (const CItemCatalogueTables* t : Compiled())
        if (t->text.size() == text.size() && std::memcmp(t->text.data(), text.data(), text.size()) == 0)
            return t;
    return nullptr;
}

}  // namespace

void ItemCatalogueAddCompiled(const CItemCatalogueTables* tables)
{
    std::lock_guard<std::mutex> guard(CompiledLock());
    Compiled().push_back(tables);
}

bool CItemCatalogue::LoadText(std::string_view source, const std::string& displayName, std::string* error,
                              CatalogueForm form)
{
    *this = CItemCatalogue();
    if (form == CatalogueForm::Whole)
        if (const CItemCatalogueTables* compiled = CompiledOf(source)) {
            m_tables = *compiled;
            m_compiled = compiled;
            return true;
        }
    auto owned = std::make_shared<Owned>();
    owned->text.assign(source.data(), source.size());
    const std::string_view text = owned->text;  // the entries' names and models are views of it
    bool ended = false;
    int endLine = 0;
    std::vector<CItemCatalogueEntry>& items = owned->items;
    // A line of the whole catalogue is mostly one item.
    std::size_t lines = 1;
    for (const char* at = text.data(); const void* nl = std::memchr(at, '\n', text.data() + text.size() - at);
         at = static_cast<const char*>(nl) + 1)
        ++lines;
    items.reserve(lines);
    std::vector<int> lineOfId(65536, 0);  // 0: not listed yet
    std::unordered_map<std::string, int> lineOfName;
    lineOfName.reserve(lines);
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        if (error)
            *error = displayName + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };

    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const CatFields f = Fields(line);
        if (f.empty()) {
            if (end == text.size())
                break;
            continue;
        }
        if (ended)
            return fail("an item follows the closing line \"end\" of line " + std::to_string(endLine));
        if (f[0] == "end") {
            if (form == CatalogueForm::Fragment)
                return fail("a catalogue fragment has no closing line \"end\"");
            const int count = f.size() == 2 ? ParseNumber(f[1]) : -1;
            if (count < 0)
                return fail("the closing line is \"end <number of items>\"");
            if (static_cast<std::size_t>(count) != items.size())
                return fail("the closing line counts " + std::to_string(count) + " items, but the file holds " +
                            std::to_string(items.size()) + ": it is not whole");
            ended = true;
            endLine = lineNo;
            if (end == text.size())
                break;
            continue;
        }
        if (f.size() != 6 && f.size() != 7)
            return fail(
                "expected 6 fields (id name type rows model kind) and perhaps \"enc\" or "
                "\"unstored:<reason>\", found " +
                std::to_string(f.size()));

        CItemCatalogueEntry e;
        e.line = lineNo;
        e.id = ParseNumber(f[0]);
        if (e.id < 1 || e.id > 65535)
            return fail("the item ID \"" + std::string(f[0]) + "\" is not a number from 1 to 65535");
        if (!IsIdentifier(f[1]))
            return fail("the name \"" + std::string(f[1]) + "\" is not an identifier (ASCII letters, digits, _)");
        e.name = f[1];
        if (!ParseType(f[2], e.type))
            return fail("the type \"" + std::string(f[2]) + "\" is none of amount, text, date, flag, none");
        if (f[3] == "1") {
            e.repeating = false;
        } else if (f[3] == "n") {
            e.repeating = true;
        } else {
            const std::string_view count = f[3].substr(1);
            e.fixedRows = f[3][0] == 'n' && !count.empty() && count[0] != '0' ? ParseNumber(count) : -1;
            if (e.fixedRows < 1 || e.fixedRows > 65535)
                return fail("the rows \"" + std::string(f[3]) + "\" are neither 1, n nor n<count> (count 1 to 65535)");
            e.repeating = true;
        }
        if (!IsIdentifier(f[4]))
            return fail("the model \"" + std::string(f[4]) + "\" is not an identifier");
        e.model = f[4];
        if (f[5] == "-") {
            e.kind = 0;
        } else if (f[5] == "ic") {
            e.inputCalc = true;
            if (e.type == CatValueType::None || e.type == CatValueType::Flag)
                return fail("an input-or-calculated item holds an amount, a text or a date");
        } else {
            e.kind = ParseNumber(f[5]);
            CatValueType type;
            bool repeating;
            if (e.kind < 0 || !KindShape(e.kind, type, repeating))
                return fail("the kind \"" + std::string(f[5]) + "\" is no kind of the kind map, \"-\" or \"ic\"");
            if (type != e.type || repeating != e.repeating)
                return fail("kind " + std::to_string(e.kind) + " makes a " + (repeating ? "repeating " : "") +
                            TypeName(type) + ", not a " + (e.repeating ? "repeating " : "") + TypeName(e.type));
        }
        if (f.size() == 7 && f[6].substr(0, 9) == "unstored:") {
            if (!ParseUnstored(f[6].substr(9), e.unstored))
                return fail("the reason of \"" + std::string(f[6]) + "\" is none of view, filled, working");
        } else if (f.size() == 7) {
            if (f[6] != "enc")
                return fail("the seventh field \"" + std::string(f[6]) +
                            "\" is not \"enc\" nor \"unstored:<view|filled|working>\"");
            if (e.type != CatValueType::Text)
                return fail("only a text item is marked \"enc\" (enciphered), not a " + std::string(TypeName(e.type)));
            if (IsEncipheredName(e.name))
                return fail("the name " + std::string(e.name) + " makes its item enciphered already: drop the mark \"enc\"");
            if (EncipheredColumn(e.name).size() > 63)
                return fail("the enciphered column " + EncipheredColumn(e.name) + " would be longer than 63 characters");
            e.enciphered = true;
        }
        if (const int seen = lineOfId[static_cast<std::size_t>(e.id)]; seen != 0)
            return fail("item ID " + std::to_string(e.id) + " is listed already on line " + std::to_string(seen));
        if (auto [seen, added] = lineOfName.emplace(Lower(e.name), lineNo); !added)
            return fail("the name " + std::string(e.name) + " is listed already on line " + std::to_string(seen->second));
        lineOfId[static_cast<std::size_t>(e.id)] = lineNo;
        items.push_back(e);
        if (end == text.size())
            break;
    }

    if (form == CatalogueForm::Whole && !ended) {
        if (error)
            *error = displayName + ": the item catalogue " +
                     (items.empty() ? std::string("is empty") : "is cut short") +
                     ": it does not end with its closing line \"end <number of items>\"";
        return false;
    }

    // The whole catalogue lists its items in ID order already.
    auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
    if (!std::is_sorted(items.begin(), items.end(), byId))
        std::sort(items.begin(), items.end(), byId);
    owned->indexOfId.assign(items.empty() ? 0 : static_cast<std::size_t>(items.back().id) + 1, -1);
    owned->nameOrder.resize(items.size());
    std::vector<int> byModel(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        owned->indexOfId[static_cast<std::size_t>(items[i].id)] = static_cast<int>(i);
        owned->nameOrder[i] = static_cast<int>(i);
        byModel[i] = static_cast<int>(i);
    }
    std::sort(owned->nameOrder.begin(), owned->nameOrder.end(),
              [&](int a, int b) { return items[static_cast<std::size_t>(a)].name < items[static_cast<std::size_t>(b)].name; });
    // Each model's items, ascending by ID, the models ascending by name.
    std::stable_sort(byModel.begin(), byModel.end(), [&](int a, int b) {
        return items[static_cast<std::size_t>(a)].model < items[static_cast<std::size_t>(b)].model;
    });
    owned->modelIds.reserve(items.size());
    std::vector<std::pair<std::string_view, std::size_t>> starts;
    for (int i : byModel) {
        const CItemCatalogueEntry& e = items[static_cast<std::size_t>(i)];
        if (starts.empty() || starts.back().first != e.model)
            starts.emplace_back(e.model, owned->modelIds.size());
        owned->modelIds.push_back(e.id);
    }
    owned->models.reserve(starts.size());
    for (std::size_t m = 0; m < starts.size(); ++m) {
        const std::size_t from = starts[m].second;
        const std::size_t to = m + 1 < starts.size() ? starts[m + 1].second : owned->modelIds.size();
        owned->models.push_back({starts[m].first, CItemIdList(owned->modelIds.data() + from, to - from)});
    }
    m_tables = CItemCatalogueTables{owned->text, owned->items, owned->indexOfId, owned->nameOrder, owned->models};
    m_owned = std::move(owned);
    return true;
}

const CItemCatalogueEntry* CItemCatalogue::FindId(int id) const
{
    const std::span<const int> index = m_tables.indexOfId;
    if (id < 0 || static_cast<std::size_t>(id) >= index.size() || index[static_cast<std::size_t>(id)] < 0)
        return nullptr;
    return &m_tables.items[static_cast<std::size_t>(index[static_cast<std::size_t>(id)])];
}

const CItemCatalogueEntry* CItemCatalogue::FindName(std::string_view name) const
{
    const std::span<const int> order = m_tables.nameOrder;
    const auto found = std::lower_bound(order.begin(), order.end(), name, [&](int i, std::string_view n) {
        return m_tables.items[static_cast<std::size_t>(i)].name < n;
    });
    if (found == order.end() || m_tables.items[static_cast<std::size_t>(*found)].name != name)
        return nullptr;
    return &m_tables.items[static_cast<std::size_t>(*found)];
}

const CItemIdList* CItemCatalogue::ItemsOfModel(std::string_view model) const
{
    const std::span<const CItemCatalogueModel> models = m_tables.models;
    const auto found = std::lower_bound(models.begin(), models.end(), model,
                                        [](const CItemCatalogueModel& m, std::string_view n) { return m.name < n; });
    return found == models.end() || found->name != model ? nullptr : &found->ids;
}

std::shared_ptr<const CItemCatalogue> ItemCatalogueShared(const std::string& nativePath, const std::string& displayName,
                                                          std::string* error)
{
    struct Cached {
        long long size = -1;
        long long mtimeNs = -1;
        std::shared_ptr<const CItemCatalogue> catalogue;
    };
    static std::mutex lock;
    static std::map<std::string, Cached> cache;

    struct stat st;
    if (::stat(nativePath.c_str(), &st) != 0) {
        if (error)
            *error = displayName + ": cannot read the item catalogue: " + std::strerror(errno);
        return nullptr;
    }
    const long long mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    std::lock_guard<std::mutex> guard(lock);
    Cached& entry = cache[nativePath];
    if (entry.catalogue && entry.size == static_cast<long long>(st.st_size) && entry.mtimeNs == mtimeNs)
        return entry.catalogue;
    auto catalogue = std::make_shared<CItemCatalogue>();
    if (!catalogue->LoadFile(nativePath, displayName, error)) {
        cache.erase(nativePath);
        return nullptr;
    }
    entry = Cached{static_cast<long long>(st.st_size), mtimeNs, catalogue};
    return catalogue;
}
