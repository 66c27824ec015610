#pragma once
// A stand-in of a database server for the tests of the waits: a listening
// socket on this machine's loopback (127.0.0.1, a port of its own), reached
// as "pg://127.0.0.1:<port>" (Name()), that accepts every connection and
//
//   - never says a word (no target): a hung server, or one behind a network
//     that drops everything without a reset; or
//   - relays each connection to a cluster's Unix socket (target: its path)
//     until it is frozen: from then on it still accepts, but relays nothing
//     more in either direction, the connections of before included, and a
//     connection accepted while frozen is never relayed; Thaw lets the
//     connections of before go on. Armed to cut at a run's end, it passes
//     what the server sends up to its next ReadyForQuery message (the end
//     of the answers to a run of statements), then closes both ends of
//     that connection: a server that ended the connection after it had
//     answered the statements of a run, before the run's end came.
//
// The sockets are served by a thread of its own. It counts the connections
// it accepted and those whose client ended them (a closed socket), so that
// a test sees a connection given up by the client. Header only, no test
// framework.

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dbtest {

class CStandInServer {
public:
    explicit CStandInServer(std::string target = std::string()) : m_target(std::move(target))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listen, 16) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_thread = std::thread([this] { Serve(); });
    }
    ~CStandInServer()
    {
        m_stop = true;
        Wake();
        if (m_thread.joinable())
            m_thread.join();
        for (Link& l : m_links)
            CloseLink(l);
        for (int fd : {m_listen, m_wake[0], m_wake[1]})
            if (fd >= 0)
                ::close(fd);
    }
    CStandInServer(const CStandInServer&) = delete;
    CStandInServer& operator=(const CStandInServer&) = delete;

    bool Ok() const { return m_port != 0 && m_thread.joinable(); }
    int Port() const { return m_port; }
    std::string Name() const { return "pg://127.0.0.1:" + std::to_string(m_port); }

    void Freeze()
    {
        m_frozen = true;
        Wake();
    }
    void Thaw()
    {
        m_frozen = false;
        Wake();
    }
    void CutAtNextRunEnd()
    {
        m_cutArmed = true;
        Wake();
    }
    int Accepted() const { return m_accepted; }
    int ClosedByClient() const { return m_closedByClient; }

private:
    struct Link {
        int client = -1;
        int server = -1;  // -1: never relayed (silent, or accepted while frozen)
        // Where the server's stream stands: the messages are followed from
        // the start, so that a cut falls between two of them.
        bool started = false;  // past the one-byte answers to the requests of encryption
        int headerGot = 0;     // bytes read of the current message's type and length
        unsigned char header[5] = {};
        long long left = 0;    // bytes of the current message's body still to come
    };

    void Wake()
    {
        if (m_wake[1] >= 0) {
            const char byte = 1;
            (void)!::write(m_wake[1], &byte, 1);
        }
    }

    static void CloseLink(Link& l)
    {
        for (int* fd : {&l.client, &l.server})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
    }

    int ConnectTarget() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_target.c_str(), sizeof address.sun_path - 1);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

    // Copies what one side has to the other; false when that side ended.
    static bool Pass(int from, int to)
    {
        char buffer[16384];
        const ssize_t n = ::recv(from, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n < 0)
            return errno == EAGAIN || errno == EINTR;
        for (ssize_t sent = 0; sent < n;) {
            const ssize_t w = ::send(to, buffer + sent, static_cast<std::size_t>(n - sent), MSG_NOSIGNAL);
            if (w < 0 && errno != EINTR)
                return false;
            if (w > 0)
                sent += w;
        }
        return true;
    }

    // Copies what the server sent to the client, following its messages;
    // when cut is set, stops before a ReadyForQuery and answers false with
    // cutNow set. False also when the server ended.
    static bool PassServer(Link& l, bool cut, bool& cutNow)
    {
        char buffer[16384];
        const ssize_t n = ::recv(l.server, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n == 0)
            return false;
        if (n < 0)
            return errno == EAGAIN || errno == EINTR;
        ssize_t at = 0;
        while (at < n) {
            if (l.left > 0) {
                const ssize_t take = std::min<long long>(l.left, n - at);
                at += take;
                l.left -= take;
                continue;
            }
            const unsigned char byte = static_cast<unsigned char>(buffer[at]);
            if (l.headerGot == 0) {
                // Before the authentication request, an 'N' or an 'S' alone
                // answers a request of TLS or of GSS encryption.
                if (!l.started && (byte == 'N' || byte == 'S')) {
                    ++at;
                    continue;
                }
                l.started = true;
                if (cut && byte == 'Z') {
                    cutNow = true;
                    break;
                }
            }
            l.header[l.headerGot++] = byte;
            ++at;
            if (l.headerGot == 5) {
                l.headerGot = 0;
                const long long length = (static_cast<long long>(l.header[1]) << 24) | (l.header[2] << 16) |
                                         (l.header[3] << 8) | l.header[4];
                l.left = length - 4;
            }
        }
        for (ssize_t sent = 0; sent < at;) {
            const ssize_t w = ::send(l.client, buffer + sent, static_cast<std::size_t>(at - sent), MSG_NOSIGNAL);
            if (w < 0 && errno != EINTR)
                return false;
            if (w > 0)
                sent += w;
        }
        return !cutNow;
    }

    // Reads and drops what a silent connection's client sent; false when it
    // ended.
    static bool Drain(int fd)
    {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0)
                return false;
            if (n < 0)
                return errno == EAGAIN || errno == EINTR;
        }
    }

    void Serve()
    {
        while (!m_stop) {
            const bool frozen = m_frozen;
            std::vector<pollfd> fds = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
            for (const Link& l : m_links) {
                // A frozen relay reads nothing of either side: only the
                // client's end of its socket is watched for.
                const bool relaying = l.server >= 0 && !frozen;
                fds.push_back({l.client, static_cast<short>(relaying || l.server < 0 ? POLLIN : POLLRDHUP), 0});
                fds.push_back({l.server, static_cast<short>(relaying ? POLLIN : 0), 0});
            }
            if (::poll(fds.data(), fds.size(), 200) < 0 && errno != EINTR)
                return;
            char bytes[64];
            while (::read(m_wake[0], bytes, sizeof bytes) > 0) {
            }
            for (std::size_t i = 0; i < m_links.size(); ++i) {
                Link& l = m_links[i];
                const short client = fds[2 + 2 * i].revents;
                const short server = l.server >= 0 ? fds[3 + 2 * i].revents : 0;
                bool clientEnded = false, serverEnded = false;
                if (l.server < 0) {
                    clientEnded = (client & (POLLIN | POLLHUP | POLLERR)) && !Drain(l.client);
                } else if (frozen) {
                    clientEnded = client & (POLLRDHUP | POLLHUP | POLLERR);
                } else {
                    if (client & (POLLIN | POLLHUP | POLLERR))
                        clientEnded = !Pass(l.client, l.server);
                    bool cutNow = false;
                    if (!clientEnded && (server & (POLLIN | POLLHUP | POLLERR)))
                        serverEnded = !PassServer(l, m_cutArmed, cutNow);
                    if (cutNow)
                        m_cutArmed = false;
                }
                if (clientEnded || serverEnded) {
                    if (clientEnded)
                        ++m_closedByClient;
                    CloseLink(l);
                }
            }
            std::erase_if(m_links, [](const Link& l) { return l.client < 0; });
            for (int fd; (fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                ++m_accepted;
                Link l;
                l.client = fd;
                // Frozen as it is now, not as the pass began: a connection
                // made just after Thaw is relayed.
                if (!m_target.empty() && !m_frozen && (l.server = ConnectTarget()) < 0) {
                    ::close(fd);
                    continue;
                }
                m_links.push_back(l);
            }
        }
    }

    std::string m_target;
    int m_listen = -1;
    int m_port = 0;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_frozen{false};
    std::atomic<bool> m_cutArmed{false};
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_closedByClient{0};
    std::vector<Link> m_links;  // the thread's own
    std::thread m_thread;
};

}  // namespace dbtest
