#include "storage/DbError.h"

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

// Masks the password of each "pg://user:password@host" in text.
void MaskServerPasswords(std::string& text)
{
    const std::string scheme = "pg://";
    for (std::size_t at = text.find(scheme); at != std::string::npos; at = text.find(scheme, at + 1)) {
        const std::size_t start = at + scheme.size();
        std::size_t end = start;
        while (end < text.size() && !EndsToken(text[end]))
            ++end;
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

// Masks the value of each "password=" parameter in text.
void MaskPasswordParameters(std::string& text)
{
    const std::string key = "password=";
    for (std::size_t at = 0; at + key.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; same && i < key.size(); ++i)
            same = std::tolower(static_cast<unsigned char>(text[at + i])) == key[i];
        if (!same)
            continue;
        const std::size_t start = at + key.size();
        std::size_t end = start;
        while (end < text.size() && !EndsToken(text[end]))
            ++end;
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
// sentence followed by a blank, a quote or the end.
bool EndsName(const std::string& text, std::size_t at)
{
    if (at < text.size() && text[at] == '/')
        return true;
    while (at < text.size() && std::strchr(":,;).", text[at]))
        ++at;
    return at >= text.size() || EndsToken(text[at]);
}

// Masks what follows the fitting part of each cluster's name in text that
// the form does not allow: to the closing quote when the name is quoted,
// else to the next blank.
void MaskClusterNames(std::string& text)
{
    for (std::size_t at = text.find("pg:"); at != std::string::npos; at = text.find("pg:", at + 1)) {
        const char before = at == 0 ? ' ' : text[at - 1];
        if (std::isalnum(static_cast<unsigned char>(before)) || before == '_')
            continue;
        const std::size_t cut = at + FittingLength(std::string_view(text).substr(at));
        if (EndsName(text, cut) || text.compare(cut, 3, "***") == 0 || text.compare(cut + 1, 3, "***") == 0)
            continue;
        std::size_t end = std::string::npos;
        if (before == '"' || before == '\'') {
            const std::size_t close = text.find(before, cut);
            const std::size_t line = text.find('\n', cut);
            if (close != std::string::npos && (line == std::string::npos || close < line))
                end = close;
        }
        if (end == std::string::npos) {
            end = cut;
            while (end < text.size() && !EndsToken(text[end]))
                ++end;
        }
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
    if (server.substr(0, 3) != "pg:")
        return std::string(server);
    std::string masked(server);
    MaskServerPasswords(masked);
    const std::size_t fits = FittingLength(masked);
    return fits == masked.size() ? masked : masked.substr(0, fits) + "***";
}

int DbFail(const char* module, const char* file, int line, const std::string& message, const char* code)
{
    Sink().SetCommErrorInfo(module, file, line, DbMaskPasswords(message).c_str(), code);
    return 0;
}

void DbClearError() { Sink().ClearCommErrorInfo(); }
