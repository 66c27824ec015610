#include "platform/idconv/CmxDefineInfo.h"

#include "platform/text/Convert.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace {

std::string NativePath(std::string_view cp932Path)
{
    for (char c : cp932Path) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            std::string utf8;
            if (Cp932ToUtf8(cp932Path, utf8))
                return utf8;
            break;
        }
    }
    return std::string(cp932Path);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// The next word of the line from pos on (blanks skipped); pos moves past it.
std::string_view NextWord(std::string_view line, std::size_t& pos)
{
    while (pos < line.size() && IsBlank(line[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}

// The number a value word spells: decimal with an optional minus, or
// hexadecimal after "0x"; false for anything else or a value beyond 32 bits.
bool ParseValue(std::string_view word, int& value)
{
    if (word.empty())
        return false;
    const std::string text(word);
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char* digits = text.c_str() + (hex ? 2 : 0);
    if (hex ? !std::isxdigit(static_cast<unsigned char>(digits[0]))
            : !(std::isdigit(static_cast<unsigned char>(digits[0])) ||
                (digits[0] == '-' && std::isdigit(static_cast<unsigned char>(digits[1])))))
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(digits, &end, hex ? 16 : 10);
    if (errno != 0 || *end != '\0')
        return false;
    if (hex ? v > 0xFFFFFFFFLL : (v > 0x7FFFFFFFLL || v < -0x80000000LL))
        return false;
    value = static_cast<int>(static_cast<unsigned int>(v));
    return true;
}

}  // namespace

int CCmxDefineInfo::Init(const char* path)
{
    m_values.clear();
    std::ifstream in(NativePath(path ? path : ""), std::ios::binary);
    if (!in)
        return 0;
    std::string line;
    while (std::getline(in, line)) {
        std::size_t pos = 0;
        if (NextWord(line, pos) != "#define")
            continue;
        const std::string_view name = NextWord(line, pos);
        int value = 0;
        if (name.empty() || !ParseValue(NextWord(line, pos), value))
            continue;
        // Nothing but blanks or a comment may follow the value.
        const std::string_view rest = NextWord(line, pos);
        if (!rest.empty() && rest.substr(0, 2) != "//" && rest.substr(0, 2) != "/*")
            continue;
        m_values[std::string(name)] = value;
    }
    return 1;
}

int CCmxDefineInfo::GetDefineValue(const char* name, int* value) const
{
    const auto found = m_values.find(name ? name : "");
    if (found == m_values.end())
        return 0;
    if (value)
        *value = found->second;
    return 1;
}
