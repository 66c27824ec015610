// The basic-data dialog's own items (RvFZD0010), 25547 to 25552: inputs
// without a counterpart in the basic data. The dialog's copy of the basic
// data is made by FZS/FZS_Kihon.cpp (fragment FZD0010_Kihon.map).
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(25551, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(25552, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/module/FZD/FZD0010.items.inc"
