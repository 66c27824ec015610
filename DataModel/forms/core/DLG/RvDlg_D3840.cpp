// The spouse's income estimate (dialog D3840, items 2004 to 2036): the income
// of each kind from what the user enters by kind, the public-pension memo and
// the total. The entries are plain inputs of the kind map; the incomes are
// input or calculated, so that the user may type one over.
//
// The memo ("CM_") works out the public-pension income: A the pension revenue,
// C and D the other miscellaneous revenue and expenses, E their difference,
// Total the income of every other kind (the band of the pension deduction
// depends on it) and B the pension income by the spouse's age (item 86, 0
// when empty).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/tax/RvKyuyoSyotoku.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"

#include <vector>

namespace {

// --- the memo of the public-pension income ----------------------------------------------------

RV_ITEM(CRvDlg_D3840_CM_A, CRvCopy<CIDCalcNumber>, 2032, (2010));
RV_ITEM(CRvDlg_D3840_CM_C, CRvCopy<CIDCalcNumber>, 2034, (2011));
RV_ITEM(CRvDlg_D3840_CM_D, CRvCopy<CIDCalcNumber>, 2035, (2012));
RV_ITEM(CRvDlg_D3840_CM_E, CRvChain<CIDCalcNumber>, 2036, (2034, 2035), "+-");

// The income of the other kinds: the salary income of the salary revenue,
// the business income, the other miscellaneous income (a loss counting as
// 0), dividends, real estate, retirement and other income, in this order.
class CRvDlg_D3840_CM_Total : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 2031;
    static constexpr int kReads[] = {2005, 2009, 2036, 2018, 2021, 2024, 2028, -1};
    explicit CRvDlg_D3840_CM_Total(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetKyuyoSyotokuKingaku(Id(2005)) + Num(2009) + Num(2036).MinusToZero() + Num(2018) + Num(2021) +
                  Num(2024) + Num(2028);
        return 1;
    }
};

// The public-pension income of the pension revenue A, by the income of the
// other kinds and the spouse's age in whole years.
class CRvDlg_D3840_CM_B : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 2033;
    static constexpr int kReads[] = {2032, 2031, 86, -1};
    explicit CRvDlg_D3840_CM_B(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetKotekiNenkinZatsuShotoku(Num(2032), Num(2031), NumAt(86, 0).GetInt());
        return 1;
    }
};

// --- the incomes by kind ------------------------------------------------------------------------

RV_ITEM(CRvDlg_D3840_HaiguZatsu_Koteki_Sy, CRvCopy<CIDInputCalcNumber>, 2014, (2033));
RV_ITEM(CRvDlg_D3840_HaiguZatsu_Sonota_Sy, CRvCopy<CIDInputCalcNumber>, 2015, (2036));
RV_ITEM(CRvDlg_D3840_HaiguZatsu_Sy, CRvChain<CIDInputCalcNumber>, 2013, (2033, 2036), "++", RvFloorAtZero);
RV_ITEM(CRvDlg_D3840_HaiguJigyo_Sy, CRvChain<CIDInputCalcNumber>, 2009, (2007, 2008), "+-");
RV_ITEM(CRvDlg_D3840_HaiguFudou_Sy, CRvChain<CIDInputCalcNumber>, 2021, (2019, 2020), "+-");
RV_ITEM(CRvDlg_D3840_HaiguSonota_Sy, CRvChain<CIDInputCalcNumber>, 2028, (2025, 2027), "+-");
RV_ITEM(CRvDlg_D3840_HaiguHaito_Sy, CRvChain<CIDInputCalcNumber>, 2018, (2016, 2017), "+-", RvFloorAtZero);

// The salary income after the income-amount adjustment for salary and
// pension: when the salary income S and the pension income P (2014) are both
// set and together above 100,000, each capped at 100,000, added, less
// 100,000 is taken off S.
class CRvDlg_D3840_HaiguKyuyo_Sy : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 2006;
    static constexpr int kReads[] = {2005, 2014, -1};
    explicit CRvDlg_D3840_HaiguKyuyo_Sy(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD limit(100000);
        const CCmxIsValueBCD salary = RvxGetKyuyoSyotokuKingaku(Num(2005));
        const CCmxIsValueBCD pension = Num(2014);
        CCmxIsValueBCD adjustment;
        if (!salary.IsNull() && !pension.IsNull() && salary + pension > limit)
            adjustment = RvxGetSmalKingaku(limit, pension) + RvxGetSmalKingaku(limit, salary) - limit;
        m_Value = salary - adjustment;
        return 1;
    }
};

// Retirement income: half the revenue less the deduction, never below 0, in
// whole yen rounded down; null while both entries are empty.
class CRvDlg_D3840_HaiguTaisyo_Sy : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 2024;
    static constexpr int kReads[] = {2022, 2023, -1};
    explicit CRvDlg_D3840_HaiguTaisyo_Sy(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD revenue = Num(2022);
        const CCmxIsValueBCD deduction = Num(2023);
        m_Value = CCmxIsValueBCD();
        if (revenue.IsNull() && deduction.IsNull())
            return 1;
        m_Value = CmxRoundBCD(((revenue - deduction) / CCmxIsValueBCD(2)).MinusToZero(), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// --- the total and the dialog's group --------------------------------------------------------------

RV_ITEM(CRvDlg_D3840_HaiguKei, CRvChain<CIDCalcNumber>, 2029, (2006, 2009, 2013, 2018, 2021, 2024, 2028), "+++++++",
        RvFloorAtZero);

// The dialog's items 2004 to 2029 as one group. They are single items: the
// group has no rows of its own and makes none.
class CRvDlg_D3840_Struct : public CRvCalc<CCmxIDStruct> {
public:
    static constexpr int kId = 2030;
    static constexpr int kMembers[] = {2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012,
                                       2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021,
                                       2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, -1};
    explicit CRvDlg_D3840_Struct(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, nullptr);
        std::vector<int> members;
        for (const int* m = kMembers; *m != -1; ++m)
            members.push_back(Id(*m));
        members.push_back(-1);
        StructIDEntry(members.data());
    }
};

}  // namespace

#include "DataModel/forms/core/DLG/RvDlg_D3840.items.inc"
