#include <gtest/gtest.h>

#include <vector>

#include "DataModel/tables/RvCodeFormatTable.h"

namespace {

TEST(CodeFormatTable, Widths)
{
    ASSERT_EQ(RvGetCodeFormatTable().size(), 2u);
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
