// The disaster-victim rental housing extra depreciation statement, worked
// out by hand: the percentages and the per-area figure, the products over
// months, the reduced figure, the other months and the totals, row by row.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class DisasterRentalHousing : public CRvKitTest {};

TEST_F(DisasterRentalHousing, PercentagesAndPerArea)
{
    // clang-format off
    Run({"SITE_Z048"}, {
        {__LINE__, "three quarters",
         {{22097, 0, "200"}, {22098, 0, "150"}, {22100, 0, "50"}}, {{22099, 0, "75"}, {22101, 0, "25"}}},
        {__LINE__, "two thirds rounds half away from zero at two decimals",
         {{22097, 0, "3"}, {22098, 0, "2"}, {22100, 0, "1"}}, {{22099, 0, "66.67"}, {22101, 0, "33.33"}}},
        {__LINE__, "a base of 0 or empty leaves both empty",
         {{22097, 0, "0"}, {22098, 0, "2"}, {22100, 1, "1"}},
         {{22099, 0, RV_NULL}, {22101, 0, RV_NULL}, {22099, 1, RV_NULL}, {22101, 1, RV_NULL}}},
        {__LINE__, "the amount per 3.3 units; a figure B of 0 leaves it empty",
         {{22103, 0, "990000"}, {22098, 0, "33"}, {22103, 1, "1000"}, {22098, 1, "0"}},
         {{22104, 0, "99000"}, {22104, 1, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(DisasterRentalHousing, ProductsAndTotals)
{
    // clang-format off
    Run({"SITE_Z048"}, {
        {__LINE__, "nothing entered: every figure empty", {{22083, 0, "x"}},
         {{22136, 0, RV_NULL}, {22137, 0, RV_NULL}, {22138, 0, RV_NULL}, {22141, 0, RV_NULL}, {22146, 0, RV_NULL},
          {22147, 0, RV_NULL}, {22148, 0, RV_NULL}}},
        {__LINE__, "no percentage: all of the months go to the remaining share",
         {{22132, 0, "1000000"}, {22134, 0, "0.05"}, {22135, 0, "12"}},
         {{22099, 0, RV_NULL}, {22136, 0, "0"}, {22137, 0, "50000"}, {22146, 0, "0"}}},
        {__LINE__, "a whole row",
         {{22097, 0, "50"}, {22098, 0, "50"}, {22100, 0, "25"}, {22132, 0, "1000000"}, {22134, 0, "0.1"},
          {22135, 0, "12"}, {22139, 0, "30"}, {22140, 0, "6"}},
         {{22099, 0, "100"}, {22101, 0, "50"}, {22136, 0, "100000"}, {22137, 0, "0"}, {22138, 0, "50000"},
          {22141, 0, "7500"}, {22143, 0, "7500"}, {22146, 0, "50000"}, {22147, 0, "25000"}, {22148, 0, "75000"}}},
        {__LINE__, "without figure B the figure is not reduced",
         {{22097, 0, "100"}, {22132, 0, "1000"}, {22134, 0, "1"}, {22135, 0, "12"}, {22099, 0, "50", IDC_IC_INPUT},
          {22100, 0, "10"}},
         {{22136, 0, "500"}, {22146, 0, "500"}}},
        {__LINE__, "fewer months in the period than taken: 0",
         {{22097, 0, "1"}, {22100, 0, "1"}, {22132, 0, "1000"}, {22134, 0, "1"}, {22135, 0, "3"}, {22140, 0, "6"}},
         {{22101, 0, "100"}, {22138, 0, "1000"}, {22147, 0, "0"}}},
        {__LINE__, "the second row computes from its own figures",
         {{22132, 0, "1000000"}, {22134, 0, "0.05"}, {22135, 0, "12"},
          {22132, 1, "2000000"}, {22134, 1, "0.05"}, {22135, 1, "6"}, {22130, 1, "900"}, {22149, 1, "1000"}},
         {{22137, 0, "50000"}, {22137, 1, "50000"}, {22150, 1, "-100"}, {22150, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(DisasterRentalHousing, Marks)
{
    // clang-format off
    Run({"SITE_Z048"}, {
        {__LINE__, "each choice's marks",
         {{22080, 0, "2"}, {22105, 0, "3"}, {22116, 0, "1"}, {22119, 0, "2"}, {22122, 0, "1"}, {22125, 0, "2"}},
         {{22081, 0, RV_NULL}, {22082, 0, "TRUE"}, {22106, 0, RV_NULL}, {22108, 0, "TRUE"}, {22109, 0, RV_NULL},
          {22117, 0, "TRUE"}, {22118, 0, RV_NULL}, {22121, 0, "TRUE"}, {22123, 0, "TRUE"}, {22127, 0, "TRUE"},
          {22126, 0, RV_NULL}}},
        {__LINE__, "a choice of 3 among two codes marks neither",
         {{22116, 0, "3"}, {22080, 0, "0"}}, {{22117, 0, RV_NULL}, {22118, 0, RV_NULL}, {22081, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
