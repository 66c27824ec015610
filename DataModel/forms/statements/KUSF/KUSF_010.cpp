// The white real-estate statement, page 1 ("収支内訳書(不動産所得用)"),
// statement kind 130: the header and print items, the revenue from the normal
// rental rows, the expenses (depreciation, rent paid, interest and repairs
// from page 2), the difference, the family-employee deduction and the income
// amount with its two boxes, the salary breakdown, the ten printed lines of
// the rental rows and the two printed lines of the family employees.
//
// The rental rows (3800 to 3838) and the white rental separate sheet (7200
// to 7216) that the view reads belong to the real-estate statement's rows and
// sheets; the page only reads them by ID.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// --- header, print items and the accounting period ----------------------------------------------

RV_ITEM(CRvKUSF_010_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 5193, (561, 12));
RV_ITEM(CRvKUSF_010_00010_PrnStr, CRvFormat<CIDCalcString>, 5194, (5193), "%02d");
RV_ITEM(CRvKUSF_010_00020, CRvCopy<CIDInputCalcString>, 5195, (29));
RV_ITEM(CRvKUSF_010_00030, CRvCopy<CIDInputCalcString>, 5196, (30));
RV_ITEM(CRvKUSF_010_00060, CRvCopy<CIDInputCalcString>, 5197, (44));
RV_ITEM(CRvKUSF_010_00120, CRvCopy<CIDInputCalcString>, 5198, (3));
RV_ITEM(CRvKUSF_010_00120_Prn, CRvGatedCopy<CIDCalcString>, 5199, (562, 5198));
RV_ITEM(CRvKUSF_010_00130, CRvCopy<CIDInputCalcString>, 5200, (4));
RV_ITEM(CRvKUSF_010_00130_Prn, CRvGatedCopy<CIDCalcString>, 5201, (563, 5200));
RV_ITEM(CRvKUSF_010_00140, CRvCopy<CIDInputCalcString>, 5202, (37));
RV_ITEM(CRvKUSF_010_00210, CRvCopy<CIDCalcString>, 5203, (182));
RV_ITEM(CRvKUSF_010_00220_Prn, CRvGatedCopy<CIDCalcString>, 5204, (564, 20));
RV_ITEM(CRvKUSF_010_00322, CRvConst<CIDInputCalcString>, 5205, (), "1");
RV_ITEM(CRvKUSF_010_00324, CRvConst<CIDInputCalcString>, 5206, (), "1");
RV_ITEM(CRvKUSF_010_00332, CRvConst<CIDInputCalcString>, 5207, (), "12");
RV_ITEM(CRvKUSF_010_00334, CRvConst<CIDInputCalcString>, 5208, (), "31");

// --- revenue ------------------------------------------------------------------------------------------

// Rent, key money with premiums and renewal fees, and name-transfer fees with
// other revenue: the totals of the normal rental rows.
RV_ITEM(CRvKUSF_010_00340, CRvCopy<CIDInputCalcNumber>, 5210, (5237));
RV_ITEM(CRvKUSF_010_00350, CRvCopy<CIDInputCalcNumber>, 5211, (5238));
RV_ITEM(CRvKUSF_010_00360, CRvCopy<CIDInputCalcNumber>, 5212, (5239));
RV_ITEM(CRvKUSF_010_00370, CRvChain<CIDCalcNumber>, 5213, (5211, 5212), "++");
RV_ITEM(CRvKUSF_010_00380, CRvChain<CIDCalcNumber>, 5214, (5210, 5213), "++");

// --- expenses -------------------------------------------------------------------------------------------

RV_ITEM(CRvKUSF_010_00390, CRvCopy<CIDInputCalcNumber>, 5215, (5257));
// The depreciation of page 2 less the foreign used-building amount, never
// below 0 (null while both are null).
RV_ITEM(CRvKUSF_010_00400, CRvChain<CIDInputCalcNumber>, 5216, (5316, 7518), "+-", RvFloorAtZero);
// Rent paid, interest on borrowings and repairs: all rows of page 2's tables.
RV_ITEM(CRvKUSF_010_00420, CRvChain<CIDInputCalcNumber>, 5218, (5381), "S");
RV_ITEM(CRvKUSF_010_00430, CRvChain<CIDInputCalcNumber>, 5219, (5370), "S");
RV_ITEM(CRvKUSF_010_00460, CRvChain<CIDInputCalcNumber>, 5222, (5395), "S");
RV_ITEM(CRvKUSF_010_00500, CRvChain<CIDCalcNumber>, 5226, (5220, 5221, 5222, 5224, 5225), "+++++");
RV_ITEM(CRvKUSF_010_00510, CRvChain<CIDCalcNumber>, 5227, (5215, 5216, 5217, 5218, 5219, 5226), "++++++");
RV_ITEM(CRvKUSF_010_00520, CRvChain<CIDCalcNumber>, 5228, (5214, 5227), "+-");
// The family-employee deduction: the deductions of the gathered list.
RV_ITEM(CRvKUSF_010_00530, CRvChain<CIDInputCalcNumber>, 5229, (5303, 5305), "S.", RvChainPlain, kRvCalcFixed);

// --- the income amount and its boxes ----------------------------------------------------------------

// Neither the difference nor the income is floored: both may be negative.
RV_ITEM(CRvKUSF_010_D6110_Kingaku, CRvChain<CIDInputCalcNumber>, 5233, (5228, 5229), "+-");
RV_ITEM(CRvKUSF_010_00540, CRvByLabel<CIDCalcNumber>, 5231, (5233, 5234), RvLabel::WhenEmpty);
RV_ITEM(CRvKUSF_010_01020, CRvByLabel<CIDCalcNumber>, 5230, (5233, 5234), RvLabel::WhenSet);
RV_ITEM(CRvKUSF_010_01030, CRvCopy<CIDCalcString>, 5232, (5234));

// --- the salary breakdown -----------------------------------------------------------------------------

RV_ITEM(CRvKUSF_010_00820, CRvChain<CIDCalcNumber>, 5246, (5244, 5245), "++");
RV_ITEM(CRvKUSF_010_00880, CRvChain<CIDCalcNumber>, 5252, (5250, 5251), "++");
RV_ITEM(CRvKUSF_010_00900, CRvChain<CIDCalcNumber>, 5254, (5243, 5249), "++");
RV_ITEM(CRvKUSF_010_00910, CRvChain<CIDCalcNumber>, 5255, (5244, 5250), "++");
RV_ITEM(CRvKUSF_010_00920, CRvChain<CIDCalcNumber>, 5256, (5245, 5251), "++");
RV_ITEM(CRvKUSF_010_00930, CRvChain<CIDCalcNumber>, 5257, (5246, 5252), "++");
RV_ITEM(CRvKUSF_010_00940, CRvChain<CIDCalcNumber>, 5258, (5247, 5253), "++");

// --- the rental rows ------------------------------------------------------------------------------------

// A rental row counts when its attribute is code 0 ("通常明細行"); a row of
// the white separate sheet counts when the rental row it shows (7209) does.
inline constexpr RvOrdinaryRows kRentalRows = {3838, -1, 3800};
inline constexpr RvOrdinaryRows kSheetRows = {7210, 7209, 3800};

inline constexpr int kRent[] = {3819, -1};
inline constexpr int kKeyMoney[] = {3822, 3825, 3828, -1};
inline constexpr int kNameTransfer[] = {3831, -1};
inline constexpr int kDeposit[] = {3834, -1};
RV_ITEM(CRvKUSF_010_00710, CRvOrdinarySum<CIDCalcNumber>, 5237, (3838, 3800, 3819), kRentalRows, kRent);
RV_ITEM(CRvKUSF_010_00720, CRvOrdinarySum<CIDCalcNumber>, 5238, (3838, 3800, 3822, 3825, 3828), kRentalRows, kKeyMoney);
RV_ITEM(CRvKUSF_010_00750, CRvOrdinarySum<CIDCalcNumber>, 5239, (3838, 3800, 3831), kRentalRows, kNameTransfer);
RV_ITEM(CRvKUSF_010_00760, CRvOrdinarySum<CIDCalcNumber>, 5240, (3838, 3800, 3834), kRentalRows, kDeposit);

RV_ITEM(CRvKUSF_010_D6030_Sentaku, CRvInput<CIDInputNumber>, 5260, (), RvxGetAoKisaiHouhouInitValue);

inline constexpr int kChoiceCode2[] = {2, -1};
inline constexpr int kChoiceCode1Or2[] = {1, 2, -1};
RV_ITEM(CRvKUSF_010_Fudou_Up_Lock, CRvFlagOf<CIDCalcBOOL>, 5292, (5260), RvxGetAoKisaiHouhouSentaku, kChoiceCode2);
RV_ITEM(CRvKUSF_010_Fudou_LastLock, CRvFlagOf<CIDCalcBOOL>, 5293, (5260), RvxGetAoKisaiHouhouSentaku, kChoiceCode1Or2);

// The ten printed lines, each column from its member of the rental rows; on
// the "別紙合計" line the separate sheet's rent, name-transfer and deposit
// totals, and its key money, premiums and renewal fees summed over the
// sheet's normal rows; the text and date columns stay empty there.
inline constexpr RvColumn kRentalColumns[] = {{5263, 3801, RvTextColumn},
                                              {5264, 3802, RvTextColumn},
                                              {5265, 3803, RvTextColumn},
                                              {5266, 3804, RvTextColumn},
                                              {5267, 3805, RvTextColumn},
                                              {5268, 3806, RvTextColumn},
                                              {5269, 3807, RvDateColumn},
                                              {5274, 3812, RvDateColumn},
                                              {5279, 3817, RvAmountColumn},
                                              {5280, 3818, RvAmountColumn},
                                              {5281, 3819, RvAmountColumn, 7211},
                                              {5283, 3822, RvAmountColumn, 7200, true},
                                              {5285, 3825, RvAmountColumn, 7203, true},
                                              {5287, 3828, RvAmountColumn, 7206, true},
                                              {5288, 3831, RvAmountColumn, 7213},
                                              {5289, 3834, RvAmountColumn, 7214},
                                              {-1, -1, 0}};
// The date parts and the marks of the lines.
inline constexpr int kRentalLineItems[] = {5270, 5271, 5272, 5273, 5275, 5276, 5277, 5278, 5282, 5284, 5286, -1};
// Ten lines under the choice 5260; "別紙合計" and "別紙参照" in 5265; the
// source row in 5290; the key money, premiums and renewal fees of the totals
// line over the separate sheet's normal rows.
inline constexpr RvPageLines kRentalLines = {
    kRentalColumns, 10, 5260, 5265, 5290, nullptr, &kSheetRows, kRentalLineItems,
};

RV_ITEM(CRvKUSF_010_Fudou_ViewCtrl, CRvPageLines<CCmxIDCtrl>, 5291,
        (3801, 3802, 3803, 3804, 3805, 3806, 3807, 3812, 3817, 3818, 3819, 3822, 3825, 3828, 3831, 3834, 3800, 5260,
         7211, 7200, 7203, 7206, 7213, 7214, 7216, 7209, 7210),
        kRentalLines);

// A key-money, premium or renewal-fee mark of a printed line. Reads (amount,
// view control, entry-method choice): TRUE while the line's amount holds a
// value (0 included), FALSE without it, on every line under code 2 and on
// the last line under code 1, where the choice has taken the line over.
class CRvKUSF_010_FeeMark : public CRvCalc<CRvRows<CIDCalcBOOL>> {
protected:
    explicit CRvKUSF_010_FeeMark(const CRvIdMap& map) : CRvCalc(map) {}

    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        const int code = RvxGetAoKisaiHouhouSentaku(ReadAt(2), 0);
        const int row = GetIdx() < 0 ? 0 : GetIdx();
        if (code == 2 || (code == 1 && row == 9))
            return 1;
        if (!CIDObject::zGetBCDValue(ReadAt(0), row).IsNull())
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }
};

class CRvKUSF_010_00660 : public CRvKUSF_010_FeeMark {
public:
    static constexpr int kId = 5282;
    static constexpr int kReads[] = {5283, 5291, 5260, -1};
    explicit CRvKUSF_010_00660(const CRvIdMap& map = kRvSameIds) : CRvKUSF_010_FeeMark(map) { Register(kId, kReads); }
};

class CRvKUSF_010_00670 : public CRvKUSF_010_FeeMark {
public:
    static constexpr int kId = 5284;
    static constexpr int kReads[] = {5285, 5291, 5260, -1};
    explicit CRvKUSF_010_00670(const CRvIdMap& map = kRvSameIds) : CRvKUSF_010_FeeMark(map) { Register(kId, kReads); }
};

class CRvKUSF_010_00680 : public CRvKUSF_010_FeeMark {
public:
    static constexpr int kId = 5286;
    static constexpr int kReads[] = {5287, 5291, 5260, -1};
    explicit CRvKUSF_010_00680(const CRvIdMap& map = kRvSameIds) : CRvKUSF_010_FeeMark(map) { Register(kId, kReads); }
};

// --- the family employees ---------------------------------------------------------------------------

// The list gathered from the basic information: name, relation text, age,
// the fourth member and the deduction of each family employee of the white
// real-estate business.
inline constexpr RvFamilySource kFamilySources[] = {{5299, 79, 261},  {5300, 80, 262},  {5301, 86, 268},
                                                    {5302, 136, 326}, {5303, 137, 327}, {-1, -1, -1}};
inline constexpr RvFamilyList kFamily = {5304, 79, 98, 135, 333, 261, 286, 325, kFamilySources};

RV_GROUP(CRvKUSF_010_SenjushaAll_Struct, 5304, (5299, 5300, 5301, 5302, 5303));
RV_ITEM(CRvKUSF_010_SenjushaAll_Ctrl, CRvFamilyList<CCmxIDCtrl>, 5305,
        (79, 80, 86, 98, 135, 136, 137, 261, 262, 268, 286, 325, 326, 327, 333), kFamily);

// The two printed lines: from the third person on, the second line's name
// reads "その他%d名" with the persons from that line on, its other columns
// stay empty.
RV_ITEM(CRvKUSF_010_00950, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 5294, (5299, 5305), 2, RvFamilyColumn::Others,
        kRvCalcFixed);
RV_ITEM(CRvKUSF_010_00960, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 5295, (5301, 5305), 2, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUSF_010_00970, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 5296, (5300, 5305), 2, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUSF_010_00980, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 5297, (5302, 5305), 2, RvFamilyColumn::Clear,
        kRvCalcFixed);

// TRUE while the page-line mode holds 0 (or nothing).
RV_ITEM(CRvKUSF_010_SenjushaLock, CRvFlagOf<CIDCalcBOOL>, 5262, (5261), RvTest::IsZero);

// The total of the fourth member: with the page-line mode at 0 (or null) the
// whole list, those folded into "その他%d名" included; otherwise the two
// printed lines only, rows 0 and 1, whatever further rows the lines' table
// brought along.
class CRvKUSF_010_00990 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 5259;
    static constexpr int kReads[] = {5261, 5302, 5305, 5297, -1};
    explicit CRvKUSF_010_00990(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (Num(5261).GetInt() != 0)
            m_Value = CmxSum(Id(5297), 0, 2);  // rows 0 and 1: the end is not summed
        else
            m_Value = CmxSum(Id(5302), 0, -1);
        return 1;
    }
};

// --- the submitted copy page ----------------------------------------------------------------------

RV_ITEM(CRvKUSF_01P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 5307, (567, 12));
RV_ITEM(CRvKUSF_01P_00010_PrnStr, CRvFormat<CIDCalcString>, 5308, (5307), "%02d");
RV_ITEM(CRvKUSF_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 5309, (568, 5198));
RV_ITEM(CRvKUSF_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 5310, (569, 5200));
RV_ITEM(CRvKUSF_01P_00220_Prn, CRvGatedCopy<CIDCalcString>, 5311, (570, 20));

}  // namespace

// The page-line mode starts at 0; the date groups of the printed lines over
// their era (its one-kanji name), year, month and day; the list's row number.
RV_MAKE(5261, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(5269, CCmxIDGrowGroupDate, RV_ID(5270), RV_ID(5271), RV_ID(5272), RV_ID(5273))
RV_MAKE(5270, CCmxIDGrowInputGengo, 1)
RV_MAKE(5274, CCmxIDGrowGroupDate, RV_ID(5275), RV_ID(5276), RV_ID(5277), RV_ID(5278))
RV_MAKE(5275, CCmxIDGrowInputGengo, 1)
RV_MAKE(5298, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUSF/KUSF_010.items.inc"
