#include <gtest/gtest.h>

#include <string>

#include "DataModel/tables/RvKessanUchiwakeSheetTable.h"

namespace {

TEST(KessanUchiwakeSheetTable, Rows)
{
    const CKessanUchiwakeSheet expected[] = {
        {70, "一般用(営業所得)", 0, 0, 0}, {80, "一般用(その他所得)", 0, 0, 0}, {90, "不動産所得用", 0, 0, 0},
        {100, "農業所得用", 0, 0, 0},      {110, "一般用(営業所得)", 0, 1, 1},  {120, "一般用(その他所得)", 0, 1, 1},
        {130, "不動産所得用", 0, 1, 1},    {140, "農業所得用", 0, 1, 1},        {145, "一般用(雑(業務)所得)", 0, 1, 2},
    };
    static_assert(sizeof(expected) / sizeof(expected[0]) == RV_KESSAN_UCHIWAKE_SHEET_COUNT);
    for (int i = 0; i < RV_KESSAN_UCHIWAKE_SHEET_COUNT; ++i) {
        const CKessanUchiwakeSheet* row = RvGetKessanUchiwakeSheetRow(i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->nSheetKind, expected[i].nSheetKind) << i;
        EXPECT_STREQ(row->pszTitle, expected[i].pszTitle) << i;
        EXPECT_EQ(row->nFirst, 0) << i;
        EXPECT_EQ(row->nFamily, expected[i].nFamily) << i;
        EXPECT_EQ(row->nIncomeGroup, expected[i].nIncomeGroup) << i;
    }
    for (int i : {-1, 9, 100})
        EXPECT_EQ(RvGetKessanUchiwakeSheetRow(i), nullptr) << i;
    // The nested parentheses of the last title are single-byte.
    EXPECT_EQ(std::string(RvGetKessanUchiwakeSheetRow(8)->pszTitle),
              "\x88\xea\x94\xca\x97\x70\x28\x8e\x47\x28\x8b\xc6\x96\xb1\x29\x8f\x8a\x93\xbe\x29");
}

}  // namespace
