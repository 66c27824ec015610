// The apportionment master of the foreign module (RvFZS_AmbunMaster, 25422
// to 25431): one row per set of day counts, with a hidden internal code by
// which the module's other rows refer to it. For a director the row's
// business days are the sum of its three counts; the controller puts that
// item into input or calculation when the employee/director choice changes.
#include "DataModel/forms/module/FZS/RvFZSRules.h"

namespace {

// Reads (employee/director choice, the three day counts): null for an
// employee (choice 0), else the sum of the counts, null only when all three
// are empty. It calculates only while the controller has put it into
// calculation.
class CRvFZSBusinessDays : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
protected:
    CRvFZSBusinessDays(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (NumAt(25281, 0).GetInt() == 0)
            return 1;
        CCmxIsValueBCD sum;
        for (int i = 1; i <= 3; ++i) {
            const CCmxIsValueBCD count = GetBCDValue(ReadAt(i), nullptr);
            if (!count.IsNull())
                sum = sum.IsNull() ? count : sum + count;
        }
        m_Value = sum;
        return 1;
    }
};

// --- the apportionment master --------------------------------------------------------------------

RV_ITEM(CRvFZS_AmbunMaster_BusinessDays, CRvFZSBusinessDays, 25424, (25281, 25427, 25428, 25429));
RV_GROUP(CRvFZS_AmbunMaster_Struct, 25430, (25422, 25423, 25424, 25425, 25426, 25427, 25428, 25429, 25431));

}  // namespace

// The row number.
RV_MAKE(25431, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/module/FZS/FZS_AmbunMaster.items.inc"
