// The statement of inheritance tax added to the acquisition cost of
// inherited property, 2015 version ("相続財産の取得費加算の計算明細書
// (平成27年1月1日以後用)", sheet kind 7090): the head copies the address, each
// page row sums its own amounts and floors the difference of two sums, and
// each asset row takes its share of the tax of the page it is printed on,
// three rows to a page. The rules are those of the 2023 version
// (SITE_Z11400.cpp), written once in SITE_Z090_Rules.h.
#include "DataModel/forms/attachments/SITE_Z09000/SITE_Z090_Rules.h"

namespace {

RV_ITEM(CRvSITE_Z09000_00010, CRvCopy<CIDInputCalcString>, 23166, (194));
RV_ITEM(CRvSITE_Z09000_00020, CRvCopy<CIDInputCalcString>, 23167, (195));

// The page sums and the floored difference of a page row.
RV_ITEM(CRvSITE_Z09000_00440, CRvZ090PageSum, 23187, (23183, 23184, 23185, 23186));
RV_ITEM(CRvSITE_Z09000_00470, CRvZ090PageSum, 23190, (23188, 23189));
RV_ITEM(CRvSITE_Z09000_00530, CRvZ090PageSum, 23196, (23191, 23192, 23193, 23194, 23195));
RV_ITEM(CRvSITE_Z09000_00540, CRvZ090FlooredDifference, 23197, (23190, 23196));

// The addition of an asset row by the page it is printed on (detail-sheet
// kind 224).
RV_ITEM(CRvSITE_Z09000_00370, CRvZ090AssetAddition, 23220, (23216, 23181, 23182), 224);

// The parts of the row dates follow their date's rows; the era names are of
// the two-kanji form.
RV_ITEM(CRvSITE_Z09000_23171, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23171, (), 23170, 0);
RV_ITEM(CRvSITE_Z09000_23172, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23172, (), 23170);
RV_ITEM(CRvSITE_Z09000_23173, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23173, (), 23170);
RV_ITEM(CRvSITE_Z09000_23174, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23174, (), 23170);
RV_ITEM(CRvSITE_Z09000_23176, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23176, (), 23175, 0);
RV_ITEM(CRvSITE_Z09000_23177, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23177, (), 23175);
RV_ITEM(CRvSITE_Z09000_23178, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23178, (), 23175);
RV_ITEM(CRvSITE_Z09000_23179, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23179, (), 23175);
RV_ITEM(CRvSITE_Z09000_23209, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23209, (), 23208, 0);
RV_ITEM(CRvSITE_Z09000_23210, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23210, (), 23208);
RV_ITEM(CRvSITE_Z09000_23211, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23211, (), 23208);
RV_ITEM(CRvSITE_Z09000_23212, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23212, (), 23208);

RV_GROUP(CRvSITE_Z09000_Page_Struct, 23199,
         (23168, 23169, 23170, 23175, 23180, 23181, 23182, 23183, 23184, 23185, 23186, 23187, 23188, 23189,
          23190, 23191, 23192, 23193, 23194, 23195, 23196, 23197, 23198));
RV_GROUP(CRvSITE_Z09000_Meisai_A_Struct, 23222,
         (23200, 23201, 23202, 23203, 23204, 23205, 23206, 23207, 23208, 23213, 23214, 23215, 23216, 23217,
          23218, 23219, 23220, 23221));

}  // namespace

RV_MAKE(23170, CCmxIDGrowGroupDate, RV_ID(23171), RV_ID(23172), RV_ID(23173), RV_ID(23174))
RV_MAKE(23175, CCmxIDGrowGroupDate, RV_ID(23176), RV_ID(23177), RV_ID(23178), RV_ID(23179))
RV_MAKE(23198, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23204, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23206, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23208, CCmxIDGrowGroupDate, RV_ID(23209), RV_ID(23210), RV_ID(23211), RV_ID(23212))
RV_MAKE(23221, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z09000/SITE_Z09000.items.inc"
