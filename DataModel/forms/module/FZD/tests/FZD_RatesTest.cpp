// The exchange-rate and apportionment dialogs of the foreign module: the
// picked master rows' codes and rates by internal code, the "DIDO" labels of
// the picked apportionment rows, the director's business days and the dates
// from parts. Scenarios worked out by hand from the dialogs' rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class FzdRates : public CRvKitTest {};

// Two exchange-rate rows: internal code 7 (code 12, rate 135.25) and internal
// code 8 (code 13, rate 140.5).
const std::vector<RvCell> kRates = {{25394, 0, "7"}, {25395, 0, "12"}, {25419, 0, "135.25"},
                                    {25394, 1, "8"}, {25395, 1, "13"}, {25419, 1, "140.5"}};
// Two apportionment rows: internal code 5 (code 3) and internal code 6 (code 9).
const std::vector<RvCell> kApportionments = {{25422, 0, "5"}, {25423, 0, "3"}, {25422, 1, "6"}, {25423, 1, "9"}};

TEST_F(FzdRates, ThePickedExchangeRateRows)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "the rate from the master by its internal code", Join(kRates, {{25657, 0, "7"}}),
         {{25656, 0, "1"}, {25658, 0, "12"}, {25659, 0, "135.25"}},
         {{{{25657, 0, "8"}}, {{25658, 0, "13"}, {25659, 0, "140.5"}}},
          {{{25656, 0, "0"}}, {{25658, 0, RV_NULL}, {25659, 0, RV_NULL}}}}},
        {__LINE__, "a code no row holds", Join(kRates, {{25657, 0, "9"}}), {{25658, 0, RV_NULL}, {25659, 0, RV_NULL}}},
        {__LINE__, "the other dialogs' picked rows",
         Join(kRates, {{25714, 0, "8"}, {25752, 0, "7"}, {25757, 0, "8"}, {25784, 0, "7"}}),
         {{25715, 0, "13"}, {25716, 0, "140.5"}, {25753, 0, "12"}, {25754, 0, "135.25"}, {25758, 0, "13"},
          {25759, 0, "140.5"}, {25785, 0, "12"}, {25786, 0, "135.25"}}},
        {__LINE__, "an unknown code in 25714", Join(kRates, {{25714, 0, "99"}}),
         {{25715, 0, RV_NULL}, {25716, 0, RV_NULL}}},
        {__LINE__, "the rate follows the master row", Join(kRates, {{25714, 0, "7"}}), {{25716, 0, "135.25"}},
         {{{{25419, 0, "136"}}, {{25716, 0, "136"}}}}},
    });
    // clang-format on
}

TEST_F(FzdRates, TheLabelsOfThePickedApportionmentRows)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "kind 4 names the row coded 3", Join(kApportionments, {{25664, 0, "4"}, {25660, 0, "5"}}),
         {{25665, 0, "DIDO (3)"}}, {{{{25664, 0, "3"}}, {{25665, 0, RV_NULL}}}}},
        {__LINE__, "the initial kind 3: no label", Join(kApportionments, {{25660, 0, "5"}}),
         {{25664, 0, "3"}, {25665, 0, RV_NULL}, {25670, 0, "3"}, {25671, 0, RV_NULL}}},
        {__LINE__, "a code no row holds", Join(kApportionments, {{25664, 0, "4"}, {25660, 0, "4"}}),
         {{25665, 0, RV_NULL}}},
        {__LINE__, "the second apportionment", Join(kApportionments, {{25670, 0, "4"}, {25666, 0, "6"}}),
         {{25671, 0, "DIDO (9)"}, {25665, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(FzdRates, TheDirectorsBusinessDays)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "a director, calculating: the sum of the counts",
         {{25281, 0, "1"}, {25726, 0, "120"}, {25727, 0, "30"}, {25723, 0, RV_NULL, IDC_IC_CALC}},
         {{25723, 0, "150"}},
         {{{{25281, 0, "0"}}, {{25723, 0, RV_NULL}}}}},
        {__LINE__, "a director without counts", {{25281, 0, "1"}, {25723, 0, RV_NULL, IDC_IC_CALC}},
         {{25723, 0, RV_NULL}}},
        {__LINE__, "as created it keeps what is entered",
         {{25281, 0, "1"}, {25723, 0, "77"}, {25726, 0, "120"}}, {{25723, 0, "77"}}},
    });
    // clang-format on
    EXPECT_EQ(Mode(25723), 1);
}

TEST_F(FzdRates, TheDatesFromTheirParts)
{
    // clang-format off
    Run({"FZD"}, {
        {__LINE__, "four dates of RvFZD1140",
         {{25733, 0, "2024"}, {25734, 0, "1"}, {25735, 0, "31"}, {25737, 0, "2024"}, {25738, 0, "2"},
          {25739, 0, "29"}, {25742, 0, "2023"}, {25743, 0, "2"}, {25744, 0, "29"}, {25746, 0, "2023"},
          {25747, 0, "12"}},
         {{25732, 0, "20240131"}, {25736, 0, "20240229"}, {25741, 0, RV_NULL}, {25745, 0, RV_NULL},
          {25740, 0, "0"}, {25749, 0, "1"}}},
        {__LINE__, "four dates of RvFZD1150",
         {{25764, 0, "2024"}, {25765, 0, "6"}, {25766, 0, "30"}, {25769, 0, "2024"}, {25770, 0, "7"},
          {25771, 0, "1"}, {25773, 0, "2025"}, {25774, 0, "13"}, {25775, 0, "1"}, {25778, 0, "2024"},
          {25779, 0, "12"}, {25780, 0, "31"}},
         {{25763, 0, "20240630"}, {25768, 0, "20240701"}, {25772, 0, RV_NULL}, {25777, 0, "20241231"},
          {25767, 0, "0"}, {25781, 0, "1"}}},
        {__LINE__, "the initial values of RvFZD1010", {},
         {{25655, 0, "0"}, {25656, 0, "1"}, {25661, 0, "FALSE"}, {25667, 0, "FALSE"}, {25713, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
