#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DataModel/tables/RvEtaxLengthTable.h"
#include "platform/text/Convert.h"

namespace {

std::string Sj(const char8_t* utf8)
{
    std::string out;
    EXPECT_TRUE(Utf8ToCp932(reinterpret_cast<const char*>(utf8), out));
    return out;
}

std::vector<int> Keys(const RvEtaxKeyList& list) { return std::vector<int>(list.begin(), list.end()); }

const RvEtaxLengthRow* ByCode(const std::string& code)
{
    for (const RvEtaxLengthRow& row : RvGetEtaxLengthTable())
        if (code == row.pszCode)
            return &row;
    return nullptr;
}

TEST(EtaxLengthTable, MaximumLengthOfAnItem)
{
    const struct {
        int item;
        std::optional<int> max;
    } cases[] = {
        {10757, 30},  // named by S0002 and S0003; the first decides
        {17936, 30},           {4136, 16},        {4138, 15},         {4062, 14}, {4469, 14}, {7076, 15},
        {10758, std::nullopt},  // a lower line is looked up by its upper item only
        {99999, std::nullopt}, {0, std::nullopt}, {-1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RvGetEtaxMaxLength(c.item), c.max) << c.item;
}

// An item the table does not list has no limit: no text of it is too long.
TEST(EtaxLengthTable, OverTheLimit)
{
    const struct {
        int item, length, over;
    } cases[] = {
        {10757, 30, 0}, {10757, 31, 1}, {10757, 0, 0}, {4136, 16, 0},      {4136, 17, 1},  {4469, 14, 0},
        {4469, 15, 1},  {4136, -1, 0},  {99999, 0, 0}, {99999, 100000, 0}, {10758, 31, 0}, {-1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RvIsOverEtaxMaxLength(c.item, c.length), c.over) << c.item << " " << c.length;
}

TEST(EtaxLengthTable, KeysOfTheListing)
{
    const struct {
        int key;
        std::vector<int> second;  // second keys of source `key`
        std::vector<int> third;   // third keys of second key `key`
    } cases[] = {
        {0, {}, {}},    {1, {1}, {1}},      {2, {2}, {2, 3}},     {3, {3}, {4}},  {4, {4}, {5, 6}},
        {5, {6}, {}},   {6, {7}, {7}},      {7, {9, 10}, {8, 9}}, {8, {11}, {}},  {9, {12, 13}, {10, 11}},
        {10, {}, {10}}, {11, {}, {12, 13}}, {12, {}, {14, 15}},   {13, {}, {14}}, {14, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Keys(RvGetEtaxSecondKeys(c.key)), c.second) << "source " << c.key;
        EXPECT_EQ(Keys(RvGetEtaxThirdKeys(c.key)), c.third) << "second key " << c.key;
    }
}

TEST(EtaxLengthTable, RowsOfTheSheets)
{
    const struct {
        const char* code;
        int flagA, source, second, third, firstRow, rowCount, upper, lower;
    } cases[] = {
        {"S0001", 1, 1, 1, 1, 0, 16, 17936, 17937},
        {"S0003", 1, 2, 2, 3, 16, 25, 10757, 10758},  // the continuation sheet: rows 16 to 40
        {"S0006", 0, 3, 3, 4, 0, 2, 4062, 4063},
        {"S0016", 0, 7, 10, 10, 0, 2, 4469, 4470},
        {"S0019", 0, 8, 11, 12, 0, 11, 4842, 4843},
        {"S0026", 1, 9, 12, 15, 0, 24, 7076, 7077},
        {"S0027", 0, 9, 13, 14, 0, 2, 5382, 5383},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const RvEtaxLengthRow* row = ByCode(c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nFlagA, c.flagA);
        EXPECT_EQ(row->nSource, c.source);
        EXPECT_EQ(row->nSecondKey, c.second);
        EXPECT_EQ(row->nThirdKey, c.third);
        EXPECT_EQ(row->nFirstRow, c.firstRow);
        EXPECT_EQ(row->nRowCount, c.rowCount);
        EXPECT_EQ(row->nUpperItem, c.upper);
        EXPECT_EQ(row->nLowerItem, c.lower);
    }

    const RvEtaxLengthRow* s0003 = ByCode("S0003");
    ASSERT_NE(s0003, nullptr);
    EXPECT_EQ(std::string(s0003->pszSheetText), Sj(u8"医療費控除の明細書(次葉)"));
    // The wave dash of "(上段)～(下段)" is 0x8160.
    EXPECT_EQ(std::string(s0003->pszItemText),
              Sj(u8"病院・薬局などの支払先の名称(上段)") + "\x81\x60" + Sj(u8"(下段)"));
}

// Rules across the rows: codes S0001 to S0027 once each, keys formed from the
// code, the lower line the item after the upper one, and the limit fixed by
// what the item holds.
TEST(EtaxLengthTable, RowsAgreeWithEachOther)
{
    const std::string rent = Sj(u8"地代家賃の内訳");
    const std::string remarks = Sj(u8"摘要");
    const std::string assetName = Sj(u8"減価償却資産の名称等");
    const std::string payee = Sj(u8"支払先の名称");
    const std::string separateSheet = Sj(u8"減価償却費の計算(別紙)");
    std::set<std::string> codes;
    for (const RvEtaxLengthRow& row : RvGetEtaxLengthTable()) {
        const std::string code = row.pszCode;
        SCOPED_TRACE(code);
        EXPECT_TRUE(codes.insert(code).second);
        EXPECT_EQ(std::string(row.pszSheetKey), "D0350_00020_" + code + "_SHEET");
        EXPECT_EQ(std::string(row.pszItemKey), "D0350_00020_" + code + "_ITEM");
        EXPECT_EQ(row.nFlagB, 1);
        EXPECT_EQ(row.nLowerItem, row.nUpperItem + 1);

        const std::string item = row.pszItemText;
        int expectedMax = 0;
        if (item.find(payee) != std::string::npos)
            expectedMax = 30;
        else if (item.find(rent) != std::string::npos)
            expectedMax = 14;
        else if (item.find(remarks) != std::string::npos)
            expectedMax = 15;
        else if (item.find(assetName) != std::string::npos)
            expectedMax = 16;
        EXPECT_EQ(row.nMaxLength, expectedMax);

        // The separate sheets cover 24 rows and count as input sheets.
        if (separateSheet == row.pszSheetText) {
            EXPECT_EQ(row.nRowCount, 24);
            EXPECT_EQ(row.nFlagA, 1);
        }
    }
    std::set<std::string> expected;
    for (int n = 1; n <= 27; ++n) {
        char code[8];
        std::snprintf(code, sizeof code, "S%04d", n);
        expected.insert(code);
    }
    EXPECT_EQ(codes, expected);
}

}  // namespace
