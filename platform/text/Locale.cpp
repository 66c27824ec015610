#include "platform/text/Locale.h"

#include "platform/text/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace {

// How many bytes a character that cannot be converted takes in its set: a
// whole CP932 or UTF-8 character, else one byte.
std::size_t SkipLength(std::string_view text, std::size_t at, bool cp932, bool utf8)
{
    if (cp932)
        return std::max<std::size_t>(1, Cp932CharLength(text, at));
    std::size_t n = 1;
    if (utf8)
        while (at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            ++n;
    return n;
}

// The text from one character set into another, each character that does not
// convert replaced by "?".
std::string Convert(std::string_view text, const char* to, const char* from, bool fromCp932, bool fromUtf8)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string out;
    char buffer[512];
    std::size_t at = 0;
    while (at < text.size()) {
        char* src = const_cast<char*>(text.data() + at);
        std::size_t left = text.size() - at;
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t rc = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        at = static_cast<std::size_t>(src - text.data());
        if (rc != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        // EILSEQ (a character the target lacks, or a broken one) or EINVAL (a
        // character cut at the end).
        out += '?';
        at += SkipLength(text, at, fromCp932, fromUtf8);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // The target's closing shift sequence, where it has one.
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    if (iconv(cd, nullptr, nullptr, &dst, &room) != static_cast<std::size_t>(-1))
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
    iconv_close(cd);
    return out;
}

bool IsUtf8Name(const char* codeset) { return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "UTF8") == 0; }

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

bool TextUseUserLocale()
{
    const bool taken = std::setlocale(LC_ALL, "") != nullptr;
    std::setlocale(LC_NUMERIC, "C");
    return taken;
}

std::string TextUserCodeset()
{
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || !*codeset || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 || std::strcmp(codeset, "ASCII") == 0)
        return "UTF-8";
    return codeset;
}

std::string TextCp932ToCodeset(std::string_view cp932, const char* codeset)
{
    if (IsAscii(cp932))
        return std::string(cp932);
    return Convert(cp932, codeset, "CP932", true, false);
}

std::string TextCodesetToCp932(std::string_view text, const char* codeset)
{
    if (IsAscii(text))
        return std::string(text);
    return Convert(text, "CP932", codeset, false, IsUtf8Name(codeset));
}

std::string TextForUser(std::string_view cp932) { return TextCp932ToCodeset(cp932, TextUserCodeset().c_str()); }

std::string TextSystemReason(int err)
{
    // The C library's reason is in the character set of the current locale
    // (its messages are in the locale's language).
    char buffer[256];
    const char* reason = strerror_r(err, buffer, sizeof buffer);
    return TextCodesetToCp932(reason ? reason : "", TextUserCodeset().c_str());
}
