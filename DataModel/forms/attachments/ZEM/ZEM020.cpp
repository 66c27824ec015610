// Page 1 of the written statement on the preparation of the return
// ("申告書の作成に関する計算事項等記載書面(1面)", sheet kind 2120, model
// RvZEM020 of group "ZeirisihouDai1kou1"): the tax and the kind of return,
// the return date, the document date and the addressee, the tax accountant
// entered on the page and the one copied from the basic information with
// the association, the taxpayer, and the office-use section, each printed
// field with its print copy under its option. Its reference number 16793 is
// repeated on pages 2 to 4.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

// --- heading ---------------------------------------------------------------------------------------------

RV_ITEM(CRvZEM020_00010, CRvConst<CIDInputCalcString>, 16770, (), "所得税及び復興特別所得");
RV_ITEM(CRvZEM020_00020, CRvZEMReturnKind, 16771, (6, 375, 371));

// The return date (item 10), which the user may type over.
class CRvZEM020_00860 : public CRvZEMReturnDate {
public:
    static constexpr int kId = 16772;
    static constexpr int kReads[] = {10, -1};
    explicit CRvZEM020_00860(const CRvIdMap& map = kRvSameIds)
        : CRvZEMReturnDate(map, kId, kReads, 16773, 16774, 16775, 16776)
    {
    }
};

// The era of the document date shows its number here, not its name.
RV_ITEM(CRvZEM020_00112_Gg, CRvCopy<CIDInputCalcNumber>, 16788, (2926));
RV_ITEM(CRvZEM020_00112, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 16789, (2927));
RV_ITEM(CRvZEM020_00114, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 16790, (2928));
RV_ITEM(CRvZEM020_00116, CRvTwoDigits<CRvCopy<CIDInputCalcNumber>>, 16791, (2929));
RV_ITEM(CRvZEM020_00120, CRvZEMAddressee, 16792, (16));
RV_ITEM(CRvZEM020_00130_Prn, CRvSourceGatedCopy<CIDCalcString>, 16794, (16793, 996));

// --- the tax accountant entered on the page ----------------------------------------------------------------

RV_ITEM(CRvZEM020_00140_Prn, CRvGatedCopy<CIDCalcString>, 16796, (997, 16795));
RV_ITEM(CRvZEM020_00150_Prn, CRvGatedCopy<CIDCalcString>, 16798, (998, 16797));
RV_ITEM(CRvZEM020_00160_Prn, CRvGatedCopy<CIDCalcString>, 16800, (999, 16799));
RV_ITEM(CRvZEM020_00170_Prn, CRvGatedCopy<CIDCalcString>, 16802, (999, 16801));
RV_ITEM(CRvZEM020_00180_Prn, CRvGatedCopy<CIDCalcString>, 16804, (999, 16803));

// --- the tax accountant of the basic information and the association ---------------------------------------

RV_ITEM(CRvZEM020_00190, CRvCopy<CIDInputCalcString>, 16805, (177));
RV_ITEM(CRvZEM020_00190_Prn, CRvGatedCopy<CIDCalcString>, 16806, (1000, 16805));
RV_ITEM(CRvZEM020_00200, CRvZEMJoin, 16807, (180, 181));
RV_ITEM(CRvZEM020_00200_Prn, CRvGatedCopy<CIDCalcString>, 16808, (1001, 16807));
RV_ITEM(CRvZEM020_00210, CRvCopy<CIDInputCalcString>, 16809, (184));
RV_ITEM(CRvZEM020_00210_Prn, CRvGatedCopy<CIDCalcString>, 16810, (1002, 16809));
RV_ITEM(CRvZEM020_00220, CRvCopy<CIDInputCalcString>, 16811, (185));
RV_ITEM(CRvZEM020_00220_Prn, CRvGatedCopy<CIDCalcString>, 16812, (1002, 16811));
RV_ITEM(CRvZEM020_00230, CRvCopy<CIDInputCalcString>, 16813, (186));
RV_ITEM(CRvZEM020_00230_Prn, CRvGatedCopy<CIDCalcString>, 16814, (1002, 16813));
RV_ITEM(CRvZEM020_00240, CRvCopy<CIDInputCalcString>, 16815, (187));
RV_ITEM(CRvZEM020_00240_Prn, CRvGatedCopy<CIDCalcString>, 16816, (1003, 16815));
RV_ITEM(CRvZEM020_00250, CRvCopy<CIDInputCalcString>, 16817, (188));
RV_ITEM(CRvZEM020_00250_Prn, CRvGatedCopy<CIDCalcString>, 16818, (1003, 16817));
RV_ITEM(CRvZEM020_00260, CRvCopy<CIDInputCalcString>, 16819, (189));
RV_ITEM(CRvZEM020_00260_Prn, CRvGatedCopy<CIDCalcString>, 16820, (1003, 16819));
RV_ITEM(CRvZEM020_00280, CRvInput<CIDInputBOOL>, 16821, (), RvInitial(false));
RV_ITEM(CRvZEM020_00300, CRvInput<CIDInputBOOL>, 16823, (), RvInitial(false));

// --- the taxpayer ---------------------------------------------------------------------------------------------

RV_ITEM(CRvZEM020_00310, CRvZEMTaxpayerName, 16824, (375, 371, 11817, 4));
RV_ITEM(CRvZEM020_00320, CRvZEMTaxpayerPlace, 16825, (375, 371, 16824, 11880, 11825, 11821, 11822, 19, 29, 30, 51, 52));
RV_ITEM(CRvZEM020_00330, CRvZEMTaxpayerPlace, 16826, (375, 371, 16824, 11880, 11825, 11841, 19, 38, 54));
RV_ITEM(CRvZEM020_00340, CRvZEMTaxpayerPlace, 16827, (375, 371, 16824, 11880, 11825, 11842, 19, 39, 55));
RV_ITEM(CRvZEM020_00350, CRvZEMTaxpayerPlace, 16828, (375, 371, 16824, 11880, 11825, 11843, 19, 40, 56));

// --- office use: texts, and the year, month and day of three dates ------------------------------------------

RV_ITEM(CRvZEM020_00600_Prn, CRvGatedCopy<CIDCalcString>, 16866, (1004, 16865));
RV_ITEM(CRvZEM020_00610_Prn, CRvGatedCopy<CIDCalcString>, 16868, (1004, 16867));
RV_ITEM(CRvZEM020_00620_Prn, CRvGatedCopy<CIDCalcString>, 16870, (1004, 16869));
RV_ITEM(CRvZEM020_00630_Prn, CRvGatedCopy<CIDCalcString>, 16872, (1004, 16871));
RV_ITEM(CRvZEM020_00640_Prn, CRvGatedCopy<CIDCalcNumber>, 16876, (1004, 16875));
RV_ITEM(CRvZEM020_00650_Prn, CRvGatedCopy<CIDCalcNumber>, 16878, (1004, 16877));
RV_ITEM(CRvZEM020_00660_Prn, CRvGatedCopy<CIDCalcNumber>, 16880, (1004, 16879));
RV_ITEM(CRvZEM020_00670_Prn, CRvGatedCopy<CIDCalcString>, 16882, (1004, 16881));
RV_ITEM(CRvZEM020_00680_Prn, CRvGatedCopy<CIDCalcNumber>, 16886, (1004, 16885));
RV_ITEM(CRvZEM020_00690_Prn, CRvGatedCopy<CIDCalcNumber>, 16888, (1004, 16887));
RV_ITEM(CRvZEM020_00700_Prn, CRvGatedCopy<CIDCalcNumber>, 16890, (1004, 16889));
RV_ITEM(CRvZEM020_00710_Prn, CRvGatedCopy<CIDCalcNumber>, 16894, (1004, 16893));
RV_ITEM(CRvZEM020_00720_Prn, CRvGatedCopy<CIDCalcNumber>, 16896, (1004, 16895));
RV_ITEM(CRvZEM020_00730_Prn, CRvGatedCopy<CIDCalcNumber>, 16898, (1004, 16897));

}  // namespace

RV_MAKE(16773, CCmxIDInputGengo, 0)
RV_MAKE(16777, CCmxIDGroupDate, RV_ID(16778), RV_ID(16779), RV_ID(16780), RV_ID(16781))
RV_MAKE(16778, CCmxIDInputGengo, 0)
RV_MAKE(16782, CCmxIDGroupDate, RV_ID(16783), RV_ID(16784), RV_ID(16785), RV_ID(16786))
RV_MAKE(16783, CCmxIDInputGengo, 0)
// the office-use dates, their parts numbered around the print copies
RV_MAKE(16873, CCmxIDGroupDate, RV_ID(16874), RV_ID(16875), RV_ID(16877), RV_ID(16879))
RV_MAKE(16874, CCmxIDInputGengo, 0)
RV_MAKE(16883, CCmxIDGroupDate, RV_ID(16884), RV_ID(16885), RV_ID(16887), RV_ID(16889))
RV_MAKE(16884, CCmxIDInputGengo, 0)
RV_MAKE(16891, CCmxIDGroupDate, RV_ID(16892), RV_ID(16893), RV_ID(16895), RV_ID(16897))
RV_MAKE(16892, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/ZEM/ZEM020.items.inc"
