#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DataModel/tables/RvRowCodeTable.h"

namespace {

TEST(RowCodeTable, Items)
{
    const auto rows = RvGetRowCodeTable();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(RV_ROW_CODE_COUNT));
    // Each item stands once, so its first row is its only row; every row makes
    // codes of 20 digits.
    std::set<int> items;
    for (const RvRowCodeRow& row : rows) {
        EXPECT_TRUE(items.insert(row.nItemID).second) << row.nItemID;
        EXPECT_EQ(RvFindRowCodeRow(row.nItemID), &row);
        const CString code = RvMakeRowCode(row, 1);
        EXPECT_EQ(code.GetLength(), 20) << row.nItemID;
        EXPECT_EQ(std::string(code.GetString()).find_first_not_of("0123456789"), std::string::npos) << row.nItemID;
    }

    struct Case {
        int item;
        int sheetKind;  // 0: no row
        int subNo;
    };
    const Case cases[] = {
        {17620, 3011, 1}, {17845, 3041, 2}, {17885, 3041, 10}, {18372, 3101, 4},
        {13891, 235, 1},  {12021, 220, 2},  {12535, 420, 1},  // the last row
        {17846, 0, 0},    {0, 0, 0},        {-1, 0, 0},
    };
    for (const Case& c : cases) {
        const RvRowCodeRow* row = RvFindRowCodeRow(c.item);
        if (c.sheetKind == 0) {
            EXPECT_EQ(row, nullptr) << c.item;
            continue;
        }
        ASSERT_NE(row, nullptr) << c.item;
        EXPECT_EQ(row->nSheetKind, c.sheetKind) << c.item;
        EXPECT_EQ(row->nSubNo, c.subNo) << c.item;
    }
}

TEST(RowCodeTable, Code)
{
    struct Case {
        int item;
        long counter;
        const char* code;
    };
    const Case cases[] = {
        {17845, 5, "00000304102000000005"},
        {17689, 1, "00000302101000000001"},
        {17885, 999999999, "00000304110999999999"},
        {12535, 123, "00000042001000000123"},
    };
    for (const Case& c : cases) {
        const CString code = RvMakeRowCode(*RvFindRowCodeRow(c.item), c.counter);
        EXPECT_STREQ(code, c.code) << c.item;
        EXPECT_EQ(code.GetLength(), 20) << c.item;
    }
}

}  // namespace
