// The forestry income and expenditure statement: its head copies, disable
// flag, row marks, derived row columns and column totals; scenarios worked
// out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z068ForestryTest : public CRvKitTest {
protected:
    // The basic information's printed address block is given by hand.
    Z068ForestryTest() { m_StandInFirst = {194, 195, 200, 201, 202}; }
};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

TEST_F(Z068ForestryTest, HeadCopiesAndDisableFlag)
{
    // clang-format off
    Run({"SITE_Z06800"}, {
        {__LINE__, "each part copied",
         {{194, 0, "長野県"}, {195, 0, "松本市"}, {200, 0, "0263"}, {201, 0, "11"}, {202, 0, "2233"}},
         {{23965, 0, "長野県"}, {23966, 0, "松本市"}, {23967, 0, "0263"}, {23968, 0, "11"}, {23969, 0, "2233"}}},
        {__LINE__, "switch empty: disabled", {}, {{23964, 0, T}}},
        {__LINE__, "switch 0: disabled", {{23963, 0, "0"}}, {{23964, 0, T}}},
        {__LINE__, "switch 2: disabled", {{23963, 0, "2"}}, {{23964, 0, T}}},
        {__LINE__, "switch 1: enabled", {{23963, 0, "1"}}, {{23964, 0, "FALSE"}}},
    });
    // clang-format on
}

// 24016 = B + C, 24017 = A - 24016 as it stands, 24022 = 24019 + 24020 +
// 24021; the totals sum their column over every row.
TEST_F(Z068ForestryTest, DerivedColumnsAndTotals)
{
    // clang-format off
    Run({"SITE_Z06800"}, {
        {__LINE__, "only column A",
         {{24013, 0, "1000"}},
         {{24016, 0, N}, {24017, 0, "1000"}, {23970, 0, "1000"}, {23973, 0, N}, {23974, 0, "1000"}}},
        {__LINE__, "B + C above A: negative, not floored",
         {{24013, 0, "100"}, {24014, 0, "80"}, {24015, 0, "50"}},
         {{24016, 0, "130"}, {24017, 0, "-30"}, {23971, 0, "80"}, {23972, 0, "50"}, {23973, 0, "130"}, {23974, 0, "-30"}}},
        {__LINE__, "the three-column sum empty, then one entered",
         {{24018, 0, "5"}}, {{24022, 0, N}, {23979, 0, N}, {23975, 0, "5"}},
         {{{{24020, 0, "40"}}, {{24022, 0, "40"}, {23977, 0, "40"}, {23979, 0, "40"}}}}},
        {__LINE__, "24016 entered in one row changes that row's 24017 and the total",
         {{24013, 0, "1000"}, {24014, 0, "80"}, {24015, 0, "50"}, {24013, 1, "2000"}, {24014, 1, "10"}},
         {{24016, 1, "10"}, {23973, 0, "140"}},
         {{{{24016, 1, "500", IDC_IC_INPUT}},
           {{24016, 1, "500"}, {24017, 1, "1500"}, {24017, 0, "870"}, {23973, 0, "630"}, {23974, 0, "2370"}}}}},
        {__LINE__, "the other totals over two rows",
         {{24023, 0, "1"}, {24023, 1, "2"}, {24025, 0, "10"}, {24025, 1, "20"}, {24026, 1, "3"}, {24027, 0, "99"},
          {24029, 0, "7"}, {24030, 1, "-4"}, {24021, 1, "6"}},
         {{23980, 0, "3"}, {23982, 0, "30"}, {23983, 0, "3"}, {23984, 0, "7"}, {23985, 0, "-4"},
          {23978, 0, "6"}, {23979, 0, "6"}, {23976, 0, N}}},
        {__LINE__, "no amounts: every total null",
         {{23991, 0, "row"}},
         {{23970, 0, N}, {23974, 0, N}, {23980, 0, N}, {23982, 0, N}, {23985, 0, N}}},
        {__LINE__, "a total typed over stays",
         {{24013, 0, "5"}}, {{23970, 0, "5"}},
         {{{{23970, 0, "9", IDC_IC_INPUT}, {24013, 1, "6"}}, {{23970, 0, "9"}}}}},
    });
    // clang-format on
}

// The row marks are TRUE or null, the choice read as a whole number.
TEST_F(Z068ForestryTest, MarksOfARow)
{
    // clang-format off
    Run({"SITE_Z06800"}, {
        {__LINE__, "choice at its initial 0", {{23991, 0, "row"}}, {{23994, 0, "0"}, {23995, 0, N}, {23996, 0, N}}},
        {__LINE__, "choice 1", {{23994, 0, "1"}}, {{23995, 0, T}, {23996, 0, N}}},
        {__LINE__, "choice 2", {{23994, 0, "2"}}, {{23995, 0, N}, {23996, 0, T}}},
        {__LINE__, "choice 3", {{23994, 0, "3"}}, {{23995, 0, N}, {23996, 0, N}}},
        {__LINE__, "choice 2.5 read as 2", {{23994, 0, "2.5"}}, {{23995, 0, N}, {23996, 0, T}}},
        {__LINE__, "rows mark apart", {{23994, 0, "2"}, {23994, 1, "1"}},
         {{23996, 0, T}, {23995, 0, N}, {23995, 1, T}, {23996, 1, N}}},
    });
    // clang-format on
}

TEST_F(Z068ForestryTest, RowDatesOfANewRow)
{
    MakeFamilies({"SITE_Z06800"});
    const int before = CIDObject::zGetArraySize(24033);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(24033), nullptr);
    CIDObject::zCalcAll();
    for (int date : {24003, 24008})
        for (int id = date; id <= date + 4; ++id) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
            EXPECT_NE(CIDObject::zGetIDObject(id, before), nullptr) << id;
        }
}

TEST_F(Z068ForestryTest, DatesKeepToTheirRowAndParts)
{
    // clang-format off
    Run({"SITE_Z06800"}, {
        {__LINE__, "the two dates of a row",
         {{24003, 1, "20231130"}, {24008, 1, "19950101"}},
         {{24004, 1, "5"}, {24005, 1, "5"}, {24006, 1, "11"}, {24007, 1, "30"},
          {24009, 1, "4"}, {24010, 1, "7"}, {24011, 1, "1"}, {24012, 1, "1"}, {24003, 0, N}}},
    });
    // clang-format on
}

}  // namespace
