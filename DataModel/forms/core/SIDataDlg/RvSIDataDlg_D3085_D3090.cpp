// The income details of miscellaneous income other than public pensions:
// business-like miscellaneous income (D3085), which takes its figures from
// the breakdown rows of its kind, from its income-and-expenditure statement
// or from the user, and other miscellaneous income (D3090), from the
// breakdown or the user.
//
// The kind text and the withheld taxes of D3085 start as input items that
// the user's toggle does not switch: the user's figures stand from the start.
#include "DataModel/forms/core/SIDataDlg/RvSIDataDlgRules.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// --- D3085, business-like miscellaneous income ---------------------------------------------------

// The choice is the stored integer (empty reads as 0): 0 the breakdown, 2
// the statement, anything else manual.
constexpr RvSIDialog kD3085{3026, RvSIChoiceInteger, 0, 3033};
constexpr int kD3085Kinds[] = {29, -1};
constexpr int kFromStatement = 2;
constexpr RvIC kStartsAsInput{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

constexpr int kD3085Place[] = {5644, 5645, 0};
constexpr int kD3085Revenue[] = {5666, 0};
constexpr int kD3085Expenses[] = {5671, 5702, 0};

RV_ITEM(CRvSIDataDlg_D3085_Syumoku, CRvSIDlgText, 3027, (3026, 3033, 10590), kD3085, RvSIText::Kind, RvSIStatement{},
        kStartsAsInput);
RV_ITEM(CRvSIDataDlg_D3085_Basyo, CRvSIDlgText, 3028, (3026, 3033, 10592, 10594, 5644, 5645), kD3085, RvSIText::Payer,
        RvSIStatement{kD3085Place, kD3085Place, kFromStatement});
RV_ITEM(CRvSIDataDlg_D3085_Kingaku, CRvSIDlgAmount, 3029, (3026, 3033, 10609, 5666), kD3085, 10609,
        RvSIStatement{kD3085Revenue, kD3085Revenue, kFromStatement});
RV_ITEM(CRvSIDataDlg_D3085_Keihi, CRvSIDlgAmount, 3030, (3026, 3033, 10625, 5671, 5702), kD3085, 10625,
        RvSIStatement{kD3085Expenses, kD3085Expenses, kFromStatement});
RV_ITEM(CRvSIDataDlg_D3085_GensenUp, CRvSIDlgAmount, 3031, (3026, 3033, 10617), kD3085, 10617, RvSIStatement{},
        RvSIForms{}, kStartsAsInput);
RV_ITEM(CRvSIDataDlg_D3085_GensenDwn, CRvSIDlgAmount, 3032, (3026, 3033, 10613), kD3085, 10613, RvSIStatement{},
        RvSIForms{}, kStartsAsInput);
RV_ITEM(CRvSIDataDlg_D3085_Ctrl, CRvSIDlgRowList, 3034, (10634, 10584, 5, 10586), 3033, kD3085Kinds,
        RvSIPattern::FourOnReturnA);

// --- D3090, other miscellaneous income ----------------------------------------------------------------

constexpr RvSIDialog kD3090{3035, RvxGetSIZatuKisaiHouhouSentaku, 0, 3042};
constexpr int kD3090Kinds[] = {10, -1};

RV_ITEM(CRvSIDataDlg_D3090_Sentaku, CRvInput<CIDInputNumber>, 3035, (), RvxGetSIZatuKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3090_Syumoku, CRvSIDlgText, 3036, (3035, 3042, 10590), kD3090, RvSIText::Kind);
RV_ITEM(CRvSIDataDlg_D3090_Basyo, CRvSIDlgText, 3037, (3035, 3042, 10592, 10594), kD3090, RvSIText::Payer);
RV_ITEM(CRvSIDataDlg_D3090_Kingaku, CRvSIDlgAmount, 3038, (3035, 3042, 10609), kD3090, 10609);
RV_ITEM(CRvSIDataDlg_D3090_Keihi, CRvSIDlgAmount, 3039, (3035, 3042, 10625), kD3090, 10625);
RV_ITEM(CRvSIDataDlg_D3090_GensenUp, CRvSIDlgAmount, 3040, (3035, 3042, 10617), kD3090, 10617);
RV_ITEM(CRvSIDataDlg_D3090_GensenDwn, CRvSIDlgAmount, 3041, (3035, 3042, 10613), kD3090, 10613);
RV_ITEM(CRvSIDataDlg_D3090_Ctrl, CRvSIDlgRowList, 3043, (10634, 10584, 5, 10586), 3042, kD3090Kinds,
        RvSIPattern::FourOnReturnA);

}  // namespace

RV_MAKE(3026, CIDInputNumber, CCmxIsValueBCD("2"))

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3085_D3090.items.inc"
