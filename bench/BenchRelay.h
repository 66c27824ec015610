// A relay of the benchmarks between a client and a PostgreSQL server, as a
// link with a round trip of its own: it listens on a TCP port of 127.0.0.1,
// and for each connection it takes connects to the server (its Unix socket
// or a TCP address) and passes every chunk of bytes on, each held for a
// delay in each direction from the moment it came (10 ms each way: a link
// of a 20 ms round trip, as a desktop's VPN). What passes is not read: TLS
// goes through as it is.
//
// It counts the round trips of its connections the same way for any
// client: a chunk of the client that comes after the relay has handed the
// client bytes of the server since the client's previous chunk is one (and
// so is a connection's first chunk). A client that waits for each answer
// makes one for each statement; one that sends a whole pipeline and then
// reads the answers, one for the pipeline. The time each began is kept, so
// that a program that writes the times of its steps can count the round
// trips of each step (Trips).
//
// One thread serves every connection with poll(2), the sockets
// non-blocking: a server that answers while its client is still sending is
// read while the relay writes, so neither side waits on the other through
// the relay. Header only; neither <thread> nor <chrono> (which do not
// compile to CP932): a POSIX thread.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace bench_relay {

inline long long MonotonicNow()
{
    struct timespec t;
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Where the server listens: a Unix socket's path, or a TCP port of
// 127.0.0.1 (path empty).
struct Upstream {
    std::string socketPath;
    int port = 0;
};

class Relay {
public:
    Relay() = default;
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    ~Relay() { Stop(); }

    // Listens on a port of 127.0.0.1 the system chooses and starts serving;
    // false when it cannot.
    bool Start(const Upstream& upstream, long long delayNanoseconds)
    {
        m_upstream = upstream;
        m_delay = delayNanoseconds;
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_listen, 64) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0 ||
            ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
            return Close();
        m_port = ntohs(a.sin_port);
        if (::pthread_mutex_init(&m_lock, nullptr) != 0)
            return Close();
        m_lockMade = true;
        if (::pthread_create(&m_thread, nullptr, &Relay::Serve, this) != 0)
            return Close();
        m_running = true;
        return true;
    }

    int Port() const { return m_port; }

    // Ends the serving thread and every connection.
    void Stop()
    {
        if (m_running) {
            const char b = 0;
            [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &b, 1);
            ::pthread_join(m_thread, nullptr);
            m_running = false;
        }
        Close();
    }

    // The round trips that began within [from, until] (CLOCK_MONOTONIC
    // nanoseconds), over every connection.
    long Trips(long long from, long long until)
    {
        ::pthread_mutex_lock(&m_lock);
        const auto lo = std::lower_bound(m_trips.begin(), m_trips.end(), from);
        const auto hi = std::upper_bound(m_trips.begin(), m_trips.end(), until);
        const long n = static_cast<long>(hi - lo);
        ::pthread_mutex_unlock(&m_lock);
        return n;
    }
    long AllTrips()
    {
        ::pthread_mutex_lock(&m_lock);
        const long n = static_cast<long>(m_trips.size());
        ::pthread_mutex_unlock(&m_lock);
        return n;
    }
    // The connections the relay has taken.
    long Connections()
    {
        ::pthread_mutex_lock(&m_lock);
        const long n = m_connections;
        ::pthread_mutex_unlock(&m_lock);
        return n;
    }

private:
    struct Chunk {
        long long due = 0;
        std::string bytes;
        std::size_t sent = 0;
    };
    // One direction of a connection: the bytes read from `from` waiting to
    // be written to `to`.
    struct Way {
        int from = -1, to = -1;
        std::deque<Chunk> held;
        bool ended = false;  // `from` is closed
    };
    struct Link {
        Way up, down;          // client to server, server to client
        bool answered = true;  // server bytes handed to the client since its last chunk
        bool dead = false;
    };

    static void* Serve(void* self)
    {
        static_cast<Relay*>(self)->Loop();
        return nullptr;
    }

    int ConnectUpstream() const
    {
        int fd = -1;
        if (!m_upstream.socketPath.empty()) {
            sockaddr_un a{};
            a.sun_family = AF_UNIX;
            if (m_upstream.socketPath.size() >= sizeof a.sun_path)
                return -1;
            std::memcpy(a.sun_path, m_upstream.socketPath.c_str(), m_upstream.socketPath.size() + 1);
            fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(fd);
                return -1;
            }
        } else {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(static_cast<unsigned short>(m_upstream.port));
            fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(fd);
                return -1;
            }
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        }
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        return fd;
    }

    void Accept()
    {
        for (;;) {
            const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0)
                return;
            const int one = 1;
            ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            const int server = ConnectUpstream();
            if (server < 0) {
                ::close(client);
                continue;
            }
            auto link = std::make_unique<Link>();
            link->up.from = link->down.to = client;
            link->up.to = link->down.from = server;
            m_links.push_back(std::move(link));
            ::pthread_mutex_lock(&m_lock);
            ++m_connections;
            ::pthread_mutex_unlock(&m_lock);
        }
    }

    // Reads what `w.from` has; a chunk of the client may begin a round trip.
    void Take(Link& l, Way& w, bool client)
    {
        if (w.ended)
            return;
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(w.from, buf, sizeof buf);
            if (n > 0) {
                const long long now = MonotonicNow();
                if (client && l.answered) {
                    l.answered = false;
                    ::pthread_mutex_lock(&m_lock);
                    m_trips.push_back(now);
                    ::pthread_mutex_unlock(&m_lock);
                }
                w.held.push_back({now + m_delay, std::string(buf, static_cast<std::size_t>(n)), 0});
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                w.ended = true;
            if (n == 0 || errno != EINTR)
                return;
        }
    }

    // Writes the chunks that are due; false when the other end is gone.
    bool Give(Link& l, Way& w, bool toClient, long long now)
    {
        while (!w.held.empty() && w.held.front().due <= now) {
            Chunk& c = w.held.front();
            const ssize_t n = ::send(w.to, c.bytes.data() + c.sent, c.bytes.size() - c.sent, MSG_NOSIGNAL);
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            if (toClient)
                l.answered = true;
            c.sent += static_cast<std::size_t>(n);
            if (c.sent < c.bytes.size())
                return true;
            w.held.pop_front();
        }
        return true;
    }

    void Loop()
    {
        std::vector<pollfd> fds;
        for (;;) {
            const long long now = MonotonicNow();
            long long next = -1;  // the first chunk due, of those not yet written
            fds.assign({{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}});
            for (const auto& l : m_links)
                for (const Way* w : {&l->up, &l->down}) {
                    short events = w->ended ? 0 : POLLIN;
                    if (!w->held.empty()) {
                        if (w->held.front().due <= now)
                            fds.push_back({w->to, POLLOUT, 0});
                        else
                            next = next < 0 ? w->held.front().due : std::min(next, w->held.front().due);
                    }
                    fds.push_back({w->from, events, 0});
                }
            // Due chunks wait on POLLOUT, the others for their time.
            struct timespec wait {};
            if (next >= 0) {
                const long long ns = std::max(0LL, next - now);
                wait.tv_sec = static_cast<time_t>(ns / 1000000000LL);
                wait.tv_nsec = static_cast<long>(ns % 1000000000LL);
            }
            if (::ppoll(fds.data(), fds.size(), next >= 0 ? &wait : nullptr, nullptr) < 0 && errno != EINTR)
                return;
            if (fds[0].revents)
                break;
            if (fds[1].revents)
                Accept();
            const long long at = MonotonicNow();
            for (auto& l : m_links) {
                Take(*l, l->up, true);
                Take(*l, l->down, false);
                if (!Give(*l, l->up, false, at) || !Give(*l, l->down, true, at))
                    l->dead = true;
                // A side that closed ends the link once what it sent is
                // passed on.
                if ((l->up.ended && l->up.held.empty()) || (l->down.ended && l->down.held.empty()))
                    l->dead = true;
            }
            for (auto it = m_links.begin(); it != m_links.end();)
                if ((*it)->dead) {
                    ::close((*it)->up.from);
                    ::close((*it)->up.to);
                    it = m_links.erase(it);
                } else {
                    ++it;
                }
        }
        for (auto& l : m_links) {
            ::close(l->up.from);
            ::close(l->up.to);
        }
        m_links.clear();
    }

    bool Close()
    {
        for (int* fd : {&m_listen, &m_wake[0], &m_wake[1]})
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        if (m_lockMade) {
            ::pthread_mutex_destroy(&m_lock);
            m_lockMade = false;
        }
        return false;
    }

    Upstream m_upstream;
    long long m_delay = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    int m_port = 0;
    pthread_t m_thread{};
    bool m_running = false;
    bool m_lockMade = false;
    pthread_mutex_t m_lock{};
    std::vector<long long> m_trips;  // in the order they began
    long m_connections = 0;
    std::vector<std::unique_ptr<Link>> m_links;
};

}  // namespace bench_relay
