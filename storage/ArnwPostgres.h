#pragma once
// How a server name of a PostgreSQL cluster becomes a connection (libpq).
// Not part of the layer's interface; the session and the tests use it.
//
//   pg:<service>       service=<service>: host, port, user, TLS and the rest
//                      come from libpq's connection service file
//                      (PGSERVICEFILE, ~/.pg_service.conf, the system's one)
//   pg://host[:port]   host and port; the user is the login name (or PGUSER)
//
// Every connection names its database (dbname) and client_encoding UTF8,
// and, unless the service or PGAPPNAME names one, the application name
// "<program>[<process ID>] <login>@<host>" (ArnwPgApplicationName), by
// which another desktop is told who holds a record; a pg:// connection gives
// up after 10 seconds (connect_timeout), a service one as the service says
// (else after 10).
// No password is ever part of a server name or of the settings: libpq finds
// it in its password file (PGPASSFILE or ~/.pgpass, refused by libpq when
// others may read it), or the server does not ask (peer, certificates).
//
// TLS: a host that is not this machine (a Unix socket, localhost, 127.x.x.x,
// ::1) is connected with sslmode=verify-full unless the service or the
// environment (PGSSLMODE) names a mode of its own that is not one of the
// non-committal modes allow and prefer.

#include <string>
#include <string_view>
#include <vector>

// The seconds a connection may take unless its service says otherwise.
inline constexpr int kArnwPgConnectSeconds = 10;

// True when this build has the PostgreSQL engine (built with libpq); without
// it a server named as a cluster is refused with a message that says so.
bool ArnwHasPostgres();
// The round trips this process has made to servers on the connections of
// the layer: each statement or question waited for, and each run of
// statements sent ahead together (connecting not counted). For the
// benchmarks; 0 without the engine.
long long ArnwPgRoundTrips();

// How long a connection waits for each answer of the server, from the
// last bytes that came, before it takes the server for gone and drops the
// connection ("ESD100"; "ESD101" when it was a commit's answer): the wait
// of a write for its locks (ArnwWriteWaitMilliseconds) and a margin of 30
// seconds. Tests shorten the margin; 0 gives the 30 seconds back.
int ArnwPgAnswerWaitMilliseconds();
void ArnwPgSetAnswerMarginMilliseconds(int milliseconds);

struct CArnwPgTarget {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    void Set(const std::string& key, const std::string& value);
    // The value given for key; empty when none.
    std::string Get(const std::string& key) const;
};

// The connection parameters of a cluster's server name and a database;
// false with why set when the name is not of one of the two forms.
bool ArnwPgTarget(const std::string& server, const std::string& database, CArnwPgTarget& target, std::string& why);

// The application name of this program's connections: its name and process
// ID, the login name of its user and the computer's host name,
// "Tavrix[4242] kaori@desk3", in
// the printable ASCII that the server keeps ('?' for anything else) and cut
// to the 63 bytes it keeps.
std::string ArnwPgApplicationName();
// The parts of an application name of that form (the process ID 0 where the
// name has none, as an older build's); false (the parts empty) for a name of
// any other form.
bool ArnwPgSplitApplicationName(const std::string& name, std::string& program, std::string& login, std::string& host,
                                long* pid = nullptr);

// True when every host of a libpq host (or hostaddr) list is this machine.
bool ArnwPgIsLocal(std::string_view hosts);

// The sslmode a connection must be given, from its host and hostaddr lists
// and the sslmode that libpq resolved (from the service, the environment or
// its default "prefer"); empty when the resolved one stands.
std::string ArnwPgSslModeToForce(const std::string& host, const std::string& hostaddr, const std::string& sslmode);

// "?" parameters of the layer's SQL as PostgreSQL's "$1", "$2", ...; texts
// in single quotes and names in double quotes are left alone. *count is the
// number of parameters.
std::string ArnwPgNumberParameters(std::string_view sql, int* count);
