// Print options of the white-return statements (KUSI, KUSI_S, KUSF, KUSN, KUSIZ),
// pages 1 and 2 with their submitted copies.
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

// KUSI_010
RV_ITEM(CRvPrnOpt_KUSI_010_SNen, CRvInput<CIDInputBOOL>, 525, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_010_Kana, CRvInput<CIDInputBOOL>, 526, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_010_Name, CRvInput<CIDInputBOOL>, 527, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_010_No, CRvInput<CIDInputBOOL>, 528, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_010_Sentaku, CRvInput<CIDInputNumber>, 529, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSI_010_ZenSent, CRvInput<CIDInputBOOL>, 530, (), RvInitial(true));

// KUSI_01P
RV_ITEM(CRvPrnOpt_KUSI_01P_SNen, CRvInput<CIDInputBOOL>, 531, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_01P_Kana, CRvInput<CIDInputBOOL>, 532, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_01P_Name, CRvInput<CIDInputBOOL>, 533, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_01P_No, CRvInput<CIDInputBOOL>, 534, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_01P_Sentaku, CRvInput<CIDInputNumber>, 535, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSI_01P_ZenSent, CRvInput<CIDInputBOOL>, 536, (), RvInitial(true));

// KUSI_S_010
RV_ITEM(CRvPrnOpt_KUSI_S_010_SNen, CRvInput<CIDInputBOOL>, 543, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_010_Kana, CRvInput<CIDInputBOOL>, 544, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_010_Name, CRvInput<CIDInputBOOL>, 545, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_010_No, CRvInput<CIDInputBOOL>, 546, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_010_Sentaku, CRvInput<CIDInputNumber>, 547, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSI_S_010_ZenSent, CRvInput<CIDInputBOOL>, 548, (), RvInitial(true));

// KUSI_S_01P
RV_ITEM(CRvPrnOpt_KUSI_S_01P_SNen, CRvInput<CIDInputBOOL>, 549, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_01P_Kana, CRvInput<CIDInputBOOL>, 550, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_01P_Name, CRvInput<CIDInputBOOL>, 551, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_01P_No, CRvInput<CIDInputBOOL>, 552, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSI_S_01P_Sentaku, CRvInput<CIDInputNumber>, 553, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSI_S_01P_ZenSent, CRvInput<CIDInputBOOL>, 554, (), RvInitial(true));

// KUSF_010
RV_ITEM(CRvPrnOpt_KUSF_010_SNen, CRvInput<CIDInputBOOL>, 561, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_010_Kana, CRvInput<CIDInputBOOL>, 562, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_010_Name, CRvInput<CIDInputBOOL>, 563, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_010_No, CRvInput<CIDInputBOOL>, 564, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_010_Sentaku, CRvInput<CIDInputNumber>, 565, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSF_010_ZenSent, CRvInput<CIDInputBOOL>, 566, (), RvInitial(true));

// KUSF_01P
RV_ITEM(CRvPrnOpt_KUSF_01P_SNen, CRvInput<CIDInputBOOL>, 567, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_01P_Kana, CRvInput<CIDInputBOOL>, 568, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_01P_Name, CRvInput<CIDInputBOOL>, 569, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_01P_No, CRvInput<CIDInputBOOL>, 570, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSF_01P_Sentaku, CRvInput<CIDInputNumber>, 571, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSF_01P_ZenSent, CRvInput<CIDInputBOOL>, 572, (), RvInitial(true));

// KUSN_010
RV_ITEM(CRvPrnOpt_KUSN_010_SNen, CRvInput<CIDInputBOOL>, 579, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_010_Kana, CRvInput<CIDInputBOOL>, 580, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_010_Name, CRvInput<CIDInputBOOL>, 581, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_010_No, CRvInput<CIDInputBOOL>, 582, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_010_Sentaku, CRvInput<CIDInputNumber>, 583, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSN_010_ZenSent, CRvInput<CIDInputBOOL>, 584, (), RvInitial(true));

// KUSN_01P
RV_ITEM(CRvPrnOpt_KUSN_01P_SNen, CRvInput<CIDInputBOOL>, 585, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_01P_Kana, CRvInput<CIDInputBOOL>, 586, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_01P_Name, CRvInput<CIDInputBOOL>, 587, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_01P_No, CRvInput<CIDInputBOOL>, 588, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUSN_01P_Sentaku, CRvInput<CIDInputNumber>, 589, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUSN_01P_ZenSent, CRvInput<CIDInputBOOL>, 590, (), RvInitial(true));

}  // namespace

// KUSI_020: the head's number (item 20).
RV_MAKE(537, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(538, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(539, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSI_02P
RV_MAKE(540, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(541, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(542, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSI_S_020: the head's number (item 20).
RV_MAKE(555, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(556, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(557, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSI_S_02P
RV_MAKE(558, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(559, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(560, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSF_020: the head's number (item 20).
RV_MAKE(573, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(574, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(575, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSF_02P
RV_MAKE(576, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(577, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(578, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSN_020: the head's number (item 20).
RV_MAKE(591, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(592, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(593, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSN_02P
RV_MAKE(594, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(595, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(596, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSIZ_010: the era year, the reading of the name, the name and the head's number.
RV_MAKE(597, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(598, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(599, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(600, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(601, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(602, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSIZ_01P
RV_MAKE(603, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(604, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(605, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(606, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(607, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(608, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSIZ_020: the head's number (item 20).
RV_MAKE(609, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(610, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(611, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUSIZ_02P
RV_MAKE(612, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(613, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(614, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_KUS.items.inc"
