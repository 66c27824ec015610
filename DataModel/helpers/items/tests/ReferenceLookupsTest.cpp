// Lookups over the reference tables and the small shared item utilities.
#include <gtest/gtest.h>

#include "DataModel/helpers/items/RvReferenceLookups.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"
#include "platform/settings/Settings.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

TEST(ELCInfo, GroupsOfOneSource)
{
    RvxELCSrcTag info = RvxGetELCInfo(7);
    EXPECT_EQ(info.source, 7);
    ASSERT_EQ(info.sheetGroups.size(), 2u);
    EXPECT_EQ(info.sheetGroups[0].sheetGroup, 9);
    EXPECT_EQ(info.sheetGroups[1].sheetGroup, 10);
    const auto& nine = info.sheetGroups[0].itemGroups;
    ASSERT_EQ(nine.size(), 2u);
    EXPECT_EQ(nine[0].itemGroup, 10);
    ASSERT_EQ(nine[0].entries.size(), 2u);
    EXPECT_EQ(Str(nine[0].entries[0].code), "S0014");
    EXPECT_EQ(nine[0].entries[0].maxLength, 16);
    EXPECT_EQ(nine[0].entries[0].itemId, 4448);
    EXPECT_EQ(nine[0].entries[0].secondItemId, 4449);
    EXPECT_EQ(Str(nine[0].entries[0].sheetText), "青色申告決算書(不動産所得用)3ページ");
    EXPECT_EQ(Str(nine[0].entries[1].itemText), "減価償却費の計算 摘要(上段)～(下段)");
    EXPECT_EQ(nine[1].itemGroup, 11);
    EXPECT_EQ(nine[1].flagA, 1);
    EXPECT_EQ(nine[1].rowCount, 24);
    const auto& ten = info.sheetGroups[1].itemGroups;
    ASSERT_EQ(ten.size(), 1u);
    ASSERT_EQ(ten[0].entries.size(), 1u);
    EXPECT_EQ(Str(ten[0].entries[0].code), "S0016");

    RvxELCSrcTag two = RvxGetELCInfo(2);
    ASSERT_EQ(two.sheetGroups.size(), 1u);
    ASSERT_EQ(two.sheetGroups[0].itemGroups.size(), 2u);
    EXPECT_EQ(two.sheetGroups[0].itemGroups[1].itemGroup, 3);
    EXPECT_EQ(two.sheetGroups[0].itemGroups[1].firstRow, 16);
    EXPECT_EQ(two.sheetGroups[0].itemGroups[1].rowCount, 25);

    EXPECT_TRUE(RvxGetELCInfo(0).sheetGroups.empty());
}

TEST(Zaisan, ListsNamesAndOrder)
{
    auto one = RvxGetZaisanInfo(1);
    auto two = RvxGetZaisanInfo(2);
    auto three = RvxGetZaisanInfo(3);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one[0].first, 0);
    EXPECT_EQ(Str(one[1].second), "土地");
    EXPECT_EQ(one.size(), two.size() + 1);  // list 2 lacks the crypto-asset kind
    for (const auto& kind : two)
        EXPECT_NE(kind.first, 24);
    EXPECT_FALSE(three.empty());
    EXPECT_TRUE(RvxGetZaisanInfo(0).empty());
    EXPECT_TRUE(RvxGetZaisanInfo(4).empty());

    EXPECT_EQ(Str(RvxGetZaisanSaimuKubunString(CCmxIsValueBCD(2))), "建物");
    EXPECT_EQ(Str(RvxGetZaisanSaimuKubunString(CCmxIsValueBCD())), "");
    EXPECT_EQ(Str(RvxGetZaisanSaimuKubunString(CCmxIsValueBCD(99))), "");

    auto order = RvxGetZaisanSortMap();
    EXPECT_EQ(order.size(), 29u);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[4], 4);
}

class ZaisanItems : public ItemOps {};

TEST_F(ZaisanItems, FromItems)
{
    Input(800);
    EXPECT_EQ(RvxGetZaisanInfo(800, 0).size(), 0u);  // null counts as list 0
    CIDObject::zSetBCDValue(800, 0, CCmxIsValueBCD(3));
    EXPECT_EQ(RvxGetZaisanInfo(800, 0).size(), RvxGetZaisanInfo(3).size());
    CIDObject::zSetBCDValue(800, 0, CCmxIsValueBCD(1));
    EXPECT_EQ(Str(RvxGetZaisanSaimuKubunString(800, 0)), "土地");
}

TEST(Seireishi, AddressesBeginningWithACity)
{
    struct Case {
        const char* address;
        int cityAlone;
        int expected;
    };
    const Case cases[] = {
        {"横浜市中区", 1, 1},
        {"横浜市中区", 0, 0},
        {"神奈川県横浜市中区", 0, 1},
        {"神奈川県横浜市中区", 1, 1},
        {"  神奈川県　横浜市 中区", 0, 1},  // blanks and full-width spaces do not count
        {"神奈川県鎌倉市", 1, 0},
        {"熊本県熊本市", 0, 1},  // the last pair
        {"", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvxIsSeireishi(CString(c.address), c.cityAlone), c.expected) << c.address << " " << c.cityAlone;
}

TEST(KessanUchiwake, RowsByIndex)
{
    EXPECT_EQ(GetKessanUchiwakeSheetTblSize(), 9);
    CKessanUchiwakeSheet row{-7, "x", -7, -7, -7};
    EXPECT_EQ(GetKessanUchiwakeSheetDataByIndex(9, row), 0);
    EXPECT_EQ(GetKessanUchiwakeSheetDataByIndex(-1, row), 0);
    EXPECT_EQ(row.nSheetKind, -7);
    EXPECT_EQ(GetKessanUchiwakeSheetDataByIndex(8, row), 1);
    EXPECT_EQ(row.nSheetKind, 145);
    EXPECT_EQ(std::string(row.pszTitle), "一般用(雑(業務)所得)");
    EXPECT_EQ(row.nFamily, 1);
    EXPECT_EQ(row.nIncomeGroup, 2);
}

class RefNumber : public ItemOps {};

TEST_F(RefNumber, SmallestFreeNumber)
{
    struct Case {
        std::vector<int> held;  // 0: a null row
        int first, last;
        const char* expected;  // nullptr: null
    };
    const Case cases[] = {
        {{1, 2, 4}, 1, 10, "3"}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 10, nullptr},  // as many rows as the last number
        {{2, 3}, 2, 3, "2"},                                                         // every number taken: the first
        {{}, 5, 10, "5"},        {{0, 1}, 1, 10, "2"},
    };
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Input(900, true);
        CIDObject::zSetArraySize(900, static_cast<int>(c.held.size()));
        for (std::size_t i = 0; i < c.held.size(); ++i)
            if (c.held[i])
                CIDObject::zSetBCDValue(900, static_cast<int>(i), CCmxIsValueBCD(c.held[i]));
        CCmxIsValueBCD got = RvxGetZASKRefNumber(900, c.first, c.last);
        if (!c.expected)
            EXPECT_TRUE(got.IsNull()) << c.held.size();
        else
            EXPECT_EQ(fieldtest::Str(got), c.expected) << c.held.size();
    }
    EXPECT_EQ(fieldtest::Str(RvxGetZASKRefNumber(12345, 1, 3)), "1");  // an unknown item has no rows
}

TEST(SmallTexts, PlacesIncomeKindsAndGroups)
{
    const char* places[] = {"住所(○表示なし)", "事業所", "事務所", "居所など", ""};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(Str(RvxGetNouzeichiString(kind)), places[kind]) << kind;
    EXPECT_EQ(Str(RvxGetNouzeichiString(-1)), "");

    struct Kind {
        int code;
        const char* text;
    };
    const Kind kinds[] = {
        {2, "営業等"},
        {4, "農業"},
        {5, "不動産"},
        {6, "利子"},
        {7, "配当"},
        {8, "給与"},
        {9, "雑(年金等)"},
        {29, "雑(業務)"},
        {10, "雑(その他)"},
        {11, "短期譲渡"},
        {12, "長期譲渡"},
        {13, "一時"},
        {21, "株式(一般)"},
        {22, "株式(上場)"},
        {26, "(配当)"},
        {25, "退職"},
        {28, "(配当等)"},
        {1, ""},
        {3, ""},
        {27, ""},
        {30, ""},
    };
    for (const Kind& k : kinds)
        EXPECT_EQ(Hex(Str(RvxGetSyotokuNoSyuruiMeiString(k.code))), Hex(k.text)) << k.code;

    EXPECT_EQ(Str(RvxGetDidoGroupName(CCmxIsValueBCD(3))), "DIDO GROUP (3)");
    EXPECT_EQ(Str(RvxGetDidoGroupName(CCmxIsValueBCD())), "");
}

TEST(ResidenceStatus, TwoLinesOfThirtyBytes)
{
    struct Case {
        const char* what;
        std::string text;
        std::string first, second;
    };
    const std::string a25(25, 'a'), b14(14, 'b'), c30(30, 'c');
    const Case cases[] = {
        {"short", "Permanent resident", "Permanent resident", ""},
        {"exactly 30", c30, c30, ""},
        {"blank before 30", a25 + " " + b14, a25, b14},
        {"blank at 30", c30 + " next", c30, "next"},
        {"no blank", c30 + "dddd", c30, "dddd"},
        {"rest cut to 30", a25 + " " + std::string(40, 'e'), a25, std::string(30, 'e')},
        {"white space after the blank", a25 + " \t\r\nxyz", a25, "xyz"},
        // 29 bytes, then a double-byte character over bytes 29 and 30
        {"double-byte at the cut", std::string(29, 'f') + "永住者", std::string(29, 'f'), "永住者"},
    };
    for (const Case& c : cases) {
        CCmxIsValueString status(CString(c.text.c_str()));
        EXPECT_EQ(Hex(Str(RvxGetZairyuSikakuBunkatu1(status))), Hex(c.first)) << c.what;
        EXPECT_EQ(Hex(Str(RvxGetZairyuSikakuBunkatu2(status))), Hex(c.second)) << c.what;
    }
    EXPECT_TRUE(RvxGetZairyuSikakuBunkatu1(CCmxIsValueString()).IsNull());
    EXPECT_TRUE(RvxGetZairyuSikakuBunkatu2(CCmxIsValueString()).IsNull());
}

TEST(ZaimuImportSentaku, MissingMeansOn)
{
    SettingsFolder folder;
    EXPECT_EQ(RvxGetZaimuImportSentaku("Zaimu", "Kamoku"), 1);  // no product key
    folder.Machine(
        "[SYOTOKU\\Rv52\\Environment\\Zaimu]\ndword \"Kamoku\" = 0\ndword \"Hojo\" = 5\n"
        "string \"Text\" = \"0\"\n");
    EXPECT_EQ(RvxGetZaimuImportSentaku("Zaimu", "Kamoku"), 0);
    EXPECT_EQ(RvxGetZaimuImportSentaku("Zaimu", "Hojo"), 1);
    EXPECT_EQ(RvxGetZaimuImportSentaku("Zaimu", "Text"), 1);
    EXPECT_EQ(RvxGetZaimuImportSentaku("Zaimu", "Missing"), 1);
    RvxSetZaimuImportSentaku("Zaimu", "Kamoku", 7);
    EXPECT_EQ(RvxGetZaimuImportSentaku("Zaimu", "Kamoku"), 1);
    RvxSetZaimuImportSentaku("Zaimu", "Hojo", 0);
    EXPECT_EQ(RvxGetZaimuImportSentaku("Zaimu", "Hojo"), 0);
    CSettingsKey key;
    DWORD stored = 9;
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
    ASSERT_TRUE(key.GetDWORD("Environment\\Zaimu", "Kamoku", stored));
    EXPECT_EQ(stored, 1u);
}

}  // namespace
