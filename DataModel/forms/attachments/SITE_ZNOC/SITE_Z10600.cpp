// The statement "平均売上金額の100分の10超の試験研究費の特別控除明細書" (sheet kind 7106): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(21677, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21678, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z10600.items.inc"
