// The sheet lock of a payer document that has two sheets (the entries sheet
// and the sheet that stands for the paper documents): TRUE while both of its
// sheet kinds are selected, else FALSE, never null.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include "idlib/CmxIDItems.h"

// Reads (form-selection kind 375, selected flag 371).
class CRvDaisSheetLock : public CRvCalc<CIDCalcBOOL> {
public:
    CRvDaisSheetLock(const CRvIdMap& map, int id, const int* reads, int paperKind, int entriesKind)
        : CRvCalc(map), m_PaperKind(paperKind), m_EntriesKind(entriesKind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        if (RvAxChkSinkokusyoKubun(m_PaperKind) != 0 && RvAxChkSinkokusyoKubun(m_EntriesKind) != 0)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }

    int m_PaperKind;
    int m_EntriesKind;
};
