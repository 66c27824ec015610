#include "platform/text/Cp932.h"

namespace {

bool IsLead(std::string_view s, std::size_t i) noexcept { return Cp932IsLeadByte(static_cast<unsigned char>(s[i])); }

bool IsTrailByte(unsigned char c) noexcept { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

}  // namespace

std::size_t Cp932CharLength(std::string_view s, std::size_t pos) noexcept
{
    if (pos >= s.size())
        return 0;
    return (IsLead(s, pos) && pos + 1 < s.size()) ? 2 : 1;
}

bool Cp932IsCharBoundary(std::string_view s, std::size_t pos) noexcept
{
    if (pos >= s.size())
        return pos == s.size();
    // Walking back over bytes in the lead range: the byte before them (if any)
    // is not a lead byte, so a character starts right after it. From there the
    // lead-range bytes pair up, and pos is a boundary when their count is even.
    std::size_t leads = 0;
    std::size_t i = pos;
    while (i > 0 && IsLead(s, i - 1)) {
        --i;
        ++leads;
    }
    return leads % 2 == 0;
}

std::size_t Cp932CharStart(std::string_view s, std::size_t pos) noexcept
{
    if (pos >= s.size())
        return s.size();
    // A position that is not a boundary is a trail byte; its lead is just before.
    return Cp932IsCharBoundary(s, pos) ? pos : pos - 1;
}

std::size_t Cp932CharStartCeil(std::string_view s, std::size_t pos) noexcept
{
    if (pos >= s.size())
        return s.size();
    return Cp932IsCharBoundary(s, pos) ? pos : pos + 1;
}

std::size_t Cp932CharCount(std::string_view s) noexcept
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); i += Cp932CharLength(s, i))
        ++count;
    return count;
}

bool Cp932IsValid(std::string_view s, std::size_t* badOffset) noexcept
{
    for (std::size_t i = 0; i < s.size(); i += Cp932CharLength(s, i)) {
        if (IsLead(s, i) && (i + 1 >= s.size() || !IsTrailByte(static_cast<unsigned char>(s[i + 1])))) {
            if (badOffset)
                *badOffset = i;
            return false;
        }
    }
    return true;
}
