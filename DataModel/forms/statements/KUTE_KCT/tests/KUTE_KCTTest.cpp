// The attachment for used buildings abroad, made through the kit's fixture:
// scenarios worked out by hand from the attachment's rules. The taxpayer's
// name is the basic information's input 4.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class KuteKct : public CRvKitTest {};

// The value a scenario expects of a text item at a row that does not exist.
constexpr const char* kNoRow = "<no item>";

TEST_F(KuteKct, ListRowsTotalsAndTheAmountTaken)
{
    // clang-format off
    Run({"KUTE_KCT"}, {
        {__LINE__, "list B above the rest of list A: 7516 the difference, 7518 0",
         {{7519, 0, "建物A"}, {7520, 0, "300"}, {7521, 0, "1000"}, {7523, 0, "200"}, {7528, 0, "建物A"},
          {7529, 0, "800"}, {7530, 0, "100"}},
         {{7522, 0, "700"}, {7524, 0, "200"}, {7525, 0, "500"}, {7531, 0, "700"}, {7526, 0, "1"}, {7532, 0, "1"},
          {7505, 0, "300"}, {7506, 0, "1000"}, {7507, 0, "700"}, {7508, 0, "200"}, {7509, 0, "200"},
          {7510, 0, "500"}, {7511, 0, "800"}, {7512, 0, "100"}, {7513, 0, "700"},
          {7514, 0, "700"}, {7515, 0, "500"}, {7516, 0, "200"}, {7517, 0, "200"}, {7518, 0, "0"}},
         {{{{7529, 0, "300"}, {7530, 0, "0"}},
           {{7531, 0, "300"}, {7513, 0, "300"}, {7516, 0, "0"}, {7518, 0, "200"}}}}},
        {__LINE__, "a row without 7521 counts nothing",
         {{7520, 0, "300"}, {7523, 0, "200"}, {7520, 1, "0"}, {7521, 1, "500"}, {7523, 1, "100"}},
         {{7522, 0, RV_NULL}, {7524, 0, RV_NULL}, {7525, 0, RV_NULL}, {7522, 1, "500"}, {7524, 1, "100"},
          {7525, 1, "400"}, {7526, 1, "2"}, {7505, 0, "300"}, {7507, 0, "500"}, {7508, 0, "300"}, {7509, 0, "100"},
          {7510, 0, "400"}, {7513, 0, RV_NULL}, {7516, 0, "0"}, {7518, 0, "100"}}},
        {__LINE__, "without 7523: 7524 null and the whole amount the rest",
         {{7520, 0, "300"}, {7521, 0, "1000"}},
         {{7522, 0, "700"}, {7524, 0, RV_NULL}, {7525, 0, "700"}, {7509, 0, RV_NULL}, {7516, 0, "0"}, {7518, 0, "0"}}},
        {__LINE__, "7521 below 7520: 0 throughout", {{7520, 0, "300"}, {7521, 0, "100"}, {7523, 0, "50"}},
         {{7522, 0, "0"}, {7524, 0, "0"}, {7525, 0, "0"}}},
        {__LINE__, "7523 equal to 7522: all of it", {{7520, 0, "0"}, {7521, 0, "500"}, {7523, 0, "500"}},
         {{7524, 0, "500"}, {7525, 0, "0"}},
         {{{{7523, 0, "200"}}, {{7524, 0, "200"}, {7525, 0, "300"}}}}},
        {__LINE__, "a negative row of list B lowers its total",
         {{7529, 0, "800"}, {7530, 0, "100"}, {7529, 1, "100"}, {7530, 1, "300"}, {7520, 0, "0"}, {7521, 0, "1000"},
          {7523, 0, "900"}},
         {{7531, 1, "-200"}, {7513, 0, "500"}, {7510, 0, "100"}, {7516, 0, "400"}, {7518, 0, "500"}}},
        // A missing amount of list B counts 0: -250 and 400; the total 150
        // less the empty total of 7525 stays 150, and the empty total of
        // 7524 less 150 is below 0.
        {__LINE__, "list B rows with one amount each", {{7530, 0, "250"}, {7529, 1, "400"}},
         {{7531, 0, "-250"}, {7531, 1, "400"}, {7511, 0, "400"}, {7512, 0, "250"}, {7513, 0, "150"},
          {7514, 0, "150"}, {7515, 0, RV_NULL}, {7516, 0, "150"}, {7517, 0, RV_NULL}, {7518, 0, "0"}}},
        {__LINE__, "only list B: nothing to take", {{7529, 0, "100"}, {7530, 0, "300"}},
         {{7531, 0, "-200"}, {7510, 0, RV_NULL}, {7516, 0, "0"}, {7518, 0, "0"}, {7519, 0, kNoRow}}},
        {__LINE__, "nothing entered", {},
         {{7505, 0, RV_NULL}, {7513, 0, RV_NULL}, {7516, 0, RV_NULL}, {7518, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(KuteKct, DisableFlagAndName)
{
    // clang-format off
    Run({"KUTE_KCT"}, {
        {__LINE__, "the switch 1 clears the flag", {{7502, 0, "1"}}, {{7503, 0, "FALSE"}},
         {{{{7502, 0, "0"}}, {{7503, 0, "TRUE"}}},
          {{{7502, 0, "2"}}, {{7503, 0, "TRUE"}}},
          {{{7502, 0, RV_NULL}}, {{7503, 0, "TRUE"}}}}},
        {__LINE__, "no switch", {}, {{7503, 0, "TRUE"}}},
        {__LINE__, "the name, until it is typed over", {{4, 0, "山田太郎"}}, {{7504, 0, "山田太郎"}},
         {{{{7504, 0, "山田花子", IDC_IC_INPUT}, {4, 0, "鈴木一郎"}}, {{7504, 0, "山田花子"}}}}},
    });
    // clang-format on
}

}  // namespace
