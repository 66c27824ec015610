// Return form A, page 2: the lock flags of the screens. The donation and
// casualty-loss sections are locked while the documents of their sheet kinds
// are part of the return; the premium sections by the basic information's
// flag 173 (the social-insurance section also by the salary documents, sheet
// kind 3031), unless the deduction details are taken over (choice 8826).
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// Reads the selection rows: TRUE while the sheet kind is selected, else
// FALSE.
class CRvSISASheetLock : public CRvCalc<CIDCalcBOOL> {
public:
    CRvSISASheetLock(const CRvIdMap& map, int id, const int* reads, int sheetKind) : CRvCalc(map), m_Kind(sheetKind)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(RvAxChkSinkokusyoKubun(m_Kind) ? 1 : 0);
        return 1;
    }

    int m_Kind;
};

RV_ITEM(CRvSISA_200_KifukinKojo_Lock, CRvSISASheetLock, 8837, (375, 371), 3071);
RV_ITEM(CRvSISA_200_ZassonKojo_Lock, CRvSISASheetLock, 8839, (375, 371), 3061);

class CRvSISA_200_ShahoKojo_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8834;
    static constexpr int kReads[] = {8826, 173, 375, 371, -1};
    explicit CRvSISA_200_ShahoKojo_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(!IsTrue(8826) && (IsTrue(173) || RvAxChkSinkokusyoKubun(3031)) ? 1 : 0);
        return 1;
    }
};

// FALSE while the details are taken over; else flag 173 as it is (null
// included).
class CRvSISA_200_SonotaKojo_Lock : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 8835;
    static constexpr int kReads[] = {8826, 173, -1};
    explicit CRvSISA_200_SonotaKojo_Lock(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(8826) ? CCmxIsValueBOOL(0) : Flag(173);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/returns/SISA/SISA_200_Locks.items.inc"
