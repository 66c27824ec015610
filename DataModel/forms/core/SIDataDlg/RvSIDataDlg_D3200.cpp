// The futures and forestry income details: D3200 takes the revenue, the
// expenses and the carried-over losses of futures trading from the futures
// statement (sheet kind 420) and its appendix (430) while they are selected;
// D3210 holds the forestry figures the user enters. Both show what section E
// of the income-by-kind sheet works out from them.
#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"

namespace {

// The amounts of the futures forms, read after (375, 371) while the form is
// selected: summed over every row of the single read item (allRows), or the
// items at row 0 added up; null otherwise.
class CRvSakimonoAmount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSakimonoAmount(const CRvIdMap& map, int id, const int* reads, int sheetKind, bool allRows)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_CALC_FIXED}), m_SheetKind(sheetKind), m_AllRows(allRows)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(m_SheetKind) == 0)
            return 1;
        for (int k = 2; k < ReadCount(); ++k)
            m_Value = m_Value + (m_AllRows ? CmxSum(ReadAt(k), 0, -1) : NumAt(ReadAt(k), 0));
        return 1;
    }

    int m_SheetKind;
    bool m_AllRows;
};

// D3200: futures trading.
RV_ITEM(CRvSIDataDlg_D3200_Kingaku, CRvSakimonoAmount, 3218, (375, 371, 12503), 420, true);
RV_ITEM(CRvSIDataDlg_D3200_Keihi, CRvSakimonoAmount, 3219, (375, 371, 12510), 420, true);
RV_ITEM(CRvSIDataDlg_D3200_Sonsitu, CRvSakimonoAmount, 3223, (375, 371, 12612, 12620, 12629), 430, false);
RV_ITEM(CRvSIDataDlg_D3200_Syotoku, CRvCopy<CIDCalcNumber>, 3220, (8273));
RV_ITEM(CRvSIDataDlg_D3200_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3222, (375, 371, 8275), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3200_SyotokuK, CRvByCode<CIDCalcNumber>, 3221, (375, 371, 8277), RvSIPage4, kRvSIWithoutPage4);

// D3210: forestry (the revenue, expenses and deduction 3224 to 3226 are
// plain inputs).
RV_ITEM(CRvSIDataDlg_D3210_SyotokuF, CRvCopy<CIDCalcNumber>, 3227, (8286));
RV_ITEM(CRvSIDataDlg_D3210_Syotoku, CRvCopy<CIDCalcNumber>, 3228, (8283));
RV_ITEM(CRvSIDataDlg_D3210_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3230, (375, 371, 8291), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3210_SyotokuK, CRvByCode<CIDCalcNumber>, 3229, (375, 371, 8293), RvSIPage4, kRvSIWithoutPage4);

}  // namespace

// The transfer-source choice of D3200, read only by the overview.
RV_MAKE(3217, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3200.items.inc"
