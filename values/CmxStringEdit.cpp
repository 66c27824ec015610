#include "values/CmxStringEdit.h"

#include "platform/text/Cp932.h"
#include "platform/text/WidthMap.h"
#include "values/CmxTextCheck.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

std::string_view View(const CString& s)
{
    return std::string_view(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

CString Make(std::string_view s) { return CString(s.data(), static_cast<int>(s.size())); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A blank (isspace), a control (iscntrl) or the full-width space, for the
// character of `len` bytes at i.
bool IsTrimmed(std::string_view s, std::size_t i, std::size_t len)
{
    if (len == 2)
        return s[i] == '\x81' && s[i + 1] == '\x40';
    const auto c = static_cast<unsigned char>(s[i]);
    return c <= 0x20 || c == 0x7F;
}

constexpr char kFullSpace[] = "\x81\x40";

// The text without every occurrence, at a character boundary, of `what`.
std::string RemoveAll(std::string_view s, std::string_view what)
{
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s.compare(i, what.size(), what) == 0) {
            i += what.size();
            continue;
        }
        const std::size_t len = Cp932CharLength(s, i);
        out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

}  // namespace

// --- trimming and removal ----------------------------------------------------

CString CmxTrimStringLeft(const CString& text)
{
    const std::string_view s = View(text);
    std::size_t i = 0;
    while (i < s.size() && IsTrimmed(s, i, Cp932CharLength(s, i)))
        i += Cp932CharLength(s, i);
    return Make(s.substr(i));
}

CString CmxTrimStringRight(const CString& text)
{
    // Walked from the front: only there are the character boundaries known.
    const std::string_view s = View(text);
    std::size_t keep = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Cp932CharLength(s, i);
        i += len;
        if (!IsTrimmed(s, i - len, len))
            keep = i;
    }
    return Make(s.substr(0, keep));
}

CString CmxTrimSpaceString(const CString& text)
{
    const std::string_view s = View(text);
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Cp932CharLength(s, i);
        if (!IsTrimmed(s, i, len))
            out.append(s.substr(i, len));
        i += len;
    }
    return Make(out);
}

CString CmxGetCodeRemoveString(const CString& text, int code)
{
    const std::string_view s = View(text);
    std::string out;
    const bool byteCode = code >= -128 && code <= 255;
    const auto target = static_cast<unsigned char>(code);
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Cp932CharLength(s, i);
        if (!(len == 1 && byteCode && static_cast<unsigned char>(s[i]) == target))
            out.append(s.substr(i, len));
        i += len;
    }
    return Make(out);
}

CString CmxGetNumberStringChar(const CString& text)
{
    const std::string_view s = View(text);
    std::string out;
    bool pointKept = false;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Cp932CharLength(s, i);
        const char c = s[i];
        i += len;
        if (len != 1)
            continue;
        if (IsDigit(c)) {
            out += c;
        } else if (c == '.' && !pointKept) {
            out += c;
            pointKept = true;
        } else if (c == '-' && out.empty()) {
            out += c;
        }
    }
    return Make(out);
}

CString CmxMapString(DWORD flags, const CString& text)
{
    std::string out;
    if (!Cp932MapString(View(text), flags, out))
        return text;
    return Make(out);
}

// --- cutting -----------------------------------------------------------------

CString zCmxCutString(const CString& text, int position, int keepLeft)
{
    const std::string_view s = View(text);
    if (position < 0)
        position = 0;
    if (static_cast<std::size_t>(position) >= s.size())
        return keepLeft ? text : CString();
    const std::size_t cut = Cp932CharStart(s, static_cast<std::size_t>(position));
    return Make(keepLeft ? s.substr(0, cut) : s.substr(cut));
}

CCmxIsValueString zCmxCutString(const CCmxIsValueString& text, int position, int keepLeft)
{
    if (text.IsNull())
        return CCmxIsValueString();
    const CString cut = zCmxCutString(text.Text(), position, keepLeft);
    return cut.IsEmpty() ? CCmxIsValueString() : CCmxIsValueString(cut);
}

CCmxIsValueString CmxCutWordLen(const CString& text, int n)
{
    if (n < -1)
        return CCmxIsValueString();
    const std::string_view s = View(text);
    std::size_t i = 0;
    for (int taken = 0; i < s.size() && (n == -1 || taken < n); ++taken) {
        const std::size_t len = Cp932CharLength(s, i);
        if (!Cp932IsValid(s.substr(i, len)))
            return CCmxIsValueString();
        i += len;
    }
    return CCmxIsValueString(Make(s.substr(0, i)));
}

int CmxCut_Word_Len(const CString& text, int n, CString& out)
{
    const CCmxIsValueString cut = CmxCutWordLen(text, n);
    if (cut.IsNull())
        return 0;
    out = cut.Text();
    return 1;
}

// --- searching ---------------------------------------------------------------

int CmxStringFind(const CString& text, const CString& pattern)
{
    const std::string_view s = View(text);
    const std::string_view p = View(pattern);
    for (std::size_t i = 0; i + p.size() <= s.size(); i += Cp932CharLength(s, i)) {
        if (s.compare(i, p.size(), p) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int CmxFindString(const CString& text, const CString& pattern, int normalise, int ignoreSpaces)
{
    CString t = text;
    CString p = pattern;
    if (normalise) {
        t = CmxMapString(kCp932MapFullWidth | kCp932MapKatakana, t);
        p = CmxMapString(kCp932MapFullWidth | kCp932MapKatakana, p);
    }
    if (ignoreSpaces) {
        t = Make(RemoveAll(View(t), kFullSpace));
        p = Make(RemoveAll(View(p), kFullSpace));
        if (!normalise) {
            t = CmxGetCodeRemoveString(t, ' ');
            p = CmxGetCodeRemoveString(p, ' ');
        }
    }
    if (t.IsEmpty() || p.IsEmpty())
        return 0;
    return CmxStringFind(t, p) >= 0 ? 1 : 0;
}

int CmxTerminateStringCheck(const CString& text, const CString& suffix)
{
    const std::string_view s = View(text);
    const std::string_view x = View(suffix);
    if (x.size() > s.size())
        return 0;
    const std::size_t start = s.size() - x.size();
    return Cp932IsCharBoundary(s, start) && s.substr(start) == x ? 1 : 0;
}

CString CmxTerminateStringEdit(const CString& text, const CString& suffix, int add)
{
    const bool found = CmxTerminateStringCheck(text, suffix) != 0;
    if (add)
        return found ? text : text + suffix;
    return found ? text.Left(text.GetLength() - suffix.GetLength()) : text;
}

// --- splitting ---------------------------------------------------------------

void CmxSplitTelNo(const CString& number, CString& area, CString& exchange, CString& line)
{
    const std::string_view s = View(number);
    std::string groups[3];
    int separators = 0;
    bool afterDigit = false;
    for (std::size_t i = 0; i < s.size() && separators < 3; i += Cp932CharLength(s, i)) {
        if (Cp932CharLength(s, i) == 1 && IsDigit(s[i])) {
            groups[separators] += s[i];
            afterDigit = true;
        } else if (afterDigit) {
            ++separators;
            afterDigit = false;
        }
    }
    if (separators >= 2) {
        area = Make(groups[0]);
        exchange = Make(groups[1]);
        line = Make(groups[2]);
    } else if (separators == 1) {
        area.Empty();
        exchange = Make(groups[0]);
        line = Make(groups[1]);
    } else {
        const std::string& digits = groups[0];
        const std::size_t n = digits.size();
        const std::size_t lineStart = n > 4 ? n - 4 : 0;
        const std::size_t exchangeStart = lineStart > 4 ? lineStart - 4 : 0;
        area = Make(std::string_view(digits).substr(0, exchangeStart));
        exchange = Make(std::string_view(digits).substr(exchangeStart, lineStart - exchangeStart));
        line = Make(std::string_view(digits).substr(lineStart));
    }
}

void CmxStringPertition(const CString& text, CStringArray& out, int flags, int clearFirst)
{
    // The comment starts at the first comment mark that the flags name.
    int cut = -1;
    if (flags & CMX_PERTITION_SLASH_COMMENT)
        cut = CmxStringFind(text, "//");
    if (flags & CMX_PERTITION_SEMICOLON_COMMENT) {
        const int semicolon = CmxStringFind(text, ";");
        if (semicolon >= 0 && (cut < 0 || semicolon < cut))
            cut = semicolon;
    }
    CString line = cut >= 0 ? text.Left(cut) : text;
    line = CmxGetCodeRemoveString(CmxGetCodeRemoveString(line, ' '), '\t');
    if (line.IsEmpty())
        return;
    if (clearFirst)
        out.RemoveAll();

    const std::string_view s = View(line);
    std::size_t runStart = 0;
    std::size_t i = 0;
    auto flushRun = [&] {
        if (i > runStart)
            out.Add(Make(s.substr(runStart, i - runStart)));
    };
    while (i < s.size()) {
        const std::size_t len = Cp932CharLength(s, i);
        if (len == 2 || CmxIsSymbolChar(static_cast<unsigned char>(s[i]))) {
            i += len;
            continue;
        }
        flushRun();
        out.Add(Make(s.substr(i, 1)));
        i += 1;
        runStart = i;
    }
    flushRun();
}

// --- numbers in text ---------------------------------------------------------

namespace {

// Kanji numeral of a run of digits (Algorithms of the common library): each
// digit, from the lowest, puts its name, its small unit and, for the lowest
// nonzero digit of a group of four, the group's large unit in front of what
// is built. An empty return means the run is too large for the units.
std::string KanjiNumeral(std::string_view digits)
{
    static const char* const kNames[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const kSmallUnits[4] = {"", "十", "百", "千"};
    static const char* const kLargeUnits[4] = {"", "万", "億", "兆"};

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return "〇";
    digits = digits.substr(first);
    if (digits.size() > 16)
        return std::string();

    std::string built;
    bool groupHasUnit[4] = {false, false, false, false};
    for (std::size_t b = 0; b < digits.size(); ++b) {
        const int d = digits[digits.size() - 1 - b] - '0';
        if (d == 0)
            continue;
        const std::size_t small = b % 4;
        const std::size_t group = b / 4;
        std::string segment;
        // The name of 1 is left out before 十 and 百, and before 千 only in the
        // lowest group (千, but 一千万).
        const bool dropOne = d == 1 && (small == 1 || small == 2 || (small == 3 && group == 0));
        if (!dropOne)
            segment += kNames[d];
        segment += kSmallUnits[small];
        if (!groupHasUnit[group]) {
            segment += kLargeUnits[group];
            groupHasUnit[group] = true;
        }
        built.insert(0, segment);
    }
    return built;
}

}  // namespace

void CmxNumToKanjiNum(CString& text)
{
    const std::string_view s = View(text);
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t len = Cp932CharLength(s, i);
        if (len != 1 || !IsDigit(s[i])) {
            out.append(s.substr(i, len));
            i += len;
            continue;
        }
        std::size_t end = i;
        while (end < s.size() && IsDigit(s[end]))
            ++end;
        const std::string_view run = s.substr(i, end - i);
        const std::string kanji = KanjiNumeral(run);
        out.append(kanji.empty() ? std::string(run) : kanji);
        i = end;
    }
    text = Make(out);
}

CCmxIsValueString DecimalZeroSuppress(const CCmxIsValueString& value)
{
    if (value.IsNull())
        return CCmxIsValueString();
    const std::string_view s = View(value.Text());
    // The last decimal point that is a character of its own.
    std::size_t point = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); i += Cp932CharLength(s, i)) {
        if (s[i] == '.')
            point = i;
    }
    if (point == std::string_view::npos)
        return CCmxIsValueString(value.Text());
    std::size_t end = s.size();
    while (end > point + 1 && s[end - 1] == '0')
        --end;
    if (end == point + 1)
        end = point;
    return CCmxIsValueString(Make(s.substr(0, end)));
}

CCmxIsValueString IntegerZeroSuppress(const CCmxIsValueString& value)
{
    if (value.IsNull())
        return CCmxIsValueString();
    const std::string_view s = View(value.Text());
    std::size_t intEnd = s.size();
    for (std::size_t i = 0; i < s.size(); i += Cp932CharLength(s, i)) {
        if (s[i] == '.') {
            intEnd = i;
            break;
        }
    }
    bool minus = false;
    std::size_t i = 0;
    while (i < intEnd && (s[i] == '-' || (s[i] == '0' && i + 1 < intEnd))) {
        minus = minus || s[i] == '-';
        ++i;
    }
    std::string out = minus ? "-" : "";
    out.append(s.substr(i));
    return CCmxIsValueString(Make(out));
}
