// The print lists of D0020 (control 1516): exactly the rows of the sheets
// created in the return, in form-selection order, in the list of their kind,
// with their names, suffixes, group titles and codes; the statements with
// their pages, annexes and the separate sheets in use; a rebuild from scratch
// whenever the form selection, a separate-sheet view or a detail list
// changes.
#include "DataModel/forms/core/PrnSel/tests/PrnSelTestKit.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/tests/fixtures/ViewQueueKit.h"
#include "fields/IDModeScope.h"

#include <set>
#include <utility>

using namespace kittest;
using namespace prnseltest;

namespace {

class PrnSelD0020 : public CRvKitTest {
protected:
    helpertest::SettingsFolder m_Settings;
};

// The lists that only 1516 fills, empty.
std::vector<RvCell> NoStatementsNorDocuments()
{
    return {{1554, 0, kNoRow}, {1586, 0, kNoRow}, {1614, 0, kNoRow}, {1654, 0, kNoRow}, {1565, 0, kNoRow},
            {1570, 0, kNoRow}, {1575, 0, kNoRow}, {1580, 0, kNoRow}, {1625, 0, kNoRow}, {1630, 0, kNoRow},
            {1635, 0, kNoRow}, {1640, 0, kNoRow}, {1645, 0, kNoRow}, {1670, 0, kNoRow}, {1677, 0, kNoRow},
            {1684, 0, kNoRow}, {1691, 0, kNoRow}, {1698, 0, kNoRow}, {1704, 0, kNoRow}};
}

// The fixed OCR page sets: 2, 4 and 2 rows with their texts.
std::vector<RvCell> OcrPageSets()
{
    return {{1590, 0, "１､２ページ (提出用)"},
            {1590, 1, "３､４ページ (提出用)"},
            {1590, 2, kNoRow},
            {1589, 0, "FALSE"},
            {1589, 1, "FALSE"},
            {1591, 1, "0"},
            {1593, 0, "１ページ (提出用)"},
            {1593, 3, "４ページ (提出用)"},
            {1593, 4, kNoRow},
            {1594, 3, "0"},
            {1657, 0, "１ページ (提出用)"},
            {1657, 1, "２ページ (提出用)"},
            {1657, 2, kNoRow},
            {1656, 1, "FALSE"},
            {1658, 1, "0"}};
}

TEST_F(PrnSelD0020, AnEmptyReturnListsTheAttachmentSheetAndTheConfirmationSheets)
{
    const std::vector<RvCell> empty =
        Join({PrintList({Header(kReturns), Daishi()}), SubmissionList({}),
              Documents(kOtherDocuments, ConfirmationSheets()), NoStatementsNorDocuments(), OcrPageSets()});
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "no form-selection rows", {}, empty},
        {__LINE__, "rows whose sheets are not created add nothing, whatever their kind",
         Forms({{30, true, false}, {70, true, false}, {110, true, false}, {3011, true, false}, {460, true, false},
                {2110, true, false}, {3040, true, false}, {6010, true, false}, {8010, true, false},
                {200, true, false}, {7013, true, false}}),
         empty},
        {__LINE__, "created sheets of kinds that no list takes add nothing",
         Forms({{5020}, {1030}, {7002}, {350}, {260}, {240}, {520}}), empty},
    });
    // clang-format on
}

TEST_F(PrnSelD0020, ReturnFormsGoToThePrintAndSubmissionListsPageByPage)
{
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "return page 1", Forms({{30}}),
         Join({PrintList({Header(kReturns), {"申告書[第一表] (控用)", 30, 10, 10}, Daishi()}),
               SubmissionList({{"申告書[第一表] (提出用)", 30, 10}})})},
        {__LINE__, "page 4 has two pages, its annex three; in form-selection order",
         Forms({{65}, {60}}),
         Join({PrintList({Header(kReturns), {"申告書[第四表付表(一)] (控用)", 65, 10, 10},
                          {"申告書[第四表付表(二)] (控用)", 65, 20, 10}, {"申告書[第四表付表(三)] (控用)", 65, 30, 10},
                          {"申告書[第四表(一)] (控用)", 60, 10, 10}, {"申告書[第四表(二)] (控用)", 60, 20, 10}, Daishi()}),
               SubmissionList({{"申告書[第四表付表(一)] (提出用)", 65, 10}, {"申告書[第四表付表(二)] (提出用)", 65, 20},
                               {"申告書[第四表付表(三)] (提出用)", 65, 30}, {"申告書[第四表(一)] (提出用)", 60, 10},
                               {"申告書[第四表(二)] (提出用)", 60, 20}})})},
        {__LINE__, "the housing-loan statement: resident-tax and keep copies, then the joint-debt annex",
         Forms({{200}, {40}}),
         Join({PrintList({Header(kReturns),
                          {"(特定増改築等)住宅借入金等の計算明細書(一面) (住民税用)", 200, 10, 30},
                          {"(特定増改築等)住宅借入金等の計算明細書(一面) (控用)", 200, 10, 10},
                          {"(特定増改築等)住宅借入金等の計算明細書(二面) (住民税用)", 200, 20, 30},
                          {"(特定増改築等)住宅借入金等の計算明細書(二面) (控用)", 200, 20, 10},
                          {"(付表)連帯債務がある場合の住宅借入金等の計算明細書", 200, 25, 10},
                          {"申告書[第二表] (控用)", 40, 10, 10}, Daishi()}),
               SubmissionList({{"(特定増改築等)住宅借入金等の計算明細書(一面) (提出用)", 200, 10},
                               {"(特定増改築等)住宅借入金等の計算明細書(二面) (提出用)", 200, 20},
                               {"申告書[第二表] (提出用)", 40, 10}})})},
        {__LINE__, "attachments by page and as whole sheets",
         Forms({{150}, {160}, {7108}, {470}}),
         PrintList({Header(kReturns), {"所得の内訳書", 150, 10, 10}, {"医療費控除の明細書", 160, 200, 10},
                    {"給与等支給額増加の所得税額の特別控除明細書", 7108, 200, 10},
                    {"譲渡所得の内訳書(付表兼計算明細書)【土地・建物用】(5面)", 470, 200, 10}, Daishi()})},
    });
    // clang-format on
}

TEST_F(PrnSelD0020, TheForeignSourceIncomeSheetFollowsTheForeignTaxCreditInMode3)
{
    const std::vector<RvCell> withoutSheet =
        PrintList({Header(kReturns), {"外国税額控除に関する明細書(居住者用)", 7013, 200, 10}, Daishi()});
    Run({"PrnSel"}, {{__LINE__, "no add-on", Forms({{7013}}), withoutSheet}});
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    Run({"PrnSel"}, {{__LINE__, "mode 2", Forms({{7013}}), withoutSheet}});
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n");
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "mode 3", Forms({{7013}, {7004}}),
         PrintList({Header(kReturns), {"外国税額控除に関する明細書(居住者用)", 7013, 200, 10}, {"国外源泉所得の計算", 5010, 10, 10},
                    {"給与所得者の特定支出に関する明細書", 7004, 200, 10}, Daishi()})},
    });
    // clang-format on
}

TEST_F(PrnSelD0020, InputFormsComeAfterTheAttachmentSheetUnderTheirOwnHeader)
{
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "a selected input form, in form-selection order with the others",
         Forms({{3071}, {30}, {3011}, {3021, false}}),
         PrintList({Header(kReturns), {"申告書[第一表] (控用)", 30, 10, 10}, Daishi(), Header(kInputForms),
                    {"寄附金の受領証等", 3071, 200, 10, kInputForms}, {"給与所得の源泉徴収票", 3011, 10, 10, kInputForms}}),
         // A change of a selected flag alone, then of a sheet kind alone, rebuilds the list.
         {{{{371, 0, "FALSE"}},
           PrintList({Header(kReturns), {"申告書[第一表] (控用)", 30, 10, 10}, Daishi(), Header(kInputForms),
                      {"給与所得の源泉徴収票", 3011, 10, 10, kInputForms}})},
          {{{375, 1, "40"}},
           PrintList({Header(kReturns), {"申告書[第二表] (控用)", 40, 10, 10}, Daishi(), Header(kInputForms),
                      {"給与所得の源泉徴収票", 3011, 10, 10, kInputForms}})}}},
        {__LINE__, "an input form that is not selected: no second header",
         Forms({{3011, false}, {3101, false}}), PrintList({Header(kReturns), Daishi()})},
        {__LINE__, "a selected input form that is not created is not listed either",
         Forms({{3011, true, false}}), PrintList({Header(kReturns), Daishi()})},
    });
    // clang-format on
}

TEST_F(PrnSelD0020, TheSuffixesAndGroupTitlesAreTheNamedTextsOfTheirKeys)
{
    // Each text under a key of its own, so that a text looked up under the
    // wrong key shows; the asset statements' suffixes are fixed texts.
    helpertest::InstalledCatalogue catalogue("key D0020_01010_002 = \" [R]\"\n"
                                             "key D0020_01010_003 = \" [K]\"\n"
                                             "key D0020_01010_004 = \"Returns\"\n"
                                             "key D0020_01010_005 = \"Inputs\"\n"
                                             "key D0020_02010_002 = \" [S]\"\n");
    ASSERT_TRUE(catalogue.installed);
    const char* returns = "Returns";
    const char* inputs = "Inputs";
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "the housing-loan statement, a return page, an input form and an asset statement",
         Forms({{200}, {30}, {3011}, {6010}}),
         Join({PrintList({{returns, -1, -1, -1, returns, 0},
                          {"(特定増改築等)住宅借入金等の計算明細書(一面) [R]", 200, 10, 30, returns},
                          {"(特定増改築等)住宅借入金等の計算明細書(一面) [K]", 200, 10, 10, returns},
                          {"(特定増改築等)住宅借入金等の計算明細書(二面) [R]", 200, 20, 30, returns},
                          {"(特定増改築等)住宅借入金等の計算明細書(二面) [K]", 200, 20, 10, returns},
                          {"(付表)連帯債務がある場合の住宅借入金等の計算明細書", 200, 25, 10, returns},
                          {"申告書[第一表] [K]", 30, 10, 10, returns},
                          {"添付書類台紙", 380, 200, 10, returns},
                          {inputs, -1, -1, -1, inputs, 0},
                          {"給与所得の源泉徴収票", 3011, 10, 10, inputs}}),
               SubmissionList({{"(特定増改築等)住宅借入金等の計算明細書(一面) [S]", 200, 10},
                               {"(特定増改築等)住宅借入金等の計算明細書(二面) [S]", 200, 20},
                               {"申告書[第一表] [S]", 30, 10}}),
               Documents(kAssetsKeep, {{"財産債務調書合計表 (控用)", 6010}}),
               Documents(kAssetsSubmission, {{"財産債務調書合計表 (提出用)", 6010}})})},
    });
    // clang-format on
}

TEST_F(PrnSelD0020, TheDetailListsAddTheirSheets)
{
    const PrintRow relatives{"親族一覧表(申告書[第二表]別紙)", 240, 10, 10};
    const PrintRow employees{"専従者一覧表(申告書[第二表]別紙)", 250, 10, 10};
    const PrintRow payers{"退職所得支払者情報等一覧表(退職所得の源泉徴収票等別紙)", 520, 10, 10, kInputForms};
    // Three payers of the first retirement slip: the list holds payers 2 and 3.
    RunLoaded({"PrnSel"}, {{17717, 3}},
              {{__LINE__,
                "a retirement payer: listed under the input forms' title without their header",
                {},
                PrintList({Header(kReturns), Daishi(), payers})},
               {__LINE__, "with a pending input form: after it", Forms({{3011}}),
                PrintList({Header(kReturns),
                           Daishi(),
                           Header(kInputForms),
                           {"給与所得の源泉徴収票", 3011, 10, 10, kInputForms},
                           payers})}});
    // The detail lists are built by their controls from the return's second
    // page (its rows stand in): two retirement rows fill the second relatives
    // list, one family employee the employees' list while the whole list is
    // asked for (a null choice), five relatives the first list (from the
    // fourth on); a change of the second page's rows or choices rebuilds the
    // detail lists and with them the print list.
    // clang-format off
    m_StandInFirst = {{9675, {9663, 9664, 9665, 9666, 9667, 9668, 9669, 9670, 9671, 9672, 9673, 9674}},
                      {9628, {9620, 9621, 9622, 9623, 9624, 9625, 9626, 9627}},
                      // The builders of those rows stand in as nothing.
                      9676, 9618,
                      {9617, {9611, 9612, 9613, 9614, 9615, 9616}},
                      // The separate-sheet choices of the second page, which
                      // start FALSE there: a null choice asks for the list.
                      9533, 9534};
    Run({"PrnSel", "KUTE_FUY", "KUTE_SEN"},
        {{__LINE__, "relatives (second list) and family employees",
          Join({Forms({{30}}), {{9620, 0, "退職0"}, {9620, 1, "退職1"}, {9611, 0, "専従者0"}}}),
          PrintList({Header(kReturns), {"申告書[第一表] (控用)", 30, 10, 10}, relatives, employees, Daishi()}),
          {{{{9534, 0, "FALSE"}},
            PrintList({Header(kReturns), {"申告書[第一表] (控用)", 30, 10, 10}, relatives, Daishi()})}}},
         {__LINE__, "relatives (first list)",
          {{9533, 0, "FALSE"}, {9663, 0, "親族0"}, {9663, 1, "親族1"}, {9663, 2, "親族2"}, {9663, 3, "親族3"},
           {9663, 4, "親族4"}},
          PrintList({Header(kReturns), relatives, Daishi()})},
         {__LINE__, "rows the second page keeps for itself: no detail list",
          {{9533, 0, "FALSE"}, {9663, 0, "親族0"}, {9620, 0, "退職0"}, {9534, 0, "FALSE"}, {9611, 0, "専従者0"},
           {9611, 1, "専従者1"}},
          PrintList({Header(kReturns), Daishi()}),
          {{{{9611, 2, "専従者2"}}, PrintList({Header(kReturns), employees, Daishi()})}}}});
    // clang-format on
}

TEST_F(PrnSelD0020, AChangeOfADetailListRebuildsTheLists)
{
    MakeFamilies({"PrnSel"});
    ASSERT_EQ(CIDObject::zGetArraySize(1530), 2);
    // With automatic recalculation on, as the dialog changes them.
    CIDObject::zSetArraySize(14842, 1);
    EXPECT_EQ(ValueText(1522, 1), "250");
    CIDObject::zSetArraySize(17761, 2);
    EXPECT_EQ(ValueText(1522, 3), "520");
    CIDObject::zSetArraySize(14842, 0);
    EXPECT_EQ(ValueText(1522, 1), "380");
    EXPECT_EQ(ValueText(1522, 2), "520");
    EXPECT_EQ(CIDObject::zGetArraySize(1530), 3);
}

TEST_F(PrnSelD0020, TheOtherDocumentListsAndThePaymentForms)
{
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "the payment form, and the non-residents' one while it is selected (created or not)",
         Forms({{460}, {5020, true, false}, {330}}),
         Join({Documents(kOtherDocuments, {{"納付書", 460}, {"NR用納付書", 5020}, {"納税額管理表", 330},
                                           {"所得税申告内容の確認表", 372}, {"保険料控除等の確認表", 374}}),
               Documents(kPaymentForm, {{"納付書", 460, 10, 50}})})},
        {__LINE__, "the non-residents' payment form not selected",
         Forms({{5020, false}, {460}}),
         Join({Documents(kOtherDocuments, {{"納付書", 460}, {"所得税申告内容の確認表", 372}, {"保険料控除等の確認表", 374}}),
               Documents(kPaymentForm, {{"納付書", 460, 10, 50}})})},
        {__LINE__, "the non-residents' payment form alone adds nothing",
         Forms({{5020}}),
         Join({Documents(kOtherDocuments, ConfirmationSheets()), Documents(kPaymentForm, {})})},
        {__LINE__, "tax-agent documents, statement records while selected, the request for correction",
         Forms({{2190}, {3110}, {3040, false}, {8010}, {2110}, {3080}}),
         Join({Documents(kTaxAgent, {{"申告書に関する審査事項等記載書面(4面)", 2190}, {"税務代理権限証書", 2110}}),
               Documents(kStatementRecords, {{"送信票(兼送付書)", 3110}, {"住宅取得資金借入金の年末残高等証明書の記載事項", 3080}}),
               Documents(kCorrection, {{"更正の請求書", 8010}}), PrintList({Header(kReturns), Daishi()})}),
         {{{{371, 1, "FALSE"}},
           Documents(kStatementRecords, {{"住宅取得資金借入金の年末残高等証明書の記載事項", 3080}})}}},
        {__LINE__, "asset statements: keep copies and submission copies with their fixed suffixes",
         Forms({{6050}, {6010}}),
         Join({Documents(kAssetsKeep, {{"国外財産調書 (控用)", 6050}, {"財産債務調書合計表 (控用)", 6010}}),
               Documents(kAssetsSubmission, {{"国外財産調書 (提出用)", 6050}, {"財産債務調書合計表 (提出用)", 6010}})})},
    });
    // clang-format on
}

TEST_F(PrnSelD0020, AChangeOfTheFormSelectionRebuildsTheListsWithFreshChoices)
{
    // The choices made in the rows last while nothing the lists are built
    // from changes (a full recalculation rebuilds them too, so the steps are
    // taken by hand, with automatic recalculation on as in the dialog).
    MakeFamilies({"PrnSel"});
    std::string why;
    for (const RvCell& c : Join({Forms({{30}, {70}}),
                                 {{1523, 1, "FALSE"},
                                  {1527, 1, "3"},
                                  {1564, 2, "FALSE"},
                                  {1662, 0, "FALSE"},
                                  {1517, 0, "1"},
                                  {4251, 0, "5"},
                                  {1589, 1, "TRUE"},
                                  {1591, 0, "2"},
                                  {1594, 3, "1"},
                                  {1656, 0, "TRUE"}}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    // The balance sheet's difference, which the lists read, changed (4250 -
    // 4251); with its switch off the lists stay as they are.
    EXPECT_EQ(ValueText(4252, 0), "-5");
    EXPECT_EQ(ValueText(1523, 1), "FALSE");
    EXPECT_EQ(ValueText(1527, 1), "3");
    EXPECT_EQ(ValueText(1564, 2), "FALSE");
    EXPECT_EQ(ValueText(1662, 0), "FALSE");
    EXPECT_EQ(ValueText(1589, 1), "TRUE");
    EXPECT_EQ(ValueText(1591, 0), "2");
    EXPECT_EQ(ValueText(1594, 3), "1");
    EXPECT_EQ(ValueText(1656, 0), "TRUE");

    for (const RvCell& c : Forms({{30}, {70}, {40}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    EXPECT_EQ(ValueText(1524, 2), "申告書[第二表] (控用)");
    EXPECT_EQ(ValueText(1523, 1), "TRUE");
    EXPECT_EQ(ValueText(1527, 1), "0");
    EXPECT_EQ(ValueText(1564, 2), "TRUE");
    EXPECT_EQ(ValueText(1662, 0), "TRUE");
    // The OCR page sets are emptied and given their rows again: fresh
    // choices, the texts at their positions.
    EXPECT_EQ(ValueText(1589, 1), "FALSE");
    EXPECT_EQ(ValueText(1591, 0), "0");
    EXPECT_EQ(ValueText(1594, 3), "0");
    EXPECT_EQ(ValueText(1656, 0), "FALSE");
    EXPECT_EQ(ValueText(1590, 1), "３､４ページ (提出用)");
    EXPECT_EQ(ValueText(1593, 3), "４ページ (提出用)");
    EXPECT_EQ(ValueText(1590, 2), "<no item>");

    ASSERT_TRUE(SetValue({372, 0, "FALSE"}, why)) << why;
    EXPECT_EQ(ValueText(1524, 1), "申告書[第二表] (控用)");
    EXPECT_EQ(ValueText(1543, 0), "申告書[第二表] (提出用)");
    EXPECT_EQ(ValueText(1543, 1), "<no item>");
}

// The items of the print-selection dialog that the view was told of.
std::set<std::pair<int, int>> DialogCellsReported() { return QueuedForView(1517, 1710); }

TEST_F(PrnSelD0020, ARebuildOverTheSameSheetsTellsTheViewOnlyOfTheChoicesItResets)
{
    // A return page and its second table, the print list's third row (page
    // 2, row 2) unticked and the attachment sheet's icon set. The selected
    // flag of the return form's row is not what lists it: the control runs
    // again and lists the same sheets, so that of all the rows of its lists
    // only the two choices go back to TRUE and 0.
    MakeFamilies({"PrnSel"});
    // The view is told of nothing: what it would be told of stays queued.
    CIDModeScope queued(CIDModeScope::UpdateView, 0);
    std::string why;
    for (const RvCell& c : Join({Forms({{30}, {40}}), {{1523, 2, "FALSE"}, {1527, 3, "2"}}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    CIDObject::zClearUpdateViewData();
    ASSERT_TRUE(SetValue({371, 0, "FALSE"}, why)) << why;
    const std::set<std::pair<int, int>> expected = {{1523, 2}, {1527, 3}};
    EXPECT_EQ(DialogCellsReported(), expected);
    for (const RvCell& c : Join({PrintList({Header(kReturns), {"申告書[第一表] (控用)", 30, 10, 10},
                                            {"申告書[第二表] (控用)", 40, 10, 10}, Daishi()}),
                                 SubmissionList({{"申告書[第一表] (提出用)", 30, 10}, {"申告書[第二表] (提出用)", 40, 10}}),
                                 Documents(kOtherDocuments, ConfirmationSheets()), OcrPageSets()}))
        EXPECT_EQ(ValueText(c.id, c.row), ExpectedText(c.id, c.value)) << "item " << c.id << " row " << c.row;

    // Nothing changed since: a further run tells the view of nothing.
    CIDObject::zClearUpdateViewData();
    ASSERT_TRUE(SetValue({371, 0, "TRUE"}, why)) << why;
    EXPECT_EQ(DialogCellsReported(), (std::set<std::pair<int, int>>{}));
}

TEST_F(PrnSelD0020, ASheetLeavingOrComingBackMidListMovesTheRowsAfterItWithFreshChoices)
{
    // Page 1, page 2 and page 4 (two pages) of the return. The choices made
    // in rows 3 and 4 (page 4's two pages) before page 2 leaves must not stay
    // with the rows that move up into their places, nor with the rows that
    // come back.
    const std::vector<PrintRow> page4 = {{"申告書[第四表(一)] (控用)", 60, 10, 10}, {"申告書[第四表(二)] (控用)", 60, 20, 10}};
    const std::vector<SubmissionRow> page4Submitted = {{"申告書[第四表(一)] (提出用)", 60, 10},
                                                       {"申告書[第四表(二)] (提出用)", 60, 20}};
    const PrintRow page1 = {"申告書[第一表] (控用)", 30, 10, 10};
    const PrintRow page2 = {"申告書[第二表] (控用)", 40, 10, 10};
    const std::vector<RvCell> all =
        Join({PrintList({Header(kReturns), page1, page2, page4[0], page4[1], Daishi()}),
              SubmissionList({{"申告書[第一表] (提出用)", 30, 10}, {"申告書[第二表] (提出用)", 40, 10}, page4Submitted[0],
                              page4Submitted[1]})});
    const std::vector<RvCell> withoutPage2 =
        Join({PrintList({Header(kReturns), page1, page4[0], page4[1], Daishi()}),
              SubmissionList({{"申告書[第一表] (提出用)", 30, 10}, page4Submitted[0], page4Submitted[1]})});
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "page 2 leaves the middle of the lists, then comes back",
         Forms({{30}, {40}, {60}}), all,
         {{{{1523, 3, "FALSE"}, {1527, 4, "2"}, {1545, 2, "1"}, {372, 1, "FALSE"}}, withoutPage2},
          {{{1523, 2, "FALSE"}, {1527, 3, "1"}, {372, 1, "TRUE"}}, all}}},
        {__LINE__, "a sheet comes in before the others and leaves again",
         Forms({{40}, {60}}),
         Join({PrintList({Header(kReturns), page2, page4[0], page4[1], Daishi()}),
               SubmissionList({{"申告書[第二表] (提出用)", 40, 10}, page4Submitted[0], page4Submitted[1]})}),
         {{Join({{{1523, 1, "FALSE"}}, Forms({{30}, {40}, {60}})}), all},
          {{{1523, 1, "FALSE"}, {372, 0, "FALSE"}},
           Join({PrintList({Header(kReturns), page2, page4[0], page4[1], Daishi()}),
                 SubmissionList({{"申告書[第二表] (提出用)", 40, 10}, page4Submitted[0], page4Submitted[1]})})}}},
    });
    // clang-format on
}

// --- the statements ---------------------------------------------------------------------------------------

TEST_F(PrnSelD0020, EachStatementIsListedWithItsPagesAndAnnex)
{
    const std::vector<RvCell> blueLists = {{1552, 0, "70"},
                                           {1554, 0, "青色申告決算書(一般用)･･･営業所得"},
                                           {1552, 1, "80"},
                                           {1552, 2, "90"},
                                           {1554, 2, "青色申告決算書(不動産所得用)"},
                                           {1552, 3, "100"},
                                           {1554, 3, "青色申告決算書(農業所得用)"},
                                           {1554, 4, kNoRow},
                                           {1584, 0, "70"},
                                           {1586, 0, "青色申告決算書(一般用)･･･営業所得"},
                                           {1584, 3, "100"},
                                           {1586, 4, kNoRow}};
    const std::vector<RvCell> whiteLists = {
        {1613, 0, "145"}, {1614, 0, "収支内訳書(一般用)･･･雑(業務)所得"}, {1613, 1, "140"},
        {1613, 2, "130"}, {1614, 2, "収支内訳書(不動産所得用)"},          {1613, 3, "120"},
        {1613, 4, "110"}, {1614, 4, "収支内訳書(一般用)･･･営業所得"},     {1614, 5, kNoRow},
        {1653, 0, "145"}, {1654, 4, "収支内訳書(一般用)･･･営業所得"},     {1654, 5, kNoRow}};
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "the blue statements: four pages; the doctors' annex, the used-building annex",
         Forms({{70}, {80}, {90}, {100}}),
         Join({blueLists,
               Pages(kPages70, With(BluePages(), {{"付表(医師及び歯科医師用)", 200, 410, "FALSE"}})),  // shown: pruned
               Pages(kPages80, With(BluePages(), {{"付表(医師及び歯科医師用)", 200, 420}})),
               Pages(kPages90, With(BluePages(), {{"付表(国外中古建物の特例)", 10, 500}})),
               Pages(kPages100, BluePages()), {{1614, 0, kNoRow}, {1625, 0, kNoRow}},
               PrintList({Header(kReturns), Daishi()}), SubmissionList({})})},
        {__LINE__, "the white statements: two pages; in form-selection order",
         Forms({{145}, {140}, {130}, {120}, {110}}),
         Join({whiteLists,
               Pages(kPages110, With(WhitePages(), {{"付表(医師及び歯科医師用)", 200, 430}})),
               Pages(kPages120, With(WhitePages(), {{"付表(医師及び歯科医師用)", 200, 440}})),
               Pages(kPages130, With(WhitePages(), {{"付表(国外中古建物の特例)", 10, 500}})),
               Pages(kPages140, WhitePages()), Pages(kPages145, WhitePages()), {{1554, 0, kNoRow}}})},
    });
    // clang-format on
}

// The real-estate statement with its separate sheets. The depreciation rows
// 3696 are the real ones, and so is the separate sheet's view 6907, which
// shows in 6893 the rows from 12 on (page 3 keeps 12 rows under its initial
// entry method). The rental rows are a fixture group: its family is not
// built yet.
class PrnSelSeparateSheets : public PrnSelD0020 {
protected:
    void MakeDialog()
    {
        // The separate sheets' rows are made as whole groups, as the opening
        // of a record makes them.
        // The rental rows are the test's own: an amount and the row number,
        // so that a row's rent can be given directly.
        Input(3819, 42);  // a rental row's annual rent
        Input(3839, 42);  // its row number, which does not tell a used row
        Keep(new CRentalRows);
        for (int id : {3819, 3839, 3838})
            m_Factory->MadeByTest(id);
        m_Factory->MakeFamilies({"PrnSel", "Genka", "KUTE_GEN"});
    }

    // The rental rows: an amount and the row number.
    class CRentalRows : public CRvGroup {
    public:
        CRentalRows() : CRvGroup(kRvSameIds, 3838, kMembers) {}

    private:
        static constexpr int kMembers[] = {3819, 3839, -1};
        CIDObject* CreateIDObject() override { return new CRentalRows; }
    };
};

TEST_F(PrnSelSeparateSheets, ASeparateSheetIsListedWhileItsRowsHoldAChangedInput)
{
    const std::vector<RvCell> fifteenRows = {{3662, 14, RV_NULL}};
    // The statement is the one shown, and the used-building attachment has
    // no amount: its row is not ticked.
    const std::vector<PageRow> pagesAndAnnex = With(BluePages(), {{"付表(国外中古建物の特例)", 10, 500, "FALSE"}});
    const PageRow depreciation{"減価償却費の計算(別紙)", 10, 130};
    const PageRow rental{"不動産所得の収入の内訳(別紙)", 10, 300};
    // The rental sheet's view rewrites its rows whenever the rental rows
    // change; without it, a step does it.
    const std::vector<RvCell> rentalSheetShowsRow2 = {{5895, 0, RV_NULL}, {5895, 0, "2"}};
    // clang-format off
    RunOn([this] { MakeDialog(); }, {
        {__LINE__, "15 depreciation rows that hold nothing: the sheet shows rows 12 to 14, but is not listed",
         Join({Forms({{90}}), fifteenRows}),
         Join({{{6893, 0, "12"}, {6893, 1, "13"}, {6893, 2, "14"}}, Pages(kPages90, pagesAndAnnex)}),
         {{{{3662, 13, "倉庫"}}, Pages(kPages90, With(pagesAndAnnex, {depreciation}))},  // a changed input in row 13
          {{{3662, 13, RV_NULL}}, Pages(kPages90, pagesAndAnnex)},                       // back to its initial value
          {{{3662, 11, "車両"}}, Pages(kPages90, pagesAndAnnex)}}},                      // a row the page keeps
        {__LINE__, "the rental sheet shows rental row 2, which holds a rent",
         Join({Forms({{90}}), {{3819, 2, "1200000"}}, rentalSheetShowsRow2}),
         Pages(kPages90, With(pagesAndAnnex, {rental})),
         {{Join({{{3819, 2, RV_NULL}}, rentalSheetShowsRow2}), Pages(kPages90, pagesAndAnnex)},
          {Join({{{3839, 2, "3"}}, rentalSheetShowsRow2}), Pages(kPages90, pagesAndAnnex)},   // the row number does not count
          {Join({{{3819, 1, "5"}}, rentalSheetShowsRow2}), Pages(kPages90, pagesAndAnnex)}}}, // a row the sheet does not show
        {__LINE__, "both sheets of the white real-estate statement, whose page 2 keeps 7 rows",
         Join({Forms({{130}}), {{5330, 0, "0"}}, fifteenRows, {{3662, 13, "倉庫"}, {3819, 0, "1"}, {7209, 0, "0"}}}),
         Join({{{7073, 0, "7"}, {7073, 7, "14"}},
               Pages(kPages130, With(WhitePages(), {{"付表(国外中古建物の特例)", 10, 500, "FALSE"},
                                                    {"減価償却費の計算(別紙)", 10, 230},
                                                    {"不動産所得の収入の内訳(別紙)", 10, 310}}))})},
        {__LINE__, "the view of the chosen statement has the seven rows",
         Join({Forms({{30}, {90}}), fifteenRows, {{3662, 13, "倉庫"}, {3819, 2, "1200000"}}, rentalSheetShowsRow2}),
         Join({Pages(kBlueView, With(pagesAndAnnex, {depreciation, rental})), {{1562, 6, "0"}}})},
    });
    // clang-format on
}

TEST_F(PrnSelSeparateSheets, AnInputOfARowTheSheetShowsListsItThoughTheSheetHasNoColumnOfIt)
{
    // The ordinary depreciation of a real-estate row (3685), typed in input
    // mode, is a changed input of the row; the separate sheet prints no
    // column of it and its view does not read it, so that nothing but the
    // detail row tells the list of the change.
    const std::vector<PageRow> pagesAndAnnex = With(BluePages(), {{"付表(国外中古建物の特例)", 10, 500, "FALSE"}});
    const PageRow depreciation{"減価償却費の計算(別紙)", 10, 130};
    // clang-format off
    RunOn([this] { MakeDialog(); }, {
        {__LINE__, "15 depreciation rows that hold nothing", Join({Forms({{90}}), {{3662, 14, RV_NULL}}}),
         Pages(kPages90, pagesAndAnnex),
         {{{{3685, 13, "50000", IDC_IC_INPUT}}, Pages(kPages90, With(pagesAndAnnex, {depreciation}))},
          {{{3685, 13, RV_NULL, IDC_IC_CALC}}, Pages(kPages90, pagesAndAnnex)}}},  // calculated again: as it began
    });
    // clang-format on
}

TEST_F(PrnSelSeparateSheets, TheOtherStatementsSeparateSheets)
{
    // The business rows 3624 continue on the blue sheet from row 7 and on the
    // white one from row 6; the other rows from later rows. The shown
    // statements lose the tick of their doctors' annex, which is empty.
    const PageRow blueDoctors{"付表(医師及び歯科医師用)", 200, 410, "FALSE"};
    const PageRow whiteDoctors{"付表(医師及び歯科医師用)", 200, 430, "FALSE"};
    // clang-format off
    RunOn([this] { MakeDialog(); }, {
        {__LINE__, "blue and white business statements, a changed row 7",
         Join({Forms({{110}, {70}}), {{3590, 7, "機械"}}}),
         Join({Pages(kPages70, With(BluePages(), {blueDoctors, {"減価償却費の計算(別紙)", 10, 110}})),
               Pages(kPages110, With(WhitePages(), {whiteDoctors, {"減価償却費の計算(別紙)", 10, 210}}))})},
        {__LINE__, "a changed row 6 shows on the white sheet only",
         Join({Forms({{110}, {70}}), {{3590, 6, "機械"}}}),
         Join({Pages(kPages70, With(BluePages(), {blueDoctors})),
               Pages(kPages110, With(WhitePages(), {whiteDoctors, {"減価償却費の計算(別紙)", 10, 210}}))})},
        {__LINE__, "other income, agriculture and miscellaneous business",
         Join({Forms({{80}, {100}, {120}, {140}, {145}}), {{4813, 0, "0"}, {5556, 0, "0"}},
               {{3626, 20, "a"}, {3698, 20, "b"}, {3734, 20, "c"}}}),
         Join({Pages(kPages80, With(BluePages(), {{"付表(医師及び歯科医師用)", 200, 420, "FALSE"},
                                                  {"減価償却費の計算(別紙)", 10, 120}})),
               Pages(kPages100, With(BluePages(), {{"減価償却費の計算(別紙)", 10, 140}})),
               Pages(kPages120, With(WhitePages(), {{"付表(医師及び歯科医師用)", 200, 440, "FALSE"},
                                                    {"減価償却費の計算(別紙)", 10, 220}})),
               Pages(kPages140, With(WhitePages(), {{"減価償却費の計算(別紙)", 10, 240}})),
               Pages(kPages145, With(WhitePages(), {{"減価償却費の計算(別紙)", 10, 245}}))})},
    });
    // clang-format on
}

// --- every kind of the dispatch ---------------------------------------------------------------------------
// The kinds as the print-selection list's table gives them, with its ranges;
// each handling row is created at once, and the rows are expected in
// form-selection order. The names are the sheet-name table's.

std::vector<int> Kinds(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> kinds;
    for (const auto& [first, last] : ranges)
        for (int k = first; k <= last; ++k)
            kinds.push_back(k);
    return kinds;
}

std::string Name(int kind, RvSinkokusyoType type)
{
    CString name;
    EXPECT_TRUE(RvxGetSinkokusyoName(kind, type, name)) << "kind " << kind << " type " << type;
    return name.GetString();
}

std::vector<RvCell> Created(const std::vector<int>& kinds)
{
    std::vector<RvCell> cells;
    for (int r = 0; r < static_cast<int>(kinds.size()); ++r) {
        cells.push_back({375, r, Keep(std::to_string(kinds[r]))});
        cells.push_back({371, r, "TRUE"});
        cells.push_back({372, r, "TRUE"});
    }
    return cells;
}

TEST_F(PrnSelD0020, EveryKindOfTheTableGoesToItsList)
{
    const std::vector<int> byPage = Kinds(
        {{150, 150},   {180, 180},   {280, 280},   {390, 390},   {410, 410},   {420, 420},   {440, 440},   {450, 450},
         {480, 480},   {490, 490},   {500, 500},   {7001, 7001}, {7003, 7003}, {7006, 7006}, {7008, 7012}, {7014, 7015},
         {7017, 7019}, {7023, 7023}, {7032, 7035}, {7037, 7037}, {7040, 7041}, {7047, 7049}, {7051, 7051}, {7053, 7054},
         {7056, 7057}, {7059, 7059}, {7061, 7062}, {7064, 7069}, {7081, 7083}, {7087, 7088}, {7090, 7090}, {7095, 7099},
         {7101, 7101}, {7103, 7104}, {7106, 7107}, {7110, 7110}, {7112, 7114}});
    const std::vector<int> whole = {160,  170,  217,  220,  230,  235,  300,  310,  320,  430,  470, 7004,
                                    7007, 7013, 7024, 7029, 7045, 7046, 7058, 7063, 7100, 7108, 7111};
    const std::vector<int> returnForms = {10, 20, 30, 40, 50};
    const std::vector<int> others = {330, 340, 370, 371, 375, 376, 377, 460};
    const std::vector<int> taxAgent = {2110, 2120, 2130, 2140, 2150, 2160, 2170, 2180, 2190};
    const std::vector<int> records = {3040, 3050, 3060, 3070, 3080, 3110};
    const std::vector<int> inputs = {3011, 3021, 3031, 3041, 3051, 3061, 3071, 3081, 3091, 3101};
    const std::vector<int> assets = {6010, 6020, 6040, 6050};
    ASSERT_EQ(byPage.size(), 69u);

    std::vector<PrintRow> print = {Header(kReturns)};
    for (int k : byPage)
        print.push_back({Name(k, RvSinkokusyoTypeHikae1), k, 10, 10});
    print.push_back(Daishi());
    std::vector<PrintRow> wholes = {Header(kReturns)};
    for (int k : whole)
        wholes.push_back({Name(k, RvSinkokusyoTypeHikae1), k, 200, 10});
    wholes.push_back(Daishi());
    std::vector<PrintRow> returns = {Header(kReturns)};
    std::vector<SubmissionRow> submissions;
    for (int k : returnForms) {
        returns.push_back({Name(k, RvSinkokusyoTypeHikae1) + " (控用)", k, 10, 10});
        submissions.push_back({Name(k, RvSinkokusyoTypeHikae1) + " (提出用)", k, 10});
    }
    returns.push_back(Daishi());
    std::vector<DocRow> otherRows, taxAgentRows, recordRows, assetKeep, assetSubmission;
    for (int k : others)
        otherRows.push_back({Name(k, RvSinkokusyoTypeHikae1), k});
    for (const DocRow& d : ConfirmationSheets())
        otherRows.push_back(d);
    for (int k : taxAgent)
        taxAgentRows.push_back({Name(k, RvSinkokusyoTypeHikae1), k});
    for (int k : records)
        recordRows.push_back({Name(k, RvSinkokusyoTypeHikae1), k});
    for (int k : assets) {
        assetKeep.push_back({Name(k, RvSinkokusyoTypeHikae1) + " (控用)", k});
        assetSubmission.push_back({Name(k, RvSinkokusyoTypeHikae1) + " (提出用)", k});
    }
    std::vector<PrintRow> inputRows = {Header(kReturns), Daishi(), Header(kInputForms)};
    for (int k : inputs)
        inputRows.push_back({Name(k, RvSinkokusyoTypeWhole), k, k == 3071 || k == 3101 ? 200 : 10, 10, kInputForms});

    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "the 69 sheets listed by page", Created(byPage), Join({PrintList(print), SubmissionList({})})},
        {__LINE__, "the 23 sheets listed whole", Created(whole), PrintList(wholes)},
        {__LINE__, "return forms", Created(returnForms), Join({PrintList(returns), SubmissionList(submissions)})},
        {__LINE__, "other documents", Created(others),
         Join({Documents(kOtherDocuments, otherRows), Documents(kPaymentForm, {{"納付書", 460, 10, 50}}),
               PrintList({Header(kReturns), Daishi()})})},
        {__LINE__, "tax-agent documents", Created(taxAgent), Documents(kTaxAgent, taxAgentRows)},
        {__LINE__, "statement records", Created(records), Documents(kStatementRecords, recordRows)},
        {__LINE__, "input forms", Created(inputs), PrintList(inputRows)},
        {__LINE__, "asset statements", Created(assets),
         Join({Documents(kAssetsKeep, assetKeep), Documents(kAssetsSubmission, assetSubmission)})},
    });
    // clang-format on
}

}  // namespace
