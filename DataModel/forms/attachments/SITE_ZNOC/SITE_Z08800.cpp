// The statement "福島再開投資等準備金に関する明細書" (sheet kind 7088): it
// holds what the user enters; its generic items are made with constant arguments.
#include "DataModel/forms/kit/RvKit.h"

RV_MAKE(22871, CCmxIDGroupDate, RV_ID(22872), RV_ID(22873), RV_ID(22874), RV_ID(22875))
RV_MAKE(22872, CCmxIDInputGengo, 1)
RV_MAKE(22876, CCmxIDGroupDate, RV_ID(22877), RV_ID(22878), RV_ID(22879), RV_ID(22880))
RV_MAKE(22877, CCmxIDInputGengo, 1)
RV_MAKE(22881, CCmxIDGroupDate, RV_ID(22882), RV_ID(22883), RV_ID(22884), RV_ID(22885))
RV_MAKE(22882, CCmxIDInputGengo, 1)

#include "DataModel/forms/attachments/SITE_ZNOC/SITE_Z08800.items.inc"
