// The server's end of a desktop's session: it lets go of a desktop that is
// cut off from it, or goes no further inside a transaction, within about as
// long as the desktop takes to find the server gone, so that another desktop
// gets the records it held. Each session gives the server its own keepalives
// and user timeout and a limit for lying idle in a transaction (the set-up
// of ArnwPostgres.cpp); a setting the administrator made shorter stands.
#include "DbTestKit.h"

#include "storage/ArnwEngine.h"
#include "storage/ArnwPostgres.h"
#include "storage/tests/kit/RecordSaves.h"
#include "storage/tests/kit/WriterRun.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace dbtest;

namespace {

// The value of a setting of the server's end of a session, as its process
// has it (the keepalives as its socket has them: 0 over a Unix socket).
long long ServerSetting(CArnwSession1& s, const std::string& name)
{
    return QueryInteger(s, "SELECT setting::bigint FROM pg_catalog.pg_settings WHERE name = '" + name + "'");
}

// A number of the kernel's own settings (/proc/sys/...); -1 where unread.
long long KernelSetting(const char* path)
{
    std::ifstream in(path);
    long long value = -1;
    in >> value;
    return value;
}

// A program of this machine by its name, in the folders of PATH and the
// system's own; empty when none has it.
std::string FindProgram(const std::string& name)
{
    std::string folders = std::getenv("PATH") ? std::getenv("PATH") : "";
    folders += ":/usr/sbin:/sbin:/usr/bin:/bin";
    std::stringstream list(folders);
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty() && ::access((folder + "/" + name).c_str(), X_OK) == 0)
            return folder + "/" + name;
    return std::string();
}

// Runs a program (argv[0] a path) to its end: its exit status, -1 when it
// does not start; what it printed in *output.
int Command(const std::vector<std::string>& argv, std::string* output = nullptr)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int started = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(ends[0]);
    if (output)
        *output = text;
    if (started != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A network of the test's own, as a desktop's on the office's network: a
// network namespace and its link to this machine (a pair of veth devices),
// an address at each end (link-local, 169.254.x.y, of this link only: no
// packet leaves the machine). Cut drops every packet that either end sends,
// silently, as a Wi-Fi or VPN that goes away (tc's blackhole queueing
// discipline on both ends; Restore takes it away). The namespace and the
// link go when the object does, and, should the test's process end first
// however it ends, when the watchdog process it started sees it gone.
class TestNetwork {
public:
    TestNetwork() = default;
    ~TestNetwork() { Remove(); }
    TestNetwork(const TestNetwork&) = delete;
    TestNetwork& operator=(const TestNetwork&) = delete;

    // Makes it; false with why where this machine cannot (not root, no ip
    // or tc of iproute2, no namespaces, no blackhole discipline).
    bool Make(std::string* why)
    {
        if (::geteuid() != 0)
            return Refuse(why, "it makes a network namespace of its own: it needs root");
        m_ip = FindProgram("ip");
        m_tc = FindProgram("tc");
        if (m_ip.empty() || m_tc.empty())
            return Refuse(why, "ip and tc of iproute2 are not installed");
        const unsigned pid = static_cast<unsigned>(::getpid());
        m_name = "vanta-cut-" + std::to_string(pid);
        m_hostLink = "vqc" + std::to_string(pid) + "h";
        m_guestLink = "vqc" + std::to_string(pid) + "g";
        // Not 169.254.169.x, where clouds answer.
        const std::string net = "169.254." + std::to_string(1 + (pid / 64) % 160) + ".";
        m_host = net + std::to_string(4 * (pid % 64) + 1);
        m_guest = net + std::to_string(4 * (pid % 64) + 2);
        if (!StartWatchdog())
            return Refuse(why, "no watchdog process for the network namespace");
        std::string out;
        if (Command({m_ip, "netns", "add", m_name}, &out) != 0)
            return Refuse(why, "no network namespace can be made here: " + out);
        m_made = true;
        const std::vector<std::vector<std::string>> steps = {
            {m_ip, "link", "add", m_hostLink, "type", "veth", "peer", "name", m_guestLink, "netns", m_name},
            {m_ip, "addr", "add", m_host + "/30", "dev", m_hostLink},
            {m_ip, "link", "set", m_hostLink, "up"},
            {m_ip, "-n", m_name, "addr", "add", m_guest + "/30", "dev", m_guestLink},
            {m_ip, "-n", m_name, "link", "set", m_guestLink, "up"},
            {m_ip, "-n", m_name, "link", "set", "lo", "up"},
        };
        for (const auto& step : steps)
            if (Command(step, &out) != 0)
                return Refuse(why, "the link to the network namespace cannot be made: " + out);
        if (!Cut(&out))
            return Refuse(why, "packets cannot be dropped here (tc's blackhole queueing discipline): " + out);
        return Restore(why);
    }

    bool Cut(std::string* why) { return Blackhole(true, why); }
    bool Restore(std::string* why) { return Blackhole(false, why); }

    // This machine's end of the link, and the namespace's.
    const std::string& Host() const { return m_host; }
    const std::string& Guest() const { return m_guest; }
    // The command that runs a program inside the namespace.
    std::vector<std::string> Inside() const { return {m_ip, "netns", "exec", m_name}; }

private:
    static bool Refuse(std::string* why, const std::string& reason)
    {
        if (why)
            *why = reason;
        return false;
    }

    bool Blackhole(bool on, std::string* why)
    {
        std::vector<std::vector<std::string>> commands = {
            {m_tc, "qdisc", on ? "add" : "del", "dev", m_hostLink, "root"},
            {m_tc, "-n", m_name, "qdisc", on ? "add" : "del", "dev", m_guestLink, "root"}};
        bool ok = true;
        std::string out;
        for (auto& command : commands) {
            if (on)
                command.push_back("blackhole");
            if (Command(command, &out) != 0) {
                ok = false;
                if (why)
                    *why = out;
            }
        }
        return ok;
    }

    // A process of its own session that waits for this process to end (the
    // end of a pipe) and then ends the programs left in the namespace and
    // removes it and the link.
    bool StartWatchdog()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return false;
        const char* script =
            "cat >/dev/null\n"
            "\"$1\" netns pids \"$2\" 2>/dev/null | xargs -r kill -9 2>/dev/null\n"
            "\"$1\" netns delete \"$2\" 2>/dev/null\n"
            "\"$1\" link delete \"$3\" 2>/dev/null\n"
            "exit 0\n";
        std::vector<std::string> argv = {"/bin/sh", "-c", script, "vanta-net-watch", m_ip, m_name, m_hostLink};
        std::vector<char*> args;
        for (std::string& a : argv)
            args.push_back(a.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        pid_t pid = -1;
        const int started = ::posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(ends[0]);
        if (started != 0) {
            ::close(ends[1]);
            return false;
        }
        m_watchdog = ends[1];
        m_watchdogPid = pid;
        return true;
    }

    void Remove()
    {
        if (m_made) {
            Command({m_ip, "netns", "delete", m_name});
            Command({m_ip, "link", "delete", m_hostLink});
        }
        if (m_watchdog >= 0)
            ::close(m_watchdog);
        if (m_watchdogPid > 0) {
            int status = 0;
            while (::waitpid(m_watchdogPid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }

    std::string m_ip, m_tc, m_name, m_hostLink, m_guestLink, m_host, m_guest;
    bool m_made = false;
    int m_watchdog = -1;
    pid_t m_watchdogPid = -1;
};

// The cluster listening on an address for the life of the object.
class Listening {
public:
    bool On(const std::string& address, const std::string& client, std::string* service, std::string* why)
    {
        m_address = address;
        return PgTestCluster::Get().ListenOn(address, client, service, why);
    }
    ~Listening()
    {
        CArnwSession1::CloseKeptConnections();
        if (!m_address.empty())
            PgTestCluster::Get().StopListeningOn(m_address);
    }

private:
    std::string m_address;
};

class ServerEnd : public ShortWaitFixture {};

// Each session over TCP gives the server's end the desktop's keepalives and
// user timeout as its socket has them (the service's where it names them,
// else the layer's 30 s, 10 s, 3 and 60 s), and every session a limit for
// lying idle in a transaction 10 s past the longest wait of a transaction
// (the wait for an answer: 90 s, 2 s where a test shortens the waits). A
// setting that the administrator made shorter stands, a longer one is cut;
// keepalives the service turns off, and a user timeout of 0, leave the
// server's as they are.
TEST_P(ServerEnd, EachSessionGivesTheServersEndTheDesktopsKeepalivesAndAnIdleLimit)
{
    const unsigned n = static_cast<unsigned>(::getpid());
    // A loopback address of this program's own (EnableTls's end in 2 to 251).
    const std::string address =
        "127." + std::to_string(1 + n % 250) + "." + std::to_string((n / 250) % 250 + 1) + ".253";
    Listening listening;
    std::string service, why;
    ASSERT_TRUE(listening.On(address, "127.0.0.0/8", &service, &why)) << why;
    // Services of the test's own beside the cluster's.
    const char* clusterServices = std::getenv("PGSERVICEFILE");
    ASSERT_NE(nullptr, clusterServices);
    std::ifstream in(clusterServices);
    std::stringstream services;
    services << in.rdbuf();
    const std::string at = "host=" + address + "\nport=5432\nsslmode=disable\n";
    services << "\n[vq_own]\n"
             << at << "keepalives_idle=20\nkeepalives_interval=5\nkeepalives_count=2\n"
             << "tcp_user_timeout=45000\n\n[vq_off]\n"
             << at << "keepalives=0\n\n[vq_nouser]\n"
             << at << "tcp_user_timeout=0\n";
    const std::string file = folder.File("pg_service.conf");
    WriteFile(file, services.str());
    EnvScope serviceFile("PGSERVICEFILE", file.c_str());

    const long long kernel = -2;  // the server's kernel's own
    const long long time = KernelSetting("/proc/sys/net/ipv4/tcp_keepalive_time");
    const long long interval = KernelSetting("/proc/sys/net/ipv4/tcp_keepalive_intvl");
    const long long probes = KernelSetting("/proc/sys/net/ipv4/tcp_keepalive_probes");
    const std::string tcp = "pg:" + service;
    const struct {
        int line;
        std::string server;
        const char* admin;  // the administrator's settings of the database, or null
        int waitMs;         // the write's wait and the answer's margin (0: the layer's)
        long long idle, every, count, userTimeout, idleInTransaction;
    } cases[] = {
        {__LINE__, tcp, nullptr, 0, 30, 10, 3, 60000, 100000},
        {__LINE__, "pg:vq_own", nullptr, 0, 20, 5, 2, 45000, 100000},
        {__LINE__, "pg:vq_off", nullptr, 0, kernel, kernel, kernel, 60000, 100000},
        {__LINE__, "pg:vq_nouser", nullptr, 0, 30, 10, 3, 0, 100000},
        {__LINE__, tcp,
         "ALTER DATABASE bop1 SET tcp_keepalives_idle = 5; ALTER DATABASE bop1 SET tcp_keepalives_interval = 4; "
         "ALTER DATABASE bop1 SET tcp_keepalives_count = 1; ALTER DATABASE bop1 SET tcp_user_timeout = '20s'; "
         "ALTER DATABASE bop1 SET idle_in_transaction_session_timeout = '30s'",
         0, 5, 4, 1, 20000, 30000},
        {__LINE__, tcp,
         "ALTER DATABASE bop1 SET tcp_keepalives_idle = 600; ALTER DATABASE bop1 SET tcp_keepalives_interval = 100; "
         "ALTER DATABASE bop1 SET tcp_keepalives_count = 10; ALTER DATABASE bop1 SET tcp_user_timeout = '10min'; "
         "ALTER DATABASE bop1 SET idle_in_transaction_session_timeout = '1h'",
         0, 30, 10, 3, 60000, 100000},
        {__LINE__, "pg:vq_own", "ALTER DATABASE bop1 SET tcp_keepalives_idle = 25", 0, 20, 5, 2, 45000, 100000},
        {__LINE__, tcp, nullptr, 1000, 30, 10, 3, 60000, 12000},
        // A Unix socket has no keepalives; the idle limit holds there too.
        {__LINE__, server, nullptr, 0, 0, 0, 0, 0, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        ArnwSetWriteWaitMilliseconds(c.waitMs);
        ArnwPgSetAnswerMarginMilliseconds(c.waitMs);
        if (c.admin) {
            ASSERT_TRUE(PgTestCluster::Get().Admin(c.admin, &why)) << why;
        }
        // A connection kept from the case before has that case's settings.
        CArnwSession1::CloseKeptConnections();
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(c.server, "bop1", false)) << LastMessage();
        const auto expected = [&](long long value, long long kernelValue) {
            return value == kernel ? kernelValue : value;
        };
        EXPECT_EQ(expected(c.idle, time), ServerSetting(s, "tcp_keepalives_idle"));
        EXPECT_EQ(expected(c.every, interval), ServerSetting(s, "tcp_keepalives_interval"));
        EXPECT_EQ(expected(c.count, probes), ServerSetting(s, "tcp_keepalives_count"));
        EXPECT_EQ(c.userTimeout, ServerSetting(s, "tcp_user_timeout"));
        EXPECT_EQ(c.idleInTransaction, ServerSetting(s, "idle_in_transaction_session_timeout"));
        s.Close();
        ASSERT_TRUE(PgTestCluster::Get().Admin("ALTER DATABASE bop1 RESET ALL", &why)) << why;
    }
}

// A program that goes no further inside a save (its process stopped, a
// debugger, a wait for something else) holds the record's write lock only
// until the server's limit for lying idle in a transaction: past the
// longest wait of a transaction (2 s here, the limit 12 s) the server ends
// its session, another desktop's save of the record goes through, and the
// stalled program is told at its commit that the connection is gone.
// Keepalives cannot tell: the stalled program's machine answers them.
TEST_P(ServerEnd, ASessionThatGoesNoFurtherInsideASaveIsEndedPastTheLongestWait)
{
    ArnwSetWriteWaitMilliseconds(1000);
    ArnwPgSetAnswerMarginMilliseconds(1000);
    // A session's limit is set as it starts: none is taken from before.
    CArnwSession1::CloseKeptConnections();
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute("CREATE TABLE vq_test_rows (x BIGINT)")) << LastMessage();
    }
    const long long recordLock = (1LL << 41) + 7;
    CArnwSession1 stalled;
    ASSERT_TRUE(stalled.OpenDatabase(server, "bop1", false)) << LastMessage();
    ASSERT_TRUE(stalled.BeginRecord(recordLock)) << LastMessage();
    ASSERT_TRUE(stalled.Queue("INSERT INTO vq_test_rows VALUES (1)")) << LastMessage();
    ASSERT_TRUE(stalled.Flush()) << LastMessage();
    const double start = MonotonicSeconds();
    CArnwSession1 other;
    ASSERT_TRUE(other.OpenDatabase(server, "bop1", false)) << LastMessage();
    bool began = false;
    std::set<std::string> refusals;
    while (!began && MonotonicSeconds() - start < 40) {
        began = other.BeginRecord(recordLock);
        if (!began)
            refusals.insert(LastCode());
    }
    const double took = MonotonicSeconds() - start;
    ASSERT_TRUE(began) << "the stalled session still holds the record's write lock after " << took << " s";
    EXPECT_EQ(std::set<std::string>({"ESD090"}), refusals);
    EXPECT_GE(took, ArnwPgAnswerWaitMilliseconds() / 1000.0) << "ended within the program's own wait";
    EXPECT_LE(took, 20) << "the limit is 12 s";
    ASSERT_TRUE(other.Execute("INSERT INTO vq_test_rows VALUES (2)")) << LastMessage();
    ASSERT_TRUE(other.Commit()) << LastMessage();
    EXPECT_FALSE(stalled.Commit());
    // Ended by the server before its commit came: told as not made, not as of
    // unknown outcome.
    EXPECT_EQ("ESD060", LastCode()) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("この保存はされていません")) << LastMessage();
    EXPECT_EQ(1, TableRowCount(other, "vq_test_rows"));
    std::printf("the stalled session's save was ended after %.1f s; told %s\n", took, LastCode().c_str());
}

VANTA_ON_CLUSTER(ServerEnd);

// What a cut desktop's program wrote of its operations.
std::vector<std::string> Lines(const std::string& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The code and the seconds of a line "cut refused CODE SECONDS MESSAGE";
// an empty code for any other line.
std::pair<std::string, long> CutRefusal(const std::string& line)
{
    std::stringstream words(line);
    std::string cut, refused, code;
    long seconds = -1;
    words >> cut >> refused >> code >> seconds;
    if (cut != "cut" || refused != "refused")
        return {std::string(), -1};
    return {code, seconds};
}

// True when a refusal (its code, its line) tells the user that the
// connection to the server was lost or gave no answer, with the layer's
// code of that (or of the read it failed, with those words).
bool ToldConnectionGone(const std::string& code, const std::string& line)
{
    if (code == "ESD060" || code == "ESD100" || code == "ESD101")
        return true;
    return code == "ESA010" && line.find("接続が切れた") != std::string::npos;
}

class NetworkCut : public ServerEnd {
protected:
    // How long the cut lasts.
    static constexpr int kCutSeconds = 100;
};

// Every packet between two desktops and the server is dropped for 100 s
// (their Wi-Fi or VPN gone), while one desktop holds a record open and the
// other is inside a save of another record (its writes on the server, not
// committed; it commits as the cut begins). Within two minutes of the cut's
// start, and while it lasts, the server has let go of both sessions (their
// keepalives found nobody), a third desktop takes and saves both records,
// and the record's tables are rewritten (VACUUM FULL, which no open
// transaction of a cut desktop holds off). Once the network is back, the
// cut desktops have been told (their operations on the cut sessions fail
// with the layer's codes, in the time the layer gives them) and open and
// save again.
TEST_P(NetworkCut, TheServerLetsGoOfCutDesktopsWithinTwoMinutes)
{
    TestNetwork network;
    std::string why;
    if (!network.Make(&why)) {
        std::printf("not run: %s\n", why.c_str());
        GTEST_SKIP() << why;
    }
    Listening listening;
    std::string service;
    ASSERT_TRUE(listening.On(network.Host(), network.Guest() + "/32", &service, &why)) << why;
    const std::string cutServer = "pg:" + service;
    const int rows = 20;
    long keys[2] = {};
    for (long& key : keys) {
        key = NewRecord();
        auto m = NewModel();
        ASSERT_EQ(1, SaveRecord(*m, key, 1, rows)) << LastMessage();
        CIDObject::zInitializeIDObject();
    }
    const std::string holderOut = folder.File("holder.out"), saverOut = folder.File("saver.out");
    const std::string now = folder.File("now"), back = folder.File("back");
    WriterRun holder({"hold", cutServer, catalogue, std::to_string(keys[0]), std::to_string(rows), holderOut, back},
                     network.Inside());
    WriterRun saver(
        {"inside-save", cutServer, catalogue, std::to_string(keys[1]), std::to_string(rows), saverOut, now, back},
        network.Inside());
    CArnwSession1 watch;
    ASSERT_TRUE(watch.OpenDatabase(server, "bop1", false)) << LastMessage();
    const std::string cutSessions =
        "SELECT count(*) FROM pg_catalog.pg_stat_activity WHERE client_addr = '" + network.Guest() + "'::inet";
    const double ready = MonotonicSeconds();
    while ((Lines(holderOut).empty() || Lines(saverOut).empty()) && MonotonicSeconds() - ready < 60)
        ::usleep(50 * 1000);
    ASSERT_EQ(std::vector<std::string>{"held"}, Lines(holderOut));
    ASSERT_EQ(std::vector<std::string>{"in save"}, Lines(saverOut));
    ASSERT_EQ(2, QueryInteger(watch, cutSessions)) << LastMessage();

    ASSERT_TRUE(network.Cut(&why)) << why;
    const double cutAt = MonotonicSeconds();
    const auto since = [&] { return MonotonicSeconds() - cutAt; };
    WriteFile(now, "");
    // Gone while the cut lasts: once the network is back, a segment that
    // the server sent into the cut and sends again may meet the desktop's
    // reset and end the session, whatever the server's settings.
    double gone = -1;
    while (gone < 0 && since() < kCutSeconds) {
        if (QueryInteger(watch, cutSessions) == 0)
            gone = since();
        else
            ::usleep(250 * 1000);
    }
    EXPECT_GE(gone, 0) << "the server still holds the cut desktops' sessions " << kCutSeconds
                       << " s after the cut began";

    // The third desktop, on this machine's own socket.
    {
        auto m = NewModel();
        ASSERT_EQ(1, m->DBOpen()) << LastMessage();
        CGrauderPtr<CPravDataLock> lock;
        EXPECT_EQ(1, m->GetDatabase()->Lock(keys[0], lock.Out())) << LastCode() << " " << LastMessage();
        EXPECT_EQ(1, SaveRecord(*m, keys[0], 31, rows)) << LastCode() << " " << LastMessage();
        lock.Reset();
        m->DBClose();
        CIDObject::zInitializeIDObject();
        EXPECT_EQ(1, SaveRecord(*NewModel(), keys[1], 32, rows)) << LastCode() << " " << LastMessage();
        CIDObject::zInitializeIDObject();
    }
    const std::string tables[] = {"RvCommon", "RvRows", PravDataManageTable("Rv52")};
    for (const std::string& table : tables)
        EXPECT_TRUE(watch.RewriteTable(table)) << table << ": " << LastCode() << " " << LastMessage();
    const double done = since();
    EXPECT_LE(done, 120) << "the third desktop's saves and rewrites were done " << done << " s after the cut began";
    for (long k = 0; k < 2; ++k) {
        EXPECT_EQ(31 + k, StoredSave(server, catalogue, keys[k], rows, why)) << why;
    }

    while (since() < kCutSeconds)
        ::usleep(100 * 1000);
    ASSERT_TRUE(network.Restore(&why)) << why;
    const double restoredAt = since();
    WriteFile(back, "");
    EXPECT_EQ(0, holder.Finish(150));
    EXPECT_EQ(0, saver.Finish(150));
    const std::vector<std::string> held = Lines(holderOut), saving = Lines(saverOut);
    ASSERT_EQ(3u, held.size()) << testing::PrintToString(held);
    ASSERT_EQ(3u, saving.size()) << testing::PrintToString(saving);
    // The commit in the cut: told once the desktop's user timeout or the
    // wait for the answer ends (60 s, 90 s); the save of the record it held,
    // after the cut, at once (the read of the record that opens the save
    // fails, "ESA010", for the connection lost).
    const auto [saverCode, saverSeconds] = CutRefusal(saving[1]);
    EXPECT_TRUE(ToldConnectionGone(saverCode, saving[1])) << saving[1];
    EXPECT_LE(saverSeconds, ArnwPgAnswerWaitMilliseconds() / 1000 + 5) << saving[1];
    const auto [holderCode, holderSeconds] = CutRefusal(held[1]);
    EXPECT_TRUE(ToldConnectionGone(holderCode, held[1])) << held[1];
    EXPECT_LE(holderSeconds, 10) << held[1];
    EXPECT_EQ("again saved 11", held[2]);
    EXPECT_EQ("again saved 22", saving[2]);
    EXPECT_EQ(11, StoredSave(server, catalogue, keys[0], rows, why)) << why;
    EXPECT_EQ(22, StoredSave(server, catalogue, keys[1], rows, why)) << why;
    std::printf(
        "cut at 0 s: the server let go of both sessions at %.1f s, the third desktop was done at %.1f s, "
        "the network back at %.1f s; the commit in the cut told %s after %ld s, the holder's save after "
        "it %s after %ld s\n",
        gone, done, restoredAt, saverCode.c_str(), saverSeconds, holderCode.c_str(), holderSeconds);
}

VANTA_ON_CLUSTER(NetworkCut);

}  // namespace
