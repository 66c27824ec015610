// Annex (2) of page 4 of the loss return (the disaster-loss annexes, sheet
// kind 65): the heading and its print copies, the losses carried from the
// fifth, fourth and third year before, entered row by row, with the part of
// each that this year's income absorbs and, for six rows, the part still
// carried. The rows follow those of annex (3) (SISC_4F30.cpp); from the
// closing year on they are empty and their amounts are reset.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/forms/returns/SISC/RvSISCAnnexes.h"
#include "DataModel/forms/returns/SISC/RvSISCLossRows.h"

namespace {

// The part of a row's loss still carried. Reads (closing flag, loss,
// deducted part): null while the flag holds TRUE, else the loss less the
// deducted part (the base stores a result below 0 as 0).
class CRvSISC4F20Carried : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSISC4F20Carried(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(ReadAt(0)) == 1 ? CCmxIsValueBCD() : GetBCDValue(ReadAt(1)) - GetBCDValue(ReadAt(2));
        return 1;
    }
};

// --- the closing flag and the heading ----------------------------------------------------------------

RV_ITEM(CRvSISC_4F20_IsDisable, CRvSISCAnnexClosed, 10382, (15));
// The deducted parts, then the parts carried.
inline constexpr int kReset[] = {10396, 10398, 10400, 10408, 10411, 10414, 10423, 10425, 10427, 10429, 10431, 10433,
                                 10436, 10439, 10441, 10443, 10409, 10412, 10415, 10434, 10437, 10444, -1};
RV_ITEM(CRvSISC_4F20_Disable_Ctrl, CRvSISCAnnexReset, 10383, (10382), kReset, RvSISCResetWhen::Closed);

RV_ITEM(CRvSISC_4F20_01210_Prn, CRvCopy<CIDCalcNumber>, 10384, (12));
RV_ITEM(CRvSISC_4F20_01210_PrnStr, CRvFormat<CIDCalcString>, 10385, (10384), "%02d");
RV_ITEM(CRvSISC_4F20_00010, CRvCopy<CIDCalcString>, 10386, (8903));
RV_ITEM(CRvSISC_4F20_00010_Prn, CRvGatedCopy<CIDCalcString>, 10387, (808, 10386));
RV_ITEM(CRvSISC_4F20_00020_Prn, CRvGatedCopy<CIDCalcString>, 10388, (809, 20));

// --- the years and their rows ------------------------------------------------------------------------
// Deducted this year: the loss's and the remainder's positions in the read
// list, the closing flag at position 1.

RV_ITEM(CRvSISC_4F20_01220, CRvYearBefore<CCmxIDCalcGroupDate>, 10389, (10), 5, 10390, 10391, 10392, 10393);
RV_ITEM(CRvSISC_4F20_01330, CRvSISCEraYearFormat, 10394, (10389, 10391));
RV_ITEM(CRvSISC_4F20_01160, CRvSISCLossDeducted, 10396, (3379, 10382, 3499, 10395), 3, 2, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_01180, CRvSISCLossDeducted, 10398, (3379, 10382, 3500, 10397), 3, 2, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_01200, CRvSISCLossDeducted, 10400, (3379, 10382, 3501, 10399), 3, 2, 1, RvSISCLossSteps::Helper);

RV_ITEM(CRvSISC_4F20_01230, CRvYearBefore<CCmxIDCalcGroupDate>, 10401, (10), 4, 10402, 10403, 10404, 10405);
RV_ITEM(CRvSISC_4F20_01360, CRvSISCEraYearFormat, 10406, (10401, 10403));
RV_ITEM(CRvSISC_4F20_01070, CRvSISCLossDeducted, 10408, (3394, 10382, 3507, 10407), 3, 2, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_01080, CRvSISC4F20Carried, 10409, (10382, 10407, 10408));
RV_ITEM(CRvSISC_4F20_01100, CRvSISCLossDeducted, 10411, (3394, 10382, 3508, 10410), 3, 2, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_01110, CRvSISC4F20Carried, 10412, (10382, 10410, 10411));
RV_ITEM(CRvSISC_4F20_01130, CRvSISCLossDeducted, 10414, (3394, 10382, 3509, 10413), 3, 2, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_01140, CRvSISC4F20Carried, 10415, (10382, 10413, 10414));

RV_ITEM(CRvSISC_4F20_01240, CRvYearBefore<CCmxIDCalcGroupDate>, 10416, (10), 3, 10417, 10418, 10419, 10420);
RV_ITEM(CRvSISC_4F20_01390, CRvSISCEraYearFormat, 10421, (10416, 10418));
RV_ITEM(CRvSISC_4F20_00040, CRvSISCLossDeducted, 10423, (3423, 10382, 3524, 10422), 3, 2, 1);
RV_ITEM(CRvSISC_4F20_00060, CRvSISCLossDeducted, 10425, (3423, 10382, 3525, 10424), 3, 2, 1);
RV_ITEM(CRvSISC_4F20_00080, CRvSISCLossDeducted, 10427, (3424, 10382, 3526, 10426), 3, 2, 1);
RV_ITEM(CRvSISC_4F20_00100, CRvSISCLossDeducted, 10429, (3424, 10382, 3527, 10428), 3, 2, 1);
RV_ITEM(CRvSISC_4F20_00120, CRvSISCLossDeducted, 10431, (3424, 10382, 3528, 10430), 3, 2, 1);
RV_ITEM(CRvSISC_4F20_00980, CRvSISCLossDeducted, 10433, (3427, 10382, 10432, 3531), 2, 3, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_00990, CRvSISC4F20Carried, 10434, (10382, 10432, 10433));
RV_ITEM(CRvSISC_4F20_01010, CRvSISCLossDeducted, 10436, (3427, 10382, 10435, 3532), 2, 3, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_01020, CRvSISC4F20Carried, 10437, (10382, 10435, 10436));
RV_ITEM(CRvSISC_4F20_00140, CRvSISCLossDeducted, 10439, (3425, 10382, 3529, 10438), 3, 2, 1);
RV_ITEM(CRvSISC_4F20_00160, CRvSISCLossDeducted, 10441, (3426, 10382, 3530, 10440), 3, 2, 1);
RV_ITEM(CRvSISC_4F20_01040, CRvSISCLossDeducted, 10443, (3427, 10382, 10442, 3533), 2, 3, 1, RvSISCLossSteps::Helper);
RV_ITEM(CRvSISC_4F20_01050, CRvSISC4F20Carried, 10444, (10382, 10442, 10443));

}  // namespace

// The era parts of the three year headings.
RV_MAKE(10390, CCmxIDInputGengo, 0)
RV_MAKE(10402, CCmxIDInputGengo, 0)
RV_MAKE(10417, CCmxIDInputGengo, 0)

#include "DataModel/forms/returns/SISC/SISC_4F20.items.inc"
