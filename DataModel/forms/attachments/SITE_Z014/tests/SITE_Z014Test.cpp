// The extra and special depreciation statements and the machinery credit
// statement: scenarios worked out by hand from the statements' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z014DepreciationTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

// The three sums of an extra depreciation detail row, the last over the
// first.
TEST_F(Z014DepreciationTest, ExtraDepreciationRowSums)
{
    // clang-format off
    Run({"SITE_Z014"}, {
        {__LINE__, "an empty addend counts as 0, and the last sum takes the first",
         {{20995, 0, "100"}}, {{20997, 0, "100"}, {21004, 0, "100"}, {21001, 0, N}}},
        {__LINE__, "every operand empty: the sums stay empty",
         {{20980, 0, "machine"}}, {{20997, 0, N}, {21001, 0, N}, {21004, 0, N}}},
        {__LINE__, "all three sums",
         {{20995, 0, "100"}, {20996, 0, "20"}, {20999, 0, "7"}, {21000, 0, "8"}, {21002, 0, "1000"}},
         {{20997, 0, "120"}, {21001, 0, "15"}, {21004, 0, "1120"}},
         {{{{20996, 0, "30"}}, {{20997, 0, "130"}, {21004, 0, "1130"}}}}},
        {__LINE__, "each detail row from its own row",
         {{20995, 0, "100"}, {20995, 1, "5"}, {21002, 1, "10"}},
         {{20997, 0, "100"}, {21004, 0, "100"}, {20997, 1, "5"}, {21004, 1, "15"}}},
        {__LINE__, "a typed first sum is what the last sum adds",
         {{20995, 0, "100"}, {20997, 0, "400", 2}, {21002, 0, "1"}},
         {{20997, 0, "400"}, {21004, 0, "401"}}},
    });
    // clang-format on
}

// The special depreciation's sum and its difference, which is not floored.
TEST_F(Z014DepreciationTest, SpecialDepreciationRowFigures)
{
    // clang-format off
    Run({"SITE_Z014"}, {
        {__LINE__, "a difference below 0 stays negative",
         {{21212, 0, "50"}}, {{21213, 0, "-50"}, {21209, 0, N}}},
        {__LINE__, "sum and difference",
         {{21207, 0, "300"}, {21208, 0, "200"}, {21211, 0, "900"}, {21212, 0, "400"}},
         {{21209, 0, "500"}, {21213, 0, "500"}}},
        {__LINE__, "two detail rows apart",
         {{21211, 0, "10"}, {21211, 1, "70"}, {21212, 1, "20"}},
         {{21213, 0, "10"}, {21213, 1, "50"}}},
    });
    // clang-format on
}

// The machinery statement computes nothing: what is entered in its two lists
// stays as entered, row by row.
TEST_F(Z014DepreciationTest, MachineryStatementKeepsWhatIsEntered)
{
    // clang-format off
    Run({"SITE_Z014"}, {"RvSITE_Z01500_Meisai"}, {
        {__LINE__, "two rows of each list",
         {{21008, 0, "head"}, {21010, 0, "1000"}, {21011, 1, "lathe"}, {21024, 1, "250"},
          {21027, 0, "5"}, {21056, 1, "-3"}, {21062, 1, "note"}},
         {{21008, 0, "head"}, {21010, 0, "1000"}, {21010, 1, N}, {21011, 1, "lathe"}, {21024, 1, "250"},
          {21027, 0, "5"}, {21027, 1, N}, {21056, 1, "-3"}, {21062, 1, "note"}}},
    });
    // clang-format on
}

// The calculated figures of a detail row start calculated.
TEST_F(Z014DepreciationTest, RowSumsStartCalculated)
{
    MakeFamilies({"SITE_Z014"});
    ASSERT_EQ(CIDObject::zSetArraySize(21007, 1), 1);
    ASSERT_EQ(CIDObject::zSetArraySize(21219, 1), 1);
    ExpectModes({{__LINE__, 20997, 0, 3}, {__LINE__, 21001, 0, 3}, {__LINE__, 21004, 0, 3}, {__LINE__, 21209, 0, 3},
                 {__LINE__, 21213, 0, 3}});
}

}  // namespace
