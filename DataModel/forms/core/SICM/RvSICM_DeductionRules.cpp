// The rules of the income deductions that the income tax and the resident
// tax share (RvSICM_DeductionRules.h).
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// The salary withholding statements: their form kind, row group and the
// earthquake deduction and premiums of each statement.
constexpr int kWithholdingKind = 3011;
constexpr int kStatements = 17622;
constexpr int kStatementEarthquake = 17587;
constexpr int kStatementLongTerm = 17614;

// The choice of page 2 that takes the premiums from the withholding
// statements, on form A and on form B.
constexpr RvSICMFormItem kFromStatements{8826, 9531};

bool TrueAt(int id, int row)
{
    const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(id, row);
    return !v.IsNull() && v == 1;
}

bool IsPresent(const CCmxIsValueBCD& v, int n)
{
    return !v.IsNull() && v == CCmxIsValueBCD(n);
}

CCmxIsValueBCD Amount(const char* text)
{
    return text ? CCmxIsValueBCD(text) : CCmxIsValueBCD();
}

}  // namespace

// --- the return form ------------------------------------------------------------------------------

int RvSICMOnFormA()
{
    return RvxGetSinkokuKubunSentaku(5, 0) == 0 ? 1 : 0;
}

int RvSICMFormId(const RvSICMFormItem& item)
{
    return RvSICMOnFormA() ? item.a : item.b;
}

CCmxIsValueBCD RvSICMFloor(const CCmxIsValueBCD& v)
{
    return v.MinusToZero();
}

CCmxIsValueBCD RvSICMYenDown(const CCmxIsValueBCD& v)
{
    return CmxRoundBCD(v, 0, CMX_ROUND_DOWN);
}

CCmxIsValueBCD RvSICMYenUp(const CCmxIsValueBCD& v)
{
    return CmxRoundBCD(v, 0, CMX_ROUND_UP);
}

// --- insurance premiums ---------------------------------------------------------------------------

CCmxIsValueBCD RvSICMPremiumDeduction(const CCmxIsValueBCD& x, const RvSICMPremiumBands& bands)
{
    // A null x is below every bound and comes back unchanged.
    if (x <= CCmxIsValueBCD(bands.first))
        return x;
    if (x <= CCmxIsValueBCD(bands.second))
        return RvSICMYenUp(x * CCmxIsValueBCD("0.5") + CCmxIsValueBCD(bands.add1));
    if (x <= CCmxIsValueBCD(bands.third))
        return RvSICMYenUp(x * CCmxIsValueBCD("0.25") + CCmxIsValueBCD(bands.add2));
    return CCmxIsValueBCD(bands.cap);
}

CRvSICMLifeInsurance::CRvSICMLifeInsurance(const CRvIdMap& map, int id, const int* reads, const RvSICMLifeRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

CCmxIsValueBCD CRvSICMLifeInsurance::GetShinKeiyakuKoujyo(const CCmxIsValueBCD& x) const
{
    return RvSICMPremiumDeduction(x, m_Rule.newBands);
}

CCmxIsValueBCD CRvSICMLifeInsurance::GetKyuKeiyakuKoujyo(const CCmxIsValueBCD& x) const
{
    return RvSICMPremiumDeduction(x, m_Rule.oldBands);
}

CCmxIsValueBCD CRvSICMLifeInsurance::Group(const CCmxIsValueBCD& newPremiums, const CCmxIsValueBCD& oldPremiums) const
{
    const CCmxIsValueBCD cap(m_Rule.groupCap);
    const CCmxIsValueBCD oldPart = GetKyuKeiyakuKoujyo(oldPremiums);
    if (oldPart >= cap)
        return oldPart;
    const CCmxIsValueBCD both = GetShinKeiyakuKoujyo(newPremiums) + oldPart;
    return both > cap ? cap : both;
}

int CRvSICMLifeInsurance::Calc()
{
    m_Value = CCmxIsValueBCD();
    // New general, new pension, care and medical, old general, old pension:
    // page 2 of the form in use, or the sums over the withholding statements.
    static constexpr RvSICMFormItem kPage[5] = {{8706, 9351}, {8718, 9363}, {8730, 9375}, {8712, 9357}, {8724, 9369}};
    static constexpr int kStatementRows[5] = {17594, 17597, 17596, 17595, 17598};
    const bool statements = m_Rule.fromStatements && TrueAt(Id(RvSICMFormId(kFromStatements)), 0) &&
                            RvAxChkSinkokusyoKubun(kWithholdingKind);
    CCmxIsValueBCD p[5];
    bool any = false;
    for (int k = 0; k < 5; ++k) {
        p[k] = statements ? CmxSum(Id(kStatementRows[k]), 0, -1) : NumAt(RvSICMFormId(kPage[k]), 0);
        any = any || !p[k].IsNull();
    }
    if (!any)
        return 1;
    const CCmxIsValueBCD total = Group(p[0], p[3]) + Group(p[1], p[4]) + GetShinKeiyakuKoujyo(p[2]);
    const CCmxIsValueBCD cap(m_Rule.totalCap);
    m_Value = total > cap ? cap : total;
    return 1;
}

CRvSICMEarthquake::CRvSICMEarthquake(const CRvIdMap& map, int id, const int* reads, const RvSICMEarthquakeRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

bool CRvSICMEarthquake::StatementAtLimit()
{
    const int n = CIDObject::zGetArraySize(Id(kStatements));
    for (int i = 0; i < n; ++i)
        if (NumAt(kStatementEarthquake, i) >= CCmxIsValueBCD(50000))
            return true;
    return false;
}

CCmxIsValueBCD CRvSICMEarthquake::LongTermPart(const CCmxIsValueBCD& d) const
{
    if (d <= CCmxIsValueBCD(m_Rule.longFirst))
        return d;
    if (d <= CCmxIsValueBCD(m_Rule.longSecond))
        return RvSICMYenUp(d * CCmxIsValueBCD("0.5") + CCmxIsValueBCD(m_Rule.longAdd));
    return CCmxIsValueBCD(m_Rule.longCap);
}

int CRvSICMEarthquake::Calc()
{
    m_Value = CCmxIsValueBCD();
    const bool withholding = RvAxChkSinkokusyoKubun(kWithholdingKind) != 0;
    CCmxIsValueBCD e;
    CCmxIsValueBCD d;
    if (!m_Rule.resident) {
        e = Num(RvSICMFormId({8736, 9381}));
        if (withholding && StatementAtLimit())
            e = CCmxIsValueBCD(50000);
        d = Num(RvSICMFormId({8742, 9387}));
    } else if (withholding && StatementAtLimit()) {
        e = CCmxIsValueBCD(50000);
    } else if ((TrueAt(Id(kFromStatements.a), 0) || TrueAt(Id(kFromStatements.b), 0)) && withholding) {
        // Each statement's earthquake deduction less the income-tax part of
        // its old long-term premiums gives the earthquake premiums.
        const int n = CIDObject::zGetArraySize(Id(kStatements));
        for (int i = 0; i < n; ++i) {
            const CCmxIsValueBCD x = NumAt(kStatementLongTerm, i);
            CCmxIsValueBCD part = x;
            if (x > CCmxIsValueBCD(10000)) {
                part = RvSICMYenUp(x * CCmxIsValueBCD("0.5") + CCmxIsValueBCD(5000));
                if (part > CCmxIsValueBCD(15000))
                    part = CCmxIsValueBCD(15000);
            }
            e += NumAt(kStatementEarthquake, i) - part;
        }
        d = CmxSum(Id(kStatementLongTerm), 0, -1);
    } else {
        e = Num(RvSICMFormId({8736, 9381}));
        d = Num(RvSICMFormId({8742, 9387}));
    }
    if (e.IsNull() && d.IsNull())
        return 1;
    CCmxIsValueBCD a = CCmxIsValueBCD(m_Rule.earthquakeCap);
    if (e <= CCmxIsValueBCD(m_Rule.earthquakeLimit))
        a = m_Rule.rate ? RvSICMYenUp(e * CCmxIsValueBCD(m_Rule.rate)) : e;
    const CCmxIsValueBCD total = a + LongTermPart(d);
    const CCmxIsValueBCD cap(m_Rule.totalCap);
    m_Value = total > cap ? cap : total;
    return 1;
}

// --- losses and expenses --------------------------------------------------------------------------

CRvSICMCasualtyLoss::CRvSICMCasualtyLoss(const CRvIdMap& map, int id, const int* reads, int totalIncome)
    : CRvCalc(map), m_TotalIncome(totalIncome)
{
    Register(id, reads);
}

int CRvSICMCasualtyLoss::Calc()
{
    m_Value = CCmxIsValueBCD();
    const CCmxIsValueBCD loss = Num(RvSICMFormId({8773, 9418}));
    if (loss.IsNull())
        return 1;
    const CCmxIsValueBCD net = RvSICMFloor(loss - Num(RvSICMFormId({8774, 9419})));
    const CCmxIsValueBCD tenth = RvSICMYenDown(RvSICMFloor(Num(m_TotalIncome) * CCmxIsValueBCD("0.1")));
    const CCmxIsValueBCD overTenth = RvSICMFloor(net - tenth);
    const CCmxIsValueBCD disaster = RvSICMFloor(Num(RvSICMFormId({8775, 9420})) - CCmxIsValueBCD(50000));
    m_Value = overTenth >= disaster ? overTenth : disaster;
    return 1;
}

CRvSICMMedical::CRvSICMMedical(const CRvIdMap& map, int id, const int* reads, int totalIncome)
    : CRvCalc(map), m_TotalIncome(totalIncome)
{
    Register(id, reads);
    SetPlusMode(0);
}

int CRvSICMMedical::Calc()
{
    m_Value = CCmxIsValueBCD();
    const CCmxIsValueBCD paid = Num(RvSICMFormId({8504, 9058}));
    if (paid.IsNull())
        return 1;
    const CCmxIsValueBCD net = RvSICMFloor(paid - Num(RvSICMFormId({8505, 9059})));
    // The self-medication case is the taxpayer's choice on its own statement:
    // only a choice in force of 1 takes it; 0, 2 (neither statement) and an
    // empty choice take the ordinary deduction.
    CCmxIsValueBCD threshold(12000);
    CCmxIsValueBCD cap(88000);
    if (!IsPresent(NumAt(7581, 0), 1)) {
        threshold = RvSICMYenDown(RvSICMFloor(Num(m_TotalIncome) * CCmxIsValueBCD("0.05")));
        if (threshold > CCmxIsValueBCD(100000))
            threshold = CCmxIsValueBCD(100000);
        cap = CCmxIsValueBCD(2000000);
    }
    CCmxIsValueBCD v = net - threshold;
    if (!v.IsNull() && v < CCmxIsValueBCD(0))
        v = CCmxIsValueBCD(0);
    else if (v > cap)
        v = cap;
    m_Value = v;
    return 1;
}

// --- personal status ------------------------------------------------------------------------------

CRvSICMStatus::CRvSICMStatus(const CRvIdMap& map, int id, const int* reads, const RvSICMPersonalRule& rule,
                             RvSICMStatus kind)
    : CRvCalc(map), m_Rule(rule), m_Kind(kind)
{
    Register(id, reads);
}

bool CRvSICMStatus::WidowApplies(const CCmxIsValueBCD& income)
{
    const CCmxIsValueBCD limit(5000000);
    const bool widow = TrueAt(Id(70), 0);
    const bool singleParent = TrueAt(Id(73), 0);
    if (!widow && !singleParent)
        return false;
    // A single parent within the limit takes the single-parent deduction.
    if (singleParent && income <= limit)
        return false;
    bool dependant = false;
    const int n = CIDObject::zGetArraySize(Id(333));
    for (int i = 0; i < n && !dependant; ++i) {
        if (TextAt(261, i).IsNull() || RvxGetFuyoShinzokuKubunValue(Id(286), i) != 0)
            continue;
        if (!m_Rule.viewCodes) {
            dependant = true;  // the resident-tax rule reads no view code (item 288)
            continue;
        }
        const CCmxIsValueBCD view = NumAt(288, i);
        dependant = IsPresent(view, 0) || IsPresent(view, 2);
    }
    const int reason = RvxGetKafuKubunSentaku(Id(72), 0);
    const bool reasonAlone = reason == 0 || reason == 1 || reason == 2 || reason == 4;
    return widow && income <= limit && (dependant || reasonAlone);
}

int CRvSICMStatus::Calc()
{
    m_Value = CCmxIsValueBCD();
    const CCmxIsValueBCD income = Num(m_Rule.totalIncome);
    switch (m_Kind) {
    case RvSICMStatus::Widow:
        if (WidowApplies(income))
            m_Value = CCmxIsValueBCD(m_Rule.widow);
        break;
    case RvSICMStatus::SingleParent:
        if (TrueAt(Id(73), 0) && income <= CCmxIsValueBCD(5000000))
            m_Value = CCmxIsValueBCD(m_Rule.singleParent);
        break;
    case RvSICMStatus::Student:
        if (IsTrue(74) && income <= CCmxIsValueBCD(750000))
            m_Value = CCmxIsValueBCD(m_Rule.student);
        break;
    }
    return 1;
}

CRvSICMDisability::CRvSICMDisability(const CRvIdMap& map, int id, const int* reads, const RvSICMPersonalRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

int CRvSICMDisability::Calc()
{
    int counts[4] = {0, 0, 0, 0};  // by code: -, ordinary, special, special living together
    auto count = [&counts](int code, int highest) {
        if (code >= 1 && code <= highest)
            ++counts[code];
    };
    if (!TextAt(4, 0).IsNull())
        count(RvxGetSyougaisyaKubunSentaku(Id(68), 0), 2);
    const bool spouseView = !m_Rule.viewCodes || !IsPresent(NumAt(100, 0), 1);
    if (IsTrue(m_Rule.spouseCounted) && RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == 0 && spouseView)
        count(RvxGetHaiguusyaSyougaisyaKubunSentaku(Id(89), 0), 3);
    const int n = CIDObject::zGetArraySize(Id(261));
    for (int i = 0; i < n; ++i) {
        if (TextAt(261, i).IsNull() || RvxGetFuyoShinzokuKubunValue(Id(286), i) != 0)
            continue;
        if (m_Rule.viewCodes && IsPresent(NumAt(288, i), 1))
            continue;
        count(RvxGetFuyouSyougaisyaKubunSentaku(Id(275), i), 3);
    }
    const CCmxIsValueBCD a = CCmxIsValueBCD(counts[1]) * CCmxIsValueBCD(m_Rule.ordinary);
    const CCmxIsValueBCD b = CCmxIsValueBCD(counts[2]) * CCmxIsValueBCD(m_Rule.special);
    const CCmxIsValueBCD c = CCmxIsValueBCD(counts[3]) * CCmxIsValueBCD(m_Rule.together);
    if (counts[1] != 0 || counts[2] != 0 || counts[3] != 0)
        m_Value = (a + b) + c;
    else
        m_Value = CCmxIsValueBCD();
    return 1;
}

// --- spouse ---------------------------------------------------------------------------------------

CCmxIsValueBCD RvSICMSpouseIncome(const RvSICMSpouseRule& rule)
{
    if (rule.incomeSwitch != -1 && TrueAt(rule.incomeSwitch, 0))
        return CIDObject::zGetBCDValue(rule.otherIncome, 0);
    return CIDObject::zGetBCDValue(87, 0);
}

CRvSICMSpouseCounted::CRvSICMSpouseCounted(const CRvIdMap& map, int id, const int* reads,
                                           const RvSICMSpouseRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

int CRvSICMSpouseCounted::Calc()
{
    const int relation = RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0);
    const bool counted = (relation == 0 || relation == 3) && !TextAt(79, 0).IsNull() &&
                         RvSICMSpouseIncome(m_Rule) <= CCmxIsValueBCD(480000);
    m_Value = counted ? 1 : 0;
    return 1;
}

CRvSICMSpouseApplies::CRvSICMSpouseApplies(const CRvIdMap& map, int id, const int* reads,
                                           const RvSICMSpouseRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

int CRvSICMSpouseApplies::Calc()
{
    const bool applies = IsTrue(m_Rule.counted) && Num(m_Rule.totalIncome) <= CCmxIsValueBCD(10000000) &&
                         RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == 0;
    m_Value = applies ? 1 : 0;
    return 1;
}

CRvSICMSpouse::CRvSICMSpouse(const CRvIdMap& map, int id, const int* reads, const RvSICMSpouseRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

namespace {

// The column of the taxpayer's total income in the spouse tables: at most
// 9,000,000, 9,500,000 and 10,000,000; -1 above.
int SpouseBand(const CCmxIsValueBCD& income)
{
    if (income <= CCmxIsValueBCD(9000000))
        return 0;
    if (income <= CCmxIsValueBCD(9500000))
        return 1;
    if (income <= CCmxIsValueBCD(10000000))
        return 2;
    return -1;
}

}  // namespace

int CRvSICMSpouse::Calc()
{
    m_Value = CCmxIsValueBCD();
    if (!IsTrue(m_Rule.applies))
        return 1;
    const int band = SpouseBand(NumAt(m_Rule.totalIncome, 0));
    if (band < 0)
        return 1;
    const CCmxIsValueBCD age = NumAt(86, 0);
    const bool elderly = !age.IsNull() && age.GetInt() >= 70;
    m_Value = CCmxIsValueBCD(elderly ? m_Rule.elderly[band] : m_Rule.general[band]);
    return 1;
}

CRvSICMSpecialSpouse::CRvSICMSpecialSpouse(const CRvIdMap& map, int id, const int* reads,
                                           const RvSICMSpouseRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

int CRvSICMSpecialSpouse::Calc()
{
    m_Value = CCmxIsValueBCD();
    const CCmxIsValueBCD spouse = RvSICMSpouseIncome(m_Rule).NullToZero();
    const CCmxIsValueBCD income = Num(m_Rule.totalIncome);
    if (RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) != 0 || TextAt(79, 0).IsNull() ||
        !(spouse > CCmxIsValueBCD(480000)))
        return 1;
    const int band = SpouseBand(income);
    if (band < 0)
        return 1;
    for (const RvSICMSpecialSpouseRow* row = m_Rule.special; row->from; ++row) {
        if (CCmxIsValueBCD(row->from) <= spouse) {
            const char* amounts[3] = {row->upTo9000000, row->upTo9500000, row->upTo10000000};
            m_Value = CCmxIsValueBCD(amounts[band]);
        }
    }
    return 1;
}

// --- dependants and the basic deduction -----------------------------------------------------------

CRvSICMDependantRow::CRvSICMDependantRow(const CRvIdMap& map, int id, const int* reads,
                                         const RvSICMDependantRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
    ArraySizeCopyIDEntry(Id(333));
}

int CRvSICMDependantRow::Calc()
{
    m_Value = CCmxIsValueBCD();
    const int r = GetIdx() < 0 ? 0 : GetIdx();
    if (TextAt(261, r).IsNull() || RvxGetFuyoShinzokuKubunValue(Id(286), r) != 0)
        return 1;
    if (m_Rule.viewCodes) {
        const CCmxIsValueBCD view = NumAt(288, r);
        if (!IsPresent(view, 0) && !IsPresent(view, 2))
            return 1;
    }
    if (TrueAt(Id(277), r) && NumAt(279, r).GetInt() == 0)
        return 1;
    // A young dependant has no deduction; a kind position that the age
    // band's list does not have (after the age moved the dependant into
    // another band) leaves the row empty too rather than keeping an amount of
    // the old band.
    const int kind = RvxGetFuyouKubun(Id(268), Id(273), r);
    if (kind >= RvFuyouKubunIppan && kind <= RvFuyouKubunDoukyoRoushin)
        m_Value = CCmxIsValueBCD(m_Rule.kinds[kind]);
    return 1;
}

CRvSICMRowTotal::CRvSICMRowTotal(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
{
    Register(id, reads);
}

int CRvSICMRowTotal::Calc()
{
    m_Value = CCmxIsValueBCD();
    const int source = ReadAt(0);
    const int n = CIDObject::zGetArraySize(source);
    for (int i = 0; i < n; ++i)
        m_Value += CIDObject::zGetBCDValue(source, i);
    return 1;
}

CRvSICMBasic::CRvSICMBasic(const CRvIdMap& map, int id, const int* reads, const RvSICMBasicRule& rule)
    : CRvCalc(map), m_Rule(rule)
{
    Register(id, reads);
}

int CRvSICMBasic::Calc()
{
    const CCmxIsValueBCD income = CIDObject::zGetBCDValue(ReadAt(0), 0);
    static const char* const kBounds[3] = {"24000000", "24500000", "25000000"};
    m_Value = CCmxIsValueBCD();
    for (int k = 0; k < 3; ++k) {
        if (income <= CCmxIsValueBCD(kBounds[k])) {
            m_Value = Amount(m_Rule.amounts[k]);
            break;
        }
    }
    return 1;
}
