// The exploration and the disaster-prevention reserve statements: scenarios
// worked out by hand from the statements' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z018ReservesTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

// The 12 % amount, the floored differences, the remainder and its half, the
// two sums.
TEST_F(Z018ReservesTest, ExplorationReserveFigures)
{
    // clang-format off
    Run({"SITE_Z018"}, {
        {__LINE__, "12 % of the base", {{21143, 0, "1000000"}}, {{21144, 0, "120000"}}},
        {__LINE__, "12 % rounded down to whole units", {{21143, 0, "1234"}}, {{21144, 0, "148"}}},
        {__LINE__, "no base: no 12 % amount", {}, {{21144, 0, N}}},
        {__LINE__, "a difference below 0 is floored; the remainder takes the floor",
         {{21145, 0, "1000"}, {21146, 0, "300"}, {21147, 0, "500"}},
         {{21148, 0, "0"}, {21149, 0, "1000"}, {21150, 0, "500"}}},
        {__LINE__, "a positive difference is taken off",
         {{21145, 0, "1000"}, {21146, 0, "500"}, {21147, 0, "200"}},
         {{21148, 0, "300"}, {21149, 0, "700"}, {21150, 0, "350"}}},
        {__LINE__, "half of an odd remainder rounds down",
         {{21149, 0, "1001", 2}}, {{21150, 0, "500"}}},
        {__LINE__, "everything empty: the chain stays empty",
         {}, {{21148, 0, N}, {21149, 0, N}, {21150, 0, N}, {21160, 0, N}, {21168, 0, N}, {21171, 0, N}}},
        {__LINE__, "only the subtracted amount: floored to 0",
         {{21159, 0, "10"}}, {{21160, 0, "0"}}},
        {__LINE__, "second floored difference",
         {{21158, 0, "80"}, {21159, 0, "30"}}, {{21160, 0, "50"}}},
        {__LINE__, "the two sums, an empty addend counting 0",
         {{21166, 0, "100"}, {21167, 0, "25"}, {21170, 0, "7"}},
         {{21168, 0, "125"}, {21171, 0, "7"}}},
        {__LINE__, "an amount typed over a calculated one is kept and read on",
         {{21143, 0, "1000000"}, {21144, 0, "99", 2}, {21145, 0, "500"}, {21148, 0, "200", 2}},
         {{21144, 0, "99"}, {21148, 0, "200"}, {21149, 0, "300"}, {21150, 0, "150"}}},
    });
    // clang-format on
}

// The calculated figures start calculated.
TEST_F(Z018ReservesTest, CalculatedFiguresStartCalculated)
{
    MakeFamilies({"SITE_Z018"});
    ExpectModes({{__LINE__, 21144, 0, 3}, {__LINE__, 21148, 0, 3}, {__LINE__, 21149, 0, 3}, {__LINE__, 21150, 0, 3},
                 {__LINE__, 21160, 0, 3}, {__LINE__, 21168, 0, 3}, {__LINE__, 21171, 0, 3}});
}

// Each page row of the disaster-prevention reserve computes from its own row.
TEST_F(Z018ReservesTest, DisasterPreventionPageRowsKeepToTheirRow)
{
    // clang-format off
    Run({"SITE_Z018"}, {
        {__LINE__, "two page rows",
         {{21284, 0, "500"}, {21285, 0, "800"}, {21288, 0, "500"}, {21289, 0, "800"}, {21294, 0, "1"},
          {21295, 0, "2"},
          {21284, 1, "900"}, {21285, 1, "100"}, {21288, 1, "900"}, {21289, 1, "100"}, {21295, 1, "40"}},
         {{21286, 0, "-300"}, {21290, 0, "0"}, {21296, 0, "3"},
          {21286, 1, "800"}, {21290, 1, "800"}, {21296, 1, "40"}}},
        {__LINE__, "a page row without amounts stays empty beside a filled one",
         {{21284, 0, "5"}, {21267, 1, "page 2"}},
         {{21286, 0, "5"}, {21290, 0, N}, {21286, 1, N}, {21290, 1, N}, {21296, 1, N}}},
        {__LINE__, "only the subtracted amount: a plain difference goes below 0, the floored one not",
         {{21285, 0, "70"}, {21289, 0, "70"}},
         {{21286, 0, "-70"}, {21290, 0, "0"}}},
    });
    // clang-format on
}

// The era names: the two-kanji form on the exploration reserve, the
// one-kanji form in the page rows of the disaster-prevention reserve.
TEST_F(Z018ReservesTest, EraNamesOfTheDates)
{
    Run({"SITE_Z018"}, {{__LINE__, "a date of each statement",
                         {{21153, 0, "20220315"}, {21268, 0, "20220315"}},
                         {{21154, 0, "5"}, {21155, 0, "4"}, {21269, 0, "5"}, {21270, 0, "4"}}}});
    EXPECT_STREQ(CIDObject::zGetStringValue(21154, 0).GetString(), "令和");
    EXPECT_STREQ(CIDObject::zGetStringValue(21269, 0).GetString(), "令");
}

}  // namespace
