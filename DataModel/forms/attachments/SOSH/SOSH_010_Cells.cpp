// The 43 checklist cells of the transmission form: each is 1 while its bring
// flag is 1 and 0 otherwise (never null), or 0 when it has no flag; they
// calculate in automatic mode and keep what the user typed in manual mode
// (the checklist control of SOSH_010_Frame.cpp sets their modes).
#include "DataModel/forms/attachments/SOSH/SOSH_Rules.h"

namespace {

// A checklist cell, made in mode 3 and started in mode 4 (calculated,
// fixed). Reads (its bring flag), or nothing.
class CRvSoshCell : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSoshCell(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map, {IDC_IC_CALC, IDC_IC_CALC_FIXED})
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(ReadCount() > 0 && IsTrue(ReadAt(0)) ? 1 : 0);
        return 1;
    }
};

RV_ITEM(CRvSOSH_010_00090, CRvSoshCell, 18388, (18389));
RV_ITEM(CRvSOSH_010_00100, CRvSoshCell, 18390, ());
RV_ITEM(CRvSOSH_010_00120, CRvSoshCell, 18391, (18392));
RV_ITEM(CRvSOSH_010_00130, CRvSoshCell, 18393, ());
RV_ITEM(CRvSOSH_010_00150, CRvSoshCell, 18394, (18395));
RV_ITEM(CRvSOSH_010_00160, CRvSoshCell, 18396, ());
RV_ITEM(CRvSOSH_010_00210, CRvSoshCell, 18397, (18398));
RV_ITEM(CRvSOSH_010_00220, CRvSoshCell, 18399, (18400));
RV_ITEM(CRvSOSH_010_00240, CRvSoshCell, 18401, (18402));
RV_ITEM(CRvSOSH_010_00250, CRvSoshCell, 18403, (18404));
RV_ITEM(CRvSOSH_010_00270, CRvSoshCell, 18405, (18406));
RV_ITEM(CRvSOSH_010_00280, CRvSoshCell, 18407, (18408));
RV_ITEM(CRvSOSH_010_00330, CRvSoshCell, 18409, (18410));
RV_ITEM(CRvSOSH_010_00340, CRvSoshCell, 18411, ());
RV_ITEM(CRvSOSH_010_00360, CRvSoshCell, 18413, (18414));
RV_ITEM(CRvSOSH_010_00370, CRvSoshCell, 18415, (18416));
RV_ITEM(CRvSOSH_010_00390, CRvSoshCell, 18417, (18418));
RV_ITEM(CRvSOSH_010_00400, CRvSoshCell, 18419, (18420));
RV_ITEM(CRvSOSH_010_00420, CRvSoshCell, 18421, (18422));
RV_ITEM(CRvSOSH_010_00430, CRvSoshCell, 18423, (18424));
RV_ITEM(CRvSOSH_010_00960, CRvSoshCell, 18427, (18428));
RV_ITEM(CRvSOSH_010_01120, CRvSoshCell, 18429, (18430));
RV_ITEM(CRvSOSH_010_00970, CRvSoshCell, 18431, (18432));
RV_ITEM(CRvSOSH_010_00990, CRvSoshCell, 18433, (18434));
RV_ITEM(CRvSOSH_010_01000, CRvSoshCell, 18435, ());
RV_ITEM(CRvSOSH_010_01020, CRvSoshCell, 18437, (18438));
RV_ITEM(CRvSOSH_010_01030, CRvSoshCell, 18439, (18440));
RV_ITEM(CRvSOSH_010_01130, CRvSoshCell, 18441, ());
RV_ITEM(CRvSOSH_010_00590, CRvSoshCell, 18442, (18443));
RV_ITEM(CRvSOSH_010_00600, CRvSoshCell, 18444, (18445));
RV_ITEM(CRvSOSH_010_01140, CRvSoshCell, 18446, ());
RV_ITEM(CRvSOSH_010_00620, CRvSoshCell, 18447, (18448));
RV_ITEM(CRvSOSH_010_00630, CRvSoshCell, 18449, (18450));
RV_ITEM(CRvSOSH_010_01040, CRvSoshCell, 18451, ());
RV_ITEM(CRvSOSH_010_00650, CRvSoshCell, 18452, (18453));
RV_ITEM(CRvSOSH_010_00660, CRvSoshCell, 18454, (18455));
RV_ITEM(CRvSOSH_010_01050, CRvSoshCell, 18456, ());
RV_ITEM(CRvSOSH_010_00680, CRvSoshCell, 18457, (18458));
RV_ITEM(CRvSOSH_010_00690, CRvSoshCell, 18459, (18460));
RV_ITEM(CRvSOSH_010_01070, CRvSoshCell, 18461, ());
RV_ITEM(CRvSOSH_010_00710, CRvSoshCell, 18462, (18463));
RV_ITEM(CRvSOSH_010_00715, CRvSoshCell, 18464, ());
RV_ITEM(CRvSOSH_010_00720, CRvSoshCell, 18465, (18466));

}  // namespace

#include "DataModel/forms/attachments/SOSH/SOSH_010_Cells.items.inc"
