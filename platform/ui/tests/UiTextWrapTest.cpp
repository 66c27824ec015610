#include <gtest/gtest.h>

#include "platform/ui/UiTextWrap.h"

#include <string>
#include <vector>

namespace {

// Two units for a full-width character (kana, ideographs, full-width forms
// and marks), one for any other: the proportions of a Japanese font.
int Measure(const std::wstring& text)
{
    int width = 0;
    for (wchar_t c : text)
        width += c >= 0x2E80 && !(c >= 0xFF61 && c <= 0xFF9F) ? 2 : 1;
    return width;
}

TEST(UiTextWrap, LinesBreakBetweenJapaneseCharactersAsTheRulesAllow)
{
    const struct {
        int line;
        const wchar_t* text;
        int width;
        std::vector<std::wstring> lines;
    } cases[] = {
        // between any two characters of Japanese text
        {__LINE__, L"あいうえおかきくけこ", 6, {L"あいう", L"えおか", L"きくけ", L"こ"}},
        // no line starts with a full stop, comma or closing bracket: the
        // character before goes down with it
        {__LINE__, L"あいうえ。かき", 8, {L"あいう", L"え。かき"}},
        {__LINE__, L"あいうえ、かき", 8, {L"あいう", L"え、かき"}},
        {__LINE__, L"あいう（えお）か", 10, {L"あいう（え", L"お）か"}},
        // no line ends with an opening bracket: it goes down with what follows
        {__LINE__, L"あいう「えお」", 8, {L"あいう", L"「えお」"}},
        // no line starts with a small kana or the long-vowel mark
        {__LINE__, L"ちょっとまって", 6, {L"ちょっ", L"とまっ", L"て"}},
        {__LINE__, L"コーヒーです", 4, {L"コー", L"ヒー", L"です"}},
        // words of Latin letters break at spaces only; the space stays at the
        // end of its line, not counted in its width
        {__LINE__, L"abc def ghi", 7, {L"abc def ", L"ghi"}},
        {__LINE__, L"Tavrix などで開く", 10, {L"Tavrix な", L"どで開く"}},
        // a path in brackets is one run with them
        {__LINE__,
         L"鍵ファイル「/var/lib/vanta/keys/a.key」がありません。",
         30,
         {L"鍵ファイル", L"「/var/lib/vanta/keys/a.key」", L"がありません。"}},
        // a run wider than the line breaks between its characters
        {__LINE__, L"abcdefghij", 4, {L"abcd", L"efgh", L"ij"}},
        {__LINE__, L"あ「/srv/vanta/data」", 8, {L"あ", L"「/srv/v", L"anta/dat", L"a」"}},
        // the text's own line breaks end lines, empty ones included
        {__LINE__, L"あい\n\nう", 10, {L"あい", L"", L"う"}},
        {__LINE__, L"", 10, {L""}},
        // a full-width space is a space
        {__LINE__, L"あい\x3000うえ", 5, {L"あい\x3000", L"うえ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::vector<std::wstring> lines = UiWrapText(c.text, c.width, Measure);
        EXPECT_EQ(lines, c.lines);
        std::wstring joined;
        for (std::size_t i = 0; i < lines.size(); ++i)
            joined += (i ? L"\n" : L"") + lines[i];
        // Joined again, the lines are the text but for the breaks.
        std::wstring text = c.text, withoutBreaks;
        for (wchar_t ch : text)
            if (ch != L'\n')
                withoutBreaks += ch;
        std::wstring joinedWithoutBreaks;
        for (wchar_t ch : joined)
            if (ch != L'\n')
                joinedWithoutBreaks += ch;
        EXPECT_EQ(joinedWithoutBreaks, withoutBreaks);
    }
}

TEST(UiTextWrap, TheCharactersOfTheRules)
{
    for (wchar_t c : std::wstring(L"、。，．」』）］】〕ー・：；？！ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝ)]},.?!｡｣､ｰｯ"))
        EXPECT_TRUE(UiTextNoLineStart(c)) << static_cast<unsigned>(c);
    for (wchar_t c : std::wstring(L"「『（［【〔([{｢"))
        EXPECT_TRUE(UiTextNoLineEnd(c)) << static_cast<unsigned>(c);
    for (wchar_t c : std::wstring(L"あアア亜aZ0/「"))
        EXPECT_FALSE(UiTextNoLineStart(c)) << static_cast<unsigned>(c);
    for (wchar_t c : std::wstring(L"あア亜a/」。)"))
        EXPECT_FALSE(UiTextNoLineEnd(c)) << static_cast<unsigned>(c);
    EXPECT_FALSE(UiTextNoLineStart(0));
    EXPECT_FALSE(UiTextNoLineEnd(0));
}

}  // namespace
