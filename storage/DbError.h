#pragma once
// Error codes of the database layer and the one place that records them.
//
// Every failure of the layer is recorded as the thread's last error
// information (CommCreateErrorInfo, values/version/GrauderClass.h) with one of
// the codes below, so that callers tell failures apart by the code text, as
// the link program does with "ESD040". Messages name files, tables, columns
// and item IDs, and never hold an item value, a password or a personal
// number. Those of the failures a user or an administrator meets and mends
// (a server folder, a database file, a key file, the operating system's
// access) reach the user in message boxes: they are Japanese, in the
// system's text (CP932), with the C library's reason in the user's language
// where there is one, and say what to do. The others are faults of the
// program itself (SQL, schema, a call in the wrong state) and stay English.

#include "values/version/GrauderClass.h"

#include <string>
#include <string_view>

namespace DbCode {
// Data management: records and their locks.
inline constexpr const char* kInUseOther = "ESD010";   // record locked by another process
inline constexpr const char* kChanged = "ESD011";      // record changed by another program since it was read
inline constexpr const char* kInUseSelf = "ESD020";    // record locked by another lock of this process
inline constexpr const char* kExists = "ESD030";       // a record of that key exists already
inline constexpr const char* kDeleted = "ESD040";      // no such record (deleted)
inline constexpr const char* kNoDatabase = "ESD050";   // the database is not on the server
inline constexpr const char* kNoServer = "ESD060";     // the server folder does not exist
inline constexpr const char* kBadName = "ESD070";      // a name or key that the layer refuses
inline constexpr const char* kNotOpen = "ESD080";      // an operation before the open or connect it needs
inline constexpr const char* kBusy = "ESD090";         // another program's write held the database past the wait
// The server or the disk refused or failed a statement (the layer's words
// for the engine's reason).
inline constexpr const char* kNoAnswer = "ESD100";         // the server stayed silent past the wait; dropped
inline constexpr const char* kOutcomeUnknown = "ESD101";   // the commit was sent, its answer never came
inline constexpr const char* kStatementTimeout = "ESD110"; // the server's statement_timeout ended the statement
inline constexpr const char* kCanceled = "ESD111";         // another session cancelled the statement
inline constexpr const char* kDiskFull = "ESD112";         // the server's disk, or the desktop's, is full
inline constexpr const char* kServerResources = "ESD113";  // the server is out of memory or another resource
inline constexpr const char* kServerRule = "ESD114";       // a constraint or trigger of the server refused it
// A cluster that does not let the connection in, told by the cause.
inline constexpr const char* kPassFileMode = "ESD200";    // the password file is not used: others may read it
inline constexpr const char* kCertificate = "ESD201";     // the server answers; its certificate could not be checked
inline constexpr const char* kRoleNoLogin = "ESD202";     // the role may not log in
inline constexpr const char* kConnectLimit = "ESD203";    // the database, role or server is at its connection limit
inline constexpr const char* kHostNotLetIn = "ESD204";    // pg_hba.conf has no line for this computer's address
inline constexpr const char* kNoAccess = "ESD310";     // the operating system denies access
inline constexpr const char* kNotDatabase = "ESD320";  // the file is not a database of ours
inline constexpr const char* kEngine = "ESD900";       // any other failure of the engine
// Enciphered columns and passwords.
inline constexpr const char* kKeyMissing = "ESE010";  // the key file of the database is missing
inline constexpr const char* kKeyUnsafe = "ESE020";   // the key file is readable by others or malformed
inline constexpr const char* kDecipher = "ESE030";    // a stored value does not decipher with the key
inline constexpr const char* kCrypto = "ESE040";      // libsodium failed (start-up, memory)
// Data-model base.
inline constexpr const char* kOpenFailed = "ESA010";   // a group model's stored data could not be read
inline constexpr const char* kSchema = "ESA020";       // registered tables and catalogue do not agree
inline constexpr const char* kWriteFailed = "ESA030";  // a write of the record failed; it is rolled back
inline constexpr const char* kCatalogue = "ESA040";    // the item catalogue is missing or malformed
inline constexpr const char* kUsage = "ESA050";        // an operation in the wrong state (no key, no group)
inline constexpr const char* kNewerSchema = "ESA060";  // written by a newer version: read only
inline constexpr const char* kUnreadRows = "ESA070";       // a save would delete rows it did not read
inline constexpr const char* kRewriteNotOwner = "ESA071";  // a rewrite owed skipped: not the table's owner
}  // namespace DbCode

// Records a failure as the thread's last error information and returns 0, so
// that a failing operation can end with `return DbFail(...)`.
int DbFail(const char* module, const char* file, int line, const std::string& message, const char* code);

// The text with every password it may carry masked: the password of a
// server name "<scheme>://user:password@host" (the layer's "pg://", libpq's
// "postgresql://" and any other), the value of a "password" parameter
// ("password=x", "password = x", "password='p w'") and whatever follows the
// service, host or port of a cluster's name "pg:..." (in any case) where the
// name's form allows nothing more (a password after "pg:service:") read
// "***". A masked run ends at a blank, a quote, the line's end, 「 or 」, so
// that the message after the name stays whole. Every message of the layer
// goes through it.
std::string DbMaskPasswords(const std::string& text);

// A server name as a message quotes it: a folder, and a cluster's name that
// has the form the layer accepts, as given; of any other cluster's name
// ("pg:" in any case) the part up to its first character the form refuses,
// then "***" (of "pg:office:secret", "pg:office***"); of a folder's name
// that holds "://" or "=" (a server's name of libpq's forms), the part up to
// that mark, then "***" ("postgresql://***"). A password typed into the name
// never shows.
std::string DbServerForMessage(std::string_view server);

// Forgets the thread's last error information.
void DbClearError();

#define DB_FAIL(module, message, code) DbFail(module, __FILE__, __LINE__, (message), (code))
