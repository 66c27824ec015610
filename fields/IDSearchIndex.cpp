// The maps of the row searches by value (fields/IDSearchIndex.h).
//
// Each map is a run of (hash of the value, row) pairs, sorted, in one pool
// of fixed size that the library holds from its start: making, using and
// dropping a map allocates nothing, so that a search stays free of the heap
// as the walk of the rows is. A search takes the rows whose value has the
// hash, in row order, and answers the first whose value equals the value by
// the walk's own comparison. A dropped map leaves its place in the pool;
// when the pool is full, every map goes and the maps are made again as
// their IDs are searched.
#include "fields/IDSearchIndex.h"

#include "fields/IDObject.h"
#include "fields/IDRegistry.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kIds = 0x10000;  // every storable ID
constexpr std::size_t kPool = 1 << 17;  // the rows of all maps together

struct Entry {
    std::uint64_t hash;
    int row;
};
bool operator<(const Entry& a, const Entry& b) { return a.hash != b.hash ? a.hash < b.hash : a.row < b.row; }

// The map of an ID while its byte in CIDRegistry::s_SearchIndexed is set;
// one that is not usable says that the ID's rows cannot be indexed for the
// type.
struct Map {
    std::uint32_t at;
    std::uint32_t count;
    CmxIsValueType type;
    bool usable;
};

Entry s_Pool[kPool];
std::size_t s_Used = 0;
Map s_Maps[kIds];

std::uint64_t Mixed(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return h;
}

constexpr std::uint64_t kNullHash = 0x9E3779B97F4A7C15ULL;

std::uint64_t HashOf(const CCmxIsValueBCD& v)
{
    if (v.IsNull())
        return kNullHash;
    const auto bits = static_cast<unsigned __int128>(v.GetScaled());
    return Mixed(static_cast<std::uint64_t>(bits) ^ Mixed(static_cast<std::uint64_t>(bits >> 64)));
}

std::uint64_t HashOfBytes(const char* p, std::size_t n)
{
    std::uint64_t h = 0xCBF29CE484222325ULL;  // FNV-1a
    for (std::size_t i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 0x100000001B3ULL;
    }
    return Mixed(h);
}

// A row's text is compared whole, the text searched for up to its first
// zero byte (as the walk's comparison takes them): equal texts give equal
// hashes.
std::uint64_t RowHash(const CCmxIsValueString& v)
{
    if (v.IsNull())
        return kNullHash;
    const CString& t = v.Text();
    return HashOfBytes(t.GetString(), static_cast<std::size_t>(t.GetLength()));
}
std::uint64_t KeyHash(const CCmxIsValueString& v)
{
    if (v.IsNull())
        return kNullHash;
    const char* p = v.Text().GetString();
    return HashOfBytes(p, std::strlen(p));
}

std::uint64_t RowHashOf(CIDObject* obj, CmxIsValueType type)
{
    return type == CMX_VALUE_BCD ? HashOf(obj->GetBCDValue()) : RowHash(obj->GetStringValue());
}

// Makes the map of id for values of the type.
void Build(int id, CmxIsValueType type)
{
    Map& map = s_Maps[id];
    map = Map{0, 0, type, false};
    CIDRegistry::s_SearchIndexed[id] = 1;
    if (!CIDRegistry::m_xIDObjectTbl[id])
        return;
    const int rows = CIDRegistry::RowCount(id);
    if (static_cast<std::size_t>(rows) > kPool)
        return;
    for (int row = 0; row < rows; ++row) {
        CIDObject* obj = CIDRegistry::ObjectAt(id, row);
        if (!obj || obj->IsCalc() || obj->GetDataType() != type)
            return;
    }
    if (s_Used + static_cast<std::size_t>(rows) > kPool) {
        CIDRegistry::DropSearchIndexes();
        CIDRegistry::s_SearchIndexed[id] = 1;
    }
    Entry* entries = s_Pool + s_Used;
    for (int row = 0; row < rows; ++row)
        entries[row] = Entry{RowHashOf(CIDRegistry::ObjectAt(id, row), type), row};
    std::sort(entries, entries + rows);
    map = Map{static_cast<std::uint32_t>(s_Used), static_cast<std::uint32_t>(rows), type, true};
    s_Used += static_cast<std::size_t>(rows);
}

// The map of id for the type, made when there is none; null when id cannot be
// indexed for the type.
const Map* MapOf(int id, CmxIsValueType type)
{
    if (id < 0 || static_cast<std::size_t>(id) >= kIds || !CIDRegistry::ValidID(id))
        return nullptr;
    if (!CIDRegistry::s_SearchIndexed[id] || s_Maps[id].type != type)
        Build(id, type);
    return s_Maps[id].usable ? &s_Maps[id] : nullptr;
}

// The first row of the map whose value has the hash and holds the value.
template <class Holds>
int FirstHolding(int id, const Map& map, std::uint64_t hash, Holds holds)
{
    const Entry* begin = s_Pool + map.at;
    const Entry* end = begin + map.count;
    for (const Entry* e = std::lower_bound(begin, end, Entry{hash, -1}); e != end && e->hash == hash; ++e)
        if (CIDObject* obj = CIDRegistry::ObjectAt(id, e->row); obj && holds(obj))
            return e->row;
    return -1;
}

}  // namespace

unsigned char CIDRegistry::s_SearchIndexed[0x10000];

void CIDRegistry::DropSearchIndexNow(int id) { s_SearchIndexed[id] = 0; }

void CIDRegistry::DropSearchIndexes()
{
    std::memset(s_SearchIndexed, 0, sizeof s_SearchIndexed);
    s_Used = 0;
}

int CIDSearchIndex::FirstRow(int id, const CCmxIsValueBCD& value)
{
    const Map* map = MapOf(id, CMX_VALUE_BCD);
    if (!map)
        return kNotIndexed;
    return FirstHolding(id, *map, HashOf(value), [&value](CIDObject* obj) { return obj->GetBCDValue() == value; });
}

int CIDSearchIndex::FirstRow(int id, const CCmxIsValueString& value)
{
    const Map* map = MapOf(id, CMX_VALUE_STRING);
    if (!map)
        return kNotIndexed;
    return FirstHolding(id, *map, KeyHash(value), [&value](CIDObject* obj) { return obj->GetStringValue() == value; });
}

int CIDSearchIndex::IsIndexed(int id)
{
    return id >= 0 && static_cast<std::size_t>(id) < kIds && CIDRegistry::s_SearchIndexed[id] && s_Maps[id].usable
               ? 1
               : 0;
}
