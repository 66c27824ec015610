// The statement "試験研究の平均売上金額、比較試験研究費の計算明細書" (sheet kind 7037): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(21654, CCmxIDGroupDate, RV_ID(21655), RV_ID(21656), RV_ID(21657), RV_ID(21658))
RV_MAKE(21655, CCmxIDInputGengo, 0)
RV_MAKE(21662, CCmxIDAutoNumber, 0)
RV_MAKE(21663, CCmxIDGroupDate, RV_ID(21664), RV_ID(21665), RV_ID(21666), RV_ID(21667))
RV_MAKE(21664, CCmxIDInputGengo, 0)
RV_MAKE(21671, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z03700.items.inc"
