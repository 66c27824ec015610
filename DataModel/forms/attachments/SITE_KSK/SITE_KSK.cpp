// The public-interest donation credit statement
// ("公益社団法人等寄附金特別控除額の計算明細書", sheet kind 390, group
// "KouekiKifu"): the credit of 40 % of the donations within the income cap
// less the floor, at most 25 % of the income tax. Its donations use the
// income cap and the floor right after the donations deducted from income
// (9423); its credit takes the 25 % tax cap first, and the certified
// non-profit credit gets what it leaves.
#include "DataModel/forms/attachments/SITE_STK/RvDonationCredit.h"

namespace {

// The lines and the receipts of donations to public-interest corporations
// (table 4 of the donation receipts).
constexpr int kKskCounted[] = {18078, 18083, 18084, 18085, 18087, -1};
constexpr RvDonationStatement kKsk = {
    {11310, 11311, 11312, 11313, 11314, 11315, 11316, 11317, 11318},
    {18029, 18090, 18078, 18084, 18087, kKskCounted},
};
constexpr RvModeTarget kKskLineModes[] = {
    {11310, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11311, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11312, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11317, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {-1, {0, 0, 0}},
};
constexpr RvModeSwitch kKskModes = {RvDonationReceiptsState, kKskLineModes, RvModeRule::Force, RvOnInput::Initialize,
                                    RvModeRows::Every};

// --- the detail lines ---------------------------------------------------------------------------

RV_ITEM(CRvSITE_KSK_00030, CRvDonationLineText, 11310, ());
RV_ITEM(CRvSITE_KSK_00040, CRvDonationLineText, 11311, ());
RV_ITEM(CRvSITE_KSK_00230, CRvDonationLineDate, 11312, (), 11313, 11314, 11315, 11316);
RV_ITEM(CRvSITE_KSK_00080, CRvDonationLineAmount, 11317, ());

// --- the credit ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KSK_00090, CRvChain<CIDInputCalcNumber>, 11298, (11317), "S");
RV_ITEM(CRvSITE_KSK_00100, CRvChain<CIDInputCalcNumber>, 11299, (9423), "+");
RV_ITEM(CRvSITE_KSK_00110, CRvChain<CIDCalcNumber>, 11300, (11298, 11299), "++");
RV_ITEM(CRvSITE_KSK_00120, CRvCopy<CIDCalcNumber>, 11301, (7724));
RV_ITEM(CRvSITE_KSK_00130, CRvDonationRated, 11302, (11301), "0.4", 0);
RV_ITEM(CRvSITE_KSK_00140, CRvChain<CCmxIDCalcPlusNumber>, 11303, (11299, 11302), "-+");
RV_ITEM(CRvSITE_KSK_00150, CRvCap<CIDCalcNumber>, 11304, (11298, 11303), RvChainPlain);
RV_ITEM(CRvSITE_KSK_00160, CRvDonationFloorLeft, 11305, (11299, 11298));
RV_ITEM(CRvSITE_KSK_00170, CRvDonationRated, 11306, (11304, 11305), "0.4", 2, RvDonationFloor::AtZero);
RV_ITEM(CRvSITE_KSK_00180, CRvCopy<CIDInputCalcNumber>, 11307, (9066));
RV_ITEM(CRvSITE_KSK_00190, CRvDonationRated, 11308, (11307), "0.25", 2);
RV_ITEM(CRvSITE_KSK_00200, CRvCap<CIDInputCalcNumber>, 11309, (11306, 11308), RvChainPlain);

// --- the receipts -------------------------------------------------------------------------------

RV_ITEM(CRvSITE_KSK_Meisai_RendoLock, CRvSheetLock<CIDCalcBOOL>, 11319, (375, 371), kRvDonationReceipts);
RV_ITEM(CRvSITE_KSK_Meisai_RendoCtrl, CRvDonationTakeOver, 11320,
        (375, 371, 18029, 18078, 18083, 18084, 18085, 18087, 18090), kKsk);
RV_ITEM(CRvSITE_KSK_Meisai_Rendo_CI_Ctrl, CRvDonationLineModes, 11321, (375, 371), kKskModes, kKsk.detail);

}  // namespace

// The era of a line's date (one-kanji name) and the line numbers.
RV_MAKE(11313, CCmxIDGrowInputGengo, 1)
RV_MAKE(11318, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_KSK/SITE_KSK.items.inc"
