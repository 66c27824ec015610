// The print items of the comprehensive-transfer breakdown (sheet kind 235)
// that are eras: the targets of the print copy whose sources are the eras of
// the statement's dates.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(14243, CCmxIDInputGengo, 0)
RV_MAKE(14247, CCmxIDInputGengo, 0)
RV_MAKE(14251, CCmxIDInputGengo, 0)
RV_MAKE(14261, CCmxIDInputGengo, 0)
RV_MAKE(14266, CCmxIDInputGengo, 0)
RV_MAKE(14271, CCmxIDInputGengo, 0)
RV_MAKE(14276, CCmxIDInputGengo, 0)
RV_MAKE(14332, CCmxIDInputGengo, 0)
RV_MAKE(14342, CCmxIDInputGengo, 0)
RV_MAKE(14352, CCmxIDInputGengo, 0)
RV_MAKE(14399, CCmxIDInputGengo, 0)
RV_MAKE(14403, CCmxIDInputGengo, 0)
RV_MAKE(14407, CCmxIDInputGengo, 0)
RV_MAKE(14416, CCmxIDInputGengo, 0)
RV_MAKE(14420, CCmxIDInputGengo, 0)
RV_MAKE(14424, CCmxIDInputGengo, 0)
RV_MAKE(14431, CCmxIDInputGengo, 0)
RV_MAKE(14439, CCmxIDInputGengo, 0)
RV_MAKE(14447, CCmxIDInputGengo, 0)
RV_MAKE(14455, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_SJ/SITE_SJ1_Print.items.inc"
