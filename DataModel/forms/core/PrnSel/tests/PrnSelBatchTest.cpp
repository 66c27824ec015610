// The batch dialogs: the form lists of BD0030 from the print-form catalogue
// (control 1363), the rows' date and filing-kind texts, the rows' starting
// members, and the confirmation texts of BD0170 from the settings or the
// built-in wording.
#include "DataModel/forms/core/PrnSel/tests/PrnSelTestKit.h"
#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"

#include <map>

using namespace kittest;
using namespace prnseltest;

namespace {

class PrnSelBatch : public CRvKitTest {
protected:
    helpertest::SettingsFolder m_Settings;
};

TEST_F(PrnSelBatch, TheFormListsFollowTheCatalogue)
{
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "the heads of both lists, the keep copy of the return, the last rows", {},
         {{1366, 0, "申告書及び添付書類"}, {1367, 0, "0"}, {1368, 0, "1"}, {1369, 0, "0"}, {1364, 0, "TRUE"},
          {1365, 0, "0"}, {1370, 0, RV_NULL}, {1371, 0, RV_NULL},
          {1366, 1, "申告書[第一表]"}, {1367, 1, "1"}, {1368, 1, "1"}, {1369, 1, "1"}, {1364, 1, "TRUE"},
          {1365, 1, "2"}, {1370, 1, "RV52SISB_10P.TPT"}, {1371, 1, "21031"},
          {1369, 2, "2"}, {1365, 2, "0"}, {1370, 2, "RV52SISB_10H.TPT"},
          {1366, 183, "申告書に関する審査事項等記載書面(4面)"}, {1368, 183, "9"}, {1366, 184, kNoRow},
          {1375, 0, "その他"}, {1376, 0, "0"}, {1377, 0, "10"}, {1378, 0, "0"}, {1373, 0, "TRUE"}, {1374, 0, "0"},
          {1375, 1, "納付書"}, {1378, 1, "177"}, {1374, 1, "2"}, {1379, 1, "RV52NOUFU_010.TPT"}, {1380, 1, "22040"},
          {1375, 11, "添付書類台紙"}, {1378, 11, "51"}, {1374, 11, "0"}, {1376, 11, "1"}, {1375, 12, kNoRow}}},
    });
    // clang-format on
}

// The rows of list A by group: the headers and the printed sets.
struct GroupCount {
    int headers = 0;
    int sets = 0;
};

std::map<int, GroupCount> CountByGroup(int list, int rowKind, int group)
{
    std::map<int, GroupCount> counts;
    for (int r = 0; r < CIDObject::zGetArraySize(list); ++r) {
        GroupCount& c = counts[CIDObject::zGetBCDValue(group, r).GetInt()];
        (CIDObject::zGetBCDValue(rowKind, r).GetInt() == 0 ? c.headers : c.sets)++;
    }
    return counts;
}

TEST_F(PrnSelBatch, ListAHasNineGroupsAndListBTheLast)
{
    MakeFamilies({"PrnSel"});
    // Twice, and once more after a change of the return: the lists do not
    // depend on it and are rebuilt whole.
    std::string why;
    ASSERT_TRUE(SetValue({375, 0, "30"}, why)) << why;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        EXPECT_EQ(CIDObject::zGetArraySize(1372), 184);
        EXPECT_EQ(CIDObject::zGetArraySize(1381), 12);
        const std::map<int, GroupCount> a = CountByGroup(1372, 1367, 1368);
        const std::map<int, int> sets = {{1, 117}, {2, 11}, {3, 10}, {4, 12}, {5, 1}, {6, 6}, {7, 1}, {8, 8}, {9, 9}};
        ASSERT_EQ(a.size(), sets.size());
        for (const auto& [group, n] : sets) {
            EXPECT_EQ(a.at(group).headers, 1) << "group " << group;
            EXPECT_EQ(a.at(group).sets, n) << "group " << group;
        }
        const std::map<int, GroupCount> b = CountByGroup(1381, 1376, 1377);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b.at(10).headers, 1);
        EXPECT_EQ(b.at(10).sets, 11);
    }
    // Each printed set once: the blue statement's later pages carry no title.
    int found = 0;
    for (int r = 0; r < CIDObject::zGetArraySize(1372); ++r) {
        if (ValueText(1369, r) != "119")
            continue;
        ++found;
        EXPECT_EQ(ValueText(1366, r), "青色申告決算書(一般用)(営業所得)");
        EXPECT_EQ(ValueText(1370, r), "RV52KUAI_01P.TPT");
        EXPECT_EQ(ValueText(1371, r), "20011");
        EXPECT_EQ(ValueText(1365, r), "2");
    }
    EXPECT_EQ(found, 1);
    // No printer library: a submitted set gets 2, any other set 0; a header
    // keeps what a new row holds.
    for (int r = 0; r < CIDObject::zGetArraySize(1372); ++r) {
        const std::string colour = ValueText(1365, r);
        if (ValueText(1367, r) == "0") {
            EXPECT_EQ(colour, "0") << "row " << r;
            EXPECT_EQ(ValueText(1370, r), "<null>") << "row " << r;
        } else {
            EXPECT_TRUE(colour == "0" || colour == "2") << "row " << r;
            EXPECT_EQ(ValueText(1370, r).rfind("RV52", 0), 0u) << "row " << r;
        }
    }
}

TEST_F(PrnSelBatch, TheRowsDateAndKindTexts)
{
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "BD0090: a period, a date and a fiscal year with two digits; each row its own",
         {{1407, 0, "20240401"}, {1408, 0, "20250331"}, {1410, 0, "20240501"}, {1414, 0, "20240401"},
          {1407, 1, "20190501"}, {1408, 1, "20190531"}, {1414, 1, "20190501"}},
         {{1409, 0, "2024/04/01 ～ 2025/03/31"}, {1411, 0, "2024/05/01"}, {1415, 0, "令和06年度"},
          {1409, 1, "2019/05/01 ～ 2019/05/31"}, {1411, 1, RV_NULL}, {1415, 1, "令和01年度"}},
         {{{{1408, 0, RV_NULL}}, {{1409, 0, RV_NULL}, {1409, 1, "2019/05/01 ～ 2019/05/31"}}},
          {{{1408, 0, "20250331"}, {1407, 0, RV_NULL}}, {{1409, 0, RV_NULL}}},
          {{{1410, 0, RV_NULL}, {1414, 0, RV_NULL}}, {{1411, 0, RV_NULL}, {1415, 0, RV_NULL}}}}},
        {__LINE__, "BD0090's second list: the fiscal year with a blank", {{1419, 0, "20240401"}, {1419, 1, "20181231"}},
         {{1420, 0, "令和 6年度"}, {1420, 1, "平成30年度"}}},
        {__LINE__, "BD0110 the same",
         {{1427, 0, "20230101"}, {1428, 0, "20231231"}, {1430, 0, "20240115"}, {1434, 0, "20230401"}},
         {{1429, 0, "2023/01/01 ～ 2023/12/31"}, {1431, 0, "2024/01/15"}, {1435, 0, "令和05年度"}, {1424, 0, "FALSE"}}},
        {__LINE__, "BD0170: the tax year; the filing kind, written also for an empty number",
         {{1464, 0, "20240101"}, {1466, 0, RV_NULL}, {1466, 1, "1"}, {1466, 2, "0"}},
         {{1465, 0, "令和 6年分"}, {1465, 1, RV_NULL}, {1467, 0, "確定"}, {1467, 1, "修正/更正"}, {1467, 2, "確定"},
          {1461, 2, "FALSE"}},
         {{{{1466, 1, RV_NULL}}, {{1467, 1, "確定"}}}}},
        {__LINE__, "new rows start with their members' initial values",
         {{1352, 0, "a"}, {1474, 1, "b"}, {1392, 0, "c"}},
         {{1351, 0, "FALSE"}, {1473, 0, "TRUE"}, {1473, 1, "TRUE"}, {1475, 1, RV_NULL},
          {1349, 0, "FALSE"}, {1356, 0, "FALSE"}}},
    });
    // clang-format on
}

const char kProductKey[] = "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt\"\n";

std::string Text(const CCmxIsValueString& v) { return v.IsNull() ? "<null>" : std::string(v.GetString()); }

TEST_F(PrnSelBatch, TheConfirmationTextsFromTheSettingsOrBuiltIn)
{
    const std::string snk = Text(RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_SNK());
    const std::string hkn = Text(RvxGetInitValue_RvPrintKyotu_Kakunin_KUTE_HKN());
    Run({"PrnSel"},
        {{__LINE__, "nothing stored: the built-in texts", {}, {{1458, 0, snk.c_str()}, {1459, 0, hkn.c_str()}}}});
    std::size_t lines = 1;
    for (std::size_t at = snk.find("\r\n"); at != std::string::npos; at = snk.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 13u);

    m_Settings.Machine(kProductKey);
    RvxSetKakuninjikouSyotoku(CCmxIsValueString());
    RvxSetKakuninjikouHoken(CCmxIsValueString("1. 確認しましたか。"));
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "stored empty: null; stored: the stored wording", {}, {{1458, 0, RV_NULL}, {1459, 0, "1. 確認しましたか。"}}},
        {__LINE__, "the text stored with the return replaces it", {{1459, 0, "A"}}, {{1459, 0, "A"}}},
    });
    // clang-format on

    // The text is the value, not the initial value.
    MakeFamilies({"PrnSel"});
    CIDObject::zInitializeValue(1459, 0);
    EXPECT_EQ(ValueText(1459, 0), "<null>");
}

}  // namespace
