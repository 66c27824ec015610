// Whole returns with transfers: listed shares with losses of earlier years
// deducted on the carry-forward attachment, and a long-term land-and-building
// transfer, each beside a salary, through page 3's taxes and page 1 to the tax
// due; comprehensive transfers from the breakdown's statements through
// section B to page 1, sharing the year's special deduction, which stops at
// the gain of each term; and the statements of an inherited asset's
// transfer, the inheritance tax added to its cost and the proportional area.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

#include <string>

using namespace returntest;

namespace {

class TransferReturns : public CRvReturnTest {};

// The return year and one salary slip: 5,000,000 paid, 100,000 withheld, no
// social insurance. Salary income 5,000,000 - (5,000,000 x 20 % + 440,000) =
// 3,560,000; with the basic deduction alone, 3,080,000 taxed with the other
// aggregate income: 3,080,000 x 10 % - 97,500 = 210,500.
#define RV_SLIP_5000000                                                                                  \
    RV_YEAR_2024, {__LINE__, 17580, 0, "給料・賞与"}, {__LINE__, 17581, 0, "5000000"},                   \
        {__LINE__, 17584, 0, "100000"}, {__LINE__, 17616, 0, "株式会社北辰"}, {__LINE__, 17615, 0, "東京都千代田区"}

// The bracket printed around the figure before a deduction: "(", blanks, ")".
const std::string kPage3Bracket = "(" + std::string(12, ' ') + ")";

TEST_P(TransferReturns, ListedSharesWithLossesOfEarlierYears)
{
    // Listed shares sold through a broker: 3,000,000 proceeds, 1,900,000
    // cost, 100,000 fees: a gain of 1,000,000. The attachment brings forward
    // listed-share losses of 令和4 (250,000) and 令和5 (150,000); both are
    // deducted in full, the older first, and nothing is carried on: 400,000
    // deducted, 600,000 left, taxed at 15 %: 90,000.
    // No net loss is carried forward, so the carried-loss deduction of the
    // share income is 0 (not empty), and page 3 shows the 600,000 after the
    // deduction with the 1,000,000 before it in brackets.
    // Page 3 and page 1: 210,500 + 90,000 = 300,500; the 2024 reduction
    // 30,000: 270,500; reconstruction 270,500 x 2.1 % = 5,680.5, 5,680;
    // 276,180 less 100,000 withheld = 176,180, 176,100 due.
    Run({__LINE__, "listed shares and carried share losses", {30, 40, 50, 220, 310, 3011}, 1,
         {
             RV_SLIP_5000000,
             {__LINE__, 12019, 0, "2"},
             {__LINE__, 12001, 0, "丸の内証券"},
             {__LINE__, 12004, 0, "3000000"},
             {__LINE__, 12005, 0, "1900000"},
             {__LINE__, 12006, 0, "100000"},
             {__LINE__, 12064, 0, "250000"},
             {__LINE__, 12071, 0, "150000"},
         },
         {
             // The share statement.
             {__LINE__, 11961, 0, "3000000"},
             {__LINE__, 11962, 0, "1900000"},
             {__LINE__, 11963, 0, "100000"},
             {__LINE__, 11912, 0, "3000000"},
             {__LINE__, 11928, 0, "2000000"},
             {__LINE__, 11936, 0, "1000000"},
             {__LINE__, 11938, 0, "1000000"},
             // The carry-forward attachment.
             {__LINE__, 12060, 0, "1000000"},
             {__LINE__, 12065, 0, "250000"},
             {__LINE__, 12070, 0, "0"},
             {__LINE__, 12072, 0, "150000"},
             {__LINE__, 12077, 0, "0"},
             {__LINE__, 12078, 0, "400000"},
             {__LINE__, 12080, 0, "0"},
             {__LINE__, 11939, 0, "400000"},
             {__LINE__, 11940, 0, "600000"},
             // The share dialog and the income by kind.
             {__LINE__, 3205, 0, "3000000"},
             {__LINE__, 3209, 0, "1000000"},
             {__LINE__, 8330, 0, "1000000"},
             {__LINE__, 8334, 0, "600000"},
             {__LINE__, 8395, 0, "600000"},
             {__LINE__, 8407, 0, "0"},
             {__LINE__, 8335, 0, "0"},
             {__LINE__, 3208, 0, "0"},
             {__LINE__, 8336, 0, "0"},
             {__LINE__, 8337, 0, "600000"},
             // Page 3.
             {__LINE__, 9725, 0, "3000000"},
             {__LINE__, 9739, 0, "600000"},
             {__LINE__, 9740, 0, RV_NULL},
             {__LINE__, 9741, 0, "1000000"},
             {__LINE__, 9742, 0, kPage3Bracket.c_str()},
             {__LINE__, 9831, 0, "400000"},
             {__LINE__, 9759, 0, "3560000"},
             {__LINE__, 9760, 0, "480000"},
             {__LINE__, 9761, 0, "3080000"},
             {__LINE__, 9780, 0, "600000"},
             {__LINE__, 9781, 0, "600000"},
             {__LINE__, 9795, 0, "210500"},
             {__LINE__, 9798, 0, "90000"},
             {__LINE__, 9803, 0, "300500"},
             // Page 1.
             {__LINE__, 8973, 0, "5000000"},
             {__LINE__, 9011, 0, "3560000"},
             {__LINE__, 9021, 0, "3560000"},
             // Page 3 holds the taxable incomes; page 1's box stays empty.
             {__LINE__, 9064, 0, RV_NULL},
             {__LINE__, 9066, 0, "300500"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "270500"},
             {__LINE__, 9093, 0, "5680"},
             {__LINE__, 9094, 0, "276180"},
             {__LINE__, 9097, 0, "100000"},
             {__LINE__, 9098, 0, "176100"},
         }});
}

TEST_P(TransferReturns, LongTermLandAndBuilding)
{
    // A house and its land, owned for more than five years, sold for
    // 20,000,000. The land cost 8,000,000; the wooden house 6,000,000, used
    // for living, 20 years at the rate 0.031: 6,000,000 x 0.9 x 0.031 x 20 =
    // 3,348,000 of depreciation (below the cap of 95 %), 2,652,000 left; the
    // acquisition cost 10,652,000; 1,000,000 of transfer expenses:
    // 11,652,000 in all, a gain of 8,348,000 (long-term, general).
    // No loss is carried forward, so the carried-loss deduction of the gain
    // is 0 (not empty): the land list on page 3 shows the difference
    // 8,348,000 alone, with no adjusted difference and no bracket (those
    // are for a difference a carried loss reduced).
    // Taxed at 15 %: 8,348,000 x 15 % = 1,252,200; with the salary's 210,500,
    // 1,462,700; the 2024 reduction 30,000: 1,432,700; reconstruction
    // 1,432,700 x 2.1 % = 30,086.7, 30,086; 1,462,786 less 100,000 withheld =
    // 1,362,786, 1,362,700 due.
    Run({__LINE__, "long-term land and building", {30, 40, 50, 230, 3011}, 1,
         {
             RV_SLIP_5000000,
             {__LINE__, 12750, 0, "東京都世田谷区北沢"},
             {__LINE__, 12842, 0, "20000000"},
             {__LINE__, 12903, 0, "8000000"},
             {__LINE__, 12939, 0, "6000000"},
             {__LINE__, 12972, 0, "0.031"},
             {__LINE__, 12973, 0, "20"},
             {__LINE__, 12996, 0, "1000000"},
             {__LINE__, 13035, 0, "3"},
         },
         {
             // The land-and-building statement.
             {__LINE__, 12928, 0, "8000000"},
             {__LINE__, 12969, 0, "6000000"},
             {__LINE__, 12974, 0, "3348000"},
             {__LINE__, 12975, 0, "10652000"},
             {__LINE__, 13029, 0, "1000000"},
             {__LINE__, 13049, 0, "20000000"},
             {__LINE__, 13053, 0, "11652000"},
             {__LINE__, 13055, 0, "8348000"},
             {__LINE__, 13059, 0, "8348000"},
             // The transfer dialog and the income by kind.
             {__LINE__, 3117, 0, "20000000"},
             {__LINE__, 3118, 0, "11652000"},
             {__LINE__, 3119, 0, "8348000"},
             {__LINE__, 8022, 0, "20000000"},
             {__LINE__, 8023, 0, "11652000"},
             {__LINE__, 8031, 0, "8348000"},
             {__LINE__, 8032, 0, "8348000"},
             {__LINE__, 8403, 0, "0"},
             {__LINE__, 8040, 0, "0"},
             {__LINE__, 3123, 0, "0"},
             {__LINE__, 8039, 0, "0"},
             {__LINE__, 8041, 0, "8348000"},
             {__LINE__, 8038, 0, "8348000"},
             // Page 3 and its list of land and building transfers.
             {__LINE__, 9721, 0, "20000000"},
             {__LINE__, 9732, 0, "8348000"},
             {__LINE__, 9770, 0, "8348000"},
             {__LINE__, 9775, 0, "8348000"},
             {__LINE__, 9795, 0, "210500"},
             {__LINE__, 9797, 0, "1252200"},
             {__LINE__, 9803, 0, "1462700"},
             {__LINE__, 9805, 0, "東京都世田谷区北沢"},
             {__LINE__, 9806, 0, "11652000"},
             {__LINE__, 9807, 0, RV_NULL},
             {__LINE__, 9808, 0, "8348000"},
             {__LINE__, 9809, 0, RV_NULL},
             {__LINE__, 9820, 0, "8348000"},
             // Page 1.
             {__LINE__, 9021, 0, "3560000"},
             {__LINE__, 9066, 0, "1462700"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "1432700"},
             {__LINE__, 9093, 0, "30086"},
             {__LINE__, 9094, 0, "1462786"},
             {__LINE__, 9097, 0, "100000"},
             {__LINE__, 9098, 0, "1362700"},
         }});
}

TEST_P(TransferReturns, ComprehensiveTransfersShareTheYearsSpecialDeduction)
{
    // Two assets held for less than five years (short-term, comprehensively
    // taxed), each on a statement of the comprehensive-transfer breakdown: a
    // painting sold for 3,000,000 that cost 1,500,000, a gain of 1,500,000,
    // with 400,000 of special deduction typed; a golf membership sold for
    // 2,000,000 that cost 1,200,000, a gain of 800,000, with 300,000 typed.
    // The gains come to 2,300,000. Income Tax Act art. 33 (3) to (5): the
    // special deduction is 500,000 a year over the short-term and long-term
    // gains together (the short-term first), not 700,000: 1,800,000 of
    // income, wholly in the total income beside the salary's 3,560,000:
    // 5,360,000; less the basic deduction 480,000, 4,880,000 taxed:
    // 4,880,000 x 20 % - 427,500 = 548,500; the 2024 reduction 30,000:
    // 518,500; reconstruction 518,500 x 2.1 % = 10,888.5, 10,888; 529,388
    // less 100,000 withheld = 429,388, 429,300 due.
    const RvReturn r{__LINE__, "two comprehensive transfers, 400,000 and 300,000 of special deduction",
                     {30, 40, 235, 3011}, 1,
         {
             RV_SLIP_5000000,
             {__LINE__, 13911, 0, "書画"},
             {__LINE__, 13965, 0, "3000000"},
             {__LINE__, 13976, 0, "1500000"},
             {__LINE__, 14053, 0, "1"},
             {__LINE__, 14071, 0, "400000"},
             {__LINE__, 13911, 1, "ゴルフ会員権"},
             {__LINE__, 13965, 1, "2000000"},
             {__LINE__, 13976, 1, "1200000"},
             {__LINE__, 14053, 1, "1"},
             {__LINE__, 14071, 1, "300000"},
         },
         {
             // The statements.
             {__LINE__, 14018, 0, "1500000"},
             {__LINE__, 14069, 0, "1500000"},
             {__LINE__, 14018, 1, "1200000"},
             {__LINE__, 14069, 1, "800000"},
             {__LINE__, 13889, 0, "700000"},
             // The short-term dialog and section B of the income by kind.
             {__LINE__, 3047, 0, "5000000"},
             {__LINE__, 3048, 0, "2700000"},
             {__LINE__, 3049, 0, "2300000"},
             {__LINE__, 7916, 0, "2300000"},
             {__LINE__, 7917, 0, "500000"},
             {__LINE__, 3051, 0, "500000"},
             {__LINE__, 7927, 0, "1800000"},
             {__LINE__, 7929, 0, "1800000"},
             // Page 1.
             {__LINE__, 7625, 0, "5360000"},
             {__LINE__, 9063, 0, "480000"},
             {__LINE__, 9064, 0, "4880000"},
             {__LINE__, 9066, 0, "548500"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "518500"},
             {__LINE__, 9093, 0, "10888"},
             {__LINE__, 9094, 0, "529388"},
             {__LINE__, 9097, 0, "100000"},
             {__LINE__, 9098, 0, "429300"},
         }};
    Run(r);
}

TEST_P(TransferReturns, TheSpecialDeductionStopsAtTheGainTheShortTermFirst)
{
    // Two assets of the comprehensive-transfer breakdown, each with the
    // year's whole special deduction typed on its statement: a painting held
    // less than five years (short-term) sold for 1,000,000 that cost 700,000,
    // a gain of 300,000, with 500,000 typed; a golf membership held longer
    // (long-term) sold for 3,000,000 that cost 1,800,000, a gain of
    // 1,200,000, with 500,000 typed. Income Tax Act art. 33 (3) to (5): the
    // special deduction is at most the gain and 500,000 a year over both
    // terms, the short-term gain first: 300,000 against the short-term gain
    // (its income 0, not -200,000), the 200,000 left against the long-term
    // one: 1,000,000, of which half counts (art. 22 (2)): 500,000. Total
    // income 3,560,000 + 500,000 = 4,060,000; less the basic deduction
    // 480,000, 3,580,000 taxed: 3,580,000 x 20 % - 427,500 = 288,500; the
    // 2024 reduction 30,000: 258,500; reconstruction 258,500 x 2.1 % =
    // 5,428.5, 5,428; 263,928 less 100,000 withheld = 163,928, 163,900 due.
    Run({__LINE__, "500,000 typed against gains of 300,000 and 1,200,000", {30, 40, 235, 3011}, 1,
         {
             RV_SLIP_5000000,
             {__LINE__, 13911, 0, "書画"},
             {__LINE__, 13965, 0, "1000000"},
             {__LINE__, 13976, 0, "700000"},
             {__LINE__, 14053, 0, "1"},
             {__LINE__, 14071, 0, "500000"},
             {__LINE__, 13911, 1, "ゴルフ会員権"},
             {__LINE__, 13965, 1, "3000000"},
             {__LINE__, 13976, 1, "1800000"},
             {__LINE__, 14074, 1, "1"},
             {__LINE__, 14092, 1, "500000"},
         },
         {
             // The statements.
             {__LINE__, 14069, 0, "300000"},
             {__LINE__, 14090, 1, "1200000"},
             // Section B of the income by kind: the short-term row, then the
             // long-term row with what the short-term deduction leaves.
             {__LINE__, 7916, 0, "300000"},
             {__LINE__, 7917, 0, "300000"},
             {__LINE__, 3051, 0, "300000"},
             {__LINE__, 7927, 0, "0"},
             {__LINE__, 7942, 0, "1200000"},
             {__LINE__, 7943, 0, "200000"},
             {__LINE__, 3063, 0, "200000"},
             {__LINE__, 7953, 0, "1000000"},
             // Page 1.
             {__LINE__, 7625, 0, "4060000"},
             {__LINE__, 9063, 0, "480000"},
             {__LINE__, 9064, 0, "3580000"},
             {__LINE__, 9066, 0, "288500"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "258500"},
             {__LINE__, 9093, 0, "5428"},
             {__LINE__, 9094, 0, "263928"},
             {__LINE__, 9097, 0, "100000"},
             {__LINE__, 9098, 0, "163900"},
         }});
}

TEST_P(TransferReturns, InheritedAssetsStatementsTakeExactShares)
{
    // The statement of the inheritance tax added to the acquisition cost
    // (the 2015 version): the inheritance tax 3,000,000 on a taxable value of
    // 30,000,000, of which the land sold was valued at 10,000,000. Special
    // Taxation Measures Act art. 39 and its order: the tax times the asset's
    // share, 3,000,000 x 10,000,000 / 30,000,000 = 1,000,000 added (the
    // share taken first at twelve places gave 999,999).
    // Page 5 of the land breakdown: a plot of 300 m2 (C) of which the part
    // sold, A 100 m2, against D 200 m2 kept, B 3 m2: the proportional area
    // C x A / (A + D) = 300 x 100 / 300 = 100.00 m2 (the steps C / B,
    // A / (A + D), B x that, times the first, at twelve places gave 99.99).
    Run({__LINE__, "inherited land: the tax added and the area sold", {30, 40, 3011, 470, 7090}, 1,
         {
             RV_SLIP_5000000,
             {__LINE__, 23181, 0, "30000000"},
             {__LINE__, 23182, 0, "3000000"},
             {__LINE__, 23216, 0, "10000000"},
             {__LINE__, 13776, 0, "100"},
             {__LINE__, 13793, 0, "3"},
             {__LINE__, 13794, 0, "300"},
             {__LINE__, 13799, 0, "200"},
         },
         {
             {__LINE__, 23220, 0, "1000000"},
             {__LINE__, 13803, 0, "100"},
         }});
}


TEST_P(TransferReturns, ShortTermTransfersFromTwoStatements)
{
    // Two assets held less than five years, sold in 2024, each on a
    // statement of the comprehensive-transfer breakdown (page 1, column 1
    // short-term), each with the special deduction the user enters:
    // 3,000,000 with 500,000 and 2,000,000 with 300,000. The short-term
    // dialog takes its figures from the statement, chosen last, as a user
    // may: revenue 5,000,000, no expenses, balance 5,000,000; section B's
    // special deduction from the statements is the sum of the two, 800,000,
    // held to the year's 500,000 (Income Tax Act art. 33 (4), (5)), and the
    // short-term income counts whole: total income 4,500,000. Basic
    // deduction 480,000: taxable 4,020,000; tax 4,020,000 x 20 % - 427,500 =
    // 376,500; the 2024 reduction for the taxpayer alone 30,000 leaves
    // 346,500; reconstruction 346,500 x 2.1 % = 7,276.5, 7,276; 353,776,
    // 353,700 due (hundreds, down). The open record has these figures before
    // any save, as the reopened one does.
    Run({__LINE__, "two short-term statements, the dialog's choice last", {30, 40, 235}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 14053, 0, "1"},
             {__LINE__, 13965, 0, "3000000"},
             {__LINE__, 14071, 0, "500000"},
             {__LINE__, 14053, 1, "1"},
             {__LINE__, 13965, 1, "2000000"},
             {__LINE__, 14071, 1, "300000"},
             {__LINE__, 3044, 0, "2"},
         },
         {
             {__LINE__, 14063, 0, "3000000"},
             {__LINE__, 14063, 1, "2000000"},
             {__LINE__, 14069, 0, "3000000"},
             {__LINE__, 14069, 1, "2000000"},
             {__LINE__, 14073, 0, "2500000"},
             {__LINE__, 14073, 1, "1700000"},
             {__LINE__, 3047, 0, "5000000"},
             {__LINE__, 3049, 0, "5000000"},
             {__LINE__, 7916, 0, "5000000"},
             {__LINE__, 7917, 0, "500000"},
             {__LINE__, 7625, 0, "4500000"},
             {__LINE__, 9064, 0, "4020000"},
             {__LINE__, 9066, 0, "376500"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "346500"},
             {__LINE__, 9093, 0, "7276"},
             {__LINE__, 9094, 0, "353776"},
             {__LINE__, 9098, 0, "353700"},
         }});
}

VANTA_ON_BOTH_ENGINES(TransferReturns);

}  // namespace
