#pragma once
// The one walk over CP932 (Shift_JIS) byte strings that every text function of
// the project uses.
//
// A lead byte is 0x81-0x9F or 0xE0-0xFC; it takes the next byte with it and the
// two form one character. Every other byte (ASCII, half-width katakana
// 0xA1-0xDF, ...) is a character of its own. A lead byte at the very end, with
// no byte after it, counts as a one-byte character for the walk (so walks never
// run past the end), but makes the string invalid (see Cp932IsValid).
//
// Positions are byte offsets into the string. A position is a character
// boundary when a character starts there; the end of the string is always a
// boundary. Plain functions, no namespace, all noexcept.

#include <cstddef>
#include <string_view>

// True for the bytes that start a double-byte character.
constexpr bool Cp932IsLeadByte(unsigned char c) noexcept
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Byte length of the character that starts at pos: 2 for a lead byte with a
// byte after it, 1 otherwise, 0 at or after the end. pos must be a boundary for
// the answer to mean anything.
std::size_t Cp932CharLength(std::string_view s, std::size_t pos) noexcept;

// True when a character starts at pos (pos == s.size() included); false past
// the end.
bool Cp932IsCharBoundary(std::string_view s, std::size_t pos) noexcept;

// The start of the character that byte pos falls in (snaps down to a
// boundary). Positions at or past the end give s.size().
std::size_t Cp932CharStart(std::string_view s, std::size_t pos) noexcept;

// The first boundary at or after pos (snaps up). Positions at or past the end
// give s.size().
std::size_t Cp932CharStartCeil(std::string_view s, std::size_t pos) noexcept;

// Number of characters (a lone lead byte at the end counts as one).
std::size_t Cp932CharCount(std::string_view s) noexcept;

// True when every lead byte has a trail byte in 0x40-0x7E or 0x80-0xFC after
// it. On false, *badOffset (when given) is the offset of the first lead byte
// whose character is broken.
bool Cp932IsValid(std::string_view s, std::size_t* badOffset = nullptr) noexcept;
