// Page 3 of the blue real-estate statement: the printed depreciation table (12
// lines) filled from the real-estate depreciation rows by the entry-method
// choice, the page's depreciation totals, the e-filing texts of the table and
// of the rent breakdown, the two marks of the rent rows, and the number text
// in the page head. The table works as the one of the general statements
// (KUAI_030.cpp) does, with this page's own items.
//
// Plain items (kind map): the text and number columns of the printed table,
// the rent breakdown's property lines 4459 to 4462 and amounts 4465, 4466 and
// 4468 (the rent), and the interest rows 4476.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// --- the depreciation table -----------------------------------------------------------------------------

// The printed columns: printed item, detail item, kind, and on the
// "別紙合計" line the separate sheet's total it shows.
inline constexpr RvColumn kDeprColumns[] = {{4420, 3662, RvTextColumn},
                                            {4421, 3663, RvAmountColumn},
                                            {4423, 3664, RvTextColumn},
                                            {4424, 3665, RvAmountColumn},
                                            {4425, 3666, RvAmountColumn},
                                            {4426, 3667, RvAmountColumn},
                                            {4427, 3669, RvAmountColumn},
                                            {4428, 3670, RvAmountColumn},
                                            {4429, 3672, RvAmountColumn},
                                            {4431, 3676, RvAmountColumn},
                                            {4432, 3678, RvTextColumn},
                                            {4433, 3679, RvTextColumn},
                                            {4434, 3677, RvTextColumn},
                                            {4435, 3683, RvAmountColumn},
                                            {4436, 3686, RvAmountColumn},
                                            {4437, 3687, RvTextColumn},
                                            {4438, 3688, RvAmountColumn, 6901},
                                            {4439, 3689, RvAmountColumn, 6902},
                                            {4440, 3690, RvAmountColumn, 6903},
                                            {4441, 3691, RvAmountColumn},
                                            {4443, 3692, RvAmountColumn, 6904},
                                            {4444, 3693, RvAmountColumn, 6905},
                                            {4445, 3694, RvTextColumn},
                                            {4446, 3695, RvTextColumn},
                                            {-1, -1, 0}};

// The method text 4430 from the row's method choice 3673 and name 3674; a
// lump-sum row loses its month 4426, a row in the equal spreading of its last
// 5 % its method text, life and lower rate lines (the upper rate line 4432
// stays).
inline constexpr RvMethodColumn kDeprMethod = {3673, 3674, 4430, 4426, {4430, 4431, 4433, 4434, -1}};

// The print copies and e-filing items of the printed lines.
inline constexpr int kDeprLineItems[] = {4422, 4442, 4448, 4449, 4450, 4451, -1};

inline constexpr RvPageLines kDeprTable = {kDeprColumns, 12, 4419, 4420, 4447, &kDeprMethod, nullptr, kDeprLineItems};

inline constexpr int kCode2[] = {2, -1};
inline constexpr int kCodes1And2[] = {1, 2, -1};

RV_ITEM(CRvKUAF_030_D6030_Sentaku, CRvInput<CIDInputNumber>, 4419, (), RvxGetAoKisaiHouhouInitValue);
RV_ITEM(CRvKUAF_030_Genka_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 4452,
        (3662, 3663, 3664, 3665, 3666, 3667, 3668, 3669, 3670, 3671, 3672, 3673, 3674, 3676, 3677, 3678, 3679, 3683,
         3686, 3687, 3688, 3689, 3690, 3691, 3692, 3693, 3694, 3695, 4419, 6901, 6902, 6903, 6904, 6905, 10, 168),
        kDeprTable);
RV_ITEM(CRvKUAF_030_Genka_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 4453, (4419), RvxGetAoKisaiHouhouSentaku, kCode2);
RV_ITEM(CRvKUAF_030_Genka_LastLock, CRvFlagOf<CIDCalcBOOL>, 4454, (4419), RvxGetAoKisaiHouhouSentaku, kCodes1And2);

// The page totals: every detail row, whatever the entry method.
RV_ITEM(CRvKUAF_030_40500, CRvRowSum, 4414, (3685));
RV_ITEM(CRvKUAF_030_40510, CRvRowSum, 4415, (3689));
RV_ITEM(CRvKUAF_030_40520, CRvRowSum, 4416, (3690));
RV_ITEM(CRvKUAF_030_40530, CRvRowSum, 4417, (3692));
RV_ITEM(CRvKUAF_030_40540, CRvRowSum, 4418, (3693));

RV_ITEM(CRvKUAF_030_40330_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 4422, (4421));
RV_ITEM(CRvKUAF_030_40450_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 4442, (4441));
RV_ITEM(CRvKUAF_030_Genka_M01_I001_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 4448, (4420), RvETax::Trim);
RV_ITEM(CRvKUAF_030_Genka_M01_I001_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 4449, (4448));
RV_ITEM(CRvKUAF_030_Genka_M01_I002_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 4450, (4445, 4446), RvETax::Join);
RV_ITEM(CRvKUAF_030_Genka_M01_I002_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 4451, (4450));

// --- the page head ----------------------------------------------------------------------------------------

RV_ITEM(CRvKUAF_030_40830_Prn, CRvGatedCopy<CIDCalcString>, 4413, (477, 20));
RV_ITEM(CRvKUAF_03P_40830_Prn, CRvGatedCopy<CIDCalcString>, 4485, (480, 20));

// --- the rent breakdown ---------------------------------------------------------------------------------
// Its items have the rows of the rows they read.

// Items 4463 and 4464: a mark of a rent row, TRUE while the row's amount 4465
// (4466) holds a value.
class CRvKUAF_030_40624 : public CRvFlagOf<CRvRows<CIDCalcBOOL>> {
public:
    static constexpr int kId = 4463;
    static constexpr int kReads[] = {4465, -1};
    explicit CRvKUAF_030_40624(const CRvIdMap& map = kRvSameIds) : CRvFlagOf(map, kId, kReads, RvTest::NotEmpty)
    {
        ArraySizeCopyIDEntry(Id(4465));
    }

private:
    CIDObject* CreateIDObject() override { return new CRvKUAF_030_40624(*m_Map); }
};

class CRvKUAF_030_40626 : public CRvFlagOf<CRvRows<CIDCalcBOOL>> {
public:
    static constexpr int kId = 4464;
    static constexpr int kReads[] = {4466, -1};
    explicit CRvKUAF_030_40626(const CRvIdMap& map = kRvSameIds) : CRvFlagOf(map, kId, kReads, RvTest::NotEmpty)
    {
        ArraySizeCopyIDEntry(Id(4466));
    }

private:
    CIDObject* CreateIDObject() override { return new CRvKUAF_030_40626(*m_Map); }
};

// Item 4469: the four property lines of a rent row joined, as e-filing
// measures them (null only while all four are null).
class CRvKUAF_030_M02_I001_eTaxVal : public CRvCalc<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 4469;
    static constexpr int kReads[] = {4459, 4460, 4461, 4462, -1};
    explicit CRvKUAF_030_M02_I001_eTaxVal(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        ArraySizeCopyIDEntry(Id(4459));
    }

protected:
    int Calc() override
    {
        m_Value = Text(4459) + Text(4460) + Text(4461) + Text(4462);
        return 1;
    }

private:
    CIDObject* CreateIDObject() override { return new CRvKUAF_030_M02_I001_eTaxVal(*m_Map); }
};

class CRvKUAF_030_M02_I001_IsError : public CRvETaxTooLong<CRvRows<CIDCalcBOOL>> {
public:
    static constexpr int kId = 4470;
    static constexpr int kReads[] = {4469, -1};
    explicit CRvKUAF_030_M02_I001_IsError(const CRvIdMap& map = kRvSameIds) : CRvETaxTooLong(map, kId, kReads)
    {
        ArraySizeCopyIDEntry(Id(4469));
    }

private:
    CIDObject* CreateIDObject() override { return new CRvKUAF_030_M02_I001_IsError(*m_Map); }
};

}  // namespace

// --- formatted inputs ---------------------------------------------------------------------------------

RV_MAKE(4421, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)    // area or quantity
RV_MAKE(4424, CCmxIDGrowInputGengo, 1)                        // era of acquisition
RV_MAKE(4425, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)    // year of acquisition
RV_MAKE(4426, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)    // month of acquisition
RV_MAKE(4441, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1, 0, 0)    // business-use ratio

// The row numbers of the rent, borrowing and tax rows.
RV_MAKE(4471, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4477, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4483, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUAF/KUAF_030.items.inc"
