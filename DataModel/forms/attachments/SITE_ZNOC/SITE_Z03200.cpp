// The statement "一般試験研究費に係る所得税額の特別控除明細書" (sheet kind 7032): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(21491, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21494, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21495, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21496, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21497, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21498, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21499, CCmxIDCalcFlag, RV_ID(21498), CCmxIsValueBCD(2), 0)
RV_MAKE(21500, CCmxIDCalcFlag, RV_ID(21498), CCmxIsValueBCD(1), 0)
RV_MAKE(21501, CCmxIDCalcFlag, RV_ID(21498), CCmxIsValueBCD(2), 0)
RV_MAKE(21502, CCmxIDCalcFlag, RV_ID(21498), CCmxIsValueBCD(1), 0)
RV_MAKE(21503, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21506, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21507, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21508, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z03200.items.inc"
