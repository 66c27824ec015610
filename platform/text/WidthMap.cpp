#include "platform/text/WidthMap.h"

#include "platform/text/Cp932.h"

#include <cstddef>
#include <unordered_map>

namespace {

// A character as one number: a single byte as itself, a double-byte character
// as lead * 256 + trail. Single bytes stay below 0x100, double-byte characters
// start at 0x8100, so the two never meet.
using Code = std::uint16_t;

constexpr Code kFullSpace = 0x8140;
constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

// Full-width forms of ASCII 0x21-0x7E, in ASCII order.
constexpr Code kFullAscii[0x7E - 0x21 + 1] = {
    0x8149, 0xFA57, 0x8194, 0x8190, 0x8193, 0x8195, 0xFA56, 0x8169,  // ! " # $ % & ' (
    0x816A, 0x8196, 0x817B, 0x8143, 0x817C, 0x8144, 0x815E,          // ) * + , - . /
    0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,  // 0-7
    0x8257, 0x8258,                                                  // 8 9
    0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197,          // : ; < = > ? @
    0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266, 0x8267,  // A-H
    0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E, 0x826F,  // I-P
    0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, 0x8277,  // Q-X
    0x8278, 0x8279,                                                  // Y Z
    0x816D, 0x815F, 0x816E, 0x814F, 0x8151, 0x814D,                  // [ \ ] ^ _ `
    0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287, 0x8288,  // a-h
    0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290,  // i-p
    0x8291, 0x8292, 0x8293, 0x8294, 0x8295, 0x8296, 0x8297, 0x8298,  // q-x
    0x8299, 0x829A,                                                  // y z
    0x816F, 0x8162, 0x8170, 0x8160,                                  // { | } ~
};

// Other CP932 codes of the same full-width forms (the NEC-selected IBM
// extension row), read back to ASCII by the half-width step.
constexpr struct {
    Code full;
    char ascii;
} kFullAsciiAlias[] = {{0xEEFC, '"'}, {0xEEFB, '\''}};

// Half-width katakana 0xA1-0xDF: the full-width character, and the combined
// character with a following voiced (ﾞ) or semi-voiced (ﾟ) mark, 0 where CP932
// has none.
struct HalfKana {
    Code full;
    Code voiced;
    Code semiVoiced;
};
constexpr HalfKana kHalfKana[0xDF - 0xA1 + 1] = {
    {0x8142, 0, 0},           {0x8175, 0, 0},           {0x8176, 0, 0},       // ｡ ｢ ｣
    {0x8141, 0, 0},           {0x8145, 0, 0},           {0x8392, 0, 0},       // ､ ･ ｦ
    {0x8340, 0, 0},           {0x8342, 0, 0},           {0x8344, 0, 0},       // ｧ ｨ ｩ
    {0x8346, 0, 0},           {0x8348, 0, 0},           {0x8383, 0, 0},       // ｪ ｫ ｬ
    {0x8385, 0, 0},           {0x8387, 0, 0},           {0x8362, 0, 0},       // ｭ ｮ ｯ
    {0x815B, 0, 0},           {0x8341, 0, 0},           {0x8343, 0, 0},       // ｰ ｱ ｲ
    {0x8345, 0x8394, 0},      {0x8347, 0, 0},           {0x8349, 0, 0},       // ｳ ｴ ｵ
    {0x834A, 0x834B, 0},      {0x834C, 0x834D, 0},      {0x834E, 0x834F, 0},  // ｶ ｷ ｸ
    {0x8350, 0x8351, 0},      {0x8352, 0x8353, 0},      {0x8354, 0x8355, 0},  // ｹ ｺ ｻ
    {0x8356, 0x8357, 0},      {0x8358, 0x8359, 0},      {0x835A, 0x835B, 0},  // ｼ ｽ ｾ
    {0x835C, 0x835D, 0},      {0x835E, 0x835F, 0},      {0x8360, 0x8361, 0},  // ｿ ﾀ ﾁ
    {0x8363, 0x8364, 0},      {0x8365, 0x8366, 0},      {0x8367, 0x8368, 0},  // ﾂ ﾃ ﾄ
    {0x8369, 0, 0},           {0x836A, 0, 0},           {0x836B, 0, 0},       // ﾅ ﾆ ﾇ
    {0x836C, 0, 0},           {0x836D, 0, 0},                                 // ﾈ ﾉ
    {0x836E, 0x836F, 0x8370}, {0x8371, 0x8372, 0x8373},                       // ﾊ ﾋ
    {0x8374, 0x8375, 0x8376}, {0x8377, 0x8378, 0x8379},                       // ﾌ ﾍ
    {0x837A, 0x837B, 0x837C},                                                 // ﾎ
    {0x837D, 0, 0},           {0x837E, 0, 0},           {0x8380, 0, 0},       // ﾏ ﾐ ﾑ
    {0x8381, 0, 0},           {0x8382, 0, 0},           {0x8384, 0, 0},       // ﾒ ﾓ ﾔ
    {0x8386, 0, 0},           {0x8388, 0, 0},           {0x8389, 0, 0},       // ﾕ ﾖ ﾗ
    {0x838A, 0, 0},           {0x838B, 0, 0},           {0x838C, 0, 0},       // ﾘ ﾙ ﾚ
    {0x838D, 0, 0},           {0x838F, 0, 0},           {0x8393, 0, 0},       // ﾛ ﾜ ﾝ
    {0x814A, 0, 0},           {0x814B, 0, 0},                                 // ﾞ ﾟ
};

// Hiragana ぁ (0x829F) .. ん (0x82F1) and katakana ァ (0x8340) .. ン (0x8393)
// run in the same order; the katakana row skips 0x837F, which is no character.
constexpr Code kHiraganaFirst = 0x829F;
constexpr Code kHiraganaLast = 0x82F1;
constexpr Code kKatakanaFirst = 0x8340;
constexpr Code kKatakanaLast = 0x8393;
constexpr Code kKatakanaGap = 0x837F;
// The iteration marks ゝ ゞ and ヽ ヾ.
constexpr Code kHiraganaIter = 0x8154;
constexpr Code kHiraganaIterVoiced = 0x8155;
constexpr Code kKatakanaIter = 0x8152;
constexpr Code kKatakanaIterVoiced = 0x8153;

Code ToKatakana(Code c)
{
    if (c >= kHiraganaFirst && c <= kHiraganaLast) {
        Code k = static_cast<Code>(kKatakanaFirst + (c - kHiraganaFirst));
        return k >= kKatakanaGap ? static_cast<Code>(k + 1) : k;
    }
    if (c == kHiraganaIter)
        return kKatakanaIter;
    if (c == kHiraganaIterVoiced)
        return kKatakanaIterVoiced;
    return c;
}

Code ToHiragana(Code c)
{
    if (c >= kKatakanaFirst && c <= kKatakanaLast && c != kKatakanaGap) {
        int index = c - kKatakanaFirst - (c > kKatakanaGap ? 1 : 0);
        return static_cast<Code>(kHiraganaFirst + index);
    }
    if (c == kKatakanaIter)
        return kHiraganaIter;
    if (c == kKatakanaIterVoiced)
        return kHiraganaIterVoiced;
    return c;
}

bool IsHalfKana(Code c) { return c >= 0xA1 && c <= 0xDF; }

// Full width of a single byte; 0 when it has none.
Code ToFullWidth(Code c)
{
    if (c == 0x20)
        return kFullSpace;
    if (c >= 0x21 && c <= 0x7E)
        return kFullAscii[c - 0x21];
    if (IsHalfKana(c))
        return kHalfKana[c - 0xA1].full;
    return 0;
}

// Half-width forms of the full-width characters: one byte, or a katakana byte
// and its mark.
const std::unordered_map<Code, std::string>& HalfWidthTable()
{
    static const std::unordered_map<Code, std::string> table = [] {
        std::unordered_map<Code, std::string> t;
        t.emplace(kFullSpace, std::string(1, ' '));
        for (int c = 0x21; c <= 0x7E; ++c)
            t.emplace(kFullAscii[c - 0x21], std::string(1, static_cast<char>(c)));
        for (const auto& alias : kFullAsciiAlias)
            t.emplace(alias.full, std::string(1, alias.ascii));
        for (int c = 0xA1; c <= 0xDF; ++c) {
            const HalfKana& k = kHalfKana[c - 0xA1];
            const char half = static_cast<char>(c);
            t.emplace(k.full, std::string(1, half));
            if (k.voiced)
                t.emplace(k.voiced, std::string{half, static_cast<char>(kVoicedMark)});
            if (k.semiVoiced)
                t.emplace(k.semiVoiced, std::string{half, static_cast<char>(kSemiVoicedMark)});
        }
        return t;
    }();
    return table;
}

void Append(std::string& out, Code c)
{
    if (c > 0xFF)
        out += static_cast<char>(c >> 8);
    out += static_cast<char>(c & 0xFF);
}

}  // namespace

bool Cp932MapString(std::string_view in, std::uint32_t flags, std::string& out)
{
    out.clear();
    constexpr std::uint32_t known = kCp932MapHiragana | kCp932MapKatakana | kCp932MapHalfWidth | kCp932MapFullWidth;
    const bool full = (flags & kCp932MapFullWidth) != 0;
    const bool half = (flags & kCp932MapHalfWidth) != 0;
    const bool katakana = (flags & kCp932MapKatakana) != 0;
    const bool hiragana = (flags & kCp932MapHiragana) != 0;
    if (flags == 0 || (flags & ~known) != 0 || (full && half) || (katakana && hiragana))
        return false;

    out.reserve(in.size() * 2);
    std::size_t i = 0;
    while (i < in.size()) {
        const std::size_t len = Cp932CharLength(in, i);
        const auto b0 = static_cast<unsigned char>(in[i]);
        Code c = len == 2 ? static_cast<Code>(b0 << 8 | static_cast<unsigned char>(in[i + 1])) : b0;
        std::size_t used = len;

        if (full && len == 1) {
            if (Code f = ToFullWidth(c)) {
                // A half-width katakana takes a following mark into one
                // character when CP932 has the combination.
                if (IsHalfKana(c) && i + 1 < in.size()) {
                    const auto next = static_cast<unsigned char>(in[i + 1]);
                    const HalfKana& k = kHalfKana[c - 0xA1];
                    if (next == kVoicedMark && k.voiced) {
                        f = k.voiced;
                        used = 2;
                    } else if (next == kSemiVoicedMark && k.semiVoiced) {
                        f = k.semiVoiced;
                        used = 2;
                    }
                }
                c = f;
            }
        }
        if (katakana)
            c = ToKatakana(c);
        if (hiragana)
            c = ToHiragana(c);
        if (half && c > 0xFF) {
            const auto& table = HalfWidthTable();
            if (auto it = table.find(c); it != table.end()) {
                out += it->second;
                i += used;
                continue;
            }
        }
        Append(out, c);
        i += used;
    }
    return true;
}
