// Rules that several sections of return form B, page 1 share.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

// TRUE while the form of the sheet kind is selected, else FALSE.
class CRvSISBSelected : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISBSelected(const CRvIdMap& map, int id, const int* reads, int kind) : CRvCalc(map), m_Kind(kind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(m_Kind) == 1 ? 1 : 0);
        return 1;
    }

    int m_Kind;
};

// The printed figure of an amount: the source's amount cut to the digit
// position (CCmxIDMaskNumber with rounding type 0). The view registers with
// no read list of its own; the source it is set up with becomes its read.
class CRvSISBView : public CRvCalc<CCmxIDMaskNumber> {
public:
    CRvSISBView(const CRvIdMap& map, int id, const int*, int source, int digits) : CRvCalc(map)
    {
        Register(id, nullptr);
        Init(Id(source), digits, 0);
    }
};
