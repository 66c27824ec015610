// The form-change lists of D0060: each list holds exactly the forms of its
// family that the return uses (by the list's flag: 371 selected or 372
// created) and that have a name, in the lists' order, with name, sheet kind
// and type; the firm module's pages also pass their display check.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "DataModel/tests/fixtures/ViewQueueKit.h"
#include "fields/IDModeScope.h"

#include <set>
#include <utility>

using namespace kittest;

namespace {

class DlgD0060 : public CRvKitTest {};

constexpr const char* kNoRow = "<no item>";

struct FormRow {
    const char* kind;
    const char* selected;  // 371
    const char* created;   // 372
};

std::vector<RvCell> Forms(std::initializer_list<FormRow> rows)
{
    std::vector<RvCell> cells;
    int row = 0;
    for (const FormRow& f : rows) {
        cells.push_back({375, row, f.kind});
        cells.push_back({371, row, f.selected});
        cells.push_back({372, row, f.created});
        ++row;
    }
    return cells;
}

// The expected rows of a list (name, kind, type from its name item on: name,
// then the kind and type items two and three IDs later), and no row after.
std::vector<RvCell> ListRows(int name, std::initializer_list<std::tuple<const char*, const char*, const char*>> rows)
{
    std::vector<RvCell> cells;
    int row = 0;
    for (const auto& [text, kind, type] : rows) {
        cells.push_back({name, row, text});
        cells.push_back({name + 2, row, kind});
        cells.push_back({name + 3, row, type});
        ++row;
    }
    cells.push_back({name, row, kNoRow});
    return cells;
}

// A mixed selection: a blue business statement (selected
// and created), its white twin created only, the salary input sheet selected
// only, the power of attorney both, the compensation allocation sheet created.
const std::vector<RvCell> kExample = Forms({{"70", "TRUE", "TRUE"},
                                            {"110", "FALSE", "TRUE"},
                                            {"3011", "TRUE", "FALSE"},
                                            {"2110", "TRUE", "TRUE"},
                                            {"1040", "FALSE", "TRUE"}});

TEST_F(DlgD0060, TheListsHoldTheOfferedFormsInOrder)
{
    const std::vector<RvCell> noOtherRows = {{1882, 0, kNoRow}, {1887, 0, kNoRow}, {1892, 0, kNoRow},
                                             {1902, 0, kNoRow}, {1907, 0, kNoRow}, {1912, 0, kNoRow}};
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the example: family 5, the residence form of row 1 is NR",
         Join({kExample, {{1871, 0, "5"}, {24543, 0, "1"}, {24490, 0, "2"}}}),
         Join({ListRows(1872, {{"１ページ", "70", "1"}, {"２ページ", "70", "2"}, {"３ページ", "70", "4"},
                               {"４ページ", "70", "8"}, {"１ページ", "110", "1"}, {"２ページ", "110", "2"}}),
               ListRows(1866, {{"【入力用】給与所得の源泉徴収票", "3011", "1"}}),
               ListRows(1877, {{"Comp Sheet", "1040", "2"}}),
               ListRows(1897, {{"税務代理権限証書", "2110", "1"}}),
               noOtherRows}),
         // a change of the selection rebuilds every list from scratch
         {{{{371, 2, "FALSE"}, {372, 1, "FALSE"}},
           Join({ListRows(1872, {{"１ページ", "70", "1"}, {"２ページ", "70", "2"}, {"３ページ", "70", "4"},
                                 {"４ページ", "70", "8"}}),
                 ListRows(1866, {}), ListRows(1877, {{"Comp Sheet", "1040", "2"}})})}}},
        {__LINE__, "NPR and PR give the allocation sheet type 1",
         Join({kExample, {{24543, 0, "2"}, {24490, 0, "2"}, {24490, 1, "0"}}}),
         ListRows(1877, {{"Comp Sheet", "1040", "1"}}),
         {{{{24490, 1, "1"}}, ListRows(1877, {{"Comp Sheet", "1040", "1"}})},
          {{{24490, 1, RV_NULL}}, ListRows(1877, {{"Comp Sheet", "1040", "2"}})}}},
        {__LINE__, "an empty 24543 reads no row: type 2",
         Join({kExample, {{24490, 0, "0"}}}),
         ListRows(1877, {{"Comp Sheet", "1040", "2"}})},
        {__LINE__, "family 9: two pages, never the empty pairs",
         Join({Forms({{"145", "FALSE", "TRUE"}, {"0", "TRUE", "TRUE"}}), {{1871, 0, "9"}}}),
         ListRows(1872, {{"１ページ", "145", "1"}, {"２ページ", "145", "2"}})},
        {__LINE__, "a family outside 5 to 9 offers nothing",
         Join({kExample, {{1871, 0, "4"}}}), ListRows(1872, {}),
         {{{{1871, 0, "7"}}, ListRows(1872, {})},  // nothing of the real-estate family is there
          {{{1871, 0, "6"}, {375, 1, "120"}},
           ListRows(1872, {{"１ページ", "120", "1"}, {"２ページ", "120", "2"}})},
          {{{1871, 0, RV_NULL}}, ListRows(1872, {})}}},
        {__LINE__, "the input sheets come before the return forms in 1870",
         Forms({{"30", "FALSE", "TRUE"}, {"3101", "TRUE", "FALSE"}, {"60", "TRUE", "TRUE"},
                {"3071", "TRUE", "TRUE"}, {"7069", "FALSE", "TRUE"}}),
         ListRows(1866, {{"【入力用】寄附金の受領証等(1面)", "3071", "1"}, {"【入力用】寄附金の受領証等(2面)", "3071", "2"},
                         {"【入力用】配当所得等に係る支払通知書(1面)", "3101", "1"},
                         {"【入力用】配当所得等に係る支払通知書(2面)", "3101", "2"},
                         {"申告書[第一表]", "30", "1"}, {"申告書[第四表(一)]", "60", "1"},
                         {"申告書[第四表(二)]", "60", "2"}, {"山林所得収支内訳書(課税事業者用)", "7069", "1"}})},
        {__LINE__, "the lists of selected documents",
         Forms({{"6050", "TRUE", "FALSE"}, {"377", "TRUE", "FALSE"}, {"3110", "TRUE", "FALSE"},
                {"2190", "TRUE", "FALSE"}, {"2120", "TRUE", "TRUE"}, {"6010", "FALSE", "TRUE"}}),
         Join({ListRows(1897, {{"申告書の作成に関する計算事項等記載書面(1面)", "2120", "1"},
                               {"申告書に関する審査事項等記載書面(4面)", "2190", "1"}}),
               ListRows(1902, {{"送信票(兼送付書)", "3110", "1"}}),
               ListRows(1907, {{"青色申告決算書・収支内訳書(不動産所得及び農業所得用)前期比較表", "377", "1"}}),
               ListRows(1912, {{"国外財産調書", "6050", "1"}})})},
        {__LINE__, "the foreign-national and the national and local tax sheets",
         Forms({{"1060", "FALSE", "TRUE"}, {"1010", "FALSE", "TRUE"}, {"1070", "TRUE", "FALSE"},
                {"1200", "FALSE", "TRUE"}, {"1080", "FALSE", "TRUE"}}),
         Join({ListRows(1877, {{"ResStatus1", "1010", "1"}, {"ResStatus2", "1010", "2"},
                               {"FTC 1", "1060", "1"}, {"FTC 2", "1060", "2"}}),
               ListRows(1882, {{"National Income Tax", "1080", "1"}, {"Japan Tax Payment Schedule(JPN)", "1200", "1"}})})},
    });
    // clang-format on
}

TEST_F(DlgD0060, AFormLeavingOrComingBackMidListMovesTheFormsAfterIt)
{
    const std::vector<RvCell> forms = Forms({{"30", "FALSE", "TRUE"}, {"3101", "TRUE", "FALSE"}, {"60", "TRUE", "TRUE"},
                                             {"3071", "TRUE", "TRUE"}, {"7069", "FALSE", "TRUE"}});
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the dividend input sheet leaves the middle of 1870 and comes back; the first return form leaves",
         forms,
         ListRows(1866, {{"【入力用】寄附金の受領証等(1面)", "3071", "1"}, {"【入力用】寄附金の受領証等(2面)", "3071", "2"},
                         {"【入力用】配当所得等に係る支払通知書(1面)", "3101", "1"},
                         {"【入力用】配当所得等に係る支払通知書(2面)", "3101", "2"},
                         {"申告書[第一表]", "30", "1"}, {"申告書[第四表(一)]", "60", "1"},
                         {"申告書[第四表(二)]", "60", "2"}, {"山林所得収支内訳書(課税事業者用)", "7069", "1"}}),
         {{{{371, 1, "FALSE"}},
           ListRows(1866, {{"【入力用】寄附金の受領証等(1面)", "3071", "1"}, {"【入力用】寄附金の受領証等(2面)", "3071", "2"},
                           {"申告書[第一表]", "30", "1"}, {"申告書[第四表(一)]", "60", "1"},
                           {"申告書[第四表(二)]", "60", "2"}, {"山林所得収支内訳書(課税事業者用)", "7069", "1"}})},
          {{{371, 1, "TRUE"}, {372, 0, "FALSE"}},
           ListRows(1866, {{"【入力用】寄附金の受領証等(1面)", "3071", "1"}, {"【入力用】寄附金の受領証等(2面)", "3071", "2"},
                           {"【入力用】配当所得等に係る支払通知書(1面)", "3101", "1"},
                           {"【入力用】配当所得等に係る支払通知書(2面)", "3101", "2"},
                           {"申告書[第四表(一)]", "60", "1"}, {"申告書[第四表(二)]", "60", "2"},
                           {"山林所得収支内訳書(課税事業者用)", "7069", "1"}})}}},
    });
    // clang-format on
}

// The rows of the dialog's lists that the view was told of.
std::set<std::pair<int, int>> ListCellsReported() { return QueuedForView(1866, 1916); }

TEST_F(DlgD0060, ARebuildThatOffersTheSameFormsTellsTheViewOfNoRow)
{
    // The example with family 5. The white statement's selected flag is not
    // what offers it (the statements go by the created flag): the lists are
    // built again with the same forms. Then the white statement leaves the
    // end of the statement list: the blue statement's four rows before it
    // stay untold.
    MakeFamilies({"DLG"});
    // The view is told of nothing: what it would be told of stays queued.
    CIDModeScope queued(CIDModeScope::UpdateView, 0);
    std::string why;
    for (const RvCell& c : Join({kExample, {{1871, 0, "5"}, {24543, 0, "1"}, {24490, 0, "2"}}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    const std::vector<RvCell> blue = ListRows(1872, {{"１ページ", "70", "1"}, {"２ページ", "70", "2"},
                                                     {"３ページ", "70", "4"}, {"４ページ", "70", "8"}});
    CIDObject::zClearUpdateViewData();
    ASSERT_TRUE(SetValue({371, 1, "TRUE"}, why)) << why;
    EXPECT_EQ(ListCellsReported(), (std::set<std::pair<int, int>>{}));
    for (const RvCell& c : Join({ListRows(1872, {{"１ページ", "70", "1"}, {"２ページ", "70", "2"}, {"３ページ", "70", "4"},
                                                 {"４ページ", "70", "8"}, {"１ページ", "110", "1"}, {"２ページ", "110", "2"}}),
                                 ListRows(1866, {{"【入力用】給与所得の源泉徴収票", "3011", "1"}}),
                                 ListRows(1877, {{"Comp Sheet", "1040", "2"}})}))
        EXPECT_EQ(ValueText(c.id, c.row), ExpectedText(c.id, c.value)) << "item " << c.id << " row " << c.row;

    CIDObject::zClearUpdateViewData();
    ASSERT_TRUE(SetValue({372, 1, "FALSE"}, why)) << why;
    for (const RvCell& c : blue)
        EXPECT_EQ(ValueText(c.id, c.row), ExpectedText(c.id, c.value)) << "item " << c.id << " row " << c.row;
    const std::set<std::pair<int, int>> told = ListCellsReported();
    EXPECT_FALSE(told.empty());
    for (const auto& [id, row] : told)
        EXPECT_GE(row, 4) << "item " << id << " row " << row << " was told of";
}

TEST_F(DlgD0060, TheFirmModulesPagesPassTheirDisplayCheck)
{
    // No compensation data: of the final compensation pages only P1 is shown,
    // of the workpapers the NPR pages (both as the pages to reach while their
    // family is empty); computation P2 needs return page 3 or 4; a page
    // without such a rule fails its check while its sheet is not selected,
    // though it is created.
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "the pages that are shown, without gaps",
         Forms({{"4090", "TRUE", "TRUE"}, {"4050", "TRUE", "TRUE"}, {"4040", "TRUE", "TRUE"},
                {"4010", "FALSE", "TRUE"}, {"4110", "TRUE", "TRUE"}, {"4120", "TRUE", "FALSE"}}),
         Join({ListRows(1887, {{"Comp-Final (NPR) P1", "4040", "1"}, {"Computation P1", "4050", "1"},
                               {"Comp-WP (NPR) P1", "4090", "1"}, {"Comp-WP (NPR) P2", "4090", "2"},
                               {"Comp-WP (NPR) P3", "4090", "4"}}),
               ListRows(1892, {{"NR Computation", "4110", "1"}})}),
         {{{{375, 3, "50"}, {371, 3, "TRUE"}},
           ListRows(1887, {{"Comp-Final (NPR) P1", "4040", "1"}, {"Computation P1", "4050", "1"},
                           {"Computation P2", "4050", "2"}, {"Comp-WP (NPR) P1", "4090", "1"},
                           {"Comp-WP (NPR) P2", "4090", "2"}, {"Comp-WP (NPR) P3", "4090", "4"}})},
          {{{371, 1, "FALSE"}, {375, 3, "4010"}},  // 4050 no longer selected fails its check
           ListRows(1887, {{"Resident P1", "4010", "1"}, {"Resident P2", "4010", "2"},
                           {"Comp-Final (NPR) P1", "4040", "1"}, {"Comp-WP (NPR) P1", "4090", "1"},
                           {"Comp-WP (NPR) P2", "4090", "2"}, {"Comp-WP (NPR) P3", "4090", "4"}})
}}},
    });
    // clang-format on
}

TEST_F(DlgD0060, TheFirmModulesPagesFollowItsCompensationData)
{
    // One company row and one detail row (the rows their tables bring): the
    // company of kind 1 with code 7, the detail row referring to code 7.
    // Each change of the data behind the display checks rebuilds the list.
    const auto finalNpr1 = std::make_tuple("Comp-Final (NPR) P1", "4040", "1");
    const auto finalNpr2 = std::make_tuple("Comp-Final (NPR) P2", "4040", "2");
    const auto finalPr1 = std::make_tuple("Comp-Final (PR) P1", "4040", "4");
    const auto wpNpr1 = std::make_tuple("Comp-WP (NPR) P1", "4090", "1");
    const auto wpNpr2 = std::make_tuple("Comp-WP (NPR) P2", "4090", "2");
    const auto wpNpr3 = std::make_tuple("Comp-WP (NPR) P3", "4090", "4");
    const auto wpPr1 = std::make_tuple("Comp-WP (PR) P1", "4090", "8");
    const auto wpPr2 = std::make_tuple("Comp-WP (PR) P2", "4090", "16");
    const auto wpPr3 = std::make_tuple("Comp-WP (PR) P3", "4090", "32");
    // clang-format off
    RunLoaded({"DLG"}, {{25977, 1}, {26013, 1}}, {
        {__LINE__, "no flag on: the first pages of both empty families",
         Join({Forms({{"4040", "TRUE", "TRUE"}, {"4090", "TRUE", "TRUE"}}),
               {{25943, 0, "1"}, {25939, 0, "7"}, {25979, 0, "7"}}}),
         ListRows(1887, {finalNpr1, wpNpr1, wpNpr2, wpNpr3}),
         {// the NPR flag: the kind-1 company's page 2, and the workpapers
          {{{25995, 0, "TRUE"}}, ListRows(1887, {finalNpr2, wpNpr1, wpNpr2, wpNpr3})},
          // the company becomes kind 0: page 1 in place of page 2
          {{{25943, 0, "0"}}, ListRows(1887, {finalNpr1, wpNpr1, wpNpr2, wpNpr3})},
          // the PR flag too: the PR pages join
          {{{26006, 0, "TRUE"}},
           ListRows(1887, {finalNpr1, finalPr1, wpNpr1, wpNpr2, wpNpr3, wpPr1, wpPr2, wpPr3})},
          // the detail row refers to another code: no company page holds,
          // page 1 is shown as the first page of an empty family
          {{{25979, 0, "8"}}, ListRows(1887, {finalNpr1, wpNpr1, wpNpr2, wpNpr3, wpPr1, wpPr2, wpPr3})},
          // the company takes that code
          {{{25939, 0, "8"}},
           ListRows(1887, {finalNpr1, finalPr1, wpNpr1, wpNpr2, wpNpr3, wpPr1, wpPr2, wpPr3})}}},
    });
    // clang-format on
}

TEST_F(DlgD0060, TheFirstRowOfAKindDecides)
{
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "a later row of the same kind with its flags set does not count",
         Forms({{"3011", "FALSE", "FALSE"}, {"3011", "TRUE", "TRUE"}, {"2110", "FALSE", "FALSE"},
                {"2110", "TRUE", "TRUE"}, {"1080", "FALSE", "FALSE"}, {"1080", "TRUE", "TRUE"}}),
         Join({ListRows(1866, {}), ListRows(1897, {}), ListRows(1882, {})}),
         {{{{371, 0, "TRUE"}, {372, 4, "TRUE"}},
           Join({ListRows(1866, {{"【入力用】給与所得の源泉徴収票", "3011", "1"}}), ListRows(1897, {}),
                 ListRows(1882, {{"National Income Tax", "1080", "1"}})})}}},
    });
    // clang-format on
}

TEST_F(DlgD0060, EachStatementFamilyOffersItsOwnStatements)
{
    // Every statement created: the family chosen picks the blue statement's
    // four pages and the white statement's two of its own income.
    auto family = [](const char* blue, const char* white) {
        return ListRows(1872, {{"１ページ", blue, "1"}, {"２ページ", blue, "2"}, {"３ページ", blue, "4"},
                               {"４ページ", blue, "8"}, {"１ページ", white, "1"}, {"２ページ", white, "2"}});
    };
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "families 5 to 9 in turn",
         Join({Forms({{"70", "FALSE", "TRUE"}, {"80", "FALSE", "TRUE"}, {"90", "FALSE", "TRUE"},
                      {"100", "FALSE", "TRUE"}, {"110", "FALSE", "TRUE"}, {"120", "FALSE", "TRUE"},
                      {"130", "FALSE", "TRUE"}, {"140", "FALSE", "TRUE"}, {"145", "FALSE", "TRUE"}}),
               {{1871, 0, "5"}}}),
         family("70", "110"),
         {{{{1871, 0, "6"}}, family("80", "120")},
          {{{1871, 0, "7"}}, family("90", "130")},
          {{{1871, 0, "8"}}, family("100", "140")},
          {{{1871, 0, "9"}}, ListRows(1872, {{"１ページ", "145", "1"}, {"２ページ", "145", "2"}})}}},
    });
    // clang-format on
}

TEST_F(DlgD0060, EveryFormOfTheShorterListsIsOfferedInItsPlace)
{
    // Every form of the input sheets, the foreign-national, national and local
    // tax sheets, the firm module's non-resident sheets, the tax-agent and
    // e-filing documents, the prior-year comparisons and the asset
    // statements selected and created (the rows in another order than the
    // lists'): each list holds all of its forms, in its own order.
    std::vector<FormRow> forms;
    for (const char* kind : {"6050", "6040", "6020", "6010", "377", "376", "375", "371", "370", "3080", "3070",
                             "3060", "3050", "3040", "3110", "2190", "2180", "2170", "2160", "2150", "2140", "2130",
                             "2120", "2110", "4120", "4110", "4100", "1200", "1100", "1090", "1080", "1060", "1050",
                             "1040", "1030", "1020", "1070", "1010", "3101", "3091", "3081", "3071", "3061", "3051",
                             "3041", "3031", "3021", "3011"})
        forms.push_back({kind, "TRUE", "TRUE"});
    std::vector<RvCell> cells;
    int row = 0;
    for (const FormRow& f : forms) {
        cells.push_back({375, row, f.kind});
        cells.push_back({371, row, f.selected});
        cells.push_back({372, row, f.created});
        ++row;
    }
    // clang-format off
    Run({"DLG"}, {
        {__LINE__, "all of them", cells,
         Join({ListRows(1866, {{"【入力用】給与所得の源泉徴収票", "3011", "1"},
                               {"【入力用】退職所得の源泉徴収票等", "3021", "1"},
                               {"【入力用】公的年金等の源泉徴収票", "3031", "1"},
                               {"【入力用】社会保険料等に係る控除証明書等", "3041", "1"},
                               {"【入力用】医療費に係る領収書等", "3051", "1"},
                               {"【入力用】雑損控除に係る領収書等", "3061", "1"},
                               {"【入力用】寄附金の受領証等(1面)", "3071", "1"},
                               {"【入力用】寄附金の受領証等(2面)", "3071", "2"},
                               {"【入力用】住宅取得資金借入金の年末残高等証明書(2年目以降用)", "3081", "1"},
                               {"【入力用】特定口座年間取引報告書", "3091", "1"},
                               {"【入力用】配当所得等に係る支払通知書(1面)", "3101", "1"},
                               {"【入力用】配当所得等に係る支払通知書(2面)", "3101", "2"}}),
               // 24543 empty: the allocation sheet's type is 2
               ListRows(1877, {{"ResStatus1", "1010", "1"}, {"ResStatus2", "1010", "2"}, {"NR Return", "1070", "1"},
                               {"Travel", "1020", "1"}, {"Comp Summary - NPR", "1030", "1"},
                               {"Comp Summary - PR,NR", "1030", "2"}, {"Comp Sheet", "1040", "2"},
                               {"FTC Calc", "1050", "1"}, {"FTC 1", "1060", "1"}, {"FTC 2", "1060", "2"}}),
               ListRows(1882, {{"National Income Tax", "1080", "1"}, {"Local Inhabitants Tax", "1090", "1"},
                               {"Japan Tax Payment Schedule(ENG)", "1100", "1"},
                               {"Japan Tax Payment Schedule(JPN)", "1200", "1"}}),
               ListRows(1892, {{"NR Comp-Input", "4100", "1"}, {"NR Computation", "4110", "1"},
                               {"NR T/R", "4120", "1"}}),
               ListRows(1897, {{"税務代理権限証書", "2110", "1"},
                               {"申告書の作成に関する計算事項等記載書面(1面)", "2120", "1"},
                               {"申告書の作成に関する計算事項等記載書面(2面)", "2130", "1"},
                               {"申告書の作成に関する計算事項等記載書面(3面)", "2140", "1"},
                               {"申告書の作成に関する計算事項等記載書面(4面)", "2150", "1"},
                               {"申告書に関する審査事項等記載書面(1面)", "2160", "1"},
                               {"申告書に関する審査事項等記載書面(2面)", "2170", "1"},
                               {"申告書に関する審査事項等記載書面(3面)", "2180", "1"},
                               {"申告書に関する審査事項等記載書面(4面)", "2190", "1"}}),
               ListRows(1902, {{"送信票(兼送付書)", "3110", "1"},
                               {"社会保険料等に係る控除証明書等の記載事項", "3040", "1"},
                               {"医療費に係る使用証明書等の記載事項", "3050", "1"},
                               {"雑損控除に係る領収書等の記載事項", "3060", "1"},
                               {"寄附金の受領証等の記載事項", "3070", "1"},
                               {"住宅取得資金借入金の年末残高等証明書の記載事項", "3080", "1"}}),
               ListRows(1907, {{"所得税申告書(第一表)前期比較表", "370", "1"},
                               {"所得税申告書(第三表)前期比較表", "371", "1"},
                               {"青色申告決算書・収支内訳書(一般用(営業所得))前期比較表", "375", "1"},
                               {"青色申告決算書・収支内訳書(一般用(その他所得))前期比較表", "376", "1"},
                               {"青色申告決算書・収支内訳書(不動産所得及び農業所得用)前期比較表", "377", "1"}}),
               ListRows(1912, {{"財産債務調書合計表", "6010", "1"}, {"財産債務調書", "6020", "1"},
                               {"国外財産調書合計表", "6040", "1"}, {"国外財産調書", "6050", "1"}})})},
    });
    // clang-format on
}

}  // namespace
