// The foreign tax credit calculation sheet: the lines on return form B and
// form A, the proposals of the interest and dividend parts, the salary split
// by the compensation summary, the land-and-buildings line by the selected
// return pages, the column totals, the reconciliation and the flag, the year
// label, and the two exported helpers over the real items. Scenarios worked
// out by hand from the sheet's rules.
#include "DataModel/helpers/sheets/RvForeignSheetChecks.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

// The return's figures that other families calculate stand in by hand: the
// total income, the dividend details' foreign part, form A's income lines,
// form B's comprehensive transfer income, the separate-taxation amounts and
// the two sums of the compensation summary.
class Fs1500 : public CRvKitTest {
protected:
    Fs1500()
    {
        m_StandInFirst = {7625, 7824, 7877, 8458, 8464, 8465, 8466, 7989, 8003, 8031, 8067, 8103, 8201, 8211,
                          8222, 8237, 8252, 8266, 8273, 8286, 8318, 8330, 8345, 24396, 24398};
    }
};

// Return form B (position 1 of item 5) with five lines and the salary.
const std::vector<RvCell> kFormB = {
    {5, 0, "1"},          {9003, 0, "1000000"}, {9005, 0, "200000"},   {24631, 0, "300000"},
    {9007, 0, "500000"},  {24634, 0, "800000"}, {9008, 0, "10000"},    {9009, 0, "50000"},
    {7877, 0, "20000"},   {9011, 0, "10000000"}, {24398, 0, "3000000"}, {24396, 0, "12000000"}};

TEST_F(Fs1500, FormBLinesAndTotals)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9003, 9005, 9007, 9008, 9009, 9011, 9017});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "five lines and the salary on form B", kFormB,
         {{24632, 0, "1200000"}, {24630, 0, "900000"},
          {24635, 0, "500000"}, {24633, 0, "-300000"},
          {24638, 0, "10000"}, {24637, 0, "10000"}, {24636, 0, "0"},
          {24641, 0, "50000"}, {24640, 0, "20000"}, {24639, 0, "30000"},
          {24671, 0, "10000000"}, {24672, 0, "3000000"}, {24673, 0, "12000000"}, {24674, 0, "2500000"},
          {24629, 0, "10000000"}, {24628, 0, "2500000"}, {24627, 0, "7500000"},
          {24644, 0, RV_NULL}, {24642, 0, RV_NULL}, {24650, 0, RV_NULL}, {24648, 0, RV_NULL},
          {24666, 0, "8130000"}, {24667, 0, "3630000"}, {24669, 0, "11760000"}, {24678, 0, "1760000"},
          {24680, 0, "TRUE"}, {24670, 0, RV_NULL}},
         {{{{7625, 0, "11760000"}}, {{24670, 0, RV_NULL}}},
          {{{7625, 0, "11800000"}}, {{24670, 0, "11800000"}}},
          {{{7625, 0, "11760000"}, {24668, 0, "0"}}, {{24670, 0, "11760000"}}},
          {{{24668, 0, RV_NULL}}, {{24670, 0, RV_NULL}}}}},
        {__LINE__, "an empty return kind is form B", Join(kFormB, {{5, 0, RV_NULL}}),
         {{24632, 0, "1200000"}, {24638, 0, "10000"}, {24637, 0, "10000"}, {24671, 0, "10000000"}}},
        {__LINE__, "the other form-B lines", {{5, 0, "1"}, {9017, 0, "70000"}, {24643, 0, "100000"},
                                              {7824, 0, "80000"}, {8266, 0, "1000"}, {8330, 0, "2000"},
                                              {8345, 0, "3000"}, {24655, 0, "500"}, {8273, 0, "4000"},
                                              {8286, 0, "5000"}, {8318, 0, "6000"}},
         {{24644, 0, "70000"}, {24642, 0, "-30000"}, {24647, 0, "80000"}, {24645, 0, "80000"},
          {24653, 0, "3000"}, {24651, 0, "3000"}, {24656, 0, "3000"}, {24654, 0, "2500"},
          {24659, 0, "4000"}, {24657, 0, "4000"}, {24662, 0, "5000"}, {24660, 0, "5000"},
          {24665, 0, "6000"}, {24663, 0, "6000"}, {24678, 0, "171000"}, {24669, 0, "171000"},
          {24667, 0, "100500"}, {24666, 0, "70500"}}},
        {__LINE__, "a foreign-source part under an empty total leaves the domestic part null",
         {{5, 0, "1"}, {24664, 0, "700"}}, {{24663, 0, RV_NULL}, {24665, 0, RV_NULL}, {24667, 0, "700"}}},
    });
    // clang-format on
}

TEST_F(Fs1500, FormALines)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9003, 9005, 9007, 9008, 9009, 9011, 9017});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "form A: the form-B lines are null, entries still add up",
         Join(kFormB, {{5, 0, "0"}, {8458, 0, "4000000"}, {8465, 0, "60000"}, {8464, 0, "70000"},
                       {8466, 0, "80000"}, {24649, 0, "5000"}, {8345, 0, "3000"}, {9017, 0, "99"},
                       {7824, 0, "98"}}),
         {{24632, 0, RV_NULL}, {24630, 0, RV_NULL}, {24635, 0, RV_NULL}, {24633, 0, RV_NULL},
          {24638, 0, RV_NULL}, {24637, 0, RV_NULL}, {24636, 0, RV_NULL},
          {24650, 0, RV_NULL}, {24648, 0, RV_NULL}, {24656, 0, RV_NULL}, {24654, 0, RV_NULL},
          {24653, 0, RV_NULL}, {24659, 0, RV_NULL}, {24662, 0, RV_NULL}, {24665, 0, RV_NULL},
          {24641, 0, "60000"}, {24640, 0, "20000"}, {24639, 0, "40000"},
          {24644, 0, "70000"}, {24647, 0, "80000"},
          {24671, 0, "4000000"}, {24674, 0, "1000000"}, {24627, 0, "3000000"},
          {24667, 0, "2125000"}, {24669, 0, "4210000"}, {24678, 0, "210000"}}},
        {__LINE__, "form A with page 3 selected: land and buildings stay null",
         Join(Selected({"50"}), {{5, 0, "0"}, {7989, 0, "1"}}), {{24650, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Fs1500, ProposalsGiveWayToAnEntry)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9003, 9005, 9007, 9008, 9009, 9011});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "interest and dividends typed over", Join(kFormB, {{24637, 0, "4000", IDC_IC_INPUT},
                                                                       {24640, 0, "1000", IDC_IC_INPUT}}),
         {{24637, 0, "4000"}, {24636, 0, "6000"}, {24640, 0, "1000"}, {24639, 0, "49000"}},
         {{{{9008, 0, "30000"}, {7877, 0, "5"}}, {{24637, 0, "4000"}, {24636, 0, "26000"}, {24640, 0, "1000"}}},
          {{{24637, 0, RV_NULL, IDC_IC_CALC}}, {{24637, 0, "30000"}, {24636, 0, "0"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1500, SalarySplit)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9011});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "a third of the compensation abroad, cut toward zero",
         {{5, 0, "1"}, {9011, 0, "10000000"}, {24398, 0, "1000000"}, {24396, 0, "3000000"}},
         {{24674, 0, "3333333"}, {24676, 0, "3333333"}, {24677, 0, "6666667"}, {24627, 0, "6666667"},
          {24628, 0, "3333333"}},
         {{{{24396, 0, "0"}}, {{24674, 0, RV_NULL}, {24628, 0, RV_NULL}, {24627, 0, "10000000"}}},
          {{{24396, 0, RV_NULL}}, {{24674, 0, RV_NULL}, {24627, 0, "10000000"}}},
          {{{24396, 0, "7"}, {24398, 0, "-2"}, {9011, 0, "10"}}, {{24674, 0, "-2"}, {24627, 0, "12"}}}}},
        {__LINE__, "no salary income", {{5, 0, "1"}, {24398, 0, "1000000"}, {24396, 0, "3000000"}},
         {{24671, 0, RV_NULL}, {24674, 0, "0"}, {24627, 0, "0"}}},
    });
    // clang-format on
}

TEST_F(Fs1500, LandAndBuildingsByTheSelectedPages)
{
    const std::vector<RvCell> amounts = {{5, 0, "1"},      {7989, 0, "1"},   {8003, 0, "2"},   {8031, 0, "4"},
                                         {8067, 0, "8"},   {8103, 0, "16"},  {8201, 0, "100"}, {8211, 0, "200"},
                                         {8222, 0, "400"}, {8237, 0, "800"}, {8252, 0, "1600"}, {24649, 0, "10"}};
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "page 3", Join(Selected({"50"}), amounts), {{24650, 0, "31"}, {24648, 0, "21"}}},
        {__LINE__, "page 4 only", Join(Selected({"60"}), amounts), {{24650, 0, "3100"}, {24648, 0, "3090"}}},
        {__LINE__, "both: page 3 wins", Join(Selected({"60", "50"}), amounts), {{24650, 0, "31"}}},
        {__LINE__, "neither", amounts, {{24650, 0, RV_NULL}, {24648, 0, RV_NULL}, {24667, 0, "10"}}},
    });
    // clang-format on
}

TEST_F(Fs1500, ForeignSourceFlag)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9011});
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "only the salary line abroad",
         {{5, 0, "1"}, {9011, 0, "100"}, {24398, 0, "1"}, {24396, 0, "2"}},
         {{24628, 0, "50"}, {24680, 0, "FALSE"}},
         {{{{24664, 0, "1"}}, {{24680, 0, "TRUE"}}}, {{{24664, 0, RV_NULL}, {7877, 0, "0"}}, {{24680, 0, "TRUE"}}},
          {{{7877, 0, RV_NULL}}, {{24680, 0, "FALSE"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1500, YearLabel)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "Reiwa 5", {{10, 0, "20230615"}}, {{24626, 0, "令和5（2023）年"}}},
        {__LINE__, "Heisei 30", {{10, 0, "20180101"}}, {{24626, 0, "平成30（2018）年"}}},
    });
    // clang-format on
}

// The year label's bytes: the era's two kanji and the double-byte
// parentheses and year sign, in CP932.
TEST_F(Fs1500, YearLabelBytes)
{
    MakeFamilies({"FS"});
    std::string why;
    ASSERT_TRUE(SetValue({10, 0, "20230615"}, why)) << why;
    const std::string text = ValueText(24626, 0);
    EXPECT_EQ(text, "\x97\xDF\x98\x61" "5\x81\x69" "2023\x81\x6A\x94\x4E");
}

TEST_F(Fs1500, ExportedHelpersOverTheSheet)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {9003, 9007});
    MakeFamilies({"FS"}, {"RvFS_1500"});
    std::string why;
    ASSERT_TRUE(SetValue({5, 0, "1"}, why)) << why;
    ASSERT_TRUE(SetValue({9003, 0, "400"}, why)) << why;
    ASSERT_TRUE(SetValue({9007, 0, "50"}, why)) << why;
    RvxFS1500DataBackup();
    EXPECT_EQ(ValueText(24679, 0), "450");

    // A negative foreign-source total fails the check unless an override of
    // 0 or more stands in its place.
    EXPECT_EQ(RvxValidateSheetFS_1500(), 1);
    ASSERT_TRUE(SetValue({24631, 0, "-100"}, why)) << why;
    EXPECT_EQ(ValueText(24667, 0), "-100");
    EXPECT_EQ(RvxValidateSheetFS_1500(), 0);
    ASSERT_TRUE(SetValue({24668, 0, "0"}, why)) << why;
    EXPECT_EQ(RvxValidateSheetFS_1500(), 1);
    ASSERT_TRUE(SetValue({24668, 0, "-1"}, why)) << why;
    EXPECT_EQ(RvxValidateSheetFS_1500(), 0);
}

}  // namespace
