// Registered tables become SQL tables, and grow with the catalogue.
#include "DbTestKit.h"

using namespace dbtest;

namespace {

std::vector<std::string> Columns(CBrelDataModel& m, const char* table) { return m.GetSession()->TableColumns(table); }

}  // namespace

class Schema : public EngineFixture {};

TEST_P(Schema, RegisteredTablesGetTheirKeyAutoNumberAndItemColumns)
{
    auto m = NewModel();
    ASSERT_EQ(1, m->GetCatalogueState());
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    const struct {
        const char* table;
        std::vector<std::string> columns;
    } cases[] = {
        // The data-key item is the filter column itself; the mode of an
        // input-or-calculated item stands beside it.
        {"RvCommon",
         {"VqDataKey", "RvCommon_Amount", "RvCommon_Text", "RvCommon_Date", "RvCommon_Flag", "CmENEA_Address",
          "RvCommon_Calc", "VqIC_RvCommon_Calc", "RvCommon_Sum"}},
        // A row group has no value and no column.
        {"RvRows", {"VqDataKey", "RvRows_AutoNumber", "RvRows_Kind", "RvRows_Name", "CmEN64_RowsNote", "RvRows_Title"}},
        // A master table has no filter column.
        {"RvMaster", {"RvMaster_AutoNum", "RvMaster_Kind", "RvMaster_Name"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.columns, Columns(*m, c.table)) << c.table;
    // The data-management columns join the product's record list.
    const std::vector<std::string> dm = Columns(*m, "Rv52_DataManage");
    for (const char* col :
         {"KomonsakiCode", "CmEN16_KomonsakiName", "SinkokuDate", "NenshiJyusyo1", "VqIC_NenshiJyusyo1"})
        EXPECT_NE(dm.end(), std::find(dm.begin(), dm.end(), col)) << col;
    m->DBClose();
}

TEST_P(Schema, NewCatalogueItemsAddColumnsWithoutLosingData)
{
    {
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen());
        ASSERT_TRUE(m->GetSession()->Execute(
            "INSERT INTO \"RvMaster\" (\"RvMaster_AutoNum\", \"RvMaster_Kind\") VALUES (1, '70')"));
        m->DBClose();
    }
    WriteFile(catalogue, CItemCatalogue::Seal(std::string(kCatalogue) + "502  RvMaster_Note  text n RvMaster 43\n"));
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    const std::vector<std::string> cols = Columns(*m, "RvMaster");
    EXPECT_EQ("RvMaster_Note", cols.back());
    CArnwStatement* st = m->GetSession()->Prepare("SELECT \"RvMaster_Kind\", \"RvMaster_Note\" FROM \"RvMaster\"");
    st->Reset();
    ASSERT_EQ(CArnwStatement::Row, st->Step());
    EXPECT_EQ("70", st->ColumnText(0));
    EXPECT_TRUE(st->ColumnIsNull(1));
    st->Reset();
    m->DBClose();
}

// What cannot be stored is refused when the database is opened, naming the
// item and the table.
TEST_P(Schema, ASchemaThatCannotBeStoredIsRefused)
{
    const struct {
        const char* name;
        const char* extra;
        const char* words;
    } cases[] = {
        {"repeating item without row numbers", "307 RvCommon_Rows amount n RvCommon 42\n", "307"},
        {"two columns of one name", "308 VqIC_RvCommon_Calc amount 1 RvCommon 4\n", "twice"},
        // The engines fold case: the clash names the first of the two.
        {"two columns of one name but for case", "309 vqic_rvcommon_calc amount 1 RvCommon 4\n",
         "column VqIC_RvCommon_Calc twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(catalogue, CItemCatalogue::Seal(std::string(kCatalogue) + c.extra));
        auto m = NewModel();
        EXPECT_EQ(0, m->DBOpen());
        EXPECT_EQ("ESA020", LastCode());
        EXPECT_NE(std::string::npos, LastMessage().find(c.words)) << LastMessage();
        EXPECT_NE(std::string::npos, LastMessage().find("RvCommon")) << LastMessage();
    }
}

TEST_P(Schema, OnlyPlainFiltersAndIdentifiersAreRegistered)
{
    auto m = NewModel();
    const CmxFormatStringTag key[] = {{232, 0}, {-1, 0}};
    const struct {
        const char* table;
        const char* filter;
        const char* autoNumber;
        int result;
    } cases[] = {
        {"RvNew", "VqDataKey = %d", "", 1},           {"RvNew2", "VqDataKey=%d", "RvNew2_AutoNumber", 1},
        {"RvBad1", "VqDataKey = %d OR 1 = 1", "", 0}, {"RvBad2", "VqDataKey = '%s'", "", 0},
        {"Rv\"Bad3", "VqDataKey = %d", "", 0},        {"RvBad4", "VqDataKey = %d", "Auto;Drop", 0},
        {"RvNew", "VqDataKey = %d", "", 0},  // registered already
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, m->TableInfoEntry(c.table, 2, c.filter, key, c.autoNumber)) << c.table << " " << c.filter;
}

TEST_P(Schema, RegistrationsAreKeptInOrder)
{
    auto m = NewModel();
    ASSERT_EQ(4, m->GetTableCount());
    CString name, filter, autoNumber;
    int kind = 0;
    ASSERT_EQ(1, m->GetTableInfo(0, name, kind, filter, autoNumber));
    EXPECT_EQ(CString("RvMaster"), name);
    EXPECT_EQ(1, kind);
    EXPECT_EQ(CString(""), filter);
    ASSERT_EQ(1, m->GetTableInfo(2, name, kind, filter, autoNumber));
    EXPECT_EQ(CString("VqDataKey = %d"), filter);
    EXPECT_EQ(CString("RvRows_AutoNumber"), autoNumber);
    EXPECT_EQ(0, m->GetTableInfo(4, name, kind, filter, autoNumber));
    CStringArray members;
    ASSERT_EQ(1, m->GetGroupModelInfo(1, name, members));
    EXPECT_EQ(CString("MainData"), name);
    ASSERT_EQ(3, members.GetSize());
    EXPECT_EQ(CString("RvView"), members[2]);
}

VANTA_ON_BOTH_ENGINES(Schema);
