// Whole returns with the tax calculation sheet (sheet kind 340) whose resident
// tax the 2024 statute gives: a loss return's income levy on what the losses
// brought in from earlier years leave (Local Tax Act art. 313(8), (9) and
// 314-2), and the donation credit's special part beside separately taxed
// income (art. 314-7(11), with the ratios of its supplementary provisions).
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class ResidentTaxReturns : public CRvReturnTest {};

// A white shop: sales 8,000,000, purchases 3,000,000, no stock and no other
// expense; business income 5,000,000 (no family employee, no deduction of a
// blue return).
#define RV_WHITE_SHOP {__LINE__, 5112, 0, "8000000"}, {__LINE__, 5115, 0, "3000000"}

// The loss return (page 4) deducts a loss brought in from an earlier year from
// this year's income; the resident tax levies what it leaves, as the income
// tax does (Income Tax Act art. 71; Local Tax Act art. 313(9) for the
// municipal and art. 32(9) for the prefectural tax).
TEST_P(ResidentTaxReturns, TheLossReturnLeviesTheIncomeTheCarriedLossLeaves)
{
    // The white shop above, and a casualty loss of 令和5 of 1,000,000 brought
    // in (year C, row 7 of page 4 (二)). Page 4: the business income
    // 5,000,000, all of the casualty loss deducted, 4,000,000 left (10184).
    // The income tax: the basic deduction 480,000 (Income Tax Act art. 86, a
    // total income of 5,000,000 before the loss); taxable
    // 3,520,000; tax (art. 89(1)) 3,520,000 x 20 % - 427,500 = 276,500.
    // The resident tax: the total income is what the loss leaves, 4,000,000
    // (Local Tax Act art. 313(9), 32(9)); the basic deduction 430,000 (art.
    // 314-2(2), 34(2), a total income before the loss up to 24,000,000);
    // taxable 3,570,000 (art. 314-3, 35). Income levy municipal
    // 6 %: 214,200, prefectural 4 %: 142,800 (art. 314-3(1), 35(1)). The
    // adjustment deduction (art. 314-6, 37): the differences of the personal
    // deductions are the basic one's 50,000; the taxable total above
    // 2,000,000 by more than that leaves the minimum 50,000 x 5 %, 1,500
    // municipal and 1,000 prefectural. Municipal 3,000 + 212,700 = 215,700,
    // prefectural 1,000 + 141,800 = 142,800, together 358,500, with the
    // forest environment levy of 1,000: 359,500. (The sheet levied nothing but the 5,000 of the per-capita and
    // forest levies: its taxable total income was 0 on any loss return.)
    Run({__LINE__, "a white shop, a casualty loss of 令和5 brought in", {30, 40, 60, 110, 340}, 1,
         {
             RV_YEAR_2024,
             RV_WHITE_SHOP,
             {__LINE__, 10178, 0, "1000000"},
         },
         {
             {__LINE__, 5062, 0, "5000000"},
             {__LINE__, 9999, 0, "5000000"},
             {__LINE__, 10179, 0, "1000000"},
             {__LINE__, 10180, 0, "0"},
             {__LINE__, 10184, 0, "4000000"},
             {__LINE__, 9064, 0, "3520000"},
             {__LINE__, 9066, 0, "276500"},
             // The resident tax on the sheet.
             {__LINE__, 7757, 0, "4000000"},
             {__LINE__, 14671, 0, "4000000"},
             {__LINE__, 14694, 0, "430000"},
             {__LINE__, 14697, 0, "430000"},
             {__LINE__, 14698, 0, "3570000"},
             {__LINE__, 14700, 0, RV_NULL},
             {__LINE__, 14727, 0, "214200"},
             {__LINE__, 14749, 0, "142800"},
             {__LINE__, 7813, 0, "50000"},
             {__LINE__, 14737, 0, "1500"},
             {__LINE__, 14759, 0, "1000"},
             {__LINE__, 14744, 0, "212700"},
             {__LINE__, 14766, 0, "141800"},
             {__LINE__, 14747, 0, "215700"},
             {__LINE__, 14769, 0, "142800"},
             {__LINE__, 14791, 0, "358500"},
             {__LINE__, 14792, 0, "1000"},
             {__LINE__, 14793, 0, "359500"},
         }});
}

// A loss brought in that takes the whole of the year's income leaves no
// income to levy; the per-capita levies stay, the total income of the year
// before the loss being above their threshold (Local Tax Act art. 295(3)).
TEST_P(ResidentTaxReturns, ALossThatTakesTheWholeIncomeLeavesNoIncomeLevy)
{
    // The white shop above and a casualty loss of 令和5 of 6,000,000: 5,000,000
    // deducted, 1,000,000 carried on, nothing left (10184 empty). The total
    // income of the resident tax is 0 (not below it), the taxable total 0
    // and every deduction left over (14700 = 430,000); no income levy and no
    // adjustment deduction. Per-capita 3,000 + 1,000 and the forest levy
    // 1,000: 5,000, as the sheet gave.
    Run({__LINE__, "a casualty loss above the year's income", {30, 40, 60, 110, 340}, 1,
         {
             RV_YEAR_2024,
             RV_WHITE_SHOP,
             {__LINE__, 10178, 0, "6000000"},
         },
         {
             {__LINE__, 10179, 0, "5000000"},
             {__LINE__, 10180, 0, "1000000"},
             {__LINE__, 10184, 0, RV_NULL},
             {__LINE__, 14671, 0, "0"},
             {__LINE__, 14697, 0, "430000"},
             {__LINE__, 14698, 0, "0"},
             {__LINE__, 14700, 0, "430000"},
             {__LINE__, 14727, 0, "0"},
             {__LINE__, 14749, 0, "0"},
             {__LINE__, 14747, 0, "3000"},
             {__LINE__, 14769, 0, "1000"},
             {__LINE__, 14793, 0, "5000"},
         }});
}

// A year whose own result is a loss has no income to levy, loss return or
// not: the total income of the resident tax is 0.
TEST_P(ResidentTaxReturns, AYearOfLossLeviesNothing)
{
    // A white shop whose purchases 9,000,000 exceed its sales 8,000,000: a
    // business loss of 1,000,000 on page 4, nothing else. The total income
    // of the resident tax is 0, not below it, and so is the taxable total;
    // every deduction is left over. The total income of the year is below
    // every threshold, so no per-capita levy and no forest levy either (Local
    // Tax Act art. 295(3)).
    Run({__LINE__, "a white shop's loss", {30, 40, 60, 110, 340}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 5112, 0, "8000000"},
             {__LINE__, 5115, 0, "9000000"},
         },
         {
             {__LINE__, 5062, 0, "-1000000"},
             {__LINE__, 9999, 0, "-1000000"},
             {__LINE__, 14671, 0, "0"},
             {__LINE__, 14698, 0, "0"},
             {__LINE__, 14700, 0, "430000"},
             {__LINE__, 14727, 0, "0"},
             {__LINE__, 14793, 0, "0"},
         }});
}

// The forestry income of a loss return is levied on what the losses brought
// in leave of it, after the aggregate income (Income Tax Order art. 201; Local
// Tax Act art. 313(9), 32(9)).
TEST_P(ResidentTaxReturns, TheLossReturnLeviesTheForestryIncomeTheCarriedLossLeaves)
{
    // The forestry dialog: revenue 3,000,000, expenses 1,000,000, the special
    // deduction 500,000; forestry income 1,500,000 (Income Tax Act art. 32(3),
    // (4)), nothing else. A casualty loss of 令和5 of 1,000,000 brought in:
    // no aggregate income to take it, so the forestry income does; 500,000
    // left (3483). The resident tax: the forestry income 500,000; the basic
    // deduction 430,000 (a total income of 1,500,000) finds no total income
    // and is carried to it (14700, 14707): 70,000 taxable. Levies on a fifth
    // of it times five (art. 314-3(1), 35(1)): municipal 70,000 x 6 % =
    // 4,200, prefectural x 4 % = 2,800. The adjustment deduction (art. 314-6,
    // 37): the taxable amounts 70,000, at most 2,000,000, the smaller of the
    // difference 50,000 and 70,000 at 5 %: 1,500 and 1,000. Municipal 3,000
    // + 2,700 = 5,700, prefectural 1,000 + 1,800 = 2,800, with the forest
    // levy 9,500. (The sheet took the loss return's forestry income as 0: the
    // 5,000 of the per-capita and forest levies.)
    Run({__LINE__, "forestry income, a casualty loss of 令和5 brought in", {30, 40, 60, 340}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 3224, 0, "3000000"},
             {__LINE__, 3225, 0, "1000000"},
             {__LINE__, 3226, 0, "500000"},
             {__LINE__, 10178, 0, "1000000"},
         },
         {
             {__LINE__, 9920, 0, "1500000"},
             {__LINE__, 10179, 0, "1000000"},
             {__LINE__, 3483, 0, "500000"},
             {__LINE__, 14681, 0, "500000"},
             {__LINE__, 14697, 0, "430000"},
             {__LINE__, 14707, 0, "430000"},
             {__LINE__, 14720, 0, "70000"},
             {__LINE__, 14733, 0, "4200"},
             {__LINE__, 14755, 0, "2800"},
             {__LINE__, 14737, 0, "1500"},
             {__LINE__, 14759, 0, "1000"},
             {__LINE__, 14747, 0, "5700"},
             {__LINE__, 14769, 0, "2800"},
             {__LINE__, 14793, 0, "9500"},
         }});
}

// The hometown donations of the donation receipts (sheet kinds 3070 and 3071):
// 302,000 to a municipality (resident-tax code 2).
#define RV_HOMETOWN_DONATION(amount)                                                                              \
    {__LINE__, 18047, 0, "北杜市"}, {__LINE__, 18048, 0, "2"}, { __LINE__, 18050, 0, amount }

// A plot of land sold on the land and building transfer statement (sheet kind
// 230): the category (1 short-term general, 3 long-term general), the price,
// the cost and the expenses.
#define RV_PLOT(category, price, cost, expenses)                                                                   \
    {__LINE__, 12750, 0, "東京都杉並区高円寺"}, {__LINE__, 12842, 0, price}, {__LINE__, 12903, 0, cost},            \
        {__LINE__, 12996, 0, expenses}, { __LINE__, 13035, 0, category }

// The special part of the donation credit (Local Tax Act art. 314-7(11), 37-2(11))
// takes the lowest ratio of those that apply: that of the taxable total
// income and that of each separately taxed income with a taxable amount, 90 %
// less the income tax's rate of its category times 1.021 (the supplementary
// provisions art. 34 and 35, as art. 5-5 reads them): 74.685 % for a
// long-term transfer, 59.37 % for a general short-term transfer.
TEST_P(ResidentTaxReturns, TheDonationCreditTakesTheRatioOfTheSeparatelyTaxedIncome)
{
    // No aggregate income; a long-term plot (general) sold for 60,000,000
    // that cost 9,000,000 with 1,000,000 of expenses: a gain of 50,000,000
    // (Special Taxation Measures Act art. 31(1)). The total income of
    // 50,000,000 is above 25,000,000: no basic deduction (Local Tax Act art.
    // 314-2(2)) and no adjustment deduction (art. 314-6). The long-term
    // levy (supplementary provisions art. 34(1)): municipal 3 % 1,500,000,
    // prefectural 2 % 1,000,000.
    // The donation credit: the basic part (art. 314-7(1), 37-2(1)) on the
    // donations up to 30 % of the total income amount (15,000,000), less
    // 2,000: 300,000 x 6 % = 18,000 municipal, x 4 % = 12,000 prefectural.
    // The special part: 300,000 x 74.685 % = 224,055, within 20 % of the
    // income levy (2,500,000: 500,000); three fifths municipal 134,433, two
    // fifths prefectural 89,622. Credits 152,433 and 101,622 (with no
    // taxable total income at all the special part had no ratio: the basic
    // parts alone, 18,000 and 12,000).
    // Municipal 3,000 + 1,500,000 - 152,433 = 1,350,567, 1,350,500;
    // prefectural 1,000 + 1,000,000 - 101,622 = 899,378, 899,300; together
    // 2,249,800, with the forest levy 2,250,800.
    Run({__LINE__, "a long-term transfer and hometown donations", {30, 40, 50, 230, 3070, 3071, 340}, 1,
         {
             RV_YEAR_2024,
             RV_PLOT("3", "60000000", "9000000", "1000000"),
             RV_HOMETOWN_DONATION("302000"),
         },
         {
             {__LINE__, 9472, 0, "302000"},
             {__LINE__, 14674, 0, "50000000"},
             {__LINE__, 14704, 0, "50000000"},
             {__LINE__, 7761, 0, "50000000"},
             {__LINE__, 14735, 0, "1500000"},
             {__LINE__, 14757, 0, "1000000"},
             {__LINE__, 14740, 0, "152433"},
             {__LINE__, 14762, 0, "101622"},
             {__LINE__, 14784, 0, "254055"},
             {__LINE__, 14744, 0, "1347567"},
             {__LINE__, 14766, 0, "898378"},
             {__LINE__, 14747, 0, "1350500"},
             {__LINE__, 14769, 0, "899300"},
             {__LINE__, 14793, 0, "2250800"},
         }});
    // The same transfer and donations beside a small salary that its social
    // insurance takes up: 1,000,000 paid, a salary income of 450,000 (Income
    // Tax Act art. 28(3), the deduction 550,000) and 450,000 of premiums; the
    // taxable total income is 0 (Local Tax Act art. 314-3), and less the
    // difference of the personal deductions below 0, whose ratio alone is 90
    // % (art. 314-7(11)). The long-term transfer's 74.685 % is the lower: the
    // same credits 152,433 and 101,622 and the same tax, 2,250,800 (at 90 %
    // the credits were 180,000 and 120,000).
    Run({__LINE__, "a long-term transfer, a salary that its premiums take up, hometown donations",
         {30, 40, 50, 230, 3011, 3070, 3071, 340}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "1000000"},
             {__LINE__, 17586, 0, "450000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
             RV_PLOT("3", "60000000", "9000000", "1000000"),
             RV_HOMETOWN_DONATION("302000"),
         },
         {
             {__LINE__, 14671, 0, "450000"},
             {__LINE__, 14683, 0, "450000"},
             {__LINE__, 14698, 0, "0"},
             {__LINE__, 14704, 0, "50000000"},
             {__LINE__, 14735, 0, "1500000"},
             {__LINE__, 14757, 0, "1000000"},
             {__LINE__, 14740, 0, "152433"},
             {__LINE__, 14762, 0, "101622"},
             {__LINE__, 14793, 0, "2250800"},
         }});
    // A salary beside a general short-term transfer. The salary slip: income
    // 4,360,000; resident-tax deductions social insurance 880,000 and basic
    // 430,000, taxable 3,050,000; the differences of the personal deductions
    // 50,000, so the taxable total's ratio is that of 3,000,000, 79.79 %
    // (art. 314-7(11)(i)). A short-term plot (general) sold for 3,000,000 that
    // cost 1,000,000: 2,000,000 (Special Taxation Measures Act art. 32(1)),
    // its ratio 59.37 % (supplementary provisions art. 35), the lower.
    // Levies: municipal 183,000 + 2,000,000 x 5.4 % = 108,000, 291,000;
    // prefectural 122,000 + 72,000 = 194,000 (art. 314-3(1), 35(1),
    // supplementary provisions art. 35(1)); the adjustment deduction 1,500 and
    // 1,000. Donations of 102,000: the basic part is 100,000 x 6 % = 6,000 and x
    // 4 % = 4,000; the special part is 100,000 x 59.37 % = 59,370, within 20 %
    // of 485,000 - 2,500 (96,500); 35,622 and 23,748. Credits 41,622 and
    // 27,748 (at 79.79 %: 53,874 and 35,916). Municipal 3,000 + 291,000 -
    // 1,500 - 41,622 = 250,878, 250,800; prefectural 1,000 + 194,000 - 1,000
    // - 27,748 = 166,252, 166,200; with the forest levy 418,000.
    Run({__LINE__, "a salary, a short-term transfer and hometown donations",
         {30, 40, 50, 230, 3011, 3070, 3071, 340}, 1,
         {
             RV_SALARY_SLIP,
             RV_PLOT("1", "3000000", "1000000", "0"),
             RV_HOMETOWN_DONATION("102000"),
         },
         {
             {__LINE__, 14698, 0, "3050000"},
             {__LINE__, 14701, 0, "2000000"},
             {__LINE__, 14727, 0, "183000"},
             {__LINE__, 14728, 0, "108000"},
             {__LINE__, 14735, 0, "291000"},
             {__LINE__, 14757, 0, "194000"},
             {__LINE__, 14737, 0, "1500"},
             {__LINE__, 14759, 0, "1000"},
             {__LINE__, 14740, 0, "41622"},
             {__LINE__, 14762, 0, "27748"},
             {__LINE__, 14747, 0, "250800"},
             {__LINE__, 14769, 0, "166200"},
             {__LINE__, 14793, 0, "418000"},
         }});
}

VANTA_ON_BOTH_ENGINES(ResidentTaxReturns);

}  // namespace
