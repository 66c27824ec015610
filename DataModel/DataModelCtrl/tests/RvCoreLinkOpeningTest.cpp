// Opening a real record through the entry point with the installed catalogue:
// the core link makes the items of the groups the opening creates, and the
// whole record recalculates over them.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"

#include <cstring>
#include <map>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace ctrltest;

namespace {

// 1 when the core link makes the item: asked of a registry where it does
// not exist yet, without keeping what is made.
int CoreMakes(int id)
{
    if (!SetUpCoreObjects(id))
        return 0;
    CIDObject* o = CIDObject::zGetGrowIDObject(id);
    delete (o ? o : CIDObject::zGetIDObject(id, 0));
    return 1;
}

class CoreLinkOpening : public InstalledCatalogueFixture {};

// A record with the income-by-kind sheet (kind 30) and the loss return
// (kind 60) selected: a loss return, so sections A, D and E of the sheet and
// the loss offsetting of the year, not section B nor the carried losses.
TEST_F(CoreLinkOpening, ALossReturnWithTheIncomeSheetOpensItsGroups)
{
    // Which items the core link makes, asked before anything is open.
    std::map<int, int> core;
    for (const char* g : {"CommonData", "FixData", "SheetSelData", "MainData", "SyotokuDataA", "SyotokuDataB",
                          "SyotokuDataC", "SyotokuDataD", "SyotokuDataE", "KurikosiSonsitu", "SasihikiSonsitu"})
        for (int id : ItemsOf(g))
            core[id] = CoreMakes(id);

    const long key = StoreSheets({{30, 1}, {60, 1}}, 0);
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();

    struct Group {
        int line;
        const char* name;
        bool created;
    };
    const Group groups[] = {
        {__LINE__, "CommonData", true},       {__LINE__, "FixData", true},
        {__LINE__, "SheetSelData", true},     {__LINE__, "MainData", true},
        {__LINE__, "SyotokuDataA", true},     {__LINE__, "SyotokuDataD", true},
        {__LINE__, "SyotokuDataE", true},     {__LINE__, "SasihikiSonsitu", true},
        {__LINE__, "SyotokuDataB", false},    {__LINE__, "SyotokuDataC", false},
        {__LINE__, "KurikosiSonsitu", false},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.line);
        EXPECT_EQ(ctrl->IsGroupModelCreated(g.name) != 0, g.created) << g.name;
        // Every item of an opened group that the kind map or the core link
        // makes has its object; a group not opened has none of them.
        int checked = 0;
        for (int id : ItemsOf(g.name)) {
            if (RvGetItemKind(id) == RV_KIND_NONE && !core[id])
                continue;
            EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), g.created ? 1 : 0) << g.name << ": item " << id;
            ++checked;
        }
        EXPECT_GT(checked, 0) << g.name;
    }
    // The return calculation, in the common data: every item from 7536 to
    // 7833, made by the core link or, nine of them, by the kind map.
    for (int id = 7536; id <= 7833; ++id)
        EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << id;
    // The whole record recalculates over them.
    EXPECT_NO_THROW(CIDObject::zCalcAll());
    EXPECT_EQ(1, DestroyDataModel());
}

}  // namespace
