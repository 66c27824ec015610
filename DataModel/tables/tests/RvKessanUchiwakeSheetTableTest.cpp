#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DataModel/tables/RvKessanUchiwakeSheetTable.h"

namespace {

// Rules across the rows: the kinds ascend, the blue-return statements come
// first and are the income group 0, each has the income and expense
// statement of the same title 40 kinds later, and the one statement without a
// blue counterpart is that of miscellaneous business income (group 2).
TEST(KessanUchiwakeSheetTable, RowsAgreeWithEachOther)
{
    std::map<std::string, int> blueKindOfTitle;
    int previousKind = 0;
    int previousFamily = 0;
    int miscellaneous = 0;
    for (int i = 0; i < RV_KESSAN_UCHIWAKE_SHEET_COUNT; ++i) {
        SCOPED_TRACE(i);
        const CKessanUchiwakeSheet* row = RvGetKessanUchiwakeSheetRow(i);
        ASSERT_NE(row, nullptr);
        EXPECT_GT(row->nSheetKind, previousKind);
        EXPECT_GE(row->nFamily, previousFamily);
        EXPECT_EQ(row->nFirst, 0);
        previousKind = row->nSheetKind;
        previousFamily = row->nFamily;
        if (row->nFamily == 0) {
            EXPECT_EQ(row->nIncomeGroup, 0);
            blueKindOfTitle[row->pszTitle] = row->nSheetKind;
            continue;
        }
        ASSERT_EQ(row->nFamily, 1);
        const auto blue = blueKindOfTitle.find(row->pszTitle);
        if (blue == blueKindOfTitle.end()) {
            ++miscellaneous;
            EXPECT_EQ(row->nIncomeGroup, 2);
            EXPECT_EQ(row->nSheetKind, 145);
        } else {
            EXPECT_EQ(row->nIncomeGroup, 1);
            EXPECT_EQ(row->nSheetKind, blue->second + 40);
        }
    }
    EXPECT_EQ(miscellaneous, 1);
    EXPECT_EQ(blueKindOfTitle.size(), 4u) << "general (business), general (other), real estate, agriculture";
    for (int i : {-1, RV_KESSAN_UCHIWAKE_SHEET_COUNT, 100})
        EXPECT_EQ(RvGetKessanUchiwakeSheetRow(i), nullptr) << i;
    EXPECT_STREQ(RvGetKessanUchiwakeSheetRow(0)->pszTitle, "一般用(営業所得)");
    // The nested parentheses of the last title are single-byte.
    EXPECT_EQ(std::string(RvGetKessanUchiwakeSheetRow(8)->pszTitle),
              "\x88\xea\x94\xca\x97\x70\x28\x8e\x47\x28\x8b\xc6\x96\xb1\x29\x8f\x8a\x93\xbe\x29");
}

}  // namespace
