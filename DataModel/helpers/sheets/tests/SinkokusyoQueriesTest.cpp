// Blue or white return, whether a form is selected, the kind of return, the
// sheet names and the calculation-sheet name; the three queries that item
// calculations ask all the time make no allocation.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "DataModel/helpers/sheets/RvSinkokusyoNameTable.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/tests/fixtures/AllocationCounter.h"
#include "DataModel/tests/fixtures/SheetSelKit.h"
#include "platform/text/Cp932.h"

using namespace helpertest;

namespace {

class Queries : public SheetSelItems {};

TEST_F(Queries, BlueOrWhiteIsTheCodeOfThePositionInItem9)
{
    struct Case {
        const char* what;
        const char* value;  // null: the item is null
        int want;
    };
    const Case cases[] = {
        {"position 0 is blue", "0", 0},
        {"position 1 is white", "1", 1},
        {"null", nullptr, -1},
        {"a position the list does not have", "2", -1},
        {"a fraction names no position", "0.5", -1},
        {"negative", "-1", -1},
    };
    Number(9, nullptr);
    for (const Case& c : cases) {
        CIDObject::zSetBCDValue(9, 0, c.value ? CCmxIsValueBCD(c.value) : CCmxIsValueBCD());
        EXPECT_EQ(RvAxGetAosiroKubun(), c.want) << c.what;
    }
}

TEST_F(Queries, WithoutItem9TheReturnIsNeitherBlueNorWhite) { EXPECT_EQ(RvAxGetAosiroKubun(), -1); }

TEST_F(Queries, TheFirstRowOfAKindDecides)
{
    MakeSheetRows({{10, true},
                   {30, false},
                   {50, std::nullopt},
                   {60, true},
                   {90, true},
                   {100, false},
                   {100, true},
                   {110, true},
                   {110, false}});
    struct Case {
        int kind;
        int want;
    };
    const Case cases[] = {
        {10, 1},  {30, 0}, {50, 0},  // a null flag is not selected
        {90, 1},                     // row 4
        {100, 0},                    // the first of two rows is not selected
        {110, 1},                    // the first of two rows is
        {70, 0},                     // no row
        {0, 0},   {-1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvAxChkSinkokusyoKubun(c.kind), c.want) << "kind " << c.kind;
}

TEST_F(Queries, ASelectionFollowsItsRows)
{
    MakeSheetRows({{10, true}, {90, true}});
    EXPECT_EQ(RvAxChkSinkokusyoKubun(90), 1);
    CIDObject::zSetBOOLValue(371, 1, CCmxIsValueBOOL());
    EXPECT_EQ(RvAxChkSinkokusyoKubun(90), 0);
    CIDObject::zSetBCDValue(375, 0, CCmxIsValueBCD(90));
    EXPECT_EQ(RvAxChkSinkokusyoKubun(90), 1);  // row 0 now holds the kind
    EXPECT_EQ(RvAxChkSinkokusyoKubun(10), 0);
}

TEST_F(Queries, WithoutFormSelectionRowsNoFormIsSelected)
{
    EXPECT_EQ(RvAxChkSinkokusyoKubun(10), 0);
    EXPECT_EQ(RvAxGetSinkokuSyubetu(), 1);
    // Kinds but no flags.
    Input(375, true);
    CIDObject::zSetArraySize(375, 2);
    CIDObject::zSetBCDValue(375, 1, CCmxIsValueBCD(50));
    EXPECT_EQ(RvAxChkSinkokusyoKubun(50), 0);
}

TEST_F(Queries, TheThreeArgumentFormSearchesTheGivenItems)
{
    MakeSheetRows({{50, false}});
    Input(500, true);
    Make(std::make_unique<BoolRows>(501));
    CIDObject::zSetArraySize(500, 3);
    CIDObject::zSetArraySize(501, 3);
    CIDObject::zSetBCDValue(500, 2, CCmxIsValueBCD(50));
    CIDObject::zSetBOOLValue(501, 2, CCmxIsValueBOOL(1));
    EXPECT_EQ(RvAxChkSinkokusyoKubun(50, 500, 501), 1);
    EXPECT_EQ(RvAxChkSinkokusyoKubun(50, 375, 371), 0);
    EXPECT_EQ(RvAxChkSinkokusyoKubun(50, 500, 371), 0);  // 371 has no row 2
    EXPECT_EQ(RvAxChkSinkokusyoKubun(50, 600, 501), 0);  // no kind item
}

TEST_F(Queries, TheKindOfReturnFollowsPages3And4)
{
    struct Case {
        const char* what;
        std::vector<SheetRow> rows;
        int want;
    };
    const Case cases[] = {
        {"page 3 and page 4", {{30, true}, {50, true}, {60, true}}, 2},
        {"page 4 alone", {{30, true}, {50, false}, {60, true}}, 3},
        {"page 3 alone", {{50, true}, {60, false}}, 2},
        {"neither", {{30, true}, {50, false}, {60, std::nullopt}}, 1},
        {"page 4 unselected in its first row", {{60, false}, {60, true}}, 1},
    };
    for (const Case& c : cases) {
        objects.clear();
        Reset();
        MakeSheetRows(c.rows);
        EXPECT_EQ(RvAxGetSinkokuSyubetu(), c.want) << c.what;
    }
}

TEST_F(Queries, TheQueriesOfTheItemCalculationsAllocateNothing)
{
    std::vector<SheetRow> rows;
    for (int i = 0; i < 200; ++i)
        rows.push_back({1000 + i, i % 2 == 0});
    rows.push_back({50, true});
    MakeSheetRows(rows);
    Number(9, "1");
    int sum = 0;
    const long before = AllocationCount();
    for (int i = 0; i < 100; ++i) {
        sum += RvAxChkSinkokusyoKubun(50);
        sum += RvAxChkSinkokusyoKubun(1100);
        sum += RvAxChkSinkokusyoKubun(7);  // no row: every row is read
        sum += RvAxChkSinkokusyoKubun(50, 375, 371);
        sum += RvAxGetAosiroKubun();
        sum += RvAxGetSinkokuSyubetu();
    }
    const long allocations = AllocationCount() - before;
    EXPECT_EQ(allocations, 0);
    // The counter does count: the name lookup makes a text.
    CString name;
    const long beforeName = AllocationCount();
    RvxGetSinkokusyoName(7069, 0x1, name);
    EXPECT_GT(AllocationCount(), beforeName);
    EXPECT_EQ(sum, 100 * (1 + 1 + 0 + 1 + 1 + 2));
}

TEST(SinkokusyoName, TheFirstRowOfTheKindWithACommonBitNamesThePage)
{
    L10nRemoveCatalogue();
    struct Case {
        int kind;
        RvSinkokusyoType type;
        int result;
        std::string want;
    };
    const Case cases[] = {
        {60, 0x1, 1, std::string("申告書[第四表(一)]")},
        {60, 0x40, 1, std::string("申告書[第四表(一)]")},
        {60, 0x2, 1, std::string("申告書[第四表(二)]")},
        {60, 0x80, 1, std::string("申告書[第四表(二)]")},
        {60, 0x1000, 0, ""},
        {65, 0x100, 1, std::string("申告書[第四表付表(三)]")},
        {70, 0x1, 1, std::string("１ページ")},
        {70, 0x40, 1, std::string("１ページ (控用)")},
        {100, 0x200, 1, std::string("４ページ (控用)")},
        {70, 0x1000, 1, std::string("青色申告決算書(一般用)･･･営業所得")},
        {110, 0x4, 0, ""},  // white statements have two pages
        {145, 0x80, 1, std::string("２ページ (控用)")},
        {145, 0x1000, 1, std::string("収支内訳書(一般用)･･･雑(業務)所得")},
        {200, 0x1, 1, std::string("(特定増改築等)住宅借入金等の計算明細書")},
        {200, 0x40, 1, std::string("(特定増改築等)住宅借入金等の計算明細書(一面)")},
        {470, 0x2, 1, std::string("譲渡所得の内訳書(付表兼計算明細書)【土地・建物用】(5面・裏面)")},
        {1010, 0x2, 1, "ResStatus2"},
        {4150, 0x40, 1, "Appointment   Tax    General Law Art.117"},
        {4090, 0x20, 1, "Comp-WP (PR) P3"},
        {7014, 0x1, 1, std::string("「　　」の割増償却に関する明細書")},
        {7069, 0x40, 1, std::string("山林所得収支内訳書(課税事業者用)")},
        {999, 0x1, 0, ""},
        {10, 0, 0, ""},
    };
    for (const Case& c : cases) {
        CString name("left over");
        EXPECT_EQ(RvxGetSinkokusyoName(c.kind, c.type, name), c.result) << c.kind << " " << c.type;
        EXPECT_EQ(Hex(S(name)), Hex(c.want)) << c.kind << " " << c.type;
    }
}

TEST(SinkokusyoName, ANameIsTheLocalisedTextOfItsKey)
{
    InstalledCatalogue catalogue(
        "key D0020_SINKOKUSYONAMETAG_006 = \"Return, page 4 (1)\"\n"
        "key D0020_SINKOKUSYONAMETAG_013 = \"Page 1 (copy)\"\n");
    ASSERT_TRUE(catalogue.installed);
    CString name;
    ASSERT_TRUE(RvxGetSinkokusyoName(60, 0x40, name));
    EXPECT_EQ(S(name), "Return, page 4 (1)");
    ASSERT_TRUE(RvxGetSinkokusyoName(90, 0x40, name));  // the statements share the page keys
    EXPECT_EQ(S(name), "Page 1 (copy)");
    ASSERT_TRUE(RvxGetSinkokusyoName(60, 0x2, name));
    EXPECT_EQ(S(name), std::string("申告書[第四表(二)]"));
    ASSERT_TRUE(RvxGetSinkokusyoName(1010, 0x1000, name));  // no key: the title
    EXPECT_EQ(S(name), "Resident Status");
}

TEST(SinkokusyoNameTable, RowsKeysAndBits)
{
    const auto table = RvxGetSinkokusyoNameTable();
    ASSERT_EQ(table.size(), 304u);
    std::set<int> kinds;
    std::map<int, RvSinkokusyoType> bitsOfKind;
    const std::string prefix = "D0020_SINKOKUSYONAMETAG_";
    for (const TRvxSinkokusyoName& row : table) {
        kinds.insert(row.kind);
        const std::string key = row.key;
        EXPECT_TRUE(key.empty() || (key.rfind(prefix, 0) == 0 && key.size() > prefix.size())) << key;
        ASSERT_NE(row.title, nullptr);
        EXPECT_GT(std::string(row.title).size(), 0u) << row.kind;
        EXPECT_TRUE(Cp932IsValid(row.title)) << row.kind;
        EXPECT_NE(row.bits, 0u) << row.kind;
        EXPECT_EQ(row.bits & ~0x13FFu, 0u) << row.kind;
        // No bit of a kind is named twice: a later row would never be found.
        EXPECT_EQ(bitsOfKind[row.kind] & row.bits, 0u) << row.kind << " " << row.bits;
        bitsOfKind[row.kind] |= row.bits;
    }
    EXPECT_EQ(kinds.size(), 197u);
    // The statements: four pages of each copy for the blue ones, two for the
    // white ones, and the whole form.
    for (int kind : {70, 80, 90, 100})
        EXPECT_EQ(bitsOfKind[kind], 0x13CFu) << kind;
    for (int kind : {110, 120, 130, 140, 145})
        EXPECT_EQ(bitsOfKind[kind], 0x10C3u) << kind;
}

TEST(KeisanSheetName, FromSheetAndTheNumber)
{
    struct Case {
        CCmxIsValueBCD sheet;
        std::string want;
    };
    const Case cases[] = {
        {CCmxIsValueBCD(3), "From Sheet3"},
        {CCmxIsValueBCD("12.9"), "From Sheet12"},
        {CCmxIsValueBCD(0), "From Sheet0"},
        {CCmxIsValueBCD(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(RvxGetKeisanSheetName(c.sheet)), c.want);
}

}  // namespace
