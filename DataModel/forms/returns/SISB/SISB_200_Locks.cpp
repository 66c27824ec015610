// Return form B, page 2: the controls that switch the page's boxes between
// input and calculation, and the lock flags of the screens.
//
// Boxes that the documents of other parties fill are calculated while those
// documents are part of the return and inputs otherwise: the premium totals
// and the insurance-premium lines by the basic information's flag 173
// (salary or social-insurance documents; the social-insurance totals also by
// the pension slips, sheet kind 3031), the donation boxes by the donation
// receipts (3071), the dividend-tax credit by flag 174 and the
// share-transfer-tax credit by the annual reports of specified accounts
// (3091). Each control sets the modes by the common rule: a box already in
// the wanted mode, or in the user's input (mode 2) while mode 3 is wanted, is
// left alone; a box set to input (mode 1) loses its value. A target that
// does not exist is passed over.
#include "DataModel/forms/returns/SISB/RvSISBRules.h"

namespace {

// --- the input-or-calculated switches --------------------------------------------------------------

// Item 9541: the four premium totals by the state 0 (flag 173 TRUE), 1 (the
// pension slips in the return) or 2 (neither): calculated and fixed (4), the
// social-insurance totals also in state 1; else calculated (3). Never an
// input.
int PremiumState(const int* reads)
{
    if (RvIsTrue(reads[0]))
        return 0;
    return RvAxChkSinkokusyoKubun(3031) ? 1 : 2;
}
inline constexpr RvModeTarget kPremiumTotalTargets[] = {
    {9342, {4, 4, 3}}, {9344, {4, 4, 3}}, {9346, {4, 3, 3}}, {9348, {4, 3, 3}}, {-1, {}}};
inline constexpr RvModeSwitch kPremiumTotalSwitch = {PremiumState, kPremiumTotalTargets};
RV_ITEM(CRvSISB_200_ShahoGokei_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9541, (173, 375, 371), kPremiumTotalSwitch);

// Item 9544: the 21 boxes of the insurance-premium lines, every row:
// calculated and fixed (4) while 173 is TRUE, else fixed inputs (1) that
// start empty.
int FlagState(const int* reads) { return RvIsTrue(reads[0]) ? 0 : 1; }
inline constexpr RvModeTarget kInsuranceTargets[] = {
    {9350, {4, 1}}, {9352, {4, 1}}, {9354, {4, 1}}, {9356, {4, 1}}, {9358, {4, 1}}, {9360, {4, 1}},
    {9362, {4, 1}}, {9364, {4, 1}}, {9366, {4, 1}}, {9368, {4, 1}}, {9370, {4, 1}}, {9372, {4, 1}},
    {9374, {4, 1}}, {9376, {4, 1}}, {9378, {4, 1}}, {9380, {4, 1}}, {9382, {4, 1}}, {9384, {4, 1}},
    {9386, {4, 1}}, {9388, {4, 1}}, {9390, {4, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kInsuranceSwitch = {FlagState, kInsuranceTargets, RvModeRule::Common, RvOnInput::Clear,
                                                  RvModeRows::Every};
RV_ITEM(CRvSISB_200_ShahoKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9544, (173), kInsuranceSwitch);

// Item 9546: while the donation receipts are in the return, the donee lines
// calculated (3), which the user may switch to input, the donation amount
// and the four donation lines of the resident-tax section calculated and
// fixed (4); otherwise all seven are fixed inputs (1).
int DonationState(const int*) { return RvAxChkSinkokusyoKubun(3071) ? 0 : 1; }
inline constexpr RvModeTarget kDonationTargets[] = {{9421, {3, 1}}, {9422, {3, 1}}, {9423, {4, 1}}, {9472, {4, 1}},
                                                    {9473, {4, 1}}, {9474, {4, 1}}, {9475, {4, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kDonationSwitch = {DonationState, kDonationTargets};
RV_ITEM(CRvSISB_200_KifukinKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9546, (375, 371), kDonationSwitch);

// Item 9549: the dividend-tax credit calculated (3) while flag 174 is TRUE,
// else a fixed input (1).
inline constexpr RvModeTarget kDividendTargets[] = {{9468, {3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kDividendSwitch = {FlagState, kDividendTargets};
RV_ITEM(CRvSISB_200_HaitoKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9549, (174), kDividendSwitch);

// Item 9550: the share-transfer-tax credit calculated (3) while the annual
// reports of specified accounts are in the return, else a fixed input (1).
int AccountsState(const int*) { return RvAxChkSinkokusyoKubun(3091) ? 0 : 1; }
inline constexpr RvModeTarget kSharesTargets[] = {{9469, {3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kSharesSwitch = {AccountsState, kSharesTargets};
RV_ITEM(CRvSISB_200_KabuKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 9550, (375, 371), kSharesSwitch);

// --- the lock flags -------------------------------------------------------------------------------

// Item 9542: FALSE while the deduction boxes are switched off (9531); else
// TRUE while flag 173 is TRUE or the pension slips are in the return.
class CRvSISB_200_ShahoKojo_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 9542;
    static constexpr int kReads[] = {9531, 173, 375, 371, -1};
    explicit CRvSISB_200_ShahoKojo_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(!IsTrue(9531) && (IsTrue(173) || RvAxChkSinkokusyoKubun(3031)) ? 1 : 0);
        return 1;
    }
};

// Item 9545: TRUE while the donation receipts are in the return.
RV_ITEM(CRvSISB_200_KifukinKojo_Lock, CRvSISBSelected, 9545, (375, 371), 3071);

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_200_Locks.items.inc"
