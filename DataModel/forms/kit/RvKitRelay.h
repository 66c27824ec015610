// A relay control: an item whose read list names the sources of items that
// must be recalculated whenever one of them changes, though they do not
// declare those sources themselves (they read them row by row, or through
// the calculator of another sheet). The relay computes nothing; since the
// registry recalculates a reader only when one of its reads changed value,
// and a control holds no value of its own, the relay holds the number of its
// runs, so that each run (a source changed) makes the items that read the
// relay pending.
//
//     RV_ITEM(CRvSITE_SYO_00050_Relation, CRvRelay, 10589, (18166, 18298, 18279));
#pragma once

#include "DataModel/forms/kit/RvKit.h"

class CRvRelay : public CRvItemBase<CCmxIDCtrl> {
public:
    CRvRelay(const CRvIdMap& map, int id, const int* reads) : CRvItemBase<CCmxIDCtrl>(map) { Register(id, reads); }

protected:
    int Calc() override { return 1; }
    int CallCalcFunc() override
    {
        const int result = Calc();
        m_Value = CCmxIsValueBCD(++m_Runs);
        return result;
    }

private:
    int m_Runs = 0;
};
