// The insurance-premium breakdown of page 2 (both return forms): per kind of
// premium a text, the total paid and the part paid outside the year-end
// adjustment, from the salary and public-pension withholding statements or,
// while the deduction certificates are in the return, from those.
#include "DataModel/forms/kit/RvKit.h"

#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvSlipEarthquake.h"
#include "idlib/CmxIDFunctions.h"

namespace {

constexpr int kSalaryStatements = 3011, kPensionStatements = 3031, kCertificates = 3041;
constexpr const char* kWithheld = "源泉徴収分";
constexpr const char* kOthers = "その他合計";

// The three output items of one kind of premium.
struct RvPremiumLine {
    int text, total, outside;
};
// A certificate's detail group with its name and amount columns.
struct RvDetailGroup {
    int group, names, amounts;
};
// One kind of premium that the life-insurance rule serves: the statement
// item summed over all statements (0: none), the certificate's amounts A
// and B, its detail group and the output line.
struct RvPremiumKind {
    int statement;
    int a, b;
    RvDetailGroup details;
    RvPremiumLine line;
};
inline constexpr RvPremiumKind kNewLife = {17594, 17829, 17830, {17857, 17853, 17854}, {9683, 9684, 9685}};
inline constexpr RvPremiumKind kOldLife = {17595, 17831, 17832, {17862, 17858, 17859}, {9686, 9687, 9688}};
inline constexpr RvPremiumKind kNewPension = {17597, 17833, 17834, {17867, 17863, 17864}, {9689, 9690, 9691}};
inline constexpr RvPremiumKind kOldPension = {17598, 17835, 17836, {17872, 17868, 17869}, {9692, 9693, 9694}};
inline constexpr RvPremiumKind kCare = {17596, 17837, 17838, {17877, 17873, 17874}, {9695, 9696, 9697}};
inline constexpr RvPremiumKind kEarthquake = {0, 17839, 17840, {17882, 17878, 17879}, {9698, 9699, 9700}};
inline constexpr RvPremiumKind kOldDamage = {17614, 17841, 17842, {17887, 17883, 17884}, {9701, 9702, 9703}};
inline constexpr const RvPremiumKind* kLifeKinds[] = {&kNewLife, &kOldLife, &kNewPension, &kOldPension, &kCare};

inline constexpr RvPremiumLine kSocial = {9677, 9678, 9679};
inline constexpr RvPremiumLine kSmallBusiness = {9680, 9681, 9682};
inline constexpr RvDetailGroup kSocialGroups[] = {{17847, 17843, 17844}, {17852, 17848, 17849}};
struct RvNamedAmount {
    const char* text;
    int amount;
};
inline constexpr RvNamedAmount kSmallBusinessAmounts[] = {
    {"小規模企業共済", 17812}, {"企業型・個人型年金", 17813}, {"心身障害者扶養共済", 17814}};

// Item 9704: every run starts the 27 outputs from their initial values
// (rows 0 to 2 of the social-insurance line, 0 and 1 of the small-business
// line, row 0 of the others) and fills them anew.
class CRvSISX_200_HKN_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9704;
    static constexpr int kReads[] = {
        375,   371,   17586, 17585, 17776, 17826, 17847, 17843, 17844, 17852, 17848, 17849, 17828, 17812, 17813,
        17814, 17594, 17829, 17830, 17857, 17853, 17854, 17595, 17831, 17832, 17862, 17858, 17859, 17597, 17833,
        17834, 17867, 17863, 17864, 17598, 17835, 17836, 17872, 17868, 17869, 17596, 17837, 17838, 17877, 17873,
        17874, 17587, 17589, 17622, 17614, 17839, 17840, 17882, 17878, 17879, 17841, 17842, 17887, 17883, 17884,
        -1};
    explicit CRvSISX_200_HKN_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        Start();
        m_Certificates = Selected(kCertificates);
        Social();
        SmallBusiness();
        for (const RvPremiumKind* kind : kLifeKinds)
            RuleL(*kind);
        Earthquake();
        RuleL(kOldDamage);
        return 1;
    }

private:
    static bool Selected(int kind) { return RvAxChkSinkokusyoKubun(kind) != 0; }
    CCmxIsValueBCD Sum(int id) { return CmxSum(Id(id), 0, -1); }

    // The outputs' rows: the repeating lines get the rows the rule writes
    // when the record brought fewer (the sheet is not stored, so a fresh
    // record has one), then every written row starts initial.
    void Start()
    {
        for (int id = 9677; id <= 9703; ++id) {
            const int rows = id <= 9679 ? 3 : id <= 9682 ? 2 : 1;
            if (CIDObject::zGetArraySize(Id(id)) < rows)
                CIDObject::zSetArraySize(Id(id), rows);
            for (int r = 0; r < rows; ++r)
                CIDObject::zInitializeValue(Id(id), r);
        }
    }

    void Write(const RvPremiumLine& line, int row, const CCmxIsValueString& text, const CCmxIsValueBCD& amount,
               bool outsideToo)
    {
        CIDObject::zSetStringValue(Id(line.text), row, text);
        CIDObject::zSetBCDValue(Id(line.total), row, amount);
        if (outsideToo)
            CIDObject::zSetBCDValue(Id(line.outside), row, amount);
    }
    void Withheld(const RvPremiumLine& line, const CCmxIsValueBCD& amount)
    {
        Write(line, 0, CCmxIsValueString(CString(kWithheld)), amount, false);
    }

    void Social()
    {
        if (!m_Certificates) {
            const CCmxIsValueBCD d = Sum(17586) - Sum(17585);
            const CCmxIsValueBCD s = Sum(17776);
            const bool pension = Selected(kPensionStatements) && !s.IsNull();
            if (Selected(kSalaryStatements) && !d.IsNull())
                Withheld(kSocial, pension ? d + s : d);
            else if (pension)
                Withheld(kSocial, s);
            return;
        }
        const CCmxIsValueBCD v = Num(17826);
        if (!v.IsNull()) {
            Withheld(kSocial, v);
            RuleF3(1, 2);
        } else {
            RuleF3(0, 3);
        }
    }

    // The certificate's social-insurance detail rows in lines from row r,
    // at most n of them; with more, the last line that fits becomes
    // "その他合計" with its own amount and those of every row after it.
    void RuleF3(int r, int n)
    {
        int c = 0;
        CCmxIsValueBCD rest;
        for (const RvDetailGroup& g : kSocialGroups) {
            const int rows = CIDObject::zGetArraySize(Id(g.names));
            int m = -1;
            bool over = false;
            for (int j = 0; j < rows; ++j) {
                const CCmxIsValueString name = TextAt(g.names, j);
                const CCmxIsValueBCD amount = NumAt(g.amounts, j);
                if (name.IsNull() && amount.IsNull())
                    continue;
                if (++c > n) {
                    rest += CmxSum(Id(g.amounts), m < 0 ? 0 : m, -1);
                    over = true;
                    break;
                }
                Write(kSocial, r++, name, amount, true);
                if (c == n)
                    m = j;
            }
            if (!over && m >= 0)
                rest += CmxSum(Id(g.amounts), m, -1);
        }
        if (c > n)
            Write(kSocial, 2, CCmxIsValueString(CString(kOthers)), rest, true);
    }

    void SmallBusiness()
    {
        if (!m_Certificates) {
            const CCmxIsValueBCD s = Sum(17585);
            if (!s.IsNull())
                Withheld(kSmallBusiness, s);
            return;
        }
        const CCmxIsValueBCD v = Num(17828);
        if (!v.IsNull()) {
            Withheld(kSmallBusiness, v);
            RuleF2(1, 1);
        } else {
            RuleF2(0, 2);
        }
    }

    // The certificate's three small-business amounts in lines from row r, at
    // most n; with more, the last line that fits becomes "その他合計".
    void RuleF2(int r, int n)
    {
        int c = 0;
        CCmxIsValueBCD rest;
        for (const RvNamedAmount& a : kSmallBusinessAmounts) {
            const CCmxIsValueBCD amount = Num(a.amount);
            if (amount.IsNull())
                continue;
            if (++c > n) {
                rest += amount;
                continue;
            }
            Write(kSmallBusiness, r++, CCmxIsValueString(CString(a.text)), amount, true);
            if (c == n)
                rest = amount;
        }
        if (c > n)
            Write(kSmallBusiness, 1, CCmxIsValueString(CString(kOthers)), rest, true);
    }

    void RuleL(const RvPremiumKind& kind)
    {
        if (!m_Certificates) {
            const CCmxIsValueBCD s = Sum(kind.statement);
            if (!s.IsNull())
                Withheld(kind.line, s);
            return;
        }
        RuleC(kind);
    }

    // From the certificates: with A set and no detail row, the withheld text
    // and B; otherwise B and B - A outside the adjustment.
    void RuleC(const RvPremiumKind& kind)
    {
        const CCmxIsValueBCD a = Num(kind.a);
        const CCmxIsValueBCD b = Num(kind.b);
        if (!a.IsNull() && DetailsEmpty(kind.details)) {
            Withheld(kind.line, b);
            return;
        }
        CIDObject::zSetBCDValue(Id(kind.line.total), 0, b);
        CIDObject::zSetBCDValue(Id(kind.line.outside), 0, b - a);
    }

    bool DetailsEmpty(const RvDetailGroup& g)
    {
        const int rows = CIDObject::zGetArraySize(Id(g.names));
        for (int j = 0; j < rows; ++j)
            if (!TextAt(g.names, j).IsNull() || !NumAt(g.amounts, j).IsNull())
                return false;
        return true;
    }

    bool AnyStatementFrom50000()
    {
        const int rows = CIDObject::zGetArraySize(Id(17587));
        for (int i = 0; i < rows; ++i)
            if (NumAt(17587, i) >= CCmxIsValueBCD("50000"))
                return true;
        return false;
    }

    // Earthquake premiums from the statements: each statement's premiums
    // paid where it gives them, else its deduction less its old long-term
    // damage part (half of it plus 5,000, whole yen raised, at most 15,000,
    // when above 10,000), summed over every statement; unknown while none
    // gives the premiums paid and one shows the full deduction.
    void Earthquake()
    {
        const RvPremiumLine& line = kEarthquake.line;
        if (m_Certificates) {
            if (Selected(kSalaryStatements) && AnyStatementFrom50000() && Num(17839).IsNull()) {
                CIDObject::zSetStringValue(Id(line.text), 0, CCmxIsValueString(CString(kWithheld)));
                CIDObject::zSetBCDValue(Id(line.total), 0, CCmxIsValueBCD());
                return;
            }
            RuleC(kEarthquake);
            return;
        }
        if (Sum(17587).IsNull())
            return;
        if (Sum(17589).IsNull() && AnyStatementFrom50000()) {
            CIDObject::zSetStringValue(Id(line.text), 0, CCmxIsValueString(CString(kWithheld)));
            return;
        }
        Withheld(line, RvSlipEarthquakePremiums(Id(17589), Id(17587), Id(17614), CIDObject::zGetArraySize(Id(17587))));
    }

    bool m_Certificates = false;
};

}  // namespace

#include "DataModel/forms/returns/SISX/SISX_200_Premiums.items.inc"
