// The conversion controller: one record of an old business-operator database
// recreated in a new one, with its basic data, password, business tables and
// log entries, and the faults a user meets.

#include <gtest/gtest.h>

#include "interchange/CmTxDataConvCtrl.h"
#include "interchange/CmTxDataConvValueAlterCtrl.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/VorrCommonDatabase.h"
#include "platform/text/Convert.h"
#include "platform/ui/UiHost.h"

#include <cstdlib>
#include <fstream>
#include <ftw.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Std(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

// How the test application's CreateDataNew behaves.
enum class Create { Normal, ExistsOnce, Denied, Broken };

class TestCtrl : public CCmTxDataConvValueAlterCtrl {
public:
    TestCtrl(const char* file, int progressMode = 2)
        : CCmTxDataConvValueAlterCtrl("SYOTOKU", "OldP", "NewP", "Conv", file, progressMode, 0)
    {
    }
    using CCmTxDataConvCtrl::DBCloseNew;
    using CCmTxDataConvCtrl::DBOpenNew;
    using CCmTxDataConvCtrl::DBOpenOld;
    using CCmTxDataConvCtrl::EndTransactionNew;
    using CCmTxDataConvCtrl::GetDataAccessNew;
    using CCmTxDataConvCtrl::GetDataAccessOld;
    using CCmTxDataConvCtrl::GetKihonItems;
    using CCmTxDataConvCtrl::GetListedNamesNew;
    using CCmTxDataConvCtrl::GetListedNamesOld;
    using CCmTxDataConvCtrl::GetSessionNew;
    using CCmTxDataConvCtrl::Initialize;
    using CCmTxDataConvCtrl::StartTransactionNew;
    using CCmTxDataConvCtrl::WriteConvLogNew;
    using CCmTxDataConvValueAlterCtrl::DataConvMessage;

    Create mode = Create::Normal;
    long existing = 0;
    int before = 1;
    int posts = 0;
    int afters = 0;
    bool keyRule = false;  // set a rule with the new key from CreateDataNew

protected:
    int BeforeConvert() override { return before; }
    int AfterConvert() override { return ++afters; }
    int PostDataConvert() override { return ++posts; }
    int CreateDataNew(long, long& newKey, CPravDataLock** lock) override
    {
        switch (mode) {
        case Create::ExistsOnce:
            mode = Create::Normal;
            newKey = existing;
            return DB_FAIL("Test", "the record exists", DbCode::kExists);
        case Create::Denied: return DB_FAIL("Test", "no access right", "ESD330");
        case Create::Broken: return DB_FAIL("Test", "the disk is full", DbCode::kEngine);
        case Create::Normal: break;
        }
        if (!GetDataAccessNew()->CreateData(&newKey))
            return 0;
        if (keyRule) {
            CCmTxTableKeyInfoArray rules;
            CCmTxTableKeyInfo rule;
            rule.ColumnName = "VqDataKey";
            rule.KeyValue.Format("%ld", newKey);
            rules.Add(rule);
            SetKeyInfo(rules);
        }
        return LockDataNew(newKey, lock);
    }
};

class DataConvCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vanta-convctrl-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        m_folder = pattern;
        ::setenv("VANTA_SETTINGS_DIR", m_folder.c_str(), 1);
        UiSetHost(&m_host);
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(m_folder.c_str(), 1));
        ASSERT_EQ(1, common.CreateDatabase("OldDb", "Old", 0));
        ASSERT_EQ(1, common.CreateDatabase("NewDb", "New", 1));
        // The tables of both products, made through the data layer.
        for (auto [db, product] : {std::pair{"OldDb", "OldP"}, std::pair{"NewDb", "NewP"}}) {
            CGrauderPtr<CPravDataManage> manage;
            CGrauderPtr<CPravDatabase> database;
            ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()));
            ASSERT_EQ(1, manage->OpenBusiness("SYOTOKU", product));
            ASSERT_EQ(1, manage->Connect(m_folder.c_str()));
            ASSERT_EQ(1, manage->OpenDatabase(db, database.Out()));
            CArnwSession1& s = *database->GetSession();
            const std::string dm = std::string("\"") + product + "_DataManage\"";
            ASSERT_TRUE(s.Execute("ALTER TABLE " + dm + " ADD COLUMN \"KomonsakiCode\" TEXT"));
            ASSERT_TRUE(s.Execute("ALTER TABLE " + dm + " ADD COLUMN \"" +
                                  (std::string(product) == "OldP" ? "CmEN64_Name" : "CmENEA_Name") + "\" BLOB"));
            ASSERT_TRUE(s.Execute("ALTER TABLE " + dm + " ADD COLUMN \"Name_Attr\" INTEGER"));
            ASSERT_TRUE(s.Execute("CREATE TABLE \"Rows\" (\"VqDataKey\" INTEGER, \"RowNo\" INTEGER, \"Kind\" TEXT)"));
            if (std::string(product) == "OldP") {
                ASSERT_EQ(1, database->CreateData(&m_oldKey));
                long other = 0;
                ASSERT_EQ(1, database->CreateData(&other));
                CArnwValue name;
                std::string utf8;
                ASSERT_TRUE(Cp932ToUtf8("山田", utf8));
                ASSERT_TRUE(s.StoreText("CmEN64_Name", utf8, name));
                ASSERT_TRUE(s.Execute("UPDATE " + dm +
                                          " SET \"KomonsakiCode\" = 'K001', \"CmEN64_Name\" = ?, "
                                          "\"Name_Attr\" = 3 WHERE \"VqDataKey\" = ?",
                                      {name, CArnwValue::Int(m_oldKey)}));
                ASSERT_EQ(1, database->SetPassword(m_oldKey, "secret"));
                for (long key : {m_oldKey, other})
                    for (int row = 1; row <= 2; ++row)
                        ASSERT_TRUE(s.Execute(
                            "INSERT INTO \"Rows\" VALUES (?, ?, ?)",
                            {CArnwValue::Int(key), CArnwValue::Int(row), CArnwValue::Str("k" + std::to_string(key))}));
            }
        }
        m_items.Add({"KomonsakiCode", "KomonsakiCode", 129, 0, 1, 1});
        m_items.Add({"CmEN64_Name", "CmENEA_Name", 129, 1, 1, 1});
        m_items.Add({"Comment", "Comment", 130, 0, 0, 0});  // DBTYPE_WSTR: skipped
        m_items.Add({"", "Comment", 129, 0, 1, 1});         // dropped
        m_good = Definition("<Table><To>Rows</To><From>Rows</From></Table>");
    }
    void TearDown() override
    {
        UiSetHost(nullptr);
        ::unsetenv("VANTA_SETTINGS_DIR");
        ::nftw(
            m_folder.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
    std::string Definition(const std::string& tables)
    {
        const std::string path = m_folder + "/def" + std::to_string(++m_files) + ".xml";
        std::ofstream(path, std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CmxDataConvInfo>" << tables << "</CmxDataConvInfo>";
        return path;
    }
    void Ready(TestCtrl& ctrl)
    {
        ASSERT_EQ(1, ctrl.Initialize(&m_conv, &m_items));
        ASSERT_EQ(1, ctrl.InitConvert(m_folder.c_str(), "OldDb", m_folder.c_str(), "NewDb"));
        ASSERT_EQ(1, ctrl.StartProcMsgDlg(2, 0, 0));
    }
    // One column of a database, all rows in rowid order, "<null>" for null.
    std::vector<std::string> Column(CArnwSession1& s, const std::string& table, const std::string& column)
    {
        std::vector<std::string> out;
        CArnwStatement* st = s.Prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
        if (!st)
            return {"<no table>"};
        CArnwRowset1 rs;
        EXPECT_TRUE(rs.Fill(s, *st));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            CString v;
            int isNull = 0;
            EXPECT_EQ(1, rs.GetString(column.c_str(), v, &isNull)) << column;
            out.push_back(isNull ? "<null>" : Std(v));
        }
        return out;
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> out;
        for (const auto& box : m_host.Shown()) {
            EXPECT_EQ("Conv", Std(box.caption));
            EXPECT_EQ(48u, box.style);
            out.push_back(Std(box.text));
        }
        return out;
    }

    std::string m_folder;
    int m_files = 0;
    long m_oldKey = 0;
    CUiScriptedHost m_host;
    CCmTxDataConvValueAlter m_conv;
    CArray<CTKihonDataConvInfo> m_items;
    std::string m_good;
};

TEST_F(DataConvCtrlTest, RecordIsRecreatedWithItsDataAndLoggedOnBothSides)
{
    for (int deleteOld : {0, 1}) {
        TestCtrl ctrl(m_good.c_str());
        Ready(ctrl);
        long newKey = 0;
        ASSERT_EQ(1, ctrl.ExecConvert(m_oldKey, deleteOld, newKey)) << deleteOld;
        EXPECT_GT(newKey, 0);
        EXPECT_EQ(710, ctrl.GetProgressPos());
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(1, ctrl.posts);
        EXPECT_EQ(1, ctrl.afters);

        CArnwSession1& n = *ctrl.GetSessionNew();
        EXPECT_EQ(std::vector<std::string>(2, "k" + std::to_string(m_oldKey)), Column(n, "Rows", "Kind"));
        EXPECT_EQ(std::vector<std::string>(2, std::to_string(m_oldKey)), Column(n, "Rows", "VqDataKey"));
        // The basic data: the companion attribute first, the enciphered name under its new prefix.
        EXPECT_EQ(std::vector<std::string>{"K001"}, Column(n, "NewP_DataManage", "KomonsakiCode"));
        EXPECT_EQ(std::vector<std::string>{"山田"}, Column(n, "NewP_DataManage", "CmENEA_Name"));
        EXPECT_EQ(std::vector<std::string>{"3"}, Column(n, "NewP_DataManage", "Name_Attr"));
        EXPECT_EQ(1, ctrl.GetDataAccessNew()->CheckPassword(newKey, "secret"));
        EXPECT_EQ(0, ctrl.GetDataAccessNew()->CheckPassword(newKey, "other"));
        CPravDataProperty property;
        ASSERT_EQ(1, ctrl.GetDataPropertyNew(newKey, property));
        EXPECT_EQ(CPravDataProperty(), property);

        const std::string server = m_folder;
        std::string upper = server;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(std::vector<std::string>{upper + "/OldDbから旧プログラムデータのコンバート処理を完了"},
                  Column(n, "NewP_AccessLog", "Detail"));
        EXPECT_EQ(std::vector<std::string>{std::to_string(newKey)}, Column(n, "NewP_AccessLog", "VqDataKey"));
        CArnwSession1* o = ctrl.GetDataAccessOld()->GetSession();
        std::string oldText = upper + "/NewDbへ旧プログラムデータのコンバート処理を完了";
        if (deleteOld)
            oldText += "\r\nコンバート対象データの削除を完了";
        EXPECT_EQ(std::vector<std::string>{oldText}, Column(*o, "OldP_AccessLog", "Detail"));
        EXPECT_EQ(std::vector<std::string>{"1"}, Column(*o, "OldP_AccessLog", "LogKind"));  // has a password
        EXPECT_EQ(deleteOld ? 0 : 1, ctrl.GetDataAccessOld()->Exists(m_oldKey));
        EXPECT_EQ(1, ctrl.TermConvert());
        if (!deleteOld) {
            // Start the second round from an empty new database.
            CArnwSession1 s;
            ASSERT_TRUE(s.Open(DbDatabaseFile(m_folder, "NewDb"), false));
            ASSERT_TRUE(s.Execute("DELETE FROM \"Rows\""));
            ASSERT_TRUE(s.Execute("DELETE FROM \"NewP_AccessLog\""));
            ASSERT_TRUE(s.Execute("DELETE FROM \"NewP_DataManage\""));
            CArnwSession1 so;
            ASSERT_TRUE(so.Open(DbDatabaseFile(m_folder, "OldDb"), false));
            ASSERT_TRUE(so.Execute("DELETE FROM \"OldP_AccessLog\""));
        }
    }
}

TEST_F(DataConvCtrlTest, FailuresRollTheNewRecordBackAndTellTheUser)
{
    struct Case {
        const char* name;
        Create mode;
        std::string definition;
        std::vector<std::string> shown;
        int posts;
    } cases[] = {
        {"table fails half-way",
         Create::Normal,
         Definition("<Table><To>Rows</To><From>Rows</From></Table><Table><To>Rows</To><From>Nope</From></Table>"),
         {"[データエラー]\n移行元テーブルが存在しません。\nテーブル名：Nope"},
         1},
        {"no access right",
         Create::Denied,
         m_good,
         {"処理先のデータベースに、コード[K001]"
          "のデータに対してのアクセス権限がありません。\nアクセス権限を確認してください。"},
         0},
        {"other failure", Create::Broken, m_good, {"the disk is full"}, 0},
    };
    for (const Case& c : cases) {
        m_host = CUiScriptedHost();
        TestCtrl ctrl(c.definition.c_str());
        Ready(ctrl);
        ctrl.mode = c.mode;
        long newKey = 0;
        EXPECT_EQ(0, ctrl.ExecConvert(m_oldKey, 1, newKey)) << c.name;
        EXPECT_EQ(c.shown, Shown()) << c.name;
        EXPECT_EQ(c.posts, ctrl.posts) << c.name;
        CArnwSession1& n = *ctrl.GetSessionNew();
        EXPECT_TRUE(Column(n, "Rows", "Kind").empty()) << c.name;
        EXPECT_TRUE(Column(n, "NewP_DataManage", "VqDataKey").empty()) << c.name;
        EXPECT_TRUE(Column(n, "NewP_AccessLog", "Detail").empty()) << c.name;
        EXPECT_EQ(1, ctrl.GetDataAccessOld()->Exists(m_oldKey)) << c.name;
        EXPECT_TRUE(Column(*ctrl.GetDataAccessOld()->GetSession(), "OldP_AccessLog", "Detail").empty()) << c.name;
        EXPECT_EQ(0, ctrl.StartTransactionNew() ? ctrl.EndTransactionNew(0) : 1) << c.name;  // none left open
    }

    TestCtrl ctrl(m_good.c_str());
    Ready(ctrl);
    ctrl.before = 0;
    long newKey = 5;
    EXPECT_EQ(0, ctrl.ExecConvert(m_oldKey, 1, newKey));
    EXPECT_EQ(-1, newKey);
    EXPECT_EQ(0, ctrl.afters);
    EXPECT_EQ(0, ctrl.posts);
}

TEST_F(DataConvCtrlTest, LogThatCannotBeWrittenStopsTheSideItBelongsTo)
{
    {
        // New side: the record is rolled back, the old one stays untouched.
        TestCtrl ctrl(m_good.c_str());
        Ready(ctrl);
        ASSERT_TRUE(ctrl.GetSessionNew()->Execute("DROP TABLE \"NewP_AccessLog\""));
        long newKey = 0;
        EXPECT_EQ(0, ctrl.ExecConvert(m_oldKey, 1, newKey));
        EXPECT_EQ(std::vector<std::string>{"アクセスログの書き込みに失敗したため、処理を継続できません。\n"
                                           "データベース接続を確認してください。"},
                  Shown());
        EXPECT_TRUE(Column(*ctrl.GetSessionNew(), "NewP_DataManage", "VqDataKey").empty());
        EXPECT_TRUE(Column(*ctrl.GetSessionNew(), "Rows", "Kind").empty());
        EXPECT_EQ(1, ctrl.GetDataAccessOld()->Exists(m_oldKey));
    }
    m_host = CUiScriptedHost();
    // Old side: the new record stays committed, the old record is not deleted.
    TestCtrl ctrl(m_good.c_str());
    Ready(ctrl);
    ASSERT_TRUE(ctrl.GetDataAccessOld()->GetSession()->Execute("DROP TABLE \"OldP_AccessLog\""));
    long newKey = 0;
    EXPECT_EQ(0, ctrl.ExecConvert(m_oldKey, 1, newKey));
    EXPECT_EQ(1u, Shown().size());
    EXPECT_EQ(1, ctrl.GetDataAccessNew()->Exists(newKey));
    EXPECT_EQ(1, ctrl.GetDataAccessOld()->Exists(m_oldKey));
    EXPECT_EQ(610, ctrl.GetProgressPos());
}

TEST_F(DataConvCtrlTest, ExistingRecordIsOverwrittenUnlessInUse)
{
    TestCtrl ctrl(m_good.c_str());
    Ready(ctrl);
    ASSERT_EQ(1, ctrl.GetDataAccessNew()->CreateData(&ctrl.existing));
    ctrl.mode = Create::ExistsOnce;
    long newKey = 0;
    ASSERT_EQ(1, ctrl.ExecConvert(m_oldKey, 0, newKey));
    EXPECT_NE(ctrl.existing, newKey);
    EXPECT_EQ(0, ctrl.GetDataAccessNew()->Exists(ctrl.existing));
    EXPECT_EQ(710, ctrl.GetProgressPos());

    // In use by another lock: nothing is overwritten.
    CPravDataLock* held = nullptr;
    ASSERT_EQ(1, ctrl.GetDataAccessNew()->Lock(newKey, &held));
    ctrl.existing = newKey;
    ctrl.mode = Create::ExistsOnce;
    long again = 0;
    EXPECT_EQ(0, ctrl.ExecConvert(m_oldKey, 0, again));
    EXPECT_EQ(newKey, again);
    EXPECT_EQ(std::vector<std::string>{"上書き対象のデータは現在使用中です。コンバートできません。"}, Shown());
    EXPECT_EQ(1, ctrl.GetDataAccessNew()->Exists(newKey));
    held->Release();
}

TEST_F(DataConvCtrlTest, RulesSetDuringTheRunFillTheFuncColumns)
{
    const std::string def =
        Definition("<Table><To>Rows</To><From>Rows</From><Column><To>VqDataKey</To><Func/></Column></Table>");
    for (bool keyRule : {false, true}) {
        TestCtrl ctrl(def.c_str());
        Ready(ctrl);
        ctrl.keyRule = keyRule;
        long newKey = 0;
        ASSERT_EQ(1, ctrl.ExecConvert(m_oldKey, 0, newKey));
        // Without rules the same-named old value is copied.
        EXPECT_EQ(std::vector<std::string>(2, std::to_string(keyRule ? newKey : m_oldKey)),
                  Column(*ctrl.GetSessionNew(), "Rows", "VqDataKey"));
        ASSERT_TRUE(ctrl.GetSessionNew()->Execute("DELETE FROM \"Rows\""));
    }

    // A table converter that takes no rules is refused, not run without them.
    CCmTxDataConv plain;
    TestCtrl ctrl(def.c_str());
    ASSERT_EQ(1, ctrl.Initialize(&plain, &m_items));
    ASSERT_EQ(1, ctrl.InitConvert(m_folder.c_str(), "OldDb", m_folder.c_str(), "NewDb"));
    long newKey = 0;
    EXPECT_EQ(0, ctrl.ExecConvert(m_oldKey, 0, newKey));
    EXPECT_EQ(std::vector<std::string>{"[設定エラー]\n移行データの値の変換規則を設定できません。"}, Shown());
    EXPECT_TRUE(Column(*ctrl.GetSessionNew(), "Rows", "Kind").empty());
}

TEST_F(DataConvCtrlTest, ConnectionsTransactionsAndProgressKeepTheirRules)
{
    {
        TestCtrl ctrl(m_good.c_str());
        EXPECT_EQ(0, ctrl.InitConvert(m_folder.c_str(), "", m_folder.c_str(), "NewDb"));
        EXPECT_EQ(nullptr, ctrl.GetDataAccessOld());
    }
    TestCtrl ctrl(m_good.c_str());
    Ready(ctrl);
    // Items with an empty name are dropped; the listed names follow the flags.
    ASSERT_EQ(3, ctrl.GetKihonItems().GetSize());
    ASSERT_EQ(2, ctrl.GetListedNamesOld().GetSize());
    EXPECT_EQ("CmEN64_Name", Std(ctrl.GetListedNamesOld()[1]));
    ASSERT_EQ(2, ctrl.GetListedNamesNew().GetSize());
    EXPECT_EQ("CmENEA_Name", Std(ctrl.GetListedNamesNew()[1]));
    EXPECT_EQ(0, ctrl.DBOpenOld());  // open already
    EXPECT_NE(nullptr, ctrl.GetSessionNew());
    ASSERT_EQ(1, ctrl.StartTransactionNew());
    EXPECT_EQ(0, ctrl.StartTransactionNew());
    EXPECT_EQ(0, ctrl.DBCloseNew());
    EXPECT_NE(nullptr, ctrl.GetSessionNew());
    EXPECT_EQ(0, ctrl.EndTransactionNew(0));
    EXPECT_EQ(0, ctrl.EndTransactionNew(0));  // none open
    ASSERT_EQ(1, ctrl.StartTransactionNew());
    EXPECT_EQ(1, ctrl.EndTransactionNew(1));
    EXPECT_EQ(1, ctrl.DBCloseNew());
    EXPECT_EQ(nullptr, ctrl.GetSessionNew());

    EXPECT_EQ(2, ctrl.DataConvMessage("EC_05"));  // not in the table: nothing shown
    EXPECT_EQ(static_cast<int>(IDOK), ctrl.DataConvMessage("EC_99", "text %s"));
    EXPECT_EQ(std::vector<std::string>{"text %s"}, Shown());
    EXPECT_EQ(0, ctrl.GetProcMsgDlg()->IsPaused());

    EXPECT_EQ(1, ctrl.SkipConvert());
    EXPECT_EQ(710, ctrl.GetProgressPos());
    EXPECT_EQ(1420, ctrl.GetProgressCtrl()->GetHigh());

    // "(local)" in any case names this computer, in upper case.
    char host[16] = {};
    ASSERT_EQ(0, ::gethostname(host, sizeof host - 1));
    std::string upper = host;
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(0, ctrl.InitConvert("(Local)", "OldDb", m_folder.c_str(), "NewDb"));  // stores the names
    ASSERT_EQ(1, ctrl.DBOpenNew());
    ASSERT_EQ(1, ctrl.StartTransactionNew());
    CPravDataLock* lock = nullptr;
    long key = 0;
    ASSERT_EQ(1, ctrl.GetDataAccessNew()->CreateData(&key));
    ASSERT_EQ(1, ctrl.LockDataNew(key, &lock));
    EXPECT_EQ(1, ctrl.WriteConvLogNew(1));
    EXPECT_EQ(0, ctrl.WriteConvLogNew(0));  // nothing written for a failed record
    EXPECT_EQ(1, ctrl.EndTransactionNew(1));
    lock->Release();
    EXPECT_EQ(std::vector<std::string>{upper + "/OldDbから旧プログラムデータのコンバート処理を完了"},
              Column(*ctrl.GetDataAccessNew()->GetSession(), "NewP_AccessLog", "Detail"));

    TestCtrl quiet(m_good.c_str(), 1);
    EXPECT_EQ(nullptr, quiet.GetProgressCtrl());
    EXPECT_EQ(-1, quiet.GetProgressPos());
    EXPECT_EQ(0, quiet.SetProgressPos(3));
    EXPECT_EQ(0, quiet.OffsetProgressPos(3));
    EXPECT_EQ(0, quiet.SetProgressRange(0, 3));
}

}  // namespace
