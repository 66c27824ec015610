// The special depreciation statements of disaster replacement assets under
// the two laws: scenarios worked out by hand from the statements' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z049ReplacementTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;
constexpr const char* T = "TRUE";

// The twins' depreciation amount, sum and remainder; the second statement's
// IDs lie 47 after the first's.
TEST_F(Z049ReplacementTest, DepreciationUnderBothLaws)
{
    // clang-format off
    Run({"SITE_Z049"}, {
        {__LINE__, "base 1,000,000 at 30 %: 300,000 in both",
         {{22193, 0, "1000000"}, {22194, 0, "30"}, {22240, 0, "1000000"}, {22241, 0, "30"}},
         {{22195, 0, "300000"}, {22242, 0, "300000"}, {22197, 0, "300000"}, {22244, 0, "300000"}}},
        {__LINE__, "percentage empty: 0 under the first law, null under the second",
         {{22193, 0, "1000000"}, {22240, 0, "1000000"}},
         {{22195, 0, "0"}, {22242, 0, N}}},
        {__LINE__, "base empty: the same split",
         {{22194, 0, "30"}, {22241, 0, "30"}},
         {{22195, 0, "0"}, {22242, 0, N}}},
        {__LINE__, "both empty: null in both", {{22163, 0, "asset"}, {22210, 0, "asset"}},
         {{22195, 0, N}, {22242, 0, N}, {22197, 0, N}, {22244, 0, N}}},
        {__LINE__, "a fractional result is rounded down",
         {{22193, 0, "333"}, {22194, 0, "12.5"}, {22240, 0, "333"}, {22241, 0, "12.5"}},
         {{22195, 0, "41"}, {22242, 0, "41"}}},
        {__LINE__, "an entered depreciation amount stays and the remainder takes it",
         {{22193, 0, "1000000"}, {22194, 0, "30"}, {22195, 0, "250000", 2}, {22196, 0, "50000"}},
         {{22195, 0, "250000"}, {22197, 0, "200000"}}},
        {__LINE__, "sums and remainders of two rows apart",
         {{22190, 0, "1"}, {22191, 0, "2"}, {22190, 1, "10"}, {22237, 1, "4"}, {22243, 1, "6"}},
         {{22192, 0, "3"}, {22192, 1, "10"}, {22239, 1, "4"}, {22239, 0, N}, {22244, 1, "-6"}}},
    });
    // clang-format on
}

// The first law's own marks are TRUE or null; the second law's generic flags
// follow the generic rule.
TEST_F(Z049ReplacementTest, MarksOfTheChoices)
{
    // clang-format off
    Run({"SITE_Z049"}, {
        {__LINE__, "choice 0: every mark of the row null",
         {{22163, 0, "asset"}},
         {{22160, 0, "0"}, {22161, 0, N}, {22162, 0, N}, {22184, 0, N}, {22185, 0, N}, {22186, 0, N}}},
        {__LINE__, "first choice 2, second choice 3",
         {{22160, 0, "2"}, {22183, 0, "3"}},
         {{22161, 0, N}, {22162, 0, T}, {22184, 0, N}, {22185, 0, N}, {22186, 0, T}}},
        {__LINE__, "a choice outside the marks", {{22183, 0, "4"}}, {{22184, 0, N}, {22185, 0, N}, {22186, 0, N}}},
        {__LINE__, "rows mark apart", {{22160, 0, "1"}, {22160, 1, "2"}},
         {{22161, 0, T}, {22162, 0, N}, {22161, 1, N}, {22162, 1, T}}},
        {__LINE__, "generic flags of the second law",
         {{22207, 0, "1"}, {22230, 0, "2"}},
         {{22208, 0, "1"}, {22209, 0, "0"}, {22231, 0, "0"}, {22232, 0, "1"}, {22233, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
