// The income amounts of the return calculation, as scenarios worked out by
// hand: real-estate income with the land-debt interest and the blue special
// deduction, salary income with the specific-expenditure rule and the
// adjustment deductions, the miscellaneous incomes with and without the
// home-worker rule, the spouse's incomes and the salary with the further
// amount of page 2. The salary and pension figures are those of the tables in
// force from the 2020 tax year (revenue up to 1,625,000: deduction 550,000;
// public pensions of a taxpayer under 65 up to 1,300,000: deduction 600,000).
#include "DataModel/forms/core/SICM/tests/SheetAmountsByHand.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SicmIncome : public sicmtest::CSheetByHandTest {};

constexpr const char* N = RV_NULL;

// Blue or white return (item 9) and the entry method of the real-estate
// income (item 2976: 0 from the statement, 2 typed in).
std::vector<RvCell> Return(const char* aosiro, const char* method) { return {{9, 0, aosiro}, {2976, 0, method}}; }
constexpr const char* kBlue = "0";
constexpr const char* kWhite = "1";
constexpr const char* kFromStatement = "0";
constexpr const char* kTypedIn = "2";

TEST_F(SicmIncome, RealEstate)
{
    // clang-format off
    RunWithSheetByHand({}, {
        {__LINE__, "a loss of 1,000,000 reduced by the land-debt interest 300,000",
         Join({Return(kWhite, kTypedIn), {{7854, 0, "1000000"}, {7855, 0, "2000000"}, {7856, 0, "300000"}}}),
         {{7536, 0, "-1000000"}, {7537, 0, "-700000"}, {7538, 0, "-1000000"}}},
        {__LINE__, "interest above the loss: no loss remains",
         Join({Return(kWhite, kTypedIn), {{7854, 0, "1000000"}, {7855, 0, "2000000"}, {7856, 0, "1200000"}}}),
         {{7537, 0, "0"}, {7538, 0, "-1000000"}}},
        {__LINE__, "interest equal to the loss",
         Join({Return(kWhite, kTypedIn), {{7854, 0, "1000000"}, {7855, 0, "2000000"}, {7856, 0, "1000000"}}}),
         {{7537, 0, "0"}, {7538, 0, "-1000000"}}},
        {__LINE__, "no interest on a blue return: the loss less the blue deduction",
         Join({Return(kBlue, kTypedIn), {{7854, 0, "1000000"}, {7855, 0, "2000000"}, {7858, 0, "100000"}}}),
         {{7537, 0, "-1100000"}, {7538, 0, N}}},
        {__LINE__, "no interest on a white return: the loss",
         Join({Return(kWhite, kTypedIn), {{7854, 0, "1000000"}, {7855, 0, "2000000"}, {7858, 0, "100000"}}}),
         {{7537, 0, "-1000000"}, {7538, 0, N}}},
        {__LINE__, "blue income 2,000,000 with the blue deduction 650,000",
         Join({Return(kBlue, kTypedIn),
               {{7854, 0, "3000000"}, {7855, 0, "900000"}, {7857, 0, "100000"}, {7858, 0, "650000"}}}),
         {{7536, 0, "2000000"}, {7537, 0, "1350000"}, {7538, 0, N}}},
        {__LINE__, "a white return ignores the blue deduction",
         Join({Return(kWhite, kTypedIn), {{7854, 0, "3000000"}, {7855, 0, "1000000"}, {7858, 0, "650000"}}}),
         {{7536, 0, "2000000"}, {7537, 0, "2000000"}}},
        {__LINE__, "income with interest: the interest does not count",
         Join({Return(kWhite, kTypedIn), {{7854, 0, "3000000"}, {7855, 0, "1000000"}, {7856, 0, "500000"}}}),
         {{7537, 0, "2000000"}, {7538, 0, N}}},
        {__LINE__, "typed in on a blue return ignores the blue statement",
         Join({Return(kBlue, kTypedIn), {{7854, 0, "500000"}, {4317, 0, "9999999", IDC_IC_INPUT}}}),
         {{7536, 0, "500000"}}},
        {__LINE__, "from the statement on a blue return: the blue statement",
         Join({Return(kBlue, kFromStatement),
               {{7854, 0, "500000"}, {4317, 0, "800000", IDC_IC_INPUT}, {5233, 0, "700000", IDC_IC_INPUT}}}),
         {{7536, 0, "800000"}}},
        {__LINE__, "from the statement on a white return: the white statement",
         Join({Return(kWhite, kFromStatement),
               {{7854, 0, "500000"}, {4317, 0, "800000", IDC_IC_INPUT}, {5233, 0, "700000", IDC_IC_INPUT}}}),
         {{7536, 0, "700000"}}},
        {__LINE__, "nothing entered", Return(kWhite, kTypedIn), {{7536, 0, N}, {7537, 0, N}, {7538, 0, N}}},
    });
    // clang-format on
}

TEST_F(SicmIncome, Salary)
{
    // clang-format off
    RunWithSheetByHand({}, {
        {__LINE__, "no salary revenue", {{7882, 0, "100000"}},
         {{7539, 0, N}, {7541, 0, N}, {7542, 0, N}, {7543, 0, N}, {7544, 0, N}}},
        {__LINE__, "revenue 1,000,000 without specific expenditures", {{7881, 0, "1000000"}},
         {{7541, 0, "1000000"},
          {7542, 0, "450000"},
          {7543, 0, "550000"},
          {7544, 0, "275000"},
          {7545, 0, "0"},
          {7546, 0, "450000"},
          {7547, 0, "450000"},
          {7540, 0, "450000"},
          {7539, 0, "450000"}}},
        {__LINE__, "specific expenditures equal to half the deduction", {{7881, 0, "1000000"}, {7882, 0, "275000"}},
         {{7545, 0, "0"}, {7546, 0, "450000"}, {7547, 0, "450000"}}},
        {__LINE__, "one yen more", {{7881, 0, "1000000"}, {7882, 0, "275001"}},
         {{7545, 0, "1"}, {7546, 0, "449999"}, {7547, 0, "449999"}, {7540, 0, "449999"}, {7539, 0, "449999"}}},
        {__LINE__, "the second adjustment deduction with a pension income of 200,000",
         {{7881, 0, "1000000"}, {7892, 0, "200000"}},
         {{7549, 0, "100000"}, {7540, 0, "450000"}, {7539, 0, "350000"}}},
        {__LINE__, "salary and pension income together not above 100,000",
         {{7881, 0, "600000"}, {7892, 0, "40000"}},
         {{7542, 0, "50000"}, {7549, 0, N}, {7539, 0, "50000"}}},
    });
    // clang-format on
}

TEST_F(SicmIncome, SalaryWithTheFurtherAmountOfPage2)
{
    // clang-format off
    RunWithSheetByHand({}, {
        {__LINE__, "form A: the amount of form A page 2",
         {{5, 0, "0"}, {7881, 0, "1000000"}, {8830, 0, "700000"}, {9537, 0, "600000"}},
         {{7555, 0, "1700000"}, {7556, 0, "700000"}, {7557, 0, "1120000"}, {7558, 0, "150000"},
          {7559, 0, N}, {7561, 0, N}, {7563, 0, "1120000"}, {7564, 0, "150000"}}},
        {__LINE__, "form B: the amount of form B page 2",
         {{5, 0, "1"}, {7881, 0, "1000000"}, {8830, 0, "700000"}, {9537, 0, "600000"}},
         {{7555, 0, "1600000"}, {7556, 0, "600000"}, {7557, 0, "1050000"}, {7558, 0, "50000"},
          {7563, 0, "1050000"}, {7564, 0, "50000"}}},
        {__LINE__, "with a pension income the second adjustment deduction applies to both",
         {{5, 0, "1"}, {7881, 0, "1000000"}, {9537, 0, "600000"}, {7892, 0, "30000"}},
         {{7561, 0, "30000"}, {7562, 0, N}, {7563, 0, "1020000"}, {7564, 0, "50000"}}},
        {__LINE__, "no salary at all", {{5, 0, "1"}}, {{7555, 0, N}, {7556, 0, N}, {7557, 0, N}, {7563, 0, N}}},
    });
    // clang-format on
}

TEST_F(SicmIncome, Miscellaneous)
{
    // clang-format off
    RunWithSheetByHand({}, {
        {__LINE__, "total below zero is 0",
         {{7892, 0, "100000"}, {7903, 0, "50000"}, {7904, 0, "300000"}},
         {{7552, 0, "-250000"}, {7553, 0, N}, {7550, 0, "0"}}},
        {__LINE__, "without the home-worker rule: revenue less expenses",
         {{7903, 0, "200000"}, {7904, 0, "50000"}, {7896, 0, "400000"}, {7897, 0, "10000"}, {20637, 0, "300000"}},
         {{7781, 0, "FALSE"}, {7782, 0, "FALSE"}, {7551, 0, "200000"}, {7552, 0, "150000"}, {7553, 0, "390000"},
          {7550, 0, "540000"}}},
        {__LINE__, "under the home-worker rule the allowance replaces the expenses",
         {{20629, 0, "100000"}, {3029, 0, "200000", IDC_IC_INPUT}, {7903, 0, "200000"}, {7904, 0, "50000"},
          {7896, 0, "400000"}, {7897, 0, "10000"}, {20637, 0, "300000"}},
         {{7779, 0, "TRUE"}, {7781, 0, "TRUE"}, {7782, 0, "TRUE"}, {7551, 0, "200000"}, {7552, 0, "0"},
          {7553, 0, "300000"}, {7550, 0, "300000"}}},
        {__LINE__, "the allowance below the business revenue",
         {{7903, 0, "500000"}, {20637, 0, "300000"}}, {{7551, 0, "300000"}}},
        {__LINE__, "public pensions with the age not entered: under 65", {{7888, 0, "1000000"}},
         {{7554, 0, "400000"}, {7575, 0, "1000000"}, {7576, 0, "400000"}, {7574, 0, "400000"}}},
        {__LINE__, "no pension revenue", {{7903, 0, "1"}}, {{7554, 0, N}, {7576, 0, N}, {7574, 0, N}}},
    });
    // clang-format on
}

TEST_F(SicmIncome, Spouse)
{
    // clang-format off
    Run({"SICM"}, {
        {__LINE__, "a loss of other miscellaneous income: 0 in the other income, offset against the pension",
         {{234, 0, "1000000"}, {239, 0, "1000000"}, {240, 0, "100000"}, {241, 0, "300000"}},
         {{7571, 0, "100000"}, {7572, 0, "300000"}, {7573, 0, "-200000"}, {7568, 0, "450000"},
          {7569, 0, "1000000"}, {7570, 0, "400000"}, {7566, 0, "400000"}, {7567, 0, "-200000"},
          {7565, 0, "200000"}}},
        {__LINE__, "the loss beyond the pension income: the total stays at 0",
         {{239, 0, "700000"}, {240, 0, "100000"}, {241, 0, "300000"}},
         {{7570, 0, "100000"}, {7565, 0, "0"}, {7568, 0, "0"}}},
        {__LINE__, "nothing entered", {{5, 0, "1"}}, {{7565, 0, N}, {7568, 0, N}, {7570, 0, N}, {7573, 0, N}}},
    });
    // clang-format on
}

}  // namespace
