// Print options of the request for correction (KOUS_010), four statements (SITE_Z...),
// two foreign-income sheets (FS_1700, FZS_1200) and two blocks that no item reads.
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

// KOUS_010: the individual number, the reading, the name lines, the preparing tax
// accountant and one field more.
RV_MAKE(1036, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1037, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1038, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1039, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1040, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1041, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1042, CIDInputBOOL, CCmxIsValueBOOL(1))

// SITE_Z00100: the individual number and the name.
RV_MAKE(1043, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1044, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1045, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1046, CIDInputBOOL, CCmxIsValueBOOL(1))

// SITE_Z02900: five fields: reading, name and the tax accountants.
RV_MAKE(1047, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1048, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1049, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1050, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1051, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1052, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1053, CIDInputBOOL, CCmxIsValueBOOL(1))

// SITE_Z04000: the individual number, reading, name and the tax accountants.
RV_MAKE(1054, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1055, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1056, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1057, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1058, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1059, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1060, CIDInputBOOL, CCmxIsValueBOOL(1))

// SITE_Z05700: reading, name and the tax accountants.
RV_MAKE(1061, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1062, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1063, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1064, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1065, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1066, CIDInputBOOL, CCmxIsValueBOOL(1))

// FS_1700: the individual number (item 24).
RV_MAKE(1067, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1068, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1069, CIDInputBOOL, CCmxIsValueBOOL(1))

// FZS_1200: the individual number (item 24).
RV_MAKE(1070, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1071, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1072, CIDInputBOOL, CCmxIsValueBOOL(1))

// Options 1073 to 1075: read by no item of the data model.
RV_MAKE(1073, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1074, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1075, CIDInputBOOL, CCmxIsValueBOOL(1))

// Options 1076 to 1089: read by no item of the data model.
RV_MAKE(1076, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1077, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1078, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1079, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1080, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1081, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1082, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1083, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1084, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1085, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1086, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1087, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(1088, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(1089, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_SITE_Z.items.inc"
