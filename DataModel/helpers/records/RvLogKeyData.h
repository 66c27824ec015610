#pragma once
// The key text of an access-log entry for one row of the record list.

#include "storage/ArnwRowset.h"
#include "platform/mfc/CString.h"

// The key of the record the rowset stands on: the return year text, then a
// blank and the texts of the return kind, the return information and the blue
// or white kind (RvxMakeLogKeyData); 0 with an empty key when one of the four
// columns cannot be read.
int RvxCreateLogKeyData(CArnwRowset1* row, CString& key);
