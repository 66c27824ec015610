// Dialog D4660 of the distribution-time foreign tax credit statement: the
// return sides, the statement sides from the payer documents by the taxation
// choice, the differences, the entry items with their value holders and the
// two mode controls. Scenarios worked out by hand from the dialog's rules;
// the income by kind, the basic information's document flag 174 and the
// documents stand in.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class BngD4660 : public CRvKitTest {
protected:
    BngD4660()
    {
        m_StandInFirst = {7868,
                          7870,
                          7871,
                          8339,
                          8341,
                          8342,
                          174,
                          {18258,
                           {18194, 18206, 18207, 18220, 18226, 18210, 18211, 18212, 18213, 18214, 18215, 18216, 18217,
                            18218, 18219, 18221}},
                          {18300, {18294, 18279, 18276, 18277}},
                          {18324, {18318, 18302, 18303}},
                          {18348, {18344, 18326, 18327}},
                          {18374, {18368, 18362, 18364}}};
    }

    void RunWithModes(const std::vector<RvModeScenario>& scenarios)
    {
        for (const RvModeScenario& s : scenarios) {
            Run({"SITE_BNG"}, {s.run});
            ExpectModesOf(s);
        }
    }
};

// Both documents selected (174 TRUE): one report row, two listed-share
// notice rows, a dividend and an interest row.
const std::vector<RvCell> kDocuments = {
    {174, 0, "TRUE"},   {18194, 0, "1"},   {18206, 0, "1000"}, {18220, 0, "200"}, {18207, 0, "150"},
    {18226, 0, "100"},  {18294, 0, "1"},   {18279, 0, "1"},    {18276, 0, "500"}, {18277, 0, "75"},
    {18294, 1, "1"},    {18279, 1, "2"},   {18276, 1, "300"},  {18277, 1, "45"}};
const std::vector<RvCell> kBoth = Join({Selected({"3091", "3101"}), kDocuments});

TEST_F(BngD4660, StatementSidesByTheTaxationChoice)
{
    // clang-format off
    Run({"SITE_BNG"}, {
        {__LINE__, "aggregate taxation: dividends on lines 1 and 2, interest on lines 3 and 4",
         Join({kBoth, {{18166, 0, "0"}, {7868, 0, "2000"}, {7870, 0, "100"}}}),
         {{11741, 0, "1500"}, {11744, 0, "175"}, {11747, 0, "500"}, {11750, 0, "45"},
          {11740, 0, "2000"}, {11742, 0, "500"}, {11743, 0, "100"}, {11745, 0, "0"},
          {11754, 0, "1500"}, {11755, 0, "1500"}, {11753, 0, "1500"},
          {11761, 0, "175"}, {11762, 0, "175"}, {11760, 0, "175"},
          // neither page 3 nor page 4: the separate lines' entries stay empty
          {11757, 0, N}, {11758, 0, N}, {11756, 0, N}, {11764, 0, N}, {11763, 0, N}}},
        {__LINE__, "separate taxation: line 1 only the unlisted shares, line 3 everything else",
         Join({kBoth, {{18166, 0, "1"}}}),
         {{11741, 0, N}, {11744, 0, N}, {11747, 0, "2000"}, {11750, 0, "220"}}},
        {__LINE__, "separate taxation with every group",
         Join({kBoth, {{18166, 0, "1"}, {18318, 0, "1"}, {18302, 0, "40"}, {18303, 0, "6"}, {18344, 0, "1"},
                       {18326, 0, "30"}, {18327, 0, "4"}, {18368, 0, "1"}, {18362, 0, "20"}, {18364, 0, "3"},
                       // an unflagged row counts nowhere
                       {18368, 1, "0"}, {18362, 1, "999"}}}),
         {{11741, 0, "20"}, {11744, 0, "3"}, {11747, 0, "2070"}, {11750, 0, "230"}}},
        {__LINE__, "aggregate taxation with every group",
         Join({kBoth, {{18166, 0, "0"}, {18318, 0, "1"}, {18302, 0, "40"}, {18303, 0, "6"}, {18344, 0, "1"},
                       {18326, 0, "30"}, {18327, 0, "4"}, {18368, 0, "1"}, {18362, 0, "20"}, {18364, 0, "3"}}}),
         {{11741, 0, "1590"}, {11744, 0, "188"}, {11747, 0, "500"}, {11750, 0, "45"}}},
        {__LINE__, "with page 3 the separate lines' entries take the statement sides",
         Join({Selected({"3091", "3101", "50"}), kDocuments, {{18166, 0, "0"}, {8339, 0, "600"}, {8342, 0, "30"}}}),
         {{11757, 0, "500"}, {11758, 0, "500"}, {11756, 0, "500"}, {11764, 0, "45"}, {11765, 0, "45"},
          {11763, 0, "45"}, {11746, 0, "600"}, {11748, 0, "100"}, {11749, 0, "30"}, {11751, 0, "0"}}},
        {__LINE__, "the return sides take the tax withheld, not the part not yet paid",
         Join({Selected({"50"}), {{7870, 0, "100"}, {7871, 0, "900"}, {8342, 0, "30"}, {8341, 0, "900"}}}),
         {{11743, 0, "100"}, {11749, 0, "30"}}},
        {__LINE__, "page 4 does the same",
         Join({Selected({"3091", "3101", "60"}), kDocuments, {{18166, 0, "0"}}}),
         {{11757, 0, "500"}, {11756, 0, "500"}, {11764, 0, "45"}, {11763, 0, "45"}}},
    });
    // clang-format on
}

TEST_F(BngD4660, ReportRowsOfTheWithheldTaxLines)
{
    // clang-format off
    Run({"SITE_BNG"}, {
        {__LINE__, "line 2 takes the smaller tax of each row, line 4 what 18226 exceeds 18207 by",
         Join({Selected({"3091"}), {{174, 0, "TRUE"}, {18166, 0, "0"},
               {18194, 0, "1"}, {18207, 0, "50"}, {18226, 0, "80"}, {18215, 0, "1"},
               {18194, 1, "1"}, {18207, 1, "90"}, {18226, 1, "60"}, {18221, 1, "1"},
               // untouched in 18210 to 18221: nothing on line 4
               {18194, 2, "1"}, {18207, 2, "10"}, {18226, 2, "70"},
               // not selected in the report
               {18194, 3, "0"}, {18207, 3, "1"}, {18226, 3, "500"}, {18215, 3, "1"}}}),
         {{11744, 0, "120"}, {11750, 0, "30"}}},
        {__LINE__, "equal taxes add 0 to line 4",
         Join({Selected({"3091"}), {{174, 0, "TRUE"}, {18166, 0, "0"}, {18194, 0, "1"}, {18207, 0, "80"},
               {18226, 0, "80"}, {18213, 0, "2"}}}),
         {{11744, 0, "80"}, {11750, 0, "0"}}},
        {__LINE__, "no document row: the statement sides are empty", {{174, 0, "TRUE"}, {18166, 0, "0"}},
         {{11741, 0, N}, {11744, 0, N}, {11747, 0, N}, {11750, 0, N}, {11742, 0, N}}},
        {__LINE__, "the statement's amount total and the withheld tax of both lists",
         {{11773, 0, "700"}, {11787, 0, "300"}, {11774, 0, "40"}, {11788, 0, "2"}, {11788, 1, "3"}},
         {{11752, 0, "1000"}, {11759, 0, "45"}}},
    });
    // clang-format on
}

TEST_F(BngD4660, ModeControlsOfTheEntries)
{
    // clang-format off
    RunWithModes({
        {{__LINE__, "documents selected: every entry calculated and fixed", kBoth, {{11753, 0, "1500"}}},
         {{11753, 0, 4}, {11760, 0, 4}, {11756, 0, 4}, {11763, 0, 4}}},
        {{__LINE__, "no document, page 3: the four entries typed, what is typed counts",
          Join({Selected({"50"}), {{174, 0, "FALSE"}, {11753, 0, "300"}, {11760, 0, "30"}, {11756, 0, "200"},
                                   {11763, 0, "20"}, {7868, 0, "1000"}, {7870, 0, "10"}, {8339, 0, "150"}}}),
          {{11741, 0, "300"}, {11742, 0, "700"}, {11744, 0, "30"}, {11745, 0, "0"}, {11747, 0, "200"},
           {11748, 0, "0"}, {11750, 0, "20"}, {11753, 0, "300"}, {11756, 0, "200"}}},
         {{11753, 0, 1}, {11760, 0, 1}, {11756, 0, 1}, {11763, 0, 1}}},
        {{__LINE__, "no document and no page 3 or 4: the separate entries stay calculated, empty",
          {{174, 0, "FALSE"}, {11753, 0, "300"}},
          {{11753, 0, "300"}, {11741, 0, "300"}, {11756, 0, N}, {11763, 0, N}, {11747, 0, N}}},
         {{11753, 0, 1}, {11760, 0, 1}, {11756, 0, 4}, {11763, 0, 4}}},
        {{__LINE__, "the documents selected again: the typed entries calculate again",
          Join({Selected({"50"}), {{174, 0, "FALSE"}, {11753, 0, "300"}, {11756, 0, "200"}}}),
          {{11741, 0, "300"}},
          {{Join({kBoth, {{18166, 0, "0"}}}), {{11753, 0, "1500"}, {11741, 0, "1500"}, {11756, 0, N}}}}},
         {{11753, 0, 4}, {11760, 0, 4}, {11756, 0, 4}, {11763, 0, 4}}},
    });
    // clang-format on
}

TEST_F(BngD4660, ASwitchToInputEmptiesTheEntryOnce)
{
    MakeFamilies({"SITE_BNG"});
    std::string why;
    for (const RvCell& c : Join({kBoth, {{18166, 0, "0"}}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(11753, 0), "1500");
    // The documents go: the aggregate entries become inputs and lose their figure.
    ASSERT_TRUE(SetValue({174, 0, "FALSE"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(Mode(11753), IDC_IC_INPUT_FIXED);
    EXPECT_EQ(ValueText(11753, 0), "<null>");
    EXPECT_EQ(ValueText(11760, 0), "<null>");
    // What the user types then stays through further runs of the control.
    ASSERT_TRUE(SetValue({11753, 0, "77"}, why)) << why;
    ASSERT_TRUE(SetValue({7868, 0, "100"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(11753, 0), "77");
    EXPECT_EQ(ValueText(11741, 0), "77");
    EXPECT_EQ(ValueText(11742, 0), "23");
}

}  // namespace
