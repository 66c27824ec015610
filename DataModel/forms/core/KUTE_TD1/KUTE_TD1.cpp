// The attached-documents mount sheet ("添付書類台紙"): its header repeats the
// two address lines and a further text of the return's first page and the
// taxpayer's name reading and name. On the return of a deceased person (form
// kind 410) the name is marked "被相続人 " and the reading is indented by as
// many blanks, so that both start in the same column.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

// The return of a deceased person is in the return.
bool DeceasedPersonsReturn() { return RvAxChkSinkokusyoKubun(410) == 1; }

RV_ITEM(CRvKUTE_TD1_00020, CRvCopy<CIDCalcString>, 14938, (8913));
RV_ITEM(CRvKUTE_TD1_00030, CRvCopy<CIDCalcString>, 14939, (8915));
RV_ITEM(CRvKUTE_TD1_00070, CRvCopy<CIDCalcString>, 14942, (8928));

// The name reading 3, behind nine blanks on a deceased person's return (an
// empty reading stays empty).
class CRvKUTE_TD1_00050 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14940;
    static constexpr int kReads[] = {375, 371, 3, -1};
    explicit CRvKUTE_TD1_00050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Text(3);
        if (DeceasedPersonsReturn() && !m_Value.IsNull())
            m_Value = "         " + m_Value;
        return 1;
    }
};

// The name 4, behind "被相続人 " on a deceased person's return.
class CRvKUTE_TD1_00060 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14941;
    static constexpr int kReads[] = {375, 371, 4, -1};
    explicit CRvKUTE_TD1_00060(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Text(4);
        if (DeceasedPersonsReturn())
            m_Value = "被相続人 " + m_Value;
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/KUTE_TD1/KUTE_TD1.items.inc"
