// Return form B, page 1: the taxpayer's copy (SISB_10P, table-less): every
// print copy of the page once more, under the copy's own print options (692
// to 720), each copying the same item as the page's print copy of its code
// (the page's computing item, a printed figure of it, a visible box or the
// basic information). It computes nothing of its own. The individual number
// (item 24) is printed on the copy alone; its option, a flag, is TRUE or not
// as for every other copy.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISB_10P_00050_Prn, CRvGatedCopy<CIDCalcNumber>, 9210, (692, 12));
RV_ITEM(CRvSISB_10P_00050_PrnStr, CRvFormat<CIDCalcString>, 9211, (9210), "%02d");
RV_ITEM(CRvSISB_10P_00060_Prn, CRvGatedCopy<CIDCalcString>, 9212, (693, 8903));
RV_ITEM(CRvSISB_10P_00070_Prn, CRvGatedCopy<CIDCalcString>, 9213, (694, 8905));
RV_ITEM(CRvSISB_10P_00080_Prn, CRvGatedCopy<CIDCalcString>, 9214, (694, 8907));
RV_ITEM(CRvSISB_10P_02070_Prn, CRvGatedFlag<CIDCalcBOOL>, 9215, (694, 8909));
RV_ITEM(CRvSISB_10P_02080_Prn, CRvGatedFlag<CIDCalcBOOL>, 9216, (694, 8911));
RV_ITEM(CRvSISB_10P_00090_Prn, CRvGatedCopy<CIDCalcString>, 9217, (694, 8913));
// This copy's read list names the source first.
RV_ITEM(CRvSISB_10P_00095_Prn, CRvSourceGatedCopy<CIDCalcString>, 9218, (8915, 694));
RV_ITEM(CRvSISB_10P_00100_Prn, CRvGatedCopy<CIDCalcString>, 9219, (694, 8917));
RV_ITEM(CRvSISB_10P_00105_Prn, CRvGatedCopy<CIDCalcString>, 9220, (694, 8919));
RV_ITEM(CRvSISB_10P_01810_Prn, CRvGatedCopy<CIDCalcString>, 9221, (695, 24));
RV_ITEM(CRvSISB_10P_00140_Prn, CRvGatedCopy<CIDCalcString>, 9222, (696, 3));
RV_ITEM(CRvSISB_10P_00150_Prn, CRvGatedCopy<CIDCalcString>, 9223, (697, 8929));
RV_ITEM(CRvSISB_10P_00155_Prn, CRvGatedCopy<CIDCalcString>, 9224, (697, 8931));
RV_ITEM(CRvSISB_10P_02060_Prn, CRvGatedCopy<CIDCalcString>, 9225, (697, 8933));
RV_ITEM(CRvSISB_10P_01362_Prn, CRvGatedFlag<CIDCalcBOOL>, 9226, (698, 8948));
RV_ITEM(CRvSISB_10P_01364_Prn, CRvGatedFlag<CIDCalcBOOL>, 9227, (698, 8950));
RV_ITEM(CRvSISB_10P_01366_Prn, CRvGatedFlag<CIDCalcBOOL>, 9228, (698, 8952));
RV_ITEM(CRvSISB_10P_00280_Prn, CRvGatedCopy<CIDCalcString>, 9229, (698, 8954));
RV_ITEM(CRvSISB_10P_00290_Prn, CRvGatedCopy<CIDCalcString>, 9230, (698, 8956));
RV_ITEM(CRvSISB_10P_00300_Prn, CRvGatedCopy<CIDCalcString>, 9231, (698, 8958));
RV_ITEM(CRvSISB_10P_00310_Prn, CRvGatedFlag<CIDCalcBOOL>, 9232, (699, 8936));
RV_ITEM(CRvSISB_10P_00320_Prn, CRvGatedFlag<CIDCalcBOOL>, 9233, (699, 8938));
RV_ITEM(CRvSISB_10P_01790_Prn, CRvGatedFlag<CIDCalcBOOL>, 9234, (699, 8940));
RV_ITEM(CRvSISB_10P_00330_Prn, CRvGatedFlag<CIDCalcBOOL>, 9235, (699, 8942));
RV_ITEM(CRvSISB_10P_00340_Prn, CRvGatedFlag<CIDCalcBOOL>, 9236, (699, 8944));
RV_ITEM(CRvSISB_10P_00360_Prn, CRvGatedCopy<CIDCalcString>, 9237, (700, 20));
RV_ITEM(CRvSISB_10P_00810_Prn, CRvGatedCopy<CIDCalcNumber>, 9238, (701, 9052));
RV_ITEM(CRvSISB_10P_00970_Prn, CRvGatedCopy<CIDCalcNumber>, 9239, (702, 9099));
RV_ITEM(CRvSISB_10P_00980_Prn, CRvGatedCopy<CIDCalcNumber>, 9240, (703, 9102));
RV_ITEM(CRvSISB_10P_00990_Prn, CRvGatedCopy<CIDCalcNumber>, 9241, (703, 9104));
RV_ITEM(CRvSISB_10P_02100_Prn, CRvGatedCopy<CIDCalcNumber>, 9242, (704, 9106));
RV_ITEM(CRvSISB_10P_02110_Prn, CRvGatedCopy<CIDCalcNumber>, 9243, (705, 9109));
// This copy's read list names the source first.
RV_ITEM(CRvSISB_10P_01960_Prn, CRvSourceGatedCopy<CIDCalcNumber>, 9244, (9111, 706));
RV_ITEM(CRvSISB_10P_01000_Prn, CRvGatedCopy<CIDCalcNumber>, 9245, (708, 9113));
RV_ITEM(CRvSISB_10P_01010_Prn, CRvGatedCopy<CIDCalcNumber>, 9246, (709, 9115));
RV_ITEM(CRvSISB_10P_01020_Prn, CRvGatedCopy<CIDCalcNumber>, 9247, (710, 9117));
RV_ITEM(CRvSISB_10P_01030_Prn, CRvGatedCopy<CIDCalcNumber>, 9248, (711, 9119));
RV_ITEM(CRvSISB_10P_01040_Prn, CRvGatedCopy<CIDCalcNumber>, 9249, (712, 9121));
RV_ITEM(CRvSISB_10P_01050_Prn, CRvGatedCopy<CIDCalcNumber>, 9250, (713, 9123));
RV_ITEM(CRvSISB_10P_01060_Prn, CRvGatedCopy<CIDCalcNumber>, 9251, (714, 9126));
RV_ITEM(CRvSISB_10P_01070_Prn, CRvGatedCopy<CIDCalcNumber>, 9252, (715, 9128));
RV_ITEM(CRvSISB_10P_01080_Prn, CRvGatedCopy<CIDCalcNumber>, 9253, (715, 9130));
RV_ITEM(CRvSISB_10P_01090_Prn, CRvGatedCopy<CIDCalcNumber>, 9254, (716, 9133));
RV_ITEM(CRvSISB_10P_01100_Prn, CRvGatedCopy<CIDCalcNumber>, 9255, (716, 9136));
RV_ITEM(CRvSISB_10P_01130_Prn, CRvGatedCopy<CIDCalcString>, 9256, (717, 9138));
RV_ITEM(CRvSISB_10P_01140_Prn, CRvGatedFlag<CIDCalcBOOL>, 9257, (717, 9140));
RV_ITEM(CRvSISB_10P_01150_Prn, CRvGatedFlag<CIDCalcBOOL>, 9258, (717, 9142));
RV_ITEM(CRvSISB_10P_01160_Prn, CRvGatedFlag<CIDCalcBOOL>, 9259, (717, 9144));
RV_ITEM(CRvSISB_10P_01170_Prn, CRvGatedFlag<CIDCalcBOOL>, 9260, (717, 9146));
RV_ITEM(CRvSISB_10P_01180_Prn, CRvGatedFlag<CIDCalcBOOL>, 9261, (717, 9148));
RV_ITEM(CRvSISB_10P_01190_Prn, CRvGatedCopy<CIDCalcString>, 9262, (717, 9150));
RV_ITEM(CRvSISB_10P_01200_Prn, CRvGatedFlag<CIDCalcBOOL>, 9263, (717, 9152));
RV_ITEM(CRvSISB_10P_01210_Prn, CRvGatedFlag<CIDCalcBOOL>, 9264, (717, 9154));
RV_ITEM(CRvSISB_10P_01215_Prn, CRvGatedFlag<CIDCalcBOOL>, 9265, (717, 9156));
RV_ITEM(CRvSISB_10P_01220_Prn, CRvGatedFlag<CIDCalcBOOL>, 9266, (717, 9158));
RV_ITEM(CRvSISB_10P_01230_Prn, CRvGatedFlag<CIDCalcBOOL>, 9267, (717, 9160));
RV_ITEM(CRvSISB_10P_01240_Prn, CRvGatedCopy<CIDCalcString>, 9268, (717, 9162));
RV_ITEM(CRvSISB_10P_01250_Prn, CRvGatedFlag<CIDCalcBOOL>, 9269, (717, 9164));
RV_ITEM(CRvSISB_10P_01260_Prn, CRvGatedFlag<CIDCalcBOOL>, 9270, (717, 9166));
RV_ITEM(CRvSISB_10P_01270_Prn, CRvGatedFlag<CIDCalcBOOL>, 9271, (717, 9168));
RV_ITEM(CRvSISB_10P_01280_Prn, CRvGatedFlag<CIDCalcBOOL>, 9272, (717, 9170));
RV_ITEM(CRvSISB_10P_01290_Prn, CRvGatedFlag<CIDCalcBOOL>, 9273, (717, 9172));
RV_ITEM(CRvSISB_10P_01300_Prn, CRvGatedCopy<CIDCalcString>, 9274, (717, 9174));
RV_ITEM(CRvSISB_10P_01310_Prn, CRvGatedCopy<CIDCalcString>, 9275, (717, 9176));
RV_ITEM(CRvSISB_10P_01320_Prn, CRvGatedCopy<CIDCalcString>, 9276, (707, 9180));
RV_ITEM(CRvSISB_10P_01330_Prn, CRvGatedCopy<CIDCalcString>, 9277, (707, 9182));
RV_ITEM(CRvSISB_10P_01350_Prn, CRvGatedCopy<CIDCalcString>, 9278, (720, 9184));

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_10P.items.inc"
