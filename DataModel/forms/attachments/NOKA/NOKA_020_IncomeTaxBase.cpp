// The income the income tax of the tax calculation sheet (NOKA_020) starts
// from, the tax withheld that it counts, the income tax less that tax and
// the special reconstruction income tax of 2.1 % on the income tax, as page
// 1 of the return takes them: the reconstruction tax on the base income tax,
// the tax withheld off the sum of both.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// The income taxed: on form A its page 1's total less the two incomes that
// the sheet does not tax here (8464, 8466); on any other form 0 with the loss
// return, else page 1's total with the separate dividends 8349, less 9017
// and 9018 (a negative 9018 counting 0) and less the averaging statement's
// 10827 - 10830.
class CRvNOKA_020_01290 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14632;
    static constexpr int kReads[] = {375, 371, 5, 8464, 8466, 8467, 9017, 9018, 9020, 10827, 10830, 8349, -1};
    explicit CRvNOKA_020_01290(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvNokaFormCode(Id(5), 0) == 0) {
            m_Value = Num(8467) - Num(8464) - Num(8466);
            return 1;
        }
        if (RvAxChkSinkokusyoKubun(60) == 1) {
            m_Value = CCmxIsValueBCD(0);
            return 1;
        }
        m_Value = ((Num(9020) + Num(8349)) - Num(9017) - RvxNotNullMinusValueToZero(Num(9018))) -
                  (Num(10827) - Num(10830));
        return 1;
    }
};

// The tax withheld that the sheet counts: page 1's tax withheld less that of
// the miscellaneous and occasional incomes (first - second), which already
// holds the special reconstruction income tax; not below 0; null when both
// amounts are null.
class CRvNOKA_020_01300 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14640;
    static constexpr int kReads[] = {5, 8534, 8540, 9097, 9119, -1};
    explicit CRvNOKA_020_01300(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const bool formA = RvNokaFormCode(Id(5), 0) == 0;
        const CCmxIsValueBCD first = Num(formA ? 8534 : 9097);
        const CCmxIsValueBCD second = Num(formA ? 8540 : 9119);
        if (first.IsNull() && second.IsNull())
            return 1;
        m_Value = (first - second).MinusToZero();
        return 1;
    }
};

// The income tax less the tax withheld: below 0 when more was withheld than
// the tax, so that a refund reaches the total as a refund.
RV_ITEM(CRvNOKA_020_01470, CRvChain<CIDCalcNumber>, 14641, (14639, 14640), "+-");

// The special reconstruction income tax: 2.1 % of the income tax 14639, which
// the base rounds down to whole yen; null without 14639.
CCmxIsValueBCD ReconstructionTax(const CCmxIsValueBCD (&v)[CRvNokaRounded::kMaxReads])
{
    return v[0].IsNull() ? CCmxIsValueBCD() : v[0] * CCmxIsValueBCD("0.021");
}
RV_ITEM(CRvNOKA_020_01480, CRvNokaRounded, 14642, (14639), 0, 0, ReconstructionTax);

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_IncomeTaxBase.items.inc"
