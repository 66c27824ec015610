// Whole returns with tax credits: donations taken partly as the income
// deduction and partly as the certified-NPO credit, from the donation
// receipts; the housing-loan credit from the year-end balance certificate;
// the foreign tax credit on the residents' statement, limited by the tax
// after the 2024 fixed-amount reduction.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class CreditReturns : public CRvReturnTest {};

TEST_P(CreditReturns, DonationDeductionAndCertifiedNpoCredit)
{
    // The donation receipts: a hometown-tax donation of 30,000 to a
    // municipality (specified donations, resident-tax code 2) and 100,000 to a
    // certified NPO, the NPO donations taken as the tax credit (choice 1).
    // Donation deduction: the specified donations only, 30,000 (within 40 % of
    // the total income 4,360,000) less 2,000: 28,000. The hometown-tax
    // donation goes to page 2 as a donation for the resident-tax credit.
    // Deductions 1,360,000 + 28,000 = 1,388,000; taxable 2,972,000; tax
    // 297,200 - 97,500 = 199,700.
    // NPO credit: other donations 30,000 use up the 2,000 floor, so
    // 100,000 x 40 % = 40,000; the tax cap 199,700 x 25 % = 49,925, 49,900 in
    // hundreds: 40,000.
    // 199,700 - 40,000 = 159,700; less the 30,000 reduction 129,700;
    // reconstruction 129,700 x 2.1 % = 2,723.7, 2,723; 132,423 less 120,000
    // withheld = 12,423, 12,400 due.
    Run({__LINE__, "donation deduction and NPO credit", {30, 40, 3011, 3070, 3071, 450}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 18047, 0, "北杜市"},
             {__LINE__, 18048, 0, "2"},
             {__LINE__, 18050, 0, "30000"},
             {__LINE__, 18071, 0, "認定NPO法人みどりの森"},
             {__LINE__, 18074, 0, "100000"},
             {__LINE__, 18027, 0, "1"},
         },
         {
             {__LINE__, 18024, 0, "30000"},
             {__LINE__, 18032, 0, "30000"},
             {__LINE__, 9472, 0, "30000"},
             {__LINE__, 9421, 0, "北杜市"},
             {__LINE__, 9423, 0, "30000"},
             {__LINE__, 9062, 0, "28000"},
             {__LINE__, 9063, 0, "1388000"},
             {__LINE__, 9064, 0, "2972000"},
             {__LINE__, 9066, 0, "199700"},
             {__LINE__, 11285, 0, "認定NPO法人みどりの森"},
             {__LINE__, 11292, 0, "100000"},
             {__LINE__, 11272, 0, "100000"},
             {__LINE__, 11273, 0, "30000"},
             {__LINE__, 11279, 0, "0"},
             {__LINE__, 11280, 0, "40000"},
             {__LINE__, 11282, 0, "49900"},
             {__LINE__, 11284, 0, "40000"},
             {__LINE__, 9198, 0, "40000"},
             {__LINE__, 9075, 0, "40000"},
             {__LINE__, 9085, 0, "159700"},
             {__LINE__, 9092, 0, "129700"},
             {__LINE__, 9093, 0, "2723"},
             {__LINE__, 9094, 0, "132423"},
             {__LINE__, 9097, 0, "120000"},
             {__LINE__, 9098, 0, "12400"},
         }});
}

TEST_P(CreditReturns, HousingLoanCreditFromTheBalanceCertificate)
{
    // A new energy-saving dwelling (credit kind 4, acquisition code 1, no
    // special code) bought for 35,000,000, 100 m2 all residential, moved into
    // on 1 April 2024 (令和6年). One year-end balance certificate for the
    // dwelling: 25,000,000.
    // Column E: the balance 25,000,000 (share 100 %) against the net price
    // 35,000,000: 25,000,000, times the residential ratio 100 %. The cap for
    // this kind in 2024 is 30,000,000: 25,000,000.
    // Credit 25,000,000 x 0.7 % = 175,000 (within 210,000). Total income
    // 4,360,000 and 100 m2 pass the return's tests.
    // Tax: taxable 3,000,000, 300,000 - 97,500 = 202,500; less 175,000:
    // 27,500; the 30,000 reduction is taken up to that tax, 27,500 (Special
    // Taxation Measures Act art. 41-3-3 (4), Income Tax Act art. 92 (2)),
    // and takes it to 0; no reconstruction tax; the 120,000 withheld is
    // refunded in full.
    Run({__LINE__, "housing-loan credit", {30, 40, 3011, 200, 3081}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 10868, 0, "5"},
             {__LINE__, 10869, 0, "6"},
             {__LINE__, 10870, 0, "4"},
             {__LINE__, 10871, 0, "1"},
             {__LINE__, 10881, 0, "1"},
             {__LINE__, 11038, 0, "4"},
             {__LINE__, 10883, 0, "35000000"},
             {__LINE__, 10886, 0, "100"},
             {__LINE__, 10887, 0, "100"},
             {__LINE__, 18119, 0, "TRUE"},
             {__LINE__, 18125, 0, "25000000"},
         },
         {
             {__LINE__, 10885, 0, "35000000"},
             {__LINE__, 10927, 0, "35000000"},
             {__LINE__, 10950, 0, "25000000"},
             {__LINE__, 10954, 0, "25000000"},
             {__LINE__, 10955, 0, "25000000"},
             {__LINE__, 10959, 0, "25000000"},
             {__LINE__, 10990, 0, "25000000"},
             {__LINE__, 11118, 0, "25000000"},
             {__LINE__, 11140, 0, "175000"},
             {__LINE__, 11142, 0, RV_NULL},
             {__LINE__, 11008, 0, "175000"},
             {__LINE__, 9066, 0, "202500"},
             {__LINE__, 9073, 0, "175000"},
             {__LINE__, 9085, 0, "27500"},
             {__LINE__, 9089, 0, "27500"},
             {__LINE__, 9092, 0, "0"},
             {__LINE__, 9093, 0, "0"},
             {__LINE__, 9094, 0, "0"},
             {__LINE__, 9097, 0, "120000"},
             {__LINE__, 9098, 0, "-120000"},
             {__LINE__, 9104, 0, "120000"},
         }});
}

TEST_P(CreditReturns, ForeignTaxCreditOfAResident)
{
    // A quarter of the salary income, 1,090,000 of 4,360,000, is foreign
    // income (work done abroad), on which 60,000 of foreign income tax was
    // paid.
    // Income tax 202,500 (taxable 3,000,000); after the 30,000 reduction
    // 172,500 and reconstruction tax 172,500 x 2.1 % = 3,622.5, 3,622.
    // The credit comes off the tax after the 2024 reduction (Special
    // Taxation Measures Act art. 41-3-3 and its order; Income Tax Act art.
    // 95, Order art. 222), so the limits are a quarter of 172,500 and of
    // 3,622: income tax 43,125, reconstruction tax 905.5, 905; prefectural
    // 43,125 x 12 % = 5,175, municipal 18 % = 7,762.5, 7,762 (not a
    // designated city); in all 56,967.
    // 60,000 against the limits: 3,033 of foreign tax in excess, no margins.
    // Credit: 43,125 against income tax, the rest 16,875 against the
    // reconstruction tax up to its limit: 905; 44,030.
    // Due: (172,500 - 43,125) + (3,622 - 905) - 120,000 = 12,092, 12,000.
    Run({__LINE__, "foreign tax credit", {30, 40, 3011, 7013}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 11541, 0, "1090000"},
             {__LINE__, 11462, 0, "アメリカ合衆国"},
             {__LINE__, 11463, 0, "連邦所得税"},
             {__LINE__, 11491, 0, "60000"},
         },
         {
             {__LINE__, 11420, 0, "60000"},
             {__LINE__, 11424, 0, "60000"},
             {__LINE__, 11538, 0, "172500"},
             {__LINE__, 11539, 0, "3622"},
             {__LINE__, 11540, 0, "4360000"},
             {__LINE__, 11542, 0, "43125"},
             {__LINE__, 11543, 0, "905"},
             {__LINE__, 11549, 0, "5175"},
             {__LINE__, 11552, 0, "7762"},
             {__LINE__, 11553, 0, "56967"},
             {__LINE__, 11555, 0, RV_NULL},
             {__LINE__, 11556, 0, RV_NULL},
             {__LINE__, 11557, 0, RV_NULL},
             {__LINE__, 11558, 0, RV_NULL},
             {__LINE__, 11559, 0, "3033"},
             {__LINE__, 11661, 0, "43125"},
             {__LINE__, 11662, 0, "905"},
             {__LINE__, 11665, 0, "44030"},
             {__LINE__, 9187, 0, "44030"},
             {__LINE__, 9096, 0, "44030"},
             {__LINE__, 9092, 0, "172500"},
             {__LINE__, 9093, 0, "3622"},
             {__LINE__, 9094, 0, "176122"},
             {__LINE__, 9097, 0, "120000"},
             {__LINE__, 7792, 0, "12000"},
             {__LINE__, 9098, 0, "12000"},
             {__LINE__, 9101, 0, "12000"},
         }});
}

VANTA_ON_BOTH_ENGINES(CreditReturns);

}  // namespace
