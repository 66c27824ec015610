// The pruning of empty pages (1556 blue, 1616 white) and the page views of
// the chosen statement (1557, 1617): only the statement shown is pruned, only
// print flags are cleared, and the views copy the chosen statement's page
// list as the list builder and the pruning left it, following every rebuild.
#include "DataModel/forms/core/PrnSel/tests/PrnSelTestKit.h"

using namespace kittest;
using namespace prnseltest;

namespace {

// The attachments' items that the conditions read: the ratio rows of the
// doctors' attachments (blue and white, business and other income) and the
// used-building attachment's amount. All are calculated by their attachments;
// the scenarios stand inputs in for them, so that each condition is set on its
// own (the chain through the attachments' own inputs has its own test below).
constexpr int kAttachmentItems[] = {6015, 6023, 6172, 6180, 7333, 7342, 7473, 7482, 7518};

class PrnSelPruning : public CRvKitTest {
protected:
    helpertest::SettingsFolder m_Settings;

    void StandInAttachments() { m_StandInFirst.assign(std::begin(kAttachmentItems), std::end(kAttachmentItems)); }

    // Runs the scenarios over the print-selection items, the attachments'
    // items being inputs.
    void RunStoodIn(const std::vector<RvScenario>& scenarios)
    {
        StandInAttachments();
        Run({"PrnSel"}, scenarios);
    }
};

// The print flags of a page list (or view), row by row.
std::vector<RvCell> Flags(int selected, std::initializer_list<const char*> flags)
{
    std::vector<RvCell> cells;
    int r = 0;
    for (const char* f : flags)
        cells.push_back({selected, r++, f});
    return cells;
}

// The doctors' attachments' ratio rows and the used-building attachment's
// amount filled, so that only the conditions a scenario is about hold.
const std::vector<RvCell> kAttachmentsFilled = {{6015, 0, "1"}, {6023, 0, "1"}, {6172, 0, "1"},
                                                {6180, 0, "1"}, {7333, 0, "1"}, {7342, 0, "1"},
                                                {7473, 0, "1"}, {7482, 0, "1"}, {7518, 0, "1"}};

TEST_F(PrnSelPruning, TheBlueStatementShownLosesItsEmptyPages)
{
    // Rows 0 to 3 are the pages (page code 40 on row 3), row 4 the annex.
    // clang-format off
    RunStoodIn({
        {__LINE__, "business: the balance sheet left out and empty, the doctors' items filled: page 4 only",
         Join({kAttachmentsFilled, {{4159, 0, "TRUE"}}, Forms({{70}})}),
         Join({Flags(1564, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"}), Flags(1558, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"})})},
        {__LINE__, "business: page 4 holds a value; once it is emptied page 4 loses its flag, in the view too",
         Join({kAttachmentsFilled, {{4159, 0, "TRUE"}, {4240, 0, "0"}}, Forms({{70}})}),
         Join({Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}), Flags(1558, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})}),
         {{{{4240, 0, RV_NULL}},
           Join({Flags(1564, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"}), Flags(1558, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"})})}}},
        {__LINE__, "business: the balance sheet kept, the doctors' ratio rows empty: the annex only",
         Join({kAttachmentsFilled, {{6015, 0, RV_NULL}, {6023, 0, RV_NULL}, {4159, 0, "FALSE"}}, Forms({{70}})}),
         Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"})},
        {__LINE__, "business: one ratio row is enough to keep the annex",
         Join({kAttachmentsFilled, {{6023, 0, RV_NULL}}, Forms({{70}})}), Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})},
        {__LINE__, "business: the other ratio row alone keeps the annex too",
         Join({kAttachmentsFilled, {{6015, 0, RV_NULL}}, Forms({{70}})}), Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})},
        {__LINE__, "other income: page 4 holds a value; once it is emptied page 4 loses its flag",
         Join({kAttachmentsFilled, {{6507, 0, "TRUE"}, {6588, 0, "0"}}, Forms({{80}})}),
         Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}),
         {{{{6588, 0, RV_NULL}}, Flags(1569, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"})}}},
        {__LINE__, "other income: either ratio row keeps the annex",
         Join({kAttachmentsFilled, {{6172, 0, RV_NULL}}, Forms({{80}})}), Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}),
         {{{{6172, 0, "1"}, {6180, 0, RV_NULL}}, Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})},
          {{{6172, 0, RV_NULL}}, Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"})}}},
        {__LINE__, "other income: both conditions of its own statement",
         Join({kAttachmentsFilled, {{6507, 0, "TRUE"}, {6172, 0, RV_NULL}, {6180, 0, RV_NULL}}, Forms({{80}})}),
         Flags(1569, {"TRUE", "TRUE", "TRUE", "FALSE", "FALSE"})},
        {__LINE__, "other income: the business statement's conditions do not count",
         Join({kAttachmentsFilled, {{4159, 0, "TRUE"}, {6015, 0, RV_NULL}, {6023, 0, RV_NULL}}, Forms({{80}})}),
         Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})},
        {__LINE__, "real estate: the used-building attachment without an amount",
         Join({kAttachmentsFilled, {{7518, 0, "0"}, {4159, 0, "TRUE"}}, Forms({{90}})}),
         Flags(1574, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"}),
         {{{{7518, 0, "0.5"}}, Flags(1574, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"})},
          {{{7518, 0, RV_NULL}}, Flags(1574, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"})}}},
        {__LINE__, "real estate: an amount of 1 keeps the attachment",
         Join({kAttachmentsFilled, Forms({{90}})}), Flags(1574, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})},
        {__LINE__, "no condition holds", Join({kAttachmentsFilled, Forms({{70}, {80}, {90}})}),
         Join({Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}), Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"}),
               Flags(1574, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})})},
        {__LINE__, "only the statement shown: the other-income statement keeps its empty annex",
         Join({kAttachmentsFilled, {{6015, 0, RV_NULL}, {6023, 0, RV_NULL}, {6172, 0, RV_NULL}, {6180, 0, RV_NULL}}, Forms({{70}, {80}})}),
         Join({Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"}), Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})}),
         // Shown next: it loses the flag; the view shows its pages.
         {{{{1553, 0, "1"}},
           Join({Flags(1569, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"}), Flags(1558, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"}),
                 {{1559, 4, "付表(医師及び歯科医師用)"}, {1561, 4, "420"}}})}}},
        {__LINE__, "a rebuild of the lists prunes again",
         Join({kAttachmentsFilled, {{4159, 0, "TRUE"}}, Forms({{70}})}),
         Flags(1564, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"}),
         {{Forms({{30}, {70}}), Join({Flags(1564, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"}),
                                     Flags(1558, {"TRUE", "TRUE", "TRUE", "FALSE", "TRUE"})})}}},
    });
    // clang-format on
}

TEST_F(PrnSelPruning, TheWhiteStatementShownLosesItsEmptyAttachments)
{
    // Rows 0 and 1 are the pages, row 2 the annex.
    // clang-format off
    RunStoodIn({
        {__LINE__, "other income shown: its doctors' annex; the business statement's stays",
         Join({kAttachmentsFilled, {{7333, 0, RV_NULL}, {7342, 0, RV_NULL}, {7473, 0, RV_NULL}, {7482, 0, RV_NULL}, {1612, 0, "1"}}, Forms({{110}, {120}})}),
         Join({Flags(1629, {"TRUE", "TRUE", "FALSE"}), Flags(1624, {"TRUE", "TRUE", "TRUE"}),
               Flags(1618, {"TRUE", "TRUE", "FALSE"}), {{1621, 2, "440"}, {1619, 3, kNoRow}}})},
        {__LINE__, "business shown with one ratio row: nothing changes",
         Join({kAttachmentsFilled, {{7342, 0, RV_NULL}, {7518, 0, RV_NULL}}, Forms({{110}})}),
         Flags(1624, {"TRUE", "TRUE", "TRUE"})},
        {__LINE__, "business shown with the other ratio row: nothing changes",
         Join({kAttachmentsFilled, {{7333, 0, RV_NULL}}, Forms({{110}})}), Flags(1624, {"TRUE", "TRUE", "TRUE"})},
        {__LINE__, "other income shown: either ratio row keeps the annex",
         Join({kAttachmentsFilled, {{7473, 0, RV_NULL}}, Forms({{120}})}), Flags(1629, {"TRUE", "TRUE", "TRUE"}),
         {{{{7473, 0, "1"}, {7482, 0, RV_NULL}}, Flags(1629, {"TRUE", "TRUE", "TRUE"})},
          {{{7473, 0, RV_NULL}}, Flags(1629, {"TRUE", "TRUE", "FALSE"})}}},
        {__LINE__, "business shown without ratio rows",
         Join({kAttachmentsFilled, {{7333, 0, RV_NULL}, {7342, 0, RV_NULL}}, Forms({{110}})}),
         Flags(1624, {"TRUE", "TRUE", "FALSE"})},
        {__LINE__, "real estate shown: the used-building attachment without an amount",
         Join({kAttachmentsFilled, {{7518, 0, "0"}}, Forms({{130}})}), Flags(1634, {"TRUE", "TRUE", "FALSE"}),
         {{{{7518, 0, "5"}, {372, 0, "FALSE"}, {372, 0, "TRUE"}}, Flags(1634, {"TRUE", "TRUE", "TRUE"})}}},
    });
    // clang-format on
}

TEST_F(PrnSelPruning, AClearedFlagStaysClearedUntilTheListsAreBuiltAgain)
{
    StandInAttachments();
    MakeFamilies({"PrnSel"});
    std::string why;
    for (const RvCell& c : Join({kAttachmentsFilled, {{4159, 0, "TRUE"}}, Forms({{70}})}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    EXPECT_EQ(ValueText(1564, 3), "FALSE");
    // Page 4 gets a value: the pruning writes no TRUE.
    ASSERT_TRUE(SetValue({4240, 0, "100"}, why)) << why;
    EXPECT_EQ(ValueText(1564, 3), "FALSE");
    // The user ticks it again; nothing clears it while page 4 has its value.
    ASSERT_TRUE(SetValue({1564, 3, "TRUE"}, why)) << why;
    ASSERT_TRUE(SetValue({6015, 0, "2"}, why)) << why;
    EXPECT_EQ(ValueText(1564, 3), "TRUE");
    // Emptied again: cleared again.
    ASSERT_TRUE(SetValue({4240, 0, RV_NULL}, why)) << why;
    EXPECT_EQ(ValueText(1564, 3), "FALSE");
}

TEST_F(PrnSelPruning, ThePageViewsShowTheChosenStatementsPageList)
{
    const std::vector<PageRow> business = With(BluePages(), {{"付表(医師及び歯科医師用)", 200, 410}});
    const std::vector<PageRow> realEstate = With(BluePages(), {{"付表(国外中古建物の特例)", 10, 500}});
    // clang-format off
    RunStoodIn({
        {__LINE__, "the first blue statement, then the second; a row past the list shows nothing",
         Join({kAttachmentsFilled, Forms({{70}, {90}})}),
         Join({Pages(kBlueView, business), {{1562, 4, "0"}}, Pages(kWhiteView, {})}),
         {{{{1553, 0, "1"}}, Pages(kBlueView, realEstate)},
          {{{1553, 0, "2"}}, Pages(kBlueView, {})}}},
        {__LINE__, "the view follows a rebuild of the lists",
         Join({kAttachmentsFilled, Forms({{70}})}), Pages(kBlueView, business),
         {{{{372, 0, "FALSE"}}, Pages(kBlueView, {})},
          {Forms({{70, true, false}, {90}}), Pages(kBlueView, realEstate)}}},
        {__LINE__, "the white view: the chosen row of the white statements",
         Join({kAttachmentsFilled, Forms({{145}, {130}})}),
         Join({Pages(kWhiteView, WhitePages()), {{1622, 1, "0"}}, Pages(kBlueView, {})}),
         {{{{1612, 0, "1"}}, Pages(kWhiteView, With(WhitePages(), {{"付表(国外中古建物の特例)", 10, 500}}))}}},
        {__LINE__, "no statements: both views empty", {}, Join({Pages(kBlueView, {}), Pages(kWhiteView, {})})},
    });
    // clang-format on
}

TEST_F(PrnSelPruning, TheConditionsFollowTheAttachmentsThemselves)
{
    // The attachments made as they are: the doctors' ratio row 6015 shows the
    // share of free medical care by days (40 free-care days, 360
    // social-insurance days: 10.00) while the days method is chosen, 6023 the
    // share by revenue while the revenue method is; the used-building amount
    // 7518 is the total of list A's part up to the limit, less 7516.
    // clang-format off
    Run({"PrnSel", "KUTE_IA1", "KUTE_KCT"}, {
        {__LINE__, "business: the share by days keeps the annex; the revenue method without revenue empties both rows",
         Join({{{5913, 0, "360"}, {5989, 0, "40"}}, Forms({{70}})}),
         Join({{{6030, 0, "10"}, {6015, 0, "10"}, {6023, 0, RV_NULL}}, Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})}),
         {{{{6027, 0, "1"}},
           Join({{{6015, 0, RV_NULL}, {6023, 0, RV_NULL}}, Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"})})}}},
        {__LINE__, "business: no days entered: the annex goes",
         Forms({{70}}), Flags(1564, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"})},
        {__LINE__, "real estate: list A gives 200; without its limit 7518 is 0 and the attachment goes",
         Join({{{7521, 0, "1000"}, {7523, 0, "200"}}, Forms({{90}})}),
         Join({{{7518, 0, "200"}}, Flags(1574, {"TRUE", "TRUE", "TRUE", "TRUE", "TRUE"})}),
         {{{{7523, 0, RV_NULL}}, Join({{{7518, 0, "0"}}, Flags(1574, {"TRUE", "TRUE", "TRUE", "TRUE", "FALSE"})})}}},
    });
    // clang-format on
}

}  // namespace
