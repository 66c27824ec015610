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

    PgTestCluster(const PgTestCluster&) = delete;
    PgTestCluster& operator=(const PgTestCluster&) = delete;

private:
    PgTestCluster();
    ~PgTestCluster();
    bool Start();

    bool m_ok = false;
    bool m_unavailable = false;
    std::string m_why;
    std::string m_folder;
    int m_watchdog = -1;  // write end of the watchdog's pipe
    int m_watchdogPid = -1;
};

}  // namespace dbtest
