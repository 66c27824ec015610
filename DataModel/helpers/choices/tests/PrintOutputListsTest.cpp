// The choice lists of printing, output and entry methods: rows reached by
// position and code, count members that agree with the lists, their bytes, the copy and page lists whose codes are position + 1, the list held
// out of position order, the nullable texts of the asset use, and the initial
// positions that follow the foreign-tax settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

const NamedList kLists[] = {
    {"InsatuHouhou", RvxSentaku::InsatuHouhou},
    {"SyuturyokuTaisyou", RvxSentaku::SyuturyokuTaisyou},
    {"SIBusuu", RvxSentaku::SIBusuu},
    {"KUBusuu", RvxSentaku::KUBusuu},
    {"UchiwakeBusuu", RvxSentaku::UchiwakeBusuu},
    {"KUOCRNoCutSheetName", RvxSentaku::KUOCRNoCutSheetName},
    {"KUOCRCutSheetName", RvxSentaku::KUOCRCutSheetName},
    {"UtiOCRSheetName", RvxSentaku::UtiOCRSheetName},
    {"SyuturyokuIti", RvxSentaku::SyuturyokuIti},
    {"InsatuKoumokuSentakuHouhou", RvxSentaku::InsatuKoumokuSentakuHouhou},
    {"FileFormat", RvxSentaku::FileFormat},
    {"SISyoKisaiHouhou", RvxSentaku::SISyoKisaiHouhou},
    {"SIZatuKisaiHouhou", RvxSentaku::SIZatuKisaiHouhou},
    {"SIZatuKisaiHouhouSentakuTankiCyouki", RvxSentaku::SIZatuKisaiHouhouSentakuTankiCyouki},
    {"SIJotoKisaiHouhou", RvxSentaku::SIJotoKisaiHouhou},
    {"SIKabuKisaiHouhou", RvxSentaku::SIKabuKisaiHouhou},
    {"SISakimonoKisaiHouhou", RvxSentaku::SISakimonoKisaiHouhou},
    {"SIJoujouKabuHaitKisaiHouhou", RvxSentaku::SIJoujouKabuHaitKisaiHouhou},
    {"SyoKisaiHouhou", RvxSentaku::SyoKisaiHouhou},
    {"ZatuKisaiHouhou", RvxSentaku::ZatuKisaiHouhou},
    {"Bunri", RvxSentaku::Bunri},
    {"IRYKisaiHouhou", RvxSentaku::IRYKisaiHouhou},
    {"AoKisaiHouhou", RvxSentaku::AoKisaiHouhou},
    {"KIFKisaiHouhou", RvxSentaku::KIFKisaiHouhou},
    {"KTFKisaiHouhou", RvxSentaku::KTFKisaiHouhou},
    {"KisaiHoho", RvxSentaku::KisaiHoho},
    {"ZSYoto", RvxSentaku::ZSYoto},
    {"GaikokuBusuu", RvxSentaku::GaikokuBusuu},
};

TEST(PrintOutputLists, EveryRowIsReachedAndEveryCountAgreesWithItsList)
{
    for (const NamedList& l : kLists)
        ExpectSoundList(l);
    ExpectCountOfEntries("FileFormat", RvxGetFileFormatCount(), [](int p) { return RvxGetFileFormatValue(p) != -1; });
    // The asset-use list holds codes: its size counts the codes that have a row.
    ExpectCountOfEntries("ZSYoto", RvxGetZSYotoSize(), [](int code) { return RvxGetZSYotoIdx(code) != -1; });
}

// Copies 1 to n and pages 1 to n stand at positions 0 to n-1; the copy lists
// offer five copies.
TEST(PrintOutputLists, CopyAndPageListsCountFromOne)
{
    const NamedList lists[] = {
        {"SIBusuu", RvxSentaku::SIBusuu},
        {"KUBusuu", RvxSentaku::KUBusuu},
        {"UchiwakeBusuu", RvxSentaku::UchiwakeBusuu},
        {"GaikokuBusuu", RvxSentaku::GaikokuBusuu},
        {"KUOCRNoCutSheetName", RvxSentaku::KUOCRNoCutSheetName},
        {"KUOCRCutSheetName", RvxSentaku::KUOCRCutSheetName},
        {"UtiOCRSheetName", RvxSentaku::UtiOCRSheetName},
    };
    for (const NamedList& l : lists) {
        const int rows = RvxSentakuCount(l.list);
        for (int i = 0; i < rows; ++i)
            EXPECT_EQ(RvxSentakuValue(l.list, i), i + 1) << l.name << " position " << i;
        EXPECT_EQ(RvxSentakuValue(l.list, rows), -1) << l.name;
    }
    for (const TRvxSentakuTbl* copies : {RvxSentaku::SIBusuu, RvxSentaku::KUBusuu, RvxSentaku::UchiwakeBusuu})
        EXPECT_EQ(S(RvxSentakuString(copies, 4)), "5部");
}

// The texts are CP932 bytes: a half-width comma (A4), half-width corner
// brackets (A2, A3) and a trail byte 5C among them.
TEST(PrintOutputLists, TextsAreTheSystemsBytes)
{
    struct Case {
        std::function<CString()> text;
        const char* hex;
    };
    const Case cases[] = {
        {[] { return RvxGetKUOCRNoCutSheetNameString(0); },
         "82 50 A4 82 51 83 79 81 5B 83 57 20 28 92 F1 8F 6F 97 70 29"},
        {[] { return RvxSentakuString(RvxSentaku::IRYKisaiHouhou, 1); },
         "8D C5 8F 49 8D 73 82 C9 A2 8E 9F 97 74 8D 87 8C 76 A3 82 F0 95 5C 8E A6"},
        {[] { return RvxGetSyuturyokuTaisyouString(1); }, "83 74 83 40 83 43 83 8B 81 69 50 44 46 8C 60 8E AE 81 6A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(S(c.text())), c.hex);
}

TEST(PrintOutputLists, TextMembers)
{
    struct Case {
        const char* what;
        std::function<CString()> got;
        std::string want;
    };
    const Case cases[] = {
        {"five copies", [] { return RvxGetKUBusuuString(4); }, "5部"},
        {"no sixth copy", [] { return RvxGetKUBusuuString(5); }, ""},
        {"one copy of the breakdown", [] { return RvxGetUchiwakeBusuuString(0); }, "1部"},
        {"one copy in English", [] { return RvxGetGaikokuBusuuString(0); }, "1 copy"},
        {"five copies in English", [] { return RvxGetGaikokuBusuuString(4); }, "5 copies"},
        {"fourth page cut", [] { return RvxGetKUOCRCutSheetNameString(3); }, "４ページ (提出用)"},
        {"second page of the breakdown", [] { return RvxGetUtiOCRSheetNameString(1); }, "２ページ (提出用)"},
        {"lower right corner", [] { return RvxGetSyuturyokuItiString(3); }, "右下"},
        {"DocuWorks", [] { return RvxGetSyuturyokuTaisyouString(2); }, "ファイル（DocuWorks形式）"},
        {"CSV by code", [] { return RvxGetFileFormatStringFromValue(1); }, "CSVファイル形式"},
        {"no third format", [] { return RvxGetFileFormatString(2); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(c.got()), c.want) << c.what;
}

class PrintOutputItems : public Items {};

TEST_F(PrintOutputItems, SentakuMembersGiveTheCodeOfTheStoredPosition)
{
    struct Case {
        const char* what;
        const char* stored;  // nullptr: null
        std::function<int(int, int)> member;
        int want;
    };
    const Case cases[] = {
        {"rows out of order: position 2 is the first row", "2", RvxGetSIZatuKisaiHouhouSentakuTankiCyouki, 2},
        {"rows out of order: position 0", "0", RvxGetSIZatuKisaiHouhouSentakuTankiCyouki, 0},
        {"rows out of order: position 1", "1", RvxGetSIZatuKisaiHouhouSentakuTankiCyouki, 1},
        {"rows out of order: no position 3", "3", RvxGetSIZatuKisaiHouhouSentakuTankiCyouki, -1},
        {"form and data", "1", RvxGetKessanInsatuHouhou, 1},
        {"breakdown print of a null item", nullptr, RvxGetUchiwakeInsatuHouhou, -1},
        {"typed in", "3", RvxGetSyoKisaiHouhouSentaku, 3},
        {"asset use", "2", RvxGetZSYotoValue, 2},
        {"asset use: the item holds a code", "3", static_cast<int (*)(int, int)>(RvxGetZSYotoIdx), 3},
        {"a method whose texts the dialog carries", "2", RvxGetKisaiHohoSentaku, 2},
        {"dividend lines without a list", "2", RvxGetSIHaitoKisaiHouhouSentaku, 2},
        {"salary lines without a list, null", nullptr, RvxGetSIKyuyoKisaiHouhouSentaku, -1},
        {"pension lines without a list, any number", "7", RvxGetSINenknKisaiHouhouSentaku, 7},
    };
    const int id = 800;
    for (const Case& c : cases) {
        Reset();
        objects.clear();
        Number(id, c.stored);
        EXPECT_EQ(c.member(id, 0), c.want) << c.what;
        EXPECT_EQ(c.member(id + 1, 0), -1) << c.what << ": an item that does not exist";
    }
}

// The asset-use texts are null for the blank row and for what no row has.
TEST_F(PrintOutputItems, AssetUseTextsAreNullWhenEmpty)
{
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoString(0)), "<null>");
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoString(3)), "一般用、事業用");
    EXPECT_EQ(Hex(fieldtest::Str(RvxGetZSYotoString(3))), "88 EA 94 CA 97 70 81 41 8E 96 8B C6 97 70");
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoString(4)), "<null>");
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoStringFromIdx(1)), "一般用");
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoStringFromIdx(-1)), "<null>");

    const int id = 810;
    Number(id, "2");
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoStringFromValue(id, 0)), "事業用");
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoStringFromValue(id + 1, 0)), "<null>") << "an item that does not exist";
    CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD());
    EXPECT_EQ(fieldtest::Str(RvxGetZSYotoStringFromValue(id, 0)), "<null>");
}

TEST_F(PrintOutputItems, FileFormatStoresCodesAndFillsRows)
{
    const int id = 820;
    Number(id, nullptr);
    EXPECT_EQ(RvxSetFileFormatValue(id, 0, 1), 1);
    EXPECT_EQ(S(RvxGetFileFormatString(id, 0)), "CSVファイル形式");
    EXPECT_EQ(RvxGetFileFormatValue(id, 0), 1);

    const int rows = 821;
    Texts(rows);
    CIDObject::zSetArraySize(rows, 5);
    RvxInitFileFormatList(rows);
    ASSERT_EQ(CIDObject::zGetArraySize(rows), 2);
    EXPECT_EQ(TextAt(rows, 0), "Excelファイル形式");
    EXPECT_EQ(TextAt(rows, 1), "CSVファイル形式");
}

TEST(PrintOutputLists, FixedInitialPositions)
{
    struct Case {
        const char* name;
        std::function<int()> got;
        int want;
    };
    const Case cases[] = {
        {"InsatuHouhou", RvxGetInsatuHouhouInitValue, 0},
        {"KessanInsatuHouhou", RvxGetKessanInsatuHouhouInitValue, 0},
        {"SIBusuu", RvxGetSIBusuuInitValue, 0},
        {"SIZatuKisaiHouhouTankiCyouki", RvxGetSIZatuKisaiHouhouTankiCyoukiInitValue, 2},
        {"AoKisaiHouhou", RvxGetAoKisaiHouhouInitValue, 0},
        {"GaikokuBusuu", RvxGetGaikokuBusuuInitValue, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.name;
}

// The income breakdown sheet starts typed in under the first add-on; the
// salary lines start at 2 under the configuration modes 1 and 2.
TEST(PrintOutputLists, InitialPositionsFollowTheAddOnSettings)
{
    struct Case {
        const char* settings;  // machine root; nullptr: no file at all
        int syoKisai;
        int kyuyoKisai;
    };
    const Case cases[] = {
        {nullptr, 0, 3},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n", 3, 2},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n", 0, 2},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n", 0, 3},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\ndword \"ForeignTax03AddOn\" = 1\n", 3, 3},
        {"[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 2\n", 0, 3},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        if (c.settings)
            folder.Machine(c.settings);
        const std::string what = c.settings ? c.settings : "no settings";
        EXPECT_EQ(RvxGetSyoKisaiHouhouInitValue(), c.syoKisai) << what;
        EXPECT_EQ(RvxGetSIKyuyoKisaiHouhouInitValue(), c.kyuyoKisai) << what;
    }
}

}  // namespace
