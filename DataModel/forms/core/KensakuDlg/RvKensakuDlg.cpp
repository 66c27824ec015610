// The items of the record list's search dialog (group model "SearchData",
// model "RvKensakuDlg", items 1090 to 1132).
//
// The dialog's own classes: the text condition on the client (1090), the
// search key (1092) with the texts of its choices (1091), the filing kind
// (1096), and blue or white (1098) with the texts of its choices (1097). The
// choices hold positions of their lists and start at the positions the lists
// give. The texts are rows: the filter dialog of the link program fills its
// lists by adding rows (zAddIDObject), and each row holds the text at its own
// position.
//
// The plain inputs (the other choice lists, the texts, the registered-only flag
// and the year, month and day parts) come from the kind map; the maker table
// makes the rest:
// - the other conditions and choices: numbers holding a position, initial value 0;
// - the era parts 1100, 1115 and 1121;
// - the dates: 1099 the return year, a year-only date of its era 1100 and
//   era year 1101 (the dialog asks for no month or day, so 1102 and 1103 are
//   kept as plain month and day inputs outside the date); 1114 and 1120 the
//   engagement start and end, whole dates of 1115 to 1118 and 1121 to 1124.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvSearchConditionLists.h"

namespace {

RV_ITEM(CRvKensakuDlg_D0030_Kojin, CRvInput<CIDInputNumber>, 1090, (), RvxGetKensakuKojinSentakuInitValue);
RV_ITEM(CRvKensakuDlg_D0030_Sitei, CRvListText<CRvRows<CIDCalcString>>, 1091, (), RvxGetKensakuKoumokuSentakuString);
RV_ITEM(CRvKensakuDlg_D0030_SiteiSel, CRvInput<CIDInputNumber>, 1092, (), RvxGetKensakuKoumokuSentakuInitValue);
RV_ITEM(CRvKensakuDlg_D0030_SKubunSel, CRvInput<CIDInputNumber>, 1096, (), RvxGetKensakuSKubunSentakuInitValue);
RV_ITEM(CRvKensakuDlg_D0030_Ao, CRvListText<CRvRows<CIDCalcString>>, 1097, (), RvxGetKensakuAoSiroSentakuString);
RV_ITEM(CRvKensakuDlg_D0030_AoSel, CRvInput<CIDInputNumber>, 1098, (), RvxGetKensakuAoSiroSentakuInitValue);

}  // namespace

RV_MAKE(1105, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1107, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1109, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1110, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1113, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1119, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1125, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1127, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1129, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1131, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1100, CCmxIDInputGengo, 0)
RV_MAKE(1115, CCmxIDInputGengo, 0)
RV_MAKE(1121, CCmxIDInputGengo, 0)
RV_MAKE(1099, CCmxIDGroupDate, RV_ID(1100), RV_ID(1101), -1, -1)
RV_MAKE(1114, CCmxIDGroupDate, RV_ID(1115), RV_ID(1116), RV_ID(1117), RV_ID(1118))
RV_MAKE(1120, CCmxIDGroupDate, RV_ID(1121), RV_ID(1122), RV_ID(1123), RV_ID(1124))

RV_MAKE(1111, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/core/KensakuDlg/RvKensakuDlg.items.inc"
