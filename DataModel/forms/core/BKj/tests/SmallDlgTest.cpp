// The jurisdiction code (3294), the carried-loss dialog's control (3307) and
// the rows of the batch import and export (1206, 1345).
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <cstring>
#include <typeinfo>

using namespace kittest;

namespace {

class SmallDialogs : public CRvKitTest {};

TEST_F(SmallDialogs, JurisdictionCodeFollowsTheBasis)
{
    // Item 19 holds the position of the basis: 0 domicile, 1 residence, 2
    // business place; a new return starts at the domicile.
    Run({"BKj"},
        {
            {__LINE__, "a new return: the domicile", {}, {{19, 0, "0"}, {3294, 0, "0"}}},
            {__LINE__, "back to the domicile", {{19, 0, "1"}, {19, 0, "0"}}, {{3294, 0, "0"}}},
            {__LINE__, "residence", {{19, 0, "1"}}, {{3294, 0, "3"}}},
            {__LINE__, "business place", {{19, 0, "2"}}, {{3294, 0, "1"}}},
            {__LINE__,
             "the basis emptied keeps the code derived before",
             {{19, 0, "1"}, {19, 0, RV_NULL}},
             {{3294, 0, "3"}},
             {{{{19, 0, "2"}}, {{3294, 0, "1"}}}}},
            {__LINE__, "a position outside the list keeps the code", {{19, 0, "2"}, {19, 0, "3"}}, {{3294, 0, "1"}}},
            {__LINE__,
             "a code typed over stays while the item is an input",
             {{3294, 0, "7", IDC_IC_INPUT}, {19, 0, "0"}},
             {{3294, 0, "7"}}},
        });
}

TEST_F(SmallDialogs, CarriedLossesBefore2025AreEmptied)
{
    // The return's year (item 15) is the year of the return's date (item 10).
    // The amounts are typed while the year is 2025, as the emptying applies
    // to whatever the amounts hold when the year is earlier.
    auto make = [this] {
        m_Factory->MakeFamilies({"BKj"});
        for (int id : {3297, 3298, 3299})
            m_Factory->Make(id);
    };
    RunOn(make, {
                    {__LINE__,
                     "2024 empties 3298 and 3299 only",
                     {{10, 0, "20251231"}, {3297, 0, "100"}, {3298, 0, "500"}, {3299, 0, "600"}, {10, 0, "20241231"}},
                     {{15, 0, "2024"}, {3297, 0, "100"}, {3298, 0, RV_NULL}, {3299, 0, RV_NULL}}},
                    {__LINE__,
                     "2025 keeps them",
                     {{10, 0, "20251231"}, {3298, 0, "500"}, {3299, 0, "600"}},
                     {{15, 0, "2025"}, {3298, 0, "500"}, {3299, 0, "600"}}},
                    {__LINE__,
                     "no date: an empty year reads 0 and empties them",
                     {{10, 0, "20251231"}, {3298, 0, "500"}, {3299, 0, "600"}, {10, 0, RV_NULL}},
                     {{15, 0, RV_NULL}, {3298, 0, RV_NULL}, {3299, 0, RV_NULL}}},
                    {__LINE__,
                     "a later year keeps them, going back to 2024 empties them",
                     {{10, 0, "20261231"}, {3298, 0, "500"}, {3299, 0, "600"}},
                     {{3298, 0, "500"}, {3299, 0, "600"}},
                     {{{{10, 0, "20240101"}}, {{15, 0, "2024"}, {3298, 0, RV_NULL}, {3299, 0, RV_NULL}}}}},
                });
}

// An amount typed while the year is already before 2025, with automatic
// calculation on, is emptied at once: the control reads both amounts.
TEST_F(SmallDialogs, ACarriedLossTypedIntoAReturnBefore2025IsEmptiedAtOnce)
{
    auto make = [this] {
        m_Factory->MakeFamilies({"BKj"});
        for (int id : {3297, 3298, 3299})
            m_Factory->Make(id);
    };
    RunOn(make, {{__LINE__, "a return of 2024", {{10, 0, "20241231"}}, {{15, 0, "2024"}}}});
    ASSERT_EQ(CIDObject::zIsAutoCalc(), 1);
    // Typed as the dialog types it: the value is taken, then the control
    // that the change marks empties it.
    EXPECT_EQ(CIDObject::zSetBCDValue(3298, 0, CCmxIsValueBCD(500)), 1);
    EXPECT_EQ(CIDObject::zSetBCDValue(3299, 0, CCmxIsValueBCD(600)), 1);
    EXPECT_EQ(CIDObject::zSetBCDValue(3297, 0, CCmxIsValueBCD(100)), 1);
    EXPECT_EQ(ValueText(3298, 0), "<null>");
    EXPECT_EQ(ValueText(3299, 0), "<null>");
    EXPECT_EQ(ValueText(3297, 0), "100");
}

TEST_F(SmallDialogs, CarriedLossAmountsAreStoredWithTheRecord)
{
    // The amounts of the carried-loss dialog are kept with the return (the
    // carried losses read them on a later opening): their model is a record
    // table of the schema, in the group of the carried losses.
    auto registered = [](const std::string& model) {
        for (const RvTableRegistration* t = g_RvTableRegistrations; t->lpszTable; ++t)
            if (model == t->lpszTable)
                return t->nKind == 2;
        return false;
    };
    auto groupOf = [](const std::string& model) {
        for (int g = 0; g_RvGroupModelTable[g][0]; ++g)
            for (int m = 1; g_RvGroupModelTable[g][m]; ++m)
                if (model == g_RvGroupModelTable[g][m])
                    return std::string(g_RvGroupModelTable[g][0]);
        return std::string();
    };
    for (int id = 3295; id <= 3306; ++id) {
        const CItemCatalogueEntry* e = InstalledCatalogue().FindId(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_TRUE(registered(std::string(e->model))) << id << " in " << e->model;
        EXPECT_EQ(groupOf(std::string(e->model)), "KurikosiSonsitu") << id;
    }
    EXPECT_TRUE(registered(std::string(InstalledCatalogue().FindId(3294)->model)));
    EXPECT_EQ(groupOf(std::string(InstalledCatalogue().FindId(3294)->model)), "NouzeichiKubun");
}

TEST_F(SmallDialogs, ExportAndImportRowsTakeEveryMember)
{
    MakeFamilies({"BKj"});
    const struct {
        int group, first, last, rows;
        const char* className;
    } groups[] = {{1206, 1133, 1205, 3, "CRvBKjImport_Struct"}, {1345, 1207, 1344, 2, "CRvBKjExport_Struct"}};
    for (const auto& g : groups) {
        ASSERT_EQ(CIDObject::zSetArraySize(g.group, g.rows), 1) << g.group;
        for (int id = g.first; id <= g.last; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), g.rows) << "member " << id;
            CIDObject* member = CIDObject::zGetIDObject(id, g.rows - 1);
            ASSERT_NE(member, nullptr) << "member " << id;
            EXPECT_EQ(member->GetStructParent(), g.group) << "member " << id;
        }
        CIDObject* added = CIDObject::zGetIDObject(g.group, g.rows - 1);
        ASSERT_NE(added, nullptr);
        EXPECT_NE(std::string(typeid(*added).name()).find(g.className), std::string::npos);
        ASSERT_EQ(CIDObject::zRemoveIDObject(g.group, 0), 1);
        for (int id = g.first; id <= g.last; ++id)
            EXPECT_EQ(CIDObject::zGetArraySize(id), g.rows - 1) << "member " << id;
    }

    // The members' kinds, as the dialogs lay them out.
    const struct {
        int line, id;
        CmxIsValueType type;
    } kinds[] = {
        {__LINE__, 1133, CMX_VALUE_STRING}, {__LINE__, 1136, CMX_VALUE_DATE},   {__LINE__, 1140, CMX_VALUE_DATE},
        {__LINE__, 1142, CMX_VALUE_STRING}, {__LINE__, 1143, CMX_VALUE_DATE},   {__LINE__, 1200, CMX_VALUE_DATE},
        {__LINE__, 1201, CMX_VALUE_BCD},    {__LINE__, 1202, CMX_VALUE_STRING}, {__LINE__, 1204, CMX_VALUE_BCD},
        {__LINE__, 1205, CMX_VALUE_STRING}, {__LINE__, 1210, CMX_VALUE_STRING}, {__LINE__, 1211, CMX_VALUE_BCD},
        {__LINE__, 1212, CMX_VALUE_DATE},   {__LINE__, 1218, CMX_VALUE_BOOL},   {__LINE__, 1222, CMX_VALUE_BCD},
        {__LINE__, 1224, CMX_VALUE_BOOL},   {__LINE__, 1229, CMX_VALUE_DATE},   {__LINE__, 1233, CMX_VALUE_STRING},
        {__LINE__, 1234, CMX_VALUE_BCD},    {__LINE__, 1235, CMX_VALUE_DATE},   {__LINE__, 1342, CMX_VALUE_BCD},
        {__LINE__, 1343, CMX_VALUE_DATE},   {__LINE__, 1344, CMX_VALUE_STRING},
    };
    for (const auto& k : kinds) {
        CIDObject* o = CIDObject::zGetIDObject(k.id, 0);
        ASSERT_NE(o, nullptr) << "line " << k.line;
        EXPECT_EQ(o->GetDataType(), k.type) << "line " << k.line << ", item " << k.id;
        EXPECT_EQ(o->GetKind(), IDC_KIND_INPUT) << "line " << k.line;
    }
}

}  // namespace
