#include "platform/ui/UiTextWrap.h"

#include <cwchar>

namespace {

bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\x3000'; }

// A character of a word that breaks only at spaces: Latin letters, digits
// and the ASCII marks of paths and codes (below the general punctuation
// block). Kana, ideographs, full-width forms and the marks of Japanese text
// may break on either side.
bool IsWordCharacter(wchar_t c) { return !IsSpace(c) && c < 0x2000; }

std::wstring TrimmedRight(const std::wstring& text)
{
    std::size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    return text.substr(0, end);
}

// A line may end before position i of the paragraph (0 < i < size).
bool MayBreakBefore(const std::wstring& p, std::size_t i)
{
    const wchar_t before = p[i - 1], at = p[i];
    if (IsSpace(at))
        return false;  // spaces stay at the end of the line before
    if (UiTextNoLineStart(at))
        return false;
    if (IsSpace(before))
        return true;
    if (UiTextNoLineEnd(before))
        return false;
    return !(IsWordCharacter(before) && IsWordCharacter(at));
}

class CLineFiller {
public:
    CLineFiller(int width, const UiTextMeasure& measure, std::vector<std::wstring>& lines)
        : m_width(width), m_measure(measure), m_lines(lines)
    {
    }

    // Adds a run that no rule lets break inside.
    void Add(const std::wstring& run)
    {
        if (!m_line.empty() && !Fits(m_line + run)) {
            m_lines.push_back(m_line);
            m_line.clear();
        }
        if (m_line.empty() && !Fits(run)) {
            AddBetweenCharacters(run);
            return;
        }
        m_line += run;
    }
    // Ends the paragraph (an empty one is an empty line).
    void End()
    {
        m_lines.push_back(m_line);
        m_line.clear();
    }

private:
    bool Fits(const std::wstring& line) const { return m_measure(TrimmedRight(line)) <= m_width; }

    // A run wider than a line: as many characters on each line as fit, at
    // least one; the rest begins the next line.
    void AddBetweenCharacters(const std::wstring& run)
    {
        std::size_t from = 0;
        while (from < run.size()) {
            std::size_t count = 1;
            while (from + count < run.size() && Fits(run.substr(from, count + 1)))
                ++count;
            if (from + count == run.size()) {
                m_line = run.substr(from);
                return;
            }
            m_lines.push_back(run.substr(from, count));
            from += count;
        }
    }

    int m_width;
    const UiTextMeasure& m_measure;
    std::vector<std::wstring>& m_lines;
    std::wstring m_line;
};

void WrapParagraph(const std::wstring& p, CLineFiller& filler)
{
    std::size_t start = 0;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (MayBreakBefore(p, i)) {
            filler.Add(p.substr(start, i - start));
            start = i;
        }
    if (start < p.size())
        filler.Add(p.substr(start));
    filler.End();
}

}  // namespace

bool UiTextNoLineStart(wchar_t c)
{
    static const wchar_t kNoStart[] =
        // closing brackets and quotes
        L")]}\x00BB\x2019\x201D\x3009\x300B\x300D\x300F\x3011\x3015\x3017\x3019\x301F\xFF09\xFF3D\xFF5D\xFF60\xFF63"
        // commas, stops, middle dots, colons, question and exclamation marks
        L",.:;?!\x3001\x3002\x30FB\xFF0C\xFF0E\xFF1A\xFF1B\xFF1F\xFF01\xFF61\xFF64\xFF65"
        // long-vowel mark, dashes and waves, iteration and voicing marks
        L"\x30FC\xFF70\x2010\x2013\x301C\xFF5E\x30FD\x30FE\x309D\x309E\x3005\x303B\x309B\x309C\xFF9E\xFF9F"
        // small kana
        L"\x3041\x3043\x3045\x3047\x3049\x3063\x3083\x3085\x3087\x308E\x3095\x3096"
        L"\x30A1\x30A3\x30A5\x30A7\x30A9\x30C3\x30E3\x30E5\x30E7\x30EE\x30F5\x30F6"
        L"\xFF67\xFF68\xFF69\xFF6A\xFF6B\xFF6C\xFF6D\xFF6E\xFF6F";
    return c != 0 && (std::wcschr(kNoStart, c) != nullptr || (c >= 0x31F0 && c <= 0x31FF));
}

bool UiTextNoLineEnd(wchar_t c)
{
    // opening brackets and quotes
    static const wchar_t kNoEnd[] =
        L"([{\x00AB\x2018\x201C\x3008\x300A\x300C\x300E\x3010\x3014\x3016\x3018\x301D\xFF08\xFF3B\xFF5B\xFF5F\xFF62";
    return c != 0 && std::wcschr(kNoEnd, c) != nullptr;
}

std::vector<std::wstring> UiWrapText(const std::wstring& text, int width, const UiTextMeasure& measure)
{
    std::vector<std::wstring> lines;
    CLineFiller filler(width, measure, lines);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(L'\n', start);
        WrapParagraph(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start), filler);
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return lines;
}
