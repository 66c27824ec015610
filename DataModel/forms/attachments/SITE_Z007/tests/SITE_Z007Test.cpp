// The statement of non-deductible consumption tax on assets, worked out by
// hand: the differences of the first sheet and, on the second, the local tax
// of each national amount and the column totals.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ConsumptionTaxOnAssets : public CRvKitTest {};

TEST_F(ConsumptionTaxOnAssets, FirstSheetDifferences)
{
    // clang-format off
    Run({"SITE_Z007"}, {"RvSITE_Z00710"}, {
        {__LINE__, "nothing entered: every difference null", {},
         {{20536, 0, RV_NULL}, {20544, 0, RV_NULL}, {20547, 0, RV_NULL}, {20567, 0, RV_NULL}}},
        {__LINE__, "the first difference stops at 0, the second may go negative",
         {{20534, 0, "100"}, {20535, 0, "300"}, {20537, 0, "1000"}, {20541, 0, "600"}, {20542, 0, "300"},
          {20543, 0, "200"}, {20546, 0, "50"}},
         {{20536, 0, "0"}, {20544, 0, "-100"}, {20547, 0, "-150"}}},
        {__LINE__, "the pairs, the amounts between them left out",
         {{20549, 0, "900"}, {20550, 0, "1"}, {20551, 0, "400"}, {20554, 0, "70"}, {20556, 0, "80"},
          {20559, 0, "5"}, {20561, 0, "0"}, {20566, 0, "30"}},
         {{20552, 0, "500"}, {20557, 0, "-10"}, {20562, 0, "5"}, {20567, 0, "-30"}}},
    });
    // clang-format on
}

TEST_F(ConsumptionTaxOnAssets, LocalTaxByRate)
{
    // clang-format off
    Run({"SITE_Z007"}, {
        {__LINE__, "each rate of column 1",
         {{20575, 0, "40000"}, {20577, 0, "63000"}, {20579, 0, "78000"}, {20581, 0, "62400"},
          {20583, 0, "78000"}, {20585, 0, "62400"}},
         {{20576, 0, "10000"}, {20578, 0, "17000"}, {20580, 0, "22000"}, {20582, 0, "17600"},
          {20584, 0, "22000"}, {20586, 0, "17600"}}},
        {__LINE__, "each rate of column 2, the yen below dropped",
         {{20588, 0, "1001"}, {20590, 0, "1000"}, {20592, 0, "1000"}, {20594, 0, "1000"},
          {20596, 0, "-1000"}, {20598, 0, "0"}},
         {{20589, 0, "250"}, {20591, 0, "269"}, {20593, 0, "282"}, {20595, 0, "282"},
          {20597, 0, "-282"}, {20599, 0, "0"}}},
        {__LINE__, "an empty amount gives an empty local tax", {{20590, 0, "0"}},
         {{20576, 0, RV_NULL}, {20578, 0, RV_NULL}, {20591, 0, "0"}, {20589, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ConsumptionTaxOnAssets, ColumnTotals)
{
    // clang-format off
    Run({"SITE_Z007"}, {
        {__LINE__, "all twelve empty: null", {}, {{20587, 0, RV_NULL}, {20600, 0, RV_NULL}}},
        {__LINE__, "two amounts with their local taxes",
         {{20575, 0, "40000"}, {20577, 0, "63000"}}, {{20587, 0, "130000"}, {20600, 0, RV_NULL}}},
        {__LINE__, "one amount of 0 gives 0", {{20598, 0, "0"}}, {{20600, 0, "0"}, {20587, 0, RV_NULL}}},
        {__LINE__, "an entered local tax is counted as entered",
         {{20588, 0, "40000"}, {20589, 0, "9999", IDC_IC_INPUT}, {20596, 0, "78000"}},
         {{20600, 0, "149999"}}},
    });
    // clang-format on
}

}  // namespace
