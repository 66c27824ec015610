// The share donation deduction statement: the figures of each page row,
// worked out by hand.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Z034DonationTest : public CRvKitTest {};

constexpr const char* N = RV_NULL;

TEST_F(Z034DonationTest, PageRowFigures)
{
    // clang-format off
    Run({"SITE_Z034"}, {
        {__LINE__, "an amount below 2,000 gives 0", {{21573, 0, "1500"}}, {{21574, 0, "0"}}},
        {__LINE__, "an amount above 2,000 less 2,000", {{21573, 0, "12000"}, {21576, 0, "2000"}},
         {{21574, 0, "10000"}, {21577, 0, "0"}}},
        {__LINE__, "no amount: null", {{21568, 0, RV_ROWS}}, {{21574, 0, N}, {21577, 0, N}, {21572, 0, N}, {21570, 0, N}}},
        {__LINE__, "40 %, rounded down", {{21571, 0, "1234567"}}, {{21572, 0, "493826"}}},
        {__LINE__, "40 % less 21569, at least 0, and the sum",
         {{21571, 0, "10000"}, {21568, 0, "1000"}, {21569, 0, "3000"}},
         {{21572, 0, "4000"}, {21575, 0, "1000"}, {21570, 0, "4000"}},
         {{{{21569, 0, "5000"}}, {{21575, 0, "0"}, {21570, 0, "6000"}}}}},
        {__LINE__, "block differences: both null, only the subtracted, a positive one",
         {{21588, 0, "10"}, {21593, 0, "50"}, {21594, 0, "20"}},
         {{21583, 0, N}, {21589, 0, "0"}, {21595, 0, "30"}}},
        {__LINE__, "two page rows apart",
         {{21573, 0, "5000"}, {21573, 1, "2500"}, {21581, 1, "9"}},
         {{21574, 0, "3000"}, {21574, 1, "500"}, {21583, 0, N}, {21583, 1, "9"}}},
    });
    // clang-format on
}

}  // namespace
