#include "platform/uiwx/WxText.h"

#include "platform/text/Convert.h"

#include <string>
#include <string_view>

wxString UiWxText(const char* cp932)
{
    if (!cp932 || !*cp932)
        return wxString();
    std::string utf8;
    std::size_t bad = 0;
    if (!Cp932ToUtf8(cp932, utf8, &bad))
        Cp932ToUtf8(std::string_view(cp932, bad), utf8);
    return wxString::FromUTF8(utf8.c_str());
}

CString UiWxToCp932(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    std::string_view rest(utf8.data(), utf8.length());
    std::string result;
    while (!rest.empty()) {
        std::string part;
        std::size_t bad = 0;
        if (Utf8ToCp932(rest, part, &bad)) {
            result += part;
            break;
        }
        if (bad > 0 && Utf8ToCp932(rest.substr(0, bad), part))
            result += part;
        result += '?';
        // Skip the one UTF-8 character that CP932 lacks (or one broken byte).
        std::size_t skip = 1;
        while (bad + skip < rest.size() && (static_cast<unsigned char>(rest[bad + skip]) & 0xC0) == 0x80)
            ++skip;
        rest.remove_prefix(bad + skip);
    }
    return CString(result.c_str());
}
