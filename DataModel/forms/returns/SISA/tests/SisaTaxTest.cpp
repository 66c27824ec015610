// Return form A, page 1: from the total income to the tax to pay or the
// refund, the deductions total and its modes, the control of the deductions
// taken over from the documents, the credits and their class codes, the
// extension of payment and the medical figures. Worked out by hand from the
// page's rules; the income, the return calculation and page 2 stand in.
#include "DataModel/forms/returns/SISA/tests/SisaTestKit.h"

using namespace sisatest;

namespace {

class SisaTax : public CSisaTest {
protected:
    // The foreign-national sheet's credits (24929, 24926) are given by hand:
    // they stand in as plain inputs, as they did before that sheet
    // calculated them.
    SisaTax() { m_StandInFirst.insert(m_StandInFirst.end(), {24929, 24926, 26803, 26800}); }
};

// Salary income 3,000,000, dividend income 200,000, social insurance from
// page 2 150,000, basic deduction 480,000, the documents' choice off.
const std::vector<RvCell> kIncomeAndDeductions = {
    {7885, 0, "3000000"}, {7873, 0, "200000"}, {8696, 0, "150000"}, {7596, 0, "480000"}, {8826, 0, "FALSE"}};

TEST_F(SisaTax, FromTheTotalIncomeToTheBalance)
{
    // 2,570,000 falls in the 10 % bracket less 97,500: 159,500; 2.1 % of it
    // is 3,349.5, cut to 3,349.
    const std::vector<RvCell> tax = {
        {8458, 0, "3000000"}, {8465, 0, "200000"}, {8467, 0, "3200000"}, {8468, 0, "150000"},  {8496, 0, "480000"},
        {8500, 0, "630000"},  {8509, 0, "630000"}, {8510, 0, "2570000"}, {8511, 0, "2570000"}, {8512, 0, "159500"},
        {8527, 0, "159500"},  {8529, 0, "159500"}, {8530, 0, "3349"},    {8531, 0, "162849"}};
    // clang-format off
    PageWithModes({
        {{__LINE__, "withheld 200,000: a refund of 37,151", Join(kIncomeAndDeductions, {{8689, 0, "200000"}}),
          Join(tax, {{8534, 0, "200000"}, {8535, 0, RV_NULL}, {8536, 0, RV_NULL}, {8537, 0, "37151"}})},
         {{8500, 0, 4}}},
        {{__LINE__, "withheld 100,000: a tax to pay of 62,849 in whole hundreds",
          Join(kIncomeAndDeductions, {{8689, 0, "100000"}}),
          Join(tax, {{8535, 0, "62800"}, {8536, 0, "62800"}, {8537, 0, RV_NULL}}),
          // A typed salary income replaces the calculated one: 2,700,000 less
          // 630,000 is 2,070,000, taxed 109,500 with 2,299 reconstruction tax.
          {{{{8458, 0, "2500000", IDC_IC_INPUT}},
            {{8467, 0, "2700000"}, {8510, 0, "2070000"}, {8512, 0, "109500"}, {8530, 0, "2299"},
             {8531, 0, "111799"}, {8535, 0, "11700"}, {8537, 0, RV_NULL}}},
           {{{7885, 0, "9000000"}}, {{8458, 0, "2500000"}, {8467, 0, "2700000"}}}}},
         {{8458, 0, 2}, {8467, 0, 3}, {8510, 0, 3}}},
    });
    // clang-format on
}

TEST_F(SisaTax, TaxableIncomeIsCutToThousandsAndNotBelowZero)
{
    // clang-format off
    Page({
        {__LINE__, "no total income: no taxable income", {{7596, 0, "480000"}},
         {{8509, 0, "480000"}, {8510, 0, RV_NULL}, {8512, 0, RV_NULL}}},
        {__LINE__, "2,345,678 less 480,000", {{7885, 0, "2345678"}, {7596, 0, "480000"}},
         {{8510, 0, "1865000"}, {8512, 0, "93250"}}},
        {__LINE__, "300,000 less 480,000: 0", {{7885, 0, "300000"}, {7596, 0, "480000"}},
         {{8510, 0, "0"}, {8512, 0, "0"}}},
        {__LINE__, "the deductions total counts every deduction of the block",
         {{7885, 0, "1000000"}, {7577, 0, "1000"}, {7582, 0, "20000"}, {7583, 0, "300000"}},
         {{8502, 0, "1000"}, {8507, 0, "20000"}, {8508, 0, "300000"}, {8509, 0, "321000"}, {8510, 0, "679000"}}},
    });
    // clang-format on
}

TEST_F(SisaTax, TheBalanceIsATaxToPayOrARefund)
{
    // With nothing above the withheld tax the balance is minus the withheld
    // tax; a typed tax after credits of 120,917 gives 120,917 + 2,539.
    // clang-format off
    Page({
        {__LINE__, "balance -12,345: a refund", {{8689, 0, "12345"}},
         {{8535, 0, RV_NULL}, {8537, 0, "12345"}}},
        {__LINE__, "balance 0: a tax of 0, no refund", {{8689, 0, "0"}}, {{8535, 0, "0"}, {8537, 0, RV_NULL}}},
        {__LINE__, "balance 123,456: 123,400 to pay", {{8527, 0, "120917", IDC_IC_INPUT}},
         {{8529, 0, "120917"}, {8530, 0, "2539"}, {8531, 0, "123456"}, {8535, 0, "123400"}, {8537, 0, RV_NULL}}},
        {__LINE__, "no balance: neither", {}, {{8535, 0, RV_NULL}, {8537, 0, RV_NULL}}},
        {__LINE__, "the reconstruction tax of 123,456", {{8527, 0, "123456", IDC_IC_INPUT}},
         {{8530, 0, "2592"}, {8531, 0, "126048"}}},
        {__LINE__, "the disaster reduction comes off first", {{8527, 0, "100000", IDC_IC_INPUT}, {7765, 0, "40000"}},
         {{8528, 0, "40000"}, {8529, 0, "60000"}, {8530, 0, "1260"}, {8531, 0, "61260"}}},
        {__LINE__, "a disaster reduction above the tax: 0, not -30,000",
         {{8527, 0, "50000", IDC_IC_INPUT}, {7765, 0, "80000"}},
         {{8528, 0, "80000"}, {8529, 0, "0"}, {8530, 0, "0"}, {8531, 0, "0"}}},
        {__LINE__, "the foreign tax credit and the withheld tax come off",
         {{8527, 0, "100000", IDC_IC_INPUT}, {11665, 0, "5000"}, {11739, 0, "700"}, {8689, 0, "90000"}},
         {{8533, 0, "5700"}, {8535, 0, "6400"}, {8537, 0, RV_NULL}}},
    });
    // clang-format on
}

// The statements' person counts stand in, with their row group.
class SisaTaxReduction : public SisaTax {
protected:
    SisaTaxReduction() { m_StandInFirst.push_back({17622, {17593}}); }
};

// The 2024 fixed-amount reduction (Special Taxation Measures Act art.
// 41-3-3) comes off the tax after the disaster reduction as on form B: 30,000
// for the taxpayer and each qualifying spouse and dependant, in 2024 for a
// total income of at most 18,050,000, not below 0; the reconstruction tax is
// 2.1 % of what is left.
TEST_F(SisaTaxReduction, TheFixedAmountReduction)
{
    const RvCell tax{8527, 0, "100000", IDC_IC_INPUT};
    // clang-format off
    Page({
        {__LINE__, "2023: none", {{10, 0, "20231231"}, {7625, 0, "1000"}, tax},
         {{8529, 0, "100000"}, {8530, 0, "2100"}, {8531, 0, "102100"}}},
        {__LINE__, "the taxpayer alone: 70,000 and 1,470", {{10, 0, "20241231"}, {7625, 0, "3000000"}, tax},
         {{8529, 0, "70000"}, {8530, 0, "1470"}, {8531, 0, "71470"}}},
        {__LINE__, "with the spouse, after a disaster reduction of 10,000: 30,000",
         {{10, 0, "20241231"}, {96, 0, "1", 2}, {7765, 0, "10000"}, tax},
         {{8528, 0, "10000"}, {8529, 0, "30000"}, {8530, 0, "630"}, {8531, 0, "30630"}}},
        {__LINE__, "income one yen above the limit: none", {{10, 0, "20241231"}, {7625, 0, "18050001"}, tax},
         {{8529, 0, "100000"}}},
        {__LINE__, "the deduction switch on with the statements: their persons",
         Join({Selected({"3011"}), {{10, 0, "20241231"}, {8826, 0, "TRUE"}, {17593, 0, "2"}, {17593, 1, "1"}, tax}}),
         {{8529, 0, "10000"}, {8530, 0, "210"}}},
        {__LINE__, "a reduction above the tax: 0, no reconstruction tax",
         {{10, 0, "20241231"}, {8527, 0, "20000", IDC_IC_INPUT}}, {{8529, 0, "0"}, {8530, 0, "0"}, {8531, 0, "0"}}},
        {__LINE__, "no tax: none", {{10, 0, "20241231"}}, {{8529, 0, RV_NULL}, {8531, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaTax, TheCreditsComeOffNotBelowZero)
{
    // clang-format off
    Page({
        {__LINE__, "a housing-loan credit above the tax: 0",
         {{8512, 0, "100000", IDC_IC_INPUT}, {8516, 0, "150000", IDC_IC_INPUT}}, {{8527, 0, "0"}}},
        {__LINE__, "each credit counts once",
         {{8512, 0, "100000", IDC_IC_INPUT}, {7595, 0, "10000"}, {8516, 0, "20000", IDC_IC_INPUT},
          {11258, 0, "4000"}, {11284, 0, "600"}, {11309, 0, "400"}, {8525, 0, "3000"}},
         {{8513, 0, "10000"}, {8613, 0, "4000"}, {8614, 0, "600"}, {8615, 0, "400"}, {8518, 0, "5000"},
          {8523, 0, "3000"}, {8527, 0, "62000"}}},
    });
    // clang-format on
}

TEST_F(SisaTax, TheDeductionsTotalByItsThreeRoutes)
{
    // Each visible deduction line its own power of two (through its twin);
    // the class-code lines are no deduction and count nothing.
    const std::vector<RvCell> lines = {{8696, 0, "1"},   {8700, 0, "2"},   {7579, 0, "4"},   {7578, 0, "8"},
                                       {8818, 0, "16"},  {8820, 0, "32"},  {8822, 0, "64"},  {8824, 0, "128"},
                                       {7596, 0, "256"}, {8819, 0, "512"}, {8823, 0, "1024"}};
    const std::vector<RvCell> documents = Join(Selected({"3011"}), {{17582, 0, "100000"}, {17582, 2, "250000"}});
    // clang-format off
    PageWithModes({
        {{__LINE__, "choice off: the nine visible lines, calculated and fixed", Join(lines, {{8826, 0, "FALSE"}}),
          {{8478, 0, "528"}, {8488, 0, "1088"}, {8476, 0, "1"}, {8484, 0, "1"}, {8500, 0, "2047"},
           {8601, 0, "FALSE"}, {8602, 0, "FALSE"}, {8603, 0, "TRUE"}}},
         {{8500, 0, 4}}},
        {{__LINE__, "choice on with the documents: their rows' total, calculated",
          Join({lines, documents, {{8826, 0, "TRUE"}}}),
          {{8500, 0, "350000"}, {8509, 0, "350000"}, {8601, 0, "TRUE"}, {8602, 0, "TRUE"}, {8603, 0, "FALSE"}}},
         {{8500, 0, 3}}},
        {{__LINE__, "choice on with the documents: the user's input stands",
          Join(documents, {{8826, 0, "TRUE"}, {8500, 0, "90000", IDC_IC_INPUT}}), {{8500, 0, "90000"}},
          {{{{17582, 1, "5"}}, {{8500, 0, "90000"}}}}},
         {{8500, 0, 2}}},
        {{__LINE__, "choice on without the documents: an input, the user's figure kept (8509 = 8500 alone)",
          Join(documents, {{8826, 0, "TRUE"}, {8500, 0, "90000", IDC_IC_INPUT}, {371, 0, "FALSE"}}),
          {{8500, 0, "90000"}, {8509, 0, "90000"}}},
         {{8500, 0, 1}}},
        {{__LINE__, "choice on, then off again: the lines' sum, calculated and fixed",
          Join({lines, documents, {{8826, 0, "TRUE"}, {8826, 0, "FALSE"}}}), {{8500, 0, "2047"}}},
         {{8500, 0, 4}}},
        {{__LINE__, "a null choice counts as off", {{8826, 0, RV_NULL}, {8696, 0, "7"}},
          {{8500, 0, "7"}, {8601, 0, RV_NULL}, {8602, 0, RV_NULL}, {8603, 0, "TRUE"}}},
         {{8500, 0, 4}}},
    });
    // clang-format on
}

TEST_F(SisaTax, TheChoiceTakesEveryTwinBackToCalculation)
{
    // The spouse line's twin typed over, then the choice turned on.
    const std::vector<RvCell> typed = {{8822, 0, "380000"},
                                       {8823, 0, "10000"},
                                       {8489, 0, "999", IDC_IC_INPUT},
                                       {8696, 0, "5"},
                                       {8469, 0, "7", IDC_IC_INPUT}};
    // clang-format off
    PageWithModes({
        {{__LINE__, "choice off: the typed amounts stand", typed,
          {{8489, 0, "999"}, {8488, 0, "999"}, {8469, 0, "7"}}},
         {{8489, 0, 2}, {8469, 0, 2}, {8494, 0, 3}}},
        {{__LINE__, "choice on: both calculate again, and stay so when it goes off",
          Join(typed, {{8826, 0, "TRUE"}}), {{8489, 0, "390000"}, {8488, 0, "390000"}, {8469, 0, "5"}},
          {{{{8826, 0, "FALSE"}}, {{8489, 0, "390000"}, {8469, 0, "5"}}}}},
         {{8489, 0, 3}, {8469, 0, 3}, {8477, 0, 3}, {8487, 0, 3}, {8492, 0, 3}}},
    });
    // clang-format on
}

TEST_F(SisaTax, ClassCodesOfTheForeignTaxCredit)
{
    // K 8594 (from 11665), F 8595 (11662), A 8596 (11739), B 8597 (11737).
    // clang-format off
    Page({
        {__LINE__, "K without F or A", {{11665, 0, "5000"}, {11662, 0, "0"}}, {{8594, 0, "5000"}, {8532, 0, RV_NULL}}},
        {__LINE__, "K and F", {{11665, 0, "5000"}, {11662, 0, "1000"}}, {{8595, 0, "1000"}, {8532, 0, "1"}}},
        {__LINE__, "A and B without K", {{11739, 0, "3000"}, {11737, 0, "3000"}},
         {{8596, 0, "3000"}, {8597, 0, "3000"}, {8532, 0, "2"}}},
        {__LINE__, "A without B or K", {{11739, 0, "3000"}}, {{8532, 0, RV_NULL}}},
        {__LINE__, "K, A and F", {{11665, 0, "5000"}, {11739, 0, "3000"}, {11662, 0, "1000"}}, {{8532, 0, "3"}}},
        {__LINE__, "K, A and B", {{11665, 0, "5000"}, {11739, 0, "3000"}, {11737, 0, "1"}}, {{8532, 0, "3"}}},
        {__LINE__, "K and A alone", {{11665, 0, "5000"}, {11739, 0, "3000"}}, {{8532, 0, RV_NULL}}},
        {__LINE__, "K and B without A: B does not count", {{11665, 0, "5000"}, {11737, 0, "3000"}},
         {{8532, 0, RV_NULL}}},
    });
    // clang-format on
}

// The foreign tax credit figures by the foreign-tax add-on.
const std::vector<RvCell> kEveryCredit = {{24929, 0, "1"},  {24926, 0, "2"},   {26803, 0, "10"},
                                          {26800, 0, "20"}, {11665, 0, "100"}, {11662, 0, "200"}};

TEST_F(SisaTax, ForeignTaxCreditWithoutAnAddOn)
{
    Page({{__LINE__, "mode 0: the statement", kEveryCredit, {{8594, 0, "100"}, {8595, 0, "200"}}}});
}

TEST_F(SisaTax, ForeignTaxCreditOfTheForeignNationalSheet)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    Page({{__LINE__, "mode 1: the foreign-national sheet", kEveryCredit, {{8594, 0, "1"}, {8595, 0, "2"}}}});
}

TEST_F(SisaTax, ForeignTaxCreditOfTheFirmModule)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax02AddOn\" = 1\n");
    Page({{__LINE__, "mode 2: the firm module", kEveryCredit, {{8594, 0, "10"}, {8595, 0, "20"}}}});
}

TEST_F(SisaTax, ForeignTaxCreditWithTheThirdAddOn)
{
    m_Settings.Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTax03AddOn\" = 1\n");
    Page({{__LINE__,
           "mode 3: the statement, as without an add-on",
           kEveryCredit,
           {{8594, 0, "100"}, {8595, 0, "200"}}}});
}

TEST_F(SisaTax, TheExtensionOfPayment)
{
    // A typed tax after credits of 1,209,158 gives 1,234,550 with the
    // reconstruction tax, 1,234,500 to pay; 342,850 gives 350,000 to pay.
    // clang-format off
    Page({
        {__LINE__, "asked for: half in whole thousands deferred, the rest paid",
         {{8527, 0, "1209158", IDC_IC_INPUT}, {8598, 0, "TRUE"}},
         {{8535, 0, "1234500"}, {8600, 0, "617000"}, {8599, 0, "617500"}, {8542, 0, "617500"},
          {8543, 0, "617500"}, {8544, 0, "617500"}, {8637, 0, "617500"}, {8545, 0, "617000"},
          {8546, 0, "617000"}, {8547, 0, "617000"}, {8638, 0, "617000"}},
         {{{{622, 0, "FALSE"}}, {{8544, 0, RV_NULL}, {8547, 0, RV_NULL}, {8637, 0, "617500"}, {8638, 0, "617000"}}},
          {{{8598, 0, "FALSE"}}, {{8600, 0, RV_NULL}, {8599, 0, RV_NULL}, {8542, 0, RV_NULL}, {8637, 0, RV_NULL}}}}},
        {__LINE__, "a typed deferred amount",
         {{8527, 0, "342850", IDC_IC_INPUT}, {8598, 0, "TRUE"}, {8600, 0, "100000", IDC_IC_INPUT}},
         {{8535, 0, "350000"}, {8599, 0, "250000"}}},
        {__LINE__, "asked for without a tax to pay", {{8598, 0, "TRUE"}}, {{8600, 0, RV_NULL}, {8599, 0, RV_NULL}}},
        {__LINE__, "not asked for", {{8527, 0, "342850", IDC_IC_INPUT}}, {{8600, 0, RV_NULL}, {8599, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaTax, MedicalFiguresByTheKindOfDeduction)
{
    const std::vector<RvCell> statements = {
        {10728, 0, "300000"}, {10729, 0, "50000"}, {10785, 0, "40000"}, {10786, 0, "1000"}, {7582, 0, "20000"}};
    // clang-format off
    Page({
        {__LINE__, "ordinary deduction: the medical-expense statement", Join(statements, {{7581, 0, "0"}}),
         {{8504, 0, "300000"}, {8505, 0, "50000"}, {8506, 0, RV_NULL}}},
        {__LINE__, "self-medication: its statement, and the mark", Join(statements, {{7581, 0, "1"}}),
         {{8504, 0, "40000"}, {8505, 0, "1000"}, {8506, 0, "1"}}},
        {__LINE__, "no kind: neither, and no mark", statements,
         {{8504, 0, RV_NULL}, {8505, 0, RV_NULL}, {8506, 0, RV_NULL}}},
        {__LINE__, "another kind: neither", Join(statements, {{7581, 0, "2"}}),
         {{8504, 0, RV_NULL}, {8505, 0, RV_NULL}}},
        {__LINE__, "self-medication without a deduction: no mark", {{7581, 0, "1"}}, {{8506, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(SisaTax, ClassCodesOfTheSalaryAndTheDocuments)
{
    // clang-format off
    Page({
        {__LINE__, "salary: H 0 alone", {{7548, 0, "0"}}, {{8447, 0, "1"}}},
        {__LINE__, "salary: H with I 0", {{7548, 0, "100"}, {7549, 0, "0"}}, {{8447, 0, "1"}}},
        {__LINE__, "salary: I alone", {{7549, 0, "150000"}}, {{8447, 0, "2"}}},
        {__LINE__, "salary: both", {{7548, 0, "100000"}, {7549, 0, "150000"}}, {{8447, 0, "3"}}},
        {__LINE__, "salary: neither", {}, {{8447, 0, RV_NULL}}},
        {__LINE__, "documents: total income at the limit",
         Join(Selected({"3011"}), {{7625, 0, "30000000"}, {17588, 0, "1"}}), {{8515, 0, "1"}}},
        {__LINE__, "documents: above the limit",
         Join(Selected({"3011"}), {{7625, 0, "30000001"}, {17588, 0, "1"}}), {{8515, 0, RV_NULL}}},
        {__LINE__, "documents: any row above 0",
         Join(Selected({"3011"}), {{17588, 0, "0"}, {17588, 1, "5"}}), {{8515, 0, "1"}}},
        {__LINE__, "documents: no row above 0", Join(Selected({"3011"}), {{17588, 0, "0"}}), {{8515, 0, RV_NULL}}},
        {__LINE__, "documents with the housing-loan statement", Join(Selected({"3011", "200"}), {{17588, 0, "1"}}),
         {{8515, 0, RV_NULL}}},
        {__LINE__, "documents not selected", {{17588, 0, "1"}}, {{8515, 0, RV_NULL}}},
        {__LINE__, "pensions beside the income total", {{7888, 0, "100"}, {7788, 0, "5000"}},
         {{8449, 0, "100"}, {8538, 0, "5000"}}},
        {__LINE__, "no pensions: no income total", {{7788, 0, "5000"}}, {{8538, 0, RV_NULL}}},
    });
    // clang-format on
}

}  // namespace
