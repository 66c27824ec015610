// The statement "国外事業所等に関する明細書" (sheet kind 7101): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(21254, CCmxIDInputZeroNum, 3, 1, 1, 0, 1, 0, 0)
RV_MAKE(21264, CCmxIDInputZeroNum, 3, 1, 1, 0, 1, 0, 0)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z10100.items.inc"
