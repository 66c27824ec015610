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

// A newer catalogue's items get their columns at the program's first write,
// never at an opening: one that only reads leaves the tables as the older
// programs of the office know them, and reads the new items as empty.
TEST_P(Schema, NewCatalogueItemsAddColumnsAtTheFirstWriteWithoutLosingData)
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
    ASSERT_EQ(1, m->GroupModelCreate("FixData", 1)) << LastMessage();
    EXPECT_EQ("70", Str(CIDObject::zGetBCDValue(500, 0)));
    EXPECT_TRUE(CIDObject::zGetStringValue(502, 0).IsEmpty());
    EXPECT_NE("RvMaster_Note", Columns(*m, "RvMaster").back());
    m->GroupModelAllDestroy();
    ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
    ASSERT_EQ(1, m->Commit()) << LastMessage();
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

// A database that a newer program wrote is read, never written: a save
// rewrites a record's rows with the columns this program knows and would
// drop what the newer one keeps beside them. Newer is a higher schema
// version (beside another signature), or a table with a column this program
// does not register under its own version (a newer build that kept the
// version). The record reads whole; every write is refused ("ESA060") with a
// message that names the newer program or the column and says to update,
// and the database keeps every value and its schema's record. A column that
// a database of an older version holds beyond the schema is one this
// program no longer uses: that database is brought up and written.
TEST_P(Schema, ADatabaseANewerProgramWroteIsReadAndNeverWritten)
{
    const std::string newer = std::to_string(BrelSchemaVersion() + 1);
    const std::string same = std::to_string(BrelSchemaVersion());
    const struct {
        int line;
        const char* table;
        const char* column;   // a column of the newer program ("" for none)
        const char* version;  // the schema version stored ("" for this one)
        bool written;
        std::vector<std::string> words;  // of the refusal
    } cases[] = {
        {__LINE__, "RvCommon", "RvCommon_Newer", "", false, {"RvCommon", "RvCommon_Newer", "更新してください"}},
        {__LINE__, "RvRows", "RvRows_Newer", "", false, {"RvRows", "RvRows_Newer", "9.8.7.0", "更新してください"}},
        {__LINE__, "", "", "newer", false, {"9.8.7.0 以降に更新してください", "データの版 " + newer}},
        {__LINE__, "RvCommon", "RvCommon_Retired", "0", true, {}},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        const std::string database = "bopv" + std::to_string(++made);
        {
            CVorrCommonDatabase common;
            ASSERT_EQ(1, common.Open(server.c_str(), 0)) << LastMessage();
            ASSERT_EQ(1, common.CreateDatabase(database.c_str(), "Newer", 0)) << LastMessage();
        }
        long key = 0;
        {
            auto m = NewModel();
            m->DBInitialize(server.c_str(), database.c_str());
            ASSERT_EQ(1, m->DBOpen()) << LastMessage();
            ASSERT_EQ(1, m->DataCreate(&key)) << LastMessage();
            m->SetDataKey(key);
            ASSERT_EQ(1, m->GroupModelCreate("MainData", 0));
            CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(5));
            CIDObject::zSetArraySize(402, 2);
            CIDObject::zSetStringValue(401, 0, Text("first"));
            CIDObject::zSetStringValue(401, 1, Text("second"));
            ASSERT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
            m->GroupModelAllDestroy();
            m->DBClose();
            CIDObject::zInitializeIDObject();
        }
        // What the newer program made of it.
        {
            CArnwSession1 s;
            ASSERT_TRUE(s.OpenDatabase(server, database, false)) << LastMessage();
            ASSERT_TRUE(s.Begin());
            if (*c.column) {
                ASSERT_TRUE(s.AddColumn(c.table, c.column, "TEXT")) << LastMessage();
                ASSERT_TRUE(s.Execute("UPDATE \"" + std::string(c.table) + "\" SET \"" + c.column + "\" = 'kept'"));
            }
            ASSERT_TRUE(s.SetMeta("Rv52.Schema", "another"));
            ASSERT_TRUE(s.SetMeta("Rv52.SchemaProgram", "9.8.7.0"));
            ASSERT_TRUE(s.SetMeta("Rv52.SchemaVersion", std::string(c.version) == "newer" ? newer
                                                        : *c.version                      ? c.version
                                                                                          : same));
            ASSERT_TRUE(s.Commit()) << LastMessage();
        }
        auto m = NewModel();
        m->DBInitialize(server.c_str(), database.c_str());
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        m->SetDataKey(key);
        ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
        EXPECT_EQ("5", Str(CIDObject::zGetBCDValue(300, 0)));
        ASSERT_EQ(2, CIDObject::zGetArraySize(401));
        EXPECT_EQ("second", Str(CIDObject::zGetStringValue(401, 1)));
        CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(6));
        EXPECT_EQ(c.written ? 1 : 0, m->GroupModelWrite("MainData"));
        if (!c.written) {
            EXPECT_EQ("ESA060", LastCode());
            for (const std::string& w : c.words)
                EXPECT_NE(std::string::npos, LastMessage().find(w)) << w << " in " << LastMessage();
            long other = 0;
            EXPECT_EQ(0, m->DataCreate(&other));
            EXPECT_EQ(0, m->StartTransaction());
            EXPECT_EQ("ESA060", LastCode());
        }
        m->GroupModelAllDestroy();
        m->DBClose();
        CIDObject::zInitializeIDObject();

        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, database, false)) << LastMessage();
        auto one = [&](const std::string& sql) {
            CArnwStatement* q = s.Prepare(sql);
            std::string v = "<none>";
            if (q && (q->Reset(), q->Step() == CArnwStatement::Row))
                v = q->ColumnText(0);
            if (q)
                q->Reset();
            return v;
        };
        EXPECT_EQ(c.written ? "6" : "5", one("SELECT \"RvCommon_Amount\" FROM \"RvCommon\""));
        if (*c.column && !c.written) {
            EXPECT_EQ(c.table == std::string("RvRows") ? "3" : "1",
                      one("SELECT COUNT(*) FROM \"" + std::string(c.table) + "\" WHERE \"" + c.column + "\" = 'kept'"));
        }
        EXPECT_EQ(std::string(c.version) == "newer" ? newer : same,
                  one("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = 'Rv52.SchemaVersion'"));
        EXPECT_EQ(!c.written, one("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = 'Rv52.Schema'") == "another");
    }
}

VANTA_ON_BOTH_ENGINES(Schema);
