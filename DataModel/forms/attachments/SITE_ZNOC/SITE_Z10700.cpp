// The statement "地方活力向上地域等の雇用者数増加の所得税額の特別控除明細書" (sheet kind 7107): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(22642, CCmxIDGroupDate, RV_ID(22643), RV_ID(22644), RV_ID(22645), RV_ID(22646))
RV_MAKE(22643, CCmxIDInputGengo, 0)
RV_MAKE(22647, CCmxIDGroupDate, RV_ID(22648), RV_ID(22649), RV_ID(22650), RV_ID(22651))
RV_MAKE(22648, CCmxIDInputGengo, 0)
RV_MAKE(22674, CCmxIDGroupDate, RV_ID(22675), RV_ID(22676), RV_ID(22677), RV_ID(22678))
RV_MAKE(22675, CCmxIDInputGengo, 0)
RV_MAKE(22701, CCmxIDGroupDate, RV_ID(22702), RV_ID(22703), RV_ID(22704), RV_ID(22705))
RV_MAKE(22702, CCmxIDInputGengo, 0)
RV_MAKE(22714, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z10700.items.inc"
