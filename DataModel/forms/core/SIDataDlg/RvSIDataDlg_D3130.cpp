// The separately taxed land and building transfers, five dialogs of one set of
// items: D3130 short-term general, D3140 short-term reduced, D3150 long-term
// general, D3160 long-term specified, D3170 long-term lightly taxed (income
// kinds 14 to 18).
//
// Each dialog takes its figures from the land and building transfer
// statement or from the user. A statement row has five computation columns
// (three on its third page, two on its fourth), each with a category choice;
// a dialog collects per column the statement rows whose column is set to its
// own category and adds those columns up. The long-term dialogs also work out
// the specified loss: the loss of the specified residential property columns,
// limited to the category's loss after the offsetting among the categories.
// Beside them every dialog shows what the income-by-kind sheet works out
// (section C, or section D on the loss return).
#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/items/RvRendoCodeETax.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// The IDs of one dialog that its rules read besides the statement.
struct TRvLandDlg {
    int kind;       // its income kind (its category)
    int sentaku;    // the transfer-source choice
    int lists[5];   // the row lists of columns 1 to 5
    int tlists[5];  // the specified-property row lists (long-term only, else -1)
    int kingaku;
    int keihi;
    int sasihiki;
    int tokuWA;
    int tokuWB;
};

// A computation column of a statement row: its category choice, revenue, two
// expense items, balance and special deduction (-1 on the fourth page), then
// the flag and the four texts of the specified-property test.
struct TRvLandColumn {
    int choice;
    int revenue;
    int expense1;
    int expense2;
    int balance;
    int deduction;
    int flag;
    int texts[4];
};

inline constexpr TRvLandColumn kColumns[5] = {
    {13035, 13049, 13051, 13053, 13055, 13057, 13040, {13044, 13045, 13046, 13047}},
    {13060, 13074, 13076, 13078, 13080, 13082, 13065, {13069, 13070, 13071, 13072}},
    {13085, 13099, 13101, 13103, 13105, 13107, 13090, {13094, 13095, 13096, 13097}},
    {13246, 13282, 13286, 13290, 13294, -1, 13256, {13260, 13262, 13264, 13266}},
    {13269, 13298, 13302, 13306, 13310, -1, -1, {13312, 13314, 13316, 13318}},
};

// The place texts of a statement row (its first page).
constexpr int kPlace = 12752;
constexpr int kPlace1 = 12750;
constexpr int kPlace2 = 12751;

inline constexpr RvIC kCalc{IDC_IC_CALC, IDC_IC_CALC};
inline constexpr RvIC kFixedCalc{IDC_IC_CALC, IDC_IC_CALC_FIXED};

// 1 when the dialog's choice is the statement (code 0).
int FromStatement(const TRvLandDlg& d) { return RvxGetSIJotoKisaiHouhouSentaku(d.sentaku, 0) == 0; }

// Calls f(column, statement row) for every row named in the lists (an empty
// row skipped), list by list.
template <class F>
void ForListedRows(const int* lists, int count, F f)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    for (int k = 0; k < count; ++k) {
        if (lists[k] < 0)
            continue;
        const int n = RvSIRowCount(lists[k]);
        for (int i = 0; i < n; ++i) {
            const CCmxIsValueBCD row = CIDObject::zGetBCDValue(lists[k], i);
            if (!row.IsNull())
                f(kColumns[k], row.GetInt());
        }
    }
}

// The row lists of the five columns (or, specified, the lists of the rows
// that pass the specified residential property test). A column without a row
// of the category gets one empty row in its row list; its specified list then
// gets one empty row too, while a column whose rows all fail the test keeps
// its specified list without rows.
class CRvLandRows : public CRvCalc<CCmxIDCtrl> {
public:
    CRvLandRows(const CRvIdMap& map, int id, const int* reads, const TRvLandDlg& dlg, bool specified)
        : CRvCalc(map), m_Dlg(dlg), m_Specified(specified)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        const int* lists = m_Specified ? m_Dlg.tlists : m_Dlg.lists;
        const int position = RvxGetSyotokuSyuruiSentakuIti(6, static_cast<RvSyotokuSyurui>(m_Dlg.kind));
        for (int k = 0; k < 5; ++k)
            CIDObject::zRemoveIDObject(lists[k], -1);
        for (int k = 0; k < 5; ++k) {
            const TRvLandColumn& c = kColumns[k];
            CWordArray rows;
            CmxGetIndexArray(c.choice, CCmxIDSearchKey(position), rows, 1);
            if (rows.GetSize() == 0) {
                CIDObject::zAddIDObject(lists[k]);
                CIDObject::zClearValue(lists[k], 0);
                continue;
            }
            if (!m_Specified) {
                CIDObject::zSetArraySize(lists[k], static_cast<int>(rows.GetSize()));
                for (INT_PTR i = 0; i < rows.GetSize(); ++i)
                    CIDObject::zSetBCDValue(lists[k], static_cast<int>(i), CCmxIsValueBCD(int(rows[i])));
                continue;
            }
            int kept = 0;
            for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
                const int r = rows[i];
                if (RvxTokuteiKyojuuZaisanHantei(r, c.flag, c.texts[0], c.texts[1], c.texts[2], c.texts[3]) != 1)
                    continue;
                CIDObject::zAddIDObject(lists[k]);
                CIDObject::zSetBCDValue(lists[k], kept++, CCmxIsValueBCD(r));
            }
        }
        return 1;
    }

    const TRvLandDlg& m_Dlg;
    bool m_Specified;
};

// Which figure of the columns an amount adds up.
enum class RvLandRole { Revenue, Expenses, Deduction };

// Revenue, expenses (both expense items of a column) or the special
// deduction (columns 1 to 3) of the listed rows, while the statement is
// chosen; null otherwise.
class CRvLandAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvLandAmount(const CRvIdMap& map, int id, const int* reads, const TRvLandDlg& dlg, RvLandRole role, RvIC ic)
        : CRvCalc(map, ic), m_Dlg(dlg), m_Role(role)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!FromStatement(m_Dlg))
            return 1;
        const int columns = m_Role == RvLandRole::Deduction ? 3 : 5;
        ForListedRows(m_Dlg.lists, columns, [this](const TRvLandColumn& c, int r) {
            switch (m_Role) {
            case RvLandRole::Revenue: m_Value = m_Value + NumAt(c.revenue, r); break;
            case RvLandRole::Expenses: m_Value = (m_Value + NumAt(c.expense1, r)) + NumAt(c.expense2, r); break;
            case RvLandRole::Deduction: m_Value = m_Value + NumAt(c.deduction, r); break;
            }
        });
        return 1;
    }

    const TRvLandDlg& m_Dlg;
    RvLandRole m_Role;
};

// The balance before offsetting: the columns' balances while the statement
// is chosen, else the dialog's revenue minus its expenses.
class CRvLandBalance : public CRvCalc<CIDCalcNumber> {
public:
    CRvLandBalance(const CRvIdMap& map, int id, const int* reads, const TRvLandDlg& dlg) : CRvCalc(map), m_Dlg(dlg)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!FromStatement(m_Dlg)) {
            m_Value = NumAt(m_Dlg.kingaku, 0) - NumAt(m_Dlg.keihi, 0);
            return 1;
        }
        ForListedRows(m_Dlg.lists, 5,
                      [this](const TRvLandColumn& c, int r) { m_Value = m_Value + NumAt(c.balance, r); });
        return 1;
    }

    const TRvLandDlg& m_Dlg;
};

// The place text of the lowest statement row that has a column of the
// category: 12752 as it stands, else 12750 and 12751 cut to 48 bytes.
class CRvLandPlace : public CRvCalc<CIDInputCalcString> {
public:
    CRvLandPlace(const CRvIdMap& map, int id, const int* reads, const TRvLandDlg& dlg) : CRvCalc(map), m_Dlg(dlg)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (!FromStatement(m_Dlg))
            return 1;
        int lowest = -1;
        for (int list : m_Dlg.lists) {
            const int r = RvSIFirstListedRow(list);
            if (r >= 0 && (lowest < 0 || r < lowest))
                lowest = r;
        }
        if (lowest < 0)
            return 1;
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        const CCmxIsValueString place = TextAt(kPlace, lowest);
        if (!place.IsNull()) {
            m_Value = place;
            return 1;
        }
        m_Value = RvSICut(TextAt(kPlace1, lowest) + TextAt(kPlace2, lowest), 48);
        return 1;
    }

    const TRvLandDlg& m_Dlg;
};

// The balance of the specified-property columns (whatever the choice): 0
// when positive, null when no specified list names a row.
class CRvLandSpecBalance : public CRvCalc<CIDCalcNumber> {
public:
    CRvLandSpecBalance(const CRvIdMap& map, int id, const int* reads, const TRvLandDlg& dlg) : CRvCalc(map), m_Dlg(dlg)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        ForListedRows(m_Dlg.tlists, 5,
                      [this](const TRvLandColumn& c, int r) { m_Value = m_Value + NumAt(c.balance, r); });
        if (!m_Value.IsNull() && m_Value >= CCmxIsValueBCD(1))
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }

    const TRvLandDlg& m_Dlg;
};

// The category's loss: the balance after offsetting, 0 when it is positive.
class CRvLandCategoryLoss : public CRvCalc<CIDCalcNumber> {
public:
    CRvLandCategoryLoss(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = Num(ReadAt(0));
        if (m_Value > CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }
};

// The specified loss while the statement is chosen: the larger of the
// specified-property balance and the category's loss (the smaller loss);
// null when that is 0.
class CRvLandSpecLoss : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvLandSpecLoss(const CRvIdMap& map, int id, const int* reads, const TRvLandDlg& dlg) : CRvCalc(map), m_Dlg(dlg)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!FromStatement(m_Dlg))
            return 1;
        const CCmxIsValueBCD v = RvxGetLargeKingaku(NumAt(m_Dlg.tokuWA, 0), NumAt(m_Dlg.tokuWB, 0));
        if (!(v == CCmxIsValueBCD(0)))
            m_Value = v;
        return 1;
    }

    const TRvLandDlg& m_Dlg;
};

inline constexpr TRvLandDlg kLand3130{14, 3085, {3080, 3081, 3082, 3083, 3084}, {-1, -1, -1, -1, -1}, 3087, 3088, 3090,
                                      -1, -1};
inline constexpr TRvLandDlg kLand3140{15, 3100, {3095, 3096, 3097, 3098, 3099}, {-1, -1, -1, -1, -1}, 3102, 3103, 3105,
                                      -1, -1};
inline constexpr TRvLandDlg kLand3150{
    16, 3115, {3110, 3111, 3112, 3113, 3114}, {3125, 3126, 3127, 3128, 3129}, 3117, 3118, 3120, 3136, 3137};
inline constexpr TRvLandDlg kLand3160{
    17, 3143, {3138, 3139, 3140, 3141, 3142}, {3153, 3154, 3155, 3156, 3157}, 3145, 3146, 3148, 3164, 3165};
inline constexpr TRvLandDlg kLand3170{
    18, 3172, {3166, 3167, 3168, 3169, 3170}, {3181, 3182, 3183, 3184, 3185}, 3174, 3175, 3177, 3192, 3193};

// The statement columns' items that several dialogs' items read, in the
// order of the columns.
// The category choices of the five columns.
#define RV_READS_CHOICES 13035, 13060, 13085, 13246, 13269
// The specified-property flags and texts of the columns.
#define RV_READS_SPECIFIED \
    13040, 13044, 13045, 13046, 13047, 13065, 13069, 13070, 13071, 13072, 13090, 13094, 13095, 13096, \
    13097, 13256, 13260, 13262, 13264, 13266, 13312, 13314, 13316, 13318
// Their revenues.
#define RV_READS_REVENUES 13049, 13074, 13099, 13282, 13298
// Their two expense items.
#define RV_READS_EXPENSES 13051, 13053, 13076, 13078, 13101, 13103, 13286, 13290, 13302, 13306
// Their balances.
#define RV_READS_BALANCES 13055, 13080, 13105, 13294, 13310
// The special deductions of the third page.
#define RV_READS_DEDUCTIONS 13057, 13082, 13107
// The statement's place texts.
#define RV_READS_PLACE 12750, 12751, 12752

// D3130: kind 14.
RV_ITEM(CRvSIDataDlg_D3130_Sentaku, CRvInput<CIDInputNumber>, 3085, (), RvxGetSIJotoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3130_Ctrl, CRvLandRows, 3094, (RV_READS_CHOICES), kLand3130, false);
RV_ITEM(CRvSIDataDlg_D3130_Basyo, CRvLandPlace, 3086, (3085, 3080, 3081, 3082, 3083, 3084, RV_READS_PLACE),
        kLand3130);
RV_ITEM(CRvSIDataDlg_D3130_Kingaku, CRvLandAmount, 3087,
        (3085, 3080, 3081, 3082, 3083, 3084, RV_READS_REVENUES), kLand3130, RvLandRole::Revenue, kCalc);
RV_ITEM(CRvSIDataDlg_D3130_Keihi, CRvLandAmount, 3088,
        (3085, 3080, 3081, 3082, 3083, 3084, RV_READS_EXPENSES),
        kLand3130, RvLandRole::Expenses, kCalc);
RV_ITEM(CRvSIDataDlg_D3130_SasihikiF, CRvLandBalance, 3089,
        (3085, 3080, 3081, 3082, 3083, 3084, RV_READS_BALANCES, 3087, 3088), kLand3130);
RV_ITEM(CRvSIDataDlg_D3130_Koujo, CRvLandAmount, 3091, (3085, 3080, 3081, 3082, RV_READS_DEDUCTIONS), kLand3130,
        RvLandRole::Deduction, kCalc);
RV_ITEM(CRvSIDataDlg_D3130_Sasihiki, CRvByCode<CIDInputCalcNumber>, 3090, (375, 371, 7987, 8199, 7601, 7602), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3130_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3093, (375, 371, 7994), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3130_SasihikiK, CRvByCode<CIDCalcNumber>, 3092, (375, 371, 7996), RvSIPage4, kRvSIWithoutPage4);

// D3140: kind 15.
RV_ITEM(CRvSIDataDlg_D3140_Sentaku, CRvInput<CIDInputNumber>, 3100, (), RvxGetSIJotoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3140_Ctrl, CRvLandRows, 3109, (RV_READS_CHOICES), kLand3140, false);
RV_ITEM(CRvSIDataDlg_D3140_Basyo, CRvLandPlace, 3101, (3100, 3095, 3096, 3097, 3098, 3099, RV_READS_PLACE),
        kLand3140);
RV_ITEM(CRvSIDataDlg_D3140_Kingaku, CRvLandAmount, 3102,
        (3100, 3095, 3096, 3097, 3098, 3099, RV_READS_REVENUES), kLand3140, RvLandRole::Revenue, kCalc);
RV_ITEM(CRvSIDataDlg_D3140_Keihi, CRvLandAmount, 3103,
        (3100, 3095, 3096, 3097, 3098, 3099, RV_READS_EXPENSES),
        kLand3140, RvLandRole::Expenses, kCalc);
RV_ITEM(CRvSIDataDlg_D3140_SasihikiF, CRvLandBalance, 3104,
        (3100, 3095, 3096, 3097, 3098, 3099, RV_READS_BALANCES, 3102, 3103), kLand3140);
RV_ITEM(CRvSIDataDlg_D3140_Koujo, CRvLandAmount, 3106, (3100, 3095, 3096, 3097, RV_READS_DEDUCTIONS), kLand3140,
        RvLandRole::Deduction, kCalc);
RV_ITEM(CRvSIDataDlg_D3140_Sasihiki, CRvByCode<CIDInputCalcNumber>, 3105, (375, 371, 8001, 8208, 7601, 7602), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3140_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3108, (375, 371, 8008), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3140_SasihikiK, CRvByCode<CIDCalcNumber>, 3107, (375, 371, 8010), RvSIPage4, kRvSIWithoutPage4);

// D3150: kind 16.
RV_ITEM(CRvSIDataDlg_D3150_Sentaku, CRvInput<CIDInputNumber>, 3115, (), RvxGetSIJotoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3150_Ctrl, CRvLandRows, 3124, (RV_READS_CHOICES), kLand3150, false);
RV_ITEM(CRvSIDataDlg_D3150_Basyo, CRvLandPlace, 3116, (3115, 3110, 3111, 3112, 3113, 3114, RV_READS_PLACE),
        kLand3150);
RV_ITEM(CRvSIDataDlg_D3150_Kingaku, CRvLandAmount, 3117,
        (3115, 3110, 3111, 3112, 3113, 3114, RV_READS_REVENUES), kLand3150, RvLandRole::Revenue,
        kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3150_Keihi, CRvLandAmount, 3118,
        (3115, 3110, 3111, 3112, 3113, 3114, RV_READS_EXPENSES),
        kLand3150, RvLandRole::Expenses, kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3150_SasihikiF, CRvLandBalance, 3119,
        (3115, 3110, 3111, 3112, 3113, 3114, RV_READS_BALANCES, 3117, 3118), kLand3150);
RV_ITEM(CRvSIDataDlg_D3150_Koujo, CRvLandAmount, 3121, (3115, 3110, 3111, 3112, RV_READS_DEDUCTIONS), kLand3150,
        RvLandRole::Deduction, kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3150_Sasihiki, CRvByCode<CIDInputCalcNumber>, 3120, (375, 371, 8030, 8221, 7597, 7598), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3150_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3123, (375, 371, 8040), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3150_SasihikiK, CRvByCode<CIDCalcNumber>, 3122, (375, 371, 8041), RvSIPage4, kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3150_Ctrl_T, CRvLandRows, 3130,
        (RV_READS_CHOICES, RV_READS_SPECIFIED),
        kLand3150, true);
RV_ITEM(CRvSIDataDlg_D3150_TokuW_A, CRvLandSpecBalance, 3136,
        (3125, 3126, 3127, 3128, 3129, RV_READS_BALANCES), kLand3150);
RV_ITEM(CRvSIDataDlg_D3150_TokuW_B, CRvLandCategoryLoss, 3137, (3120));
RV_ITEM(CRvSIDataDlg_D3150_Tokutei, CRvLandSpecLoss, 3131, (3136, 3137, 3115), kLand3150);
RV_ITEM(CRvSIDataDlg_D3150_TokuteiT, CRvByCode<CIDInputCalcNumber>, 3132, (375, 371, 8051, 8229, 7601, 7602), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3150_SasihikiT, CRvByCode<CIDCalcNumber>, 3133, (375, 371, 8028, 8219), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3150_TokuteiJ, CRvByCode<CIDInputCalcNumber>, 3134, (375, 371, 8049, 8227, 7603, 7604), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3150_SasihikiJ, CRvByCode<CIDCalcNumber>, 3135, (375, 371, 8027, 8218), RvSIPage4,
        kRvSIPage4Third);

// D3160: kind 17.
RV_ITEM(CRvSIDataDlg_D3160_Sentaku, CRvInput<CIDInputNumber>, 3143, (), RvxGetSIJotoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3160_Ctrl, CRvLandRows, 3152, (RV_READS_CHOICES), kLand3160, false);
RV_ITEM(CRvSIDataDlg_D3160_Basyo, CRvLandPlace, 3144, (3143, 3138, 3139, 3140, 3141, 3142, RV_READS_PLACE),
        kLand3160);
RV_ITEM(CRvSIDataDlg_D3160_Kingaku, CRvLandAmount, 3145,
        (3143, 3138, 3139, 3140, 3141, 3142, RV_READS_REVENUES), kLand3160, RvLandRole::Revenue,
        kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3160_Keihi, CRvLandAmount, 3146,
        (3143, 3138, 3139, 3140, 3141, 3142, RV_READS_EXPENSES),
        kLand3160, RvLandRole::Expenses, kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3160_SasihikiF, CRvLandBalance, 3147,
        (3143, 3138, 3139, 3140, 3141, 3142, RV_READS_BALANCES, 3145, 3146), kLand3160);
RV_ITEM(CRvSIDataDlg_D3160_Koujo, CRvLandAmount, 3149, (3143, 3138, 3139, 3140, RV_READS_DEDUCTIONS), kLand3160,
        RvLandRole::Deduction, kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3160_Sasihiki, CRvByCode<CIDInputCalcNumber>, 3148, (375, 371, 8066, 8236, 7597, 7598), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3160_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3151, (375, 371, 8076), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3160_SasihikiK, CRvByCode<CIDCalcNumber>, 3150, (375, 371, 8077), RvSIPage4, kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3160_Ctrl_T, CRvLandRows, 3158,
        (RV_READS_CHOICES, RV_READS_SPECIFIED),
        kLand3160, true);
RV_ITEM(CRvSIDataDlg_D3160_TokuW_A, CRvLandSpecBalance, 3164,
        (3153, 3154, 3155, 3156, 3157, RV_READS_BALANCES), kLand3160);
RV_ITEM(CRvSIDataDlg_D3160_TokuW_B, CRvLandCategoryLoss, 3165, (3148));
RV_ITEM(CRvSIDataDlg_D3160_Tokutei, CRvLandSpecLoss, 3159, (3164, 3165, 3143), kLand3160);
RV_ITEM(CRvSIDataDlg_D3160_TokuteiT, CRvByCode<CIDInputCalcNumber>, 3160, (375, 371, 8087, 8244, 7601, 7602), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3160_SasihikiT, CRvByCode<CIDCalcNumber>, 3161, (375, 371, 8064, 8234), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3160_TokuteiJ, CRvByCode<CIDInputCalcNumber>, 3162, (375, 371, 8085, 8242, 7603, 7604), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3160_SasihikiJ, CRvByCode<CIDCalcNumber>, 3163, (375, 371, 8063, 8233), RvSIPage4,
        kRvSIPage4Third);

// D3170: kind 18.
RV_ITEM(CRvSIDataDlg_D3170_Sentaku, CRvInput<CIDInputNumber>, 3172, (), RvxGetSIJotoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3170_Ctrl, CRvLandRows, 3171, (RV_READS_CHOICES), kLand3170, false);
RV_ITEM(CRvSIDataDlg_D3170_Basyo, CRvLandPlace, 3173, (3172, 3166, 3167, 3168, 3169, 3170, RV_READS_PLACE),
        kLand3170);
RV_ITEM(CRvSIDataDlg_D3170_Kingaku, CRvLandAmount, 3174,
        (3172, 3166, 3167, 3168, 3169, 3170, RV_READS_REVENUES), kLand3170, RvLandRole::Revenue,
        kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3170_Keihi, CRvLandAmount, 3175,
        (3172, 3166, 3167, 3168, 3169, 3170, RV_READS_EXPENSES),
        kLand3170, RvLandRole::Expenses, kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3170_SasihikiF, CRvLandBalance, 3176,
        (3172, 3166, 3167, 3168, 3169, 3170, RV_READS_BALANCES, 3174, 3175), kLand3170);
RV_ITEM(CRvSIDataDlg_D3170_Koujo, CRvLandAmount, 3178, (3172, 3166, 3167, 3168, RV_READS_DEDUCTIONS), kLand3170,
        RvLandRole::Deduction, kFixedCalc);
RV_ITEM(CRvSIDataDlg_D3170_Sasihiki, CRvByCode<CIDInputCalcNumber>, 3177, (375, 371, 8102, 8251, 7597, 7598), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3170_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3180, (375, 371, 8112), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3170_SasihikiK, CRvByCode<CIDCalcNumber>, 3179, (375, 371, 8113), RvSIPage4, kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3170_Ctrl_T, CRvLandRows, 3186,
        (RV_READS_CHOICES, RV_READS_SPECIFIED),
        kLand3170, true);
RV_ITEM(CRvSIDataDlg_D3170_TokuW_A, CRvLandSpecBalance, 3192,
        (3181, 3182, 3183, 3184, 3185, RV_READS_BALANCES), kLand3170);
RV_ITEM(CRvSIDataDlg_D3170_TokuW_B, CRvLandCategoryLoss, 3193, (3177));
RV_ITEM(CRvSIDataDlg_D3170_Tokutei, CRvLandSpecLoss, 3187, (3192, 3193, 3172), kLand3170);
RV_ITEM(CRvSIDataDlg_D3170_TokuteiT, CRvByCode<CIDInputCalcNumber>, 3188, (375, 371, 8123, 8259, 7601, 7602), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3170_SasihikiT, CRvByCode<CIDCalcNumber>, 3189, (375, 371, 8100, 8249), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3170_TokuteiJ, CRvByCode<CIDInputCalcNumber>, 3190, (375, 371, 8121, 8257, 7603, 7604), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3170_SasihikiJ, CRvByCode<CIDCalcNumber>, 3191, (375, 371, 8099, 8248), RvSIPage4,
        kRvSIPage4Third);

}  // namespace

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3130.items.inc"
