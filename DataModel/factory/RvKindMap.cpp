#include "DataModel/factory/RvKindMap.h"

#include "DataModel/catalogue/RvKindMapTable.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"

#include <cstddef>

namespace {

// The generated table is the map itself: read-only data of the library,
// ascending by item ID with each ID once (the generator makes it so), ended
// by (-1, 0). A lookup is a binary search; nothing is built on the heap.
constexpr std::size_t KindMapCount()
{
    std::size_t n = 0;
    while (kRvKindMapTable[n][0] != -1)
        ++n;
    return n;
}

constexpr std::size_t kKindMapCount = KindMapCount();

constexpr bool KindMapAscends()
{
    for (std::size_t i = 1; i < kKindMapCount; ++i)
        if (kRvKindMapTable[i - 1][0] >= kRvKindMapTable[i][0])
            return false;
    return true;
}
static_assert(KindMapAscends(), "the kind map must ascend by item ID, each ID once");

// The same map by ID, made when the library is compiled: a byte for every ID
// up to the highest of the map (27 KB of read-only data), so that the kind of
// an ID, asked of every item an opening makes, is one read instead of a
// binary search of the pairs.
constexpr int kKindMapTop = kKindMapCount > 0 ? kRvKindMapTable[kKindMapCount - 1][0] : 0;

struct CKindById {
    unsigned char kind[kKindMapTop + 1];
};

constexpr bool KindsFitAByte()
{
    for (std::size_t i = 0; i < kKindMapCount; ++i)
        if (kRvKindMapTable[i][1] < 0 || kRvKindMapTable[i][1] > 255)
            return false;
    return RV_KIND_NONE >= 0 && RV_KIND_NONE <= 255;
}
static_assert(KindsFitAByte(), "every kind of the kind map must fit a byte");

constexpr CKindById MakeKindById()
{
    CKindById t{};
    for (int id = 0; id <= kKindMapTop; ++id)
        t.kind[id] = static_cast<unsigned char>(RV_KIND_NONE);
    for (std::size_t i = 0; i < kKindMapCount; ++i)
        if (kRvKindMapTable[i][0] >= 0)
            t.kind[kRvKindMapTable[i][0]] = static_cast<unsigned char>(kRvKindMapTable[i][1]);
    return t;
}

constexpr CKindById kKindById = MakeKindById();

}  // namespace

int RvGetItemKind(int itemId)
{
    if (itemId < 0 || itemId > kKindMapTop)
        return RV_KIND_NONE;
    return kKindById.kind[itemId];
}

int RvGetKindMapCount() { return static_cast<int>(kKindMapCount); }

int RvCreateKindObject(int kind, int id)
{
    // Each object belongs to the registry from its construction on.
    switch (kind) {
    case 4: new CIDInputNumber(id); return 1;
    case 6: new CIDInputString(id); return 1;
    case 9: new CIDInputDate(id); return 1;
    case 10: new CIDInputBOOL(id); return 1;
    case 19: new CCmxIDInputNen(id); return 1;
    case 20: new CCmxIDInputTuki(id); return 1;
    case 21: new CCmxIDInputHi(id); return 1;
    case 24: new CCmxIDGrowInputNen(id); return 1;
    case 25: new CCmxIDGrowInputTuki(id); return 1;
    case 26: new CCmxIDGrowInputHi(id); return 1;
    case 42: new CCmxIDGrowInputNumber(id); return 1;
    case 43: new CCmxIDGrowInputString(id); return 1;
    case 44: new CCmxIDGrowInputDate(id); return 1;
    case 54: new CCmxIDGrowInputBOOL(id); return 1;
    case 64: new CCmxIDDisableInputString(id); return 1;
    case 65: new CCmxIDGrowDisableInputString(id); return 1;
    case 67: new CCmxIDDisableInputDate(id); return 1;
    case 68: new CCmxIDGrowDisableInputDate(id); return 1;
    case 71: new CCmxIDDisableInputNumber(id); return 1;
    case 72: new CCmxIDGrowDisableInputNumber(id); return 1;
    case 76: new CCmxIDDisableInputBOOL(id); return 1;
    case 77: new CCmxIDGrowDisableInputBOOL(id); return 1;
    default: return 0;
    }
}

int RvSetUpKindObject(int itemId) { return RvCreateKindObject(RvGetItemKind(itemId), itemId); }
