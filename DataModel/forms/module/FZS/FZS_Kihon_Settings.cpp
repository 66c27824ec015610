// The last items of the basic data (RvFZS_Kihon), 25384 to 25393: a number,
// a flag and texts that the module stores with its common data and that no
// item reads. The basic-data dialog has no counterpart of them.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(25384, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25385, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/module/FZS/FZS_Kihon_Settings.items.inc"
