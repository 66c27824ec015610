// Print options of the blue-return statement for business income (KUAI) and of its
// copy for other income (KUAI_S), pages 1 to 4 with their submitted copies.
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

// KUAI_010
RV_ITEM(CRvPrnOpt_KUAI_010_SNen, CRvInput<CIDInputBOOL>, 381, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_010_Kana, CRvInput<CIDInputBOOL>, 382, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_010_Name, CRvInput<CIDInputBOOL>, 383, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_010_No, CRvInput<CIDInputBOOL>, 384, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_010_Sentaku, CRvInput<CIDInputNumber>, 385, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_010_ZenSent, CRvInput<CIDInputBOOL>, 386, (), RvInitial(true));

// KUAI_01P
RV_ITEM(CRvPrnOpt_KUAI_01P_SNen, CRvInput<CIDInputBOOL>, 387, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_01P_Kana, CRvInput<CIDInputBOOL>, 388, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_01P_Name, CRvInput<CIDInputBOOL>, 389, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_01P_No, CRvInput<CIDInputBOOL>, 390, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_01P_Sentaku, CRvInput<CIDInputNumber>, 391, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_01P_ZenSent, CRvInput<CIDInputBOOL>, 392, (), RvInitial(true));

// KUAI_020
RV_ITEM(CRvPrnOpt_KUAI_020_SNen, CRvInput<CIDInputBOOL>, 393, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_020_Kana, CRvInput<CIDInputBOOL>, 394, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_020_Name, CRvInput<CIDInputBOOL>, 395, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_020_No, CRvInput<CIDInputBOOL>, 396, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_020_Sentaku, CRvInput<CIDInputNumber>, 397, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_020_ZenSent, CRvInput<CIDInputBOOL>, 398, (), RvInitial(true));

// KUAI_02P
RV_ITEM(CRvPrnOpt_KUAI_02P_SNen, CRvInput<CIDInputBOOL>, 399, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_02P_Kana, CRvInput<CIDInputBOOL>, 400, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_02P_Name, CRvInput<CIDInputBOOL>, 401, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_02P_No, CRvInput<CIDInputBOOL>, 402, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_02P_Sentaku, CRvInput<CIDInputNumber>, 403, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_02P_ZenSent, CRvInput<CIDInputBOOL>, 404, (), RvInitial(true));

// KUAI_S_010
RV_ITEM(CRvPrnOpt_KUAI_S_010_SNen, CRvInput<CIDInputBOOL>, 417, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_010_Kana, CRvInput<CIDInputBOOL>, 418, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_010_Name, CRvInput<CIDInputBOOL>, 419, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_010_No, CRvInput<CIDInputBOOL>, 420, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_010_Sentaku, CRvInput<CIDInputNumber>, 421, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_S_010_ZenSent, CRvInput<CIDInputBOOL>, 422, (), RvInitial(true));

// KUAI_S_01P
RV_ITEM(CRvPrnOpt_KUAI_S_01P_SNen, CRvInput<CIDInputBOOL>, 423, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_01P_Kana, CRvInput<CIDInputBOOL>, 424, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_01P_Name, CRvInput<CIDInputBOOL>, 425, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_01P_No, CRvInput<CIDInputBOOL>, 426, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_01P_Sentaku, CRvInput<CIDInputNumber>, 427, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_S_01P_ZenSent, CRvInput<CIDInputBOOL>, 428, (), RvInitial(true));

// KUAI_S_020
RV_ITEM(CRvPrnOpt_KUAI_S_020_SNen, CRvInput<CIDInputBOOL>, 429, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_020_Kana, CRvInput<CIDInputBOOL>, 430, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_020_Name, CRvInput<CIDInputBOOL>, 431, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_020_No, CRvInput<CIDInputBOOL>, 432, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_020_Sentaku, CRvInput<CIDInputNumber>, 433, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_S_020_ZenSent, CRvInput<CIDInputBOOL>, 434, (), RvInitial(true));

// KUAI_S_02P
RV_ITEM(CRvPrnOpt_KUAI_S_02P_SNen, CRvInput<CIDInputBOOL>, 435, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_02P_Kana, CRvInput<CIDInputBOOL>, 436, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_02P_Name, CRvInput<CIDInputBOOL>, 437, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_02P_No, CRvInput<CIDInputBOOL>, 438, (), RvInitial(true));
RV_ITEM(CRvPrnOpt_KUAI_S_02P_Sentaku, CRvInput<CIDInputNumber>, 439, (), RvxGetInsatuKoumokuSentakuHouhouInitValue);
RV_ITEM(CRvPrnOpt_KUAI_S_02P_ZenSent, CRvInput<CIDInputBOOL>, 440, (), RvInitial(true));

}  // namespace

// KUAI_030: the head's number (item 20).
RV_MAKE(405, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(406, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(407, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAI_03P
RV_MAKE(408, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(409, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(410, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAI_040: the head's number (item 20).
RV_MAKE(411, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(412, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(413, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAI_04P
RV_MAKE(414, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(415, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(416, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAI_S_030: as pages 3 and 4 of the business statement.
RV_MAKE(441, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(442, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(443, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAI_S_03P
RV_MAKE(444, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(445, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(446, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAI_S_040
RV_MAKE(447, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(448, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(449, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUAI_S_04P
RV_MAKE(450, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(451, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(452, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_KUAI.items.inc"
