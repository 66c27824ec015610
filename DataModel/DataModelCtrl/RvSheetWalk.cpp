#include "DataModel/DataModelCtrl/RvSheetWalk.h"

#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"
#include "fields/IDObject.h"

#include <cstring>

namespace {

const int kFixKindItem = 360;
const int kKindItem = 375;

int SharedDocIndex(int kind)
{
    for (std::size_t i = 0; i < g_RvSharedDocGroupCount; ++i)
        if (g_RvSharedDocGroups[i].nKindA == kind || g_RvSharedDocGroups[i].nKindB == kind)
            return static_cast<int>(i);
    return -1;
}

bool IsSharedDocGroup(const char* group)
{
    for (std::size_t i = 0; i < g_RvSharedDocGroupCount; ++i)
        if (std::strcmp(g_RvSharedDocGroups[i].lpszGroup, group) == 0)
            return true;
    return false;
}

// The groups that more than one kind of the kind table holds, the shared
// document groups aside: found once from the table, so that no pass names
// them.
const std::vector<const char*>& GroupsOfSeveralKinds()
{
    static const std::vector<const char*> groups = [] {
        std::vector<const char*> found;
        for (const RvSheetKindGroup* a = g_RvSheetKindGroups; a->lpszGroup; ++a) {
            if (IsSharedDocGroup(a->lpszGroup))
                continue;
            bool listed = false;
            for (const char* g : found)
                listed = listed || std::strcmp(g, a->lpszGroup) == 0;
            if (listed)
                continue;
            for (const RvSheetKindGroup* b = a + 1; b->lpszGroup; ++b)
                if (std::strcmp(a->lpszGroup, b->lpszGroup) == 0) {
                    found.push_back(a->lpszGroup);
                    break;
                }
        }
        return found;
    }();
    return groups;
}

bool Contains(const std::vector<const char*>& groups, const char* group)
{
    for (const char* g : groups)
        if (std::strcmp(g, group) == 0)
            return true;
    return false;
}

}  // namespace

CRvSheetWalk::CRvSheetWalk(RvxCustomMode mode)
{
    const std::vector<const char*>& several = GroupsOfSeveralKinds();
    std::vector<std::size_t> met;  // the first stops of groups of several
    std::vector<int> rowsA(g_RvSharedDocGroupCount, -1), rowsB(g_RvSharedDocGroupCount, -1);
    m_listRows = CIDObject::zGetArraySize(kFixKindItem);
    m_sheets.reserve(static_cast<std::size_t>(m_listRows > 0 ? m_listRows : 0));
    for (int i = 0; i < m_listRows; ++i) {
        const CCmxIsValueBCD fixKind = CIDObject::zGetBCDValue(kFixKindItem, i);
        if (fixKind.IsNull())
            continue;
        const int r = CRvDataModelCtrl::KindRow(fixKind.GetInt());
        if (r < 0)
            continue;
        const int kind = CIDObject::zGetBCDValue(kKindItem, r).GetInt();
        if (!IsSheetKindAvailable(kind, mode))
            continue;
        const int doc = SharedDocIndex(kind);
        if (doc >= 0) {
            (g_RvSharedDocGroups[doc].nKindA == kind ? rowsA : rowsB)[static_cast<std::size_t>(doc)] = r;
            continue;
        }
        const char* group = RvSheetKindGroupName(kind);
        RvSheetStop stop{r, kind, group ? group : "", false, m_sheets.size()};
        if (group && Contains(several, group)) {
            for (std::size_t first : met)
                if (std::strcmp(m_sheets[first].lpszGroup, group) == 0) {
                    stop.bRepeat = true;
                    stop.nFirst = first;
                }
            if (!stop.bRepeat)
                met.push_back(stop.nFirst);
        }
        m_sheets.push_back(stop);
    }
    for (std::size_t i = 0; i < g_RvSharedDocGroupCount; ++i)
        if (rowsA[i] >= 0 && rowsB[i] >= 0)
            m_docs.push_back({g_RvSharedDocGroups[i].lpszGroup, rowsA[i], rowsB[i]});
}

CRvMainGroups::CRvMainGroups(RvxCustomMode mode)
{
    m_groups[m_count++] = "MainData";
    m_groups[m_count++] = "SinkokusyoX2";
    if (mode == RvxCustomModeForeignTax02)
        m_groups[m_count++] = "FZS_CommonGroup";
}
