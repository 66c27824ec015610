// Page 1 of the foreign tax credit (FS_1600): the foreign taxes of the year
// (total A of the first detail rows) compared with the reductions of foreign
// tax in the year (total B of the second detail rows). The year's net foreign
// tax when A is not below B; otherwise the excess of the reductions, which is
// set off against the excess foreign tax carried from the three preceding
// years, oldest first, with the three years shown as dates.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

// Reads the amount carried from a year, the excess of the reductions and
// the set-offs of the older years (the amount at position `carried`, the
// excess at the other of the first two positions, the older set-offs after
// them): null while nothing is carried; else the smaller of the amount
// carried and what is left of the excess after the older set-offs. A null
// rest (no excess) sets off nothing: null.
class CRvFS16SetOff : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFS16SetOff(const CRvIdMap& map, int id, const int* reads, int carried) : CRvCalc(map), m_Carried(carried)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD carried = GetBCDValue(ReadAt(m_Carried), nullptr);
        if (carried.IsNull())
            return 1;
        CCmxIsValueBCD rest = GetBCDValue(ReadAt(1 - m_Carried), nullptr);
        for (int i = 2; i < ReadCount(); ++i)
            rest = rest - GetBCDValue(ReadAt(i), nullptr);
        m_Value = rest > carried ? carried : rest;
        return 1;
    }
    int m_Carried;
};

// --- the comparison of A and B ---------------------------------------------------------------------

RV_ITEM(CRvFS_1600_00480, CRvFSCompare, 24685, (24683, 24684), RvFSCompareLine::NetA);
RV_ITEM(CRvFS_1600_00490, CRvFSCompare, 24686, (24683, 24684), RvFSCompareLine::NetB);
RV_ITEM(CRvFS_1600_00500, CRvFSCompare, 24687, (24683, 24684), RvFSCompareLine::Net);
RV_ITEM(CRvFS_1600_00510, CRvFSCompare, 24688, (24683, 24684), RvFSCompareLine::ExcessB);
RV_ITEM(CRvFS_1600_00520, CRvFSCompare, 24689, (24683, 24684), RvFSCompareLine::ExcessA);
RV_ITEM(CRvFS_1600_00530, CRvFSCompare, 24690, (24683, 24684), RvFSCompareLine::Excess);

// --- the three preceding years ---------------------------------------------------------------------

RV_ITEM(CRvFS_1600_00790, CRvFSPriorYear, 24691, (10), 3, RvFSDateGroup{24692, 24693, 24694, 24695});
RV_ITEM(CRvFS_1600_00800, CRvFSPriorYear, 24696, (10), 2, RvFSDateGroup{24697, 24698, 24699, 24700});
RV_ITEM(CRvFS_1600_00810, CRvFSPriorYear, 24701, (10), 1, RvFSDateGroup{24702, 24703, 24704, 24705});

// --- the set-off, oldest year first ----------------------------------------------------------------

RV_ITEM(CRvFS_1600_00580, CRvFS16SetOff, 24707, (24690, 24706), 1);
RV_ITEM(CRvFS_1600_00590, CRvChain<CIDCalcNumber>, 24708, (24706, 24707), "+-");
RV_ITEM(CRvFS_1600_00610, CRvFS16SetOff, 24710, (24709, 24690, 24707), 0);
RV_ITEM(CRvFS_1600_00620, CRvChain<CIDCalcNumber>, 24711, (24709, 24710), "+-");
RV_ITEM(CRvFS_1600_00640, CRvFS16SetOff, 24713, (24712, 24690, 24707, 24710), 0);
RV_ITEM(CRvFS_1600_00650, CRvChain<CIDCalcNumber>, 24714, (24712, 24713), "+-");

// --- the totals ------------------------------------------------------------------------------------

RV_ITEM(CRvFS_1600_00660, CRvChain<CIDCalcNumber>, 24715, (24707, 24710, 24713), "+++");
RV_ITEM(CRvFS_1600_00670, CRvCopy<CIDCalcNumber>, 24716, (24690));
RV_ITEM(CRvFS_1600_00680, CRvCopy<CIDCalcNumber>, 24717, (24715));
RV_ITEM(CRvFS_1600_00690, CRvChain<CIDCalcNumber>, 24718, (24716, 24717), "+-");

}  // namespace

// The eras of the three years, as two-kanji names.
RV_MAKE(24692, CCmxIDInputGengo, 0)
RV_MAKE(24697, CCmxIDInputGengo, 0)
RV_MAKE(24702, CCmxIDInputGengo, 0)

#include "DataModel/forms/foreign/FS/FS_1600.items.inc"
