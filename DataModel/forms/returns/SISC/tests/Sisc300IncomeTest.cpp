// Return page 3: the revenues and incomes by kind, the incomes before and
// after a carried-forward loss, the carried-forward losses and annex amounts
// and the retirement details. Scenarios worked out by hand from the page's
// rules; the income-by-kind items are given by hand.
#include "DataModel/forms/returns/SISC/tests/Sisc300TestKit.h"

using namespace sisc3test;

namespace {

class Sisc300Income : public CSisc300Test {};

constexpr const char* N = RV_NULL;
// "(" + 12 blanks + ")".
constexpr const char* kBracket = "(            )";

TEST_F(Sisc300Income, RevenuesAndDetailsCopyTheirItems)
{
    // clang-format off
    Page3({
        {__LINE__, "each revenue and detail its own item",
         {{7985, 0, "1"}, {7999, 0, "2"}, {8022, 0, "3"}, {8058, 0, "4"}, {8094, 0, "5"}, {8263, 0, "6"},
          {8327, 0, "7"}, {8339, 0, "8"}, {8271, 0, "9"}, {8278, 0, "10"}, {8299, 0, "11"}, {3206, 0, "12"},
          {8296, 0, "13"}, {8297, 0, "14"}, {8298, 0, "15"}, {8300, 0, "16"}, {8302, 0, "17"}, {8304, 0, "18"}},
         {{9719, 0, "1"}, {9720, 0, "2"}, {9721, 0, "3"}, {9722, 0, "4"}, {9723, 0, "5"}, {9724, 0, "6"},
          {9725, 0, "7"}, {9726, 0, "8"}, {9727, 0, "9"}, {9728, 0, "10"}, {9729, 0, "11"}, {9822, 0, "12"},
          {9823, 0, "13"}, {9824, 0, "14"}, {9825, 0, "15"}, {9826, 0, "16"}, {9827, 0, "17"}, {9828, 0, "18"}}},
        {__LINE__, "the listed shares' part not yet paid is no tax withheld", {{3207, 0, "12"}}, {{9822, 0, N}}},
        {__LINE__, "nothing given: nothing copied", {}, {{9719, 0, N}, {9729, 0, N}, {9822, 0, N}, {9828, 0, N}}},
    });
    // clang-format on
}

// Income (7993 ...) and difference (7989 ...) of the five transfer kinds.
const std::vector<RvCell> kTransfers = {{7993, 0, "101"}, {7989, 0, "901"}, {8007, 0, "102"}, {8003, 0, "902"},
                                        {8038, 0, "103"}, {8031, 0, "903"}, {8074, 0, "104"}, {8067, 0, "904"},
                                        {8110, 0, "105"}, {8103, 0, "905"}};

TEST_F(Sisc300Income, TheLossOffsetTestSwitchesAllFiveTransferIncomes)
{
    // clang-format off
    Page3({
        {__LINE__, "offset elsewhere: the incomes", kTransfers,
         {{9730, 0, "101"}, {9731, 0, "102"}, {9732, 0, "103"}, {9733, 0, "104"}, {9734, 0, "105"}}},
        {__LINE__, "offset here: the differences", Join(kOffsetHere, kTransfers),
         {{9730, 0, "901"}, {9731, 0, "902"}, {9732, 0, "903"}, {9733, 0, "904"}, {9734, 0, "905"}}},
        {__LINE__, "a separate short-term amount keeps the offset elsewhere",
         Join({kOffsetHere, kTransfers, {{7915, 0, "1"}}}), {{9730, 0, "101"}, {9734, 0, "105"}}},
    });
    // clang-format on
}

TEST_F(Sisc300Income, IncomesBeforeAndAfterACarriedForwardLoss)
{
    // clang-format off
    Page3({
        {__LINE__, "general shares, a deduction of 0 and the income still lowered by a loss carried",
         {{8269, 0, "0"}, {8270, 0, "700000"}, {8266, 0, "1000000"}},
         {{9735, 0, "700000"}, {9736, 0, N}, {9737, 0, "1000000"}, {9738, 0, kBracket}}},
        {__LINE__, "general shares, a deduction of 0 and nothing carried: the plain income alone",
         {{8269, 0, "0"}, {8270, 0, "1000000"}, {8266, 0, "1000000"}},
         {{9735, 0, N}, {9736, 0, "1000000"}, {9737, 0, N}, {9738, 0, N}}},
        {__LINE__, "general shares, no loss carried: the income before alone",
         {{8270, 0, "700000"}, {8266, 0, "1000000"}},
         {{9735, 0, N}, {9736, 0, "1000000"}, {9737, 0, N}, {9738, 0, N}}},
        {__LINE__, "general shares, no loss and no income before: all empty", {{8270, 0, "700000"}},
         {{9735, 0, N}, {9736, 0, N}, {9737, 0, N}, {9738, 0, N}}},
        {__LINE__, "listed shares", {{8336, 0, "5"}, {8337, 0, "20"}, {8330, 0, "25"}},
         {{9739, 0, "20"}, {9740, 0, N}, {9741, 0, "25"}, {9742, 0, kBracket}}},
        {__LINE__, "listed dividends", {{8348, 0, "5"}, {8349, 0, "30"}, {8345, 0, "35"}},
         {{9743, 0, "30"}, {9744, 0, N}, {9745, 0, "35"}, {9746, 0, kBracket}}},
        {__LINE__, "futures", {{8276, 0, "50000"}, {8277, 0, "150000"}, {8273, 0, "200000"}},
         {{9747, 0, "150000"}, {9748, 0, N}, {9749, 0, "200000"}, {9750, 0, kBracket}}},
        {__LINE__, "futures, no loss carried", {{8277, 0, "150000"}, {8273, 0, "200000"}},
         {{9747, 0, N}, {9748, 0, "200000"}, {9749, 0, N}, {9750, 0, N}}},
        {__LINE__, "listed shares, a deduction of 0 and the annex's losses: after and before",
         {{8336, 0, "0"}, {8337, 0, "600000"}, {8330, 0, "1000000"}},
         {{9739, 0, "600000"}, {9740, 0, N}, {9741, 0, "1000000"}, {9742, 0, kBracket}}},
        {__LINE__, "listed dividends, a deduction of 0 and nothing carried: the plain income",
         {{8348, 0, "0"}, {8349, 0, "35"}, {8345, 0, "35"}},
         {{9743, 0, N}, {9744, 0, "35"}, {9745, 0, N}, {9746, 0, N}}},
        {__LINE__, "futures, a deduction of 0 and nothing carried: the plain income",
         {{8276, 0, "0"}, {8277, 0, "200000"}, {8273, 0, "200000"}},
         {{9747, 0, N}, {9748, 0, "200000"}, {9749, 0, N}, {9750, 0, N}}},
    });
    // clang-format on
}

TEST_F(Sisc300Income, ForestAndRetirementIncomes)
{
    // clang-format off
    Page3({
        {__LINE__, "forest, no loss, the offset left the income as it was: the plain income",
         {{8283, 0, "500000"}, {8286, 0, "500000"}, {8293, 0, "400000"}},
         {{9751, 0, N}, {9752, 0, "400000"}, {9753, 0, N}, {9754, 0, N}}},
        {__LINE__, "forest, the offset changed the income: adjusted, and the income before",
         {{8283, 0, "450000"}, {8286, 0, "500000"}, {8293, 0, "400000"}},
         {{9751, 0, "450000"}, {9752, 0, N}, {9753, 0, "500000"}, {9754, 0, kBracket}}},
        {__LINE__, "forest with the loss-offset statement: its amount, even empty",
         Join(Selected({"280"}), {{8283, 0, "450000"}, {8286, 0, "500000"}, {8293, 0, "400000"}}),
         {{9751, 0, N}, {9752, 0, N}, {9753, 0, N}, {9754, 0, N}}},
        {__LINE__, "forest with the loss-offset statement's amount",
         Join(Selected({"280"}), {{8286, 0, "500000"}, {8293, 0, "400000"}, {16567, 0, "333"}}),
         {{9751, 0, N}, {9752, 0, "333"}}},
        {__LINE__, "forest, a loss carried: the income after it",
         Join(Selected({"280"}), {{8292, 0, "10"}, {8286, 0, "500000"}, {8293, 0, "400000"}}),
         {{9751, 0, "400000"}, {9752, 0, N}, {9753, 0, "500000"}, {9754, 0, kBracket}}},
        {__LINE__, "retirement, a loss carried: the income after it, the income before in brackets",
         {{8323, 0, "500"}, {8324, 0, "1000"}, {8318, 0, "1500"}, {8314, 0, "1500"}},
         {{9755, 0, "1000"}, {9756, 0, N}, {9757, 0, "1500"}, {9758, 0, kBracket}}},
        {__LINE__, "retirement, a deduction of 0 and no offset: nothing carried, the plain income",
         {{8323, 0, "0"}, {8324, 0, "2000"}, {8318, 0, "2000"}, {8314, 0, "2000"}},
         {{9755, 0, N}, {9756, 0, "2000"}, {9757, 0, N}, {9758, 0, N}}},
        {__LINE__, "retirement, a deduction of 0 and an offset: adjusted, as without a deduction",
         {{8323, 0, "0"}, {8324, 0, "1500"}, {8318, 0, "2000"}, {8314, 0, "1500"}},
         {{9755, 0, "1500"}, {9756, 0, N}, {9757, 0, "2000"}, {9758, 0, kBracket}}},
        {__LINE__, "forest, a deduction of 0 with the loss-offset statement: its amount",
         Join(Selected({"280"}), {{8292, 0, "0"}, {8286, 0, "500000"}, {8293, 0, "450000"}, {8283, 0, "450000"},
                                  {16567, 0, "450000"}}),
         {{9751, 0, N}, {9752, 0, "450000"}, {9753, 0, N}, {9754, 0, N}}},
        {__LINE__, "retirement with the loss-offset statement",
         Join(Selected({"280"}), {{8324, 0, "1000"}, {16571, 0, "900"}}),
         {{9755, 0, N}, {9756, 0, "900"}, {9757, 0, N}, {9758, 0, N}}},
    });
    // clang-format on
}

TEST_F(Sisc300Income, CarriedForwardLossesAndAnnexAmounts)
{
    // clang-format off
    Page3({
        {__LINE__, "the shares deducted nothing: empty, not 0",
         {{8266, 0, "100"}, {8270, 0, "100"}, {8330, 0, "200"}, {8337, 0, "200"}, {8345, 0, "5"}, {8349, 0, "5"}},
         {{9831, 0, N}, {9833, 0, N}}},
        {__LINE__, "what the losses took from both share kinds and the dividends",
         {{8266, 0, "1000"}, {8270, 0, "700"}, {8330, 0, "500"}, {8337, 0, "400"}, {8345, 0, "400"}, {8349, 0, "100"}},
         {{9831, 0, "400"}, {9833, 0, "300"}}},
        {__LINE__, "no shares at all", {}, {{9831, 0, N}, {9833, 0, N}, {9832, 0, N}, {9834, 0, N}, {9835, 0, N}}},
        {__LINE__, "futures income below 0 and no loss deducted: 0, not empty",
         {{3220, 0, "-50000"}, {3223, 0, "70"}}, {{9834, 0, "0"}}},
        {__LINE__, "futures income below 0: the loss deducted alone",
         {{3220, 0, "-50000"}, {8276, 0, "40"}, {3223, 0, "70"}}, {{9834, 0, "40"}}},
        {__LINE__, "futures income of 0 or more: the loss deducted and the loss carried over",
         {{3220, 0, "0"}, {8276, 0, "40"}, {3223, 0, "70"}}, {{9834, 0, "110"}}},
        {__LINE__, "no futures income and no losses: empty", {{3220, 0, "100"}}, {{9834, 0, N}}},
        {__LINE__, "the second share annex before the first",
         Join(Selected({"310", "320"}), {{12080, 0, "11"}, {12426, 0, "22"}}), {{9832, 0, "22"}}},
        {__LINE__, "the first share annex alone",
         Join(Selected({"310"}), {{12080, 0, "11"}, {12426, 0, "22"}}), {{9832, 0, "11"}}},
        {__LINE__, "futures annex, this year's income 0",
         Join(Selected({"430"}), {{12605, 0, "0"}, {12635, 0, "11"}, {12636, 0, "22"}}), {{9835, 0, "11"}}},
        {__LINE__, "futures annex, this year's income below 0",
         Join(Selected({"430"}), {{12605, 0, "-1"}, {12635, 0, "11"}, {12636, 0, "22"}}), {{9835, 0, "22"}}},
        {__LINE__, "futures annex, no income of this year",
         Join(Selected({"430"}), {{12635, 0, "11"}, {12636, 0, "22"}}), {{9835, 0, N}}},
        {__LINE__, "no futures annex", {{12605, 0, "0"}, {12635, 0, "11"}}, {{9835, 0, N}}},
    });
    // clang-format on
}

}  // namespace
