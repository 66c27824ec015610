// Page 2 of the blue statement for real-estate income: the grid of rental
// rows (15 lines) by the entry-method choice, the totals of the rental rows
// for page 1, the salary rows, the family employees with their summary line,
// and the header items of the taxpayer's and the submitted copy (KUAF_02P).
//
// The grid shows the first rental rows; the rows that do not fit go to the
// rental separate sheet (KUTE_SYU). Method 1 puts the sheet's totals and
// "別紙合計" in the last line, method 2 leaves only "別紙参照" in the first.
// The grid's view control gives the grid's items their 15 lines before it
// writes them; the salary rows are rows of the page's table, and the items
// work on the rows that exist. The family rows are rebuilt from the basic
// information on every change of it.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "fields/IDModeScope.h"

namespace {

// --- header -----------------------------------------------------------------------------------------

RV_ITEM(CRvKUAF_020_20015_Prn, CRvGatedCopy<CIDCalcNumber>, 4361, (465, 12));
RV_ITEM(CRvKUAF_020_20015_PrnStr, CRvFormat<CIDCalcString>, 4362, (4361), "%02d");
RV_ITEM(CRvKUAF_020_20125, CRvCopy<CIDCalcString>, 4363, (4276));
RV_ITEM(CRvKUAF_020_20125_Prn, CRvGatedCopy<CIDCalcString>, 4364, (466, 4363));
RV_ITEM(CRvKUAF_020_20135, CRvCopy<CIDCalcString>, 4365, (4278));
RV_ITEM(CRvKUAF_020_20135_Prn, CRvGatedCopy<CIDCalcString>, 4366, (467, 4365));
RV_ITEM(CRvKUAF_020_20225_Prn, CRvGatedCopy<CIDCalcString>, 4367, (468, 20));

// --- the grid of rental rows ------------------------------------------------------------------------

// The grid's columns, each from a column of the rental rows; in the total
// line of method 1 the annual rent, name-change fee and deposit take the
// separate sheet's totals, and key money, rights and renewal fees the sums
// of the sheet's columns over the sheet's ordinary rows.
inline constexpr RvOrdinaryRows kSheetOrdinary = {5896, 5895, 3800};
inline constexpr RvColumn kGridColumns[] = {
    {4330, 3801, RvTextColumn},
    {4331, 3802, RvTextColumn},
    {4332, 3803, RvTextColumn},
    {4333, 3804, RvTextColumn},
    {4334, 3805, RvTextColumn},
    {4335, 3806, RvTextColumn},
    {4336, 3807, RvDateColumn},
    {4341, 3812, RvDateColumn},
    {4346, 3817, RvAmountColumn},
    {4347, 3818, RvAmountColumn},
    {4348, 3819, RvAmountColumn, 5897},
    {4350, 3822, RvAmountColumn, 5886, true},
    {4352, 3825, RvAmountColumn, 5889, true},
    {4354, 3828, RvAmountColumn, 5892, true},
    {4355, 3831, RvAmountColumn, 5899},
    {4356, 3834, RvAmountColumn, 5900},
    {-1, -1, 0},
};
// The marks of the lines, which no column writes, get the lines too.
inline constexpr int kGridMarks[] = {4349, 4351, 4353, -1};
inline constexpr RvPageLines kGrid = {kGridColumns, 15, 4386, 4332, 4357, nullptr, &kSheetOrdinary, kGridMarks};

// The parts of the grid's lease dates, which the form prints (the era by its
// one-kanji name), follow the lines of their dates.
RV_ITEM(CRvKUAF_020_Fudou_4337, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 4337, (), 4336, 1);
RV_ITEM(CRvKUAF_020_Fudou_4338, CRvDatePart<CRvRows<CCmxIDInputNen>>, 4338, (), 4336);
RV_ITEM(CRvKUAF_020_Fudou_4339, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 4339, (), 4336);
RV_ITEM(CRvKUAF_020_Fudou_4340, CRvDatePart<CRvRows<CCmxIDInputHi>>, 4340, (), 4336);
RV_ITEM(CRvKUAF_020_Fudou_4342, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 4342, (), 4341, 1);
RV_ITEM(CRvKUAF_020_Fudou_4343, CRvDatePart<CRvRows<CCmxIDInputNen>>, 4343, (), 4341);
RV_ITEM(CRvKUAF_020_Fudou_4344, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 4344, (), 4341);
RV_ITEM(CRvKUAF_020_Fudou_4345, CRvDatePart<CRvRows<CCmxIDInputHi>>, 4345, (), 4341);

RV_ITEM(CRvKUAF_020_D6030_Sentaku, CRvInput<CIDInputNumber>, 4386, (), RvxGetAoKisaiHouhouInitValue);
RV_ITEM(CRvKUAF_020_Fudou_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 4358,
        (3801, 3802, 3803, 3804, 3805, 3806, 3807, 3812, 3817, 3818, 3819, 3822, 3825, 3828, 3831, 3834, 3800, 4386,
         5897, 5886, 5889, 5892, 5899, 5900, 5902, 5895, 5896),
        kGrid);

// The locks of the lines that the method writes: all but the last under
// method 2, the last under methods 1 and 2.
inline constexpr int kUpLockCodes[] = {2, -1};
inline constexpr int kLastLockCodes[] = {1, 2, -1};
RV_ITEM(CRvKUAF_020_Fudou_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 4359, (4386), RvxGetAoKisaiHouhouSentaku, kUpLockCodes);
RV_ITEM(CRvKUAF_020_Fudou_LastLock, CRvFlagOf<CIDCalcBOOL>, 4360, (4386), RvxGetAoKisaiHouhouSentaku, kLastLockCodes);

// The marks of the key money, rights fee and renewal fee columns.
RV_ITEM(CRvKUAF_020_20740, CRvLineMark<CRvRows<CIDCalcBOOL>>, 4349, (4386, 4350), 15);
RV_ITEM(CRvKUAF_020_20750, CRvLineMark<CRvRows<CIDCalcBOOL>>, 4351, (4386, 4352), 15);
RV_ITEM(CRvKUAF_020_20760, CRvLineMark<CRvRows<CIDCalcBOOL>>, 4353, (4386, 4354), 15);

// --- totals of the rental rows ----------------------------------------------------------------------

// Over every rental row that is an ordinary row (attribute code 0); the
// subtotal rows count in none of them.
inline constexpr RvOrdinaryRows kRentalOrdinary = {3838, -1, 3800};
inline constexpr int kAnnualRent[] = {3819, -1};
inline constexpr int kOneOffReceipts[] = {3822, 3825, 3828, -1};
inline constexpr int kNameChangeFee[] = {3831, -1};
inline constexpr int kDeposit[] = {3834, -1};
RV_ITEM(CRvKUAF_020_20790, CRvOrdinarySum<CIDCalcNumber>, 4369, (3838, 3800, 3819), kRentalOrdinary, kAnnualRent);
RV_ITEM(CRvKUAF_020_20800, CRvOrdinarySum<CIDCalcNumber>, 4370, (3838, 3800, 3822, 3825, 3828), kRentalOrdinary,
        kOneOffReceipts);
RV_ITEM(CRvKUAF_020_20830, CRvOrdinarySum<CIDCalcNumber>, 4371, (3838, 3800, 3831), kRentalOrdinary, kNameChangeFee);
RV_ITEM(CRvKUAF_020_20840, CRvOrdinarySum<CIDCalcNumber>, 4372, (3838, 3800, 3834), kRentalOrdinary, kDeposit);

// --- salaries ---------------------------------------------------------------------------------------

RV_ITEM(CRvKUAF_020_20900, CRvChain<CRvRows<CIDCalcNumber>>, 4394, (4392, 4393), "++");
RV_ITEM(CRvKUAF_020_20920, CRvRowSum, 4373, (4391));
RV_ITEM(CRvKUAF_020_20930, CRvRowSum, 4374, (4392));
RV_ITEM(CRvKUAF_020_20940, CRvRowSum, 4375, (4393));
RV_ITEM(CRvKUAF_020_20950, CRvRowSum, 4376, (4394));
RV_ITEM(CRvKUAF_020_20960, CRvRowSum, 4377, (4395));

// --- family employees -------------------------------------------------------------------------------

// The gathered rows: from the spouse (row 0) and each dependant's row, the
// persons marked for the real-estate statement (115, 305).
inline constexpr RvFamilySource kFamilySources[] = {{4397, 79, 261},  {4398, 80, 262},  {4399, 86, 268},
                                                    {4400, 116, 306}, {4401, 117, 307}, {4402, 118, 308},
                                                    {4404, 120, 310}, {-1, -1, -1}};
inline constexpr RvFamilyList kFamily = {4405, 79, 98, 115, 333, 261, 286, 305, kFamilySources};

RV_GROUP(CRvKUAF_020_SenjushaAll_Struct, 4405, (4397, 4398, 4399, 4400, 4401, 4402, 4403, 4404));
RV_ITEM(CRvKUAF_020_SenjushaAll_Ctrl, CRvFamilyList<CCmxIDCtrl>, 4406,
        (79, 80, 86, 98, 115, 116, 117, 118, 120, 261, 262, 268, 286, 305, 306, 307, 308, 310, 333), kFamily);
RV_ITEM(CRvKUAF_020_SenjushaAll_Sum, CRvChain<CRvRows<CIDCalcNumber>>, 4403, (4401, 4402, 4406), "++.");

// The summary line: one person as in the row; several as a count ("計%d名")
// with the sums of the amount columns, the relation and age left empty.
class CRvKUAF_020_20970 : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 4378;
    static constexpr int kReads[] = {4397, 4406, -1};
    explicit CRvKUAF_020_20970(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, kRvCalcFixed) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        int persons;
        {
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            persons = CIDObject::zGetArraySize(Id(4397));
        }
        if (persons == 1) {
            m_Value = TextAt(4397, 0);
        } else if (persons >= 2) {
            CString text;
            text.Format("計%d名", persons);
            m_Value = CCmxIsValueString(text);
        }
        return 1;
    }
};

RV_ITEM(CRvKUAF_020_20980, CRvFamilyLine<CIDInputCalcString>, 4379, (4398, 4406), 1, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAF_020_20990, CRvFamilyLine<CIDInputCalcNumber>, 4380, (4399, 4406), 1, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAF_020_21000, CRvFamilyLine<CIDInputCalcNumber>, 4381, (4400, 4406), 1, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAF_020_21010, CRvFamilyLine<CIDInputCalcNumber>, 4382, (4401, 4406), 1, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAF_020_21020, CRvFamilyLine<CIDInputCalcNumber>, 4383, (4402, 4406), 1, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAF_020_21030, CRvChain<CIDCalcNumber>, 4384, (4382, 4383), "++");
RV_ITEM(CRvKUAF_020_21040, CRvFamilyLine<CIDInputCalcNumber>, 4385, (4404, 4406), 1, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAF_020_SenjushaLock, CRvFlagOf<CIDCalcBOOL>, 4388, (4387), RvTest::IsZero);

// --- the submitted copy's header --------------------------------------------------------------------

RV_ITEM(CRvKUAF_02P_20015_Prn, CRvGatedCopy<CIDCalcNumber>, 4408, (471, 12));
RV_ITEM(CRvKUAF_02P_20015_PrnStr, CRvFormat<CIDCalcString>, 4409, (4408), "%02d");
RV_ITEM(CRvKUAF_02P_20125_Prn, CRvGatedCopy<CIDCalcString>, 4410, (472, 4363));
RV_ITEM(CRvKUAF_02P_20135_Prn, CRvGatedCopy<CIDCalcString>, 4411, (473, 4365));
RV_ITEM(CRvKUAF_02P_20225_Prn, CRvGatedCopy<CIDCalcString>, 4412, (474, 20));

}  // namespace

// The grid's lease dates, the family-employee switch and the salary rows'
// number.
RV_MAKE(4336, CCmxIDGrowGroupDate, RV_ID(4337), RV_ID(4338), RV_ID(4339), RV_ID(4340))
RV_MAKE(4341, CCmxIDGrowGroupDate, RV_ID(4342), RV_ID(4343), RV_ID(4344), RV_ID(4345))
RV_MAKE(4387, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(4396, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUAF/KUAF_020.items.inc"
