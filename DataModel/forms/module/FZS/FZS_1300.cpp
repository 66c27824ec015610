// The non-resident compensation input (RvFZS_1300_Meisai, 26870 to 26884)
// and the non-resident computation (RvFZS_1400, RvFZS_1400_Meisai, 26885 to
// 26906): a non-resident's compensation, apportioned by a ratio of two
// counts, taxed at 20 percent with the special income tax for reconstruction
// of 2.1 percent of that tax, and grossed up when the payer bears the tax
// (the tax is then computed on the compensation increased by that very tax).
//
// The computation's rows are derived: its row control rebuilds them from the
// input rows with data, in input order and without gaps, whenever an input
// changes. Items 26887 to 26892 are plain items that the tax control writes.
#include "DataModel/forms/kit/RvKit.h"
#include "idlib/BrelIDHelper.h"
#include "values/util/BrelStringHelper.h"

namespace {

// --- the input rows --------------------------------------------------------------------------

// Reads (description): TRUE while the row's description is not at its
// initial value; such a row holds data.
class CRvFZSRowHasData : public CRvCalc<CRvRows<CIDCalcBOOL>> {
protected:
    CRvFZSRowHasData(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(CBrelIDHelper::IsInitialValue(ReadAt(0), PeerRow(ReadAt(0))) == 0 ? 1 : 0);
        return 1;
    }
};

// Reads (has data, currency switch, currency from the master): null, then
// on a row with data the master's currency when the switch (null reads 0) is
// not 0, else "JPY".
class CRvFZSRowCurrency : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZSRowCurrency(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!IsTrue(ReadAt(0)))
            return 1;
        m_Value = GetBCDValue(ReadAt(1)).GetInt() != 0 ? GetStringValue(ReadAt(2)) : CCmxIsValueString("JPY");
        return 1;
    }
};

// Reads (numerator, denominator): the ratio as "%3d / %3d"; null while
// either count is null.
class CRvFZSRowRatio : public CRvCalc<CRvRows<CIDCalcString>> {
protected:
    CRvFZSRowRatio(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const CCmxIsValueBCD numerator = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD denominator = GetBCDValue(ReadAt(1));
        if (numerator.IsNull() || denominator.IsNull())
            return 1;
        m_Value = CCmxIsValueString(CBrelStringHelper::Format("%3d / %3d", numerator.GetInt(), denominator.GetInt()));
        return 1;
    }
};

RV_ITEM(CRvFZS_1300_MeisaiIsExistData, CRvFZSRowHasData, 26870, (26873));
RV_ITEM(CRvFZS_1300_00050_View, CRvFZSRowCurrency, 26876, (26870, 26875, 26872));
RV_ITEM(CRvFZS_1300_00080, CRvFZSRowRatio, 26881, (26879, 26880));
RV_GROUP(CRvFZS_1300_Meisai_Struct, 26882,
         (26870, 26871, 26872, 26873, 26874, 26875, 26876, 26877, 26878, 26879, 26880, 26881, 26883));

// --- the computation's rows ------------------------------------------------------------------

// The input row's items and the computation row's items they go to.
constexpr int kInRows = 26882, kInHasData = 26870, kInText = 26873, kInCurrency = 26876, kInAmount = 26874,
              kInSwitch = 26875, kInRatio = 26881, kInRate = 26878, kInNumerator = 26879, kInDenominator = 26880;
constexpr int kOutRows = 26903, kOutText = 26897, kOutCurrency = 26898, kOutAmount = 26899, kOutRatio = 26900,
              kOutRate = 26901, kOutYen = 26902;

// The yen amount of input row i: null for a null or 0 denominator; else the
// amount, times the rate when the row is in the master's currency (a null
// rate leaves it as it is), times the numerator over the denominator, cut to
// the yen. The product is formed before the division and nothing is cut
// before the yen: 3,650,000 for 100 of 365 days is 1,000,000 (the ratio
// formed first, at twelve places, gave 999,999).
CCmxIsValueBCD YenAmount(int i, int currencySwitch)
{
    const CCmxIsValueBCD denominator = CIDObject::zGetBCDValue(kInDenominator, i);
    if (denominator.IsNull() || denominator == CCmxIsValueBCD(0))
        return CCmxIsValueBCD();
    CCmxIsValueBCD amount = CIDObject::zGetBCDValue(kInAmount, i);
    if (currencySwitch != 0)
        amount *= CIDObject::zGetBCDValue(kInRate, i);
    return CmxMulDivBCD(amount, CIDObject::zGetBCDValue(kInNumerator, i), denominator, 0, CMX_ROUND_DOWN);
}

// Rebuilds the computation's rows from the input rows with data.
class CRvFZSRowsCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSRowsCtrl(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const int inputRows = CIDObject::zGetArraySize(kInRows);
        CIDObject::zRemoveIDObjectAll(kOutRows);
        for (int i = 0; i < inputRows; ++i) {
            if (!RvIsTrue(kInHasData, i))
                continue;
            const int currencySwitch = CIDObject::zGetBCDValue(kInSwitch, i).GetInt();
            if (!CIDObject::zAddIDObject(kOutRows))
                continue;
            const int r = CIDObject::zGetArraySize(kOutRows) - 1;
            CIDObject::zSetStringValue(kOutText, r, CIDObject::zGetStringValue(kInText, i));
            CIDObject::zSetStringValue(kOutCurrency, r, CIDObject::zGetStringValue(kInCurrency, i));
            CIDObject::zSetBCDValue(kOutAmount, r, CIDObject::zGetBCDValue(kInAmount, i));
            CIDObject::zSetStringValue(kOutRatio, r, CIDObject::zGetStringValue(kInRatio, i));
            CIDObject::zSetBCDValue(kOutRate, r, CIDObject::zGetBCDValue(kInRate, i));
            CIDObject::zSetBCDValue(kOutYen, r, YenAmount(i, currencySwitch));
        }
        return 1;
    }
};

RV_ITEM(CRvFZS_1400_Meisai_Ctrl, CRvFZSRowsCtrl, 26894,
        (26870, 26873, 26872, 26874, 26875, 26881, 26878, 26879, 26880, 25265, 26876));
RV_GROUP(CRvFZS_1400_Meisai_Struct, 26903, (26897, 26898, 26899, 26900, 26901, 26902, 26904));
RV_ITEM(CRvFZS_1400_00090, CRvRowSum, 26885, (26902));

// --- the tax ---------------------------------------------------------------------------------

// The tax of a total N with the tax T that the payer bears: the base is
// N + T down to thousands, raised to 0 when below 0 (a tax is never
// negative); the tax 20 percent of it, the surtax 2.1 percent of the tax
// down to the yen, the total both together down to hundreds.
struct RvFZSTax {
    CCmxIsValueBCD gross, base, tax, surtax, total;
};

RvFZSTax TaxOf(const CCmxIsValueBCD& n, const CCmxIsValueBCD& borne)
{
    RvFZSTax t;
    t.gross = n + borne;
    t.base = CmxRoundBCD(t.gross, 3, CMX_ROUND_DOWN);
    if (t.base < CCmxIsValueBCD(0))
        t.base = CCmxIsValueBCD(0);
    t.tax = t.base * CCmxIsValueBCD("0.2");
    t.surtax = CmxRoundBCD(t.tax * CCmxIsValueBCD("0.021"), 0, CMX_ROUND_DOWN);
    t.total = CmxRoundBCD(t.tax + t.surtax, 2, CMX_ROUND_DOWN);
    return t;
}

// Passes of the gross-up at most.
constexpr int kGrossUpPasses = 500;

// Reads (total N, gross-up switch): writes 26887 to 26892 at row 0, or
// resets them to their initial values while N is null. With the switch 0
// (a null switch does not) the tax borne by the payer is found by passes
// until a pass gives the tax it started from.
class CRvFZSTaxCtrl : public CRvCalc<CCmxIDCtrl> {
protected:
    CRvFZSTaxCtrl(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        constexpr int kResults[] = {26887, 26888, 26889, 26890, 26891, 26892};
        const CCmxIsValueBCD n = GetBCDValue(ReadAt(0));
        if (n.IsNull()) {
            for (int id : kResults)
                CIDObject::zInitializeValue(id, 0);
            return 1;
        }
        CCmxIsValueBCD borne(0);
        const CCmxIsValueBCD grossUp = GetBCDValue(ReadAt(1));
        if (!grossUp.IsNull() && grossUp == CCmxIsValueBCD(0))
            for (int pass = 0; pass < kGrossUpPasses; ++pass) {
                const CCmxIsValueBCD total = TaxOf(n, borne).total;
                if (total == borne)
                    break;
                borne = total;
            }
        const RvFZSTax t = TaxOf(n, borne);
        const CCmxIsValueBCD values[] = {borne, t.gross, t.base, t.tax, t.surtax, t.total};
        for (int k = 0; k < 6; ++k)
            CIDObject::zSetBCDValue(kResults[k], 0, values[k]);
        return 1;
    }
};

RV_ITEM(CRvFZS_1400_Calc_Ctrl, CRvFZSTaxCtrl, 26893, (26885, 26886));
// TRUE unless the switch 26896 equals 1; no calculation reads it.
RV_ITEM(CRvFZS_1400_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 26895, (26896));

}  // namespace

// The input rows' currency switch (0 yen) and row number.
RV_MAKE(26875, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(26883, CCmxIDGrowAutoNumber, 0)
// The gross-up switch (0 grosses up) and the computation rows' row number.
RV_MAKE(26886, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(26904, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/module/FZS/FZS_1300.items.inc"
