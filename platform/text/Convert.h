#pragma once
// Conversion between the CP932 bytes used inside the system and UTF-8 used at
// its edges (files, terminal, database, window toolkit), through glibc iconv
// ("CP932").
//
// Both functions return true and fill `out` on success. On invalid input they
// return false, leave `out` empty and, when errorOffset is given, store the
// byte offset in `in` of the first byte that could not be converted: a broken
// or truncated sequence, or (UTF-8 to CP932) a character CP932 does not have.
// They never throw for bad input.

#include <cstddef>
#include <string>
#include <string_view>

bool Cp932ToUtf8(std::string_view in, std::string& out, std::size_t* errorOffset = nullptr);
bool Utf8ToCp932(std::string_view in, std::string& out, std::size_t* errorOffset = nullptr);
