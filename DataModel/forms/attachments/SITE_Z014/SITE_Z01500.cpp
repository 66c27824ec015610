// The machinery credit statement of small businesses ("中小事業者の機械等取得の
// 特別控除明細書", sheet kind 7015): two lists of rows that hold what the user
// enters and compute nothing. The first list's era names are of the
// one-kanji form, the second list's of the two-kanji form.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z01500_21014, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21014, (), 21013, 1);
RV_ITEM(CRvSITE_Z01500_21015, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21015, (), 21013);
RV_ITEM(CRvSITE_Z01500_21016, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21016, (), 21013);
RV_ITEM(CRvSITE_Z01500_21017, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21017, (), 21013);
RV_ITEM(CRvSITE_Z01500_21019, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21019, (), 21018, 1);
RV_ITEM(CRvSITE_Z01500_21020, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21020, (), 21018);
RV_ITEM(CRvSITE_Z01500_21021, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21021, (), 21018);
RV_ITEM(CRvSITE_Z01500_21022, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21022, (), 21018);
RV_ITEM(CRvSITE_Z01500_21036, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21036, (), 21035, 0);
RV_ITEM(CRvSITE_Z01500_21037, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21037, (), 21035);
RV_ITEM(CRvSITE_Z01500_21038, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21038, (), 21035);
RV_ITEM(CRvSITE_Z01500_21039, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21039, (), 21035);
RV_ITEM(CRvSITE_Z01500_21046, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21046, (), 21045, 0);
RV_ITEM(CRvSITE_Z01500_21047, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21047, (), 21045);
RV_ITEM(CRvSITE_Z01500_21048, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21048, (), 21045);
RV_ITEM(CRvSITE_Z01500_21049, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21049, (), 21045);

RV_GROUP(CRvSITE_Z01500_Meisai_Struct, 21026, (21010, 21011, 21012, 21013, 21018, 21023, 21024, 21025));
RV_GROUP(CRvSITE_Z01500_Struct, 21064,
         (21027, 21028, 21029, 21030, 21031, 21032, 21033, 21034, 21035, 21040, 21041, 21042, 21043, 21044, 21045,
          21050, 21051, 21052, 21053, 21054, 21055, 21056, 21057, 21058, 21059, 21060, 21061, 21062, 21063));

}  // namespace

RV_MAKE(21013, CCmxIDGrowGroupDate, RV_ID(21014), RV_ID(21015), RV_ID(21016), RV_ID(21017))
RV_MAKE(21018, CCmxIDGrowGroupDate, RV_ID(21019), RV_ID(21020), RV_ID(21021), RV_ID(21022))
RV_MAKE(21025, CCmxIDGrowAutoNumber, 0)
RV_MAKE(21035, CCmxIDGrowGroupDate, RV_ID(21036), RV_ID(21037), RV_ID(21038), RV_ID(21039))
RV_MAKE(21045, CCmxIDGrowGroupDate, RV_ID(21046), RV_ID(21047), RV_ID(21048), RV_ID(21049))
RV_MAKE(21063, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z014/SITE_Z01500.items.inc"
