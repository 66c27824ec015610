// Print options of the return form A, pages 1 and 2 (100, 200) and their submitted
// copies (10P, 20P).
//
// Every option is an input that the data model never calculates: it reads no
// item and changes only when a record is loaded, the user edits it or the
// print settings are reset (RvAxInitInsatuData). A field option (a flag,
// initially TRUE) says whether the page prints a field; the print copies of
// the page (the items ending in _Prn) read it. Each page closes with its
// print-item selection method (Sentaku, a number, initially 0) and its
// select-all flag (ZenSent). Pages with classes of their own are named
// options; the other options are generic inputs of the maker table: a flag
// made TRUE or a number made 0.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// SISA_100
RV_ITEM(CRvPrnOpt_SISA_100_SinkokNen, CRvInput<CIDInputBOOL>, 615, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Jusyo, CRvInput<CIDInputBOOL>, 616, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Kana, CRvInput<CIDInputBOOL>, 617, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Name, CRvInput<CIDInputBOOL>, 618, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_TelNo, CRvInput<CIDInputBOOL>, 619, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_NouzeiNo, CRvInput<CIDInputBOOL>, 620, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Kisokojo, CRvInput<CIDInputBOOL>, 621, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Ennou, CRvInput<CIDInputBOOL>, 622, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_UkeBasho, CRvInput<CIDInputBOOL>, 623, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Furikae, CRvInput<CIDInputBOOL>, 624, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Sentaku, CRvInput<CIDInputNumber>, 625, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISA_100_ZenSent, CRvInput<CIDInputBOOL>, 626, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_Zeirisi, CRvInput<CIDInputBOOL>, 627, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_100_ZeiTel, CRvInput<CIDInputBOOL>, 628, (), RvInitial(true));

// SISA_10P
RV_ITEM(CRvPrnOpt_SISA_10P_SinkokNen, CRvInput<CIDInputBOOL>, 629, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Jusyo, CRvInput<CIDInputBOOL>, 630, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_KojinBango, CRvInput<CIDInputBOOL>, 631, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Kana, CRvInput<CIDInputBOOL>, 632, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Name, CRvInput<CIDInputBOOL>, 633, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_TelNo, CRvInput<CIDInputBOOL>, 634, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_NouzeiNo, CRvInput<CIDInputBOOL>, 635, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Kisokojo, CRvInput<CIDInputBOOL>, 636, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Ennou, CRvInput<CIDInputBOOL>, 637, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_UkeBasho, CRvInput<CIDInputBOOL>, 638, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Furikae, CRvInput<CIDInputBOOL>, 639, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Sentaku, CRvInput<CIDInputNumber>, 640, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISA_10P_ZenSent, CRvInput<CIDInputBOOL>, 641, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Rangai, CRvInput<CIDInputBOOL>, 642, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_Zeirisi, CRvInput<CIDInputBOOL>, 643, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_10P_ZeiTel, CRvInput<CIDInputBOOL>, 644, (), RvInitial(true));

// SISA_200
RV_ITEM(CRvPrnOpt_SISA_200_SinkokNen, CRvInput<CIDInputBOOL>, 645, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_200_Jusyo, CRvInput<CIDInputBOOL>, 646, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_200_Kana, CRvInput<CIDInputBOOL>, 647, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_200_Name, CRvInput<CIDInputBOOL>, 648, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_200_No, CRvInput<CIDInputBOOL>, 649, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_200_Sentaku, CRvInput<CIDInputNumber>, 650, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISA_200_ZenSent, CRvInput<CIDInputBOOL>, 651, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_200_KanriNo, CRvInput<CIDInputBOOL>, 652, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_200_Rangai, CRvInput<CIDInputBOOL>, 653, (), RvInitial(true));

// SISA_20P
RV_ITEM(CRvPrnOpt_SISA_20P_SinkokNen, CRvInput<CIDInputBOOL>, 654, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_Jusyo, CRvInput<CIDInputBOOL>, 655, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_Kana, CRvInput<CIDInputBOOL>, 656, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_Name, CRvInput<CIDInputBOOL>, 657, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_No, CRvInput<CIDInputBOOL>, 658, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_Sentaku, CRvInput<CIDInputNumber>, 659, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISA_20P_ZenSent, CRvInput<CIDInputBOOL>, 660, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_KanriNo, CRvInput<CIDInputBOOL>, 661, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_Rangai, CRvInput<CIDInputBOOL>, 662, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISA_20P_KojinBango, CRvInput<CIDInputBOOL>, 663, (), RvInitial(true));

}  // namespace

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_SISA.items.inc"
