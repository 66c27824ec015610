// Page 1 of the written statement on the review of the return
// ("申告書に関する審査事項等記載書面(1面)", sheet kind 2160, model RvZEM060
// of group "ZeirisihouDai2kou1"): the items of page 1 of the preparation
// statement under their own names and IDs, with the review's print options;
// the basic information, the common date and the heirs' rows are the same
// items. Its reference number 17210 is repeated on pages 2 to 4.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

// --- heading ---------------------------------------------------------------------------------------------

RV_ITEM(CRvZEM060_00010, CRvConst<CIDInputCalcString>, 17187, (), "所得税及び復興特別所得");
RV_ITEM(CRvZEM060_00020, CRvZEMReturnKind, 17188, (6, 375, 371));

// The return date (item 10), which the user may type over.
class CRvZEM060_00870 : public CRvZEMReturnDate {
public:
    static constexpr int kId = 17189;
    static constexpr int kReads[] = {10, -1};
    explicit CRvZEM060_00870(const CRvIdMap& map = kRvSameIds)
        : CRvZEMReturnDate(map, kId, kReads, 17190, 17191, 17192, 17193)
    {
    }
};

// The era of the document date shows its number here, not its name.
RV_ITEM(CRvZEM060_00110_Gg, CRvCopy<CIDInputCalcNumber>, 17205, (2926));
RV_ITEM(CRvZEM060_00110, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 17206, (2927));
RV_ITEM(CRvZEM060_00120, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 17207, (2928));
RV_ITEM(CRvZEM060_00130, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 17208, (2929));
RV_ITEM(CRvZEM060_00140, CRvZEMAddressee, 17209, (16));
RV_ITEM(CRvZEM060_00150_Prn, CRvSourceGatedCopy<CIDCalcString>, 17211, (17210, 1016));

// --- the tax accountant entered on the page ----------------------------------------------------------------

RV_ITEM(CRvZEM060_00160_Prn, CRvGatedCopy<CIDCalcString>, 17213, (1017, 17212));
RV_ITEM(CRvZEM060_00170_Prn, CRvGatedCopy<CIDCalcString>, 17215, (1018, 17214));
RV_ITEM(CRvZEM060_00180_Prn, CRvGatedCopy<CIDCalcString>, 17217, (1019, 17216));
RV_ITEM(CRvZEM060_00190_Prn, CRvGatedCopy<CIDCalcString>, 17219, (1019, 17218));
RV_ITEM(CRvZEM060_00200_Prn, CRvGatedCopy<CIDCalcString>, 17221, (1019, 17220));

// --- the tax accountant of the basic information and the association ---------------------------------------

RV_ITEM(CRvZEM060_00210, CRvCopy<CIDInputCalcString>, 17222, (177));
RV_ITEM(CRvZEM060_00210_Prn, CRvGatedCopy<CIDCalcString>, 17223, (1020, 17222));
RV_ITEM(CRvZEM060_00220, CRvZEMJoin, 17224, (180, 181));
RV_ITEM(CRvZEM060_00220_Prn, CRvGatedCopy<CIDCalcString>, 17225, (1021, 17224));
RV_ITEM(CRvZEM060_00230, CRvCopy<CIDInputCalcString>, 17226, (184));
RV_ITEM(CRvZEM060_00230_Prn, CRvGatedCopy<CIDCalcString>, 17227, (1022, 17226));
RV_ITEM(CRvZEM060_00240, CRvCopy<CIDInputCalcString>, 17228, (185));
RV_ITEM(CRvZEM060_00240_Prn, CRvGatedCopy<CIDCalcString>, 17229, (1022, 17228));
RV_ITEM(CRvZEM060_00250, CRvCopy<CIDInputCalcString>, 17230, (186));
RV_ITEM(CRvZEM060_00250_Prn, CRvGatedCopy<CIDCalcString>, 17231, (1022, 17230));
RV_ITEM(CRvZEM060_00260, CRvCopy<CIDInputCalcString>, 17232, (187));
RV_ITEM(CRvZEM060_00260_Prn, CRvGatedCopy<CIDCalcString>, 17233, (1023, 17232));
RV_ITEM(CRvZEM060_00270, CRvCopy<CIDInputCalcString>, 17234, (188));
RV_ITEM(CRvZEM060_00270_Prn, CRvGatedCopy<CIDCalcString>, 17235, (1023, 17234));
RV_ITEM(CRvZEM060_00280, CRvCopy<CIDInputCalcString>, 17236, (189));
RV_ITEM(CRvZEM060_00280_Prn, CRvGatedCopy<CIDCalcString>, 17237, (1023, 17236));
RV_ITEM(CRvZEM060_00290, CRvInput<CIDInputBOOL>, 17238, (), RvInitial(false));
RV_ITEM(CRvZEM060_00310, CRvInput<CIDInputBOOL>, 17240, (), RvInitial(false));

// --- the taxpayer ---------------------------------------------------------------------------------------------

RV_ITEM(CRvZEM060_00320, CRvZEMTaxpayerName, 17241, (375, 371, 11817, 4));
RV_ITEM(CRvZEM060_00330, CRvZEMTaxpayerPlace, 17242, (375, 371, 17241, 11880, 11825, 11821, 11822, 19, 29, 30, 51, 52));
RV_ITEM(CRvZEM060_00340, CRvZEMTaxpayerPlace, 17243, (375, 371, 17241, 11880, 11825, 11841, 19, 38, 54));
RV_ITEM(CRvZEM060_00350, CRvZEMTaxpayerPlace, 17244, (375, 371, 17241, 11880, 11825, 11842, 19, 39, 55));
RV_ITEM(CRvZEM060_00360, CRvZEMTaxpayerPlace, 17245, (375, 371, 17241, 11880, 11825, 11843, 19, 40, 56));

// --- office use: texts, and the year, month and day of three dates ------------------------------------------

RV_ITEM(CRvZEM060_00610_Prn, CRvGatedCopy<CIDCalcString>, 17283, (1024, 17282));
RV_ITEM(CRvZEM060_00620_Prn, CRvGatedCopy<CIDCalcString>, 17285, (1024, 17284));
RV_ITEM(CRvZEM060_00630_Prn, CRvGatedCopy<CIDCalcString>, 17287, (1024, 17286));
RV_ITEM(CRvZEM060_00640_Prn, CRvGatedCopy<CIDCalcString>, 17289, (1024, 17288));
RV_ITEM(CRvZEM060_00650_Prn, CRvGatedCopy<CIDCalcNumber>, 17293, (1024, 17292));
RV_ITEM(CRvZEM060_00660_Prn, CRvGatedCopy<CIDCalcNumber>, 17295, (1024, 17294));
RV_ITEM(CRvZEM060_00670_Prn, CRvGatedCopy<CIDCalcNumber>, 17297, (1024, 17296));
RV_ITEM(CRvZEM060_00680_Prn, CRvGatedCopy<CIDCalcString>, 17299, (1024, 17298));
RV_ITEM(CRvZEM060_00690_Prn, CRvGatedCopy<CIDCalcNumber>, 17303, (1024, 17302));
RV_ITEM(CRvZEM060_00700_Prn, CRvGatedCopy<CIDCalcNumber>, 17305, (1024, 17304));
RV_ITEM(CRvZEM060_00710_Prn, CRvGatedCopy<CIDCalcNumber>, 17307, (1024, 17306));
RV_ITEM(CRvZEM060_00720_Prn, CRvGatedCopy<CIDCalcNumber>, 17311, (1024, 17310));
RV_ITEM(CRvZEM060_00730_Prn, CRvGatedCopy<CIDCalcNumber>, 17313, (1024, 17312));
RV_ITEM(CRvZEM060_00740_Prn, CRvGatedCopy<CIDCalcNumber>, 17315, (1024, 17314));

}  // namespace

RV_MAKE(17190, CCmxIDInputGengo, 0)
RV_MAKE(17194, CCmxIDGroupDate, RV_ID(17195), RV_ID(17196), RV_ID(17197), RV_ID(17198))
RV_MAKE(17195, CCmxIDInputGengo, 0)
RV_MAKE(17199, CCmxIDGroupDate, RV_ID(17200), RV_ID(17201), RV_ID(17202), RV_ID(17203))
RV_MAKE(17200, CCmxIDInputGengo, 0)
// the office-use dates, their parts numbered around the print copies
RV_MAKE(17290, CCmxIDGroupDate, RV_ID(17291), RV_ID(17292), RV_ID(17294), RV_ID(17296))
RV_MAKE(17291, CCmxIDInputGengo, 0)
RV_MAKE(17300, CCmxIDGroupDate, RV_ID(17301), RV_ID(17302), RV_ID(17304), RV_ID(17306))
RV_MAKE(17301, CCmxIDInputGengo, 0)
RV_MAKE(17308, CCmxIDGroupDate, RV_ID(17309), RV_ID(17310), RV_ID(17312), RV_ID(17314))
RV_MAKE(17309, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/ZEM/ZEM060.items.inc"
