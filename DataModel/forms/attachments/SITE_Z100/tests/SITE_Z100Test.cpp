// The foreign tax credit statement for non-residents, worked out by hand:
// the column totals and the page rows of the first sheet; the limits, the
// local shares and the carry-over table of the second. The marks of the
// choices are generic flags whose value is the amount 1 or 0.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class NonResidentForeignTaxCredit : public CRvKitTest {};

TEST_F(NonResidentForeignTaxCredit, FirstSheet)
{
    // clang-format off
    Run({"SITE_Z100"}, {
        {__LINE__, "column totals over the rows",
         {{20795, 0, "1000"}, {20795, 1, "2500"}, {20801, 1, "30"}, {20835, 0, "-40"}, {20835, 2, "100"}},
         {{20728, 0, "3500"}, {20729, 0, "30"}, {20730, 0, "60"}}},
        {__LINE__, "no rows: empty totals", {}, {{20728, 0, RV_NULL}, {20729, 0, RV_NULL}, {20730, 0, RV_NULL}}},
        {__LINE__, "page rows: differences stay negative, the sum of three second amounts",
         {{20733, 0, "100"}, {20734, 0, "300"}, {20745, 0, "10"}, {20753, 0, "20"}, {20761, 1, "5"}, {20764, 1, "7"}},
         {{20735, 0, "-200"}, {20746, 0, "-10"}, {20754, 0, "-20"}, {20763, 0, "30"}, {20763, 1, "5"},
          {20762, 1, "-5"}, {20766, 1, "7"}, {20738, 0, RV_NULL}}},
        {__LINE__, "switch 1 enables the sheet", {{20732, 0, "1"}}, {{20731, 0, "FALSE"}}},
        {__LINE__, "an empty or other switch disables it", {{20732, 0, "3"}}, {{20731, 0, "TRUE"}}},
    });
    // clang-format on
}

TEST_F(NonResidentForeignTaxCredit, LimitsAndLocalShares)
{
    // clang-format off
    Run({"SITE_Z100"}, {
        {__LINE__, "a third of the tax, the yen below dropped after the division",
         {{20841, 0, "100000"}, {20842, 0, "200000"}, {20844, 0, "1"}, {20843, 0, "3"}},
         {{20845, 0, "33333"}, {20846, 0, "66666"}}},
        {__LINE__, "a divisor of 0 leaves both empty",
         {{20841, 0, "100000"}, {20844, 0, "1"}, {20843, 0, "0"}}, {{20845, 0, RV_NULL}, {20846, 0, RV_NULL}}},
        {__LINE__, "no divisor leaves both empty", {{20841, 0, "100000"}, {20844, 0, "1"}},
         {{20845, 0, RV_NULL}, {20846, 0, RV_NULL}}},
        {__LINE__, "a divisor without amounts gives 0", {{20843, 0, "5"}}, {{20845, 0, "0"}, {20846, 0, "0"}}},
        {__LINE__, "the rates of choice 1",
         {{20847, 0, "100000"}, {20849, 0, "1"}, {20853, 0, "1"}, {20848, 0, "5"}},
         {{20852, 0, "12000"}, {20856, 0, "18000"}, {20851, 0, "1"}, {20850, 0, "0"},
          {20857, 0, "130005"}}},
        {__LINE__, "the rates of choice 2, the yen below dropped",
         {{20847, 0, "100001"}, {20849, 0, "2"}, {20853, 0, "2"}},
         {{20852, 0, "6000"}, {20856, 0, "24000"}, {20850, 0, "1"}, {20854, 0, "1"}, {20855, 0, "0"}}},
        {__LINE__, "the initial choice 0 or another value: no share",
         {{20847, 0, "100000"}, {20853, 0, "3"}},
         {{20852, 0, RV_NULL}, {20856, 0, RV_NULL}, {20857, 0, "100000"}}},
        {__LINE__, "the credit total", {{20859, 0, "1"}, {20861, 0, "2"}}, {{20862, 0, "3"}}},
    });
    // clang-format on
}

TEST_F(NonResidentForeignTaxCredit, CarryOverTable)
{
    // clang-format off
    Run({"SITE_Z100"}, {
        {__LINE__, "a second amount above the first gives 0, the second column still adds it in full",
         {{20888, 0, "500"}, {20889, 0, "800"}, {20912, 0, "1000"}, {20913, 0, "300"}},
         {{20890, 0, "0"}, {20914, 0, "700"}, {20931, 0, "1500"}, {20932, 0, "1100"}, {20933, 0, "700"}}},
        {__LINE__, "the oldest year adds to the first and second columns only",
         {{20869, 0, "100"}, {20870, 0, "40"}, {20871, 0, "1"}, {20872, 0, "2"}, {20873, 0, "10"}, {20874, 0, "20"},
          {20877, 0, "7"}, {20878, 0, "3"}},
         {{20931, 0, "100"}, {20932, 0, "40"}, {20933, 0, RV_NULL}, {20875, 0, "11"}, {20876, 0, "22"},
          {20934, 0, "1"}, {20937, 0, "10"}, {20940, 0, "111"}, {20941, 0, "62"}, {20942, 0, RV_NULL},
          {20943, 0, "7"}, {20944, 0, "3"}, {20945, 0, RV_NULL}}},
        {__LINE__, "parts 2 and 3 of the middle and latest years and their totals",
         {{20891, 0, "50"}, {20892, 0, "20"}, {20894, 0, "40"}, {20895, 0, "60"}, {20915, 0, "5"}, {20918, 0, "6"},
          {20919, 0, "1"}, {20900, 0, "9"}, {20924, 0, "4"}, {20925, 0, "9"}},
         {{20893, 0, "30"}, {20896, 0, "0"}, {20897, 0, "90"}, {20898, 0, "80"}, {20899, 0, "30"},
          {20917, 0, "5"}, {20920, 0, "5"}, {20921, 0, "11"}, {20922, 0, "1"}, {20923, 0, "10"},
          {20936, 0, "35"}, {20939, 0, "5"}, {20942, 0, "40"}, {20902, 0, "9"}, {20926, 0, "0"}, {20945, 0, "9"}}},
        {__LINE__, "the current year",
         {{20946, 0, "100"}, {20947, 0, "30"}, {20950, 0, "90"}, {20952, 0, "5"}, {20958, 0, "1"}, {20959, 0, "2"}},
         {{20948, 0, "70"}, {20951, 0, "0"}, {20954, 0, "5"}, {20955, 0, "105"}, {20956, 0, "120"}, {20957, 0, "0"},
          {20960, 0, "0"}}},
        {__LINE__, "empty parts stay empty", {},
         {{20890, 0, RV_NULL}, {20948, 0, RV_NULL}, {20957, 0, RV_NULL}, {20931, 0, RV_NULL}}},
        {__LINE__, "the marks of a year's choice", {{20904, 0, "2"}}, {{20905, 0, "0"}, {20906, 0, "1"}}},
    });
    // clang-format on
}

}  // namespace
