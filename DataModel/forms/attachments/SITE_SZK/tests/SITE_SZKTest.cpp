// The futures-trading statement, made through the kit's fixture: scenarios
// worked out by hand from the statement's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FuturesStatement : public CRvKitTest {};

TEST_F(FuturesStatement, IncomeKindRowsOfANewStatement)
{
    // clang-format off
    Run({"SITE_SZK"}, {
        {__LINE__, "no income-kind row saved: three rows, kinds 1, 2, 3 and their marks", {},
         {{12493, 0, "1"}, {12493, 1, "2"}, {12493, 2, "3"},
          {12494, 0, "TRUE"}, {12495, 0, RV_NULL}, {12496, 0, RV_NULL},
          {12494, 1, RV_NULL}, {12495, 1, "TRUE"}, {12496, 1, RV_NULL},
          {12494, 2, RV_NULL}, {12495, 2, RV_NULL}, {12496, 2, "TRUE"},
          // no detail row: every total empty
          {12500, 0, RV_NULL}, {12503, 1, RV_NULL}, {12511, 2, RV_NULL}}},
        {__LINE__, "a fourth row keeps its own code and gets no mark",
         {{12493, 3, "2"}},
         {{12493, 2, "3"}, {12493, 3, "2"}, {12495, 3, "TRUE"}, {12494, 3, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FuturesStatement, RowCountOfALoadedGroup)
{
    // A record saved with one row or with four: rows are added up to three,
    // never removed.
    // clang-format off
    RunLoaded({"SITE_SZK"}, {{12513, 1}}, {
        {__LINE__, "one loaded row: three rows", {},
         {{12493, 0, "1"}, {12493, 1, "2"}, {12493, 2, "3"}}},
    });
    RunLoaded({"SITE_SZK"}, {{12513, 4}}, {
        {__LINE__, "four loaded rows: the fourth untouched", {},
         {{12493, 2, "3"}, {12493, 3, RV_NULL}, {12494, 3, RV_NULL}, {12495, 3, RV_NULL}, {12496, 3, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FuturesStatement, RowAmountsAndKindTotals)
{
    // clang-format off
    Run({"SITE_SZK"}, {
        {__LINE__, "a miscellaneous row with a loss",
         {{12514, 0, "3"}, {12523, 0, "100"}, {12527, 0, "150"}},
         {{12526, 0, "100"}, {12532, 0, RV_NULL}, {12533, 0, "150"}, {12534, 0, "-50"},
          {12500, 2, "100"}, {12503, 2, "100"}, {12504, 2, "150"}, {12510, 2, "150"}, {12511, 2, "-50"},
          // columns without a value stay empty, as do the other kinds
          {12501, 2, RV_NULL}, {12509, 2, RV_NULL},
          {12500, 0, RV_NULL}, {12511, 0, RV_NULL}, {12511, 1, RV_NULL}}},
        {__LINE__, "two business rows and a transfer row",
         {{12514, 0, "1"}, {12523, 0, "100"}, {12524, 0, "20"},
          {12514, 1, "2"}, {12525, 1, "40"}, {12528, 1, "5"},
          {12514, 2, "1"}, {12523, 2, "50"}, {12525, 2, "5"}, {12531, 2, "7"}, {12529, 2, "3"}},
         {{12526, 0, "120"}, {12534, 0, "120"},
          {12526, 2, "55"}, {12532, 2, "10"}, {12533, 2, "10"}, {12534, 2, "45"},
          {12500, 0, "150"}, {12501, 0, "20"}, {12502, 0, "5"}, {12503, 0, "175"}, {12504, 0, RV_NULL},
          {12506, 0, "3"}, {12508, 0, "7"}, {12509, 0, "10"}, {12510, 0, "10"}, {12511, 0, "165"},
          {12502, 1, "40"}, {12503, 1, "40"}, {12505, 1, "5"}, {12510, 1, "5"}, {12511, 1, "35"},
          {12503, 2, RV_NULL}}},
        {__LINE__, "a row without a kind, or of kind 4, enters no total",
         {{12523, 0, "300"}, {12514, 1, "4"}, {12523, 1, "200"}},
         {{12526, 0, "300"}, {12534, 1, "200"},
          {12500, 0, RV_NULL}, {12500, 1, RV_NULL}, {12500, 2, RV_NULL}, {12511, 0, RV_NULL}},
         {{{{12514, 0, "2"}}, {{12500, 1, "300"}, {12511, 1, "300"}}},
          // a row that changes its kind moves its amounts with it
          {{{12514, 0, "3"}}, {{12500, 1, RV_NULL}, {12500, 2, "300"}}}}},
    });
    // clang-format on
}

TEST_F(FuturesStatement, RowCodes)
{
    // clang-format off
    Run({"SITE_SZK"}, {
        {__LINE__, "the first filled row takes code 1, emptied it gives it back, refilled it takes code 2",
         {{12515, 0, "取引A"}},
         {{12535, 0, "00000042001000000001"}, {12472, 0, "1"}},
         {{{{12515, 0, RV_NULL}}, {{12535, 0, RV_NULL}, {12472, 0, "1"}}},
          {{{12523, 0, "5"}}, {{12535, 0, "00000042001000000002"}, {12472, 0, "2"}}}}},
        {__LINE__, "the kind alone is no content",
         {{12514, 0, "1"}, {12514, 1, "2"}},
         {{12535, 0, RV_NULL}, {12535, 1, RV_NULL}, {12472, 0, "0"}},
         {{{{12527, 1, "9"}}, {{12535, 0, RV_NULL}, {12535, 1, "00000042001000000001"}}}}},
        {__LINE__, "a row of no income kind gets a code once it has content",
         {{12514, 0, "4"}, {12518, 0, "6"}},
         {{12535, 0, "00000042001000000001"}}},
    });
    // clang-format on
}

TEST_F(FuturesStatement, KindTextAndFlags)
{
    // clang-format off
    Run({"SITE_SZK"}, {
        {__LINE__, "a new sheet: business", {},
         {{12475, 0, "1"}, {12595, 0, "事業所得用"}, {12478, 0, "FALSE"}, {12479, 0, "TRUE"}}},
        {__LINE__, "transfer", {{12475, 0, "2"}},
         {{12595, 0, "譲渡所得用"}, {12478, 0, "TRUE"}, {12479, 0, "FALSE"}}},
        {__LINE__, "miscellaneous", {{12475, 0, "3"}},
         {{12595, 0, "雑所得用"}, {12478, 0, "FALSE"}, {12479, 0, "TRUE"}}},
        {__LINE__, "empty", {{12475, 0, RV_NULL}},
         {{12595, 0, ""}, {12478, 0, "FALSE"}, {12479, 0, "FALSE"}}},
        {__LINE__, "a code outside the list", {{12475, 0, "4"}},
         {{12595, 0, ""}, {12478, 0, "FALSE"}, {12479, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(FuturesStatement, PageItems)
{
    // clang-format off
    Run({"SITE_SZK"}, {
        {__LINE__, "both empty: the last page", {}, {{12480, 0, "FALSE"}}},
        {__LINE__, "page 1 of 2", {{12476, 0, "1"}, {12477, 0, "2"}},
         {{12480, 0, "TRUE"}, {12596, 0, "  1/  2"}}},
        {__LINE__, "page 2 of 2", {{12476, 0, "2"}, {12477, 0, "2"}},
         {{12480, 0, "FALSE"}, {12596, 0, "  2/  2"}}},
        {__LINE__, "a page number without a last page", {{12476, 0, "3"}}, {{12480, 0, "TRUE"}}},
    });
    // clang-format on
}

}  // namespace
