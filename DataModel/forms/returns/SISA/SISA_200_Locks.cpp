// Return form A, page 2: the controls that switch the page's sections
// between input and calculation, and the lock flags of the screens.
//
// Sections that the documents of other parties can fill are calculated while
// those documents are part of the return and inputs otherwise: the premium
// lines by the basic information's flag 173 (salary or social-insurance
// documents; line 1 also by the pension slips, sheet kind 3031), the dividend
// line 00265 by flag 174 (account and dividend documents), the donation and
// casualty-loss details by their sheet kinds 3071 and 3061. Each control sets
// the modes by the common rule: an item already in the wanted mode, or in the
// user's input (mode 2) while mode 3 is wanted, is left alone; an item set to
// input (mode 1) loses its value.
//
// The donation and casualty-loss sections are locked while the documents of
// their sheet kinds are part of the return; the premium sections by flag 173
// (the social-insurance section also by sheet kind 3031), unless the
// deduction details are taken over (choice 8826).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- the input-or-calculated switches --------------------------------------------------------------

// Item 8841: line 00265 is calculated (3) while flag 174 is TRUE, else a fixed
// input (1).
int DividendState(const int* reads) { return RvIsTrue(reads[0]) ? 0 : 1; }
inline constexpr RvModeTarget kDividendTargets[] = {{8808, {3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kDividendSwitch = {DividendState, kDividendTargets};
RV_ITEM(CRvSISA_200_HaitoKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 8841, (174), kDividendSwitch);

// Item 8838: while the donation receipts are in the return, the amounts are
// calculated and fixed (4) and the donee lines calculated (3), which the user
// may switch to input; otherwise all seven are fixed inputs (1).
int DonationState(const int*) { return RvAxChkSinkokusyoKubun(3071) ? 0 : 1; }
inline constexpr RvModeTarget kDonationTargets[] = {{8814, {4, 1}}, {8815, {4, 1}}, {8816, {4, 1}},
                                                    {8817, {4, 1}}, {8776, {3, 1}}, {8777, {3, 1}},
                                                    {8778, {4, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kDonationSwitch = {DonationState, kDonationTargets};
RV_ITEM(CRvSISA_200_KifukinKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 8838, (375, 371), kDonationSwitch);

// The state of the premium sections: 0 while flag 173 is TRUE, else 1 while
// the pension slips (sheet kind 3031) are in the return, else 2.
int PremiumState(const int* reads)
{
    if (RvIsTrue(reads[0]))
        return 0;
    return RvAxChkSinkokusyoKubun(3031) ? 1 : 2;
}

// Item 8833: the four premium totals, calculated and fixed (4) while 173 is
// TRUE; otherwise the totals of line 1 stay fixed (4) while the pension slips
// are in the return and the others are calculated (3).
inline constexpr RvModeTarget kPremiumTotalTargets[] = {
    {8697, {4, 4, 3}}, {8699, {4, 4, 3}}, {8701, {4, 3, 3}}, {8703, {4, 3, 3}}, {-1, {}}};
inline constexpr RvModeSwitch kPremiumTotalSwitch = {PremiumState, kPremiumTotalTargets};
RV_ITEM(CRvSISA_200_ShahoGokei_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 8833, (173, 375, 371), kPremiumTotalSwitch);

// Item 8836: the 27 premium items, every row: calculated and fixed (4) while
// 173 is TRUE; otherwise line 1's three items stay fixed (4) while the
// pension slips are in the return, and every other item is a fixed input (1)
// that starts empty.
inline constexpr RvModeTarget kPremiumTargets[] = {
    {8856, {4, 4, 1}}, {8858, {4, 4, 1}}, {8860, {4, 4, 1}}, {8863, {4, 1, 1}}, {8865, {4, 1, 1}},
    {8867, {4, 1, 1}}, {8705, {4, 1, 1}}, {8707, {4, 1, 1}}, {8709, {4, 1, 1}}, {8711, {4, 1, 1}},
    {8713, {4, 1, 1}}, {8715, {4, 1, 1}}, {8717, {4, 1, 1}}, {8719, {4, 1, 1}}, {8721, {4, 1, 1}},
    {8723, {4, 1, 1}}, {8725, {4, 1, 1}}, {8727, {4, 1, 1}}, {8729, {4, 1, 1}}, {8731, {4, 1, 1}},
    {8733, {4, 1, 1}}, {8735, {4, 1, 1}}, {8737, {4, 1, 1}}, {8739, {4, 1, 1}}, {8741, {4, 1, 1}},
    {8743, {4, 1, 1}}, {8745, {4, 1, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kPremiumSwitch = {PremiumState, kPremiumTargets, RvModeRule::Common, RvOnInput::Clear,
                                                RvModeRows::Every};
RV_ITEM(CRvSISA_200_ShahoKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 8836, (173, 375, 371), kPremiumSwitch);

// Item 8840: while the casualty-loss documents are in the return, the six
// casualty items are calculated and fixed (4), else fixed inputs (1). With
// only these two modes wanted, the common rule also takes an item the user
// switched to input (2) back to calculation.
int CasualtyState(const int*) { return RvAxChkSinkokusyoKubun(3061) ? 0 : 1; }
inline constexpr RvModeTarget kCasualtyTargets[] = {{8766, {4, 1}}, {8767, {4, 1}}, {8772, {4, 1}},
                                                    {8773, {4, 1}}, {8774, {4, 1}}, {8775, {4, 1}},
                                                    {-1, {}}};
inline constexpr RvModeSwitch kCasualtySwitch = {CasualtyState, kCasualtyTargets};
RV_ITEM(CRvSISA_200_ZassonKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 8840, (375, 371), kCasualtySwitch);

// --- the lock flags -------------------------------------------------------------------------------

// Reads the selection rows: TRUE while the sheet kind is selected, else
// FALSE.
class CRvSISASheetLock : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISASheetLock(const CRvIdMap& map, int id, const int* reads, int sheetKind) : CRvCalc(map), m_Kind(sheetKind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(m_Kind) ? 1 : 0);
        return 1;
    }

    int m_Kind;
};

RV_ITEM(CRvSISA_200_KifukinKojo_Lock, CRvSISASheetLock, 8837, (375, 371), 3071);
RV_ITEM(CRvSISA_200_ZassonKojo_Lock, CRvSISASheetLock, 8839, (375, 371), 3061);

class CRvSISA_200_ShahoKojo_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8834;
    static constexpr int kReads[] = {8826, 173, 375, 371, -1};
    explicit CRvSISA_200_ShahoKojo_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(!IsTrue(8826) && (IsTrue(173) || RvAxChkSinkokusyoKubun(3031)) ? 1 : 0);
        return 1;
    }
};

// FALSE while the details are taken over; else flag 173 as it is (null
// included).
class CRvSISA_200_SonotaKojo_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8835;
    static constexpr int kReads[] = {8826, 173, -1};
    explicit CRvSISA_200_SonotaKojo_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(8826) ? CCmxIsValueBOOL(0) : Flag(173);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/returns/SISA/SISA_200_Locks.items.inc"
