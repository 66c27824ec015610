// The benchmarks' relay (bench/BenchRelay.h) before a server that sends back
// what it gets: the bytes pass both ways as they are, each answer comes no
// sooner than the link's round trip, the round trips are counted as a
// client makes them (a wait for each answer, or one for a pipeline), and a
// client that sends much while the server answers does not stall the relay.
#include "bench/BenchRelay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

using bench_relay::MonotonicNow;
using bench_relay::Relay;
using bench_relay::Upstream;

constexpr long long kDelay = 10000000LL;  // 10 ms each way

// A server that sends back every byte it reads, one connection at a time,
// on a Unix socket of a folder of its own or on a TCP port of 127.0.0.1.
class EchoServer {
public:
    explicit EchoServer(bool unixSocket)
    {
        if (unixSocket) {
            char folder[] = "/tmp/bench-relay-XXXXXX";
            m_folder = ::mkdtemp(folder) ? folder : "";
            m_up.socketPath = m_folder + "/echo.sock";
            m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            std::memcpy(a.sun_path, m_up.socketPath.c_str(), m_up.socketPath.size() + 1);
            m_ok = !m_folder.empty() && ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        } else {
            m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t len = sizeof a;
            m_ok = ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                   ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) == 0;
            m_up.port = ntohs(a.sin_port);
        }
        m_ok =
            m_ok && ::listen(m_listen, 8) == 0 && ::pthread_create(&m_thread, nullptr, &EchoServer::Serve, this) == 0;
    }
    ~EchoServer()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        if (m_ok)
            ::pthread_join(m_thread, nullptr);
        ::close(m_listen);
        if (!m_folder.empty()) {
            ::unlink(m_up.socketPath.c_str());
            ::rmdir(m_folder.c_str());
        }
    }
    bool Ok() const { return m_ok; }
    const Upstream& Where() const { return m_up; }

private:
    static void* Serve(void* self)
    {
        auto* s = static_cast<EchoServer*>(self);
        for (int c; (c = ::accept(s->m_listen, nullptr, nullptr)) >= 0;) {
            char buf[4096];
            for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;)
                for (ssize_t at = 0; at < n;) {
                    const ssize_t w = ::write(c, buf + at, static_cast<std::size_t>(n - at));
                    if (w <= 0)
                        break;
                    at += w;
                }
            ::close(c);
        }
        return nullptr;
    }

    Upstream m_up;
    std::string m_folder;
    int m_listen = -1;
    pthread_t m_thread{};
    bool m_ok = false;
};

int ConnectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<unsigned short>(port));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const std::string& bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n <= 0)
            return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ReadExactly(int fd, std::size_t n)
{
    std::string got;
    char buf[4096];
    while (got.size() < n) {
        const ssize_t k = ::read(fd, buf, std::min(sizeof buf, n - got.size()));
        if (k <= 0)
            break;
        got.append(buf, static_cast<std::size_t>(k));
    }
    return got;
}

class RelayTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Ok());
        ASSERT_TRUE(m_relay.Start(m_server.Where(), kDelay));
        m_client = ConnectTo(m_relay.Port());
        ASSERT_GE(m_client, 0);
    }
    void TearDown() override
    {
        if (m_client >= 0)
            ::close(m_client);
    }

    EchoServer m_server{GetParam()};
    Relay m_relay;
    int m_client = -1;
};

TEST_P(RelayTest, AClientThatWaitsForEachAnswerMakesARoundTripOfTwiceTheDelayEach)
{
    const long long start = MonotonicNow();
    for (int i = 0; i < 5; ++i) {
        const std::string ask = "question " + std::to_string(i) + std::string(1, '\0') + "\xff\x80";
        ASSERT_TRUE(WriteAll(m_client, ask));
        EXPECT_EQ(ReadExactly(m_client, ask.size()), ask) << i;
    }
    const long long end = MonotonicNow();
    EXPECT_GE(end - start, 5 * 2 * kDelay);
    EXPECT_EQ(m_relay.Trips(start, end), 5);
    EXPECT_EQ(m_relay.Connections(), 1);
}

TEST_P(RelayTest, APipelineSentWholeBeforeItsAnswersIsOneRoundTrip)
{
    const long long start = MonotonicNow();
    std::string all;
    for (int i = 0; i < 20; ++i) {
        const std::string ask = "statement " + std::to_string(i) + ";";
        ASSERT_TRUE(WriteAll(m_client, ask));
        all += ask;
    }
    EXPECT_EQ(ReadExactly(m_client, all.size()), all);
    const long long middle = MonotonicNow();
    ASSERT_TRUE(WriteAll(m_client, "sync"));
    EXPECT_EQ(ReadExactly(m_client, 4), "sync");
    const long long end = MonotonicNow();
    EXPECT_GE(middle - start, 2 * kDelay);
    EXPECT_EQ(m_relay.Trips(start, middle), 1);
    // Counted where each began: the second within its own window.
    EXPECT_EQ(m_relay.Trips(middle, end), 1);
    EXPECT_EQ(m_relay.AllTrips(), 2);
}

TEST_P(RelayTest, ASendOfManyMegabytesWhileTheServerAnswersPassesWhole)
{
    // The server answers while the client still sends: a relay that waited
    // on a write to one side while the other's buffers filled would stall.
    std::string big(8 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>((i * 131) >> 3);
    ::fcntl(m_client, F_SETFL, ::fcntl(m_client, F_GETFL) | O_NONBLOCK);
    std::string back;
    std::size_t sent = 0;
    const long long giveUp = MonotonicNow() + 30000000000LL;
    char buf[65536];
    while (back.size() < big.size() && MonotonicNow() < giveUp) {
        pollfd p{m_client, static_cast<short>(POLLIN | (sent < big.size() ? POLLOUT : 0)), 0};
        ::poll(&p, 1, 100);
        if (sent < big.size()) {
            const ssize_t n = ::write(m_client, big.data() + sent, std::min<std::size_t>(65536, big.size() - sent));
            if (n > 0)
                sent += static_cast<std::size_t>(n);
        }
        for (ssize_t n; (n = ::read(m_client, buf, sizeof buf)) > 0;)
            back.append(buf, static_cast<std::size_t>(n));
    }
    ASSERT_EQ(back.size(), big.size());
    EXPECT_TRUE(back == big);
}

TEST_P(RelayTest, AClosedClientEndsItsLinkAndTheRelayTakesTheNext)
{
    ASSERT_TRUE(WriteAll(m_client, "first"));
    EXPECT_EQ(ReadExactly(m_client, 5), "first");
    ::close(m_client);
    m_client = ConnectTo(m_relay.Port());
    ASSERT_GE(m_client, 0);
    ASSERT_TRUE(WriteAll(m_client, "second"));
    EXPECT_EQ(ReadExactly(m_client, 6), "second");
    EXPECT_EQ(m_relay.Connections(), 2);
    EXPECT_EQ(m_relay.AllTrips(), 2);
}

INSTANTIATE_TEST_SUITE_P(Upstreams, RelayTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "UnixSocket" : "Tcp"; });

}  // namespace
