// Return page 4 (2) of the loss return: the heading, three loss amounts of the
// return calculation, three rows of damaged business assets, the losses
// brought in from each of the three years before (A the third, B the second,
// C the year before) with the part deducted this year and the part carried
// on, the total income after those deductions, the casualty loss carried on
// and the flag that closes the page while the disaster-loss annexes are
// filed (its disable items are in SISC_420_Disable.cpp).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/forms/returns/SISC/RvSISCLossRows.h"
#include "DataModel/helpers/choices/RvInitialValues.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// --- heading ---------------------------------------------------------------------------------------

RV_ITEM(CRvSISC_420_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 10067, (782, 12));
RV_ITEM(CRvSISC_420_00010_PrnStr, CRvFormat<CIDCalcString>, 10068, (10067), "%02d");
RV_ITEM(CRvSISC_420_00020, CRvCopy<CIDCalcString>, 10069, (8903));
RV_ITEM(CRvSISC_420_00020_Prn, CRvGatedCopy<CIDCalcString>, 10070, (783, 10069));
RV_ITEM(CRvSISC_420_00030_Prn, CRvGatedCopy<CIDCalcString>, 10071, (784, 20));

// --- the return calculation's losses and the damaged business assets -----------------------------

RV_ITEM(CRvSISC_420_00040, CRvCopy<CIDInputCalcNumber>, 10072, (7762));
// Each damage row's net amount: its first amount less its second, no bound.
RV_ITEM(CRvSISC_420_00120, CRvChain<CIDCalcNumber>, 10084, (10082, 10083), "+-");
RV_ITEM(CRvSISC_420_00180, CRvChain<CIDCalcNumber>, 10094, (10092, 10093), "+-");
RV_ITEM(CRvSISC_420_00240, CRvChain<CIDCalcNumber>, 10104, (10102, 10103), "+-");
RV_ITEM(CRvSISC_420_00250, CRvCopy<CIDInputCalcNumber>, 10105, (7764));
RV_ITEM(CRvSISC_420_00260, CRvCopy<CIDInputCalcNumber>, 10106, (7763));

// --- the three years before and their losses ---------------------------------------------------------

RV_ITEM(CRvSISC_420_0027X, CRvYearBefore<CCmxIDCalcGroupDate>, 10107, (10), 3, 10108, 10109, 10110, 10111);
RV_ITEM(CRvSISC_420_0044X, CRvYearBefore<CCmxIDCalcGroupDate>, 10127, (10), 2, 10128, 10129, 10130, 10131);
RV_ITEM(CRvSISC_420_0068X, CRvYearBefore<CCmxIDCalcGroupDate>, 10154, (10), 1, 10155, 10156, 10157, 10158);

// The printed era year of each year, read through the disable item of its
// year part.
RV_ITEM(CRvSISC_420_0027X_Yy_Prn, CRvGatedCopy<CIDCalcNumber>, 10112, (785, 10231));
RV_ITEM(CRvSISC_420_0044X_Yy_Prn, CRvGatedCopy<CIDCalcNumber>, 10132, (785, 10246));
RV_ITEM(CRvSISC_420_0068X_Yy_Prn, CRvGatedCopy<CIDCalcNumber>, 10159, (785, 10268));

// Deducted this year: reads (control, remainder, brought-in loss); carried
// on: reads (brought-in loss, deducted part).

RV_ITEM(CRvSISC_420_00300, CRvSISCLossDeducted, 10114, (3423, 3524, 10113), 2, 1);
RV_ITEM(CRvSISC_420_00320, CRvSISCLossDeducted, 10116, (3423, 3525, 10115), 2, 1);
RV_ITEM(CRvSISC_420_00350, CRvSISCLossDeducted, 10118, (3424, 3526, 10117), 2, 1);
RV_ITEM(CRvSISC_420_00370, CRvSISCLossDeducted, 10120, (3424, 3527, 10119), 2, 1);
RV_ITEM(CRvSISC_420_00390, CRvSISCLossDeducted, 10122, (3424, 3528, 10121), 2, 1);
RV_ITEM(CRvSISC_420_00410, CRvSISCLossDeducted, 10124, (3425, 3529, 10123), 2, 1);
RV_ITEM(CRvSISC_420_00430, CRvSISCLossDeducted, 10126, (3426, 3530, 10125), 2, 1);

RV_ITEM(CRvSISC_420_00470, CRvSISCLossDeducted, 10134, (3456, 3548, 10133), 2, 1);
RV_ITEM(CRvSISC_420_00480, CRvSISCLossCarried, 10135, (10133, 10134));
RV_ITEM(CRvSISC_420_00500, CRvSISCLossDeducted, 10137, (3456, 3549, 10136), 2, 1);
RV_ITEM(CRvSISC_420_00510, CRvSISCLossCarried, 10138, (10136, 10137));
RV_ITEM(CRvSISC_420_00540, CRvSISCLossDeducted, 10140, (3457, 3550, 10139), 2, 1);
RV_ITEM(CRvSISC_420_00550, CRvSISCLossCarried, 10141, (10139, 10140));
RV_ITEM(CRvSISC_420_00570, CRvSISCLossDeducted, 10143, (3457, 3551, 10142), 2, 1);
RV_ITEM(CRvSISC_420_00580, CRvSISCLossCarried, 10144, (10142, 10143));
RV_ITEM(CRvSISC_420_00600, CRvSISCLossDeducted, 10146, (3457, 3552, 10145), 2, 1);
RV_ITEM(CRvSISC_420_00610, CRvSISCLossCarried, 10147, (10145, 10146));
RV_ITEM(CRvSISC_420_00630, CRvSISCLossDeducted, 10149, (3458, 3553, 10148), 2, 1);
RV_ITEM(CRvSISC_420_00640, CRvSISCLossCarried, 10150, (10148, 10149));
RV_ITEM(CRvSISC_420_00660, CRvSISCLossDeducted, 10152, (3459, 3554, 10151), 2, 1);
RV_ITEM(CRvSISC_420_00670, CRvSISCLossCarried, 10153, (10151, 10152));

RV_ITEM(CRvSISC_420_00710, CRvSISCLossDeducted, 10161, (3489, 3577, 10160), 2, 1);
RV_ITEM(CRvSISC_420_00720, CRvSISCLossCarried, 10162, (10160, 10161));
RV_ITEM(CRvSISC_420_00740, CRvSISCLossDeducted, 10164, (3489, 3578, 10163), 2, 1);
RV_ITEM(CRvSISC_420_00750, CRvSISCLossCarried, 10165, (10163, 10164));
RV_ITEM(CRvSISC_420_00780, CRvSISCLossDeducted, 10167, (3490, 3579, 10166), 2, 1);
RV_ITEM(CRvSISC_420_00790, CRvSISCLossCarried, 10168, (10166, 10167));
RV_ITEM(CRvSISC_420_00810, CRvSISCLossDeducted, 10170, (3490, 3580, 10169), 2, 1);
RV_ITEM(CRvSISC_420_00820, CRvSISCLossCarried, 10171, (10169, 10170));
RV_ITEM(CRvSISC_420_00840, CRvSISCLossDeducted, 10173, (3490, 3581, 10172), 2, 1);
RV_ITEM(CRvSISC_420_00850, CRvSISCLossCarried, 10174, (10172, 10173));
RV_ITEM(CRvSISC_420_00870, CRvSISCLossDeducted, 10176, (3491, 3582, 10175), 2, 1);
RV_ITEM(CRvSISC_420_00880, CRvSISCLossCarried, 10177, (10175, 10176));
RV_ITEM(CRvSISC_420_00900, CRvSISCLossDeducted, 10179, (3492, 3583, 10178), 2, 1);
RV_ITEM(CRvSISC_420_00910, CRvSISCLossCarried, 10180, (10178, 10179));

// --- the amounts of the futures and share annexes ------------------------------------------------------

// While the futures annex (sheet kind 430) is selected, by the sign of its
// year's income (12605, row 0): the annex's figure for an income of 0 or
// more, the one for a loss (or 0 when none is named), nothing for no income.
// Reads (375, 371, income, figure when not negative [, figure when negative]).
class CRvSISC420Futures : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISC420Futures(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(430) == 0)
            return 1;
        const CCmxIsValueBCD income = CIDObject::zGetBCDValue(ReadAt(2), 0);
        if (income.IsNull())
            return 1;
        if (income >= CCmxIsValueBCD(0))
            m_Value = CIDObject::zGetBCDValue(ReadAt(3), 0);
        else
            m_Value = ReadCount() > 4 ? CIDObject::zGetBCDValue(ReadAt(4), 0) : CCmxIsValueBCD("0");
        return 1;
    }
};

RV_ITEM(CRvSISC_420_00914, CRvSISC420Futures, 10183, (375, 371, 12605, 12634));
RV_ITEM(CRvSISC_420_01010, CRvSISC420Futures, 10191, (375, 371, 12605, 12635, 12636));

// The share-transfer loss carried on: the annex of sheet kind 320 while it is
// selected, else that of kind 310, else nothing.
class CRvSISC_420_01000 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10190;
    static constexpr int kReads[] = {12426, 12080, 375, 371, -1};
    explicit CRvSISC_420_01000(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(320) == 1)
            m_Value = Num(12426);
        else if (RvAxChkSinkokusyoKubun(310) == 1)
            m_Value = Num(12080);
        else
            m_Value = CCmxIsValueBCD();
        return 1;
    }
};

// --- the total income after the carried losses ---------------------------------------------------------

#define RV_READS_DEDUCTED                                                                                           \
    10114, 10116, 10118, 10120, 10122, 10124, 10126, 10134, 10137, 10140, 10143, 10146, 10149, 10152, 10161, 10164, \
        10167, 10170, 10173, 10176, 10179

// The incomes of page 4 (1) (negative ones counting as 0), less the 21
// deducted parts, the share annex's deductions (kind 320 before 310) and the
// futures loss of the dialog data. No bound: the result may be negative; a
// result of exactly 0 is empty.
class CRvSISC_420_00920 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10184;
    static constexpr int kReads[] = {
        375,   371,   9889,  9904,  9905,  9935,  9937,  9943,  9945, 9999, RV_READS_DEDUCTED, 12383, 12389, 12395,
        12402, 12409, 12416, 12059, 12065, 12072, 12079, 12425, 3223, -1};
    explicit CRvSISC_420_00920(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Income() - Sum(kDeducted) - SharesDeducted() - SharesOfDividends() - Num(3223);
        if (m_Value == CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD();
        return 1;
    }

private:
    static constexpr int kDeducted[] = {RV_READS_DEDUCTED, -1};
    static constexpr int kShares320[] = {12383, 12389, 12395, 12402, 12409, 12416, -1};
    static constexpr int kShares310[] = {12059, 12065, 12072, -1};

    CCmxIsValueBCD Income()
    {
        const CCmxIsValueBCD longTerm = Num(9904).IsNull() ? Num(9905) : Num(9904);
        const CCmxIsValueBCD parts[] = {Num(9889), longTerm, Num(9935), Num(9937), Num(9943), Num(9945), Num(9999)};
        CCmxIsValueBCD income;
        for (const CCmxIsValueBCD& part : parts)
            income = income + (!part.IsNull() && part < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : part);
        return income;
    }
    CCmxIsValueBCD Sum(const int* ids)
    {
        CCmxIsValueBCD sum;
        for (const int* id = ids; *id != -1; ++id)
            sum = sum + NumAt(*id, 0);
        return sum;
    }
    CCmxIsValueBCD SharesDeducted() { return Sum(RvAxChkSinkokusyoKubun(320) == 1 ? kShares320 : kShares310); }
    CCmxIsValueBCD SharesOfDividends() { return NumAt(RvAxChkSinkokusyoKubun(320) == 1 ? 12425 : 12079, 0); }
};

// --- the casualty loss ---------------------------------------------------------------------------------

// An amount below 0 raised to 0; null stays null.
CCmxIsValueBCD RvFloored(const CCmxIsValueBCD& amount)
{
    return !amount.IsNull() && amount < CCmxIsValueBCD(0) ? CCmxIsValueBCD("0") : amount;
}

// The net casualty loss of page 2 of form B is 9418 less 9419, floored.

// The first amount: the net loss less a tenth of the total income (in whole
// units, cut), or the disaster-related part above 50,000, whichever is
// larger.
class CRvSISC_420_00985_A_Kingaku : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10186;
    static constexpr int kReads[] = {10184, 9418, 9419, 9420, -1};
    explicit CRvSISC_420_00985_A_Kingaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CCmxIsValueBCD tenth = Num(10184);
        if (!tenth.IsNull())
            tenth = CmxRoundBCD(tenth * CCmxIsValueBCD("0.1"), 0, CMX_ROUND_DOWN);
        CCmxIsValueBCD disaster = Num(9420);
        if (!disaster.IsNull())
            disaster = RvFloored(disaster - CCmxIsValueBCD("50000"));
        m_Value = RvxGetLargeKingaku(RvFloored(Num(9418) - Num(9419)) - tenth, disaster);
        return 1;
    }
};

// The second amount: the total income less the amount entered beside it,
// below 0 raised to 0.
RV_ITEM(CRvSISC_420_00985_B_Kingaku, CRvChain<CIDCalcNumber>, 10188, (10184, 10187), "+-", RvFloorAtZero);

// The casualty loss carried on: the whole net loss while the total income is
// 0 or empty; else the first amount less the second, below 0 raised to 0
// (nothing without a net loss).
class CRvSISC_420_00990 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10189;
    static constexpr int kReads[] = {10184, 10186, 10188, 9418, 9419, -1};
    explicit CRvSISC_420_00990(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD net = RvFloored(Num(9418) - Num(9419));
        const CCmxIsValueBCD total = Num(10184);
        if (total.IsNull() || total == CCmxIsValueBCD(0)) {
            m_Value = net;
            return 1;
        }
        if (net.IsNull())
            return 1;
        m_Value = RvFloored(Num(10186) - Num(10188));
        return 1;
    }
};

// --- controls and flags --------------------------------------------------------------------------------

// Named by the loss-deduction items of the return; it computes nothing.
class CRvSISC_420_SasihikiRelation : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 10185;
    static constexpr int kReads[] = {-1};
    explicit CRvSISC_420_SasihikiRelation(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override { return 1; }
};

RV_ITEM(CRvSISC_420_D3650_00010, CRvInput<CIDInputBOOL>, 10192, (), RvxGetKingakuUmuInitValue);
// TRUE while the disaster-loss annexes (sheet kind 65) are selected: the
// control of the page's disable items.
RV_ITEM(CRvSISC_420_CreateFuhyou_Disable, CRvSheetLock<CIDCalcBOOL>, 10193, (375, 371), 65);

}  // namespace

// The era parts of the damage rows' dates and of the year dates.
RV_MAKE(10077, CCmxIDGroupDate, RV_ID(10078), RV_ID(10079), RV_ID(10080), RV_ID(10081))
RV_MAKE(10078, CCmxIDInputGengo, 0)
RV_MAKE(10087, CCmxIDGroupDate, RV_ID(10088), RV_ID(10089), RV_ID(10090), RV_ID(10091))
RV_MAKE(10088, CCmxIDInputGengo, 0)
RV_MAKE(10097, CCmxIDGroupDate, RV_ID(10098), RV_ID(10099), RV_ID(10100), RV_ID(10101))
RV_MAKE(10098, CCmxIDInputGengo, 0)
RV_MAKE(10108, CCmxIDInputGengo, 0)
RV_MAKE(10128, CCmxIDInputGengo, 0)
RV_MAKE(10155, CCmxIDInputGengo, 0)

#include "DataModel/forms/returns/SISC/SISC_420.items.inc"
