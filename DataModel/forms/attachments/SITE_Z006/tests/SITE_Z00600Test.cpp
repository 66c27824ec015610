// The dividend credit statement for specified securities investment trusts,
// worked out by hand: the total of six of the partial credits.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class TrustDividendCredit : public CRvKitTest {};

TEST_F(TrustDividendCredit, TotalOfSixCredits)
{
    // clang-format off
    Run({"SITE_Z006"}, {"RvSITE_Z00600"}, {
        {__LINE__, "all six empty: null", {{20523, 0, "100"}}, {{20531, 0, RV_NULL}}},
        {__LINE__, "one of 0: 0", {{20529, 0, "0"}}, {{20531, 0, "0"}}},
        {__LINE__, "the six added, the other four left out",
         {{20521, 0, "1"}, {20522, 0, "20"}, {20525, 0, "300"}, {20526, 0, "4000"}, {20529, 0, "50000"},
          {20530, 0, "600000"}, {20523, 0, "7"}, {20524, 0, "7"}, {20527, 0, "7"}, {20528, 0, "7"}},
         {{20531, 0, "654321"}}},
        {__LINE__, "negative amounts are added as they are",
         {{20521, 0, "1000"}, {20530, 0, "-1500"}}, {{20531, 0, "-500"}}},
        {__LINE__, "an entered total stays",
         {{20521, 0, "1000"}, {20531, 0, "900", IDC_IC_INPUT}}, {{20531, 0, "900"}}},
    });
    // clang-format on
}

}  // namespace
