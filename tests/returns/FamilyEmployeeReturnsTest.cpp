// Whole white returns of a shop with family employees, and the business tax
// of the tax calculation sheet (sheet kind 340): who is a family employee
// (Income Tax Act art. 57(1) and (3), Order art. 165(1)), the deduction
// each takes on the income-and-expenditure statement, page 1's tax, and the
// business tax's own family-employee deduction and carried losses (Local
// Tax Act art. 72-49-11, 72-49-12).
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class FamilyEmployeeReturns : public CRvReturnTest {};

// The white shop (sheet kind 110): sales of 10,000,000 unless given;
// purchases 2,500,000 (no stock at either end), wages 900,000, taxes and
// dues 200,000, sundries 400,000: expenses 4,000,000 with the cost of
// sales; 6,000,000 before the family-employee deduction.
std::vector<RvTyped> Shop(const char* sales = "10000000")
{
    return {RV_YEAR_2024,
            {__LINE__, 5112, 0, sales},
            {__LINE__, 5115, 0, "2500000"},
            {__LINE__, 5067, 0, "900000"},
            {__LINE__, 5031, 0, "200000"},
            {__LINE__, 5052, 0, "400000"}};
}

// The wife, a son and a daughter work in the shop (relation kind 1, the
// shop's box ticked), each for the months given (RV_NULL: the box left
// empty).
std::vector<RvTyped> Family(const char* wife, const char* son, const char* daughter)
{
    return {{__LINE__, 79, 0, "山田花子"}, {__LINE__, 98, 0, "1"},   {__LINE__, 129, 0, "TRUE"},
            {__LINE__, 130, 0, wife},     {__LINE__, 261, 0, "山田一郎"}, {__LINE__, 286, 0, "1"},
            {__LINE__, 319, 0, "TRUE"},   {__LINE__, 320, 0, son},   {__LINE__, 261, 1, "山田花江"},
            {__LINE__, 286, 1, "1"},      {__LINE__, 319, 1, "TRUE"}, {__LINE__, 320, 1, daughter}};
}

// The statement's income before the deduction, and the business tax's
// months and income before its own deductions.
std::vector<RvFigure> ShopFigures()
{
    return {{__LINE__, 5024, 0, "7500000"}, {__LINE__, 5054, 0, "1500000"}, {__LINE__, 5055, 0, "6000000"},
            {__LINE__, 14644, 0, "12"}};
}

// A family employee is one who worked in the business more than six months
// of the year (Income Tax Act art. 57(3), Order art. 165(1)); the daughter's
// three months make her none, and she takes no deduction.
TEST_P(FamilyEmployeeReturns, ThreeMonthsOfWorkMakeNoFamilyEmployee)
{
    // Two family employees, the wife and the son (12 months each): the
    // income 6,000,000 shared by three is 2,000,000, above both limits; the
    // wife takes 860,000, the son 500,000 (art. 57(3)(i)): 1,360,000, the
    // income 4,640,000 (the daughter counted too gave 1,860,000 and
    // 4,140,000). Page 1: the basic deduction 480,000 (a family employee is
    // no spouse or dependant for the deductions, art. 2(1)(xxxiii),
    // (xxxiv)); taxable 4,160,000; tax 4,160,000 x 20 % - 427,500 = 404,500
    // (art. 89(1)); the 2024 reduction for the taxpayer alone (Special
    // Taxation Measures Act art. 41-3-3) 30,000: 374,500; reconstruction tax
    // 2.1 %: 7,864.5, 7,864; 382,364, 382,300 due (it was 280,200).
    // The business tax: page 1's 4,640,000 with page 2's 1,360,000 added
    // back is 6,000,000 before the deduction; the same two family employees
    // (Local Tax Act art. 72-49-12): 860,000 + 500,000 of the share
    // 2,000,000; 4,640,000 less the owner's deduction 2,900,000 (art.
    // 72-49-14) is 1,740,000, at 5 % 87,000 (it was 103,200).
    Run({__LINE__, "the daughter three months", {30, 40, 110, 340}, 1, Join<RvTyped>(Shop(), Family("12", "12", "3")),
         Join<RvFigure>(ShopFigures(),
                        {
                            {__LINE__, 142, 0, "860000"},
                            {__LINE__, 332, 0, "500000"},
                            {__LINE__, 332, 1, RV_NULL},
                            {__LINE__, 131, 0, "860000"},
                            {__LINE__, 321, 0, "500000"},
                            {__LINE__, 321, 1, RV_NULL},
                            {__LINE__, 5056, 0, "1360000"},
                            {__LINE__, 5062, 0, "4640000"},
                            {__LINE__, 9003, 0, "4640000"},
                            {__LINE__, 9465, 0, "1360000"},
                            {__LINE__, 9063, 0, "480000"},
                            {__LINE__, 9064, 0, "4160000"},
                            {__LINE__, 9066, 0, "404500"},
                            {__LINE__, 9089, 0, "30000"},
                            {__LINE__, 9093, 0, "7864"},
                            {__LINE__, 9098, 0, "382300"},
                            {__LINE__, 14651, 0, "4640000"},
                            {__LINE__, 14652, 0, "1360000"},
                            {__LINE__, 14654, 0, "1360000"},
                            {__LINE__, 14656, 0, "4640000"},
                            {__LINE__, 14660, 0, "2900000"},
                            {__LINE__, 14662, 0, "1740000"},
                            {__LINE__, 14666, 0, "87000"},
                        })});
    // Six months are not more than six: the same figures.
    Run({__LINE__, "the daughter six months", {30, 40, 110, 340}, 1, Join<RvTyped>(Shop(), Family("12", "12", "6")),
         {{__LINE__, 332, 1, RV_NULL}, {__LINE__, 5056, 0, "1360000"}, {__LINE__, 9003, 0, "4640000"},
          {__LINE__, 14654, 0, "1360000"}, {__LINE__, 14666, 0, "87000"}}});
}

// A months box left empty is the whole year, as a user who leaves it empty
// expects; seven months are more than six. Three family employees, and the
// business tax gives each the smaller of the limit and the share (Local Tax
// Act art. 72-49-12 with the Income Tax Act art. 57(3)), summed.
TEST_P(FamilyEmployeeReturns, TheBusinessTaxSumsEachFamilyEmployeesDeduction)
{
    // 6,000,000 shared by four is 1,500,000, above every limit: 860,000 +
    // 500,000 + 500,000 = 1,860,000, the income 4,140,000. Page 1: taxable
    // 3,660,000; tax 732,000 - 427,500 = 304,500; less 30,000: 274,500;
    // reconstruction tax 5,764.5, 5,764; 280,264, 280,200 due.
    // The business tax: 4,140,000 + 1,860,000 = 6,000,000 before the
    // deduction, 1,500,000 a share: 1,860,000 again; 4,140,000 - 2,900,000 =
    // 1,240,000, at 5 % 62,000. The sheet took the smaller of the limits'
    // sum 1,860,000 and a quarter of page 1's income 4,140,000 raised,
    // 1,035,000: 4,965,000 - 2,900,000 = 2,065,000, 103,200.
    const std::vector<RvFigure> figures = {
        {__LINE__, 142, 0, "860000"},     {__LINE__, 332, 0, "500000"},     {__LINE__, 332, 1, "500000"},
        {__LINE__, 5056, 0, "1860000"},   {__LINE__, 9003, 0, "4140000"},   {__LINE__, 9465, 0, "1860000"},
        {__LINE__, 9064, 0, "3660000"},   {__LINE__, 9066, 0, "304500"},    {__LINE__, 9098, 0, "280200"},
        {__LINE__, 14651, 0, "4140000"},  {__LINE__, 14652, 0, "1860000"},  {__LINE__, 14654, 0, "1860000"},
        {__LINE__, 14656, 0, "4140000"},  {__LINE__, 14661, 0, "2900000"},  {__LINE__, 14662, 0, "1240000"},
        {__LINE__, 14665, 0, "5"},        {__LINE__, 14666, 0, "62000"},
    };
    Run({__LINE__, "the daughter's months left empty", {30, 40, 110, 340}, 1,
         Join<RvTyped>(Shop(), Family("12", "12", RV_NULL)), Join<RvFigure>(ShopFigures(), figures)});
    Run({__LINE__, "every months box empty", {30, 40, 110, 340}, 1,
         Join<RvTyped>(Shop(), Family(RV_NULL, RV_NULL, RV_NULL)), Join<RvFigure>(ShopFigures(), figures)});
    Run({__LINE__, "the daughter seven months", {30, 40, 110, 340}, 1, Join<RvTyped>(Shop(), Family("12", "12", "7")),
         Join<RvFigure>(ShopFigures(), figures)});
}

// A shop opened in April runs nine months (page 2's start of the business):
// more than half of them, five, make the daughter a family employee (Order
// art. 165(1), its proviso (i)).
TEST_P(FamilyEmployeeReturns, AShopOpenedInAprilCountsHalfItsMonths)
{
    // Three family employees, as with a whole year: 1,860,000 and the
    // income 4,140,000. The business tax: the owner's deduction 2,900,000 x
    // 9 / 12 = 2,175,000 (Local Tax Act art. 72-49-14(2)); 4,140,000 -
    // 2,175,000 = 1,965,000, at 5 % 98,250, cut to hundreds 98,200.
    Run({__LINE__, "opened in April, the daughter five months", {30, 40, 110, 340}, 1,
         Join<RvTyped>(Join<RvTyped>(Shop(), Family("9", "9", "5")),
                       {{__LINE__, 9527, 0, "1"}, {__LINE__, 9501, 0, "4"}, {__LINE__, 9502, 0, "1"}}),
         {
             {__LINE__, 14644, 0, "9"},
             {__LINE__, 332, 1, "500000"},
             {__LINE__, 5056, 0, "1860000"},
             {__LINE__, 9003, 0, "4140000"},
             {__LINE__, 14654, 0, "1860000"},
             {__LINE__, 14660, 0, "2175000"},
             {__LINE__, 14662, 0, "1965000"},
             {__LINE__, 14666, 0, "98200"},
         }});
    // Four of nine months are not more than half: two family employees.
    Run({__LINE__, "opened in April, the daughter four months", {30, 40, 110, 340}, 1,
         Join<RvTyped>(Join<RvTyped>(Shop(), Family("9", "9", "4")),
                       {{__LINE__, 9527, 0, "1"}, {__LINE__, 9501, 0, "4"}, {__LINE__, 9502, 0, "1"}}),
         {{__LINE__, 332, 1, RV_NULL}, {__LINE__, 5056, 0, "1360000"}, {__LINE__, 9003, 0, "4640000"},
          {__LINE__, 14654, 0, "1360000"}}});
}

// The business tax carries only the business's own losses (Local Tax Act
// art. 72-49-12): a casualty loss of an earlier year (page 4 (2), row 7)
// comes off the income tax's total income, not off the business tax's
// income.
TEST_P(FamilyEmployeeReturns, TheCasualtyLossStaysOutOfTheBusinessTax)
{
    // The shop without family employees, sales 9,000,000: 5,000,000; a
    // casualty loss of 令和5, 1,000,000, brought in (year C, row 7), all of
    // it deducted this year (Income Tax Act art. 71(1)). The business tax:
    // 5,000,000 less the owner's 2,900,000: 2,100,000, at 5 % 105,000 (the
    // loss taken off too gave 1,100,000 and 55,000).
    Run({__LINE__, "a casualty loss brought in", {30, 40, 60, 110, 340}, 1,
         Join<RvTyped>(Shop("9000000"), {{__LINE__, 10178, 0, "1000000"}}),
         {
             {__LINE__, 5055, 0, "5000000"},
             {__LINE__, 9003, 0, "5000000"},
             {__LINE__, 10179, 0, "1000000"},
             {__LINE__, 14656, 0, "5000000"},
             {__LINE__, 14657, 0, RV_NULL},
             {__LINE__, 14661, 0, "2900000"},
             {__LINE__, 14662, 0, "2100000"},
             {__LINE__, 14666, 0, "105000"},
         }});
    // A loss of the business's damaged assets (year C, row 4) beside it is
    // the business's own and is deducted (art. 72-49-12): 500,000;
    // 5,000,000 - 3,400,000 = 1,600,000, at 5 % 80,000.
    Run({__LINE__, "a casualty loss and a loss of damaged business assets", {30, 40, 60, 110, 340}, 1,
         Join<RvTyped>(Shop("9000000"), {{__LINE__, 10178, 0, "1000000"}, {__LINE__, 10169, 0, "500000"}}),
         {
             {__LINE__, 10170, 0, "500000"},
             {__LINE__, 10179, 0, "1000000"},
             {__LINE__, 14657, 0, "500000"},
             {__LINE__, 14661, 0, "3400000"},
             {__LINE__, 14662, 0, "1600000"},
             {__LINE__, 14666, 0, "80000"},
         }});
}

VANTA_ON_BOTH_ENGINES(FamilyEmployeeReturns);

}  // namespace
