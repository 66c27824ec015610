// The 2014 statement of inheritance tax added to the acquisition cost and
// its calculation sheet: scenarios worked out by hand from the statement's
// rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z05800InheritanceTest : public CRvKitTest {
protected:
    // The printed address block of the basic information, given by hand.
    Z05800InheritanceTest() { m_StandInFirst = {194, 195}; }
};

// The single tables, so that the plain items no rule reads exist as in an opened record.
const std::vector<std::string> kModels = {"RvSITE_Z05800", "RvSITE_Z058F0"};

constexpr const char* N = RV_NULL;

// The page addition: (23110 - 23111) x 23113 / 23112, cut toward zero once
// at the end; null without a divisor. The net addition subtracts 23115.
TEST_F(Z05800InheritanceTest, PageAddition)
{
    // clang-format off
    Run({"SITE_Z05800"}, kModels, {
        {__LINE__, "800,000 x 10,000,000 / 50,000,000",
         {{23110, 0, "1000000"}, {23111, 0, "200000"}, {23112, 0, "50000000"}, {23113, 0, "10000000"}},
         {{23114, 0, "160000"}, {23116, 0, "160000"}}},
        {__LINE__, "no divisor: no addition, the net is minus 23115",
         {{23110, 0, "1000000"}, {23113, 0, "10000000"}, {23115, 0, "30000"}},
         {{23114, 0, N}, {23116, 0, "-30000"}}},
        {__LINE__, "divisor 0 and nothing to subtract: both null",
         {{23110, 0, "1000000"}, {23112, 0, "0"}, {23113, 0, "10000000"}},
         {{23114, 0, N}, {23116, 0, N}}},
        {__LINE__, "an empty difference counts as 0",
         {{23112, 0, "50000000"}, {23113, 0, "10000000"}},
         {{23114, 0, "0"}, {23116, 0, "0"}}},
        {__LINE__, "the product comes before the division: exactly 1,000,000",
         {{23110, 0, "3000000"}, {23112, 0, "30000000"}, {23113, 0, "10000000"}},
         {{23114, 0, "1000000"}}},
        {__LINE__, "100 / 3 is cut to 33",
         {{23110, 0, "100"}, {23112, 0, "3"}, {23113, 0, "1"}}, {{23114, 0, "33"}}},
        {__LINE__, "a negative difference is cut toward zero: -33",
         {{23111, 0, "100"}, {23112, 0, "3"}, {23113, 0, "1"}}, {{23114, 0, "-33"}, {23116, 0, "-33"}}},
        {__LINE__, "pages apart; a typed addition feeds the net",
         {{23110, 1, "100"}, {23112, 1, "1"}, {23113, 1, "2"}, {23114, 0, "500", IDC_IC_INPUT}, {23115, 0, "100"}},
         {{23114, 1, "200"}, {23116, 1, "200"}, {23114, 0, "500"}, {23116, 0, "400"}}},
    });
    // clang-format on
}

// An other-asset row takes the tax of the page it is printed on (row r on
// page r / 3): 23118 x 23140 / 23117 of that page, product first.
TEST_F(Z05800InheritanceTest, OtherAssetRowsByTheirPage)
{
    // clang-format off
    Run({"SITE_Z05800"}, kModels, {
        {__LINE__, "row 3 reads page row 1, row 2 page row 0",
         {{23117, 0, "3000000"}, {23118, 0, "300000"}, {23117, 1, "6000000"}, {23118, 1, "900000"},
          {23140, 2, "1000000"}, {23140, 3, "2000000"}},
         {{23144, 2, "100000"}, {23144, 3, "300000"}, {23144, 0, N}, {23144, 1, N}}},
        {__LINE__, "an empty amount gives null, 0 gives 0",
         {{23117, 0, "3000000"}, {23118, 0, "300000"}, {23142, 0, "5"}, {23140, 1, "0"}},
         {{23144, 0, N}, {23144, 1, "0"}}},
        {__LINE__, "no page row 1: row 3 stays null",
         {{23117, 0, "3000000"}, {23118, 0, "300000"}, {23140, 3, "2000000"}},
         {{23144, 3, N}}},
        {__LINE__, "divisor of the page empty or 0: null",
         {{23118, 0, "300000"}, {23117, 1, "0"}, {23118, 1, "300000"}, {23140, 0, "1000000"},
          {23140, 3, "1000000"}},
         {{23144, 0, N}, {23144, 3, N}}},
        {__LINE__, "product first: 3,000,000 x 10,000,000 / 30,000,000 is exactly 1,000,000",
         {{23117, 0, "30000000"}, {23118, 0, "3000000"}, {23140, 0, "10000000"}},
         {{23144, 0, "1000000"}}},
        {__LINE__, "cut toward zero: 100 x 1 / 3",
         {{23117, 0, "3"}, {23118, 0, "100"}, {23140, 0, "1"}}, {{23144, 0, "33"}}},
    });
    // clang-format on
}

// The switch, the address copies and the land rows' own transfer date.
TEST_F(Z05800InheritanceTest, HeadAndLandRows)
{
    // clang-format off
    Run({"SITE_Z05800"}, kModels, {
        {__LINE__, "switch empty: TRUE; the address empty: null",
         {{23091, 0, "x"}}, {{23094, 0, "TRUE"}, {23095, 0, N}, {23096, 0, N}}},
        {__LINE__, "switch 1: FALSE", {{23093, 0, "1"}}, {{23094, 0, "FALSE"}}},
        {__LINE__, "switch 2: TRUE", {{23093, 0, "2"}}, {{23094, 0, "TRUE"}}},
        {__LINE__, "the address lines of the basic information",
         {{194, 0, "東京都千代田区"}, {195, 0, "1-2-3"}},
         {{23095, 0, "東京都千代田区"}, {23096, 0, "1-2-3"}}},
        {__LINE__, "the head dates keep to their parts",
         {{23099, 0, "20220315"}, {23105, 0, "5"}, {23106, 0, "6"}, {23107, 0, "7"}, {23108, 0, "8"}},
         {{23101, 0, "4"}, {23102, 0, "3"}, {23103, 0, "15"}, {23104, 0, "20240708"}}},
        {__LINE__, "transfer date of land row 1 spreads over its own parts",
         {{23125, 1, "20220315"}, {23130, 0, "1"}},
         {{23126, 1, "5"}, {23127, 1, "4"}, {23128, 1, "3"}, {23129, 1, "15"}, {23125, 0, N}, {23127, 0, N}}},
    });
    // clang-format on
}

// A new land row brings its own date and parts; the era name is of the
// two-kanji form.
TEST_F(Z05800InheritanceTest, NewLandRowBringsItsDate)
{
    MakeFamilies({"SITE_Z05800"});
    const int before = CIDObject::zGetArraySize(23125);
    ASSERT_GE(before, 0);
    ASSERT_NE(CIDObject::zAddIDObject(23132), nullptr);
    CIDObject::zCalcAll();
    for (int id = 23125; id <= 23129; ++id) {
        EXPECT_EQ(CIDObject::zGetArraySize(id), before + 1) << id;
        EXPECT_NE(CIDObject::zGetIDObject(id, before), nullptr) << id;
    }
    ASSERT_TRUE(CIDObject::zSetDateValue(23125, before, CCmxIsValueFmDate(2022, 3, 15)));
    CIDObject::zCalcAll();
    EXPECT_STREQ(CIDObject::zGetStringValue(23126, before).GetString(), "令和");
}

// The calculation sheet: three sums and the difference of the second and
// third, floored at 0 (null stays null).
TEST_F(Z05800InheritanceTest, CalculationSheet)
{
    // clang-format off
    Run({"SITE_Z05800"}, kModels, {
        {__LINE__, "the sums",
         {{23149, 0, "1"}, {23150, 0, "2"}, {23151, 0, "3"}, {23152, 0, "4"}, {23154, 0, "300"}, {23155, 0, "20"},
          {23157, 0, "1"}, {23158, 0, "2"}, {23159, 0, "3"}, {23160, 0, "4"}, {23161, 0, "5"}},
         {{23153, 0, "10"}, {23156, 0, "320"}, {23162, 0, "15"}, {23163, 0, "305"}}},
        {__LINE__, "100 - 250 is floored at 0",
         {{23154, 0, "60"}, {23155, 0, "40"}, {23157, 0, "250"}},
         {{23156, 0, "100"}, {23162, 0, "250"}, {23163, 0, "0"}}},
        {__LINE__, "both empty: null", {{23147, 0, "x"}}, {{23153, 0, N}, {23156, 0, N}, {23162, 0, N}, {23163, 0, N}}},
        {__LINE__, "23156 empty, 23162 -50: 50", {{23157, 0, "-50"}}, {{23156, 0, N}, {23163, 0, "50"}}},
    });
    // clang-format on
}

}  // namespace
