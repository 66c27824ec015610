// The table conversion between two business-operator databases of a
// temporary server folder, and its value alteration by rules.

#include <gtest/gtest.h>

#include "interchange/CmTxDataConv.h"
#include "interchange/CmTxDataConvValueAlter.h"
#include "storage/DbPath.h"
#include "storage/VorrCommonDatabase.h"
#include "platform/text/Convert.h"

#include <fstream>
#include <ftw.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Std(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

std::string Utf8(const std::string& cp932)
{
    std::string out;
    EXPECT_TRUE(Cp932ToUtf8(cp932, out));
    return out;
}

// A table of the old database, its rows given as column -> CP932 text
// ("<null>" for null); enciphered columns are sealed by the session.
using Row = std::map<std::string, std::string>;
constexpr const char* kNull = "<null>";

class DataConvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vanta-dataconv-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        m_folder = pattern;
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(m_folder.c_str(), 1));
        ASSERT_EQ(1, common.CreateDatabase("OldDb", "Old", 0));
        ASSERT_EQ(1, common.CreateDatabase("NewDb", "New", 1));
        ASSERT_TRUE(m_old.Open(DbDatabaseFile(m_folder, "OldDb"), false));
        ASSERT_TRUE(m_new.Open(DbDatabaseFile(m_folder, "NewDb"), false));

        Exec(m_old,
             "CREATE TABLE \"OldHead\" (\"VqDataKey\" INTEGER, \"Name\" TEXT, \"CmEN64_Addr\" BLOB, "
             "\"Amount\" TEXT, \"Memo\" TEXT)");
        Exec(m_old, "CREATE TABLE \"OldRows\" (\"VqDataKey\" INTEGER, \"RowNo\" INTEGER, \"Kind\" TEXT)");
        Exec(m_old, "CREATE TABLE \"OldEmpty\" (\"VqDataKey\" INTEGER, \"Kind\" TEXT)");
        Exec(m_new,
             "CREATE TABLE \"NewHead\" (\"VqDataKey\" INTEGER, \"CmEN16_Name\" BLOB, \"CmENEA_Addr\" BLOB, "
             "\"Amount\" TEXT, \"Note\" TEXT, \"Extra\" TEXT DEFAULT 'dflt', \"Count\" INTEGER)");
        Exec(m_new,
             "CREATE TABLE \"NewRows\" (\"VqDataKey\" INTEGER, \"RowNo\" INTEGER, \"Kind\" TEXT, "
             "\"Label\" TEXT)");
        Insert(
            m_old, "OldHead",
            {{"VqDataKey", "1"}, {"Name", "山田"}, {"CmEN64_Addr", "東京都"}, {"Amount", "1234.5"}, {"Memo", kNull}});
        Insert(m_old, "OldHead",
               {{"VqDataKey", "2"}, {"Name", "佐藤"}, {"CmEN64_Addr", kNull}, {"Amount", "-7"}, {"Memo", "メモ"}});
        Insert(m_old, "OldRows", {{"VqDataKey", "1"}, {"RowNo", "1"}, {"Kind", "A"}});
        Insert(m_old, "OldRows", {{"VqDataKey", "1"}, {"RowNo", "2"}, {"Kind", kNull}});
        Insert(m_old, "OldRows", {{"VqDataKey", "2"}, {"RowNo", "1"}, {"Kind", "B"}});
    }
    void TearDown() override
    {
        m_old.Close();
        m_new.Close();
        ::nftw(
            m_folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }

    static void Exec(CArnwSession1& s, const std::string& sql) { ASSERT_TRUE(s.Execute(sql)) << sql; }

    static void Insert(CArnwSession1& s, const std::string& table, const Row& row)
    {
        std::string names, marks;
        std::vector<CArnwValue> values;
        for (const auto& [column, text] : row) {
            names += (names.empty() ? "\"" : ", \"") + column + "\"";
            marks += marks.empty() ? "?" : ", ?";
            CArnwValue v;
            if (text != kNull) {
                ASSERT_TRUE(s.StoreText(column, Utf8(text), v));
            }
            values.push_back(v);
        }
        ASSERT_TRUE(s.Execute("INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")", values));
    }

    // The rows of a table of the new database as CP932 texts, in rowid order.
    std::vector<Row> Rows(const std::string& table)
    {
        std::vector<Row> rows;
        CArnwStatement* st = m_new.Prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
        EXPECT_NE(nullptr, st);
        if (!st)
            return rows;
        CArnwRowset1 rs;
        EXPECT_TRUE(rs.Fill(m_new, *st));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            Row row;
            for (const std::string& column : rs.GetColumnNames()) {
                CString value;
                int isNull = 0;
                EXPECT_EQ(1, rs.GetString(column.c_str(), value, &isNull)) << column;
                row[column] = isNull ? kNull : Std(value);
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::string Definition(const std::string& xml)
    {
        const std::string path = m_folder + "/conv" + std::to_string(++m_files) + ".xml";
        std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" << xml;
        return path;
    }
    static std::string Error(CCmTxDataConv& conv)
    {
        CString text = "<none>";
        conv.GetErrorInfo(text);
        return Std(text);
    }

    std::string m_folder;
    int m_files = 0;
    CArnwSession1 m_old;
    CArnwSession1 m_new;
};

const char kHeadOnly[] = "<CmxDataConvInfo><Table><To>NewHead</To><From>OldHead</From></Table></CmxDataConvInfo>";

TEST_F(DataConvTest, InitializeRefusesBadArgumentsAndFilesAndConvertNeedsIt)
{
    CCmTxDataConv conv;
    EXPECT_EQ(0, conv.Convert(""));
    EXPECT_EQ("初期化されていません。", Error(conv));

    EXPECT_EQ(0, conv.Initialize(nullptr, &m_old, &m_new));
    EXPECT_EQ("パラメータが正しくありません。", Error(conv));
    EXPECT_EQ(0, conv.Initialize(Definition(kHeadOnly).c_str(), &m_old, nullptr));

    const std::string other = Definition("<Other><Table/></Other>");
    EXPECT_EQ(0, conv.Initialize(other.c_str(), &m_old, &m_new));
    EXPECT_EQ("[書式エラー]\n'" + other + "'は情報定義ファイルではありません。", Error(conv));
    EXPECT_EQ(0, conv.Convert(""));
    EXPECT_EQ("初期化されていません。", Error(conv));

    EXPECT_EQ(0, conv.Initialize(Definition("<CmxDataConvInfo><Table>").c_str(), &m_old, &m_new));
    EXPECT_EQ(0u, Error(conv).rfind("Wexley : ", 0)) << Error(conv);

    // The definition may also sit below the top element.
    ASSERT_EQ(1, conv.Initialize(Definition(std::string("<Root>") + kHeadOnly + "</Root>").c_str(), &m_old, &m_new));
    EXPECT_EQ(1, conv.Convert("VqDataKey = 1"));
    EXPECT_EQ(1u, Rows("NewHead").size());

    ASSERT_EQ(1, conv.Initialize(Definition("<CmxDataConvInfo/>").c_str(), &m_old, &m_new));
    EXPECT_EQ(0, conv.Convert(""));
    EXPECT_EQ("[書式エラー]\n移行データが存在しません。", Error(conv));
}

TEST_F(DataConvTest, DefinitionFaultsAreReportedWithTheirTexts)
{
    struct Case {
        const char* table;  // the inside of one Table tag
        std::string error;
    } cases[] = {
        {"<From>OldHead</From>", "[書式エラー]\n移行先テーブル名が指定されていません。"},
        {"<To>Missing</To><From>OldHead</From>", "[データエラー]\n移行先テーブルが存在しません。\nテーブル名：Missing"},
        {"<To>NewHead</To>", "[書式エラー]\n移行元テーブル名が指定されていません。"},
        {"<To>NewHead</To><From>Missing</From>", "[データエラー]\n移行元テーブルが存在しません。\nテーブル名：Missing"},
        // A name that would change the statement is no table name.
        {"<To>NewHead</To><From>OldHead\" ; DROP TABLE \"OldRows</From>",
         "[データエラー]\n移行元テーブルが存在しません。\nテーブル名：OldHead\" ; DROP TABLE \"OldRows"},
        {"<To>NewHead</To><From>OldHead</From><Column><From>Name</From></Column>",
         "[書式エラー]\n移行先カラム名が指定されていません。\nテーブル名：NewHead"},
        {"<To>NewHead</To><From>OldHead</From><Column><To>Nope</To><Value>1</Value></Column>",
         "[データエラー]\n移行先カラムが存在しません。\nテーブル名\t： NewHead\nカラム名\t： Nope"},
        {"<To>NewHead</To><From>OldHead</From><Column><To>Note</To><From>Nope</From></Column>",
         "[データエラー]\n移行元カラムが存在しません。\nテーブル名\t： OldHead\nカラム名\t： Nope"},
        {"<To>NewHead</To><From>OldHead</From><Column><To>Note</To></Column>",
         "[書式エラー]\n移行元カラムが定義されていません。\n移行先テーブル名\t： NewHead\n移行先カラム名\t： Note"},
    };
    Exec(m_old, "CREATE TABLE \"OldOther\" (\"Zzz\" TEXT)");
    for (const Case& c : cases) {
        CCmTxDataConv conv;
        ASSERT_EQ(
            1, conv.Initialize(
                   Definition(std::string("<CmxDataConvInfo><Table>") + c.table + "</Table></CmxDataConvInfo>").c_str(),
                   &m_old, &m_new));
        EXPECT_EQ(0, conv.Convert("")) << c.table;
        EXPECT_EQ(c.error, Error(conv)) << c.table;
    }
    // Tables sharing no column at all.
    CCmTxDataConv conv;
    ASSERT_EQ(1,
              conv.Initialize(
                  Definition("<CmxDataConvInfo><Table><To>NewRows</To><From>OldOther</From></Table></CmxDataConvInfo>")
                      .c_str(),
                  &m_old, &m_new));
    EXPECT_EQ(0, conv.Convert(""));
    EXPECT_EQ("[書式エラー]\n移行先カラムが定義されていません。\n移行先テーブル名\t： NewRows", Error(conv));
    EXPECT_TRUE(Rows("NewHead").empty());
    EXPECT_EQ(ArnwAnswer::Yes, m_old.TableExists("OldRows"));
}

TEST_F(DataConvTest, ColumnsPairByBaseNameAcrossEncipheredPrefixes)
{
    CCmTxDataConv conv;
    ASSERT_EQ(1, conv.Initialize(Definition(kHeadOnly).c_str(), &m_old, &m_new));
    ASSERT_EQ(1, conv.Convert("")) << Error(conv);
    CString none = "unchanged";
    EXPECT_EQ(0, conv.GetErrorInfo(none));  // no failure since Initialize
    EXPECT_EQ("unchanged", Std(none));
    const std::vector<Row> want = {
        {{"VqDataKey", "1"},
         {"CmEN16_Name", "山田"},
         {"CmENEA_Addr", "東京都"},
         {"Amount", "1234.5"},
         {"Note", kNull},
         {"Extra", "dflt"},
         {"Count", kNull}},
        {{"VqDataKey", "2"},
         {"CmEN16_Name", "佐藤"},
         {"CmENEA_Addr", kNull},
         {"Amount", "-7"},
         {"Note", kNull},
         {"Extra", "dflt"},
         {"Count", kNull}},
    };
    EXPECT_EQ(want, Rows("NewHead"));

    // The enciphered columns are stored sealed, not as plain text.
    CArnwStatement* raw = m_new.Prepare("SELECT typeof(\"CmEN16_Name\") FROM \"NewHead\" WHERE \"VqDataKey\" = 1");
    ASSERT_NE(nullptr, raw);
    ASSERT_EQ(CArnwStatement::Row, raw->Step());
    EXPECT_EQ("blob", raw->ColumnText(0));
    raw->Reset();
}

TEST_F(DataConvTest, ColumnSourcesFollowTheirPrecedence)
{
    CCmTxDataConv conv;
    ASSERT_EQ(1, conv.Initialize(Definition(R"(<CmxDataConvInfo><Table><To>NewHead</To><From>OldHead</From>
  <Column><To>Note</To><From>Name</From><Value>定数</Value></Column>
  <Column><To>Amount</To><From>Amount</From><Func/></Column>
  <Column><To>Extra</To><Value></Value></Column>
  <Column><To>CmEN16_Name</To><From>Memo</From></Column>
  <Column><To>Count</To><Value>42</Value></Column>
</Table></CmxDataConvInfo>)")
                                     .c_str(),
                                 &m_old, &m_new));
    ASSERT_EQ(1, conv.Convert("VqDataKey = 2")) << Error(conv);
    const std::vector<Row> want = {{{"VqDataKey", "2"},
                                    {"CmEN16_Name", "メモ"},
                                    {"CmENEA_Addr", kNull},
                                    {"Amount", kNull},
                                    {"Note", "定数"},
                                    {"Extra", kNull},
                                    {"Count", "42"}}};
    EXPECT_EQ(want, Rows("NewHead"));
}

TEST_F(DataConvTest, ConditionSelectsWithBoundValuesOnly)
{
    struct Case {
        const char* condition;
        std::vector<std::string> keys;  // VqDataKey of the rows written; empty with error
        std::string error;
    } cases[] = {
        {"", {"1", "1", "2"}, ""},
        {"  VqDataKey = 1 ", {"1", "1"}, ""},
        {"VqDataKey=2 and Kind = 'B'", {"2"}, ""},
        {"Kind = 'it''s'", {}, ""},
        {"VqDataKey = 1 OR 1 = 1", {}, "[書式エラー]\n移行元データの抽出条件が正しくありません。\nテーブル名：OldRows"},
        {"VqDataKey = 1; DELETE FROM OldRows",
         {},
         "[書式エラー]\n移行元データの抽出条件が正しくありません。\nテーブル名：OldRows"},
        {"Kind = 'open", {}, "[書式エラー]\n移行元データの抽出条件が正しくありません。\nテーブル名：OldRows"},
        {"Nope = 1", {}, "[データエラー]\n移行元カラムが存在しません。\nテーブル名\t： OldRows\nカラム名\t： Nope"},
    };
    for (const Case& c : cases) {
        Exec(m_new, "DELETE FROM \"NewRows\"");
        CCmTxDataConv conv;
        ASSERT_EQ(1, conv.Initialize(Definition("<CmxDataConvInfo><Table><To>NewRows</To><From>OldRows</From></Table>"
                                                "</CmxDataConvInfo>")
                                         .c_str(),
                                     &m_old, &m_new));
        EXPECT_EQ(c.error.empty() ? 1 : 0, conv.Convert(c.condition)) << c.condition;
        if (!c.error.empty()) {
            EXPECT_EQ(c.error, Error(conv)) << c.condition;
        }
        std::vector<std::string> keys;
        for (const Row& row : Rows("NewRows"))
            keys.push_back(row.at("VqDataKey"));
        EXPECT_EQ(c.keys, keys) << c.condition;
    }
    CArnwStatement* count = m_old.Prepare("SELECT count(*) FROM \"OldRows\"");
    ASSERT_EQ(CArnwStatement::Row, count->Step());
    EXPECT_EQ(3, count->ColumnInt(0));
    count->Reset();
}

TEST_F(DataConvTest, EmptyOldTableWritesNothingAndFailureHalfWayIsTheCallersToRollBack)
{
    CCmTxDataConv conv;
    ASSERT_EQ(1, conv.Initialize(Definition("<CmxDataConvInfo><Table><To>NewRows</To><From>OldEmpty</From></Table>"
                                            "</CmxDataConvInfo>")
                                     .c_str(),
                                 &m_old, &m_new));
    EXPECT_EQ(1, conv.Convert(""));
    EXPECT_TRUE(Rows("NewRows").empty());

    // The first table is copied, the second fails: inside the caller's
    // transaction nothing of the record stays once it rolls back.
    ASSERT_EQ(1, conv.Initialize(Definition(R"(<CmxDataConvInfo>
  <Table><To>NewRows</To><From>OldRows</From></Table>
  <Table><To>NewHead</To><From>OldHead</From><Column><To>Count</To><Value>abc</Value></Column></Table>
</CmxDataConvInfo>)")
                                     .c_str(),
                                 &m_old, &m_new));
    ASSERT_TRUE(m_new.Begin());
    EXPECT_EQ(0, conv.Convert("VqDataKey = 1"));
    EXPECT_EQ(
        "[データエラー]\n数値のカラムに数値以外の値は書き込めません。\nテーブル名\t： NewHead\nカラム名\t： Count",
        Error(conv));
    EXPECT_EQ(2u, Rows("NewRows").size());  // written before the fault
    ASSERT_TRUE(m_new.Rollback());
    EXPECT_TRUE(Rows("NewRows").empty());
    EXPECT_TRUE(Rows("NewHead").empty());
}

TEST_F(DataConvTest, CopiesShareTheDefinition)
{
    CCmTxDataConv conv;
    ASSERT_EQ(1, conv.Initialize(Definition(kHeadOnly).c_str(), &m_old, &m_new));
    CCmTxDataConv copy(conv);
    CCmTxDataConv assigned;
    assigned = conv;
    conv = CCmTxDataConv();  // the original lets go of its definition
    EXPECT_EQ(1, copy.Convert("VqDataKey = 1"));
    EXPECT_EQ(1, assigned.Convert("VqDataKey = 2"));
    EXPECT_EQ(2u, Rows("NewHead").size());
    EXPECT_EQ(0, conv.Convert(""));
}

// Value alteration: the Func columns Note and Kind of the two new tables.
class ValueAlterTest : public DataConvTest {
protected:
    static CCmTxTableKeyInfo Rule(const char* table, const char* column, const char* value)
    {
        CCmTxTableKeyInfo key;
        key.TableName = table;
        key.ColumnName = column;
        key.KeyValue = value;
        return key;
    }
    static CCmTxTableKeyInfoArray Rules(std::initializer_list<CCmTxTableKeyInfo> rules)
    {
        CCmTxTableKeyInfoArray a;
        for (const auto& r : rules)
            a.Add(r);
        return a;
    }
    // Note of NewHead and Label and Kind of NewRows for the rows of key 1.
    std::vector<std::string> Run(CCmTxDataConvValueAlter& conv)
    {
        Exec(m_new, "DELETE FROM \"NewHead\"");
        Exec(m_new, "DELETE FROM \"NewRows\"");
        EXPECT_EQ(1, conv.Initialize(Definition(R"(<CmxDataConvInfo>
  <Table><To>NewHead</To><From>OldHead</From><Column><To>Note</To><Func/></Column></Table>
  <Table><To>NewRows</To><From>OldRows</From><Column><To>Label</To><Func/></Column>
    <Column><To>Kind</To><Func/></Column></Table>
</CmxDataConvInfo>)")
                                         .c_str(),
                                     &m_old, &m_new));
        EXPECT_EQ(1, conv.Convert("VqDataKey = 1")) << Error(conv);
        std::vector<std::string> got{Rows("NewHead").at(0).at("Note")};
        for (const Row& row : Rows("NewRows")) {
            got.push_back(row.at("Label"));
            got.push_back(row.at("Kind"));
        }
        return got;
    }
};

TEST_F(ValueAlterTest, RulesChooseByTableThenByColumn)
{
    struct Case {
        const char* name;
        CCmTxTableKeyInfoArray rules;
        std::vector<std::string> want;  // Note, then Label and Kind of both rows
    } cases[] = {
        // Without rules: Note has no old column (null), Label neither, Kind is copied (null stays null).
        {"none", {}, {kNull, kNull, "A", kNull, kNull}},
        {"every table", Rules({Rule("", "Label", "L"), Rule("", "Note", "")}), {"", "L", "A", "L", kNull}},
        {"table wins over every table, either order",
         Rules({Rule("", "Label", "A1"), Rule("NewRows", "Label", "B1"), Rule("NewRows", "Kind", "K"),
                Rule("", "Kind", "X")}),
         {kNull, "B1", "K", "B1", "K"}},
        {"first rule of the table wins",
         Rules({Rule("NewRows", "Kind", "K1"), Rule("NewRows", "Kind", "K2")}),
         {kNull, kNull, "K1", kNull, "K1"}},
        {"last rule of every table wins",
         Rules({Rule("", "Kind", "K1"), Rule("", "Kind", "K2")}),
         {kNull, kNull, "K2", kNull, "K2"}},
        {"other table and other case pass over",
         Rules({Rule("NewHead", "Kind", "no"), Rule("", "kind", "no"), Rule("newrows", "Kind", "no")}),
         {kNull, kNull, "A", kNull, kNull}},
    };
    for (const Case& c : cases) {
        CCmTxDataConvValueAlter conv;
        EXPECT_EQ(1, conv.SetKeyInfo(c.rules));
        EXPECT_EQ(c.want, Run(conv)) << c.name;
    }
}

TEST_F(ValueAlterTest, RuleOperationsReplaceAppendAndClear)
{
    CCmTxDataConvValueAlter conv;
    EXPECT_EQ(0, conv.GetKeyInfo().GetSize());
    EXPECT_EQ(1, conv.SetKeyInfo(Rules({Rule("", "Kind", "K1")})));
    EXPECT_EQ(1, conv.AddKeyInfo(Rules({Rule("", "Kind", "K2")})));
    EXPECT_EQ((std::vector<std::string>{kNull, kNull, "K2", kNull, "K2"}), Run(conv));
    EXPECT_EQ(1, conv.AddKeyInfo(conv.GetKeyInfo()));  // its own rules, appended once
    ASSERT_EQ(4, conv.GetKeyInfo().GetSize());
    EXPECT_EQ("K1", Std(conv.GetKeyInfo()[2].KeyValue));
    EXPECT_EQ(1, conv.SetKeyInfo(conv.GetKeyInfo()));
    EXPECT_EQ(4, conv.GetKeyInfo().GetSize());
    EXPECT_EQ(1, conv.SetKeyInfo(CCmTxTableKeyInfoArray()));
    EXPECT_EQ((std::vector<std::string>{kNull, kNull, "A", kNull, kNull}), Run(conv));
    EXPECT_EQ(1, conv.AddKeyInfo(Rules({Rule("", "Kind", "K")})));
    EXPECT_EQ(1, conv.InitializeKeyInfo());
    EXPECT_EQ(0, conv.GetKeyInfo().GetSize());
}

}  // namespace
