// The row-code control of the forms kit (RvKitRowCodes.h).
#include "DataModel/forms/kit/RvKitRowCodes.h"

#include "DataModel/helpers/items/RvRowCodes.h"

template <class B>
CRvRowCodes<B>::CRvRowCodes(const CRvIdMap& map, int id, const int* reads, int code, int counter)
    : CRvItemBase<B>(map), m_Code(code), m_Counter(counter)
{
    this->Register(id, reads);
}

template <class B>
int CRvRowCodes<B>::Calc()
{
    const int count = this->ReadCount();
    if (count < 1)
        return 1;
    CWordArray members;
    for (int i = 0; i < count; ++i)
        members.Add(static_cast<WORD>(this->ReadAt(i)));
    RvxUpdateRowCodeAll(members, this->ReadAt(count - 1), CodeID(), CounterID(), 0, 0);
    return 1;
}

template class CRvRowCodes<CCmxIDCtrl>;
