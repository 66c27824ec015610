// Page 2 of the comprehensive-transfer breakdown, made through the kit's
// fixture: the acquired-asset total, the section flags, section 1 (20/100 of
// what the acquired assets cover) and section 2 (exchange or replacement by
// expropriation), their differences and transfer incomes. Page 1's transfer
// price P (13965), acquisition cost A (14018, from the acquisition amount
// 13976) and transfer expenses E (14052, from 14029) are entered in the same
// row. Expected values are worked out by hand from the page's rules.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class TransferBreakdownPage2 : public CRvKitTest {};

// One statement with P, the acquired-asset total T (in the first asset), A
// and E; RV_NULL leaves an amount empty.
std::vector<RvCell> Statement(const char* p, const char* t, const char* a, const char* e)
{
    return {{13885, 0, RV_ROWS}, {13965, 0, p}, {14148, 0, t}, {13976, 0, a}, {14029, 0, e}};
}

TEST_F(TransferBreakdownPage2, TheAcquiredAssetsAndTheFlags)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "the total of the four assets, nothing chosen",
         {{13885, 0, RV_ROWS}, {14148, 0, "1000"}, {14157, 0, "200"}, {14166, 0, "30"}, {14175, 0, "4"}},
         {{14176, 0, "1234"}, {14178, 0, "FALSE"}, {14179, 0, "FALSE"}, {14198, 0, "FALSE"}, {14199, 0, "FALSE"}}},
        {__LINE__, "no asset", {{13885, 0, RV_ROWS}}, {{14176, 0, RV_NULL}}},
        {__LINE__, "section 1 short-term, section 2 long-term",
         {{13885, 0, RV_ROWS}, {14177, 0, "1"}, {14196, 0, "2"}},
         {{14178, 0, "TRUE"}, {14179, 0, "FALSE"}, {14198, 0, "FALSE"}, {14199, 0, "TRUE"}}},
        {__LINE__, "section 1 long-term, section 2 short-term",
         {{13885, 0, RV_ROWS}, {14177, 0, "2"}, {14196, 0, "1"}},
         {{14178, 0, "FALSE"}, {14179, 0, "TRUE"}, {14198, 0, "TRUE"}, {14199, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(TransferBreakdownPage2, SectionOne)
{
    const std::vector<RvCell> on = {{14177, 0, "1"}};
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "T covers P: 20/100 of P and of A + E",
         Join({Statement("10000000", "12000000", "3600000", "400000"), on, {{14193, 0, "100000"}}}),
         {{14185, 0, "2000000"}, {14189, 0, "800000"}, {14191, 0, "1200000"}, {14195, 0, "1100000"}}},
        {__LINE__, "P above T: the excess in full, the costs in proportion",
         Join({Statement("10000000", "6000000", "3600000", "400000"), on}),
         {{14185, 0, "5200000"}, {14189, 0, "2080000"}, {14191, 0, "3120000"}}},
        {__LINE__, "no acquired asset: the ratio is 1",
         Join({Statement("10000000", RV_NULL, "3600000", "400000"), on}),
         {{14185, 0, "10000000"}, {14189, 0, "4000000"}}},
        {__LINE__, "no price: no income, 20/100 of the costs",
         Join({Statement(RV_NULL, RV_NULL, "3600000", "400000"), on}),
         {{14185, 0, RV_NULL}, {14189, 0, "800000"}}},
        {__LINE__, "no price and no costs", Join({Statement(RV_NULL, "100", RV_NULL, RV_NULL), on}),
         {{14185, 0, RV_NULL}, {14189, 0, RV_NULL}, {14191, 0, RV_NULL}}},
        {__LINE__, "the income is cut to the yen, the expenses raised",
         Join({Statement("10000001", "3", "1000000", RV_NULL), on}),
         {{14185, 0, "9999998"}, {14189, 0, "1000000"}}},
        {__LINE__, "the expenses follow an income typed over",
         Join({Statement("10000000", "6000000", "3600000", "400000"), on, {{14185, 0, "1000000", IDC_IC_INPUT}}}),
         {{14185, 0, "1000000"}, {14189, 0, "400000"}, {14191, 0, "600000"}}},
        {__LINE__, "section 1 long-term computes the same",
         Join({Statement("10000000", "6000000", "3600000", "400000"), {{14177, 0, "2"}}}),
         {{14185, 0, "5200000"}, {14189, 0, "2080000"}}},
    });
    // clang-format on
}

TEST_F(TransferBreakdownPage2, SectionTwo)
{
    const std::vector<RvCell> exchange = {{14196, 0, "1"}, {14197, 0, "0"}};
    const std::vector<RvCell> expropriation = {{14196, 0, "1"}, {14197, 0, "1"}};
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "交換: P - T, the costs A + E in proportion to P",
         Join({Statement("8000000", "5000000", "2000000", "400000"), exchange, {{14212, 0, "1000000"}}}),
         {{14204, 0, "3000000"}, {14208, 0, "900000"}, {14210, 0, "2100000"}, {14214, 0, "1100000"}}},
        {__LINE__, "収用代替: (P - E) - T, A in proportion to P - E, raised",
         Join({Statement("8000000", "5000000", "2000000", "400000"), expropriation}),
         {{14204, 0, "2600000"}, {14208, 0, "684211"}, {14210, 0, "1915789"}}},
        {__LINE__, "no detail counts as 収用代替",
         Join({Statement("8000000", "5000000", "2000000", "400000"), {{14196, 0, "1"}, {14197, 0, RV_NULL}}}),
         {{14204, 0, "2600000"}, {14208, 0, "684211"}}},
        {__LINE__, "T above P: nothing left",
         Join({Statement("8000000", "9000000", "2000000", "400000"), exchange}),
         {{14204, 0, "0"}, {14208, 0, "0"}}},
        {__LINE__, "収用代替 with P equal to E: no division",
         Join({Statement("400000", "5000000", "2000000", "400000"), expropriation}),
         {{14204, 0, "0"}, {14208, 0, RV_NULL}, {14210, 0, "0"}}},
        {__LINE__, "交換 without a price: no division",
         Join({Statement(RV_NULL, RV_NULL, "2000000", "400000"), exchange}),
         {{14204, 0, RV_NULL}, {14208, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(TransferBreakdownPage2, BothSectionsOff)
{
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "the amounts empty, the differences still take the further expenses",
         Join({Statement("8000000", "5000000", "2000000", "400000"), {{14187, 0, "100"}, {14206, 0, "50"}}}),
         {{14185, 0, RV_NULL}, {14189, 0, RV_NULL}, {14204, 0, RV_NULL}, {14208, 0, RV_NULL},
          {14178, 0, "FALSE"}, {14179, 0, "FALSE"}, {14198, 0, "FALSE"}, {14199, 0, "FALSE"},
          {14191, 0, "-100"}, {14195, 0, "-100"}, {14210, 0, "-50"}, {14214, 0, "-50"}}},
        {__LINE__, "a position beyond the list leaves the section on, of no income kind",
         Join({Statement("10000000", RV_NULL, "3600000", "400000"), {{14177, 0, "3"}}}),
         {{14185, 0, "10000000"}, {14178, 0, "FALSE"}, {14179, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(TransferBreakdownPage2, TheSpecialDeductionStopsAtTheGain)
{
    // Section 1 without acquired assets (ratio 1): 40,000,000 less the further
    // expenses 180,000 and A + E 12,000,000 leaves a gain of 27,820,000.
    // Section 2 by exchange: 8,000,000 - 5,000,000 = 3,000,000, costs
    // 2,400,000 x 3/8 = 900,000, a gain of 2,100,000.
    const std::vector<RvCell> gain1 =
        Join({Statement("40000000", RV_NULL, "10000000", "2000000"), {{14177, 0, "2"}, {14187, 0, "180000"}}});
    const std::vector<RvCell> gain2 =
        Join({Statement("8000000", "5000000", "2000000", "400000"), {{14196, 0, "2"}, {14197, 0, "0"}}});
    // clang-format off
    Run({"SITE_SJ"}, {
        {__LINE__, "a deduction of 30,000,000 against a gain of 27,820,000: 0, not -2,180,000",
         Join({gain1, {{14193, 0, "30000000"}}}), {{14191, 0, "27820000"}, {14195, 0, "0"}}},
        {__LINE__, "a deduction equal to the gain: 0",
         Join({gain1, {{14193, 0, "27820000"}}}), {{14195, 0, "0"}}},
        {__LINE__, "a deduction below the gain comes off in full",
         Join({gain1, {{14193, 0, "27000000"}}}), {{14195, 0, "820000"}}},
        {__LINE__, "section 2: 2,500,000 against 2,100,000 gives 0, not -400,000",
         Join({gain2, {{14212, 0, "2500000"}}}), {{14210, 0, "2100000"}, {14214, 0, "0"}}},
        {__LINE__, "a loss takes no deduction: it stays -100 and -50",
         Join({Statement("8000000", "5000000", "2000000", "400000"),
               {{14187, 0, "100"}, {14206, 0, "50"}, {14193, 0, "1000"}, {14212, 0, "1000"}}}),
         {{14191, 0, "-100"}, {14195, 0, "-100"}, {14210, 0, "-50"}, {14214, 0, "-50"}}},
        {__LINE__, "a deduction without any difference: 0",
         {{13885, 0, RV_ROWS}, {14193, 0, "500000"}}, {{14191, 0, RV_NULL}, {14195, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
