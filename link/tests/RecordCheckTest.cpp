#include "link/CCD0010.h"
#include "link/CRvToKqExport.h"
#include "link/tests/LinkTestKit.h"
#include "platform/ui/UiHost.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct ScriptedWindow : CRvRecordListWindow {
    CString server = "srv", database = "db1";
    bool selected = true;
    long key = 7;
    bool password = false;
    int passwordAnswer = 1;
    int saveAnswer = 1;
    CString chosen = "/home/u/out/a.XML";
    int redraws = 0;
    CString offeredName, offeredFolder;

    int GetConnect(CString& s, CString& d) override
    {
        s = server;
        d = database;
        return 1;
    }
    int GetSelectedDataKey(long& selectedKey) override
    {
        selectedKey = key;
        return selected ? 1 : 0;
    }
    void RedrawDataList(int) override { ++redraws; }
    bool IsLockedPassword(long) override { return password; }
    int ConfirmPassword(const char*, const char*, long) override { return passwordAnswer; }
    int SaveAs(const char* name, const char* folder, CString& out) override
    {
        offeredName = name;
        offeredFolder = folder;
        out = chosen;
        return saveAnswer;
    }
    int InitDataList() override { return 1; }
    void SetListColumnInfo(int, const CRvColumnArray&, const char*, const CPravDataListFilter&,
                           const CRvExportArray*) override
    {
    }
    void SetFilter(const CPravDataListFilter&) override {}
    CPravDataListFilter GetFilter() const override { return CPravDataListFilter(); }
    int Reference() override { return 0; }
    void SwitchDisplay() override {}
    int RunFilterDialog(CVorrBopDBInfo&, CPravDataListFilter&) override { return 2; }
};

struct ScriptedStore : CRvRecordStore {
    bool openOk = true;
    CString existsCode, lockCode;
    std::set<int> kinds = {70};
    Header header;

    static bool Fail(Error& e, const CString& code)
    {
        e.recorded = true;
        e.code = code;
        e.message = CString("own text of ") + code;
        return false;
    }
    bool Open(const char*, const char*, Error& e) override { return openOk ? true : Fail(e, "ESD050"); }
    bool Exists(long, Error& e) override { return existsCode.IsEmpty() ? true : Fail(e, existsCode); }
    std::shared_ptr<void> Lock(long, Error& e) override
    {
        if (!lockCode.IsEmpty()) {
            Fail(e, lockCode);
            return nullptr;
        }
        return std::make_shared<int>(1);
    }
    bool ReadHeader(long, Header& h) override
    {
        h = header;
        return true;
    }
    int IsKindSelected(long, int kind) override { return kinds.count(kind) ? 1 : 0; }
};

class RecordCheckTest : public ::testing::Test {
protected:
    void SetUp() override { UiSetHost(&m_host); }
    void TearDown() override { UiSetHost(nullptr); }
    LinkSettingsFolder m_settings;
    CUiScriptedHost m_host;
};

TEST_F(RecordCheckTest, ChecksShowTheirMessagesAndHoldNoLockOnFailure)
{
    const std::string title = std::string("消費税のZelvofrom") + GetProgramName().GetString();
    struct Case {
        const char* name;
        bool selected;
        CString existsCode, lockCode;
        bool password;
        int passwordAnswer;
        std::set<int> kinds;
        int result;
        std::string text;  // "" when no box
        std::string caption;
        unsigned style;
        int redraws;
        CString server = "srv";
    };
    const std::vector<Case> cases = {
        {"accepted", true, "", "", false, 1, {70}, 1, "", "", 0, 0},
        {"only kind 145", true, "", "", false, 1, {145}, 1, "", "", 0, 0},
        {"no selection", false, "", "", false, 1, {70}, 0, "データが選択されていません。", title, 48, 0},
        {"deleted",
         true,
         "ESD040",
         "",
         false,
         1,
         {70},
         0,
         "データにアクセスできません。(削除された可能性があります。）",
         title,
         48,
         1},
        {"no access",
         true,
         "ESD310",
         "",
         false,
         1,
         {70},
         0,
         "データにアクセスできません。\n(Norvikのログイン状況、アクセス権限を確認してください。)",
         title,
         48,
         1},
        {"other exists error", true, "ESD900", "", false, 1, {70}, 0, "own text of ESD900", "", 0, 1},
        // Who holds the record, as far as the lock tells, and what to do.
        {"in use elsewhere",
         true,
         "",
         "ESD010",
         false,
         1,
         {70},
         0,
         "選択したデータは現在使用中です。\n（このコンピューターのほかのプログラム（所得税の申告アプリケーションや、ほかのユーザーの "
         "Tavrix など）がこのデータを開いています。そのプログラムでデータを閉じるか、プログラムを終えてから、もう一度選んでください。）",
         title,
         48,
         1},
        {"in use on the server",
         true,
         "",
         "ESD010",
         false,
         1,
         {70},
         0,
         "選択したデータは現在使用中です。\n（データベースサーバー「pg:office」を使うほかのプログラム（ほかのコンピューターのものも含みます）"
         "がこのデータを開いています。そのプログラムでデータを閉じるか、プログラムを終えてから、もう一度選んでください。）",
         title,
         48,
         1,
         "pg:office"},
        {"in use here",
         true,
         "",
         "ESD020",
         false,
         1,
         {70},
         0,
         "選択したデータは現在使用中です。\n（このプログラムがこのデータをすでに開いています。）",
         title,
         48,
         1},
        {"deleted at lock",
         true,
         "",
         "ESD040",
         false,
         1,
         {70},
         0,
         "データにアクセスできません。(削除された可能性があります。）",
         title,
         48,
         1},
        {"password cancelled", true, "", "", true, 2, {70}, 0, "", "", 0, 0},
        {"password given", true, "", "", true, 1, {70}, 1, "", "", 0, 0},
        {"no exportable kind",
         true,
         "",
         "",
         false,
         1,
         {50, 60, 150},
         0,
         "エクスポートするデータが存在しません。\nエクスポートを実行することができませんでした。",
         title,
         48,
         0},
    };
    for (const Case& c : cases) {
        ScriptedWindow window;
        window.server = c.server;
        window.selected = c.selected;
        window.password = c.password;
        window.passwordAnswer = c.passwordAnswer;
        ScriptedStore store;
        store.existsCode = c.existsCode;
        store.lockCode = c.lockCode;
        store.kinds = c.kinds;
        CUiScriptedHost host;
        UiSetHost(&host);
        CCD0010 dialog(RvxLinkLinked, window, store);
        EXPECT_EQ(dialog.CheckSelectedRecord(), c.result) << c.name;
        EXPECT_EQ(dialog.HoldsLock(), c.result == 1) << c.name;
        EXPECT_EQ(window.redraws, c.redraws) << c.name;
        ASSERT_EQ(host.Shown().size(), c.text.empty() ? 0u : 1u) << c.name;
        if (!c.text.empty()) {
            EXPECT_EQ(std::string(host.Shown()[0].text.GetString()), c.text) << c.name;
            EXPECT_EQ(std::string(host.Shown()[0].caption.GetString()), c.caption) << c.name;
            EXPECT_EQ(host.Shown()[0].style, c.style) << c.name;
        }
    }
}

// Who holds the record, as the lock tells it, and what the user does: close
// it there when the holder is the user's own, else ask its user.
TEST_F(RecordCheckTest, TheInUseMessageNamesTheHolderAsTheLockTellsIt)
{
    const auto process = [](const char* user, const char* program, long pid, bool sameUser) {
        CPravLockHolder h;
        h.kind = CPravLockHolder::kProcess;
        h.user = user;
        h.program = program;
        h.pid = pid;
        h.sameUser = sameUser;
        return h;
    };
    const auto session = [](const char* role, const char* program, const char* login, const char* computer,
                            const char* address, bool sameUser, long pid = 0) {
        CPravLockHolder h;
        h.pid = pid;
        h.kind = CPravLockHolder::kSession;
        h.user = role;
        h.program = program;
        h.login = login;
        h.computer = computer;
        h.address = address;
        h.sameUser = sameUser;
        return h;
    };
    CPravLockHolder free;
    free.kind = CPravLockHolder::kFree;
    CPravLockHolder claimed;
    claimed.kind = CPravLockHolder::kClaimed;
    claimed.user = "root";
    claimed.pid = 1;
    CPravLockHolder here;
    here.kind = CPravLockHolder::kThisProgram;
    const std::string first = "選択したデータは現在使用中です。\n";
    const std::string closeIt = "そのプログラムでデータを閉じるか、プログラムを終えてから、もう一度選んでください。）";
    const std::string askWhoever =
        "そのプログラムを使っている人に、データを閉じるか、プログラムを終えてもらってから、もう一度選んでください。）";
    const struct {
        int line;
        const char* server;
        CPravLockHolder holder;
        std::string text;
    } cases[] = {
        {__LINE__, "/srv/vanta/data", process("kaori", "Tavrix", 4242, true),
         "（このコンピューターのユーザー「kaori」のプログラム「Tavrix」（プロセス番号 4242）がこのデータを開いています。" +
             closeIt},
        {__LINE__, "/srv/vanta/data", process("taro", "income-tax", 17, false),
         "（このコンピューターのユーザー「taro」のプログラム「income-tax」（プロセス番号 17）がこのデータを開いています。"
         "ユーザー「taro」に、そのプログラムでデータを閉じるか、プログラムを終えてもらってから、もう一度選んでください。）"},
        // A session of the server: its role and address as the server shows
        // them, the rest as what it says of itself.
        {__LINE__, "pg:office", session("vanta_office", "Tavrix", "taro", "desk3", "192.168.1.23", false),
         "（データベースサーバー「pg:office」で、ロール「vanta_office」でアドレス 192.168.1.23 から接続しているプログラム"
         "がこのデータを開いています。そのプログラムは、コンピューター「desk3」のユーザー「taro」のプログラム「Tavrix」"
         "だと名乗っていますが、確かめられません。" +
             askWhoever},
        // One that names itself as this user's other window, not confirmed
        // here: the user is not told to close it there.
        {__LINE__, "pg:office", session("vanta_office", "Tavrix", "kaori", "desk1", "", false, 4242),
         "（データベースサーバー「pg:office」で、ロール「vanta_office」で接続しているプログラムがこのデータを開いています。"
         "そのプログラムは、コンピューター「desk1」のユーザー「kaori」のプログラム「Tavrix」（プロセス番号 4242）だと"
         "名乗っていますが、確かめられません。" +
             askWhoever},
        // The user's own other window on this computer, confirmed: told by
        // its process.
        {__LINE__, "pg:office", session("vanta_office", "Tavrix", "kaori", "desk1", "", true, 4242),
         "（データベースサーバー「pg:office」で、このコンピューターのユーザー「kaori」のプログラム「Tavrix」（プロセス番号"
         " 4242）がこのデータを開いています。" +
             closeIt},
        {__LINE__, "pg:office", session("vanta_office", "Tavrix", "kaori", "desk1", "", true),
         "（データベースサーバー「pg:office」で、このコンピューターのユーザー「kaori」のプログラム「Tavrix」がこのデータを"
         "開いています。" +
             closeIt},
        // Settings that name the program otherwise: neither user nor
        // computer is read into the name.
        {__LINE__, "pg:office", session("admin", "office tool", "", "", "10.0.0.5", false),
         "（データベースサーバー「pg:office」で、ロール「admin」でアドレス 10.0.0.5 から接続しているプログラムがこの"
         "データを開いています。そのプログラムは「office tool」と名乗っていますが、確かめられません。" +
             askWhoever},
        // A session the server shows nothing of.
        {__LINE__, "pg:office", session("", "", "", "", "", false),
         "（データベースサーバー「pg:office」で、ほかのユーザーのプログラムがこのデータを開いています。そのプログラムを"
         "使っている人に、データを閉じるか、プログラムを終えてもらってから、もう一度選んでください。）"},
        // A process of another user that this user may not look into: the
        // lock's naming is no proof of who holds it.
        {__LINE__, "/srv/vanta/data", claimed,
         "（このコンピューターのほかのユーザーのプログラムがこのデータを開いています（ロックにはユーザー「root」のプロセス"
         "番号 1 とありますが、確かめられません）。そのプログラムを使っている人に、データを閉じるか、プログラムを終えて"
         "もらってから、もう一度選んでください。）"},
        {__LINE__, "/srv/vanta/data", free,
         "（データを開いていたプログラムは、いまデータを閉じました。もう一度選んでください。）"},
        {__LINE__, "pg:office", here, "（このプログラムがこのデータをすでに開いています。）"},
        // Nothing more known: who may hold it.
        {__LINE__, "/srv/vanta/data", CPravLockHolder(),
         "（このコンピューターのほかのプログラム（所得税の申告アプリケーションや、ほかのユーザーの Tavrix など）がこの"
         "データを開いています。" +
             closeIt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(RvxInUseText("ESD010", c.server, c.holder).GetString()), first + c.text)
            << "line " << c.line;
}

// The folder is remembered only once the file is written there (the program's
// run, RunTest), never by the choice alone.
TEST_F(RecordCheckTest, StandAloneAsksForTheFileAndLeavesItsFolderToTheWrite)
{
    m_settings.WriteUser(u8"[SYOTOKU\\Rv52\\Environment]\nstring \"ExportFolder\" = \"/home/u/last\"\n");
    for (int answer : {1, 2}) {
        ScriptedWindow window;
        window.saveAnswer = answer;
        ScriptedStore store;
        store.header.hasCode = true;
        store.header.code = "0012";
        store.header.hasName = true;
        store.header.name = "山田:太郎";
        store.header.hasDate = true;
        store.header.date = CCmxIsValueFmDate(2024, 3, 15);
        CCD0010 dialog(RvxLinkStandAlone, window, store);
        EXPECT_EQ(dialog.AcceptSelectedRecord(), answer == 1 ? 1 : 0) << answer;
        EXPECT_EQ(dialog.HoldsLock(), answer == 1) << answer;
        const std::string name = window.offeredName.GetString();
        EXPECT_EQ(name.rfind("0012山田", 0), 0u) << name;
        EXPECT_EQ(name.find(':'), std::string::npos) << name;
        EXPECT_NE(name.find("年分.XML"), std::string::npos) << name;
        if (answer == 1) {
            EXPECT_EQ(std::string(window.offeredFolder.GetString()), "/home/u/last");
            EXPECT_EQ(std::string(dialog.OutputPath().GetString()), "/home/u/out/a.XML");
        }
        EXPECT_EQ(std::string(GetExportFolder().GetString()), "/home/u/last") << answer;
    }
}

}  // namespace

// The store over a real test database: a missing record and a record that
// another lock holds give the codes the check turns into its messages.
#include "storage/tests/DbTestKit.h"
#include "storage/tests/kit/LockingChild.h"

#include <unistd.h>

namespace {

// A record of bop1, on a data folder and on the program's PostgreSQL test
// cluster.
class PravStoreTest : public dbtest::EngineFixture {
protected:
    void SetUp() override
    {
        dbtest::EngineFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        CGrauderPtr<CPravDataManage> manage;
        CGrauderPtr<CPravDatabase> db;
        ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()));
        ASSERT_EQ(1, manage->OpenBusiness("SYOTOKU", "Rv52"));
        ASSERT_EQ(1, manage->Connect(server.c_str()));
        ASSERT_EQ(1, manage->OpenDatabase("bop1", db.Out()));
        ASSERT_EQ(1, db->CreateData(&key));
    }
    long key = 0;
};

TEST_P(PravStoreTest, MissingAndLockedRecordsGiveTheirCodes)
{
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CRvRecordStore::Error error;
    ASSERT_TRUE(store->Open(server.c_str(), "bop1", error)) << error.message.GetString();
    EXPECT_TRUE(store->Exists(key, error));
    EXPECT_FALSE(store->Exists(key + 100, error));
    EXPECT_EQ(std::string(error.code.GetString()), "ESD040");

    std::shared_ptr<void> lock = store->Lock(key, error);
    ASSERT_NE(lock, nullptr) << error.message.GetString();
    EXPECT_EQ(store->Lock(key, error), nullptr);
    EXPECT_EQ(std::string(error.code.GetString()), "ESD020");
    lock.reset();
    EXPECT_NE(store->Lock(key, error), nullptr);

    CRvRecordStore::Error openError;
    EXPECT_FALSE(store->Open(server.c_str(), "nosuch", openError));
    EXPECT_TRUE(openError.recorded);
}

// The message the record check shows of a record that another program holds.
std::string InUseMessageOf(const std::string& server, long key)
{
    ScriptedWindow window;
    window.server = server.c_str();
    window.database = "bop1";
    window.key = key;
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CUiScriptedHost ui;
    UiSetHost(&ui);
    CCD0010 dialog(RvxLinkLinked, window, *store);
    EXPECT_EQ(0, dialog.CheckSelectedRecord());
    UiSetHost(nullptr);
    EXPECT_FALSE(dialog.HoldsLock());
    EXPECT_EQ(1u, ui.Shown().size());
    return ui.Shown().empty() ? std::string() : std::string(ui.Shown()[0].text.GetString());
}

// Another program of the user holds the record: the record check's message
// names it by its user, its program and its process (so that a user with two
// windows of the program can tell which one holds it), on a cluster once
// this computer confirmed the process the session names.
TEST_P(PravStoreTest, TheRecordChecksMessageNamesTheProgramThatHoldsTheRecord)
{
    dbtest::LockingChild child(server, key);
    ASSERT_TRUE(child.Locked());

    const std::string login = DbLoginName(::geteuid());
    const std::string program = program_invocation_short_name;
    const std::string where = OnCluster() ? "（データベースサーバー「" + server + "」で、" : std::string("（");
    EXPECT_EQ("選択したデータは現在使用中です。\n" + where + "このコンピューターのユーザー「" + login +
                  "」のプログラム「" + program + "」（プロセス番号 " + std::to_string(child.Pid()) +
                  "）がこのデータを開いています。そのプログラムでデータを閉じるか、プログラムを終えてから、もう一度選んで"
                  "ください。）",
              InUseMessageOf(server, key));
}

VANTA_ON_BOTH_ENGINES(PravStoreTest);

class PravStoreClusterTest : public PravStoreTest {};

// A session that names itself as another program of the user's on this
// computer, whose process this computer does not confirm (the process ID
// is of a program that has ended): its role is told as the server's word,
// the rest as what it says it is, and the user is told to ask whoever uses
// it, not to close it "there".
TEST_P(PravStoreClusterTest, ASessionThatIsNotConfirmedIsToldAsWhatItSaysItIs)
{
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string login = DbLoginName(::geteuid());
    char host[256] = {};
    ASSERT_EQ(0, ::gethostname(host, sizeof host - 1));
    const std::string claim = "Tavrix[" + std::to_string(gone) + "] " + login + "@" + host;
    dbtest::LockingChild child(server, key, [&] { return ::setenv("PGAPPNAME", claim.c_str(), 1) == 0; });
    ASSERT_TRUE(child.Locked());
    EXPECT_EQ("選択したデータは現在使用中です。\n（データベースサーバー「" + server + "」で、ロール「" + login +
                  "」で接続しているプログラムがこのデータを開いています。そのプログラムは、コンピューター「" + host +
                  "」のユーザー「" + login + "」のプログラム「Tavrix」（プロセス番号 " + std::to_string(gone) +
                  "）だと名乗っていますが、確かめられません。そのプログラムを使っている人に、データを閉じるか、プログラムを"
                  "終えてもらってから、もう一度選んでください。）",
              InUseMessageOf(server, key));
}

VANTA_ON_CLUSTER(PravStoreClusterTest);

}  // namespace
