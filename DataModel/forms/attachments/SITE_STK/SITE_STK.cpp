// The political-party donation credit statement ("政党等寄附金特別控除額の計算明細書",
// sheet kind 440, group "SeitoKifu"): the credit of 30 % of the donations
// within the income cap less the floor, at most 25 % of the income tax. Its
// donations come last in the order in which the income cap and the floor are
// used up: after the donations deducted from income (9423), the
// public-interest donations (11298) and the certified non-profit donations
// (11272). Its tax cap is its own.
#include "DataModel/forms/attachments/SITE_STK/RvDonationCredit.h"

namespace {

// The lines and the receipts of political donations (table 2 of the donation
// receipts).
constexpr int kStkCounted[] = {18054, 18059, 18060, 18061, -1};
constexpr RvDonationStatement kStk = {
    {11259, 11260, 11261, 11262, 11263, 11264, 11265, 11266, 11267},
    {18025, 18064, 18054, 18060, 18061, kStkCounted},
};
constexpr RvModeTarget kStkLineModes[] = {
    {11259, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11260, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11261, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {11266, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT, 0}},
    {-1, {0, 0, 0}},
};
constexpr RvModeSwitch kStkModes = {RvDonationReceiptsState, kStkLineModes, RvModeRule::Force, RvOnInput::Initialize,
                                    RvModeRows::Every};

// --- the detail lines ---------------------------------------------------------------------------

RV_ITEM(CRvSITE_STK_00040, CRvDonationLineText, 11259, ());
RV_ITEM(CRvSITE_STK_00050, CRvDonationLineText, 11260, ());
RV_ITEM(CRvSITE_STK_00230, CRvDonationLineDate, 11261, (), 11262, 11263, 11264, 11265);
RV_ITEM(CRvSITE_STK_00090, CRvDonationLineAmount, 11266, ());

// --- the credit ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_STK_00100, CRvChain<CIDInputCalcNumber>, 11247, (11266), "S");
RV_ITEM(CRvSITE_STK_00110, CRvChain<CIDInputCalcNumber>, 11248, (9423, 11298, 11272), "+++");
RV_ITEM(CRvSITE_STK_00120, CRvChain<CIDCalcNumber>, 11249, (11247, 11248), "++");
RV_ITEM(CRvSITE_STK_00130, CRvCopy<CIDCalcNumber>, 11250, (7724));
RV_ITEM(CRvSITE_STK_00140, CRvDonationRated, 11251, (11250), "0.4", 0);
RV_ITEM(CRvSITE_STK_00150, CRvChain<CCmxIDCalcPlusNumber>, 11252, (11248, 11251), "-+");
RV_ITEM(CRvSITE_STK_00160, CRvCap<CIDCalcNumber>, 11253, (11247, 11252), RvChainPlain);
RV_ITEM(CRvSITE_STK_00170, CRvDonationFloorLeft, 11254, (11248, 11247));
RV_ITEM(CRvSITE_STK_00180, CRvDonationRated, 11255, (11253, 11254), "0.3", 2, RvDonationFloor::AtZero);
RV_ITEM(CRvSITE_STK_00200, CRvCopy<CIDInputCalcNumber>, 11256, (9066));
RV_ITEM(CRvSITE_STK_00210, CRvDonationRated, 11257, (11256), "0.25", 2);
RV_ITEM(CRvSITE_STK_00220, CRvCap<CIDInputCalcNumber>, 11258, (11255, 11257), RvChainPlain);

// --- the receipts -------------------------------------------------------------------------------

RV_ITEM(CRvSITE_STK_Meisai_RendoLock, CRvSheetLock<CIDCalcBOOL>, 11268, (375, 371), kRvDonationReceipts);
RV_ITEM(CRvSITE_STK_Meisai_RendoCtrl, CRvDonationTakeOver, 11269, (375, 371, 18025, 18054, 18059, 18060, 18061, 18064),
        kStk);
RV_ITEM(CRvSITE_STK_Meisai_Rendo_CI_Ctrl, CRvDonationLineModes, 11270, (375, 371), kStkModes, kStk.detail);

}  // namespace

// The era of a line's date (one-kanji name) and the line numbers.
RV_MAKE(11262, CCmxIDGrowInputGengo, 1)
RV_MAKE(11267, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_STK/SITE_STK.items.inc"
