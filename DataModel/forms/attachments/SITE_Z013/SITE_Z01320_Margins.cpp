// The second sheet of the residents' foreign tax credit statement: the limit
// margins carried in from the three years before (national, prefectural,
// municipal) and their use against the year's excess foreign tax, oldest year
// first and within a year national, prefectural, municipal; what is left and
// carried forward (years -2 and -1 only: the margins of year -3 expire), the
// totals, the local-limit switch that makes the local usage items inputs, and
// three printed pairs of an amount and a city kind.
#include "DataModel/forms/attachments/SITE_Z013/SITE_Z013_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "idlib/BrelIDHelper.h"

namespace {

// --- year labels ---------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00220, CRvYearBefore<CCmxIDCalcGroupDate>, 11560, (10), 3, 11561, 11562, 11563, 11564);
RV_ITEM(CRvSITE_Z01320_00310, CRvYearBefore<CCmxIDCalcGroupDate>, 11575, (10), 2, 11576, 11577, 11578, 11579);
RV_ITEM(CRvSITE_Z01320_00440, CRvYearBefore<CCmxIDCalcGroupDate>, 11595, (10), 1, 11596, 11597, 11598, 11599);

// --- margins used -----------------------------------------------------------------------------------------

// A margin used: null while the margin carried in (first read) is null;
// else the smaller of it and the remainder of the year's excess (second
// read, less the third read when there is one). A null remainder (no excess
// this year) gives null.
CCmxIsValueBCD Z013MarginUsed(const CCmxIsValueBCD& carried, const CCmxIsValueBCD& rest)
{
    return carried.IsNull() ? CCmxIsValueBCD() : RvZ013Smaller(carried, rest);
}

// The national margin used.
class CRvZ013NationalUsed : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013NationalUsed(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = Z013MarginUsed(GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)));
        return 1;
    }
};

// A local margin used: calculated and fixed (mode 4); while the local-limit
// switch holds it in mode 1 it keeps what the user enters.
class CRvZ013LocalUsed : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvZ013LocalUsed(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_CALC_FIXED})
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        CCmxIsValueBCD rest = GetBCDValue(ReadAt(1));
        if (ReadCount() > 2)
            rest = rest - GetBCDValue(ReadAt(2));
        m_Value = Z013MarginUsed(GetBCDValue(ReadAt(0)), rest);
        return 1;
    }
};

RV_ITEM(CRvSITE_Z01320_00240, CRvZ013NationalUsed, 11566, (11565, 11670));
RV_ITEM(CRvSITE_Z01320_00260, CRvZ013LocalUsed, 11568, (11567, 11671));
RV_ITEM(CRvSITE_Z01320_00280, CRvZ013LocalUsed, 11570, (11569, 11672));
RV_ITEM(CRvSITE_Z01320_00330, CRvZ013NationalUsed, 11581, (11580, 11673));
RV_ITEM(CRvSITE_Z01320_00360, CRvZ013LocalUsed, 11584, (11583, 11674));
RV_ITEM(CRvSITE_Z01320_00390, CRvZ013LocalUsed, 11587, (11586, 11675));
RV_ITEM(CRvSITE_Z01320_00460, CRvZ013NationalUsed, 11601, (11600, 11676));
RV_ITEM(CRvSITE_Z01320_00490, CRvZ013LocalUsed, 11604, (11603, 11677));
RV_ITEM(CRvSITE_Z01320_00520, CRvZ013LocalUsed, 11607, (11606, 11677, 11604));

// --- margins left and the local totals of each year ----------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00340, CRvZ013Remains, 11582, (11580, 11581));
RV_ITEM(CRvSITE_Z01320_00370, CRvZ013Remains, 11585, (11583, 11584));
RV_ITEM(CRvSITE_Z01320_00400, CRvZ013Remains, 11588, (11586, 11587));
RV_ITEM(CRvSITE_Z01320_00470, CRvZ013Remains, 11602, (11600, 11601));
RV_ITEM(CRvSITE_Z01320_00500, CRvZ013Remains, 11605, (11603, 11604));
RV_ITEM(CRvSITE_Z01320_00530, CRvZ013Remains, 11608, (11606, 11607));

RV_ITEM(CRvSITE_Z01320_00990, CRvChain<CIDCalcNumber>, 11571, (11567, 11569), "++");
RV_ITEM(CRvSITE_Z01320_01000, CRvChain<CIDCalcNumber>, 11572, (11568, 11570), "++");
RV_ITEM(CRvSITE_Z01320_01010, CRvChain<CIDCalcNumber>, 11589, (11583, 11586), "++");
RV_ITEM(CRvSITE_Z01320_01020, CRvChain<CIDCalcNumber>, 11590, (11584, 11587), "++");
RV_ITEM(CRvSITE_Z01320_01030, CRvChain<CIDCalcNumber>, 11591, (11585, 11588), "++");
RV_ITEM(CRvSITE_Z01320_01040, CRvChain<CIDCalcNumber>, 11609, (11603, 11606), "++");
RV_ITEM(CRvSITE_Z01320_01050, CRvChain<CIDCalcNumber>, 11610, (11604, 11607), "++");
RV_ITEM(CRvSITE_Z01320_01060, CRvChain<CIDCalcNumber>, 11611, (11605, 11608), "++");

// --- totals over the three years -----------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00570, CRvChain<CIDCalcNumber>, 11615, (11565, 11580, 11600), "+++");
RV_ITEM(CRvSITE_Z01320_00580, CRvChain<CIDCalcNumber>, 11616, (11566, 11581, 11601), "+++");
RV_ITEM(CRvSITE_Z01320_00590, CRvChain<CIDCalcNumber>, 11617, (11582, 11602), "++");
RV_ITEM(CRvSITE_Z01320_00600, CRvChain<CIDCalcNumber>, 11618, (11567, 11583, 11603), "+++");
RV_ITEM(CRvSITE_Z01320_00610, CRvChain<CIDCalcNumber>, 11619, (11568, 11584, 11604), "+++");
RV_ITEM(CRvSITE_Z01320_00620, CRvChain<CIDCalcNumber>, 11620, (11585, 11605), "++");
RV_ITEM(CRvSITE_Z01320_00630, CRvChain<CIDCalcNumber>, 11621, (11569, 11586, 11606), "+++");
RV_ITEM(CRvSITE_Z01320_00640, CRvChain<CIDCalcNumber>, 11622, (11570, 11587, 11607), "+++");
RV_ITEM(CRvSITE_Z01320_00650, CRvChain<CIDCalcNumber>, 11623, (11588, 11608), "++");
RV_ITEM(CRvSITE_Z01320_00660, CRvChain<CIDCalcNumber>, 11624, (11615, 11618, 11621), "+++");
RV_ITEM(CRvSITE_Z01320_00670, CRvChain<CIDCalcNumber>, 11625, (11616, 11619, 11622), "+++");
RV_ITEM(CRvSITE_Z01320_00680, CRvChain<CIDCalcNumber>, 11626, (11617, 11620, 11623), "+++");

// --- the year's excess and its cover ---------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_00840, CRvCopy<CIDCalcNumber>, 11642, (11559));
RV_ITEM(CRvSITE_Z01320_00850, CRvCopy<CIDCalcNumber>, 11643, (11625));
RV_ITEM(CRvSITE_Z01320_00860, CRvChain<CIDCalcNumber>, 11644, (11642, 11643), "+-");

// The running remainder of the year's excess: A the excess, B to H each less
// the margin just used.
RV_ITEM(CRvSITE_Z01320_A, CRvCopy<CIDCalcNumber>, 11670, (11559));
RV_ITEM(CRvSITE_Z01320_B, CRvChain<CIDCalcNumber>, 11671, (11670, 11566), "+-");
RV_ITEM(CRvSITE_Z01320_C, CRvChain<CIDCalcNumber>, 11672, (11671, 11568), "+-");
RV_ITEM(CRvSITE_Z01320_D, CRvChain<CIDCalcNumber>, 11673, (11672, 11570), "+-");
RV_ITEM(CRvSITE_Z01320_E, CRvChain<CIDCalcNumber>, 11674, (11673, 11581), "+-");
RV_ITEM(CRvSITE_Z01320_F, CRvChain<CIDCalcNumber>, 11675, (11674, 11584), "+-");
RV_ITEM(CRvSITE_Z01320_G, CRvChain<CIDCalcNumber>, 11676, (11675, 11587), "+-");
RV_ITEM(CRvSITE_Z01320_H, CRvChain<CIDCalcNumber>, 11677, (11676, 11601), "+-");

// --- the local-limit switch ---------------------------------------------------------------------------------------

// The screen's lock: TRUE while the switch 11546 does not hold TRUE.
RV_ITEM(CRvSITE_Z01320_D4590_Lock, CRvFlagOf<CIDCalcBOOL>, 11668, (11546), RvTest::IsTrue, true);

// While the switch holds TRUE the six local usage items are inputs: each in
// mode 4 goes to mode 1, emptied. Otherwise each in mode 1 goes back to mode
// 4 and calculates again.
class CRvSITE_Z01320_D4590_Lock_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 11669;
    static constexpr int kReads[] = {11546, -1};
    explicit CRvSITE_Z01320_D4590_Lock_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const bool inputs = IsTrue(11546) != 0;
        for (int item : {11568, 11570, 11584, 11587, 11604, 11607}) {
            const int id = Id(item);
            const int row = GetIdx();
            if (!CIDObject::zGetIDObject(id, row))
                continue;
            const IDC_IC_MODE mode = CBrelIDHelper::GetICMode(id, row);
            if (inputs && mode == IDC_IC_CALC_FIXED)
                RvxChangeCI(id, row, IDC_IC_INPUT_FIXED, 1);
            else if (!inputs && mode == IDC_IC_INPUT_FIXED)
                RvxChangeCI(id, row, IDC_IC_CALC_FIXED);
        }
        return 1;
    }
};

// --- printed pairs: an amount and a city kind ------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z01320_01080, CRvCopy<CIDCalcNumber>, 11651, (11703));
RV_ITEM(CRvSITE_Z01320_01100, CRvMark<CIDCalcBOOL>, 11652, (11704), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvSITE_Z01320_01110, CRvMark<CIDCalcBOOL>, 11653, (11704), RvxGetJushoKubunValue, 2);
RV_ITEM(CRvSITE_Z01320_01130, CRvCopy<CIDCalcNumber>, 11645, (11699));
RV_ITEM(CRvSITE_Z01320_01140, CRvMark<CIDCalcBOOL>, 11646, (11700), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvSITE_Z01320_01150, CRvMark<CIDCalcBOOL>, 11647, (11700), RvxGetJushoKubunValue, 2);
RV_ITEM(CRvSITE_Z01320_01160, CRvCopy<CIDCalcNumber>, 11648, (11701));
RV_ITEM(CRvSITE_Z01320_01170, CRvMark<CIDCalcBOOL>, 11649, (11702), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvSITE_Z01320_01180, CRvMark<CIDCalcBOOL>, 11650, (11702), RvxGetJushoKubunValue, 2);

}  // namespace

// Eras of the three years' labels.
RV_MAKE(11561, CCmxIDInputGengo, 0)
RV_MAKE(11576, CCmxIDInputGengo, 0)
RV_MAKE(11596, CCmxIDInputGengo, 0)
// City kinds of the printed pairs.
RV_MAKE(11700, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11702, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(11704, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_Z013/SITE_Z01320_Margins.items.inc"
