// The statement "所得税の額から控除される特別控除額明細書" (sheet kind 7041): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(21854, CCmxIDGroupDate, RV_ID(21855), RV_ID(21856), RV_ID(21857), RV_ID(21858))
RV_MAKE(21855, CCmxIDInputGengo, 0)
RV_MAKE(21867, CCmxIDGroupDate, RV_ID(21868), RV_ID(21869), RV_ID(21870), RV_ID(21871))
RV_MAKE(21868, CCmxIDInputGengo, 0)
RV_MAKE(21890, CCmxIDAutoNumber, 0)
RV_MAKE(21893, CCmxIDAutoNumber, 0)
RV_MAKE(21894, CCmxIDGroupDate, RV_ID(21895), RV_ID(21896), RV_ID(21897), RV_ID(21898))
RV_MAKE(21895, CCmxIDInputGengo, 0)
RV_MAKE(21901, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z04100.items.inc"
