// The resident tax of the tax calculation sheet (NOKA_020), first section:
// the total income on which the resident tax is levied (three parts), the
// resident-tax deductions from income (the premiums from the return's page 2
// or from the salary withholding slips, the other deductions copied from the
// return calculation), their total and the taxable total income, cut to
// thousands.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// The first part of the total income: the return calculation's 7757 less
// 7759.
RV_ITEM(CRvNOKA_020_00420, CRvChain<CIDInputCalcNumber>, 14668, (7757, 7759), "+-");

// The second part: form A's 8465; on any other form with the loss return 0
// while 9009 holds a value (null while it is empty), else a copy of 9009.
class CRvNOKA_020_00430 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14669;
    static constexpr int kReads[] = {375, 371, 5, 8465, 9009, -1};
    explicit CRvNOKA_020_00430(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaFormCode(Id(5), 0) == 0)
            m_Value = Num(8465);
        else if (RvAxChkSinkokusyoKubun(60) == 1) {
            if (!Num(9009).IsNull())
                m_Value = CCmxIsValueBCD(0);
        } else
            m_Value = Num(9009);
        return 1;
    }
};

// The third part: page 2's amount of the return form in use less the second
// part, null while that amount is empty, a negative result taken as 0.
class CRvNOKA_020_00440 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 14670;
    static constexpr int kReads[] = {5, 8806, 9466, 14669, -1};
    explicit CRvNOKA_020_00440(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD x = Num(RvNokaFormCode(Id(5), 0) == 0 ? 8806 : 9466);
        if (!x.IsNull())
            m_Value = RvxNotNullMinusValueToZero(x - Num(14669));
        return 1;
    }
};

// The total income of the resident tax: the three parts.
RV_ITEM(CRvNOKA_020_00450, CRvChain<CIDInputCalcNumber>, 14671, (14668, 14669, 14670), "+++");

// True when the premiums come from the salary withholding slips: the switch
// of the return form in use is on and the slips (sheet kind 3011) are
// selected.
bool PremiumsFromSlips(int formChoice, int switchA, int switchB)
{
    const int sw = RvNokaFormCode(formChoice, 0) == 0 ? switchA : switchB;
    return RvIsTrue(sw) == 1 && RvAxChkSinkokusyoKubun(3011) == 1;
}

// Social-insurance premiums: from the slips, each slip's premiums less its
// mutual-aid premiums, or page 2's amount of the return form in use.
class CRvNOKA_020_00540 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14683;
    static constexpr int kReads[] = {5, 8696, 9341, 375, 371, 8826, 9531, 17586, 17585, -1};
    explicit CRvNOKA_020_00540(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (PremiumsFromSlips(Id(5), Id(8826), Id(9531)))
            m_Value = CmxSum(Id(17586), 0, -1) - CmxSum(Id(17585), 0, -1);
        else
            m_Value = Num(RvNokaFormCode(Id(5), 0) == 0 ? 8696 : 9341);
        return 1;
    }
};

// Small-business mutual-aid premiums: from the slips, or page 2's amount of
// the return form in use.
class CRvNOKA_020_00550 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14684;
    static constexpr int kReads[] = {5, 8700, 9345, 375, 371, 8826, 9531, 17585, -1};
    explicit CRvNOKA_020_00550(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (PremiumsFromSlips(Id(5), Id(8826), Id(9531)))
            m_Value = CmxSum(Id(17585), 0, -1);
        else
            m_Value = Num(RvNokaFormCode(Id(5), 0) == 0 ? 8700 : 9345);
        return 1;
    }
};

// The other deductions: copies of the return calculation's resident-tax
// deductions, which the user may type over.
RV_ITEM(CRvNOKA_020_00560, CRvCopy<CIDInputCalcNumber>, 14685, (7798));
RV_ITEM(CRvNOKA_020_00570, CRvCopy<CIDInputCalcNumber>, 14686, (7797));
RV_ITEM(CRvNOKA_020_00600, CRvCopy<CIDInputCalcNumber>, 14687, (7800));
RV_ITEM(CRvNOKA_020_01550, CRvCopy<CIDInputCalcNumber>, 14688, (7801));
RV_ITEM(CRvNOKA_020_00610, CRvCopy<CIDInputCalcNumber>, 14689, (7802));
RV_ITEM(CRvNOKA_020_00620, CRvCopy<CIDInputCalcNumber>, 14690, (7803));
RV_ITEM(CRvNOKA_020_00630, CRvCopy<CIDInputCalcNumber>, 14691, (7804));
RV_ITEM(CRvNOKA_020_00640, CRvCopy<CIDInputCalcNumber>, 14692, (7807));
RV_ITEM(CRvNOKA_020_00650, CRvCopy<CIDInputCalcNumber>, 14693, (7808));
RV_ITEM(CRvNOKA_020_00660, CRvCopy<CIDInputCalcNumber>, 14694, (7821));
RV_ITEM(CRvNOKA_020_00520, CRvCopy<CIDInputCalcNumber>, 14695, (7796));
RV_ITEM(CRvNOKA_020_00530, CRvCopy<CIDInputCalcNumber>, 14696, (7799));

// The total of the deductions.
RV_ITEM(CRvNOKA_020_00670, CRvChain<CIDCalcNumber>, 14697,
        (14695, 14696, 14683, 14684, 14685, 14686, 14687, 14689, 14690, 14691, 14692, 14693, 14694, 14688),
        "++++++++++++++");

// The taxable total income: the total income less the deductions, cut to
// thousands, not below 0; null without the total income. On the loss return
// too: there the total income is what the deduction of the losses brought in
// from earlier years leaves (the return calculation's 7757), which the
// resident tax levies (Local Tax Act art. 313(8), (9) and 314-2); a year whose
// own result is a loss has a total income of 0 and so 0 here.
class CRvNOKA_020_00680 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 14698;
    static constexpr int kReads[] = {14671, 14697, -1};
    explicit CRvNOKA_020_00680(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(14671);
        if (income.IsNull())
            return 1;
        m_Value = RvxNotNullMinusValueToZero(CmxRoundBCD(income - Num(14697), 3, CMX_ROUND_DOWN));
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_ResidentIncome.items.inc"
