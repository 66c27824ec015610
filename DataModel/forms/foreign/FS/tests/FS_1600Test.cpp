// Page 1 of the foreign tax credit and its detail rows: the comparison of
// the totals A and B, the three preceding years, the set-off of the excess
// oldest first, and the detail rows with their choices, separate-sheet
// totals, flags, twins and era view. Scenarios worked out by hand from the
// page's and the rows' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

// The page's comparison and set-off with the totals A (24683) and B (24684)
// given by hand.
class Fs1600Page : public CRvKitTest {
protected:
    Fs1600Page() { m_StandInFirst = {24683, 24684}; }
};

class Fs1600Rows : public CRvKitTest {};

TEST_F(Fs1600Page, ComparisonOfAAndB)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "A above B: the net foreign tax", {{24683, 0, "500000"}, {24684, 0, "200000"}},
         {{24685, 0, "500000"}, {24686, 0, "200000"}, {24687, 0, "300000"},
          {24688, 0, RV_NULL}, {24689, 0, RV_NULL}, {24690, 0, RV_NULL}}},
        {__LINE__, "A equal to B: a difference of 0 is not negative",
         {{24683, 0, "100000"}, {24684, 0, "100000"}},
         {{24685, 0, "100000"}, {24686, 0, "100000"}, {24687, 0, "0"},
          {24688, 0, RV_NULL}, {24689, 0, RV_NULL}, {24690, 0, RV_NULL}}},
        {__LINE__, "A null: the excess of the reductions", {{24684, 0, "50000"}},
         {{24685, 0, RV_NULL}, {24686, 0, RV_NULL}, {24687, 0, RV_NULL},
          {24688, 0, "50000"}, {24689, 0, RV_NULL}, {24690, 0, "50000"}}},
        {__LINE__, "both null: every line null", {},
         {{24685, 0, RV_NULL}, {24686, 0, RV_NULL}, {24687, 0, RV_NULL},
          {24688, 0, RV_NULL}, {24689, 0, RV_NULL}, {24690, 0, RV_NULL}}},
        {__LINE__, "B null: the net foreign tax is A", {{24683, 0, "70000"}},
         {{24685, 0, "70000"}, {24686, 0, RV_NULL}, {24687, 0, "70000"}, {24690, 0, RV_NULL}}},
        {__LINE__, "A below B", {{24683, 0, "30000"}, {24684, 0, "80000"}},
         {{24685, 0, RV_NULL}, {24687, 0, RV_NULL}, {24688, 0, "80000"}, {24689, 0, "30000"},
          {24690, 0, "50000"}}},
    });
    // clang-format on
}

TEST_F(Fs1600Page, SetOffOldestFirst)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "an excess of 250,000 against three years of 100,000",
         {{24684, 0, "250000"}, {24706, 0, "100000"}, {24709, 0, "100000"}, {24712, 0, "100000"}},
         {{24707, 0, "100000"}, {24710, 0, "100000"}, {24713, 0, "50000"},
          {24708, 0, "0"}, {24711, 0, "0"}, {24714, 0, "50000"},
          {24715, 0, "250000"}, {24716, 0, "250000"}, {24717, 0, "250000"}, {24718, 0, "0"}}},
        {__LINE__, "only the second year carried",
         {{24684, 0, "250000"}, {24709, 0, "80000"}},
         {{24707, 0, RV_NULL}, {24710, 0, "80000"}, {24713, 0, RV_NULL},
          {24708, 0, RV_NULL}, {24711, 0, "0"}, {24714, 0, RV_NULL},
          {24715, 0, "80000"}, {24718, 0, "170000"}}},
        {__LINE__, "an excess of 50,000: the oldest year takes it all",
         {{24684, 0, "50000"}, {24706, 0, "100000"}, {24709, 0, "100000"}},
         {{24707, 0, "50000"}, {24710, 0, "0"}, {24713, 0, RV_NULL},
          {24708, 0, "50000"}, {24711, 0, "100000"}, {24714, 0, RV_NULL},
          {24715, 0, "50000"}, {24718, 0, "0"}}},
        {__LINE__, "no excess: nothing set off, the amount carried is left",
         {{24683, 0, "500000"}, {24684, 0, "200000"}, {24706, 0, "100000"}},
         {{24707, 0, RV_NULL}, {24710, 0, RV_NULL}, {24713, 0, RV_NULL},
          {24708, 0, "100000"}, {24711, 0, RV_NULL}, {24714, 0, RV_NULL},
          {24715, 0, RV_NULL}, {24716, 0, RV_NULL}, {24718, 0, RV_NULL}},
         {{{{24683, 0, RV_NULL}}, {{24707, 0, "100000"}, {24708, 0, "0"}, {24718, 0, "100000"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1600Page, ThePrecedingYears)
{
    // clang-format off
    Run({"FS"}, {"RvFS_1600"}, {
        {__LINE__, "a return of 2024", {{10, 0, "20240315"}},
         {{24691, 0, "20210101"}, {24692, 0, "5"}, {24693, 0, "3"}, {24694, 0, "1"}, {24695, 0, "1"},
          {24696, 0, "20220101"}, {24697, 0, "5"}, {24698, 0, "4"},
          {24701, 0, "20230101"}, {24702, 0, "5"}, {24703, 0, "5"}},
         {{{{10, 0, RV_NULL}},
           {{24691, 0, RV_NULL}, {24696, 0, RV_NULL}, {24701, 0, RV_NULL}, {24692, 0, RV_NULL},
            {24693, 0, RV_NULL}}}}},
        {__LINE__, "a return of 2022: the third year is Reiwa 1, not Heisei 31", {{10, 0, "20221231"}},
         {{24691, 0, "20190101"}, {24692, 0, "5"}, {24693, 0, "1"},
          {24696, 0, "20200101"}, {24698, 0, "2"}, {24701, 0, "20210101"}, {24703, 0, "3"}}},
        {__LINE__, "a return of 2020: the third year is Heisei 29", {{10, 0, "20200601"}},
         {{24691, 0, "20170101"}, {24692, 0, "4"}, {24693, 0, "29"}, {24697, 0, "4"}, {24698, 0, "30"}}},
    });
    // clang-format on
}

// Five first rows whose foreign tax is entered.
const std::vector<RvCell> kFiveTaxes = {{24754, 0, "10000"}, {24754, 1, "20000"}, {24754, 2, "30000"},
                                        {24754, 3, "40000"}, {24754, 4, "50000"}};

TEST_F(Fs1600Rows, TotalsAndFlagsByTheChoice)
{
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "all rows on the sheet", Join(kFiveTaxes, {{24719, 0, "0"}}),
         {{24755, 0, "10000"}, {24755, 4, "50000"}, {24683, 0, "150000"}, {24722, 0, "90000"},
          {24756, 0, "FALSE"}, {24757, 0, "FALSE"}, {24758, 0, "FALSE"}, {24724, 0, RV_NULL}}},
        {__LINE__, "from the fourth row on a separate sheet", Join(kFiveTaxes, {{24719, 0, "1"}}),
         {{24683, 0, "150000"}, {24722, 0, "90000"},
          {24756, 0, "FALSE"}, {24757, 0, "FALSE"}, {24758, 0, "TRUE"}}},
        {__LINE__, "all rows on a separate sheet", Join(kFiveTaxes, {{24719, 0, "2"}}),
         {{24683, 0, "150000"}, {24722, 0, "90000"},
          {24756, 0, "TRUE"}, {24757, 0, "TRUE"}, {24758, 0, "FALSE"}}},
        {__LINE__, "an empty choice", Join(kFiveTaxes, {{24719, 0, RV_NULL}}),
         {{24756, 0, "FALSE"}, {24757, 0, "FALSE"}, {24758, 0, "FALSE"}}},
        {__LINE__, "the first totalled amount and its totals",
         {{24750, 0, "1"}, {24750, 1, "2"}, {24750, 2, "3"}, {24750, 3, "4"}, {24750, 4, "5"}},
         {{24751, 2, "3"}, {24682, 0, "15"}, {24721, 0, "9"}, {24683, 0, RV_NULL}}},
        {__LINE__, "no row from the fourth on: the separate-sheet total is null",
         {{24754, 0, "10000"}, {24754, 2, "30000"}},
         {{24683, 0, "40000"}, {24722, 0, RV_NULL}}},
        {__LINE__, "the second rows and their choice",
         {{24794, 0, "100"}, {24794, 1, "200"}, {24794, 2, "300"}, {24794, 3, "400"}, {24720, 0, "2"}},
         {{24795, 3, "400"}, {24684, 0, "1000"}, {24723, 0, "400"},
          {24796, 0, "TRUE"}, {24797, 0, "TRUE"}, {24798, 0, "FALSE"}},
         {{{{24720, 0, "1"}}, {{24796, 0, "FALSE"}, {24797, 0, "FALSE"}, {24798, 0, "TRUE"}}}}},
    });
    // clang-format on
}

TEST_F(Fs1600Rows, TheRowOfTheSeparateSheetTotal)
{
    const std::vector<RvCell> rowZeroCalculates = {{24724, 0, RV_NULL, IDC_IC_CALC},
                                                   {24754, 0, RV_NULL, IDC_IC_CALC}};
    // clang-format off
    Run({"FS"}, {
        {__LINE__, "code 1: the mark and the separate-sheet total; the twin keeps the entry",
         Join({kFiveTaxes, {{24719, 0, "1"}}, rowZeroCalculates}),
         {{24724, 0, "別紙合計"}, {24754, 0, "90000"}, {24755, 0, "10000"}, {24683, 0, "150000"},
          {24722, 0, "90000"}, {24724, 1, RV_NULL}, {24754, 1, "20000"}},
         {{{Refused(24754, 0, "99999")},
           {{24754, 0, "90000"}, {24755, 0, "99999"}, {24683, 0, "239999"}, {24722, 0, "90000"}}},
          {{Refused(24754, 0, "10000"), {24754, 4, "60000"}},
           {{24754, 0, "100000"}, {24755, 4, "60000"}, {24722, 0, "100000"}, {24683, 0, "160000"}}}}},
        {__LINE__, "code 2: the reference mark and no amount",
         Join({kFiveTaxes, {{24719, 0, "2"}}, rowZeroCalculates}),
         {{24724, 0, "【別紙参照】"}, {24754, 0, RV_NULL}, {24755, 0, "10000"}, {24683, 0, "150000"}}},
        {__LINE__, "code 0: a calculating row is empty",
         Join({kFiveTaxes, {{24719, 0, "0"}, {24725, 0, "tax office"}, {24749, 0, "7"}}, rowZeroCalculates,
               {{24725, 0, RV_NULL, IDC_IC_CALC}, {24749, 0, RV_NULL, IDC_IC_CALC}}}),
         {{24724, 0, RV_NULL}, {24754, 0, RV_NULL}, {24725, 0, RV_NULL}, {24749, 0, RV_NULL},
          {24755, 0, "10000"}}},
        {__LINE__, "a second row in calculation shows the reduction total",
         {{24794, 0, "100"}, {24794, 3, "400"}, {24794, 4, "500"}, {24720, 0, "1"},
          {24761, 1, RV_NULL, IDC_IC_CALC}, {24794, 1, RV_NULL, IDC_IC_CALC}},
         {{24761, 1, "別紙合計"}, {24794, 1, "900"}, {24795, 1, RV_NULL}, {24684, 0, "1000"}}},
    });
    // clang-format on
}

TEST_F(Fs1600Rows, RowItemsStartAsFixedEntries)
{
    MakeFamilies({"FS"});
    std::string why;
    ASSERT_TRUE(SetValue({24760, 0, RV_ROWS}, why)) << why;
    ASSERT_TRUE(SetValue({24800, 0, RV_ROWS}, why)) << why;
    ExpectModes({{__LINE__, 24724, 0, 1}, {__LINE__, 24725, 0, 1}, {__LINE__, 24727, 0, 1}, {__LINE__, 24749, 0, 1},
                 {__LINE__, 24750, 0, 1}, {__LINE__, 24754, 0, 1}, {__LINE__, 24761, 0, 1}, {__LINE__, 24780, 0, 1},
                 {__LINE__, 24794, 0, 1}, {__LINE__, 24785, 0, -1}, {__LINE__, 24751, 0, -1}});
}

std::string TextOf(int id, int row)
{
    const CCmxIsValueString v = CIDObject::zGetStringValue(id, row);
    return v.IsNull() ? "<null>" : std::string(v.GetString());
}

TEST_F(Fs1600Rows, TheEraViewOfADate)
{
    MakeFamilies({"FS"});
    std::string why;
    ASSERT_TRUE(SetValue({24780, 0, "20190315"}, why)) << why;
    EXPECT_EQ(ValueText(24785, 0), "5");
    EXPECT_EQ(ValueText(24786, 0), "1");
    EXPECT_EQ(TextOf(24785, 0), "\x97\xDF\x98\x61");  // 令和 in CP932

    ASSERT_TRUE(SetValue({24780, 0, "20181231"}, why)) << why;
    EXPECT_EQ(ValueText(24785, 0), "4");
    EXPECT_EQ(ValueText(24786, 0), "30");
    EXPECT_EQ(TextOf(24785, 0), "\x95\xBD\x90\xAC");  // 平成

    ASSERT_TRUE(SetValue({24780, 0, RV_NULL}, why)) << why;
    EXPECT_EQ(ValueText(24785, 0), "<null>");
    EXPECT_EQ(ValueText(24786, 0), "<null>");
    const CCmxIsValueString empty = CIDObject::zGetStringValue(24785, 0);
    EXPECT_TRUE(empty.IsNull() || std::string(empty.GetString()).empty());
}

// A row date and its parts stay on their row, also when a row is added to a
// table loaded with rows: each row's date shows in the parts of its own row,
// and a new row's date leaves the dates of the rows above it alone.
TEST_F(Fs1600Rows, RowDatesKeepTheirPartsOnTheirRow)
{
    // clang-format off
    RunLoaded({"FS"}, {"RvFS_1600_Meisai1", "RvFS_1600_Meisai2"}, {{24759, 2}, {24799, 1}}, {
        {__LINE__, "two loaded rows and a third added",
         {{24727, 0, "20240105"}, {24727, 1, "20220101"}, {24727, 2, "20230309"}},
         {{24727, 0, "20240105"}, {24728, 0, "5"}, {24729, 0, "6"}, {24730, 0, "1"}, {24731, 0, "5"},
          {24727, 1, "20220101"}, {24729, 1, "4"},
          {24727, 2, "20230309"}, {24729, 2, "5"}, {24730, 2, "3"}, {24731, 2, "9"}},
         {{{{24730, 1, "7"}}, {{24727, 1, "20220701"}, {24727, 0, "20240105"}, {24727, 2, "20230309"}}}}},
        // The date's own parts keep the calendar's era (Heisei 31); the views
        // take the first months of 2019 as Reiwa 1.
        {__LINE__, "a second row's era view follows its own date",
         {{24780, 0, "20190315"}, {24780, 1, "20181231"}},
         {{24785, 0, "5"}, {24786, 0, "1"}, {24782, 0, "31"}, {24785, 1, "4"}, {24786, 1, "30"}, {24782, 1, "30"}}},
    });
    // clang-format on
}

}  // namespace
