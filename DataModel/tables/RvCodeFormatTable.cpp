#include "DataModel/tables/RvCodeFormatTable.h"

namespace {

// A row with the widths of its pattern: the pattern is split at "-" and every
// group read as a number of digits (an empty group is a width of 0).
constexpr RvCodeFormatRow MakeRow(int type, const char* pattern)
{
    RvCodeFormatRow row{type, pattern, 1, {0, 0, 0, 0}, 0};
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p == '-') {
            ++row.nGroupCount;
            if (row.nGroupCount > RV_CODE_FORMAT_GROUP_MAX)
                throw "a code format has at most four groups";  // stops the compilation
        } else if (*p >= '0' && *p <= '9') {
            int& width = row.anWidths[row.nGroupCount - 1];
            width = width * 10 + (*p - '0');
        } else {
            throw "a code format holds only digits and '-'";
        }
    }
    for (int i = 0; i < row.nGroupCount; ++i)
        row.nTotalWidth += row.anWidths[i];
    return row;
}

constexpr RvCodeFormatRow kFormats[] = {
    MakeRow(RVX_CODE_FORMAT_1444, "1-4-4-4"),
    MakeRow(RVX_CODE_FORMAT_4444, "4-4-4-4"),
};

static_assert(sizeof(kFormats) / sizeof(kFormats[0]) == RV_CODE_FORMAT_COUNT, "two formats");
static_assert(kFormats[0].nTotalWidth == 13 && kFormats[1].nTotalWidth == 16, "widths of the patterns");

}  // namespace

std::span<const RvCodeFormatRow> RvGetCodeFormatTable() { return kFormats; }

const RvCodeFormatRow* RvFindCodeFormat(int nType)
{
    for (const RvCodeFormatRow& row : kFormats)
        if (row.nType == nType)
            return &row;
    return nullptr;
}

const char* RvGetCodeFormatPattern(int nType)
{
    const RvCodeFormatRow* row = RvFindCodeFormat(nType);
    return row ? row->pszPattern : "";
}
