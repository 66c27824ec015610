// Rules that several sections of return form A, page 1 share.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// The printed figure of an amount: the source's amount cut to the digit
// position (CCmxIDMaskNumber with rounding type 0: digits 2 drops the part
// below a hundred). The view registers with no read list of its own; the
// source it is set up with becomes its read.
class CRvSISAView : public CRvCalc<CCmxIDMaskNumber> {
public:
    CRvSISAView(const CRvIdMap& map, int id, const int*, int source, int digits) : CRvCalc(map)
    {
        Register(id, nullptr);
        Init(Id(source), digits, 0);
    }
};

// A box that the user may fill: empty while calculated, the entered value
// once switched to input.
class CRvSISAEmptyBox : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSISAEmptyBox(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        return 1;
    }
};
