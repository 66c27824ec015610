// The statement "被災者向け優良賃貸住宅の適正家賃計算方法の明細書" (sheet kind 7051):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_GROUP(CRvSITE_Z05100_Struct, 22261,
         (22254, 22255, 22256, 22257, 22258, 22259, 22260));
RV_GROUP(CRvSITE_Z05100_Meisai_Struct, 22321,
         (22262, 22263, 22264, 22265, 22266, 22267, 22268, 22269, 22270, 22271, 22272, 22273, 22274, 22275, 22276,
          22277, 22278, 22279, 22280, 22281, 22282, 22283, 22284, 22285, 22286, 22287, 22288, 22289, 22290, 22291,
          22292, 22293, 22294, 22295, 22296, 22297, 22298, 22299, 22300, 22301, 22302, 22303, 22304, 22305, 22306,
          22307, 22308, 22309, 22310, 22311, 22312, 22313, 22314, 22315, 22316, 22317, 22318, 22319, 22320));

}  // namespace

RV_MAKE(22260, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22320, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z05100.items.inc"
