#include "storage/tests/kit/PgTestCluster.h"

#if VANTA_PG_TEST_LIBPQ
#include <libpq-fe.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dbtest {

namespace {

#if VANTA_PG_TEST_LIBPQ

// The tool of the newest PostgreSQL of the machine (Debian keeps them in
// /usr/lib/postgresql/<version>/bin), or of VANTA_PG_BIN.
std::string Tool(const char* name)
{
    if (const char* bin = std::getenv("VANTA_PG_BIN"); bin && *bin)
        return std::string(bin) + "/" + name;
    std::vector<int> versions;
    if (DIR* dir = ::opendir("/usr/lib/postgresql")) {
        while (const dirent* e = ::readdir(dir))
            if (std::atoi(e->d_name) > 0)
                versions.push_back(std::atoi(e->d_name));
        ::closedir(dir);
    }
    std::sort(versions.begin(), versions.end());
    for (auto v = versions.rbegin(); v != versions.rend(); ++v) {
        const std::string path = "/usr/lib/postgresql/" + std::to_string(*v) + "/bin/" + name;
        if (::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return name;
}

std::string LoginName()
{
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? pw->pw_name : "postgres";
}

// The user the server runs as: none (this one) unless this is root.
std::string ServerUser()
{
    if (::geteuid() != 0)
        return std::string();
    if (const char* user = std::getenv("VANTA_PG_USER"); user && *user)
        return user;
    return ::getpwnam("vanta-pgtest") ? "vanta-pgtest" : "nobody";
}

// Runs a program (as user when one is named) with its output appended to
// log; its exit status, or -1.
int Run(std::vector<std::string> args, const std::string& user, const std::string& log, bool ownSession = false)
{
    if (!user.empty())
        args.insert(args.begin(), {"runuser", "-u", user, "--"});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        if (ownSession)
            ::setsid();
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
        if (in >= 0)
            ::dup2(in, 0);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Tail(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > 2000 ? all.substr(all.size() - 2000) : all;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteText(const std::string& path, const std::string& text, bool append)
{
    std::ofstream out(path, append ? std::ios::app : std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string ConfQuote(const std::string& text)
{
    std::string q = "'";
    for (char c : text)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

bool GiveTo(const std::string& path, const std::string& user)
{
    if (user.empty())
        return true;
    const passwd* pw = ::getpwnam(user.c_str());
    return pw && ::chown(path.c_str(), pw->pw_uid, pw->pw_gid) == 0;
}

// A connection as the superuser to the database postgres; null with why.
PGconn* AdminConnection(std::string* why)
{
    const char* keys[] = {"service", "dbname", nullptr};
    const char* values[] = {"vanta_test", "postgres", nullptr};
    PGconn* conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        if (why)
            *why = PQerrorMessage(conn);
        PQfinish(conn);
        return nullptr;
    }
    PQsetNoticeProcessor(
        conn, [](void*, const char*) {}, nullptr);
    return conn;
}
#endif

}  // namespace

PgTestCluster& PgTestCluster::Get()
{
    static PgTestCluster cluster;
    return cluster;
}

PgTestCluster::PgTestCluster() { m_ok = Start(); }

PgTestCluster::~PgTestCluster()
{
    // The watchdog reads the end of its pipe: it stops the server and removes
    // the folder. This program waits for it, so the cluster is gone when the
    // program is.
    if (m_watchdog >= 0)
        ::close(m_watchdog);
    if (m_watchdogPid > 0) {
        int status = 0;
        while (::waitpid(m_watchdogPid, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

bool PgTestCluster::Start()
{
#if !VANTA_PG_TEST_LIBPQ
    m_unavailable = true;
    m_why = "this build has no PostgreSQL engine (libpq-dev is not installed)";
    return false;
#else
    if (::access(Tool("initdb").c_str(), X_OK) != 0 || ::access(Tool("pg_ctl").c_str(), X_OK) != 0) {
        m_unavailable = true;
        m_why = "the PostgreSQL server programs initdb and pg_ctl are not installed (Debian package postgresql)";
        return false;
    }
    const std::string user = ServerUser();
    const char* given = std::getenv("VANTA_PG_TEST_DIR");
    const std::string base = given && *given ? given : "/tmp";
    ::mkdir(base.c_str(), 0755);
    m_folder = base + "/" + program_invocation_short_name + "-" + std::to_string(::getpid());
    ::mkdir(m_folder.c_str(), 0700);
    const bool reachable =
        GiveTo(m_folder, user) && (user.empty() || Run({"test", "-w", m_folder}, user, "/dev/null") == 0);
    // A Unix socket's path is at most 107 bytes.
    if (!reachable || m_folder.size() + 20 > 100) {
        ::rmdir(m_folder.c_str());
        char pattern[] = "/tmp/vanta-pg-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made || !GiveTo(made, user)) {
            m_why = "no folder for the test cluster";
            return false;
        }
        m_folder = made;
    }
    const std::string data = m_folder + "/data";
    const std::string log = m_folder + "/tools.log";
    GiveTo(m_folder, user);

    // The watchdog first: whatever happens from here on, the folder goes.
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        m_why = "no pipe for the watchdog";
        return false;
    }
    const std::string pgCtl = Tool("pg_ctl");
    const char* script =
        "cat >/dev/null\n"
        "if [ -f \"$2/postmaster.pid\" ]; then\n"
        "  if [ -n \"$4\" ]; then runuser -u \"$4\" -- \"$1\" stop -D \"$2\" -m immediate -s\n"
        "  else \"$1\" stop -D \"$2\" -m immediate -s; fi\n"
        "fi\n"
        "rm -rf \"$3\"\n";
    std::vector<std::string> watch = {"/bin/sh", "-c", script, "vanta-pg-watch", pgCtl, data, m_folder, user};
    std::vector<char*> argv;
    for (std::string& a : watch)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        ::dup2(pipeEnds[0], 0);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[0]);
    m_watchdog = pipeEnds[1];
    m_watchdogPid = pid;

    if (Run({Tool("initdb"), "-D", data, "-U", LoginName(), "--auth-local=peer", "--auth-host=reject", "--no-sync",
             "-E", "UTF8", "--locale=C", "--no-instructions"},
            user, log) != 0) {
        m_why = "initdb failed:\n" + Tail(log);
        return false;
    }
    // Only a Unix socket in the cluster's folder; nothing kept safe on disk,
    // since the cluster goes with the program. Segments of the log that a
    // checkpoint lets go are removed, never renamed for reuse: a reused
    // segment keeps what it held until it is written over, so the texts of
    // any test before would stay in the cluster's files (the tests that look
    // for old texts in them).
    const std::string conf = "\nlisten_addresses = ''\nunix_socket_directories = " + ConfQuote(m_folder) +
                             "\nport = 5432\nfsync = off\nsynchronous_commit = off\nfull_page_writes = off\n"
                             "max_connections = 200\nwal_recycle = off\n";
    if (!WriteText(data + "/postgresql.conf", conf, true) ||
        !WriteText(data + "/pg_hba.conf", "local all vanta_pw scram-sha-256\nlocal all all peer\n", false)) {
        m_why = "cannot write the settings of the test cluster in " + data;
        return false;
    }
    if (Run({pgCtl, "start", "-D", data, "-l", m_folder + "/server.log", "-w", "-t", "60", "-s"}, user, log, true) !=
        0) {
        m_why = "pg_ctl start failed:\n" + Tail(log) + Tail(m_folder + "/server.log");
        return false;
    }

    const std::string services = m_folder + "/pg_service.conf";
    WriteText(services,
              "[vanta_test]\nhost=" + m_folder + "\nport=5432\n\n[vanta_pw]\nhost=" + m_folder +
                  "\nport=5432\nuser=vanta_pw\n\n[vanta_nowhere]\nhost=" + m_folder + "/nowhere\nport=5432\n",
              false);
    for (const char* name : {"PGHOST", "PGHOSTADDR", "PGPORT", "PGUSER", "PGDATABASE", "PGSERVICE", "PGPASSWORD",
                             "PGPASSFILE", "PGSSLMODE", "PGOPTIONS", "PGCONNECT_TIMEOUT"})
        ::unsetenv(name);
    ::setenv("PGSERVICEFILE", services.c_str(), 1);
    // A password file nobody wrote: the credential tests write their own.
    ::setenv("PGPASSFILE", (m_folder + "/no-pgpass").c_str(), 1);
    std::string why;
    if (!Admin("CREATE ROLE vanta_pw LOGIN PASSWORD 'vanta-right'", &why)) {
        m_why = "cannot make the role vanta_pw: " + why;
        return false;
    }
    return true;
#endif
}

bool PgTestCluster::PgCtl(const std::vector<std::string>& args, std::string* why)
{
#if !VANTA_PG_TEST_LIBPQ
    (void)args;
    if (why)
        *why = m_why;
    return false;
#else
    std::vector<std::string> command = {Tool("pg_ctl")};
    command.insert(command.end(), args.begin(), args.end());
    const std::string log = m_folder + "/tools.log";
    if (m_ok && Run(command, ServerUser(), log, true) == 0)
        return true;
    if (why)
        *why = "pg_ctl " + args.front() + " failed:\n" + Tail(log) + Tail(m_folder + "/server.log");
    return false;
#endif
}

bool PgTestCluster::Restart(std::string* why)
{
    return PgCtl({"restart", "-D", m_folder + "/data", "-m", "fast", "-l", m_folder + "/server.log", "-w", "-t", "60",
                  "-s"},
                 why);
}

bool PgTestCluster::BeginSmartShutdown(std::string* why)
{
    return PgCtl({"stop", "-D", m_folder + "/data", "-m", "smart", "-W", "-s"}, why);
}

bool PgTestCluster::AddSettings(const std::string& conf, const std::string& hba, const std::string& where,
                                std::string* why)
{
#if !VANTA_PG_TEST_LIBPQ
    (void)conf;
    (void)hba;
    (void)where;
    if (why)
        *why = m_why;
    return false;
#else
    const std::string data = m_folder + "/data";
    const std::string confFile = data + "/postgresql.conf";
    const std::string hbaFile = data + "/pg_hba.conf";
    const std::string confBefore = ReadText(confFile);
    const std::string hbaBefore = ReadText(hbaFile);
    if (!WriteText(confFile, conf, true) || !WriteText(hbaFile, hba, true)) {
        if (why)
            *why = "cannot write the settings of the test cluster in " + data;
        return false;
    }
    std::string restartWhy;
    if (!Restart(&restartWhy)) {
        WriteText(confFile, confBefore, false);
        WriteText(hbaFile, hbaBefore, false);
        Restart();
        if (why)
            *why = "the test cluster does not listen on " + where + ": " + restartWhy;
        return false;
    }
    return true;
#endif
}

bool PgTestCluster::EnableTls(std::string* address, std::string* why)
{
#if !VANTA_PG_TEST_LIBPQ
    if (why)
        *why = m_why;
    (void)address;
    return false;
#else
    if (!m_ok) {
        if (why)
            *why = m_why;
        return false;
    }
    if (!m_tlsAddress.empty()) {
        *address = m_tlsAddress;
        return true;
    }
    const std::string user = ServerUser();
    const std::string data = m_folder + "/data";
    const std::string log = m_folder + "/tools.log";
    const std::string root = m_folder + "/root.crt";
    // A certificate that names localhost, its own root.
    if (Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", data + "/server.key", "-out", data + "/server.crt", "-days", "2", "-subj", "/CN=localhost",
             "-addext", "subjectAltName=DNS:localhost"},
            "", log) != 0) {
        if (why)
            *why = "openssl could not make the server's certificate:\n" + Tail(log);
        return false;
    }
    ::chmod((data + "/server.key").c_str(), 0600);
    GiveTo(data + "/server.key", user);
    GiveTo(data + "/server.crt", user);
    {
        std::ifstream in(data + "/server.crt", std::ios::binary);
        std::ofstream out(root, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
    }
    // A loopback address of this program's own, so that no other server of
    // the machine holds its port.
    const unsigned n = static_cast<unsigned>(::getpid());
    const std::string listen = "127." + std::to_string(1 + n % 250) + "." + std::to_string((n / 250) % 250 + 1) + "." +
                               std::to_string(2 + (n / 62500) % 250);
    if (!AddSettings(ListenLine(listen) + "ssl = on\n", "hostssl all vanta_pw 127.0.0.0/8 scram-sha-256\n",
                     listen + " with TLS", why))
        return false;
    const std::string services = m_folder + "/pg_service.conf";
    const std::string at = "host=localhost\nhostaddr=" + listen + "\nport=5432\nuser=vanta_pw\n";
    WriteText(services,
              "\n[vanta_tls]\n" + at + "sslmode=verify-full\nsslrootcert=" + root + "\n\n[vanta_tls_addr]\nhost=" + listen +
                  "\nport=5432\nuser=vanta_pw\nsslmode=verify-full\nsslrootcert=" + root + "\n\n[vanta_tls_noroot]\n" +
                  at + "sslmode=verify-full\nsslrootcert=" + m_folder + "/no-root.crt\n\n[vanta_tls_plain]\n" + at +
                  "sslmode=disable\n",
              true);
    m_tlsAddress = listen;
    *address = listen;
    return true;
#endif
}

std::string PgTestCluster::ListenLine(const std::string& extra) const
{
    std::string list = extra;
    if (!m_tlsAddress.empty() && m_tlsAddress != extra)
        list += (list.empty() ? "" : ",") + m_tlsAddress;
    for (const Listening& l : m_listening)
        if (l.address != extra)
            list += (list.empty() ? "" : ",") + l.address;
    return "listen_addresses = " + ConfQuote(list) + "\n";
}

bool PgTestCluster::ListenOn(const std::string& address, const std::string& client, std::string* service,
                             std::string* why, const std::string& passwordRole)
{
#if !VANTA_PG_TEST_LIBPQ
    if (why)
        *why = m_why;
    (void)address;
    (void)client;
    (void)service;
    return false;
#else
    if (!m_ok) {
        if (why)
            *why = m_why;
        return false;
    }
    // Nothing but an address goes into the settings.
    const auto plain = [](const std::string& text, const char* allowed) {
        return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
    };
    if (!plain(address, "0123456789abcdefABCDEF.:") || !plain(client, "0123456789abcdefABCDEF.:/") ||
        client.find('/') == std::string::npos) {
        if (why)
            *why = "\"" + address + "\" is no address or \"" + client + "\" no network";
        return false;
    }
    const bool password = !passwordRole.empty();
    if (password && (passwordRole != "vanta_pw" || m_tlsAddress.empty())) {
        if (why)
            *why = m_tlsAddress.empty() ? "the test cluster has no TLS yet (EnableTls)"
                                        : "no role " + passwordRole + " with a password";
        return false;
    }
    std::string name = (password ? passwordRole : std::string("vanta")) + "_at_" + address;
    std::replace_if(name.begin(), name.end(), [](char c) { return c == '.' || c == ':'; }, '_');
    // This login without a password, or the role with its password over TLS.
    const std::string line = password ? "host all " + passwordRole + " " + client + " scram-sha-256\n"
                                      : "host all " + LoginName() + " " + client + " trust\n";
    for (const Listening& l : m_listening)
        if (l.address == address && l.hbaLine == line) {
            *service = name;
            return true;
        }
    if (!AddSettings(ListenLine(address), line, address, why))
        return false;
    m_listening.push_back({address, line});
    WriteText(m_folder + "/pg_service.conf",
              "\n[" + name + "]\nhost=" + address + "\nport=5432\n" +
                  (password ? "user=" + passwordRole + "\nsslmode=require\n" : std::string("sslmode=disable\n")),
              true);
    *service = name;
    return true;
#endif
}

bool PgTestCluster::StopListeningOn(const std::string& address, std::string* why)
{
#if !VANTA_PG_TEST_LIBPQ
    if (why)
        *why = m_why;
    (void)address;
    return false;
#else
    const auto at = [&](const Listening& l) { return l.address == address; };
    if (std::none_of(m_listening.begin(), m_listening.end(), at))
        return true;
    const std::string data = m_folder + "/data";
    std::string hbaText = ReadText(data + "/pg_hba.conf");
    for (const Listening& l : m_listening) {
        const std::size_t line = at(l) ? hbaText.find(l.hbaLine) : std::string::npos;
        if (line != std::string::npos)
            hbaText.erase(line, l.hbaLine.size());
    }
    m_listening.erase(std::remove_if(m_listening.begin(), m_listening.end(), at), m_listening.end());
    if (!WriteText(data + "/postgresql.conf", ListenLine(""), true) || !WriteText(data + "/pg_hba.conf", hbaText, false)) {
        if (why)
            *why = "cannot write the settings of the test cluster in " + data;
        return false;
    }
    return Restart(why);
#endif
}

bool PgTestCluster::Admin(const std::string& sql, std::string* why)
{
#if !VANTA_PG_TEST_LIBPQ
    if (why)
        *why = m_why;
    (void)sql;
    return false;
#else
    PGconn* conn = AdminConnection(why);
    if (!conn)
        return false;
    PGresult* r = PQexec(conn, sql.c_str());
    const ExecStatusType status = PQresultStatus(r);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok && why)
        *why = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(conn);
    return ok;
#endif
}

bool PgTestCluster::Reset(std::string* why)
{
    if (!m_ok) {
        if (why)
            *why = m_why;
        return false;
    }
#if !VANTA_PG_TEST_LIBPQ
    return false;
#else
    PGconn* conn = AdminConnection(why);
    if (!conn)
        return false;
    PGresult* r = PQexec(conn,
                         "SELECT datname FROM pg_database WHERE datname NOT IN ('postgres', 'template0', "
                         "'template1')");
    std::vector<std::string> names;
    for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i)
        names.emplace_back(PQgetvalue(r, i, 0));
    PQclear(r);
    bool ok = true;
    for (const std::string& name : names) {
        // The connections a test left (a child's, a lock's) go with it.
        PGresult* drop = PQexec(conn, ("DROP DATABASE \"" + name + "\" WITH (FORCE)").c_str());
        if (PQresultStatus(drop) != PGRES_COMMAND_OK) {
            ok = false;
            if (why)
                *why = PQresultErrorMessage(drop);
        }
        PQclear(drop);
    }
    PQfinish(conn);
    return ok;
#endif
}

}  // namespace dbtest
