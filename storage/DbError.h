#pragma once
// Error codes of the database layer and the one place that records them.
//
// Every failure of the layer is recorded as the thread's last error
// information (CommCreateErrorInfo, values/version/GrauderClass.h) with one of
// the codes of storage/DbCodes.def, so that callers tell failures apart by the
// code (DbCode::kDeleted, "ESD040"), never by the text. Messages name files,
// tables, columns and item IDs, and never hold an item value, a password or a
// personal number. Those of the failures a user or an administrator meets and
// mends (a server folder, a database file, a key file, the operating system's
// access, a server that refuses or fails) reach the user in message boxes:
// they are Japanese, in the system's text (CP932), say what happened and what
// to do, and give the engine's, the server's or the C library's own reason
// after them (DbFailure). The others are faults of the program itself (SQL,
// schema, a call in the wrong state) and stay English.

#include "values/version/GrauderClass.h"

#include <string>
#include <string_view>

// The codes, made from their one list (storage/DbCodes.def): DbCode::kBusy
// is "ESD090". What each means is said there and in docs/database.md.
namespace DbCode {
#define DB_CODE(code, name, meaning) inline constexpr const char* name = code;
#include "storage/DbCodes.def"
#undef DB_CODE
}  // namespace DbCode

// What a failure of a save under way comes to, where the failure is told.
enum class DbSaveOutcome {
    None,     // no save is under way, or the text says it
    NotMade,  // nothing of the save was stored
    Unknown,  // the commit was sent and its answer never came
};

// A failure as the layer tells it, in parts that are joined only where it is
// shown: what happened, what it means for a save under way, what to do, and
// the engine's or the server's own reason (its primary message, never a
// statement, a value or a detail line). Joined() is the error information's
// message: the text, "この保存はされていません。" for a save not made, the
// advice, then the reason in brackets on a line of its own.
struct DbFailure {
    const char* code = nullptr;
    std::string text;
    std::string advice;
    std::string reason;
    DbSaveOutcome outcome = DbSaveOutcome::None;

    std::string Joined() const;
};

// Records a failure as the thread's last error information and returns 0, so
// that a failing operation can end with `return DbFail(...)`. Inside a save
// (DbSaveScope) that has not committed, a failure that says nothing of the
// save is told as a save not made.
int DbFail(const char* module, const char* file, int line, DbFailure failure);
// The same for a failure of one text (its whole message).
int DbFail(const char* module, const char* file, int line, const std::string& message, const char* code);

// The parts of the thread's last failure, as the layer recorded it; a failure
// of one text has only its text. Empty (no code) when the last error
// information is not the layer's own (another library recorded one since,
// or none is recorded).
DbFailure DbLastFailure();

// A save under way on this thread, from before its database opens to after
// its commit: every failure recorded meanwhile is a failure of the save and
// is told as one (DbFail), until the save's outermost commit succeeds
// (NoteCommitted, called by the session). Scopes nest; the innermost counts.
class DbSaveScope {
public:
    DbSaveScope();
    ~DbSaveScope();
    DbSaveScope(const DbSaveScope&) = delete;
    DbSaveScope& operator=(const DbSaveScope&) = delete;

    // True while a save is under way and has not committed.
    static bool Saving();
    // The save's commit succeeded: what fails after it is no failure of it.
    static void NoteCommitted();

private:
    bool m_outerCommitted;
};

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

// Whether a failure was recorded on this thread after mark, a
// CommErrorSerial() taken as an operation began. The thread's last error
// may be of an earlier operation: only one recorded since belongs to this
// one.
bool DbFailedSince(unsigned long long mark);

#define DB_FAIL(module, message, code) DbFail(module, __FILE__, __LINE__, (message), (code))
#define DB_FAILURE(module, failure) DbFail(module, __FILE__, __LINE__, (failure))
