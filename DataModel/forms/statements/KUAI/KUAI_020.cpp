// Page 2 of the blue statement for business income: the header, the monthly
// sales and purchases, the bad-debt reserve, the wage rows, the family
// employees, the blue special deduction and the rent rows, with the header
// items of the submitted copy (KUAI_02P).
//
// The rows of the wage, rent and printed family tables come with the loading
// of the statement's tables; the items work on whatever rows exist. The
// gathered family rows (4073) are rebuilt from the basic information.
//
// The other-income statement is the same page (the offset copy KUAI_S_020
// below), with its own print options, doctors' attachment items and the
// basic information's family-employee flag and amounts for other income.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "idlib/CmxIDFunctions.h"

RV_OFFSET_COPY(KUAI_S_020, CRvKUAI_, CRvKUAI_S_,
               RV_SHIFT(103, 108, 6) RV_SHIFT(293, 298, 6) RV_SHIFT(393, 402, 36) RV_SHIFT(3875, 4080, 2348)
                   RV_SHIFT(5986, 6063, 157),
               RV_MOVE(3965, 6314) RV_MOVE(3966, 6315) RV_MOVE(3967, 6313),
               RV_LEAVE_OUT(CRvKUAI_020_21560, CRvKUAI_020_21580, CRvKUAI_S_020_21560, CRvKUAI_S_020_21580));

namespace {

// --- header -----------------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_020_20015_Prn, CRvGatedCopy<CIDCalcNumber>, 3965, (393, 12));
RV_ITEM(CRvKUAI_020_20015_PrnStr, CRvFormat<CIDCalcString>, 3966, (3965), "%02d");
RV_ITEM(CRvKUAI_020_20125, CRvCopy<CIDCalcString>, 3967, (3883));
RV_ITEM(CRvKUAI_020_20125_Prn, CRvGatedCopy<CIDCalcString>, 3968, (394, 3967));
RV_ITEM(CRvKUAI_020_20135, CRvCopy<CIDCalcString>, 3969, (3885));
RV_ITEM(CRvKUAI_020_20135_Prn, CRvGatedCopy<CIDCalcString>, 3970, (395, 3969));
RV_ITEM(CRvKUAI_020_20225_Prn, CRvGatedCopy<CIDCalcString>, 3971, (396, 20));

// --- monthly sales and purchases ------------------------------------------------------------------

// The twelve months and the two further sales amounts.
RV_ITEM(CRvKUAI_020_21030, CRvChain<CIDCalcNumber>, 3987,
        (3973, 3974, 3975, 3976, 3977, 3978, 3979, 3980, 3981, 3982, 3983, 3984, 3985, 3986), "++++++++++++++");
RV_ITEM(CRvKUAI_020_21160, CRvChain<CIDCalcNumber>, 4001,
        (3989, 3990, 3991, 3992, 3993, 3994, 3995, 3996, 3997, 3998, 3999, 4000), "++++++++++++");

// --- bad-debt reserve -------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_020_21190_Sentaku, CRvInput<CIDInputNumber>, 4006, (), RvxGetKasidaoreInitValue);
RV_ITEM(CRvKUAI_020_21190_List, CRvListText<CRvRows<CIDCalcString>>, 4005, (), RvxGetKasidaoreString);
RV_ITEM(CRvKUAI_020_21200, CRvCopy<CIDInputCalcNumber>, 4008, (4007));
RV_ITEM(CRvKUAI_020_21210, CRvChain<CIDCalcNumber>, 4009, (4003, 4008), "++");

// The limit: the base amount times the rate of the chosen position ("5.5%"
// or "3.3%"), in whole units rounded down; null without a base or a choice.
class CRvKUAI_020_21190 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 4007;
    static constexpr int kReads[] = {4004, 4006, -1};
    explicit CRvKUAI_020_21190(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD base = Num(4004);
        const int code = RvxGetKasidaoreSentaku(Id(4006), RowOf(4006));
        if (base.IsNull() || (code != 0 && code != 1))
            return 1;
        const CCmxIsValueBCD rate(code == 0 ? "5.5" : "3.3");
        m_Value = CmxRoundBCD(base * rate / CCmxIsValueBCD("100"), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// --- wages ------------------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_020_21270, CRvChain<CRvRows<CIDCalcNumber>>, 4040, (4038, 4039), "++");
RV_ITEM(CRvKUAI_020_21330, CRvChain<CIDCalcNumber>, 4014, (4012, 4013), "++");
// The column sums over the wage rows, each with the further line's value.
RV_ITEM(CRvKUAI_020_21350, CRvChain<CIDCalcNumber>, 4016, (4037, 4011), "S+");
RV_ITEM(CRvKUAI_020_21360, CRvChain<CIDCalcNumber>, 4017, (4038, 4012), "S+");
RV_ITEM(CRvKUAI_020_21370, CRvChain<CIDCalcNumber>, 4018, (4039, 4013), "S+");
RV_ITEM(CRvKUAI_020_21380, CRvChain<CIDCalcNumber>, 4019, (4040, 4014), "S+");
RV_ITEM(CRvKUAI_020_21390, CRvChain<CIDCalcNumber>, 4020, (4041, 4015), "S+");

// --- family employees -------------------------------------------------------------------------------

// The gathered rows: from the spouse (row 0) and each dependant's row.
inline constexpr RvFamilySource kFamilySources[] = {{4065, 79, 261},  {4066, 80, 262},  {4067, 86, 268},
                                                    {4068, 104, 294}, {4069, 105, 295}, {4070, 106, 296},
                                                    {4072, 108, 298}, {-1, -1, -1}};
inline constexpr RvFamilyList kFamily = {4073, 79, 98, 103, 333, 261, 286, 293, kFamilySources};

RV_GROUP(CRvKUAI_020_SenjushaAll_Struct, 4073, (4065, 4066, 4067, 4068, 4069, 4070, 4071, 4072));
RV_ITEM(CRvKUAI_020_SenjushaAll_Ctrl, CRvFamilyList<CCmxIDCtrl>, 4074,
        (79, 80, 86, 98, 103, 104, 105, 106, 108, 261, 262, 268, 286, 293, 294, 295, 296, 298, 333), kFamily);
RV_ITEM(CRvKUAI_020_SenjushaAll_Sum, CRvChain<CRvRows<CIDCalcNumber>>, 4071, (4069, 4070, 4074), "++.");

// The four printed lines; with five or more persons the last line stands for
// the persons from the fourth on.
RV_ITEM(CRvKUAI_020_21400, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 4043, (4065, 4074), 4, RvFamilyColumn::Others,
        kRvCalcFixed);
RV_ITEM(CRvKUAI_020_21410, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 4044, (4066, 4074), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAI_020_21420, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4045, (4067, 4074), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAI_020_21430, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4046, (4068, 4074), 4, RvFamilyColumn::Clear,
        kRvCalcFixed);
RV_ITEM(CRvKUAI_020_21440, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4047, (4069, 4074), 4, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAI_020_21450, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4048, (4070, 4074), 4, RvFamilyColumn::SumRest,
        kRvCalcFixed);
RV_ITEM(CRvKUAI_020_21460, CRvChain<CRvRows<CIDCalcNumber>>, 4049, (4047, 4048), "++");
RV_ITEM(CRvKUAI_020_21470, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 4050, (4072, 4074), 4, RvFamilyColumn::SumRest,
        kRvCalcFixed);

// The totals of the printed columns.
RV_ITEM(CRvKUAI_020_21490, CRvRowSum, 4022, (4047));
RV_ITEM(CRvKUAI_020_21500, CRvRowSum, 4023, (4048));
RV_ITEM(CRvKUAI_020_21510, CRvRowSum, 4024, (4049));
RV_ITEM(CRvKUAI_020_21520, CRvRowSum, 4025, (4050));
RV_ITEM(CRvKUAI_020_SenjushaLock, CRvFlagOf<CIDCalcBOOL>, 4034, (4033), RvTest::IsZero);

// The total of the number column: over the gathered rows (4068) while the
// switch 4033 is 0 or null, over the printed lines (4046) otherwise, which
// leaves out the persons from the fourth on when there are five or more.
class CRvKUAI_020_21480 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 4021;
    static constexpr int kReads[] = {4033, 4068, 4074, 4046, -1};
    explicit CRvKUAI_020_21480(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD choice = Num(4033);
        const bool printed = !choice.IsNull() && CmxRoundBCD(choice, 0, CMX_ROUND_DOWN) != CCmxIsValueBCD(0);
        m_Value = CmxSum(Id(printed ? 4046 : 4068), 0, -1);
        return 1;
    }
};

// --- blue special deduction -------------------------------------------------------------------------

// Which choices of the deduction list (RvxGetAoiroTokubetuKoujyoValue) a
// line of the deduction serves.
enum class RvKuaiDeductionLine {
    Large,  // 650,000 (code 1) and 550,000 (code 2)
    Small,  // 100,000 (code 3)
};

// The chosen amount when the line serves the code; null otherwise.
CCmxIsValueBCD ChosenAmount(RvKuaiDeductionLine line, int code)
{
    if (line == RvKuaiDeductionLine::Large && code == 1)
        return CCmxIsValueBCD("650000");
    if (line == RvKuaiDeductionLine::Large && code == 2)
        return CCmxIsValueBCD("550000");
    if (line == RvKuaiDeductionLine::Small && code == 3)
        return CCmxIsValueBCD("100000");
    return CCmxIsValueBCD();
}

// Reads (choice, real-estate income): the part of the chosen amount that the
// real-estate statement uses up, the smaller of the amount and that income
// (RvxGetSmalKingaku); null for a choice the line does not serve. Not
// raised to 0: it is below 0 only when that income is typed over below 0.
class CRvKuaiDeductionUsed : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvKuaiDeductionUsed(const CRvIdMap& map, int id, const int* reads, RvKuaiDeductionLine line)
        : CRvCalc(map), m_Line(line)
    {
        Register(id, reads);
        SetPlusMode(0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = ChosenAmount(m_Line, RvxGetAoiroTokubetuKoujyoValue(ReadAt(0), 0));
        if (!amount.IsNull())
            m_Value = RvxGetSmalKingaku(amount, GetBCDValue(ReadAt(1)));
        return 1;
    }
    RvKuaiDeductionLine m_Line;
};

// Reads (choice, this statement's income, part used, then the deductions of
// the statements before this one): the deduction of this statement, what the
// real-estate statement and those statements leave of the chosen amount,
// limited by this statement's income (RvxGetSmalKingaku); below 0 it is 0;
// null for a choice the line does not serve. The chosen amount is one limit
// for all the statements together, taken in a fixed order: real estate,
// business, other income (this page's copy), agriculture; a null deduction
// before this one counts 0.
class CRvKuaiDeductionTaken : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvKuaiDeductionTaken(const CRvIdMap& map, int id, const int* reads, RvKuaiDeductionLine line)
        : CRvCalc(map), m_Line(line)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = ChosenAmount(m_Line, RvxGetAoiroTokubetuKoujyoValue(ReadAt(0), 0));
        if (amount.IsNull())
            return 1;
        CCmxIsValueBCD left = amount - GetBCDValue(ReadAt(2));
        for (int i = 3; i < ReadCount(); ++i)
            left -= GetBCDValue(ReadAt(i));
        CCmxIsValueBCD taken = RvxGetSmalKingaku(left, GetBCDValue(ReadAt(1)));
        if (!taken.IsNull() && taken < CCmxIsValueBCD(0))
            taken = CCmxIsValueBCD(0);
        m_Value = taken;
        return 1;
    }
    RvKuaiDeductionLine m_Line;
};

// The real-estate statement's income before its deduction, never negative.
RV_ITEM(CRvKUAI_020_21530, CRvChain<CIDInputCalcNumber>, 4026, (4317), "+", RvFloorAtZero);
RV_ITEM(CRvKUAI_020_21550, CRvKuaiDeductionUsed, 4029, (4028, 4026), RvKuaiDeductionLine::Large);
RV_ITEM(CRvKUAI_020_21560, CRvKuaiDeductionTaken, 4030, (4028, 4027, 4029), RvKuaiDeductionLine::Large);
RV_ITEM(CRvKUAI_020_21570, CRvKuaiDeductionUsed, 4031, (4028, 4026), RvKuaiDeductionLine::Small);
RV_ITEM(CRvKUAI_020_21580, CRvKuaiDeductionTaken, 4032, (4028, 4027, 4031), RvKuaiDeductionLine::Small);
// The other-income copy's two lines take what the business statement's two
// lines (4030, 4032) leave.
RV_ITEM(CRvKUAI_S_020_21560, CRvKuaiDeductionTaken, 6378, (6376, 6375, 6377, 4030, 4032),
        RvKuaiDeductionLine::Large);
RV_ITEM(CRvKUAI_S_020_21580, CRvKuaiDeductionTaken, 6380, (6376, 6375, 6379, 4030, 4032),
        RvKuaiDeductionLine::Small);

// This statement's income before the deduction (3953), never negative. With
// the doctors' special case (3956 has a value) and no loss in its difference
// (6063), the case's difference and the part of the social-insurance revenue
// (5986 + 5987) that the special-case expenses (6060) do not cover come off.
class CRvKUAI_020_21540 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 4027;
    static constexpr int kReads[] = {3956, 3953, 6063, 5986, 5987, 6060, -1};
    explicit CRvKUAI_020_21540(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD difference = NumAt(3956, 0);
        const CCmxIsValueBCD income = Num(3953);
        const CCmxIsValueBCD loss = NumAt(6063, 0);
        CCmxIsValueBCD value = income;
        if (!difference.IsNull() && !(!loss.IsNull() && loss < zero))
            value = (income - difference) - ((NumAt(5986, 0) + NumAt(5987, 0)) - NumAt(6060, 0));
        if (!value.IsNull() && value < zero)
            value = zero;
        m_Value = value;
        return 1;
    }
};

// --- rent -------------------------------------------------------------------------------------------

RV_ITEM(CRvKUAI_020_21660, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 4056, (4058), RvTest::NotEmpty);
RV_ITEM(CRvKUAI_020_21670, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 4057, (4059), RvTest::NotEmpty);
// The property's two lines as e-filing sends them, and whether they exceed
// its limit (14 characters).
RV_ITEM(CRvKUAI_020_M01_I001_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 4062, (4054, 4055), RvETax::Join);
RV_ITEM(CRvKUAI_020_M01_I001_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 4063, (4062));

// --- the submitted copy's header --------------------------------------------------------------------

RV_ITEM(CRvKUAI_02P_20015_Prn, CRvGatedCopy<CIDCalcNumber>, 4076, (399, 12));
RV_ITEM(CRvKUAI_02P_20015_PrnStr, CRvFormat<CIDCalcString>, 4077, (4076), "%02d");
RV_ITEM(CRvKUAI_02P_20125_Prn, CRvGatedCopy<CIDCalcString>, 4078, (400, 3967));
RV_ITEM(CRvKUAI_02P_20135_Prn, CRvGatedCopy<CIDCalcString>, 4079, (401, 3969));
RV_ITEM(CRvKUAI_02P_20225_Prn, CRvGatedCopy<CIDCalcString>, 4080, (402, 20));

}  // namespace

// The choices (deduction, family-employee switch) and the row numbers.
RV_MAKE(4028, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(4033, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(4042, CCmxIDAutoNumber, 0)
RV_MAKE(4051, CCmxIDAutoNumber, 0)
RV_MAKE(4064, CCmxIDAutoNumber, 0)

#include "DataModel/forms/statements/KUAI/KUAI_020.items.inc"
