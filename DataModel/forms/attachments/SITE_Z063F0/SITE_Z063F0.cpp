// The attached sheet of the deduction statement for acquisitions of specified
// small-company shares (sheet kind 7063, group "Z063X0Group", beside
// SITE_Z06300): a head that copies the taxpayer's address and telephone
// number, and pages of two apportionment blocks. Block 1 divides a first
// amount between two pairs of numbers by their rounded percentages and the
// first pair's part again between its two numbers, and a second amount
// between the second pair's numbers; block 2 divides a third amount between
// three numbers in their exact proportion.
#include "DataModel/forms/attachments/SITE_Z063F0/SITE_Z063F0_Rules.h"

namespace {

RV_ITEM(CRvSITE_Z063F0_00020, CRvCopy<CIDInputCalcString>, 23747, (194));
RV_ITEM(CRvSITE_Z063F0_00030, CRvCopy<CIDInputCalcString>, 23748, (195));
RV_ITEM(CRvSITE_Z063F0_00060, CRvCopy<CIDInputCalcString>, 23749, (200));
RV_ITEM(CRvSITE_Z063F0_00070, CRvCopy<CIDInputCalcString>, 23750, (201));
RV_ITEM(CRvSITE_Z063F0_00080, CRvCopy<CIDInputCalcString>, 23751, (202));

// --- block 1: the pairs (a, b) and (c, d) -------------------------------------------------------

RV_ITEM(CRvSITE_Z063F0_00150, CRvChain<CRvRows<CIDInputCalcNumber>>, 23758, (23756, 23757), "++");
RV_ITEM(CRvSITE_Z063F0_00460, CRvChain<CRvRows<CIDInputCalcNumber>>, 23761, (23759, 23760), "++");
RV_ITEM(CRvSITE_Z063F0_00170, CRvChain<CRvRows<CIDInputCalcNumber>>, 23762, (23758, 23761), "++");

RV_ITEM(CRvSITE_Z063F0_00180, CRvZ063Percent, 23763, (23758, 23762));
RV_ITEM(CRvSITE_Z063F0_00190, CRvZ063Percent, 23764, (23761, 23762));
RV_ITEM(CRvSITE_Z063F0_00240, CRvZ063Percent, 23769, (23756, 23758));
RV_ITEM(CRvSITE_Z063F0_00250, CRvZ063Percent, 23770, (23757, 23758));
RV_ITEM(CRvSITE_Z063F0_00260, CRvZ063Percent, 23771, (23759, 23761));
RV_ITEM(CRvSITE_Z063F0_00470, CRvZ063Percent, 23772, (23760, 23761));

// The first amount between the pairs, the first pair's part again between a
// and b, the second amount between c and d.
RV_ITEM(CRvSITE_Z063F0_00200, CRvZ063PartByPercent, 23765, (23767, 23763));
RV_ITEM(CRvSITE_Z063F0_00210, CRvZ063PartByPercent, 23766, (23767, 23764));
RV_ITEM(CRvSITE_Z063F0_00270, CRvZ063PartByPercent, 23773, (23765, 23769));
RV_ITEM(CRvSITE_Z063F0_00280, CRvZ063PartByPercent, 23774, (23765, 23770));
RV_ITEM(CRvSITE_Z063F0_00290, CRvZ063PartByPercent, 23775, (23768, 23771));
RV_ITEM(CRvSITE_Z063F0_00480, CRvZ063PartByPercent, 23776, (23768, 23772));

// --- block 2: e, f and g ------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z063F0_00360, CRvChain<CRvRows<CIDInputCalcNumber>>, 23783, (23780, 23781, 23782), "+++");
RV_ITEM(CRvSITE_Z063F0_00390, CRvZ063Percent, 23786, (23780, 23783));
RV_ITEM(CRvSITE_Z063F0_00400, CRvZ063Percent, 23787, (23781, 23783));
RV_ITEM(CRvSITE_Z063F0_00410, CRvZ063Percent, 23788, (23782, 23783));
// The parts take the exact quotient, not the rounded percentages.
RV_ITEM(CRvSITE_Z063F0_00420, CRvZ063PartByShare, 23789, (23785, 23780, 23783));
RV_ITEM(CRvSITE_Z063F0_00430, CRvZ063PartByShare, 23790, (23785, 23781, 23783));
RV_ITEM(CRvSITE_Z063F0_00440, CRvZ063PartByShare, 23791, (23785, 23782, 23783));

RV_GROUP(CRvSITE_Z063F0_Page_Struct, 23793,
         (23752, 23753, 23754, 23755, 23756, 23757, 23758, 23759, 23760, 23761, 23762, 23763, 23764, 23765, 23766,
          23767, 23768, 23769, 23770, 23771, 23772, 23773, 23774, 23775, 23776, 23777, 23778, 23779, 23780, 23781,
          23782, 23783, 23784, 23785, 23786, 23787, 23788, 23789, 23790, 23791, 23792));

}  // namespace

RV_MAKE(23792, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z063F0/SITE_Z063F0.items.inc"
