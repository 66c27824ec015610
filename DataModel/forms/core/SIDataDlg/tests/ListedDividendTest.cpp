// The listed-share dividend dialog D3230: the input forms of the annual
// trading report and the dividend payment notices under comprehensive and
// separate taxation, the share-loss appendices, the breakdown with the
// distribution-time foreign tax added, the mode control and section E. The
// input forms, appendices, breakdown and section E are stand-in inputs;
// item 174 is the basic information's own (true while one of the input
// forms is selected).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

// Report rows, listed-share rows (codes 2, 1, 2; the third not selected),
// one open-type row and one other dividend row.
const std::vector<RvCell> kForms = {
    // report rows
    {18220, 0, "7"},
    {18206, 0, "70"},
    {18207, 0, "100"},
    {18226, 0, "80"},
    {18210, 0, "1"},
    {18194, 0, "0"},
    {18243, 0, "証"},
    {18247, 0, "券"},
    {18210, 1, "1"},
    {18207, 1, "50"},
    {18226, 1, "80"},
    {18206, 1, "20"},
    {18238, 1, "9"},
    // listed-share rows
    {18279, 0, "2"},
    {18276, 0, "100"},
    {18277, 0, "10"},
    {18289, 0, "15"},
    {18291, 0, "4"},
    {18294, 0, "0"},
    {18275, 0, "甲"},
    {18279, 1, "1"},
    {18276, 1, "1000"},
    {18277, 1, "200"},
    {18289, 1, "300"},
    {18291, 1, "40"},
    {18294, 1, "0"},
    {18275, 1, "乙"},
    {18279, 2, "2"},
    {18276, 2, "50"},
    {18277, 2, "5"},
    {18294, 2, "1"},
    // open-type and other dividend rows
    {18302, 0, "3000"},
    {18303, 0, "30"},
    {18313, 0, "33"},
    {18315, 0, "3"},
    {18318, 0, "0"},
    {18301, 0, "投信"},
    {18326, 0, "4000"},
    {18327, 0, "40"},
    {18339, 0, "44"},
    {18341, 0, "4"},
    {18344, 0, "0"},
    {18325, 0, "他"}};

const std::vector<std::pair<int, int>> kFormRows = {{18258, 2}, {18300, 3}, {18324, 1}, {18348, 1}};

// The attachment's dividend totals are typed in, and so are the foreign tax
// figures of dialog D4660 (11756, 11763).
class ListedDividend : public CRvKitTest {
protected:
    // The documents' calculated columns that the scenarios give stand in.
    ListedDividend()
    {
        m_StandInFirst = {12033, 12034, 12353, 12354, 18194, 18206, 18207, 18220,
                          18221, 18238, 18243, 18247, 18294, 18318, 18344, 11756, 11763};
    }
};

TEST_F(ListedDividend, FromTheInputForms)
{
    const std::string a40(40, 'A'), b30(30, 'B');
    const std::string joined = a40 + " " + b30;  // 71 bytes, not cut
    // clang-format off
    RunLoaded({"SIDataDlg"}, kFormRows, {
        {__LINE__, "comprehensive taxation: code-2 rows, no expenses",
         Join({kForms, Selected({"3091", "3101"}), {{18166, 0, "0"}}}),
         {{3276, 0, "157"}, {3277, 0, RV_NULL}, {3279, 0, "45"}, {3278, 0, "15"}, {3275, 0, "証券 他1件"}}},
        {__LINE__, "separate taxation: every kind of row",
         Join({kForms, Selected({"3091", "3101"}), {{18166, 0, "1"}}}),
         {{3276, 0, "8247"}, {3277, 0, "56"}, {3279, 0, "445"}, {3278, 0, "392"}, {3275, 0, "証券 他4件"}}},
        {__LINE__, "comprehensive taxation, the report alone",
         Join({kForms, Selected({"3091"}), {{18166, 0, "0"}}}),
         {{3276, 0, "7"}, {3279, 0, "30"}, {3278, 0, RV_NULL}, {3275, 0, "証券"}}},
        {__LINE__, "one qualifying row: its name and second text whole",
         Join({Selected({"3101"}), {{18166, 0, "0"}, {18279, 0, "2"}, {18276, 0, "1"}, {18294, 0, "0"},
               {18275, 0, a40.c_str()}, {18278, 0, b30.c_str()}}}),
         {{3275, 0, joined.c_str()}}},
        {__LINE__, "two qualifying rows without names: the suffix alone",
         Join({Selected({"3101"}), {{18166, 0, "0"}, {18279, 0, "2"}, {18276, 0, "1"}, {18294, 0, "0"},
               {18279, 1, "2"}, {18276, 1, "1"}, {18294, 1, "0"}}}),
         {{3275, 0, " 他1件"}}},
        {__LINE__, "manual choice: nothing", Join({kForms, Selected({"3091", "3101"}), {{18166, 0, "0"}, {3274, 0, "2"}}}),
         {{3276, 0, RV_NULL}, {3275, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ListedDividend, ReportRowsOfTheWithheldTax)
{
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{18258, 3}}, {
        {__LINE__, "18207 above 18226 adds 0, below adds the difference, a row without amounts nothing",
         Join({Selected({"3091"}), {{18166, 0, "0"}, {18215, 0, "1"}, {18207, 0, "100"}, {18226, 0, "80"},
               {18221, 1, "1"}, {18207, 1, "50"}, {18226, 1, "80"}, {18207, 2, "10"}, {18226, 2, "80"}}}),
         {{3279, 0, "30"}}},
        {__LINE__, "equal amounts add 0",
         Join({Selected({"3091"}), {{18166, 0, "0"}, {18215, 0, "1"}, {18207, 0, "80"}, {18226, 0, "80"}}}),
         {{3279, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(ListedDividend, FromTheBreakdownAndTheAppendices)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // Listed-share dividends are position 21 of the breakdown's kind list.
    const std::vector<RvCell> row = {{10584, 0, "0"},  {10586, 0, "21"},   {10609, 0, "1000"}, {10617, 0, "100"},
                                     {10613, 0, "20"}, {10590, 0, "配当"}, {10592, 0, "A社"},  {10594, 0, "東京"},
                                     {11756, 0, "5"},  {11763, 0, "2"},    {3274, 0, "1"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{10634, 1}}, {
        {__LINE__, "the breakdown with the foreign tax figures added", row,
         {{3284, 0, "0"}, {3276, 0, "1005"}, {3278, 0, "20"}, {3279, 0, "102"}, {3277, 0, RV_NULL},
          {3275, 0, "配当 A社東京"}}},
        {__LINE__, "no breakdown row of the kind: the foreign tax figures alone",
         Join({row, {{10586, 0, "20"}}}),
         {{3284, 0, RV_NULL}, {3276, 0, "5"}, {3278, 0, RV_NULL}, {3279, 0, "2"}, {3275, 0, RV_NULL}}},
    });
    RunLoaded({"SIDataDlg"}, {{12462, 3}}, {
        {__LINE__, "the appendix 320 before 310; its rows' first text",
         Join({Selected({"320", "310"}), {{12353, 0, "600"}, {12354, 0, "60"}, {12033, 0, "500"}, {12034, 0, "50"},
               {12455, 0, "1"}, {12455, 1, "2"}, {12455, 2, "3"}, {12453, 1, "B銘柄"}}}),
         {{3276, 0, "600"}, {3277, 0, "60"}, {3278, 0, RV_NULL}, {3279, 0, RV_NULL}, {3286, 0, "0"},
          {3286, 2, "2"}, {3275, 0, "B銘柄 他2件"}}},
        {__LINE__, "the appendix 310; a row without an amount is not listed",
         Join({Selected({"310"}), {{12033, 0, "500"}, {12034, 0, "50"}, {12455, 0, "1"}, {12455, 2, "3"},
               {12453, 0, "A"}, {12453, 1, "B"}}}),
         {{3276, 0, "500"}, {3277, 0, "50"}, {3286, 0, "0"}, {3286, 1, "2"}, {3286, 2, kNoRow},
          {3275, 0, "A 他1件"}}},
        {__LINE__, "no appendix row with an amount: an empty list, no text", Selected({"310"}),
         {{3286, 0, kNoRow}, {3275, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ListedDividend, SectionE)
{
    const std::vector<RvCell> e = {{8343, 0, "1"}, {8344, 0, "2"}, {8347, 0, "3"}, {8349, 0, "4"}};
    // Section E's items exist: its figures stand in as plain inputs here.
    for (const RvCell& c : e)
        m_StandInFirst.push_back(c.id);
    // clang-format off
    Run({"SIDataDlg"}, {
        {__LINE__, "without page 4", e, {{3280, 0, "1"}, {3281, 0, "2"}, {3282, 0, "3"}, {3283, 0, "4"}}},
        {__LINE__, "with page 4", Join({e, Selected({"60"})}),
         {{3280, 0, "1"}, {3281, 0, "2"}, {3282, 0, RV_NULL}, {3283, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ListedDividend, TheModeControlOfTheWithheldTaxes)
{
    MakeFamilies({"SIDataDlg"});
    auto set = [](const std::vector<RvCell>& cells) {
        for (const RvCell& c : cells) {
            std::string why;
            EXPECT_TRUE(SetValue(c, why)) << why;
        }
    };
    // No input form selected: inputs (mode 1) put back to their initial
    // value; they stay inputs, empty under the appendices, for the user to
    // type into.
    EXPECT_EQ(Mode(3279), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(Mode(3278), IDC_IC_INPUT_FIXED);
    set(Selected({"310"}));
    EXPECT_EQ(ValueText(3279, 0), "<null>");
    EXPECT_EQ(Mode(3279), IDC_IC_INPUT_FIXED);

    // An input form selected: calculated; a user's input stands while the
    // target is calculation.
    set({{375, 1, "3101"}, {371, 1, "TRUE"}, {18166, 0, "1"}, {18303, 0, "4"}});
    EXPECT_EQ(Mode(3279), IDC_IC_CALC);
    EXPECT_EQ(ValueText(3279, 0), "4");
    auto* tax = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(3279, 0));
    ASSERT_NE(tax, nullptr);
    ASSERT_EQ(tax->ChangeICMode(IDC_IC_INPUT), 1);
    set({{3279, 0, "12"}, {375, 2, "320"}, {371, 2, "TRUE"}});
    EXPECT_EQ(Mode(3279), IDC_IC_INPUT);
    EXPECT_EQ(ValueText(3279, 0), "12");

    // Back to the appendices: inputs again; the figure the user holds in
    // input stays, the calculated 3278 goes back to its initial value.
    set({{371, 1, "FALSE"}});
    EXPECT_EQ(Mode(3279), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(ValueText(3279, 0), "12");
    EXPECT_EQ(Mode(3278), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(ValueText(3278, 0), "<null>");
    // The breakdown chosen: calculated from it, the user's input replaced.
    set({{3274, 0, "1"}});
    EXPECT_EQ(Mode(3279), IDC_IC_CALC);
    for (int id = 3289; id <= 3293; ++id)
        EXPECT_EQ(ValueText(id, 0), "TRUE") << id;
}

// With more than one qualifying row the payer text takes the suffix only
// within 60 bytes and is then cut to 60 bytes.
TEST_F(ListedDividend, ThePayerTextOfSeveralRowsWithin60Bytes)
{
    const std::string a54(54, 'A'), a55(55, 'A'), a70(70, 'A');
    const std::string a54Others = a54 + " 他1件";  // 60 bytes
    const auto twoRows = [](const std::string& name) {
        return Join({Selected({"3101"}),
                     {{18166, 0, "0"},
                      {18279, 0, "2"},
                      {18276, 0, "1"},
                      {18294, 0, "0"},
                      {18275, 0, name.c_str()},
                      {18279, 1, "2"},
                      {18276, 1, "1"},
                      {18294, 1, "0"},
                      {18275, 1, "B"}}});
    };
    // clang-format off
    RunLoaded({"SIDataDlg"}, kFormRows, {
        {__LINE__, "a name of 54 bytes takes the suffix", twoRows(a54), {{3275, 0, a54Others.c_str()}}},
        {__LINE__, "a name of 55 bytes stays alone", twoRows(a55), {{3275, 0, a55.c_str()}}},
        {__LINE__, "a name of 70 bytes is cut to 60", twoRows(a70), {{3275, 0, std::string(60, 'A').c_str()}}},
    });
    // clang-format on
}

// Open-type and other dividend rows count for the payer text only while
// their own selector is 0.
TEST_F(ListedDividend, TheSelectorsOfTheOpenTypeAndOtherDividendRows)
{
    const std::vector<RvCell> rows = {{18166, 0, "1"},    {18302, 0, "3000"}, {18318, 0, "0"}, {18301, 0, "投信"},
                                      {18326, 0, "4000"}, {18344, 0, "0"},    {18325, 0, "他"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, kFormRows, {
        {__LINE__, "both selected", Join({rows, Selected({"3101"})}), {{3275, 0, "投信 他1件"}}},
        {__LINE__, "the open-type row not selected", Join({rows, Selected({"3101"}), {{18318, 0, "1"}}}),
         {{3275, 0, "他"}, {3276, 0, "7000"}}},
        {__LINE__, "the other dividend row not selected", Join({rows, Selected({"3101"}), {{18344, 0, "1"}}}),
         {{3275, 0, "投信"}}},
    });
    // clang-format on
}

// A change of the withheld taxes' modes puts the payer text and the
// carry-forward figure back to their initial values and modes.
TEST_F(ListedDividend, TheModeControlResetsThePayerTextAndTheCarryForward)
{
    MakeFamilies({"SIDataDlg"});
    auto set = [](const std::vector<RvCell>& cells) {
        for (const RvCell& c : cells) {
            std::string why;
            EXPECT_TRUE(SetValue(c, why)) << why;
        }
    };
    // An input form selected: the withheld taxes are calculated already, so
    // the payer text and the carry-forward figure typed over stay.
    set({{375, 1, "3101"}, {371, 1, "TRUE"}});
    set({{3282, 0, "5", IDC_IC_INPUT}, {3275, 0, "手入力", IDC_IC_INPUT}, {3279, 0, "12", IDC_IC_INPUT}});
    set({{18166, 0, "1"}});
    EXPECT_EQ(ValueText(3282, 0), "5");
    EXPECT_EQ(ValueText(3275, 0), "手入力");

    // Back to the appendices: the withheld tax held as input changes mode,
    // and both are reset.
    set({{371, 1, "FALSE"}});
    EXPECT_EQ(Mode(3282), IDC_IC_CALC);
    EXPECT_EQ(ValueText(3282, 0), "<null>");
    EXPECT_EQ(Mode(3275), IDC_IC_CALC);
    EXPECT_EQ(ValueText(3275, 0), "<null>");
}

}  // namespace
