// The choice texts of the dialogs: one calculated item per fixed choice list,
// whose value at row r is the localised text of the list's entry at position
// r (an item reads nothing, so it only follows its own row). The factory
// makes each as a single item, so it holds the entry at position 0; a further
// row would hold the entry at its own position. Items 378 and 379 give, in the
// same way, the code and the name of the tax-agent document at a position.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvSearchConditionLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"

namespace {

// The income kinds of the transfer dialogs: patterns 7 and 8 (short-term and
// long-term transfers of D4110), 9 (D4120) and 10 (D4130).
CString SyotokuSyuruiOfPattern7(int position) { return RvxGetSyotokuSyuruiString(7, position); }
CString SyotokuSyuruiOfPattern8(int position) { return RvxGetSyotokuSyuruiString(8, position); }
CString SyotokuSyuruiOfPattern9(int position) { return RvxGetSyotokuSyuruiString(9, position); }
CString SyotokuSyuruiOfPattern10(int position) { return RvxGetSyotokuSyuruiString(10, position); }

// The code of the tax-agent document at the row's position (-1 when none).
CCmxIsValueBCD ZeimuDairiSheetCode(int, int position) { return CCmxIsValueBCD(RvxGetZeimuDairiSheetValue(position)); }

RV_ITEM(CRvDLG_D3800_00010_List, CRvListText<CIDCalcString>, 2002, (), RvxGetKazeiKubunString);
RV_ITEM(CRvDLG_D3810_00010_List, CRvListText<CIDCalcString>, 2003, (), RvxGetJigyouKubunString);
RV_ITEM(CRvDLG_D3950_00010_List, CRvListText<CIDCalcString>, 2041, (), RvxGetKouzaKubunString);
RV_ITEM(CRvDLG_D3960_00020_List, CRvListText<CIDCalcString>, 2044, (), RvxGetTorihikisakiKubunString);
RV_ITEM(CRvDLG_D3960_00050_List, CRvListText<CIDCalcString>, 2048, (), RvxGetTorihikisakiHonsitenKubunString);
RV_ITEM(CRvDLG_D4030_00010_List, CRvListText<CIDCalcString>, 2052, (), RvxGetHoteiShiteiKubunString);
RV_ITEM(CRvDLG_D4040_00020_List, CRvListText<CIDCalcString>, 2055, (), RvxGetKinyuKubunString);
RV_ITEM(CRvDLG_D4040_00040_List, CRvListText<CIDCalcString>, 2058, (), RvxGetHonsitenKubunString);
RV_ITEM(CRvDLG_D4040_00050_List, CRvListText<CIDCalcString>, 2060, (), RvxGetYokinShuruiKubunString);
RV_ITEM(CRvDLG_D4050_00010_List, CRvListText<CIDCalcString>, 2067, (), RvxGetSyotokuKubunString);
RV_ITEM(CRvDLG_D4060_00010_List, CRvListText<CIDCalcString>, 2069, (), RvxGetKessaiHohoString);
RV_ITEM(CRvDLG_D4080_00010_List, CRvListText<CIDCalcString>, 2071, (), RvxGetChofukuTekiyoString);
RV_ITEM(CRvDLG_D4110_00010_List_Tanki, CRvListText<CIDCalcString>, 2079, (), SyotokuSyuruiOfPattern7);
RV_ITEM(CRvDLG_D4110_00010_List_Cyouki, CRvListText<CIDCalcString>, 2080, (), SyotokuSyuruiOfPattern8);
RV_ITEM(CRvDLG_D4120_00010_List, CRvListText<CIDCalcString>, 2089, (), SyotokuSyuruiOfPattern9);
RV_ITEM(CRvDLG_D4130_00010_List, CRvListText<CIDCalcString>, 2095, (), SyotokuSyuruiOfPattern10);
RV_ITEM(CRvDLG_D4130_00050_List, CRvListText<CIDCalcString>, 2100, (), RvxGetTokureiSyousaiString);
RV_ITEM(CRvDLG_D4210_00010_List, CRvListText<CIDCalcString>, 2102, (), RvxGetSaigaiGenmenTekiyouString);
RV_ITEM(CRvDLG_D4240_00010_List, CRvListText<CIDCalcString>, 2104, (), RvxGetWariaiSetteiString);
RV_ITEM(CRvDLG_D4380_00100_List, CRvListText<CIDCalcString>, 2207, (), RvxGetBikoJigyosyaSentakuString);
RV_ITEM(CRvCyouhyouDLG_Z_CyouhyouID, CRvHelper<CIDCalcNumber>, 378, (), ZeimuDairiSheetCode, 0);
RV_ITEM(CRvCyouhyouDLG_Z_Meisyou, CRvListText<CIDCalcString>, 379, (), RvxGetZeimuDairiSheetString);

}  // namespace

// Plain dialog values, made with their initial values.
RV_MAKE(2073, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2074, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2075, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2076, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2077, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2081, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2082, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2083, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2084, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2090, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2096, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2097, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2098, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2101, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2103, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(2105, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(2108, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2208, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2211, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2212, CCmxIDGroupDate, RV_ID(2213), RV_ID(2214), RV_ID(2215), RV_ID(2216))
RV_MAKE(2213, CCmxIDInputGengo, 0)
RV_MAKE(2217, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2220, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(2221, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2222, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2228, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2230, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2231, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(2232, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/DLG/RvDlgLists.items.inc"
