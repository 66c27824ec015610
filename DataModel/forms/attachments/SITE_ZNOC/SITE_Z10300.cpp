// The statement "中小事業者の試験研究費に係る所得税額の特別控除明細書" (sheet kind 7103): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(21468, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21470, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21471, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21472, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21473, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21474, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21475, CCmxIDCalcFlag, RV_ID(21474), CCmxIsValueBCD(1), 0)
RV_MAKE(21478, CCmxIDInputZeroNum, 3, 3, 1, 0, 1, 0, 0)
RV_MAKE(21479, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21480, CCmxIDCalcFlag, RV_ID(21479), CCmxIsValueBCD(1), 0)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z10300.items.inc"
