// Page 4 of the blue agricultural statement: the bad-debt reserve, the split
// of the blue special deduction between the real-estate and the agricultural
// income, the balance sheet with its date heading, totals, switch and clear
// list, and the number texts. Scenarios worked out by hand; the real-estate
// income 4317 is typed in (input mode), the basic information is real (the
// return's date 10 gives the year 15, the era 11 and the era year 12).
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

using namespace kittest;

namespace {

class Kuan040 : public CRvKitTest {
protected:
    // The family's items and the balance sheet's texts, which no item reads.
    void MakePage()
    {
        m_Factory->MakeFamilies({"KUAN"});
        for (int id : {4975, 4977, 4981, 4985, 4989})
            m_Factory->Make(id);
    }
};

// The deduction choice, the real-estate income and page 1's income before
// the deduction (typed in); RV_NULL for none.
std::vector<RvCell> Split(const char* choice, const char* realEstate, const char* agriculture)
{
    return {{4901, 0, choice}, {4317, 0, realEstate, IDC_IC_INPUT}, {4641, 0, agriculture, IDC_IC_INPUT}};
}

TEST_F(Kuan040, TheDeductionIsTakenFromTheRealEstateIncomeFirst)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "650,000 over 400,000 of real estate: 250,000 left for agriculture",
         Split("1", "400000", "1000000"),
         {{4899, 0, "400000"}, {4900, 0, "1000000"}, {4902, 0, "400000"}, {4903, 0, "250000"},
          {4904, 0, RV_NULL}, {4905, 0, RV_NULL}, {4643, 0, "250000"}}},
        {__LINE__, "no real-estate income: the agricultural income takes it up to itself",
         Split("1", RV_NULL, "300000"),
         {{4899, 0, RV_NULL}, {4902, 0, RV_NULL}, {4903, 0, "300000"}, {4904, 0, RV_NULL}, {4905, 0, RV_NULL},
          {4643, 0, "300000"}}},
        {__LINE__, "a real-estate loss counts 0: the whole amount is left",
         Split("1", "-300000", "1000000"),
         {{4899, 0, "0"}, {4902, 0, "0"}, {4903, 0, "650000"}, {4643, 0, "650000"}}},
        {__LINE__, "550,000 taken whole by the real-estate income",
         Split("2", "800000", "1000000"),
         {{4899, 0, "800000"}, {4902, 0, "550000"}, {4903, 0, "0"}, {4904, 0, RV_NULL}, {4905, 0, RV_NULL},
          {4643, 0, "0"}}},
        {__LINE__, "100,000: the second pair splits it",
         Split("3", "30000", "50000"),
         {{4899, 0, "30000"}, {4902, 0, RV_NULL}, {4903, 0, RV_NULL}, {4904, 0, "30000"}, {4905, 0, "50000"},
          {4643, 0, "50000"}}},
        {__LINE__, "100,000 with agricultural income to spare: 70,000 is what the real-estate part leaves",
         Split("3", "30000", "500000"),
         {{4904, 0, "30000"}, {4905, 0, "70000"}, {4902, 0, RV_NULL}, {4903, 0, RV_NULL}, {4643, 0, "70000"}}},
        {__LINE__, "an agricultural loss leaves no agricultural deduction",
         Split("1", "100000", "-200000"),
         {{4899, 0, "100000"}, {4900, 0, "0"}, {4902, 0, "100000"}, {4903, 0, "0"}, {4643, 0, "0"}}},
        {__LINE__, "no choice: no part anywhere",
         Split("0", "100000", "1000000"),
         {{4902, 0, RV_NULL}, {4903, 0, RV_NULL}, {4904, 0, RV_NULL}, {4905, 0, RV_NULL}, {4643, 0, RV_NULL},
          {4644, 0, "1000000"}}},
        {__LINE__, "the real-estate share typed over",
         {{4901, 0, "1"}, {4641, 0, "1000000", IDC_IC_INPUT}, {4899, 0, "700000", IDC_IC_INPUT}},
         {{4902, 0, "650000"}, {4903, 0, "0"}}},
    });
    // clang-format on
}

// The business statement (choice 4028, income 4027) and its other-income
// copy (6376, 6375), incomes typed over; RV_NULL for no choice.
std::vector<RvCell> Business(const char* choice, const char* income)
{
    return {{4028, 0, choice}, {4027, 0, income, IDC_IC_INPUT}};
}
std::vector<RvCell> OtherIncome(const char* choice, const char* income)
{
    return {{6376, 0, choice}, {6375, 0, income, IDC_IC_INPUT}};
}

// The chosen deduction is one limit for the statements together: the real
// estate takes first, then the business statement, its other-income copy,
// and the agricultural statement what they leave.
TEST_F(Kuan040, TheDeductionIsOneLimitForAllTheStatements)
{
    // clang-format off
    Run({"KUAN"}, {
        // Business: 650,000 (its income 3,000,000 is more); agriculture:
        // 650,000 - 650,000 = 0.
        {__LINE__, "650,000 on both, no real estate",
         Join({Business("1", "3000000"), Split("1", RV_NULL, "4242000")}),
         {{4030, 0, "650000"}, {4902, 0, RV_NULL}, {4903, 0, "0"}, {4643, 0, "0"}, {4644, 0, "4242000"}}},
        // Real estate 200,000; business 650,000 - 200,000 = 450,000;
        // agriculture 650,000 - 200,000 - 450,000 = 0.
        {__LINE__, "650,000 on both, a real-estate income of 200,000",
         Join({Business("1", "3000000"), Split("1", "200000", "4242000")}),
         {{4029, 0, "200000"}, {4030, 0, "450000"}, {4902, 0, "200000"}, {4903, 0, "0"}, {4643, 0, "0"}}},
        // Business 100,000; agriculture 100,000 - 100,000 = 0.
        {__LINE__, "100,000 on both",
         Join({Business("3", "3000000"), Split("3", RV_NULL, "4242000")}),
         {{4032, 0, "100000"}, {4903, 0, RV_NULL}, {4905, 0, "0"}, {4643, 0, "0"}}},
        // The other-income copy alone before agriculture: 650,000, then 0.
        {__LINE__, "650,000 on the other-income copy and agriculture",
         Join({OtherIncome("1", "3000000"), Split("1", RV_NULL, "4242000")}),
         {{4030, 0, RV_NULL}, {6378, 0, "650000"}, {4903, 0, "0"}, {4643, 0, "0"}}},
        // Real estate 100,000; business min(550,000, 300,000) = 300,000;
        // copy min(650,000 - 100,000 - 300,000, 200,000) = 200,000;
        // agriculture 650,000 - 100,000 - 300,000 - 200,000 = 50,000.
        {__LINE__, "all four statements share 650,000 in their order",
         Join({Business("1", "300000"), OtherIncome("1", "200000"), Split("1", "100000", "4242000")}),
         {{4029, 0, "100000"}, {4030, 0, "300000"}, {6377, 0, "100000"}, {6378, 0, "200000"}, {4902, 0, "100000"},
          {4903, 0, "50000"}, {4643, 0, "50000"}}},
        // The split typed on the business statement: 150,000 there leaves
        // 650,000 - 150,000 = 500,000 to agriculture.
        {__LINE__, "a split typed on the business statement",
         Join({Business("1", "3000000"), {{4030, 0, "150000", IDC_IC_INPUT}}, Split("1", RV_NULL, "4242000")}),
         {{4030, 0, "150000"}, {4903, 0, "500000"}, {4643, 0, "500000"}}},
        // Different choices: the business statement's 650,000 counts against
        // agriculture's 100,000 too, 100,000 - 650,000 is below 0, so 0.
        {__LINE__, "650,000 on the business statement, 100,000 on agriculture",
         Join({Business("1", "3000000"), Split("3", RV_NULL, "4242000")}),
         {{4030, 0, "650000"}, {4905, 0, "0"}, {4643, 0, "0"}}},
        // No choice on the business statement: agriculture keeps the whole
        // 650,000.
        {__LINE__, "a business statement without a choice takes nothing",
         Join({Business("0", "3000000"), Split("1", RV_NULL, "4242000")}),
         {{4030, 0, RV_NULL}, {4032, 0, RV_NULL}, {4903, 0, "650000"}, {4643, 0, "650000"}}},
    });
    // clang-format on
}

TEST_F(Kuan040, TheBadDebtReserve)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "5.5 % of 1,000,000", {{4895, 0, "1000000"}},
         {{4896, 0, "55000"}, {4897, 0, "55000"}, {4898, 0, "55000"}, {4631, 0, "55000"}}},
        {__LINE__, "rounded down to whole units", {{4895, 0, "1234567"}}, {{4896, 0, "67901"}, {4898, 0, "67901"}}},
        {__LINE__, "55,000.55 is rounded down too, not to the nearest unit", {{4895, 0, "1000010"}},
         {{4896, 0, "55000"}, {4897, 0, "55000"}, {4898, 0, "55000"}}},
        {__LINE__, "no base: null", {{4894, 0, "1000"}}, {{4896, 0, RV_NULL}, {4898, 0, "1000"}}},
        {__LINE__, "nothing: null throughout", {}, {{4896, 0, RV_NULL}, {4898, 0, RV_NULL}, {4631, 0, RV_NULL}}},
        {__LINE__, "the amount taken typed over",
         {{4894, 0, "1000"}, {4895, 0, "1000000"}, {4897, 0, "40000", IDC_IC_INPUT}}, {{4898, 0, "41000"}}},
    });
    // clang-format on
}

TEST_F(Kuan040, TheBalanceSheetDateAndTotals)
{
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "page 1's default period in 2024", {{10, 0, "20241231"}},
         {{4906, 0, "5"}, {4907, 0, "06"}, {4908, 0, "12"}, {4909, 0, "31"}, {4910, 0, "1"}, {4911, 0, "1"},
          {4912, 0, "12"}, {4913, 0, "31"}, {4953, 0, "1"}, {4954, 0, "1"}, {4955, 0, "12"}, {4956, 0, "31"}}},
        {__LINE__, "a period typed over on page 1: each head shows its own period item",
         {{10, 0, "20241231"}, {4579, 0, "3", IDC_IC_INPUT}, {4580, 0, "15", IDC_IC_INPUT},
          {4581, 0, "11", IDC_IC_INPUT}, {4582, 0, "30", IDC_IC_INPUT}},
         {{4908, 0, "11"}, {4909, 0, "30"}, {4910, 0, "3"}, {4911, 0, "15"}, {4912, 0, "11"}, {4913, 0, "30"},
          {4953, 0, "3"}, {4954, 0, "15"}, {4955, 0, "11"}, {4956, 0, "30"}, {4906, 0, "5"}, {4907, 0, "06"}}},
        {__LINE__, "a return dated in Heisei 31 closing on 31 December: the closing date's era, Reiwa 1",
         {{10, 0, "20190101"}},
         {{4906, 0, "5"}, {4907, 0, "01"}},
         {{{{4582, 0, "32", IDC_IC_INPUT}}, {{4906, 0, "4"}, {4907, 0, "31"}}}}},
        {__LINE__, "end day 32 is no date: the return's era (Reiwa) and era-year text",
         {{10, 0, "20190501"}, {4582, 0, "32", IDC_IC_INPUT}},
         {{4906, 0, "5"}, {4907, 0, "1"}, {4909, 0, "32"}, {4913, 0, "32"}, {4956, 0, "32"}}},
        {__LINE__, "assets: the fixed lines, the free rows and the closing-only line",
         {{4914, 0, "1"}, {4948, 0, "2"}, {4978, 0, "4"}, {4978, 1, "8"}, {4915, 0, "1"}, {4949, 0, "2"},
          {4979, 0, "4"}, {4950, 0, "8"}},
         {{4951, 0, "15"}, {4952, 0, "15"}}},
        {__LINE__, "liabilities and capital: both row groups and page 1's income",
         {{4957, 0, "1"}, {4965, 0, "2"}, {4982, 0, "4"}, {4967, 0, "8"}, {4986, 0, "16"}, {4970, 0, "32"},
          {4958, 0, "1"}, {4966, 0, "2"}, {4983, 0, "10"}, {4983, 1, "20"}, {4983, 2, "30"}, {4968, 0, "4"},
          {4987, 0, "5"}, {4987, 1, "5"}, {4969, 0, "8"}, {4971, 0, "16"}, {4641, 0, "100", IDC_IC_INPUT}},
         {{4973, 0, "63"}, {4972, 0, "100"}, {4974, 0, "201"}}},
        {__LINE__, "opening assets only: each of the 18 lines and both free rows its own power of two",
         {{4914, 0, "1"}, {4916, 0, "2"}, {4918, 0, "4"}, {4920, 0, "8"}, {4922, 0, "16"}, {4924, 0, "32"},
          {4926, 0, "64"}, {4928, 0, "128"}, {4930, 0, "256"}, {4932, 0, "512"}, {4934, 0, "1024"},
          {4936, 0, "2048"}, {4938, 0, "4096"}, {4940, 0, "8192"}, {4942, 0, "16384"}, {4944, 0, "32768"},
          {4946, 0, "65536"}, {4948, 0, "131072"}, {4978, 0, "262144"}, {4978, 1, "524288"}},
         {{4951, 0, "1048575"}, {4952, 0, RV_NULL}}},
        {__LINE__, "closing assets only: the 18 lines, both free rows and the closing-only line",
         {{4915, 0, "1"}, {4917, 0, "2"}, {4919, 0, "4"}, {4921, 0, "8"}, {4923, 0, "16"}, {4925, 0, "32"},
          {4927, 0, "64"}, {4929, 0, "128"}, {4931, 0, "256"}, {4933, 0, "512"}, {4935, 0, "1024"},
          {4937, 0, "2048"}, {4939, 0, "4096"}, {4941, 0, "8192"}, {4943, 0, "16384"}, {4945, 0, "32768"},
          {4947, 0, "65536"}, {4949, 0, "131072"}, {4979, 0, "262144"}, {4979, 1, "524288"}, {4950, 0, "1048576"}},
         {{4951, 0, RV_NULL}, {4952, 0, "2097151"}}},
        {__LINE__, "opening liabilities and capital only: the 5 lines, both row groups over two rows, 4967, 4970",
         {{4957, 0, "1"}, {4959, 0, "2"}, {4961, 0, "4"}, {4963, 0, "8"}, {4965, 0, "16"}, {4982, 0, "32"},
          {4982, 1, "64"}, {4967, 0, "128"}, {4986, 0, "256"}, {4986, 1, "512"}, {4970, 0, "1024"}},
         {{4973, 0, "2047"}, {4974, 0, RV_NULL}}},
        {__LINE__, "closing liabilities and capital only: the lines, both row groups, 4968, 4969, 4971 and 4972",
         {{4958, 0, "1"}, {4960, 0, "2"}, {4962, 0, "4"}, {4964, 0, "8"}, {4966, 0, "16"}, {4983, 0, "32"},
          {4983, 1, "64"}, {4968, 0, "128"}, {4987, 0, "256"}, {4987, 1, "512"}, {4969, 0, "1024"},
          {4971, 0, "2048"}, {4641, 0, "4096", IDC_IC_INPUT}},
         {{4972, 0, "4096"}, {4973, 0, RV_NULL}, {4974, 0, "8191"}}},
        {__LINE__, "an empty balance sheet", {},
         {{4951, 0, RV_NULL}, {4952, 0, RV_NULL}, {4972, 0, RV_NULL}, {4973, 0, RV_NULL}, {4974, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Kuan040, TheSwitchResetsTheListedItemsAndLeavesTheOtherBlocks)
{
    const std::vector<RvCell> filled = {{10, 0, "20241231"},
                                        {20, 0, "0001"},
                                        {4914, 0, "1"},
                                        {4949, 0, "2"},
                                        {4977, 0, "土地"},
                                        {4978, 0, "3"},
                                        {4979, 1, "4"},
                                        {4950, 0, "5"},
                                        {4957, 0, "6"},
                                        {4966, 0, "7"},
                                        {4981, 0, "借入"},
                                        {4982, 0, "8"},
                                        {4983, 0, "9"},
                                        {4967, 0, "10"},
                                        {4968, 0, "11"},
                                        {4985, 0, "元入"},
                                        {4986, 0, "12"},
                                        {4987, 0, "13"},
                                        {4969, 0, "14"},
                                        {4970, 0, "15"},
                                        {4971, 0, "16"},
                                        {4972, 0, "17", IDC_IC_INPUT},
                                        {4975, 0, "メモ"},
                                        {4989, 0, "特殊事情"},
                                        {4895, 0, "1000000"},
                                        {4901, 0, "1"},
                                        {4641, 0, "1000000", IDC_IC_INPUT}};
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "filled, left out, taken in again", filled,
         {{4951, 0, "4"}, {4952, 0, "11"}, {4973, 0, "51"}, {4974, 0, "87"}, {4906, 0, "5"}},
         {{{{4890, 0, "TRUE"}},
           {{4914, 0, RV_NULL}, {4949, 0, RV_NULL}, {4977, 0, RV_NULL}, {4978, 0, RV_NULL}, {4979, 1, RV_NULL},
            {4950, 0, RV_NULL}, {4957, 0, RV_NULL}, {4966, 0, RV_NULL}, {4981, 0, RV_NULL}, {4982, 0, RV_NULL},
            {4983, 0, RV_NULL}, {4967, 0, RV_NULL}, {4968, 0, RV_NULL}, {4985, 0, RV_NULL}, {4986, 0, RV_NULL},
            {4987, 0, RV_NULL}, {4969, 0, RV_NULL}, {4970, 0, RV_NULL}, {4971, 0, RV_NULL}, {4972, 0, RV_NULL},
            {4906, 0, RV_NULL}, {4907, 0, RV_NULL}, {4908, 0, RV_NULL}, {4913, 0, RV_NULL}, {4951, 0, RV_NULL},
            {4952, 0, RV_NULL}, {4953, 0, RV_NULL}, {4956, 0, RV_NULL}, {4973, 0, RV_NULL}, {4974, 0, RV_NULL},
            {4909, 0, RV_NULL}, {4910, 0, RV_NULL}, {4911, 0, RV_NULL}, {4912, 0, RV_NULL}, {4954, 0, RV_NULL},
            {4955, 0, RV_NULL},
            // not on the list: the texts, the reserve, the deduction and the print items
            {4975, 0, "メモ"}, {4989, 0, "特殊事情"}, {4896, 0, "55000"}, {4898, 0, "55000"},
            {4903, 0, "650000"}, {4643, 0, "650000"}, {4893, 0, "0001"}, {4891, 0, "TRUE"}}},
          {{{4890, 0, "FALSE"}},
           {{4914, 0, RV_NULL}, {4979, 1, RV_NULL}, {4951, 0, RV_NULL}, {4972, 0, "1000000"},
            {4974, 0, "1000000"}, {4906, 0, "5"}, {4912, 0, "12"}, {4891, 0, "FALSE"}}}}},
    });
    // clang-format on
}

TEST_F(Kuan040, TheSwitchResetsEveryOneOfTheSixtyTwoListedItems)
{
    // The clear list: the 36 lines 4914 to 4949, the free asset rows 4977 to
    // 4979, 4950, the 10 liability lines 4957 to 4966, the free liability
    // rows 4981 to 4983, 4967, 4968, the third row group 4985 to 4987, 4969,
    // 4970, 4971 and the income box 4972. The row groups get two rows.
    std::vector<int> singles;
    for (int id = 4914; id <= 4950; ++id)
        singles.push_back(id);
    for (int id = 4957; id <= 4971; ++id)
        singles.push_back(id);
    const int rowAmounts[] = {4978, 4979, 4982, 4983, 4986, 4987};
    const int rowTexts[] = {4977, 4981, 4985};
    std::vector<RvCell> filled = {{10, 0, "20241231"}};
    std::vector<RvCell> reset;
    for (int id : singles) {
        filled.push_back({id, 0, "7"});
        reset.push_back({id, 0, RV_NULL});
    }
    for (int row : {0, 1}) {
        for (int id : rowAmounts) {
            filled.push_back({id, row, "9"});
            reset.push_back({id, row, RV_NULL});
        }
        for (int id : rowTexts) {
            filled.push_back({id, row, "行"});
            reset.push_back({id, row, RV_NULL});
        }
    }
    filled.push_back({4972, 0, "11", IDC_IC_INPUT});
    reset.push_back({4972, 0, RV_NULL});
    // clang-format off
    RunOn([this] { MakePage(); }, {
        {__LINE__, "every listed item filled, then left out", filled,
         // assets 18 × 7 + 2 × 9 and 18 × 7 + 2 × 9 + 7; liabilities and capital
         // 5 × 7 + 2 × 9 + 7 + 2 × 9 + 7 and 5 × 7 + 2 × 9 + 7 + 2 × 9 + 7 + 7 + 11
         {{4951, 0, "144"}, {4952, 0, "151"}, {4973, 0, "85"}, {4974, 0, "103"}},
         {{{{4890, 0, "TRUE"}}, reset}}},
    });
    // clang-format on
}

TEST_F(Kuan040, TheEraBoxPrintsTheEraName)
{
    MakeFamilies({"KUAN"});
    std::string why;
    ASSERT_TRUE(SetValue({10, 0, "20181231"}, why)) << why;
    EXPECT_EQ(ValueText(4906, 0), "4");
    EXPECT_EQ(std::string(CIDObject::zGetStringValue(4906, 0).GetString()), "平成");
    ASSERT_TRUE(SetValue({4890, 0, "TRUE"}, why)) << why;
    EXPECT_TRUE(CIDObject::zGetStringValue(4906, 0).IsNull());
}

// The amount taken of the reserve, both incomes of the split but the
// agricultural one, the two agricultural parts and the income box of the
// balance sheet start calculated and may be switched to input; the reserve's
// rate amount and total, the agricultural income, the real-estate parts and
// the balance-sheet totals are calculated only.
TEST_F(Kuan040, StartingModes)
{
    MakeFamilies({"KUAN"});
    ExpectModes({
        {__LINE__, 4897, 0, IDC_IC_CALC}, {__LINE__, 4899, 0, IDC_IC_CALC}, {__LINE__, 4903, 0, IDC_IC_CALC},
        {__LINE__, 4905, 0, IDC_IC_CALC}, {__LINE__, 4972, 0, IDC_IC_CALC}, {__LINE__, 4896, 0, -1},
        {__LINE__, 4898, 0, -1},          {__LINE__, 4900, 0, -1},          {__LINE__, 4902, 0, -1},
        {__LINE__, 4904, 0, -1},          {__LINE__, 4951, 0, -1},          {__LINE__, 4974, 0, -1},
    });
}

TEST_F(Kuan040, TheNumberTexts)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "each copy under its own option", {{20, 0, "0001"}, {519, 0, "FALSE"}},
         {{4893, 0, RV_NULL}, {4990, 0, "0001"}}},
        {__LINE__, "the submitted copy's option gates only its own text", {{20, 0, "0001"}, {522, 0, "FALSE"}},
         {{4893, 0, "0001"}, {4990, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
