#include "values/util/BrelStringHelper.h"

#include "platform/text/Cp932.h"

#include <cstdarg>
#include <cstddef>
#include <string_view>

CString CBrelStringHelper::Format(const char* format, ...)
{
    CString out;
    va_list args;
    va_start(args, format);
    out.FormatV(format ? format : "", args);
    va_end(args);
    return out;
}

CString CBrelStringHelper::Join(const std::vector<CString>& texts, const CString& separator, bool skipEmpty)
{
    CString out;
    bool first = true;
    for (const CString& t : texts) {
        if (skipEmpty && t.IsEmpty())
            continue;
        if (!first)
            out += separator;
        out += t;
        first = false;
    }
    return out;
}

std::vector<CString> CBrelStringHelper::Split(const CString& text, const CString& separator, bool dropEmpty)
{
    const std::string_view s(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    const std::string_view sep(separator.GetString(), static_cast<std::size_t>(separator.GetLength()));
    std::vector<CString> segments;
    auto add = [&](std::size_t from, std::size_t to) {
        if (!(dropEmpty && to == from))
            segments.emplace_back(s.data() + from, static_cast<int>(to - from));
    };
    std::size_t segmentStart = 0;
    if (!sep.empty()) {
        // One walk over the character boundaries; a boundary inside a
        // separator just found is skipped.
        for (std::size_t i = 0; i + sep.size() <= s.size();) {
            if (s.compare(i, sep.size(), sep) == 0) {
                add(segmentStart, i);
                segmentStart = i + sep.size();
                // On by characters from the separator's start, which is a
                // boundary, to the first boundary at or after its end (past
                // the character a separator may end inside). Walking forward
                // keeps the split one pass; finding that boundary by looking
                // back from the end would cross a whole run of lead-range
                // bytes at every occurrence.
                while (i < segmentStart)
                    i += Cp932CharLength(s, i);
                continue;
            }
            i += Cp932CharLength(s, i);
        }
    }
    add(segmentStart, s.size());
    return segments;
}
