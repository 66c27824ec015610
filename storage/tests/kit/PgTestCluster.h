#pragma once
// The throwaway PostgreSQL cluster of a test program.
//
// Made and started on first use, once per program: initdb of the Debian
// package into a folder of the build tree (VANTA_PG_TEST_DIR, else /tmp),
// then pg_ctl start, listening only on a Unix socket in that folder (no TCP
// port). A watchdog process stops the server and removes the folder when the
// program ends, however it ends (a failed test, a crash, a kill by CTest).
//
// Run as root, the server runs as an unprivileged user (initdb refuses
// root): VANTA_PG_USER, else "vanta-pgtest" when it exists (scripts/test.sh
// makes it), else "nobody"; the folder is given to that user. A folder of the
// build tree that the user cannot reach, or whose socket path would be too
// long, gives way to one under /tmp.
//
// The client authenticates by peer (its login name is the cluster's superuser);
// the role "vanta_pw" signs in with a password (scram-sha-256), for the tests
// of credentials. The services of the connection service file (PGSERVICEFILE,
// set for the program):
//
//   vanta_test      the cluster as this login
//   vanta_pw        the cluster as vanta_pw
//   vanta_nowhere   a socket folder with no server in it
#include <string>
#include <vector>

namespace dbtest {

class PgTestCluster {
public:
    // The cluster of this program, started on the first call.
    static PgTestCluster& Get();

    bool Ok() const { return m_ok; }
    // True when this machine cannot have the cluster at all: the build has
    // no PostgreSQL engine (libpq-dev missing) or the server's programs
    // (Debian package postgresql) are not installed. The tests then skip
    // their PostgreSQL cases, saying why; any other failure to start fails them.
    bool Unavailable() const { return m_unavailable; }
    // Why the cluster did not start, with the end of its log.
    const std::string& Why() const { return m_why; }
    // The server name of the service vanta_test.
    static std::string Server() { return "pg:vanta_test"; }
    const std::string& Folder() const { return m_folder; }

    // Drops every database the tests made, so that a test starts on an empty
    // cluster; false with why when that fails.
    bool Reset(std::string* why = nullptr);
    // Runs one SQL command as the superuser on the database postgres.
    bool Admin(const std::string& sql, std::string* why = nullptr);
    // Restarts the server (pg_ctl restart, fast: every session ended), as an
    // administrator's restart does; false with why when it does not come back.
    bool Restart(std::string* why = nullptr);
    // Begins a smart shutdown (pg_ctl stop -m smart, not waited for): the
    // server lets no new connection in ("the database system is shutting
    // down", 57P03) and stops when its last session ends. Restart brings it
    // back.
    bool BeginSmartShutdown(std::string* why = nullptr);
    // Lets the cluster in over TCP as well, with TLS, as an office's server
    // (once; later calls answer the same): a certificate for the name
    // "localhost" made with openssl, the server listening on a loopback
    // address of its own (127.x.y.z, port 5432), pg_hba.conf letting
    // vanta_pw in from the loopback network only over TLS with its
    // password. The services then:
    //
    //   vanta_tls         localhost at that address, verify-full, the root
    //                     certificate at hand (connects)
    //   vanta_tls_addr    the address itself as host, verify-full (the
    //                     certificate names localhost)
    //   vanta_tls_noroot  as vanta_tls, sslrootcert a file that is not there
    //   vanta_tls_plain   as vanta_tls without TLS (sslmode disable)
    //
    // False with why when it cannot (no openssl, no address to listen on);
    // the cluster is then as before. *address is the address listened on.
    bool EnableTls(std::string* address, std::string* why);
    // Lets the cluster in over TCP from a network of a test's own (a network
    // namespace whose link to this machine the test can cut), as an office's
    // desktops come in: the server also listens on address (port 5432; an
    // address of this machine, the test's end of the link), and pg_hba.conf
    // lets this login in from the network client (127.0.0.0/8; one address
    // as 169.254.7.2/32) without a password or TLS, nothing but the test's
    // link reaching the address. The service then:
    //
    //   vanta_at_<address>   the cluster at that address as this login
    //                        (dots and colons as _), sslmode disable: the
    //                        TLS rule would ask a host that is not this
    //                        machine for verify-full
    //
    // *service is its name. Every call restarts the server (its sessions
    // end). False with why when the server does not come back listening
    // there; the cluster is then as before.
    // With passwordRole ("vanta_pw", after EnableTls) it is that role that
    // is let in from client, with its password over TLS, and the service
    // <role>_at_<address> connects as it with sslmode require.
    bool ListenOn(const std::string& address, const std::string& client, std::string* service, std::string* why,
                  const std::string& passwordRole = std::string());
    // Undoes ListenOn (the server restarted): a server that listens on an
    // address no longer there (its link removed) would not start again
    // unless it had another to listen on.
    bool StopListeningOn(const std::string& address, std::string* why = nullptr);

    PgTestCluster(const PgTestCluster&) = delete;
    PgTestCluster& operator=(const PgTestCluster&) = delete;

private:
    PgTestCluster();
    ~PgTestCluster();
    bool Start();
    // Runs pg_ctl with args as the server's user; false with why (the
    // tool's and the server's logs) when it fails.
    bool PgCtl(const std::vector<std::string>& args, std::string* why);
    // Adds lines to postgresql.conf and pg_hba.conf and restarts the server;
    // where they do not let it start (where: what it was to listen on), puts
    // the files back as they were and starts it again; false with why then.
    bool AddSettings(const std::string& conf, const std::string& hba, const std::string& where, std::string* why);

    bool m_ok = false;
    bool m_unavailable = false;
    std::string m_why;
    std::string m_folder;
    int m_watchdog = -1;  // write end of the watchdog's pipe
    int m_watchdogPid = -1;
    std::string m_tlsAddress;  // the loopback address of EnableTls, once it ran
    struct Listening {
        std::string address;
        std::string hbaLine;
    };
    std::vector<Listening> m_listening;  // of ListenOn
    // The listen_addresses line of the addresses of EnableTls and ListenOn,
    // with extra among them.
    std::string ListenLine(const std::string& extra) const;
};

}  // namespace dbtest
