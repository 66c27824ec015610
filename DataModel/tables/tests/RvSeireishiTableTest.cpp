#include <gtest/gtest.h>

#include "DataModel/tables/RvSeireishiTable.h"

namespace {

TEST(SeireishiTable, Rows)
{
    const auto rows = RvGetSeireishiTable();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_STREQ(rows[0].pszPref, "大阪府");
    EXPECT_STREQ(rows[0].pszCity, "大阪市");
    EXPECT_STREQ(rows[12].pszCity, "さいたま市");
    EXPECT_STREQ(rows[14].pszCity, "堺市");
    EXPECT_STREQ(rows[19].pszPref, "熊本県");
    EXPECT_STREQ(rows[19].pszCity, "熊本市");
}

// Address, flag, expected row (-1 none).
TEST(SeireishiTable, Address)
{
    struct Case {
        const char* address;
        int cityAlone;
        int row;
    };
    const Case cases[] = {
        {"大阪府堺市堺区南瓦町３番１号", 0, 14},
        {"大阪府堺市堺区南瓦町３番１号", 1, 14},
        {"堺市堺区南瓦町３番１号", 0, -1},  // the city alone only with the flag
        {"堺市堺区南瓦町３番１号", 1, 14},
        {"神奈川県横浜市中区", 0, 3},
        {"横浜市中区", 1, 3},
        {"横浜市中区", 0, -1},
        {"神奈川県相模原市中央区", 0, 18},
        {"埼玉県さいたま市浦和区", 0, 12},
        {"北海道札幌市中央区", 0, 6},
        {"大阪府大阪狭山市", 0, -1},  // the prefecture of a row, not its city
        {"大阪府大阪狭山市", 1, -1},
        {"東京都千代田区", 0, -1},  // no designated city
        {"東京都千代田区", 1, -1},
        {"府中市", 1, -1},
        {"神奈川県川崎市", 0, 7},
        {"大阪府", 0, -1},
        {"", 1, -1},
    };
    const auto rows = RvGetSeireishiTable();
    for (const Case& c : cases) {
        const RvSeireishiRow* row = RvFindSeireishi(c.address, c.cityAlone);
        EXPECT_EQ(row, c.row < 0 ? nullptr : &rows[static_cast<std::size_t>(c.row)]) << c.cityAlone;
    }
    EXPECT_EQ(RvFindSeireishi(nullptr, 1), nullptr);
}

}  // namespace
