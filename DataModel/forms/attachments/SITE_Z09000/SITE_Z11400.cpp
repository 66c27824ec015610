// The statement of inheritance tax added to the acquisition cost of
// inherited property, 2023 version ("相続財産の取得費加算の計算明細書
// (令和5年1月1日以後用)", sheet kind 7114): the 2015 version's design
// (SITE_Z09000.cpp) with one more head text, every other item 60 IDs on, its
// own item codes in the class names and its asset rows on detail-sheet kind
// 225. The rules are written once in SITE_Z090_Rules.h.
#include "DataModel/forms/attachments/SITE_Z09000/SITE_Z090_Rules.h"

namespace {

RV_ITEM(CRvSITE_Z11400_00010, CRvCopy<CIDInputCalcString>, 23226, (194));
RV_ITEM(CRvSITE_Z11400_00020, CRvCopy<CIDInputCalcString>, 23227, (195));

// The page sums and the floored difference of a page row.
RV_ITEM(CRvSITE_Z11400_00320, CRvZ090PageSum, 23247, (23243, 23244, 23245, 23246));
RV_ITEM(CRvSITE_Z11400_00350, CRvZ090PageSum, 23250, (23248, 23249));
RV_ITEM(CRvSITE_Z11400_00410, CRvZ090PageSum, 23256, (23251, 23252, 23253, 23254, 23255));
RV_ITEM(CRvSITE_Z11400_00420, CRvZ090FlooredDifference, 23257, (23250, 23256));

// The addition of an asset row by the page it is printed on (detail-sheet
// kind 225).
RV_ITEM(CRvSITE_Z11400_00250, CRvZ090AssetAddition, 23280, (23276, 23241, 23242), 225);

// The parts of the row dates follow their date's rows; the era names are of
// the two-kanji form.
RV_ITEM(CRvSITE_Z11400_23231, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23231, (), 23230, 0);
RV_ITEM(CRvSITE_Z11400_23232, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23232, (), 23230);
RV_ITEM(CRvSITE_Z11400_23233, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23233, (), 23230);
RV_ITEM(CRvSITE_Z11400_23234, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23234, (), 23230);
RV_ITEM(CRvSITE_Z11400_23236, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23236, (), 23235, 0);
RV_ITEM(CRvSITE_Z11400_23237, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23237, (), 23235);
RV_ITEM(CRvSITE_Z11400_23238, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23238, (), 23235);
RV_ITEM(CRvSITE_Z11400_23239, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23239, (), 23235);
RV_ITEM(CRvSITE_Z11400_23269, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23269, (), 23268, 0);
RV_ITEM(CRvSITE_Z11400_23270, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23270, (), 23268);
RV_ITEM(CRvSITE_Z11400_23271, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23271, (), 23268);
RV_ITEM(CRvSITE_Z11400_23272, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23272, (), 23268);

RV_GROUP(CRvSITE_Z11400_Page_Struct, 23259,
         (23228, 23229, 23230, 23235, 23240, 23241, 23242, 23243, 23244, 23245, 23246, 23247, 23248, 23249,
          23250, 23251, 23252, 23253, 23254, 23255, 23256, 23257, 23258));
RV_GROUP(CRvSITE_Z11400_Meisai_A_Struct, 23282,
         (23260, 23261, 23262, 23263, 23264, 23265, 23266, 23267, 23268, 23273, 23274, 23275, 23276, 23277,
          23278, 23279, 23280, 23281));

}  // namespace

RV_MAKE(23230, CCmxIDGrowGroupDate, RV_ID(23231), RV_ID(23232), RV_ID(23233), RV_ID(23234))
RV_MAKE(23235, CCmxIDGrowGroupDate, RV_ID(23236), RV_ID(23237), RV_ID(23238), RV_ID(23239))
RV_MAKE(23258, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23264, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23266, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23268, CCmxIDGrowGroupDate, RV_ID(23269), RV_ID(23270), RV_ID(23271), RV_ID(23272))
RV_MAKE(23281, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z09000/SITE_Z11400.items.inc"
