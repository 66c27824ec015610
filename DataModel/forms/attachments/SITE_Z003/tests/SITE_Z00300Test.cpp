// The beef cattle sale tax statement, worked out by hand from its rules: the
// differences, the floored difference, the 5 % tax in whole yen and the total.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class BeefCattleStatement : public CRvKitTest {};

TEST_F(BeefCattleStatement, DifferencesTaxAndTotal)
{
    // clang-format off
    Run({"SITE_Z003"}, {
        {__LINE__, "all inputs empty: every calculated item is null", {},
         {{20393, 0, RV_NULL}, {20394, 0, RV_NULL}, {20395, 0, RV_NULL}, {20396, 0, RV_NULL}, {20399, 0, RV_NULL},
          {20402, 0, RV_NULL}, {20404, 0, RV_NULL}, {20406, 0, RV_NULL}, {20407, 0, RV_NULL}}},
        {__LINE__, "the paired differences keep negative results; one empty side counts as 0",
         {{20384, 0, "500"}, {20388, 0, "800"}, {20385, 0, "300"}, {20391, 0, "40"}, {20387, 0, "0"}},
         {{20393, 0, "-300"}, {20394, 0, "300"}, {20395, 0, "-40"}, {20396, 0, "0"}}},
        {__LINE__, "a difference below 0 becomes 0",
         {{20397, 0, "100000"}, {20401, 0, "150000"}},
         {{20399, 0, "100000"}, {20402, 0, "0"}, {20407, 0, "0"}}},
        {__LINE__, "the tax is 5 %, the yen below dropped",
         {{20403, 0, "12345"}, {20405, 0, "100"}, {20397, 0, "1000"}, {20398, 0, "200"}, {20401, 0, "300"}},
         {{20404, 0, "617"}, {20406, 0, "517"}, {20402, 0, "500"}, {20407, 0, "1017"}}},
        {__LINE__, "a round amount", {{20403, 0, "1000000"}}, {{20404, 0, "50000"}, {20406, 0, "50000"}}},
        {__LINE__, "no amount for the tax: the tax stays null and the deduction is negative",
         {{20405, 0, "300"}}, {{20404, 0, RV_NULL}, {20406, 0, "-300"}, {20407, 0, "-300"}}},
        {__LINE__, "an entered difference stays and goes into the total",
         {{20397, 0, "100"}, {20402, 0, "7000", IDC_IC_INPUT}, {20403, 0, "1000"}},
         {{20402, 0, "7000"}, {20404, 0, "50"}, {20407, 0, "7050"}}},
    });
    // clang-format on
}

}  // namespace
