// Whole returns whose deductions the aggregate income does not take up: the
// rest goes to the separately taxed incomes in the statute's order, the land
// and buildings (short-term, then long-term) before the shares, on page 3,
// on the loss return's page 4 and in the resident tax of the tax
// calculation sheet.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class LeftoverDeductionsReturns : public CRvReturnTest {};

// No aggregate income; 570,000 of social insurance typed on page 2.
// A plot of land owned for more than five years, sold as a specified
// long-term transfer ("特定分") for 20,000,000: its cost 18,000,000 and
// 1,000,000 of expenses, a gain of 1,000,000. Listed shares sold through a
// broker: 5,000,000 proceeds, 2,900,000 cost, 100,000 fees, a gain of
// 2,000,000. The total income 3,000,000 keeps the basic deductions whole.
#define RV_LAND_AND_SHARES                                                                                        \
    RV_YEAR_2024, {__LINE__, 9572, 0, "1"}, {__LINE__, 9573, 0, "社会保険料"}, {__LINE__, 9574, 0, "570000"},    \
        {__LINE__, 12750, 0, "東京都杉並区高円寺"}, {__LINE__, 12842, 0, "20000000"},                             \
        {__LINE__, 12903, 0, "18000000"}, {__LINE__, 12996, 0, "1000000"}, {__LINE__, 13035, 0, "4"},            \
        {__LINE__, 12019, 0, "2"}, {__LINE__, 12001, 0, "丸の内証券"}, {__LINE__, 12004, 0, "5000000"},           \
        {__LINE__, 12005, 0, "2900000"}, {__LINE__, 12006, 0, "100000"}

// The income tax: the deductions 570,000 + basic 480,000 = 1,050,000 all go
// to the separate incomes (Income Tax Act art. 87(2), Special Taxation
// Measures Act art. 31(3) with their orders): first the long-term specified
// transfer, 1,000,000, then the shares the remaining 50,000. The transfer is
// taxed on 0, the shares on 1,950,000 at 15 %: 292,500 (the shares taking
// 1,050,000 first gave 1,000,000 x 10 % + 950,000 x 15 % = 242,500). The 2024
// reduction 30,000: 262,500; reconstruction tax 262,500 x 2.1 % = 5,512.5,
// 5,512; 268,012, 268,000 due (nothing withheld).
const std::vector<RvFigure> kPage1 = {
    {__LINE__, 9063, 0, "1050000"}, {__LINE__, 9066, 0, "292500"}, {__LINE__, 9089, 0, "30000"},
    {__LINE__, 9092, 0, "262500"},  {__LINE__, 9093, 0, "5512"},   {__LINE__, 9094, 0, "268012"},
    {__LINE__, 9098, 0, "268000"},
};

// The resident tax on the tax calculation sheet: the deductions 570,000 +
// basic 430,000 = 1,000,000 (Local Tax Act art. 34 and 314-2 with the
// separate-taxation articles of its supplementary provisions, in the same
// order): the long-term specified transfer takes 1,000,000 and nothing is
// left for the shares. The transfer's levy is 0, the shares' 2,000,000 x 3 %
// = 60,000 municipal and x 2 % = 40,000 prefectural: 100,000 (the shares
// taking the deductions first gave 1,000,000 x 4 % + 1,000,000 x 5 % =
// 90,000).
const std::vector<RvFigure> kResidentTax = {
    {__LINE__, 14683, 0, "570000"},  {__LINE__, 14694, 0, "430000"},  {__LINE__, 14697, 0, "1000000"},
    {__LINE__, 14700, 0, "1000000"}, {__LINE__, 14675, 0, "1000000"}, {__LINE__, 14708, 0, "0"},
    {__LINE__, 14709, 0, RV_NULL},   {__LINE__, 14704, 0, "0"},       {__LINE__, 14678, 0, "2000000"},
    {__LINE__, 7753, 0, RV_NULL},    {__LINE__, 7752, 0, "2000000"},  {__LINE__, 14711, 0, "2000000"},
    {__LINE__, 14729, 0, "0"},       {__LINE__, 14751, 0, "0"},       {__LINE__, 14773, 0, "0"},
    {__LINE__, 14730, 0, "60000"},   {__LINE__, 14752, 0, "40000"},   {__LINE__, 14774, 0, "100000"},
};

TEST_P(LeftoverDeductionsReturns, PageThreeAndTheResidentTax)
{
    // Page 3 takes the deductions as page 1 does and taxes what is left.
    const std::vector<RvFigure> page3 = {
        {__LINE__, 9733, 0, "1000000"}, {__LINE__, 9760, 0, "1050000"}, {__LINE__, 9775, 0, "0"},
        {__LINE__, 9781, 0, "1950000"}, {__LINE__, 9797, 0, "0"},       {__LINE__, 9798, 0, "292500"},
        {__LINE__, 9803, 0, "292500"},
    };
    Run({__LINE__, "page 3 and the tax calculation sheet", {30, 40, 50, 220, 230, 340}, 1, {RV_LAND_AND_SHARES},
         Join(Join(page3, kPage1), kResidentTax)});
}

// The loss return of an office: page 4 filed with page 3, as a return with
// separately taxed income files it, on both engines. Both pages take the
// land transfer from the loss return's section of the income by kind, which
// the record opens while page 4 is filed, with page 3 too.
class LeftoverDeductionsLossReturn : public LeftoverDeductionsReturns {};

TEST_P(LeftoverDeductionsLossReturn, TheLossReturnsCategories)
{
    // Page 4, no loss to carry: the loss return's own categories spread what
    // the deductions leave over the deduction base (the total income
    // 3,000,000 less the deductions 1,050,000: 1,950,000; the separate
    // incomes 3,000,000 exceed it by 1,050,000) in the statute's order: the
    // specified transfer takes 1,000,000, the listed shares 50,000; taxed 0
    // and 1,950,000 x 15 % = 292,500. Page 4 (1) shows the long-term
    // transfer's income 1,000,000 (the dialog's balance after the offsetting,
    // nothing to offset) and the listed shares' 2,000,000.
    const std::vector<RvFigure> page4 = {
        {__LINE__, 7677, 0, "1000000"}, {__LINE__, 7681, 0, "2000000"}, {__LINE__, 7684, 0, "1050000"},
        {__LINE__, 7689, 0, "1000000"}, {__LINE__, 7692, 0, "50000"},   {__LINE__, 7698, 0, "0"},
        {__LINE__, 7701, 0, "1950000"}, {__LINE__, 7709, 0, "0"},       {__LINE__, 7712, 0, "292500"},
        {__LINE__, 7630, 0, "292500"},  {__LINE__, 3148, 0, "1000000"}, {__LINE__, 9905, 0, "1000000"},
        {__LINE__, 9937, 0, "2000000"},
    };
    // Page 3 filed too (the return type of a return with page 3): it takes
    // the deductions as page 1 does and taxes what is left, the long-term
    // specified income 1,000,000 among them; page 1 takes page 3's tax, the
    // same 292,500. (The land transfer was lost with both pages: the dialog
    // read the loss return's section, which the record did not open, so page
    // 3 taxed the shares alone on 2,000,000 - 1,050,000 = 950,000: 142,500.)
    const std::vector<RvFigure> page3 = {
        {__LINE__, 9733, 0, "1000000"}, {__LINE__, 9760, 0, "1050000"}, {__LINE__, 9775, 0, "0"},
        {__LINE__, 9781, 0, "1950000"}, {__LINE__, 9797, 0, "0"},       {__LINE__, 9798, 0, "292500"},
        {__LINE__, 9803, 0, "292500"},
    };
    Run({__LINE__, "pages 3 and 4 and the tax calculation sheet", {30, 40, 50, 60, 220, 230, 340}, 1,
         {RV_LAND_AND_SHARES}, Join(Join(Join(page4, page3), kPage1), kResidentTax)});
    // Page 4 filed without page 3: the loss return's categories alone; page 1
    // takes their tax, the sheet the loss return's figures.
    Run({__LINE__, "page 4 and the tax calculation sheet", {30, 40, 60, 220, 230, 340}, 1, {RV_LAND_AND_SHARES},
         Join(Join(page4, kPage1), kResidentTax)});
}

VANTA_ON_BOTH_ENGINES(LeftoverDeductionsReturns);
VANTA_ON_BOTH_ENGINES(LeftoverDeductionsLossReturn);

}  // namespace
