// The comprehensively taxed transfers and the occasional income: D3100
// short-term and D3110 long-term transfers (one set of items over two ID
// columns, income kinds 11 and 12) take their figures from the transfer
// statement for comprehensive transfers, from the income breakdown or from
// the user; D3120 occasional income (kind 13) from the breakdown or the user.
// Each shows the special deduction and the incomes that section B of the
// income-by-kind sheet (section D on the loss return) works out from them.
#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "fields/IDModeScope.h"

namespace {

// A computation column of a statement row: its kind choice and the pattern of
// its kind list, revenue, two expense items and balance.
struct TRvSJColumn {
    int choice;
    int pattern;
    int revenue;
    int expense1;
    int expense2;
    int balance;
};

inline constexpr TRvSJColumn kSJColumns[4] = {
    {14053, 7, 14063, 14065, 14067, 14069},
    {14074, 8, 14084, 14086, 14088, 14090},
    {14177, 9, 14185, 14187, 14189, 14191},
    {14196, 10, 14204, 14206, 14208, 14210},
};

// The statement's row group, kind text and place text.
constexpr int kSJRows = 13885;
constexpr int kSJKindText = 13911;
constexpr int kSJPlace = 13915;

// What a transfer dialog reads besides the statement and the breakdown.
struct TRvSJDlg {
    int kind;
    int sentaku;
    int list;        // the breakdown row list
    int columns[3];  // the statement columns it looks at (0-based)
    int kingaku;
    int keihi;
};

inline constexpr TRvSJDlg kSJ3100{11, 3044, 3054, {0, 2, 3}, 3047, 3048};
inline constexpr TRvSJDlg kSJ3110{12, 3056, 3066, {1, 2, 3}, 3059, 3060};

// The choice codes of the transfer dialogs.
constexpr int kFromBreakdown = 0;
constexpr int kFromStatement = 2;

int Choice(const TRvSJDlg& d) { return RvxGetSIZatuKisaiHouhouSentakuTankiCyouki(d.sentaku, 0); }

// Calls f(column, statement row) for every column of the dialog that counts
// (its kind choice is the dialog's kind), row by row; returns the first row
// in which a column counts, or -1.
template <class F>
int ForCountingColumns(const TRvSJDlg& d, F f)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    int first = -1;
    const int n = RvSIRowCount(kSJRows);
    for (int i = 0; i < n; ++i)
        for (int k : d.columns) {
            const TRvSJColumn& c = kSJColumns[k];
            if (RvxGetSyotokuSyuruiSentaku(c.pattern, c.choice, i) != d.kind)
                continue;
            if (first < 0)
                first = i;
            f(c, i);
        }
    return first;
}

// Which text or amount an item of a transfer dialog holds.
enum class RvSJRole { KindText, Place, Revenue, Expenses };

// Kind text and place text: the breakdown's (its common rules), or the
// statement's first counting row (the kind text whole, the place cut to 48
// bytes, no suffix).
class CRvSJText : public CRvCalc<CIDInputCalcString> {
public:
    CRvSJText(const CRvIdMap& map, int id, const int* reads, const TRvSJDlg& dlg, RvSJRole role)
        : CRvCalc(map), m_Dlg(dlg), m_Role(role)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = Choice(m_Dlg);
        if (code == kFromBreakdown) {
            m_Value =
                m_Role == RvSJRole::KindText ? RvSIBreakdownKindText(m_Dlg.list) : RvSIBreakdownPayerText(m_Dlg.list);
        } else if (code == kFromStatement) {
            const int r = ForCountingColumns(m_Dlg, [](const TRvSJColumn&, int) {});
            if (r < 0)
                return 1;
            CIDModeScope quiet(CIDModeScope::IDException, 0);
            m_Value = m_Role == RvSJRole::KindText ? TextAt(kSJKindText, r) : RvSICut(TextAt(kSJPlace, r), 48);
        }
        return 1;
    }

    const TRvSJDlg& m_Dlg;
    RvSJRole m_Role;
};

// Revenue and expenses: the breakdown's sums of 10609 or 10625, or the sums
// of the counting statement columns.
class CRvSJAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSJAmount(const CRvIdMap& map, int id, const int* reads, const TRvSJDlg& dlg, RvSJRole role)
        : CRvCalc(map), m_Dlg(dlg), m_Role(role)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = Choice(m_Dlg);
        if (code == kFromBreakdown) {
            m_Value = RvSIBreakdownSum(m_Dlg.list, m_Role == RvSJRole::Revenue ? 10609 : 10625);
        } else if (code == kFromStatement) {
            ForCountingColumns(m_Dlg, [this](const TRvSJColumn& c, int i) {
                if (m_Role == RvSJRole::Revenue)
                    m_Value += NumAt(c.revenue, i);
                else
                    m_Value += NumAt(c.expense1, i) + NumAt(c.expense2, i);
            });
        }
        return 1;
    }

    const TRvSJDlg& m_Dlg;
    RvSJRole m_Role;
};

// The balance: the counting statement columns' balances while the statement
// is chosen, else the dialog's revenue minus its expenses.
class CRvSJBalance : public CRvCalc<CIDCalcNumber> {
public:
    CRvSJBalance(const CRvIdMap& map, int id, const int* reads, const TRvSJDlg& dlg) : CRvCalc(map), m_Dlg(dlg)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Choice(m_Dlg) != kFromStatement) {
            m_Value = NumAt(m_Dlg.kingaku, 0) - NumAt(m_Dlg.keihi, 0);
            return 1;
        }
        ForCountingColumns(m_Dlg, [this](const TRvSJColumn& c, int i) { m_Value += NumAt(c.balance, i); });
        return 1;
    }

    const TRvSJDlg& m_Dlg;
};

// The breakdown row list of a dialog: its kinds (-1-ended) through pattern 3,
// or through the pattern of the return kind (4 on the final return A).
class CRvSIRowsCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvSIRowsCtrl(const CRvIdMap& map, int id, const int* reads, int list, const int* kinds, bool byReturnKind)
        : CRvCalc(map), m_List(list), m_Kinds(kinds), m_ByReturnKind(byReturnKind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        RvSIBuildBreakdownList(m_List, m_Kinds, m_ByReturnKind ? RvSIPatternByReturnKind() : 3);
        return 1;
    }

    int m_List;
    const int* m_Kinds;
    bool m_ByReturnKind;
};

// The occasional-income dialog's items from the breakdown (choice 0): a
// column summed over the row list, or the kind text or payer text.
class CRvSIItijiAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSIItijiAmount(const CRvIdMap& map, int id, const int* reads, int column) : CRvCalc(map), m_Column(column)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetSIZatuKisaiHouhouSentaku(3068, 0) == 0)
            m_Value = RvSIBreakdownSum(3078, m_Column);
        return 1;
    }

    int m_Column;
};

class CRvSIItijiText : public CRvCalc<CIDInputCalcString> {
public:
    CRvSIItijiText(const CRvIdMap& map, int id, const int* reads, bool payer) : CRvCalc(map), m_Payer(payer)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvxGetSIZatuKisaiHouhouSentaku(3068, 0) == 0)
            m_Value = m_Payer ? RvSIBreakdownPayerText(3078) : RvSIBreakdownKindText(3078);
        return 1;
    }

    bool m_Payer;
};

inline constexpr int kKinds3100[] = {11, -1};
inline constexpr int kKinds3110[] = {12, -1};
inline constexpr int kKinds3120[] = {13, -1};

// D3100: short-term comprehensive transfers (kind 11).
RV_ITEM(CRvSIDataDlg_D3100_Sentaku, CRvInput<CIDInputNumber>, 3044, (), RvxGetSIZatuKisaiHouhouTankiCyoukiInitValue);
RV_ITEM(CRvSIDataDlg_D3100_Ctrl, CRvSIRowsCtrl, 3055, (10634, 10584, 10586), 3054, kKinds3100, false);
RV_ITEM(CRvSIDataDlg_D3100_Syumoku, CRvSJText, 3045, (3044, 3054, 10590, 13885, 14053, 14177, 14196, 13911), kSJ3100,
        RvSJRole::KindText);
RV_ITEM(CRvSIDataDlg_D3100_Basyo, CRvSJText, 3046, (3044, 3054, 10594, 13885, 14053, 14177, 14196, 13915, 10592),
        kSJ3100, RvSJRole::Place);
RV_ITEM(CRvSIDataDlg_D3100_Kingaku, CRvSJAmount, 3047,
        (3044, 3054, 10609, 13885, 14053, 14177, 14196, 14063, 14185, 14204), kSJ3100, RvSJRole::Revenue);
RV_ITEM(CRvSIDataDlg_D3100_Keihi, CRvSJAmount, 3048,
        (3044, 13885, 14053, 14177, 14196, 14065, 14067, 14187, 14189, 14206, 14208, 3054, 10625), kSJ3100,
        RvSJRole::Expenses);
RV_ITEM(CRvSIDataDlg_D3100_SasihikiF, CRvSJBalance, 3049,
        (3044, 13885, 14053, 14177, 14196, 14069, 14191, 14210, 3047, 3048), kSJ3100);
RV_ITEM(CRvSIDataDlg_D3100_Sasihiki, CRvByCode<CIDCalcNumber>, 3050, (375, 371, 8145, 7916, 7601), RvSIPage4,
        kRvSIPage4Second);
RV_ITEM(CRvSIDataDlg_D3100_Koujo, CRvByCode<CIDInputCalcNumber>, 3051, (375, 371, 8146, 7917), RvSIPage4,
        kRvSIPage4Second);
RV_ITEM(CRvSIDataDlg_D3100_ShotokuF, CRvByCode<CIDInputCalcNumber>, 3052, (375, 371, 7927, 8150), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3100_Shotoku, CRvByCode<CIDCalcNumber>, 3053, (375, 371, 7920, 8148, 7615), RvSIPage4,
        kRvSIPage4Third);

// D3110: long-term comprehensive transfers (kind 12).
RV_ITEM(CRvSIDataDlg_D3110_Sentaku, CRvInput<CIDInputNumber>, 3056, (), RvxGetSIZatuKisaiHouhouTankiCyoukiInitValue);
RV_ITEM(CRvSIDataDlg_D3110_Ctrl, CRvSIRowsCtrl, 3067, (10634, 10584, 10586), 3066, kKinds3110, false);
RV_ITEM(CRvSIDataDlg_D3110_Syumoku, CRvSJText, 3057, (3056, 3066, 10590, 13885, 14074, 14177, 14196, 13911), kSJ3110,
        RvSJRole::KindText);
RV_ITEM(CRvSIDataDlg_D3110_Basyo, CRvSJText, 3058, (3056, 3066, 10594, 13885, 14074, 14177, 14196, 13915, 10592),
        kSJ3110, RvSJRole::Place);
RV_ITEM(CRvSIDataDlg_D3110_Kingaku, CRvSJAmount, 3059,
        (3056, 3066, 10609, 13885, 14074, 14177, 14196, 14084, 14185, 14204), kSJ3110, RvSJRole::Revenue);
RV_ITEM(CRvSIDataDlg_D3110_Keihi, CRvSJAmount, 3060,
        (3056, 13885, 14074, 14177, 14196, 14086, 14088, 14187, 14189, 14206, 14208, 3066, 10625), kSJ3110,
        RvSJRole::Expenses);
RV_ITEM(CRvSIDataDlg_D3110_SasihikiF, CRvSJBalance, 3061,
        (3056, 13885, 14074, 14177, 14196, 14090, 14191, 14210, 3059, 3060), kSJ3110);
RV_ITEM(CRvSIDataDlg_D3110_Sasihiki, CRvByCode<CIDCalcNumber>, 3062, (375, 371, 8175, 7942, 7601), RvSIPage4,
        kRvSIPage4Second);
RV_ITEM(CRvSIDataDlg_D3110_Koujo, CRvByCode<CIDInputCalcNumber>, 3063, (375, 371, 8176, 7943), RvSIPage4,
        kRvSIPage4Second);
RV_ITEM(CRvSIDataDlg_D3110_ShotokuF, CRvByCode<CIDInputCalcNumber>, 3064, (375, 371, 7953, 8180), RvSIPage4,
        kRvSIPage4Third);
RV_ITEM(CRvSIDataDlg_D3110_Shotoku, CRvByCode<CIDCalcNumber>, 3065, (375, 371, 7946, 8178, 7615), RvSIPage4,
        kRvSIPage4Third);

// D3120: occasional income (kind 13), from the breakdown or by hand.
RV_ITEM(CRvSIDataDlg_D3120_Sentaku, CRvInput<CIDInputNumber>, 3068, (), RvxGetSIZatuKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3120_Ctrl, CRvSIRowsCtrl, 3079, (10634, 10584, 5, 10586), 3078, kKinds3120, true);
RV_ITEM(CRvSIDataDlg_D3120_Syumoku, CRvSIItijiText, 3069, (3068, 3078, 10590), false);
RV_ITEM(CRvSIDataDlg_D3120_Basyo, CRvSIItijiText, 3070, (3068, 3078, 10592, 10594), true);
RV_ITEM(CRvSIDataDlg_D3120_Kingaku, CRvSIItijiAmount, 3071, (3068, 3078, 10609), 10609);
RV_ITEM(CRvSIDataDlg_D3120_Keihi, CRvSIItijiAmount, 3072, (3068, 3078, 10625), 10625);
RV_ITEM(CRvSIDataDlg_D3120_GensenUp, CRvSIItijiAmount, 3074, (3068, 3078, 10617), 10617);
RV_ITEM(CRvSIDataDlg_D3120_GensenDwn, CRvSIItijiAmount, 3075, (3068, 3078, 10613), 10613);
RV_ITEM(CRvSIDataDlg_D3120_Koujo, CRvByCode<CIDInputCalcNumber>, 3073, (375, 371, 8190, 7967), RvSIPage4,
        kRvSIPage4Second);
RV_ITEM(CRvSIDataDlg_D3120_ShotokuF, CRvByCode<CIDCalcNumber>, 3076, (375, 371, 8194, 7977), RvSIPage4,
        kRvSIPage4Second);
RV_ITEM(CRvSIDataDlg_D3120_Shotoku, CRvByCode<CIDCalcNumber>, 3077, (375, 371, 8192, 7970, 7615), RvSIPage4,
        kRvSIPage4Second);

}  // namespace

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3100.items.inc"
