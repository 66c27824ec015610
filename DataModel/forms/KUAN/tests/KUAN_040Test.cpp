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

TEST_F(Kuan040, TheBadDebtReserve)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "5.5 % of 1,000,000", {{4895, 0, "1000000"}},
         {{4896, 0, "55000"}, {4897, 0, "55000"}, {4898, 0, "55000"}, {4631, 0, "55000"}}},
        {__LINE__, "rounded down to whole units", {{4895, 0, "1234567"}}, {{4896, 0, "67901"}, {4898, 0, "67901"}}},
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
            // not on the list: the texts, the reserve, the deduction and the print items
            {4975, 0, "メモ"}, {4989, 0, "特殊事情"}, {4896, 0, "55000"}, {4898, 0, "55000"},
            {4903, 0, "650000"}, {4643, 0, "650000"}, {4893, 0, "0001"}, {4891, 0, "TRUE"}}},
          {{{4890, 0, "FALSE"}},
           {{4914, 0, RV_NULL}, {4979, 1, RV_NULL}, {4951, 0, RV_NULL}, {4972, 0, "1000000"},
            {4974, 0, "1000000"}, {4906, 0, "5"}, {4912, 0, "12"}, {4891, 0, "FALSE"}}}}},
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

TEST_F(Kuan040, TheNumberTexts)
{
    // clang-format off
    Run({"KUAN"}, {
        {__LINE__, "each copy under its own option", {{20, 0, "0001"}, {519, 0, "FALSE"}},
         {{4893, 0, RV_NULL}, {4990, 0, "0001"}}},
    });
    // clang-format on
}

}  // namespace
