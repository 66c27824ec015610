// Whole returns filed as amended returns (the basic information's return kind
// 6 is 1) with the tax amount management table (sheet kind 330) and the
// payment form (460): what the amendment leaves to pay is the increase it
// makes over the return before it, in the table's income-tax rows as on the
// payment form.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class AmendedReturnPaymentReturns : public CRvReturnTest {};

// One salary slip of 6,000,000 with 880,000 of social insurance and the tax
// withheld given. Salary income 6,000,000 - (6,000,000 x 20 % + 440,000) =
// 4,360,000 (Income Tax Act art. 28(3)); deductions 880,000 + the basic
// 480,000 = 1,360,000; taxable 3,000,000, tax 3,000,000 x 10 % - 97,500 =
// 202,500 (art. 89(1)); less the 2024 reduction 30,000 (Special Taxation
// Measures Act art. 41-3-3): 172,500; reconstruction tax 2.1 % 3,622
// (3,622.5; Reconstruction Finance Act art. 13): 176,122 before the tax
// withheld.
std::vector<RvTyped> Salary(const char* withheld)
{
    return {RV_YEAR_2024,
            {__LINE__, 17580, 0, "給料・賞与"},
            {__LINE__, 17581, 0, "6000000"},
            {__LINE__, 17584, 0, withheld},
            {__LINE__, 17586, 0, "880000"},
            {__LINE__, 17616, 0, "株式会社北辰"}};
}

// An amended return owes the tax it adds to the return before it (Act on
// General Rules for National Taxes art. 19(4)(iii), 35(2)(i)): page 1's
// increase 9108, the tax to pay less the refund less the tax to pay before
// the amendment (9106, a refund before it typed as below 0), cut to hundreds.
// The management table's first row (kind 1, no payment text) takes it, as
// the payment form does; its whole year's tax to pay less its refund (9101 -
// 9104) is what the table took.
TEST_P(AmendedReturnPaymentReturns, TheTableTakesTheIncreaseOfTheAmendment)
{
    // 71,400 withheld: 176,122 - 71,400 = 104,722, 104,700 to pay (Act on
    // General Rules for National Taxes art. 119(1)). The return before it
    // had a refund of 25,920: the increase is 104,700 + 25,920 = 130,620,
    // 130,600 (the table gave 104,700).
    Run({__LINE__, "a refund of 25,920 turned into 104,700 to pay", {30, 40, 3011, 330, 460}, 1,
         Join<RvTyped>(Salary("71400"), {{__LINE__, 6, 0, "1"}, {__LINE__, 9106, 0, "-25920"}}),
         {
             {__LINE__, 9094, 0, "176122"},
             {__LINE__, 9098, 0, "104700"},
             {__LINE__, 9101, 0, "104700"},
             {__LINE__, 9108, 0, "130600"},
             {__LINE__, 14519, 0, "130600"},
             {__LINE__, 14620, 0, "130600"},
             {__LINE__, 14620, 2, RV_NULL},
             {__LINE__, 14619, 0, "130600"},
         }});
    // 202,042 withheld: 176,122 - 202,042 = -25,920, a refund of 25,920 (a
    // refund is not rounded). The return before it had a refund of 80,000:
    // the increase is -25,920 + 80,000 = 54,080, 54,000 to pay (the table
    // gave -25,920, as if a refund were due).
    Run({__LINE__, "a refund of 80,000 turned into one of 25,920", {30, 40, 3011, 330, 460}, 1,
         Join<RvTyped>(Salary("202042"), {{__LINE__, 6, 0, "1"}, {__LINE__, 9106, 0, "-80000"}}),
         {
             {__LINE__, 9098, 0, "-25920"},
             {__LINE__, 9101, 0, RV_NULL},
             {__LINE__, 9104, 0, "25920"},
             {__LINE__, 9108, 0, "54000"},
             {__LINE__, 14519, 0, "54000"},
             {__LINE__, 14620, 0, "54000"},
         }});
    // The same tax on the final return (kind 0): the table's first row keeps
    // the tax to pay, 104,700, as the payment form does.
    Run({__LINE__, "the final return", {30, 40, 3011, 330, 460}, 1, Salary("71400"),
         {
             {__LINE__, 9101, 0, "104700"},
             {__LINE__, 9108, 0, RV_NULL},
             {__LINE__, 14519, 0, "104700"},
             {__LINE__, 14620, 0, "104700"},
         }});
}

// The extension of payment is a final return's (Income Tax Act art. 131(1):
// half the tax to pay by the deadline, the rest by 31 May): an amended return
// defers nothing, so the table owes the whole increase in its first row and
// nothing in its third (the deferred amount), where it split the year's
// whole tax into the part paid by the deadline and the part deferred.
TEST_P(AmendedReturnPaymentReturns, AnAmendedReturnDefersNothing)
{
    Run({__LINE__, "an amended return with the extension chosen", {30, 40, 3011, 330, 460}, 1,
         Join<RvTyped>(Salary("71400"),
                       {{__LINE__, 6, 0, "1"}, {__LINE__, 9106, 0, "-25920"}, {__LINE__, 9191, 0, "TRUE"}}),
         {
             {__LINE__, 9108, 0, "130600"},
             {__LINE__, 14620, 0, "130600"},
             {__LINE__, 14620, 2, RV_NULL},
             {__LINE__, 14604, 0, "130600"},
         }});
    // On the final return the extension stands: the deferred amount is half
    // the tax to pay 104,700 in whole thousands, 52,000 (9135), the rest
    // 52,700 is paid by the deadline (9132); the first row takes 52,700, the
    // third 52,000, as the table did for the amended return too.
    Run({__LINE__, "the final return with the extension chosen", {30, 40, 3011, 330, 460}, 1,
         Join<RvTyped>(Salary("71400"), {{__LINE__, 9191, 0, "TRUE"}}),
         {
             {__LINE__, 9132, 0, "52700"},
             {__LINE__, 9135, 0, "52000"},
             {__LINE__, 14620, 0, "52700"},
             {__LINE__, 14620, 2, "52000"},
             {__LINE__, 14604, 0, "104700"},
         }});
}

VANTA_ON_BOTH_ENGINES(AmendedReturnPaymentReturns);

}  // namespace
