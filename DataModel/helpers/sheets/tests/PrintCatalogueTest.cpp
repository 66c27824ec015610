// The print-catalogue queries, detail layouts and counts, the mode switch of
// the income-breakdown details, the OCR offsets and the checklist texts.
#include <gtest/gtest.h>

#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

class Catalogue : public ItemOps {
protected:
    // Repeating amount items.
    void Amounts(int id, std::vector<int> values)
    {
        Input(id, true);
        CIDObject::zSetArraySize(id, static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] >= 0)
                CIDObject::zSetBCDValue(id, static_cast<int>(i), CCmxIsValueBCD(values[i]));
    }
    void Texts(int id, std::vector<const char*> values)
    {
        Text(id, true);
        CIDObject::zSetArraySize(id, static_cast<int>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i])
                CIDObject::zSetStringValue(id, static_cast<int>(i), CCmxIsValueString(CString(values[i])));
    }
};

TEST_F(Catalogue, SheetFormAndResourceRows)
{
    Amounts(339, {30, 30, 40, 30});
    Amounts(340, {1, 2, 1, 2});
    Amounts(341, {0, 0, 0, 0});
    Texts(342, {"S1", "S2", "S3", "S4"});
    Texts(343, {"T1", "T2", "T3", "T4"});
    EXPECT_EQ(Str(RvAxGetInsatuSheetNo(30, 2, 0)), "S2");  // the first row that matches all three
    EXPECT_EQ(Str(RvAxGetInsatuSetteiSheetNo(40, 1, 0)), "T3");
    EXPECT_TRUE(RvAxGetInsatuSheetNo(40, 2, 0).IsNull());

    Texts(345, {"A01", "B01", "A01", "A01"});
    Amounts(347, {1, 1, 2, 3});
    Texts(348, {"name1", "nameB", "name2", "name3"});
    Texts(346, {"p1", "pB", "p2", "p3"});
    EXPECT_EQ(Str(RvAxGetInsatuSheetName("A01", CCmxIsValueBCD(2))), "name2");
    EXPECT_EQ(Str(RvAxGetInsatuProgramSheetType("B01", CCmxIsValueBCD(1))), "pB");
    EXPECT_TRUE(RvAxGetInsatuSheetName("B01", CCmxIsValueBCD(2)).IsNull());

    CArray<CCmxIsValueBCD, const CCmxIsValueBCD&> sequences;
    RvAxGetInsatuJunArray("A01", sequences);
    ASSERT_EQ(sequences.GetSize(), 3);
    EXPECT_EQ(fieldtest::Str(sequences[0]), "1");
    EXPECT_EQ(fieldtest::Str(sequences[2]), "3");
    RvAxGetInsatuJunArray("Z99", sequences);  // none: the array is emptied
    EXPECT_EQ(sequences.GetSize(), 0);

    Texts(350, {"R1", "R2"});
    Texts(351, {"file1.res", "file2.res"});
    Texts(355, {"K1", "K1", "K2"});
    Texts(357, {"a", "b", "a"});
    Texts(356, {"prog1", "prog2", "prog3"});
    Texts(358, {"paper1", "paper2", "paper3"});
    Texts(352, {"X", "Y", "X"});
    Texts(353, {"t1", "t2", "t3"});
    EXPECT_EQ(Str(RvAxGetInsatuResFile("R2")), "file2.res");
    EXPECT_TRUE(RvAxGetInsatuResFile("R3").IsNull());
    EXPECT_EQ(Str(RvAxGetInsatuResID("K2")), "a");
    EXPECT_EQ(Str(RvAxGetInsatuProgramResID("K1", "b")), "prog2");
    EXPECT_EQ(Str(RvAxGetInsatuPaperResID("K2", "a")), "paper3");
    EXPECT_TRUE(RvAxGetInsatuPaperResID("K2", "b").IsNull());
    CStringArray types;
    types.Add("stale");
    RvAxGetInsatuResSheetTypeArray("X", types);
    ASSERT_EQ(types.GetSize(), 2);
    EXPECT_EQ(Str(types[0]), "t1");
    EXPECT_EQ(Str(types[1]), "t3");
    RvAxGetInsatuResSheetTypeArray("none", types);
    EXPECT_EQ(types.GetSize(), 0);
}

TEST_F(Catalogue, PrintFormChoice)
{
    Amounts(1711, {5, -1, 7});
    Amounts(1713, {-1});
    EXPECT_EQ(RvAxGetInsatuYousikiSentaku(), 5);  // null row number: row 0
    CIDObject::zSetBCDValue(1713, 0, CCmxIsValueBCD(2));
    EXPECT_EQ(RvAxGetInsatuYousikiSentaku(), 7);
    CIDObject::zSetBCDValue(1713, 0, CCmxIsValueBCD(1));
    EXPECT_EQ(RvAxGetInsatuYousikiSentaku(), 0);  // a null choice
}

TEST_F(Catalogue, PrintOptionsReset)
{
    const auto& ids = RvAxInsatuDataItems();
    EXPECT_EQ(ids.size(), 718u);
    EXPECT_EQ(ids.front(), 381);
    EXPECT_EQ(ids[694], 1075);
    EXPECT_EQ(ids[695], 1534);
    EXPECT_EQ(ids.back(), 1610);
    Text(381, true, "init");
    CIDObject::zSetArraySize(381, 2);
    CIDObject::zSetStringValue(381, 1, CCmxIsValueString(CString("typed")));
    Amounts(1610, {4});
    Amounts(1076, {9});
    RvAxInitInsatuData();
    EXPECT_EQ(TextAt(381, 1), "init");
    EXPECT_EQ(Amount(1610, 0), "<null>");
    EXPECT_EQ(Amount(1076, 0), "9");  // not a print option
}

TEST(PrinterColor, UnknownWithoutAPrintLibrary) { EXPECT_EQ(RvAxGetPrinterColorMode("SYOTOKU", "Rv52", 0), 0); }

TEST(MeisaiInfo, LayoutsByID)
{
    struct Case {
        int id;
        int result, start, lines, flag;
    };
    const Case cases[] = {
        {1, 1, 0, 1, 1},     {2, 1, 0, -1, 0},   {33, 1, 16, 25, 1},  {75, 0, -1, -1, 0}, {77, 0, -1, -1, 0},
        {104, 1, 5, 45, 1},  {125, 1, 0, 15, 1}, {130, 1, 18, 21, 1}, {225, 1, 0, 3, 1},  {0, 0, -1, -1, 0},
        {226, 0, -1, -1, 0}, {-5, 0, -1, -1, 0}, {219, 1, 0, 5, 0},
    };
    for (const Case& c : cases) {
        int start = 9, lines = 9, flag = 9;
        EXPECT_EQ(RvxGetMeisaiInfo(c.id, start, lines, flag), c.result) << c.id;
        EXPECT_EQ(start, c.start) << c.id;
        EXPECT_EQ(lines, c.lines) << c.id;
        EXPECT_EQ(flag, c.flag) << c.id;
        EXPECT_EQ(RvxGetMeisaiStartIndex(c.id), c.start) << c.id;
        EXPECT_EQ(RvxGetMeisaiNumberOfLinesOnPage(c.id), c.lines) << c.id;
    }
    int known = 0;
    for (int id = -1; id <= 230; ++id) {
        int s, l, f;
        known += RvxGetMeisaiInfo(id, s, l, f);
    }
    EXPECT_EQ(known, 223);  // 224 rows, 125 twice
}

TEST_F(Catalogue, LastRecordAndPages)
{
    Amounts(600, std::vector<int>(10, -1));  // detail item, 10 rows
    Amounts(601, std::vector<int>(10, -1));
    const int ids[] = {600, 601, 999, -1};  // 999 does not exist
    EXPECT_EQ(RvxGetLastRecord(ids, 600, -1, 0), 0);
    CIDObject::zSetBCDValue(600, 0, CCmxIsValueBCD(1));
    CIDObject::zSetBCDValue(601, 1, CCmxIsValueBCD(1));
    EXPECT_EQ(RvxGetLastRecord(ids, 600, -1, 2), 0);
    EXPECT_EQ(RvxGetLastRecord(ids, 600, -1, 0), 2);
    EXPECT_EQ(RvxGetLastRecord(ids, 600, -1, -3), 2);
    CIDObject::zSetBCDValue(601, 6, CCmxIsValueBCD(1));
    EXPECT_EQ(RvxGetLastRecord(ids, 600, -1, 2), 5);
    // A range item: rows from its row 0 value to its last row's value.
    Amounts(602, {3, 5});
    EXPECT_EQ(RvxGetLastRecord(ids, 600, 602, 0), 0);  // rows 3 to 5 hold nothing
    CIDObject::zSetBCDValue(600, 4, CCmxIsValueBCD(1));
    EXPECT_EQ(RvxGetLastRecord(ids, 600, 602, 0), 2);
    EXPECT_EQ(RvxGetLastRecord(ids, 600, 602, 4), 1);

    Amounts(700, std::vector<int>(30, -1));
    const int one[] = {700, -1};
    CIDObject::zSetBCDValue(700, 24, CCmxIsValueBCD(1));
    EXPECT_EQ(RvxGetLastPage(one, 700, -1, 12, 0), 3);
    CIDObject::zSetBCDValue(700, 24, CCmxIsValueBCD());
    CIDObject::zSetBCDValue(700, 23, CCmxIsValueBCD(1));
    EXPECT_EQ(RvxGetLastPage(one, 700, -1, 12, 0), 2);
    EXPECT_EQ(RvxGetLastPage(one, 700, -1, 0, 0), 0);
}

TEST_F(Catalogue, LastMedicalRow)
{
    EXPECT_EQ(RvxGetIRYMeisaiLastIdxForPrint(), -1);  // item 10762 missing
    Amounts(10762, std::vector<int>(6, -1));
    Amounts(10742, std::vector<int>(6, -1));
    Texts(10755, {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(RvxGetIRYMeisaiLastIdxForPrint(), -1);
    CIDObject::zSetBCDValue(10742, 1, CCmxIsValueBCD(100));
    EXPECT_EQ(RvxGetIRYMeisaiLastIdxForPrint(), 1);
    CIDObject::zSetStringValue(10755, 4, CCmxIsValueString(CString("")));
    EXPECT_EQ(RvxGetIRYMeisaiLastIdxForPrint(), 4);  // an empty text is a value
}

TEST_F(Catalogue, BreakdownDetailModes)
{
    const int ids[] = {10588, 10592, 10594, 10596, 10603, 10605, 10622, 10623, 10609, 10613, 10617};
    for (int id : ids)
        IC(id, IDC_IC_MODE(3), true);
    for (int id : ids)
        CIDObject::zSetArraySize(id, 2);
    auto mode = [](int id, int row) {
        return static_cast<int>(dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row))->GetICMode());
    };
    EXPECT_EQ(RvxChangeModeUtiwakeMeisai(1, 1, 1), 0);
    EXPECT_EQ(mode(10609, 1), 3);
    EXPECT_EQ(RvxChangeModeUtiwakeMeisai(0, 2, 1), 1);
    EXPECT_EQ(mode(10609, 1), 1);
    EXPECT_EQ(mode(10592, 1), 4);
    EXPECT_EQ(mode(10588, 1), 4);
    EXPECT_EQ(mode(10609, 0), 3);  // other rows stay
    EXPECT_EQ(RvxChangeModeUtiwakeMeisai(2, 0, 1), 1);
    EXPECT_EQ(mode(10592, 1), 1);
    EXPECT_EQ(mode(10588, 1), 4);
    EXPECT_EQ(RvxChangeModeUtiwakeMeisai(0, 5, 0), 1);  // a kind outside 0 to 2: nothing switched
    EXPECT_EQ(mode(10592, 0), 3);
}

TEST(OcrPrintInf, OffsetsAndScales)
{
    SettingsFolder folder;
    int x = -1, y = -2;
    EXPECT_EQ(RvxGetDefOffsetXY(x, y), 1);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -2);
    folder.Machine(
        "[SYOTOKU\\Rv52\\Environment\\DefaultOcrPrintInf]\ndword \"DefOffsetX\" = 12\n"
        "string \"DefOffsetY\" = \"5\"\ndword \"DefScaleLengthX\" = 1000\ndword \"DefScaleLengthY\" = 990\n");
    EXPECT_EQ(RvxGetDefOffsetXY(x, y), 1);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, -2);  // not a number: unchanged
    EXPECT_EQ(RvxGetDefScaleLengthXY(x, y), 1);
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(y, 990);
}

TEST(Checklists, FixedTexts)
{
    std::string hkn = Str(RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_HKN());
    std::string snk = Str(RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_SNK());
    auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t start = 0, at;
        while ((at = text.find("\r\n", start)) != std::string::npos) {
            out.push_back(text.substr(start, at - start));
            start = at + 2;
        }
        out.push_back(text.substr(start));
        return out;
    };
    auto h = lines(hkn), s = lines(snk);
    ASSERT_EQ(h.size(), 9u);
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(Hex(h[0]),
              Hex("1. "
                  "社会保険料(国民健康保険料)"
                  "の年間支払額を確認しましたか。・・・・・・・・・・・・・・・・・・・・・・・(はい・いいえ)"));
    EXPECT_EQ(Hex(h[2]), Hex("   (国民年金保険料及び国民年金基金の掛金については、控除証明書等を添付します。)"));
    EXPECT_EQ(Hex(h[8]), Hex("7. "
                             "支払った医療費等から控除される補填金がありますか。・・・・・・・・・・・・・・・・・・・"
                             "・・・・・・・(はい・いいえ)"));
    EXPECT_EQ(Hex(s[7]), Hex("   (収入がある場合は、その種類及び金額を備考欄に記載してください。)"));
    EXPECT_EQ(
        Hex(s[12]),
        Hex("12.本年から配偶者又は扶養親族のうち事業専従者とした方はいますか。・・・・・・・・・・・・・・・・・・・・("
            "はい・いいえ)"));
    EXPECT_NE(snk.substr(snk.size() - 2), "\r\n");
}

}  // namespace
