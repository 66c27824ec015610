// Opening a real record through the entry point with the installed catalogue:
// the core link makes the items of the groups the opening creates, and the
// whole record recalculates over them; saved, it keeps what its enciphered
// items hold out of every plain column.
#include "fixtures/RvInstalledCatalogueKit.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "DataModel/DataModelCtrl/RvDataModelTables.h"
#include "DataModel/factory/RvFactoryLinks.h"
#include "DataModel/factory/RvKindMap.h"
#include "DataModel/DataModelCtrl/RvSheetKindTable.h"
#include "storage/DbCipher.h"
#include "storage/PravDataManage.h"

#include <cstring>
#include <filesystem>
#include <iterator>
#include <set>
#include <vector>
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

// The loss return filed with page 3 (kinds 30, 50 and 60): the sections of
// page 3 (A, B, C and E) and the loss return's section D, which the income
// details, pages 1, 2 and 4 and the return calculation read while page 4 is
// filed; with page 4 deselected the pass drops section D again.
TEST_F(CoreLinkOpening, PagesThreeAndFourOpenTheLossReturnsSectionBesidePageThrees)
{
    const long key = StoreSheets({{30, 1}, {50, 1}, {60, 1}}, 0);
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    CRvDataModelCtrl* ctrl = GetDataModelCtrl();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
    const char* const sections[] = {"SyotokuDataA", "SyotokuDataB", "SyotokuDataC", "SyotokuDataD", "SyotokuDataE"};
    for (const char* g : sections)
        EXPECT_NE(ctrl->IsGroupModelCreated(g), 0) << g;
    // The long-term specified balance of section D that the income details
    // show on such a return has its item.
    EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(8236), 1);

    // Page 4 taken off the return: page 3's sections stay, D goes.
    for (int r = 0; r < CIDObject::zGetArraySize(375); ++r)
        if (CIDObject::zGetBCDValue(375, r) == CCmxIsValueBCD(60))
            CIDObject::zSetBOOLValue(371, r, CCmxIsValueBOOL(FALSE));
    ASSERT_EQ(1, ctrl->CreateSelectedSheet(0));
    for (const char* g : sections)
        EXPECT_EQ(ctrl->IsGroupModelCreated(g) != 0, std::strcmp(g, "SyotokuDataD") != 0) << g;
    EXPECT_EQ(CRvDataModelCtrl::IDInstanceCheck(8236), 0);
    EXPECT_EQ(1, DestroyDataModel());
}

// A record whose every enciphered item is typed (the marker and the item's
// ID), every sheet of the sheet-kind table selected, saved as the
// application saves it: no plain column of its database holds the marker,
// on either engine, and in a data folder no file does. What an enciphered
// item holds stands only in enciphered columns, the pages' copies of it too.
class EncipheredRecord : public InstalledCatalogueFixture, public ::testing::WithParamInterface<dbtest::Engine> {
protected:
    dbtest::Engine TestEngine() const override { return GetParam(); }

    // The tables of the record's database with each plain column that holds
    // the marker: "table.column".
    std::vector<std::string> PlainColumnsHolding(const std::string& marker)
    {
        std::vector<std::string> found;
        CGrauderPtr<CPravDataManage> manage;
        CGrauderPtr<CPravDatabase> db;
        EXPECT_TRUE(PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) && manage->OpenBusiness("SYOTOKU", "Rv52") &&
                    manage->Connect(server.c_str(), 1) && manage->OpenDatabase("bop1", db.Out(), 0))
            << LastMessage();
        if (!db)
            return {"(no database)"};
        CArnwSession1& s = *db->GetSession();
        CArnwStatement* list = s.Prepare(GetParam() == dbtest::Engine::Sqlite
                                             ? "SELECT name FROM sqlite_master WHERE type = 'table'"
                                             : "SELECT table_name FROM information_schema.tables WHERE "
                                               "table_schema = current_schema()");
        std::vector<std::string> tables;
        for (list->Reset(); list->Step() == CArnwStatement::Row;)
            tables.push_back(list->ColumnText(0));
        list->Reset();
        EXPECT_GT(tables.size(), 100u);
        for (const std::string& table : tables) {
            CArnwStatement* rows = s.Prepare("SELECT * FROM " + CArnwSession1::Quote(table));
            if (!rows) {
                ADD_FAILURE() << table << ": " << LastMessage();
                continue;
            }
            std::set<std::string> columns;
            for (rows->Reset(); rows->Step() == CArnwStatement::Row;)
                for (int c = 0; c < rows->ColumnCount(); ++c) {
                    const CArnwValue v = rows->Column(c);
                    if (ArnwGetColumnKind(rows->ColumnName(c)) == 0 && !v.IsNull() &&
                        v.GetBytes().find(marker) != std::string::npos)
                        columns.insert(table + "." + rows->ColumnName(c));
                }
            rows->Reset();
            found.insert(found.end(), columns.begin(), columns.end());
        }
        return found;
    }
};

TEST_P(EncipheredRecord, NoPlainColumnHoldsWhatAnEncipheredItemHolds)
{
    std::vector<SheetRow> sheets;
    for (const RvSheetKindGroup* k = g_RvSheetKindGroups; k->nKind != -1; ++k)
        sheets.push_back({k->nKind, 1});
    const long key = StoreSheets(sheets, 0);
    ASSERT_EQ(1, DataModelComponentInitialize(0, catalogue.c_str()));
    ASSERT_EQ(1, CreateDataModel(server.c_str(), "bop1", key)) << LastMessage();
    int typed = 0;
    for (const CItemCatalogueEntry& e : installed.Items()) {
        CIDObject* object = CIDObject::zGetIDObject(e.id, 0);
        if (!CItemCatalogue::IsEncipheredName(e.name) || !object)
            continue;
        if (auto* ic = dynamic_cast<CIDInputCalc*>(object))
            ic->SetICMode(IDC_IC_INPUT);
        const std::string text = "秘匿" + std::to_string(e.id);
        CIDObject::zSetStringValue(e.id, 0, Text(text.c_str()));
        typed += Str(CIDObject::zGetStringValue(e.id, 0)) == text ? 1 : 0;
    }
    EXPECT_GE(typed, 50);  // the basic information's inputs
    CIDObject::zCalcAll();
    ASSERT_NE(0, GetDataModelCtrl()->WriteAll(0)) << LastMessage();
    EXPECT_EQ(1, DestroyDataModel());
    DataModelComponentUninitialize();

    const std::string marker = dbtest::U8(u8"秘匿");
    EXPECT_EQ(std::vector<std::string>{}, PlainColumnsHolding(marker));
    if (GetParam() == dbtest::Engine::Sqlite)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(std::string::npos, bytes.find(marker)) << entry.path();
        }
}

VANTA_ON_BOTH_ENGINES(EncipheredRecord);

}  // namespace
