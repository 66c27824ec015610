// Print options of the blue-return statements for real-estate income (KUAF) and for
// agricultural income (KUAN), pages 1 to 4 with their submitted copies.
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

// KUAF_010
RV_ITEM(CRvPrnOpt_KUAF_010_SNen, CRvInput<CIDInputBOOL>, 453, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_010_Kana, CRvInput<CIDInputBOOL>, 454, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_010_Name, CRvInput<CIDInputBOOL>, 455, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_010_No, CRvInput<CIDInputBOOL>, 456, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_010_Sentaku, CRvInput<CIDInputNumber>, 457, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAF_010_ZenSent, CRvInput<CIDInputBOOL>, 458, (), RvInitial(true));

// KUAF_01P
RV_ITEM(CRvPrnOpt_KUAF_01P_SNen, CRvInput<CIDInputBOOL>, 459, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_01P_Kana, CRvInput<CIDInputBOOL>, 460, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_01P_Name, CRvInput<CIDInputBOOL>, 461, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_01P_No, CRvInput<CIDInputBOOL>, 462, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_01P_Sentaku, CRvInput<CIDInputNumber>, 463, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAF_01P_ZenSent, CRvInput<CIDInputBOOL>, 464, (), RvInitial(true));

// KUAF_020
RV_ITEM(CRvPrnOpt_KUAF_020_SNen, CRvInput<CIDInputBOOL>, 465, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_020_Kana, CRvInput<CIDInputBOOL>, 466, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_020_Name, CRvInput<CIDInputBOOL>, 467, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_020_No, CRvInput<CIDInputBOOL>, 468, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_020_Sentaku, CRvInput<CIDInputNumber>, 469, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAF_020_ZenSent, CRvInput<CIDInputBOOL>, 470, (), RvInitial(true));

// KUAF_02P
RV_ITEM(CRvPrnOpt_KUAF_02P_SNen, CRvInput<CIDInputBOOL>, 471, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_02P_Kana, CRvInput<CIDInputBOOL>, 472, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_02P_Name, CRvInput<CIDInputBOOL>, 473, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_02P_No, CRvInput<CIDInputBOOL>, 474, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAF_02P_Sentaku, CRvInput<CIDInputNumber>, 475, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAF_02P_ZenSent, CRvInput<CIDInputBOOL>, 476, (), RvInitial(true));

// KUAN_010
RV_ITEM(CRvPrnOpt_KUAN_010_SNen, CRvInput<CIDInputBOOL>, 489, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_010_Kana, CRvInput<CIDInputBOOL>, 490, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_010_Name, CRvInput<CIDInputBOOL>, 491, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_010_No, CRvInput<CIDInputBOOL>, 492, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_010_Sentaku, CRvInput<CIDInputNumber>, 493, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAN_010_ZenSent, CRvInput<CIDInputBOOL>, 494, (), RvInitial(true));

// KUAN_01P
RV_ITEM(CRvPrnOpt_KUAN_01P_SNen, CRvInput<CIDInputBOOL>, 495, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_01P_Kana, CRvInput<CIDInputBOOL>, 496, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_01P_Name, CRvInput<CIDInputBOOL>, 497, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_01P_No, CRvInput<CIDInputBOOL>, 498, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_01P_Sentaku, CRvInput<CIDInputNumber>, 499, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAN_01P_ZenSent, CRvInput<CIDInputBOOL>, 500, (), RvInitial(true));

// KUAN_020
RV_ITEM(CRvPrnOpt_KUAN_020_SNen, CRvInput<CIDInputBOOL>, 501, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_020_Kana, CRvInput<CIDInputBOOL>, 502, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_020_Name, CRvInput<CIDInputBOOL>, 503, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_020_No, CRvInput<CIDInputBOOL>, 504, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_020_Sentaku, CRvInput<CIDInputNumber>, 505, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAN_020_ZenSent, CRvInput<CIDInputBOOL>, 506, (), RvInitial(true));

// KUAN_02P
RV_ITEM(CRvPrnOpt_KUAN_02P_SNen, CRvInput<CIDInputBOOL>, 507, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_02P_Kana, CRvInput<CIDInputBOOL>, 508, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_02P_Name, CRvInput<CIDInputBOOL>, 509, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_02P_No, CRvInput<CIDInputBOOL>, 510, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAN_02P_Sentaku, CRvInput<CIDInputNumber>, 511, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAN_02P_ZenSent, CRvInput<CIDInputBOOL>, 512, (), RvInitial(true));

}  // namespace

// KUAF_030: the head's number (item 20).
RV_MAKE(477, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(478, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(479, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAF_03P
RV_MAKE(480, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(481, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(482, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAF_040: the head's number (item 20).
RV_MAKE(483, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(484, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(485, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAF_04P
RV_MAKE(486, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(487, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(488, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAN_030: the head's number (item 20).
RV_MAKE(513, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(514, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(515, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAN_03P
RV_MAKE(516, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(517, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(518, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAN_040: the head's number (item 20).
RV_MAKE(519, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(520, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(521, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAN_04P
RV_MAKE(522, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(523, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(524, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_KUAF_KUAN.items.inc"
