// The extra depreciation statement ("「　　」の割増償却に関する明細書", sheet kind
// 7014): a list of pages, each with one text, and a list of detail rows, each
// with texts, a date, a decimal number, amounts and three sums worked out
// from its own row. The last sum adds the first, so a change of its addends
// reaches it through that sum.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z01400_00190, CRvChain<CRvRows<CIDInputCalcNumber>>, 20997, (20995, 20996), "++");
RV_ITEM(CRvSITE_Z01400_00230, CRvChain<CRvRows<CIDInputCalcNumber>>, 21001, (20999, 21000), "++");
RV_ITEM(CRvSITE_Z01400_00260, CRvChain<CRvRows<CIDInputCalcNumber>>, 21004, (20997, 21002), "++");

// The parts of the detail row's date follow the date's rows; the era names
// are of the one-kanji form.
RV_ITEM(CRvSITE_Z01400_20984, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20984, (), 20983, 1);
RV_ITEM(CRvSITE_Z01400_20985, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20985, (), 20983);
RV_ITEM(CRvSITE_Z01400_20986, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20986, (), 20983);
RV_ITEM(CRvSITE_Z01400_20987, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20987, (), 20983);

RV_GROUP(CRvSITE_Z01400_Page_Struct, 20979, (20977, 20978));
RV_GROUP(CRvSITE_Z01400_Meisai_Struct, 21007,
         (20980, 20981, 20982, 20983, 20988, 20989, 20990, 20991, 20992, 20993, 20994, 20995, 20996, 20997, 20998,
          20999, 21000, 21001, 21002, 21003, 21004, 21005, 21006));

}  // namespace

RV_MAKE(20978, CCmxIDGrowAutoNumber, 0)
RV_MAKE(20983, CCmxIDGrowGroupDate, RV_ID(20984), RV_ID(20985), RV_ID(20986), RV_ID(20987))
RV_MAKE(20993, CCmxIDGrowInputZeroNum, 1, 3, 1, 0, 1)
RV_MAKE(21006, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z014/SITE_Z01400.items.inc"
