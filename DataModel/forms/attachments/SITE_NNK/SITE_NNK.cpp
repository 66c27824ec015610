// The certified non-profit donation credit statement
// ("認定NPO法人等寄附金特別控除額の計算明細書", sheet kind 450, group
// "NinteiNPOKifu"): the credit of 40 % of the donations within the income cap
// less the floor. Its donations use the income cap and the floor after the
// donations deducted from income (9423) and the public-interest donations
// (11298); its credit shares the 25 % tax cap with the public-interest credit
// (11309) and gets what that credit leaves.
#include "DataModel/forms/attachments/SITE_STK/RvDonationCredit.h"

namespace {

// The lines and the receipts of donations to certified non-profit
// corporations (table 3 of the donation receipts).
constexpr int kNnkCounted[] = {18065, 18070, 18071, 18072, 18074, -1};
constexpr RvDonationStatement kNnk = {
    {11285, 11286, 11287, 11288, 11289, 11290, 11291, 11292, 11293},
    {18027, 18077, 18065, 18071, 18074, kNnkCounted},
};
constexpr RvModeTarget kNnkLineModes[] = {
    {11285, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11286, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11287, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11292, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {-1, {0, 0, 0}},
};
constexpr RvModeSwitch kNnkModes = {RvDonationReceiptsState, kNnkLineModes, RvModeRule::Force, RvOnInput::Initialize,
                                    RvModeRows::Every};

// --- the detail lines ---------------------------------------------------------------------------

RV_ITEM(CRvSITE_NNK_00040, CRvDonationLineText, 11285, ());
RV_ITEM(CRvSITE_NNK_00050, CRvDonationLineText, 11286, ());
RV_ITEM(CRvSITE_NNK_00240, CRvDonationLineDate, 11287, (), 11288, 11289, 11290, 11291);
RV_ITEM(CRvSITE_NNK_00090, CRvDonationLineAmount, 11292, ());

// --- the credit ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_NNK_00100, CRvChain<CIDInputCalcNumber>, 11272, (11292), "S");
RV_ITEM(CRvSITE_NNK_00110, CRvChain<CIDInputCalcNumber>, 11273, (9423, 11298), "++");
RV_ITEM(CRvSITE_NNK_00120, CRvChain<CIDCalcNumber>, 11274, (11272, 11273), "++");
RV_ITEM(CRvSITE_NNK_00130, CRvCopy<CIDCalcNumber>, 11275, (7724));
RV_ITEM(CRvSITE_NNK_00140, CRvDonationRated, 11276, (11275), "0.4", 0);
RV_ITEM(CRvSITE_NNK_00150, CRvChain<CCmxIDCalcPlusNumber>, 11277, (11273, 11276), "-+");
RV_ITEM(CRvSITE_NNK_00160, CRvCap<CIDCalcNumber>, 11278, (11272, 11277), RvChainPlain);
RV_ITEM(CRvSITE_NNK_00170, CRvDonationFloorLeft, 11279, (11273, 11272));
RV_ITEM(CRvSITE_NNK_00180, CRvDonationRated, 11280, (11278, 11279), "0.4", 2, RvDonationFloor::AtZero);
RV_ITEM(CRvSITE_NNK_00200, CRvCopy<CIDInputCalcNumber>, 11281, (9066));
RV_ITEM(CRvSITE_NNK_00210, CRvDonationRated, 11282, (11281), "0.25", 2);
// The tax cap that the public-interest credit leaves.
RV_ITEM(CRvSITE_NNK_00220, CRvChain<CIDInputCalcNumber>, 11283, (11282, 11309), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_NNK_00230, CRvCap<CIDInputCalcNumber>, 11284, (11280, 11283), RvChainPlain);

// --- the receipts -------------------------------------------------------------------------------

RV_ITEM(CRvSITE_NNK_Meisai_RendoLock, CRvSheetLock<CIDCalcBOOL>, 11294, (375, 371), kRvDonationReceipts);
RV_ITEM(CRvSITE_NNK_Meisai_RendoCtrl, CRvDonationTakeOver, 11295,
        (375, 371, 18027, 18065, 18070, 18071, 18072, 18074, 18077), kNnk);
RV_ITEM(CRvSITE_NNK_Meisai_Rendo_CI_Ctrl, CRvDonationLineModes, 11296, (375, 371), kNnkModes, kNnk.detail);

}  // namespace

// The era of a line's date (one-kanji name) and the line numbers.
RV_MAKE(11288, CCmxIDGrowInputGengo, 1)
RV_MAKE(11293, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_NNK/SITE_NNK.items.inc"
