// The statement "情報技術事業適応設備を取得した場合等の特別控除明細書" (sheet kind 7112):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z11200_22984, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22984, (), 22983, 1);
RV_ITEM(CRvSITE_Z11200_22985, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22985, (), 22983);
RV_ITEM(CRvSITE_Z11200_22986, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22986, (), 22983);
RV_ITEM(CRvSITE_Z11200_22987, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22987, (), 22983);
RV_ITEM(CRvSITE_Z11200_22993, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22993, (), 22992, 1);
RV_ITEM(CRvSITE_Z11200_22994, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22994, (), 22992);
RV_ITEM(CRvSITE_Z11200_22995, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22995, (), 22992);
RV_ITEM(CRvSITE_Z11200_22996, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22996, (), 22992);
RV_ITEM(CRvSITE_Z11200_22998, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22998, (), 22997, 1);
RV_ITEM(CRvSITE_Z11200_22999, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22999, (), 22997);
RV_ITEM(CRvSITE_Z11200_23000, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23000, (), 22997);
RV_ITEM(CRvSITE_Z11200_23001, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23001, (), 22997);
RV_ITEM(CRvSITE_Z11200_23004, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23004, (), 23003, 1);
RV_ITEM(CRvSITE_Z11200_23005, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23005, (), 23003);
RV_ITEM(CRvSITE_Z11200_23006, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23006, (), 23003);
RV_ITEM(CRvSITE_Z11200_23007, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23007, (), 23003);

RV_GROUP(CRvSITE_Z11200_Page_Struct, 22981,
         (22947, 22948, 22949, 22950, 22951, 22952, 22953, 22954, 22955, 22956, 22957, 22958, 22959, 22960, 22961,
          22962, 22963, 22964, 22965, 22966, 22967, 22968, 22969, 22970, 22971, 22972, 22973, 22974, 22975, 22976,
          22977, 22978, 22979, 22980));
RV_GROUP(CRvSITE_Z11200_Meisai_A_Struct, 23010,
         (22982, 22983, 22988, 22989, 22990, 22991, 22992, 22997, 23002, 23003, 23008, 23009));

}  // namespace

RV_MAKE(22980, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22983, CCmxIDGrowGroupDate, RV_ID(22984), RV_ID(22985), RV_ID(22986), RV_ID(22987))
RV_MAKE(22992, CCmxIDGrowGroupDate, RV_ID(22993), RV_ID(22994), RV_ID(22995), RV_ID(22996))
RV_MAKE(22997, CCmxIDGrowGroupDate, RV_ID(22998), RV_ID(22999), RV_ID(23000), RV_ID(23001))
RV_MAKE(23003, CCmxIDGrowGroupDate, RV_ID(23004), RV_ID(23005), RV_ID(23006), RV_ID(23007))
RV_MAKE(23009, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z11200.items.inc"
