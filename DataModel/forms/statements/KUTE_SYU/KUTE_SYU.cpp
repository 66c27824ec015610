// The rental separate sheet ("不動産所得の収入の内訳(別紙)"): the rental rows
// that the real-estate statement has no line for, their totals over the
// ordinary rows, a mark for each one-off amount a row carries, and the page
// numbers.
//
// The sheet exists for the blue statement (these items, steered by page 2's
// entry-method choice 4386, which keeps 15 rows on the page under code 0 and
// 14 under code 1) and for the white statement (the offset copy KUTE_S_SYU,
// 1314 above, steered by 5260, which keeps 10 and 9). Under code 2 the sheet
// takes every row; without a listed choice it keeps the rows it has. The
// rental rows are the same for both.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"

RV_OFFSET_COPY(KUTE_S_SYU, CRvKUTE_SYU_, CRvKUTE_S_SYU_, RV_SHIFT(5865, 5905, 1314), ,
               RV_LEAVE_OUT(CRvKUTE_SYU_ViewCtrl));

namespace {

// --- the rows ---------------------------------------------------------------------------------------

inline constexpr RvColumn kSheetColumns[] = {
    {5865, 3801, RvTextColumn},
    {5866, 3802, RvTextColumn},
    {5867, 3803, RvTextColumn},
    {5868, 3804, RvTextColumn},
    {5869, 3805, RvTextColumn},
    {5870, 3806, RvTextColumn},
    {5871, 3807, RvDateColumn},
    {5876, 3812, RvDateColumn},
    {5881, 3817, RvAmountColumn},
    {5882, 3818, RvAmountColumn},
    {5883, 3819, RvAmountColumn},
    {5886, 3822, RvAmountColumn},
    {5889, 3825, RvAmountColumn},
    {5892, 3828, RvAmountColumn},
    {5893, 3831, RvAmountColumn},
    {5894, 3834, RvAmountColumn},
    {-1, -1, 0},
};
inline constexpr RvSheetRows kBlueSheet = {kSheetColumns, 3838, 5896, 4386, {15, 14, -1}, 5895};

RV_GROUP(CRvKUTE_SYU_FudousanStruct, 5896,
         (5865, 5866, 5867, 5868, 5869, 5870, 5871, 5876, 5881, 5882, 5883, 5884, 5885, 5886, 5887, 5888, 5889, 5890,
          5891, 5892, 5893, 5894, 5895));
// The parts of the rows' lease dates, which the sheet prints (the era by its
// one-kanji name), are no members of the row group; they follow the rows of
// their dates.
RV_ITEM(CRvKUTE_SYU_Fudousan_5872, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 5872, (), 5871, 1);
RV_ITEM(CRvKUTE_SYU_Fudousan_5873, CRvDatePart<CRvRows<CCmxIDInputNen>>, 5873, (), 5871);
RV_ITEM(CRvKUTE_SYU_Fudousan_5874, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 5874, (), 5871);
RV_ITEM(CRvKUTE_SYU_Fudousan_5875, CRvDatePart<CRvRows<CCmxIDInputHi>>, 5875, (), 5871);
RV_ITEM(CRvKUTE_SYU_Fudousan_5877, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 5877, (), 5876, 1);
RV_ITEM(CRvKUTE_SYU_Fudousan_5878, CRvDatePart<CRvRows<CCmxIDInputNen>>, 5878, (), 5876);
RV_ITEM(CRvKUTE_SYU_Fudousan_5879, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 5879, (), 5876);
RV_ITEM(CRvKUTE_SYU_Fudousan_5880, CRvDatePart<CRvRows<CCmxIDInputHi>>, 5880, (), 5876);
RV_ITEM(CRvKUTE_SYU_ViewCtrl, CRvSheetRows<CCmxIDCtrl>, 5902,
        (3801, 3802, 3803, 3804, 3805, 3806, 3807, 3812, 3817, 3818, 3819, 3822, 3825, 3828, 3831, 3834, 3838, 4386),
        kBlueSheet);

// --- marks of the one-off amounts -------------------------------------------------------------------

// Reads (the sheet's control, amount): TRUE when the row's amount has a
// value (0 included), else FALSE.
class CRvKuteSyuMark : public CRvCalc<CRvRows<CIDCalcBOOL>> {
public:
    CRvKuteSyuMark(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(GetBCDValue(ReadAt(1)).IsNull() ? 0 : 1);
        return 1;
    }
};

RV_ITEM(CRvKUTE_SYU_00110, CRvKuteSyuMark, 5884, (5902, 5886));
RV_ITEM(CRvKUTE_SYU_00120, CRvKuteSyuMark, 5887, (5902, 5889));
RV_ITEM(CRvKUTE_SYU_00130, CRvKuteSyuMark, 5890, (5902, 5892));
// The printed check marks: TRUE, or nothing.
RV_ITEM(CRvKUTE_SYU_00110_Flg, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 5885, (5884));
RV_ITEM(CRvKUTE_SYU_00120_Flg, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 5888, (5887));
RV_ITEM(CRvKUTE_SYU_00130_Flg, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 5891, (5890));

// --- totals over the ordinary rows ------------------------------------------------------------------

// A sheet row counts when the rental row it shows (5895) is an ordinary row.
inline constexpr RvOrdinaryRows kSheetOrdinary = {5896, 5895, 3800};
inline constexpr int kAnnualRent[] = {5883, -1};
inline constexpr int kOneOffReceipts[] = {5892, 5886, 5889, -1};
inline constexpr int kNameChangeFee[] = {5893, -1};
inline constexpr int kDeposit[] = {5894, -1};
RV_ITEM(CRvKUTE_SYU_00170, CRvOrdinarySum<CIDCalcNumber>, 5897, (5896, 3800, 5895, 5883), kSheetOrdinary, kAnnualRent);
RV_ITEM(CRvKUTE_SYU_00180, CRvOrdinarySum<CIDCalcNumber>, 5898, (5896, 3800, 5895, 5892, 5886, 5889), kSheetOrdinary,
        kOneOffReceipts);
RV_ITEM(CRvKUTE_SYU_00190, CRvOrdinarySum<CIDCalcNumber>, 5899, (5896, 3800, 5895, 5893), kSheetOrdinary,
        kNameChangeFee);
RV_ITEM(CRvKUTE_SYU_00200, CRvOrdinarySum<CIDCalcNumber>, 5900, (5896, 3800, 5895, 5894), kSheetOrdinary, kDeposit);

// --- page numbers -----------------------------------------------------------------------------------

RV_ITEM(CRvKUTE_SYU_PageCtrl, CRvPageCount<CCmxIDCtrl>, 5904, (5903), 5905);
RV_ITEM(CRvKUTE_SYU_00210, CRvPageNumber<CRvRows<CIDCalcString>>, 5905, (), 5903);

}  // namespace

// The rows' lease dates.
RV_MAKE(5871, CCmxIDGrowGroupDate, RV_ID(5872), RV_ID(5873), RV_ID(5874), RV_ID(5875))
RV_MAKE(5876, CCmxIDGrowGroupDate, RV_ID(5877), RV_ID(5878), RV_ID(5879), RV_ID(5880))

#include "DataModel/forms/statements/KUTE_SYU/KUTE_SYU.items.inc"
