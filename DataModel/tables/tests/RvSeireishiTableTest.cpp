#include <gtest/gtest.h>

#include "DataModel/tables/RvSeireishiTable.h"

#include <set>
#include <string>

namespace {

// Every row is a city of a prefecture, no city stands twice, and each row is
// found by an address in it, with its prefecture or (with the flag) without.
TEST(SeireishiTable, EveryRowIsFoundByItsOwnAddress)
{
    const auto rows = RvGetSeireishiTable();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(RV_SEIREISHI_COUNT));
    const std::string city = "市";
    std::set<std::string> cities;
    for (const RvSeireishiRow& row : rows) {
        const std::string pref = row.pszPref;
        const std::string name = row.pszCity;
        SCOPED_TRACE(name);
        EXPECT_TRUE(cities.insert(name).second);
        ASSERT_GE(name.size(), city.size());
        EXPECT_EQ(name.substr(name.size() - city.size()), city);
        const std::string address = pref + name + "中央区１番";
        EXPECT_EQ(RvFindSeireishi(address.c_str(), 0), &row);
        EXPECT_EQ(RvFindSeireishi((name + "中央区１番").c_str(), 1), &row);
    }
    EXPECT_STREQ(rows[0].pszPref, "大阪府");
    EXPECT_STREQ(rows[0].pszCity, "大阪市");
}

// Address, flag, the designated city found (nullptr none).
TEST(SeireishiTable, Address)
{
    struct Case {
        const char* address;
        int cityAlone;
        const char* city;
    };
    const Case cases[] = {
        {"大阪府堺市堺区南瓦町３番１号", 0, "堺市"},
        {"大阪府堺市堺区南瓦町３番１号", 1, "堺市"},
        {"堺市堺区南瓦町３番１号", 0, nullptr},  // the city alone only with the flag
        {"堺市堺区南瓦町３番１号", 1, "堺市"},
        {"神奈川県横浜市中区", 0, "横浜市"},
        {"横浜市中区", 1, "横浜市"},
        {"横浜市中区", 0, nullptr},
        {"神奈川県相模原市中央区", 0, "相模原市"},
        {"埼玉県さいたま市浦和区", 0, "さいたま市"},
        {"北海道札幌市中央区", 0, "札幌市"},
        {"大阪府大阪狭山市", 0, nullptr},  // the prefecture of a row, not its city
        {"大阪府大阪狭山市", 1, nullptr},
        {"東京都千代田区", 0, nullptr},  // no designated city
        {"東京都千代田区", 1, nullptr},
        {"府中市", 1, nullptr},
        {"神奈川県川崎市", 0, "川崎市"},
        {"大阪府", 0, nullptr},
        {"", 1, nullptr},
    };
    for (const Case& c : cases) {
        const RvSeireishiRow* row = RvFindSeireishi(c.address, c.cityAlone);
        EXPECT_EQ(row ? row->pszCity : "-", std::string(c.city ? c.city : "-")) << c.address << " " << c.cityAlone;
    }
    EXPECT_EQ(RvFindSeireishi(nullptr, 1), nullptr);
}

}  // namespace
