#include "platform/mfc/CString.h"

#include "platform/text/Cp932.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Size = std::size_t;

std::string_view ViewOf(const char* psz) noexcept { return psz ? std::string_view(psz) : std::string_view(); }

bool IsAsciiSpace(unsigned char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Clamps an int argument into [0, limit].
Size Clamp(int value, Size limit) noexcept
{
    if (value <= 0)
        return 0;
    return std::min(static_cast<Size>(value), limit);
}

// The characters of a set such as FindOneOf or Trim take.
class CharSet {
public:
    explicit CharSet(std::string_view set)
    {
        for (Size i = 0; i < set.size();) {
            Size n = Cp932CharLength(set, i);
            chars_.push_back(set.substr(i, n));
            i += n;
        }
    }
    bool Contains(std::string_view ch) const noexcept
    {
        return std::find(chars_.begin(), chars_.end(), ch) != chars_.end();
    }

private:
    std::vector<std::string_view> chars_;
};

// True when the one-byte character ch stands at boundary i of s.
bool IsSingleChar(std::string_view s, Size i, char ch) noexcept { return s[i] == ch && Cp932CharLength(s, i) == 1; }

// Position of the first whole-character match of sub at or after boundary
// `from`, or npos.
Size FindSub(std::string_view s, std::string_view sub, Size from) noexcept
{
    // A needle ending in a lone lead byte would end inside a character.
    Size last = 0;
    for (Size i = 0; i < sub.size(); i += Cp932CharLength(sub, i))
        last = i;
    if (!sub.empty() && Cp932IsLeadByte(static_cast<unsigned char>(sub[last])) && last + 1 == sub.size())
        return std::string_view::npos;
    for (Size i = from; i + sub.size() <= s.size(); i += Cp932CharLength(s, i)) {
        if (s.compare(i, sub.size(), sub) == 0)
            return i;
        if (i == s.size())
            break;  // an empty needle at the end
    }
    return std::string_view::npos;
}

}  // namespace

CString::CString(const char* psz) : m_str(ViewOf(psz)) {}

CString::CString(const char* pch, int nLength)
{
    if (pch && nLength > 0)
        m_str.assign(pch, static_cast<Size>(nLength));
}

CString::CString(char ch, int nRepeat)
{
    if (nRepeat > 0)
        m_str.assign(static_cast<Size>(nRepeat), ch);
}

CString& CString::operator=(const char* psz)
{
    m_str = ViewOf(psz);
    return *this;
}

CString& CString::operator=(char ch)
{
    m_str.assign(1, ch);
    return *this;
}

char CString::GetAt(int nIndex) const noexcept
{
    if (nIndex < 0 || nIndex >= GetLength())
        return '\0';
    return m_str[static_cast<Size>(nIndex)];
}

void CString::SetAt(int nIndex, char ch) noexcept
{
    if (nIndex >= 0 && nIndex < GetLength())
        m_str[static_cast<Size>(nIndex)] = ch;
}

char* CString::GetBuffer(int nMinBufferLength)
{
    if (nMinBufferLength > GetLength())
        m_str.resize(static_cast<Size>(nMinBufferLength), '\0');
    return m_str.data();
}

char* CString::GetBufferSetLength(int nNewLength)
{
    m_str.resize(nNewLength > 0 ? static_cast<Size>(nNewLength) : 0, '\0');
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        m_str.resize(std::strlen(m_str.c_str()));
    else
        m_str.resize(std::min(static_cast<Size>(nNewLength), m_str.size()));
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(const char* pszFormat, va_list args)
{
    // Formatted into a new string first, so that an argument may be this
    // string's own text.
    std::string out;
    if (pszFormat) {
        char small[256];
        va_list copy;
        va_copy(copy, args);
        int n = std::vsnprintf(small, sizeof small, pszFormat, copy);
        va_end(copy);
        if (n > 0 && static_cast<Size>(n) < sizeof small) {
            out.assign(small, static_cast<Size>(n));
        } else if (n > 0) {
            out.resize(static_cast<Size>(n));
            std::vsnprintf(out.data(), out.size() + 1, pszFormat, args);
        }
    }
    m_str = std::move(out);
}

void CString::AppendFormat(const char* pszFormat, ...)
{
    CString tail;
    va_list args;
    va_start(args, pszFormat);
    tail.FormatV(pszFormat, args);
    va_end(args);
    m_str += tail.m_str;
}

CString CString::Left(int nCount) const
{
    Size end = Cp932CharStart(m_str, Clamp(nCount, m_str.size()));
    return CString(m_str.data(), static_cast<int>(end));
}

CString CString::Mid(int iFirst) const { return Mid(iFirst, GetLength()); }

CString CString::Mid(int iFirst, int nCount) const
{
    Size first = Clamp(iFirst, m_str.size());
    Size last = first + Clamp(nCount, m_str.size() - first);
    Size begin = Cp932CharStart(m_str, first);
    Size end = Cp932CharStart(m_str, last);
    return CString(m_str.data() + begin, static_cast<int>(end - begin));
}

CString CString::Right(int nCount) const
{
    Size begin = Cp932CharStart(m_str, m_str.size() - Clamp(nCount, m_str.size()));
    return CString(m_str.data() + begin, static_cast<int>(m_str.size() - begin));
}

int CString::Find(char ch, int iStart) const noexcept
{
    if (iStart < 0 || iStart >= GetLength())
        return -1;
    for (Size i = Cp932CharStartCeil(m_str, static_cast<Size>(iStart)); i < m_str.size();
         i += Cp932CharLength(m_str, i))
        if (IsSingleChar(m_str, i, ch))
            return static_cast<int>(i);
    return -1;
}

int CString::Find(const char* pszSub, int iStart) const noexcept
{
    if (!pszSub || iStart < 0 || iStart > GetLength())
        return -1;
    Size pos = FindSub(m_str, pszSub, Cp932CharStartCeil(m_str, static_cast<Size>(iStart)));
    return pos == std::string_view::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const noexcept
{
    int found = -1;
    for (Size i = 0; i < m_str.size(); i += Cp932CharLength(m_str, i))
        if (IsSingleChar(m_str, i, ch))
            found = static_cast<int>(i);
    return found;
}

int CString::FindOneOf(const char* pszCharSet) const noexcept
{
    CharSet set(ViewOf(pszCharSet));
    for (Size i = 0; i < m_str.size(); i += Cp932CharLength(m_str, i))
        if (set.Contains(std::string_view(m_str).substr(i, Cp932CharLength(m_str, i))))
            return static_cast<int>(i);
    return -1;
}

int CString::Replace(char chOld, char chNew)
{
    if (chOld == chNew)
        return 0;
    int count = 0;
    for (Size i = 0; i < m_str.size(); i += Cp932CharLength(m_str, i)) {
        if (IsSingleChar(m_str, i, chOld)) {
            m_str[i] = chNew;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* pszOld, const char* pszNew)
{
    std::string_view from = ViewOf(pszOld);
    std::string_view to = ViewOf(pszNew);
    if (from.empty())
        return 0;
    std::string out;
    int count = 0;
    Size done = 0;
    for (Size pos = FindSub(m_str, from, 0); pos != std::string_view::npos; pos = FindSub(m_str, from, done)) {
        out.append(m_str, done, pos - done);
        out += to;
        done = pos + from.size();
        ++count;
    }
    if (count > 0) {
        out.append(m_str, done, std::string::npos);
        m_str = std::move(out);
    }
    return count;
}

int CString::Remove(char ch)
{
    std::string out;
    out.reserve(m_str.size());
    int count = 0;
    for (Size i = 0; i < m_str.size();) {
        Size n = Cp932CharLength(m_str, i);
        if (n == 1 && m_str[i] == ch)
            ++count;
        else
            out.append(m_str, i, n);
        i += n;
    }
    if (count > 0)
        m_str = std::move(out);
    return count;
}

int CString::Insert(int iIndex, char ch)
{
    m_str.insert(Cp932CharStart(m_str, Clamp(iIndex, m_str.size())), 1, ch);
    return GetLength();
}

int CString::Insert(int iIndex, const char* psz)
{
    m_str.insert(Cp932CharStart(m_str, Clamp(iIndex, m_str.size())), ViewOf(psz));
    return GetLength();
}

int CString::Delete(int iIndex, int nCount)
{
    Size first = Clamp(iIndex, m_str.size());
    Size last = first + Clamp(nCount, m_str.size() - first);
    Size begin = Cp932CharStart(m_str, first);
    Size end = Cp932CharStart(m_str, last);
    m_str.erase(begin, end - begin);
    return GetLength();
}

namespace {

// Trims characters for which `match(character)` holds from either end.
template <typename Match>
void TrimChars(std::string& s, bool left, bool right, Match match)
{
    Size begin = 0;
    Size end = s.size();
    Size keepEnd = 0;  // end of the last character that does not match
    bool leading = true;
    for (Size i = 0; i < s.size();) {
        Size n = Cp932CharLength(s, i);
        bool m = match(std::string_view(s).substr(i, n));
        if (leading && m && left)
            begin = i + n;
        else
            leading = false;
        if (!m)
            keepEnd = i + n;
        i += n;
    }
    if (right)
        end = std::max(keepEnd, begin);
    s = s.substr(begin, end - begin);
}

auto SpaceMatch()
{
    return [](std::string_view c) { return c.size() == 1 && IsAsciiSpace(static_cast<unsigned char>(c[0])); };
}

auto CharMatch(char ch)
{
    return [ch](std::string_view c) { return c.size() == 1 && c[0] == ch; };
}

}  // namespace

CString& CString::Trim()
{
    TrimChars(m_str, true, true, SpaceMatch());
    return *this;
}
CString& CString::Trim(char chTarget)
{
    TrimChars(m_str, true, true, CharMatch(chTarget));
    return *this;
}
CString& CString::Trim(const char* pszTargets)
{
    CharSet set(ViewOf(pszTargets));
    TrimChars(m_str, true, true, [&](std::string_view c) { return set.Contains(c); });
    return *this;
}
CString& CString::TrimLeft()
{
    TrimChars(m_str, true, false, SpaceMatch());
    return *this;
}
CString& CString::TrimLeft(char chTarget)
{
    TrimChars(m_str, true, false, CharMatch(chTarget));
    return *this;
}
CString& CString::TrimLeft(const char* pszTargets)
{
    CharSet set(ViewOf(pszTargets));
    TrimChars(m_str, true, false, [&](std::string_view c) { return set.Contains(c); });
    return *this;
}
CString& CString::TrimRight()
{
    TrimChars(m_str, false, true, SpaceMatch());
    return *this;
}
CString& CString::TrimRight(char chTarget)
{
    TrimChars(m_str, false, true, CharMatch(chTarget));
    return *this;
}
CString& CString::TrimRight(const char* pszTargets)
{
    CharSet set(ViewOf(pszTargets));
    TrimChars(m_str, false, true, [&](std::string_view c) { return set.Contains(c); });
    return *this;
}

CString& CString::MakeUpper()
{
    for (Size i = 0; i < m_str.size(); i += Cp932CharLength(m_str, i))
        if (m_str[i] >= 'a' && m_str[i] <= 'z')  // never a lead byte
            m_str[i] = static_cast<char>(m_str[i] - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (Size i = 0; i < m_str.size(); i += Cp932CharLength(m_str, i))
        if (m_str[i] >= 'A' && m_str[i] <= 'Z')  // never a lead byte
            m_str[i] = static_cast<char>(m_str[i] - 'A' + 'a');
    return *this;
}

CString& CString::MakeReverse()
{
    std::string out(m_str.size(), '\0');
    Size end = m_str.size();
    for (Size i = 0; i < m_str.size();) {
        Size n = Cp932CharLength(m_str, i);
        end -= n;
        m_str.copy(out.data() + end, n, i);
        i += n;
    }
    m_str = std::move(out);
    return *this;
}

namespace {

// Length of the leading run of characters whose membership in `set` is `in`.
Size Span(std::string_view s, const char* pszCharSet, bool in)
{
    CharSet set(ViewOf(pszCharSet));
    Size i = 0;
    while (i < s.size()) {
        Size n = Cp932CharLength(s, i);
        if (set.Contains(s.substr(i, n)) != in)
            break;
        i += n;
    }
    return i;
}

}  // namespace

CString CString::SpanIncluding(const char* pszCharSet) const
{
    return CString(m_str.data(), static_cast<int>(Span(m_str, pszCharSet, true)));
}

CString CString::SpanExcluding(const char* pszCharSet) const
{
    return CString(m_str.data(), static_cast<int>(Span(m_str, pszCharSet, false)));
}

CString CString::Tokenize(const char* pszTokens, int& iStart) const
{
    if (iStart >= 0 && iStart < GetLength()) {
        Size from = Cp932CharStartCeil(m_str, static_cast<Size>(iStart));
        std::string_view rest = std::string_view(m_str).substr(from);
        if (ViewOf(pszTokens).empty()) {
            iStart = GetLength() + 1;
            return CString(rest.data(), static_cast<int>(rest.size()));
        }
        Size skip = Span(rest, pszTokens, true);
        if (skip < rest.size()) {
            Size length = Span(rest.substr(skip), pszTokens, false);
            Size tokenEnd = from + skip + length;
            // Past the delimiter that ends the token (one past the end when
            // the token runs to the end, as MFC does).
            Size next = tokenEnd < m_str.size() ? tokenEnd + Cp932CharLength(m_str, tokenEnd) : tokenEnd + 1;
            iStart = static_cast<int>(next);
            return CString(m_str.data() + from + skip, static_cast<int>(length));
        }
    }
    iStart = -1;
    return CString();
}

int CString::Compare(const char* psz) const noexcept
{
    int c = std::string_view(m_str).compare(ViewOf(psz));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* psz) const noexcept
{
    std::string_view a = m_str;
    std::string_view b = ViewOf(psz);
    auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c; };
    Size i = 0;
    // Both strings are walked together: while their bytes agree their
    // characters line up, so only one-byte characters are folded.
    while (i < a.size() && i < b.size()) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (Cp932IsLeadByte(ca) || Cp932IsLeadByte(cb)) {
            Size n = std::min({Cp932CharLength(a, i), Cp932CharLength(b, i)});
            int c = a.substr(i, n).compare(b.substr(i, n));
            if (c != 0)
                return c < 0 ? -1 : 1;
            i += n;
            continue;
        }
        if (fold(ca) != fold(cb))
            return fold(ca) < fold(cb) ? -1 : 1;
        ++i;
    }
    if (a.size() == b.size())
        return 0;
    return i < b.size() ? -1 : 1;
}

CString& CString::operator+=(const CString& str)
{
    m_str += str.m_str;
    return *this;
}
CString& CString::operator+=(const char* psz)
{
    m_str += ViewOf(psz);
    return *this;
}
CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, const char* b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const char* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}
CString operator+(char a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}
