// The offset and carry-forward calculation sheet of the residential-property
// transfer loss ("居住用財産の譲渡損失の損益通算及び繰越控除の計算書", sheet kind
// 7064): a single page whose only calculated items copy the taxpayer's two
// address lines. Its amounts are entered and stay as entered.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSITE_Z06400_00030, CRvCopy<CIDInputCalcString>, 23799, (194));
RV_ITEM(CRvSITE_Z06400_00040, CRvCopy<CIDInputCalcString>, 23800, (195));

}  // namespace

// The choice of the sheet and its generic flags, the two formatted numbers.
RV_MAKE(23796, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23797, CCmxIDCalcFlag, RV_ID(23796), CCmxIsValueBCD(1), 0)
RV_MAKE(23798, CCmxIDCalcFlag, RV_ID(23796), CCmxIsValueBCD(2), 0)
RV_MAKE(23813, CCmxIDInputZeroNum, 11, 2, 1, 0, 1, 0, 0)
RV_MAKE(23814, CCmxIDInputZeroNum, 11, 2, 1, 0, 1, 0, 0)

#include "DataModel/forms/attachments/SITE_Z06400/SITE_Z06400.items.inc"
