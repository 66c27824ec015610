// Print options of attached sheets (SITE_DKF, KUTE_FUY, KUTE_SEN) and two blocks that no
// item of the data model reads.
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

// SITE_DKF: three fields of the sheet's head.
RV_MAKE(949, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(950, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(951, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(952, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(953, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUTE_FUY: one field (the repeating print copies 00070 and 00160).
RV_MAKE(954, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(955, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(956, CIDInputBOOL, CCmxIsValueBOOL(1))

// KUTE_SEN: one field.
RV_MAKE(957, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(958, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(959, CIDInputBOOL, CCmxIsValueBOOL(1))

// Options 960 to 973: read by no item of the data model.
RV_MAKE(960, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(961, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(962, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(963, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(964, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(965, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(966, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(967, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(968, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(969, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(970, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(971, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(972, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(973, CIDInputBOOL, CCmxIsValueBOOL(1))

// Options 974 to 987: read by no item of the data model.
RV_MAKE(974, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(975, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(976, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(977, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(978, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(979, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(980, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(981, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(982, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(983, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(984, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(985, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(986, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(987, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_KUTE.items.inc"
