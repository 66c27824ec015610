// An array of 16-bit values whose growth fills the new places with 0xFFFF
// ("none"), for tables indexed by item ID.
#pragma once

#include "platform/mfc/Collections.h"

class CCmxIntMaxArray : public CWordArray {
public:
    // Grows the array to index + 1 when the index is beyond its end, every new
    // element 0xFFFF, then sets the element. A negative index throws
    // std::out_of_range, as the other index errors of the array do.
    void SetAtGrow(INT_PTR index, WORD value)
    {
        if (index >= GetSize()) {
            INT_PTR old = GetSize();
            SetSize(index + 1);
            for (INT_PTR i = old; i < index; ++i)
                SetAt(i, 0xFFFF);
        }
        SetAt(index, value);
    }
};
