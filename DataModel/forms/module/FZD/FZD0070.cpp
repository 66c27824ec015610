// The dialog of four dates (RvFZD0070), 25553 to 25569: each date from its
// parts entered year, month, day. The day of the second date starts at 1, so
// that a year and a month already name the first day of that month.
#include "DataModel/forms/module/FZS/RvFZSRules.h"

namespace {

RV_ITEM(CRvFZD0070_00060, CRvFSDate, 25553, (25554, 25555, 25556));
RV_ITEM(CRvFZD0070_00070, CRvFSDate, 25557, (25558, 25559, 25560));
RV_ITEM(CRvFZD0070_00073, CRvFZSFirstDay, 25560, ());
RV_ITEM(CRvFZD0070_00080, CRvFSDate, 25561, (25562, 25563, 25564));
RV_ITEM(CRvFZD0070_00090, CRvFSDate, 25565, (25566, 25567, 25568));

}  // namespace

// The parts: the year of four digits, month and day of two.
RV_MAKE(25554, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25555, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25556, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25558, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25559, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25562, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25563, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25564, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25566, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25567, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25568, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)

#include "DataModel/forms/module/FZD/FZD0070.items.inc"
