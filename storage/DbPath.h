#pragma once
// Servers and their files. A server is named in one of two ways:
//
//   a data folder                the embedded engine (SQLite), below
//   pg:<service>                 a PostgreSQL cluster: a service of libpq's
//                                connection service file
//   pg://host[:port]             a PostgreSQL cluster on that host
//
// On a cluster every business-operator database is a database of the cluster
// of the same name, and the common database is the database "vanta_common"
// (ArnwPostgres.cpp). In a data folder every business-operator database is
// one SQLite file with its companions:
//
//   <server>/common.db            the common database (list of databases)
//   <server>/<database>.db        a business-operator database
//
// Record locks are bytes of the database file itself (PravDataManage.h).
//
// The layer makes the files of a server for their owner only (0600) and a
// server folder it makes 0700. The key of a database's enciphered columns is
// not in the server folder: it lies in a key folder (DbKeyPlace.h), by the
// key ID the database records of itself ("KeyID" in its VqMeta), so a copied
// server folder does not open its enciphered columns:
//
//   <key folder>/<key ID>.key   32 bytes, 0600 (0640 in a shared folder)
//
// The key folder is the user's own, or the machine's that a group shares;
// VANTA_KEY_DIR names another one (tests, a machine that keeps keys apart).
//
// Paths inside the system are CP932; the file system gets their UTF-8 form.

#include "storage/DbError.h"

#include <string>
#include <string_view>

// True when server names a PostgreSQL cluster ("pg:" and what follows);
// any other server is a data folder.
bool DbIsClusterServer(std::string_view server);
// The database of a cluster that holds its common database.
const char* DbClusterCommonDatabase();
// True when name may be a database of a cluster: what DbIsDatabaseName
// allows, at most 63 characters (the server's limit), and none of the
// server's own databases (postgres, template0, template1).
bool DbClusterAllowsName(std::string_view name);
// Checks that a data folder exists and may be entered and lies on this
// machine's own disks; false with "ESD060", "ESD310" or "ESD070" recorded
// for module otherwise. A folder's name that is a server's name of another
// form (holding "://" or "=", or "PG:" in capitals) is refused first
// ("ESD070"), quoted as DbServerForMessage quotes it.
bool DbCheckServerFolder(const std::string& folder, const char* module);
// How the settings name a cluster, for the messages that refuse a name:
// "「pg:」に続けてサービス名（例「pg:office」）か、…".
std::string DbClusterNameAdvice();
// Refuses a folder on a network file system (NFS, SMB/CIFS and the like):
// the engine's write-ahead log needs memory that the programs of one
// machine share, and its locks do not hold over such a file system, so
// programs of several desktops on one database file would corrupt it.
// False with "ESD070" and a message that names the folder and says that
// desktops share a PostgreSQL server; true for a folder whose file system
// cannot be told (left to the engine).
bool DbCheckLocalFolder(const std::string& folder, const char* module);
// True for the file-system types (statfs's f_type) of network file systems.
bool DbIsNetworkFileSystem(long type);
// The file-system type of a folder (native path) as statfs gives it, -1 when
// it cannot be told. Tests put an answer of their own in its place (null
// puts statfs back).
using DbFileSystemProbe = long (*)(const std::string& nativeFolder);
void DbSetFileSystemProbe(DbFileSystemProbe probe);
// The message of a database file that the operating system keeps this user
// from (ESD310).
std::string DbNoAccessToDatabaseText(const std::string& databaseFile);
// The message of a data folder this user may not write in (ESD310): the
// engine makes its files beside a database it opens, so a data folder
// does not open for reading only.
std::string DbReadOnlyFolderText(const std::string& folder);
// The message of a server without its common database (ESD050): a data
// folder without common.db, a cluster without vanta_common. It is made with
// the server's first business-operator database; the demo's command that
// makes one on that server is named, the server quoted for the shell where
// it needs to be.
std::string DbNoCommonDatabaseText(const std::string& server);
// The failures of an operation that a user meets, each in the user's words
// with what to do (DbFailure, DbError.h). saving: a failure of a save (the
// write of one record; also whatever fails inside a DbSaveScope): told as a
// save not made, with "save again", else as an operation to do again.
// database is named as messages name it (the file, or server/database).
//
// Another program's write held the database longer than this one waits
// (ESD090).
DbFailure DbBusyFailure(const std::string& database, bool cluster, int seconds, bool saving);
// The server ended the connection under a statement (ESD060: a restart, an
// administrator, a lost network); reason: the server's or libpq's words.
DbFailure DbConnectionLostFailure(const std::string& database, bool saving, const std::string& reason);
// The server stayed silent past the wait for its answer (ESD100): the
// connection was dropped.
DbFailure DbNoAnswerFailure(const std::string& database, bool saving, int seconds);
// The program gave up waiting for the server (ESD102: its user, through
// the program's watch of the waits, DbWait.h): the connection was dropped,
// or (connecting) never made.
DbFailure DbGivenUpFailure(const std::string& database, bool saving, bool connecting = false);
// A commit was sent but its answer never came (ESD101): whether the write
// was made is not known; a save's record is to be opened again to see.
DbFailure DbOutcomeUnknownFailure(const std::string& database, bool saving);
// The server refused a statement for a reason of its own: the time limit of
// its statements (ESD110), a cancel by another session or an administrator
// (ESD111), a full disk of the server or of this computer (ESD112; cluster
// tells which), the server out of memory or another of its limits (ESD113),
// a constraint or trigger of the server (ESD114), a disk of the server or of
// the data folder that fails to read or write (ESD115), a right the
// session's role lacks (ESD310; role names it).
DbFailure DbStatementTimeoutFailure(const std::string& database, bool saving, long long milliseconds);
DbFailure DbCanceledFailure(const std::string& database, bool saving);
DbFailure DbDiskFullFailure(const std::string& database, bool cluster, bool saving);
DbFailure DbServerResourcesFailure(const std::string& database, bool saving);
DbFailure DbServerRuleFailure(const std::string& database, bool saving);
DbFailure DbIoFailure(const std::string& database, bool cluster, bool saving);
DbFailure DbNoPrivilegeFailure(const std::string& database, const std::string& role, bool saving);
// Checks a server of either kind: the folder as above, a cluster by asking
// it whether it answers ("ESD060" when it cannot be reached, "ESD070" for a
// name that names no cluster), once per program for a cluster that answered.
bool DbCheckServer(const std::string& server, const char* module);

// The UTF-8 form of a CP932 path; the bytes unchanged when they are not CP932.
std::string DbNativePath(std::string_view cp932Path);

// True when name may name a database: 1 to 64 characters of ASCII letters,
// digits, '_' and '-', not starting with '-'. The name becomes a file name, so
// nothing else is let through.
bool DbIsDatabaseName(std::string_view name);

// True when name is an SQL identifier the layer quotes: an ASCII letter or '_'
// followed by letters, digits and '_', at most 63 characters.
bool DbIsIdentifier(std::string_view name);

// server + "/" + file.
std::string DbJoin(const std::string& server, const std::string& file);

// "<server>/<database>.db" and its companions.
std::string DbDatabaseFile(const std::string& server, const std::string& database);
// The folder of the keys (DbKeyPlacement, DbKeyPlace.h) and the key file of
// a key ID (32 hexadecimal digits).
std::string DbKeyFolder();
std::string DbKeyFileOfId(const std::string& keyId);
bool DbIsKeyId(std::string_view keyId);
// The key file a database of the older layout kept beside itself.
std::string DbLegacyKeyFile(const std::string& databaseFile);
std::string DbCommonFile(const std::string& server);

// 1 when the folder exists, 0 when it does not, -1 when access is denied.
int DbFolderState(const std::string& folder);
// 1 when the file exists, 0 when it does not, -1 when access is denied.
int DbFileState(const std::string& file);

// The login name of a user ID as the system's user database gives it (in
// the system's character set), or the ID's number when it has no entry.
std::string DbLoginName(unsigned long uid);
