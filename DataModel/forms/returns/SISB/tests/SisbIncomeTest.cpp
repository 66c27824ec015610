// Return form B, page 1: revenues and incomes, the transfer boxes, the total
// of incomes and the division codes beside the lines. Scenarios worked out
// by hand from the page's rules; the income by kind and the return
// calculation stand in.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbIncome : public CSisbTest {
protected:
    // The carried-forward loss deducted this year (the box 9123) comes from
    // the loss carry-forward item 8398, which stands in.
    SisbIncome() { m_StandInFirst.push_back(8398); }
};

TEST_F(SisbIncome, RevenuesAndIncomesAreCopies)
{
    // clang-format off
    Page({
        {__LINE__, "each line from its income-by-kind item",
         {{7836, 0, "100"}, {7845, 0, "200"}, {7854, 0, "300"}, {7868, 0, "400"}, {7881, 0, "500"},
          {7888, 0, "600"}, {7896, 0, "700"}, {7903, 0, "800"}, {7842, 0, "11"}, {7851, 0, "12"},
          {7859, 0, "13"}, {7865, 0, "14"}, {7873, 0, "15"}, {7885, 0, "16"}, {7893, 0, "17"},
          {7892, 0, "18"}, {7900, 0, "19"}, {7907, 0, "20"}},
         {{8962, 0, "100"}, {8966, 0, "200"}, {8970, 0, "300"}, {8971, 0, "400"}, {8973, 0, "500"},
          {8974, 0, "600"}, {8980, 0, "700"}, {8977, 0, "800"}, {9003, 0, "11"}, {9005, 0, "12"},
          {9007, 0, "13"}, {9008, 0, "14"}, {9009, 0, "15"}, {9011, 0, "16"}, {9017, 0, "17"},
          {9012, 0, "18"}, {9016, 0, "19"}, {9014, 0, "20"}}},
        {__LINE__, "typed agriculture revenue, even 0, replaces 7845", {{7845, 0, "200"}, {8963, 0, "0"}},
         {{8966, 0, "0"}}},
    });
    // clang-format on
}

// T = 7977, P = 7831, M = 7928, J = 7926, A = 7920.
const std::vector<RvCell> kShortTerm = {{7977, 0, "500000"}, {7831, 0, "100000"}, {7928, 0, "1000000"}};

TEST_F(SisbIncome, TheShortTermTransferBoxes)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {16535, 16539, 16552, 16556});
    // clang-format off
    Page({
        {__LINE__, "J below 0 and not A: J after offsetting, M in parentheses",
         Join(kShortTerm, {{7926, 0, "-200000"}, {7920, 0, "300000"}}),
         {{8982, 0, "-200000"}, {8981, 0, "-200000"}, {8984, 0, RV_NULL}, {8986, 0, "1000000"},
          {8985, 0, "1000000"}, {8987, 0, "(            )"}}},
        {__LINE__, "J not below 0: A", Join(kShortTerm, {{7926, 0, "800000"}, {7920, 0, "800000"}}),
         {{8982, 0, "800000"}, {8984, 0, RV_NULL}, {8986, 0, "1000000"}}},
        {__LINE__, "A equal to M: M alone", Join(kShortTerm, {{7926, 0, "800000"}, {7920, 0, "1000000"}}),
         {{8982, 0, RV_NULL}, {8984, 0, "1000000"}, {8983, 0, "1000000"}, {8986, 0, RV_NULL}, {8987, 0, RV_NULL}}},
        {__LINE__, "T 0, J below 0, P above 0: nothing after offsetting",
         {{7977, 0, "0"}, {7831, 0, "100000"}, {7928, 0, "1000000"}, {7926, 0, "-200000"}, {7920, 0, "300000"}},
         {{8982, 0, RV_NULL}, {8984, 0, "1000000"}}},
        {__LINE__, "loss-offset statement: the statement's amount (S below 0: 16535)",
         Join({kShortTerm, Selected({"280"}), {{7926, 0, "-200000"}, {7920, 0, "300000"},
               {16535, 0, "-100000"}, {16539, 0, "-50000"}, {16552, 0, "777"}}}),
         {{8984, 0, "-100000"}, {8982, 0, RV_NULL}, {8986, 0, RV_NULL}, {8987, 0, RV_NULL},
          {8991, 0, "-50000"}}},
        {__LINE__, "loss-offset statement, S not below 0: 16552 and 16556",
         Join({Selected({"280"}), {{16535, 0, "100"}, {16552, 0, "777"}, {16556, 0, "888"}}}),
         {{8984, 0, "777"}, {8991, 0, "888"}}},
        {__LINE__, "page 4 alone: every box null",
         Join({kShortTerm, Selected({"60"}), {{7926, 0, "-200000"}, {7920, 0, "300000"}}}),
         {{9194, 0, "TRUE"}, {8982, 0, RV_NULL}, {8984, 0, RV_NULL}, {8986, 0, RV_NULL}, {8987, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbIncome, TheLongTermAndTemporaryBoxes)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {16561});
    // clang-format off
    Page({
        {__LINE__, "long-term: J below 0 and not A",
         {{7977, 0, "500000"}, {7954, 0, "900000"}, {7952, 0, "-100000"}, {7946, 0, "50000"}},
         {{8989, 0, "-100000"}, {8991, 0, RV_NULL}, {8993, 0, "900000"}, {8994, 0, "(            )"}}},
        {__LINE__, "temporary: A3 null and T 400,000: 0 after offsetting, T in parentheses", {{7977, 0, "400000"}},
         {{8996, 0, "0"}, {8995, 0, "0"}, {8998, 0, RV_NULL}, {9000, 0, "400000"}, {9001, 0, "(            )"}}},
        {__LINE__, "temporary: A3 equal to T: T plain", {{7977, 0, "400000"}, {7970, 0, "400000"}},
         {{8996, 0, RV_NULL}, {8998, 0, "400000"}, {9000, 0, RV_NULL}, {9001, 0, RV_NULL}}},
        {__LINE__, "temporary with the loss-offset statement: 16561",
         Join({Selected({"280"}), {{7977, 0, "400000"}, {16561, 0, "123"}}}),
         {{8996, 0, RV_NULL}, {8998, 0, "123"}, {9000, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbIncome, TheTransferIncome)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {16535, 16539, 16552, 16557});
    // clang-format off
    Page({
        {__LINE__, "both boxes negative: their sum",
         {{7977, 0, "500000"}, {7928, 0, "100"}, {7926, 0, "-300000"}, {7920, 0, "1"},
          {7954, 0, "100"}, {7952, 0, "-200000"}, {7946, 0, "1"}, {7824, 0, "999"}},
         {{8981, 0, "-300000"}, {8988, 0, "-200000"}, {9019, 0, "-500000"}, {9018, 0, "-500000"}}},
        {__LINE__, "plain boxes used while the offset boxes are null; a sum of 0 or more gives 7824",
         {{7928, 0, "-100"}, {7954, 0, "300"}, {7824, 0, "999"}},
         {{8983, 0, "-100"}, {8990, 0, "300"}, {9019, 0, "999"}}},
        {__LINE__, "loss-offset statement: S while below 0",
         Join({Selected({"280"}), {{16535, 0, "-100"}, {16539, 0, "-50"}}}), {{9019, 0, "-150"}}},
        {__LINE__, "loss-offset statement, S not below 0: 16552 + 16557",
         Join({Selected({"280"}), {{16535, 0, "100"}, {16552, 0, "10"}, {16557, 0, "20"}}}), {{9019, 0, "30"}}},
        {__LINE__, "page 4: null", Join({Selected({"60"}), {{7824, 0, "999"}}}), {{9019, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbIncome, TheTotalOfIncomes)
{
    // clang-format off
    PageWithModes({
        {{__LINE__, "loss offsetting applies: the sum of the lines less the carried-forward loss",
          {{7842, 0, "1000"}, {7885, 0, "2000"}, {7865, 0, "10"}, {7832, 0, "999999"}, {7619, 0, "3010"},
           {7620, 0, "-5"}, {8016, 0, "-1"}, {8398, 0, "100"}},
          {{9021, 0, "2910"}, {9020, 0, "2910"}}}, {}},
        {{__LINE__, "offsetting needed, no box typed: the return calculation's total",
          {{7977, 0, "5"}, {7842, 0, "1000"}, {7832, 0, "7000000"}}, {{9021, 0, "7000000"}}}, {}},
        {{__LINE__, "a box typed (even the calculated figure): the sum of the boxes and the interest",
          {{7977, 0, "5"}, {7842, 0, "4000000"}, {9003, 0, "4000000", 2}, {7885, 0, "2000000"}, {7865, 0, "10000"},
           {8398, 0, "50000"}, {7832, 0, "1"}},
          {{9021, 0, "5960000"}}}, {{9003, 0, 2}}},
        {{__LINE__, "page 4: null", Join({Selected({"60"}), {{7842, 0, "1000"}, {7832, 0, "5"}}}),
          {{9021, 0, RV_NULL}, {9020, 0, RV_NULL}}}, {}},
    });
    // clang-format on
}

// A box switched to entry while it holds its figure changes no value, yet
// the total follows at once: the sum of the boxes while one is typed in.
// 9018 shows 9019 and answers its mode.
TEST_F(SisbIncome, TheTotalFollowsABoxSwitchedWithItsFigure)
{
    // clang-format off
    Page({
        {__LINE__, "the business box switched to entry: 1,000,000 of 9003 alone",
         {{7977, 0, "5"}, {7842, 0, "1000000"}, {7832, 0, "5000000"}},
         {{9003, 0, "1000000"}, {9021, 0, "5000000"}},
         {{{{9003, 0, "1000000", 2}}, {{9021, 0, "1000000"}, {9020, 0, "1000000"}}}}},
        {__LINE__, "the transfer income switched to entry: 1,000,000 + 300,000 of 9018; back to calculation",
         {{7977, 0, "5"}, {7842, 0, "1000000"}, {7832, 0, "5000000"}, {7824, 0, "300000"}},
         {{9019, 0, "300000"}, {9018, 0, "300000"}, {9021, 0, "5000000"}},
         {{{{9019, 0, "300000", 2}}, {{9021, 0, "1300000"}}},
          {{{9019, 0, RV_NULL, 3}}, {{9021, 0, "5000000"}}}}},
    });
    // clang-format on
}

TEST_F(SisbIncome, DivisionCodesAndMarks)
{
    // clang-format off
    Page({
        {__LINE__, "codes inside their ranges",
         {{8961, 0, "5"}, {8965, 0, "1"}, {8969, 0, "3"}, {8976, 0, "1"}, {8979, 0, "3"}},
         {{8960, 0, "5"}, {8964, 0, "1"}, {8968, 0, "3"}, {8975, 0, "1"}, {8978, 0, "3"}}},
        {__LINE__, "codes outside: null",
         {{8961, 0, "6"}, {8965, 0, "0"}, {8969, 0, "-1"}, {8976, 0, "2"}, {8979, 0, "4"}},
         {{8960, 0, RV_NULL}, {8964, 0, RV_NULL}, {8968, 0, RV_NULL}, {8975, 0, RV_NULL}, {8978, 0, RV_NULL}}},
        {__LINE__, "salary: A 0 and B null", {{7548, 0, "0"}}, {{8972, 0, "1"}}},
        {__LINE__, "salary: A null and B 20,000", {{7549, 0, "20000"}}, {{8972, 0, "2"}}},
        {__LINE__, "salary: both positive", {{7548, 0, "1"}, {7549, 0, "1"}}, {{8972, 0, "3"}}},
        {__LINE__, "salary: both null", {}, {{8972, 0, RV_NULL}, {8967, 0, RV_NULL}, {9002, 0, RV_NULL},
                                               {9006, 0, RV_NULL}, {9111, 0, RV_NULL}, {9194, 0, "FALSE"}}},
        {__LINE__, "marks",
         {{7780, 0, "TRUE"}, {7781, 0, "TRUE"}, {7782, 0, "TRUE"}, {9496, 0, "0"}, {7518, 0, "1"}},
         {{9002, 0, "(特)"}, {9013, 0, "(特)"}, {9015, 0, "(特)"}, {9006, 0, "（不）"}, {8967, 0, "1"}}},
        {__LINE__, "attachment amount below 1", {{7518, 0, "0.5"}}, {{8967, 0, RV_NULL}}},
        {__LINE__, "pension adjustment with pension revenue", {{7888, 0, "1"}, {7788, 0, "100"}},
         {{9111, 0, "100"}, {9112, 0, "100"}}},
        {__LINE__, "no pension revenue", {{7888, 0, "0"}, {7788, 0, "100"}}, {{9111, 0, RV_NULL}}},
        {__LINE__, "typed texts and their copies", {{9180, 0, "a"}, {9182, 0, "b"}, {9184, 0, "c"}, {691, 0, "FALSE"}},
         {{9181, 0, "a"}, {9183, 0, "b"}, {9185, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
