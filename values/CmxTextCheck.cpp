#include "values/CmxTextCheck.h"

#include "platform/text/Cp932.h"
#include "values/CmxIsValueFmDate.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view View(const char* text) { return text ? std::string_view(text) : std::string_view(); }

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHalfKana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }
// The C class isspace in the C locale.
bool IsSpaceClass(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Position of the first character after the leading blanks.
std::size_t SkipBlanks(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && IsBlank(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

// 1 when every character from pos on is a single byte that passes `fits`.
// A double-byte character never fits, whatever its bytes.
template <class Fits>
int AllSingleBytesFrom(std::string_view s, std::size_t pos, Fits fits)
{
    for (std::size_t i = pos; i < s.size(); i += Cp932CharLength(s, i)) {
        if (Cp932CharLength(s, i) != 1 || Cp932IsLeadByte(static_cast<unsigned char>(s[i])) ||
            !fits(static_cast<unsigned char>(s[i])))
            return 0;
    }
    return 1;
}

}  // namespace

int IsString(const char*) { return 1; }

int IsNumeric(const char* text)
{
    const std::string_view s = View(text);
    return AllSingleBytesFrom(s, SkipBlanks(s), IsDigit);
}

int IsDate(const char* text) { return IsNumeric(text); }

int DateCheck(const char* text)
{
    if (!text || !IsNumeric(text))
        return 0;
    // strtol holds a number too long for a long at its largest value, which
    // is no date; atol would be undefined there.
    const long number = std::strtol(text, nullptr, 10);
    CCmxIsValueFmDate date;
    return date.SetSeireki(number) ? 1 : 0;
}

int IsNumber(const char* text)
{
    // Before the first digit: blanks and one sign. From the first digit on:
    // digits and one decimal point. Every byte tested here is ASCII, which is
    // never a lead byte, so a double-byte character fails at its lead byte.
    bool digitSeen = false;
    bool pointSeen = false;
    bool signSeen = false;
    for (unsigned char c : View(text)) {
        if (IsDigit(c)) {
            digitSeen = true;
        } else if (!digitSeen) {
            if (IsBlank(c))
                continue;
            if ((c == '+' || c == '-') && !signSeen) {
                signSeen = true;
                continue;
            }
            return 0;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return 0;
        }
    }
    return 1;
}

int IsMoney(const char* text) { return IsNumber(text) && View(text).find('.') == std::string_view::npos ? 1 : 0; }

int IsCheck(const char* text)
{
    const std::string_view s = View(text);
    return AllSingleBytesFrom(s, SkipBlanks(s), [](unsigned char c) { return c == '*'; });
}

int IsKana(const char* text)
{
    const std::string_view s = View(text);
    return AllSingleBytesFrom(s, SkipBlanks(s), IsHalfKana);
}

int IsNumAlpha(const char* text)
{
    const std::string_view s = View(text);
    return AllSingleBytesFrom(s, SkipBlanks(s),
                              [](unsigned char c) { return IsDigit(c) || IsAsciiLetter(c) || IsHalfKana(c); });
}

int CmxIsSymbolChar(int c)
{
    return (c >= 0 && c <= 0x7F &&
            (IsDigit(static_cast<unsigned char>(c)) || IsAsciiLetter(static_cast<unsigned char>(c)) || c == '_'))
               ? 1
               : 0;
}

int CmxIsSymbolString(const char* text)
{
    for (unsigned char c : View(text)) {
        if (!CmxIsSymbolChar(c))
            return 0;
    }
    return 1;
}

int CmxSpaceCheck(const char* text, int length)
{
    const std::string_view s = View(text);
    const std::size_t end = length < 0 ? s.size() : std::min(s.size(), static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < end; i += Cp932CharLength(s, i)) {
        if (Cp932CharLength(s, i) == 2) {
            if (s[i] != '\x81' || s[i + 1] != '\x40')
                return 0;
        } else if (Cp932IsLeadByte(static_cast<unsigned char>(s[i])) ||
                   !IsSpaceClass(static_cast<unsigned char>(s[i]))) {
            return 0;
        }
    }
    return 1;
}

int CmxDriveCheck(int) { return 0; }

int NumberLimitCheck(const char* text, CCmxIsValueBCD lower, CCmxIsValueBCD upper)
{
    if (View(text).empty())
        return 1;
    // A text that is not a whole number, or too large for an amount, is out of
    // every range; reading it as the 0 that the amount keeps would let it pass.
    CZoltane read;
    if (!read.SetString(text) || read.IsOverflow())
        return 0;
    const CCmxIsValueBCD v(read);
    if (!lower.IsNull() && !upper.IsNull())
        return lower <= v && v <= upper ? 1 : 0;
    if (!upper.IsNull())
        return upper >= v ? 1 : 0;
    if (!lower.IsNull())
        return lower <= v ? 1 : 0;
    return 0;
}
