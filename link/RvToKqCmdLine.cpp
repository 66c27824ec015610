#include "link/RvToKqCmdLine.h"

#include "platform/text/Cp932.h"

#include <cstdlib>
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

int ParseCommandLine(const char* commandLine, CRvKqCmdParams& params, int& mode)
{
    CStringArray fields;
    const int n = SplitCommandLine(commandLine, fields, ',');
    if (n == 0) {
        mode = RvxLinkStandAlone;
        return 1;
    }
    if (n != 4) {
        mode = RvxLinkLinked;
        return 0;
    }
    // Four non-empty fields, but they are taken by position: "1,2,3,,/a.XML"
    // has an empty fourth field and is refused.
    const int window = std::atoi(fields.GetAt(0));
    if (window == 0)
        return 0;
    const int message = std::atoi(fields.GetAt(1));
    if (message == 0)
        return 0;
    const int wParam = std::atoi(fields.GetAt(2));
    if (wParam == 0)
        return 0;
    if (fields.GetAt(3).GetLength() == 0)
        return 0;
    // atoi's int is taken as the unsigned window id, message and wParam, as
    // the caller's handle and numbers are passed through unchanged.
    params.parentWnd = static_cast<std::uint32_t>(window);
    params.message = static_cast<unsigned>(message);
    params.wParam = static_cast<unsigned>(wParam);
    params.outputPath = fields.GetAt(3);
    mode = RvxLinkLinked;
    return 1;
}
