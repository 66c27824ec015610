// The income details of interest (D3050): no statement of its own, so the
// figures come from the interest rows of the income breakdown or from the
// user.
#include "DataModel/forms/core/SIDataDlg/RvSIDataDlgRules.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

constexpr RvSIDialog kD3050{2986, RvxGetSIZatuKisaiHouhouSentaku, 0, 2992};
constexpr int kD3050Kinds[] = {6, -1};

RV_ITEM(CRvSIDataDlg_D3050_Sentaku, CRvInput<CIDInputNumber>, 2986, (), RvxGetSIZatuKisaiHouhouInitValue);
RV_ITEM(CRvSIDataDlg_D3050_Syumoku, CRvSIDlgText, 2987, (2986, 2992, 10590), kD3050, RvSIText::Kind);
RV_ITEM(CRvSIDataDlg_D3050_Basyo, CRvSIDlgText, 2988, (2986, 2992, 10592, 10594), kD3050, RvSIText::Payer);
RV_ITEM(CRvSIDataDlg_D3050_Kingaku, CRvSIDlgAmount, 2989, (2986, 2992, 10609), kD3050, 10609);
RV_ITEM(CRvSIDataDlg_D3050_GensenUp, CRvSIDlgAmount, 2990, (2986, 2992, 10617), kD3050, 10617);
RV_ITEM(CRvSIDataDlg_D3050_GensenDwn, CRvSIDlgAmount, 2991, (2986, 2992, 10613), kD3050, 10613);
RV_ITEM(CRvSIDataDlg_D3050_Ctrl, CRvSIDlgRowList, 2993, (10634, 10584, 10586), 2992, kD3050Kinds, RvSIPattern::Three);

}  // namespace

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3050.items.inc"
