// The share transfer dialog D3180: the statements' figures by the priority
// of the selected sheet kinds, the annual trading report's first row with
// figures, the breakdown rows of general and listed shares, the mode
// control, and section E's figures. The statements, the report, the
// breakdown and the form selection are stand-in inputs.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/core/SIDataDlg/tests/RvSIDataDlgTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDModeScope.h"

using namespace kittest;

namespace {

// The sheet kinds selected, one form-selection row each.
class ShareTransfer : public CRvKitTest {
protected:
    // The share transfer statement's and its attachment's results are typed in.
    // The annual report's calculated columns that the scenarios give stand in.
    ShareTransfer()
    {
        m_StandInFirst = {11892, 11899, 11912, 11938, 11957, 12032, 12352, 12358, 12093, 12103, 12123,
                          12146, 12175, 12269, 18189, 18190, 18191, 18243, 18247};
    }
    void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            EXPECT_TRUE(SetValue(c, why)) << why;
        }
    }
};

TEST_F(ShareTransfer, StatementsByPriority)
{
    const std::vector<RvCell> figures = {{12093, 0, "500"}, {11892, 0, "400"}, {12103, 0, "300"}, {11899, 0, "200"},
                                         {12146, 0, "60"},  {11912, 0, "50"},  {12269, 0, "7"},   {11957, 0, "6"},
                                         {12175, 0, "30"},  {11938, 0, "20"}};
    // clang-format off
    Run({"SIDataDlg"}, {
        {__LINE__, "both statements: the specified-rights statement wins", Join({figures, Selected({"220", "300"})}),
         {{3197, 0, "500"}, {3200, 0, "300"}, {3205, 0, "60"}, {3206, 0, "7"}, {3209, 0, "30"}}},
        {__LINE__, "the ordinary statement alone", Join({figures, Selected({"220"})}),
         {{3197, 0, "400"}, {3200, 0, "200"}, {3205, 0, "50"}, {3206, 0, "6"}, {3209, 0, "20"}}},
        {__LINE__, "no statement selected: nothing", figures,
         {{3197, 0, RV_NULL}, {3200, 0, RV_NULL}, {3205, 0, RV_NULL}, {3209, 0, RV_NULL}}},
        {__LINE__, "manual choice: nothing", Join({figures, Selected({"220"}), {{3194, 0, "2"}}}),
         {{3197, 0, RV_NULL}, {3200, 0, RV_NULL}, {3205, 0, RV_NULL}}},
        {__LINE__, "specified rights with the appendix 320: a loss is the appendix's loss negated",
         Join({Selected({"300", "320"}), {{12103, 0, "-100"}, {12358, 0, "80"}}}), {{3200, 0, "-80"}}},
        {__LINE__, "specified rights with the appendix 320: an income stands",
         Join({Selected({"300", "320"}), {{12103, 0, "50"}, {12358, 0, "80"}}}), {{3200, 0, "50"}}},
        {__LINE__, "specified rights alone: a loss becomes 0", Join({Selected({"300"}), {{12103, 0, "-100"}}}),
         {{3200, 0, "0"}}},
        {__LINE__, "specified rights alone: the loss stands while 12123 is negative",
         Join({Selected({"300"}), {{12103, 0, "-100"}, {12123, 0, "-5"}}}), {{3200, 0, "-100"}}},
        {__LINE__, "specified rights alone: 12123 of 0 or more makes the loss 0",
         Join({Selected({"300"}), {{12103, 0, "-100"}, {12123, 0, "3"}}}), {{3200, 0, "0"}}},
        {__LINE__, "listed income: a loss becomes 0 while 12167 is 0 or more",
         Join({Selected({"300"}), {{12175, 0, "-10"}, {12167, 0, "0"}}}), {{3209, 0, "0"}}},
        {__LINE__, "listed income: an empty 12167 leaves the loss", Join({Selected({"300"}), {{12175, 0, "-10"}}}),
         {{3209, 0, "-10"}}},
        {__LINE__, "listed income of the ordinary statement", Join({Selected({"220"}), {{11938, 0, "-10"}, {11933, 0, "5"}}}),
         {{3209, 0, "0"}}},
        {__LINE__, "the listed transfer loss of the appendix 320 negated, before 310",
         Join({Selected({"320", "310"}), {{12352, 0, "70"}, {12032, 0, "40"}}}), {{3210, 0, "-70"}}},
        {__LINE__, "the listed transfer loss of the appendix 310", Join({Selected({"310"}), {{12032, 0, "40"}}}),
         {{3210, 0, "-40"}}},
    });
    // clang-format on
}

TEST_F(ShareTransfer, AnnualTradingReport)
{
    const std::vector<RvCell> row1 = {{18189, 1, "900"},  {18191, 1, "-30"},  {18178, 1, "12"},
                                      {18243, 1, "証券"}, {18247, 1, "支店"}, {18243, 0, "空"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{18258, 2}}, {
        {__LINE__, "the first row with figures gives the listed-share figures", Join({row1, Selected({"3091"}), {{18251, 1, "X"}}}),
         {{3205, 0, "900"}, {3209, 0, "-30"}, {3206, 0, "12"}, {3210, 0, "-30"}, {3204, 0, "証券支店 X"}}},
        {__LINE__, "the second text falls back to 18239", Join({row1, Selected({"3091"}), {{18239, 1, "Y"}}}),
         {{3204, 0, "証券支店 Y"}}},
        {__LINE__, "a listed income is no transfer loss",
         Join({Selected({"3091"}), {{18191, 1, "30"}}}), {{3209, 0, "30"}, {3210, 0, RV_NULL}}},
        {__LINE__, "with the ordinary statement selected the report gives no loss and no text",
         Join({row1, Selected({"3091", "220"})}), {{3210, 0, RV_NULL}, {3204, 0, RV_NULL}, {3205, 0, RV_NULL}}},
        {__LINE__, "a report without amounts gives nothing", Join({Selected({"3091"}), {{18243, 0, "証券"}}}),
         {{3205, 0, RV_NULL}, {3204, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ShareTransfer, FromTheBreakdown)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // General shares are position 19 of the breakdown's kind list, listed
    // shares 20.
    const std::vector<RvCell> rows = {{10584, 0, "0"},   {10586, 0, "20"}, {10592, 0, "P"},    {10594, 0, "Q"},
                                      {10609, 0, "100"}, {10617, 0, "5"},  {10613, 0, "2"},    {10590, 0, "上場"},
                                      {10584, 1, "0"},   {10586, 1, "19"}, {10609, 1, "70"},   {10617, 1, "3"},
                                      {10592, 1, "G"},   {10594, 1, "H"},  {10590, 1, "一般"}, {3194, 0, "1"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{10634, 3}}, {
        {__LINE__, "one row per column",
         rows,
         {{3213, 0, "1"}, {3214, 0, "0"}, {3197, 0, "70"}, {3205, 0, "100"}, {3195, 0, "一般"}, {3196, 0, "GH"},
          {3198, 0, "3"}, {3199, 0, RV_NULL}, {3204, 0, "P Q"}, {3206, 0, "5"},
          // these start as inputs and stay so
          {3203, 0, RV_NULL}, {3207, 0, RV_NULL}}},
        {__LINE__, "three listed rows: the first row's 10592 with the suffix",
         Join({rows, {{10586, 1, "20"}, {10584, 2, "0"}, {10586, 2, "20"}}}),
         {{3214, 2, "2"}, {3204, 0, "P 他2件"}, {3213, 0, RV_NULL}, {3196, 0, RV_NULL}}},
        {__LINE__, "the statements chosen: the breakdown is not read", Join({rows, {{3194, 0, "0"}}}),
         {{3197, 0, RV_NULL}, {3195, 0, RV_NULL}, {3204, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ShareTransfer, SectionE)
{
    const std::vector<RvCell> e = {{8268, 0, "1"}, {8270, 0, "2"}, {8333, 0, "3"}, {8335, 0, "4"}, {8337, 0, "5"}};
    // Section E's items exist: its figures stand in as plain inputs here.
    for (const RvCell& c : e)
        m_StandInFirst.push_back(c.id);
    // clang-format off
    Run({"SIDataDlg"}, {
        {__LINE__, "without page 4", e, {{3202, 0, "1"}, {3201, 0, "2"}, {3211, 0, "3"}, {3208, 0, "4"}, {3212, 0, "5"}}},
        {__LINE__, "with page 4", Join({e, Selected({"60"})}),
         {{3202, 0, RV_NULL}, {3201, 0, RV_NULL}, {3211, 0, "3"}, {3208, 0, RV_NULL}, {3212, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ShareTransfer, TheModeControlFollowsTheStatements)
{
    MakeFamilies({"SIDataDlg"});
    const int controlled[] = {3195, 3196, 3198, 3199, 3204};
    // Neither statement selected: the controlled items are calculated.
    for (int id : controlled)
        EXPECT_EQ(Mode(id), IDC_IC_CALC) << id;
    EXPECT_EQ(Mode(3203), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(Mode(3207), IDC_IC_INPUT_FIXED);

    // The ordinary statement selected: inputs, put back to their initial
    // (empty) values; the dependent items reset, 3206 calculated.
    Set({{3202, 0, "5", IDC_IC_INPUT}, {3206, 0, "9", IDC_IC_INPUT}});
    Set(Selected({"220"}));
    for (int id : controlled)
        EXPECT_EQ(Mode(id), IDC_IC_INPUT_FIXED) << id;
    EXPECT_EQ(Mode(3202), IDC_IC_CALC);
    EXPECT_EQ(Mode(3206), IDC_IC_CALC);

    // Deselected: calculated again, but an item the user holds as input
    // stays so.
    Set({{371, 0, "FALSE"}});
    for (int id : controlled)
        EXPECT_EQ(Mode(id), IDC_IC_CALC) << id;
    auto* payer = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(3196, 0));
    ASSERT_NE(payer, nullptr);
    ASSERT_EQ(payer->ChangeICMode(IDC_IC_INPUT), 1);
    Set({{375, 1, "310"}, {371, 1, "TRUE"}});  // the control runs again
    EXPECT_EQ(Mode(3196), IDC_IC_INPUT);
    EXPECT_EQ(Mode(3195), IDC_IC_CALC);

    // Manual choice: the control leaves every mode alone.
    Set({{3194, 0, "2"}, {371, 0, "TRUE"}});
    EXPECT_EQ(Mode(3195), IDC_IC_CALC);
}

// The listed-share figures of the report are those of every report row
// together (each specified account's report gives its part of one income);
// the payer text stays the first row's with an amount, which any of the
// fourteen amounts makes so.
TEST_F(ShareTransfer, TheReportRowsAreSummed)
{
    const std::vector<RvCell> row1 = {{18189, 1, "900"}, {18191, 1, "-30"}, {18178, 1, "12"}, {18243, 1, "証券"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{18258, 2}}, {
        {__LINE__, "row 0 holds 18179 alone: row 1's figures, row 0's text",
         Join({row1, Selected({"3091"}), {{18179, 0, "5"}, {18243, 0, "銀行"}}}),
         {{3205, 0, "900"}, {3209, 0, "-30"}, {3206, 0, "12"}, {3210, 0, "-30"}, {3204, 0, "銀行"}}},
        {__LINE__, "row 0 holds no amount: row 1 gives the figures and the text", Join({row1, Selected({"3091"})}),
         {{3205, 0, "900"}, {3209, 0, "-30"}, {3206, 0, "12"}, {3210, 0, "-30"}, {3204, 0, "証券"}}},
        {__LINE__, "a gain and a loss: the income is their balance, no loss",
         Join({row1, Selected({"3091"}), {{18189, 0, "2000"}, {18191, 0, "200"}, {18178, 0, "30"}}}),
         {{3205, 0, "2900"}, {3209, 0, "170"}, {3206, 0, "42"}, {3210, 0, RV_NULL}}},
        {__LINE__, "two losses: their sum is the loss",
         Join({row1, Selected({"3091"}), {{18189, 0, "100"}, {18191, 0, "-20"}}}),
         {{3205, 0, "1000"}, {3209, 0, "-50"}, {3206, 0, "12"}, {3210, 0, "-50"}}},
    });
    // clang-format on
}

// The listed-share kind text and tax not yet paid start as inputs and are not
// switched by the mode control; once the dialog puts them to calculation
// they take the first listed row's kind text and the sum over the listed
// rows.
TEST_F(ShareTransfer, TheListedSharesKindTextAndTaxFromTheBreakdown)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    // General shares are position 19 of the breakdown's kind list, listed
    // shares 20.
    const std::vector<RvCell> rows = {{10584, 0, "0"},  {10586, 0, "20"}, {10590, 0, "上場"}, {10617, 0, "1"},
                                      {10613, 0, "8"},  {10584, 1, "0"},  {10586, 1, "19"},   {10590, 1, "一般"},
                                      {10617, 1, "4"},  {10613, 1, "32"}, {10584, 2, "0"},    {10586, 2, "20"},
                                      {10590, 2, "二"}, {10617, 2, "2"},  {10613, 2, "16"},   {3194, 0, "1"}};
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{10634, 3}}, {
        {__LINE__, "put to calculation",
         Join({rows, {{3203, 0, RV_NULL, IDC_IC_CALC}, {3207, 0, RV_NULL, IDC_IC_CALC}}}),
         {{3214, 0, "0"}, {3214, 1, "2"}, {3203, 0, "上場"}, {3206, 0, "3"}, {3207, 0, "24"},
          {3195, 0, "一般"}, {3198, 0, "4"}, {3199, 0, "32"}}},
    });
    // clang-format on
}

// A change of the controlled modes puts the carry-forward figures and the
// listed shares' kind text and tax not yet paid back to their initial values and
// modes; a change of the selection that changes no mode leaves them.
TEST_F(ShareTransfer, TheModeControlResetsTheDependentItemsOnlyOnAChange)
{
    MakeFamilies({"SIDataDlg"});
    Set({{3208, 0, "5", IDC_IC_INPUT},
         {3202, 0, "7", IDC_IC_INPUT},
         {3203, 0, RV_NULL, IDC_IC_CALC},
         {3207, 0, RV_NULL, IDC_IC_CALC}});
    ASSERT_EQ(Mode(3208), IDC_IC_INPUT);
    ASSERT_EQ(Mode(3203), IDC_IC_CALC);

    // The ordinary statement selected: the controlled items change mode.
    Set(Selected({"220"}));
    EXPECT_EQ(Mode(3208), IDC_IC_CALC);
    EXPECT_EQ(ValueText(3208, 0), "<null>");
    EXPECT_EQ(Mode(3202), IDC_IC_CALC);
    EXPECT_EQ(Mode(3203), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(Mode(3207), IDC_IC_INPUT_FIXED);

    // The specified-rights statement selected as well: every controlled item
    // is already an input, so nothing is reset.
    Set({{3208, 0, "5", IDC_IC_INPUT}, {3207, 0, RV_NULL, IDC_IC_CALC}});
    Set({{375, 1, "300"}, {371, 1, "TRUE"}});
    EXPECT_EQ(Mode(3208), IDC_IC_INPUT);
    EXPECT_EQ(ValueText(3208, 0), "5");
    EXPECT_EQ(Mode(3207), IDC_IC_CALC);
}

// The listed-share payer text stays within 48 bytes: a single row's joined
// texts are cut, the suffix is added only while the result fits, and the
// report's texts are cut as well.
TEST_F(ShareTransfer, TheListedSharesPayerTextWithin48Bytes)
{
    m_StandInFirst.push_back(sidlgtest::BreakdownStandIn());
    const std::string p40(40, 'P'), p42(42, 'P'), p43(43, 'P'), q10(10, 'Q');
    const std::string p40q7 = p40 + " " + std::string(7, 'Q');
    const std::string p42Others = p42 + " 他2件";
    const std::string s30(30, 'S'), t10(10, 'T'), x10(10, 'X');
    const std::string reportCut = s30 + t10 + " " + std::string(7, 'X');
    // Listed shares are position 20 of the breakdown's kind list.
    const auto listed = [](const char* name) {
        return std::vector<RvCell>{{3194, 0, "1"},  {10584, 0, "0"},  {10586, 0, "20"}, {10592, 0, name},
                                   {10584, 1, "0"}, {10586, 1, "20"}, {10584, 2, "0"},  {10586, 2, "20"}};
    };
    // clang-format off
    RunLoaded({"SIDataDlg"}, {{10634, 1}}, {
        {__LINE__, "one row: 10592, a blank and 10594, cut to 48 bytes",
         {{3194, 0, "1"}, {10584, 0, "0"}, {10586, 0, "20"}, {10592, 0, p40.c_str()}, {10594, 0, q10.c_str()}},
         {{3204, 0, p40q7.c_str()}}},
    });
    RunLoaded({"SIDataDlg"}, {{10634, 3}}, {
        {__LINE__, "three rows, a text of 42 bytes: the suffix fits", listed(p42.c_str()),
         {{3204, 0, p42Others.c_str()}}},
        {__LINE__, "three rows, a text of 43 bytes: alone", listed(p43.c_str()), {{3204, 0, p43.c_str()}}},
    });
    RunLoaded({"SIDataDlg"}, {{18258, 1}}, {
        {__LINE__, "the report's name, second name and branch, cut to 48 bytes",
         Join({Selected({"3091"}), {{18189, 0, "1"}, {18243, 0, s30.c_str()}, {18247, 0, t10.c_str()},
               {18251, 0, x10.c_str()}}}),
         {{3204, 0, reportCut.c_str()}}},
    });
    // clang-format on
}

// Column B's tax withheld calculates from the statement. A record kept while
// it was the column's entry holds it as a fixed entry: opened again, an empty
// one calculates, one holding the user's figure keeps it as an entry that
// can be switched back.
TEST_F(ShareTransfer, ATaxWithheldKeptAsAFixedEntryCalculatesAgain)
{
    struct Case {
        int line;
        const char* kept;
        int mode;
        const char* value;
    };
    const Case cases[] = {
        {__LINE__, RV_NULL, IDC_IC_CALC, "6"},
        {__LINE__, "40", IDC_IC_INPUT, "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line);
        MakeFamilies({"SIDataDlg"});
        Set({{11957, 0, "6"}});
        Set(Selected({"220"}));
        ASSERT_EQ(Mode(3206), IDC_IC_CALC);
        ASSERT_EQ(ValueText(3206, 0), "6");
        {
            // As the record is read: no recalculation yet.
            CIDModeScope reading(CIDModeScope::AutoCalc, 0);
            Set({{3206, 0, c.kept, IDC_IC_INPUT_FIXED}});
        }
        ASSERT_EQ(Mode(3206), IDC_IC_INPUT_FIXED);
        // Then the opening recalculates every calculated item.
        CIDObject::zSetNonFixedAll();
        CIDObject::zCalcAll();
        EXPECT_EQ(Mode(3206), c.mode);
        EXPECT_EQ(ValueText(3206, 0), c.value);
        // The part not yet paid stays the entry it starts as.
        EXPECT_EQ(Mode(3207), IDC_IC_INPUT_FIXED);
    }
}

}  // namespace
