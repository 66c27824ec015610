#include "DataModel/factory/RvKindMap.h"

#include "DataModel/catalogue/RvKindMapTable.h"
#include "fields/IDObject.h"
#include "idlib/CmxIDInput.h"
#include "platform/mfc/Collections.h"

namespace {

typedef CMap<int, int, int, int> RvKindMapType;

// Built on first use from the generated table, never changed afterwards.
const RvKindMapType& KindMap()
{
    static const RvKindMapType* map = [] {
        auto* m = new RvKindMapType;
        for (const auto& pair : kRvKindMapTable) {
            if (pair[0] == -1)
                break;
            m->SetAt(pair[0], pair[1]);
        }
        return m;
    }();
    return *map;
}

// Built when the library is loaded.
const RvKindMapType& s_kindMapAtLoad = KindMap();

}  // namespace

int RvGetItemKind(int itemId)
{
    int kind = RV_KIND_NONE;
    if (!KindMap().Lookup(itemId, kind))
        return RV_KIND_NONE;
    return kind;
}

int RvGetKindMapCount() { return static_cast<int>(KindMap().GetCount()); }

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
