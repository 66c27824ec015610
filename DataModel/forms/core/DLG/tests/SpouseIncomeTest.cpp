// The spouse's income estimate (dialog D3840), as scenarios worked out by
// hand from the salary and public-pension tables: salary revenue 630,000 is
// a salary income of 80,000; public-pension revenue 630,000 is a pension
// income of 30,000 below 65 (630,000 - 600,000) and 0 from 65 on (the
// deduction 1,100,000 is not reached). The spouse's age (item 86) comes from
// the basic information: the return's year (2024) less the year of birth.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class SpouseIncome : public CRvKitTest {};

TEST_F(SpouseIncome, PensionMemoAndSalaryAdjustmentByAge)
{
    const std::vector<RvCell> entries = {{2005, 0, "630000"}, {2010, 0, "630000"}};
    auto with = [&entries](std::vector<RvCell> more) {
        more.insert(more.begin(), entries.begin(), entries.end());
        return more;
    };
    // The spouse born on the date, on a return of 2024.
    auto born = [](const char* date) { return std::vector<RvCell>{{10, 0, "20241231"}, {81, 0, date}}; };
    Run({"DLG"}, {
                         {__LINE__,
                          "under 65: the adjustment takes 10,000 off the salary income",
                          with(born("19840615")),  // 40
                          {{2032, 0, "630000"},
                           {2031, 0, "80000"},
                           {2033, 0, "30000"},
                           {2014, 0, "30000"},
                           {2013, 0, "30000"},
                           {2015, 0, RV_NULL},
                           {2006, 0, "70000"},
                           {2029, 0, "100000"}}},
                         {__LINE__,
                          "from 65: no pension income, salary and pension together not above 100,000",
                          with(born("19540615")),  // 70
                          {{2033, 0, "0"}, {2014, 0, "0"}, {2013, 0, "0"}, {2006, 0, "80000"}, {2029, 0, "80000"}}},
                         {__LINE__,
                          "an empty age counts as 0, the table below 65",
                          entries,
                          {{2031, 0, "80000"}, {2033, 0, "30000"}, {2006, 0, "70000"}, {2029, 0, "100000"}}},
                         {__LINE__,
                          "65 exactly takes the table from 65",
                          with(born("19590615")),  // 65
                          {{2033, 0, "0"}, {2006, 0, "80000"}}},
                         {__LINE__,
                          "the pension income typed over: the salary adjustment uses the typed figure",
                          with({{10, 0, "20241231"}, {81, 0, "19840615"}, {2014, 0, "50000", IDC_IC_INPUT}}),
                          {{2014, 0, "50000"}, {2006, 0, "50000"}, {2013, 0, "30000"}, {2029, 0, "80000"}},
                          {{{{2010, 0, "700000"}}, {{2014, 0, "50000"}, {2033, 0, "100000"}, {2006, 0, "50000"}}}}},
                         {__LINE__,
                          "salary alone: no pension income, no adjustment",
                          {{2005, 0, "630000"}},
                          {{2033, 0, RV_NULL}, {2014, 0, RV_NULL}, {2006, 0, "80000"}, {2029, 0, "80000"}}},
                         {__LINE__,
                          "each income capped at 100,000: salary 1,000,000 is 450,000, the pension typed 150,000",
                          {{2005, 0, "1000000"}, {2014, 0, "150000", IDC_IC_INPUT}},
                          {{2014, 0, "150000"}, {2006, 0, "350000"}, {2031, 0, "450000"}, {2029, 0, "350000"}}},
                         {__LINE__,
                          "pension and other miscellaneous income together in 2013",
                          {{2010, 0, "630000"}, {2011, 0, "4000"}},
                          {{2036, 0, "4000"},
                           {2031, 0, "4000"},
                           {2006, 0, RV_NULL},
                           {2033, 0, "30000"},
                           {2014, 0, "30000"},
                           {2015, 0, "4000"},
                           {2013, 0, "34000"},
                           {2029, 0, "34000"}}},
                         {__LINE__,
                          "a miscellaneous loss above the pension income: 2013 is 0",
                          {{2010, 0, "630000"}, {2011, 0, "10000"}, {2012, 0, "60000"}},
                          {{2036, 0, "-50000"}, {2031, 0, "0"}, {2033, 0, "30000"}, {2013, 0, "0"}, {2029, 0, "0"}}},
                     });
}

TEST_F(SpouseIncome, PensionDeductionByTheIncomeOfTheOtherKinds)
{
    // Pension revenue 630,000 below 65: the deduction is 600,000 while the
    // income of the other kinds (2031, here the business income) is at most
    // 10,000,000, 500,000 up to 20,000,000 and 400,000 above.
    auto business = [](const char* income) { return std::vector<RvCell>{{2010, 0, "630000"}, {2007, 0, income}}; };
    Run({"DLG"}, {
                         {__LINE__,
                          "10,000,000 exactly: the first band",
                          business("10000000"),
                          {{2031, 0, "10000000"}, {2033, 0, "30000"}, {2013, 0, "30000"}, {2029, 0, "10030000"}}},
                         {__LINE__,
                          "15,000,000: the second band",
                          business("15000000"),
                          {{2031, 0, "15000000"}, {2033, 0, "130000"}, {2014, 0, "130000"}, {2029, 0, "15130000"}}},
                         {__LINE__,
                          "25,000,000: the third band",
                          business("25000000"),
                          {{2031, 0, "25000000"}, {2033, 0, "230000"}, {2013, 0, "230000"}, {2029, 0, "25230000"}}},
                     });
}

TEST_F(SpouseIncome, IncomesByKind)
{
    Run({"DLG"}, {
                         {__LINE__,
                          "every entry empty: the incomes are null",
                          {},
                          {{2006, 0, RV_NULL},
                           {2009, 0, RV_NULL},
                           {2013, 0, RV_NULL},
                           {2014, 0, RV_NULL},
                           {2015, 0, RV_NULL},
                           {2018, 0, RV_NULL},
                           {2021, 0, RV_NULL},
                           {2024, 0, RV_NULL},
                           {2028, 0, RV_NULL},
                           {2031, 0, RV_NULL},
                           {2033, 0, RV_NULL},
                           {2036, 0, RV_NULL},
                           {2029, 0, RV_NULL}}},
                         {__LINE__,
                          "retirement: half of 2,000,001 rounded down",
                          {{2022, 0, "3000001"}, {2023, 0, "1000000"}},
                          {{2024, 0, "1000000"}, {2031, 0, "1000000"}, {2029, 0, "1000000"}}},
                         {__LINE__, "retirement: revenue only", {{2022, 0, "3000000"}}, {{2024, 0, "1500000"}}},
                         {__LINE__, "retirement: a deduction alone gives 0, not null", {{2023, 0, "1000"}}, {{2024, 0, "0"}}},
                         {__LINE__,
                          "retirement: a deduction above the revenue gives 0",
                          {{2022, 0, "1000000"}, {2023, 0, "3000000"}},
                          {{2024, 0, "0"}, {2029, 0, "0"}}},
                         {__LINE__, "dividends never below 0", {{2016, 0, "100"}, {2017, 0, "300"}}, {{2018, 0, "0"}}},
                         {__LINE__, "dividends", {{2016, 0, "500"}, {2017, 0, "300"}}, {{2018, 0, "200"}}},
                         {__LINE__,
                          "a business loss stays in 2009, the total never below 0",
                          {{2007, 0, "100000"}, {2008, 0, "300000"}},
                          {{2009, 0, "-200000"}, {2031, 0, "-200000"}, {2029, 0, "0"}}},
                         {__LINE__,
                          "a business loss reduces the total",
                          {{2007, 0, "100000"}, {2008, 0, "300000"}, {2019, 0, "500000"}},
                          {{2021, 0, "500000"}, {2031, 0, "300000"}, {2029, 0, "300000"}}},
                         {__LINE__,
                          "real estate and other income may be negative",
                          {{2020, 0, "50000"}, {2025, 0, "50000"}, {2026, 0, "999"}, {2027, 0, "20000"}},
                          {{2021, 0, "-50000"}, {2028, 0, "30000"}, {2029, 0, "0"}}},
                         {__LINE__,
                          "other miscellaneous loss: 2015 keeps it, 2013 and the memo's total count 0",
                          {{2011, 0, "100000"}, {2012, 0, "150000"}},
                          {{2034, 0, "100000"},
                           {2035, 0, "150000"},
                           {2036, 0, "-50000"},
                           {2015, 0, "-50000"},
                           {2013, 0, "0"},
                           {2031, 0, "0"},
                           {2029, 0, "0"}}},
                         {__LINE__,
                          "other miscellaneous income adds to the pension memo's total",
                          {{2011, 0, "300000"}, {2012, 0, "100000"}, {2005, 0, "630000"}},
                          {{2036, 0, "200000"}, {2031, 0, "280000"}, {2013, 0, "200000"}, {2029, 0, "280000"}}},
                         {__LINE__,
                          "every kind its own figure in 2031 and 2029: salary 551,000 is an income of 1,000",
                          {{2005, 0, "551000"},
                           {2007, 0, "2000"},
                           {2011, 0, "4000"},
                           {2016, 0, "8000"},
                           {2019, 0, "16000"},
                           {2022, 0, "64000"},
                           {2025, 0, "64000"}},
                          {{2006, 0, "1000"},
                           {2009, 0, "2000"},
                           {2013, 0, "4000"},
                           {2018, 0, "8000"},
                           {2021, 0, "16000"},
                           {2024, 0, "32000"},
                           {2028, 0, "64000"},
                           {2031, 0, "127000"},
                           {2029, 0, "127000"}}},
                         {__LINE__,
                          "a business income typed over is what the memo's total takes",
                          {{2007, 0, "100000"}, {2009, 0, "400000", IDC_IC_INPUT}},
                          {{2009, 0, "400000"}, {2031, 0, "400000"}, {2029, 0, "400000"}},
                          {{{{2008, 0, "50000"}}, {{2009, 0, "400000"}, {2029, 0, "400000"}}}}},
                     });
}

TEST_F(SpouseIncome, TheIncomesByKindCalculateUntilTypedOver)
{
    // The incomes by kind start calculating; the total and the memo are
    // calculated items, never input.
    MakeFamilies({"DLG"});
    ExpectModes({
        {__LINE__, 2006, 0, IDC_IC_CALC}, {__LINE__, 2009, 0, IDC_IC_CALC}, {__LINE__, 2013, 0, IDC_IC_CALC},
        {__LINE__, 2014, 0, IDC_IC_CALC}, {__LINE__, 2015, 0, IDC_IC_CALC}, {__LINE__, 2018, 0, IDC_IC_CALC},
        {__LINE__, 2021, 0, IDC_IC_CALC}, {__LINE__, 2024, 0, IDC_IC_CALC}, {__LINE__, 2028, 0, IDC_IC_CALC},
        {__LINE__, 2029, 0, -1},          {__LINE__, 2031, 0, -1},          {__LINE__, 2032, 0, -1},
        {__LINE__, 2033, 0, -1},          {__LINE__, 2034, 0, -1},          {__LINE__, 2035, 0, -1},
        {__LINE__, 2036, 0, -1},
    });
}

TEST_F(SpouseIncome, TheDialogGroupHoldsSingleItems)
{
    MakeFamilies({"DLG"});
    EXPECT_EQ(CIDObject::zIsGrowType(2030), 0);
    for (int id = 2004; id <= 2029; ++id) {
        CIDObject* member = CIDObject::zGetIDObject(id, 0);
        ASSERT_NE(member, nullptr) << id;
        EXPECT_EQ(member->GetStructParent(), 2030) << id;
        EXPECT_EQ(CIDObject::zIsGrowType(id), 0) << id;
    }
    EXPECT_EQ(CIDObject::zGetIDObject(2030, 0)->GetStructMember()->GetSize(), 26);
}

}  // namespace
