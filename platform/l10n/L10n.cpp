#include "platform/l10n/L10n.h"

#include "platform/fs/FsFile.h"
#include "platform/text/Convert.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

struct Catalogue {
    std::unordered_map<std::string, CString> codes;
    std::unordered_map<std::string, CString> keys;
};

std::mutex g_mutex;
std::shared_ptr<const Catalogue> g_catalogue;

std::shared_ptr<const Catalogue> Current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_catalogue;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void SkipBlanks(std::string_view s, std::size_t& i)
{
    while (i < s.size() && IsBlank(s[i]))
        ++i;
}

// A quoted UTF-8 text with the escapes \\ \" \n \r \t, given back as CP932.
bool ReadQuoted(std::string_view s, std::size_t& i, CString& out, std::string& why)
{
    if (i >= s.size() || s[i] != '"') {
        why = "a quoted text was expected after =";
        return false;
    }
    std::string raw;
    for (++i;; ++i) {
        if (i >= s.size()) {
            why = "the closing quote is missing";
            return false;
        }
        char c = s[i];
        if (c == '"')
            break;
        if (c == '\\') {
            if (++i >= s.size()) {
                why = "the closing quote is missing";
                return false;
            }
            switch (s[i]) {
            case '\\': c = '\\'; break;
            case '"': c = '"'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 't': c = '\t'; break;
            default: why = std::string("unknown escape \\") + s[i]; return false;
            }
        }
        raw += c;
    }
    ++i;
    std::string cp932;
    if (!Utf8ToCp932(raw, cp932)) {
        why = "the text is not UTF-8 or holds a character that CP932 lacks";
        return false;
    }
    out = CString(cp932.data(), static_cast<int>(cp932.size()));
    return true;
}

bool Parse(std::string_view text, const std::string& file, Catalogue& cat, L10nError& err)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        err = L10nError{file, lineNo, why};
        return false;
    };
    while (!text.empty()) {
        ++lineNo;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::size_t i = 0;
        SkipBlanks(line, i);
        if (i == line.size() || line[i] == '#')
            continue;
        std::size_t wordEnd = i;
        while (wordEnd < line.size() && !IsBlank(line[wordEnd]))
            ++wordEnd;
        std::string_view kind = line.substr(i, wordEnd - i);
        if (kind != "code" && kind != "key")
            return fail("a line starts with code or key");
        i = wordEnd;
        SkipBlanks(line, i);
        std::size_t nameStart = i;
        while (i < line.size() && !IsBlank(line[i]) && line[i] != '=')
            ++i;
        std::string name(line.substr(nameStart, i - nameStart));
        if (name.empty())
            return fail("the " + std::string(kind) + " name is missing");
        for (unsigned char c : name)
            if (c < 0x21 || c > 0x7E)
                return fail("a " + std::string(kind) + " name is printable ASCII");
        SkipBlanks(line, i);
        if (i >= line.size() || line[i] != '=')
            return fail("= is missing after the name");
        ++i;
        SkipBlanks(line, i);
        CString value;
        std::string why;
        if (!ReadQuoted(line, i, value, why))
            return fail(why);
        SkipBlanks(line, i);
        if (i != line.size())
            return fail("nothing may follow the text");
        auto& map = kind == "code" ? cat.codes : cat.keys;
        if (!map.emplace(name, value).second)
            return fail("the " + std::string(kind) + " " + name + " appears twice");
    }
    return true;
}

// The argument types that a printf format takes, one letter group each;
// nullopt when the format is not well formed.
std::optional<std::vector<std::string>> Arguments(std::string_view f)
{
    std::vector<std::string> args;
    // printf finds a conversion at every '%' byte, whatever byte stands before
    // it, so the walk goes byte by byte as well. A CP932 trail byte is never
    // '%', so for valid texts this is the same as walking by characters.
    for (std::size_t i = 0; i < f.size();) {
        if (f[i] != '%') {
            ++i;
            continue;
        }
        ++i;
        if (i < f.size() && f[i] == '%') {
            ++i;
            continue;
        }
        while (i < f.size() && std::string_view("-+ #0'").find(f[i]) != std::string_view::npos)
            ++i;
        if (i < f.size() && f[i] == '*') {
            args.push_back("int");
            ++i;
        } else {
            while (i < f.size() && f[i] >= '0' && f[i] <= '9')
                ++i;
        }
        if (i < f.size() && f[i] == '$')
            return std::nullopt;  // positional conversions
        if (i < f.size() && f[i] == '.') {
            ++i;
            if (i < f.size() && f[i] == '*') {
                args.push_back("int");
                ++i;
            } else {
                while (i < f.size() && f[i] >= '0' && f[i] <= '9')
                    ++i;
            }
        }
        std::string length;
        if (f.substr(i, 2) == "hh" || f.substr(i, 2) == "ll") {
            length = std::string(f.substr(i, 2));
            i += 2;
        } else if (i < f.size() && std::string_view("hljztLq").find(f[i]) != std::string_view::npos) {
            length = f[i++];
        }
        if (length == "q")
            length = "ll";
        if (i >= f.size())
            return std::nullopt;
        char conv = f[i++];
        std::string type;
        switch (conv) {
        case 'd':
        case 'i':
        case 'o':
        case 'u':
        case 'x':
        case 'X':
            // hh and h arguments arrive promoted to int.
            type = (length.empty() || length == "h" || length == "hh") ? "int" : "int" + length;
            if (length == "L")
                return std::nullopt;
            break;
        // Only the lengths that the C standard gives these conversions are
        // taken. printf reads a wide character or string for %c and %s with
        // ll, L, q, j, z or t as it does with l, and a long double for %f
        // with ll or q as it does with L: ignoring them would let a text read
        // an argument of another type than the one passed.
        case 'c':
            if (!length.empty() && length != "l")
                return std::nullopt;
            type = length == "l" ? "wint" : "int";
            break;
        case 's':
            if (!length.empty() && length != "l")
                return std::nullopt;
            type = length == "l" ? "wstr" : "str";
            break;
        case 'p':
            if (!length.empty())
                return std::nullopt;
            type = "ptr";
            break;
        // %n writes through its argument: a format holding it never matches.
        case 'n': return std::nullopt;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (!length.empty() && length != "l" && length != "L")
                return std::nullopt;
            type = length == "L" ? "ldouble" : "double";
            break;
        default: return std::nullopt;
        }
        args.push_back(type);
    }
    return args;
}

CString Lookup(bool byCode, const char* name, const char* defaultText, bool asFormat)
{
    CString fallback(defaultText);
    std::shared_ptr<const Catalogue> cat = Current();
    if (!cat || !name)
        return fallback;
    const auto& map = byCode ? cat->codes : cat->keys;
    auto found = map.find(name);
    if (found == map.end())
        return fallback;
    if (asFormat && !L10nFormatsMatch(found->second, defaultText))
        return fallback;
    return found->second;
}

}  // namespace

std::string L10nError::Describe() const
{
    std::string out;
    if (!file.empty()) {
        out = file;
        if (line > 0)
            out += ":" + std::to_string(line);
        out += ": ";
    }
    return out + message;
}

bool L10nInstallCatalogue(const std::string& path, L10nError* error)
{
    auto fail = [&](const std::string& why) {
        if (error)
            *error = L10nError{path, 0, why};
        return false;
    };
    // Only a regular file is read, so that no path that names no readable
    // file (a folder, a named pipe) installs an empty catalogue.
    std::string text;
    FsReadError failure;
    if (!FsReadWholeFile(path, text, &failure)) {
        if (failure.step == FsReadError::kOpen)
            return fail("can not open the catalogue: " + std::string(std::strerror(failure.err)));
        if (failure.step == FsReadError::kNotRegular)
            return fail("can not read the catalogue: it is not a regular file");
        return fail("can not read the catalogue: " + std::string(std::strerror(failure.err)));
    }
    auto cat = std::make_shared<Catalogue>();
    L10nError err;
    if (!Parse(text, path, *cat, err)) {
        if (error)
            *error = err;
        return false;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_catalogue = std::move(cat);
    return true;
}

void L10nRemoveCatalogue()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_catalogue.reset();
}

bool L10nHasCatalogue() { return Current() != nullptr; }

CString L10nGetText(const char* code, const char* defaultText) { return Lookup(true, code, defaultText, false); }

CString L10nGetTextByKey(const char* key, const char* defaultText) { return Lookup(false, key, defaultText, false); }

CString L10nGetFormat(const char* code, const char* defaultFormat) { return Lookup(true, code, defaultFormat, true); }

CString L10nGetFormatByKey(const char* key, const char* defaultFormat)
{
    return Lookup(false, key, defaultFormat, true);
}

bool L10nFormatsMatch(const char* format, const char* reference)
{
    auto a = Arguments(format ? format : "");
    auto b = Arguments(reference ? reference : "");
    return a && b && *a == *b;
}
