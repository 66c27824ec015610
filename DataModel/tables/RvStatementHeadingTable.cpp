#include "DataModel/tables/RvStatementHeadingTable.h"

namespace {

struct RvStatementHeadingRow {
    int nGroup;
    const char* pszHeading;
};

constexpr RvStatementHeadingRow kStatementHeadings[] = {
    {0, "青色申告決算書"},
    {1, "収支内訳書"},
};

}  // namespace

int GetMidashiStringByGroup(int nGroup, CString& strHeading)
{
    for (const RvStatementHeadingRow& row : kStatementHeadings) {
        if (row.nGroup == nGroup) {
            strHeading = row.pszHeading;
            return 1;
        }
    }
    return 0;
}
