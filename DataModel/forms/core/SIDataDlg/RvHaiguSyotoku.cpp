// The spouse's income kind by kind: salary (235), business (238), the
// miscellaneous incomes that the return calculation works out from the
// inputs 239 to 241 (242 to 244 copy them back), dividends (247), real estate
// (250), retirement (253) and other income (257), and their total (258),
// which the basic information takes as the spouse's income. Every income is
// input or calculated and starts calculated. 243 and 244 are parts of 242 and
// stay out of the total.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/tax/RvKyuyoSyotoku.h"

namespace {

// Item 259: the row group over the spouse's items, each a single item.
RV_GROUP(CRvHaiguSyotoku_Struct, 259,
         (233, 234, 235, 236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254,
          255, 256, 257, 258));

RV_ITEM(CRvHaiguSyotoku_Check, CRvInput<CIDInputBOOL>, 233, (), RvInitial(false));

// Business, real-estate and other income: revenue less expenses, a loss
// included.
RV_ITEM(CRvHaiguSyotoku_Jigyo_Sy, CRvChain<CIDInputCalcNumber>, 238, (236, 237), "+-");
RV_ITEM(CRvHaiguSyotoku_Fudou_Sy, CRvChain<CIDInputCalcNumber>, 250, (248, 249), "+-");
RV_ITEM(CRvHaiguSyotoku_Sonota_Sy, CRvChain<CIDInputCalcNumber>, 257, (254, 256), "+-");
// Dividend income: revenue less the amount subtracted, not below 0.
RV_ITEM(CRvHaiguSyotoku_Haito_Sy, CRvChain<CIDInputCalcNumber>, 247, (245, 246), "+-", RvFloorAtZero);

// The miscellaneous incomes of the return calculation: the whole, the public
// pension's part and the other part.
RV_ITEM(CRvHaiguSyotoku_Zatsu_Sy, CRvCopy<CIDInputCalcNumber>, 242, (7565));
RV_ITEM(CRvHaiguSyotoku_Zatsu_Koteiki_Sy, CRvCopy<CIDInputCalcNumber>, 243, (7566));
RV_ITEM(CRvHaiguSyotoku_Zatsu_Sonota_Sy, CRvCopy<CIDInputCalcNumber>, 244, (7567));

// The total of the incomes, not below 0 as a whole (a loss of one kind
// offsets the others first); null only when every income is null.
RV_ITEM(CRvHaiguSyotoku_Kei, CRvChain<CIDCalcNumber>, 258, (235, 238, 242, 247, 250, 253, 257), "+++++++",
        RvFloorAtZero);

// Item 235: the salary income of the salary revenue (234), less the
// adjustment for salary and public-pension income together: when both
// incomes are set and add up to more than 100,000, each taken up to 100,000,
// added, less 100,000. Null without a salary revenue above 0.
class CRvHaiguSyotoku_Kyuyo_Sy : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 235;
    static constexpr int kReads[] = {234, 243, -1};
    explicit CRvHaiguSyotoku_Kyuyo_Sy(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD limit("100000");
        const CCmxIsValueBCD salary = RvxGetKyuyoSyotokuKingaku(Num(234));
        const CCmxIsValueBCD pension = Num(243);
        CCmxIsValueBCD adjustment;
        if (!salary.IsNull() && !pension.IsNull() && salary + pension > limit)
            adjustment = RvxGetSmalKingaku(salary, limit) + RvxGetSmalKingaku(pension, limit) - limit;
        m_Value = adjustment.IsNull() ? salary : salary - adjustment;
        return 1;
    }
};

// Item 253: half of the retirement revenue (251) less the retirement
// deduction (252), not below 0, cut to whole yen; null when both are null.
class CRvHaiguSyotoku_Taisyo_Sy : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 253;
    static constexpr int kReads[] = {251, 252, -1};
    explicit CRvHaiguSyotoku_Taisyo_Sy(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD revenue = Num(251);
        const CCmxIsValueBCD deduction = Num(252);
        if (revenue.IsNull() && deduction.IsNull())
            return 1;
        CCmxIsValueBCD half = (revenue - deduction) / CCmxIsValueBCD("2");
        if (half < CCmxIsValueBCD("0"))
            half = CCmxIsValueBCD("0");
        m_Value = CmxRoundBCD(half, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SIDataDlg/RvHaiguSyotoku.items.inc"
