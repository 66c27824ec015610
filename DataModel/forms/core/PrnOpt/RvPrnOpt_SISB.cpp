// Print options of the return form B, pages 1 and 2 (100, 200) and their submitted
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

// SISB_100
RV_ITEM(CRvPrnOpt_SISB_100_SinkokNen, CRvInput<CIDInputBOOL>, 664, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_SinkokKbn, CRvInput<CIDInputBOOL>, 665, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Jusyo, CRvInput<CIDInputBOOL>, 666, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Kana, CRvInput<CIDInputBOOL>, 667, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Name, CRvInput<CIDInputBOOL>, 668, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_TelNo, CRvInput<CIDInputBOOL>, 669, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Syurui, CRvInput<CIDInputBOOL>, 670, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_NouzeiNo, CRvInput<CIDInputBOOL>, 671, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Kisokojo, CRvInput<CIDInputBOOL>, 672, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_YoteiGaku, CRvInput<CIDInputBOOL>, 673, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_ZeiGaku, CRvInput<CIDInputBOOL>, 674, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Furikae, CRvInput<CIDInputBOOL>, 678, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_HaiguGaku, CRvInput<CIDInputBOOL>, 679, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_SenjuGaku, CRvInput<CIDInputBOOL>, 680, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_AoiroGaku, CRvInput<CIDInputBOOL>, 681, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_ZatuGaku, CRvInput<CIDInputBOOL>, 682, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_MinouGaku, CRvInput<CIDInputBOOL>, 683, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_KuriGaku, CRvInput<CIDInputBOOL>, 684, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_KazeiGaku, CRvInput<CIDInputBOOL>, 685, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_HendoGaku, CRvInput<CIDInputBOOL>, 686, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Ennou, CRvInput<CIDInputBOOL>, 687, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_UkeBasho, CRvInput<CIDInputBOOL>, 688, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Sentaku, CRvInput<CIDInputNumber>, 689, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISB_100_ZenSent, CRvInput<CIDInputBOOL>, 690, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_100_Rangai, CRvInput<CIDInputBOOL>, 691, (), RvInitial(true));

// SISB_10P
RV_ITEM(CRvPrnOpt_SISB_10P_SinkokNen, CRvInput<CIDInputBOOL>, 692, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_SinkokKbn, CRvInput<CIDInputBOOL>, 693, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Jusyo, CRvInput<CIDInputBOOL>, 694, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_KojinBango, CRvInput<CIDInputBOOL>, 695, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Kana, CRvInput<CIDInputBOOL>, 696, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Name, CRvInput<CIDInputBOOL>, 697, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_TelNo, CRvInput<CIDInputBOOL>, 698, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Syurui, CRvInput<CIDInputBOOL>, 699, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_NouzeiNo, CRvInput<CIDInputBOOL>, 700, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Kisokojo, CRvInput<CIDInputBOOL>, 701, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_YoteiGaku, CRvInput<CIDInputBOOL>, 702, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_ZeiGaku, CRvInput<CIDInputBOOL>, 703, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Furikae, CRvInput<CIDInputBOOL>, 707, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_HaiguGaku, CRvInput<CIDInputBOOL>, 708, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_SenjuGaku, CRvInput<CIDInputBOOL>, 709, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_AoiroGaku, CRvInput<CIDInputBOOL>, 710, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_ZatuGaku, CRvInput<CIDInputBOOL>, 711, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_MinouGaku, CRvInput<CIDInputBOOL>, 712, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_KuriGaku, CRvInput<CIDInputBOOL>, 713, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_KazeiGaku, CRvInput<CIDInputBOOL>, 714, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_HendoGaku, CRvInput<CIDInputBOOL>, 715, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Ennou, CRvInput<CIDInputBOOL>, 716, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_UkeBasho, CRvInput<CIDInputBOOL>, 717, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Sentaku, CRvInput<CIDInputNumber>, 718, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISB_10P_ZenSent, CRvInput<CIDInputBOOL>, 719, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_10P_Rangai, CRvInput<CIDInputBOOL>, 720, (), RvInitial(true));

// SISB_200
RV_ITEM(CRvPrnOpt_SISB_200_SinkokNen, CRvInput<CIDInputBOOL>, 721, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_Jusyo, CRvInput<CIDInputBOOL>, 723, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_Yago, CRvInput<CIDInputBOOL>, 724, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_Kana, CRvInput<CIDInputBOOL>, 725, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_Name, CRvInput<CIDInputBOOL>, 726, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_No, CRvInput<CIDInputBOOL>, 727, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_Sentaku, CRvInput<CIDInputNumber>, 728, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISB_200_ZenSent, CRvInput<CIDInputBOOL>, 729, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_KanriNo, CRvInput<CIDInputBOOL>, 730, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_200_Rangai, CRvInput<CIDInputBOOL>, 731, (), RvInitial(true));

// SISB_20P
RV_ITEM(CRvPrnOpt_SISB_20P_SinkokNen, CRvInput<CIDInputBOOL>, 734, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_Jusyo, CRvInput<CIDInputBOOL>, 736, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_Yago, CRvInput<CIDInputBOOL>, 737, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_Kana, CRvInput<CIDInputBOOL>, 738, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_Name, CRvInput<CIDInputBOOL>, 739, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_No, CRvInput<CIDInputBOOL>, 740, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_Sentaku, CRvInput<CIDInputNumber>, 741, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISB_20P_ZenSent, CRvInput<CIDInputBOOL>, 742, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_KanriNo, CRvInput<CIDInputBOOL>, 743, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_Rangai, CRvInput<CIDInputBOOL>, 744, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISB_20P_KojinBango, CRvInput<CIDInputBOOL>, 745, (), RvInitial(true));

}  // namespace

// SISB_100: three fields among the named options (the print copies of 9106, 9109, 9111).
RV_MAKE(675, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(676, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(677, CIDInputBOOL, CCmxIsValueBOOL(1))

// SISB_10P: the same three of the submitted copy.
RV_MAKE(704, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(705, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(706, CIDInputBOOL, CCmxIsValueBOOL(1))

// SISB_200: the print copy of 9283.
RV_MAKE(722, CIDInputBOOL, CCmxIsValueBOOL(1))

// SISB_200: the preparing tax accountant (191 to 193) and the commissioned
// tax accountant's telephone (184 to 186).
RV_MAKE(732, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(733, CIDInputBOOL, CCmxIsValueBOOL(1))

// SISB_20P: as 722 on page 200.
RV_MAKE(735, CIDInputBOOL, CCmxIsValueBOOL(1))

// SISB_20P: as 732 and 733 on page 200.
RV_MAKE(746, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(747, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_SISB.items.inc"
