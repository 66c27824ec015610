// The tenant-recruitment statement of rental housing for disaster victims
// ("被災者向け優良賃貸住宅の賃貸の公募要件事実を明らかにする明細書", sheet kind 7047):
// an input form of rows that computes nothing. Each detail row holds texts,
// two numbers and five dates; the dates and their era, year, month and day
// parts are row items of their own, each row's date keeping to the parts of
// its row. The era names are of the two-kanji form.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z04700_00290, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 22040, (), 22041, 22042, 22043, 22044);
RV_ITEM(CRvSITE_Z04700_00292, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22041, (), 22040, 0);
RV_ITEM(CRvSITE_Z04700_00294, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22042, (), 22040);
RV_ITEM(CRvSITE_Z04700_00296, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22043, (), 22040);
RV_ITEM(CRvSITE_Z04700_00298, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22044, (), 22040);
RV_ITEM(CRvSITE_Z04700_00300, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 22045, (), 22046, 22047, 22048, 22049);
RV_ITEM(CRvSITE_Z04700_00302, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22046, (), 22045, 0);
RV_ITEM(CRvSITE_Z04700_00304, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22047, (), 22045);
RV_ITEM(CRvSITE_Z04700_00306, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22048, (), 22045);
RV_ITEM(CRvSITE_Z04700_00308, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22049, (), 22045);
RV_ITEM(CRvSITE_Z04700_00310, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 22050, (), 22051, 22052, 22053, 22054);
RV_ITEM(CRvSITE_Z04700_00312, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22051, (), 22050, 0);
RV_ITEM(CRvSITE_Z04700_00314, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22052, (), 22050);
RV_ITEM(CRvSITE_Z04700_00316, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22053, (), 22050);
RV_ITEM(CRvSITE_Z04700_00318, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22054, (), 22050);
RV_ITEM(CRvSITE_Z04700_00330, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 22056, (), 22057, 22058, 22059, 22060);
RV_ITEM(CRvSITE_Z04700_00332, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22057, (), 22056, 0);
RV_ITEM(CRvSITE_Z04700_00334, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22058, (), 22056);
RV_ITEM(CRvSITE_Z04700_00336, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22059, (), 22056);
RV_ITEM(CRvSITE_Z04700_00338, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22060, (), 22056);
RV_ITEM(CRvSITE_Z04700_00340, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 22061, (), 22062, 22063, 22064, 22065);
RV_ITEM(CRvSITE_Z04700_00342, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22062, (), 22061, 0);
RV_ITEM(CRvSITE_Z04700_00344, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22063, (), 22061);
RV_ITEM(CRvSITE_Z04700_00346, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22064, (), 22061);
RV_ITEM(CRvSITE_Z04700_00348, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22065, (), 22061);

RV_GROUP(CRvSITE_Z04700_Meisai_Struct, 22069,
         (22014, 22015, 22016, 22017, 22018, 22019, 22020, 22021, 22022, 22023, 22024, 22025, 22026, 22027, 22028,
          22029, 22030, 22031, 22032, 22033, 22034, 22035, 22036, 22037, 22038, 22039, 22040, 22045, 22050, 22055,
          22056, 22061, 22066, 22067, 22068));
RV_GROUP(CRvSITE_Z04700_Struct, 22077, (22070, 22071, 22072, 22073, 22074, 22075, 22076));

}  // namespace

RV_MAKE(22068, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22076, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z047/SITE_Z04700.items.inc"
