// Whole returns of businesses, landlords and farmers: the financial statement
// of a blue return (with its depreciation, wage and family-employee rows and
// the real-estate statement), the income-and-expenditure statement of a white
// return and the agricultural statement, through form B's page 1 to the tax
// due, and the link program's export of the statements' figures.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class StatementReturns : public CRvReturnTest {};

// The spouse, named on the basic information as the taxpayer's wife.
#define RV_SPOUSE {__LINE__, 79, 0, "山田花子"}, {__LINE__, 98, 0, "1"}

TEST_P(StatementReturns, BlueBusinessWithRealEstateAndTheFullSpecialDeduction)
{
    // A blue shop that also lets a flat, the 650,000 deduction chosen on both
    // statements; the wife works in the shop all year as a family employee.
    //
    // Financial statement, page 1: sales 12 x 1,000,000 = 12,000,000; cost of
    // sales 500,000 opening + 4 x 1,000,000 purchases - 600,000 closing =
    // 3,900,000; 8,100,000 less the cost.
    // Depreciation: a van bought in January 令和4, 1,800,000, straight line
    // over 6 years (rate 0.167): 300,600 a year, 1,198,800 left at the start
    // of the year, 12 months; 80 % for the business gives 240,480, and
    // 1,198,800 - 300,600 = 898,200 left at the end.
    // Wages: one employee 2,400,000 + 200,000 = 2,600,000.
    // Expenses 150,000 + 240,000 + 180,000 + 120,000 + 60,000 + 90,000 +
    // 240,480 + 2,600,000 + 50,000 = 3,730,480; 8,100,000 - 3,730,480 =
    // 4,369,520. The wife's salary 1,200,000 + 300,000 bonus = 1,500,000 set
    // aside: 2,869,520 before the special deduction.
    // Real-estate statement: rent 100,000 a month, 1,200,000; expenses
    // 250,000 + 50,000 + 100,000 + 400,000 = 800,000; 400,000 before the
    // deduction. The 650,000 goes to the real estate first (400,000, leaving
    // it 0) and the rest, 250,000, to the business: 2,619,520.
    // Page 1: income 2,619,520; no spouse deduction (a family employee is no
    // spouse for it); basic 480,000; taxable 2,139,520, 2,139,000 (thousands,
    // down); tax 2,139,000 x 10 % - 97,500 = 116,400; the 2024 reduction for
    // the taxpayer alone (a family employee does not count) 30,000: 86,400;
    // reconstruction 86,400 x 2.1 % = 1,814.4, 1,814; 88,214, 88,200 due.
    Run({__LINE__, "blue business and real estate, 650,000 deduction", {30, 40, 70, 90}, 0,
         {
             RV_YEAR_2024,
             RV_SPOUSE,
             {__LINE__, 103, 0, "TRUE"},
             {__LINE__, 104, 0, "12"},
             {__LINE__, 105, 0, "1200000"},
             {__LINE__, 106, 0, "300000"},
             // Financial statement: monthly sales and purchases, stock.
             {__LINE__, 3973, 0, "1000000"},
             {__LINE__, 3974, 0, "1000000"},
             {__LINE__, 3975, 0, "1000000"},
             {__LINE__, 3976, 0, "1000000"},
             {__LINE__, 3977, 0, "1000000"},
             {__LINE__, 3978, 0, "1000000"},
             {__LINE__, 3979, 0, "1000000"},
             {__LINE__, 3980, 0, "1000000"},
             {__LINE__, 3981, 0, "1000000"},
             {__LINE__, 3982, 0, "1000000"},
             {__LINE__, 3983, 0, "1000000"},
             {__LINE__, 3984, 0, "1000000"},
             {__LINE__, 3898, 0, "500000"},
             {__LINE__, 3989, 0, "1000000"},
             {__LINE__, 3992, 0, "1000000"},
             {__LINE__, 3995, 0, "1000000"},
             {__LINE__, 3998, 0, "1000000"},
             {__LINE__, 3901, 0, "600000"},
             // Expenses.
             {__LINE__, 3904, 0, "150000"},
             {__LINE__, 3906, 0, "240000"},
             {__LINE__, 3907, 0, "180000"},
             {__LINE__, 3908, 0, "120000"},
             {__LINE__, 3911, 0, "60000"},
             {__LINE__, 3913, 0, "90000"},
             {__LINE__, 3933, 0, "50000"},
             // Wage rows.
             {__LINE__, 4035, 0, "佐藤一郎"},
             {__LINE__, 4038, 0, "2400000"},
             {__LINE__, 4039, 0, "200000"},
             // Depreciation rows: the van.
             {__LINE__, 3590, 0, "ライトバン"},
             {__LINE__, 3593, 0, "5"},
             {__LINE__, 3594, 0, "4"},
             {__LINE__, 3595, 0, "1"},
             {__LINE__, 3597, 0, "1800000"},
             {__LINE__, 3599, 0, "1198800"},
             {__LINE__, 3601, 0, "1"},
             {__LINE__, 3604, 0, "6"},
             {__LINE__, 3619, 0, "80"},
             {__LINE__, 4028, 0, "1"},
             // Real-estate statement.
             {__LINE__, 3818, 0, "100000"},
             {__LINE__, 4293, 0, "250000"},
             {__LINE__, 4294, 0, "50000"},
             {__LINE__, 4295, 0, "100000"},
             {__LINE__, 4310, 0, "400000"},
             {__LINE__, 4319, 0, "1"},
         },
         {
             {__LINE__, 3987, 0, "12000000"},
             {__LINE__, 3897, 0, "12000000"},
             {__LINE__, 4001, 0, "4000000"},
             {__LINE__, 3899, 0, "4000000"},
             {__LINE__, 3902, 0, "3900000"},
             {__LINE__, 3903, 0, "8100000"},
             {__LINE__, 3611, 0, "12"},
             {__LINE__, 3613, 0, "300600"},
             {__LINE__, 3618, 0, "300600"},
             {__LINE__, 3620, 0, "240480"},
             {__LINE__, 3621, 0, "898200"},
             {__LINE__, 4085, 0, "240480"},
             {__LINE__, 3914, 0, "240480"},
             {__LINE__, 4040, 0, "2600000"},
             {__LINE__, 4019, 0, "2600000"},
             {__LINE__, 3916, 0, "2600000"},
             {__LINE__, 3934, 0, "3730480"},
             {__LINE__, 3935, 0, "4369520"},
             // The wife's line on page 2 of the statement, from the basic
             // information.
             {__LINE__, 4043, 0, "山田花子"},
             {__LINE__, 4047, 0, "1200000"},
             {__LINE__, 4048, 0, "300000"},
             {__LINE__, 4049, 0, "1500000"},
             {__LINE__, 4024, 0, "1500000"},
             {__LINE__, 3942, 0, "1500000"},
             {__LINE__, 3948, 0, "1500000"},
             {__LINE__, 3953, 0, "2869520"},
             // The 650,000 shared between the statements.
             {__LINE__, 4026, 0, "400000"},
             {__LINE__, 4027, 0, "2869520"},
             {__LINE__, 4029, 0, "400000"},
             {__LINE__, 4030, 0, "250000"},
             {__LINE__, 3955, 0, "250000"},
             {__LINE__, 3957, 0, "2619520"},
             // Real-estate statement.
             {__LINE__, 3820, 0, "1200000"},
             {__LINE__, 3819, 0, "1200000"},
             {__LINE__, 4369, 0, "1200000"},
             {__LINE__, 4288, 0, "1200000"},
             {__LINE__, 4292, 0, "1200000"},
             {__LINE__, 4311, 0, "800000"},
             {__LINE__, 4312, 0, "400000"},
             {__LINE__, 4317, 0, "400000"},
             {__LINE__, 4320, 0, "400000"},
             {__LINE__, 4321, 0, "0"},
             // The income dialogs.
             {__LINE__, 2957, 0, "12000000"},
             {__LINE__, 2959, 0, "1500000"},
             {__LINE__, 2960, 0, "250000"},
             {__LINE__, 2979, 0, "1200000"},
             {__LINE__, 2982, 0, "400000"},
             // Page 1.
             {__LINE__, 7842, 0, "2619520"},
             {__LINE__, 8962, 0, "12000000"},
             {__LINE__, 8970, 0, "1200000"},
             {__LINE__, 9003, 0, "2619520"},
             {__LINE__, 9007, 0, "0"},
             {__LINE__, 9021, 0, "2619520"},
             {__LINE__, 9051, 0, "480000"},
             {__LINE__, 9063, 0, "480000"},
             {__LINE__, 9064, 0, "2139000"},
             {__LINE__, 9066, 0, "116400"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "86400"},
             {__LINE__, 9093, 0, "1814"},
             {__LINE__, 9094, 0, "88214"},
             {__LINE__, 9098, 0, "88200"},
             {__LINE__, 9101, 0, "88200"},
             {__LINE__, 9115, 0, "1500000"},
             {__LINE__, 9117, 0, "650000"},
         },
         {
             {__LINE__, "<URIAGEKINGAKU>12000000</URIAGEKINGAKU>"},
             {__LINE__, "<KISYUSYOUHINTANAOROSIDAKA>500000</KISYUSYOUHINTANAOROSIDAKA>"},
             {__LINE__, "<SIIREKINGAKU>4000000</SIIREKINGAKU>"},
             {__LINE__, "<KIMATUSYOUHINTANAOROSIDAKA>600000</KIMATUSYOUHINTANAOROSIDAKA>"},
             {__LINE__, "<SUIDOUKOUNETUHI>240000</SUIDOUKOUNETUHI>"},
             {__LINE__, "<RYOHIKOUTUUHI>180000</RYOHIKOUTUUHI>"},
             {__LINE__, "<TUUSINHI>120000</TUUSINHI>"},
             {__LINE__, "<SYOUMOUHINHI>90000</SYOUMOUHINHI>"},
             {__LINE__, "<GENKASYOUKYAKUHI>240480</GENKASYOUKYAKUHI>"},
             {__LINE__, "<KYUURYOUTINGIN>2600000</KYUURYOUTINGIN>"},
             {__LINE__, "<ZAPPI>50000</ZAPPI>"},
             // Both statements have these tags; the amounts tell them apart.
             {__LINE__, "<SOZEIKOUKA>150000</SOZEIKOUKA>"},
             {__LINE__, "<SONGAIHOKENRYOU>60000</SONGAIHOKENRYOU>"},
             {__LINE__, "<TINTAIRYOU>1200000</TINTAIRYOU>"},
             {__LINE__, "<SOZEIKOUKA>250000</SOZEIKOUKA>"},
             {__LINE__, "<SONGAIHOKENRYOU>50000</SONGAIHOKENRYOU>"},
             {__LINE__, "<SYUUZENHI>100000</SYUUZENHI>"},
             {__LINE__, "<SONOTANOKEIHI>400000</SONOTANOKEIHI>"},
         }});
}

TEST_P(StatementReturns, BlueWageRowsTypedRowByRow)
{
    // The wage rows of the blue statement's page 2 typed as a user types
    // them, each cell sizing only its own column: 2,400,000 pay and 200,000
    // bonus in row 0, 1,800,000 in row 1, then row 0's pay typed over with
    // 2,500,000 and a third row of 1,000,000. Each row's total is its pay and
    // bonus at once: 2,700,000, 1,800,000, 1,000,000; the wages total
    // 5,500,000 goes to page 1. Sales 12,000,000 and no other expense:
    // 12,000,000 - 5,500,000 = 6,500,000; the 650,000 special deduction
    // leaves 5,850,000. Page 1: basic 480,000, taxable 5,370,000; tax
    // 5,370,000 x 20 % - 427,500 = 646,500; the 2024 reduction for the
    // taxpayer alone 30,000 leaves 616,500; reconstruction 616,500 x 2.1 % =
    // 12,946.5, 12,946; 629,446, 629,400 due. The open record has these
    // figures before any save, as the reopened one does.
    Run({__LINE__, "blue business, wage rows typed row by row", {30, 40, 70}, 0,
         {
             RV_YEAR_2024,
             {__LINE__, 3973, 0, "12000000"},
             {__LINE__, 4035, 0, "佐藤一郎"},
             {__LINE__, 4038, 0, "2400000"},
             {__LINE__, 4039, 0, "200000"},
             {__LINE__, 4035, 1, "鈴木次郎"},
             {__LINE__, 4038, 1, "1800000"},
             {__LINE__, 4038, 0, "2500000"},
             {__LINE__, 4038, 2, "1000000"},
             {__LINE__, 4028, 0, "1"},
         },
         {
             {__LINE__, 3897, 0, "12000000"},
             {__LINE__, 4040, 0, "2700000"},
             {__LINE__, 4040, 1, "1800000"},
             {__LINE__, 4040, 2, "1000000"},
             {__LINE__, 4017, 0, "5300000"},
             {__LINE__, 4018, 0, "200000"},
             {__LINE__, 4019, 0, "5500000"},
             {__LINE__, 3916, 0, "5500000"},
             {__LINE__, 3934, 0, "5500000"},
             {__LINE__, 3935, 0, "6500000"},
             {__LINE__, 3953, 0, "6500000"},
             {__LINE__, 4030, 0, "650000"},
             {__LINE__, 3957, 0, "5850000"},
             {__LINE__, 9021, 0, "5850000"},
             {__LINE__, 9064, 0, "5370000"},
             {__LINE__, 9066, 0, "646500"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "616500"},
             {__LINE__, 9093, 0, "12946"},
             {__LINE__, 9094, 0, "629446"},
             {__LINE__, 9098, 0, "629400"},
         }});
}

TEST_P(StatementReturns, WhiteBusiness)
{
    // A white shop; the wife works in it all year as a family employee.
    // Sales 8,000,000; cost of sales 400,000 + 3,000,000 - 300,000 =
    // 3,100,000; 4,900,000 less the cost. Expenses: wages 1,200,000 and
    // 120,000 + 180,000 + 60,000 + 90,000 + 40,000 + 110,000 + 30,000 =
    // 630,000 others, 1,830,000; 3,070,000 before the family-employee
    // deduction. The wife's deduction is the smaller of 860,000 and
    // 3,070,000 / (1 + 1 family employee) = 1,535,000: 860,000; income
    // 2,210,000.
    // Page 1: basic 480,000 (no spouse deduction beside the family-employee
    // one); taxable 1,730,000; tax 5 %: 86,500; reduction 30,000 (the
    // taxpayer alone): 56,500; reconstruction 1,186.5, 1,186; 57,686, 57,600
    // due.
    Run({__LINE__, "white business", {30, 40, 110}, 1,
         {
             RV_YEAR_2024,
             RV_SPOUSE,
             {__LINE__, 129, 0, "TRUE"},
             {__LINE__, 130, 0, "12"},
             {__LINE__, 5112, 0, "8000000"},
             {__LINE__, 5115, 0, "3000000"},
             {__LINE__, 5019, 0, "400000"},
             {__LINE__, 5022, 0, "300000"},
             {__LINE__, 5067, 0, "1200000"},
             {__LINE__, 5031, 0, "120000"},
             {__LINE__, 5033, 0, "180000"},
             {__LINE__, 5034, 0, "60000"},
             {__LINE__, 5035, 0, "90000"},
             {__LINE__, 5038, 0, "40000"},
             {__LINE__, 5040, 0, "110000"},
             {__LINE__, 5052, 0, "30000"},
         },
         {
             {__LINE__, 5113, 0, "8000000"},
             {__LINE__, 5015, 0, "8000000"},
             {__LINE__, 5018, 0, "8000000"},
             {__LINE__, 5116, 0, "3000000"},
             {__LINE__, 5020, 0, "3000000"},
             {__LINE__, 5023, 0, "3100000"},
             {__LINE__, 5024, 0, "4900000"},
             {__LINE__, 5074, 0, "1200000"},
             {__LINE__, 5025, 0, "1200000"},
             {__LINE__, 5053, 0, "630000"},
             {__LINE__, 5054, 0, "1830000"},
             {__LINE__, 5055, 0, "3070000"},
             {__LINE__, 142, 0, "860000"},
             {__LINE__, 131, 0, "860000"},
             {__LINE__, 5102, 0, "860000"},
             {__LINE__, 5056, 0, "860000"},
             {__LINE__, 5062, 0, "2210000"},
             // The wife's printed line.
             {__LINE__, 5093, 0, "山田花子"},
             {__LINE__, 5096, 0, "12"},
             {__LINE__, 2957, 0, "8000000"},
             {__LINE__, 2958, 0, "4930000"},
             {__LINE__, 2959, 0, "860000"},
             {__LINE__, 7842, 0, "2210000"},
             {__LINE__, 8962, 0, "8000000"},
             {__LINE__, 9003, 0, "2210000"},
             {__LINE__, 9021, 0, "2210000"},
             {__LINE__, 9063, 0, "480000"},
             {__LINE__, 9064, 0, "1730000"},
             {__LINE__, 9066, 0, "86500"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "56500"},
             {__LINE__, 9093, 0, "1186"},
             {__LINE__, 9094, 0, "57686"},
             {__LINE__, 9098, 0, "57600"},
         },
         {
             {__LINE__, "<URIAGEKINGAKU>8000000</URIAGEKINGAKU>"},
             {__LINE__, "<KISYUSYOUHINTANAOROSIDAKA>400000</KISYUSYOUHINTANAOROSIDAKA>"},
             {__LINE__, "<SIIREKINGAKU>3000000</SIIREKINGAKU>"},
             {__LINE__, "<KIMATUSYOUHINTANAOROSIDAKA>300000</KIMATUSYOUHINTANAOROSIDAKA>"},
             {__LINE__, "<SOZEIKOUKA>120000</SOZEIKOUKA>"},
             {__LINE__, "<SUIDOUKOUNETUHI>180000</SUIDOUKOUNETUHI>"},
             {__LINE__, "<RYOHIKOUTUUHI>60000</RYOHIKOUTUUHI>"},
             {__LINE__, "<TUUSINHI>90000</TUUSINHI>"},
             {__LINE__, "<SONGAIHOKENRYOU>40000</SONGAIHOKENRYOU>"},
             {__LINE__, "<SYOUMOUHINHI>110000</SYOUMOUHINHI>"},
             {__LINE__, "<KYUURYOUTINGIN>1200000</KYUURYOUTINGIN>"},
             {__LINE__, "<ZAPPI>30000</ZAPPI>"},
         }});
}

TEST_P(StatementReturns, BlueAgricultureWithAFamilyEmployee)
{
    // A blue rice farm, the 650,000 deduction chosen; the wife works on the
    // farm all year as a family employee (1,200,000 + 300,000 bonus).
    // Sales of rice 8,000,000. Expenses 200,000 + 300,000 + 600,000 +
    // 400,000 + 500,000 + 450,000 + 250,000 + 300,000 = 3,000,000;
    // 5,000,000 less them; 1,500,000 set aside for the wife: 3,500,000; the
    // whole 650,000 (no other statement takes a part): 2,850,000.
    // Page 1: basic 480,000; taxable 2,370,000; tax 237,000 - 97,500 =
    // 139,500; reduction 30,000: 109,500; reconstruction 2,299.5, 2,299;
    // 111,799, 111,700 due.
    Run({__LINE__, "blue agriculture", {30, 40, 100}, 0,
         {
             RV_YEAR_2024,
             RV_SPOUSE,
             {__LINE__, 121, 0, "TRUE"},
             {__LINE__, 122, 0, "12"},
             {__LINE__, 123, 0, "1200000"},
             {__LINE__, 124, 0, "300000"},
             {__LINE__, 4689, 0, "米"},
             {__LINE__, 4695, 0, "8000000"},
             {__LINE__, 4591, 0, "200000"},
             {__LINE__, 4592, 0, "300000"},
             {__LINE__, 4594, 0, "600000"},
             {__LINE__, 4596, 0, "400000"},
             {__LINE__, 4597, 0, "500000"},
             {__LINE__, 4600, 0, "450000"},
             {__LINE__, 4602, 0, "250000"},
             {__LINE__, 4617, 0, "300000"},
             {__LINE__, 4901, 0, "1"},
         },
         {
             {__LINE__, 4663, 0, "8000000"},
             {__LINE__, 4666, 0, "8000000"},
             {__LINE__, 4584, 0, "8000000"},
             {__LINE__, 4590, 0, "8000000"},
             {__LINE__, 4618, 0, "3000000"},
             {__LINE__, 4622, 0, "3000000"},
             {__LINE__, 4623, 0, "5000000"},
             // The wife's line on page 2 of the statement.
             {__LINE__, 4774, 0, "山田花子"},
             {__LINE__, 4778, 0, "1200000"},
             {__LINE__, 4779, 0, "300000"},
             {__LINE__, 4780, 0, "1500000"},
             {__LINE__, 4685, 0, "1500000"},
             {__LINE__, 4630, 0, "1500000"},
             {__LINE__, 4636, 0, "1500000"},
             {__LINE__, 4641, 0, "3500000"},
             {__LINE__, 4903, 0, "650000"},
             {__LINE__, 4643, 0, "650000"},
             {__LINE__, 4644, 0, "2850000"},
             {__LINE__, 2968, 0, "8000000"},
             {__LINE__, 9005, 0, "2850000"},
             {__LINE__, 9021, 0, "2850000"},
             {__LINE__, 9063, 0, "480000"},
             {__LINE__, 9064, 0, "2370000"},
             {__LINE__, 9066, 0, "139500"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "109500"},
             {__LINE__, 9093, 0, "2299"},
             {__LINE__, 9094, 0, "111799"},
             {__LINE__, 9098, 0, "111700"},
         },
         {
             {__LINE__, "<HANBAIKINGAKU>8000000</HANBAIKINGAKU>"},
             {__LINE__, "<SOZEIKOUKA>200000</SOZEIKOUKA>"},
             {__LINE__, "<SYUBYOUHI>300000</SYUBYOUHI>"},
             {__LINE__, "<HIRYOUHI>600000</HIRYOUHI>"},
             {__LINE__, "<NOUGUHI>400000</NOUGUHI>"},
             {__LINE__, "<NOUYAKU_EISEIHI>500000</NOUYAKU_EISEIHI>"},
             {__LINE__, "<DOURYOKUKOUNETUHI>450000</DOURYOKUKOUNETUHI>"},
             {__LINE__, "<NOUGYOUKYOUSAIKAKEKIN>250000</NOUGYOUKYOUSAIKAKEKIN>"},
             {__LINE__, "<ZAPPI>300000</ZAPPI>"},
         }});
}

VANTA_ON_BOTH_ENGINES(StatementReturns);

}  // namespace
