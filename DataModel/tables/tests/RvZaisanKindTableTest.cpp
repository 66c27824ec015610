#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataModel/tables/RvZaisanKindTable.h"

namespace {

std::vector<int> CodesOfList(int list)
{
    std::vector<int> codes;
    for (const RvZaisanKindRow& row : RvGetZaisanKindTable())
        if (RvIsZaisanKindInList(row, list))
            codes.push_back(row.nCode);
    return codes;
}

std::vector<int> Range(int from, int to, int skip = -1)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        if (i != skip)
            v.push_back(i);
    return v;
}

TEST(ZaisanKindTable, Lists)
{
    ASSERT_EQ(RvGetZaisanKindTable().size(), static_cast<std::size_t>(RV_ZAISAN_KIND_COUNT));
    // List 1: the empty row and 25 asset kinds; list 2 the same without the
    // crypto assets (24); list 3 the empty row and the three debts.
    EXPECT_EQ(CodesOfList(1), Range(0, 25));
    EXPECT_EQ(CodesOfList(2), Range(0, 25, 24));
    EXPECT_EQ(CodesOfList(3), (std::vector<int>{0, 26, 27, 28}));
    for (int list : {0, 4, -1})
        EXPECT_TRUE(CodesOfList(list).empty()) << list;
}

TEST(ZaisanKindTable, CodesAndNames)
{
    // Each code stands once, at the position of its value.
    for (int i = 0; i < RV_ZAISAN_KIND_COUNT; ++i) {
        EXPECT_EQ(RvGetZaisanKindRow(i)->nCode, i);
        EXPECT_EQ(RvFindZaisanKindIndex(i), i);
    }
    EXPECT_EQ(RvGetZaisanKindRow(-1), nullptr);
    EXPECT_EQ(RvGetZaisanKindRow(RV_ZAISAN_KIND_COUNT), nullptr);

    struct Case {
        const char* code;  // nullptr: null
        int index;
        const char* name;
    };
    const Case cases[] = {
        {"26", 26, "借入金"},        {"0", 0, ""},           {"24", 24, "その他の財産(暗号資産)"},
        {"25", 25, "その他の財産"},  {"29", -1, nullptr},    {"-1", -1, nullptr},
        {"1.5", -1, nullptr},  // not code 1
        {"4294967297", -1, nullptr}, {nullptr, -1, nullptr},
    };
    for (const Case& c : cases) {
        const int index = RvFindZaisanKindIndex(c.code ? CCmxIsValueBCD(c.code) : CCmxIsValueBCD());
        EXPECT_EQ(index, c.index) << (c.code ? c.code : "null");
        if (c.name && index >= 0) {
            EXPECT_STREQ(RvGetZaisanKindRow(index)->pszName, c.name) << c.code;
        }
    }
    EXPECT_EQ(RvFindZaisanKindIndex(29), -1);
    // The names are the system's CP932 bytes.
    EXPECT_EQ(std::string(RvGetZaisanKindRow(1)->pszName), "\x93\x79\x92\x6e");  // 土地
}

}  // namespace
