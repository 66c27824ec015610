// Return form B, page 1: the tax computation, the housing-loan credit and
// its codes, the fixed-amount reduction, the foreign tax credit and the tax
// due. Scenarios worked out by hand from the page's rules; the return
// calculation, page 2 and the statements stand in.
#include "DataModel/forms/returns/SISB/tests/SisbTestKit.h"

using namespace sisbtest;

namespace {

class SisbTax : public CSisbTest {
protected:
    SisbTax()
    {
        for (int id : {7624, 7625, 7630, 7715, 7765, 7595, 7792, 7793, 7794, 7795, 10867, 10900, 11328})
            m_StandInFirst.push_back(id);
        // The total tax of page 3, calculated there.
        m_StandInFirst.push_back(9803);
    }
};

TEST_F(SisbTax, TheChainToThePaymentOrTheRefund)
{
    // Taxable income 5,920,000: 5,920,000 x 20 % - 427,500 = 756,500. Four
    // persons of the reduction: 120,000; 636,500 x 2.1 % = 13,366.5 -> 13,366;
    // 649,866 - 300,000 withheld = 349,866 -> 349,800.
    const std::vector<RvCell> chain = {{7624, 0, "5920000"}, {10, 0, "20241231"}, {7625, 0, "7000000"},
                                       {96, 0, "1", 2},      {284, 0, "1", 2},     {284, 1, "1", 2},
                                       {284, 2, "0", 2},     {9304, 0, "300000"}};
    // clang-format off
    Page({
        {__LINE__, "prepaid 100,000: a tax to pay", Join(chain, {{9099, 0, "100000"}}),
         {{9064, 0, "5920000"}, {9066, 0, "756500"}, {9085, 0, "756500"}, {9087, 0, "756500"},
          {9088, 0, "4"}, {9089, 0, "120000"}, {9092, 0, "636500"}, {9093, 0, "13366"}, {9094, 0, "649866"},
          {9097, 0, "300000"}, {9098, 0, "349800"}, {9101, 0, "249800"}, {9104, 0, RV_NULL},
          {9102, 0, "249800"}, {9103, 0, "249800"}, {9100, 0, "100000"}}},
        {__LINE__, "prepaid 400,000: a refund", Join(chain, {{9099, 0, "400000"}}),
         {{9101, 0, RV_NULL}, {9104, 0, "50200"}, {9105, 0, "50200"}}},
        {__LINE__, "a negative tax due is not rounded", {{9304, 0, "12345"}},
         {{9098, 0, "-12345"}, {9104, 0, "12345"}, {9101, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbTax, TaxableIncomeAndTax)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {10844, 11258, 11284, 11309, 22744});
    // clang-format off
    Page({
        {__LINE__, "thousands dropped", {{7624, 0, "1234999"}}, {{9064, 0, "1234000"}}},
        {__LINE__, "page 4: no taxable income, tax 0 while 7715 is off",
         Join({Selected({"60"}), {{7624, 0, "1000000"}, {7630, 0, "777"}, {7715, 0, "FALSE"}}}),
         {{9064, 0, RV_NULL}, {9066, 0, "0"}}},
        {__LINE__, "page 4 with 7715 on: 7630", Join({Selected({"60"}), {{7630, 0, "777"}, {7715, 0, "TRUE"}}}),
         {{9066, 0, "777"}}},
        {__LINE__, "pages 3 and 4: page 3's tax", Join({Selected({"50", "60"}), {{9803, 0, "555"}, {7630, 0, "777"}}}),
         {{9066, 0, "555"}}},
        {__LINE__, "averaging statement", Join({Selected({"180"}), {{10844, 0, "444"}, {7624, 0, "1000000"}}}),
         {{9066, 0, "444"}}},
        {__LINE__, "investment credit 0: the line empty", {{9207, 0, "0"}},
         {{9068, 0, RV_NULL}, {9069, 0, RV_NULL}, {9070, 0, RV_NULL}}},
        {__LINE__, "investment credit", {{22744, 0, "1000"}, {9207, 0, "500"}},
         {{9208, 0, "1500"}, {9068, 0, "投資税額等"}, {9069, 0, "1"}, {9070, 0, "1500"}}},
        {__LINE__, "credits not below 0; donations in hundreds",
         {{7624, 0, "1000000"}, {11258, 0, "30050"}, {11284, 0, "40000"}, {11309, 0, "50000"}},
         {{9066, 0, "50000"}, {9075, 0, "120000"}, {9085, 0, "0"}}},
        {__LINE__, "after the disaster reduction not below 0", {{7765, 0, "5000"}},
         {{9085, 0, RV_NULL}, {9087, 0, "0"}}},
    });
    // clang-format on
}

// A loss return (page 4) that keeps aggregate income after its carried-
// forward losses (3482) is taxed on it: page 1 takes it, less the
// deductions, as its taxable income and adds its tax to the separate
// categories' (7630).
TEST_F(SisbTax, ALossReturnTaxesTheIncomeLeftAfterItsCarriedLosses)
{
    // The basic deduction of the return calculation and page 4 (1)'s total
    // of the ordinary incomes, given by hand: with no carried-forward loss
    // the deduction leaves it whole (3482).
    m_StandInFirst.insert(m_StandInFirst.end(), {7596, 9999});
    constexpr const char* N = RV_NULL;
    // clang-format off
    Page({
        // 2,560,999 - (500,000 + 480,000) = 1,580,999, 1,580,000: 5 % =
        // 79,000, and the categories' 777.
        {__LINE__, "page 4: the income left less the deductions, its tax beside the categories'",
         Join({Selected({"60"}), {{9999, 0, "2560999"}, {9341, 0, "500000"}, {7596, 0, "480000"}, {7715, 0, "TRUE"},
                                  {7630, 0, "777"}, {7624, 0, "9000000"}}}),
         {{9023, 0, "500000"}, {9063, 0, "980000"}, {9064, 0, "1580000"}, {9066, 0, "79777"}}},
        {__LINE__, "page 4: deductions above the income left, taxable 0",
         Join({Selected({"60"}), {{9999, 0, "300000"}, {9341, 0, "500000"}, {7596, 0, "480000"}, {7715, 0, "TRUE"},
                                  {7630, 0, "777"}}}),
         {{9064, 0, "0"}, {9066, 0, "777"}}},
        {__LINE__, "page 4: less than 1 left, no taxable income",
         Join({Selected({"60"}), {{9999, 0, "0.5"}, {7715, 0, "TRUE"}, {7630, 0, "777"}}}),
         {{9064, 0, N}, {9066, 0, "777"}}},
        {__LINE__, "pages 3 and 4: page 3 holds the taxable incomes",
         Join({Selected({"50", "60"}), {{9999, 0, "2560000"}, {9803, 0, "555"}}}), {{9064, 0, N}, {9066, 0, "555"}}},
        {__LINE__, "no page 4: the return calculation's taxable income", {{9999, 0, "2560000"}, {7624, 0, "1000000"}},
         {{9064, 0, "1000000"}, {9066, 0, "50000"}}},
    });
    // clang-format on
}

// The statements' person counts stand in, with their row group.
class SisbTaxReduction : public SisbTax {
protected:
    SisbTaxReduction() { m_StandInFirst.push_back({17622, {17593}}); }
};

TEST_F(SisbTaxReduction, TheFixedAmountReduction)
{
    // clang-format off
    Page({
        {__LINE__, "2023: none", {{10, 0, "20231231"}, {7625, 0, "1000"}, {7624, 0, "1000000"}},
         {{9088, 0, RV_NULL}, {9089, 0, RV_NULL}, {9092, 0, "50000"}, {9087, 0, "50000"}}},
        // Taxable 5,000,000: a tax of 572,500, which takes the whole reduction.
        {__LINE__, "income at the limit: applies (the taxpayer alone)",
         {{10, 0, "20241231"}, {7625, 0, "18050000"}, {7624, 0, "5000000"}}, {{9088, 0, "1"}, {9089, 0, "30000"}}},
        {__LINE__, "one yen above: none", {{10, 0, "20241231"}, {7625, 0, "18050001"}}, {{9088, 0, RV_NULL}}},
        {__LINE__, "no total income: applies", {{10, 0, "20241231"}}, {{9088, 0, "1"}}},
        {__LINE__, "switch on with the statements: their persons",
         Join({Selected({"3011"}),
               {{10, 0, "20241231"}, {7624, 0, "5000000"}, {9531, 0, "TRUE"}, {17593, 0, "2"}, {17593, 1, "1"}}}),
         {{9088, 0, "3"}, {9089, 0, "90000"}}},
        {__LINE__, "switch on without the statements: counted",
         {{10, 0, "20241231"}, {9531, 0, "TRUE"}, {96, 0, "1", 2}}, {{9088, 0, "2"}}},
        {__LINE__, "reduction above the tax: 0, no reconstruction tax",
         {{10, 0, "20241231"}, {7624, 0, "100000"}},
         {{9066, 0, "5000"}, {9089, 0, "5000"}, {9092, 0, "0"}, {9093, 0, "0"}}},
    });
    // clang-format on
}

// The reduction is taken up to the tax after the disaster reduction (9087)
// that it comes off, no further (Special Taxation Measures Act art. 41-3-3
// (4) with the Income Tax Act art. 92 (2)); 9089 shows what is taken.
TEST_F(SisbTaxReduction, TheReductionIsTakenUpToTheTax)
{
    // clang-format off
    Page({
        // Taxable 467,000: 23,350 (5 %); one person's 30,000 takes 23,350.
        {__LINE__, "a tax below one person's reduction", {{10, 0, "20241231"}, {7624, 0, "467000"}},
         {{9066, 0, "23350"}, {9087, 0, "23350"}, {9088, 0, "1"}, {9089, 0, "23350"}, {9092, 0, "0"},
          {9093, 0, "0"}, {9094, 0, "0"}}},
        // Taxable 600,000: 30,000, the reduction whole.
        {__LINE__, "a tax equal to the reduction", {{10, 0, "20241231"}, {7624, 0, "600000"}},
         {{9087, 0, "30000"}, {9089, 0, "30000"}, {9092, 0, "0"}}},
        // Taxable 1,000,000: 50,000, less the disaster reduction 30,000:
        // 20,000, which takes 20,000 of the reduction.
        {__LINE__, "the tax after the disaster reduction limits it",
         {{10, 0, "20241231"}, {7624, 0, "1000000"}, {7765, 0, "30000"}},
         {{9066, 0, "50000"}, {9086, 0, "30000"}, {9087, 0, "20000"}, {9089, 0, "20000"}, {9092, 0, "0"}}},
        // Three persons' 90,000 against a tax of 50,000: 50,000.
        {__LINE__, "several persons above the tax", {{10, 0, "20241231"}, {7624, 0, "1000000"}, {96, 0, "1", 2},
                                                      {284, 0, "1", 2}},
         {{9088, 0, "3"}, {9089, 0, "50000"}, {9092, 0, "0"}}},
        {__LINE__, "no tax: none taken", {{10, 0, "20241231"}}, {{9088, 0, "1"}, {9089, 0, "0"}, {9092, 0, "0"}}},
        {__LINE__, "2023: none, whatever the tax", {{10, 0, "20231231"}, {7624, 0, "467000"}},
         {{9088, 0, RV_NULL}, {9089, 0, RV_NULL}, {9092, 0, "23350"}}},
    });
    // clang-format on
}

TEST_F(SisbTax, TheForeignTaxCreditAndTheTaxDue)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {11662, 11665, 11737, 11739});
    // clang-format off
    Page({
        {__LINE__, "code 3", {{11665, 0, "10000"}, {11662, 0, "500"}, {11739, 0, "200"}},
         {{9187, 0, "10000"}, {9188, 0, "500"}, {9189, 0, "200"}, {9095, 0, "3"}, {9096, 0, "10200"}}},
        {__LINE__, "credit against the reconstruction tax 0: no code", {{11665, 0, "10000"}, {11662, 0, "0"}},
         {{9095, 0, RV_NULL}}},
        {__LINE__, "code 1", {{11665, 0, "10000"}, {11662, 0, "1"}}, {{9095, 0, "1"}}},
        {__LINE__, "code 2", {{11739, 0, "10"}, {11737, 0, "1"}}, {{9095, 0, "2"}}},
        // A tax of 50,000 (taxable 1,000,000) takes the reduction.
        {__LINE__, "foreign tax credit statement with the reduction: 7792",
         {{10, 0, "20241231"}, {7624, 0, "1000000"}, {11665, 0, "5000"}, {7792, 0, "111"}, {7793, 0, "222"}},
         {{9089, 0, "30000"}, {9098, 0, "111"}}},
        {__LINE__, "distribution-time statement with the reduction: 7793",
         {{10, 0, "20241231"}, {7624, 0, "1000000"}, {11739, 0, "1"}, {7792, 0, "111"}, {7793, 0, "222"}},
         {{9098, 0, "222"}}},
        {__LINE__, "without the reduction: the page's figures", {{11665, 0, "5000"}, {7792, 0, "111"}},
         {{9098, 0, "-5000"}}},
        // Without a tax no reduction is taken (9089 is 0), and the page's
        // figures hold, as without the reduction.
        {__LINE__, "the reduction's year without a tax: the page's figures",
         {{10, 0, "20241231"}, {11665, 0, "5000"}, {7792, 0, "111"}}, {{9089, 0, "0"}, {9098, 0, "-5000"}}},
    });
    // clang-format on
}

TEST_F(SisbTax, TheForeignNationalSheetsFigures)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {11665, 11739, 24926, 24929});
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    // clang-format off
    Page({
        {__LINE__, "mode 1: the sheet's credits; the adjustment keeps its value",
         {{10, 0, "20241231"}, {7624, 0, "1000000"}, {24929, 0, "3"}, {24926, 0, "4"}, {11665, 0, "5"},
          {11739, 0, "6"}, {7794, 0, "333"}},
         {{9187, 0, "3"}, {9188, 0, "4"}, {9189, 0, RV_NULL}, {9098, 0, "333"}}},
    });
    // clang-format on
}

TEST_F(SisbTax, TheFirmModulesFigures)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {11739, 26800, 26803});
    ForeignModule();
    // clang-format off
    Page({
        {__LINE__, "mode 2: the module's credits; a typed adjustment stays",
         {{10, 0, "20241231"}, {7624, 0, "1000000"}, {26803, 0, "3"}, {26800, 0, "4"}, {11739, 0, "6"},
          {9189, 0, "5000", 2}, {7795, 0, "444"}},
         {{9187, 0, "3"}, {9188, 0, "4"}, {9189, 0, "5000"}, {9098, 0, "444"}},
         {{{{9189, 0, RV_NULL, 3}}, {{9189, 0, "5000"}}}}},
    });
    // clang-format on
}

// The housing-loan statement: a residence from 1 May 2023, I the total
// income.
const std::vector<RvCell> kStatement2023 = {{10867, 0, "20230501"}, {10886, 0, "60"}, {11008, 0, "180050"}};

TEST_F(SisbTax, TheHousingLoanCreditFromTheStatement)
{
    // Items other forms calculate, given by hand here.
    m_StandInFirst.insert(m_StandInFirst.end(), {11008, 11016});
    // clang-format off
    Page({
        {__LINE__, "kind 0 above twenty million: null", Join(kStatement2023, {{7625, 0, "25000000"}}),
         {{9073, 0, RV_NULL}}},
        {__LINE__, "kind 6 is not held to twenty million; hundreds dropped",
         Join(kStatement2023, {{7625, 0, "25000000"}, {11038, 0, "6"}}), {{9073, 0, "180000"}, {9074, 0, "180000"}}},
        {__LINE__, "above thirty million: null", Join(kStatement2023, {{7625, 0, "30000001"}, {11038, 0, "6"}}),
         {{9073, 0, RV_NULL}}},
        {__LINE__, "area 45 at ten million: the credit",
         {{10867, 0, "20200501"}, {10886, 0, "45"}, {11008, 0, "100000"}, {7625, 0, "10000000"}},
         {{9073, 0, "100000"}}},
        {__LINE__, "area 45 one yen above: null",
         {{10867, 0, "20200501"}, {10886, 0, "45"}, {11008, 0, "100000"}, {7625, 0, "10000001"}},
         {{9073, 0, RV_NULL}}},
        {__LINE__, "both areas null: null", {{10867, 0, "20200501"}, {11008, 0, "100000"}}, {{9073, 0, RV_NULL}}},
        {__LINE__, "11016 before 11008", {{10867, 0, "20200501"}, {10886, 0, "50"}, {11008, 0, "100000"},
                                          {11016, 0, "90000"}}, {{9073, 0, "90000"}}},
    });
    // clang-format on
}

TEST_F(SisbTax, TheHousingLoanCreditFromTheCertificates)
{
    // clang-format off
    Page({
        {__LINE__, "a 2022 row with code 1 above twenty million: null",
         Join({Selected({"3011"}), {{17599, 0, "20220401"}, {17604, 0, "1"}, {17606, 0, "100000"},
               {7625, 0, "25000000"}}}), {{9073, 0, RV_NULL}, {9072, 0, RV_NULL}}},
        {__LINE__, "the same row with code 13 goes on",
         Join({Selected({"3011"}), {{17599, 0, "20220401"}, {17604, 0, "13"}, {17606, 0, "100050"},
               {7625, 0, "25000000"}}}), {{9073, 0, "100000"}, {9072, 0, "1"}}},
        {__LINE__, "code 18 anywhere above ten million: null",
         Join({Selected({"3011"}), {{17604, 0, "1"}, {17612, 1, "18"}, {17606, 0, "100000"}, {7625, 0, "10000001"}}}),
         {{9073, 0, RV_NULL}, {9071, 0, RV_NULL}, {9072, 0, RV_NULL}}},
        {__LINE__, "17606 empty in every row: the sum of 17588",
         Join({Selected({"3011"}), {{17588, 0, "1000"}, {17588, 1, "2000"}}}), {{9073, 0, "3000"}, {9072, 0, "1"}}},
        {__LINE__, "a code 14 from 2023: not new, the code 7",
         Join({Selected({"3011"}), {{17599, 0, "20230101"}, {17604, 0, "14"}, {7625, 0, "25000000"}}}),
         {{9071, 0, "7"}}},
        {__LINE__, "certificates not in the return: null", {{17606, 0, "100000"}}, {{9073, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbTax, TheHousingLoanCodesFromTheStatement)
{
    // clang-format off
    Page({
        {__LINE__, "kind 10 from 2023 above twenty million: null",
         Join({Selected({"200"}), {{10867, 0, "20230101"}, {10886, 0, "60"}, {11038, 0, "10"}, {7625, 0, "25000000"}}}),
         {{9071, 0, RV_NULL}}},
        {__LINE__, "kind 11, area 60: 7",
         Join({Selected({"200"}), {{10867, 0, "20230101"}, {10886, 0, "60"}, {11038, 0, "11"}, {7625, 0, "25000000"}}}),
         {{9071, 0, "7"}}},
        {__LINE__, "kind 13 before 2022, areas 45 and null, nine million: 7",
         Join({Selected({"200"}), {{10867, 0, "20200101"}, {10886, 0, "45"}, {11038, 0, "13"}, {7625, 0, "9000000"}}}),
         {{9071, 0, "7"}}},
        {__LINE__, "the same at eleven million: null",
         Join({Selected({"200"}), {{10867, 0, "20200101"}, {10886, 0, "45"}, {11038, 0, "13"}, {7625, 0, "11000000"}}}),
         {{9071, 0, RV_NULL}}},
        {__LINE__, "statement filed: no code 1 from the certificates",
         Join({Selected({"200", "3011"}), {{17606, 0, "100"}}}), {{9072, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisbTax, QuakeProofingAndRenovationCredits)
{
    // clang-format off
    Page({
        {__LINE__, "the two typed: code 4", {{9083, 0, "100"}, {9084, 0, "200"}},
         {{9078, 0, "TRUE"}, {9079, 0, "TRUE"}, {9077, 0, "FALSE"}, {9080, 0, "4"}, {9081, 0, "300"}}},
        {__LINE__, "the statement's alone: code 1", {{11328, 0, "50"}}, {{9082, 0, "50"}, {9080, 0, "1"}, {9081, 0, "50"}}},
        {__LINE__, "above thirty million the typed do not count", {{9083, 0, "100"}, {7625, 0, "30000001"}},
         {{9078, 0, "FALSE"}, {9080, 0, RV_NULL}, {9081, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
