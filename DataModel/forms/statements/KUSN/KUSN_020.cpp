// The white agricultural statement, page 2 (statement kind 140): the produce
// tables whose totals become page 1's sales, second income line,
// miscellaneous income and produce stocks, the quantity total, the five
// printed depreciation lines taken from the agricultural depreciation rows
// by the entry-method choice with the totals of those rows (page 1 takes the
// depreciation from them), the growth-cost rows of fruit trees and livestock
// with their totals (page 1 takes the growth costs of the year) and text
// rows.
//
// Under choice 1 the last line shows the totals of the white agricultural
// depreciation separate sheet (7124 to 7128), which shows the rows the page
// does not keep.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "idlib/CmxIDFunctions.h"

namespace {

RV_ITEM(CRvKUSN_020_22030_Prn, CRvGatedCopy<CIDCalcString>, 5522, (591, 20));

// --- the produce tables -------------------------------------------------------------------------------

// The quantity total of table 1, shown with six integer and two decimal
// figures.
class CRvKUSN_020_21170 : public CRvCalc<CCmxIDCalcZeroNum> {
public:
    static constexpr int kId = 5523;
    static constexpr int kReads[] = {5563, -1};
    explicit CRvKUSN_020_21170(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetIntegerFigure(6);
        SetDecimalFigure(2);
        SetIntSuppressMode(1, 0);
        SetDecSuppressMode(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CmxSum(Id(5563), 0, -1);
        return 1;
    }
};

RV_ITEM(CRvKUSN_020_21180, CRvRowSum, 5524, (5564));
RV_ITEM(CRvKUSN_020_21190, CRvRowSum, 5525, (5565));
RV_ITEM(CRvKUSN_020_21200, CRvRowSum, 5526, (5567));
RV_ITEM(CRvKUSN_020_21210, CRvRowSum, 5527, (5569));
RV_ITEM(CRvKUSN_020_21310, CRvRowSum, 5528, (5604));
RV_ITEM(CRvKUSN_020_21320, CRvRowSum, 5529, (5605));
RV_ITEM(CRvKUSN_020_21330, CRvRowSum, 5530, (5606));
RV_ITEM(CRvKUSN_020_21340, CRvRowSum, 5531, (5608));
RV_ITEM(CRvKUSN_020_21350, CRvRowSum, 5532, (5610));
RV_ITEM(CRvKUSN_020_21460, CRvRowSum, 5538, (5615));
RV_ITEM(CRvKUSN_020_21470, CRvRowSum, 5539, (5616));
RV_ITEM(CRvKUSN_020_21520, CRvRowSum, 5542, (5618));

// The quantity total of both tables: table 1's total and a hundredth of
// table 2's (its quantities are in square metres); null only while both are
// null. Its text shows two decimals ("13.00").
class CRvKUSN_020_21360 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 5533;
    static constexpr int kReads[] = {5523, 5528, -1};
    explicit CRvKUSN_020_21360(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD second = Num(5528);
        const CCmxIsValueBCD hundredth = second.IsNull() ? CCmxIsValueBCD() : second / CCmxIsValueBCD(100);
        m_Value = Num(5523) + hundredth;
        return 1;
    }

    int GetString(CCmxIsValueString& value) override
    {
        CCmxIsValueBCD amount;
        const int served = GetBCD(amount);
        if (!served)
            return served;
        value = CCmxIsValueString();
        if (!amount.IsNull())
            value = amount.GetString(4, -1, 6, 2, 0);
        return served;
    }
};

RV_ITEM(CRvKUSN_020_21370, CRvChain<CIDCalcNumber>, 5534, (5524, 5529), "++");
RV_ITEM(CRvKUSN_020_21380, CRvChain<CIDCalcNumber>, 5535, (5525, 5530), "++");
RV_ITEM(CRvKUSN_020_21390, CRvChain<CIDCalcNumber>, 5536, (5526, 5531), "++");
RV_ITEM(CRvKUSN_020_21400, CRvChain<CIDCalcNumber>, 5537, (5527, 5532), "++");
RV_ITEM(CRvKUSN_020_21480, CRvChain<CIDCalcNumber>, 5540, (5534, 5538), "++");
RV_ITEM(CRvKUSN_020_21490, CRvChain<CIDCalcNumber>, 5541, (5535, 5539), "++");

// --- depreciation ---------------------------------------------------------------------------------------

// Totals over every agricultural depreciation row, printed or not.
RV_ITEM(CRvKUSN_020_21720, CRvRowSum, 5543, (3721));
RV_ITEM(CRvKUSN_020_21730, CRvRowSum, 5544, (3725));
RV_ITEM(CRvKUSN_020_21740, CRvRowSum, 5545, (3726));
RV_ITEM(CRvKUSN_020_21750, CRvRowSum, 5546, (3728));
RV_ITEM(CRvKUSN_020_21760, CRvRowSum, 5547, (3729));

RV_ITEM(CRvKUSN_020_D6030_Sentaku, CRvInput<CIDInputNumber>, 5556, (), RvxGetAoKisaiHouhouInitValue);

inline constexpr int kChoiceCode2[] = {2, -1};
inline constexpr int kChoiceCode1Or2[] = {1, 2, -1};
RV_ITEM(CRvKUSN_020_Genka_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 5600, (5556), RvxGetAoKisaiHouhouSentaku, kChoiceCode2);
RV_ITEM(CRvKUSN_020_Genka_LastLock, CRvFlagOf<CIDCalcBOOL>, 5601, (5556), RvxGetAoKisaiHouhouSentaku, kChoiceCode1Or2);

// The printed columns, each from its member of the depreciation rows; the
// "別紙合計" line takes the separate sheet's five totals.
inline constexpr RvColumn kDeprColumns[] = {{5571, 3698, RvTextColumn},
                                            {5572, 3699, RvAmountColumn},
                                            {5574, 3700, RvTextColumn},
                                            {5575, 3701, RvAmountColumn},
                                            {5576, 3702, RvAmountColumn},
                                            {5577, 3703, RvAmountColumn},
                                            {5578, 3705, RvAmountColumn},
                                            {5579, 3706, RvAmountColumn},
                                            {5580, 3708, RvAmountColumn},
                                            {5582, 3712, RvAmountColumn},
                                            {5583, 3714, RvTextColumn},
                                            {5584, 3715, RvTextColumn},
                                            {5585, 3713, RvTextColumn},
                                            {5586, 3719, RvAmountColumn},
                                            {5587, 3722, RvAmountColumn},
                                            {5588, 3723, RvTextColumn},
                                            {5589, 3724, RvAmountColumn, 7124},
                                            {5590, 3725, RvAmountColumn, 7125},
                                            {5591, 3726, RvAmountColumn, 7126},
                                            {5592, 3727, RvAmountColumn},
                                            {5594, 3728, RvAmountColumn, 7127},
                                            {5595, 3729, RvAmountColumn, 7128},
                                            {5596, 3730, RvTextColumn},
                                            {5597, 3731, RvTextColumn},
                                            {-1, -1, 0}};
// The method text from the row's method choice and name; a lump-sum row
// clears the month, a row in the equal spreading of its last 5 % the method
// text, the life and the two lower rate texts.
inline constexpr RvMethodColumn kDeprMethod = {3709, 3710, 5581, 5577, {5581, 5582, 5584, 5585, -1}};
// The row numbers and print copies of the lines.
inline constexpr int kDeprLineItems[] = {5570, 5573, 5593, -1};
inline constexpr RvPageLines kDeprLines = {kDeprColumns, 5, 5556, 5571, 5598, &kDeprMethod, nullptr, kDeprLineItems};

RV_ITEM(CRvKUSN_020_Genka_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 5599,
        (3698, 3699, 3700, 3701, 3702, 3703, 3705, 3706, 3707, 3708, 3709, 3710, 3712, 3714, 3715, 3713, 3719, 3722,
         3723, 3724, 3725, 3726, 3727, 3728, 3729, 3730, 3731, 5556, 7124, 7125, 7126, 7127, 7128, 3709, 3704, 10, 3707,
         3705, 168),
        kDeprLines);

// The printed copies of the quantity and the business-use ratio.
RV_ITEM(CRvKUSN_020_21550_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5573, (5572));
RV_ITEM(CRvKUSN_020_21670_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5593, (5592));

// --- growth costs ---------------------------------------------------------------------------------------

// The date of a growth-cost row over its era, year, month and day.
class CRvKUSN_020_21790 : public CRvCalc<CRvRows<CCmxIDGroupDate>> {
public:
    static constexpr int kId = 5622;
    explicit CRvKUSN_020_21790(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        DateGroupEntry(Id(5623), Id(5624), Id(5625), Id(5626));
    }
};

// The era, year, month and day of a growth-cost row: inputs of the row.
class CRvKUSN_020_21790_Gg : public CRvCalc<CRvRows<CCmxIDInputGengo>> {
public:
    static constexpr int kId = 5623;
    explicit CRvKUSN_020_21790_Gg(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};
class CRvKUSN_020_21790_Yy : public CRvCalc<CRvRows<CCmxIDInputNen>> {
public:
    static constexpr int kId = 5624;
    explicit CRvKUSN_020_21790_Yy(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};
class CRvKUSN_020_21790_Mm : public CRvCalc<CRvRows<CCmxIDInputTuki>> {
public:
    static constexpr int kId = 5625;
    explicit CRvKUSN_020_21790_Mm(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};
class CRvKUSN_020_21790_Dd : public CRvCalc<CRvRows<CCmxIDInputHi>> {
public:
    static constexpr int kId = 5626;
    explicit CRvKUSN_020_21790_Dd(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};

// The row's date parts as the screen shows them.
class CRvKUSN_020_21790_View : public CRvCalc<CRvRows<CCmxIDCalcFormatString>> {
public:
    static constexpr int kId = 5627;
    static constexpr int kReads[] = {5623, 5624, 5625, 5626, -1};
    explicit CRvKUSN_020_21790_View(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%2S%02D・%02D・%02D");
    }
};

// The row's date as it prints.
class CRvKUSN_020_21790_Prn : public CRvCalc<CRvRows<CCmxIDFormDate>> {
public:
    static constexpr int kId = 5628;
    static constexpr int kReads[] = {5622, -1};
    explicit CRvKUSN_020_21790_Prn(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%G%2Y・%2M・%2D");
    }
};

// Per row: 5632 = 5630 + 5631, 5634 = 5632 - 5633, 5636 = 5629 + 5634 - 5635.
RV_ITEM(CRvKUSN_020_21830, CRvChain<CRvRows<CIDCalcNumber>>, 5632, (5630, 5631), "++");
RV_ITEM(CRvKUSN_020_21850, CRvChain<CRvRows<CIDCalcNumber>>, 5634, (5632, 5633), "+-");
RV_ITEM(CRvKUSN_020_21870, CRvChain<CRvRows<CIDCalcNumber>>, 5636, (5629, 5634, 5635), "++-");

// The column totals; 5551 (the sum of 5632) is page 1's growth costs.
RV_ITEM(CRvKUSN_020_21880, CRvRowSum, 5548, (5629));
RV_ITEM(CRvKUSN_020_21890, CRvRowSum, 5549, (5630));
RV_ITEM(CRvKUSN_020_21900, CRvRowSum, 5550, (5631));
RV_ITEM(CRvKUSN_020_21910, CRvRowSum, 5551, (5632));
RV_ITEM(CRvKUSN_020_21920, CRvRowSum, 5552, (5633));
RV_ITEM(CRvKUSN_020_21930, CRvRowSum, 5553, (5634));
RV_ITEM(CRvKUSN_020_21940, CRvRowSum, 5554, (5635));
RV_ITEM(CRvKUSN_020_21950, CRvRowSum, 5555, (5636));

// --- the submitted copy page ----------------------------------------------------------------------------

RV_ITEM(CRvKUSN_02P_22030_Prn, CRvGatedCopy<CIDCalcString>, 5639, (594, 20));

}  // namespace

// The quantities of table 1 and the inputs of the depreciation lines with
// their digits, the era of acquisition (its one-kanji name); the row numbers.
RV_MAKE(5563, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(5572, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(5575, CCmxIDGrowInputGengo, 1)
RV_MAKE(5576, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5577, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5592, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1, 0, 0)
RV_MAKE(5558, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5560, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5570, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5619, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5637, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUSN/KUSN_020.items.inc"
