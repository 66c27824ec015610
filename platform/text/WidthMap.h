#pragma once
// Width and kana mapping of CP932 texts: our own tables, built from the CP932
// code chart, in place of the system's string-mapping function that the
// common library calls with its character-mapping flags.
//
// What each flag maps (everything else is copied unchanged, byte for byte):
// - full width: the space 0x20 to the ideographic space 0x8140; ASCII 0x21-0x7E
//   to the full-width forms (letters 0x8260.., digits 0x824F.., punctuation;
//   '"' and '\'' give 0xFA57 and 0xFA56, the codes CP932 gives those forms);
//   half-width katakana 0xA1-0xDF to the full-width katakana and punctuation,
//   a half-width katakana followed by a voiced or semi-voiced mark (0xDE,
//   0xDF) becoming the one combined character where CP932 has one (ｶﾞ to ガ,
//   ﾊﾟ to パ, ｳﾞ to ヴ); a mark that combines with nothing becomes ゛ or ゜.
// - half width: the reverse of all the above (ガ gives ｶﾞ); full-width
//   characters with no half-width form (hiragana, ヮ, ヵ, ヶ, kanji) stay.
// - katakana: hiragana ぁ..ん, ゝ and ゞ to their katakana.
// - hiragana: katakana ァ..ン, ヽ and ヾ to their hiragana (ヴ, ヵ and ヶ have no
//   hiragana in CP932 and stay).
// The kana step runs after the full-width step and before the half-width
// step, so full width | katakana turns ｶﾞ and が alike into ガ, and half width
// | katakana turns が into ｶﾞ.

#include <cstdint>
#include <string>
#include <string_view>

// The flag values of the system's character mapping.
constexpr std::uint32_t kCp932MapHiragana = 0x00100000;
constexpr std::uint32_t kCp932MapKatakana = 0x00200000;
constexpr std::uint32_t kCp932MapHalfWidth = 0x00400000;
constexpr std::uint32_t kCp932MapFullWidth = 0x00800000;

// Maps `in` by `flags` into `out` and returns true. Returns false and leaves
// `out` empty when the flags name no mapping, hold a bit other than the four
// above, or ask for both widths or both kana sets at once. Never throws for
// bad input; bytes that form no valid character are copied unchanged.
bool Cp932MapString(std::string_view in, std::uint32_t flags, std::string& out);
