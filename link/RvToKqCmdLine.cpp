#include "link/RvToKqCmdLine.h"

#include "platform/text/Cp932.h"

#include <cstdint>
#include <string>

int SplitCommandLine(const char* text, CStringArray& fields, char delimiter)
{
    fields.RemoveAll();
    const std::string copy = text ? text : "";
    std::string current;
    for (std::size_t i = 0; i < copy.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(copy[i]);
        if (Cp932IsLeadByte(c)) {
            // The lead byte takes the next byte with it, whatever that byte is.
            current += copy[i];
            if (i + 1 < copy.size())
                current += copy[++i];
            continue;
        }
        if (copy[i] == delimiter) {
            fields.Add(CString(current.c_str()));
            current.clear();
            continue;
        }
        current += copy[i];
    }
    fields.Add(CString(current.c_str()));

    int nonEmpty = 0;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        if (fields.GetAt(i).GetLength() != 0)
            ++nonEmpty;
    return nonEmpty;
}

namespace {

// A whole decimal number of the field and nothing else: digits, with a
// leading minus sign where negative is allowed (a caller's signed 32-bit
// number, taken as its unsigned form), within 32 bits; not 0.
bool ParseNumber(const CString& field, bool negativeAllowed, std::uint32_t& value)
{
    const std::string text = field.GetString();
    std::size_t at = 0;
    const bool negative = negativeAllowed && !text.empty() && text[0] == '-';
    if (negative)
        at = 1;
    if (at >= text.size() || text.size() - at > 10)
        return false;
    std::uint64_t v = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
        v = v * 10 + static_cast<std::uint64_t>(text[at] - '0');
    }
    if (v == 0 || v > (negative ? 0x80000000ull : 0xFFFFFFFFull))
        return false;
    value = negative ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(v)) : static_cast<std::uint32_t>(v);
    return true;
}

int Refuse(std::string* why, const std::string& reason)
{
    if (why)
        *why = reason;
    return 0;
}

}  // namespace

int ParseCommandLine(const char* commandLine, CRvKqCmdParams& params, int& mode, std::string* why)
{
    if (why)
        why->clear();
    CStringArray fields;
    const int n = SplitCommandLine(commandLine, fields, ',');
    if (n == 0 && fields.GetSize() == 1 && fields.GetAt(0).IsEmpty()) {
        // Nothing at all: the user started the program.
        mode = RvxLinkStandAlone;
        return 1;
    }
    const std::string form =
        "the command line is \"window,message,wParam,path\" (four fields, the path without "
        "a comma) or empty";
    if (n == 0)
        return Refuse(why, form + "; it holds only commas or blanks");
    if (n != 4) {
        mode = RvxLinkLinked;
        return Refuse(why, form + "; it has " + std::to_string(n) + " filled fields");
    }
    if (fields.GetAt(3).IsEmpty())
        return Refuse(why, form + "; its fourth field is empty");
    // Four non-empty fields taken by position, each number whole and within
    // 32 bits: "12abc" is no window and 4294967297 no message.
    std::uint32_t window = 0, message = 0, wParam = 0;
    if (!ParseNumber(fields.GetAt(0), false, window))
        return Refuse(why, "the window \"" + std::string(fields.GetAt(0).GetString()) +
                               "\" is not a window id (a decimal number from 1 to 4294967295)");
    if (!ParseNumber(fields.GetAt(1), true, message))
        return Refuse(why, "the message \"" + std::string(fields.GetAt(1).GetString()) +
                               "\" is not a non-zero 32-bit decimal number");
    if (!ParseNumber(fields.GetAt(2), true, wParam))
        return Refuse(why, "the wParam \"" + std::string(fields.GetAt(2).GetString()) +
                               "\" is not a non-zero 32-bit decimal number");
    params.parentWnd = window;
    params.message = message;
    params.wParam = wParam;
    params.outputPath = fields.GetAt(3);
    mode = RvxLinkLinked;
    return 1;
}
