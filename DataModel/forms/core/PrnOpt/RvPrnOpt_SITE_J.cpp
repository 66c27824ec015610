// Print options of the housing-loan statement (SITE_J), its two pages in three
// versions each.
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

namespace {

// SITE_J11: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SITE_J11_No, CRvInput<CIDInputBOOL>, 824, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J11_Jusyo, CRvInput<CIDInputBOOL>, 825, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J11_TelNo, CRvInput<CIDInputBOOL>, 826, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J11_Kana, CRvInput<CIDInputBOOL>, 827, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J11_Name, CRvInput<CIDInputBOOL>, 828, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J11_KyouKana, CRvInput<CIDInputBOOL>, 829, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J11_KyouName, CRvInput<CIDInputBOOL>, 830, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J11_Sentaku, CRvInput<CIDInputNumber>, 831, (), "0");
RV_ITEM(CRvPrnOpt_SITE_J11_ZenSent, CRvInput<CIDInputBOOL>, 832, (), RvInitial(true));

// SITE_J1P: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SITE_J1P_No, CRvInput<CIDInputBOOL>, 833, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1P_Jusyo, CRvInput<CIDInputBOOL>, 834, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1P_TelNo, CRvInput<CIDInputBOOL>, 835, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1P_Kana, CRvInput<CIDInputBOOL>, 836, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1P_Name, CRvInput<CIDInputBOOL>, 837, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1P_KyouKana, CRvInput<CIDInputBOOL>, 838, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1P_KyouName, CRvInput<CIDInputBOOL>, 839, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1P_Sentaku, CRvInput<CIDInputNumber>, 840, (), "0");
RV_ITEM(CRvPrnOpt_SITE_J1P_ZenSent, CRvInput<CIDInputBOOL>, 841, (), RvInitial(true));

// SITE_J1J: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SITE_J1J_Jusyo, CRvInput<CIDInputBOOL>, 842, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1J_TelNo, CRvInput<CIDInputBOOL>, 843, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1J_Kana, CRvInput<CIDInputBOOL>, 844, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1J_Name, CRvInput<CIDInputBOOL>, 845, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1J_KyouKana, CRvInput<CIDInputBOOL>, 846, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1J_KyouName, CRvInput<CIDInputBOOL>, 847, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J1J_Sentaku, CRvInput<CIDInputNumber>, 848, (), "0");
RV_ITEM(CRvPrnOpt_SITE_J1J_ZenSent, CRvInput<CIDInputBOOL>, 849, (), RvInitial(true));

// SITE_J12: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SITE_J12_Name, CRvInput<CIDInputBOOL>, 850, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J12_Sentaku, CRvInput<CIDInputNumber>, 851, (), "0");
RV_ITEM(CRvPrnOpt_SITE_J12_ZenSent, CRvInput<CIDInputBOOL>, 852, (), RvInitial(true));

// SITE_J2P: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SITE_J2P_Name, CRvInput<CIDInputBOOL>, 853, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J2P_Sentaku, CRvInput<CIDInputNumber>, 854, (), "0");
RV_ITEM(CRvPrnOpt_SITE_J2P_ZenSent, CRvInput<CIDInputBOOL>, 855, (), RvInitial(true));

// SITE_J2J: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_SITE_J2J_Name, CRvInput<CIDInputBOOL>, 856, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_SITE_J2J_Sentaku, CRvInput<CIDInputNumber>, 857, (), "0");
RV_ITEM(CRvPrnOpt_SITE_J2J_ZenSent, CRvInput<CIDInputBOOL>, 858, (), RvInitial(true));

}  // namespace

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_SITE_J.items.inc"
