// The loss-offset statement ("損益の通算の計算書", sheet kind 280, group
// "SonekiTuusan", print template SITE_SON.TPT): the amounts of the return's
// offset steps laid out by income section (rows) and step (columns).
//
// The statement offsets nothing itself: the return's step controls (7601,
// 7603, 7605, 7606, 7607) write each step's amounts into plain items of the
// income sections, and this page copies them. Every amount a step produced
// is input or calculated, so that the user can overwrite it; while sheet
// kind 280 is selected the return's result items take these values in place
// of the steps' own. A step item in a read list is there only so that the
// item recalculates after that step has written its plain source item.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDItems.h"

namespace {

// An amount after an offset step. Reads (step, source): the value of the
// source; the step item is not read, it only orders the recalculation. In
// input mode the user's value stands.
class CRvSonAfterStep : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSonAfterStep(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = this->GetBCDValue(ReadAt(1));
        return 1;
    }
};

// --- section A, B01, B02 and B03 before and after the first two steps -----------------------------

RV_ITEM(CRvSITE_SON_00030, CRvCopy<CIDCalcNumber>, 16531, (7831));  // section A total before offsetting
RV_ITEM(CRvSITE_SON_00120, CRvCopy<CIDCalcNumber>, 16532, (7915));  // B01, column M
RV_ITEM(CRvSITE_SON_00140, CRvSonAfterStep, 16533, (7601, 7912));   // B01, column A2
RV_ITEM(CRvSITE_SON_00150, CRvCopy<CIDCalcNumber>, 16534, (7918));  // B01 special deduction
RV_ITEM(CRvSITE_SON_00160, CRvSonAfterStep, 16535, (7614, 7925));   // B01, column J1
RV_ITEM(CRvSITE_SON_00290, CRvCopy<CIDCalcNumber>, 16536, (7941));  // B02, column M
RV_ITEM(CRvSITE_SON_00310, CRvSonAfterStep, 16537, (7601, 7938));   // B02, column A2
RV_ITEM(CRvSITE_SON_00320, CRvCopy<CIDCalcNumber>, 16538, (7944));  // B02 special deduction
RV_ITEM(CRvSITE_SON_00330, CRvSonAfterStep, 16539, (7614, 7951));   // B02, column J1
RV_ITEM(CRvSITE_SON_00340, CRvCopy<CIDCalcNumber>, 16540, (7966));  // B03 before offsetting
RV_ITEM(CRvSITE_SON_00350, CRvCopy<CIDCalcNumber>, 16541, (7968));  // B03 special deduction
RV_ITEM(CRvSITE_SON_00360, CRvSonAfterStep, 16542, (7614, 7975));   // B03, column J1

// --- the last three steps: S1, S2 and the final amounts SA -----------------------------------------

RV_ITEM(CRvSITE_SON_00370, CRvCopy<CIDCalcNumber>, 16543, (16531));  // section A total again
RV_ITEM(CRvSITE_SON_00380, CRvSonAfterStep, 16544, (7616, 7825));    // section A, column S1
RV_ITEM(CRvSITE_SON_00390, CRvSonAfterStep, 16545, (7617, 7827));    // section A, column S2
RV_ITEM(CRvSITE_SON_00400, CRvSonAfterStep, 16546, (7618, 7829));    // section A, column SA
RV_ITEM(CRvSITE_SON_00410, CRvCopy<CIDCalcNumber>, 16547, (16546));  // section A final amount again
RV_ITEM(CRvSITE_SON_00520, CRvCopy<CIDCalcNumber>, 16548, (16535));  // B01 J1 again
RV_ITEM(CRvSITE_SON_00530, CRvSonAfterStep, 16549, (7616, 7921));    // B01, column S1
RV_ITEM(CRvSITE_SON_00540, CRvSonAfterStep, 16550, (7617, 7923));    // B01, column S2
RV_ITEM(CRvSITE_SON_00550, CRvSonAfterStep, 16551, (7618, 7919));    // B01, column SA
RV_ITEM(CRvSITE_SON_00560, CRvCopy<CIDCalcNumber>, 16552, (16551));  // B01 final amount again
RV_ITEM(CRvSITE_SON_00720, CRvCopy<CIDCalcNumber>, 16553, (16539));  // B02 J1 again
RV_ITEM(CRvSITE_SON_00730, CRvSonAfterStep, 16554, (7616, 7947));    // B02, column S1
RV_ITEM(CRvSITE_SON_00740, CRvSonAfterStep, 16555, (7617, 7949));    // B02, column S2
RV_ITEM(CRvSITE_SON_00750, CRvSonAfterStep, 16556, (7618, 7945));    // B02, column SA
RV_ITEM(CRvSITE_SON_00760, CRvCopy<CIDCalcNumber>, 16557, (7823));   // one half of B02 and B03
RV_ITEM(CRvSITE_SON_00770, CRvCopy<CIDCalcNumber>, 16558, (16542));  // B03 J1 again
RV_ITEM(CRvSITE_SON_00780, CRvSonAfterStep, 16559, (7616, 7971));    // B03, column S1
RV_ITEM(CRvSITE_SON_00790, CRvSonAfterStep, 16560, (7617, 7973));    // B03, column S2
RV_ITEM(CRvSITE_SON_00800, CRvSonAfterStep, 16561, (7618, 7969));    // B03, column SA

// --- E04 and E05 (retirement): shown through disable items while page 3 is selected ---------------

RV_ITEM(CRvSITE_SON_00810, CRvCopy<CIDCalcNumber>, 16562, (8286));         // E04, column M
RV_ITEM(CRvSITE_SON_00820_Disable, CRvSonAfterStep, 16564, (7617, 8284));  // E04, column S2
RV_ITEM(CRvSITE_SON_00830_Disable, CRvSonAfterStep, 16566, (7618, 8282));  // E04, column SA
RV_ITEM(CRvSITE_SON_00840, CRvCopy<CIDCalcNumber>, 16567, (16565));        // E04 final amount, shown
RV_ITEM(CRvSITE_SON_00850, CRvCopy<CIDCalcNumber>, 16568, (8318));         // E05, column M
RV_ITEM(CRvSITE_SON_00860_Disable, CRvSonAfterStep, 16570, (7618, 8313));  // E05, column SA
RV_ITEM(CRvSITE_SON_00870, CRvCopy<CIDCalcNumber>, 16571, (16569));        // E05 final amount, shown

// The total of the final amounts: section A, B01, the separately taxed
// transfers, the half of B02 and B03, E04 and E05; empty only when all six
// are empty.
RV_ITEM(CRvSITE_SON_00880, CRvChain<CIDCalcNumber>, 16572, (16547, 16552, 16595, 16557, 16567, 16571), "++++++");

// --- the separately taxed land and building transfers (section C) ---------------------------------

// The loss of C before the first step: the amount while it is below 0;
// empty for 0, an income or an empty amount.
class CRvSITE_SON_00890_Disable : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16574;
    static constexpr int kReads[] = {8016, -1};
    explicit CRvSITE_SON_00890_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD amount = Num(8016);
        m_Value = CCmxIsValueBCD();
        if (!amount.IsNull() && amount < CCmxIsValueBCD(0))
            m_Value = amount;
        return 1;
    }
};

RV_ITEM(CRvSITE_SON_00900_Disable, CRvCopy<CIDCalcNumber>, 16576, (8015));  // C total, column A2
RV_ITEM(CRvSITE_SON_00910_Disable, CRvCopy<CIDCalcNumber>, 16578, (8014));  // C total, column J1

// C's J1 amount (through its box 16577) while it is below 1, 0 included;
// empty from 1 up, and empty while the amount is empty. The threshold is 1,
// so that 0 is shown here while the loss before the first step clears it.
class CRvSITE_SON_00920 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 16579;
    static constexpr int kReads[] = {16577, -1};
    explicit CRvSITE_SON_00920(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD amount = Num(16577);
        m_Value = CCmxIsValueBCD();
        if (!amount.IsNull() && amount < CCmxIsValueBCD(1))
            m_Value = amount;
        return 1;
    }
};

RV_ITEM(CRvSITE_SON_00930_Disable, CRvCopy<CIDCalcNumber>, 16581, (8013));             // C total, column S1
RV_ITEM(CRvSITE_SON_00930_Ippan, CRvCopy<CIDInputCalcNumber>, 16582, (8047, 7605));    // C08, column S1
RV_ITEM(CRvSITE_SON_00930_Tokutei, CRvCopy<CIDInputCalcNumber>, 16583, (8083, 7605));  // C10, column S1
RV_ITEM(CRvSITE_SON_00930_Keika, CRvCopy<CIDInputCalcNumber>, 16584, (8119, 7605));    // C06, column S1
RV_ITEM(CRvSITE_SON_00940_Disable, CRvCopy<CIDCalcNumber>, 16586, (8012));             // C total, column S2
RV_ITEM(CRvSITE_SON_00940_Ippan, CRvCopy<CIDInputCalcNumber>, 16587, (8045, 7606));    // C08, column S2
RV_ITEM(CRvSITE_SON_00940_Tokutei, CRvCopy<CIDInputCalcNumber>, 16588, (8081, 7606));  // C10, column S2
RV_ITEM(CRvSITE_SON_00940_Keika, CRvCopy<CIDInputCalcNumber>, 16589, (8117, 7606));    // C06, column S2
RV_ITEM(CRvSITE_SON_00950_Disable, CRvCopy<CIDCalcNumber>, 16591, (8011));             // C total, column SA
RV_ITEM(CRvSITE_SON_00950_Ippan, CRvCopy<CIDInputCalcNumber>, 16592, (8043, 7607));    // C08, column SA
RV_ITEM(CRvSITE_SON_00950_Tokutei, CRvCopy<CIDInputCalcNumber>, 16593, (8079, 7607));  // C10, column SA
RV_ITEM(CRvSITE_SON_00950_Keika, CRvCopy<CIDInputCalcNumber>, 16594, (8115, 7607));    // C06, column SA
RV_ITEM(CRvSITE_SON_00960, CRvCopy<CIDCalcNumber>, 16595, (16590));                    // C final amount, shown

// The switch of the disable items: TRUE while page 3 of the return (sheet
// kind 50) is not selected, so that the rows of C, E04 and E05 are disabled.
class CRvSITE_SON_SISC3_Disable : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 16596;
    static constexpr int kReads[] = {375, 371, -1};
    explicit CRvSITE_SON_SISC3_Disable(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(50) == 1 ? 0 : 1);
        return 1;
    }
};

}  // namespace

// The boxes of E04, E05 and C: each stands for the next item while page 3 is
// selected (16596 FALSE) and is disabled otherwise; read by ID it gives its
// target's amount.
RV_MAKE(16563, CCmxIDICDisable, RV_ID(16596), RV_ID(16564), 1)
RV_MAKE(16565, CCmxIDICDisable, RV_ID(16596), RV_ID(16566), 1)
RV_MAKE(16569, CCmxIDICDisable, RV_ID(16596), RV_ID(16570), 1)
RV_MAKE(16573, CCmxIDDisable, RV_ID(16596), RV_ID(16574), 1)
RV_MAKE(16575, CCmxIDDisable, RV_ID(16596), RV_ID(16576), 1)
RV_MAKE(16577, CCmxIDDisable, RV_ID(16596), RV_ID(16578), 1)
RV_MAKE(16580, CCmxIDDisable, RV_ID(16596), RV_ID(16581), 1)
RV_MAKE(16585, CCmxIDDisable, RV_ID(16596), RV_ID(16586), 1)
RV_MAKE(16590, CCmxIDDisable, RV_ID(16596), RV_ID(16591), 1)

#include "DataModel/forms/attachments/SITE_SON/SITE_SON.items.inc"
