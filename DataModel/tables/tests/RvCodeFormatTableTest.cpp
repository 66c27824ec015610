#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataModel/tables/RvCodeFormatTable.h"

namespace {

// Every row agrees with itself and with the lookups: its type finds it, its
// widths are its pattern's groups and its total their sum.
TEST(CodeFormatTable, RowsAgreeWithTheirPatterns)
{
    for (const RvCodeFormatRow& row : RvGetCodeFormatTable()) {
        SCOPED_TRACE(row.pszPattern);
        EXPECT_EQ(RvFindCodeFormat(row.nType), &row);
        ASSERT_GT(row.nGroupCount, 0);
        ASSERT_LE(row.nGroupCount, RV_CODE_FORMAT_GROUP_MAX);
        std::string pattern;
        int total = 0;
        for (int g = 0; g < row.nGroupCount; ++g) {
            pattern += (g ? "-" : "") + std::to_string(row.anWidths[g]);
            total += row.anWidths[g];
        }
        EXPECT_EQ(pattern, row.pszPattern);
        EXPECT_EQ(total, row.nTotalWidth);
    }
}

TEST(CodeFormatTable, Widths)
{
    struct Case {
        int type;
        const char* pattern;
        std::vector<int> widths;
        int total;
    };
    const Case cases[] = {
        {RVX_CODE_FORMAT_1444, "1-4-4-4", {1, 4, 4, 4}, 13},
        {RVX_CODE_FORMAT_4444, "4-4-4-4", {4, 4, 4, 4}, 16},
    };
    for (const Case& c : cases) {
        const RvCodeFormatRow* row = RvFindCodeFormat(c.type);
        ASSERT_NE(row, nullptr) << c.type;
        EXPECT_EQ(row->nType, c.type);
        EXPECT_STREQ(row->pszPattern, c.pattern);
        EXPECT_STREQ(RvGetCodeFormatPattern(c.type), c.pattern);
        EXPECT_EQ(std::vector<int>(row->anWidths, row->anWidths + row->nGroupCount), c.widths) << c.type;
        EXPECT_EQ(row->nTotalWidth, c.total) << c.type;
    }
    for (int type : {2, -1}) {
        EXPECT_EQ(RvFindCodeFormat(type), nullptr) << type;
        EXPECT_STREQ(RvGetCodeFormatPattern(type), "") << type;
    }
}

}  // namespace
