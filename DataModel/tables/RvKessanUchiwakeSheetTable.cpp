#include "DataModel/tables/RvKessanUchiwakeSheetTable.h"

namespace {

constexpr CKessanUchiwakeSheet kSheets[] = {
    {70, "一般用(営業所得)", 0, 0, 0}, {80, "一般用(その他所得)", 0, 0, 0}, {90, "不動産所得用", 0, 0, 0},
    {100, "農業所得用", 0, 0, 0},      {110, "一般用(営業所得)", 0, 1, 1},  {120, "一般用(その他所得)", 0, 1, 1},
    {130, "不動産所得用", 0, 1, 1},    {140, "農業所得用", 0, 1, 1},        {145, "一般用(雑(業務)所得)", 0, 1, 2},
};

static_assert(sizeof(kSheets) / sizeof(kSheets[0]) == RV_KESSAN_UCHIWAKE_SHEET_COUNT, "nine statements");

}  // namespace

const CKessanUchiwakeSheet* RvGetKessanUchiwakeSheetRow(int nIndex)
{
    if (nIndex < 0 || nIndex >= RV_KESSAN_UCHIWAKE_SHEET_COUNT)
        return nullptr;
    return &kSheets[nIndex];
}
