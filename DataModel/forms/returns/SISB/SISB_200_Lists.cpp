// Return form B, page 2: the premium lines of the social-insurance and the
// small-enterprise mutual-aid deductions, and the locks and switch of the
// deductions section.
//
// Two lists are built first from the documents issued by payers: the
// social-insurance list (row group 9582) and the small-enterprise list (row
// group 9588), each row a deduction kind (1 or 2), a kind of premium and two
// amounts. The page's four premium lines (9324 to 9327) are then filled from
// those lists while the salary or social-insurance documents or the pension
// slips are in the return, or else copied from the typed rows 9572 to 9575.
// Lines three and four print as one tall line or two half lines.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"

#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/records/RvWholeRecalc.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

#include <vector>

namespace {

// One row of the two premium lists: the deduction kind (1 social insurance,
// 2 small-enterprise mutual aid), the kind of premium, the premiums paid and
// the part not covered by the year-end adjustment.
struct stSyakaiShokibo {
    int Kubun = 0;
    CCmxIsValueString Name;
    CCmxIsValueBCD Kingaku;
    CCmxIsValueBCD NenchoIgai;
};

// The columns of a premium list or of the page's lines: kind, name, paid,
// not covered.
struct RvPremiumColumns {
    int kind, name, paid, notCovered;
};

CCmxIsValueBCD Number(int n)
{
    CCmxIsValueBCD v;
    v = n;
    return v;
}

// Writes the records into the list from row 0 (the list is empty: it gets one
// row per record, none without a record).
void WriteList(int group, const RvPremiumColumns& c, const std::vector<stSyakaiShokibo>& rows)
{
    CRvListBuilder list(group);
    list.Size(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        list.Amount(c.kind, i, Number(rows[i].Kubun));
        list.Text(c.name, i, rows[i].Name);
        list.Amount(c.paid, i, rows[i].Kingaku);
        list.Amount(c.notCovered, i, rows[i].NenchoIgai);
    }
}

// The documents issued by payers.
constexpr int kSalarySocial = 17586;       // salary statements: social insurance (small enterprise included)
constexpr int kSalarySmall = 17585;        // salary statements: small-enterprise premiums
constexpr int kPensionSocial = 17776;      // public-pension statements: social insurance
constexpr int kCertWithheld = 17826;       // certificates: social insurance withheld from salary
constexpr int kCertSocialName = 17843;     // certificates: social-insurance details
constexpr int kCertSocialAmount = 17844;
constexpr int kCertSocialRows = 17847;
constexpr int kCertOtherName = 17848;      // certificates: further details
constexpr int kCertOtherAmount = 17849;
constexpr int kCertOtherRows = 17852;
constexpr int kCertSmallWithheld = 17828;  // certificates: small-enterprise premiums withheld from salary
constexpr int kCertSmallMutual = 17812;    // certificates: small-enterprise mutual aid
constexpr int kCertPension = 17813;        // certificates: corporate and individual pensions
constexpr int kCertDisabled = 17814;       // certificates: mutual aid for disabled dependants

// --- the social-insurance list ---------------------------------------------------------------------

// Item 9577. With the certificates (sheet kind 3041): the amount withheld
// from salary when it is 1 or more, then each detail row of the two detail
// groups that has a name or an amount (both amounts the row's amount).
// Without them: one line of the social insurance of the salary statements
// (3011) less its small-enterprise part when that is 1 or more, plus the
// pension statements' social insurance (3031) when that is not null.
class CRvSISB_200_Syakai_List_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9577;
    static constexpr int kReads[] = {375,   371,   17586, 17585, 17776, 17826, 17847,
                                     17843, 17844, 17852, 17848, 17849, -1};
    explicit CRvSISB_200_Syakai_List_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Rows.clear();
        const CCmxIsValueString withheld("源泉徴収分(社保)");
        if (RvAxChkSinkokusyoKubun(3041)) {
            const CCmxIsValueBCD v = NumAt(kCertWithheld, 0);
            if (v >= CCmxIsValueBCD("1"))
                AddRow(withheld, v, CCmxIsValueBCD());
            AddDetails(kCertSocialRows, kCertSocialName, kCertSocialAmount);
            AddDetails(kCertOtherRows, kCertOtherName, kCertOtherAmount);
        } else {
            const CCmxIsValueBCD d = CmxSum(Id(kSalarySocial), 0, -1) - CmxSum(Id(kSalarySmall), 0, -1);
            const CCmxIsValueBCD s = CmxSum(Id(kPensionSocial), 0, -1);
            const bool a = RvAxChkSinkokusyoKubun(3011) && d >= CCmxIsValueBCD("1");
            const bool b = RvAxChkSinkokusyoKubun(3031) && !s.IsNull();
            if (a && b)
                AddRow(withheld, d + s, CCmxIsValueBCD());
            else if (a)
                AddRow(withheld, d, CCmxIsValueBCD());
            else if (b)
                AddRow(withheld, s, CCmxIsValueBCD());
        }
        WriteList(Id(9582), {Id(9578), Id(9579), Id(9580), Id(9581)}, m_Rows);
        return 1;
    }

    void AddRow(CCmxIsValueString name, CCmxIsValueBCD paid, CCmxIsValueBCD notCovered)
    {
        m_Rows.push_back({1, name, paid, notCovered});
    }

private:
    void AddDetails(int group, int name, int amount)
    {
        const int rows = RvRowCount(Id(group));
        for (int i = 0; i < rows; ++i) {
            const CCmxIsValueString n = TextAt(name, i);
            const CCmxIsValueBCD v = NumAt(amount, i);
            if (!n.IsNull() || !v.IsNull())
                AddRow(n, v, v);
        }
    }

    std::vector<stSyakaiShokibo> m_Rows;  // this run's records only
};

// --- the small-enterprise list ---------------------------------------------------------------------

// Item 9583. Without the certificates: one line of the salary statements'
// small-enterprise premiums when their sum is not null. With them, each
// figure that is not null in this order: withheld from salary (the second
// amount null), small-enterprise mutual aid, corporate and individual
// pensions, mutual aid for disabled dependants (both amounts the figure).
class CRvSISB_200_Shokibo_List_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9583;
    static constexpr int kReads[] = {375, 371, 17585, 17828, 17812, 17813, 17814, -1};
    explicit CRvSISB_200_Shokibo_List_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Rows.clear();
        const CCmxIsValueString withheld("源泉徴収分(小企共)");
        if (!RvAxChkSinkokusyoKubun(3041)) {
            const CCmxIsValueBCD s = CmxSum(Id(kSalarySmall), 0, -1);
            if (!s.IsNull())
                AddRow(withheld, s, CCmxIsValueBCD());
        } else {
            const CCmxIsValueBCD v = NumAt(kCertSmallWithheld, 0);
            if (!v.IsNull())
                AddRow(withheld, v, CCmxIsValueBCD());
            AddFigure("小規模企業共済", kCertSmallMutual);
            AddFigure("企業型・個人型年金", kCertPension);
            AddFigure("心身障害者扶養共済", kCertDisabled);
        }
        WriteList(Id(9588), {Id(9584), Id(9585), Id(9586), Id(9587)}, m_Rows);
        return 1;
    }

    void AddRow(CCmxIsValueString name, CCmxIsValueBCD paid, CCmxIsValueBCD notCovered)
    {
        m_Rows.push_back({2, name, paid, notCovered});
    }

private:
    void AddFigure(const char* name, int id)
    {
        const CCmxIsValueBCD v = NumAt(id, 0);
        if (!v.IsNull())
            AddRow(CCmxIsValueString(name), v, v);
    }

    std::vector<stSyakaiShokibo> m_Rows;  // this run's records only
};

RV_GROUP(CRvSISB_200_Syakai_List_Struct, 9582, (9578, 9579, 9580, 9581));
RV_GROUP(CRvSISB_200_Shokibo_List_Struct, 9588, (9584, 9585, 9586, 9587));

// --- the page's premium lines ----------------------------------------------------------------------

// Item 9323. Every line goes back to its initial value; while the deductions
// switch 9531 is on nothing more. While flag 173 is TRUE or the pension slips
// are in the return the lists are merged: at most the page's N lines, a list
// of three rows or more cut to its first rows and one "その他合計" line with
// the sums of the rest. Otherwise the typed rows that hold anything are
// copied in their order; typed rows beyond the page's lines are not written.
class CRvSISB_200_SyakaiShokibo_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9323;
    static constexpr int kReads[] = {9577, 9582, 9583, 9588, 375, 371, 9531, 173, 9572, 9573, 9574, 9575, -1};
    explicit CRvSISB_200_SyakaiShokibo_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        CBrelIDObjectTransaction transaction;
        const RvPremiumColumns page = Page();
        for (int id : {page.kind, page.name, page.paid, page.notCovered})
            CBrelIDHelper::InitializeValue(id, -1);
        if (IsTrue(9531))
            return 1;
        if (IsTrue(173) || RvAxChkSinkokusyoKubun(3031))
            Merge(page);
        else
            CopyTyped(page);
        return 1;
    }

private:
    RvPremiumColumns Page() const { return {Id(9324), Id(9325), Id(9326), Id(9327)}; }

    void Merge(const RvPremiumColumns& page)
    {
        const RvPremiumColumns social{Id(9578), Id(9579), Id(9580), Id(9581)};
        const RvPremiumColumns small{Id(9584), Id(9585), Id(9586), Id(9587)};
        const int s = RvRowCount(Id(9582));
        const int k = RvRowCount(Id(9588));
        const int n = RvRowCount(page.kind);
        int keep = 1;
        if (s + k < 5)
            keep = 0;
        else if (s < 3)
            keep = n - s - 1;
        else if (k < 3)
            keep = n - k - 1;
        m_Rows.clear();
        Take(social, s, keep, 1, "その他合計(社保)");
        Take(small, k, keep, 2, "その他合計(小企共)");
        for (int r = 0; r < static_cast<int>(m_Rows.size()) && r < n; ++r) {
            CIDObject::zSetBCDValue(page.kind, r, Number(m_Rows[r].Kubun));
            CIDObject::zSetStringValue(page.name, r, m_Rows[r].Name);
            CIDObject::zSetBCDValue(page.paid, r, m_Rows[r].Kingaku);
            CIDObject::zSetBCDValue(page.notCovered, r, m_Rows[r].NenchoIgai);
        }
        m_Rows.clear();
    }

    // The first rows of a list (all of a list of fewer than three rows, or
    // while nothing is cut), then the line of the rest.
    void Take(const RvPremiumColumns& list, int rows, int keep, int kind, const char* rest)
    {
        const int take = rows < 3 ? rows : (keep > 0 ? keep : rows);
        for (int i = 0; i < take; ++i)
            m_Rows.push_back({CIDObject::zGetBCDValue(list.kind, i).GetInt(), CIDObject::zGetStringValue(list.name, i),
                              CIDObject::zGetBCDValue(list.paid, i), CIDObject::zGetBCDValue(list.notCovered, i)});
        if (rows >= 3 && keep > 0)
            m_Rows.push_back({kind, CCmxIsValueString(rest), CmxSum(list.paid, keep, -1),
                              CmxSum(list.notCovered, keep, -1)});
    }

    void CopyTyped(const RvPremiumColumns& page)
    {
        const int n = RvRowCount(page.kind);
        const int rows = RvRowCount(Id(9572));
        int c = 0;
        for (int i = 0; i < rows && c < n; ++i) {
            const bool filled = NumAt(9572, i).GetInt() != 0 || !TextAt(9573, i).IsNull() ||
                                !NumAt(9574, i).IsNull() || !NumAt(9575, i).IsNull();
            if (!filled)
                continue;
            CBrelIDHelper::Copy(page.kind, c, Id(9572), i, 1);
            CBrelIDHelper::Copy(page.name, c, Id(9573), i, 1);
            CBrelIDHelper::Copy(page.paid, c, Id(9574), i, 1);
            CBrelIDHelper::Copy(page.notCovered, c, Id(9575), i, 1);
            ++c;
        }
    }

    std::vector<stSyakaiShokibo> m_Rows;  // this run's records only
};

// Item 9328: lines three and four. With nothing in line four (every column
// at its initial value) line three prints tall (9333 to 9336) and the half
// lines go back to their initial values; otherwise lines three and four print
// as half lines (9329 to 9332, 9337 to 9340) and the tall line goes back.
class CRvSISB_200_SyakaiShokibo3_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9328;
    static constexpr int kReads[] = {9324, 9325, 9326, 9327, 9323, -1};
    explicit CRvSISB_200_SyakaiShokibo3_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        struct Column {
            int source, halfThird, tallThird, halfFourth;
        };
        const Column columns[] = {{9324, 9329, 9333, 9337}, {9325, 9330, 9334, 9338},
                                  {9326, 9331, 9335, 9339}, {9327, 9332, 9336, 9340}};
        bool fourthEmpty = true;
        for (const Column& c : columns)
            fourthEmpty = fourthEmpty && CBrelIDHelper::IsInitialValue(Id(c.source), 3) == 1;
        for (const Column& c : columns) {
            if (fourthEmpty) {
                CBrelIDHelper::Copy(Id(c.tallThird), 0, Id(c.source), 2, 1);
                CBrelIDHelper::InitializeValue(Id(c.halfThird), 0);
                CBrelIDHelper::InitializeValue(Id(c.halfFourth), 0);
            } else {
                CBrelIDHelper::Copy(Id(c.halfThird), 0, Id(c.source), 2, 1);
                CBrelIDHelper::Copy(Id(c.halfFourth), 0, Id(c.source), 3, 1);
                CBrelIDHelper::InitializeValue(Id(c.tallThird), 0);
            }
        }
        return 1;
    }
};

// --- locks and the casualty-loss switch ------------------------------------------------------------

// Item 9540: the typed premium rows are locked while the deductions switch is
// on, flag 173 is TRUE or the pension slips are in the return.
class CRvSISB_200_SyakaiShokibo_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9540;
    static constexpr int kReads[] = {9531, 173, 375, 371, -1};
    explicit CRvSISB_200_SyakaiShokibo_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(IsTrue(9531) || IsTrue(173) || RvAxChkSinkokusyoKubun(3031) ? 1 : 0);
        return 1;
    }
};

// Item 9571: while the typed premium rows are locked, every row of them goes
// back to its initial value.
class CRvSISB_200_SyakaiShokibo_Disable_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 9571;
    static constexpr int kReads[] = {9540, -1};
    explicit CRvSISB_200_SyakaiShokibo_Disable_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        // Reset when the choice changes; at a whole recalculation what the
        // record holds stands (RvxIsWholeRecalc).
        if (!IsTrue(9540) || RvxIsWholeRecalc())
            return 1;
        CBrelIDObjectTransaction transaction;
        for (int id : {9572, 9573, 9574, 9575})
            CBrelIDHelper::InitializeValue(Id(id), -1);
        return 1;
    }
};

// Item 9543: the other deductions are locked while flag 173 is TRUE, unless
// the deductions switch is on; like every lock it is TRUE or FALSE.
class CRvSISB_200_SonotaKojo_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9543;
    static constexpr int kReads[] = {9531, 173, -1};
    explicit CRvSISB_200_SonotaKojo_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(!IsTrue(9531) && IsTrue(173) ? 1 : 0);
        return 1;
    }
};

// Item 9547: the casualty-loss boxes are locked while the casualty-loss
// receipts are in the return.
RV_ITEM(CRvSISB_200_ZassonKojo_Lock, CRvSISBSelected, 9547, (375, 371), 3061);

// Item 9548: the casualty-loss boxes calculated and fixed (4) while the
// casualty-loss receipts are in the return, else fixed inputs (1) that start
// empty.
int CasualtyState(const int*) { return RvAxChkSinkokusyoKubun(3061) ? 0 : 1; }
inline constexpr RvModeTarget kCasualtyTargets[] = {{9411, {4, 1}}, {9412, {4, 1}}, {9417, {4, 1}},
                                                    {9418, {4, 1}}, {9419, {4, 1}}, {9420, {4, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kCasualtySwitch = {CasualtyState, kCasualtyTargets};
RV_ITEM(CRvSISB_200_ZassonKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9548, (375, 371), kCasualtySwitch);

}  // namespace

// The deduction kinds of the two lists start at 0.
RV_MAKE(9578, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(9584, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/returns/SISB/SISB_200_Lists.items.inc"
