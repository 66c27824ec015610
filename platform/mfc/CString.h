#pragma once
// CString: the multi-byte string class of the code base. It holds CP932 bytes
// (a std::string underneath) and behaves as the MFC class does: int lengths and
// 0-based byte indexes, -1 for "not found", out-of-range arguments clamped,
// never a throw.
//
// Double-byte characters stay whole (the walk of platform/text/Cp932.h):
// - searching, replacing, removing, trimming with arguments, spans, Tokenize
//   and case changes only match or change characters at character
//   boundaries, so the trail byte 0x5C of "表" is never a "\" and a trail byte
//   0x41 is never upper- or lower-cased. A single char argument matches only
//   one-byte characters. A search start inside a character moves up to the
//   next character.
// - a cut position (Left, Mid, Right, Insert, Delete) inside a double-byte
//   character moves down to the start of that character; Left(n) + Mid(n) is
//   always the whole string. Each cut position is moved on its own, so
//   Mid(first, count) and Right(n) can return one byte more than asked when
//   their start falls on a trail byte.
// - GetAt, SetAt and operator[] are plain byte access. An index out of range
//   reads as '\0' and a SetAt out of range does nothing.
//
// Comparisons are byte-wise with unsigned bytes (as strcmp). CompareNoCase
// folds ASCII letters of one-byte characters only.

#include "platform/mfc/Types.h"

#include <compare>
#include <concepts>
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* psz);               // nullptr gives an empty string
    CString(const char* pch, int nLength);  // nLength bytes, embedded '\0' kept
    CString(char ch, int nRepeat = 1);
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* psz);
    CString& operator=(char ch);

    int GetLength() const noexcept { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const noexcept { return m_str.empty(); }
    void Empty() noexcept { m_str.clear(); }

    char GetAt(int nIndex) const noexcept;
    void SetAt(int nIndex, char ch) noexcept;
    template <std::integral I>
    char operator[](I nIndex) const noexcept
    {
        return GetAt(static_cast<int>(nIndex));
    }

    operator const char*() const noexcept { return m_str.c_str(); }
    const char* GetString() const noexcept { return m_str.c_str(); }

    // A writable buffer of at least nMinBufferLength bytes (plus the
    // terminating '\0'), holding the current text. ReleaseBuffer ends the
    // writing: with -1 the length is taken up to the first '\0'.
    char* GetBuffer(int nMinBufferLength = 0);
    char* GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

    // printf formatting (vsnprintf), any length.
    void Format(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* pszFormat, va_list args);
    void AppendFormat(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

    CString Left(int nCount) const;
    CString Mid(int iFirst) const;
    CString Mid(int iFirst, int nCount) const;
    CString Right(int nCount) const;

    int Find(char ch, int iStart = 0) const noexcept;
    int Find(const char* pszSub, int iStart = 0) const noexcept;
    int ReverseFind(char ch) const noexcept;
    int FindOneOf(const char* pszCharSet) const noexcept;

    int Replace(char chOld, char chNew);
    int Replace(const char* pszOld, const char* pszNew);
    int Remove(char ch);
    int Insert(int iIndex, char ch);
    int Insert(int iIndex, const char* psz);
    int Delete(int iIndex, int nCount = 1);

    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(const char* pszTargets);
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(const char* pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(const char* pszTargets);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    CString SpanIncluding(const char* pszCharSet) const;
    CString SpanExcluding(const char* pszCharSet) const;

    // The next token after iStart, skipping leading delimiters; iStart moves
    // past the delimiter that ends the token. At the end it returns an empty
    // string and sets iStart to -1. Empty delimiters give the rest of the text
    // as one token.
    CString Tokenize(const char* pszTokens, int& iStart) const;

    int Compare(const char* psz) const noexcept;  // <0, 0, >0
    int CompareNoCase(const char* psz) const noexcept;

    CString& operator+=(const CString& str);
    CString& operator+=(const char* psz);
    CString& operator+=(char ch);

    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, const char* b);
    friend CString operator+(const char* a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    friend bool operator==(const CString& a, const CString& b) noexcept { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) noexcept { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) noexcept
    {
        return a.m_str <=> b.m_str;  // char_traits<char> compares as unsigned char
    }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) noexcept { return a.Compare(b) <=> 0; }

private:
    std::string m_str;
};

template <>
struct std::hash<CString> {
    std::size_t operator()(const CString& s) const noexcept
    {
        return std::hash<std::string_view>()(std::string_view(s.GetString(), static_cast<std::size_t>(s.GetLength())));
    }
};
