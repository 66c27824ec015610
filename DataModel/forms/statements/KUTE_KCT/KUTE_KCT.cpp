// The attachment for used buildings abroad to either real-estate statement
// ("青色申告決算書又は収支内訳書付表(国外中古建物の特例)"): from the rows of
// list A and list B it works out the amount 7518 that the real-estate
// statements take off their depreciation. Each row of list A gives the
// amount 7522 (7521 less 7520, not below 0), the part 7524 up to 7523 and
// the rest 7525; each row of list B the difference 7531. With the column
// totals, 7516 is the total of 7531 less the total of 7525 and 7518 the total
// of 7524 less 7516, neither below 0. No amount is rounded.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// The sheet's disable flag: FALSE while the switch 7502 holds 1, TRUE
// otherwise (an empty switch included).
RV_ITEM(CRvKUTE_KCT_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 7503, (7502));

// The taxpayer's name, which the user may switch to input.
RV_ITEM(CRvKUTE_KCT_00020, CRvCopy<CIDInputCalcString>, 7504, (4));

// --- list A -----------------------------------------------------------------------------------------

// 7521 less 7520, not below 0; null while 7521 is null.
class CRvKUTE_KCT_00060 : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 7522;
    static constexpr int kReads[] = {7521, 7520, -1};
    explicit CRvKUTE_KCT_00060(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = Num(7521);
        if (!amount.IsNull())
            m_Value = (amount - Num(7520)).MinusToZero();
        return 1;
    }
};

// The smaller of 7522 and 7523 (7522 when both are equal); null while either
// is null.
class CRvKUTE_KCT_00080 : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 7524;
    static constexpr int kReads[] = {7522, 7523, -1};
    explicit CRvKUTE_KCT_00080(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = Num(7522);
        const CCmxIsValueBCD cap = Num(7523);
        if (!amount.IsNull() && !cap.IsNull())
            m_Value = amount <= cap ? amount : cap;
        return 1;
    }
};

// 7522 less 7524, not below 0; null while 7522 is null.
class CRvKUTE_KCT_00090 : public CRvCalc<CRvRows<CIDCalcNumber>> {
public:
    static constexpr int kId = 7525;
    static constexpr int kReads[] = {7522, 7524, -1};
    explicit CRvKUTE_KCT_00090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = Num(7522);
        if (!amount.IsNull())
            m_Value = (amount - Num(7524)).MinusToZero();
        return 1;
    }
};

RV_GROUP(CRvKUTE_KCT_Meisai_A_Struct, 7527, (7519, 7520, 7521, 7522, 7523, 7524, 7525, 7526));

// --- list B -----------------------------------------------------------------------------------------

// 7529 less 7530 (it may be negative).
RV_ITEM(CRvKUTE_KCT_00190, CRvChain<CRvRows<CIDCalcNumber>>, 7531, (7529, 7530), "+-");

RV_GROUP(CRvKUTE_KCT_Meisai_B_Struct, 7533, (7528, 7529, 7530, 7531, 7532));

// --- the totals and the result ----------------------------------------------------------------------

RV_ITEM(CRvKUTE_KCT_00230, CRvCopy<CIDCalcNumber>, 7514, (7513));
RV_ITEM(CRvKUTE_KCT_00240, CRvCopy<CIDCalcNumber>, 7515, (7510));
RV_ITEM(CRvKUTE_KCT_00250, CRvChain<CIDCalcNumber>, 7516, (7514, 7515), "+-", RvFloorAtZero);
RV_ITEM(CRvKUTE_KCT_00260, CRvCopy<CIDCalcNumber>, 7517, (7509));
RV_ITEM(CRvKUTE_KCT_00270, CRvChain<CIDCalcNumber>, 7518, (7517, 7516), "+-", RvFloorAtZero);

}  // namespace

// The column totals over every row of the lists.
RV_MAKE(7505, CCmxIDAutoSum, 0, -1, RV_ID(7520))
RV_MAKE(7506, CCmxIDAutoSum, 0, -1, RV_ID(7521))
RV_MAKE(7507, CCmxIDAutoSum, 0, -1, RV_ID(7522))
RV_MAKE(7508, CCmxIDAutoSum, 0, -1, RV_ID(7523))
RV_MAKE(7509, CCmxIDAutoSum, 0, -1, RV_ID(7524))
RV_MAKE(7510, CCmxIDAutoSum, 0, -1, RV_ID(7525))
RV_MAKE(7511, CCmxIDAutoSum, 0, -1, RV_ID(7529))
RV_MAKE(7512, CCmxIDAutoSum, 0, -1, RV_ID(7530))
RV_MAKE(7513, CCmxIDAutoSum, 0, -1, RV_ID(7531))
// The running row numbers of the lists.
RV_MAKE(7526, CCmxIDGrowAutoNumber, 0)
RV_MAKE(7532, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUTE_KCT/KUTE_KCT.items.inc"
