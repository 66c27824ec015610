// The record list over a fixture server: the rows in the order of the sort
// text, sorting by a column and the display switch, the selection across a
// new reading, the database choice, the search filter taken over, accepting
// by key and double click, and the password check.
#include "link/CCD0010.h"
#include "link/CRvDataList.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "storage/ArnwSession.h"
#include "storage/BrelBopManager.h"
#include "platform/ui/UiHost.h"
#include "storage/tests/DbTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <string>
#include <vector>

namespace {

struct ScriptedView : CRvDataListView {
    int passwordAnswer = 2;
    int passwordCalls = 0;
    int chooseAnswer = 0;
    CVorrBopDBInfo chosen;
    int filterAnswer = 2;
    CPravDataListFilter filterResult;
    CVorrBopDBInfo filterInfoResult;
    CVorrBopDBInfo filterInfoGiven;

    int ConfirmPassword(const char*, const char*, long) override
    {
        ++passwordCalls;
        return passwordAnswer;
    }
    int SaveAs(const char*, const char*, CString&) override { return 2; }
    int RunFilterDialog(CVorrBopDBInfo& info, CPravDataListFilter& filter) override
    {
        filterInfoGiven = info;
        // Whatever the answer, the dialog's own values are handed back; only
        // IDOK may make the list take them.
        info = filterInfoResult;
        filter = filterResult;
        return filterAnswer;
    }
    int ChooseDatabase(CVorrBopDBInfo& info) override
    {
        if (chooseAnswer == 1)
            info = chosen;
        return chooseAnswer;
    }
};

// The records on a data folder or on the program's PostgreSQL test cluster.
class RecordListTest : public ::testing::TestWithParam<dbtest::Engine> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vanta-records-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        m_serverName = dbtest::TestServer(GetParam(), m_folder);
        m_server = std::make_unique<CRvFixtureServer>(m_serverName, m_folder);
        ASSERT_TRUE(m_server->IsReady()) << m_server->LastError();
        ASSERT_TRUE(m_server->AddDatabase("bop1", "Bop One", 1)) << m_server->LastError();
        ASSERT_TRUE(m_server->AddDatabase("bop2", "Bop Two", 0)) << m_server->LastError();
        m_settings.WriteUser(m_server->SettingsText());
        // In the order of the sort text: r3, r4, r2, r1, r5.
        const CRvFixtureRecord records[] = {
            {"0002", "佐藤花子", 0, 1, 1, CCmxIsValueFmDate(2023, 3, 15)},
            {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2023, 3, 10)},
            {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 10)},
            {"0001", "山田太郎", 1, 1, 0, CCmxIsValueFmDate(2024, 3, 10)},
            {"0003", "鈴木一郎", 0, 1, 0, CCmxIsValueFmDate(2022, 3, 10), {{70, true}}, "pw"},
        };
        for (const CRvFixtureRecord& r : records) {
            const long key = m_server->AddRecord("bop1", r);
            ASSERT_NE(key, 0) << m_server->LastError();
            m_keys.push_back(key);
        }
        ASSERT_NE(m_server->AddRecord("bop2", {"0900", "別の事業者", 0, 1, 0, CCmxIsValueFmDate(2024, 1, 1)}), 0);
        UiSetHost(&m_host);
    }
    void TearDown() override
    {
        UiSetHost(nullptr);
        m_server.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    // The record numbers (1 to 5, 0 for others) in the order listed.
    std::vector<int> Order(const CRvDataList& list) const
    {
        std::vector<int> order;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            int number = 0;
            for (std::size_t k = 0; k < m_keys.size(); ++k)
                if (m_keys[k] == list.GetItemDataKey(i))
                    number = static_cast<int>(k) + 1;
            order.push_back(number);
        }
        return order;
    }
    long Key(int number) const { return m_keys[static_cast<std::size_t>(number - 1)]; }

    LinkSettingsFolder m_settings;
    CUiScriptedHost m_host;
    std::string m_folder;
    std::string m_serverName;  // the folder, or the cluster
    std::unique_ptr<CRvFixtureServer> m_server;
    std::vector<long> m_keys;
};

std::string S(const CString& s) { return s.GetString(); }

TEST_P(RecordListTest, OpensOnTheDefaultDatabaseWithTheRowsInTheSortTextOrder)
{
    ScriptedView view;
    CRvDataList list("SYOTOKU", "Rv52", &view);
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkStandAlone, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);

    EXPECT_EQ(S(dialog.GetWindowText()), "開く");
    std::vector<std::pair<int, std::string>> keys;
    for (const CCD0010::FunctionKey& k : dialog.GetFunctionKeys())
        keys.emplace_back(k.key, S(k.caption));
    EXPECT_EQ(keys, (std::vector<std::pair<int, std::string>>{
                        {114, "参照"}, {115, "表示切替"}, {116, "検索"}, {13, "確定"}, {27, "ｷｬﾝｾﾙ"}}));
    EXPECT_TRUE(dialog.HasOwnTaskBarEntry());
    EXPECT_FALSE(CCD0010(RvxLinkLinked, list, *store).HasOwnTaskBarEntry());

    CString server, database;
    ASSERT_EQ(list.GetConnect(server, database), 1);
    EXPECT_EQ(S(server), m_serverName);
    EXPECT_EQ(S(database), "bop1");
    ASSERT_EQ(list.GetColumnCount(), 8);
    EXPECT_EQ(S(list.GetColumn(0).title), "個人コード");
    EXPECT_EQ(list.GetExportItemCount(), 0);  // the record list has no export
    EXPECT_EQ(Order(list), (std::vector<int>{3, 4, 2, 1, 5}));
    EXPECT_TRUE(m_host.Shown().empty());
    // Shown through the converters: blue/white, return kind, return year.
    EXPECT_EQ(S(list.GetItemText(3, 1)), "佐藤花子");
    EXPECT_EQ(S(list.GetItemText(3, 5)), "白色");
    EXPECT_EQ(S(list.GetItemText(0, 5)), "青色");
    EXPECT_EQ(S(list.GetItemText(1, 3)), "修正/更正");
    EXPECT_EQ(S(list.GetItemText(0, 2)), S(RvxSinkokuDateConvert(CCmxIsValueFmDate(2024, 3, 10))));
    EXPECT_EQ(S(list.GetItemText(0, 6)), "0");
    // The first record is selected, so that Enter takes it.
    EXPECT_EQ(list.GetSelectedItem(), 0);
}

TEST_P(RecordListTest, ColumnClicksAndTheDisplaySwitchSortTheRows)
{
    CRvDataList list("SYOTOKU", "Rv52");
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkLinked, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    list.SelectItem(2);  // record 2

    struct Step {
        const char* what;
        int column;  // -1: the display switch (F4)
        std::vector<int> order;
        int sortColumn;
        bool ascending;
    };
    const std::vector<Step> steps = {
        // The sort text's first field is the client code, ascending.
        {"switch first", -1, {5, 1, 3, 4, 2}, 0, false},
        {"switch back", -1, {3, 4, 2, 1, 5}, 0, true},
        // By year (its comparer); equal years keep the order of the sort text.
        {"return year", 2, {5, 2, 1, 3, 4}, 2, true},
        {"return year again", 2, {3, 4, 2, 1, 5}, 2, false},
        {"switch the year", -1, {5, 2, 1, 3, 4}, 2, true},
        // Without a comparer: by the shown text.
        {"name", 1, {1, 3, 4, 2, 5}, 1, true},
    };
    for (const Step& s : steps) {
        if (s.column < 0)
            EXPECT_EQ(dialog.OnFunctionKey(115), 0) << s.what;
        else
            list.SortByColumn(s.column);
        EXPECT_EQ(Order(list), s.order) << s.what;
        EXPECT_EQ(list.GetSortColumn(), s.sortColumn) << s.what;
        EXPECT_EQ(list.IsSortAscending(), s.ascending) << s.what;
        long key = 0;
        ASSERT_EQ(list.GetSelectedDataKey(key), 1) << s.what;
        EXPECT_EQ(key, Key(2)) << s.what;
    }
}

// Dragging a header moves its column; the order stays over sorting, reading
// again and another database, and new columns start in their given order.
TEST_P(RecordListTest, DraggedHeadersKeepTheirOrder)
{
    CRvDataList list("SYOTOKU", "Rv52");
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkLinked, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    auto order = [&list] {
        std::vector<int> columns;
        for (int p = 0; p < list.GetColumnCount(); ++p)
            columns.push_back(list.GetColumnAt(p));
        return columns;
    };
    struct Move {
        int line;
        int from, to;
        std::vector<int> order;
    };
    const Move moves[] = {
        {__LINE__, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {__LINE__, 1, 4, {0, 2, 3, 4, 1, 5, 6, 7}},  // to the right: the ones between close up
        {__LINE__, 7, 0, {7, 0, 2, 3, 4, 1, 5, 6}},  // the last to the front
        {__LINE__, 2, 1, {7, 2, 0, 3, 4, 1, 5, 6}},
        {__LINE__, 8, 0, {7, 2, 0, 3, 4, 1, 5, 6}},  // outside: nothing
        {__LINE__, 0, -1, {7, 2, 0, 3, 4, 1, 5, 6}},
    };
    for (const Move& m : moves) {
        list.MoveColumn(m.from, m.to);
        EXPECT_EQ(order(), m.order) << "line " << m.line;
    }
    EXPECT_EQ(list.GetColumnPosition(2), 1);
    EXPECT_EQ(list.GetColumnPosition(8), -1);
    EXPECT_EQ(list.GetColumnAt(8), -1);
    const std::vector<int> kept = order();
    // Columns keep their numbers: sorting by the name still sorts by names.
    list.SortByColumn(1);
    EXPECT_EQ(Order(list), (std::vector<int>{1, 3, 4, 2, 5}));
    list.RedrawDataList(1);
    EXPECT_EQ(order(), kept);
    list.SetConnect(m_serverName.c_str(), "bop1");
    EXPECT_EQ(order(), kept);
    dialog.OnInitDialog();  // the columns set again
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_P(RecordListTest, ReadingAgainKeepsTheSelectionWhileItsRecordIsListed)
{
    CRvDataList list("SYOTOKU", "Rv52");
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkLinked, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    long key = 0;
    ASSERT_EQ(list.GetSelectedDataKey(key), 1);
    EXPECT_EQ(key, Key(3));

    list.SelectItem(list.GetItemByDataKey(Key(2)));
    const long added = m_server->AddRecord("bop1", {"0000", "新規", 0, 1, 0, CCmxIsValueFmDate(2024, 1, 1)});
    ASSERT_NE(added, 0);
    list.RedrawDataList(1);
    EXPECT_EQ(list.GetItemCount(), 6);
    EXPECT_EQ(list.GetItemDataKey(0), added);
    ASSERT_EQ(list.GetSelectedDataKey(key), 1);
    EXPECT_EQ(key, Key(2));
    EXPECT_EQ(list.GetSelectedItem(), 3);

    // A filter that no longer lists it: no selection.
    CPravDataListFilter white;
    white.AddCondition(CPravFilterCondition::Number("AosiroKubun", PravFilterOp::Equal, 1));
    list.SetFilter(white);
    list.RedrawDataList(1);
    EXPECT_EQ(Order(list), (std::vector<int>{1}));
    EXPECT_EQ(list.GetSelectedDataKey(key), 0);
    EXPECT_EQ(list.GetItemByDataKey(Key(2)), -1);
}

TEST_P(RecordListTest, ReferencePicksAnotherDatabaseAndRemembersIt)
{
    ScriptedView view;
    CArray<CVorrBopDBInfo> databases;
    ASSERT_EQ(CBrelBopManager::GetBopDBInfoArray(databases), 1);
    ASSERT_EQ(databases.GetSize(), 2);
    view.chosen = databases[1];
    ASSERT_EQ(S(view.chosen.m_strDBName), "bop2");

    CRvDataList list("SYOTOKU", "Rv52", &view);
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkLinked, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    EXPECT_EQ(dialog.OnFunctionKey(114), 0);
    EXPECT_EQ(list.GetItemCount(), 5) << "a cancelled choice keeps the database";

    view.chooseAnswer = 1;
    EXPECT_EQ(dialog.OnFunctionKey(114), 0);
    CString server, database;
    list.GetConnect(server, database);
    EXPECT_EQ(S(database), "bop2");
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(S(list.GetItemText(0, 0)), "0900");
    EXPECT_EQ(list.GetSelectedItem(), 0);

    CRvDataList next("SYOTOKU", "Rv52");
    ASSERT_EQ(next.InitDataList(), 1);
    next.GetConnect(server, database);
    EXPECT_EQ(S(database), "bop2");
}

TEST_P(RecordListTest, TheFilterDialogsFilterAndDatabaseAreTakenOverOnOkOnly)
{
    ScriptedView view;
    CArray<CVorrBopDBInfo> databases;
    ASSERT_EQ(CBrelBopManager::GetBopDBInfoArray(databases), 1);
    view.filterInfoResult = databases[1];  // "Bop Two"
    view.filterResult.SetFilterString("( AosiroKubun = '1' )");
    view.filterResult.AddCondition(CPravFilterCondition::Number("AosiroKubun", PravFilterOp::Equal, 1));

    CRvDataList list("SYOTOKU", "Rv52", &view);
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkLinked, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);

    for (int answer : {2, 1}) {
        view.filterAnswer = answer;
        EXPECT_EQ(dialog.OnFunctionKey(116), 0) << answer;
        // The filter dialog gets the database the list reads.
        EXPECT_EQ(S(view.filterInfoGiven.m_strDBName), "bop1") << answer;
        if (answer == 2) {
            EXPECT_EQ(list.GetItemCount(), 5);
            EXPECT_TRUE(list.GetFilter().GetConditions().empty());
            EXPECT_EQ(S(dialog.GetDatabaseInfo().m_strDBName), "bop1");
        } else {
            EXPECT_EQ(Order(list), (std::vector<int>{1}));
            EXPECT_EQ(S(list.GetFilter().GetFilterString()), "( AosiroKubun = '1' )");
            EXPECT_EQ(S(dialog.GetDatabaseInfo().m_strDBName), "bop2");
        }
    }
    // The database chosen in the filter dialog is remembered for the next run.
    CRvDataList next("SYOTOKU", "Rv52");
    ASSERT_EQ(next.InitDataList(), 1);
    CString server, database;
    next.GetConnect(server, database);
    EXPECT_EQ(S(database), "bop2");
}

TEST_P(RecordListTest, EnterAndDoubleClickAcceptTheSelectedRecord)
{
    ScriptedView view;
    CRvDataList list("SYOTOKU", "Rv52", &view);
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkLinked, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);

    list.SelectItem(-1);
    EXPECT_EQ(dialog.OnFunctionKey(13), 0);
    ASSERT_EQ(m_host.Shown().size(), 1u);
    EXPECT_EQ(S(m_host.Shown()[0].text), "データが選択されていません。");

    // The password record: a cancelled password dialog leaves it unlocked.
    list.SelectItem(list.GetItemByDataKey(Key(5)));
    EXPECT_TRUE(list.IsLockedPassword(Key(5)));
    EXPECT_FALSE(list.IsLockedPassword(Key(1)));
    EXPECT_EQ(dialog.OnDoubleClick(), 0);
    EXPECT_EQ(view.passwordCalls, 1);
    EXPECT_FALSE(dialog.HoldsLock());

    list.SelectItem(list.GetItemByDataKey(Key(2)));
    EXPECT_EQ(dialog.OnDoubleClick(), static_cast<int>(IDOK));
    EXPECT_TRUE(dialog.HoldsLock());
    EXPECT_EQ(view.passwordCalls, 1);
    CRvRecordStore::Error error;
    std::unique_ptr<CRvRecordStore> other = RvCreatePravRecordStore();
    ASSERT_TRUE(other->Open(m_serverName.c_str(), "bop1", error));
    EXPECT_EQ(other->Lock(Key(2), error), nullptr);
    EXPECT_EQ(S(error.code), "ESD020");

    EXPECT_EQ(dialog.OnFunctionKey(27), static_cast<int>(IDCANCEL));
}

// Each Enter reads the record's statement kinds as they are then: a kind
// that another program selects or clears between two checks of one record
// list (one record store) is seen at the next check, whichever kind of the
// check's order it is. Enter answers IDOK (the record taken) while one kind
// is selected, else the box that there is nothing to export and no lock.
TEST_P(RecordListTest, EachCheckReadsTheRecordsStatementKindsAsTheyAreThen)
{
    const long late = m_server->AddRecord(
        "bop1", {"0004", "高橋次郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 1), {{70, false}, {140, true}}});
    const long none = m_server->AddRecord(
        "bop1", {"0005", "田中三郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 2), {{70, false}, {145, false}}});
    ASSERT_NE(0, late) << m_server->LastError();
    ASSERT_NE(0, none) << m_server->LastError();
    // Another program's change of a kind's state.
    auto select = [&](long key, int kind, int state) {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(m_serverName, "bop1", false)) << dbtest::LastMessage();
        ASSERT_TRUE(s.Execute("UPDATE \"RvCyouhyou_SelectJyoutai\" SET \"RvCyouhyouSelJyoutaiDB\" = ? WHERE "
                              "\"VqDataKey\" = ? AND \"RvCyouhyouSinkokusyoKubun\" = ?",
                              {CArnwValue::Int(state), CArnwValue::Int(key), CArnwValue::Str(std::to_string(kind))}))
            << dbtest::LastMessage();
    };
    const struct {
        int line;
        long key;
        int kind, state;  // changed before the check; kind 0: nothing changed
        bool taken;
    } cases[] = {
        {__LINE__, late, 0, 0, true},     // the eighth kind of the order selected
        {__LINE__, none, 0, 0, false},    // none selected
        {__LINE__, none, 145, 1, true},   // the last kind selected since
        {__LINE__, late, 140, 0, false},  // its one kind cleared since
        {__LINE__, late, 70, 1, true},    // the first kind selected since
        {__LINE__, none, 145, 0, false},
    };
    ScriptedView view;
    CRvDataList list("SYOTOKU", "Rv52", &view);
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        if (c.kind != 0)
            ASSERT_NO_FATAL_FAILURE(select(c.key, c.kind, c.state));
        CUiScriptedHost host;
        UiSetHost(&host);
        {
            CCD0010 dialog(RvxLinkLinked, list, *store);
            ASSERT_EQ(dialog.OnInitDialog(), 1);
            list.SelectItem(list.GetItemByDataKey(c.key));
            EXPECT_EQ(dialog.OnFunctionKey(13), c.taken ? static_cast<int>(IDOK) : 0);
            EXPECT_EQ(dialog.HoldsLock(), c.taken);
            ASSERT_EQ(host.Shown().size(), c.taken ? 0u : 1u);
            if (!c.taken)
                EXPECT_EQ(S(host.Shown()[0].text),
                          "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。");
        }
        UiSetHost(&m_host);
    }
}

TEST_P(RecordListTest, ThePasswordMustMatchAndAFailureSaysWhy)
{
    struct Case {
        const char* what;
        const char* password;
        long key;
        int result;
        std::string text;  // "" when no box
    };
    const std::vector<Case> cases = {
        {"right", "pw", Key(5), 1, ""},
        {"wrong", "PW", Key(5), 0, "パスワードが正しくありません。"},
        {"empty", "", Key(5), 0, "パスワードが正しくありません。"},
        {"no such record", "pw", 99999, 0, "*"},
    };
    for (const Case& c : cases) {
        CUiScriptedHost host;
        UiSetHost(&host);
        CRvPasswordConfirm confirm("SYOTOKU", "Rv52", m_serverName.c_str(), "bop1", c.key);
        EXPECT_EQ(confirm.Check(c.password), c.result) << c.what;
        ASSERT_EQ(host.Shown().size(), c.text.empty() ? 0u : 1u) << c.what;
        if (c.text == "*") {
            EXPECT_NE(S(host.Shown()[0].text), CRvPasswordConfirm::WrongText()) << c.what;
        } else if (!c.text.empty()) {
            EXPECT_EQ(S(host.Shown()[0].text), c.text) << c.what;
        }
    }
    UiSetHost(&m_host);
}

TEST(RecordListWithoutServer, StaysEmptyAndSaysWhy)
{
    LinkSettingsFolder settings;
    CUiScriptedHost host;
    UiSetHost(&host);
    CRvDataList list("SYOTOKU", "Rv52");
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkLinked, list, *store);
    EXPECT_EQ(dialog.OnInitDialog(), 1);
    EXPECT_EQ(list.GetItemCount(), 0);
    ASSERT_EQ(host.Shown().size(), 1u);
    // In Japanese, naming the setting to fill in and the files that hold it:
    // the machine's for every user of the desktop, or the user's own.
    const std::string machineFile = (settings.Dir() / "machine.settings").string();
    const std::string userFile = (settings.Dir() / "user.settings").string();
    EXPECT_EQ(S(host.Shown()[0].text),
              "共通データベースのサーバーが設定されていません。\n"
              "（設定ファイル「" +
                  machineFile +
                  "」のキー「Common\\Vorrine」の値「Server」にサーバーを設定してください。"
                  "このユーザーだけなら、設定ファイル「" +
                  userFile + "」に設定します。）");
    EXPECT_EQ(host.Shown()[0].style, static_cast<unsigned>(MB_ICONEXCLAMATION | MB_OK));
    EXPECT_EQ(S(host.Shown()[0].caption), S(GetLinkTitle()));
    // Enter then does nothing more (no connection).
    EXPECT_EQ(dialog.OnFunctionKey(13), 0);
    EXPECT_EQ(host.Shown().size(), 1u);
    // An installed catalogue gives the text in its own words.
    {
        LinkInstalledTexts texts(
            u8"key RVX_NO_COMMON_SERVER = \"No server: set Common\\\\Vorrine, Server in %s or %s\"\n");
        ASSERT_TRUE(texts.Installed());
        CRvDataList again("SYOTOKU", "Rv52");
        CCD0010 next(RvxLinkLinked, again, *store);
        EXPECT_EQ(next.OnInitDialog(), 1);
        ASSERT_EQ(host.Shown().size(), 2u);
        EXPECT_EQ(S(host.Shown()[1].text),
                  "No server: set Common\\Vorrine, Server in " + machineFile + " or " + userFile);
    }
    UiSetHost(nullptr);
}

// The server set for the office carries a password after its service: the
// box that says why the list stays empty quotes the name without it.
TEST(RecordListWithoutServer, ShowsNoPasswordOfTheServerSet)
{
    for (const char* server : {"pg:probe_pw:Pw-s3cret-Probe", "pg:probe_pw Pw-s3cret-Probe"}) {
        LinkSettingsFolder settings;
        settings.WriteUser(std::string("[Common\\Vorrine]\nstring \"Server\" = \"") + server + "\"\n");
        CUiScriptedHost host;
        UiSetHost(&host);
        CRvDataList list("SYOTOKU", "Rv52");
        std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
        CCD0010 dialog(RvxLinkLinked, list, *store);
        dialog.OnInitDialog();
        EXPECT_EQ(list.GetItemCount(), 0) << server;
        ASSERT_EQ(host.Shown().size(), 1u) << server;
        const std::string shown = host.Shown()[0].text.GetString();
        EXPECT_EQ(shown.find("s3cret"), std::string::npos) << shown;
        EXPECT_NE(shown.find("pg:probe_pw***"), std::string::npos) << shown;
        UiSetHost(nullptr);
    }
}

// A server that has no common database yet (a data folder without
// common.db, a cluster without vanta_common): the record list stays empty
// and says so, with the command that makes one there, the folder quoted for
// the shell where it needs to be; not that a name may be wrong.
class RecordListWithoutCommonDatabase : public ::testing::TestWithParam<dbtest::Engine> {};

TEST_P(RecordListWithoutCommonDatabase, SaysThatTheServerHasNoneYetAndWhatMakesOne)
{
    VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
    const bool cluster = GetParam() == dbtest::Engine::Postgres;
    dbtest::TempFolder folder;
    const std::string data = folder.File("office data");
    ASSERT_EQ(0, ::mkdir(data.c_str(), 0700));
    const std::string server = dbtest::TestServer(GetParam(), data);
    LinkSettingsFolder settings;
    settings.WriteUser("[Common\\Vorrine]\nstring \"Server\" = \"" + server + "\"\n");
    CUiScriptedHost host;
    UiSetHost(&host);
    CRvDataList list("SYOTOKU", "Rv52");
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkStandAlone, list, *store);
    EXPECT_EQ(dialog.OnInitDialog(), 1);
    UiSetHost(nullptr);
    EXPECT_EQ(list.GetItemCount(), 0);
    ASSERT_EQ(host.Shown().size(), 1u);
    const std::string text = S(host.Shown()[0].text);
    const std::string place = cluster ? "データベースサーバー「" + server + "」には共通データベース（vanta_common）"
                                      : "データフォルダー「" + server + "」には共通データベース（common.db）";
    EXPECT_EQ(text.rfind(place + "がまだありません。", 0), 0u) << text;
    const std::string argument = cluster ? server : "'" + server + "'";
    EXPECT_NE(text.find(" vanta-demo-server --server " + argument + " を実行してください"), std::string::npos) << text;
    EXPECT_EQ(text.find("名前を確かめて"), std::string::npos) << text;
    EXPECT_EQ(S(host.Shown()[0].caption), S(GetLinkTitle()));
}

VANTA_ON_BOTH_ENGINES(RecordListWithoutCommonDatabase);

TEST(DefaultExtension, IsAddedOnlyToANameWithoutOne)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"/home/u/out", "/home/u/out.XML"},
        {"/home/u/out.xml", "/home/u/out.xml"},
        {"/home/u.d/out", "/home/u.d/out.XML"},
        {"out", "out.XML"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(S(RvAddDefaultExtension(path, "XML")), expected) << path;
}

// The caption and the function keys' texts come from the catalogue when one is
// installed; a key the catalogue lacks keeps the program's own text.
TEST_P(RecordListTest, CaptionsFollowTheInstalledCatalogue)
{
    LinkInstalledTexts texts(u8"key D0010_TITLE = \"Open\"\nkey FKEY_SEARCH = \"Search\"\n");
    ASSERT_TRUE(texts.Installed());
    ScriptedView view;
    CRvDataList list("SYOTOKU", "Rv52", &view);
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkStandAlone, list, *store);
    ASSERT_EQ(dialog.OnInitDialog(), 1);
    EXPECT_EQ(S(dialog.GetWindowText()), "Open");
    ASSERT_EQ(dialog.GetFunctionKeys().size(), 5u);
    EXPECT_EQ(S(dialog.GetFunctionKeys()[2].caption), "Search");
    EXPECT_EQ(S(dialog.GetFunctionKeys()[3].caption), "確定");
}

VANTA_ON_BOTH_ENGINES(RecordListTest);

}  // namespace
