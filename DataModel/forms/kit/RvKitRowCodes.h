// The row-code control of a statement's list (class names ending in
// _RowCode_Ctrl): every row of the list in which one of the members is
// filled gets a row code when it has none, and a row in which none is filled
// loses its code (RvxUpdateRowCodeAll with the test by kind: an input item
// differing from its initial value, a calculated item holding a value).
//
//     RV_ITEM(CRvSITE_KI2_Meisai1_RowCode_Ctrl, CRvRowCodes<CCmxIDCtrl>, 11948,
//             (11964, 11967, ..., 11983, 11986), 11984, 11947);
//
// The reads are the members tested, the row group last (its row count is the
// list's; the group itself is no member of the test). The code item and the
// counter are no reads: the control writes them, and reads back only what it
// keeps there.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

template <class B>
class CRvRowCodes : public CRvItemBase<B> {
public:
    CRvRowCodes(const CRvIdMap& map, int id, const int* reads, int code, int counter);
    // The code item and the counter, as this copy has them.
    int CodeID() const { return this->Id(m_Code); }
    int CounterID() const { return this->Id(m_Counter); }

protected:
    int Calc() override;
    int m_Code;
    int m_Counter;
};

extern template class CRvRowCodes<CCmxIDCtrl>;
