// The special repair reserve statement, worked out by hand: the choice
// marks and amounts of the page rows, the row rules of the detail rows, the
// column totals and the disable flag.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SpecialRepairReserve : public CRvKitTest {};

TEST_F(SpecialRepairReserve, PageRowMarks)
{
    // clang-format off
    Run({"SITE_Z017"}, {
        {__LINE__, "both choices at their initial 0: every mark empty", {{21072, 0, "1"}},
         {{21068, 0, RV_NULL}, {21069, 0, RV_NULL}, {21070, 0, RV_NULL}, {21071, 0, RV_NULL},
          {21074, 0, RV_NULL}, {21075, 0, RV_NULL}}},
        {__LINE__, "one row per choice",
         {{21067, 0, "1"}, {21067, 1, "2"}, {21067, 2, "3"}, {21067, 3, "4"}, {21073, 0, "1"}, {21073, 1, "2"}},
         {{21068, 0, RV_NULL}, {21069, 0, "TRUE"}, {21070, 0, "TRUE"}, {21071, 0, "TRUE"},
          {21068, 1, "TRUE"}, {21069, 1, RV_NULL}, {21070, 1, RV_NULL}, {21071, 1, "TRUE"},
          {21068, 2, "TRUE"}, {21069, 2, "TRUE"}, {21070, 2, "TRUE"}, {21071, 2, RV_NULL},
          {21068, 3, RV_NULL}, {21069, 3, RV_NULL}, {21070, 3, RV_NULL}, {21071, 3, RV_NULL},
          {21074, 0, RV_NULL}, {21075, 0, "TRUE"}, {21074, 1, "TRUE"}, {21075, 1, RV_NULL},
          {21074, 2, RV_NULL}, {21075, 2, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SpecialRepairReserve, PageRowAmounts)
{
    // clang-format off
    Run({"SITE_Z017"}, {
        {__LINE__, "the proportion multiplies first, the yen below dropped; the copy and its difference",
         {{21072, 0, "1000"}, {21076, 0, "1"}, {21077, 0, "3"}, {21080, 0, "400"}, {21081, 0, "1000"}},
         {{21078, 0, "333"}, {21082, 0, "400"}, {21083, 0, "600"}}},
        {__LINE__, "a divisor of 0 or empty leaves the proportion empty",
         {{21072, 0, "1000"}, {21076, 0, "1"}, {21077, 0, "0"}, {21072, 1, "1000"}, {21076, 1, "1"}},
         {{21078, 0, RV_NULL}, {21078, 1, RV_NULL}, {21082, 0, RV_NULL}, {21083, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SpecialRepairReserve, DetailRows)
{
    // clang-format off
    Run({"SITE_Z017"}, {
        {__LINE__, "sums and the rest; an empty pair stays empty",
         {{21092, 0, "1000"}, {21093, 0, "100"}, {21094, 0, "200"}},
         {{21095, 0, "300"}, {21098, 0, RV_NULL}, {21099, 0, "700"}}},
        {__LINE__, "three quarters and a fifth",
         {{21102, 0, "1000000"}, {21111, 0, "500000"}, {21102, 1, "1001"}, {21111, 1, "7"}},
         {{21103, 0, "750000"}, {21114, 0, "100000"}, {21104, 0, "750000"}, {21103, 1, "750"}, {21114, 1, "1"}}},
        {__LINE__, "no amount for the three quarters", {{21101, 0, "5"}}, {{21103, 0, RV_NULL}, {21104, 0, RV_NULL}}},
        {__LINE__, "the rest above the three quarters gives 0",
         {{21102, 0, "1000000"}, {21092, 0, "800000"}}, {{21099, 0, "800000"}, {21104, 0, "0"}}},
        {__LINE__, "the proportion of the three quarters",
         {{21102, 0, "1000000"}, {21105, 0, "2"}, {21106, 0, "3"}, {21102, 1, "1000000"}, {21105, 1, "2"},
          {21106, 1, "0"}},
         {{21107, 0, "500000"}, {21107, 1, RV_NULL}}},
        {__LINE__, "the difference and the remainder",
         {{21101, 0, "900"}, {21108, 0, "1000"}, {21112, 0, "10000"}, {21113, 0, "1000"}, {21111, 0, "5000"},
          {21115, 0, "500"}, {21116, 0, "200"}},
         {{21109, 0, "-100"}, {21114, 0, "1000"}, {21117, 0, "7700"}}},
    });
    // clang-format on
}

TEST_F(SpecialRepairReserve, TotalsAndDisableFlag)
{
    // clang-format off
    Run({"SITE_Z017"}, {
        {__LINE__, "two rows of one column, then the second changed",
         {{21092, 0, "100"}, {21092, 1, "250"}, {21111, 1, "500"}},
         {{21120, 0, "350"}, {21127, 0, "350"}, {21132, 0, "500"}, {21135, 0, "100"}, {21138, 0, "-100"},
          {21121, 0, RV_NULL}},
         {{{{21092, 1, "50"}}, {{21120, 0, "150"}}}}},
        {__LINE__, "switch 1 enables the sheet", {{21140, 0, "1"}}, {{21139, 0, "FALSE"}}},
        {__LINE__, "switch 2 disables it", {{21140, 0, "2"}}, {{21139, 0, "TRUE"}}},
        {__LINE__, "an empty switch disables it", {}, {{21139, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
