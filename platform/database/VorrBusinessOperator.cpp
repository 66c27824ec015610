#include "platform/database/VorrBusinessOperator.h"

#include "platform/database/DbError.h"

// Placeholders until the table of business operators is built.
int VorrSearchBusinessOperators(const char*, const char*, const CVorrBopSearchCondition&, CStringArray& codes)
{
    codes.RemoveAll();
    return 0;
}
int VorrGetReserveFieldNames(const char*, const char*, CString names[3])
{
    for (int i = 0; i < 3; ++i)
        names[i].Empty();
    return 0;
}
int VorrPutBusinessOperator(const char*, const char*, const CVorrBusinessOperator&) { return 0; }
int VorrSetReserveFieldNames(const char*, const char*, const CString[3]) { return 0; }
