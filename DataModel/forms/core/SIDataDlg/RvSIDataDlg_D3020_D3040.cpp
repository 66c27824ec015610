// The income details of the kinds with a financial statement of their own:
// business (D3020: the general statement for business and the one for other
// income), agriculture (D3030) and real estate (D3040). Each takes its
// figures by its choice from the statement of the return's colour (blue, or
// white for any other colour, an empty one included), from the breakdown
// rows of its kinds, or from the user.
#include "DataModel/forms/core/SIDataDlg/RvSIDataDlgRules.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- D3020, business -------------------------------------------------------------------------------

constexpr RvSIDialog kD3020{2954, RvxGetSISyoKisaiHouhouSentaku, 1, 2963};
constexpr int kD3020Kinds[] = {2, 3, -1};

constexpr int kD3020RevenueBlue[] = {3897, 6245, 0};
constexpr int kD3020RevenueWhite[] = {5018, 6645, 0};
// (3902 + 3934 - 3941) + (3948 - 3942 + 3956) and the same of the
// statement for other income.
constexpr int kD3020ExpensesBlue[] = {3902, 3934, -3941, 3948, -3942, 3956, 6250, 6282, -6289, 6296, -6290, 6304, 0};
constexpr int kD3020ExpensesWhite[] = {5023, 5054, 5061, 6650, 6681, 6688, 0};
constexpr int kD3020FamilyBlue[] = {3942, 6290, 0};
constexpr int kD3020FamilyWhite[] = {5056, 6683, 0};
constexpr int kD3020BlueDeduction[] = {3955, 6303, 0};

RV_ITEM(CRvSIDataDlg_D3020_Sentaku, CRvInput<CIDInputNumber>, 2954, (), RvxGetSISyoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3020_Syumoku, CRvSIDlgText, 2955, (2954, 2963, 10590), kD3020, RvSIText::Kind);
RV_ITEM(CRvSIDataDlg_D3020_Kingaku, CRvSIDlgAmount, 2957, (2954, 9, 3897, 5018, 6245, 6645, 2963, 10609), kD3020, 10609,
        RvSIStatement{kD3020RevenueBlue, kD3020RevenueWhite, 0});
RV_ITEM(CRvSIDataDlg_D3020_Keihi, CRvSIDlgAmount, 2958,
        (2954, 9, 3902, 3934, 3941, 3948, 3942, 3956, 6250, 6282, 6289, 6296, 6290, 6304, 5023, 5054, 5061, 6650, 6681,
         6688, 2963, 10625),
        kD3020, 10625, RvSIStatement{kD3020ExpensesBlue, kD3020ExpensesWhite, 0});
RV_ITEM(CRvSIDataDlg_D3020_Senjusya, CRvSIDlgAmount, 2959, (2954, 9, 3942, 5056, 6290, 6683, 2963, 10627), kD3020,
        10627, RvSIStatement{kD3020FamilyBlue, kD3020FamilyWhite, 0});
RV_ITEM(CRvSIDataDlg_D3020_Aoiro, CRvSIDlgAmount, 2960, (2954, 9, 3955, 6303, 2963, 10629), kD3020, 10629,
        RvSIStatement{kD3020BlueDeduction, nullptr, 0});
RV_ITEM(CRvSIDataDlg_D3020_GensenUp, CRvSIDlgAmount, 2961, (2954, 2963, 10617), kD3020, 10617);
RV_ITEM(CRvSIDataDlg_D3020_GensenDwn, CRvSIDlgAmount, 2962, (2954, 2963, 10613), kD3020, 10613);
RV_ITEM(CRvSIDataDlg_D3020_Ctrl, CRvSIDlgRowList, 2964, (10634, 10584, 10586), 2963, kD3020Kinds, RvSIPattern::Three);

// The business-place text from the statements: the first statement's text
// while only it is selected, the second's while only that one is, the first
// with " 他1件" (when that fits) while both are; null while neither is.
class CRvSIDataDlg_D3020_Basyo : public CRvSIDlgText {
public:
    static constexpr int kId = 2956;
    static constexpr int kReads[] = {9,    375,  371,  2954, 3879, 3880,  6227,  6228,
                                     4996, 4997, 6623, 6624, 2963, 10594, 10592, -1};
    explicit CRvSIDataDlg_D3020_Basyo(const CRvIdMap& map = kRvSameIds)
        : CRvSIDlgText(map, kId, kReads, kD3020, RvSIText::Payer)
    {
    }

protected:
    CCmxIsValueString Value(int code) override
    {
        if (code != 0)
            return CRvSIDlgText::Value(code);
        const bool blue = RvAxGetAosiroKubun() == RvAosiroKubunAoiro;
        const bool first = RvAxChkSinkokusyoKubun(blue ? 70 : 110) != 0;
        const bool second = RvAxChkSinkokusyoKubun(blue ? 80 : 120) != 0;
        const CCmxIsValueString firstText =
            blue ? TextAt(3879, 0) + TextAt(3880, 0) : TextAt(4996, 0) + TextAt(4997, 0);
        const CCmxIsValueString secondText =
            blue ? TextAt(6227, 0) + TextAt(6228, 0) : TextAt(6623, 0) + TextAt(6624, 0);
        if (first && second)
            return RvSIWithOthers(firstText, 2, kRvSIPayerBytes);
        if (first)
            return firstText;
        if (second)
            return secondText;
        return CCmxIsValueString();
    }
};

// --- D3030, agriculture -----------------------------------------------------------------------------

constexpr RvSIDialog kD3030{2965, RvxGetSISyoKisaiHouhouSentaku, 1, 2974};
constexpr int kD3030Kinds[] = {4, -1};

constexpr int kD3030PlaceBlue[] = {4568, 4569, 0};
constexpr int kD3030PlaceWhite[] = {5410, 5411, 0};
constexpr int kD3030RevenueBlue[] = {4590, 0};
constexpr int kD3030RevenueWhite[] = {5432, 0};
// (4622 - 4629) + (4636 - 4630)
constexpr int kD3030ExpensesBlue[] = {4622, -4629, 4636, -4630, 0};
constexpr int kD3030ExpensesWhite[] = {5465, 0};
constexpr int kD3030FamilyBlue[] = {4630, 0};
constexpr int kD3030FamilyWhite[] = {5467, 0};
constexpr int kD3030BlueDeduction[] = {4643, 0};

RV_ITEM(CRvSIDataDlg_D3030_Sentaku, CRvInput<CIDInputNumber>, 2965, (), RvxGetSISyoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3030_Syumoku, CRvSIDlgText, 2966, (2965, 2974, 10590), kD3030, RvSIText::Kind);
RV_ITEM(CRvSIDataDlg_D3030_Basyo, CRvSIDlgText, 2967, (2965, 9, 4568, 4569, 5410, 5411, 2974, 10594, 10592), kD3030,
        RvSIText::Payer, RvSIStatement{kD3030PlaceBlue, kD3030PlaceWhite, 0});
RV_ITEM(CRvSIDataDlg_D3030_Kingaku, CRvSIDlgAmount, 2968, (2965, 9, 4590, 5432, 2974, 10609), kD3030, 10609,
        RvSIStatement{kD3030RevenueBlue, kD3030RevenueWhite, 0});
RV_ITEM(CRvSIDataDlg_D3030_Keihi, CRvSIDlgAmount, 2969, (2965, 9, 4622, 4629, 4636, 4630, 5465, 2974, 10625), kD3030,
        10625, RvSIStatement{kD3030ExpensesBlue, kD3030ExpensesWhite, 0});
RV_ITEM(CRvSIDataDlg_D3030_Senjusya, CRvSIDlgAmount, 2970, (2965, 9, 4630, 5467, 2974, 10627), kD3030, 10627,
        RvSIStatement{kD3030FamilyBlue, kD3030FamilyWhite, 0});
RV_ITEM(CRvSIDataDlg_D3030_Aoiro, CRvSIDlgAmount, 2971, (2965, 9, 4643, 2974, 10629), kD3030, 10629,
        RvSIStatement{kD3030BlueDeduction, nullptr, 0});
RV_ITEM(CRvSIDataDlg_D3030_GensenUp, CRvSIDlgAmount, 2972, (2965, 2974, 10617), kD3030, 10617);
RV_ITEM(CRvSIDataDlg_D3030_GensenDwn, CRvSIDlgAmount, 2973, (2965, 2974, 10613), kD3030, 10613);
RV_ITEM(CRvSIDataDlg_D3030_Ctrl, CRvSIDlgRowList, 2975, (10634, 10584, 10586), 2974, kD3030Kinds, RvSIPattern::Three);

// --- D3040, real estate -----------------------------------------------------------------------------

constexpr RvSIDialog kD3040{2976, RvxGetSISyoKisaiHouhouSentaku, 1, 2984};
constexpr int kD3040Kinds[] = {5, -1};

constexpr int kD3040RevenueBlue[] = {4292, 0};
constexpr int kD3040RevenueWhite[] = {5214, 0};
constexpr int kD3040ExpensesBlue[] = {4311, 0};
constexpr int kD3040ExpensesWhite[] = {5227, 0};
constexpr int kD3040FamilyBlue[] = {4313, 0};
constexpr int kD3040FamilyWhite[] = {5229, 0};
constexpr int kD3040BlueDeduction[] = {4320, 0};
constexpr int kD3040DebtBlue[] = {4322, 0};
constexpr int kD3040DebtWhite[] = {5235, 0};

RV_ITEM(CRvSIDataDlg_D3040_Sentaku, CRvInput<CIDInputNumber>, 2976, (), RvxGetSISyoKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3040_Syumoku, CRvSIDlgText, 2977, (2976, 2984, 10590), kD3040, RvSIText::Kind);
RV_ITEM(CRvSIDataDlg_D3040_Basyo, CRvSIDlgText, 2978, (2976, 2984, 10592, 10594), kD3040, RvSIText::Payer);
RV_ITEM(CRvSIDataDlg_D3040_Kingaku, CRvSIDlgAmount, 2979, (2976, 9, 4292, 5214, 2984, 10609), kD3040, 10609,
        RvSIStatement{kD3040RevenueBlue, kD3040RevenueWhite, 0});
RV_ITEM(CRvSIDataDlg_D3040_Keihi, CRvSIDlgAmount, 2980, (2976, 9, 4311, 5227, 2984, 10625), kD3040, 10625,
        RvSIStatement{kD3040ExpensesBlue, kD3040ExpensesWhite, 0});
RV_ITEM(CRvSIDataDlg_D3040_Senjusya, CRvSIDlgAmount, 2981, (2976, 9, 4313, 5229, 2984, 10627), kD3040, 10627,
        RvSIStatement{kD3040FamilyBlue, kD3040FamilyWhite, 0});
RV_ITEM(CRvSIDataDlg_D3040_Aoiro, CRvSIDlgAmount, 2982, (2976, 9, 4320, 2984, 10629), kD3040, 10629,
        RvSIStatement{kD3040BlueDeduction, nullptr, 0});
RV_ITEM(CRvSIDataDlg_D3040_Fusai, CRvSIDlgAmount, 2983, (2976, 9, 4322, 5235, 2984, 10631), kD3040, 10631,
        RvSIStatement{kD3040DebtBlue, kD3040DebtWhite, 0});
RV_ITEM(CRvSIDataDlg_D3040_Ctrl, CRvSIDlgRowList, 2985, (10634, 10584, 10586), 2984, kD3040Kinds, RvSIPattern::Three);

}  // namespace

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3020_D3040.items.inc"
