// Page 3 of the blue agricultural statement (KUAN_030, the taxpayer's copy;
// KUAN_03P, the submitted copy's number text).
//
// Eleven printed depreciation lines filled from the agricultural depreciation
// rows (3698 to 3731) by the entry-method choice 4813: code 0 every line from
// its row, code 1 the last line the separate sheet's totals beside
// "別紙合計", code 2 only "別紙参照" on the first line; the lines of a row in
// the equal spreading of its last 5 % (the agricultural rows' test) lose
// their method text, life and rates. The e-filing texts of the name and
// remarks columns are checked against their limits. The totals of the
// depreciation rows, the growth-cost rows of fruit trees and livestock with
// their totals, and the land-rent and interest rows, whose sums page 1 takes,
// follow.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// --- the totals of the depreciation rows ----------------------------------------------------------

RV_ITEM(CRvKUAN_030_40500, CRvRowSum, 4800, (3721));  // ordinary depreciation
RV_ITEM(CRvKUAN_030_40510, CRvRowSum, 4801, (3725));  // additional depreciation
RV_ITEM(CRvKUAN_030_40520, CRvRowSum, 4802, (3726));  // depreciation total
RV_ITEM(CRvKUAN_030_40530, CRvRowSum, 4803, (3728));  // necessary expense: page 1's depreciation
RV_ITEM(CRvKUAN_030_40540, CRvRowSum, 4804, (3729));  // unamortised balance

// --- the printed depreciation lines -------------------------------------------------------------------

RV_ITEM(CRvKUAN_030_D6030_Sentaku, CRvInput<CIDInputNumber>, 4813, (), RvxGetAoKisaiHouhouInitValue);

// The columns in the order they are written, each with its depreciation row
// member and, for the five totalled columns, the separate sheet's total shown
// on the "別紙合計" line.
inline constexpr RvColumn kGenkaColumns[] = {{4814, 3698, RvTextColumn},
                                             {4815, 3699, RvAmountColumn},
                                             {4817, 3700, RvTextColumn},
                                             {4818, 3701, RvAmountColumn},
                                             {4819, 3702, RvAmountColumn},
                                             {4820, 3703, RvAmountColumn},
                                             {4821, 3705, RvAmountColumn},
                                             {4822, 3706, RvAmountColumn},
                                             {4823, 3708, RvAmountColumn},
                                             {4825, 3712, RvAmountColumn},
                                             {4826, 3714, RvTextColumn},
                                             {4827, 3715, RvTextColumn},
                                             {4828, 3713, RvTextColumn},
                                             {4829, 3719, RvAmountColumn},
                                             {4830, 3722, RvAmountColumn},
                                             {4831, 3723, RvTextColumn},
                                             {4832, 3724, RvAmountColumn, 6948},
                                             {4833, 3725, RvAmountColumn, 6949},
                                             {4834, 3726, RvAmountColumn, 6950},
                                             {4835, 3727, RvAmountColumn},
                                             {4837, 3728, RvAmountColumn, 6951},
                                             {4838, 3729, RvAmountColumn, 6952},
                                             {4839, 3730, RvTextColumn},
                                             {4840, 3731, RvTextColumn},
                                             {-1, -1, 0}};
// The method text 4824 from the rows' method choice 3709 and name 3710 (a
// lump-sum row clears the month 4820); a row in equal spreading clears the
// method text, the life and the two rate texts 4827 and 4828.
inline constexpr RvMethodColumn kGenkaMethod = {3709, 3710, 4824, 4820, {4824, 4825, 4827, 4828, -1}};
inline constexpr RvPageLines kGenkaLines = {kGenkaColumns, 11, 4813, 4814, 4841, &kGenkaMethod};

RV_ITEM(CRvKUAN_030_Genka_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 4846,
        (3698, 3699, 3700, 3701, 3702, 3703, 3705, 3706, 3707, 3708, 3709, 3710, 3712, 3714, 3715, 3713, 3719, 3722,
         3723, 3724, 3725, 3726, 3727, 3728, 3729, 3730, 3731, 4813, 6948, 6949, 6950, 6951, 6952, 3709, 3704, 10, 3707,
         3705, 168),
        kGenkaLines);

inline constexpr int kUpLockCodes[] = {2, -1};
inline constexpr int kLastLockCodes[] = {1, 2, -1};
RV_ITEM(CRvKUAN_030_Genka_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 4847, (4813), RvxGetAoKisaiHouhouSentaku, kUpLockCodes);
RV_ITEM(CRvKUAN_030_Genka_LastLock, CRvFlagOf<CIDCalcBOOL>, 4848, (4813), RvxGetAoKisaiHouhouSentaku, kLastLockCodes);

// The printed lines are no stored table: the view control gives their columns
// the eleven rows, and the items calculated per line take their rows from the
// line column they read first.
class CRvKUAN_030_LineMirror : public CRvCopy<CRvRows<CIDCalcNumber>> {
public:
    CRvKUAN_030_LineMirror(const CRvIdMap& map, int id, const int* reads) : CRvCopy(map, id, reads)
    {
        ArraySizeCopyIDEntry(ReadAt(0));
    }
};
class CRvKUAN_030_LineETaxText : public CRvETaxText<CRvRows<CIDCalcString>> {
public:
    CRvKUAN_030_LineETaxText(const CRvIdMap& map, int id, const int* reads, RvETax how)
        : CRvETaxText(map, id, reads, how)
    {
        ArraySizeCopyIDEntry(ReadAt(0));
    }
};
class CRvKUAN_030_LineETaxFlag : public CRvETaxTooLong<CRvRows<CIDCalcBOOL>> {
public:
    CRvKUAN_030_LineETaxFlag(const CRvIdMap& map, int id, const int* reads) : CRvETaxTooLong(map, id, reads)
    {
        ArraySizeCopyIDEntry(ReadAt(0));
    }
};

RV_ITEM(CRvKUAN_030_40330_Prn, CRvKUAN_030_LineMirror, 4816, (4815));
RV_ITEM(CRvKUAN_030_40450_Prn, CRvKUAN_030_LineMirror, 4836, (4835));

// The e-filing texts per line: the name without blanks, the two remark lines
// joined; each flag is TRUE while its text is longer than its limit.
RV_ITEM(CRvKUAN_030_Genka_M01_I001_eTaxVal, CRvKUAN_030_LineETaxText, 4842, (4814), RvETax::Trim);
RV_ITEM(CRvKUAN_030_Genka_M01_I001_IsError, CRvKUAN_030_LineETaxFlag, 4843, (4842));
RV_ITEM(CRvKUAN_030_Genka_M01_I002_eTaxVal, CRvKUAN_030_LineETaxText, 4844, (4839, 4840), RvETax::Join);
RV_ITEM(CRvKUAN_030_Genka_M01_I002_IsError, CRvKUAN_030_LineETaxFlag, 4845, (4844));

// --- the growth costs of fruit trees and livestock ----------------------------------------------------

// Item 4851: the row's date, kept in step with its era, year, month and day.
class CRvKUAN_030_40570 : public CRvCalc<CRvRows<CCmxIDGroupDate>> {
public:
    static constexpr int kId = 4851;
    static constexpr int kReads[] = {4852, 4853, 4854, 4855, -1};
    explicit CRvKUAN_030_40570(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        DateGroupEntry(Id(4852), Id(4853), Id(4854), Id(4855));
    }
};

// Items 4852 to 4855: the date's era, year, month and day, as entered.
class CRvKUAN_030_40570_Gg : public CRvCalc<CRvRows<CCmxIDInputGengo>> {
public:
    static constexpr int kId = 4852;
    explicit CRvKUAN_030_40570_Gg(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};
class CRvKUAN_030_40570_Yy : public CRvCalc<CRvRows<CCmxIDInputNen>> {
public:
    static constexpr int kId = 4853;
    explicit CRvKUAN_030_40570_Yy(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};
class CRvKUAN_030_40570_Mm : public CRvCalc<CRvRows<CCmxIDInputTuki>> {
public:
    static constexpr int kId = 4854;
    explicit CRvKUAN_030_40570_Mm(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};
class CRvKUAN_030_40570_Dd : public CRvCalc<CRvRows<CCmxIDInputHi>> {
public:
    static constexpr int kId = 4855;
    explicit CRvKUAN_030_40570_Dd(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }
};

// Item 4856: the four parts as the screen shows them, era name and two-digit
// year, month and day ("令和06・04・01").
class CRvKUAN_030_40570_View : public CRvCalc<CRvRows<CCmxIDCalcFormatString>> {
public:
    static constexpr int kId = 4856;
    static constexpr int kReads[] = {4852, 4853, 4854, 4855, -1};
    explicit CRvKUAN_030_40570_View(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%2S%02D・%02D・%02D");
    }
};

// Item 4857: the date as the page prints it, the parts padded with blanks
// ("令和 6・ 4・ 1").
class CRvKUAN_030_40570_Prn : public CRvCalc<CRvRows<CCmxIDFormDate>> {
public:
    static constexpr int kId = 4857;
    static constexpr int kReads[] = {4851, -1};
    explicit CRvKUAN_030_40570_Prn(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetFormat("%G%2Y・%2M・%2D");
    }
};

RV_ITEM(CRvKUAN_030_40610, CRvChain<CRvRows<CIDCalcNumber>>, 4861, (4859, 4860), "++");
RV_ITEM(CRvKUAN_030_40630, CRvChain<CRvRows<CIDCalcNumber>>, 4863, (4861, 4862), "+-");
RV_ITEM(CRvKUAN_030_40650, CRvChain<CRvRows<CIDCalcNumber>>, 4865, (4858, 4863, 4864), "++-");

RV_ITEM(CRvKUAN_030_40660, CRvRowSum, 4805, (4858));
RV_ITEM(CRvKUAN_030_40670, CRvRowSum, 4806, (4859));
RV_ITEM(CRvKUAN_030_40680, CRvRowSum, 4807, (4860));
RV_ITEM(CRvKUAN_030_40690, CRvRowSum, 4808, (4861));  // page 1's growth costs
RV_ITEM(CRvKUAN_030_40700, CRvRowSum, 4809, (4862));
RV_ITEM(CRvKUAN_030_40710, CRvRowSum, 4810, (4863));
RV_ITEM(CRvKUAN_030_40720, CRvRowSum, 4811, (4864));
RV_ITEM(CRvKUAN_030_40730, CRvRowSum, 4812, (4865));

// --- land rent and the number texts --------------------------------------------------------------------

RV_ITEM(CRvKUAN_030_40770_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 4873, (4872));
RV_ITEM(CRvKUAN_030_40920_Prn, CRvGatedCopy<CIDCalcString>, 4799, (513, 20));
RV_ITEM(CRvKUAN_03P_40920_Prn, CRvGatedCopy<CIDCalcString>, 4889, (516, 20));

}  // namespace

// The zero-padded columns of the printed lines and of the land-rent rows, the
// era column, and the row numbers of the row tables.
RV_MAKE(4815, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(4818, CCmxIDGrowInputGengo, 1)
RV_MAKE(4819, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(4820, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(4835, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1, 0, 0)
RV_MAKE(4872, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(4866, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4868, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4875, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4881, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4887, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUAN/KUAN_030.items.inc"
