// The insurance and deduction confirmation sheet ("保険料控除等の確認表"):
// today's date, a summary of the medical-expense or the self-medication
// statement by the deduction choice, and nine lists of premiums and
// contributions copied from the document of deduction certificates
// ("社会保険料等に係る控除証明書等の記載事項") with the withholding statements'
// amounts, a total per kind and a page number per page.
//
// The lists are rebuilt from nothing on every calculation of their control;
// they stay empty unless that document is part of the return, and the sheet
// always has at least the page number "1/1". Today's date reads no item: it
// follows the clock when everything is recalculated. The confirmation lines
// (14937) are written by the confirmation-text control of the print options
// (3322).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"
#include "values/util/BrelStringHelper.h"

#include <algorithm>
#include <vector>

namespace {

// --- today's date --------------------------------------------------------------------------------------

class CRvKUTE_HKN_00310 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14893;
    explicit CRvKUTE_HKN_00310(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, nullptr); }

protected:
    int Calc() override
    {
        m_Value = RvFullEraDate(RvxGetSystemDate());
        return 1;
    }
};

// --- the medical summary ---------------------------------------------------------------------------------
// The deduction choice 7581 picks the statement: 0 the medical-expense
// statement (rows of 10762), 1 the self-medication statement (rows of 10804);
// a null choice or any other value summarises nothing.

int MedicalChoice(const CCmxIsValueBCD& choice)
{
    if (choice == CCmxIsValueBCD(0))
        return 0;
    if (choice == CCmxIsValueBCD(1))
        return 1;
    return -1;
}

// The rows of the chosen statement that count, in their order. A row counts
// when its first item is not fixed as calculated (mode 4) and the row holds
// something: on the medical-expense statement one of its texts and amounts
// set or one of its flags changed, on the self-medication statement any
// member but the row number 10803 changed (the amounts' mirrors 10799 and
// 10801 among them, which the readers therefore list).
std::vector<int> CountedRows(int choice)
{
    std::vector<int> rows;
    if (choice == 0) {
        const int n = RvRowCount(10762);
        for (int r = 0; r < n; ++r) {
            if (CBrelIDHelper::GetICMode(10742, r) == IDC_IC_CALC_FIXED)
                continue;
            bool holds = false;
            for (int id : {10742, 10743, 10744, 10753, 10755})
                holds = holds || !CIDObject::zIsEmpty(id, r);
            for (int id : {10745, 10747, 10749, 10751})
                holds = holds || !CIDObject::zIsInitialValue(id, r);
            if (holds)
                rows.push_back(r);
        }
    } else if (choice == 1) {
        const int n = RvRowCount(10804);
        for (int r = 0; r < n; ++r)
            if (CBrelIDHelper::GetICMode(10794, r) != IDC_IC_CALC_FIXED &&
                !CBrelIDHelper::IsInitialValue(10804, r, {10803}))
                rows.push_back(r);
    }
    return rows;
}

// The text of the first counted row: 10743 of the medical-expense statement,
// 10794 of the self-medication statement.
class CRvKUTE_HKN_00320 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14895;
    static constexpr int kReads[] = {7581,  10762, 10742, 10743, 10744, 10753, 10755, 10745, 10747, 10749, 10751,
                                     10804, 10794, 10795, 10796, 10797, 10798, 10799, 10800, 10801, -1};
    explicit CRvKUTE_HKN_00320(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int choice = MedicalChoice(Num(7581));
        const std::vector<int> rows = CountedRows(choice);
        if (!rows.empty())
            m_Value = TextAt(choice == 0 ? 10743 : 10794, rows.front());
        return 1;
    }
};

// The other text of the first counted row (10744, or 10795) and, with two or
// more counted rows, the number of the others: "%s 他%3d件" up to 1000 rows,
// the text alone beyond.
class CRvKUTE_HKN_00330 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14896;
    static constexpr int kReads[] = {7581,  10762, 10742, 10743, 10744, 10753, 10755, 10745, 10747, 10749, 10751,
                                     10804, 10794, 10795, 10796, 10797, 10798, 10799, 10800, 10801, -1};
    explicit CRvKUTE_HKN_00330(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int choice = MedicalChoice(Num(7581));
        const std::vector<int> rows = CountedRows(choice);
        const int k = static_cast<int>(rows.size());
        if (k == 0)
            return 1;
        const CCmxIsValueString first = TextAt(choice == 0 ? 10744 : 10795, rows.front());
        if (k == 1 || k > 1000) {
            m_Value = first;
            return 1;
        }
        const char* text = first.IsNull() ? "" : first.GetString();
        m_Value = CCmxIsValueString(CBrelStringHelper::Format("%s 他%3d件", text, k - 1));
        return 1;
    }
};

// Reads (medical-expense amount, self-medication amount, choice 7581): the
// amount of the chosen statement; null for any other choice.
class CRvKuteHknByChoice : public CRvCalc<CIDCalcNumber> {
public:
    CRvKuteHknByChoice(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int choice = MedicalChoice(GetBCDValue(ReadAt(2)));
        if (choice == 0 || choice == 1)
            m_Value = GetBCDValue(ReadAt(choice));
        return 1;
    }
};

RV_ITEM(CRvKUTE_HKN_00340, CRvKuteHknByChoice, 14897, (10726, 10785, 7581));
RV_ITEM(CRvKUTE_HKN_00360, CRvKuteHknByChoice, 14898, (10727, 10786, 7581));

// "(セルフメディケーション税制適用)" under the self-medication choice while one
// of the four summary items holds something; empty otherwise.
class CRvKUTE_HKN_00380 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14894;
    static constexpr int kReads[] = {7581, 14895, 14896, 14897, 14898, -1};
    explicit CRvKUTE_HKN_00380(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        bool any = false;
        for (int id : {14895, 14896, 14897, 14898})
            any = any || !CIDObject::zIsEmpty(Id(id), 0);
        if (any && MedicalChoice(Num(7581)) == 1)
            m_Value = CCmxIsValueString("(セルフメディケーション税制適用)");
        return 1;
    }
};

// --- the nine premium lists --------------------------------------------------------------------------------

// How a kind's list is made: the withholding-statement row and the document
// rows, the fixed rows of the small-enterprise mutual aid, or the document
// rows with the earthquake rule for the withholding-statement row.
enum class RvPremiumRule { Listed, FixedRows, Earthquake };

// Document rows of a kind: their row group and its name and amount columns
// (group -1: none).
struct RvPremiumRows {
    int group;
    int name;
    int amount;
};

struct RvPremiumKind {
    int text, amount, list;  // the sheet's list: name, amount, row group
    int withholding;         // the withholding statements' amount of the kind
    RvPremiumRows rows[2];   // the document's rows, in this order
    int documentTotal;       // the document's total, copied into
    int sheetTotal;          //   the sheet's total
    int detailKind;          // the lines a page (RvxGetMeisaiNumberOfLinesOnPage)
    RvPremiumRule rule;
};

inline constexpr RvPremiumRows kNoRows = {-1, -1, -1};

inline constexpr RvPremiumKind kPremiumKinds[] = {
    {14910,
     14911,
     14912,
     17826,
     {{17847, 17843, 17844}, {17852, 17848, 17849}},
     17827,
     14900,
     65,
     RvPremiumRule::Listed},
    {14913, 14914, 14915, 17828, {kNoRows, kNoRows}, 17816, 14901, 66, RvPremiumRule::FixedRows},
    {14916, 14917, 14918, 17829, {{17857, 17853, 17854}, kNoRows}, 17830, 14902, 67, RvPremiumRule::Listed},
    {14919, 14920, 14921, 17831, {{17862, 17858, 17859}, kNoRows}, 17832, 14903, 68, RvPremiumRule::Listed},
    {14922, 14923, 14924, 17833, {{17867, 17863, 17864}, kNoRows}, 17834, 14904, 69, RvPremiumRule::Listed},
    {14925, 14926, 14927, 17835, {{17872, 17868, 17869}, kNoRows}, 17836, 14905, 70, RvPremiumRule::Listed},
    {14928, 14929, 14930, 17837, {{17877, 17873, 17874}, kNoRows}, 17838, 14906, 71, RvPremiumRule::Listed},
    {14931, 14932, 14933, 17839, {{17882, 17878, 17879}, kNoRows}, 17840, 14907, 72, RvPremiumRule::Earthquake},
    {14934, 14935, 14936, 17841, {{17887, 17883, 17884}, kNoRows}, 17842, 14908, 73, RvPremiumRule::Listed},
};

// The fixed rows of the small-enterprise mutual aid, after its
// withholding-statement row when there is one.
struct RvFixedPremium {
    const char* name;
    int amount;
};
inline constexpr RvFixedPremium kSmallEnterpriseRows[] = {
    {"小規模企業共済", 17812}, {"企業型・個人型年金", 17813}, {"心身障害者扶養共済", 17814}};

inline constexpr const char* kWithheld = "源泉徴収分";

RV_GROUP(CRvKUTE_HKN_Meisai_Syakai_Struct, 14912, (14910, 14911));
RV_GROUP(CRvKUTE_HKN_Meisai_SyokiboKigyou_Struct, 14915, (14913, 14914));
RV_GROUP(CRvKUTE_HKN_Meisai_ShinSeimei_Struct, 14918, (14916, 14917));
RV_GROUP(CRvKUTE_HKN_Meisai_Seimei_Struct, 14921, (14919, 14920));
RV_GROUP(CRvKUTE_HKN_Meisai_ShinNenkin_Struct, 14924, (14922, 14923));
RV_GROUP(CRvKUTE_HKN_Meisai_Nenkin_Struct, 14927, (14925, 14926));
RV_GROUP(CRvKUTE_HKN_Meisai_Kaigo_Struct, 14930, (14928, 14929));
RV_GROUP(CRvKUTE_HKN_Meisai_Jisin_Struct, 14933, (14931, 14932));
RV_GROUP(CRvKUTE_HKN_Meisai_Songai_Struct, 14936, (14934, 14935));

// The nine lists, their totals and the page numbers: every list loses its
// rows and every total its value; with the document of deduction
// certificates (form kind 3041) in the return, each list takes its rows and
// its total. The sheet has as many pages as its longest list needs, one at
// least.
class CRvKUTE_HKN_Meisai_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 14899;
    static constexpr int kReads[] = {375,   371,   17826, 17847, 17843, 17844, 17852, 17848, 17849, 17827, 17828,
                                     17812, 17813, 17814, 17816, 17829, 17857, 17853, 17854, 17830, 17831, 17862,
                                     17858, 17859, 17832, 17833, 17867, 17863, 17864, 17834, 17835, 17872, 17868,
                                     17869, 17836, 17837, 17877, 17873, 17874, 17838, 17839, 17882, 17878, 17879,
                                     17840, 17841, 17887, 17883, 17884, 17842, 17587, -1};
    explicit CRvKUTE_HKN_Meisai_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool documents = RvAxChkSinkokusyoKubun(3041) == 1;
        int pages = 1;
        for (const RvPremiumKind& kind : kPremiumKinds) {
            CRvListBuilder list(Id(kind.list));
            CIDObject::zInitializeValue(Id(kind.sheetTotal), 0);
            if (documents) {
                if (kind.rule == RvPremiumRule::FixedRows)
                    FixedRows(list, kind);
                else
                    DocumentRows(list, kind);
                CIDObject::zSetBCDValue(Id(kind.sheetTotal), 0, NumAt(kind.documentTotal, 0));
            }
            pages = std::max(
                pages, CBrelIDHelper::GetLastPage(RvxGetMeisaiNumberOfLinesOnPage(kind.detailKind), Id(kind.list)));
        }
        RvWritePageNumbers(Id(14909), pages);
        return 1;
    }

private:
    void Write(CRvListBuilder& list, const RvPremiumKind& kind, int row, const CCmxIsValueString& name,
               const CCmxIsValueBCD& amount)
    {
        list.Text(Id(kind.text), row, name);
        list.Amount(Id(kind.amount), row, amount);
    }

    void Append(CRvListBuilder& list, const RvPremiumKind& kind, const CCmxIsValueString& name,
                const CCmxIsValueBCD& amount)
    {
        const int row = list.Append();
        if (row >= 0)
            Write(list, kind, row, name, amount);
    }

    // The withholding statements (form kind 3011) in the return with an
    // amount of 50,000 or more in one of their rows.
    bool LargeWithholdingStatement()
    {
        if (RvAxChkSinkokusyoKubun(3011) != 1)
            return false;
        const int n = RvRowCount(Id(17587));
        for (int r = 0; r < n; ++r)
            if (NumAt(17587, r) >= CCmxIsValueBCD(50000))
                return true;
        return false;
    }

    // The withholding-statement row when its amount is set (for the
    // earthquake insurance also, without an amount, after a large
    // withholding statement), then every document row with a name or an
    // amount.
    void DocumentRows(CRvListBuilder& list, const RvPremiumKind& kind)
    {
        const CCmxIsValueBCD withheld = NumAt(kind.withholding, 0);
        if (!withheld.IsNull() || (kind.rule == RvPremiumRule::Earthquake && LargeWithholdingStatement()))
            Append(list, kind, CCmxIsValueString(kWithheld), withheld);
        for (const RvPremiumRows& rows : kind.rows) {
            if (rows.group == -1)
                continue;
            const int n = RvRowCount(Id(rows.group));
            for (int r = 0; r < n; ++r) {
                const CCmxIsValueString name = TextAt(rows.name, r);
                const CCmxIsValueBCD amount = NumAt(rows.amount, r);
                if (!name.IsNull() || !amount.IsNull())
                    Append(list, kind, name, amount);
            }
        }
    }

    // The small-enterprise list's lines a page, the withholding-statement row
    // first when its amount is set, then the fixed rows; rows left over stay
    // empty.
    void FixedRows(CRvListBuilder& list, const RvPremiumKind& kind)
    {
        list.Size(RvxGetMeisaiNumberOfLinesOnPage(kind.detailKind));
        int row = 0;
        const CCmxIsValueBCD withheld = NumAt(kind.withholding, 0);
        if (!withheld.IsNull())
            Write(list, kind, row++, CCmxIsValueString(kWithheld), withheld);
        for (const RvFixedPremium& fixed : kSmallEnterpriseRows)
            if (row < list.Rows())
                Write(list, kind, row++, CCmxIsValueString(fixed.name), NumAt(fixed.amount, 0));
    }
};

}  // namespace

#include "DataModel/forms/core/KUTE_HKN/KUTE_HKN.items.inc"
