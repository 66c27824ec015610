// Opening a record through the entry point with the installed catalogue and
// with the forms of the attachment link's parts 7 to 9 selected: the notices
// of dividend payments, the transmission form, the prior-year comparisons,
// the statements of assets and of foreign assets, the request for correction
// and the first special-measure statements. Their groups open with an object
// for every catalogue item, and the record recalculates.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"

#include <map>
#include <string>
#include <vector>

using namespace ctrltest;

namespace {

// 1 when the kind map or the attachment link makes the item (the groups of
// these forms hold items of parts 6 and 10 too): asked of a registry where it
// does not exist yet, without keeping what is made.
int MadeHere(int id)
{
    if (RvGetItemKind(id) != RV_KIND_NONE)
        return 1;
    if (SetUpAttachmentObjects(id)) {
        CIDObject* o = CIDObject::zGetGrowIDObject(id);
        delete (o ? o : CIDObject::zGetIDObject(id, 0));
        return 1;
    }
    return 0;
}

class AttachmentLink79Opening : public InstalledCatalogueFixture {};

TEST_F(AttachmentLink79Opening, TheSelectedFormsOpenWithEveryItem)
{
    struct Group {
        int line;
        int sheetKind;
        const char* name;
        bool whole;  // false: the group holds items that no maker makes
    };
    const Group groups[] = {
        {__LINE__, 3091, "DAIS_09XGroup", true},   {__LINE__, 3101, "DAIS_10XGroup", true},
        {__LINE__, 3110, "DaisSoushinhyou", true}, {__LINE__, 370, "ZenkiHikaku", true},
        {__LINE__, 371, "ZEHI_050", true},         {__LINE__, 375, "ZEHI_020", true},
        {__LINE__, 376, "ZEHI_030", true},         {__LINE__, 377, "ZEHI_040", true},
        {__LINE__, 6010, "ZAI_010Group", true},    {__LINE__, 6020, "ZAI_02XGroup", true},
        {__LINE__, 6040, "ZAI_040Group", true},    {__LINE__, 6050, "ZAI_050Group", true},
        {__LINE__, 8010, "KOUS_010Group", true},   {__LINE__, 7001, "Z00100Group", true},
        {__LINE__, 7003, "Z00300Group", true},     {__LINE__, 7004, "Z004X0Group", true},
        {__LINE__, 7006, "Z00600Group", true},     {__LINE__, 7007, "Z007X0Group", true},
        {__LINE__, 7008, "Z00800Group", true},     {__LINE__, 7009, "Z00900Group", true},
        {__LINE__, 7010, "Z01000Group", true},     {__LINE__, 7011, "Z01100Group", true},
        {__LINE__, 7012, "Z01200Group", true},     {__LINE__, 7100, "Z100X0Group", true},
    };
    // Which items the kind map and the attachment link make, asked before
    // anything is open.
    std::map<int, int> made;
    std::vector<SheetRow> sheets;
    for (const Group& g : groups) {
        for (int id : ItemsOf(g.name))
            made[id] = MadeHere(id);
        sheets.push_back({g.sheetKind, 1});
    }
    CIDObject::zInitializeIDObject();

    const long key = StoreSheets(sheets, 0);
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
    for (const Group& g : groups) {
        SCOPED_TRACE(testing::Message() << "line " << g.line << ": " << g.name);
        EXPECT_NE(ctrl->IsGroupModelCreated(g.name), 0);
        const std::vector<int> ids = ItemsOf(g.name);
        int checked = 0;
        for (int id : ids) {
            if (g.whole) {
                EXPECT_EQ(made[id], 1) << "item " << id << " has no maker";
            } else if (!made[id]) {
                continue;
            }
            EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(id), 1) << "item " << id;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
    EXPECT_NO_THROW(CIDObject::zCalcAll());
    // The transmission form lists the checklist rows its judgements give,
    // and only those: every listing flag is TRUE in a new record.
    const int listed = CIDObject::zGetArraySize(18770);
    int judged = 0;
    for (int n = 18481; n <= 18753; n += 8) {
        const CCmxIsValueBOOL flag = CIDObject::zGetBOOLValue(n, 0);
        judged += !flag.IsNull() && flag == 1 ? 1 : 0;
    }
    EXPECT_EQ(listed, judged);
    EXPECT_EQ(1, DestroyDataModel());
}

}  // namespace
