#pragma once
// The key text of an access-log entry for one row of the record list.

#include "platform/database/ArnwRowset.h"
#include "platform/mfc/CString.h"

// Fills key with the columns "SinkokuDate", "SinkokushoKubun", "SinkokuJouhou"
// and "AosiroKubun" of the row, each followed by a blank but the last; returns
// 1 when all four were read, else empties key and returns 0. The display
// forms of the date and of the kinds are left to the helper functions; here
// each column's stored text is used.
int RvxCreateLogKeyData(CArnwRowset1* row, CString& key);
