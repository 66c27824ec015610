// The white real-estate statement, page 2 (statement kind 130): the seven
// printed depreciation lines taken from the real-estate depreciation rows by
// the entry-method choice, the totals of those rows (page 1 takes the
// depreciation from them), the e-filing texts and checks of the lines, the
// rent-paid rows with their marks and e-filing items, the borrowing and
// repair rows (page 1 sums their amounts), a further table and text rows.
//
// Under choice 1 the last line shows the totals of the white real-estate
// depreciation separate sheet (7081 to 7085), which shows the rows the page
// does not keep.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

RV_ITEM(CRvKUSF_020_21650_Prn, CRvGatedCopy<CIDCalcString>, 5312, (573, 20));
RV_ITEM(CRvKUSF_020_21520_Prn, CRvCopy<CIDCalcNumber>, 5322, (5321));
RV_ITEM(CRvKUSF_020_21560_Prn, CRvCopy<CIDCalcNumber>, 5327, (5326));

// --- depreciation ---------------------------------------------------------------------------------------

// Totals over every real-estate depreciation row, printed or not.
RV_ITEM(CRvKUSF_020_21190, CRvRowSum, 5313, (3685));
RV_ITEM(CRvKUSF_020_21200, CRvRowSum, 5314, (3689));
RV_ITEM(CRvKUSF_020_21210, CRvRowSum, 5315, (3690));
RV_ITEM(CRvKUSF_020_21220, CRvRowSum, 5316, (3692));
RV_ITEM(CRvKUSF_020_21230, CRvRowSum, 5317, (3693));

RV_ITEM(CRvKUSF_020_D6030_Sentaku, CRvInput<CIDInputNumber>, 5330, (), RvxGetAoKisaiHouhouInitValue);

inline constexpr int kChoiceCode2[] = {2, -1};
inline constexpr int kChoiceCode1Or2[] = {1, 2, -1};
RV_ITEM(CRvKUSF_020_Genka_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 5364, (5330), RvxGetAoKisaiHouhouSentaku, kChoiceCode2);
RV_ITEM(CRvKUSF_020_Genka_LastLock, CRvFlagOf<CIDCalcBOOL>, 5365, (5330), RvxGetAoKisaiHouhouSentaku, kChoiceCode1Or2);

// The printed columns, each from its member of the depreciation rows; the
// "別紙合計" line takes the separate sheet's five totals.
inline constexpr RvColumn kDeprColumns[] = {{5331, 3662, RvTextColumn},
                                            {5332, 3663, RvAmountColumn},
                                            {5334, 3664, RvTextColumn},
                                            {5335, 3665, RvAmountColumn},
                                            {5336, 3666, RvAmountColumn},
                                            {5337, 3667, RvAmountColumn},
                                            {5338, 3669, RvAmountColumn},
                                            {5339, 3670, RvAmountColumn},
                                            {5340, 3672, RvAmountColumn},
                                            {5342, 3676, RvAmountColumn},
                                            {5343, 3678, RvTextColumn},
                                            {5344, 3679, RvTextColumn},
                                            {5345, 3677, RvTextColumn},
                                            {5346, 3683, RvAmountColumn},
                                            {5347, 3686, RvAmountColumn},
                                            {5348, 3687, RvTextColumn},
                                            {5349, 3688, RvAmountColumn, 7081},
                                            {5350, 3689, RvAmountColumn, 7082},
                                            {5351, 3690, RvAmountColumn, 7083},
                                            {5352, 3691, RvAmountColumn},
                                            {5354, 3692, RvAmountColumn, 7084},
                                            {5355, 3693, RvAmountColumn, 7085},
                                            {5356, 3694, RvTextColumn},
                                            {5357, 3695, RvTextColumn},
                                            {-1, -1, 0}};
// The method text from the row's method choice and name; a lump-sum row
// clears the month, a row in the equal spreading of its last 5 % the method
// text, the life and the two lower rate texts.
inline constexpr RvMethodColumn kDeprMethod = {3673, 3674, 5341, 5337, {5341, 5342, 5344, 5345, -1}};
// The print copies and e-filing items of the lines.
inline constexpr int kDeprLineItems[] = {5333, 5353, 5359, 5360, 5361, 5362, -1};
inline constexpr RvPageLines kDeprLines = {kDeprColumns, 7, 5330, 5331, 5358, &kDeprMethod, nullptr, kDeprLineItems};

RV_ITEM(CRvKUSF_020_Genka_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 5363,
        (3662, 3663, 3664, 3665, 3666, 3667, 3669, 3670, 3671, 3672, 3673, 3674, 3676, 3678, 3679, 3677, 3683, 3686,
         3687, 3688, 3689, 3690, 3691, 3692, 3693, 3694, 3695, 5330, 7081, 7082, 7083, 7084, 7085, 3673, 3668, 10, 3671,
         3669, 168),
        kDeprLines);

// The printed copies of the quantity and the business-use ratio.
RV_ITEM(CRvKUSF_020_21020_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5333, (5332));
RV_ITEM(CRvKUSF_020_21140_Prn, CRvCopy<CRvRows<CIDCalcNumber>>, 5353, (5352));

// The e-filing texts of the asset name (trimmed) and of the two remark lines
// (joined), and whether they are longer than e-filing takes (16 and 15).
RV_ITEM(CRvKUSF_020_Genka_M01_I001_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 5359, (5331), RvETax::Trim);
RV_ITEM(CRvKUSF_020_Genka_M01_I001_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 5360, (5359));
RV_ITEM(CRvKUSF_020_Genka_M01_I002_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 5361, (5356, 5357), RvETax::Join);
RV_ITEM(CRvKUSF_020_Genka_M01_I002_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 5362, (5361));

// --- rent paid --------------------------------------------------------------------------------------------
// The marks and e-filing items of a rent-paid row have the rows of the first
// item they read, so that every row of the table has them.

// A mark of a rent-paid row: TRUE while the row's amount holds a value (0
// included), else FALSE.
class CRvKUSF_020_RentMark : public CRvFlagOf<CRvRows<CIDCalcBOOL>> {
protected:
    CRvKUSF_020_RentMark(const CRvIdMap& map, int id, const int* reads) : CRvFlagOf(map, id, reads, RvTest::NotEmpty)
    {
        ArraySizeCopyIDEntry(Id(reads[0]));
    }
};

class CRvKUSF_020_21334 : public CRvKUSF_020_RentMark {
public:
    static constexpr int kId = 5376;
    static constexpr int kReads[] = {5378, -1};
    explicit CRvKUSF_020_21334(const CRvIdMap& map = kRvSameIds) : CRvKUSF_020_RentMark(map, kId, kReads) {}
};

class CRvKUSF_020_21336 : public CRvKUSF_020_RentMark {
public:
    static constexpr int kId = 5377;
    static constexpr int kReads[] = {5379, -1};
    explicit CRvKUSF_020_21336(const CRvIdMap& map = kRvSameIds) : CRvKUSF_020_RentMark(map, kId, kReads) {}
};

// The leased property's two lines joined, as e-filing measures them.
class CRvKUSF_020_M02_I001_eTaxVal : public CRvETaxText<CRvRows<CIDCalcString>> {
public:
    static constexpr int kId = 5382;
    static constexpr int kReads[] = {5374, 5375, -1};
    explicit CRvKUSF_020_M02_I001_eTaxVal(const CRvIdMap& map = kRvSameIds)
        : CRvETaxText(map, kId, kReads, RvETax::Join)
    {
        ArraySizeCopyIDEntry(Id(5374));
    }
};

// TRUE while the joined text is longer than e-filing takes (14).
class CRvKUSF_020_M02_I001_IsError : public CRvETaxTooLong<CRvRows<CIDCalcBOOL>> {
public:
    static constexpr int kId = 5383;
    static constexpr int kReads[] = {5382, -1};
    explicit CRvKUSF_020_M02_I001_IsError(const CRvIdMap& map = kRvSameIds) : CRvETaxTooLong(map, kId, kReads)
    {
        ArraySizeCopyIDEntry(Id(5382));
    }
};

// --- the submitted copy page ----------------------------------------------------------------------------

RV_ITEM(CRvKUSF_02P_21650_Prn, CRvGatedCopy<CIDCalcString>, 5406, (576, 20));

}  // namespace

// The single inputs with their digits; the inputs of the depreciation lines
// with their digits and the era of acquisition (its one-kanji name); the
// repair rows' date group over its era (the two-kanji name), year, month and
// day; the row numbers of the tables.
RV_MAKE(5321, CCmxIDInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(5326, CCmxIDInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(5332, CCmxIDGrowInputZeroNum, 6, 2, 1, 0, 1, 0, 0)
RV_MAKE(5335, CCmxIDGrowInputGengo, 1)
RV_MAKE(5336, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5337, CCmxIDGrowInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(5352, CCmxIDGrowInputZeroNum, 3, 1, 1, 0, 1, 0, 0)
RV_MAKE(5389, CCmxIDGrowGroupDate, RV_ID(5390), RV_ID(5391), RV_ID(5392), RV_ID(5393))
RV_MAKE(5390, CCmxIDGrowInputGengo, 0)
RV_MAKE(5371, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5384, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5396, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5402, CCmxIDGrowAutoNumber, 0)
RV_MAKE(5404, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUSF/KUSF_020.items.inc"
