// The program's waits for a database server that does not answer
// (link/RvServerWait.h): a wait that lasts shows the progress window with
// the waiting line and the stop button, in Japanese; stopping it gives the
// wait up at once, and the rest of the stretch with it; the record check,
// the start, the record list's reading and the record's opening each end
// so without a word where the window stays as it was (the start's empty
// list says why), and the list works again: the next Enter connects anew.
// The servers that never answer are a stand-in that accepts and stays
// silent, and one that relays to the test cluster until it is frozen.
#include "link/CCD0010.h"
#include "link/CRvDataList.h"
#include "link/CRvToKqApp.h"
#include "link/RvServerWait.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "platform/process/LinkedWindow.h"
#include "platform/ui/UiHost.h"
#include "storage/DbWait.h"
#include "storage/tests/DbTestKit.h"
#include "storage/tests/kit/StandInServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <time.h>
#include <vector>

namespace {

long long NowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A host whose progress windows record what they show and when, and whose
// user presses the stop button once a window has been asked stopAfterPolls
// times (never with -1).
class StopHost : public CUiScriptedHost {
public:
    struct WaitWindow {
        std::string caption, message, stop;
        long long at = 0;  // NowMs when it was shown
        bool ended = false;
    };
    int stopAfterPolls = 2;
    std::vector<WaitWindow> windows;

    std::unique_ptr<COrlithProcessingMsg> CreateProcessingMsg(UiWindowId parent) override
    {
        return std::make_unique<Window>(*this, parent);
    }

private:
    class Window : public COrlithProcessingMsg {
    public:
        Window(StopHost& host, UiWindowId parent) : COrlithProcessingMsg(parent), m_host(host) {}
        void StartProcessingMsg(int a, int b, int c) override
        {
            COrlithProcessingMsg::StartProcessingMsg(a, b, c);
            m_host.windows.push_back({GetCaption().GetString(), GetMessage().GetString(), GetStopLabel().GetString(),
                                      NowMs(), false});
            m_index = m_host.windows.size() - 1;
        }
        void EndProcessingMsg() override
        {
            COrlithProcessingMsg::EndProcessingMsg();
            m_host.windows[m_index].ended = true;
        }
        bool PollStop() override
        {
            if (m_host.stopAfterPolls >= 0 && GetPollCount() + 1 >= m_host.stopAfterPolls)
                RequestStop();
            return COrlithProcessingMsg::PollStop();
        }

    private:
        StopHost& m_host;
        std::size_t m_index = 0;
    };
};

class ServerWaitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ArnwHasPostgres())
            GTEST_SKIP() << "this build has no PostgreSQL engine (libpq-dev missing)";
        ASSERT_TRUE(m_silent.Ok());
        UiSetHost(&m_host);
    }
    void TearDown() override { UiSetHost(nullptr); }

    // The window shown for a wait, in Japanese, once the wait had lasted its
    // time, and gone again.
    void ExpectTheWaitWindow(long long waitBegan)
    {
        ASSERT_EQ(1u, m_host.windows.size());
        const StopHost::WaitWindow& w = m_host.windows[0];
        EXPECT_EQ("データベースサーバーの応答待ち", w.caption);
        EXPECT_EQ("データベースサーバーの応答を待っています。", w.message);
        EXPECT_EQ("Esc 待つのをやめる", w.stop);
        EXPECT_GE(w.at - waitBegan, CRvServerWait::kShowAfterMs);
        EXPECT_LT(w.at - waitBegan, 2000) << "the window came too late";
        EXPECT_TRUE(w.ended);
        EXPECT_EQ(0, COrlithProcessingMsg::LiveCount());
    }

    dbtest::CStandInServer m_silent;
    StopHost m_host;
};

// A wait in a scope: the window after its time, the wait given up when the
// user stops it; every later wait of the scope is given up at once without
// a window; the next scope starts afresh, and without a scope no watch is
// installed. A wait shorter than the window's time shows none.
TEST_F(ServerWaitTest, TheWindowComesAfterItsTimeAndStoppingItGivesTheRestOfTheStretchUp)
{
    {
        CRvServerWait wait;
        EXPECT_TRUE(DbWaitPause(CRvServerWait::kShowAfterMs / 2));
        EXPECT_FALSE(wait.GaveUp());
    }
    EXPECT_TRUE(m_host.windows.empty()) << "a short wait showed the window";
    EXPECT_EQ(nullptr, DbGetWaitWatch());

    const long long start = NowMs();
    {
        CRvServerWait wait;
        CArnwSession1 s;
        EXPECT_FALSE(s.OpenDatabase(m_silent.Name(), "bop1", false));
        EXPECT_EQ("ESD102", dbtest::LastCode()) << dbtest::LastMessage();
        EXPECT_TRUE(wait.GaveUp());
        EXPECT_LT(NowMs() - start, 1500) << "stopping did not end the wait at once";
        {
            CRvServerWait inner;  // part of the outer one
            const long long again = NowMs();
            CArnwSession1 other;
            EXPECT_FALSE(other.OpenDatabase(m_silent.Name(), "bop1", false));
            EXPECT_EQ("ESD102", dbtest::LastCode());
            EXPECT_LT(NowMs() - again, 100) << "a wait after the give-up waited";
            EXPECT_TRUE(inner.GaveUp());
        }
    }
    ExpectTheWaitWindow(start);
    EXPECT_EQ(nullptr, DbGetWaitWatch());
    CRvServerWait next;
    EXPECT_FALSE(next.GaveUp());
}

// Enter on a record of a server that does not answer: stopped, the check
// ends without a box, without a lock and without reading the list again.
TEST_F(ServerWaitTest, EnterOnARecordOfASilentServerEndsWithoutAWord)
{
    struct Window : CRvDataList {
        explicit Window(const std::string& server) : CRvDataList("SYOTOKU", "Rv52"), server(server) {}
        std::string server;
        int redraws = 0;
        int GetConnect(CString& s, CString& d) override
        {
            s = server.c_str();
            d = "bop1";
            return 1;
        }
        int GetSelectedDataKey(long& key) override
        {
            key = 7;
            return 1;
        }
        void RedrawDataList(int) override { ++redraws; }
    } window(m_silent.Name());
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 logic(RvxLinkLinked, window, *store);
    const long long start = NowMs();
    EXPECT_EQ(0, logic.OnFunctionKey(RVK_RETURN));
    EXPECT_LT(NowMs() - start, 1500);
    EXPECT_FALSE(logic.HoldsLock());
    EXPECT_EQ(0, window.redraws);
    EXPECT_TRUE(m_host.Shown().empty()) << m_host.Shown().front().text.GetString();
    ExpectTheWaitWindow(start);
}

// Started against a server that does not answer: stopped, the start's
// first connection ends at once (not after twice a connection's time and
// its questions, some 40 s); the list is empty and one box says why and
// what to do.
TEST_F(ServerWaitTest, AStartAgainstASilentServerSaysWhyTheListIsEmpty)
{
    LinkSettingsFolder settings;
    settings.WriteUser("[Common\\Vorrine]\nstring \"Server\" = \"" + m_silent.Name() + "\"\n");
    CRvDataList list("SYOTOKU", "Rv52");
    const long long start = NowMs();
    EXPECT_EQ(0, list.InitDataList());
    EXPECT_LT(NowMs() - start, 1500);
    ExpectTheWaitWindow(start);
    ASSERT_EQ(1u, m_host.Shown().size());
    const std::string text = m_host.Shown()[0].text.GetString();
    EXPECT_NE(std::string::npos, text.find("待つのをやめた")) << text;
    EXPECT_NE(std::string::npos, text.find("確かめてから")) << text;
    EXPECT_EQ(0, list.GetItemCount());
}

// The record's data model opened from a server that stops answering: the
// user stops the wait, and the program goes back to the record list with
// the record let go and nothing said; cancelled there, the caller is told
// "cancelled".
TEST_F(ServerWaitTest, AGiveUpWhileTheRecordOpensGoesBackToTheRecordList)
{
    struct Parts : CRvToKqParts, CRvToKqDataModel {
        std::string server;
        std::vector<std::string> log;
        int lists = 0;
        struct Lock {
            explicit Lock(std::vector<std::string>* l) : log(l) {}
            std::vector<std::string>* log;
            ~Lock() { log->push_back("unlock"); }
        };
        struct Dialog : CRvRecordListDialog {
            Parts* parts;
            std::shared_ptr<void> lock;
            int DoModal() override
            {
                parts->log.push_back("list");
                if (parts->lists++ > 0)
                    return 2;
                lock = std::make_shared<Lock>(&parts->log);
                return 1;
            }
            int GetConnect(CString& s, CString& d) override
            {
                s = parts->server.c_str();
                d = "bop1";
                return 1;
            }
            int GetSelectedDataKey(long& key) override
            {
                key = 7;
                return 1;
            }
            int GetLock(std::shared_ptr<void>& out) override
            {
                out = lock;
                return 1;
            }
            CString GetOutputPath() const override { return CString(); }
        };
        CRvToKqDataModel& DataModel() override { return *this; }
        std::unique_ptr<CRvRecordListDialog> CreateRecordList(int, std::uint64_t) override
        {
            auto dialog = std::make_unique<Dialog>();
            dialog->parts = this;
            return dialog;
        }
        int Export(const char*, int) override
        {
            log.push_back("export");
            return 1;
        }
        void StartProgress(std::uint64_t) override {}
        void EndProgress() override {}
        CString GetDataFolder() override { return "/opt/bin/"; }
        int ComponentInitialize(int, const char*) override { return 1; }
        int ComponentUninitialize() override { return 1; }
        int CreateSearchModel() override { return 1; }
        int DestroySearchModel() override { return 1; }
        int CreateDataModel(const char* s, const char* d, long) override
        {
            log.push_back("model");
            CArnwSession1 session;  // the record's reading, from a server that does not answer
            return session.OpenDatabase(s, d, false) ? 1 : 0;
        }
        int DestroyDataModel() override
        {
            log.push_back("model gone");
            return 1;
        }
    } parts;
    parts.server = m_silent.Name();
    CLinkedWindowRecorder windows;
    windows.AddWindow(123);
    LinkedWindowSetPort(&windows);
    CRvToKqApp app(parts);
    EXPECT_EQ(1, app.Run("123,1024,5,/x/a.XML"));
    LinkedWindowSetPort(nullptr);
    const std::vector<std::string> expected = {"list", "model", "model gone", "unlock", "list"};
    EXPECT_EQ(expected, parts.log);
    ASSERT_EQ(1u, m_host.windows.size());
    EXPECT_TRUE(m_host.windows[0].ended);
    EXPECT_TRUE(m_host.Shown().empty()) << m_host.Shown().front().text.GetString();
    EXPECT_EQ("post 123 1024 5 1", windows.Calls().back());
}

// The record list of bop1 on the test cluster, read through a relay that
// then freezes: the new reading that the user stops leaves the list as it
// was, without a word; Enter, stopped too, takes nothing; once the relay
// goes on, the next Enter connects anew and takes the record.
class ServerWaitOnCluster : public dbtest::EngineFixture {
protected:
    void SetUp() override
    {
        dbtest::EngineFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UiSetHost(&m_host);
    }
    void TearDown() override
    {
        UiSetHost(nullptr);
        dbtest::EngineFixture::TearDown();
    }
    StopHost m_host;
};

TEST_P(ServerWaitOnCluster, AStoppedReadingKeepsTheListAndTheNextEnterConnectsAnew)
{
    CRvFixtureServer fixture(server, folder.File("work"));
    ASSERT_TRUE(fixture.IsReady()) << fixture.LastError();
    for (const char* code : {"0001", "0002"})
        ASSERT_NE(0, fixture.AddRecord("bop1", {code, "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15)}))
            << fixture.LastError();
    dbtest::CStandInServer relay(dbtest::PgTestCluster::Get().Folder() + "/.s.PGSQL.5432");
    ASSERT_TRUE(relay.Ok());
    LinkSettingsFolder settings;
    settings.WriteUser("[Common\\Vorrine]\nstring \"Server\" = \"" + relay.Name() +
                       "\"\n[SYOTOKU\\Rv52\\Data]\n[SYOTOKU\\Rv52\\Environment]\n");
    CRvDataList list("SYOTOKU", "Rv52");
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 logic(RvxLinkLinked, list, *store);
    m_host.stopAfterPolls = -1;
    logic.OnInitDialog();
    ASSERT_EQ(2, list.GetItemCount()) << (m_host.Shown().empty() ? "" : m_host.Shown()[0].text.GetString());
    list.SelectItem(1);
    const long selected = list.GetItemDataKey(1);

    relay.Freeze();
    m_host.stopAfterPolls = 2;
    long long start = NowMs();
    list.RedrawDataList(1);
    EXPECT_LT(NowMs() - start, 1500);
    EXPECT_EQ(2, list.GetItemCount()) << "the list lost its rows";
    EXPECT_EQ(1, list.GetSelectedItem());
    start = NowMs();
    EXPECT_EQ(0, logic.OnFunctionKey(RVK_RETURN));
    EXPECT_LT(NowMs() - start, 1500);
    EXPECT_FALSE(logic.HoldsLock());
    EXPECT_EQ(2u, m_host.windows.size());
    EXPECT_TRUE(m_host.Shown().empty()) << m_host.Shown().front().text.GetString();

    relay.Thaw();
    m_host.stopAfterPolls = -1;
    EXPECT_EQ(static_cast<int>(IDOK), logic.OnFunctionKey(RVK_RETURN))
        << (m_host.Shown().empty() ? "" : m_host.Shown()[0].text.GetString());
    EXPECT_TRUE(logic.HoldsLock());
    long key = 0;
    EXPECT_EQ(1, list.GetSelectedDataKey(key));
    EXPECT_EQ(selected, key);
}

VANTA_ON_CLUSTER(ServerWaitOnCluster);

}  // namespace
