// The offset and carry-forward calculation sheet of the specified
// residential-property transfer loss ("特定居住用財産の譲渡損失の損益通算及び繰越
// 控除の計算書", sheet kind 7067): a single page whose only calculated items copy
// the taxpayer's two address lines. Its nine amounts are entered and stay as
// entered.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSITE_Z06700_00030, CRvCopy<CIDInputCalcString>, 23950, (194));
RV_ITEM(CRvSITE_Z06700_00040, CRvCopy<CIDInputCalcString>, 23951, (195));

}  // namespace

// The choice of the sheet and its generic flags.
RV_MAKE(23947, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23948, CCmxIDCalcFlag, RV_ID(23947), CCmxIsValueBCD(1), 0)
RV_MAKE(23949, CCmxIDCalcFlag, RV_ID(23947), CCmxIsValueBCD(2), 0)

#include "DataModel/forms/attachments/SITE_Z06700/SITE_Z06700.items.inc"
