// Server names of PostgreSQL clusters as libpq connection parameters, and
// the TLS rule: plain text work, no connection made (ArnwPostgres.h).
#include "storage/ArnwPostgres.h"

#include "storage/DbPath.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kDefaultConnectSeconds = kArnwPgConnectSeconds;

bool IsHostChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool IsServiceChar(char c) { return IsHostChar(c) || c == '_'; }

// What the server keeps of an application name: printable ASCII; '?' for
// anything else, and for a blank where the name's form has none.
std::string Printable(std::string_view text, bool blanks)
{
    std::string out;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        out += u >= 0x20 && u < 0x7F && (blanks || c != ' ') ? c : '?';
    }
    return out;
}

// The most an application name holds on the server (NAMEDATALEN - 1).
constexpr std::size_t kApplicationNameBytes = 63;

}  // namespace

void CArnwPgTarget::Set(const std::string& key, const std::string& value)
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) {
            values[i] = value;
            return;
        }
    keys.push_back(key);
    values.push_back(value);
}

std::string CArnwPgTarget::Get(const std::string& key) const
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return values[i];
    return std::string();
}

bool ArnwPgTarget(const std::string& server, const std::string& database, CArnwPgTarget& target, std::string& why)
{
    target = CArnwPgTarget();
    const std::string_view rest = std::string_view(server).substr(server.rfind("pg:", 0) == 0 ? 3 : 0);
    if (server.rfind("pg:", 0) != 0) {
        why = "a server of PostgreSQL is named pg:service or pg://host (pg://host:5432 with a port)";
        return false;
    }
    if (rest.substr(0, 2) == "//") {
        std::string_view hostPort = rest.substr(2);
        std::string host;
        std::string_view port;
        bool hasPort = false;
        if (!hostPort.empty() && hostPort.front() == '[') {
            const std::size_t close = hostPort.find(']');
            if (close == std::string_view::npos || close == 1) {
                why = "an IPv6 address of a server is written in brackets: pg://[::1]:5432";
                return false;
            }
            host = std::string(hostPort.substr(1, close - 1));
            for (char c : host)
                if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.')) {
                    why = "an IPv6 address is hexadecimal digits, ':' and '.'";
                    return false;
                }
            hostPort.remove_prefix(close + 1);
            if (!hostPort.empty()) {
                if (hostPort.front() != ':') {
                    why = "only a port may follow the host of a server";
                    return false;
                }
                port = hostPort.substr(1);
                hasPort = true;
            }
        } else {
            const std::size_t colon = hostPort.find(':');
            host = std::string(hostPort.substr(0, colon));
            if (colon != std::string_view::npos) {
                port = hostPort.substr(colon + 1);
                hasPort = true;
            }
            if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') {
                why = "a server names its host: pg://host or pg://host:5432";
                return false;
            }
            for (char c : host)
                if (!IsHostChar(c)) {
                    why = "a host name is letters, digits, '.' and '-'";
                    return false;
                }
        }
        if (hasPort) {
            bool digits = !port.empty() && port.size() <= 5;
            for (char c : port)
                digits = digits && c >= '0' && c <= '9';
            const long number = digits ? std::strtol(std::string(port).c_str(), nullptr, 10) : 0;
            if (number < 1 || number > 65535) {
                why = "the port of a server is a number from 1 to 65535";
                return false;
            }
        }
        target.Set("host", host);
        if (!port.empty())
            target.Set("port", std::string(port));
        target.Set("connect_timeout", std::to_string(kDefaultConnectSeconds));
    } else {
        if (rest.empty() || rest.size() > 63) {
            why = "a server of PostgreSQL names a service of the connection service file: pg:service";
            return false;
        }
        for (char c : rest)
            if (!IsServiceChar(c)) {
                why = "a service name is letters, digits, '_', '.' and '-'";
                return false;
            }
        target.Set("service", std::string(rest));
    }
    target.Set("dbname", database);
    target.Set("client_encoding", "UTF8");
    // Taken only where neither the service nor PGAPPNAME names one.
    target.Set("fallback_application_name", ArnwPgApplicationName());
    return true;
}

std::string ArnwPgApplicationName()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    // The process ID beside the program's name tells one of a user's two
    // windows on one computer from the other.
    const std::string tail = "[" + std::to_string(static_cast<long>(::getpid())) + "] " +
                             Printable(DbLoginName(::geteuid()), false) + "@" + Printable(host, false);
    std::string program = Printable(program_invocation_short_name, true);
    // The login and the host are kept whole before the program's name.
    const std::size_t room = tail.size() < kApplicationNameBytes ? kApplicationNameBytes - tail.size() : 1;
    if (program.empty())
        program = "?";
    if (program.size() > room)
        program.resize(room);
    std::string name = program + tail;
    if (name.size() > kApplicationNameBytes)
        name.resize(kApplicationNameBytes);
    return name;
}

bool ArnwPgSplitApplicationName(const std::string& name, std::string& program, std::string& login, std::string& host,
                                long* pid)
{
    program.clear();
    login.clear();
    host.clear();
    if (pid)
        *pid = 0;
    // A host name has no '@', a login name may ("kaori@office.example").
    const std::size_t blank = name.rfind(' ');
    const std::size_t at = name.rfind('@');
    if (blank == std::string::npos || blank == 0 || at == std::string::npos || at < blank + 2 || at + 1 >= name.size())
        return false;
    program = name.substr(0, blank);
    login = name.substr(blank + 1, at - blank - 1);
    host = name.substr(at + 1);
    // "Tavrix[4242]": the program and its process ID (a name of an older
    // build has none).
    const std::size_t open = program.rfind('[');
    if (open != std::string::npos && open > 0 && program.back() == ']' && open + 2 < program.size() &&
        program.find_first_not_of("0123456789", open + 1) == program.size() - 1 && program.size() - open - 2 <= 9) {
        if (pid)
            *pid = std::stol(program.substr(open + 1, program.size() - open - 2));
        program.resize(open);
    }
    return true;
}

bool ArnwPgIsLocal(std::string_view hosts)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = hosts.find(',', start);
        std::string_view h =
            hosts.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!h.empty() && h.front() == ' ')
            h.remove_prefix(1);
        while (!h.empty() && h.back() == ' ')
            h.remove_suffix(1);
        const bool local = h.empty() || h.front() == '/' || h.front() == '@' || h == "localhost" || h == "::1" ||
                           (h.substr(0, 4) == "127." && h.find_first_not_of("0123456789.") == std::string_view::npos);
        if (!local)
            return false;
        if (comma == std::string_view::npos)
            return true;
        start = comma + 1;
    }
}

std::string ArnwPgSslModeToForce(const std::string& host, const std::string& hostaddr, const std::string& sslmode)
{
    const bool local = hostaddr.empty() ? ArnwPgIsLocal(host) : ArnwPgIsLocal(hostaddr);
    if (local)
        return std::string();
    if (sslmode.empty() || sslmode == "allow" || sslmode == "prefer")
        return "verify-full";
    return std::string();
}

std::string ArnwPgNumberParameters(std::string_view sql, int* count)
{
    std::string out;
    out.reserve(sql.size() + 16);
    int n = 0;
    char quote = 0;
    for (char c : sql) {
        if (quote) {
            out += c;
            if (c == quote)
                quote = 0;  // a doubled quote closes and opens again
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == '?') {
            out += "$" + std::to_string(++n);
        } else {
            out += c;
        }
    }
    if (count)
        *count = n;
    return out;
}
