// Whole returns with retirement income: the retirement-income withholding
// slip, the slip's amounts taken by the retirement dialog.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class RetirementReturns : public CRvReturnTest {};

TEST_P(RetirementReturns, SlipAmountsTypedBeforeItsKindIsChosen)
{
    // One retirement-income withholding slip whose amounts are typed before
    // its kind is chosen (the kind stays unchosen): 10,000,000 paid, 0
    // withheld, 20 years of service. The retirement dialog takes its figures
    // from the slips (entry method 2): the paid amount 10,000,000. What was
    // typed, and the dialog's figure, read back after the reopening as they
    // stood when the record was saved: the opening changes no choice, so it
    // clears no amount.
    Run({__LINE__, "a slip's amounts typed before its kind", {30, 40, 3021}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 17635, 0, "10000000"},
             {__LINE__, 17636, 0, "0"},
             {__LINE__, 17644, 0, "20"},
             {__LINE__, 17684, 0, "株式会社北辰"},
             {__LINE__, 3231, 0, "2"},
         },
         {
             {__LINE__, 3247, 0, "10000000"},
         }});
}

VANTA_ON_BOTH_ENGINES(RetirementReturns);

}  // namespace
