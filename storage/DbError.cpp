#include "storage/DbError.h"

#include "platform/text/Cp932.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The error information lives in the base class of the components; one
// object per thread carries the layer's failures into it.
class CDbErrorSink : public CGrauderClass {
public:
    CDbErrorSink() = default;
};

CDbErrorSink& Sink()
{
    thread_local CDbErrorSink sink;
    return sink;
}

bool EndsToken(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '"' || c == '\''; }

// 「 and 」 in the system's text: a masked run ends at either, so that the
// message after a quoted name stays whole.
constexpr char kOpenQuote[] = "\x81\x75";
constexpr char kCloseQuote[] = "\x81\x76";

bool IsJapaneseQuote(const std::string& text, std::size_t at)
{
    return text.compare(at, 2, kOpenQuote) == 0 || text.compare(at, 2, kCloseQuote) == 0;
}

// A mark of a Japanese sentence at `at` (a character boundary): 「」（）、。
// or the full-width blank. A name followed by one ends there.
bool IsSentenceMark(const std::string& text, std::size_t at)
{
    if (at + 1 >= text.size() || static_cast<unsigned char>(text[at]) != 0x81 || text[at + 1] == '\0')
        return false;
    return std::strchr("\x40\x41\x42\x69\x6A\x75\x76", text[at + 1]) != nullptr;
}

// The end of the token that begins at start (a character boundary): the
// first blank, quote or line end, 「 or 」, or the end of the text.
std::size_t TokenEnd(const std::string& text, std::size_t start)
{
    std::size_t end = start;
    while (end < text.size() && !EndsToken(text[end]) && !IsJapaneseQuote(text, end))
        end += std::max<std::size_t>(1, Cp932CharLength(text, end));
    return end;
}

// Whether text holds word at `at` without regard to the case of its ASCII
// letters, beginning a character (not the trail byte of one).
bool HoldsWordAt(const std::string& text, std::size_t at, std::string_view word)
{
    if (at + word.size() > text.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i])
            return false;
    return Cp932IsCharBoundary(text, at);
}

// Masks the password of each "<scheme>://user:password@host" in text (the
// layer's "pg://", libpq's "postgresql://" and "postgres://", any other).
void MaskServerPasswords(std::string& text)
{
    const std::string scheme = "://";
    for (std::size_t at = text.find(scheme); at != std::string::npos; at = text.find(scheme, at + 1)) {
        const std::size_t start = at + scheme.size();
        const std::size_t end = TokenEnd(text, start);
        // The host follows the last '@' of the name (database names carry
        // none); a ':' before it ends the user and begins the password. A
        // password with a space or quote in it runs on to the next '@' of
        // the line: more is masked then, never less.
        std::size_t atSign = end == start ? std::string::npos : text.rfind('@', end - 1);
        if (atSign == std::string::npos || atSign < start) {
            const std::size_t line = text.find('\n', start);
            atSign = text.find('@', start);
            if (atSign != std::string::npos && line != std::string::npos && atSign > line)
                atSign = std::string::npos;
        }
        if (atSign == std::string::npos)
            continue;
        const std::size_t colon = text.find(':', start);
        if (colon == std::string::npos || colon > atSign)
            continue;
        text.replace(colon + 1, atSign - colon - 1, "***");
    }
}

// Masks the value of each "password" parameter in text, in any of libpq's
// ways to write one: "password=x", "password = x", "password='p w'" (a
// quoted value, '\' taking the next character with it).
void MaskPasswordParameters(std::string& text)
{
    const std::string_view key = "password";
    const auto blanks = [&](std::size_t i) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        return i;
    };
    for (std::size_t at = 0; at + key.size() <= text.size(); ++at) {
        if (!HoldsWordAt(text, at, key))
            continue;
        std::size_t start = blanks(at + key.size());
        if (start >= text.size() || text[start] != '=')
            continue;
        start = blanks(start + 1);
        std::size_t end;
        if (start < text.size() && text[start] == '\'') {
            // To the closing quote; one that is missing runs to the line's
            // end, or to 「 or 」.
            end = ++start;
            while (end < text.size() && text[end] != '\'' && text[end] != '\n' && !IsJapaneseQuote(text, end)) {
                if (text[end] == '\\' && end + 1 < text.size())
                    ++end;
                end += std::max<std::size_t>(1, Cp932CharLength(text, end));
            }
        } else {
            end = TokenEnd(text, start);
        }
        if (end > start)
            text.replace(start, end - start, "***");
        at = start;
    }
}

bool IsHostChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}
bool IsServiceChar(char c) { return IsHostChar(c) || c == '_'; }
bool IsAddressChar(char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the leading part of a cluster's name (name begins with
// "pg:") that its form allows: "pg:" and a service, or "pg://", a host name
// or an IPv6 address in brackets, ':' and a port. A user before the host
// ("user@", or "user:***@" once its password is masked) counts too: such a
// name is refused, but the user does no harm shown.
std::size_t FittingLength(std::string_view name)
{
    std::size_t i = 3;
    const auto skip = [&](bool (*fits)(char)) {
        while (i < name.size() && fits(name[i]))
            ++i;
    };
    if (name.substr(3, 2) != "//") {
        skip(IsServiceChar);
        return i;
    }
    i = 5;
    skip(IsHostChar);
    if (name.substr(i, 4) == ":***")
        i += 4;
    if (i < name.size() && name[i] == '@')
        ++i;
    else
        i = 5;
    if (i < name.size() && name[i] == '[') {
        ++i;
        skip(IsAddressChar);
        if (i >= name.size() || name[i] != ']')
            return i;
        ++i;
    } else {
        skip(IsHostChar);
    }
    if (i < name.size() && name[i] == ':') {
        ++i;
        skip(IsDigit);
    }
    return i;
}

// Whether the text at `at` goes on as a message does after a name: the end,
// a blank or quote, a database after '/' (".../bop1"), or marks of the
// sentence followed by a blank, a quote or the end; or a mark of a Japanese
// sentence.
bool EndsName(const std::string& text, std::size_t at)
{
    if (at < text.size() && text[at] == '/')
        return true;
    while (at < text.size() && std::strchr(":,;).", text[at]))
        ++at;
    return at >= text.size() || EndsToken(text[at]) || IsSentenceMark(text, at);
}

// Masks what follows the fitting part of each cluster's name in text ("pg:"
// in any case) that the form does not allow: to the closing quote when the
// name is quoted (' " or 「」), else to the end of its token.
void MaskClusterNames(std::string& text)
{
    for (std::size_t at = 0; at + 3 <= text.size(); ++at) {
        if (!HoldsWordAt(text, at, "pg:"))
            continue;
        // The character before the name; a double-byte one is a Japanese
        // quote or other text, never a letter of a longer word.
        char before = ' ';
        bool japaneseQuote = false;
        if (at > 0) {
            const std::size_t prev = Cp932CharStart(text, at - 1);
            if (Cp932CharLength(text, prev) == 2)
                japaneseQuote = text.compare(prev, 2, kOpenQuote) == 0;
            else
                before = text[at - 1];
        }
        if (std::isalnum(static_cast<unsigned char>(before)) || before == '_')
            continue;
        const std::size_t cut = at + FittingLength(std::string_view(text).substr(at));
        if (EndsName(text, cut) || text.compare(cut, 3, "***") == 0 || text.compare(cut + 1, 3, "***") == 0)
            continue;
        std::size_t end = std::string::npos;
        if (before == '"' || before == '\'' || japaneseQuote) {
            const std::size_t close = japaneseQuote ? text.find(kCloseQuote, cut) : text.find(before, cut);
            const std::size_t line = text.find('\n', cut);
            if (close != std::string::npos && (line == std::string::npos || close < line))
                end = close;
        }
        if (end == std::string::npos)
            end = TokenEnd(text, cut);
        text.replace(cut, end - cut, "***");
    }
}

}  // namespace

std::string DbMaskPasswords(const std::string& text)
{
    std::string masked = text;
    MaskServerPasswords(masked);
    MaskPasswordParameters(masked);
    MaskClusterNames(masked);
    return masked;
}

std::string DbServerForMessage(std::string_view server)
{
    const std::string name(server);
    if (!HoldsWordAt(name, 0, "pg:")) {
        // A folder's name: whole, unless it is a server's name of another
        // form (a URI, libpq's parameters), quoted up to its mark.
        const std::size_t uri = name.find("://"), parameter = name.find('=');
        if (uri == std::string::npos && parameter == std::string::npos)
            return name;
        const std::size_t mark = uri < parameter ? uri + 3 : parameter + 1;
        return name.substr(0, mark) + "***";
    }
    std::string masked(server);
    MaskServerPasswords(masked);
    const std::size_t fits = FittingLength(masked);
    return fits == masked.size() ? masked : masked.substr(0, fits) + "***";
}

namespace {

// What a message says of a save's outcome, in the system's text.
constexpr char kNotMade[] = "この保存はされていません。";
constexpr char kUnknown[] = "保存がされたかどうか分かりません";

// The parts of the last failure the layer recorded on this thread, and the
// message they were joined into (to tell whether it is still the last).
struct LastFailure {
    DbFailure parts;
    std::string message;
};

LastFailure& Last()
{
    thread_local LastFailure last;
    return last;
}

// The saves under way on this thread: how many scopes are open, and whether
// the innermost one's save has committed.
struct SaveState {
    int depth = 0;
    bool committed = false;
};

SaveState& Saves()
{
    thread_local SaveState state;
    return state;
}

int Record(const char* module, const char* file, int line, DbFailure failure, std::string message)
{
    if (!failure.code)
        failure.code = DbCode::kEngine;
    message = DbMaskPasswords(message);
    for (std::string* part : {&failure.text, &failure.advice, &failure.reason})
        *part = DbMaskPasswords(*part);
    Sink().SetCommErrorInfo(module, file, line, message.c_str(), failure.code);
    Last().parts = std::move(failure);
    Last().message = std::move(message);
    return 0;
}

}  // namespace

std::string DbFailure::Joined() const
{
    std::string joined = text;
    if (outcome == DbSaveOutcome::NotMade)
        joined += kNotMade;
    joined += advice;
    if (!reason.empty())
        joined += "\n（" + reason + "）";
    return joined;
}

int DbFail(const char* module, const char* file, int line, DbFailure failure)
{
    if (failure.outcome == DbSaveOutcome::None && DbSaveScope::Saving() &&
        std::strcmp(failure.code ? failure.code : "", DbCode::kOutcomeUnknown) != 0)
        failure.outcome = DbSaveOutcome::NotMade;
    std::string message = failure.Joined();
    return Record(module, file, line, std::move(failure), std::move(message));
}

int DbFail(const char* module, const char* file, int line, const std::string& message, const char* code)
{
    DbFailure failure;
    failure.code = code;
    failure.text = message;
    // A message that tells the save's outcome already (one recorded again
    // as it was) is not told it twice.
    if (message.find(kNotMade) != std::string::npos || message.find(kUnknown) != std::string::npos)
        return Record(module, file, line, std::move(failure), message);
    return DbFail(module, file, line, std::move(failure));
}

DbFailure DbLastFailure()
{
    const CCommErrorInfo now = CommCreateErrorInfo();
    const LastFailure& last = Last();
    if (!now.IsError() || !last.parts.code || last.message != now.message.GetString() ||
        std::strcmp(last.parts.code, now.code.GetString()) != 0)
        return DbFailure();
    return last.parts;
}

void DbClearError() { Sink().ClearCommErrorInfo(); }

bool DbFailedSince(unsigned long long mark) { return CommErrorSerial() != mark; }

DbSaveScope::DbSaveScope() : m_outerCommitted(Saves().committed)
{
    ++Saves().depth;
    Saves().committed = false;
}

DbSaveScope::~DbSaveScope()
{
    --Saves().depth;
    Saves().committed = m_outerCommitted;
}

bool DbSaveScope::Saving() { return Saves().depth > 0 && !Saves().committed; }

void DbSaveScope::NoteCommitted()
{
    if (Saves().depth > 0)
        Saves().committed = true;
}
