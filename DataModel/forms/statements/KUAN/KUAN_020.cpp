// Page 2 of the blue agricultural statement (KUAN_020, the taxpayer's copy;
// KUAN_02P, the submitted copy's header items under its own print options).
//
// The breakdowns behind page 1: the harvest tables (row groups 1 to 3) give
// the stocks of products and with the livestock table (group 4) the sales;
// group 5 the miscellaneous income; groups 6 to 9 the stocks other than
// products; the hired-labour table (group 10) with its single inputs the
// hired labour. Σx is the sum of every row of x (null when every row is
// null); a single line added to a column sum counts only when it is set.
//
// The family employees: the list control 4792 rebuilds the list 4791 from
// the spouse and the dependants of the basic information marked for this
// statement, and the printed lines 4774 to 4781 show it on four lines, the
// last of a longer list showing "その他%d名" and the sums of the rest. The
// mode 4687 says whether the total 4682 follows the list (0) or the lines.
#include "DataModel/forms/kit/RvKitControls.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// --- the header ------------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_020_20015_Prn, CRvGatedCopy<CIDCalcNumber>, 4653, (501, 12));
RV_ITEM(CRvKUAN_020_20015_PrnStr, CRvFormat<CIDCalcString>, 4654, (4653), "%02d");
RV_ITEM(CRvKUAN_020_20125, CRvCopy<CIDCalcString>, 4655, (4571));
RV_ITEM(CRvKUAN_020_20125_Prn, CRvGatedCopy<CIDCalcString>, 4656, (502, 4655));
RV_ITEM(CRvKUAN_020_20135, CRvCopy<CIDCalcString>, 4657, (4573));
RV_ITEM(CRvKUAN_020_20135_Prn, CRvGatedCopy<CIDCalcString>, 4658, (503, 4657));
RV_ITEM(CRvKUAN_020_20225_Prn, CRvGatedCopy<CIDCalcString>, 4659, (504, 20));

// --- harvest, sales and stocks -------------------------------------------------------------------

// Item 4661: the harvest total, the first two tables' column and the third's
// in hundredths (decimal division, not rounded); the user may type over it.
class CRvKUAN_020_21210 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 4661;
    static constexpr int kReads[] = {4691, 4702, 4713, -1};
    explicit CRvKUAN_020_21210(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD third = CmxSum(Id(4713), 0, -1);
        CCmxIsValueBCD hundredths;
        if (!third.IsNull())
            hundredths = third / CCmxIsValueBCD(100);
        m_Value = CmxSum(Id(4691), 0, -1) + CmxSum(Id(4702), 0, -1) + hundredths;
        return 1;
    }
};

RV_ITEM(CRvKUAN_020_21220, CRvChain<CIDCalcNumber>, 4662, (4694, 4705, 4716), "SSS");  // opening stock of products
RV_ITEM(CRvKUAN_020_21230, CRvChain<CIDCalcNumber>, 4663, (4695, 4706, 4717), "SSS");
RV_ITEM(CRvKUAN_020_21240, CRvChain<CIDCalcNumber>, 4664, (4696, 4707, 4718), "SSS");
RV_ITEM(CRvKUAN_020_21250, CRvChain<CIDCalcNumber>, 4665, (4698, 4709, 4720), "SSS");  // closing stock of products
RV_ITEM(CRvKUAN_020_21320, CRvChain<CIDCalcNumber>, 4666, (4728, 4663), "S+");         // sales
RV_ITEM(CRvKUAN_020_21330, CRvChain<CIDCalcNumber>, 4667, (4729, 4664), "S+");
RV_ITEM(CRvKUAN_020_21360, CRvRowSum, 4668, (4732));  // miscellaneous income
RV_ITEM(CRvKUAN_020_21650, CRvChain<CIDCalcNumber>, 4669, (4737, 4745, 4753, 4761), "SSSS");
RV_ITEM(CRvKUAN_020_21660, CRvChain<CIDCalcNumber>, 4670, (4740, 4748, 4756, 4764), "SSSS");

// --- hired labour ------------------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_020_21720, CRvChain<CRvRows<CIDCalcNumber>>, 4771, (4769, 4770), "++");  // per row
RV_ITEM(CRvKUAN_020_21780, CRvChain<CIDCalcNumber>, 4675, (4673, 4674), "++");
RV_ITEM(CRvKUAN_020_21800, CRvChain<CIDCalcNumber>, 4677, (4768, 4672), "S+");
RV_ITEM(CRvKUAN_020_21810, CRvChain<CIDCalcNumber>, 4678, (4769, 4673), "S+");
RV_ITEM(CRvKUAN_020_21820, CRvChain<CIDCalcNumber>, 4679, (4770, 4674), "S+");
RV_ITEM(CRvKUAN_020_21830, CRvChain<CIDCalcNumber>, 4680, (4771, 4675), "S+");  // hired labour of page 1
RV_ITEM(CRvKUAN_020_21840, CRvChain<CIDCalcNumber>, 4681, (4772, 4676), "S+");

// --- the family employees -------------------------------------------------------------------------------

// The list's members and where they come from: the spouse's items (row 0) and
// the dependant's items (the dependant's row) of the basic information.
inline constexpr RvFamilySource kFamilySources[] = {{4783, 79, 261},  {4784, 80, 262},  {4785, 86, 268},
                                                    {4786, 122, 312}, {4787, 123, 313}, {4788, 124, 314},
                                                    {4790, 126, 316}, {-1, -1, -1}};
// A spouse counts with a name (79), the relation "専従者" (98) and the
// statement's flag 121; a dependant row of 333 likewise with 261, 286 and 311.
inline constexpr RvFamilyList kFamily = {4791, 79, 98, 121, 333, 261, 286, 311, kFamilySources};

RV_GROUP(CRvKUAN_020_SenjushaAll_Struct, 4791, (4783, 4784, 4785, 4786, 4787, 4788, 4789, 4790));
RV_ITEM(CRvKUAN_020_SenjushaAll_Ctrl, CRvFamilyList<CCmxIDCtrl>, 4792,
        (79, 80, 86, 98, 121, 122, 123, 124, 126, 261, 262, 268, 286, 311, 312, 313, 314, 316, 333), kFamily);
RV_ITEM(CRvKUAN_020_SenjushaAll_Sum, CRvChain<CRvRows<CIDCalcNumber>>, 4789, (4787, 4788, 4792), "++.");

// The four printed lines: with more than four persons the last line shows
// "その他%d名" with the rest, the sums of the rest in the totalled columns and
// nothing in the others.
RV_ITEM(CRvKUAN_020_21850, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 4774, (4783, 4792), 4, RvFamilyColumn::Others,
        kRvCalcFixed);
RV_ITEM(CRvKUAN_020_21860, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 4775, (4784, 4792), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAN_020_21870, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4776, (4785, 4792), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAN_020_21880, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4777, (4786, 4792), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAN_020_21890, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4778, (4787, 4792), 4, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAN_020_21900, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4779, (4788, 4792), 4, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAN_020_21910, CRvChain<CRvRows<CIDCalcNumber>>, 4780, (4778, 4779), "++");  // per line
RV_ITEM(CRvKUAN_020_21920, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4781, (4790, 4792), 4, RvFamilyColumn::SumRest,
        kRvCalcFixed);

RV_ITEM(CRvKUAN_020_21940, CRvRowSum, 4683, (4778));
RV_ITEM(CRvKUAN_020_21950, CRvRowSum, 4684, (4779));
RV_ITEM(CRvKUAN_020_21960, CRvRowSum, 4685, (4780));  // page 1's deduction for family employees
RV_ITEM(CRvKUAN_020_21970, CRvRowSum, 4686, (4781));

// Item 4682: the family employees' total, of the list column 4786 while the
// mode 4687 is 0 (a null mode counts 0), else of the printed column 4777.
class CRvKUAN_020_21930 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 4682;
    static constexpr int kReads[] = {4687, 4786, 4792, 4777, -1};
    explicit CRvKUAN_020_21930(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD mode = Num(4687);
        const bool followsList = mode.IsNull() || CmxRoundBCD(mode, 0, CMX_ROUND_DOWN) == CCmxIsValueBCD(0);
        m_Value = CmxSum(Id(followsList ? 4786 : 4777), 0, -1);
        return 1;
    }
};

RV_ITEM(CRvKUAN_020_SenjushaLock, CRvFlagOf<CIDCalcBOOL>, 4688, (4687), RvTest::IsZero);

// --- the submitted copy -------------------------------------------------------------------------------

RV_ITEM(CRvKUAN_02P_20015_Prn, CRvGatedCopy<CIDCalcNumber>, 4794, (507, 12));
RV_ITEM(CRvKUAN_02P_20015_PrnStr, CRvFormat<CIDCalcString>, 4795, (4794), "%02d");
RV_ITEM(CRvKUAN_02P_20125_Prn, CRvGatedCopy<CIDCalcString>, 4796, (508, 4655));
RV_ITEM(CRvKUAN_02P_20135_Prn, CRvGatedCopy<CIDCalcString>, 4797, (509, 4657));
RV_ITEM(CRvKUAN_02P_20225_Prn, CRvGatedCopy<CIDCalcString>, 4798, (510, 20));

}  // namespace

// The family-employee mode (0 while the printed lines follow the list) and
// the row numbers of the tables.
RV_MAKE(4687, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(4699, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4710, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4721, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4730, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4733, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4741, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4749, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4757, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4765, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4773, CCmxIDGrowAutoNumber, 0)
RV_MAKE(4782, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/statements/KUAN/KUAN_020.items.inc"
