// The tax treatment that the annual report of a specified securities account
// (sheet kind 3091) and the payment notices of dividend income (3101) share:
// the taxpayer's choice of aggregate or separate taxation, kept in a group of
// its own ("DAIS_09X_10X_Group") while either document is selected, its
// printed text, and the two locks of the separate-taxation choice.
#include "DataModel/forms/attachments/DAIS/RvDaisDividend.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

// The text of the choice: 0 (or none) aggregate taxation, 1 separate
// taxation, any other code nothing.
class CRvDAIS_09X_10X_KazeiKubunStr : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 18167;
    static constexpr int kReads[] = {18166, -1};
    explicit CRvDAIS_09X_10X_KazeiKubunStr(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = Num(kRvDaisTaxTreatment).GetInt();
        if (code == 0)
            m_Value = kRvDaisAggregate;
        else if (code == 1)
            m_Value = kRvDaisSeparate;
        return 1;
    }
};

// Reads (375, 371): FALSE while the third or the fourth page of the return
// (form kinds 50 and 60) is selected, else TRUE. The screen locks the
// document's separate-taxation choice by it.
class CRvDaisSeparateLock : public CRvCalc<CIDCalcBOOL> {
public:
    CRvDaisSeparateLock(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(0);
        if (RvAxChkSinkokusyoKubun(50) != 0 || RvAxChkSinkokusyoKubun(60) != 0)
            return 1;
        m_Value = CCmxIsValueBOOL(1);
        return 1;
    }
};

RV_ITEM(CRvDAIS_090_BunriKazei_Lock, CRvDaisSeparateLock, 18174, (375, 371));
RV_ITEM(CRvDAIS_101_BunriKazei_Lock, CRvDaisSeparateLock, 18377, (375, 371));

}  // namespace

// The shared choice, aggregate taxation at the start.
RV_MAKE(18166, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/DAIS/DAIS_09X_10X.items.inc"
