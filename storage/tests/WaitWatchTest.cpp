// A program's watch over the layer's waits for a server (storage/DbWait.h):
// each wait asks it as it begins and each tenth of a second, and tells it
// when it is over; a wait it gives up ends at once, the connection dropped,
// with "ESD102" (a save told as not made, a commit under way as of unknown
// outcome); a wait begun inside the watch is given up at once; without a
// watch the waits are as they were. The servers that never answer are a
// stand-in that accepts and stays silent, and the test cluster's process
// of a session, stopped.
#include "DbTestKit.h"

#include "storage/DbWait.h"
#include "storage/tests/kit/StandInServer.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <thread>
#include <time.h>

using namespace dbtest;

namespace {

long long NowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A watch that records what it is told and gives the wait up once it has
// lasted giveUpAfterMs (never with -1). inside runs from the watch, as a
// watch that breaks rule 3 would.
class RecordingWatch : public CDbWaitWatch {
public:
    explicit RecordingWatch(long long giveUpAfterMs = -1) : m_giveUpAfter(giveUpAfterMs)
    {
        m_before = DbSetWaitWatch(this);
    }
    ~RecordingWatch() override { DbSetWaitWatch(m_before); }

    bool GoOn(long long waitedMs) override
    {
        ++m_depth;
        m_deepest = std::max(m_deepest, m_depth);
        asks.push_back({waitedMs, NowMs()});
        if (inside) {
            auto run = std::move(inside);
            inside = nullptr;
            run();
        }
        --m_depth;
        return m_giveUpAfter < 0 || waitedMs < m_giveUpAfter;
    }
    void Over() override { ++overs; }

    struct Ask {
        long long waited;
        long long at;
    };
    std::vector<Ask> asks;
    int overs = 0;
    std::function<void()> inside;
    int Deepest() const { return m_deepest; }

private:
    long long m_giveUpAfter;
    CDbWaitWatch* m_before;
    int m_depth = 0;
    int m_deepest = 0;
};

// The asks of a wait that lasted: the first as it began, the others a
// tenth of a second apart (with room for a loaded machine), the waited
// time growing.
void ExpectAskedEachTenth(const RecordingWatch& watch)
{
    ASSERT_GE(watch.asks.size(), 3u);
    EXPECT_LT(watch.asks.front().waited, 50);
    for (std::size_t i = 1; i < watch.asks.size(); ++i) {
        const long long apart = watch.asks[i].at - watch.asks[i - 1].at;
        EXPECT_GE(apart, kDbWaitAskMs - 5) << "ask " << i;
        EXPECT_LE(apart, kDbWaitAskMs + 150) << "ask " << i;
        EXPECT_GT(watch.asks[i].waited, watch.asks[i - 1].waited) << "ask " << i;
    }
}

// The message of a give-up: in the user's words, naming the server.
void ExpectGivenUpText(const std::string& message, const std::string& server)
{
    EXPECT_TRUE(!message.empty() && static_cast<unsigned char>(message[0]) >= 0x80) << message;
    EXPECT_NE(std::string::npos, message.find("待つのをやめた")) << message;
    EXPECT_NE(std::string::npos, message.find(server)) << message;
}

TEST(WaitWatch, AWaitAsksTheWatchOfItsThreadAndTellsItTheEnd)
{
    {
        // Without a watch a wait polls to its end in one go.
        CDbWait wait;
        EXPECT_TRUE(wait.GoOn());
        EXPECT_EQ(5000, wait.Slice(5000));
    }
    RecordingWatch watch;
    {
        CDbWait wait;
        EXPECT_TRUE(wait.GoOn());
        ASSERT_EQ(1u, watch.asks.size());
        EXPECT_LE(wait.Slice(5000), kDbWaitAskMs);
        // Asked again only once a tenth of a second has passed.
        EXPECT_TRUE(wait.GoOn());
        EXPECT_EQ(1u, watch.asks.size());
        EXPECT_TRUE(DbWaitPause(250));
        EXPECT_EQ(1, watch.overs) << "the pause's wait is over, this one not yet";
    }
    EXPECT_EQ(2, watch.overs) << "the pause's wait and this one";
    EXPECT_GE(watch.asks.size(), 4u) << "the pause asks as it begins and each tenth";

    // Another thread's waits never meet the watch.
    const std::size_t asked = watch.asks.size();
    std::thread other([] {
        CDbWait wait;
        EXPECT_TRUE(wait.GoOn());
        EXPECT_EQ(700, wait.Slice(700));
    });
    other.join();
    EXPECT_EQ(asked, watch.asks.size());
}

TEST(WaitWatch, AWaitBegunInsideTheWatchIsGivenUpAtOnce)
{
    RecordingWatch watch;
    bool innerGoesOn = true;
    long long innerMs = -1;
    watch.inside = [&] {
        const long long start = NowMs();
        innerGoesOn = DbWaitPause(2000);
        innerMs = NowMs() - start;
    };
    CDbWait outer;
    EXPECT_TRUE(outer.GoOn());
    EXPECT_FALSE(innerGoesOn);
    EXPECT_GE(innerMs, 0);
    EXPECT_LT(innerMs, 100);
    EXPECT_EQ(1, watch.Deepest()) << "the watch was called from inside itself";
    EXPECT_EQ(1u, watch.asks.size());
}

// A stand-in that accepts and never answers: each wait of a connection to
// it ends once the watch gives up (at 300 ms; the connection's own end is 10
// s away), with ESD102; the connection is gone (the stand-in sees its
// client close it); a watch that calls the layer from inside gets nothing
// from it at once.
TEST(WaitWatch, AGiveUpEndsTheConnectionToASilentServerAtOnce)
{
    if (!ArnwHasPostgres())
        GTEST_SKIP() << "this build has no PostgreSQL engine (libpq-dev missing)";
    enum Step { Check, Open, OpenFromInside };
    const struct {
        int line;
        Step step;
    } cases[] = {
        {__LINE__, Check},           // whether the cluster answers (a ping)
        {__LINE__, Open},            // a database's connection
        {__LINE__, OpenFromInside},  // the watch opens one from inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        CStandInServer silent;
        ASSERT_TRUE(silent.Ok());
        RecordingWatch watch(300);
        std::string innerCode;
        long long innerMs = -1;
        if (c.step == OpenFromInside)
            watch.inside = [&] {
                const long long start = NowMs();
                CArnwSession1 inner;
                EXPECT_FALSE(inner.OpenDatabase(silent.Name(), "bop1", false));
                innerMs = NowMs() - start;
                innerCode = LastCode();
            };
        DbClearError();
        const long long start = NowMs();
        bool done = false;
        if (c.step == Check) {
            CPravDataManage manage;
            done = manage.Connect(silent.Name().c_str()) == 1;
        } else {
            CArnwSession1 s;
            done = s.OpenDatabase(silent.Name(), "bop1", false);
        }
        const long long waited = NowMs() - start;
        EXPECT_FALSE(done);
        EXPECT_EQ("ESD102", LastCode()) << LastMessage();
        ExpectGivenUpText(LastMessage(), silent.Name());
        EXPECT_GE(waited, 300);
        EXPECT_LT(waited, 1500) << "the give-up did not end the wait at once";
        ExpectAskedEachTenth(watch);
        EXPECT_EQ(1, watch.overs);
        if (c.step == OpenFromInside) {
            EXPECT_EQ("ESD102", innerCode);
            EXPECT_GE(innerMs, 0);
            EXPECT_LT(innerMs, 200) << "a call from inside the watch waited";
            EXPECT_EQ(1, watch.Deepest());
        }
        // The connection is gone: its client (the layer) closed it.
        for (int i = 0; i < 50 && silent.ClosedByClient() < silent.Accepted(); ++i)
            ::usleep(20 * 1000);
        EXPECT_GE(silent.Accepted(), 1);
        EXPECT_EQ(silent.Accepted(), silent.ClosedByClient());
    }
}

// The session's server process stops (SIGSTOP: a hung server) before it
// answers: the wait for the answer (100 s here) ends once the watch gives up
// at 300 ms; a read fails with ESD102, a save's write with ESD102 and "not
// saved", the commit's answer with ESD101; the connection is dropped (the
// server's process, going on, ends); the next opening, without the watch,
// works, and the record is as the outcome says.
class WaitWatchOnCluster : public ShortWaitFixture {};

TEST_P(WaitWatchOnCluster, AGiveUpOfAnAnswerDropsTheConnectionAndTheNextOpeningWorks)
{
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute("CREATE TABLE vq_test_rows (x BIGINT)")) << LastMessage();
    }
    enum Step { Read, SaveWrite, SaveCommit };
    const struct {
        int line;
        Step step;
        const char* code;
        bool notSaved;  // told as a save not made
        long long rowsAfter;
    } cases[] = {
        {__LINE__, Read, "ESD102", false, 0},
        {__LINE__, SaveWrite, "ESD102", true, 0},
        // Sent before the give-up: the server, going on, makes it.
        {__LINE__, SaveCommit, "ESD101", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        CArnwSession1::CloseKeptConnections();
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        if (c.step != Read) {
            ASSERT_TRUE(s.BeginRecord((1LL << 41) + 7)) << LastMessage();
            if (c.step == SaveCommit)
                s.Queue("INSERT INTO vq_test_rows VALUES (1)");
        }
        const long long pid = ServerProcessOf(s);
        ASSERT_GT(pid, 0) << LastMessage();
        if (::kill(static_cast<pid_t>(pid), SIGSTOP) != 0)
            GTEST_SKIP() << "the server's process cannot be stopped by this user: " << std::strerror(errno);
        bool done = false;
        long long waited = 0;
        {
            RecordingWatch watch(300);
            DbClearError();
            const long long start = NowMs();
            if (c.step == SaveCommit)
                done = s.Commit();
            else
                done = RunOnSession(s, c.step == Read ? "SELECT count(*) FROM vq_test_rows"
                                                      : "INSERT INTO vq_test_rows VALUES (1)");
            waited = NowMs() - start;
            ExpectAskedEachTenth(watch);
        }
        const std::string code = LastCode(), message = LastMessage();
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        EXPECT_FALSE(done);
        EXPECT_EQ(c.code, code) << message;
        EXPECT_LT(waited, 1500) << "the give-up did not end the wait at once";
        EXPECT_EQ(c.notSaved, message.find("この保存はされていません") != std::string::npos) << message;
        if (c.step != SaveCommit)
            ExpectGivenUpText(message, "bop1");
        if (c.step != Read)
            s.Rollback();
        // The connection was dropped: the server's process, going on, ends.
        bool ended = false;
        for (int i = 0; i < 100 && !ended; ++i) {
            ended = ::kill(static_cast<pid_t>(pid), 0) != 0;
            if (!ended)
                ::usleep(50 * 1000);
        }
        EXPECT_TRUE(ended) << "the server's process " << pid << " still serves the dropped connection";
        CArnwSession1 next;
        ASSERT_TRUE(next.OpenDatabase(server, "bop1", false)) << LastMessage();
        EXPECT_EQ(c.rowsAfter, TableRowCount(next, "vq_test_rows"));
        ASSERT_TRUE(next.Execute("DELETE FROM vq_test_rows")) << LastMessage();
    }
}

VANTA_ON_CLUSTER(WaitWatchOnCluster);

}  // namespace
