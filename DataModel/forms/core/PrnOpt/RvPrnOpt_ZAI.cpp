// Print options of the asset statements (ZAI), five pages with their submitted copies.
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

// ZAI_010: the head's entries (tax office, year, address, reading, name, number, tax
// accountants).
RV_MAKE(859, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(860, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(861, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(862, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(863, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(864, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(865, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(866, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(867, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(868, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(869, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_01P
RV_MAKE(870, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(871, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(872, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(873, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(874, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(875, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(876, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(877, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(878, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(879, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(880, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(881, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_020
RV_MAKE(882, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(883, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(884, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(885, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(886, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(887, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(888, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_02P
RV_MAKE(889, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(890, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(891, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(892, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(893, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(894, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(895, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(896, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_030
RV_MAKE(897, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(898, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(899, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(900, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(901, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(902, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(903, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_03P
RV_MAKE(904, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(905, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(906, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(907, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(908, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(909, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(910, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_040
RV_MAKE(911, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(912, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(913, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(914, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(915, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(916, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(917, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(918, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(919, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(920, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(921, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_04P
RV_MAKE(922, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(923, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(924, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(925, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(926, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(927, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(928, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(929, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(930, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(931, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(932, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(933, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_050
RV_MAKE(934, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(935, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(936, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(937, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(938, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(939, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(940, CIDInputBOOL, CCmxIsValueBOOL(1))

// ZAI_05P
RV_MAKE(941, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(942, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(943, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(944, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(945, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(946, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(947, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(948, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/PrnOpt/RvPrnOpt_ZAI.items.inc"
