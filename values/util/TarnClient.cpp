#include "values/util/TarnClient.h"

#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

const char* const kTarnGroupCode = "VESK";
const char* const kTarnProgramCode = "Vesk";

namespace {

bool IsAsciiLetterOrDigit(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsHexDigit(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The characters an address may hold after its host: the unreserved ones
// of RFC 3986 and the reserved ones that paths and queries need. The
// reserved characters that a shell would give a meaning to ("$'()*;!" and
// brackets) are left out: the desktop's opener is a shell script, and such a
// character in a query is percent-encoded anyway. (The "%" of an escape is
// handled on its own.)
bool IsAddressChar(unsigned char c)
{
    return c != 0 && (IsAsciiLetterOrDigit(c) || std::strchr("-._~:/?#@&=+,", c) != nullptr);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// An executable "xdg-open" in the first absolute folder of PATH holding one.
std::string FindUrlOpener()
{
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (true) {
        std::size_t colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        if (!folder.empty() && folder[0] == '/') {
            std::string candidate = folder + (folder.back() == '/' ? "" : "/") + "xdg-open";
            std::string cp932;
            if (Utf8ToCp932(candidate, cp932) && ProcessCheckProgram(cp932))
                return cp932;
        }
        if (colon == std::string_view::npos)
            return std::string();
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace

int TarnIsInstalled()
{
    CSettingsKey key;
    CString code;
    return key.Open(kTarnGroupCode, kTarnProgramCode) && key.GetString(nullptr, "TarnProductCode", code) &&
                   !code.IsEmpty()
               ? 1
               : 0;
}

TarnLoginState TarnGetLoginState()
{
    if (!TarnIsInstalled())
        return TARN_LOGGED_OUT;
    CSettingsKey key;
    DWORD state = 0;
    if (!key.Open(kTarnGroupCode, kTarnProgramCode) || !key.GetDWORD("Login", "State", state))
        return TARN_LOGGED_OUT;
    if (state == TARN_LOGGED_IN || state == TARN_CACHED_LOGIN)
        return static_cast<TarnLoginState>(state);
    return TARN_LOGGED_OUT;
}

CString TarnGetLoginName()
{
    CString name;
    if (TarnGetLoginState() == TARN_LOGGED_OUT)
        return name;
    CSettingsKey key;
    if (key.Open(kTarnGroupCode, kTarnProgramCode))
        key.GetString("Login", "LoginName", name);
    return name;
}

int TarnGetServiceAddress(const char* serviceKey, CString& address)
{
    address.Empty();
    if (!serviceKey || !*serviceKey)
        return 0;
    CSettingsKey key;
    CString value;
    if (!key.Open(kTarnGroupCode, kTarnProgramCode) || !key.GetString("ServiceAddress", serviceKey, value))
        return 0;
    if (!TarnIsSafeAddress(value))
        return 0;
    address = value;
    return 1;
}

int TarnIsSafeAddress(const char* address)
{
    if (!address)
        return 0;
    std::string_view text(address);
    std::size_t pos;
    if (StartsWithNoCase(text, "https://"))
        pos = 8;
    else if (StartsWithNoCase(text, "http://"))
        pos = 7;
    else
        return 0;

    // The host: letters, digits, "." and "-", starting with a letter or digit.
    std::size_t hostStart = pos;
    while (pos < text.size() && (IsAsciiLetterOrDigit(text[pos]) || text[pos] == '.' || text[pos] == '-'))
        ++pos;
    if (pos == hostStart || !IsAsciiLetterOrDigit(text[hostStart]))
        return 0;
    if (pos < text.size() && text[pos] == ':') {
        std::size_t portStart = ++pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        if (pos == portStart || pos - portStart > 5)
            return 0;
    }
    if (pos < text.size() && text[pos] != '/' && text[pos] != '?' && text[pos] != '#')
        return 0;  // "user@host", a blank, or any other character after the host

    for (; pos < text.size(); ++pos) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c == '%') {
            if (pos + 2 >= text.size() || !IsHexDigit(text[pos + 1]) || !IsHexDigit(text[pos + 2]))
                return 0;
            pos += 2;
        } else if (!IsAddressChar(c)) {
            return 0;
        }
    }
    return 1;
}

CString TarnAppendQuery(const char* address, const char* text)
{
    std::string utf8;
    if (!Cp932ToUtf8(text ? text : "", utf8))
        return CString();
    std::string out(address ? address : "");
    static const char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        bool escape = c == '%' && i + 2 < utf8.size() && IsHexDigit(utf8[i + 1]) && IsHexDigit(utf8[i + 2]);
        if (escape || IsAddressChar(c)) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return CString(out.c_str());
}

int TarnOpenAddress(const char* address)
{
    if (!TarnIsSafeAddress(address))
        return 0;
    std::string opener = FindUrlOpener();
    if (opener.empty())
        return 0;
    // The address is the opener's one argument; it starts with "http", so it
    // is never taken for an option.
    return CChildProcess::Start({opener, std::string(address)}) ? 1 : 0;
}
