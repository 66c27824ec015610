#pragma once
// Lines of a message that fit a width, for the message boxes: Japanese text
// has no spaces, so a line may end between any two of its characters, as
// Japanese line-breaking rules allow; words of Latin letters and digits
// (paths, program names, codes) break only at spaces.
//
// The rules kept (the common set of JIS X 4051):
//   - no line starts with a closing bracket or quote, a comma or full stop,
//     a middle dot, colon, question or exclamation mark, the long-vowel mark
//     or an iteration mark, or a small kana (、。」）ー ッ ょ …);
//   - no line ends with an opening bracket or quote (「（『【 …).
// A space where a line ends stays at the end of that line (it is not
// shown), so that the lines joined again are the text. A run that no rule
// lets break and that is wider than the line by itself breaks between its
// characters, so that no line is ever wider than the width but that of a
// single character.
//
//   std::vector<std::wstring> lines = UiWrapText(L"...", 480, measure);

#include <functional>
#include <string>
#include <vector>

// The width of a text in the unit of the wrap width (pixels of the font).
using UiTextMeasure = std::function<int(const std::wstring&)>;

// The lines of text, each at most width wide by measure (its trailing
// spaces not counted); the text's own line breaks end lines too (they are
// not part of the lines).
std::vector<std::wstring> UiWrapText(const std::wstring& text, int width, const UiTextMeasure& measure);

// The rules, for checks of the lines: a character that may not start a line,
// and one that may not end a line.
bool UiTextNoLineStart(wchar_t c);
bool UiTextNoLineEnd(wchar_t c);
