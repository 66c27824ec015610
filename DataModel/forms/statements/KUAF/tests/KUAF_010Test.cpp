// Page 1 of the blue statement for real-estate income, made through the kit's
// fixture: scenarios worked out by hand from the page's rules. Page 3's
// depreciation total (4417) comes from the real-estate depreciation rows'
// necessary expense typed in, its rent and interest columns (4468, 4476) are
// its rows' inputs; the foreign used-building amount (7518) comes from the
// attachment's lists. The rental rows, page 2, the family employees, the
// attachment and the basic information are the real items. The print
// options start off.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class Kuaf010 : public CRvKitTest {
protected:
    Kuaf010() { m_PrintOptionsOff = true; }
};

// A building of list A of the foreign used-building attachment whose whole
// amount is within its limit: the attachment takes the amount off (7518).
std::vector<RvCell> ForeignBuilding(const char* amount)
{
    return {{7520, 0, "0"}, {7521, 0, amount}, {7523, 0, amount}};
}

TEST_F(Kuaf010, TheDepreciationLessTheForeignUsedBuildingsNeverNegative)
{
    // Page 3's total 4417 sums the necessary expense 3692 of the real-estate
    // depreciation rows, typed in here. The attachment is made whole, as
    // opening it makes its models: its list rows come from its row groups.
    // clang-format off
    Run({"KUAF", "Genka", "KUTE_KCT"}, {
        {__LINE__, "300,000 less 500,000 is 0",
         Join({{{3692, 0, "300000", IDC_IC_INPUT}}, ForeignBuilding("500000")}),
         {{4417, 0, "300000"}, {7518, 0, "500000"}, {4296, 0, "0"}}},
        {__LINE__, "two rows, 500,000, less 200,000",
         Join({{{3692, 0, "200000", IDC_IC_INPUT}, {3692, 1, "300000", IDC_IC_INPUT}}, ForeignBuilding("200000")}),
         {{7518, 0, "200000"}, {4296, 0, "300000"}}},
        {__LINE__, "the attachment alone", ForeignBuilding("1"), {{7518, 0, "1"}, {4296, 0, "0"}, {4311, 0, "0"}}},
        // List A: 1,000,000 of which 200,000 within the limit, 800,000 the
        // rest; list B: 900,000, so 100,000 above the rest lowers the amount
        // taken to 100,000. List B at 1,000,000 leaves nothing to take.
        {__LINE__, "list B lowers what the attachment takes",
         {{3692, 0, "300000", IDC_IC_INPUT}, {7520, 0, "0"}, {7521, 0, "1000000"}, {7523, 0, "200000"},
          {7529, 0, "900000"}, {7530, 0, "0"}},
         {{7516, 0, "100000"}, {7518, 0, "100000"}, {4296, 0, "200000"}},
         {{{{7529, 0, "1000000"}}, {{7516, 0, "200000"}, {7518, 0, "0"}, {4296, 0, "300000"}}}}},
        {__LINE__, "neither: null", {}, {{4296, 0, RV_NULL}, {4311, 0, RV_NULL}, {4317, 0, RV_NULL}}},
        {__LINE__, "typed over, the amount stays", {{3692, 0, "1", IDC_IC_INPUT}, {4296, 0, "-7", IDC_IC_INPUT}},
         {{4296, 0, "-7"}, {4311, 0, "-7"}}},
    });
    // clang-format on
}

TEST_F(Kuaf010, TheBlueSpecialDeductionLimitedByTheIncome)
{
    // 4319: 0 none, 1 650,000, 2 550,000, 3 100,000. The income before the
    // deduction typed over where a case needs one.
    // clang-format off
    Run({"KUAF"}, {
        {__LINE__, "650,000 with 400,000", {{4319, 0, "1"}, {4317, 0, "400000", IDC_IC_INPUT}},
         {{4320, 0, "400000"}, {4321, 0, "0"}}},
        {__LINE__, "550,000 with 2,000,000", {{4319, 0, "2"}, {4317, 0, "2000000", IDC_IC_INPUT}},
         {{4320, 0, "550000"}, {4321, 0, "1450000"}}},
        {__LINE__, "100,000 with a loss", {{4319, 0, "3"}, {4317, 0, "-50000", IDC_IC_INPUT}},
         {{4320, 0, "0"}, {4321, 0, "-50000"}}},
        {__LINE__, "no deduction chosen", {{4319, 0, "0"}, {4317, 0, "700000", IDC_IC_INPUT}},
         {{4320, 0, RV_NULL}, {4321, 0, "700000"}}},
        {__LINE__, "an empty choice", {{4319, 0, RV_NULL}, {4317, 0, "700000", IDC_IC_INPUT}},
         {{4320, 0, RV_NULL}, {4321, 0, "700000"}}},
        {__LINE__, "650,000 and nothing entered", {{4319, 0, "1"}}, {{4317, 0, RV_NULL}, {4320, 0, RV_NULL},
                                                                   {4321, 0, RV_NULL}}},
        {__LINE__, "the deduction typed over", {{4319, 0, "1"}, {4317, 0, "400000", IDC_IC_INPUT},
                                                {4320, 0, "100", IDC_IC_INPUT}},
         {{4320, 0, "100"}, {4321, 0, "399900"}}},
    });
    // clang-format on
}

TEST_F(Kuaf010, TheIncomeFromTheRentalRowsThePagesAndTheFamilyEmployees)
{
    // One rental row (monthly rent 100,000 in 2023: 1,200,000; key money
    // 100,000, renewal fee 50,000, name-change fee 10,000), a salary row of
    // 100,000 and 20,000, page 3's figures (a depreciation row of 20,000, two
    // interest rows, a rent row) and a spouse employed with 300,000 and
    // 50,000.
    const std::vector<RvCell> inputs = {{10, 0, "20231231"}, {3818, 0, "100000"},
                                        {3822, 0, "100000"}, {3828, 0, "50000"},
                                        {3831, 0, "10000"},  {4392, 0, "100000"},
                                        {4393, 0, "20000"},  {4293, 0, "10000"},
                                        {4301, 0, "5000"},   {4310, 0, "1000"},
                                        {4476, 0, "2000"},   {4476, 1, "3000"},
                                        {4468, 0, "7000"},   {3692, 0, "20000", IDC_IC_INPUT},
                                        {79, 0, "配偶者"},   {98, 0, "1"},
                                        {115, 0, "TRUE"},    {117, 0, "300000"},
                                        {118, 0, "50000"},   {4319, 0, "1"}};
    // clang-format off
    RunLoaded({"KUAF", "Genka"}, {{4389, 1}, {4390, 1}, {4391, 1}, {4392, 1}, {4393, 1}, {4394, 1}, {4395, 1}, {4396, 1}}, {
        {__LINE__, "every line from its source", inputs,
         {{4288, 0, "1200000"}, {4289, 0, "150000"}, {4291, 0, "10000"}, {4292, 0, "1360000"},
          {4296, 0, "20000"}, {4297, 0, "5000"}, {4298, 0, "7000"}, {4299, 0, "120000"}, {4311, 0, "168000"},
          {4312, 0, "1192000"}, {4313, 0, "350000"}, {4317, 0, "842000"}, {4315, 0, "842000"},
          {4314, 0, RV_NULL}, {4320, 0, "650000"}, {4321, 0, "192000"}},
         {{{{4318, 0, "（特）"}}, {{4315, 0, RV_NULL}, {4314, 0, "842000"}, {4316, 0, "（特）"}}},
          // A line typed over keeps its amount when the rows change.
          {{{4288, 0, "1000000", IDC_IC_INPUT}, {3818, 0, "1"}},
           {{4288, 0, "1000000"}, {4292, 0, "1160000"}, {4317, 0, "642000"}, {4550, 0, "642000"}}}}},
    });
    // clang-format on
}

TEST_F(Kuaf010, HeaderPrintCopiesAndThePeriod)
{
    // clang-format off
    Run({"KUAF"}, {
        {__LINE__, "the header copies, the period; nothing printed with the options off",
         {{29, 0, "東京都"}, {30, 0, "1-2"}, {44, 0, "不動産"}, {3, 0, "ヤマダ"}, {4, 0, "山田"}, {38, 0, "03"},
          {39, 0, "1111"}, {40, 0, "2222"}, {184, 0, "06"}, {185, 0, "3333"}, {186, 0, "4444"}, {12, 0, "6"},
          {20, 0, "123"}},
         {{4273, 0, "東京都"}, {4274, 0, "1-2"}, {4275, 0, "不動産"}, {4276, 0, "ヤマダ"}, {4278, 0, "山田"},
          {4280, 0, "03-1111-2222"}, {4281, 0, "06-3333-4444"}, {4283, 0, "1"}, {4284, 0, "1"}, {4285, 0, "12"}, {4286, 0, "31"},
          {4271, 0, RV_NULL}, {4272, 0, RV_NULL}, {4277, 0, RV_NULL}, {4279, 0, RV_NULL}, {4282, 0, RV_NULL},
          {4325, 0, RV_NULL}, {4329, 0, RV_NULL}},
         {{{{453, 0, "TRUE"}, {454, 0, "TRUE"}, {456, 0, "TRUE"}}, {{4271, 0, "6"}, {4272, 0, "06"},
                                                                    {4277, 0, "ヤマダ"}, {4282, 0, "123"},
                                                                    {4325, 0, RV_NULL}, {4326, 0, RV_NULL},
                                                                    {4327, 0, RV_NULL}, {4328, 0, RV_NULL},
                                                                    {4329, 0, RV_NULL}, {4279, 0, RV_NULL}}},
          // The name under the submitted copy's option only.
          {{{455, 0, "FALSE"}, {461, 0, "TRUE"}}, {{4279, 0, RV_NULL}, {4328, 0, "山田"}}},
          // And under the taxpayer's copy's own option: the name, not its reading.
          {{{455, 0, "TRUE"}}, {{4279, 0, "山田"}, {4277, 0, "ヤマダ"}}},
          {{{459, 0, "TRUE"}, {460, 0, "TRUE"}, {462, 0, "TRUE"}},
           {{4325, 0, "6"}, {4326, 0, "06"}, {4327, 0, "ヤマダ"}, {4329, 0, "123"}}},
          // A header copy typed over keeps its text.
          {{{4278, 0, "山田花子", IDC_IC_INPUT}, {4, 0, "鈴木"}}, {{4278, 0, "山田花子"}, {4328, 0, "山田花子"}, {4279, 0, "山田花子"}}}}},
    });
    // clang-format on
}

TEST_F(Kuaf010, EveryExpenseLineAndIncomeLineCountsOnce)
{
    // Each amount of the expense total its own power of two; the debt-interest
    // amount 4322, which no rule of the page reads, the next one, so taking it
    // in would show. The lines from other pages are typed over.
    // clang-format off
    Run({"KUAF"}, {
        {__LINE__, "the thirteen expense amounts, the three income lines",
         {{4293, 0, "1"}, {4294, 0, "2"}, {4295, 0, "4"}, {4296, 0, "8", IDC_IC_INPUT},
          {4297, 0, "16", IDC_IC_INPUT}, {4298, 0, "32", IDC_IC_INPUT}, {4299, 0, "64", IDC_IC_INPUT},
          {4301, 0, "128"}, {4303, 0, "256"}, {4305, 0, "512"}, {4307, 0, "1024"}, {4309, 0, "2048"},
          {4310, 0, "4096"}, {4322, 0, "8192"},
          {4288, 0, "100000", IDC_IC_INPUT}, {4289, 0, "20000", IDC_IC_INPUT}, {4291, 0, "3000", IDC_IC_INPUT},
          {4313, 0, "1000", IDC_IC_INPUT}},
         {{4311, 0, "8191"}, {4292, 0, "123000"}, {4312, 0, "114809"}, {4317, 0, "113809"},
          {4315, 0, "113809"}, {4314, 0, RV_NULL}, {4319, 0, "0"}, {4320, 0, RV_NULL}, {4321, 0, "113809"}},
         {{{{4294, 0, RV_NULL}, {4309, 0, "0"}}, {{4311, 0, "6141"}, {4312, 0, "116859"}}}}},
        // The choice changed after the income, and the income after the choice.
        {__LINE__, "the deduction follows its choice and its income",
         {{4319, 0, "0"}, {4317, 0, "2000000", IDC_IC_INPUT}}, {{4320, 0, RV_NULL}, {4321, 0, "2000000"}},
         {{{{4319, 0, "3"}}, {{4320, 0, "100000"}, {4321, 0, "1900000"}}},
          {{{4317, 0, "60000", IDC_IC_INPUT}}, {{4320, 0, "60000"}, {4321, 0, "0"}}},
          {{{4319, 0, "1"}, {4317, 0, "-1", IDC_IC_INPUT}}, {{4320, 0, "0"}, {4321, 0, "-1"}}}}},
    });
    // clang-format on
}

TEST_F(Kuaf010, TheInterestAndRentColumnsOverEveryRow)
{
    // Page 3's interest column 4476 and rent column 4468, three rows each;
    // nothing on the income side, so the income before the deduction is the
    // expenses' negative.
    // clang-format off
    Run({"KUAF", "Genka"}, {
        {__LINE__, "three rows of each",
         {{4476, 0, "1"}, {4476, 1, "2"}, {4476, 2, "4"}, {4468, 0, "8"}, {4468, 1, "16"}, {4468, 2, "32"}},
         {{4297, 0, "7"}, {4298, 0, "56"}, {4311, 0, "63"}, {4292, 0, RV_NULL}, {4312, 0, "-63"},
          {4317, 0, "-63"}, {4321, 0, "-63"}},
         {{{{4476, 1, RV_NULL}, {4468, 2, "0"}}, {{4297, 0, "5"}, {4298, 0, "24"}, {4311, 0, "29"}}}}},
    });
    // clang-format on
}

}  // namespace
