#include "DataModel/helpers/text/RvCodeFormat.h"

#include "DataModel/helpers/text/RvStringUtilities.h"
#include "fields/IDObject.h"
#include "platform/mfc/Collections.h"
#include "platform/text/Cp932.h"

#include <cstdlib>
#include <string_view>
#include <vector>

CString RvxGetFormatCodeString(const CString& code, RvxCodeFormatType kind)
{
    CString pattern = RvGetCodeFormatPattern(kind);
    CStringArray pieces;
    RvxGetSplitString(pattern, "-", pieces);
    std::vector<int> groups;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
        groups.push_back(std::atoi(pieces[i]));
    CString result;
    if (groups.empty())
        return result;
    std::string_view text(static_cast<const char*>(code), static_cast<std::size_t>(code.GetLength()));
    std::size_t group = 0;
    int filled = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Move past groups that are full; the last full group ends the code.
        while (filled >= groups[group] && group + 1 < groups.size()) {
            ++group;
            filled = 0;
        }
        if (filled >= groups[group])
            break;
        std::size_t length = Cp932CharLength(text, pos);
        result += CString(text.substr(pos, length).data(), static_cast<int>(length));
        pos += length;
        ++filled;
        if (filled >= groups[group] && group + 1 < groups.size())
            result += "-";
    }
    return result;
}

CString RvxGetFormatCodeString(int itemId, int row, RvxCodeFormatType kind)
{
    return RvxGetFormatCodeString(CIDObject::zGetStringValue(itemId, row, nullptr).Text(), kind);
}

RvZeimuLangType RvxGetZeimuLangType(const CCmxIsValueString& name)
{
    if (name.IsNull())
        return RV_ZEIMU_LANG_NONE;
    CString text = name.Text();
    text.Remove(' ');
    text.MakeUpper();
    int latin = 0;
    while (latin < text.GetLength() && text[latin] >= 'A' && text[latin] <= 'Z')
        ++latin;
    return latin == text.GetLength() ? RV_ZEIMU_LANG_LATIN : RV_ZEIMU_LANG_OTHER;
}

RvZeimuLangType RvxGetZeimuLangType(int itemId, int row)
{
    return RvxGetZeimuLangType(CIDObject::zGetStringValue(itemId, row, nullptr));
}

RvZeimuLangType RvxGetZeimuLangType() { return RvxGetZeimuLangType(16, 0); }
