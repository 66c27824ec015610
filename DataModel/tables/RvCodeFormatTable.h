// The display formats of long codes: a format type and a pattern of group
// widths separated by "-" ("1-4-4-4"). A code is shown group by group with a
// "-" between the groups. Constant data; the widths are read from the pattern
// when the program is compiled.
#pragma once

#include <span>

enum RvxCodeFormatType : int {
    RVX_CODE_FORMAT_1444 = 0,  // "1-4-4-4", 13 characters
    RVX_CODE_FORMAT_4444 = 1,  // "4-4-4-4", 16 characters
};

inline constexpr int RV_CODE_FORMAT_COUNT = 2;
inline constexpr int RV_CODE_FORMAT_GROUP_MAX = 4;

struct RvCodeFormatRow {
    int nType;                               // RvxCodeFormatType
    const char* pszPattern;                  // group widths separated by "-"
    int nGroupCount;                         // groups in the pattern
    int anWidths[RV_CODE_FORMAT_GROUP_MAX];  // width of each group, in characters
    int nTotalWidth;                         // sum of the widths
};

// The whole table, first row to last.
std::span<const RvCodeFormatRow> RvGetCodeFormatTable();

// The first row of the format type; nullptr for a type not in the table.
const RvCodeFormatRow* RvFindCodeFormat(int nType);

// The pattern of the format type; "" for a type not in the table.
const char* RvGetCodeFormatPattern(int nType);
