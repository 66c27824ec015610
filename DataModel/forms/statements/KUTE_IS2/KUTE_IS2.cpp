// The doctors' and dentists' attachment to the white statement, part 2: the
// statement's necessary expenses split into the expenses of free medical care
// (by the share of part 1) and of the social-insurance practice, and the
// special case for social-insurance medical fees: deemed expenses by bracket
// of the fees, allowed while the fees are at most 50,000,000 and all revenue
// at most 70,000,000. The difference 7360 is what the statement subtracts
// from its income.
//
// The share comes from part 1 (KUTE_IS1) through the share row of the chosen
// method (7333 days, 7342 revenue); the expenses from page 1 of the white
// business statement. The copy of the white statement for other income is
// the same page with every ID 140 above (7486 to 7500), reading part 1's
// copy and the other-income statement (6650, 6681, 6683): the offset copy
// KUTE_S_IS2.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/tax/RvIryouTokurei.h"

RV_OFFSET_COPY(KUTE_S_IS2, CRvKUTE_IS2_, CRvKUTE_S_IS2_, RV_SHIFT(7221, 7360, 140),
               RV_MOVE(5023, 6650) RV_MOVE(5054, 6681) RV_MOVE(5056, 6683), );

namespace {

// The necessary expenses of the statement: cost of sales, the expense total
// and the family-employee deduction of page 1.
RV_ITEM(CRvKUTE_IS2_20010, CRvChain<CIDCalcNumber>, 7346, (5023, 5054, 5056), "+++");
RV_ITEM(CRvKUTE_IS2_20030, CRvRatioShare<CIDCalcNumber>, 7348, (7333, 7342, 7346, 7325), 7346, 7325, 7333, 7342);
// (20010 − 7347) × share ÷ 100 + 7349, rounded up.
RV_ITEM(CRvKUTE_IS2_20050, CRvShareOfAmount<CIDInputCalcNumber>, 7350, (7346, 7347, 7348, 7349), 7346, 7347, 7348,
        7349);
RV_ITEM(CRvKUTE_IS2_20060, CRvChain<CIDCalcNumber>, 7351, (5023, 5054, 5056), "+++");
RV_ITEM(CRvKUTE_IS2_20070, CRvCopy<CIDCalcNumber>, 7352, (7350));
RV_ITEM(CRvKUTE_IS2_20080, CRvChain<CIDCalcNumber>, 7353, (7351, 7352), "+-");

// The social-insurance fees: the column-4 total and the further amount.
RV_ITEM(CRvKUTE_IS2_20090, CRvChain<CIDCalcNumber>, 7354, (7300, 7301), "++");
RV_ITEM(CRvKUTE_IS2_20100, CRvHelper<CIDCalcNumber>, 7355, (7354), RvxGetIryouTokureiRitu, RvItemArg(7354));
RV_ITEM(CRvKUTE_IS2_20110, CRvHelper<CIDCalcNumber>, 7356, (7354), RvxGetIryouTokureiKasangaku, RvItemArg(7354));
// fees × rate ÷ 100 + addition, rounded up, within the limits on the fees
// and on all revenue 7339 of part 1.
RV_ITEM(CRvKUTE_IS2_20120, CRvDeemedExpenses<CIDInputCalcNumber>, 7357, (7354, 7339, 7355, 7356), 7354, 7339, 7355,
        7356);
RV_ITEM(CRvKUTE_IS2_20130, CRvCopy<CIDCalcNumber>, 7358, (7357));

// The actual expenses of the insurance practice, shown only against deemed
// expenses.
class CRvKUTE_IS2_20140 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7359;
    static constexpr int kReads[] = {7353, 7358, -1};
    explicit CRvKUTE_IS2_20140(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(7358).IsNull())
            m_Value = Num(7353);
        return 1;
    }
};

// The difference: deemed less actual expenses (negative stays negative here;
// the statement takes it as 0).
RV_ITEM(CRvKUTE_IS2_20150, CRvChain<CIDCalcNumber>, 7360, (7358, 7359), "+-");

}  // namespace

#include "DataModel/forms/statements/KUTE_IS2/KUTE_IS2.items.inc"
