// The income deductions of the income tax and the dividend credit: insurance
// premiums, casualty loss, medical expenses and donations, the taxpayer's
// personal status, the spouse, the dependants and the basic deduction.
//
// The rules that the resident tax shares are those of RvSICM_DeductionRules.h;
// the lines here give them the income-tax constants and the income-tax total
// income (7625) or total income amount (7724).
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- insurance premiums ---------------------------------------------------------------------------

constexpr RvSICMLifeRule kLife{
    {"20000", "40000", "80000", "10000", "20000", "40000"},   // new contracts
    {"25000", "50000", "100000", "12500", "25000", "50000"},  // old contracts
    "40000",
    "120000",
    false,
};

constexpr RvSICMEarthquakeRule kEarthquake{
    nullptr, "50000", "50000", "10000", "20000", "5000", "15000", "50000", false,
};

RV_ITEM(CRvSICM_02030, CRvSICMLifeInsurance, 7579, (5, 8706, 8718, 8730, 8712, 8724, 9351, 9363, 9375, 9357, 9369),
        kLife);
RV_ITEM(CRvSICM_02020, CRvSICMEarthquake, 7578, (5, 9381, 9387, 8736, 8742, 375, 371, 17622, 17587), kEarthquake);

// --- casualty loss, medical expenses, donations ---------------------------------------------------

RV_ITEM(CRvSICM_02010, CRvSICMCasualtyLoss, 7577, (5, 9418, 9419, 9420, 8773, 8774, 8775, 7724), 7724);
RV_ITEM(CRvSICM_02040, CRvSICMMedical, 7582, (5, 9058, 9059, 8504, 8505, 7724, 7581), 7724);

// The choice that the statements make: 0 the medical-expense deduction, 1
// self-medication, 2 neither statement in the return. With both statements
// the dialog's choice decides, and where it leaves the choice open (0 or any
// code other than 1 and 2) the larger deduction of the two statements, the
// medical-expense statement on a tie.
class CRvSICM_02150_01 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7580;
    static constexpr int kReads[] = {375, 371, 3311, 10734, 10790, -1};
    explicit CRvSICM_02150_01(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool medical = RvAxChkSinkokusyoKubun(160) != 0;
        const bool self = RvAxChkSinkokusyoKubun(170) != 0;
        int choice = 2;
        if (medical && self) {
            const CCmxIsValueBCD dialog = NumAt(3311, 0);
            if (!dialog.IsNull() && dialog == CCmxIsValueBCD(1))
                choice = 0;
            else if (!dialog.IsNull() && dialog == CCmxIsValueBCD(2))
                choice = 1;
            else
                choice = NumAt(10734, 0) >= NumAt(10790, 0) ? 0 : 1;
        } else if (medical) {
            choice = 0;
        } else if (self) {
            choice = 1;
        }
        m_Value = CCmxIsValueBCD(choice);
        return 1;
    }
};

// The choice in force: page 2's choice (form A's while its page 2 is in the
// return, else form B's), 0 leaving it to the statements; null for a code
// that is none of 0, 1 and 2.
class CRvSICM_02150 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7581;
    static constexpr int kReads[] = {375, 371, 8503, 9057, 7580, -1};
    explicit CRvSICM_02150(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        CCmxIsValueBCD code(0);
        if (RvAxChkSinkokusyoKubun(20))
            code = NumAt(8503, 0);
        else if (RvAxChkSinkokusyoKubun(40))
            code = NumAt(9057, 0);
        if (code.IsNull())
            return 1;
        if (code == CCmxIsValueBCD(0))
            m_Value = NumAt(7580, 0);
        else if (code == CCmxIsValueBCD(1))
            m_Value = CCmxIsValueBCD(0);
        else if (code == CCmxIsValueBCD(2))
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

// The donation deduction: the donations within 40 % of the total income
// amount (raised to whole yen), less 2,000; the base stores a negative
// result as 0. An unknown return kind reads form B, as every input of the
// return form does.
class CRvSICM_02050 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 7583;
    static constexpr int kReads[] = {5, 8778, 9423, 7724, -1};
    explicit CRvSICM_02050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetPlusMode(0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD donations = Num(RvSICMFormId({8778, 9423}));
        if (donations.IsNull())
            return 1;
        CCmxIsValueBCD cap = Num(7724) * CCmxIsValueBCD("0.4");
        if (!cap.IsNull() && cap < CCmxIsValueBCD(0))
            cap = CCmxIsValueBCD(0);
        cap = RvSICMYenUp(cap);
        const CCmxIsValueBCD within = donations < cap ? donations : cap;
        m_Value = within - CCmxIsValueBCD(2000);
        return 1;
    }
};

// --- personal status ------------------------------------------------------------------------------

constexpr RvSICMPersonalRule kPersonal{
    7625, "270000", "350000", "270000", "270000", "400000", "750000", 7588, true,
};

RV_ITEM(CRvSICM_02080, CRvSICMStatus, 7584, (70, 73, 7625, 333, 261, 286, 72, 288), kPersonal, RvSICMStatus::Widow);
RV_ITEM(CRvSICM_02085, CRvSICMStatus, 7585, (70, 73, 7625), kPersonal, RvSICMStatus::SingleParent);
RV_ITEM(CRvSICM_02090, CRvSICMStatus, 7586, (74, 7625), kPersonal, RvSICMStatus::Student);
RV_ITEM(CRvSICM_02100, CRvSICMDisability, 7587, (4, 68, 7588, 98, 100, 89, 261, 286, 288, 275), kPersonal);

// --- spouse ---------------------------------------------------------------------------------------

constexpr RvSICMSpecialSpouseRow kSpecialSpouse[] = {
    {"480001", "380000", "260000", "130000"},  {"950001", "360000", "240000", "120000"},
    {"1000001", "310000", "210000", "110000"}, {"1050001", "260000", "180000", "90000"},
    {"1100001", "210000", "140000", "70000"},  {"1150001", "160000", "110000", "60000"},
    {"1200001", "110000", "80000", "40000"},   {"1250001", "60000", "40000", "20000"},
    {"1300001", "30000", "20000", "10000"},    {"1330001", "0", "0", "0"},
    {nullptr, nullptr, nullptr, nullptr},
};

constexpr RvSICMSpouseRule kSpouse{
    7625,
    7588,
    7589,
    {"380000", "260000", "130000"},
    {"480000", "320000", "160000"},
    kSpecialSpouse,
    -1,
    -1,
};

RV_ITEM(CRvSICM_02160, CRvSICMSpouseCounted, 7588, (98, 79, 87), kSpouse);
RV_ITEM(CRvSICM_02170, CRvSICMSpouseApplies, 7589, (7588, 7625, 98), kSpouse);
RV_ITEM(CRvSICM_02110, CRvSICMSpouse, 7590, (7589, 7625, 86), kSpouse);
RV_ITEM(CRvSICM_02120, CRvSICMSpecialSpouse, 7591, (79, 87, 98, 7625), kSpouse);

// --- dependants and the basic deduction -----------------------------------------------------------

constexpr RvSICMDependantRule kDependants{{"380000", "630000", "480000", "580000"}, true};
constexpr RvSICMBasicRule kBasic{{"480000", "320000", "160000"}};

RV_ITEM(CRvSICM_02131, CRvSICMDependantRow, 7593, (268, 261, 273, 286, 288, 277, 279), kDependants);
RV_ITEM(CRvSICM_02130, CRvSICMRowTotal, 7592, (7593));
RV_ITEM(CRvSICM_02180, CRvSICMBasic, 7596, (7625), kBasic);

// --- dividend credit ------------------------------------------------------------------------------

// The taxable income over all categories: page 3's taxable amounts while
// page 3 is in the return, else the page-4 categories while page 4 is, else
// page 1's taxable income.
class CRvSICM_02140_01 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7594;
    static constexpr int kReads[] = {5, 9064, 8510, 375, 371, 9761, 9767, 9775, 9781, 9784, 9787, 7695, 7696, 7697, 7698, 7699, 7702, 7703, 7704, -1};
    explicit CRvSICM_02140_01(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        static constexpr int kPage3[] = {9761, 9767, 9775, 9781, 9784, 9787};
        static constexpr int kPage4[] = {7695, 7696, 7697, 7698, 7699, 7702, 7703, 7704};
        CCmxIsValueBCD v;
        if (RvAxChkSinkokusyoKubun(50)) {
            for (int id : kPage3)
                v = v + NumAt(id, 0);
        } else if (RvAxChkSinkokusyoKubun(60)) {
            for (int id : kPage4)
                v = v + NumAt(id, 0);
        } else {
            v = NumAt(RvSICMFormId({8510, 9064}), 0);
        }
        m_Value = v;
        return 1;
    }
};

// The dividend credit: each kind of dividends at its rate within the first
// 10,000,000 of the taxable income and at half the rate above it. The
// full-rate dividends count as lying above the line first, then those other
// than foreign-currency, then the foreign-currency ones. The base raises the
// credit to whole yen.
class CRvSICM_02140 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 7595;
    static constexpr int kReads[] = {7594, 7873, 7878, 7874, 7875, -1};
    explicit CRvSICM_02140(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 1);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(7873).IsNull())
            return 1;
        const CCmxIsValueBCD taxable = Num(7594);
        const CCmxIsValueBCD line(10000000);
        const CCmxIsValueBCD fullRate = Num(7878);
        const CCmxIsValueBCD other = Num(7874);
        const CCmxIsValueBCD foreign = Num(7875);
        m_Value = Credit(fullRate, taxable - other - foreign - line, "0.1") + Credit(other, taxable - foreign - line, "0.05") +
                  Credit(foreign, taxable - line, "0.025");
        return 1;
    }

private:
    // The dividends less the part of the taxable income above the line that
    // they carry, at the rate, and that part at half the rate.
    static CCmxIsValueBCD Credit(const CCmxIsValueBCD& dividends, const CCmxIsValueBCD& above, const char* rate)
    {
        const CCmxIsValueBCD within = RvSICMFloor(dividends - RvSICMFloor(above));
        const CCmxIsValueBCD r(rate);
        return within * r + (dividends - within) * (r / CCmxIsValueBCD(2));
    }
};

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Deductions.items.inc"
