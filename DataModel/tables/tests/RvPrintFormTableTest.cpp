#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "DataModel/tables/RvPrintFormTable.h"
#include "platform/text/Convert.h"

namespace {

std::string Sj(const char8_t* utf8)
{
    std::string out;
    EXPECT_TRUE(Utf8ToCp932(reinterpret_cast<const char*>(utf8), out));
    return out;
}

std::string S(const CString& s) { return std::string(s.GetString(), s.GetLength()); }

bool EndsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The first row, in table order, whose template is the given file.
const RvPrintFormRow* FirstByTemplate(std::string_view name)
{
    for (const RvPrintFormRow& row : RvGetPrintFormTable())
        if (name == row.pszTemplate)
            return &row;
    return nullptr;
}

TEST(PrintFormTable, ReadByIndex)
{
    ASSERT_EQ(RvGetPrintFormTable().size(), static_cast<std::size_t>(RV_PRINT_FORM_COUNT));
    for (int index = 0; index < RV_PRINT_FORM_COUNT; ++index)
        EXPECT_EQ(RvGetPrintFormRow(index), &RvGetPrintFormTable()[static_cast<std::size_t>(index)]) << index;

    const RvPrintFormRow* first = RvGetPrintFormRow(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nGroup, 1);
    EXPECT_EQ(first->nSet, 1);
    EXPECT_EQ(std::string(first->pszTitle), Sj(u8"申告書[第一表]"));
    EXPECT_STREQ(first->pszTemplate, "SISB_10P.TPT");

    const RvPrintFormRow* last = RvGetPrintFormRow(RV_PRINT_FORM_COUNT - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->nGroup, 10);
    EXPECT_EQ(last->nSet, 51);
    EXPECT_EQ(std::string(last->pszTitle), Sj(u8"添付書類台紙"));
    EXPECT_STREQ(last->pszTemplate, "KUTE_TD0.TPT");
    EXPECT_STREQ(last->pszFormCode, "20440");

    for (int index : {-1, RV_PRINT_FORM_COUNT, 100000})
        EXPECT_EQ(RvGetPrintFormRow(index), nullptr) << index;
}

TEST(PrintFormTable, DocumentGroupNames)
{
    const struct {
        int group;
        const char8_t* name;
    } cases[] = {
        {0, u8""},
        {1, u8"申告書及び添付書類"},
        {2, u8"入力用帳票"},
        {3, u8"決算書"},
        {4, u8"内訳書"},
        {5, u8"決算書又は内訳書"},
        {6, u8"第三者作成書類"},
        {7, u8"請求書"},
        {8, u8"財産債務調書等"},
        {9, u8"税務代理書面"},
        {10, u8"その他"},
        {11, u8""},
        {-1, u8""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(RvGetDocumentGroupName(c.group)), Sj(c.name)) << c.group;
}

// The walk of the batch-print selection: titled rows are documents, one per
// set with the sets numbered from 1 without a gap, a heading stands before
// each change of group, further pages share the set above them.
TEST(PrintFormTable, SelectionWalk)
{
    std::vector<int> headings;
    std::vector<int> groupOneSets;
    std::map<int, int> titledPerSet;
    std::set<int> setsWithFurtherPages;
    int lastListedGroup = 0;
    const RvPrintFormRow* previous = nullptr;
    for (const RvPrintFormRow& row : RvGetPrintFormTable()) {
        if (row.pszTitle[0] == '\0') {
            ASSERT_NE(previous, nullptr);
            EXPECT_EQ(row.nSet, previous->nSet) << row.pszTemplate;
            EXPECT_EQ(row.nGroup, previous->nGroup) << row.pszTemplate;
            setsWithFurtherPages.insert(row.nSet);
        } else {
            if (row.nGroup != lastListedGroup)
                headings.push_back(row.nGroup);
            lastListedGroup = row.nGroup;
            ++titledPerSet[row.nSet];
            if (row.nGroup == 1)
                groupOneSets.push_back(row.nSet);
        }
        previous = &row;
    }

    ASSERT_FALSE(titledPerSet.empty());
    EXPECT_EQ(titledPerSet.begin()->first, 1);
    EXPECT_EQ(titledPerSet.rbegin()->first, static_cast<int>(titledPerSet.size())) << "a set number is missing";
    for (const auto& [set, titled] : titledPerSet)
        EXPECT_EQ(titled, 1) << "set " << set;
    EXPECT_EQ(headings, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    std::vector<int> expectedGroupOne;
    for (int set = 1; set <= 48; ++set)
        expectedGroupOne.push_back(set);
    for (int set = 52; set <= 118; ++set)
        expectedGroupOne.push_back(set);
    expectedGroupOne.push_back(49);
    expectedGroupOne.push_back(50);
    EXPECT_EQ(groupOneSets, expectedGroupOne);

    std::set<int> expectedFurther;
    for (int set = 119; set <= 126; ++set)
        expectedFurther.insert(set);
    for (int set = 129; set <= 138; ++set)
        expectedFurther.insert(set);
    EXPECT_EQ(setsWithFurtherPages, expectedFurther);
}

// Rules that hold across the rows, so a mistyped cell shows.
TEST(PrintFormTable, RowsAgreeWithTheirKinds)
{
    const std::set<int> colourKinds = {350, 360, 372, 374, 460};
    std::map<std::string, std::string> codeOfTemplate;
    const std::string taxpayerCopy = Sj(u8" (控用)");
    for (const RvPrintFormRow& row : RvGetPrintFormTable()) {
        const std::string tpl = row.pszTemplate;
        const std::string code = row.pszFormCode;
        SCOPED_TRACE(tpl);
        EXPECT_GE(row.nGroup, 1);
        EXPECT_LE(row.nGroup, 10);
        EXPECT_TRUE(EndsWith(tpl, ".TPT"));
        EXPECT_TRUE(code.size() == 5 || code.size() == 6);
        EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);

        // One template always prints with the same form code.
        auto [it, fresh] = codeOfTemplate.emplace(tpl, code);
        if (!fresh) {
            EXPECT_EQ(it->second, code);
        }

        // Submitted copies and a few named forms use the printer's colours.
        const bool colour = row.nCopyKind == 20 || colourKinds.count(row.nSheetKind) > 0;
        EXPECT_EQ(row.nColorFlag, colour ? 1 : 0);
        if (row.nCopyKind == 20) {
            EXPECT_TRUE(EndsWith(tpl, "P.TPT"));
        }
        if (EndsWith(row.pszTitle, taxpayerCopy)) {
            EXPECT_EQ(row.nCopyKind, 10);
        }

        EXPECT_TRUE(row.nPage == 10 || row.nPage == 20 || row.nPage == 30 || row.nPage == 40 || row.nPage == 25 ||
                    row.nPage == 200);
    }
}

// The detail pages after a business statement carry the variant of that
// statement: 110-140 with the blue statements, 210-245 with the white ones,
// 300 and 310 on the real-estate detail page.
TEST(PrintFormTable, DetailPagesFollowTheirStatement)
{
    const std::map<int, int> generalVariant = {{70, 110},  {80, 120},  {90, 130},  {100, 140}, {110, 210},
                                               {120, 220}, {130, 230}, {140, 240}, {145, 245}};
    const std::map<int, int> rentVariant = {{90, 300}, {130, 310}};
    int statementKind = 0;
    int detailPages = 0;
    for (const RvPrintFormRow& row : RvGetPrintFormTable()) {
        SCOPED_TRACE(row.nSet);
        if (row.pszTitle[0] != '\0' && row.nSheetKind != 260 && row.nSheetKind != 270)
            statementKind = row.nSheetKind;
        if (row.nSheetKind == 260) {
            ++detailPages;
            EXPECT_EQ(row.pszTitle[0], '\0');
            EXPECT_STREQ(row.pszTemplate, "KUTE_GEN.TPT");
            EXPECT_EQ(row.nCopyKind, generalVariant.at(statementKind));
        } else if (row.nSheetKind == 270) {
            ++detailPages;
            EXPECT_STREQ(row.pszTemplate, "KUTE_SYU.TPT");
            EXPECT_EQ(row.nCopyKind, rentVariant.at(statementKind));
        } else if (row.pszTitle[0] == '\0') {
            EXPECT_EQ(row.nSheetKind, statementKind);
        }
    }
    EXPECT_GT(detailPages, 0);
}

TEST(PrintFormTable, TellingRows)
{
    const struct {
        const char* tpl;
        int group, set, kind, page, copy, colour;
        const char* code;
    } cases[] = {
        {"SISB_10H.TPT", 1, 2, 30, 10, 10, 0, "21033"},
        {"SITE_J1J.TPT", 1, 23, 200, 10, 30, 0, "21562"},
        {"SITE_J1F.TPT", 1, 28, 200, 25, 10, 0, "21570"},
        {"SITE_Z01310.TPT", 1, 33, 7013, 200, 10, 0, "200170"},
        {"KUTE_FUY.TPT", 1, 49, 240, 10, 10, 0, "20500"},
        {"DAIS_080.TPT", 2, 155, 3081, 10, 10, 0, "28080"},  // set 147 (group 6) prints with it too
        {"KUTE_TAI.TPT", 2, 158, 520, 10, 10, 0, "20530"},
        {"KUAF_04P.TPT", 3, 123, 90, 40, 20, 1, "20081"},
        {"KUTE_SYU.TPT", 3, 123, 270, 10, 300, 0, "20310"},
        {"KUTE_IA0.TPT", 3, 127, 350, 200, 410, 1, "20400"},
        {"KUSIZ_020.TPT", 4, 138, 145, 20, 10, 0, "20550"},
        {"KUTE_IS0.TPT", 4, 139, 360, 200, 430, 1, "20420"},
        {"KUTE_KCT.TPT", 5, 141, 510, 10, 500, 0, "20520"},
        {"SOSH_010.TPT", 6, 142, 3110, 200, 10, 0, "28110"},
        {"KOUS_010.TPT", 7, 159, 8010, 10, 10, 0, "22230"},
        {"ZAI_02P.TPT", 8, 162, 6020, 200, 20, 1, "22081"},
        {"ZEM090A.TPT", 9, 176, 2190, 10, 10, 0, "29190"},
        {"NOUFU_010.TPT", 10, 177, 460, 10, 10, 1, "22040"},
        {"KUTE_HKN.TPT", 10, 186, 374, 10, 10, 1, "22060"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tpl);
        const RvPrintFormRow* row = FirstByTemplate(c.tpl);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->nGroup, c.group);
        EXPECT_EQ(row->nSet, c.set);
        EXPECT_EQ(row->nSheetKind, c.kind);
        EXPECT_EQ(row->nPage, c.page);
        EXPECT_EQ(row->nCopyKind, c.copy);
        EXPECT_EQ(row->nColorFlag, c.colour);
        EXPECT_STREQ(row->pszFormCode, c.code);
    }
}

// Titles are the system's own bytes: the single-byte space before the copy
// mark and the full-width spaces inside the corner brackets stay as they are.
TEST(PrintFormTable, TitleBytes)
{
    const auto titleOfSet = [](int set) -> std::string {
        for (const RvPrintFormRow& row : RvGetPrintFormTable())
            if (row.nSet == set && row.pszTitle[0] != '\0')
                return row.pszTitle;
        return {};
    };
    // 申告書[第一表] (控用)
    EXPECT_EQ(titleOfSet(2), "\x90\x5c\x8d\x90\x8f\x91[\x91\xe6\x88\xea\x95\x5c] (\x8d\x54\x97\x70)");
    // 「　　」の割増償却に関する明細書
    EXPECT_EQ(titleOfSet(62).substr(0, 8), "\x81\x75\x81\x40\x81\x40\x81\x76");
    EXPECT_EQ(titleOfSet(62), Sj(u8"「　　」の割増償却に関する明細書"));
    EXPECT_EQ(titleOfSet(184), Sj(u8"青色申告決算書・収支内訳書(不動産所得及び農業所得用)前期比較表"));
}

}  // namespace
