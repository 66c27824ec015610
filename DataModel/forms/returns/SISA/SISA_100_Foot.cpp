// Return form A, page 1: the control of the deductions taken over from the
// documents (dialog D3440), the tax accountant's lines with their copies on
// the taxpayer's copy, the two boxes of the tax accountant's documents, the
// mark of the return of a deceased person, the e-Tax request text and the
// copy's individual-number line.
//
// While the page-2 choice 8826 is on, the deductions total is taken over
// from the documents, the visible deduction items are switched by 8602, and
// 8616 puts the twelve input-or-calculated twins back into calculation at
// each run; while it is off they keep the mode the user gives them.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/records/RvUserSettings.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// --- the deduction control ---------------------------------------------------------------------------

RV_ITEM(CRvSISA_100_D3440_Sentaku, CRvCopy<CIDCalcBOOL>, 8601, (8826));
RV_ITEM(CRvSISA_100_D3440_Disable, CRvCopy<CIDCalcBOOL>, 8602, (8601));
// TRUE while the choice is not TRUE (off or null), else FALSE.
RV_ITEM(CRvSISA_100_D3440_Lock, CRvFlagOf<CIDCalcBOOL>, 8603, (8601), RvTest::IsTrue, true);

// Item 8616: while the choice is on, every input-or-calculated twin of the
// deduction lines goes back to calculation (mode 3), a typed amount
// included; nothing while it is off.
int ShahoKojoState(const int* reads) { return RvIsTrue(reads[0]) ? 0 : -1; }
inline constexpr RvModeTarget kShahoKojoTargets[] = {{8469, {3}}, {8471, {3}}, {8473, {3}}, {8475, {3}}, {8477, {3}},
                                                     {8479, {3}}, {8482, {3}}, {8485, {3}}, {8487, {3}}, {8489, {3}},
                                                     {8492, {3}}, {8494, {3}}, {-1, {}}};
inline constexpr RvModeSwitch kShahoKojoSwitch = {ShahoKojoState, kShahoKojoTargets, RvModeRule::Force,
                                                  RvOnInput::Keep};
RV_ITEM(CRvSISA_100_ShahoKojo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 8616, (8601), kShahoKojoSwitch);

// --- the tax accountant and the closing texts ----------------------------------------------------

// The preparing tax accountant's three name lines and telephone number.
RV_ITEM(CRvSISA_100_00990_Prn, CRvGatedCopy<CIDCalcString>, 8604, (627, 191));
RV_ITEM(CRvSISA_100_00991_Prn, CRvGatedCopy<CIDCalcString>, 8605, (627, 192));
RV_ITEM(CRvSISA_100_00992_Prn, CRvGatedCopy<CIDCalcString>, 8606, (627, 193));
RV_ITEM(CRvSISA_100_01000_Prn, CRvGatedCopy<CIDCalcString>, 8607, (628, 184));
RV_ITEM(CRvSISA_100_01010_Prn, CRvGatedCopy<CIDCalcString>, 8608, (628, 185));
RV_ITEM(CRvSISA_100_01020_Prn, CRvGatedCopy<CIDCalcString>, 8609, (628, 186));

// The boxes of the tax accountant's documents under articles 30 and 33-2 of
// the tax accountant law; both start as the settings say (off).
RV_ITEM(CRvSISA_100_01030, CRvInput<CIDInputBOOL>, 8610, (), RvxZeirisihou30InitValue);
RV_ITEM(CRvSISA_100_01040, CRvInput<CIDInputBOOL>, 8611, (), RvxZeirisihou33_2InitValue);

// Item 8416: "準" before the title while the return of a deceased person
// (form kind 410) is selected, else null.
class CRvSISA_100_01080 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 8416;
    static constexpr int kReads[] = {375, 371, -1};
    explicit CRvSISA_100_01080(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (RvAxChkSinkokusyoKubun(410))
            m_Value = "準";
        return 1;
    }
};

// Item 8612: the request for notices on additional tax through e-Tax while
// the common data's flag 2933 is on, else null.
class CRvSISA_100_01530 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 8612;
    static constexpr int kReads[] = {2933, -1};
    explicit CRvSISA_100_01530(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (IsTrue(2933))
            m_Value =
                "□ この申告書に対して加算税に係る通知等がある場合、電子情報処理組織(e-Tax)による交付を希望します。";
        return 1;
    }
};

// --- the taxpayer's copy ---------------------------------------------------------------------------

RV_ITEM(CRvSISA_10P_00990_Prn, CRvGatedCopy<CIDCalcString>, 8662, (643, 191));
RV_ITEM(CRvSISA_10P_00991_Prn, CRvGatedCopy<CIDCalcString>, 8663, (643, 192));
RV_ITEM(CRvSISA_10P_00992_Prn, CRvGatedCopy<CIDCalcString>, 8664, (643, 193));
RV_ITEM(CRvSISA_10P_01000_Prn, CRvGatedCopy<CIDCalcString>, 8665, (644, 184));
RV_ITEM(CRvSISA_10P_01010_Prn, CRvGatedCopy<CIDCalcString>, 8666, (644, 185));
RV_ITEM(CRvSISA_10P_01020_Prn, CRvGatedCopy<CIDCalcString>, 8667, (644, 186));
// The individual-number line, which only the copy prints.
RV_ITEM(CRvSISA_10P_01340_Prn, CRvGatedCopy<CIDCalcString>, 8625, (631, 24));

}  // namespace

#include "DataModel/forms/returns/SISA/SISA_100_Foot.items.inc"
