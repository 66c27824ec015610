// The lease transfer statement: scenarios worked out by hand from the
// statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z035LeaseTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

TEST_F(Z035LeaseTest, PageRowFigures)
{
    // clang-format off
    Run({"SITE_Z035"}, {
        {__LINE__, "20 % of the difference and the revenue less it",
         {{21607, 0, "1000000"}, {21608, 0, "600000"}}, {{21609, 0, "80000"}, {21612, 0, "920000"}}},
        {__LINE__, "both empty: both null", {{21606, 0, "page"}}, {{21609, 0, N}, {21612, 0, N}}},
        {__LINE__, "20 % rounded down", {{21607, 0, "1004"}}, {{21609, 0, "200"}, {21612, 0, "804"}}},
        {__LINE__, "a page row's sum from its own row",
         {{21610, 0, "5"}, {21613, 0, "5"}, {21613, 1, "7"}}, {{21615, 0, "10"}, {21615, 1, "7"}}},
    });
    // clang-format on
}

// The grand totals add one column of the page rows and one of the detail
// rows over all their rows.
TEST_F(Z035LeaseTest, GrandTotalsOverAllRows)
{
    // clang-format off
    Run({"SITE_Z035"}, {
        {__LINE__, "two detail rows and one page row",
         {{21633, 0, "100"}, {21636, 0, "50"}, {21633, 1, "10"}, {21610, 0, "5"}, {21613, 0, "5"}},
         {{21638, 0, "150"}, {21638, 1, "10"}, {21604, 0, "170"}}},
        {__LINE__, "the second total",
         {{21642, 0, "1"}, {21642, 2, "2"}, {21619, 0, "30"}, {21619, 1, "40"}},
         {{21605, 0, "73"}, {21604, 0, N}}},
        {__LINE__, "no rows: null", {}, {{21604, 0, N}, {21605, 0, N}}},
    });
    // clang-format on
}

TEST_F(Z035LeaseTest, DisableFlagOfTheSwitch)
{
    // clang-format off
    Run({"SITE_Z035"}, {
        {__LINE__, "switch 1", {{21602, 0, "1"}}, {{21603, 0, "FALSE"}}},
        {__LINE__, "switch 2", {{21602, 0, "2"}}, {{21603, 0, "TRUE"}}},
        {__LINE__, "no switch", {{21602, 0, N}}, {{21603, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
