// Page 1 of the blue statement for business income and its other-income
// copy, made through the kit's fixture: scenarios worked out by hand from
// the statement's rules. The items of forms not built yet (the special-rule
// statement 20629 to 20636, the return's 7780) are stand-in inputs; the
// depreciation total of page 3 comes from a depreciation row's necessary
// expense typed in, page 4's cost-section result from one of its cost lines,
// the doctors' difference from the attachment's own inputs. The basic
// information is real: its calculated items are given through what they are
// calculated from (the tax accountant's telephone 182 through its parts).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Kuai010 : public CRvKitTest {
protected:
    // The scenarios over the family, the return calculation's home-worker
    // flag 7780 standing in as a plain input that they give by hand, and so
    // the household workers' statement's amounts and its link switch.
    Kuai010()
    {
        m_PrintOptionsOff = true;
        m_StandInFirst = {7780, 20629, 20635, 20636, 20638};
    }
    void RunKuai(const std::vector<RvScenario>& scenarios) { Run({"KUAI"}, scenarios); }
};

// The income before the blue special deduction: P, the business copy's own
// income, through its monthly sales (3973); Q, the other copy's, through
// 6321; S, the special-rule statement's income, through 20629 alone.
TEST_F(Kuai010, IncomeBeforeTheDeductionUnderTheHomeWorkersRule)
{
    // clang-format off
    RunKuai({
        {__LINE__, "rule off: each copy keeps its own income",
         Join({Selected({"70", "80"}), {{7780, 0, "FALSE"}, {20629, 0, "999"}, {3973, 0, "3000000"}, {6321, 0, "1000000"}}}),
         {{3953, 0, "3000000"}, {6301, 0, "1000000"}, {3949, 0, RV_NULL}, {6297, 0, RV_NULL}}},
        {__LINE__, "rule not set (null) counts as off",
         Join({Selected({"70", "80"}), {{20629, 0, "999"}, {3973, 0, "3000000"}}}),
         {{3953, 0, "3000000"}, {3949, 0, RV_NULL}}},
        {__LINE__, "only the business statement: S whatever the page holds",
         Join({Selected({"70"}), {{7780, 0, "TRUE"}, {20629, 0, "3000001"}, {3973, 0, "123"}}}),
         {{3953, 0, "3000001"}, {3949, 0, "(特)"}}},
        {__LINE__, "S is the special-rule statement's income less its two deductions",
         Join({Selected({"70"}), {{7780, 0, "TRUE"}, {20629, 0, "1000000"}, {20635, 0, "300000"}, {20636, 0, "100000"}}}),
         {{3953, 0, "600000"}}},
        {__LINE__, "the rule with nothing to split: no income, no mark",
         Join({Selected({"70"}), {{7780, 0, "TRUE"}}}), {{3953, 0, RV_NULL}, {3949, 0, RV_NULL}}},
        {__LINE__, "split 3 : 1, the business share rounded up, the other down",
         Join({Selected({"70", "80"}), {{7780, 0, "TRUE"}, {20629, 0, "3000001"}, {3973, 0, "3000000"}, {6321, 0, "1000000"}}}),
         {{3953, 0, "2250001"}, {6301, 0, "750000"}, {3949, 0, "(特)"}, {6297, 0, "(特)"}}},
        {__LINE__, "split 1 : 3: the larger share is the other copy's and rounds up",
         Join({Selected({"70", "80"}), {{7780, 0, "TRUE"}, {20629, 0, "3000001"}, {3973, 0, "1000000"}, {6321, 0, "3000000"}}}),
         {{3953, 0, "750000"}, {6301, 0, "2250001"}}},
        {__LINE__, "equal own incomes and an odd S: the shares still add up to S",
         Join({Selected({"70", "80"}), {{7780, 0, "TRUE"}, {20629, 0, "1000001"}, {3973, 0, "1000000"}, {6321, 0, "1000000"}}}),
         {{3953, 0, "500001"}, {6301, 0, "500000"}}},
        {__LINE__, "a business loss stays; the other copy takes S and the loss",
         Join({Selected({"70", "80"}), {{7780, 0, "TRUE"}, {20629, 0, "700000"}, {3973, 0, "-500000"}, {6321, 0, "1000000"}}}),
         {{3953, 0, "-500000"}, {6301, 0, "1200000"}}},
        {__LINE__, "a loss of the other income: the business copy takes S and the loss",
         Join({Selected({"70", "80"}), {{7780, 0, "TRUE"}, {20629, 0, "700000"}, {3973, 0, "1000000"}, {6321, 0, "-500000"}}}),
         {{3953, 0, "1200000"}, {6301, 0, "-500000"}}},
        {__LINE__, "the partner's own income includes its reserve lines",
         Join({Selected({"70", "80"}), {{7780, 0, "TRUE"}, {20629, 0, "900"}, {3973, 0, "200"}, {6321, 0, "500"},
                                       {6284, 0, "100"}, {6293, 0, "600"}}}),
         // Q = (500 + 100) - 600 = 0, not above 0: the business copy takes 900 - 0.
         {{3953, 0, "900"}, {6301, 0, "0"}},
         {{{{6293, 0, RV_NULL}}, {{3953, 0, "225"}, {6301, 0, "675"}}}}},
        {__LINE__, "the business copy's reserve lines count in the other copy's partner income",
         Join({Selected({"70", "80"}), {{7780, 0, "TRUE"}, {20629, 0, "900"}, {3973, 0, "500"}, {6321, 0, "200"},
                                       {3936, 0, "100"}, {3945, 0, "600"}}}),
         // Business P = (500 + 100) - 600 = 0 keeps 0; the other copy's partner
         // income is that 0, not above 0: it takes 900 - 0.
         {{3953, 0, "0"}, {6301, 0, "900"}},
         // 3948 back to null: P = 600, Q = 200, S split 600 : 200.
         {{{{3945, 0, RV_NULL}}, {{3953, 0, "675"}, {6301, 0, "225"}}}}},
        {__LINE__, "only the other-income statement: both copies take S",
         Join({Selected({"80"}), {{7780, 0, "TRUE"}, {20629, 0, "3000001"}, {3973, 0, "123"}, {6321, 0, "456"}}}),
         {{3953, 0, "3000001"}, {6301, 0, "3000001"}, {6297, 0, "(特)"}}},
    });
    // clang-format on
}

// Sales, cost of sales, expenses, reserves and income, with the later pages'
// totals arriving through their transfer items.
TEST_F(Kuai010, TheProfitAndLossLinesChainFromTheLaterPages)
{
    // clang-format off
    RunKuai({
        {__LINE__, "every line",
         {{3973, 0, "1000000"}, {3898, 0, "100000"}, {3989, 0, "300000"}, {4240, 0, "50000"}, {3901, 0, "80000"},
          {3904, 0, "10000"}, {3620, 0, "20000", IDC_IC_INPUT}, {4012, 0, "100000"}, {4147, 0, "1000"}, {4147, 1, "2000"},
          {3922, 0, "500"}, {3933, 0, "700"}, {3936, 0, "1000"}, {3938, 0, "2000"}, {4003, 0, "4000"}, {3945, 0, "500"}},
         {{3897, 0, "1000000"}, {3899, 0, "350000"}, {3900, 0, "450000"}, {3902, 0, "370000"}, {3903, 0, "630000"},
          {3914, 0, "20000"}, {3916, 0, "100000"}, {3918, 0, "3000"}, {3919, 0, RV_NULL}, {3934, 0, "134200"},
          {3935, 0, "495800"}, {3941, 0, "3000"}, {3942, 0, RV_NULL}, {3943, 0, "4000"}, {3948, 0, "4500"},
          {3953, 0, "494300"}, {3951, 0, "494300"}, {3950, 0, RV_NULL}, {3955, 0, RV_NULL}, {3956, 0, RV_NULL},
          {3957, 0, "494300"}}},
        {__LINE__, "an empty page: every amount line null",
         {}, {{3897, 0, RV_NULL}, {3903, 0, RV_NULL}, {3918, 0, RV_NULL}, {3934, 0, RV_NULL}, {3935, 0, RV_NULL},
              {3948, 0, RV_NULL}, {3953, 0, RV_NULL}, {3951, 0, RV_NULL}, {3957, 0, RV_NULL}, {3877, 0, RV_NULL}}},
        {__LINE__, "a column of null rows sums to null; one amount is the sum",
         {{4147, 0, RV_NULL}, {4147, 1, RV_NULL}}, {{3918, 0, RV_NULL}, {3934, 0, RV_NULL}},
         {{{{4147, 1, "0"}}, {{3918, 0, "0"}, {3934, 0, "0"}}}}},
        {__LINE__, "a transfer item switched to input keeps the typed amount",
         {{3973, 0, "1000000"}}, {{3897, 0, "1000000"}, {3903, 0, "1000000"}},
         {{{{3897, 0, "777", IDC_IC_INPUT}, {3974, 0, "5"}}, {{3897, 0, "777"}, {3903, 0, "777"}, {3987, 0, "1000005"}}},
          {{{3897, 0, RV_NULL, IDC_IC_CALC}}, {{3897, 0, "1000005"}}}}},
        {__LINE__, "the label moves the income to the alternative line and back",
         {{3973, 0, "100"}}, {{3951, 0, "100"}, {3950, 0, RV_NULL}, {3952, 0, RV_NULL}},
         {{{{3954, 0, "特例"}}, {{3951, 0, RV_NULL}, {3950, 0, "100"}, {3952, 0, "特例"}}},
          {{{3954, 0, RV_NULL}}, {{3951, 0, "100"}, {3950, 0, RV_NULL}, {3952, 0, RV_NULL}}}}},
        // The doctors' attachment: social-insurance fees 1,714,676 at 72 % give a
        // computed expense of 1,234,566.72, rounded up, and no actual expenses.
        {__LINE__, "the income is the income before the deduction less the deduction and the doctors' difference",
         {{3973, 0, "5000000"}, {5987, 0, "1714676"}}, {{3956, 0, "1234567"}, {3957, 0, "3765433"}}},
    });
    // clang-format on
}

// Each source of the expense total, of the two reserve totals and of the
// income before the deduction its own power of two, so that a source left
// out, counted twice or taken from a wrong item shows in the figure. The
// transfer lines among the expenses and the reserves are typed over.
TEST_F(Kuai010, EverySourceOfTheTotalsCounts)
{
    // clang-format off
    RunKuai({
        // 1 + 2 + ... + 8,388,608 = 16,777,215; no sales, so 3935 = 0 - 16,777,215.
        {__LINE__, "the 24 amounts of the expense total",
         {{3904, 0, "1"}, {3905, 0, "2"}, {3906, 0, "4"}, {3907, 0, "8"}, {3908, 0, "16"}, {3909, 0, "32"},
          {3910, 0, "64"}, {3911, 0, "128"}, {3912, 0, "256"}, {3913, 0, "512"}, {3914, 0, "1024", IDC_IC_INPUT},
          {3915, 0, "2048"}, {3916, 0, "4096", IDC_IC_INPUT}, {3917, 0, "8192"}, {3918, 0, "16384", IDC_IC_INPUT},
          {3919, 0, "32768", IDC_IC_INPUT}, {3920, 0, "65536"}, {3922, 0, "131072"},
          {3924, 0, "262144"}, {3926, 0, "524288"}, {3928, 0, "1048576"}, {3930, 0, "2097152"},
          {3932, 0, "4194304"}, {3933, 0, "8388608"}},
         {{3934, 0, "16777215"}, {3935, 0, "-16777215"}, {3953, 0, "-16777215"}, {3957, 0, "-16777215"}}},
        // 3941 = 1 + 2 + 4 = 7; 3948 = 8 + 16 + 32 + 64 = 120; sales 1,000 with
        // no cost and no expenses give 3935 = 1,000, so 3953 = 1,000 + 7 - 120.
        {__LINE__, "the reserve lines carried back and set aside",
         {{3973, 0, "1000"}, {3936, 0, "1"}, {3938, 0, "2"}, {3940, 0, "4"},
          {3942, 0, "8", IDC_IC_INPUT}, {3943, 0, "16", IDC_IC_INPUT}, {3945, 0, "32"}, {3947, 0, "64"}},
         {{3935, 0, "1000"}, {3941, 0, "7"}, {3948, 0, "120"}, {3953, 0, "887"}, {3951, 0, "887"},
          {3957, 0, "887"}}},
        // Opening inventory 1, purchases 2 (page 2) + 4 (page 4's cost
        // section), closing inventory 8: cost 7 - 8 = -1, sales 16 - (-1) = 17.
        {__LINE__, "the cost of sales from both of its later pages",
         {{3898, 0, "1"}, {3989, 0, "2"}, {4235, 0, "4"}, {3901, 0, "8"}, {3973, 0, "16"}},
         {{3899, 0, "6"}, {3900, 0, "7"}, {3902, 0, "-1"}, {3903, 0, "17"}, {3935, 0, "17"}}},
        // The other-income copy takes its purchases from its own pages 2 and 4
        // (6349, 6600), its depreciation from its own page 3 (6433, through an
        // other-income depreciation row), its interest from its own column 6495.
        {__LINE__, "the other-income copy reads its own later pages",
         {{6337, 0, "2"}, {6583, 0, "4"}, {3656, 0, "8", IDC_IC_INPUT}, {6495, 0, "16"}, {6495, 1, "32"}},
         {{6247, 0, "6"}, {6262, 0, "8"}, {6266, 0, "48"}, {6282, 0, "56"}, {3899, 0, RV_NULL}, {3914, 0, RV_NULL},
          {3918, 0, RV_NULL}, {3934, 0, RV_NULL}}},
    });
    // clang-format on
}

// The doctors' special-case difference and its note; both limits pass. The
// attachment's fees are its further amount 5987 (5986 empty), the total
// revenue adds the free-care revenue of its first row (5990); a computed
// expense typed over (6060 in input) gives a difference also where the limits
// leave the special case out, so that the page's own limits show.
TEST_F(Kuai010, TheDoctorsDifferenceHonoursStrictLimits)
{
    auto typed = [](const char* fees, const char* freeCare) {
        return std::vector<RvCell>{{5987, 0, fees}, {5990, 0, freeCare}, {6060, 0, "1234567", IDC_IC_INPUT}};
    };
    // clang-format off
    RunKuai({
        {__LINE__, "at both limits", typed("50000000", "20000000"),
         {{6063, 0, "1234567"}, {3956, 0, "1234567"}, {3958, 0, "措置法差額　1,234,567円"}}},
        {__LINE__, "social-insurance revenue above its limit", typed("50000001", "19999999"),
         {{6063, 0, "1234567"}, {3956, 0, RV_NULL}, {3958, 0, RV_NULL}}},
        {__LINE__, "total revenue above its limit", typed("50000000", "20000001"),
         {{6063, 0, "1234567"}, {3956, 0, RV_NULL}, {3958, 0, RV_NULL}}},
        // Fees 1,000,000 give 720,000; expenses of 720,010 make the difference -10.
        {__LINE__, "a negative difference counts 0", {{5987, 0, "1000000"}, {3904, 0, "720010"}},
         {{6063, 0, "-10"}, {3956, 0, "0"}, {3958, 0, "措置法差額　0円"}}},
        {__LINE__, "no difference where the special case does not apply", {{5987, 0, "50000001"}},
         {{6063, 0, RV_NULL}, {3956, 0, RV_NULL}, {3958, 0, RV_NULL}}},
        // 694 at 72 % is 499.68, rounded up to 500; the other-income copy's
        // computed expense is typed over while its fees are above the limit.
        {__LINE__, "the other-income copy reads its own attachment",
         {{5987, 0, "694"}, {6144, 0, "50000001"}, {6217, 0, "700", IDC_IC_INPUT}},
         {{3956, 0, "500"}, {6220, 0, "700"}, {6304, 0, RV_NULL}, {6306, 0, RV_NULL}},
         {{{{6144, 0, "972"}}, {{6304, 0, "700"}, {6306, 0, "措置法差額　700円"}}}}},
    });
    // clang-format on
}

TEST_F(Kuai010, HeaderCopiesPrintCopiesAndThePeriod)
{
    // clang-format off
    RunKuai({
        {__LINE__, "the header copies the basic information",
         {{29, 0, "東京都"}, {30, 0, "千代田区"}, {51, 0, "大阪市"}, {52, 0, "北区"}, {44, 0, "小売業"},
          {46, 0, "山田商店"}, {3, 0, "ヤマダ"}, {4, 0, "山田"}, {184, 0, "03"}, {185, 0, "1111"}, {186, 0, "2222"},
          {38, 0, "06"}, {39, 0, "3333"}, {40, 0, "4444"}, {54, 0, "045"}, {55, 0, "555"}, {56, 0, "6666"}},
         {{3877, 0, "東京都"}, {3878, 0, "千代田区"}, {3879, 0, "大阪市"}, {3880, 0, "北区"}, {3881, 0, "小売業"},
          {3882, 0, "山田商店"}, {3883, 0, "ヤマダ"}, {3885, 0, "山田"}, {3890, 0, "03-1111-2222"},
          {3887, 0, "06-3333-4444"}, {3888, 0, "045-555-6666"},
          {6225, 0, "東京都"}, {6231, 0, "ヤマダ"}, {6233, 0, "山田"}}},
        {__LINE__, "a header copy switched to input keeps the typed text",
         {{4, 0, "山田"}, {383, 0, "TRUE"}}, {{3885, 0, "山田"}, {3886, 0, "山田"}},
         {{{{3885, 0, "山田太郎", IDC_IC_INPUT}, {4, 0, "田中"}}, {{3885, 0, "山田太郎"}, {3886, 0, "山田太郎"}, {6233, 0, "田中"}}}}},
        {__LINE__, "the accounting period", {},
         {{3892, 0, "1"}, {3893, 0, "1"}, {3894, 0, "12"}, {3895, 0, "31"}, {6240, 0, "1"}, {6243, 0, "31"}}},
        {__LINE__, "the year prints under its option as two digits",
         {{12, 0, "6"}, {381, 0, "TRUE"}}, {{3875, 0, "6"}, {3876, 0, "06"}, {3960, 0, RV_NULL}, {3961, 0, RV_NULL}},
         {{{{381, 0, "FALSE"}, {387, 0, "TRUE"}}, {{3875, 0, RV_NULL}, {3876, 0, RV_NULL}, {3960, 0, "6"}, {3961, 0, "06"}}}}},
        {__LINE__, "a null option prints nothing",
         {{12, 0, "12"}, {3, 0, "ヤマダ"}, {20, 0, "123"},
          {381, 0, RV_NULL}, {382, 0, RV_NULL}, {384, 0, RV_NULL}, {388, 0, RV_NULL}},
         {{3875, 0, RV_NULL}, {3876, 0, RV_NULL}, {3884, 0, RV_NULL}, {3891, 0, RV_NULL}, {3962, 0, RV_NULL}}},
        {__LINE__, "each print copy under its own option",
         {{12, 0, "12"}, {3, 0, "ヤマダ"}, {4, 0, "山田"}, {20, 0, "123"}, {382, 0, "TRUE"}, {384, 0, "TRUE"},
          {388, 0, "TRUE"}, {389, 0, "TRUE"}, {390, 0, "TRUE"}},
         {{3884, 0, "ヤマダ"}, {3886, 0, RV_NULL}, {3891, 0, "123"}, {3962, 0, "ヤマダ"}, {3963, 0, "山田"},
          {3964, 0, "123"}, {6232, 0, RV_NULL}},
         // Over the four steps each option goes its own way (382 on, off, on,
         // on; 383 off, on, on, on; 384 on, on, off, on; 388 on, off, off, on;
         // 389 always on; 390 on, on, on, off), so a copy under another option
         // shows.
         {{{{382, 0, "FALSE"}, {383, 0, "TRUE"}, {388, 0, "FALSE"}},
           {{3884, 0, RV_NULL}, {3886, 0, "山田"}, {3891, 0, "123"}, {3962, 0, RV_NULL}, {3963, 0, "山田"},
            {3964, 0, "123"}}},
          {{{382, 0, "TRUE"}, {384, 0, "FALSE"}},
           {{3884, 0, "ヤマダ"}, {3886, 0, "山田"}, {3891, 0, RV_NULL}, {3962, 0, RV_NULL}, {3963, 0, "山田"},
            {3964, 0, "123"}}},
          {{{384, 0, "TRUE"}, {388, 0, "TRUE"}, {390, 0, "FALSE"}},
           {{3884, 0, "ヤマダ"}, {3886, 0, "山田"}, {3891, 0, "123"}, {3962, 0, "ヤマダ"}, {3963, 0, "山田"},
            {3964, 0, RV_NULL}}}}},
        {__LINE__, "the other-income copy prints under its own options",
         {{12, 0, "5"}, {3, 0, "ヤマダ"}, {417, 0, "TRUE"}, {418, 0, "TRUE"}, {423, 0, "TRUE"}},
         {{6223, 0, "5"}, {6224, 0, "05"}, {6232, 0, "ヤマダ"}, {6308, 0, "5"}, {6309, 0, "05"}, {3875, 0, RV_NULL},
          {3884, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
