// Print options of the tax accountant's documents (ZEM011 to ZEM090).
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

// ZEM011: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM011_SeiriNo, CRvInput<CIDInputBOOL>, 988, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM011_Name, CRvInput<CIDInputBOOL>, 989, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM011_Jusyo, CRvInput<CIDInputBOOL>, 990, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM011_Tel, CRvInput<CIDInputBOOL>, 991, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM011_Iraisha, CRvInput<CIDInputBOOL>, 992, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM011_Jimusyori, CRvInput<CIDInputBOOL>, 993, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM011_Sentaku, CRvInput<CIDInputNumber>, 994, (), "0");
RV_ITEM(CRvPrnOpt_ZEM011_ZenSent, CRvInput<CIDInputBOOL>, 995, (), RvInitial(true));

// ZEM020: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM020_SeiriNo, CRvInput<CIDInputBOOL>, 996, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_ZeiName, CRvInput<CIDInputBOOL>, 997, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_ZeiJusyo, CRvInput<CIDInputBOOL>, 998, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_ZeiTel, CRvInput<CIDInputBOOL>, 999, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_SZeiName, CRvInput<CIDInputBOOL>, 1000, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_SZeiJusyo, CRvInput<CIDInputBOOL>, 1001, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_SZeiTel, CRvInput<CIDInputBOOL>, 1002, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_Zeirisikai, CRvInput<CIDInputBOOL>, 1003, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_Jimusyori, CRvInput<CIDInputBOOL>, 1004, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM020_Sentaku, CRvInput<CIDInputNumber>, 1005, (), "0");
RV_ITEM(CRvPrnOpt_ZEM020_ZenSent, CRvInput<CIDInputBOOL>, 1006, (), RvInitial(true));

// ZEM030: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM030_SeiriNo, CRvInput<CIDInputBOOL>, 1007, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM030_Sentaku, CRvInput<CIDInputNumber>, 1008, (), "0");
RV_ITEM(CRvPrnOpt_ZEM030_ZenSent, CRvInput<CIDInputBOOL>, 1009, (), RvInitial(true));

// ZEM040: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM040_SeiriNo, CRvInput<CIDInputBOOL>, 1010, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM040_Sentaku, CRvInput<CIDInputNumber>, 1011, (), "0");
RV_ITEM(CRvPrnOpt_ZEM040_ZenSent, CRvInput<CIDInputBOOL>, 1012, (), RvInitial(true));

// ZEM050: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM050_SeiriNo, CRvInput<CIDInputBOOL>, 1013, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM050_Sentaku, CRvInput<CIDInputNumber>, 1014, (), "0");
RV_ITEM(CRvPrnOpt_ZEM050_ZenSent, CRvInput<CIDInputBOOL>, 1015, (), RvInitial(true));

// ZEM060: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM060_SeiriNo, CRvInput<CIDInputBOOL>, 1016, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_ZeiName, CRvInput<CIDInputBOOL>, 1017, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_ZeiJusyo, CRvInput<CIDInputBOOL>, 1018, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_ZeiTel, CRvInput<CIDInputBOOL>, 1019, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_SZeiName, CRvInput<CIDInputBOOL>, 1020, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_SZeiJusyo, CRvInput<CIDInputBOOL>, 1021, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_SZeiTel, CRvInput<CIDInputBOOL>, 1022, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_Zeirisikai, CRvInput<CIDInputBOOL>, 1023, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_Jimusyori, CRvInput<CIDInputBOOL>, 1024, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM060_Sentaku, CRvInput<CIDInputNumber>, 1025, (), "0");
RV_ITEM(CRvPrnOpt_ZEM060_ZenSent, CRvInput<CIDInputBOOL>, 1026, (), RvInitial(true));

// ZEM070: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM070_SeiriNo, CRvInput<CIDInputBOOL>, 1027, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM070_Sentaku, CRvInput<CIDInputNumber>, 1028, (), "0");
RV_ITEM(CRvPrnOpt_ZEM070_ZenSent, CRvInput<CIDInputBOOL>, 1029, (), RvInitial(true));

// ZEM080: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM080_SeiriNo, CRvInput<CIDInputBOOL>, 1030, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM080_Sentaku, CRvInput<CIDInputNumber>, 1031, (), "0");
RV_ITEM(CRvPrnOpt_ZEM080_ZenSent, CRvInput<CIDInputBOOL>, 1032, (), RvInitial(true));

// ZEM090: its selection method starts at a plain 0
RV_ITEM(CRvPrnOpt_ZEM090_SeiriNo, CRvInput<CIDInputBOOL>, 1033, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_ZEM090_Sentaku, CRvInput<CIDInputNumber>, 1034, (), "0");
RV_ITEM(CRvPrnOpt_ZEM090_ZenSent, CRvInput<CIDInputBOOL>, 1035, (), RvInitial(true));

}  // namespace

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_ZEM.items.inc"
