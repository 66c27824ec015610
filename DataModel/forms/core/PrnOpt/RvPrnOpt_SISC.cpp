// Print options of the return's third and fourth pages and the annexes of the fourth
// page (SISC), with their submitted copies.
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

// SISC_300
RV_ITEM(CRvPrnOpt_SISC_300_SinkokNen, CRvInput<CIDInputBOOL>, 748, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_300_SinkokKbn, CRvInput<CIDInputBOOL>, 749, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_300_Jusyo, CRvInput<CIDInputBOOL>, 750, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_300_Kana, CRvInput<CIDInputBOOL>, 751, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_300_Name, CRvInput<CIDInputBOOL>, 752, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_300_NouzeiNo, CRvInput<CIDInputBOOL>, 753, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_300_Sentaku, CRvInput<CIDInputNumber>, 754, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISC_300_ZenSent, CRvInput<CIDInputBOOL>, 755, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_300_Yago, CRvInput<CIDInputBOOL>, 756, (), RvInitial(true));

// SISC_30P
RV_ITEM(CRvPrnOpt_SISC_30P_SinkokNen, CRvInput<CIDInputBOOL>, 757, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_30P_SinkokKbn, CRvInput<CIDInputBOOL>, 758, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_30P_Jusyo, CRvInput<CIDInputBOOL>, 759, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_30P_Kana, CRvInput<CIDInputBOOL>, 760, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_30P_Name, CRvInput<CIDInputBOOL>, 761, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_30P_NouzeiNo, CRvInput<CIDInputBOOL>, 762, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_30P_Sentaku, CRvInput<CIDInputNumber>, 763, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISC_30P_ZenSent, CRvInput<CIDInputBOOL>, 764, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_30P_Yago, CRvInput<CIDInputBOOL>, 765, (), RvInitial(true));

// SISC_410
RV_ITEM(CRvPrnOpt_SISC_410_SinkokNen, CRvInput<CIDInputBOOL>, 766, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_410_SinkokKbn, CRvInput<CIDInputBOOL>, 767, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_410_Jusyo, CRvInput<CIDInputBOOL>, 768, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_410_Kana, CRvInput<CIDInputBOOL>, 769, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_410_Name, CRvInput<CIDInputBOOL>, 770, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_410_NouzeiNo, CRvInput<CIDInputBOOL>, 771, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_410_Sentaku, CRvInput<CIDInputNumber>, 772, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISC_410_ZenSent, CRvInput<CIDInputBOOL>, 773, (), RvInitial(true));

// SISC_41P
RV_ITEM(CRvPrnOpt_SISC_41P_SinkokNen, CRvInput<CIDInputBOOL>, 774, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_41P_SinkokKbn, CRvInput<CIDInputBOOL>, 775, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_41P_Jusyo, CRvInput<CIDInputBOOL>, 776, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_41P_Kana, CRvInput<CIDInputBOOL>, 777, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_41P_Name, CRvInput<CIDInputBOOL>, 778, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_41P_NouzeiNo, CRvInput<CIDInputBOOL>, 779, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_41P_Sentaku, CRvInput<CIDInputNumber>, 780, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISC_41P_ZenSent, CRvInput<CIDInputBOOL>, 781, (), RvInitial(true));

// SISC_420
RV_ITEM(CRvPrnOpt_SISC_420_SinkokNen, CRvInput<CIDInputBOOL>, 782, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_420_SinkokKbn, CRvInput<CIDInputBOOL>, 783, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_420_NouzeiNo, CRvInput<CIDInputBOOL>, 784, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_420_Kanendo, CRvInput<CIDInputBOOL>, 785, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_420_Sentaku, CRvInput<CIDInputNumber>, 786, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISC_420_ZenSent, CRvInput<CIDInputBOOL>, 787, (), RvInitial(true));

// SISC_42P
RV_ITEM(CRvPrnOpt_SISC_42P_SinkokNen, CRvInput<CIDInputBOOL>, 788, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_42P_SinkokKbn, CRvInput<CIDInputBOOL>, 789, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_42P_NouzeiNo, CRvInput<CIDInputBOOL>, 790, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_42P_Kanendo, CRvInput<CIDInputBOOL>, 791, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_42P_Sentaku, CRvInput<CIDInputNumber>, 792, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_SISC_42P_ZenSent, CRvInput<CIDInputBOOL>, 793, (), RvInitial(true));

// SISC_4F10: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SISC_4F10_SinkokKbn, CRvInput<CIDInputBOOL>, 794, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F10_Jusyo, CRvInput<CIDInputBOOL>, 795, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F10_Kana, CRvInput<CIDInputBOOL>, 796, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F10_Name, CRvInput<CIDInputBOOL>, 797, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F10_NouzeiNo, CRvInput<CIDInputBOOL>, 798, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F10_Sentaku, CRvInput<CIDInputNumber>, 799, (), "0");
RV_ITEM(CRvPrnOpt_SISC_4F10_ZenSent, CRvInput<CIDInputBOOL>, 800, (), RvInitial(true));

// SISC_4F1P: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SISC_4F1P_SinkokKbn, CRvInput<CIDInputBOOL>, 801, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F1P_Jusyo, CRvInput<CIDInputBOOL>, 802, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F1P_Kana, CRvInput<CIDInputBOOL>, 803, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F1P_Name, CRvInput<CIDInputBOOL>, 804, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F1P_NouzeiNo, CRvInput<CIDInputBOOL>, 805, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F1P_Sentaku, CRvInput<CIDInputNumber>, 806, (), "0");
RV_ITEM(CRvPrnOpt_SISC_4F1P_ZenSent, CRvInput<CIDInputBOOL>, 807, (), RvInitial(true));

// SISC_4F20: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SISC_4F20_SinkokKbn, CRvInput<CIDInputBOOL>, 808, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F20_NouzeiNo, CRvInput<CIDInputBOOL>, 809, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F20_Sentaku, CRvInput<CIDInputNumber>, 810, (), "0");
RV_ITEM(CRvPrnOpt_SISC_4F20_ZenSent, CRvInput<CIDInputBOOL>, 811, (), RvInitial(true));

// SISC_4F2P: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SISC_4F2P_SinkokKbn, CRvInput<CIDInputBOOL>, 812, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F2P_NouzeiNo, CRvInput<CIDInputBOOL>, 813, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SISC_4F2P_Sentaku, CRvInput<CIDInputNumber>, 814, (), "0");
RV_ITEM(CRvPrnOpt_SISC_4F2P_ZenSent, CRvInput<CIDInputBOOL>, 815, (), RvInitial(true));

}  // namespace

// SISC_4F30: 816 the print copy of 10454, 817 the head's number.
RV_MAKE(816, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(817, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(818, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(819, CIDInputBOOL, CCmxIsValueBOOL(1))

// SISC_4F3P
RV_MAKE(820, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(821, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(822, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(823, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_SISC.items.inc"
