// Annex (3) of page 4 of the loss return: the casualty loss carried to later
// years (the sheet's dialog D3990). It takes the casualty-loss figures of page
// 2 of form B, this year's deduction (the loss less a tenth of the income
// after carried losses, or the disaster part less 50,000, the larger), takes
// off what the income absorbs and splits what is carried over two entered
// parts and the rest. These items compute in every year: the annex's closing
// flag does not reach them.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

const CCmxIsValueBCD kZero("0");

// An amount below 0 raised to 0; null stays null.
CCmxIsValueBCD RvSISCFloored(const CCmxIsValueBCD& amount)
{
    return !amount.IsNull() && amount < kZero ? kZero : amount;
}

// The income after carried losses (10541) counts as present when it is
// neither null nor 0.
bool RvSISCHasIncome(const CCmxIsValueBCD& income) { return !income.IsNull() && !(income == kZero); }

// The split switch (10545) is off only while it holds FALSE; a null switch
// is on.
bool RvSISCSplit(const CCmxIsValueBOOL& split) { return split.IsNull() || !(split == 0); }

// --- the sheet's copies of the carried parts and the dialog's figures ----------------------------------

RV_ITEM(CRvSISC_4F30_00740, CRvCopy<CIDCalcNumber>, 10542, (10564));
RV_ITEM(CRvSISC_4F30_00750, CRvCopy<CIDCalcNumber>, 10543, (10565));
RV_ITEM(CRvSISC_4F30_00760, CRvCopy<CIDCalcNumber>, 10544, (10566));
RV_ITEM(CRvSISC_4F30_D3990_00060, CRvCopy<CIDCalcNumber>, 10546, (9418));
RV_ITEM(CRvSISC_4F30_D3990_00070, CRvCopy<CIDCalcNumber>, 10547, (9419));
RV_ITEM(CRvSISC_4F30_D3990_00080, CRvCopy<CIDCalcNumber>, 10548, (9420));
// The rests of the three figures: each less its two entered parts (the base
// stores a result below 0 as 0).
RV_ITEM(CRvSISC_4F30_D3990_00140, CRvChain<CCmxIDCalcPlusNumber>, 10555, (10546, 10549, 10552), "+--");
RV_ITEM(CRvSISC_4F30_D3990_00150, CRvChain<CCmxIDCalcPlusNumber>, 10556, (10547, 10550, 10553), "+--");
RV_ITEM(CRvSISC_4F30_D3990_00160, CRvChain<CCmxIDCalcPlusNumber>, 10557, (10548, 10554, 10551), "+--");

// --- this year's deduction ------------------------------------------------------------------------------

// The larger of the two formulas (null counting as 0; on a tie the first).
class CRvSISC_4F30_D3990_00220 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10558;
    static constexpr int kReads[] = {10559, 10560, -1};
    explicit CRvSISC_4F30_D3990_00220(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetLargeKingaku(Num(10559), Num(10560));
        return 1;
    }
};

// The net loss (9418 less 9419, below 0 counting as 0) less a tenth of the
// income after carried losses, rounded to whole units.
class CRvSISC_4F30_D3990_00220_A : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10559;
    static constexpr int kReads[] = {9418, 9419, 10541, -1};
    explicit CRvSISC_4F30_D3990_00220_A(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD loss = RvSISCFloored(NumAt(9418, 0) - NumAt(9419, 0));
        CCmxIsValueBCD tenth = Num(10541);
        if (!tenth.IsNull())
            tenth = CmxRoundBCD(tenth * CCmxIsValueBCD("0.1"), 0, CMX_ROUND_DOWN);
        m_Value = loss - tenth;
        return 1;
    }
};

// The disaster part (9420) less 50,000; null without it.
class CRvSISC_4F30_D3990_00220_B : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 10560;
    static constexpr int kReads[] = {9420, -1};
    explicit CRvSISC_4F30_D3990_00220_B(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD disaster = NumAt(9420, 0);
        if (!disaster.IsNull())
            m_Value = disaster - CCmxIsValueBCD("50000");
        return 1;
    }
};

// --- the carried amount ---------------------------------------------------------------------------------

// The income less the entered amount 10561, while there is a deduction.
class CRvSISC_4F30_D3990_00270 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 10562;
    static constexpr int kReads[] = {10541, 10561, 10558, -1};
    explicit CRvSISC_4F30_D3990_00270(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(10558).IsNull() ? CCmxIsValueBCD() : Num(10541) - Num(10561);
        return 1;
    }
};

RV_ITEM(CRvSISC_4F30_D3990_00300, CRvChain<CCmxIDCalcPlusNumber>, 10563, (10558, 10562), "+-");

// --- the carried parts ----------------------------------------------------------------------------------

// The rest: without a split the carried amount (while there is income) or
// the net loss; with one, the carried amount less the two parts' shares by the
// formula that gave the deduction, or, without income, the first rest less
// the second. Below 0 shows 0.
class CRvSISC_4F30_D3990_00330 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10564;
    static constexpr int kReads[] = {10541, 10545, 10563, 9418,  9419,  10559, 10560, 10552,
                                     10553, 10554, 10555, 10556, 10549, 10550, 10551, -1};
    explicit CRvSISC_4F30_D3990_00330(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool income = RvSISCHasIncome(Num(10541));
        CCmxIsValueBCD value;
        if (!RvSISCSplit(Flag(10545)))
            value = income ? Num(10563) : NumAt(9418, 0) - NumAt(9419, 0);
        else if (!income)
            value = Num(10555) - Num(10556);
        else if (Num(10559) > Num(10560))
            value = Num(10563) - RvSISCFloored(Num(10549) - Num(10550)) - RvSISCFloored(Num(10552) - Num(10553));
        else
            value = Num(10563) - Num(10551) - Num(10554);
        m_Value = RvSISCFloored(value);
        return 1;
    }
};

// Part 1: with a split and one of its figures entered, its share (by the
// formula that gave the deduction) but no more than the carried amount, or,
// without income, its loss less what was made good. Below 0 shows 0.
class CRvSISC_4F30_D3990_00440 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10565;
    static constexpr int kReads[] = {10545, 10541, 10563, 10549, 10550, 10551, 10559, 10560, -1};
    explicit CRvSISC_4F30_D3990_00440(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!RvSISCSplit(Flag(10545)))
            return 1;
        if (Num(10549).IsNull() && Num(10550).IsNull() && Num(10551).IsNull())
            return 1;
        CCmxIsValueBCD value;
        if (RvSISCHasIncome(Num(10541))) {
            const CCmxIsValueBCD share = Num(10559) > Num(10560) ? Num(10549) - Num(10550) : Num(10551);
            value = RvxGetSmalKingaku(Num(10563), share);
        } else {
            value = Num(10549) - Num(10550);
        }
        m_Value = RvSISCFloored(value);
        return 1;
    }
};

// Part 2: with a split and one of its figures entered, what the rest and
// part 1 leave of the carried amount, or, without income, its loss less what
// was made good. Below 0 shows 0.
class CRvSISC_4F30_D3990_00360 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10566;
    static constexpr int kReads[] = {10545, 10541, 10563, 10564, 10552, 10553, 10554, 10565, -1};
    explicit CRvSISC_4F30_D3990_00360(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!RvSISCSplit(Flag(10545)))
            return 1;
        if (Num(10552).IsNull() && Num(10553).IsNull() && Num(10554).IsNull())
            return 1;
        const CCmxIsValueBCD value =
            RvSISCHasIncome(Num(10541)) ? Num(10563) - Num(10564) - Num(10565) : Num(10552) - Num(10553);
        m_Value = RvSISCFloored(value);
        return 1;
    }
};

// Clears the entered amount 10561 while there is no income after carried
// losses.
class CRvSISC_4F30_D3990_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 10567;
    static constexpr int kReads[] = {10541, -1};
    explicit CRvSISC_4F30_D3990_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (!RvSISCHasIncome(Num(10541)))
            CIDObject::zClearValue(Id(10561), 0);
        return 1;
    }
};

}  // namespace

// The split switch, off at first.
RV_MAKE(10545, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/returns/SISC/SISC_4F30_Casualty.items.inc"
