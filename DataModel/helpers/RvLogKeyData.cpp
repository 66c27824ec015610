#include "DataModel/helpers/RvLogKeyData.h"

int RvxCreateLogKeyData(CArnwRowset1* row, CString& key)
{
    key.Empty();
    if (!row)
        return 0;
    static const char* const kColumns[] = {"SinkokuDate", "SinkokushoKubun", "SinkokuJouhou", "AosiroKubun"};
    CString text;
    for (const char* column : kColumns) {
        CString value;
        if (!row->GetString(column, value))
            return 0;
        if (!text.IsEmpty())
            text += " ";
        text += value;
    }
    key = text;
    return 1;
}
